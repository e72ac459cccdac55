// The calculator in metric units: the boxes converted both ways, the table at round metres against
// the imperial figures at the same distances, the checks' limits and the refusals in metric words.
#include "engine/flight/distancerows.h"
#include "engine/flight/tablemodel.h"
#include "engine/output/metric.h"
#include "engine/read/boxes.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"

#include <QtTest>

#include <cmath>

using namespace engine;
using namespace engine::units;

Q_DECLARE_METATYPE(engine::TrajectoryInputs)

namespace {

// The bullet of the worked metric example: 822.96 m/s, G1 .523, 10.9 g, zero 100 m, 300 m at 25 m.
TrajectoryInputs metricExample()
{
    TrajectoryInputs in = metricDefaults();
    in.MuzzleVel = "822.96";
    in.BallCoef = ".523";
    in.BulWt = "10.9";
    in.CrossWindVel = "4";
    in.CrossWindAng = "90";
    return in;
}

MetricTable metricTable(const TrajectoryInputs& in)
{
    const MetricCommandOutcome outcome = CalculateMetricTrajectoryCommand(in);
    if (!outcome.table)
        qFatal("refused: %s", outcome.messages.empty() ? "" : outcome.messages.front().text.c_str());
    return *outcome.table;
}

} // namespace

class tst_metric : public QObject {
    Q_OBJECT
private slots:
    void rowsInMetresAgainstImperialFigures_data();
    void rowsInMetresAgainstImperialFigures();
    void gridTexts();
    void limits_data();
    void limits();
    void refusalsInMetricWords_data();
    void refusalsInMetricWords();
    void noImperialWordLeft();
    void recordDefaultsAreTheBoxTables();
    void convertedBoxes_data();
    void convertedBoxes();
    void exactOnTheWayIn();
    void standardAirWrittenBackInMetric();
    void hostileBoxes_data();
    void hostileBoxes();
};

void tst_metric::rowsInMetresAgainstImperialFigures_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("closed form") << "closed-form";
    QTest::newRow("G1 table") << "G1";
}

void tst_metric::rowsInMetresAgainstImperialFigures()
{
    QFETCH(QString, model);
    TrajectoryInputs metric = metricExample();
    metric.DragModel = model.toStdString();
    const MetricTable t = metricTable(metric);
    QCOMPARE(t.grid.size(), std::size_t{13});
    QCOMPARE(QString::fromStdString(t.grid.back()[0]), QStringLiteral("300"));

    // The same bullet typed in imperial units, its rows at the same distances in feet, the last
    // one at 984.25 ft, 300 m to the hundredth of a foot.
    TrajectoryInputs imperial = metric;
    imperial.MuzzleVel = "2700";
    imperial.BulWt = exactText(grainsFromGrams(10.9));
    imperial.SiteIn = exactText(yardsFromMetres(100));
    imperial.SiteHt = exactText(inchesFromCentimetres(3.8));
    imperial.Temp = "59";
    imperial.AtmPress = exactText(inHgFromHectopascals(1013.2));
    imperial.PBD = exactText(inchesFromCentimetres(25));
    imperial.CrossWindVel = exactText(mphFromMetresPerSecond(4));
    std::vector<double> feet;
    for (int m = 25; m < 300; m += 25)
        feet.push_back(feetFromMetres(m));
    feet.push_back(984.25);
    const DistanceRowsOutcome at = CalcTrajectoryAt(imperial, feet);
    QVERIFY(at.rows);
    const TrajectoryResult& y = at.rows->table;
    const std::size_t last = feet.size();

    // Converted, the imperial figures at 984.25 ft read as the metric row at 300 m.
    const GridRow& row = t.grid.back();
    QCOMPARE(row[1], formatNumber(y.TrajTime[last], "0.0000"));
    QCOMPARE(row[2], formatNumber(metresFromFeet(y.TrajVel[last]), "#"));
    QCOMPARE(row[3], formatNumber(joulesFromFootPounds(y.TrajEnergy[last]), "#"));
    QCOMPARE(row[4], formatNumber(centimetresFromInches(y.TrajDrop[last]), "0.0"));
    QCOMPARE(row[5], formatNumber(centimetresFromInches(y.TrajPath[last]), "0.0"));
    QCOMPARE(row[6], formatNumber(centimetresFromInches(y.TrajDrift[last]), "0.0"));
    // And the numbers beneath differ only by the 0.002 ft between the two distances.
    const TrajectoryResult& m = t.rows.table;
    QVERIFY(std::abs(m.TrajVel[last] - y.TrajVel[last]) < 1e-2);
    QVERIFY(std::abs(m.TrajPath[last] - y.TrajPath[last]) < 1e-2);
    // The zero at 100 m: the path crosses the line of sight there.
    QCOMPARE(QString::fromStdString(t.grid[4][0]), QStringLiteral("100"));
    // (the drag table's zero is solved to its integration's tolerance)
    QVERIFY(std::abs(m.TrajPath[4]) < (model == QLatin1String("G1") ? 1e-3 : 1e-9));
}

void tst_metric::gridTexts()
{
    const MetricTable t = metricTable(metricExample());
    QCOMPARE(gridHeaders(Units::Metric),
             (GridRow{"Distance, m", "Time, sec", "Velocity, m/s", "Energy, J", "Drop, cm",
                      "Dist from Line of Sight, cm", "Drift, cm", "Spin drift, cm", "Coriolis drift, cm",
                      "Coriolis rise, cm"}));
    // The muzzle: 822.96 m/s is 2700 ft/s; 10.9 g at that speed carries 3691 J.
    const GridRow muzzle = {"0",   "0.0000", "823", formatNumber(0.5 * 0.0109 * 822.96 * 822.96, "#"),
                            "0.0", "-3.8",   "0.0"};
    QCOMPARE(t.grid.front(), muzzle);
    for (std::size_t k = 1; k < t.grid.size(); ++k)
        QCOMPARE(QString::fromStdString(t.grid[k][0]), QString::number(25 * k));
    QVERIFY(t.pointBlankText);
    const int pbr = QString::fromStdString(*t.pointBlankText).toInt();
    QVERIFY2(pbr > 150 && pbr < 300, t.pointBlankText->c_str());
}

void tst_metric::limits_data()
{
    QTest::addColumn<QString>("muzzle");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("boxAfter");
    QTest::newRow("above 1341.12 m/s meets the 4400 ft/s limit")
        << "1341.2" << QStringList{"Maximum Muzzle Velocity=1341.12 m/s"} << "1341.12";
    QTest::newRow("1341.12 m/s itself passes") << "1341.12" << QStringList{} << "1341.12";
    QTest::newRow("no velocity") << "0" << QStringList{"Muzzle VelocityMust be > 0"} << "0";
}

void tst_metric::limits()
{
    QFETCH(QString, muzzle);
    QFETCH(QStringList, messages);
    QFETCH(QString, boxAfter);
    TrajectoryInputs in = metricExample();
    in.MuzzleVel = muzzle.toStdString();
    const MetricCommandOutcome outcome = CalculateMetricTrajectoryCommand(in);
    QStringList texts;
    for (const Message& m : outcome.messages)
        texts << QString::fromStdString(m.text);
    QCOMPARE(texts, messages);
    QCOMPARE(QString::fromStdString(outcome.inputs.MuzzleVel), boxAfter);
    QCOMPARE(outcome.table.has_value(), messages.isEmpty() || boxAfter == QLatin1String("1341.12"));
    if (outcome.table)
        QCOMPARE(outcome.table->rows.table.TrajVel[0], 4400.0);

    QCOMPARE(MetricFinalDistanceLimit("1828.8").message.has_value(), false);
    const FinalDistanceOutcome far = MetricFinalDistanceLimit("1900");
    QCOMPARE(far.message->text, std::string("Maximum Distance = 1828.8 m"));
    QCOMPARE(*far.correctedText, std::string("1828.8"));
}

void tst_metric::refusalsInMetricWords_data()
{
    QTest::addColumn<TrajectoryInputs>("inputs");
    QTest::addColumn<QString>("message");
    auto with = [](std::string TrajectoryInputs::*field, const char* text) {
        TrajectoryInputs in = metricExample();
        in.*field = text;
        return in;
    };
    QTest::newRow("final distance beyond 1828.8 m")
        << with(&TrajectoryInputs::FinDist, "1900")
        << "\"Distance, m\" must hold a distance above 0 and up to 1828.8 m.";
    QTest::newRow("interval 0") << with(&TrajectoryInputs::DistInt, "0")
                                << "\"Interval, m\" must hold a number of metres from 1 to 32767.";
    QTest::newRow("sight height not a number") << with(&TrajectoryInputs::SiteHt, "3.8 cm")
                                               << "\"Sight Height, cm\" must hold a number of centimetres.";
    QTest::newRow("elevation too high")
        << with(&TrajectoryInputs::Elev, "30000")
        << "\"Elevation, m\" must hold an elevation from -5486400 to 27053 m.";
    QTest::newRow("sight-in beyond 1828.8 m")
        << with(&TrajectoryInputs::SiteIn, "1850")
        << "\"Sight in Dist, m\" must hold a distance of at most 1828.8 m that the bullet reaches.";
    QTest::newRow("sight-in the interval would move to the muzzle")
        << with(&TrajectoryInputs::DistInt, "500")
        << "\"Sight in Dist, m\" must hold 0 or a distance of more than half the interval (\"Interval, m\"), "
           "so "
           "that the row it moves to is not the muzzle.";
    // 32768 hPa flew a G1 table whose rows read 0 after 275 m.
    QTest::newRow("barometer beyond any on Earth")
        << with(&TrajectoryInputs::AtmPress, "1185.3")
        << "\"Barometer, hPa\" must hold a pressure of at most 1185.2 hPa, more than any place on Earth "
           "reads, or 0 for the standard pressure.";
    QTest::newRow("temperature beyond any on Earth")
        << with(&TrajectoryInputs::Temp, "70.1")
        << "\"Temperature, °C\" must hold an air temperature from -100 °C to 70 °C, as cold and as hot as "
           "any place on Earth gets.";
}

void tst_metric::refusalsInMetricWords()
{
    QFETCH(TrajectoryInputs, inputs);
    QFETCH(QString, message);
    const MetricCommandOutcome outcome = CalculateMetricTrajectoryCommand(inputs);
    QVERIFY(!outcome.table);
    QCOMPARE(QString::fromStdString(outcome.messages.back().text), message);
}

void tst_metric::noImperialWordLeft()
{
    for (const char* text : {refusal::Interval,          refusal::FinalDistance,
                             refusal::ElevationPressure, refusal::Weight,
                             refusal::Temperature,       refusal::BarometerHigh,
                             refusal::BarometerNegative, refusal::TableAir,
                             refusal::SightInRange,      refusal::SightInHalfInterval,
                             refusal::SightInReach,      refusal::SightHeight,
                             refusal::Elevation,         refusal::MuzzleVelocity,
                             refusal::Coefficient,       refusal::StartVelocityHigh,
                             refusal::StartVelocityLow,  refusal::DragRange,
                             refusal::WeightRange,       refusal::WindRange,
                             refusal::PathRange}) {
        const QString metric = QString::fromStdString(metricWords(text));
        for (const char* word :
             {"yd", "yard", " ft", "ft/s", "mph", "in Hg", "°F", "grain", ", in\"", "inch"})
            QVERIFY2(!metric.contains(QLatin1String(word)), qPrintable(metric));
    }
}

// The CLI starts from the record's defaults and the window from the table's: they must agree.
void tst_metric::recordDefaultsAreTheBoxTables()
{
    const TrajectoryInputs defaults;
    for (const engine::BoxRow& box : engine::Boxes)
        QCOMPARE(defaults.*box.field, std::string(box.defaultText));
}

void tst_metric::convertedBoxes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("imperial");
    QTest::addColumn<QString>("metric");
    QTest::newRow("distance") << "FinDist"
                              << "300"
                              << "274";
    QTest::newRow("velocity") << "MuzzleVel"
                              << "2700"
                              << "823";
    QTest::newRow("weight") << "BulWt"
                            << "150"
                            << "9.72";
    QTest::newRow("temperature") << "Temp"
                                 << "59"
                                 << "15";
    QTest::newRow("standard temperature") << "Temp"
                                          << "0"
                                          << "";
    QTest::newRow("barometer") << "AtmPress"
                               << "29.92"
                               << "1013.2";
    QTest::newRow("elevation") << "Elev"
                               << "5280"
                               << "1609";
    QTest::newRow("sight height") << "SiteHt"
                                  << "1.5"
                                  << "3.81";
    QTest::newRow("point-blank diameter") << "PBD"
                                          << "10"
                                          << "25.4";
    QTest::newRow("wind") << "CrossWindVel"
                          << "10"
                          << "4.5";
    QTest::newRow("coefficient unchanged") << "BallCoef"
                                           << ".523"
                                           << ".523";
    QTest::newRow("no number stays as typed") << "MuzzleVel"
                                              << "fast"
                                              << "fast";
    QTest::newRow("strict box that is no number") << "SiteHt"
                                                  << "1.5 in"
                                                  << "1.5 in";
}

void tst_metric::convertedBoxes()
{
    QFETCH(QString, field);
    QFETCH(QString, imperial);
    QFETCH(QString, metric);
    const std::pair<const char*, std::string TrajectoryInputs::*> fields[] = {
        {"FinDist", &TrajectoryInputs::FinDist},
        {"MuzzleVel", &TrajectoryInputs::MuzzleVel},
        {"BulWt", &TrajectoryInputs::BulWt},
        {"Temp", &TrajectoryInputs::Temp},
        {"AtmPress", &TrajectoryInputs::AtmPress},
        {"Elev", &TrajectoryInputs::Elev},
        {"SiteHt", &TrajectoryInputs::SiteHt},
        {"PBD", &TrajectoryInputs::PBD},
        {"CrossWindVel", &TrajectoryInputs::CrossWindVel},
        {"BallCoef", &TrajectoryInputs::BallCoef}};
    std::string TrajectoryInputs::*member = nullptr;
    for (const auto& [name, m] : fields)
        if (field == QLatin1String(name))
            member = m;
    QVERIFY(member);
    TrajectoryInputs in;
    in.*member = imperial.toStdString();
    QCOMPARE(QString::fromStdString(convertBoxes(in, Units::Imperial, Units::Metric).*member), metric);
    // And back, to the imperial box's own precision (the round trip is as good as the metric text).
    TrajectoryInputs back;
    back.*member = metric.toStdString();
    const std::string again = convertBoxes(back, Units::Metric, Units::Imperial).*member;
    if (field == QLatin1String("MuzzleVel") && imperial == QLatin1String("2700"))
        QCOMPARE(again, std::string("2700"));
    if (field == QLatin1String("Temp") && imperial == QLatin1String("0"))
        QCOMPARE(again, std::string("0"));
    // Every box keeps the user's decimal mark: a leading box read "29,92" as 29 in de_DE.
    TrajectoryInputs de;
    de.*member = QString(imperial).replace('.', ',').toStdString();
    QCOMPARE(QString::fromStdString(convertBoxes(de, Units::Imperial, Units::Metric, {",", "."}).*member),
             QString(metric).replace('.', ','));
}

void tst_metric::exactOnTheWayIn()
{
    const Shot imperial = readShot(metricExample(), {}, Units::Metric);
    QCOMPARE(imperial.muzzleVelocityFps, feetFromMetres(822.96));
    QCOMPARE(imperial.bulletWeightGr, grainsFromGrams(10.9));
    QCOMPARE(imperial.sightHeightIn, inchesFromCentimetres(3.8));
    QCOMPARE(imperial.ballisticCoefficient, 0.523);
    TrajectoryInputs freezing = metricExample();
    freezing.Temp = "0";
    QCOMPARE(readShot(freezing, {}, Units::Metric).temperatureF, 32.0); // 0 °C is a real temperature
    freezing.Temp = "";
    QCOMPARE(readShot(freezing, {}, Units::Metric).temperatureF, 0.0); // an empty box asks for standard air

    // A number with no imperial double stays as typed, both ways, for the engine to refuse; it must
    // not read as "inf" or as the 0 that asks for standard air.
    TrajectoryInputs huge = metricExample();
    huge.Temp = "1e308";
    huge.FinDist = "1.7e308";
    QCOMPARE(readShot(huge, {}, Units::Metric).temperatureF, 1e308);
    QCOMPARE(convertBoxes(huge, Units::Metric, Units::Imperial).Temp, std::string("1e308"));
    QCOMPARE(convertBoxes(huge, Units::Metric, Units::Imperial).FinDist, std::string("1.7e308"));
    const MetricCommandOutcome refused = CalculateMetricTrajectoryCommand(huge);
    QVERIFY(!refused.table);
    QCOMPARE(refused.inputs.Temp, std::string("1e308"));
}

void tst_metric::standardAirWrittenBackInMetric()
{
    TrajectoryInputs in = metricExample();
    in.Elev = "1500";
    in.Temp = "";
    in.AtmPress = "0";
    const MetricCommandOutcome outcome = CalculateMetricTrajectoryCommand(in);
    QVERIFY(outcome.table);
    // The standard atmosphere at 1500 m: about 5.3 °C and 845.6 hPa.
    const double T = leadingNumber(outcome.inputs.Temp), P = leadingNumber(outcome.inputs.AtmPress);
    QVERIFY2(T > 4 && T < 7, outcome.inputs.Temp.c_str());
    QVERIFY2(P > 830 && P < 860, outcome.inputs.AtmPress.c_str());
}

void tst_metric::hostileBoxes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    const char* fields[] = {"FinDist", "DistInt", "MuzzleVel",    "BulWt",  "Temp",       "AtmPress", "Elev",
                            "PBD",     "SiteIn",  "CrossWindVel", "SiteHt", "ShootAngle", "BallCoef"};
    const char* texts[] = {"1e308",   "-1e308", "1e-320", "-0", "nan", "inf",   "99999999999999999999",
                           "-273.16", "0x10",   "",       " ",  "1,5", "3e2 m", "\xEF\xBC\x91"};
    for (const char* f : fields)
        for (const char* t : texts)
            QTest::addRow("%s=%s", f, t) << QString::fromLatin1(f) << QString::fromUtf8(t);
}

void tst_metric::hostileBoxes()
{
    // Whatever a metric box holds, the command refuses with a message or gives a table whose
    // every cell fits its column; converting the boxes either way never fails.
    QFETCH(QString, field);
    QFETCH(QString, text);
    const std::pair<const char*, std::string TrajectoryInputs::*> fields[] = {
        {"FinDist", &TrajectoryInputs::FinDist},     {"DistInt", &TrajectoryInputs::DistInt},
        {"MuzzleVel", &TrajectoryInputs::MuzzleVel}, {"BulWt", &TrajectoryInputs::BulWt},
        {"Temp", &TrajectoryInputs::Temp},           {"AtmPress", &TrajectoryInputs::AtmPress},
        {"Elev", &TrajectoryInputs::Elev},           {"PBD", &TrajectoryInputs::PBD},
        {"SiteIn", &TrajectoryInputs::SiteIn},       {"CrossWindVel", &TrajectoryInputs::CrossWindVel},
        {"SiteHt", &TrajectoryInputs::SiteHt},       {"ShootAngle", &TrajectoryInputs::ShootAngle},
        {"BallCoef", &TrajectoryInputs::BallCoef}};
    TrajectoryInputs in = metricExample();
    for (const auto& [name, member] : fields)
        if (field == QLatin1String(name))
            in.*member = text.toStdString();
    const MetricCommandOutcome outcome = CalculateMetricTrajectoryCommand(in);
    if (outcome.table) {
        for (const GridRow& row : outcome.table->grid)
            for (const std::string& cell : row)
                QVERIFY2(cell.size() <= MaxCellChars, cell.c_str());
        if (outcome.table->pointBlankText)
            QVERIFY(outcome.table->pointBlankText->size() <= MaxCellChars + 2 + in.FinDist.size());
    } else {
        QVERIFY(!outcome.messages.empty());
    }
    for (const Units from : {Units::Imperial, Units::Metric}) {
        const TrajectoryInputs converted =
            convertBoxes(in, from, from == Units::Metric ? Units::Imperial : Units::Metric);
        for (const auto& [name, member] : fields)
            QVERIFY2((converted.*member).size() <= 400, name);
    }
}

QTEST_APPLESS_MAIN(tst_metric)
#include "tst_metric.moc"
