#pragma once
// A text of the program as its windows show it in the language of the run: a test names the
// English text and the context the program looks it up in, so one expectation holds in the C run
// and in the German one. That each language has the text at all is i18n.translations' to check.
#include "toolkit/translations.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace testsupport {

inline QString shown(const char* context, const char* english)
{
    return QCoreApplication::translate(context, english);
}

// A text of the engine's tables (a label, a header, a model's name).
inline QString shownEngine(const char* english)
{
    return shown("engine", english);
}

} // namespace testsupport

namespace testsupport {

// A reading note as the window shows it, from its English text: "Barometer, in Hg: read as 29"
// names the box by the engine's label.
inline QString shownNote(const QString& english)
{
    const QLatin1String readAs(": read as ");
    const qsizetype at = english.indexOf(readAs);
    if (at < 0)
        return english;
    return shown("ReadingMarks", "%1: read as %2")
        .arg(shownEngine(english.left(at).toUtf8().constData()), english.mid(at + readAs.size()));
}

} // namespace testsupport

namespace testsupport {

// Each of `english` as shown, all in one context.
inline QStringList shownAll(const char* context, const QStringList& english)
{
    QStringList out;
    for (const QString& text : english)
        out << shown(context, text.toUtf8().constData());
    return out;
}

} // namespace testsupport

namespace testsupport {

// A menu bar as the tests list it, "&File: &Print | - | E&xit", as shown in the run's language; a
// translated window's Help menu opens with its line that the help is in English.
inline QStringList shownMenus(const char* context, const QStringList& english)
{
    QStringList out;
    for (const QString& menu : english) {
        const QString title = menu.section(QLatin1String(": "), 0, 0);
        QStringList items;
        if (title == QLatin1String("&Help") && !toolkit::windowsLanguage().isEmpty())
            items << shown("toolkit::Menus", "The help is in English") << QStringLiteral("-");
        for (const QString& item : menu.section(QLatin1String(": "), 1).split(QLatin1String(" | ")))
            items << (item == QLatin1String("-") ? item : shown(context, item.toUtf8().constData()));
        out << shown(context, title.toUtf8().constData()) + QStringLiteral(": ") +
                   items.join(QLatin1String(" | "));
    }
    return out;
}

// A toolbar as the tests list it, "caption/key/tooltip" or "key/tooltip": all but the key shown.
inline QStringList shownButtons(const char* context, const QStringList& english)
{
    QStringList out;
    for (const QString& button : english) {
        QStringList parts = button.split(QLatin1Char('/'));
        for (qsizetype i = 0; i < parts.size(); ++i)
            if (i != parts.size() - 2)
                parts[i] = shown(context, parts[i].toUtf8().constData());
        out << parts.join(QLatin1Char('/'));
    }
    return out;
}

} // namespace testsupport
