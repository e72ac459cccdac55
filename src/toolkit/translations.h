#pragma once
// The windows in the user's language: Korvane's own texts from the translations compiled into the
// program, Qt's dialogs from Qt's own. Files, the command line and the help stay English.
#include <QString>
#include <QStringList>

namespace toolkit {

// The language Korvane's windows speak for these preferred languages (QLocale::uiLanguages, most
// preferred first): the first that Korvane has a translation for ("de", "fr", "ru"), or an empty
// text for English, which a preference for English ahead of any translation also gives.
QString translationFor(const QStringList& uiLanguages);

// Installs the translation for the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and Qt's
// own for the same language from Qt's translations folder; a missing Qt file leaves Qt's dialogs
// English. Returns the language installed, empty for English.
QString installTranslations();
// As installTranslations, for these preferred languages (tests); an empty list removes them.
QString installTranslations(const QStringList& uiLanguages);

// The language the windows were given, empty while they speak English.
QString windowsLanguage();

// A text of the engine's tables (a box's label, a column's header, a drag model's name) as the
// windows show it; korvane_engine_texts writes them out for lupdate under this context.
QString engineText(const char* text);

} // namespace toolkit
