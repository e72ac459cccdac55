// The graph window: its controls and menus, AddALine and the store, the commands and the locks
// on the main window, one pixel check of the drawing, printing fitted to a PDF page, and the graph
// in metric units.
#include "engine/output/metric.h"
#include "graphing/frmgraph.h"
#include "graphing/graphseries.h"
#include "graphing/module2.h"
#include "graphing/windows.h"
#include "toolkit/handover.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/picturebox.h"
#include "toolkit/printer.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"

#include "../i18n/shown.h"
#include "tablerows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(engine::Units)
Q_DECLARE_METATYPE(engine::TrajectoryInputs)

using graphing::frmGraph;
using toolkit::MsgIcon;
using toolkit::PictureBox;

namespace {

// Stands in for Form1: records the graph lock.
class MainStandIn : public QWidget, public toolkit::MainWindowPort {
public:
    // The port's other calls do nothing here, so a test sees an effect on the main window through
    // the locks list alone.
    void setBallCoeff(const QString&) override {}
    void setMuzzleVelocity(const QString&) override {}
    void setBulWeight(const QString&) override {}
    void setBulletName(const QString&) override {}
    void askForMuzzleVelocity() override {}
    // Appends instead of keeping the last state, so a test can check how many calls came and in
    // which order: two plots leave {false, false}, a single Exit leaves {true}.
    void setFinalDistanceEnabled(bool enabled) override { locks.append(enabled); }
    QList<bool> locks;
};

// The cast is unchecked and holds because init registers a factory for Form1 that builds a
// MainStandIn; register another class under that name and this becomes undefined behaviour.
MainStandIn* form1()
{
    return static_cast<MainStandIn*>(toolkit::window(QStringLiteral("Form1")));
}

// Asking for the window also creates it when it does not exist yet. A test that must prove no
// graph was opened has to ask toolkit::existingWindow instead.
frmGraph* graph()
{
    return static_cast<frmGraph*>(toolkit::window(QStringLiteral("frmGraph")));
}

// Looks the action up by its object name, not its menu text. A failed QVERIFY2 leaves this helper
// but not the calling test, which then runs on with the failure already recorded. The action's
// slots run before trigger returns, so callers can check the outcome on the next line.
void trigger(QWidget* window, const char* name)
{
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action, name);
    action->trigger();
}

// N counts the steps, not the points: points 0..N make N + 1 heights. At 5 yards a step flat(60,
// h) ends at 300 yards and flat(20, h) at 100.
std::vector<double> flat(int N, double height)
{
    return std::vector<double>(N + 1, height);
}

// All three arguments are plain strings in the order velocity, coefficient, weight, so a swapped
// pair still compiles. Every other box keeps the default of TrajectoryInputs.
engine::TrajectoryInputs bullet(const char* mv, const char* bc, const char* wt)
{
    engine::TrajectoryInputs in;
    in.MuzzleVel = mv;
    in.BallCoef = bc;
    in.BulWt = wt;
    return in;
}

// The metric boxes of a 9.72 g bullet at 823 m/s, G1 0.4: 300 m, sighted in at 100 m.
engine::TrajectoryInputs metricBullet()
{
    // Starts from the metric defaults because the boxes not set below, such as the final distance,
    // would otherwise hold imperial values.
    engine::TrajectoryInputs in = engine::metricDefaults();
    in.MuzzleVel = "823";
    in.BallCoef = "0.4";
    in.BulWt = "9.72";
    return in;
}

// Returns the label's raw text with its markup. The caption stands between a closing and an
// opening angle bracket, so tests search for it with both brackets included, which also shows that
// no other letters stand next to it.
QString deviationCaption(frmGraph* w)
{
    return w->findChild<QLabel*>("Label3")->text();
}

// The graph's words as it shows them in the run's language.
QString graphText(const char* english)
{
    return testsupport::shown("graphing::frmGraph", english);
}

// The deviation caption is written one letter apart; its accessible name is the plain words.
QString plainWords(const QString& spaced)
{
    QString words = spaced;
    words.replace(QLatin1String("  "), QStringLiteral("\u0001"));
    words.remove(QLatin1Char(' '));
    words.replace(QChar(1), QLatin1Char(' '));
    return words.trimmed();
}

// Made once the run speaks its language.
toolkit::ShownMessage limitMessage()
{
    return {graphText("The maximum no. of plots is\nfour per graph!"), MsgIcon::Information};
}

// Columns of picGraph with ink of `colour` (antialiased against white) within a pixel of
// height y, between 5 % and 95 % of the width: a solid line inks them all, a dashed one leaves gaps.
QList<bool> inkAlong(PictureBox* box, double y, const QColor& colour)
{
    const QImage img = box->image().convertToFormat(QImage::Format_RGB32);
    const double ratio = img.devicePixelRatio();
    const int row = int(box->toPixels(0, y).y() * ratio);
    // Antialiased against white the colour keeps its strongest channel well above the others;
    // the grid's and the zero line's cyan do not.
    const int strong = colour.blue() >= colour.green() && colour.blue() >= colour.red()
                           ? 2
                           : (colour.green() >= colour.red() ? 1 : 0);
    auto near = [&](QRgb p) {
        const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
        bool above = std::min({c[0], c[1], c[2]}) < 220;
        for (int i = 0; i < 3; ++i)
            above = above && (i == strong || c[strong] > c[i] + 30);
        return above;
    };
    QList<bool> ink;
    for (int x = img.width() / 20; x < img.width() * 19 / 20; ++x) {
        bool any = false;
        const int span = int(std::ceil(ratio)) + 1;
        for (int dy = -span; dy <= span; ++dy)
            if (row + dy >= 0 && row + dy < img.height())
                any = any || near(img.pixel(x, row + dy));
        ink.append(any);
    }
    return ink;
}

// The shares of inked columns and of changes between ink and gap.
std::pair<double, double> inkShares(const QList<bool>& ink)
{
    int inked = 0, changes = 0;
    for (qsizetype i = 0; i < ink.size(); ++i) {
        inked += ink[i];
        changes += i > 0 && ink[i] != ink[i - 1];
    }
    return {double(inked) / ink.size(), double(changes) / ink.size()};
}

// A G7 .308 of the whole flight, 600 yards: wind, spin, the turning Earth and a little cant.
engine::TrajectoryInputs effectsBullet()
{
    engine::TrajectoryInputs in = bullet("2650", "0.223", "168");
    in.DragModel = "G7";
    in.FinDist = "600";
    in.SiteIn = "100";
    in.CrossWindVel = "10";
    in.CrossWindAng = "270";
    in.Twist = "10";
    in.BulDia = "0.308";
    in.BulLen = "1.215";
    in.Latitude = "45";
    in.Azimuth = "0";
    in.Cant = "1";
    return in;
}

} // namespace

class tst_frmGraph : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layoutAndMenus();
    void addALineStoresAndDraws();
    void legendInPaletteColours();
    void fifthLineAndAddPlotLimit();
    void refusedLines_data();
    void refusedLines();
    void closingPaths_data();
    void closingPaths();
    void addPlotHidesAndKeepsLines();
    void degenerateLinesDrawWithoutFailing();
    void zeroLineAndLineColourPixels();
    void longHeightNumbersFitTheirStrip();
    void axisNumbersStayWholeAndApart_data();
    void axisNumbersStayWholeAndApart();
    void plotCommands();
    void plotRefusalChangesNothing();
    void printFitsLandscapePage();
    void failedPrintRestoresPointer();
    void printAsksFirstAndCancelPrintsNothing();
    void fitToPage_data();
    void fitToPage();
    void screenshotOfFourLines();
    void f1OpensTheGraphTopic();
    void metricGraph();
    void captionLettersFitTheirLabel_data();
    void captionLettersFitTheirLabel();
    void otherUnitsRefusedWhileLinesAreShown_data();
    void otherUnitsRefusedWhileLinesAreShown();
    void driftOffLeavesThePicture();
    void driftLinesShareTheAxisDashed();
    void driftLinesAreTheTablesDriftColumn_data();
    void driftLinesAreTheTablesDriftColumn();
    void driftLegendOfFourLines();
    void screenshotOfDrift();
};

// Registers factories, not windows, so each test starts with neither window built.
void tst_frmGraph::init()
{
    toolkit::registerWindow(QStringLiteral("Form1"), [] { return new MainStandIn; });
    graphing::registerWindows();
}

// Runs after a failed test as well, since a failing check merely returns from the test function.
// Without these resets a print target or a prepared dialog answer would carry over into the next
// test.
void tst_frmGraph::cleanup()
{
    toolkit::resetWindows();
    toolkit::setPrintToFile(QString());
    toolkit::setPrintDialogAnswer(std::nullopt);
}

void tst_frmGraph::f1OpensTheGraphTopic()
{
    // The key handler has to be installed before the key is pressed, since no other step of this
    // test connects F1 to the help.
    toolkit::installHelpKey();
    frmGraph* w = graph();
    toolkit::showWindow(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->AddALine(flat(60, 1), QStringLiteral("one"));
    // Earlier requests are dropped so that the one found below can only come from the key press.
    toolkit::clearHelpRequests();
    // A real key press goes to the widget with the focus; the window itself takes it when no child
    // has the focus, because keyClick needs a widget to send to.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F1);
    // Checked first because the next line dereferences the result.
    QVERIFY(toolkit::lastHelpRequest());
    QCOMPARE(toolkit::lastHelpRequest()->topic, std::optional<int>(12));
}

void tst_frmGraph::layoutAndMenus()
{
    frmGraph* w = graph();
    QCOMPARE(w->windowTitle(), QStringLiteral("Form2"));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Opens at the design size, which is also its smallest.
    QCOMPARE(w->centralWidget()->size(), toolkit::twipsSize(9480, 6105));
    QCOMPARE(w->centralWidget()->minimumSize(), toolkit::twipsSize(9480, 6105));

    struct Place {
        const char* name;
        int l, t, w, h;
    };
    for (const Place& p : {Place{"Label2", 1080, 0, 8055, 375}, Place{"Label3", 120, 1080, 135, 3495},
                           Place{"picYNums", 360, 240, 375, 5175}, Place{"picYaxis", 825, 360, 135, 4935},
                           Place{"picGraph", 960, 360, 8295, 4935}, Place{"picXaxis", 960, 5280, 8295, 375},
                           Place{"Label1", 4200, 5760, 1215, 255}, Place{"Picture2", 120, 120, 255, 255}}) {
        auto* child = w->findChild<QWidget*>(QString::fromLatin1(p.name));
        QVERIFY2(child, p.name);
        QCOMPARE(child->geometry(), toolkit::twipsRect(p.l, p.t, p.w, p.h));
    }
    const QString inches = graphText("D e v i a t i o n ,  I n c h e s ");
    QCOMPARE(w->findChild<QLabel*>("Label2")->text(), graphText("Bullet Height vs Distance Traveled"));
    QVERIFY(w->findChild<QLabel*>("Label3")->text().contains(QLatin1Char('>') + inches.trimmed() +
                                                             QLatin1Char(' ')));
    QCOMPARE(w->findChild<QLabel*>("Label3")->accessibleName(), plainWords(inches));
    QCOMPARE(w->findChild<QLabel*>("Label1")->text(), graphText("Distance, yds"));
    QVERIFY(w->findChild<QWidget*>("Picture2")->isHidden());

    QStringList menus;
    for (QAction* top : w->menuBar()->actions()) {
        QStringList entry{top->text()};
        for (QAction* a : top->menu()->actions())
            entry << a->objectName() + "=" + a->text();
        menus << entry.join('|');
    }
    QCOMPARE(menus, (QStringList{graphText("&File") + "|mnuFilePrint=" + graphText("&Print") +
                                     "|mnuFileExit=" + graphText("E&xit"),
                                 graphText("&Graph") + "|mnuGraphAdd=" + graphText("Add Plot to this Grpah") +
                                     "|mnuGraphClear=" + graphText("&Clear Graph") +
                                     "|mnuGraphDrift=" + graphText("Drift")}));
    auto* drift = w->findChild<QAction*>("mnuGraphDrift");
    QVERIFY(drift->isCheckable() && !drift->isChecked() && !w->driftShown());

    // Legend entries stand inside picGraph, 240 twips apart, label 120 twips above its line.
    auto* graphBox = w->findChild<PictureBox*>("picGraph");
    for (int j = 1; j <= 4; ++j) {
        auto* line = w->findChild<toolkit::LineShape*>(QStringLiteral("linLeg%1").arg(j));
        auto* label = w->findChild<QLabel*>(QStringLiteral("labLinLeg%1").arg(j));
        QVERIFY(line && label);
        QCOMPARE(line->parentWidget(), graphBox);
        QCOMPARE(label->parentWidget(), graphBox);
        const QPoint inner = graphBox->drawingArea().topLeft();
        QCOMPARE(line->geometry().topLeft(),
                 inner + toolkit::twipsRect(600, 3120 + 240 * (j - 1), 1, 1).topLeft());
        QCOMPARE(label->geometry().topLeft(),
                 inner + toolkit::twipsRect(960, 3000 + 240 * (j - 1), 1, 1).topLeft());
        QVERIFY(line->isHidden() && label->isHidden());
        auto* driftLine = w->findChild<toolkit::LineShape*>(QStringLiteral("linDrift%1").arg(j));
        auto* driftLabel = w->findChild<QLabel*>(QStringLiteral("labDrift%1").arg(j));
        QVERIFY(driftLine && driftLabel && driftLine->isHidden() && driftLabel->isHidden());
        QCOMPARE(driftLine->penStyle(), Qt::DashLine);
    }
}

void tst_frmGraph::addALineStoresAndDraws()
{
    frmGraph* w = graph();
    QCOMPARE(w->NumLines(), 0);
    // The extremes sit at points 30 and 40, away from the ends, so a scale that looked at the
    // first and last heights alone would fail. The scale rounds outward from them: 2.4 gives a top
    // of 3, and -10.3 a bottom of -12.
    std::vector<double> first = flat(60, -1.0);
    first[30] = -10.3;
    first[40] = 2.4;
    w->AddALine(first, "first");
    QCOMPARE(w->NumLines(), 1);
    QCOMPARE(w->LineValues(1), first);
    QCOMPARE(w->LineNames(1), QStringLiteral("first"));
    QCOMPARE(w->layout().top, 3.0);
    QCOMPARE(w->layout().bottom, -12.0);
    // 60 steps of 5 yards.
    QCOMPARE(w->layout().xMax, 300);

    // The scale is worked out again over all stored lines: the new line at -20 pulls the bottom
    // from -12 down to -21.
    w->AddALine(flat(60, -20.0), "second");
    QCOMPARE(w->NumLines(), 2);
    QCOMPARE(w->LineValues(1), first); // kept
    QCOMPARE(w->layout().bottom, -21.0);
}

// The colour goes by the line's place on the graph, counted from 1 in the window and in
// paletteColor but from 0 in this list. Line and label must agree, or the legend points to the
// wrong curve.
void tst_frmGraph::legendInPaletteColours()
{
    frmGraph* w = graph();
    const QList<QColor> palette{{0, 0, 128}, {0, 128, 0}, {0, 128, 128}, {128, 0, 0}};
    for (int j = 1; j <= 4; ++j)
        w->AddALine(flat(60, -j), QStringLiteral("Bullet %1; 150 gr; 2700 fps").arg(j));
    for (int j = 1; j <= 4; ++j) {
        auto* line = w->findChild<toolkit::LineShape*>(QStringLiteral("linLeg%1").arg(j));
        auto* label = w->findChild<QLabel*>(QStringLiteral("labLinLeg%1").arg(j));
        QVERIFY(!line->isHidden() && !label->isHidden());
        QCOMPARE(line->borderColor(), palette[j - 1]);
        QCOMPARE(label->palette().color(QPalette::WindowText), palette[j - 1]);
        QCOMPARE(label->text(), QStringLiteral("Bullet %1; 150 gr; 2700 fps").arg(j));
        QCOMPARE(frmGraph::paletteColor(j), palette[j - 1]);
    }
}

void tst_frmGraph::fifthLineAndAddPlotLimit()
{
    frmGraph* w = graph();
    toolkit::showWindow(w);
    for (int j = 1; j <= 4; ++j)
        w->AddALine(flat(60, -j), QStringLiteral("line %1").arg(j));
    toolkit::MessageRecorder recorder;
    w->AddALine(flat(60, -5), "fifth");
    trigger(w, "mnuGraphAdd");
    QCOMPARE(recorder.messages(), (QList<toolkit::ShownMessage>{limitMessage(), limitMessage()}));
    QCOMPARE(w->NumLines(), 4);
    QCOMPARE(w->LineNames(4), QStringLiteral("line 4"));
    QVERIFY(w->isVisible());
    QVERIFY(form1()->locks.isEmpty());
}

void tst_frmGraph::refusedLines_data()
{
    QTest::addColumn<std::vector<double>>("line");
    QTest::addColumn<QString>("message");
    // 40 steps end at 200 yards, while the line already on the graph ends at 300; all lines share
    // one distance axis.
    QTest::newRow("another final distance")
        << flat(40, -1)
        << "This line runs to another final distance than the lines on the "
           "graph.\nClear the graph to plot it.";
    // The lower bound lies between none and one: a single point is accepted, as
    // degenerateLinesDrawWithoutFailing shows.
    QTest::newRow("no points") << std::vector<double>{} << "This line has no heights to draw.";
    // One bad height among 61 good ones is enough to refuse the whole line.
    std::vector<double> nan = flat(60, -1);
    nan[7] = std::nan("");
    QTest::newRow("a height that is not a number") << nan << "This line has heights that cannot be drawn.";
    std::vector<double> huge = flat(60, -1);
    // A double holds this value easily, so a check for finite doubles alone would let it through;
    // the largest float is about 3.4e38.
    huge[3] = -1e39; // beyond a float
    QTest::newRow("a height too large to draw") << huge << "This line has heights that cannot be drawn.";
}

void tst_frmGraph::refusedLines()
{
    QFETCH(std::vector<double>, line);
    QFETCH(QString, message);
    frmGraph* w = graph();
    w->AddALine(flat(60, -1), "kept");
    toolkit::MessageRecorder recorder;
    w->AddALine(line, "refused");
    QCOMPARE(recorder.messages(),
             (QList<toolkit::ShownMessage>{{graphText(message.toUtf8().constData()), MsgIcon::Information}}));
    QCOMPARE(w->NumLines(), 1);
    QCOMPARE(w->LineNames(1), QStringLiteral("kept"));
}

void tst_frmGraph::closingPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<bool>>("locks");
    QTest::newRow("Exit releases the lock") << "mnuFileExit" << QList<bool>{true};
    QTest::newRow("Clear Graph releases the lock") << "mnuGraphClear" << QList<bool>{true};
    // This row names no action, which the test takes as closing the window itself. No lock call at
    // all is expected, not a call with false.
    QTest::newRow("the close box keeps it") << "" << QList<bool>{};
}

void tst_frmGraph::closingPaths()
{
    QFETCH(QString, path);
    QFETCH(QList<bool>, locks);
    frmGraph* w = graph();
    toolkit::showWindow(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->AddALine(flat(60, -3), "one");
    w->AddALine(flat(60, -4), "two");
    // The temporary byte array made from the path lives until the whole trigger call has ended, so
    // the pointer taken from it stays valid throughout.
    if (path.isEmpty())
        w->close();
    else
        trigger(w, path.toLatin1().constData());
    QVERIFY(!w->isVisible());
    // All three ways out drop the lines; they differ in the lock alone.
    QCOMPARE(w->NumLines(), 0);
    QCOMPARE(form1()->locks, locks);

    // Shown again it comes back empty: blank strips, legend hidden; the next line starts afresh.
    toolkit::showWindow(w);
    QVERIFY(w->findChild<QLabel*>("labLinLeg1")->isHidden());
    auto* graphBox = w->findChild<PictureBox*>("picGraph");
    // grab renders the box afresh, so the pixel shows what a user would see, not a picture left
    // from before.
    const QImage blank = graphBox->grab().toImage();
    QCOMPARE(blank.pixelColor(blank.width() / 2, blank.height() / 2), QColor(Qt::white));
    // A line to 100 yards also proves the old ones are gone: beside a stored 300-yard line it
    // would be refused.
    w->AddALine(flat(20, -1), "fresh");
    QCOMPARE(w->NumLines(), 1);
    QCOMPARE(w->layout().xMax, 100);
}

// Add Plot hides the window instead of closing it, and that is what keeps the lines, because
// closing empties the graph. Form1 was never shown by this test, so its being visible comes from
// the command.
void tst_frmGraph::addPlotHidesAndKeepsLines()
{
    frmGraph* w = graph();
    toolkit::showWindow(w);
    w->AddALine(flat(60, -3), "one");
    trigger(w, "mnuGraphAdd");
    QVERIFY(!w->isVisible());
    QVERIFY(form1()->isVisible());
    QCOMPARE(w->NumLines(), 1);
    graphing::redisplayGraph();
    QVERIFY(w->isVisible());
    QCOMPARE(w->NumLines(), 1);
    QVERIFY(!w->findChild<QLabel*>("labLinLeg1")->isHidden());
}

void tst_frmGraph::degenerateLinesDrawWithoutFailing()
{
    frmGraph* w = graph();
    // One point: the muzzle alone, on an axis of two steps.
    w->AddALine(std::vector<double>{-1.5}, "muzzle only");
    QCOMPARE(w->NumLines(), 1);
    // With a single point the last distance is 0, which would leave an axis of no width; the scale
    // is widened to 100 instead.
    QCOMPARE(w->layout().xScaleRight, 100.0);
    auto* box = w->findChild<PictureBox*>("picGraph");
    const QImage img = box->image();
    // toPixels answers in logical pixels while the image holds device pixels, so the point is
    // scaled by the image's ratio. At a ratio of 2, logical 10 is read at pixel 20.
    const QPointF muzzle = box->toPixels(0, -1.5) * img.devicePixelRatio();
    QCOMPARE(img.pixelColor(int(muzzle.x()), int(muzzle.y())), QColor(0, 0, 128));
    // The next line has 61 points and would be refused beside this one of a single point.
    w->mnuGraphClear_Click();

    // A range whose step passes 16 bits still gets its few numbers.
    std::vector<double> steep(61);
    // The last height is -20000 * 3600 = -72,000,000, so even a tenth of the range is far beyond
    // 32767.
    for (int k = 0; k <= 60; ++k)
        steep[k] = -20000.0 * k * k;
    w->AddALine(steep, "steep");
    QCOMPARE(w->NumLines(), 1);
    QVERIFY(w->layout().dy > 32767);
    // The count of numbers must stay bounded however large the range grows, or drawing them would
    // take forever and fill the strip.
    QVERIFY(w->layout().yTicks.size() <= 11);
}

void tst_frmGraph::zeroLineAndLineColourPixels()
{
    frmGraph* w = graph();
    // Heights of -5 throughout: range -6..1, so the zero line stands 1/7 of the way down and the
    // line 6/7 of the way down.
    w->AddALine(flat(60, -5), "flat");
    auto* box = w->findChild<PictureBox*>("picGraph");
    const QImage img = box->image();
    const double ratio = img.devicePixelRatio();
    // Turns a height into an image row: from logical to device pixels, cut to a whole number. Here
    // -3 falls (1 + 3) / 7 = 4/7 of the way down, clear of both the zero line and the plotted one.
    auto rowOf = [&](double y) { return static_cast<int>(box->toPixels(0, y).y() * ratio); };
    // At 75 yards, between grid lines and on a joint of two pieces of the line.
    const int column = static_cast<int>(box->toPixels(75, 0).x() * ratio);
    // Zero line, plotted line and empty background are checked in one column, so a line drawn in
    // the wrong place shows up either as a missing colour or as a spot that should be white.
    QCOMPARE(img.pixelColor(column, rowOf(0)), QColor(0, 128, 128));
    QCOMPARE(img.pixelColor(column, rowOf(-5)), QColor(0, 0, 128));
    QCOMPARE(img.pixelColor(column, rowOf(-3)), QColor(Qt::white));
    // A grid line in light cyan at 50 yards.
    const int grid = static_cast<int>(box->toPixels(50, 0).x() * ratio);
    QCOMPARE(img.pixelColor(grid, rowOf(-3)), QColor(0, 255, 255));
}

void tst_frmGraph::longHeightNumbersFitTheirStrip()
{
    // Four-digit heights (a 1000-yard drop) were cut off at the strip's right edge.
    frmGraph* w = graph();
    std::vector<double> drop(201);
    // The last of the 201 points, at 200 * 5 = 1000 yards, is -0.0125 * 40000 = -500.
    for (int k = 0; k <= 200; ++k)
        drop[k] = -0.0125 * k * k;
    w->AddALine(drop, "1000 yards");
    auto* box = w->findChild<PictureBox*>("picYNums");
    const QImage img = box->image().convertToFormat(QImage::Format_RGB32);
    // Counts the dark pixels because a strip with nothing on it would also pass the edge check
    // below.
    int inked = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            inked += qGray(img.pixel(x, y)) < 128;
        QVERIFY2(qGray(img.pixel(img.width() - 1, y)) >= 128, "a number reaches the strip's edge");
    }
    QVERIFY(inked > 0);
}

void tst_frmGraph::axisNumbersStayWholeAndApart_data()
{
    QTest::addColumn<int>("N");           // points 0..N, 5 yards apart
    QTest::addColumn<double>("lowest");   // the height at the last point, a drop growing as k squared
    QTest::addColumn<bool>("asDesigned"); // the y numbers fit readably at the designed place
    // N is a count of 5-yard steps: 60 * 5 = 300 yards, 202 * 5 = 1010. The expected flag is true
    // for this row alone, so the others let the window move or narrow the numbers.
    QTest::newRow("300 yards, as designed") << 60 << -25.0 << true;
    QTest::newRow("1000 yards, three digits") << 200 << -500.0 << false;
    QTest::newRow("1010 yards, the last number at the edge") << 202 << -506.0 << false;
    QTest::newRow("1500 yards, four digits") << 300 << -1784.0 << false;
    QTest::newRow("2000 yards, four digits") << 400 << -4605.0 << false;
    QTest::newRow("2000 yards, six digits") << 400 << -168179.0 << false;
    QTest::newRow("2000 yards, a crawling bullet's seven digits") << 400 << -8240798.0 << false;
}

void tst_frmGraph::axisNumbersStayWholeAndApart()
{
    // At 2000 yards the height numbers were shrunk until they were clipped ("-130" for -1307)
    // and the distance numbers ran into each other.
    QFETCH(int, N);
    QFETCH(double, lowest);
    QFETCH(bool, asDesigned);
    frmGraph* w = graph();
    std::vector<double> drop(std::size_t(N) + 1);
    // The height grows with the square of the distance and meets lowest exactly at k = N; halfway
    // it is a quarter of that, -6.25 for the -25 row. Multiplying as doubles keeps the division
    // from being cut to whole numbers.
    for (int k = 0; k <= N; ++k)
        drop[std::size_t(k)] = lowest * k * k / (double(N) * N);
    w->AddALine(drop, "drop");
    const graphing::GraphLayout& L = w->layout();

    auto* yStrip = w->findChild<PictureBox*>("picYNums");
    const QList<frmGraph::PlacedNumber>& ys = w->yNumbersShown();
    QCOMPARE(ys.size(), qsizetype(L.yTicks.size())); // every height number is written
    for (qsizetype i = 0; i < ys.size(); ++i) {
        const frmGraph::PlacedNumber& n = ys[i];
        // numberText can put blanks around the digits, so the text is trimmed before it is
        // compared. Sharing the index ties each written number to its own tick.
        QCOMPARE(n.text, PictureBox::numberText(L.yTicks[std::size_t(i)]).trimmed());
        QVERIFY2(n.pixels.left() >= 0 && n.pixels.right() <= yStrip->width(), qPrintable(n.text));
        // The recorded place must be as wide as the text really is in the chosen font; otherwise
        // the bounds checked above would say nothing about clipping.
        QCOMPARE(QFontMetricsF(n.font).horizontalAdvance(n.text), n.pixels.width());
        // Qt reports an unset stretch as AnyStretch, which is not a percentage, so it is read as
        // the normal 100.
        const int stretch = n.font.stretch() == QFont::AnyStretch ? 100 : n.font.stretch();
        // Long numbers may be made smaller and narrower, but not below 6 points or half width,
        // where they would fit and yet not be readable.
        QVERIFY2(n.font.pointSizeF() >= 6 && stretch >= 50, qPrintable(n.text));
        if (asDesigned) { // from the design's text position, in the design's font or a little smaller
            QCOMPARE(stretch, 100);
            QVERIFY(n.pixels.left() >= yStrip->toPixels(50, 0).x());
        }
    }

    auto* xStrip = w->findChild<PictureBox*>("picXaxis");
    const QList<frmGraph::PlacedNumber>& xs = w->xNumbersShown();
    // Also guards the front() call two lines down.
    QVERIFY(!xs.isEmpty());
    // Neighbouring numbers need at least one blank of their own font between them, or two
    // distances read as one.
    const double blank = QFontMetricsF(xs.front().font).horizontalAdvance(QLatin1Char(' '));
    for (qsizetype i = 0; i < xs.size(); ++i) {
        QVERIFY2(xs[i].pixels.left() >= 0 && xs[i].pixels.right() <= xStrip->width(), qPrintable(xs[i].text));
        if (i > 0)
            QVERIFY2(xs[i].pixels.left() - xs[i - 1].pixels.right() >= blank, qPrintable(xs[i].text));
        // Each number stands at a tick: a multiple of the step.
        QCOMPARE(xs[i].text.toInt() % L.dx, 0);
    }
    // At least every other tick keeps its number.
    QVERIFY(xs.size() * 2 + 1 >= qsizetype(L.xNumbers.size()));

    // No digit is cut at the strips' edges (the x strip's ticks stand above its numbers).
    for (PictureBox* strip : {yStrip, xStrip}) {
        const QImage img = strip->image().convertToFormat(QImage::Format_RGB32);
        // On the x strip the check starts below the scale position 55, since a tick at the very
        // edge is allowed to ink the border pixels and a digit is not.
        const int below =
            strip == xStrip ? int(std::ceil(strip->toPixels(0, 55).y() * img.devicePixelRatio())) : 0;
        for (int y = below; y < img.height(); ++y)
            QVERIFY2(qGray(img.pixel(img.width() - 1, y)) >= 128 && qGray(img.pixel(0, y)) >= 128,
                     qPrintable(strip->objectName()));
    }
}

void tst_frmGraph::plotCommands()
{
    engine::TrajectoryInputs in = bullet("2700", "0.4", "150");
    in.AtmPress = "0";
    const graphing::PlotOutcome los = graphing::plotFromMainWindow(in, 1, "Match", form1());
    QVERIFY(los.plotted);
    QVERIFY(los.AtmPress.startsWith("29.555"));
    QCOMPARE(form1()->locks, QList<bool>{false});
    frmGraph* w = graph();
    QVERIFY(w->isVisible());
    QCOMPARE(w->NumLines(), 1);
    QCOMPARE(w->LineNames(1), QStringLiteral("Match; 0.4 G1 closed form; 150 gr; 2700 fps"));
    QCOMPARE(w->LineValues(1).front(), -1.5);

    const graphing::PlotOutcome drop = graphing::plotFromMainWindow(in, 2, "Match", nullptr); // finds Form1
    QVERIFY(drop.plotted);
    QCOMPARE(w->NumLines(), 2);
    QCOMPARE(w->LineValues(2).front(), 0.0);
    QCOMPARE(form1()->locks, (QList<bool>{false, false}));

    // Shaped as the main window's hook: the boxes' texts come back, the barometer rewritten.
    const engine::TrajectoryInputs after = graphing::plotCommand(1, in, "Match");
    QCOMPARE(QString::fromStdString(after.AtmPress), los.AtmPress);
    QCOMPARE(after.MuzzleVel, in.MuzzleVel);
    QCOMPARE(w->NumLines(), 3);
}

void tst_frmGraph::plotRefusalChangesNothing()
{
    toolkit::MessageRecorder recorder;
    // The inputs are left at their defaults, without a bullet weight, so the calculation refuses
    // them before there is anything to draw.
    const graphing::PlotOutcome out =
        graphing::plotFromMainWindow(engine::TrajectoryInputs{}, 1, "", form1());
    QVERIFY(!out.plotted);
    QCOMPARE(recorder.messages(), (QList<toolkit::ShownMessage>{{"Invalid Bullet Weight", MsgIcon::None}}));
    // The pressure comes back even though nothing was plotted.
    QCOMPARE(out.AtmPress, QStringLiteral("29.555"));
    QVERIFY(form1()->locks.isEmpty());
    // Uses existingWindow because graph() would create the very window whose absence is being
    // checked.
    QVERIFY(!toolkit::existingWindow(QStringLiteral("frmGraph")));
}

void tst_frmGraph::printFitsLandscapePage()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("graph.pdf");
    // Target and dialog answer are set in advance so that no real dialog opens and holds up the
    // test.
    toolkit::setPrintToFile(pdf);
    toolkit::setPrintDialogAnswer(true);
    frmGraph* w = graph();
    toolkit::showWindow(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->AddALine(flat(60, -5), "one");

    // Both recorders are in place before the command, as the print runs to its end inside trigger.
    toolkit::PrintRecorder recorder;
    toolkit::MessageRecorder messages;
    trigger(w, "mnuFilePrint");
    QVERIFY(messages.messages().isEmpty());
    QVERIFY(!toolkit::pointerIsBusy());
    // Picture2 must hold no picture once the print is over.
    QVERIFY(!w->findChild<PictureBox*>("Picture2")->picture());

    QCOMPARE(recorder.documents().size(), 1);
    const toolkit::PrintedDocument& doc = recorder.documents().front();
    QVERIFY(doc.printed);
    QCOMPARE(doc.pictures.size(), 1);
    const toolkit::PrintedPicture& picture = doc.pictures.front();
    // The printed picture is the client area alone, without menu bar or frame, at full device
    // resolution.
    QCOMPARE(picture.pixels, w->centralWidget()->grab().toImage().size());
    QCOMPARE(picture.twips.topLeft(), QPointF(0, 0));
    // The printable size is in points and the picture in twips, 20 to the point.
    const QSizeF printable = doc.printableSizePt * 20.0;
    QVERIFY(printable.width() > printable.height()); // landscape
    // The client area is wider than the landscape page, so the width limits.
    QVERIFY(std::abs(picture.twips.width() - printable.width()) < 1.0);
    QVERIFY(picture.twips.height() < printable.height());
    // Width and height must be scaled by the same factor, or the printed graph would be distorted.
    const double shotRatio = double(picture.pixels.width()) / picture.pixels.height();
    QVERIFY(std::abs(picture.twips.width() / picture.twips.height() - shotRatio) < 0.01);

    // The file itself has a landscape page.
    QProcess info;
    // Needs the pdfinfo tool on the path. If it cannot be started, waitForFinished returns false
    // and the test fails instead of skipping the check.
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished());
    const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(out);
    QVERIFY2(m.hasMatch(), qPrintable(out));
    QVERIFY(m.captured(1).toDouble() > m.captured(2).toDouble());
}

void tst_frmGraph::failedPrintRestoresPointer()
{
    // The folder does not exist, so the file cannot be opened and the print fails after the dialog
    // has been accepted.
    toolkit::setPrintToFile("/nonexistent-folder/graph.pdf");
    toolkit::setPrintDialogAnswer(true);
    frmGraph* w = graph();
    toolkit::showWindow(w);
    w->AddALine(flat(60, -5), "one");
    toolkit::MessageRecorder messages;
    trigger(w, "mnuFilePrint");
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages().front().icon, MsgIcon::Warning);
    // The failure path has to undo the same things as a good print: the busy pointer and the
    // picture in Picture2.
    QVERIFY(!toolkit::pointerIsBusy());
    QVERIFY(!w->findChild<PictureBox*>("Picture2")->picture());
    QCOMPARE(w->NumLines(), 1); // the program goes on

    // The next print works again.
    QTemporaryDir dir;
    toolkit::setPrintToFile(dir.filePath("again.pdf"));
    toolkit::PrintRecorder recorder;
    trigger(w, "mnuFilePrint");
    QCOMPARE(recorder.documents().size(), 1);
    QVERIFY(recorder.documents().front().printed);
}

void tst_frmGraph::printAsksFirstAndCancelPrintsNothing()
{
    // Print went straight to the last target and overwrote the user's earlier PDF unasked.
    QTemporaryDir dir;
    const QString earlier = dir.filePath("table.pdf");
    {
        QFile f(earlier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the user's table");
    }
    toolkit::setPrintToFile(earlier);
    frmGraph* w = graph();
    toolkit::showWindow(w);
    w->AddALine(flat(60, -5), "one");

    toolkit::PrintRecorder recorder;
    toolkit::MessageRecorder messages;
    // Stands for the user pressing Cancel.
    toolkit::setPrintDialogAnswer(false);
    trigger(w, "mnuFilePrint");
    QCOMPARE(recorder.dialogsShown(), 1);
    QVERIFY(recorder.documents().isEmpty());
    QVERIFY(messages.messages().isEmpty());
    QVERIFY(!toolkit::pointerIsBusy());
    QVERIFY(!w->findChild<PictureBox*>("Picture2")->picture());
    // The bytes are compared, since a target opened too early would already be emptied even with
    // no document recorded.
    QFile f(earlier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("the user's table"));
    // Closed before the second attempt, which really does write to this path.
    f.close();

    toolkit::setPrintDialogAnswer(true);
    trigger(w, "mnuFilePrint");
    // The dialog comes up for every print; an earlier answer is not remembered.
    QCOMPARE(recorder.dialogsShown(), 2);
    QCOMPARE(recorder.documents().size(), 1);
    QVERIFY(recorder.documents().front().printed);
}

void tst_frmGraph::fitToPage_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QSizeF>("printable");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("widthLimits");
    QTest::addColumn<QSizeF>("printed");
    // The width gives the factor 27000 / 2000 = 13.5, and the height follows as 1000 * 13.5 =
    // 13500, which is under 19000.
    QTest::newRow("wide picture, landscape page: width limits")
        << QSizeF(2000, 1000) << QSizeF(27000, 19000) << true << true << QSizeF(27000, 13500);
    // Landscape needs a picture strictly wider than it is high, so a square stays portrait and is
    // scaled by 19.
    QTest::newRow("square prints portrait, width limits")
        << QSizeF(1000, 1000) << QSizeF(19000, 27000) << false << true << QSizeF(19000, 19000);
    // Both sides give a factor of 10, so either branch would print the same size; the row fixes
    // which one reports itself.
    QTest::newRow("equal ratios take the width branch")
        << QSizeF(2700, 1900) << QSizeF(27000, 19000) << true << true << QSizeF(27000, 19000);
    // Here the height gives the smaller factor, 27000 / 4000 = 6.75, and the width becomes 6750.
    // Fitting the width instead would need a height of 76000.
    QTest::newRow("tall picture: height limits")
        << QSizeF(1000, 4000) << QSizeF(19000, 27000) << false << false << QSizeF(6750, 27000);
}

void tst_frmGraph::fitToPage()
{
    QFETCH(QSizeF, picture);
    QFETCH(QSizeF, printable);
    QFETCH(bool, landscape);
    QFETCH(bool, widthLimits);
    QFETCH(QSizeF, printed);
    // wantsLandscape takes the picture alone, so it can be asked before the page is turned and its
    // printable size is known. fitToPage must come to the same answer.
    QCOMPARE(graphing::wantsLandscape(picture), landscape);
    const graphing::PageFit fit = graphing::fitToPage(picture, printable);
    QCOMPARE(fit.landscape, landscape);
    QCOMPARE(fit.widthLimits, widthLimits);
    QCOMPARE(fit.width, printed.width());
    QCOMPARE(fit.height, printed.height());
}

// Four lines, two bullets in both kinds: written as a PNG when KORVANE_SCREENSHOT names a file;
// KORVANE_SCREENSHOT_HOLD keeps the window up that many seconds for a look at the real screen.
void tst_frmGraph::screenshotOfFourLines()
{
    engine::TrajectoryInputs a = bullet("2700", "0.4", "150");
    engine::TrajectoryInputs b = bullet("3100", "0.3", "110");
    // Both bullets need the same final distance, or the second line would be refused.
    for (auto* in : {&a, &b})
        in->FinDist = "500";
    graphing::plotFromMainWindow(a, 1, "Spitzer 150", form1());
    graphing::plotFromMainWindow(b, 1, "Varmint 110", form1());
    graphing::plotFromMainWindow(a, 2, "Spitzer 150", form1());
    graphing::plotFromMainWindow(b, 2, "Varmint 110", form1());
    frmGraph* w = graph();
    QCOMPARE(w->NumLines(), 4);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString file = qEnvironmentVariable("KORVANE_SCREENSHOT");
    if (!file.isEmpty())
        QVERIFY(w->grab().save(file));
    // An unset or non-numeric variable reads as 0, so an ordinary run does not wait.
    if (const int hold = qEnvironmentVariableIntValue("KORVANE_SCREENSHOT_HOLD"); hold > 0)
        QTest::qWait(hold * 1000);
}

// A metric plot: cm at every 5 m, captions and legend in metric, the air written back in hPa and
// °C; the captions stay through Add Plot and Redisplay, and the next graph in imperial has its own.
void tst_frmGraph::metricGraph()
{
    engine::TrajectoryInputs in = metricBullet();
    in.AtmPress = "0";
    in.Temp = "";
    const engine::TrajectoryInputs after =
        graphing::plotCommand(1, in, "Match", engine::NumberFormat{}, engine::Units::Metric);
    QCOMPARE(after.AtmPress, std::string("1000.9"));
    QCOMPARE(after.Temp, std::string("15"));
    frmGraph* w = graph();
    QVERIFY(w->isVisible());
    QCOMPARE(w->units(), engine::Units::Metric);
    QCOMPARE(w->NumLines(), 1);
    QCOMPARE(w->LineNames(1), QStringLiteral("Match; 0.4 G1 closed form; 9.72 g; 823 m/s"));
    QCOMPARE(w->LineValues(1).size(), std::size_t(61));
    QVERIFY(std::abs(w->LineValues(1).front() + 3.8) < 1e-12);
    QCOMPARE(w->layout().xMax, 300);
    QCOMPARE(form1()->locks, QList<bool>{false});

    auto* distance = w->findChild<QLabel*>("Label1");
    auto* deviation = w->findChild<QLabel*>("Label3");
    QCOMPARE(distance->text(), graphText("Distance, m"));
    const QString centimetres = graphText("D e v i a t i o n ,  C e n t i m e t r e s ");
    QVERIFY(deviationCaption(w).contains(QLatin1Char('>') + centimetres.trimmed() + QLatin1Char(' ')));
    QCOMPARE(deviation->accessibleName(), plainWords(centimetres));

    QVERIFY(
        graphing::plotFromMainWindow(metricBullet(), 2, "Match", form1(), {}, engine::Units::Metric).plotted);
    QCOMPARE(w->NumLines(), 2);
    QCOMPARE(w->LineValues(2).front(), 0.0);
    trigger(w, "mnuGraphAdd");
    graphing::redisplayGraph();
    QCOMPARE(distance->text(), graphText("Distance, m"));
    QCOMPARE(deviation->accessibleName(), plainWords(centimetres));

    trigger(w, "mnuGraphClear");
    QVERIFY(graphing::plotFromMainWindow(bullet("2700", "0.4", "150"), 1, "Match", form1()).plotted);
    QCOMPARE(w->units(), engine::Units::Imperial);
    QCOMPARE(distance->text(), graphText("Distance, yds"));
    const QString inches = graphText("D e v i a t i o n ,  I n c h e s ");
    QVERIFY(deviationCaption(w).contains(QLatin1Char('>') + inches.trimmed() + QLatin1Char(' ')));
    QCOMPARE(deviation->accessibleName(), plainWords(inches));
}

void tst_frmGraph::captionLettersFitTheirLabel_data()
{
    QTest::addColumn<engine::Units>("units");
    QTest::newRow("imperial") << engine::Units::Imperial;
    // Centimetres has 11 letters against the 6 of Inches.
    QTest::newRow("metric, five letters more") << engine::Units::Metric;
}

// The standing caption is one letter a line: the metric one must not lose its last letters below
// the label's edge.
void tst_frmGraph::captionLettersFitTheirLabel()
{
    QFETCH(engine::Units, units);
    frmGraph* w = graph();
    // The units go in with the line, and they decide which caption the label carries.
    w->AddALine(flat(60, -1), "one", units);
    auto* label = w->findChild<QLabel*>("Label3");
    // heightForWidth gives the height the wrapped caption needs at the label's present width; more
    // than the label's height would cut it off at the bottom.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

void tst_frmGraph::otherUnitsRefusedWhileLinesAreShown_data()
{
    QTest::addColumn<engine::Units>("shown");
    QTest::addColumn<engine::Units>("plotted");
    QTest::addColumn<QString>("message");
    QTest::newRow("metric onto imperial")
        << engine::Units::Imperial << engine::Units::Metric
        << "The graph holds lines in imperial units; a metric line cannot "
           "join them.\nChoose Clear Graph in the graph window to plot in metric units.";
    QTest::newRow("imperial onto metric")
        << engine::Units::Metric << engine::Units::Imperial
        << "The graph holds lines in metric units; an imperial line cannot "
           "join them.\nChoose Clear Graph in the graph window to plot in imperial units.";
}

// One message, and nothing else: no line, no lock, no box rewritten, the hidden graph left hidden.
// Once the graph is cleared the other units plot.
void tst_frmGraph::otherUnitsRefusedWhileLinesAreShown()
{
    QFETCH(engine::Units, shown);
    QFETCH(engine::Units, plotted);
    QFETCH(QString, message);
    auto boxes = [](engine::Units units) {
        engine::TrajectoryInputs in =
            units == engine::Units::Metric ? metricBullet() : bullet("2700", "0.4", "150");
        in.AtmPress = "0";
        return in;
    };
    QVERIFY(graphing::plotFromMainWindow(boxes(shown), 1, "first", form1(), {}, shown).plotted);
    frmGraph* w = graph();
    const QString caption = deviationCaption(w);
    trigger(w, "mnuGraphAdd");
    form1()->locks.clear();

    toolkit::MessageRecorder recorder;
    const graphing::PlotOutcome out =
        graphing::plotFromMainWindow(boxes(plotted), 1, "second", form1(), {}, plotted);
    QVERIFY(!out.plotted);
    QCOMPARE(out.AtmPress, QStringLiteral("0"));
    QCOMPARE(recorder.messages(),
             (QList<toolkit::ShownMessage>{{graphText(message.toUtf8().constData()), MsgIcon::Information}}));
    QCOMPARE(w->NumLines(), 1);
    QCOMPARE(w->units(), shown);
    QCOMPARE(deviationCaption(w), caption);
    QVERIFY(!w->isVisible());
    QVERIFY(form1()->locks.isEmpty());

    // The graph's own guard says the same to a line handed to it directly.
    recorder.clear();
    w->AddALine(flat(60, -1), "direct", plotted);
    QCOMPARE(recorder.messages(),
             (QList<toolkit::ShownMessage>{{graphText(message.toUtf8().constData()), MsgIcon::Information}}));
    QCOMPARE(w->NumLines(), 1);

    graphing::redisplayGraph();
    trigger(w, "mnuGraphClear");
    recorder.clear();
    QVERIFY(graphing::plotFromMainWindow(boxes(plotted), 1, "second", form1(), {}, plotted).plotted);
    QVERIFY(recorder.messages().isEmpty());
    QCOMPARE(w->units(), plotted);
    QCOMPARE(w->LineNames(1),
             QStringLiteral("second; 0.4 G1 closed form; ") +
                 (plotted == engine::Units::Metric ? "9.72 g; 823 m/s" : "150 gr; 2700 fps"));
}

// Off, as the graph opens first, lines that carry a drift draw the picture of lines that carry
// none; on and off again gives it back.
void tst_frmGraph::driftOffLeavesThePicture()
{
    auto drawn = [](bool withDrift) {
        toolkit::resetWindows();
        toolkit::registerWindow(QStringLiteral("Form1"), [] { return new MainStandIn; });
        graphing::registerWindows();
        frmGraph* w = graph();
        toolkit::showWindow(w);
        for (int j = 1; j <= 3; ++j)
            w->AddALine(flat(60, -3.0 * j), QStringLiteral("line %1").arg(j), engine::Units::Imperial,
                        withDrift ? flat(60, 7.0 * j) : std::vector<double>{});
        return w;
    };
    const QImage plain = drawn(false)->centralWidget()->grab().toImage();
    frmGraph* w = drawn(true);
    QVERIFY(!w->driftShown());
    QCOMPARE(w->DriftValues(2), flat(60, 14));
    QCOMPARE(w->layout().top, 1.0);
    QCOMPARE(w->centralWidget()->grab().toImage(), plain);
    trigger(w, "mnuGraphDrift");
    QVERIFY(w->driftShown());
    QVERIFY(w->centralWidget()->grab().toImage() != plain);
    trigger(w, "mnuGraphDrift");
    QCOMPARE(w->centralWidget()->grab().toImage(), plain);
}

// Drift on: each drift is a dashed line in its trajectory's colour on the heights' axis, whose
// range now takes it in; the choice is remembered for the next graph.
void tst_frmGraph::driftLinesShareTheAxisDashed()
{
    frmGraph* w = graph();
    w->AddALine(flat(60, -5), "path", engine::Units::Imperial, flat(60, 5));
    w->AddALine(flat(60, -4), "no drift");
    QCOMPARE(w->layout().top, 1.0);
    trigger(w, "mnuGraphDrift");
    QCOMPARE(w->layout().top, 6.0);
    QCOMPARE(w->layout().bottom, -6.0);
    auto* box = w->findChild<PictureBox*>("picGraph");
    const QColor colour = frmGraph::paletteColor(1);
    const auto [pathInk, pathChanges] = inkShares(inkAlong(box, -5, colour));
    const auto [driftInk, driftChanges] = inkShares(inkAlong(box, 5, colour));
    QVERIFY2(pathInk > 0.99, qPrintable(QString::number(pathInk)));
    QVERIFY2(driftInk > 0.4 && driftInk < 0.9, qPrintable(QString::number(driftInk)));
    QVERIFY2(driftChanges > 0.1, qPrintable(QString::number(driftChanges)));
    // The line without a drift has none, in the picture or the legend.
    QVERIFY(inkShares(inkAlong(box, 4, frmGraph::paletteColor(2))).first < 0.05);
    QVERIFY(!w->findChild<QLabel*>("labDrift1")->isHidden());
    QVERIFY(w->findChild<QLabel*>("labDrift2")->isHidden());

    delete w; // a graph made afresh, as in the next run
    QCOMPARE(graph()->NumLines(), 0);
    QVERIFY(graph()->driftShown());
    QVERIFY(graph()->findChild<QAction*>("mnuGraphDrift")->isChecked());
}

void tst_frmGraph::driftLinesAreTheTablesDriftColumn_data()
{
    QTest::addColumn<engine::TrajectoryInputs>("in");
    QTest::addColumn<engine::Units>("units");
    QTest::addColumn<int>("kind");
    QTest::newRow("G7 with every effect, line of sight") << effectsBullet() << engine::Units::Imperial << 1;
    engine::TrajectoryInputs closed = bullet("2700", "0.4", "150");
    closed.CrossWindVel = "10";
    closed.CrossWindAng = "90";
    QTest::newRow("closed form, drop") << closed << engine::Units::Imperial << 2;
    engine::TrajectoryInputs metric = metricBullet();
    metric.CrossWindVel = "4";
    metric.CrossWindAng = "90";
    QTest::newRow("metric, cm") << metric << engine::Units::Metric << 1;
}

// Through the plot command, the drift drawn is the table's Drift column at the graph's points.
void tst_frmGraph::driftLinesAreTheTablesDriftColumn()
{
    QFETCH(engine::TrajectoryInputs, in);
    QFETCH(engine::Units, units);
    QFETCH(int, kind);
    QVERIFY(graphing::plotFromMainWindow(in, kind, "Match", form1(), {}, units).plotted);
    frmGraph* w = graph();
    trigger(w, "mnuGraphDrift");

    const std::optional<engine::TrajectoryResult> table = testsupport::tableAtGraphPoints(in, units);
    QVERIFY(table);
    const std::vector<double> expected = testsupport::driftColumn(*table, units);
    QCOMPARE(w->DriftValues(1), expected);
    const auto [lowest, highest] = std::minmax_element(expected.begin(), expected.end());
    QVERIFY(w->layout().yMin <= *lowest && w->layout().yMax >= *highest);
    QVERIFY(std::abs(*lowest) > 1 || std::abs(*highest) > 1);
    QCOMPARE(w->findChild<QLabel*>("labDrift1")->text(), graphText("Drift") + "; " + w->LineNames(1));
}

// Eight entries: the legend grows upwards, its last row where the fourth line's stands, each
// drift in its line's colour with a dashed sample.
void tst_frmGraph::driftLegendOfFourLines()
{
    frmGraph* w = graph();
    toolkit::showWindow(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (int j = 1; j <= 4; ++j)
        w->AddALine(flat(60, -j), QStringLiteral("line %1").arg(j), engine::Units::Imperial, flat(60, j));
    const QRect fourth = w->findChild<QLabel*>("labLinLeg4")->geometry();
    trigger(w, "mnuGraphDrift");
    auto* box = w->findChild<PictureBox*>("picGraph");
    QList<QLabel*> labels;
    for (int j = 1; j <= 4; ++j)
        labels << w->findChild<QLabel*>(QStringLiteral("labLinLeg%1").arg(j));
    for (int j = 1; j <= 4; ++j) {
        auto* label = w->findChild<QLabel*>(QStringLiteral("labDrift%1").arg(j));
        auto* sample = w->findChild<toolkit::LineShape*>(QStringLiteral("linDrift%1").arg(j));
        QVERIFY(!label->isHidden() && !sample->isHidden());
        QCOMPARE(label->text(), graphText("Drift") + QStringLiteral("; line %1").arg(j));
        QCOMPARE(label->palette().color(QPalette::WindowText), frmGraph::paletteColor(j));
        QCOMPARE(sample->borderColor(), frmGraph::paletteColor(j));
        labels << label;
    }
    QCOMPARE(labels.back()->y(), fourth.y());
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QVERIFY(box->drawingArea().contains(labels[i]->geometry()));
        if (i > 0)
            QVERIFY(labels[i]->y() >= labels[i - 1]->geometry().bottom());
    }
    trigger(w, "mnuGraphDrift");
    QCOMPARE(w->findChild<QLabel*>("labLinLeg4")->geometry(), fourth);
}

// The G7 .308 of the whole flight and a closed-form bullet in the same wind, drift off and on:
// written as PNGs when KORVANE_SCREENSHOT_DRIFT names a file stem ("-off.png", "-on.png").
void tst_frmGraph::screenshotOfDrift()
{
    engine::TrajectoryInputs closed = bullet("2700", "0.4", "150");
    closed.FinDist = "600";
    closed.CrossWindVel = "10";
    closed.CrossWindAng = "270";
    QVERIFY(graphing::plotFromMainWindow(effectsBullet(), 1, "Match 168", form1()).plotted);
    QVERIFY(graphing::plotFromMainWindow(closed, 1, "Spitzer 150", form1()).plotted);
    frmGraph* w = graph();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString stem = qEnvironmentVariable("KORVANE_SCREENSHOT_DRIFT");
    if (!stem.isEmpty())
        QVERIFY(w->grab().save(stem + "-off.png"));
    trigger(w, "mnuGraphDrift");
    QVERIFY(w->driftShown());
    if (!stem.isEmpty())
        QVERIFY(w->grab().save(stem + "-on.png"));
}

// Supplies main with a QApplication, which the widgets need, and runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_frmGraph)
#include "tst_frmgraph.moc"
