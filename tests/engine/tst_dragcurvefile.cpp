// Measured drag curves: the files read and refused, the spline through points anywhere on the Mach
// axis, and the curve flown scaled by a coefficient or with the bullet's own reference.
#include "engine/files/dragcurvefile.h"
#include "engine/files/library.h"
#include "engine/files/riflefile.h"
#include "engine/flight/dragtables.h"
#include "engine/flight/flighteffects.h"
#include "engine/flight/tablemodel.h"
#include "engine/flight/trajectory.h"
#include "engine/read/checks.h"
#include "engine/read/shot.h"
#include "tablereference.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstring>

using namespace engine;
using tablereference::longRange;

Q_DECLARE_METATYPE(engine::TrajectoryInputs)
Q_DECLARE_METATYPE(engine::FlightEffects)
Q_DECLARE_METATYPE(engine::RefusalCode)
Q_DECLARE_METATYPE(engine::BoxId)

namespace {

std::string shortest(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The G7 table's points written out as a file in one of the layouts.
std::string g7File(const QString& layout)
{
    std::string text;
    if (layout == QLatin1String("csv header"))
        text = "Mach,Cd\n";
    if (layout == QLatin1String("radar"))
        text = "BRL, G7 standard projectile, 0.0101, 0.00782, 0.0310, Radar Data\n";
    for (const DragPoint& p : DragTable(DragModel::G7)) {
        if (layout == QLatin1String("radar"))
            text += shortest(p.Cd) + "\t" + shortest(p.Mach) + "\n";
        else if (layout == QLatin1String("semicolons, CRLF"))
            text += shortest(p.Mach) + "; " + shortest(p.Cd) + "\r\n";
        else
            text += shortest(p.Mach) + "," + shortest(p.Cd) + "\n";
    }
    return text;
}

std::shared_ptr<const MeasuredCurve> loaded(std::string_view text, std::string_view name = "curve.csv")
{
    const DragCurveReading reading = readDragCurve(text, name);
    if (!reading.curve)
        qFatal("refused: %s", reading.reason.c_str());
    return reading.curve;
}

TrajectoryResult table(const TrajectoryInputs& in)
{
    TrajectoryOutcome outcome = CalcTrajectory(in);
    if (!outcome.table)
        qFatal("refused: %s", outcome.messages.empty() ? "" : outcome.messages.front().text.c_str());
    return *outcome.table;
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// A stand-in for McCoy's radar measurements of the .308 168 gr match bullet ("Modern Exterior
// Ballistics", Schiffer, 1999): his published points could not be written out here reliably, so
// these are NOT his. They are the G7 function joined by straight lines, times the form factor of a
// G7 coefficient of .22 at this bullet's sectional density (1.150), with a drift of 1 % over Mach,
// sampled at irregular Mach numbers as radar rows are: a curve shaped like a real long boat-tail
// bullet's, whose right answer is known.
constexpr const char* Substitute308Radar = "BRL, Substitute .308 168 gr match, 0.010886, 0.0078232, 0.0309, "
                                           "Radar Data\n"
                                           "0.1361\t0.5\n0.1373\t0.6\n0.1394\t0.7\n0.1427\t0.78\n"
                                           "0.1492\t0.84\n0.1599\t0.88\n0.1772\t0.91\n0.2083\t0.935\n"
                                           "0.2564\t0.955\n0.3204\t0.97\n0.3785\t0.985\n0.4335\t1\n"
                                           "0.4477\t1.015\n0.4584\t1.035\n0.4599\t1.06\n0.4576\t1.1\n"
                                           "0.4525\t1.15\n0.4442\t1.22\n0.4329\t1.3\n0.4153\t1.4\n"
                                           "0.3956\t1.5\n0.3751\t1.62\n0.3616\t1.75\n0.3529\t1.9\n"
                                           "0.3411\t2.05\n0.3265\t2.2\n0.3180\t2.35\n0.3128\t2.5\n"
                                           "0.3022\t2.65\n0.2888\t2.8\n0.2788\t3\n";

} // namespace

class TestDragCurveFile : public QObject {
    Q_OBJECT
private slots:
    void g7FromAFileFliesTheG7Table_data();
    void g7FromAFileFliesTheG7Table();
    void g7FromAFileTakesTheEffects_data();
    void g7FromAFileTakesTheEffects();
    void radarCurveFliesLikeItsG7Coefficient();
    void curveKeepsItsPointsAndShape_data();
    void curveKeepsItsPointsAndShape();
    void refusedFiles_data();
    void refusedFiles();
    void refusedFlights_data();
    void refusedFlights();
    void ownReferenceReadsNoCoefficient();
    void curveTravelsInARifleFile_data();
    void curveTravelsInARifleFile();
};

void TestDragCurveFile::g7FromAFileFliesTheG7Table_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("CSV with a header") << "csv header";
    QTest::newRow("CSV without a header") << "csv";
    QTest::newRow("semicolons and CRLF") << "semicolons, CRLF";
    QTest::newRow("radar data, Cd before Mach") << "radar";
}

void TestDragCurveFile::g7FromAFileFliesTheG7Table()
{
    QFETCH(QString, layout);
    TrajectoryInputs curve = longRange("curve", "0.263");
    curve.Curve.measured = loaded(g7File(layout));
    QVERIFY(curve.Curve.measured->curve().gridded);
    const TrajectoryResult fromFile = table(curve);
    const TrajectoryResult g7 = table(longRange("G7", "0.263"));
    QCOMPARE(fromFile.model, DragModel::Measured);
    QCOMPARE(fromFile.NumRows, g7.NumRows);
    for (auto column : {&TrajectoryResult::TrajDist, &TrajectoryResult::TrajTime, &TrajectoryResult::TrajVel,
                        &TrajectoryResult::TrajEnergy, &TrajectoryResult::TrajDrop,
                        &TrajectoryResult::TrajPath, &TrajectoryResult::TrajDrift})
        QVERIFY(sameBits(fromFile.*column, g7.*column));
    QCOMPARE(fromFile.pointBlankText, g7.pointBlankText);
}

void TestDragCurveFile::g7FromAFileTakesTheEffects_data()
{
    QTest::addColumn<FlightEffects>("effects");
    FlightEffects spin;
    spin.twist = 10;
    spin.bulletDiameter = 0.308;
    spin.bulletLength = 1.215;
    QTest::newRow("spin drift and jump") << spin;
    FlightEffects earth;
    earth.latitude = 45;
    earth.azimuth = 90;
    QTest::newRow("the turning Earth") << earth;
    FlightEffects tilted;
    tilted.cant = 5;
    tilted.windZones = {{900, 10 * 5280.0 / 3600, M_PI / 2}};
    tilted.airAlongPath = true;
    QTest::newRow("cant, a far wind and the air along the path") << tilted;
}

// The curve goes with the boxes into the record the flight reads, effects and all.
void TestDragCurveFile::g7FromAFileTakesTheEffects()
{
    QFETCH(FlightEffects, effects);
    TrajectoryInputs curve = longRange("curve", "0.263");
    curve.Curve.measured = loaded(g7File(QStringLiteral("csv")));
    const TrajectoryOutcome fromFile = CalcTableTrajectory(readShot(curve), DefaultTolerance, effects);
    const TrajectoryOutcome g7 =
        CalcTableTrajectory(readShot(longRange("G7", "0.263")), DefaultTolerance, effects);
    QVERIFY(fromFile.table && g7.table);
    QCOMPARE(fromFile.table->model, DragModel::Measured);
    QCOMPARE(fromFile.table->NumRows, g7.table->NumRows);
    // And the effects were flown: some column is not the plain flight's.
    const TrajectoryResult plain = table(longRange("G7", "0.263"));
    bool changed = false;
    for (auto column : {&TrajectoryResult::TrajVel, &TrajectoryResult::TrajPath, &TrajectoryResult::TrajDrift,
                        &TrajectoryResult::TrajSpinDrift, &TrajectoryResult::TrajCoriolisDrift,
                        &TrajectoryResult::TrajCoriolisRise}) {
        QVERIFY(sameBits((*fromFile.table).*column, (*g7.table).*column));
        changed = changed || !sameBits((*fromFile.table).*column, plain.*column);
    }
    QVERIFY(changed);
}

// The radar file flown with its own reference (the coefficient is the sectional density) against a
// G7 table of the coefficient it is known to match: the come-up at 1000 yards within 0.35 MOA.
void TestDragCurveFile::radarCurveFliesLikeItsG7Coefficient()
{
    const std::shared_ptr<const MeasuredCurve> radar = loaded(Substitute308Radar, "m308.txt");
    QCOMPARE(QString::fromStdString(radar->name()), QStringLiteral("Substitute .308 168 gr match"));
    QVERIFY(std::abs(radar->massGrains() - 168) < 0.01);
    QVERIFY(std::abs(radar->diameterInches() - 0.308) < 1e-6);
    QVERIFY(!radar->curve().gridded);

    TrajectoryInputs own = longRange("curve", "0");
    own.MuzzleVel = "2650";
    own.Curve = {radar, true};
    TrajectoryInputs g7 = longRange("G7", "0.22");
    g7.MuzzleVel = "2650";
    const TrajectoryResult measured = table(own);
    const TrajectoryResult reference = table(g7);
    QCOMPARE(measured.NumRows, 10);
    QCOMPARE(reference.NumRows, 10);
    const double moaAt1000 = 1000 * 36 * std::tan(M_PI / 180 / 60);
    const double apart = std::abs(measured.TrajPath[10] - reference.TrajPath[10]) / moaAt1000;
    QVERIFY2(apart < 0.35, qPrintable(QString::number(apart) + " MOA apart"));
    // Not the G7 table itself: the drift shows.
    QVERIFY(apart > 0.001);
}

void TestDragCurveFile::curveKeepsItsPointsAndShape_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("irregular Machs") << QString::fromLatin1(Substitute308Radar);
    QTest::newRow("past Mach 5") << "Mach,Cd\n0.5,0.3\n2,0.28\n4.9,0.2\n5.3,0.18\n7.25,0.17\n";
    QTest::newRow("two rows: a line") << "0.8,0.2\n1.6,0.4\n";
    QTest::newRow("a steep rise between few points") << "0.9,0.12\n0.95,0.2\n1.0,0.4\n1.2,0.38\n";
    QTest::newRow("many points in one cell")
        << "1,0.30\n1.001,0.31\n1.002,0.33\n1.003,0.32\n1.01,0.30\n3,0.2\n";
}

// At each point the curve is the point's Cd; between two points it stays between them (the monotone
// cubic), whichever cell of the Mach axis the pair falls in; outside the points it keeps the end's.
void TestDragCurveFile::curveKeepsItsPointsAndShape()
{
    QFETCH(QString, file);
    const std::shared_ptr<const MeasuredCurve> m = loaded(file.toStdString());
    const DragCurve& c = m->curve();
    const std::span<const DragPoint> p = m->points();
    for (std::size_t i = 0; i < p.size(); ++i) {
        QCOMPARE(c.Cd(p[i].Mach), p[i].Cd);
        if (i + 1 == p.size())
            break;
        const double low = std::min(p[i].Cd, p[i + 1].Cd), high = std::max(p[i].Cd, p[i + 1].Cd);
        for (int k = 1; k < 16; ++k) {
            const double mach = p[i].Mach + (p[i + 1].Mach - p[i].Mach) * k / 16;
            const double cd = c.Cd(mach);
            QVERIFY2(cd >= low - 1e-12 && cd <= high + 1e-12,
                     qPrintable(QStringLiteral("Mach %1: %2").arg(mach).arg(cd)));
        }
    }
    QCOMPARE(c.Cd(p.front().Mach / 2), p.front().Cd);
    QCOMPARE(c.Cd(-1), p.front().Cd);
    QCOMPARE(c.Cd(p.back().Mach + 10), p.back().Cd);
    QCOMPARE(c.Cd(1e300), p.back().Cd);
}

void TestDragCurveFile::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << "it holds no rows of Mach and Cd";
    QTest::newRow("a header alone") << QByteArray("Mach,Cd\n\n") << "it holds no rows of Mach and Cd";
    QTest::newRow("one row") << QByteArray("Mach,Cd\n0.9,0.2\n")
                             << "it holds one row: a curve needs two or more";
    QTest::newRow("Mach going down") << QByteArray("0.5,0.2\n0.9,0.3\n0.8,0.4\n")
                                     << "line 3: the Mach number is not above the row before's";
    QTest::newRow("Mach repeated after a blank line")
        << QByteArray("Mach,Cd\n0.5,0.2\n\n0.5,0.3\n")
        << "line 4: the Mach number is not above the row before's";
    QTest::newRow("negative Cd") << QByteArray("0.5,0.2\n0.6,-0.01\n")
                                 << "line 2: the drag coefficient is below 0";
    QTest::newRow("negative Mach") << QByteArray("-0.5,0.2\n0.6,0.1\n")
                                   << "line 1: the Mach number is below 0";
    QTest::newRow("three columns") << QByteArray("0.5,0.2\n0.6,0.2,7\n")
                                   << "line 2: a row must be two numbers, Mach and Cd";
    QTest::newRow("a word among the rows")
        << QByteArray("0.5,0.2\nfast,0.3\n") << "line 2: a row must be two numbers, Mach and Cd";
    QTest::newRow("a decimal comma") << QByteArray("0,5;0,2\n0,6;0,3\n0,7;0,3\n")
                                     << "line 2: a row must be two numbers, Mach and Cd";
    QTest::newRow("a Cd past any number")
        << QByteArray("0.5,0.2\n0.6,1e999\n") << "line 2: a row must be two numbers, Mach and Cd";
    QByteArray rows;
    for (int i = 0; i <= 1000; ++i)
        rows += QByteArray::number(0.01 * i, 'f', 2) + ",0.3\n";
    QTest::newRow("1001 rows") << rows << "line 1001: a curve holds at most 1000 rows";
    QTest::newRow("over 1 MiB") << QByteArray("0.5,0.2\n0.6,0.3\n") + QByteArray(1024 * 1024, ' ')
                                << "it is larger than 1 MiB";
    QTest::newRow("a NUL byte") << QByteArray("0.5,0.2\n0.6\0,0.3\n", 17) << "line 2: it is not a text file";
    QTest::newRow("not UTF-8") << QByteArray("0.5,0.2\n0.6,0.3\n\xff\xfe\x01")
                               << "line 3: it is not a text file";
    QTest::newRow("radar row with a comma")
        << QByteArray("BRL, x, 0.0109, 0.0078, 0.031, Radar Data\n0.2,0.5\n")
        << "line 2: a row must be a Cd and a Mach number separated by a tab";
    QTest::newRow("radar heading without a mass")
        << QByteArray("BRL, x, heavy, 0.0078, 0.031, Radar Data\n")
        << "line 1: the mass and the diameter must be numbers above 0";
    QTest::newRow("radar heading cut short")
        << QByteArray("BRL, x, Radar Data\n0.2\t0.5\n")
        << "line 1: radar data must begin \"BRL, name, mass kg, diameter m, length m, Radar Data\"";
}

void TestDragCurveFile::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const DragCurveReading reading =
        readDragCurve(std::string_view(bytes.constData(), std::size_t(bytes.size())), "drag.csv");
    QVERIFY(!reading.curve);
    QCOMPARE(QString::fromStdString(reading.reason), reason);
    QCOMPARE(QString::fromStdString(dragCurveRefusalText("/tmp/drag.csv", reading.reason)),
             "\"/tmp/drag.csv\" cannot be loaded as a drag curve: " + reason + ". Nothing was changed.");
}

void TestDragCurveFile::refusedFlights_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<QString>("message");
    QTest::addColumn<RefusalCode>("code");
    QTest::addColumn<BoxId>("box");
    using C = RefusalCode;
    const std::shared_ptr<const MeasuredCurve> csv = loaded(g7File(QStringLiteral("csv")));
    const std::shared_ptr<const MeasuredCurve> radar = loaded(Substitute308Radar);
    TrajectoryInputs in = longRange("curve", "0.263");
    QTest::newRow("no curve loaded") << in << refusal::NoDragCurve << C::NoDragCurve << BoxId::DragModel;
    in.Curve = {csv, false};
    in.BallCoef = "0";
    QTest::newRow("scaled by a coefficient of 0")
        << in << refusal::TableCoefficient << C::TableCoefficient << BoxId::BallCoef;
    in.Curve = {csv, true};
    QTest::newRow("own reference without a diameter")
        << in << refusal::CurveOwnReferenceDiameter << C::CurveOwnReferenceDiameter << BoxId::DragModel;
    in.Curve = {radar, true};
    in.BulWt = "0";
    QTest::newRow("own reference without a weight")
        << in << refusal::CurveOwnReferenceWeight << C::CurveOwnReferenceWeight << BoxId::BulWt;
    in.BulWt = "168";
    in.BCBands = "[[0.5, 0, null]]";
    QTest::newRow("bands with a curve")
        << in << refusal::BandsNeedTable << C::BandsNeedTable << BoxId::BCBands;
}

void TestDragCurveFile::refusedFlights()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(QString, message);
    QFETCH(RefusalCode, code);
    QFETCH(BoxId, box);
    const ShotCheck check = checkShot(readShot(in));
    QVERIFY(check.refusal);
    QCOMPARE(*check.refusal, (BoxRefusal{code, box}));
    const CalculateCommandOutcome outcome = CalculateTrajectoryCommand(in);
    QVERIFY(!outcome.table);
    QCOMPARE(outcome.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(outcome.messages[0].text), message);
    QCOMPARE(outcome.messages[0].icon, Icon::Warning);
}

// With its own reference the coefficient box is not read, by the command's checks or the flight.
void TestDragCurveFile::ownReferenceReadsNoCoefficient()
{
    TrajectoryInputs in = longRange("curve", "0");
    in.Curve = {loaded(Substitute308Radar), true};
    const CalculateCommandOutcome empty = CalculateTrajectoryCommand(in);
    QVERIFY(empty.table);
    QVERIFY(empty.messages.empty());
    in.BallCoef = "1.5";
    const CalculateCommandOutcome other = CalculateTrajectoryCommand(in);
    QVERIFY(other.table);
    QVERIFY(sameBits(empty.table->TrajPath, other.table->TrajPath));
}

QTEST_APPLESS_MAIN(TestDragCurveFile)

void TestDragCurveFile::curveTravelsInARifleFile_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<bool>("library"); // through the rifle library as well as the file
    TrajectoryInputs radar = longRange("curve", "0");
    radar.Curve = {loaded(Substitute308Radar, "m308.txt"), true};
    TrajectoryInputs scaled = longRange("curve", "0.22");
    scaled.Curve = {radar.Curve.measured, false};
    // Every point's last digit: the G7 table's points computed, not typed.
    TrajectoryInputs computed = longRange("curve", "0.263");
    std::string csv;
    for (const DragPoint& p : DragTable(DragModel::G7))
        csv += shortest(p.Mach * (1 + 1e-13)) + "," + shortest(p.Cd / 3) + "\n";
    computed.Curve = {loaded(csv), false};
    for (const bool library : {false, true}) {
        const char* via = library ? ", through the library" : "";
        QTest::addRow("radar data with its own reference%s", via) << radar << library;
        QTest::addRow("radar data scaled by a coefficient%s", via) << scaled << library;
        QTest::addRow("points to their last digit%s", via) << computed << library;
    }
}

// A curve saved in a rifle file (or the library) comes back as the same curve, and flies bit for
// bit as the one loaded from its file.
void TestDragCurveFile::curveTravelsInARifleFile()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(bool, library);
    Rifle rifle;
    rifle.inputs = in;
    std::string file = writeRifleFile(rifle);
    if (library) {
        RifleLibrary kept;
        kept.Rifles.push_back(libraryRifleOf(rifle, "Tikka", "168 SMK"));
        const LibraryReading read = readRifleLibrary(writeRifleLibrary(kept));
        QVERIFY2(read.library, read.reason.c_str());
        file = writeRifleFile(rifleOf(read.library->Rifles[0], 0));
    }
    const RifleReading back = readRifleFile(file);
    QVERIFY2(back.rifle, back.reason.c_str());
    const CurveInUse& curve = back.rifle->inputs.Curve;
    QVERIFY(curve.measured && curve.measured != in.Curve.measured);
    QVERIFY(curve == in.Curve);
    QCOMPARE(curve.measured->curve().gridded, in.Curve.measured->curve().gridded);
    const TrajectoryResult before = table(in);
    const TrajectoryResult after = table(back.rifle->inputs);
    for (auto column : {&TrajectoryResult::TrajTime, &TrajectoryResult::TrajVel, &TrajectoryResult::TrajPath,
                        &TrajectoryResult::TrajDrop, &TrajectoryResult::TrajDrift})
        QVERIFY(sameBits(before.*column, after.*column));
    // Kept beside another model, it is still there to go back to.
    rifle.inputs.DragModel = "G7";
    rifle.inputs.BallCoef = "0.22";
    const RifleReading beside = readRifleFile(writeRifleFile(rifle));
    QVERIFY2(beside.rifle, beside.reason.c_str());
    QVERIFY(beside.rifle->inputs.Curve == in.Curve);
}

#include "tst_dragcurvefile.moc"
