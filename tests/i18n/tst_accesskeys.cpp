// In every language, the entries of one menu, the menus of one menu bar and the captions of one
// window (its buttons, labelled boxes, frames, tabs and menu titles) each have an access key of
// their own: a shared one makes Alt+key reach only the first.
#include "../hostile/hostilesupport.h"
#include "toolkit/translations.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QtTest>

namespace {

// The key of "&Datei" is "d"; "&&" is a plain "&".
QChar accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Each key taken by more than one of `captions`, as "d: &Datei, &Drucken".
QStringList clashes(const QStringList& captions)
{
    QMap<QChar, QStringList> byKey;
    for (const QString& c : captions)
        if (const QChar key = accessKey(c); !key.isNull())
            byKey[key] << c;
    QStringList out;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            out << QString(it.key()) + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return out;
}

QStringList actionTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* a : actions)
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

// A window's own captions, which Alt+key reaches together with its menu titles.
QStringList windowCaptions(QWidget* window)
{
    QStringList captions;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        captions << b->text();
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy())
            captions << l->text();
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        captions << g->title();
    for (const QTabBar* t : window->findChildren<QTabBar*>())
        for (int i = 0; i < t->count(); ++i)
            captions << t->tabText(i);
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        captions << actionTexts(bar->actions());
    return captions;
}

} // namespace

class TestAccessKeys : public QObject {
    Q_OBJECT
private slots:
    void eachKeyOnceInAMenuAndAWindow_data();
    void eachKeyOnceInAMenuAndAWindow();
    void cleanup() { toolkit::installTranslations(QStringList()); }
};

void TestAccessKeys::eachKeyOnceInAMenuAndAWindow_data()
{
    // English is the program's own and stays as it is, the coefficient window's "&Calculate"
    // beside "&Commercial Ammo" too; each translation is held to keys of their own.
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Russian") << "ru";
}

void TestAccessKeys::eachKeyOnceInAMenuAndAWindow()
{
    QFETCH(QString, language);
    QCOMPARE(toolkit::installTranslations({language}), language);
    hostile::Program program;
    QVERIFY(program.ok());
    QStringList faults;
    for (const char* name : {"Form1", "frmBallCoef", "FindCoeff", "frmLoads", "frmCommAmmo", "frmGraph",
                             "frmTruing", "frmRifleLibrary"}) {
        QWidget* window = toolkit::window(QString::fromLatin1(name));
        QVERIFY2(window, name);
        for (const QString& clash : clashes(windowCaptions(window)))
            faults << QStringLiteral("%1: %2").arg(QLatin1String(name), clash);
        for (const QMenu* menu : window->findChildren<QMenu*>()) {
            if (menu->title().isEmpty()) // the menu bar's overflow, which repeats its menus
                continue;
            for (const QString& clash : clashes(actionTexts(menu->actions())))
                faults << QStringLiteral("%1 %2: %3").arg(QLatin1String(name), menu->title(), clash);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
