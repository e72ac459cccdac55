// FindCoeff: the caliber list and its first choice at load, the caliber query, Use and Loads with
// their hand-overs in order, editing in the grid, sorting by a column's header, columns fitted to
// their texts, and a missing database.
#include "testsupport.h"

#include "bullet_data/choicecombo.h"
#include "bullet_data/columnfit.h"
#include "bullet_data/findcoeff.h"
#include "bullet_data/gridview.h"
#include "bullet_data/sqlgridmodel.h"
#include "bullet_data/windows.h"

#include "toolkit/commands.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/settings.h"
#include "toolkit/twips.h"

#include "../i18n/shown.h"

#include <QAction>
#include <QHeaderView>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

using namespace bulletdata;
using testsupport::handOvers;
using testsupport::TempDatabase;

namespace {

// As start-up makes it: hidden.
FindCoeff* createWindow()
{
    // registerWindows runs on each call, ahead of prepareWindow, which asks for the window by
    // name. A second call later in a test stands for a new run of the program. The cast gives null
    // when no FindCoeff comes back.
    registerWindows();
    return qobject_cast<FindCoeff*>(toolkit::prepareWindow(QStringLiteral("FindCoeff")));
}

// As the user opens it from the main window.
FindCoeff* openWindow()
{
    FindCoeff* w = createWindow();
    if (w)
        toolkit::showWindow(w);
    // A null from createWindow is passed on without being shown.
    return w;
}

// findChild searches the whole tree below the window by object name and gives null when nothing
// matches. Before the first show that is the normal answer, which partsWaitForTheFirstShow checks,
// so call this on a shown window before using the result.
GridView* gridOf(QWidget* w)
{
    return w->findChild<GridView*>(QStringLiteral("DBGrid1"));
}

QComboBox* comboOf(QWidget* w)
{
    return w->findChild<QComboBox*>(QStringLiteral("cboCaliber"));
}

// One string a row, in the grid's present order, so a single comparison checks both which bullets
// are listed and how they are sorted. Brand "Maker L" and name "Lower" give "Maker L Lower".
// Counting with dataRowCount leaves out the new-row line at the end.
QStringList names(QWidget* w)
{
    SqlGridModel* m = gridOf(w)->gridModel();
    QStringList n;
    for (int r = 0; r < m->dataRowCount(); ++r)
        n << m->cellText(r, QStringLiteral("Brand")) + QLatin1Char(' ') +
                 m->cellText(r, QStringLiteral("Name"));
    return n;
}

// The user picks a caliber from the list.
void choose(QWidget* w, const QString& caliber)
{
    QComboBox* combo = comboOf(w);
    // findText matches the whole text and gives -1 for a caliber that is not in the list; the
    // combo would then have no current entry and activated would carry -1.
    const int index = combo->findText(caliber);
    // Setting the index from code does not make Qt emit activated, which is kept for choices by
    // the user. Both steps are needed: the first changes the text on show, the second announces
    // the choice.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Makes the bullet with this name current. Nothing happens when no row matches, and with several
// matches the last one stays current. Column 1 is used because column 0, the key, is hidden.
void selectRow(QWidget* w, const QString& name)
{
    GridView* grid = gridOf(w);
    SqlGridModel* m = grid->gridModel();
    for (int r = 0; r < m->dataRowCount(); ++r)
        if (m->cellText(r, QStringLiteral("Name")) == name)
            grid->setCurrentIndex(m->index(r, 1));
}

// Text of one of the window's line edits that follow the current bullet, such as txtID or txtName.
// The name must exist, since the result of findChild is used without a test.
QString hidden(QWidget* w, const char* name)
{
    return w->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

// The user clicks the header of the column showing `field`.
void clickHeader(QWidget* w, const QString& field)
{
    GridView* grid = gridOf(w);
    QHeaderView* header = grid->horizontalHeader();
    const int section = grid->gridModel()->fieldColumn(field);
    // The section may lie outside the visible part of the grid, where a click would miss it.
    // Scrolling has to come before the position is read, because sectionViewportPosition takes the
    // scroll offset into account.
    grid->scrollTo(grid->model()->index(0, section));
    // The middle of the section keeps clear of its edges, where a press would start a column
    // resize instead of a sort. A section at 120 that is 60 wide is clicked at 150.
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    // The header is a scroll area, so its viewport is the widget that receives the mouse, and the
    // point above is in the viewport's coordinates.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Cells and headers whose text the grid would cut with an ellipsis, as "field: text". The
// style leaves a margin on either side of a cell's text, and the grid line takes a pixel.
QStringList cutTexts(GridView* grid, const QStringList& fields)
{
    // The extra pixel belongs to the margin Qt's styles put beside item text. With a metric of 2
    // this is 2 * (2 + 1) = 6 pixels for both sides together.
    const int cellMargin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const int headerMargin = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid);
    // Cells and header can have different fonts, so each text is measured with the font it is
    // drawn in.
    const QFontMetrics cells(grid->font());
    const QFontMetrics heads(grid->horizontalHeader()->font());
    SqlGridModel* m = grid->gridModel();
    QStringList cut;
    for (const QString& field : fields) {
        const int c = m->fieldColumn(field);
        const int width = grid->columnWidth(c);
        const QString head = m->headerData(c, Qt::Horizontal).toString();
        if (heads.horizontalAdvance(head) + headerMargin > width)
            cut << field + QStringLiteral(" header");
        for (int r = 0; r < m->dataRowCount(); ++r) {
            const QString text = m->cellText(r, c);
            // With a margin of 6, a text 90 pixels wide needs 96. A column of 97 just holds it, as
            // 96 is not above 97 - 1; a column of 96 is reported as cutting it.
            if (cells.horizontalAdvance(text) + cellMargin > width - 1)
                cut << field + QStringLiteral(": ") + text;
        }
    }
    return cut;
}

// The fields cutTexts is asked about. The hidden ID# and BC Bands are left out, and so is G7 Coef,
// so the fitting test says nothing about those three.
const QStringList shownFields = {"Brand",  "Name",     "Caliber",       "Diameter",
                                 "Weight", "Bal Coef", "Product Number"};

} // namespace

class tst_FindCoeff : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each test and each data row. handOvers is one list shared by the
    // fake windows, so without this a test would also see what earlier ones recorded.
    void init() { handOvers().clear(); }

    void layout()
    {
        TempDatabase db;
        FindCoeff* w = openWindow();
        QCOMPARE(w->windowTitle(),
                 testsupport::shown("bulletdata::FindCoeff",
                                    "Look up Ballistics Coefficient.....Press F1 for help"));
        QCOMPARE(toolkit::helpTopic(w), std::optional<int>(8));
        GridView* grid = gridOf(w);
        QStringList headers;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            headers << grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, testsupport::shownAll("bulletdata::GridView",
                                                {"ID#", "Brand", "Name", "Caliber", "Diameter", "Weight",
                                                 "Bal Coef", "G7 Coef", "BC Bands", "Product Number"}));
        QVERIFY(grid->isColumnHidden(0));             // the key
        QVERIFY(!grid->isColumnHidden(7));            // G7 beside G1
        QVERIFY(grid->isColumnHidden(8));             // the bands, for the Ballistics Model tab
        QVERIFY(!grid->verticalHeader()->isHidden()); // record selectors
        QCOMPARE(grid->columnWidth(1), toolkit::twipsToPixelsX(1545));
        QCOMPARE(grid->columnWidth(6), toolkit::twipsToPixelsX(870));
        QStringList menus;
        for (QAction* menu : w->menuBar()->actions()) {
            QStringList items;
            for (QAction* a : menu->menu()->actions())
                items << (a->isSeparator() ? QStringLiteral("-") : a->text());
            menus << menu->text() + QStringLiteral(": ") + items.join(QLatin1String(" | "));
        }
        QCOMPARE(menus, testsupport::shownMenus("bulletdata",
                                                {"&File: Exit and &Use Data in Selected Record | - | E&xit",
                                                 "&Loading Data: &View/Edit Loading Data for Selected Bullet",
                                                 "&Help: About | Help on Korvane"}));
        QStringList buttons;
        for (QAction* a : w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
            buttons << a->data().toString() + QLatin1Char('/') + a->toolTip();
        QCOMPARE(buttons, testsupport::shownButtons(
                              "bulletdata", {"Use/Use Selected Record and Exit", "Exit/Exit This Window",
                                             "Loads/View or Edit Loads for Selected Bullet"}));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
                 testsupport::shown("bulletdata::FindCoeff", "Select Caliber"));
    }

    void loadChoosesTheFirstCaliber()
    {
        TempDatabase db;
        FindCoeff* w = openWindow();
        QComboBox* combo = comboOf(w);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // The order is that of the text: .30'06 comes before .308 because an apostrophe sorts
        // below the digit 8. .338 LAPUA is listed once although two spellings of it are stored;
        // caliberChoice shows that choosing it finds the bullets of both.
        QCOMPARE(items, (QStringList{".172", ".224", ".264", ".30'06\" OR 1=1 --", ".308", ".338 LAPUA"}));
        QCOMPARE(combo->currentText(), QStringLiteral(".172"));
        QCOMPARE(names(w), QStringList{"Maker S Seventeen"});
        QCOMPARE(gridOf(w)->currentDataRow(), 0);
        // The line edit must already hold the key of row 0, without any click by the user. Being
        // current in the grid is not enough, so both are checked.
        QCOMPARE(hidden(w, "txtID"), QStringLiteral("17"));
    }

    // Start-up makes the window hidden; its grid and its first query wait until it is first shown.
    void partsWaitForTheFirstShow()
    {
        TempDatabase db;
        FindCoeff* w = createWindow();
        QVERIFY(w && !w->isVisible());
        QCOMPARE(w->windowTitle(),
                 testsupport::shown("bulletdata::FindCoeff",
                                    "Look up Ballistics Coefficient.....Press F1 for help"));
        QVERIFY(!gridOf(w));
        QVERIFY(!comboOf(w));
        toolkit::showWindow(w);
        QCOMPARE(comboOf(w)->currentText(), QStringLiteral(".172"));
        QCOMPARE(names(w), QStringList{"Maker S Seventeen"});
        // Shown again, it keeps what the user chose.
        choose(w, QStringLiteral(".308"));
        w->hide();
        toolkit::showWindow(w);
        QCOMPARE(comboOf(w)->currentText(), QStringLiteral(".308"));
        QCOMPARE(gridOf(w)->gridModel()->dataRowCount(), 5);
    }

    void caliberChoice()
    {
        TempDatabase db;
        FindCoeff* w = openWindow();
        choose(w, QStringLiteral(".308"));
        // Brands are in order without regard to case, so berger stands between Barnes and Hornady;
        // by character code the small b would put it last.
        QCOMPARE(names(w), (QStringList{"Barnes TSX", "berger VLD", "Hornady ELD Match", "Sierra MatchKing",
                                        "Speer Hot-Cor"}));
        QCOMPARE(gridOf(w)->currentDataRow(), 0);
        QCOMPARE(hidden(w, "txtName"), QStringLiteral("TSX"));
        // The quote in a caliber is data, not SQL.
        choose(w, QStringLiteral(".30'06\" OR 1=1 --"));
        // Read as a condition, OR 1=1 would match all bullets. A single row shows that the whole
        // text was compared as a value.
        QCOMPARE(names(w), QStringList{"Maker T Quote Test"});
        // Both spellings of one caliber.
        choose(w, QStringLiteral(".338 LAPUA"));
        QCOMPARE(names(w), (QStringList{"Maker L Upper", "Maker L Lower"}));
        // The same caliber again runs the query again and its first bullet is current once more.
        selectRow(w, QStringLiteral("Lower"));
        QCOMPARE(gridOf(w)->currentDataRow(), 1);
        choose(w, QStringLiteral(".338 LAPUA"));
        QCOMPARE(gridOf(w)->currentDataRow(), 0);
        // Typing into the field without choosing does not query.
        comboOf(w)->setEditText(QStringLiteral(".308"));
        QCOMPARE(names(w), (QStringList{"Maker L Upper", "Maker L Lower"}));
    }

    void caliberRememberedBetweenRuns()
    {
        TempDatabase db;
        FindCoeff* w = openWindow();
        choose(w, QStringLiteral(".308"));
        // The next run opens on that caliber, its lightest bullet current.
        w = openWindow();
        QCOMPARE(comboOf(w)->currentText(), QStringLiteral(".308"));
        QCOMPARE(names(w).value(0), QStringLiteral("Barnes TSX"));
        QCOMPARE(hidden(w, "txtName"), QStringLiteral("TSX"));
        // A caliber the file no longer has: the first, as on a first run.
        toolkit::settings()->setValue(QStringLiteral("FindCoeff/caliber"), QStringLiteral(".999 gone"));
        w = openWindow();
        QCOMPARE(comboOf(w)->currentText(), QStringLiteral(".172"));
        QCOMPARE(names(w), QStringList{"Maker S Seventeen"});
    }

    void use()
    {
        TempDatabase db;
        testsupport::registerFakeMain();
        FindCoeff* w = openWindow();
        w->show();
        choose(w, QStringLiteral(".308"));
        selectRow(w, QStringLiteral("ELD Match"));
        QVERIFY(toolkit::clickToolbarButton(w, QStringLiteral("Use")));
        // The comparison fixes the order as well as the values. BulletCoefficients comes first and
        // holds the G1 figure, the G7 figure and the bands, parted by bars; this bullet has only
        // the first, hence "0.523||". BulletName joins brand and name, and the request for the
        // muzzle velocity comes once everything else has been handed over.
        QCOMPARE(handOvers(), (QStringList{"Form1.BulletCoefficients=0.523||", "Form1.BallCoeff=0.523",
                                           "Form1.BulWeight=168", "Form1.BulletName=Hornady ELD Match",
                                           "Form1.askForMuzzleVelocity"}));
        QVERIFY(!w->isVisible());
    }

    void useHandsTheModelsCoefficient_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("bullet");
        QTest::addColumn<QStringList>("handed"); // empty: nothing, and a message
        // The same text is stored by the UPDATE in the test below. It must arrive character for
        // character, so the two literals have to be changed together.
        const QString bands = QStringLiteral("[[0.462, 2200, null], [0.424, 0, 2200]]");
        // The first three rows use one bullet and differ only in the model. BulletCoefficients is
        // the same in each, with both figures in it; only BallCoeff follows the model: 0.523 for
        // the closed form and G1, 0.263 for G7.
        QTest::newRow("closed form: G1")
            << "closed-form"
            << "ELD Match" << QStringList{"Form1.BulletCoefficients=0.523|0.263|", "Form1.BallCoeff=0.523"};
        QTest::newRow("G1 table: G1")
            << "G1"
            << "ELD Match" << QStringList{"Form1.BulletCoefficients=0.523|0.263|", "Form1.BallCoeff=0.523"};
        QTest::newRow("G7 table: G7")
            << "G7"
            << "ELD Match" << QStringList{"Form1.BulletCoefficients=0.523|0.263|", "Form1.BallCoeff=0.263"};
        QTest::newRow("bands go along")
            << "G1"
            << "MatchKing"
            << QStringList{"Form1.BulletCoefficients=0.462||" + bands, "Form1.BallCoeff=0.462"};
        // The G7 Coef update below touches bullet 1 only, so the MatchKing, bullet 2, has no
        // figure for this model. Its bands do not make up for that.
        QTest::newRow("G7 table, no G7 figure") << "G7"
                                                << "MatchKing" << QStringList{};
    }

    // Use hands the coefficient the chosen drag model reads; a bullet without one says so.
    void useHandsTheModelsCoefficient()
    {
        QFETCH(QString, model);
        QFETCH(QString, bullet);
        QFETCH(QStringList, handed);
        TempDatabase db;
        {
            QSqlQuery q(connection());
            QVERIFY(q.exec(QStringLiteral("UPDATE bullets SET \"G7 Coef\" = 0.263 WHERE \"ID#\" = 1")));
            QVERIFY(q.exec(QStringLiteral("UPDATE bullets SET \"BC Bands\" = "
                                          "'[[0.462, 2200, null], [0.424, 0, 2200]]' WHERE \"ID#\" = 2")));
        }
        testsupport::FakeMainWindow* main = testsupport::registerFakeMain();
        main->m_model = model;
        FindCoeff* w = openWindow();
        w->show();
        choose(w, QStringLiteral(".308"));
        selectRow(w, bullet);
        toolkit::MessageRecorder recorder;
        w->mnuExitandUse_Click();
        if (handed.isEmpty()) {
            QCOMPARE(handOvers(), QStringList{});
            QCOMPARE(recorder.messages().size(), 1);
            QVERIFY2(recorder.texts().first().startsWith(
                         testsupport::shown(
                             "bulletdata::FindCoeff",
                             "%1 has no G7 coefficient in the table, so nothing was handed to the "
                             "calculator.\nType its maker's G7 figure into the G7 Coef column, or choose "
                             "another drag model on the Ballistics Model tab.")
                             .arg("Sierra MatchKing")
                             .section(QLatin1Char(','), 0, 0)),
                     qPrintable(recorder.texts().first()));
            QVERIFY(w->isVisible());
            return;
        }
        QCOMPARE(recorder.messages().size(), 0);
        QCOMPARE(handOvers().mid(0, 2), handed);
        QVERIFY(!w->isVisible());
    }

    void useWithoutABullet_data()
    {
        QTest::addColumn<bool>("newRowLine");
        QTest::newRow("empty grid") << false;
        QTest::newRow("new-row line current") << true;
    }

    void useWithoutABullet()
    {
        QFETCH(bool, newRowLine);
        TempDatabase db;
        testsupport::registerFakeMain();
        FindCoeff* w = openWindow();
        w->show();
        GridView* grid = gridOf(w);
        if (newRowLine) {
            grid->setCurrentIndex(grid->model()->index(grid->gridModel()->dataRowCount(), 1));
        } else {
            QSqlQuery q(connection());
            QVERIFY(q.exec(QStringLiteral("DELETE FROM bullets WHERE \"ID#\" = 17")));
            choose(w, QStringLiteral(".172"));
            QCOMPARE(grid->gridModel()->dataRowCount(), 0);
        }
        toolkit::MessageRecorder recorder;
        w->mnuExitandUse_Click();
        QCOMPARE(handOvers(), QStringList{});
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY(recorder.texts().first().startsWith(
            testsupport::shown(
                "bulletdata::FindCoeff",
                "No bullet is selected, so nothing was handed to the calculator.\nChoose a caliber "
                "and click a bullet in the grid, then choose Use.")
                .section(QLatin1Char(','), 0, 0)));
        QVERIFY(w->isVisible());
    }

    void loadsHandOver()
    {
        TempDatabase db;
        FindCoeff* w = openWindow();
        // This comes after openWindow because that calls registerWindows, which supplies the
        // program's own frmLoads; the fake has to take over the name before the menu item asks for
        // it.
        toolkit::registerWindow(QStringLiteral("frmLoads"), [] { return new testsupport::FakeLoadsWindow; });
        choose(w, QStringLiteral(".308"));
        selectRow(w, QStringLiteral("ELD Match"));
        w->findChild<QAction*>(QStringLiteral("mnuShowLoads"))->trigger();
        // The loads window is shown before its fields are filled, and the bullet's key comes last.
        // Caliber receives 0.308, written as in the Diameter column, not the caliber text .308.
        QCOMPARE(handOvers(),
                 (QStringList{"frmLoads.shown", "frmLoads.Caliber=0.308", "frmLoads.Weight=168",
                              "frmLoads.BullName=ELD Match", "frmLoads.Brand=Hornady", "frmLoads.BullID=1"}));
        QVERIFY(toolkit::existingWindow(QStringLiteral("frmLoads"))->isVisible());
    }

    void newBulletJoinsTheList()
    {
        TempDatabase db;
        FindCoeff* w = openWindow();
        w->show();
        choose(w, QStringLiteral(".308"));
        GridView* grid = gridOf(w);
        SqlGridModel* m = grid->gridModel();
        // Taken before typing starts: 5 for .308, the index of the new-row line. The typed bullet
        // keeps this row for the rest of the test, although the data row count grows by one.
        const int line = m->dataRowCount();
        // Typing on the new-row line: the caliber and diameter on show are filled in.
        grid->setCurrentIndex(m->index(line, 1));
        QVERIFY(m->setData(m->index(line, 1), QStringLiteral("Maker N")));
        QCOMPARE(m->cellText(line, QStringLiteral("Caliber")), QStringLiteral(".308"));
        QCOMPARE(m->cellText(line, QStringLiteral("Diameter")), QStringLiteral("0.308"));
        // The filled-in caliber can be overwritten. A caliber new to the database is used so that
        // the refilled list has something to gain.
        QVERIFY(m->setData(m->index(line, m->fieldColumn(QStringLiteral("Caliber"))),
                           QStringLiteral(".300 Test")));
        QVERIFY(m->setData(m->index(line, m->fieldColumn(QStringLiteral("Weight"))), QStringLiteral("200")));
        // Leaving the row writes it.
        grid->setCurrentIndex(m->index(0, 1));
        QVERIFY(!m->isRowDirty(line));
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT count(*) FROM bullets WHERE Caliber = '.300 Test'")).toInt(), 1);
        // The list is read again when it drops down.
        auto* combo = qobject_cast<ChoiceCombo*>(comboOf(w));
        // Called directly, so the test needs no open popup. The text on show must survive, though
        // the entries are replaced.
        combo->refill();
        QVERIFY(combo->findText(QStringLiteral(".300 Test")) >= 0);
        QCOMPARE(combo->currentText(), QStringLiteral(".308"));
        // Another query for .308 would have dropped the .300 Test bullet and left 5 rows; 6 means
        // that the grid was not read again.
        QCOMPARE(m->dataRowCount(), line + 1); // refilling the list made no choice
    }

    // An arrow key typed right after Enter closed the editor before Qt's late commit of it, which
    // then warned of an editor that did not belong to the view.
    void enterThenArrowCommitsOnce()
    {
        // Qt takes a plain function pointer as message handler, so the lambda below cannot capture
        // anything. A static list can be reached without a capture, but it outlives the call and
        // is therefore cleared first.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg && text.contains(QLatin1String("editor")))
                    warnings << text;
            });
        TempDatabase db;
        FindCoeff* w = openWindow();
        w->show();
        // Keyboard focus is needed further down: the editor is found through focusWidget, so the
        // window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        choose(w, QStringLiteral(".308"));
        GridView* grid = gridOf(w);
        const QModelIndex cell = grid->model()->index(0, 2);
        grid->setCurrentIndex(cell);
        grid->setFocus();
        // The first key opens the editor and replaces the cell's text with "T". The remaining keys
        // go to the editor itself and make it "TSX typed".
        QTest::keyClicks(grid, QStringLiteral("T"));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        QTest::keyClicks(editor, QStringLiteral("SX typed"));
        QTest::keyClick(editor, Qt::Key_Return);
        // No event loop runs between Enter and this key, so Qt's delayed commit is still waiting
        // when the arrow arrives. The short wait afterwards lets it run while the handler is still
        // listening.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::qWait(20);
        // The old handler goes back before the comparisons, because a failing QCOMPARE leaves the
        // function at once.
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());
        QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("TSX typed"));
        QCOMPARE(grid->currentIndex().row(), 1);
    }

    void editByKeyboardWrittenOnHide()
    {
        TempDatabase db;
        FindCoeff* w = openWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        choose(w, QStringLiteral(".308"));
        GridView* grid = gridOf(w);
        const QModelIndex cell = grid->model()->index(0, 2);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // indexWidget also returns the editor that is open on a cell, which is how the test gets
        // hold of it.
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
        QVERIFY(editor);
        // Without the selection the typed text would be added to the old name instead of replacing
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("TSX typed"));
        w->mnuExit_Click(); // the editor is still open: hiding writes it
        QCOMPARE(db.scalar(QStringLiteral("SELECT Name FROM bullets WHERE \"ID#\" = 3")).toString(),
                 QStringLiteral("TSX typed"));
    }

    void refusedEditKeepsTheCaliber()
    {
        TempDatabase db;
        FindCoeff* w = openWindow();
        w->show();
        choose(w, QStringLiteral(".308"));
        SqlGridModel* m = gridOf(w)->gridModel();
        QVERIFY(m->setData(m->index(0, m->fieldColumn(QStringLiteral("Weight"))), QStringLiteral("heavy")));
        toolkit::MessageRecorder recorder;
        choose(w, QStringLiteral(".224"));
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY(recorder.texts().first().contains(
            testsupport::shown("BulletDatabase",
                               "The bullet database %1 did not accept the change: %2\n\nYour entry is "
                               "still in the grid: correct it, or try again by leaving the row.")
                .section(QLatin1String("%1"), 1)
                .section(QLatin1Char(':'), 0, 0)));
        // The grid still holds .308 with the edit to correct.
        QCOMPARE(comboOf(w)->currentText(), QStringLiteral(".308"));
        QCOMPARE(m->cellText(0, QStringLiteral("Weight")), QStringLiteral("heavy"));
        QVERIFY(m->setData(m->index(0, m->fieldColumn(QStringLiteral("Weight"))), QStringLiteral("151")));
        choose(w, QStringLiteral(".224"));
        QCOMPARE(names(w), QStringList{"Hornady V-MAX"});
        QCOMPARE(db.scalar(QStringLiteral("SELECT Weight FROM bullets WHERE \"ID#\" = 3")).toDouble(), 151.0);
    }

    void productNumberTellsTwinsApart()
    {
        TempDatabase db;
        {
            QSqlQuery q(connection());
            // The two records differ in their product number and nothing else, so only that column
            // can tell the user which is which.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO bullets (Brand, Name, Caliber, Diameter, Weight, "
                                          "\"Bal Coef\", \"Product Number\") "
                                          "VALUES ('Hornady', 'Match', '.308', 0.308, 168, 0.45, '30501'), "
                                          "('Hornady', 'Match', '.308', 0.308, 168, 0.45, '30501B')")));
        }
        FindCoeff* w = openWindow();
        choose(w, QStringLiteral(".308"));
        QStringList twins;
        SqlGridModel* m = gridOf(w)->gridModel();
        for (int r = 0; r < m->dataRowCount(); ++r) {
            if (m->cellText(r, QStringLiteral("Name")) == QLatin1String("Match"))
                twins << m->cellText(r, QStringLiteral("Product Number"));
        }
        QCOMPARE(twins, (QStringList{"30501", "30501B"}));
        // The column follows the layout's columns.
        QCOMPARE(m->fieldColumn(QStringLiteral("Product Number")), m->columnCount() - 1);
        QVERIFY(!gridOf(w)->isColumnHidden(m->columnCount() - 1));
    }

    void headerClickSorts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("order");
        // Product numbers: ELD Match 2249, MatchKing 22491, TSX 2250, VLD P-300, Hot-Cor none.
        QTest::newRow("product number, as text") << "Product Number" << 1
                                                 << QStringList{"Hornady ELD Match", "Sierra MatchKing",
                                                                "Barnes TSX", "berger VLD", "Speer Hot-Cor"};
        // The second click reverses the four bullets that have a number, but the empty one does
        // not move to the front.
        QTest::newRow("product number turned round, empty still last")
            << "Product Number" << 2
            << QStringList{"berger VLD", "Barnes TSX", "Sierra MatchKing", "Hornady ELD Match",
                           "Speer Hot-Cor"};
        QTest::newRow("name") << "Name" << 1
                              << QStringList{"Hornady ELD Match", "Speer Hot-Cor", "Sierra MatchKing",
                                             "Barnes TSX", "berger VLD"};
        // Equal weights keep their brands in rising order although the weights fall, so this list
        // is not simply the first click's order read backwards.
        QTest::newRow("weight turned round, equal weights by brand")
            << "Weight" << 2
            << QStringList{"Speer Hot-Cor", "berger VLD", "Hornady ELD Match", "Sierra MatchKing",
                           "Barnes TSX"};
        QTest::newRow("coefficient as a number")
            << "Bal Coef" << 1
            << QStringList{"Barnes TSX", "Sierra MatchKing", "berger VLD", "Speer Hot-Cor",
                           "Hornady ELD Match"};
        QTest::newRow("three clicks: back to smallest first")
            << "Bal Coef" << 3
            << QStringList{"Barnes TSX", "Sierra MatchKing", "berger VLD", "Speer Hot-Cor",
                           "Hornady ELD Match"};
    }

    void headerClickSorts()
    {
        QFETCH(QString, field);
        QFETCH(int, clicks);
        QFETCH(QStringList, order);
        TempDatabase db;
        {
            QSqlQuery q(connection());
            QVERIFY(q.exec(
                QStringLiteral("UPDATE bullets SET \"Product Number\" = CASE \"ID#\" WHEN 1 THEN '2249' "
                               "WHEN 2 THEN '22491' WHEN 3 THEN '2250' WHEN 4 THEN 'P-300' END")));
        }
        FindCoeff* w = openWindow();
        w->show();
        // The header needs its final geometry before clickHeader works out where to press.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        choose(w, QStringLiteral(".308"));
        // VLD is not the first row in the default order, so the checks below can tell a kept
        // choice from a jump to row 0.
        selectRow(w, QStringLiteral("VLD"));
        for (int i = 0; i < clicks; ++i)
            clickHeader(w, field);
        QCOMPARE(names(w), order);
        // The bullet chosen before stays chosen, wherever it moved to.
        QCOMPARE(hidden(w, "txtName"), QStringLiteral("VLD"));
        QCOMPARE(gridOf(w)->gridModel()->cellText(gridOf(w)->currentDataRow(), QStringLiteral("Name")),
                 QStringLiteral("VLD"));
        QCOMPARE(gridOf(w)->horizontalHeader()->sortIndicatorSection(),
                 gridOf(w)->gridModel()->fieldColumn(field));
    }

    void sortStaysForTheNextCaliber()
    {
        TempDatabase db;
        FindCoeff* w = openWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        choose(w, QStringLiteral(".308"));
        clickHeader(w, QStringLiteral("Weight"));
        clickHeader(w, QStringLiteral("Weight"));
        choose(w, QStringLiteral(".338 LAPUA"));
        // Heaviest first, after two clicks on Weight. caliberChoice has these two bullets the
        // other way round when no column was clicked.
        QCOMPARE(names(w), (QStringList{"Maker L Lower", "Maker L Upper"}));
        // A new caliber starts at the top of the sorted list. A sort within one caliber keeps the
        // current bullet instead.
        QCOMPARE(gridOf(w)->currentDataRow(), 0);
        QCOMPARE(hidden(w, "txtName"), QStringLiteral("Lower"));
    }

    void sortKeepsAnEditThatWasRefused()
    {
        TempDatabase db;
        FindCoeff* w = openWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        choose(w, QStringLiteral(".308"));
        SqlGridModel* m = gridOf(w)->gridModel();
        QVERIFY(m->setData(m->index(0, m->fieldColumn(QStringLiteral("Weight"))), QStringLiteral("heavy")));
        toolkit::MessageRecorder recorder;
        // Sorting has to write the edited row first, since reading the rows again would lose the
        // edit. The database refuses "heavy", so the sort is given up after one message.
        clickHeader(w, QStringLiteral("Name"));
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(m->cellText(0, QStringLiteral("Weight")), QStringLiteral("heavy"));
        QCOMPARE(names(w).first(), QStringLiteral("Barnes TSX")); // still in the usual order
        // -1 is Qt's value for no sorted section, so the header must not show an arrow for a sort
        // that did not happen.
        QCOMPARE(gridOf(w)->horizontalHeader()->sortIndicatorSection(), -1);
    }

    void columnsFitTheirTexts_data()
    {
        QTest::addColumn<QString>("caliber");
        QTest::newRow("long names (.451)") << ".451";
        QTest::newRow("many bullets (.224)") << ".224";
    }

    void columnsFitTheirTexts()
    {
        QFETCH(QString, caliber);
        // The small test data has no texts long enough for this, so the database is opened from
        // the path in KORVANE_SEED_DB, set when the test is built.
        TempDatabase db(QStringLiteral(KORVANE_SEED_DB));
        FindCoeff* w = openWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        GridView* grid = gridOf(w);
        choose(w, caliber);
        // An empty grid cuts no texts and would pass all that follows, so enough rows are required
        // first.
        QVERIFY(grid->gridModel()->dataRowCount() > 5);
        // At the layout's size the numbers are never cut; the names give way and the grid scrolls.
        QStringList cut = cutTexts(grid, shownFields);
        for (const QString& c : cut)
            QVERIFY2(c.startsWith(QLatin1String("Brand")) || c.startsWith(QLatin1String("Name")),
                     qPrintable(c));
        // Never narrower than the layout gives them.
        QVERIFY(grid->columnWidth(1) >= toolkit::twipsToPixelsX(1545));
        QVERIFY(grid->columnWidth(2) >= toolkit::twipsToPixelsX(1545));
        QVERIFY(grid->columnWidth(6) >= toolkit::twipsToPixelsX(870));

        // With room enough, every text shows whole: no "Tipped TSX Hunt...".
        grid->parentWidget()->resize(2000, grid->parentWidget()->height());
        QTRY_COMPARE(cutTexts(grid, shownFields), QStringList());
        // A sort keeps them whole.
        clickHeader(w, QStringLiteral("Product Number"));
        QCOMPARE(cutTexts(grid, shownFields), QStringList());
        // Narrowed again, the columns give the room back.
        const int wide = grid->columnWidth(2);
        grid->parentWidget()->resize(toolkit::twipsToPixelsX(6735), grid->parentWidget()->height());
        QTRY_VERIFY(grid->columnWidth(2) < wide);
        QVERIFY(grid->columnWidth(2) >= toolkit::twipsToPixelsX(1545));
    }

    void fittedWidths_data()
    {
        QTest::addColumn<QList<int>>("natural");
        QTest::addColumn<QList<int>>("floor");
        QTest::addColumn<QList<bool>>("shrinkable");
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<int>>("widths");
        // The natural widths add up to 350, which is within 400, so the spare 50 is not handed out
        // to the columns.
        QTest::newRow("room enough: unchanged")
            << QList<int>{100, 200, 50} << QList<int>{80, 80, 50} << QList<bool>{true, true, false} << 400
            << QList<int>{100, 200, 50};
        // 350 - 280 leaves 70 to save. The first two columns stand 20 and 120 above their floors,
        // 140 together, so each gives half of that: 100 - 10 = 90 and 200 - 60 = 140.
        QTest::newRow("excess shared by what each has above its floor")
            << QList<int>{100, 200, 50} << QList<int>{80, 80, 50} << QList<bool>{true, true, false} << 280
            << QList<int>{90, 140, 50};
        // The floors add up to 210, more than the room of 100. The result is wider than the room,
        // and the grid has to scroll.
        QTest::newRow("never below the floor; the rest scrolls")
            << QList<int>{100, 200, 50} << QList<int>{80, 80, 50} << QList<bool>{true, true, false} << 100
            << QList<int>{80, 80, 50};
        // The excess is 150. The first column is 90 above its floor but may not shrink, so the
        // second gives all of it: 300 - 150 = 150.
        QTest::newRow("a column that may not give way keeps its width")
            << QList<int>{100, 300} << QList<int>{10, 10} << QList<bool>{false, true} << 250
            << QList<int>{100, 150};
        // 202 - 199 leaves 3, or one and a half for each column. Whole pixels are given as 2 and
        // 1, so 99 + 100 fills the room exactly.
        QTest::newRow("odd excess given whole") << QList<int>{101, 101} << QList<int>{1, 1}
                                                << QList<bool>{true, true} << 199 << QList<int>{99, 100};
    }

    void fittedWidths()
    {
        QFETCH(QList<int>, natural);
        QFETCH(QList<int>, floor);
        QFETCH(QList<bool>, shrinkable);
        QFETCH(int, room);
        QFETCH(QList<int>, widths);
        // The namespace is written out because this slot has the same name and would otherwise
        // hide the function under test.
        const std::vector<int> got = bulletdata::fittedWidths(
            std::vector<int>(natural.begin(), natural.end()), std::vector<int>(floor.begin(), floor.end()),
            std::vector<bool>(shrinkable.begin(), shrinkable.end()), room);
        QCOMPARE(QList<int>(got.begin(), got.end()), widths);
    }

    void missingDatabase()
    {
        TempDatabase db;
        QVERIFY(QFile::remove(db.path()));
        // Has to follow the removal, so that the missing file is what the check finds.
        recheckDatabase();
        testsupport::registerFakeMain();
        toolkit::MessageRecorder recorder;
        // The file is checked, and the problem told, when start-up makes the window.
        FindCoeff* w = createWindow();
        QVERIFY(w);
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY(recorder.texts().first().contains(db.path()));
        toolkit::showWindow(w);
        // The count is unchanged: showing the window builds its grid and combo without telling the
        // problem a second time.
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY(!w->findChild<QAction*>(QStringLiteral("mnuExitandUse"))->isEnabled());
        QVERIFY(!w->findChild<QAction*>(QStringLiteral("mnuShowLoads"))->isEnabled());
        // rowCount would include a new-row line, so 0 means that there is not even a line to type
        // a bullet on.
        QCOMPARE(gridOf(w)->model()->rowCount(), 0);
        QCOMPARE(comboOf(w)->count(), 0);
        // The other bullet windows do not repeat the message.
        QVERIFY(toolkit::window(QStringLiteral("frmCommAmmo")));
        QVERIFY(toolkit::window(QStringLiteral("frmLoads")));
        QCOMPARE(recorder.messages().size(), 1);
        // Making and showing the windows must not leave a new, empty file at the path.
        QVERIFY(!QFile::exists(db.path()));
    }

    void emptyCaliberList()
    {
        TempDatabase db;
        {
            QSqlQuery q(connection());
            // Loads are deleted first, so at no point does a load refer to a bullet that is gone.
            QVERIFY(q.exec(QStringLiteral("DELETE FROM Loads")));
            QVERIFY(q.exec(QStringLiteral("DELETE FROM bullets")));
        }
        toolkit::MessageRecorder recorder;
        FindCoeff* w = openWindow();
        // A database without bullets is not an error, unlike a missing file: no message, and no
        // first caliber to choose.
        QCOMPARE(recorder.messages().size(), 0);
        QCOMPARE(comboOf(w)->count(), 0);
        QCOMPARE(comboOf(w)->currentText(), QString());
        QCOMPARE(gridOf(w)->gridModel()->dataRowCount(), 0);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_FindCoeff)
#include "tst_findcoeff.moc"
