// The range card: true angles in MOA and MIL, whole clicks and their directions, the card's rows
// against a computed table, its rows at a step of their own, and the click values a user may type.
#include "engine/flight/distancerows.h"
#include "engine/output/metric.h"
#include "engine/output/rangecard.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using namespace engine;

Q_DECLARE_METATYPE(engine::AngleUnit)
Q_DECLARE_METATYPE(engine::TrajectoryInputs)
Q_DECLARE_METATYPE(engine::RangeCardCells)
Q_DECLARE_METATYPE(engine::ClickValue)
Q_DECLARE_METATYPE(engine::CardInputs)
Q_DECLARE_METATYPE(engine::Units)
Q_DECLARE_METATYPE(engine::NumberFormat)

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The worked example with the main window's defaults for everything else.
TrajectoryInputs example(const char* windMph = "0")
{
    // Fields not set here keep the defaults of TrajectoryInputs, and tests depend on them:
    // exampleAt300Yards expects 13 rows ending at 300, so a changed default distance or interval
    // breaks it. Inputs are text, in the form a user would type them.
    TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BallCoef = "0.4";
    in.BulWt = "150";
    in.CrossWindVel = windMph;
    in.CrossWindAng = "90";
    return in;
}

// Turns inputs that are meant to be valid into a table held by value, so a caller may overwrite
// its columns, as cardOfAStoppedMarch does.
TrajectoryResult table(const TrajectoryInputs& in)
{
    TrajectoryOutcome outcome = CalcTrajectory(in);
    // QVERIFY fails with a bare return, which a function that returns a table can't use, so a
    // refusal ends the whole run through qFatal. The message list is checked for being empty
    // first, because front() on an empty list is undefined.
    if (!outcome.table)
        qFatal("refused: %s", outcome.messages.empty() ? "" : outcome.messages.front().text.c_str());
    return *outcome.table;
}

// Every row's texts, as the grid would ask for them.
std::vector<GridRow> grid(const TrajectoryResult& t)
{
    // Collecting the texts lets rowsAtStep look for a whole row in another table with plain
    // equality, with no tolerance for any column.
    std::vector<GridRow> rows;
    for (std::size_t r = 0; r < gridRowCount(t); ++r)
        rows.push_back(gridRow(t, r));
    return rows;
}

// The grid's text of the opposite number: "-1.50" -> "1.50", "0.85" -> "-0.85", "0.00" stays.
std::string negated(const std::string& cell)
{
    // Turning the sign in the text works only because formatting rounds halves away from zero on
    // both sides: -0.125 prints as -0.13 and 0.125 as 0.13. With any other rule the turned text
    // and the text of the turned number could differ in the last digit.
    if (cell.starts_with('-'))
        return cell.substr(1);
    // A cell made up only of zeros and a point has no opposite, and an empty cell finds nothing
    // either, so both come back unchanged. In "0.85" the 8 is found and the minus goes in front.
    return cell.find_first_not_of("0.") == std::string::npos ? cell : "-" + cell;
}

// A text's shape: its digits all alike, the rest as written.
std::string shape(std::string text)
{
    for (char& ch : text)
        if (ch >= '0' && ch <= '9')
            ch = '9';
    return text;
}

// Whether one of `widest` is at least as wide as `text` in any font: it holds every character of
// `text`'s shape, and perhaps more.
bool covered(const std::string& text, const std::vector<std::string>& widest)
{
    std::string sortedText = text;
    std::ranges::sort(sortedText);
    for (std::string w : widest) {
        std::ranges::sort(w);
        if (std::ranges::includes(w, sortedText))
            return true;
    }
    return text.empty();
}

} // namespace

class TestRangeCard : public QObject {
    Q_OBJECT
private slots:
    void hitChanceColumn();
    void angles_data();
    void angles();
    void clicks_data();
    void clicks();
    void cells_data();
    void cells();
    void cardFollowsTheGrid_data();
    void cardFollowsTheGrid();
    void cardOfAStoppedMarch();
    void widestTextsAreAtTheExtremes_data();
    void widestTextsAreAtTheExtremes();
    void exampleAt300Yards_data();
    void exampleAt300Yards();
    void rowsAtStep_data();
    void rowsAtStep();
    void rowsAtStepKeepTheZeroOfAnOddInterval();
    void clickValues_data();
    void clickValues();
    void clickAmounts_data();
    void clickAmounts();
    void cardBoxes_data();
    void cardBoxes();
    void cardBoxesBetweenFormats();
    void metricListSurvivesAUnitsSwitch();
    void listedRowsAreTheTablesRows_data();
    void listedRowsAreTheTablesRows();
    void bracketsAreTheTableInThatWind_data();
    void bracketsAreTheTableInThatWind();
    void leadFromTheTimeOfFlight_data();
    void leadFromTheTimeOfFlight();
};

// Expected angles are the arctangent of inches over yards times 36, in minutes and in thousandths
// of a radian. Each value streamed in must have the exact type of its column, which is why whole
// numbers are written 1000.0; plain string literals are taken as QString.
void TestRangeCard::angles_data()
{
    QTest::addColumn<double>("inches");
    QTest::addColumn<double>("yards");
    QTest::addColumn<double>("moa");
    QTest::addColumn<double>("mil");
    QTest::addColumn<QString>("moaText");
    QTest::addColumn<QString>("milText");
    // 10.47 / (1000 * 36) is 0.00029083 radian, which is 0.2908 MIL and, times 3437.75 minutes per
    // radian, 0.9998 MOA. The texts round that to 0.29 and 1.00.
    QTest::newRow("10.47 in at 1000 yd is 1 MOA") << 10.47 << 1000.0 << 0.999811324 << 0.290833325 << "1.00"
                                                  << "0.29";
    QTest::newRow("1.047 in at 100 yd is 1 MOA") << 1.047 << 100.0 << 0.999811324 << 0.290833325 << "1.00"
                                                 << "0.29";
    QTest::newRow("3.6 in at 100 yd is 1 MIL") << 3.6 << 100.0 << 3.437745625 << 0.999999667 << "3.44"
                                               << "1.00";
    QTest::newRow("below the line is negative") << -7.2 << 200.0 << -3.437745625 << -0.999999667 << "-3.44"
                                                << "-1.00";
    // The small-angle rule would give 1000 MIL here.
    QTest::newRow("the true angle, not the small-angle one")
        << 3600.0 << 100.0 << 2700.0 << 250 * M_PI << "2700.00"
        << "785.40";
    QTest::newRow("on the line") << 0.0 << 300.0 << 0.0 << 0.0 << "0.00"
                                 << "0.00";
    // The angle itself keeps its sign, about -0.00003 MOA; only the text drops it, so "-0.00" must
    // not appear.
    QTest::newRow("a hair below the line shows no minus")
        << -0.0001 << 300.0 << -0.0000318 << -0.00000926 << "0.00"
        << "0.00";
    // With no positive distance the angle is defined as 0 rather than a right angle or a division
    // by zero. The same answer is expected for NaN and infinite arguments below, so these
    // functions hand back a finite number in every row here.
    QTest::newRow("no distance has no angle") << 1.5 << 0.0 << 0.0 << 0.0 << "0.00"
                                              << "0.00";
    QTest::newRow("a negative distance has none") << 1.5 << -100.0 << 0.0 << 0.0 << "0.00"
                                                  << "0.00";
    QTest::newRow("NaN inches") << NaN << 100.0 << 0.0 << 0.0 << "0.00"
                                << "0.00";
    QTest::newRow("infinite distance") << 1.0 << Inf << 0.0 << 0.0 << "0.00"
                                       << "0.00";
    // 1e-310 yards is 3.6e-309 inches, and 1 divided by that is beyond the largest double. The
    // answer must still be the right angle the arctangent tends to: 90 * 60 = 5400 MOA, or 500 *
    // pi MIL.
    QTest::newRow("a vanishing distance stays finite") << 1.0 << 1e-310 << 5400.0 << 500 * M_PI << "5400.00"
                                                       << "1570.80";
}

// Checks the number and its printed form separately, so a wrong angle and a wrong rounding show up
// as different failures.
void TestRangeCard::angles()
{
    QFETCH(double, inches);
    QFETCH(double, yards);
    QFETCH(double, moa);
    QFETCH(double, mil);
    QFETCH(QString, moaText);
    QFETCH(QString, milText);
    const double gotMoa = inchesToMOA(inches, yards);
    const double gotMil = inchesToMIL(inches, yards);
    // The tolerance of 1e-7 fits the nine or so decimals of the expected figures. A NaN result
    // fails too, since comparing with NaN is false. Seventeen digits in the message are enough to
    // tell any two doubles apart.
    QVERIFY2(std::abs(gotMoa - moa) < 1e-7, qPrintable(QString::number(gotMoa, 'g', 17)));
    QVERIFY2(std::abs(gotMil - mil) < 1e-7, qPrintable(QString::number(gotMil, 'g', 17)));
    QCOMPARE(QString::fromStdString(formatNumber(gotMoa, "0.00")), moaText);
    QCOMPARE(QString::fromStdString(formatNumber(gotMil, "0.00")), milText);
}

void TestRangeCard::clicks_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("expected"); // -999: no clicks
    // 0.625 / 0.25 is exactly 2.5 in binary, so this is a true tie. Ties go away from zero, here
    // to 3 and in the next row to -3, which gives opposite corrections the same number of clicks.
    QTest::newRow("two and a half clicks up are three") << 0.625 << 0.25 << 3;
    QTest::newRow("two and a half clicks down are three") << -0.625 << 0.25 << -3;
    QTest::newRow("half a click is one") << 0.125 << 0.25 << 1;
    QTest::newRow("half a click down is one") << -0.125 << 0.25 << -1;
    // 0.1249999 / 0.25 is 0.4999996, just short of the tie, and must not be pushed up to 1.
    QTest::newRow("just under a half is none") << 0.1249999 << 0.25 << 0;
    QTest::newRow("just under a half down is none") << -0.1249999 << 0.25 << 0;
    QTest::newRow("an eighth-minute turret") << 2.82 << 0.125 << 23;
    QTest::newRow("a whole-unit turret") << 2.5 << 1.0 << 3;
    QTest::newRow("the finest click") << 1.0 << MinClickAmount << 100;
    // 15 divided by the coarsest click of 10 is 1.5, another tie, which goes up to 2.
    QTest::newRow("the coarsest click") << 15.0 << MaxClickAmount << 2;
    // A right angle is the largest an arctangent can give, so with the finest click of 0.01 this
    // is the highest count an angle on the card can reach: 5400 / 0.01 = 540000.
    QTest::newRow("a quarter turn of the finest click") << 5400.0 << MinClickAmount << 540000;
    // An amount outside the permitted range gives no count at all rather than a count of 0, which
    // would read as "nothing to dial". The same holds for NaN and infinite arguments.
    QTest::newRow("finer than the finest click") << 1.0 << 0.005 << -999;
    QTest::newRow("coarser than the coarsest") << 1.0 << 10.5 << -999;
    QTest::newRow("no click") << 1.0 << 0.0 << -999;
    QTest::newRow("a negative click") << 1.0 << -0.25 << -999;
    QTest::newRow("a NaN click") << 1.0 << NaN << -999;
    QTest::newRow("a NaN angle") << NaN << 0.25 << -999;
    QTest::newRow("an infinite angle") << -Inf << 0.25 << -999;
}

void TestRangeCard::clicks()
{
    QFETCH(double, angle);
    QFETCH(double, amount);
    QFETCH(int, expected);
    // The count does not depend on the unit; only the angle in it does.
    for (const AngleUnit unit : {AngleUnit::MOA, AngleUnit::MIL}) {
        const std::optional<std::int64_t> got = clickCount(angle, ClickValue{amount, unit});
        // -999 stands for an empty result because an int column can't hold one; no row may use it
        // as a real count.
        if (expected == -999)
            QVERIFY(!got);
        else
            QCOMPARE(got, std::optional<std::int64_t>(expected));
    }
}

// Clicks are given here, not worked out from the angle, so these rows test only the printing: the
// sign becomes a letter, U or D for the come-up and R or L for the wind, and a count of 0 has no
// letter.
void TestRangeCard::cells_data()
{
    QTest::addColumn<double>("inches");
    QTest::addColumn<double>("angle"); // NaN: the correction has no angle
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("comeUp");   // in, MOA, MIL, clicks
    QTest::addColumn<QStringList>("windHold"); // the same correction as a wind hold
    QTest::newRow("up and right") << 8.874 << 2.825 << 11 << QStringList{"8.87", "2.83", "2.83", "11 U"}
                                  << QStringList{"8.87", "2.83", "2.83", "11 R"};
    QTest::newRow("down and left") << -8.3976 << -2.673 << -11
                                   << QStringList{"-8.40", "-2.67", "-2.67", "11 D"}
                                   << QStringList{"-8.40", "-2.67", "-2.67", "11 L"};
    QTest::newRow("no click either way") << 0.05 << 0.02 << 0 << QStringList{"0.05", "0.02", "0.02", "0"}
                                         << QStringList{"0.05", "0.02", "0.02", "0"};
    QTest::newRow("a hair below shows no minus")
        << -0.004 << -0.001 << 0 << QStringList{"0.00", "0.00", "0.00", "0"}
        << QStringList{"0.00", "0.00", "0.00", "0"};
    // -0.125 is an exact tie and goes to -0.13, not to the even -0.12. This is the rule that
    // negated relies on.
    QTest::newRow("halves of a cent away from zero")
        << -0.125 << 0.005 << 0 << QStringList{"-0.13", "0.01", "0.01", "0"}
        << QStringList{"-0.13", "0.01", "0.01", "0"};
    QTest::newRow("the muzzle has inches only")
        << 1.5 << NaN << 0 << QStringList{"1.50", "", "", ""} << QStringList{"1.50", "", "", ""};
}

void TestRangeCard::cells()
{
    QFETCH(double, inches);
    QFETCH(double, angle);
    QFETCH(int, clicks);
    QFETCH(QStringList, comeUp);
    QFETCH(QStringList, windHold);
    Correction c;
    c.inches = inches;
    // NaN marks the case without an angle and needs isnan, since it equals nothing, itself
    // included. The three optional fields then stay unset, and their cells must come out as empty
    // text, not as zeros.
    if (!std::isnan(angle)) {
        c.moa = angle;
        c.mil = angle;
        c.clicks = clicks;
    }
    // One correction serves as both come-up and wind hold, so the two halves may differ only in
    // their direction letters.
    const RangeCardCells cells = rangeCardCells(RangeCardRow{"125", c, c});
    QCOMPARE(cells[0], std::string("125"));
    // Cell 0 is the distance, cells 1 to 4 are the come-up and 5 to 8 the wind hold, both in the
    // order inches, MOA, MIL, clicks.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QString::fromStdString(cells[std::size_t(1 + i)]), comeUp[i]);
        QCOMPARE(QString::fromStdString(cells[std::size_t(5 + i)]), windHold[i]);
    }
}

void TestRangeCard::cardFollowsTheGrid_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::newRow("worked example, no wind") << example();
    QTest::newRow("worked example, 10 mph from the left") << example("10");
    TrajectoryInputs far = example("10");
    far.FinDist = "2000";
    far.DistInt = "1";
    QTest::newRow("2001 rows at 1-yard steps") << far;
    // Wind at 300 comes from the other side than the 90 of the example, so the drift has the
    // opposite sign and the turning of the wind cell is tried both ways.
    TrajectoryInputs angled = example("5");
    angled.ShootAngle = "30";
    angled.CrossWindAng = "300";
    angled.DistInt = "7";
    angled.SiteIn = "0";
    QTest::newRow("uphill, wind from the right, odd interval") << angled;
}

// Every card row is its grid row: the same distance text, the come-up the line-of-sight cell
// with its sign turned, the wind hold the drift cell turned; angles only where the bullet got to.
void TestRangeCard::cardFollowsTheGrid()
{
    QFETCH(TrajectoryInputs, in);
    const TrajectoryResult t = table(in);
    for (const ClickValue click : {ClickValue{}, ClickValue{0.1, AngleUnit::MIL}}) {
        const std::vector<RangeCardRow> card = RangeCard(t, click);
        // NumRows leaves out the muzzle row, hence the extra one; card row k and grid row k then
        // share an index.
        QCOMPARE(card.size(), std::size_t(t.NumRows) + 1);
        for (std::size_t k = 0; k < card.size(); ++k) {
            const RangeCardCells cells = rangeCardCells(card[k]);
            const std::string row = "row " + std::to_string(k);
            const GridRow texts = gridRow(t, k);
            QVERIFY2(cells[0] == texts[0], row.c_str());
            // The grid gives the path relative to the line of sight, and the come-up is what
            // cancels it: a path of -8.87 inches needs 8.87 up. The drift in cell 6 is turned for
            // the same reason.
            QVERIFY2(cells[1] == negated(texts[5]), (row + ": " + cells[1] + " " + texts[5]).c_str());
            QVERIFY2(cells[5] == negated(texts[6]), (row + ": " + cells[5] + " " + texts[6]).c_str());
            // The muzzle row has distance 0, so it has no angle. The angles and the click count
            // must be present or missing together.
            const bool reached = t.TrajDist[k] > 0;
            for (const Correction* c : {&card[k].comeUp, &card[k].windHold}) {
                QVERIFY2(c->moa.has_value() == reached && c->mil.has_value() == reached &&
                             c->clicks.has_value() == reached,
                         row.c_str());
                if (!reached)
                    continue;
                // TrajDist is in feet, while the angle functions take yards.
                const double yards = t.TrajDist[k] / 3;
                QCOMPARE(*c->moa, inchesToMOA(c->inches, yards));
                QCOMPARE(*c->mil, inchesToMIL(c->inches, yards));
                const double angle = click.unit == AngleUnit::MOA ? *c->moa : *c->mil;
                // The nearest whole click is never more than half a click away from the exact
                // quotient. This checks the count without repeating the code that rounds it.
                QVERIFY2(std::abs(double(*c->clicks) - angle / click.amount) <= 0.5, row.c_str());
            }
            // The inch cells 1 and 5 are filled in every row; these six are filled exactly when
            // the bullet reached the row.
            for (std::size_t i : {2, 3, 4, 6, 7, 8})
                QVERIFY2(cells[i].empty() != reached, row.c_str());
        }
    }
}

// A march that stopped at the first row leaves every later row 0 with the path at minus the sight
// height; no input reaches that any more (a start velocity of 0 is refused), but the card must
// still hold numbers, and no angle where the bullet did not get to.
void TestRangeCard::cardOfAStoppedMarch()
{
    TrajectoryResult t = table(example("10"));
    // Starts at 1 because row 0 is the muzzle, which is already at distance 0. The columns are
    // overwritten by hand since CalcTrajectory can't be made to produce this table.
    for (int k = 1; k <= t.NumRows; ++k) {
        for (auto* column : {&t.TrajDist, &t.TrajTime, &t.TrajVel, &t.TrajEnergy, &t.TrajDrop, &t.TrajDrift})
            (*column)[k] = 0;
        t.TrajPath[k] = -1.5;
    }
    const std::vector<RangeCardRow> card = RangeCard(t, ClickValue{});
    QCOMPARE(card.size(), std::size_t(t.NumRows) + 1);
    // A path of -1.5 still gives a come-up of 1.50 inches, and a drift of 0 must turn into "0.00",
    // without a minus.
    const RangeCardCells stopped = {"0", "1.50", "", "", "", "0.00", "", "", ""};
    for (int k = 1; k <= t.NumRows; ++k)
        QVERIFY(rangeCardCells(card[k]) == stopped);
}

void TestRangeCard::widestTextsAreAtTheExtremes_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<ClickValue>("click");
    TrajectoryInputs longTable = example("10");
    longTable.FinDist = "2000";
    longTable.DistInt = "1";
    QTest::newRow("2000 yd at 1 yd, wind from the right") << longTable << ClickValue{0.25, AngleUnit::MOA};
    TrajectoryInputs leftWind = example("-7");
    leftWind.FinDist = "1000";
    leftWind.DistInt = "5";
    QTest::newRow("wind from the left, MIL clicks") << leftWind << ClickValue{0.1, AngleUnit::MIL};
    TrajectoryInputs slow = example("30");
    slow.MuzzleVel = "300";
    slow.BallCoef = "0.1";
    slow.FinDist = "1000";
    slow.DistInt = "25";
    QTest::newRow("a slow bullet drops thousands of inches") << slow << ClickValue{0.25, AngleUnit::MOA};
    TrajectoryInputs fast = example("0");
    fast.MuzzleVel = "4000";
    fast.FinDist = "300";
    fast.DistInt = "10";
    QTest::newRow("no wind, a flat shot") << fast << ClickValue{1.0 / 8, AngleUnit::MOA};
    TrajectoryInputs g7 = example("12");
    g7.DragModel = "G7";
    g7.FinDist = "1500";
    g7.DistInt = "3";
    QTest::newRow("G7 table") << g7 << ClickValue{0.1, AngleUnit::MIL};
}

void TestRangeCard::widestTextsAreAtTheExtremes()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(ClickValue, click);
    const TrajectoryResult t = table(in);
    for (const Units units : {Units::Imperial, Units::Metric}) {
        const std::array<ExtremeRows, ColumnCount> extremes = gridExtremeRows(t, units);
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            std::vector<std::string> widest;
            for (const std::size_t r : extremes[c])
                widest.push_back(shape(gridText(t, r, c, units)));
            for (std::size_t r = 0; r < gridRowCount(t); ++r)
                QVERIFY2(covered(shape(gridText(t, r, c, units)), widest),
                         qPrintable(QStringLiteral("grid column %1 row %2").arg(c).arg(r)));
        }
    }
    const std::vector<RangeCardRow> card = RangeCard(t, click);
    QCOMPARE(card.size(), rangeCardRowCount(t));
    const std::vector<ExtremeRows> extremes = rangeCardExtremeRows(t, click, card.size());
    QCOMPARE(extremes.size(), RangeCardHeaders.size());
    for (std::size_t c = 0; c < RangeCardHeaders.size(); ++c) {
        std::vector<std::string> widest;
        for (const std::size_t r : extremes[c]) {
            QCOMPARE(rangeCardRow(t, r, click), card[r]);
            widest.push_back(shape(rangeCardText(card[r], c)));
        }
        for (std::size_t r = 0; r < card.size(); ++r)
            QVERIFY2(covered(shape(rangeCardText(card[r], c)), widest),
                     qPrintable(QStringLiteral("card column %1 row %2").arg(c).arg(r)));
    }
    // The columns after the nine: three wind brackets and a runner's lead.
    CardReading reading;
    reading.brackets = {5, 10, 15};
    reading.targetSpeed = 8;
    const CardExtras extras = rangeCardExtras(RangeCardRowsAtStep(t, in, 0).plan, reading, Units::Imperial);
    const std::vector<ExtremeRows> all = rangeCardExtremeRows(t, click, card.size(), extras);
    QCOMPARE(all.size(), RangeCardHeaders.size() + 4);
    for (std::size_t c = 0; c < 4; ++c) {
        std::vector<std::string> widest;
        for (const std::size_t r : all[RangeCardHeaders.size() + c])
            widest.push_back(shape(rangeCardExtraTexts(rangeCardRow(t, r, click, extras), click.unit)[c]));
        for (std::size_t r = 0; r < card.size(); ++r)
            QVERIFY2(
                covered(shape(rangeCardExtraTexts(rangeCardRow(t, r, click, extras), click.unit)[c]), widest),
                qPrintable(QStringLiteral("extra column %1 row %2").arg(c).arg(r)));
    }
}

void TestRangeCard::exampleAt300Yards_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<AngleUnit>("unit");
    QTest::addColumn<QString>("windMph");
    QTest::addColumn<RangeCardCells>("expected");
    // 8.87 inches at 300 yards is 2.82 MOA; 2.82 / 0.25 = 11.3 goes down to 11. The wind's 2.67 /
    // 0.25 = 10.7 goes up to 11, so equal counts here come from different angles.
    QTest::newRow("quarter-minute clicks, 10 mph from the left")
        << 0.25 << AngleUnit::MOA << "10"
        << RangeCardCells{"300", "8.87", "2.82", "0.82", "11 U", "-8.40", "-2.67", "-0.78", "11 L"};
    // The click unit picks the angle that is divided: 0.82 / 0.1 gives 8. The inch and angle cells
    // are the same as with minute clicks.
    QTest::newRow("tenth-mil clicks")
        << 0.1 << AngleUnit::MIL << "10"
        << RangeCardCells{"300", "8.87", "2.82", "0.82", "8 U", "-8.40", "-2.67", "-0.78", "8 L"};
    QTest::newRow("whole-minute clicks")
        << 1.0 << AngleUnit::MOA << "10"
        << RangeCardCells{"300", "8.87", "2.82", "0.82", "3 U", "-8.40", "-2.67", "-0.78", "3 L"};
    QTest::newRow("no wind holds nothing")
        << 0.25 << AngleUnit::MOA << "0"
        << RangeCardCells{"300", "8.87", "2.82", "0.82", "11 U", "0.00", "0.00", "0.00", "0"};
}

void TestRangeCard::exampleAt300Yards()
{
    QFETCH(double, amount);
    QFETCH(AngleUnit, unit);
    QFETCH(QString, windMph);
    QFETCH(RangeCardCells, expected);
    const std::string wind = windMph.toStdString();
    const TrajectoryResult t = table(example(wind.c_str()));
    const std::vector<RangeCardRow> card = RangeCard(t, ClickValue{amount, unit});
    // 300 yards at the default 25-yard interval makes 12 rows, plus the muzzle.
    QCOMPARE(card.size(), std::size_t(13));
    const RangeCardCells got = rangeCardCells(card.back());
    for (std::size_t i = 0; i < got.size(); ++i)
        QVERIFY2(got[i] == expected[i], (RangeCardHeaders[i] + ": " + got[i]).c_str());
    // The muzzle row: the sight height below the line, no angle.
    QVERIFY((rangeCardCells(card.front()) == RangeCardCells{"0", "1.50", "", "", "", "0.00", "", "", ""}));
}

// A computedInterval of 0 means the rows were picked from the table itself. Otherwise it is the
// interval of a second, finer table, and in these rows it equals the greatest common divisor of
// interval and step: 30 and 50 give 10.
void TestRangeCard::rowsAtStep_data()
{
    QTest::addColumn<QString>("finalDistance");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("sightIn");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("distances");
    QTest::addColumn<int>("computedInterval");
    QTest::newRow("every row") << "300"
                               << "25"
                               << "200" << 0 << QStringList{"0",   "25",  "50",  "75",  "100", "125", "150",
                                                            "175", "200", "225", "250", "275", "300"}
                               << 0;
    QTest::newRow("25-yd table every 50: its own rows")
        << "300"
        << "25"
        << "200" << 50 << QStringList{"0", "50", "100", "150", "200", "250", "300"} << 0;
    // 300 would be the next full step but lies beyond 275, so the rows end at 200; no shorter last
    // step is added.
    QTest::newRow("25-yd table to 275 every 100: the last full step ends it")
        << "275"
        << "25"
        << "200" << 100 << QStringList{"0", "100", "200"} << 0;
    QTest::newRow("30-yd table every 50: computed at 10")
        << "300"
        << "30"
        << "150" << 50 << QStringList{"0", "50", "100", "150", "200", "250", "300"} << 10;
    QTest::newRow("100-yd table every 50: computed at 50")
        << "500"
        << "100"
        << "200" << 50
        << QStringList{"0", "50", "100", "150", "200", "250", "300", "350", "400", "450", "500"} << 50;
    // Neither 100 nor 200 is a row of a 75-yard table, but both are rows at 25. The sight-in of
    // 225 is a row at 25 as well, though not one shown at a step of 100.
    QTest::newRow("75-yd table every 100: computed at 25")
        << "600"
        << "75"
        << "225" << 100 << QStringList{"0", "100", "200", "300", "400", "500", "600"} << 25;
}

void TestRangeCard::rowsAtStep()
{
    QFETCH(QString, finalDistance);
    QFETCH(QString, interval);
    QFETCH(QString, sightIn);
    QFETCH(int, step);
    QFETCH(QStringList, distances);
    QFETCH(int, computedInterval);
    TrajectoryInputs in = example("10");
    in.FinDist = finalDistance.toStdString();
    in.DistInt = interval.toStdString();
    in.SiteIn = sightIn.toStdString();
    const TrajectoryResult given = table(in);
    const RowsAtStep rows = RangeCardRowsAtStep(given, in, step);
    // A result without a table is possible, so this must come before the table is used.
    QVERIFY(rows.table);
    QCOMPARE(rows.computedInterval, computedInterval);
    const std::vector<GridRow> stepped = grid(*rows.table);
    const std::vector<GridRow> givenRows = grid(given);
    QStringList got;
    for (const GridRow& row : stepped)
        got << QString::fromStdString(row[0]);
    // Also guards the loop below: a mismatch in number ends the test here, before distances is
    // read by the index of a stepped row.
    QCOMPARE(got, distances);
    QCOMPARE(rows.table->NumRows, int(distances.size()) - 1);
    // The columns must shrink along with NumRows, so that nothing of the skipped rows is left
    // behind.
    QCOMPARE(rows.table->TrajVel.size(), std::size_t(distances.size()));

    // Against a 5-yard table, which holds every distance: the table's own rows are its rows to
    // the digit; a second table's agree within what its coarser steps lose.
    in.DistInt = "5";
    const TrajectoryResult fine = table(in);
    for (std::size_t k = 0; k < stepped.size(); ++k) {
        // At 5 yards per row, the distance divided by 5 is the row number: 150 yards is row 30.
        // The distances in the data must therefore stay multiples of 5.
        const std::size_t at = std::size_t(distances[int(k)].toInt() / 5);
        const GridRow& row = stepped[k];
        if (computedInterval == 0) {
            // The whole row must occur in the given table text for text, which a recomputed row
            // could miss in a last digit.
            const auto same = std::find(givenRows.begin(), givenRows.end(), row);
            QVERIFY2(same != givenRows.end(), row[0].c_str());
        }
        QVERIFY2(std::abs(rows.table->TrajPath[k] - fine.TrajPath[at]) < 0.05, row[0].c_str());
        QVERIFY2(std::abs(rows.table->TrajDrift[k] - fine.TrajDrift[at]) < 0.05, row[0].c_str());
        QCOMPARE(row[2], gridText(fine, at, 2)); // the velocity
    }
    // The zero stays where the table put it.
    for (const GridRow& row : stepped)
        if (row[0] == in.SiteIn)
            QCOMPARE(row[5], std::string("0.00"));
}

void TestRangeCard::rowsAtStepKeepTheZeroOfAnOddInterval()
{
    // Rows every 50 yards of a 7-yard table come from 1-yard rows; the sight-in stays at 203, so
    // the distances both tables hold (350 and 700) read alike, where another zero would move them
    // by inches.
    TrajectoryInputs in = example("10");
    // 203 is 29 * 7, so the sight-in is a row of the 7-yard table; 7 and 50 share no divisor but
    // 1, which leaves 1-yard steps as the only way to hold both.
    in.FinDist = "700";
    in.DistInt = "7";
    in.SiteIn = "203";
    const TrajectoryResult given = table(in);
    const RowsAtStep rows = RangeCardRowsAtStep(given, in, 50);
    QVERIFY(rows.table);
    QCOMPARE(rows.computedInterval, 1);
    QCOMPARE(gridRowCount(*rows.table), std::size_t(15));
    for (const std::size_t k : {std::size_t(7), std::size_t(14)}) {
        // Stepped row 7 is 350 yards, row 50 of the given table; row 14 is 700 yards, its row 100.
        // Both divide evenly, so the indexes meet at the same distance.
        const std::size_t same = k * 50 / 7;
        QCOMPARE(gridText(*rows.table, k, 0), gridText(given, same, 0));
        QVERIFY2(std::abs(rows.table->TrajPath[k] - given.TrajPath[same]) < 0.05,
                 gridText(given, same, 0).c_str());
    }
    // A sight-in distance with a fraction is no row of the finer table, which would sight in
    // elsewhere: no rows at the step, and every row is still to be had.
    in.FinDist = "300";
    in.DistInt = "30";
    in.SiteIn = "60.5";
    const TrajectoryResult fractional = table(in);
    // 30 and 50 would call for 10-yard rows, and 60.5 is not among them. Steps of 0 and 60 need no
    // second table, so they still work.
    QVERIFY(!RangeCardRowsAtStep(fractional, in, 50).table);
    QCOMPARE(grid(*RangeCardRowsAtStep(fractional, in, 0).table), grid(fractional));
    QVERIFY(RangeCardRowsAtStep(fractional, in, 60).table); // the table's own rows
}

// Valid rows also give the text shown for the value. For the refused ones the last three columns
// are only fillers, since clickValues returns before it reads them.
void TestRangeCard::clickValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("amount");
    QTest::addColumn<AngleUnit>("unit");
    QTest::addColumn<QString>("shown"); // clickValueText of the value read
    QTest::newRow("quarter minute") << "0.25MOA" << true << 0.25 << AngleUnit::MOA << "1/4 MOA";
    QTest::newRow("fraction, small letters") << "1/4 moa" << true << 0.25 << AngleUnit::MOA << "1/4 MOA";
    QTest::newRow("blanks everywhere") << "  1 / 8\tMoA " << true << 0.125 << AngleUnit::MOA << "1/8 MOA";
    QTest::newRow("half minute") << ".5 MOA" << true << 0.5 << AngleUnit::MOA << "1/2 MOA";
    QTest::newRow("tenth mil") << "0.1MIL" << true << 0.1 << AngleUnit::MIL << "0.1 MIL";
    QTest::newRow("mrad is a mil") << "0.1 mrad" << true << 0.1 << AngleUnit::MIL << "0.1 MIL";
    // Only minutes are shown as fractions; a MIL amount typed as a fraction is shown as a decimal.
    QTest::newRow("a quarter mil is no fraction")
        << "1/4 MIL" << true << 0.25 << AngleUnit::MIL << "0.25 MIL";
    QTest::newRow("whole minute") << "1MOA" << true << 1.0 << AngleUnit::MOA << "1 MOA";
    QTest::newRow("a third of a minute") << "1/3MOA" << true << 1.0 / 3 << AngleUnit::MOA << "1/3 MOA";
    // 0.333 is close to a third but must keep its own text, because showing 1/3 would change the
    // click when it is read back.
    QTest::newRow("a third, nearly") << "0.333 MOA" << true << 0.333 << AngleUnit::MOA << "0.333 MOA";
    QTest::newRow("exponent") << "2.5e-1 MOA" << true << 0.25 << AngleUnit::MOA << "1/4 MOA";
    QTest::newRow("finest") << "0.01 MIL" << true << 0.01 << AngleUnit::MIL << "0.01 MIL";
    QTest::newRow("coarsest") << "10 MOA" << true << 10.0 << AngleUnit::MOA << "10 MOA";

    QTest::newRow("no unit") << "0.25" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("no amount") << "MOA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("empty") << "" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("unknown unit") << "0.25 MRA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("unit first") << "MOA 0.25" << false << 0.0 << AngleUnit::MOA << "";
    // Blanks may stand around the number, the slash and the unit, but not inside the unit.
    QTest::newRow("split unit") << "0.25 M OA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("trailing letters") << "0.25 MOAs" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("zero") << "0 MOA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("finer than the finest") << "0.005 MIL" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("coarser than the coarsest") << "11 MOA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("negative") << "-0.25MOA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("divided by zero") << "1/0 MOA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("negative denominator") << "1/-4 MOA" << false << 0.0 << AngleUnit::MOA << "";
    // Both sides of a slash must be whole numbers, although 1.5/2 would come to a permitted 0.75.
    QTest::newRow("decimal fraction") << "1.5/2 MOA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("two slashes") << "1/2/2 MOA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("a comma is no decimal point here") << "0,1MIL" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("nan") << "nan MOA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("inf") << "inf MIL" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("too large for a double") << "1e400 MOA" << false << 0.0 << AngleUnit::MOA << "";
    QTest::newRow("huge fraction") << "99999999999999999999999/1 MOA" << false << 0.0 << AngleUnit::MOA << "";
}

void TestRangeCard::clickValues()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, amount);
    QFETCH(AngleUnit, unit);
    QFETCH(QString, shown);
    const std::optional<ClickValue> got = parseClickValue(text.toStdString());
    QCOMPARE(got.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(got->amount, amount);
    QCOMPARE(got->unit, unit);
    QCOMPARE(QString::fromStdString(clickValueText(*got)), shown);
    // What the card shows as its click value reads back as the same click.
    const std::optional<ClickValue> again = parseClickValue(clickValueText(*got));
    // The value is tested for presence before it is used. The relative tolerance of 1e-15 allows
    // for a few last-bit roundings only, so a display that shortened or approximated the amount
    // would fail here.
    QVERIFY(again && again->unit == unit && std::abs(again->amount - amount) <= 1e-15 * amount);
}

// 0 can mark a refusal because no valid amount is below 0.01.
void TestRangeCard::clickAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<double>("expected"); // 0: refused
    QTest::newRow("point decimal") << " .25 " << QChar('.') << 0.25;
    QTest::newRow("comma decimal") << "0,25" << QChar(',') << 0.25;
    QTest::newRow("fraction in a comma locale") << "1/8" << QChar(',') << 0.125;
    QTest::newRow("a point in a comma locale is no decimal") << "0.25" << QChar(',') << 0.0;
    // The comma is the other separator here. Dropping it as grouping would read "0,1" as 1, a
    // click ten times too coarse, so the text is refused instead.
    QTest::newRow("a comma in a point locale is no grouping") << "0,1" << QChar('.') << 0.0;
    QTest::newRow("words") << "quarter" << QChar('.') << 0.0;
    QTest::newRow("unit belongs to the other box") << "0.25 MOA" << QChar('.') << 0.0;
}

void TestRangeCard::clickAmounts()
{
    QFETCH(QString, text);
    QFETCH(QChar, decimal);
    QFETCH(double, expected);
    // Parentheses matter: they make a string of one character, while braces would make one of two
    // characters, the first with code 1.
    const std::string d(1, decimal.toLatin1());
    const std::optional<double> got =
        parseClickAmount(text.toStdString(), NumberFormat{d, d == "," ? "." : ","});
    if (expected == 0)
        QVERIFY(!got);
    else
        QCOMPARE(got, std::optional<double>(expected));
}

namespace {

const NumberFormat german{",", "."};

// The card's boxes at the given texts, the others empty.
CardInputs typed(const char* ranges, const char* brackets = "", const char* target = "")
{
    return CardInputs{ranges, brackets, target};
}

// A long-range load for the card's own rows, on a 25-yard table to 1000 yards.
TrajectoryInputs matchLoad(const char* model = "closed-form", const char* interval = "25")
{
    TrajectoryInputs in;
    in.DragModel = model;
    in.MuzzleVel = "2700";
    in.BallCoef = std::string(model) == "G7" ? "0.263" : "0.462";
    in.BulWt = "168";
    in.FinDist = "1000";
    in.DistInt = interval;
    in.SiteIn = "100";
    in.CrossWindVel = "4";
    in.CrossWindAng = "45";
    return in;
}

// Whether a row of `a` and one of `b` hold the same bits in every column, or agree to `relative`.
bool sameRow(const TrajectoryResult& a, std::size_t i, const TrajectoryResult& b, std::size_t j,
             double relative)
{
    for (const Column& c : Columns) {
        const double x = (a.*c.values)[i], y = (b.*c.values)[j];
        if (relative == 0 ? std::memcmp(&x, &y, sizeof x) != 0
                          : std::abs(x - y) > relative * (1 + std::abs(y)))
            return false;
    }
    return true;
}

// Whether a row of `a` is one of `b` flown in other pieces: the time, velocity and energy agree to
// `relative`, the heights and the drift to half the last digit a card shows in MOA.
bool nearRow(const TrajectoryResult& a, std::size_t i, const TrajectoryResult& b, std::size_t j,
             double relative)
{
    const double moa = 1.047 / 100 * a.TrajDist[i] / 3 * 0.005;
    auto near = [](double x, double y, double tolerance) { return std::abs(x - y) <= tolerance; };
    return a.TrajDist[i] == b.TrajDist[j] && near(a.TrajTime[i], b.TrajTime[j], relative * b.TrajTime[j]) &&
           near(a.TrajVel[i], b.TrajVel[j], relative * b.TrajVel[j]) &&
           near(a.TrajEnergy[i], b.TrajEnergy[j], relative * b.TrajEnergy[j]) &&
           near(a.TrajDrop[i], b.TrajDrop[j], moa) && near(a.TrajPath[i], b.TrajPath[j], moa) &&
           near(a.TrajDrift[i], b.TrajDrift[j], moa);
}

// The row of `t` at `feet`.
std::optional<std::size_t> rowOf(const TrajectoryResult& t, double feet)
{
    for (std::size_t k = 0; k < t.TrajDist.size(); ++k)
        if (t.TrajDist[k] == feet)
            return k;
    return std::nullopt;
}

// The time (s) a bullet takes to fly `rangeFt` flat under the G7 spot values joined by straight
// lines, in standard air at sea level: fourth-order Runge-Kutta in time, 0.1 ms steps.
double g7TimeOfFlight(double bc, double mv, double rangeFt)
{
    struct Point {
        double mach, cd;
    };
    static constexpr Point g7[] = {
        {0.00, 0.1198},  {0.50, 0.1194}, {0.70, 0.1202},  {0.80, 0.1242}, {0.90, 0.1464}, {0.95, 0.2054},
        {0.975, 0.2993}, {1.00, 0.3803}, {1.025, 0.4015}, {1.05, 0.4043}, {1.10, 0.4014}, {1.20, 0.3884},
        {1.30, 0.3732},  {1.40, 0.3580}, {1.50, 0.3440},  {1.60, 0.3315}, {1.70, 0.3209}, {1.80, 0.3117},
        {1.90, 0.3042},  {2.00, 0.2980}, {2.20, 0.2864},  {2.50, 0.2697}, {3.00, 0.2424}};
    auto cd = [](double mach) {
        for (std::size_t i = 1; i < std::size(g7); ++i)
            if (mach <= g7[i].mach)
                return g7[i - 1].cd +
                       (g7[i].cd - g7[i - 1].cd) * (mach - g7[i - 1].mach) / (g7[i].mach - g7[i - 1].mach);
        return g7[std::size(g7) - 1].cd;
    };
    const double sound = 49.0223 * std::sqrt(518.67), k = 0.0764742 * M_PI / 8 / 144 / bc;
    auto slowing = [&](double v) { return -k * cd(v / sound) * v * v; };
    const double dt = 1e-4;
    double x = 0, v = mv, t = 0;
    while (true) {
        const double a1 = slowing(v), a2 = slowing(v + dt / 2 * a1), a3 = slowing(v + dt / 2 * a2),
                     a4 = slowing(v + dt * a3);
        const double nx = x + dt * (v + dt / 6 * (a1 + a2 + a3));
        const double nv = v + dt / 6 * (a1 + 2 * a2 + 2 * a3 + a4);
        if (nx >= rangeFt)
            return t + dt * (rangeFt - x) / (nx - x);
        x = nx, v = nv, t += dt;
    }
}

} // namespace

void TestRangeCard::cardBoxes_data()
{
    QTest::addColumn<CardInputs>("boxes");
    QTest::addColumn<Units>("units");
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QList<double>>("ranges");
    QTest::addColumn<QList<double>>("brackets");
    QTest::addColumn<double>("target"); // 0: no lead
    QTest::addColumn<QString>("refusal");
    const Units I = Units::Imperial, M = Units::Metric;
    const NumberFormat C;
    const QString none;
    QTest::newRow("the match's distances")
        << typed("327,455,612,803", "5, 10, 15", "3") << I << C << QList<double>{327, 455, 612, 803}
        << QList<double>{5, 10, 15} << 3.0 << none;
    QTest::newRow("any order, blanks and semicolons, each once")
        << typed(" 803 327;455  612, 327 ") << I << C << QList<double>{327, 455, 612, 803} << QList<double>{}
        << 0.0 << none;
    QTest::newRow("empty boxes: no list, no brackets, no lead")
        << typed("") << I << C << QList<double>{} << QList<double>{} << 0.0 << none;
    QTest::newRow("a target speed of 0 has no lead")
        << typed("", "", "0") << I << C << QList<double>{} << QList<double>{} << 0.0 << none;
    QTest::newRow("semicolons where the comma is the decimal mark")
        << typed("327; 455", "2,5; 5", "1,3") << M << german << QList<double>{327, 455}
        << QList<double>{2.5, 5} << 1.3 << none;
    QTest::newRow("beyond the table's limit")
        << typed("327, 2001") << I << C << QList<double>{} << QList<double>{} << 0.0
        << "\"Card ranges, yds\" must hold up to 30 whole distances from 1 to 2000 yards, apart by commas.";
    QTest::newRow("beyond the metric limit")
        << typed("1829") << M << C << QList<double>{} << QList<double>{} << 0.0
        << "\"Card ranges, m\" must hold up to 30 whole distances from 1 to 1828 m, apart by commas.";
    std::string thirtyOne;
    for (int d = 1; d <= 31; ++d)
        thirtyOne += std::to_string(d * 10) + " ";
    QTest::newRow("31 distances") << CardInputs{thirtyOne, "", ""} << I << C << QList<double>{}
                                  << QList<double>{} << 0.0
                                  << "\"Card ranges, yds\" must hold up to 30 whole distances from 1 to 2000 "
                                     "yards, apart by commas.";
    QTest::newRow("a fraction of a yard")
        << typed("327.5") << I << C << QList<double>{} << QList<double>{} << 0.0
        << "\"Card ranges, yds\" must hold up to 30 whole distances from 1 "
           "to 2000 yards, apart by commas.";
    // "327,5" would otherwise be two distances where the comma is the decimal mark.
    QTest::newRow("a decimal comma is no separator")
        << typed("327,5") << M << german << QList<double>{} << QList<double>{} << 0.0
        << "\"Card ranges, m\" must hold up to 30 whole distances from 1 to 1828 m, apart by semicolons.";
    QTest::newRow("no group marks")
        << typed("1.000") << I << german << QList<double>{} << QList<double>{} << 0.0
        << "\"Card ranges, yds\" must hold up to 30 whole distances from 1 to 2000 "
           "yards, apart by semicolons.";
    QTest::newRow("a word")
        << typed("327 yds") << I << C << QList<double>{} << QList<double>{} << 0.0
        << "\"Card ranges, yds\" must hold up to 30 whole distances from 1 to 2000 yards, "
           "apart by commas.";
    QTest::newRow("four brackets")
        << typed("", "5, 10, 15, 20") << I << C << QList<double>{} << QList<double>{} << 0.0
        << "\"Wind brackets, mph\" must hold up to 3 wind speeds from 0 to 50 mph, "
           "apart by commas.";
    QTest::newRow("a negative bracket")
        << typed("", "-5") << M << C << QList<double>{} << QList<double>{} << 0.0
        << "\"Wind brackets, m/s\" must hold up to 3 wind speeds from 0 to 22 "
           "m/s, apart by commas.";
    QTest::newRow("a target beyond 50 mph")
        << typed("", "", "51") << I << C << QList<double>{} << QList<double>{} << 0.0
        << "\"Target speed, mph\" must hold a speed from 0 to 50 mph.";
    QTest::newRow("a target going backwards")
        << typed("", "", "-3") << M << C << QList<double>{} << QList<double>{} << 0.0
        << "\"Target speed, m/s\" must hold a speed from 0 to 22 m/s.";
    QTest::newRow("two target speeds")
        << typed("", "", "3, 8") << I << C << QList<double>{} << QList<double>{} << 0.0
        << "\"Target speed, mph\" must hold a speed from 0 to 50 mph.";
    QTest::newRow("the first box refused names only itself")
        << typed("2500", "99", "99") << I << C << QList<double>{} << QList<double>{} << 0.0
        << "\"Card ranges, yds\" must hold up to 30 whole distances from 1 to 2000 yards, apart by commas.";
}

void TestRangeCard::cardBoxes()
{
    QFETCH(CardInputs, boxes);
    QFETCH(Units, units);
    QFETCH(NumberFormat, format);
    QFETCH(QList<double>, ranges);
    QFETCH(QList<double>, brackets);
    QFETCH(double, target);
    QFETCH(QString, refusal);
    const CardReadingOutcome read = readCardInputs(boxes, units, format);
    if (!refusal.isEmpty()) {
        QVERIFY(!read.reading);
        QCOMPARE(read.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(read.messages.front().text), refusal);
        QCOMPARE(read.messages.front().icon, Icon::Warning);
        QVERIFY(read.refused);
        QVERIFY(refusal.contains(QString::fromLatin1(cardBoxLabel(cardBox(*read.refused), units))));
        return;
    }
    QVERIFY(read.reading);
    QVERIFY(read.messages.empty());
    QCOMPARE(QList<double>(read.reading->ranges.begin(), read.reading->ranges.end()), ranges);
    QCOMPARE(QList<double>(read.reading->brackets.begin(), read.reading->brackets.end()), brackets);
    QCOMPARE(read.reading->targetSpeed.value_or(0), target);
}

void TestRangeCard::cardBoxesBetweenFormats()
{
    const CardInputs typed{"327; 455", "2,5; 5", "1,3"};
    const CardInputs kept = cardInputsInFormat(typed, german, {});
    QCOMPARE(kept, (CardInputs{"327, 455", "2.5, 5", "1.3"}));
    QCOMPARE(cardInputsInFormat(kept, {}, german), typed);
    // A text that does not read keeps its characters, its decimal mark in the other format.
    QCOMPARE(cardInputsInFormat(CardInputs{"327 yds", "", "1,3 m/s"}, german, {}),
             (CardInputs{"327 yds", "", "1.3 m/s"}));
}

void TestRangeCard::metricListSurvivesAUnitsSwitch()
{
    const CardInputs metric{"100, 300, 457, 800, 1828", "3, 7", "1.3"};
    const CardInputs imperial = convertCardInputs(metric, Units::Metric, Units::Imperial);
    QCOMPARE(imperial.CardRanges, std::string("109, 328, 500, 875, 1999"));
    QCOMPARE(imperial.WindBrackets, std::string("6.7, 15.7"));
    QCOMPARE(convertCardInputs(imperial, Units::Imperial, Units::Metric).CardRanges, metric.CardRanges);
    // Whole metres come back whatever they are: half a yard is less than half a metre.
    for (int m = 1; m <= 1828; ++m) {
        const CardInputs one{std::to_string(m), "", ""};
        const CardInputs there = convertCardInputs(one, Units::Metric, Units::Imperial);
        QCOMPARE(convertCardInputs(there, Units::Imperial, Units::Metric).CardRanges, one.CardRanges);
    }
    // Boxes at their defaults take the other units' own.
    QCOMPARE(convertCardInputs(cardDefaults(Units::Imperial), Units::Imperial, Units::Metric),
             cardDefaults(Units::Metric));
}

void TestRangeCard::listedRowsAreTheTablesRows_data()
{
    QTest::addColumn<TrajectoryInputs>("inputs");
    QTest::addColumn<QList<double>>("yards");
    // Rows the table does not have, against a table at the interval that divides both the row's
    // distance and the table's: the closed form's heights depend a little on the march's pieces.
    QTest::addColumn<double>("relative");
    const QList<double> match{100, 300, 327, 455, 612, 803, 1000, 1200};
    QTest::newRow("closed form") << matchLoad() << match << 1e-12;
    QTest::newRow("G7 drag table") << matchLoad("G7") << match << 1e-4;
    QTest::newRow("closed form, sight-in off the 5-yard points") << [] {
        TrajectoryInputs in = matchLoad("closed-form", "7");
        in.SiteIn = "98";
        return in;
    }() << QList<double>{98, 99, 327, 700, 1001} << 1e-12;
}

void TestRangeCard::listedRowsAreTheTablesRows()
{
    QFETCH(TrajectoryInputs, inputs);
    QFETCH(QList<double>, yards);
    QFETCH(double, relative);
    const TrajectoryResult shown = table(inputs);
    const RowsAtDistances listed =
        RangeCardRowsAtDistances(shown, inputs, std::vector<double>(yards.begin(), yards.end()));
    QVERIFY(listed.table);
    const TrajectoryResult& card = *listed.table;
    QCOMPARE(rangeCardRowCount(card), std::size_t(yards.size()));
    for (std::size_t k = 0; k < rangeCardRowCount(card); ++k) {
        const double feet = yards[qsizetype(k)] * 3;
        QCOMPARE(card.TrajDist[k], feet);
        const QByteArray where = QByteArray::number(yards[qsizetype(k)]) + " yd";
        if (const std::optional<std::size_t> own = rowOf(shown, feet))
            QVERIFY2(sameRow(card, k, shown, *own, 0), where + ": not the table's own row");
        else {
            TrajectoryInputs finer = inputs;
            finer.DistInt = std::to_string(std::gcd(int(feet / 3), std::stoi(inputs.DistInt)));
            finer.FinDist = "2000";
            const TrajectoryResult fine = table(finer);
            QVERIFY2(nearRow(card, k, fine, *rowOf(fine, feet), relative), where);
        }
    }
    QCOMPARE(RangeCard(card, ClickValue{}).front().distance, std::string(gridText(card, 0, 0)));
}

void TestRangeCard::bracketsAreTheTableInThatWind_data()
{
    QTest::addColumn<TrajectoryInputs>("inputs");
    QTest::addColumn<int>("step");         // 0: every row; -1: the match's list
    QTest::addColumn<QString>("interval"); // of the table the bracket is checked against
    QTest::addColumn<int>("every");        // its rows the card shows
    QTest::newRow("every row") << matchLoad() << 0 << "25" << 1;
    QTest::newRow("every 100 of a 25-yard table") << matchLoad() << 100 << "25" << 4;
    QTest::newRow("every 50 of a 30-yard table") << [] {
        TrajectoryInputs in = matchLoad("closed-form", "30");
        in.SiteIn = "90";
        return in;
    }() << 50 << "10" << 5;
    QTest::newRow("G7, every 100") << matchLoad("G7") << 100 << "25" << 4;
    QTest::newRow("the match's list") << matchLoad() << -1 << "1" << 1;
}

void TestRangeCard::bracketsAreTheTableInThatWind()
{
    QFETCH(TrajectoryInputs, inputs);
    QFETCH(int, step);
    QFETCH(QString, interval);
    QFETCH(int, every);
    const TrajectoryResult shown = table(inputs);
    std::optional<TrajectoryResult> rows;
    CardRowPlan plan;
    if (step >= 0) {
        RowsAtStep atStep = RangeCardRowsAtStep(shown, inputs, step);
        rows = std::move(atStep.table);
        plan = atStep.plan;
    } else {
        RowsAtDistances listed = RangeCardRowsAtDistances(shown, inputs, {327, 455, 612, 803});
        rows = std::move(listed.table);
        plan = listed.plan;
    }
    QVERIFY(rows);
    CardReading reading;
    reading.brackets = {5, 10, 15};
    const CardExtras extras = rangeCardExtras(plan, reading, Units::Imperial);
    const ClickValue click{0.25, AngleUnit::MOA};
    for (std::size_t b = 0; b < reading.brackets.size(); ++b) {
        // The table the shooter would compute with that wind typed: full value, from the right.
        TrajectoryInputs windy = inputs;
        windy.CrossWindVel = std::to_string(int(reading.brackets[b]));
        windy.CrossWindAng = "270";
        windy.DistInt = interval.toStdString();
        windy.FinDist = "1000";
        const TrajectoryResult reference = table(windy);
        for (std::size_t k = 1; k < rangeCardRowCount(*rows); ++k) {
            const RangeCardRow row = rangeCardRow(*rows, k, click, extras);
            const std::size_t r = step >= 0 ? k * std::size_t(every) : *rowOf(reference, rows->TrajDist[k]);
            QCOMPARE(reference.TrajDist[r], rows->TrajDist[k]);
            const double yards = reference.TrajDist[r] / 3;
            const double moa = inchesToMOA(-reference.TrajDrift[r], yards);
            const QByteArray where =
                QByteArray::number(yards) + " yd, " + QByteArray::number(reading.brackets[b]);
            if (step >= 0)
                QVERIFY2(row.brackets[b].moa == moa, where);
            else
                QVERIFY2(std::abs(*row.brackets[b].moa - moa) < 1e-9 * std::abs(moa), where);
            // Held into a wind from the right: right, more for more wind.
            QVERIFY2(*row.brackets[b].moa > 0 && row.brackets[b].clicks >= 0, where);
            if (b > 0)
                QVERIFY2(*row.brackets[b].moa > *row.brackets[b - 1].moa, where);
            // The window's own wind stays its own column.
            QCOMPARE(row.windHold, rangeCardRow(*rows, k, click).windHold);
        }
    }
    const std::vector<std::string> headers = rangeCardExtraHeaders(extras, AngleUnit::MOA);
    QCOMPARE(headers, (std::vector<std::string>{"Wind 5 mph, MOA", "Wind 10 mph, MOA", "Wind 15 mph, MOA"}));
}

void TestRangeCard::leadFromTheTimeOfFlight_data()
{
    QTest::addColumn<Units>("units");
    QTest::addColumn<double>("speed"); // as typed, mph or m/s
    QTest::addColumn<double>("mph");
    QTest::addColumn<QString>("header");
    QTest::newRow("a walker, 3 mph") << Units::Imperial << 3.0 << 3.0 << "Lead 3 mph, MIL";
    QTest::newRow("a runner, 8 mph") << Units::Imperial << 8.0 << 8.0 << "Lead 8 mph, MIL";
    QTest::newRow("a walker in metric, 1.3 m/s")
        << Units::Metric << 1.3 << 1.3 / 0.44704 << "Lead 1.3 m/s, MIL";
}

void TestRangeCard::leadFromTheTimeOfFlight()
{
    QFETCH(Units, units);
    QFETCH(double, speed);
    QFETCH(double, mph);
    QFETCH(QString, header);
    TrajectoryInputs in = matchLoad("G7");
    in.AtmPress = "29.92";
    in.Humidity = "0";
    const TrajectoryResult shown = table(in);
    const RowsAtDistances listed = RangeCardRowsAtDistances(shown, in, {327, 455, 612, 803});
    QVERIFY(listed.table);
    CardReading reading;
    reading.targetSpeed = speed;
    reading.brackets = {speed}; // a wind as fast as the target
    const CardExtras extras = rangeCardExtras(listed.plan, reading, units);
    const ClickValue click{0.1, AngleUnit::MIL};
    for (std::size_t k = 0; k < rangeCardRowCount(*listed.table); ++k) {
        const RangeCardRow row = rangeCardRow(*listed.table, k, click, extras);
        const double feet = listed.table->TrajDist[k];
        const double seconds = g7TimeOfFlight(0.263, 2700, feet);
        const double inches = mph * 5280 * 12 / 3600 * seconds;
        const double mil = std::atan(inches / (feet * 12)) * 1000;
        QVERIFY(row.lead);
        QVERIFY2(std::abs(*row.lead->mil / mil - 1) < 0.003,
                 qPrintable(
                     QStringLiteral("%1 yd: %2 against %3 MIL").arg(feet / 3).arg(*row.lead->mil).arg(mil)));
        // The bullet's whole flight, not the muzzle velocity's: that would lead far too little.
        QVERIFY(*row.lead->mil > 1.1 * std::atan(mph * 17.6 * feet / 2700 / (feet * 12)) * 1000);
        QCOMPARE(rangeCardExtraTexts(row, AngleUnit::MIL).back(), formatNumber(*row.lead->mil, "0.00"));
        // The bracket by the lag rule over the same independent time of flight: the wind's speed
        // times the time the bullet loses to the air.
        const double drift = mph * 17.6 * (seconds - feet / 2700);
        const double held = std::atan(drift / (feet * 12)) * 1000;
        QVERIFY2(std::abs(*row.brackets[0].mil / held - 1) < 0.02,
                 qPrintable(QStringLiteral("%1 yd: %2 against %3 MIL")
                                .arg(feet / 3)
                                .arg(*row.brackets[0].mil)
                                .arg(held)));
    }
    QCOMPARE(QString::fromStdString(rangeCardExtraHeaders(extras, AngleUnit::MIL).back()), header);
}

void TestRangeCard::hitChanceColumn()
{
    const TrajectoryOutcome computed = CalcTrajectory(example());
    QVERIFY(computed.table);
    const TrajectoryResult& table = *computed.table;
    CardExtras extras;
    HitResult drawn;
    drawn.rowFeet = {table.TrajDist[2], table.TrajDist[4]};
    drawn.chance = {0.9876, 0.25};
    extras.hit = drawn;
    extras.hitSpread.targetDiameterIn = 10;
    extras.hitSpread.groupMoa = 1;
    QCOMPARE(rangeCardExtraHeaders(extras, AngleUnit::MOA).back(), std::string("Hit chance, %"));
    const NumberFormat comma{",", "."};
    auto text = [&](std::size_t row, const NumberFormat& format) {
        return rangeCardExtraTexts(rangeCardRow(table, row, ClickValue{}, extras), AngleUnit::MOA, format)
            .back();
    };
    // Only where a chance was drawn at the row's own distance: never the muzzle, never interpolated.
    QCOMPARE(text(0, {}), std::string());
    QCOMPARE(text(2, {}), std::string("98.8"));
    QCOMPARE(text(3, {}), std::string());
    QCOMPARE(text(4, comma), std::string("25,0"));
    const std::vector<std::string> lines = rangeCardAssumptions(extras, AngleUnit::MOA);
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(lines[0],
             std::string("Hit chance: 10000 shots drawn (seed 1) at a circle 10 in across, centred on "
                         "the point of aim."));
    QCOMPARE(lines[1],
             std::string("Spreads: a 1 MOA 5-shot group (sigma 0.326 MOA), velocity SD 0 ft/s, range SD 0 "
                         "yd, crosswind SD 0 mph."));
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRangeCard)
#include "tst_rangecard.moc"
