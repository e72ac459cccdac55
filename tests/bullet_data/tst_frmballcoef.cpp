// frmBallCoef: its boxes, menus and toolbar, the computation through the engine, and Use.
#include "testsupport.h"

#include "bullet_data/frmballcoef.h"
#include "bullet_data/windows.h"

#include "engine/flight/ballcoef.h"
#include "engine/flight/dragtables.h"
#include "toolkit/commands.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"

#include "../i18n/shown.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

using namespace bulletdata;
using testsupport::handOvers;
using testsupport::TempDatabase;

namespace {

// A plain decimal as the window shows it, in the user's decimal mark.
QString shown(const char* plain)
{
    return toolkit::inUserDecimal(QString::fromLatin1(plain));
}

} // namespace

class tst_frmBallCoef : public QObject {
    Q_OBJECT
private:
    // Registers the windows first, because the lookup goes by name. The result is null if the name
    // yields no frmBallCoef, and only layout checks for that; the other callers use the pointer
    // directly.
    static frmBallCoef* openWindow()
    {
        registerWindows();
        return qobject_cast<frmBallCoef*>(toolkit::window(QStringLiteral("frmBallCoef")));
    }
    // Searches all descendants by object name, so a box is found however deep the layout nests it.
    // A name with no matching line edit gives null.
    static QLineEdit* box(QWidget* w, const char* name)
    {
        return w->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so a row never
    // sees the hand-overs of the row before it.
    void init()
    {
        QLocale::setDefault(QLocale::system()); // C or de_DE, as CTest runs it
        handOvers().clear();
    }

    void layout()
    {
        TempDatabase db;
        frmBallCoef* w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), testsupport::shown("bulletdata::frmBallCoef", "Ballistics Coefficient"));
        QCOMPARE(toolkit::helpTopic(w), std::optional<int>(4));
        const struct {
            const char* box;
            const char* label;
            const char* caption;
            const char* text;
            bool editable;
        } expected[] = {
            {"txtMuzVel", "Label1", "Muzzle Velocity", "2910", true},
            {"txtFinVel", "Label3", "Final Velocity", "2617", true},
            {"txtFinDist", "Label2", "Distance, yds", "100", true},
            {"txtBallCoef", "Label4", "Ballistics Coefficient", "Text1", false},
        };
        for (const auto& e : expected) {
            QLineEdit* b = box(w, e.box);
            QVERIFY2(b, e.box);
            QCOMPARE(b->text(), QString::fromLatin1(e.text));
            // The result box is read-only, not disabled: closed to typing, drawn in full contrast.
            QVERIFY(b->isEnabled());
            QCOMPARE(b->isReadOnly(), !e.editable);
            const QString caption = testsupport::shown("bulletdata::frmBallCoef", e.caption);
            QCOMPARE(b->accessibleName(), caption);
            auto* label = w->findChild<QLabel*>(QString::fromLatin1(e.label));
            QVERIFY(label);
            QCOMPARE(label->text(), caption);
            QCOMPARE(label->buddy(), b);
            QVERIFY(label->geometry().right() < b->geometry().left());
        }
        QStringList menus;
        for (QAction* menu : w->menuBar()->actions()) {
            QStringList items;
            for (QAction* a : menu->menu()->actions())
                items << (a->isSeparator() ? QStringLiteral("-") : a->text());
            menus << menu->text() + QStringLiteral(": ") + items.join(QLatin1String(" | "));
        }
        QCOMPARE(menus, testsupport::shownMenus(
                            "bulletdata", {"&File: &Use This BC and Exit | - | E&xit",
                                           "&Calculate: Calculate &Ballistics Coefficient",
                                           "&Commercial Ammo: Fi&nd ", "&Help: About | Help on Korvane"}));
        QStringList buttons;
        for (QAction* a : w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
            buttons << a->text() + QLatin1Char('/') + a->data().toString() + QLatin1Char('/') + a->toolTip();
        QCOMPARE(buttons, testsupport::shownButtons(
                              "bulletdata",
                              {"Use/Use/Use these data for trajectory Calculations and Exit",
                               "Exit/Exit/Exit this window", "Calc/Calc/Calculate Balllistics Coefficient",
                               "Find/Find/Look up data for commercial ammuition"}));
    }

    // Start-up makes the window hidden with its title; its boxes, menus and toolbar wait until it
    // is first reached, however that is.
    void partsWaitUntilFirstReached_data()
    {
        QTest::addColumn<QString>("reach");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        QTest::newRow("shown") << "show"
                               << "txtMuzVel"
                               << "2910";
        QTest::newRow("asked for by name") << "window"
                                           << "txtFinVel"
                                           << "2617";
        QTest::newRow("handed a muzzle velocity") << "setMuzzleVelocity"
                                                  << "txtMuzVel"
                                                  << "3000";
        QTest::newRow("handed a velocity") << "setVelocity"
                                           << "txtFinVel"
                                           << "2500";
        QTest::newRow("handed a distance") << "setDistance"
                                           << "txtFinDist"
                                           << "200";
        // Handed over in the C format, shown in the user's: "2190.5" was no number in de_DE.
        QTest::newRow("handed a fractional velocity") << "setVelocity"
                                                      << "txtFinVel"
                                                      << "2190.5";
        QTest::newRow("told to calculate") << "mnuCalcBC_Click"
                                           << "txtBallCoef"
                                           << ".315";
    }

    void partsWaitUntilFirstReached()
    {
        QFETCH(QString, reach);
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        TempDatabase db;
        registerWindows();
        auto* w = qobject_cast<frmBallCoef*>(toolkit::prepareWindow(QStringLiteral("frmBallCoef")));
        QVERIFY(w && !w->isVisible());
        QCOMPARE(w->windowTitle(), testsupport::shown("bulletdata::frmBallCoef", "Ballistics Coefficient"));
        QCOMPARE(toolkit::helpTopic(w), std::optional<int>(4));
        QVERIFY(!w->findChild<QLineEdit*>());
        QVERIFY(!w->findChild<QToolBar*>());
        QCOMPARE(toolkit::existingWindow(QStringLiteral("frmBallCoef")), w);
        QVERIFY(!w->findChild<QLineEdit*>());

        toolkit::CoefficientWindowPort* port = w;
        if (reach == QLatin1String("show"))
            toolkit::showWindow(w);
        else if (reach == QLatin1String("window"))
            QCOMPARE(toolkit::window(QStringLiteral("frmBallCoef")), w);
        else if (reach == QLatin1String("setMuzzleVelocity"))
            port->setMuzzleVelocity(text);
        else if (reach == QLatin1String("setVelocity"))
            port->setVelocity(text);
        else if (reach == QLatin1String("setDistance"))
            port->setDistance(text);
        else
            port->mnuCalcBC_Click();
        QCOMPARE(box(w, qPrintable(boxName))->text(), toolkit::inUserDecimal(text));
        QCOMPARE(w->findChildren<QLineEdit*>().size(), 4);
        QVERIFY(w->findChild<QToolBar*>(QStringLiteral("Toolbar1")));
        // Made once: shown later, the window keeps what it was handed.
        toolkit::showWindow(w);
        QCOMPARE(w->findChildren<QLineEdit*>().size(), 4);
        QCOMPARE(box(w, qPrintable(boxName))->text(), toolkit::inUserDecimal(text));
    }

    // The boxes as typed, in the user's format; the result in it too.
    void calculate_data()
    {
        QTest::addColumn<QString>("muzzle");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("initial inputs") << "2910"
                                        << "2617"
                                        << "100" << shown(".315") << "";
        QTest::newRow("two bands over 300 yards") << "3000"
                                                  << "2400"
                                                  << "300" << shown(".455") << "";
        QTest::newRow("factory row 2820, 2190 at 300") << "2820"
                                                       << "2190"
                                                       << "300" << shown(".414") << "";
        QTest::newRow("a fraction in the user's mark")
            << shown("2820.0") << shown("2190.0") << "300" << shown(".414") << "";
        // A refusal left the box's earlier text standing, for Use to hand over.
        QTest::newRow("empty box") << "2910"
                                   << ""
                                   << "100"
                                   << ""
                                   << "All entries must be numeric";
        QTest::newRow("letters") << "fast"
                                 << "2617"
                                 << "100"
                                 << ""
                                 << "All entries must be numeric";
        // 2700 ft/s left of 2600 gave 88.74.
        QTest::newRow("final velocity above the muzzle velocity")
            << "2600"
            << "2700"
            << "100"
            << ""
            << "\"Final Velocity\" must hold a velocity below the muzzle velocity (\"Muzzle Velocity\").";
        // "1,5" was read as 15 by the check and as 1 by the computation.
        QTest::newRow("a group mark that groups no thousands")
            << "2910"
            << "2617"
            << "1" + QLocale().groupSeparator() + "5"
            << ""
            << "\"Distance, yds\" must hold a number; " +
                   QString::fromStdString(engine::numberFormatRule(toolkit::userNumberFormat())) + ".";
    }

    void calculate()
    {
        QFETCH(QString, muzzle);
        QFETCH(QString, final);
        QFETCH(QString, distance);
        QFETCH(QString, result);
        QFETCH(QString, message);
        TempDatabase db;
        frmBallCoef* w = openWindow();
        box(w, "txtMuzVel")->setText(muzzle);
        box(w, "txtFinVel")->setText(final);
        box(w, "txtFinDist")->setText(distance);
        toolkit::MessageRecorder recorder;
        QVERIFY(toolkit::clickToolbarButton(w, QStringLiteral("Calc")));
        QCOMPARE(box(w, "txtBallCoef")->text(), result);
        if (message.isEmpty()) {
            QCOMPARE(recorder.texts(), QStringList{});
        } else {
            QCOMPARE(recorder.texts(), QStringList{message});
            QCOMPARE(recorder.messages().first().icon, toolkit::MsgIcon::Warning);
        }
        // The public command does the same.
        box(w, "txtBallCoef")->setText(QStringLiteral("Text1"));
        recorder.clear();
        w->mnuCalcBC_Click();
        QCOMPARE(box(w, "txtBallCoef")->text(), result);
    }

    // After a refusal, Use handed over the coefficient of the inputs before.
    void refusalLeavesNoResultForUse_data()
    {
        QTest::addColumn<QString>("muzzle");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("distance");
        QTest::newRow("final above muzzle") << "2600"
                                            << "2700"
                                            << "100";
        // Equal velocities are refused too: the final velocity must lie strictly below the muzzle
        // velocity.
        QTest::newRow("final equal to muzzle") << "2910"
                                               << "2910"
                                               << "100";
        QTest::newRow("not a number") << "2910"
                                      << "2617"
                                      << "far";
    }

    void refusalLeavesNoResultForUse()
    {
        QFETCH(QString, muzzle);
        QFETCH(QString, final);
        QFETCH(QString, distance);
        TempDatabase db;
        testsupport::registerFakeMain();
        frmBallCoef* w = openWindow();
        w->show();
        w->mnuCalcBC_Click();
        QCOMPARE(box(w, "txtBallCoef")->text(), shown(".315"));
        w->setMuzzleVelocity(muzzle);
        w->setVelocity(final);
        w->setDistance(distance);
        toolkit::MessageRecorder recorder;
        w->mnuCalcBC_Click();
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(box(w, "txtBallCoef")->text(), QString());
        QVERIFY(toolkit::clickToolbarButton(w, QStringLiteral("Use")));
        QCOMPARE(handOvers(), (QStringList{"Form1.BallCoeff=", "Form1.MuzzleVelocity=" + muzzle}));
    }

    void useHandsOverTheTextsAsTheyStand()
    {
        TempDatabase db;
        testsupport::registerFakeMain();
        frmBallCoef* w = openWindow();
        w->show();
        // Before any computation the result box still reads "Text1".
        QVERIFY(toolkit::clickToolbarButton(w, QStringLiteral("Use")));
        QCOMPARE(handOvers(), (QStringList{"Form1.BallCoeff=Text1", "Form1.MuzzleVelocity=2910"}));
        QVERIFY(!w->isVisible());
        handOvers().clear();
        w->show();
        w->mnuCalcBC_Click();
        w->findChild<QAction*>(QStringLiteral("mnuUse"))->trigger();
        QCOMPARE(handOvers(), (QStringList{"Form1.BallCoeff=.315", "Form1.MuzzleVelocity=2910"}));
        QVERIFY(!w->isVisible());
        // Hidden, not closed: the texts survive.
        QCOMPARE(box(w, "txtBallCoef")->text(), shown(".315"));

        // The texts go over in the C format, whatever the user's: the main window showed de_DE's
        // "2910,5" as 2910 and ",315" as 0.
        handOvers().clear();
        w->show();
        box(w, "txtMuzVel")->setText(shown("2910.5"));
        QVERIFY(toolkit::clickToolbarButton(w, QStringLiteral("Use")));
        QCOMPARE(handOvers(), (QStringList{"Form1.BallCoeff=.315", "Form1.MuzzleVelocity=2910.5"}));
    }

    // The coefficient is the main window's model's: a G1 figure flown over the G7 table was
    // another bullet (.462 left 517 m/s at 1000 m where a 168 gr bullet keeps about 308).
    void computesInTheMainWindowsModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("named");
        QTest::newRow("closed form") << "closed-form"
                                     << "Computed for: Closed form, G1 power law";
        QTest::newRow("G1 table") << "G1"
                                  << "Computed for: G1 drag table";
        QTest::newRow("G7 table") << "G7"
                                  << "Computed for: G7 drag table";
    }

    void computesInTheMainWindowsModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, named);
        TempDatabase db;
        testsupport::FakeMainWindow* main = testsupport::registerFakeMain();
        main->m_model = model;
        frmBallCoef* w = openWindow();
        w->show();
        w->setMuzzleVelocity(QStringLiteral("2700"));
        w->setVelocity(QStringLiteral("1500"));
        w->setDistance(QStringLiteral("1000"));
        toolkit::MessageRecorder recorder;
        w->mnuCalcBC_Click();
        main->m_model = QStringLiteral("closed-form");
        QVERIFY(recorder.messages().isEmpty());
        const engine::BallCoefOutcome expected =
            engine::CalcBallCoefFor(*engine::parseDragModel(model.toStdString()), {}, "2700", "1500", "1000");
        QCOMPARE(box(w, "txtBallCoef")->text(), shown(expected.txtBallCoef.c_str()));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblCoefModel"))->text(), named);
    }

    void useNeverHandsAnotherModelsCoefficient()
    {
        TempDatabase db;
        testsupport::FakeMainWindow* main = testsupport::registerFakeMain();
        frmBallCoef* w = openWindow();
        w->show();
        w->setMuzzleVelocity(QStringLiteral("2700"));
        w->setVelocity(QStringLiteral("1500"));
        w->setDistance(QStringLiteral("1000"));
        w->mnuCalcBC_Click();
        const QString closedForm = box(w, "txtBallCoef")->text();
        // The main window changes to G7 while the window is open: Use computes again and says so.
        main->m_model = QStringLiteral("G7");
        toolkit::MessageRecorder recorder;
        QVERIFY(toolkit::clickToolbarButton(w, QStringLiteral("Use")));
        QCOMPARE(handOvers(), QStringList{});
        QVERIFY(w->isVisible());
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages()[0].text,
                 QStringLiteral("The main window now flies the G7 drag table: the coefficient was computed "
                                "again for it. Choose Use again to hand it over."));
        QCOMPARE(recorder.messages()[0].icon, toolkit::MsgIcon::Information);
        const QString g7 = box(w, "txtBallCoef")->text();
        QVERIFY(g7 != closedForm);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblCoefModel"))->text(),
                 QStringLiteral("Computed for: G7 drag table"));
        QVERIFY(toolkit::clickToolbarButton(w, QStringLiteral("Use")));
        QCOMPARE(handOvers(), (QStringList{"Form1.BallCoeff=" + toolkit::toCFormat(g7, true),
                                           "Form1.MuzzleVelocity=2700"}));

        // Where the new model refuses the inputs, nothing goes over.
        handOvers().clear();
        main->m_model = QStringLiteral("closed-form");
        w->show();
        w->setDistance(QStringLiteral("2500"));
        w->mnuCalcBC_Click();
        main->m_model = QStringLiteral("G7");
        recorder.clear();
        QVERIFY(toolkit::clickToolbarButton(w, QStringLiteral("Use")));
        main->m_model = QStringLiteral("closed-form");
        QCOMPARE(handOvers(), QStringList{});
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages()[0].text, QString::fromLatin1(engine::refusal::BallCoefTableDistance));
        QCOMPARE(box(w, "txtBallCoef")->text(), QString());
        QVERIFY(w->isVisible());
    }

    void toolbarKeys()
    {
        TempDatabase db;
        testsupport::registerFakeMain();
        frmBallCoef* w = openWindow();
        w->show();
        // An unknown key must do nothing: the window stays open and nothing is handed over.
        w->Toolbar1_ButtonClick(QStringLiteral("Nothing"));
        QVERIFY(w->isVisible());
        QCOMPARE(handOvers(), QStringList{});
        // Exit hides the window as Use does, but leaves the hand-over list empty.
        w->Toolbar1_ButtonClick(QStringLiteral("Exit"));
        QVERIFY(!w->isVisible());
        QCOMPARE(handOvers(), QStringList{});
        // Called while the window is already hidden by Exit; Find still opens the ammunition
        // window. It needs the database file, which TempDatabase supplies here.
        w->Toolbar1_ButtonClick(QStringLiteral("Find"));
        QWidget* ammo = toolkit::existingWindow(QStringLiteral("frmCommAmmo"));
        QVERIFY(ammo && ammo->isVisible());
    }

    void findNeedsTheDatabase()
    {
        TempDatabase db;
        QVERIFY(QFile::remove(db.path()));
        recheckDatabase();
        toolkit::MessageRecorder recorder;
        frmBallCoef* w = openWindow();
        QVERIFY(!w->findChild<QAction*>(QStringLiteral("mnuFind"))->isEnabled());
        QVERIFY(!w->findChild<QAction*>(QStringLiteral("Toolbar1_Find"))->isEnabled());
        // The computation itself needs no file.
        w->mnuCalcBC_Click();
        QCOMPARE(box(w, "txtBallCoef")->text(), shown(".315"));
        w->mnuFind_Click();
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY(!toolkit::existingWindow(QStringLiteral("frmCommAmmo")));
    }

    void aboutAndHelp()
    {
        TempDatabase db;
        frmBallCoef* w = openWindow();
        toolkit::installHelpKey();
        // Drops requests left from earlier, so the one read below must come from this test's own
        // call.
        toolkit::clearHelpRequests();
        w->show();
        w->mnuHelpHelp_Click();
        QVERIFY(toolkit::lastHelpRequest());
        // The menu asks for topic 4, the same topic that layout finds attached to the window.
        QCOMPARE(toolkit::lastHelpRequest()->topic, std::optional<int>(4));
        w->mnuHelpAbout_Click(); // no About window registered: nothing happens
        toolkit::registerWindow(QStringLiteral("SplashForm"), [] { return new QWidget; });
        w->mnuHelpAbout_Click();
        QVERIFY(toolkit::existingWindow(QStringLiteral("SplashForm"))->isVisible());
    }
};

// Supplies main() and runs the private slots as tests. The moc include below is needed because the
// Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(tst_frmBallCoef)
#include "tst_frmballcoef.moc"
