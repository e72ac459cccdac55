#pragma once
// Shared by the hostile-input and printing-fault tests: the whole program as main() wires it, over
// a temporary copy of a small bullet database; the hostile texts; typing as a user types; and the
// checks every shown text must pass.
#include "program.h"

#include "bullet_data/database.h"
#include "bullet_data/windows.h"
#include "graphing/windows.h"
#include "toolkit/commands.h"
#include "toolkit/help.h"
#include "toolkit/program.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/splashform.h"
#include "trajectory_window/windows.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <optional>

namespace hostile {

struct HostileText {
    const char* name;
    QString text;
    bool typed; // false: pasted in one piece (setText), as no keyboard types it
};

inline QList<HostileText> hostileTexts()
{
    return {
        {"empty", QString(), true},
        {"blanks", QStringLiteral("   "), true},
        {"minus zero", QStringLiteral("-0"), true},
        {"1e308", QStringLiteral("1e308"), true},
        {"nan", QStringLiteral("nan"), true},
        {"inf", QStringLiteral("inf"), true},
        {"group separator", QStringLiteral("1,000"), true},
        {"full-width digits", QStringLiteral("\uFF12\uFF17\uFF10\uFF10"), true},
        {"10,000 characters", QString(10000, QLatin1Char('7')), false},
        {"NUL", QStringLiteral("27") + QChar(0) + QStringLiteral("00"), false},
        {"right-to-left marks", QStringLiteral("\u200F2700\u200F"), true},
        {"hexadecimal", QStringLiteral("0x1F"), true},
        {"number and unit", QStringLiteral("2700 fps"), true},
    };
}

// Key presses for each character; those beyond Latin-1 (full-width digits, direction marks) come
// as an input method would send them, with no key code.
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces the box's text as a user does: select all, then type (or paste) the new text.
inline void typeInto(QLineEdit* box, const HostileText& h)
{
    box->setFocus();
    box->selectAll();
    if (!h.typed)
        box->setText(h.text);
    else if (h.text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        typeText(box, h.text);
}

// A number the program wrote that no one can use.
inline bool looksNonFinite(const QString& text)
{
    const QString t = text.toLower();
    return t.contains(QLatin1String("nan")) || t.contains(QLatin1String("inf"));
}

// The text fits `pixels` in the widget's font (a little slack for the frame and margins).
inline bool fitsWidth(const QFont& font, const QString& text, int pixels)
{
    return QFontMetrics(font).horizontalAdvance(text) <= pixels;
}

// Every row of a table, each as one text, read on a connection of its own.
inline QStringList tableDump(const QString& dbPath, const QString& table, const QString& key)
{
    QStringList rows;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hostile-probe"));
        db.setDatabaseName(dbPath);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY \"%2\"").arg(table, key));
            while (q.next()) {
                QStringList fields;
                for (int i = 0; i < q.record().count(); ++i)
                    fields << q.record().fieldName(i) + QLatin1Char('=') + q.value(i).toString();
                rows << fields.join(QLatin1Char('|'));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hostile-probe"));
    return rows;
}

// The program as main() wires it: every window registered, the plot hook installed, the bullet
// database a fresh copy of the fixture in a folder the program takes for its own. Exit and help
// are only recorded.
class Program {
public:
    Program()
    {
        m_ok = m_dir.isValid() && QFile::copy(QStringLiteral(KORVANE_HOSTILE_DB), dbPath());
        QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner);
        toolkit::setProgramFolder(m_dir.path());
        bulletdata::recheckDatabase();
        toolkit::setExitHandler([this](int code) { exitCode = code; });
        toolkit::setHelpViewer({});
        toolkit::clearHelpRequests();
        app::registerProgramWindows();
    }
    ~Program()
    {
        trajectorywindow::setPlotHandler({});
        toolkit::resetWindows();
        bulletdata::closeConnection();
        toolkit::setProgramFolder(QString());
        toolkit::setExitHandler({});
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool ok() const { return m_ok; }
    QString dbPath() const { return m_dir.path() + QStringLiteral("/bullets.mdb"); }
    QString folder() const { return m_dir.path(); }

    trajectorywindow::Form1* form1() const
    {
        return qobject_cast<trajectorywindow::Form1*>(toolkit::window(QStringLiteral("Form1")));
    }

    std::optional<int> exitCode;

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

inline bool shown(const char* name)
{
    QWidget* w = toolkit::existingWindow(QString::fromLatin1(name));
    return w && w->isVisible();
}

inline void hideAllBut(const QString& keep)
{
    for (const char* name :
         {"Form1", "frmBallCoef", "FindCoeff", "frmLoads", "frmCommAmmo", "frmGraph", "SplashForm"}) {
        QWidget* w = toolkit::existingWindow(QString::fromLatin1(name));
        if (w && w->isVisible() && keep != QLatin1String(name))
            w->hide();
    }
}

// A command of a window as its user reaches it: a menu command by its name, or a toolbar key.
struct Command {
    const char* menu;   // nullptr: a toolbar button
    const char* button; // the toolbar key
    const char* result; // what it yields: a window's name shown, or "table", "printed", ...
    QString label() const
    {
        return menu ? QString::fromLatin1(menu) : QStringLiteral("Toolbar1_") + QString::fromLatin1(button);
    }
};

// Runs the command; false when it cannot be reached (missing or disabled).
inline bool run(QWidget* window, const Command& c)
{
    if (c.menu) {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(c.menu));
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }
    auto* action = window->findChild<QAction*>(QStringLiteral("Toolbar1_") + QString::fromLatin1(c.button));
    if (!action || !action->isEnabled())
        return false;
    return toolkit::clickToolbarButton(window, QString::fromLatin1(c.button));
}

} // namespace hostile
