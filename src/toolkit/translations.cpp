#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace toolkit {

namespace {

const QString resourceFolder = QStringLiteral(":/i18n");

QTranslator& ownTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator& qtTranslator()
{
    static QTranslator translator;
    return translator;
}

QString& installedLanguage()
{
    static QString language;
    return language;
}

// "de-DE" or "de_DE.UTF-8" to "de"; "C" and "POSIX" are English.
QString languageOf(const QString& uiLanguage)
{
    const QString language = uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ? QStringLiteral("en")
                                                                                : language.toLower();
}

} // namespace

QString translationFor(const QStringList& uiLanguages)
{
    for (const QString& preferred : uiLanguages) {
        const QString language = languageOf(preferred);
        if (language == QLatin1String("en"))
            return {};
        // The compiled-in translations, so this asks the resource tree, not the disk.
        if (QFile::exists(resourceFolder + QStringLiteral("/korvane_") + language + QStringLiteral(".qm")))
            return language;
    }
    return {};
}

QString installTranslations()
{
    return installTranslations(QLocale::system().uiLanguages());
}

QString installTranslations(const QStringList& uiLanguages)
{
    QCoreApplication::removeTranslator(&ownTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
    installedLanguage().clear();
    const QString language = translationFor(uiLanguages);
    if (language.isEmpty())
        return {};
    if (!ownTranslator().load(QStringLiteral("korvane_") + language, resourceFolder))
        return {};
    QCoreApplication::installTranslator(&ownTranslator());
    if (qtTranslator().load(QStringLiteral("qtbase_") + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator());
    installedLanguage() = language;
    return language;
}

QString windowsLanguage()
{
    return installedLanguage();
}

QString engineText(const char* text)
{
    return QCoreApplication::translate("engine", text);
}

} // namespace toolkit
