// The windows' language is the first of the user's preferred languages Korvane has, English when
// English comes first or none is had; Qt's own dialogs follow it.
#include "toolkit/translations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void languageFromThePreferences_data();
    void languageFromThePreferences();
    void qtsDialogsSpeakTheWindowsLanguage();
    void languageFromTheEnvironment_data();
    void languageFromTheEnvironment();
    void printLanguage(); // the child run of languageFromTheEnvironment
    void cleanup() { toolkit::installTranslations(QStringList()); }
};

void TestTranslations::languageFromThePreferences_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title"); // the main window's, as it then reads

    const QString english = QStringLiteral("External Ballistics ......Press F1 for help");
    QTest::newRow("de_DE") << QStringList{"de-DE", "de"} << "de"
                           << "Außenballistik ...... F1 für Hilfe";
    QTest::newRow("Swiss German") << QStringList{"de-CH"} << "de"
                                  << "Außenballistik ...... F1 für Hilfe";
    QTest::newRow("fr_CA") << QStringList{"fr-CA"} << "fr"
                           << "Balistique extérieure ...... F1 pour l’aide";
    QTest::newRow("ru_RU") << QStringList{"ru-RU"} << "ru"
                           << "Внешняя баллистика ...... F1 — справка";
    QTest::newRow("as LANG writes it") << QStringList{"de_DE.UTF-8"} << "de"
                                       << "Außenballistik ...... F1 für Hilfe";
    QTest::newRow("Japanese, then French") << QStringList{"ja-JP", "fr-FR"} << "fr"
                                           << "Balistique extérieure ...... F1 pour l’aide";
    // A user who puts English before German reads English.
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "" << english;
    QTest::newRow("C") << QStringList{"C"} << "" << english;
    QTest::newRow("only a language Korvane lacks") << QStringList{"ja-JP"} << "" << english;
    QTest::newRow("none") << QStringList() << "" << english;
}

void TestTranslations::languageFromThePreferences()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QCOMPARE(toolkit::translationFor(preferred), language);
    QCOMPARE(toolkit::installTranslations(preferred), language);
    QCOMPARE(toolkit::windowsLanguage(), language);
    QCOMPARE(
        QCoreApplication::translate("trajectorywindow::Form1", "External Ballistics ......Press F1 for help"),
        title);
}

void TestTranslations::qtsDialogsSpeakTheWindowsLanguage()
{
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QCOMPARE(cancel, QStringLiteral("Cancel"));
    toolkit::installTranslations({QStringLiteral("de-DE")});
    if (QCoreApplication::translate("QPlatformTheme", "Cancel") == cancel)
        QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    toolkit::installTranslations({QStringLiteral("en-US")});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestTranslations::languageFromTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"} << "fr";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"} << "ru";
    QTest::newRow("LANGUAGE's list") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=ja:fr"} << "fr";
    QTest::newRow("LANGUAGE English first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << "";
    QTest::newRow("C") << QStringList{"LANG=C"} << "";
}

// What the program's start chooses from the environment, in a run of this test of its own.
void TestTranslations::languageFromTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("KORVANE_PRINT_LANGUAGE"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("printLanguage"), QStringLiteral("-silent")});
    QVERIFY(child.waitForFinished(30000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("language=[%1]").arg(language)), qPrintable(out));
}

void TestTranslations::printLanguage()
{
    if (qEnvironmentVariableIsEmpty("KORVANE_PRINT_LANGUAGE"))
        QSKIP("run by languageFromTheEnvironment");
    std::printf("language=[%s]\n", qPrintable(toolkit::installTranslations()));
    std::fflush(stdout);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
