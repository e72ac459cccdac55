// korvane-cli: exit codes, where messages go, the text, CSV, JSON and range-card forms, and numbers
// that read back to the engine's own doubles.
#include "app/cli.h"

#include "engine/files/dragcurvefile.h"
#include "engine/files/riflefile.h"
#include "engine/output/columns.h"
#include "engine/output/metric.h"
#include "engine/read/checks.h"

#include "../the308.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sstream>
#include <sys/stat.h>

namespace {

struct Run {
    int code = -1;
    std::string out;
    std::string err;
};

Run runCli(const QStringList& args)
{
    std::vector<std::string> list;
    for (const QString& a : args)
        list.push_back(a.toStdString());
    std::ostringstream out, err;
    Run r;
    r.code = cli::run(list, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

const QStringList plate = {"hit", "--MuzzleVel", "2700", "--BallCoef", "0.263", "--model", "G7",   "--BulWt",
                           "168", "--FinDist",   "1000", "--DistInt",  "100",   "--Group", "0.75", "--MVSD",
                           "10",  "--RangeSD",   "5",    "--WindSD",   "2"};

const QStringList example = {"trajectory", "--MuzzleVel",    "2700", "--BallCoef",     "0.4", "--BulWt",
                             "150",        "--CrossWindVel", "10",   "--CrossWindAng", "90"};

// The worked case of the308.h, fired at `azimuth` degrees.
QStringList the308Args(const QString& azimuth)
{
    return {"trajectory", "--model",        "G7",    "--BallCoef",     "0.223", "--BulWt",
            "168",        "--MuzzleVel",    "2650",  "--BulDia",       ".308",  "--BulLen",
            "1.215",      "--Twist",        "10",    "--TwistDir",     "right", "--SiteIn",
            "100",        "--CrossWindVel", "10",    "--CrossWindAng", "270",   "--Latitude",
            "45",         "--Azimuth",      azimuth, "--FinDist",      "1000",  "--DistInt",
            "100",        "--format",       "json"};
}

QJsonObject json(const std::string& text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("not JSON: %s\n%s", qPrintable(error.errorString()), text.c_str());
    return doc.object();
}

bool sameDoubles(const QJsonArray& array, const std::vector<double>& values)
{
    if (std::size_t(array.size()) != values.size())
        return false;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const double v = array[i].toDouble();
        if (!array[i].isDouble() || std::memcmp(&v, &values[std::size_t(i)], sizeof v) != 0)
            return false;
    }
    return true;
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void wholeFlightOfThe308();
    void zeroOffsetOption();
    void wholeFlightRefusals_data();
    void wholeFlightRefusals();
    void exitCodes_data();
    void exitCodes();
    void textTable();
    void csvTable();
    void csvLinesEndInCrLf_data();
    void csvLinesEndInCrLf();
    void rangeCard_data();
    void rangeCard();
    void cardForTheDay_data();
    void cardForTheDay();
    void cardBoxesRefused_data();
    void cardBoxesRefused();
    void zeroAtFineSteps_data();
    void zeroAtFineSteps();
    void jsonTable();
    void jsonDragTable();
    void jsonRefusal();
    void dragTableEndsAtTheLastRowReached_data();
    void dragTableEndsAtTheLastRowReached();
    void saysWhatItRead_data();
    void saysWhatItRead();
    void jsonCoefficient();
    void invalidUtf8IsAUsageError_data();
    void invalidUtf8IsAUsageError();
    void jsonIsValidUtf8ForEveryHighByte();
    void rifleFile();
    void rifleFileRefused_data();
    void rifleFileRefused();
    void dragCurve_data();
    void dragCurve();
    void textFromFilesIsEscapedOnStandardError_data();
    void textFromFilesIsEscapedOnStandardError();
    void metricUnits();
    void metricRifleFile();
    void hitChances();
    void cardAsFiles();
    void hitRefused_data();
    void hitRefused();
};

// The worked case in korvane-cli: a stability factor by Miller's rule, a spin drift to the right
// growing with the time of flight by Litz's, a Coriolis drift to the right at latitude 45, an east
// shot higher than a west one; the totals hold each part, and a rifle file flies the same.
void TestCli::wholeFlightOfThe308()
{
    const Run north = runCli(the308Args("0"));
    QCOMPARE(north.code, 0);
    const QJsonObject o = json(north.out);
    const double sg = o["StabilityFactor"].toDouble();
    QVERIFY2(std::abs(sg - the308::millerStability()) < 0.005 * sg, qPrintable(QString::number(sg)));
    QCOMPARE(o["Stability"].toString(), QStringLiteral("stable"));
    QVERIFY(o["JumpMoa"].isDouble());
    const QJsonArray time = o["TrajTime"].toArray(), spin = o["TrajSpinDrift"].toArray();
    const QJsonArray coriolis = o["TrajCoriolisDrift"].toArray(), drift = o["TrajDrift"].toArray();
    QCOMPARE(spin.size(), qsizetype(11));
    for (qsizetype k = 1; k < spin.size(); ++k) {
        const double litz = the308::litzSpinDrift(sg, time[k].toDouble());
        QVERIFY2(std::abs(spin[k].toDouble() - litz) < 0.01 * litz + 0.01, qPrintable(QString::number(k)));
        QVERIFY(spin[k].toDouble() > spin[k - 1].toDouble());
    }
    const double flat = the308::flatCoriolisDrift(3000, time[10].toDouble());
    QVERIFY2(coriolis[10].toDouble() > 0.6 * flat && coriolis[10].toDouble() < flat,
             qPrintable(QString::number(coriolis[10].toDouble())));
    // Without the spin and the Earth the drift is the wind's alone: the total is the sum of parts.
    QStringList still = the308Args("0");
    for (const char* option : {"--Twist", "--Latitude"})
        still[still.indexOf(QString::fromLatin1(option)) + 1] = QString();
    const QJsonObject windOnly = json(runCli(still).out);
    QCOMPARE(windOnly["TrajSpinDrift"].toArray().size(), qsizetype(0));
    QVERIFY(windOnly["StabilityFactor"].isNull());
    for (qsizetype k = 0; k < drift.size(); ++k)
        QVERIFY(std::abs(drift[k].toDouble() - windOnly["TrajDrift"].toArray()[k].toDouble() -
                         spin[k].toDouble() - coriolis[k].toDouble()) < 0.02);
    // The text shows the parts' columns and the stability beside the point-blank range.
    QStringList text = the308Args("0");
    text.removeLast();
    text.removeLast();
    const Run shown = runCli(text);
    QVERIFY(shown.out.find("Spin drift, in  Coriolis drift, in  Coriolis rise, in") != std::string::npos);
    QVERIFY(shown.out.find("\nStability factor: " + engine::formatNumber(sg, "0.00") + ", stable\n") !=
            std::string::npos);

    const QJsonObject east = json(runCli(the308Args("90")).out), west = json(runCli(the308Args("270")).out);
    QVERIFY(east["TrajCoriolisRise"].toArray()[10].toDouble() > 0);
    QVERIFY(west["TrajCoriolisRise"].toArray()[10].toDouble() < 0);
    QVERIFY(east["TrajPath"].toArray()[10].toDouble() > west["TrajPath"].toArray()[10].toDouble() + 1);

    // A rifle file holding the same boxes flies the same flight.
    engine::Rifle rifle;
    const QStringList args = the308Args("0");
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const std::string key = args[i].mid(2).toStdString();
        for (const engine::BoxRow& b : engine::Boxes)
            if (key == b.key)
                rifle.inputs.*b.field = args[i + 1].toStdString();
    }
    rifle.inputs.DragModel = "G7";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("the308.korvane"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(engine::writeRifleFile(rifle)));
    file.close();
    QCOMPARE(runCli({"trajectory", "--rifle", path, "--format", "json"}).out, north.out);
}

void TestCli::wholeFlightRefusals_data()
{
    QTest::addColumn<QStringList>("changes"); // option, text, ...
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");
    QTest::newRow("a twist without the length")
        << QStringList{"--BulLen", ""} << 1 << "fill in \"Bullet length, in\"";
    QTest::newRow("a length shorter than the diameter")
        << QStringList{"--BulLen", "0.3"} << 1 << "\"Bullet length, in\" must be empty or hold a length";
    QTest::newRow("a latitude beyond the pole") << QStringList{"--Latitude", "-91"} << 1 << "\"Latitude, °\"";
    QTest::newRow("a wind zone beyond the final distance")
        << QStringList{"--WindZone", "1001:5:90"} << 1 << "\"Second wind from, yds\"";
    QTest::newRow("a wind zone before the one above it")
        << QStringList{"--WindZone", "500:5:90", "--WindZone", "400:5:90"} << 1 << "\"Third wind from, yds\"";
    QTest::newRow("metric: a wind zone beyond the final distance")
        << QStringList{"--units",   "metric", "--MuzzleVel", "808",
                       "--FinDist", "300",    "--WindZone",  "301:2:90"}
        << 1 << "\"Second wind from, m\"";
    QTest::newRow("a wind zone of two parts")
        << QStringList{"--WindZone", "500:5"} << 2 << "FROM:SPEED:ANGLE";
    QTest::newRow("three wind zones")
        << QStringList{"--WindZone", "1:1:1", "--WindZone", "2:2:2", "--WindZone", "3:3:3"} << 2
        << "at most 2";
    QTest::newRow("a twist for the closed form")
        << QStringList{"--model", "closed-form"} << 2 << "applies to --model G1 or G7 only";
    QTest::newRow("air of neither kind") << QStringList{"--Air", "thin"} << 1 << "\"Air\" must be";
    QTest::newRow("a zero offset of three parts") << QStringList{"--ZeroOffset", "1:2:3"} << 2 << "UP:RIGHT";
    QTest::newRow("a zero offset without its height") << QStringList{"--ZeroOffset", ":2"} << 2 << "UP:RIGHT";
    QTest::newRow("a zero offset past a tenth of the distance")
        << QStringList{"--ZeroOffset", "0:5000"} << 1 << "\"Zero hit right of aim, in\"";
    QTest::newRow("a zero barometer no place has")
        << QStringList{"--ZeroAtmPress", "40"} << 1 << "\"Zero barometer, in Hg\"";
    QTest::newRow("the zero's air for the closed form")
        << QStringList{"--model", "closed-form", "--ZeroTemp", "20"} << 2 << "--ZeroTemp applies to --model";
}

// --ZeroOffset UP:RIGHT lays the line of sight so the zero hit there: at the sight-in distance the
// path is UP and the drift RIGHT, and both grow along the line from the muzzle.
void TestCli::zeroOffsetOption()
{
    const Run r =
        runCli({"trajectory", "--MuzzleVel", "2700", "--BallCoef", "0.4", "--BulWt", "150", "--SiteIn", "100",
                "--FinDist", "300", "--DistInt", "100", "--ZeroOffset", "2:-1", "--format", "json"});
    QCOMPARE(r.code, 0);
    const QJsonObject table = json(r.out);
    const QJsonArray path = table["TrajPath"].toArray(), drift = table["TrajDrift"].toArray();
    QVERIFY(std::abs(path[1].toDouble() - 2) < 1e-9);
    QVERIFY(std::abs(drift[1].toDouble() + 1) < 1e-9);
    QVERIFY(std::abs(drift[3].toDouble() + 3) < 1e-9);
    // The height may be given alone.
    QCOMPARE(runCli({"trajectory", "--MuzzleVel", "2700", "--BallCoef", "0.4", "--ZeroOffset", "1"}).code, 0);
}

// One message naming the box, or a usage error; nothing computed.
void TestCli::wholeFlightRefusals()
{
    QFETCH(QStringList, changes);
    QFETCH(int, code);
    QFETCH(QString, said);
    QStringList args = the308Args("0");
    for (qsizetype i = 0; i + 1 < changes.size(); i += 2) {
        const qsizetype at = args.indexOf(changes[i]);
        if (at > 0 && changes[i] != "--WindZone")
            args[at + 1] = changes[i + 1];
        else
            args << changes[i] << changes[i + 1];
    }
    const Run r = runCli(args);
    QCOMPARE(r.code, code);
    QVERIFY2(QString::fromStdString(r.err).contains(said), r.err.c_str());
    if (code == 1)
        QCOMPARE(json(r.out)["ran"].toBool(), false);
}

void TestCli::exitCodes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // expected in standard output
    QTest::addColumn<QString>("err"); // expected in standard error
    QTest::newRow("worked example") << example << 0 << "Point Blank Range, yd: 265"
                                    << "";
    QTest::newRow("coefficient") << QStringList{"bc",   "--MuzzleVelocity", "2910", "--Velocity",
                                                "2617", "--Distance",       "100"}
                                 << 0 << ".315\n"
                                 << "";
    QTest::newRow("option=value form")
        << QStringList{"bc", "--MuzzleVelocity=3000", "--Velocity=2400", "--Distance=300"} << 0 << ".455\n"
        << "";
    QTest::newRow("defaults stop at the muzzle velocity") << QStringList{"trajectory"} << 1 << ""
                                                          << "Muzzle VelocityMust be > 0";
    QTest::newRow("engine refusal") << QStringList{"trajectory", "--MuzzleVel", "2700",  "--BallCoef",
                                                   "0.4",        "--SiteHt",    "1.5 in"}
                                    << 1 << ""
                                    << "warning: \"Sight Height, in\" must hold a number of inches.";
    QTest::newRow("corrections are told, and the table follows")
        << QStringList{"trajectory", "--MuzzleVel", "4500", "--BallCoef", "0.4", "--FinDist",
                       "2500",       "--DistInt",   "100",  "--SiteIn",   "210"}
        << 0 << "2000"
        << "Maximum Distance = 2000 yds\nMaximum Muzzle Velocity=4400 ft/s\nwarning: Site in distance";
    QTest::newRow("a value that starts with a minus")
        << QStringList{"trajectory", "--MuzzleVel", "2700", "--BallCoef", "0.4", "--Temp", "-10"} << 0
        << "Point Blank Range"
        << "";
    // A head wind equal to the muzzle velocity gave an all-zero table, exit 0 and "> 300".
    QTest::newRow("head wind that stops the bullet")
        << QStringList{"trajectory", "--MuzzleVel",    "100", "--BallCoef", "0.4", "--CrossWindVel",
                       "100",        "--CrossWindAng", "180"}
        << 1 << ""
        << "warning: The muzzle velocity less the head wind";
    QTest::newRow("negative weight") << QStringList{"trajectory", "--MuzzleVel", "2700", "--BallCoef",
                                                    "0.4",        "--BulWt",     "-150"}
                                     << 1 << ""
                                     << "warning: \"Bullet Weight, grains\" must hold a weight";
    // A warning that the sight-in moves to 0, then a table with no line of sight and exit 0.
    QTest::newRow("sight-in the interval would move to the muzzle")
        << (QStringList(example) << "--SiteIn"
                                 << "100"
                                 << "--DistInt"
                                 << "500")
        << 1 << ""
        << "warning: \"Sight in Dist, yd\" must hold 0 or a distance of more than half the interval";
    QTest::newRow("a drag table zeroed where the shooter put it") << (QStringList(example) << "--model"
                                                                                           << "G7"
                                                                                           << "--BallCoef"
                                                                                           << "0.2"
                                                                                           << "--SiteIn"
                                                                                           << "100"
                                                                                           << "--DistInt"
                                                                                           << "30")
                                                                  << 0 << "Point Blank Range"
                                                                  << "";
    QTest::newRow("sea-level barometer high up")
        << QStringList{"trajectory", "--MuzzleVel", "2700", "--BallCoef", "0.4", "--Elev", "25000"} << 1 << ""
        << "warning: \"Elevation, ft\" and \"Barometer, in Hg\" must agree";
    QTest::newRow("coefficient not numeric") << QStringList{"bc", "--Velocity", ""} << 1 << ""
                                             << "warning: All entries must be numeric";
    // 2700 ft/s left of 2600 gave a coefficient of 88.74.
    QTest::newRow("coefficient from a velocity that rose")
        << QStringList{"bc", "--MuzzleVelocity", "2600", "--Velocity", "2700", "--Distance", "100"} << 1 << ""
        << "warning: \"Final Velocity\" must hold a velocity "
           "below the muzzle velocity";
    QTest::newRow("unknown option") << QStringList{"trajectory", "--Bogus", "1"} << 2 << ""
                                    << "unknown option --Bogus";
    QTest::newRow("missing value") << QStringList{"trajectory", "--MuzzleVel"} << 2 << ""
                                   << "needs a value";
    QTest::newRow("no command") << QStringList{} << 2 << ""
                                << "Usage:";
    QTest::newRow("unknown command") << QStringList{"graph"} << 2 << ""
                                     << "unknown command";
    QTest::newRow("bare argument") << QStringList{"trajectory", "2700"} << 2 << ""
                                   << "unexpected argument";
    QTest::newRow("unknown format") << QStringList{"trajectory", "--format", "xml"} << 2 << ""
                                    << "unknown format";
    QTest::newRow("no CSV for a coefficient") << QStringList{"bc", "--format", "csv"} << 2 << ""
                                              << "unknown format";
    QTest::newRow("range card") << (QStringList(example) << "--format"
                                                         << "card")
                                << 0 << "Range card, click value 1/4 MOA\n"
                                << "";
    QTest::newRow("range card, click before the format") << (QStringList(example) << "--click=0.1mil"
                                                                                  << "--format=card")
                                                         << 0 << "click value 0.1 MIL\n"
                                                         << "";
    QTest::newRow("range card refused like the table")
        << QStringList{"trajectory", "--format", "card"} << 1 << ""
        << "Muzzle VelocityMust be > 0";
    QTest::newRow("bad click value") << (QStringList(example) << "--format"
                                                              << "card"
                                                              << "--click"
                                                              << "0.3")
                                     << 2 << ""
                                     << "bad click value \"0.3\": give an amount from 0.01 to 10";
    QTest::newRow("click out of bounds") << (QStringList(example) << "--format"
                                                                  << "card"
                                                                  << "--click"
                                                                  << "20MOA")
                                         << 2 << ""
                                         << "bad click value \"20MOA\"";
    QTest::newRow("click without the card") << (QStringList(example) << "--click"
                                                                     << "0.1MIL")
                                            << 2 << ""
                                            << "--click applies to --format card only";
    QTest::newRow("click with another format") << (QStringList(example) << "--format"
                                                                        << "csv"
                                                                        << "--click"
                                                                        << "0.25MOA")
                                               << 2 << ""
                                               << "--click applies to --format card only";
    QTest::newRow("no card for a coefficient") << QStringList{"bc", "--format", "card"} << 2 << ""
                                               << "unknown format";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--CrossWindAng TEXT"
                          << "";
    QTest::newRow("G7 table names its model") << (QStringList(example) << "--model"
                                                                       << "G7"
                                                                       << "--BallCoef"
                                                                       << "0.2"
                                                                       << "--Humidity"
                                                                       << "50")
                                              << 0 << "Drag model: G7 drag table"
                                              << "";
    QTest::newRow("G7 card names its model") << (QStringList(example) << "--model"
                                                                      << "G7"
                                                                      << "--BallCoef"
                                                                      << "0.2"
                                                                      << "--format"
                                                                      << "card")
                                             << 0 << "Range card, click value 1/4 MOA, G7 drag table"
                                             << "";
    QTest::newRow("G1 with its bands") << (QStringList(example) << "--model"
                                                                << "G1"
                                                                << "--BCBands"
                                                                << "[[0.4, 2000, null], [0.35, 0, 2000]]")
                                       << 0 << "Drag model: G1 drag table"
                                       << "";
    // Overlapping bands flew whichever came last.
    QTest::newRow("G1 with overlapping bands")
        << (QStringList(example) << "--model"
                                 << "G1"
                                 << "--BCBands"
                                 << "[[0.4, 2000, null], [0.35, 0, 2100]]")
        << 1 << ""
        << "warning: The bullet's coefficient bands must read";
    QTest::newRow("a G7 coefficient the closed form refuses") << (QStringList(example) << "--BallCoef"
                                                                                       << "0.05")
                                                              << 1 << ""
                                                              << "Please check Ballistics Coefficient";
    QTest::newRow("unknown model") << (QStringList(example) << "--model"
                                                            << "G8")
                                   << 2 << ""
                                   << "unknown drag model \"G8\"";
    QTest::newRow("empty model") << (QStringList(example) << "--model=") << 2 << ""
                                 << "unknown drag model";
    QTest::newRow("bands without a drag table") << (QStringList(example) << "--BCBands"
                                                                         << "[[0.4, 0, null]]")
                                                << 2 << ""
                                                << "--BCBands applies to --model G1 or G7 only";
    // A G7 table flies its own bands as a G1 table does.
    QTest::newRow("bands with the G7 table") << (QStringList(example) << "--model"
                                                                      << "G7"
                                                                      << "--BCBands"
                                                                      << "[[0.4, 0, null]]")
                                             << 0 << "Drag model: G7"
                                             << "";
    // A humidity given to the closed form was dropped without a word, exit 0.
    QTest::newRow("humidity without a drag table") << (QStringList(example) << "--Humidity"
                                                                            << "80")
                                                   << 2 << ""
                                                   << "--Humidity applies to --model G1 or G7 only";
    QTest::newRow("humidity with the closed form named") << (QStringList(example) << "--model"
                                                                                  << "closed-form"
                                                                                  << "--Humidity=0")
                                                         << 2 << ""
                                                         << "--Humidity applies to --model G1 or G7 only";
    QTest::newRow("humidity out of range") << (QStringList(example) << "--model"
                                                                    << "G1"
                                                                    << "--Humidity"
                                                                    << "120")
                                           << 1 << ""
                                           << "\"Relative humidity, %\" must hold";
    const QStringList rifle = {"--model", "G7",  "--MuzzleVel", "2800", "--BallCoef", "0.305",
                               "--BulWt", "140", "--SiteIn",    "100",  "--AtmPress", "29.92"};
    QTest::newRow("powder table read as the box")
        << (example + QStringList{"--PowderTable", "20:2600,100:2800", "--PowderTemp", "80"}) << 0 << "  2750"
        << "";
    QTest::newRow("truing") << (QStringList{"true"} + rifle + QStringList{"--Observed", "600:14.2"}) << 0
                            << "Muzzle velocity: 2800 -> 26"
                            << "";
    QTest::newRow("truing refused") << (QStringList{"true"} + rifle + QStringList{"--Observed", "1900:80"})
                                    << 1 << ""
                                    << "warning: Truing needs at least one observation where the bullet";
    QTest::newRow("truing with an observation that does not read")
        << (QStringList{"true"} + rifle + QStringList{"--Observed", "600 yards"}) << 2 << ""
        << "korvane-cli: --Observed \"600 yards\" is not DIST:COMEUP[moa|mil|in][:VEL]";
    QTest::newRow("truing with nothing observed") << (QStringList{"true"} + rifle) << 2 << ""
                                                  << "korvane-cli true needs at least one --Observed";
}

// Through the real executable, as a script sees it.
void TestCli::exitCodes()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess process;
    process.start(KORVANE_CLI_PATH, args);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), code);
    QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    if (err.isEmpty())
        QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
    if (code != 0 || out.isEmpty())
        QVERIFY2(args.value(0) == "--help" || stdOut.isEmpty(), qPrintable(stdOut));
}

void TestCli::textTable()
{
    const Run r = runCli(example);
    QStringList lines = QString::fromStdString(r.out).split('\n');
    QCOMPARE(lines.size(), 17); // header, 13 rows, blank, range, end
    // Every line of the grid is as wide as the header, cells right-aligned under it.
    for (int i = 1; i <= 13; ++i)
        QCOMPARE(lines[i].size(), lines[0].size());
    QVERIFY(lines[0].contains("Distance,   yards  Time,    sec  Velocity, ft/sec"));
    QCOMPARE(lines[1].simplified(), QString("0 0.0000 2700 2428 0.00 -1.50 0.00"));
    QVERIFY(lines[13].startsWith("              300"));
    QCOMPARE(lines[15], QString("Point Blank Range, yd: 265"));

    // A barometer left at 0 is replaced by the standard value, and the tool says which.
    const Run standard = runCli(QStringList(example) << "--AtmPress"
                                                     << "0");
    QVERIFY(QString::fromStdString(standard.out).contains("Barometer, in Hg: 29.5552383834244\n"));
}

void TestCli::csvTable()
{
    const Run r = runCli(QStringList(example) << "--format"
                                              << "csv");
    QCOMPARE(r.code, 0);
    const QStringList lines = QString::fromStdString(r.out).split("\r\n");
    // The headers kept the grid's runs of blanks ("Distance,   yards").
    QCOMPARE(lines[0], QString("\"Distance, yards\",\"Time, sec\",\"Velocity, ft/sec\",\"Energy, ft-lb\","
                               "\"Drop, inches\",\"Dist from Line of Site, in\",\"Drift, in\""));
    QCOMPARE(lines[1], QString("0,0.0000,2700,2428,0.00,-1.50,0.00"));
    QCOMPARE(lines.size(), 15);
}

void TestCli::csvLinesEndInCrLf_data()
{
    QTest::addColumn<QStringList>("args");
    // The tool ended its CSV lines in a bare line feed, unlike RFC 4180 and the window's export.
    QTest::newRow("imperial") << (QStringList(example) << "--format"
                                                       << "csv");
    QTest::newRow("metric") << QStringList{"trajectory", "--units",    "metric", "--MuzzleVel",
                                           "823",        "--BallCoef", ".45",    "--BulWt",
                                           "10",         "--format",   "csv"};
    QTest::newRow("a drag table") << (QStringList(example) << "--model"
                                                           << "G7"
                                                           << "--format"
                                                           << "csv");
}

void TestCli::csvLinesEndInCrLf()
{
    QFETCH(QStringList, args);
    const Run r = runCli(args);
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.size() > 2 && r.out.compare(r.out.size() - 2, 2, "\r\n") == 0);
    std::size_t lines = 0;
    for (std::size_t at = r.out.find('\n'); at != std::string::npos; at = r.out.find('\n', at + 1), ++lines)
        QVERIFY2(at > 0 && r.out[at - 1] == '\r', qPrintable(QStringLiteral("line %1").arg(lines + 1)));
    QVERIFY(lines > 10);
}

void TestCli::rangeCard_data()
{
    QTest::addColumn<QStringList>("click"); // the --click option, if any
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("row300"); // the 300-yard row, blanks squeezed
    QTest::newRow("default quarter minute") << QStringList{} << "Range card, click value 1/4 MOA"
                                            << "300 8.87 2.82 0.82 11 U -8.40 -2.67 -0.78 11 L";
    QTest::newRow("fraction typed") << QStringList{"--click", "1/4MOA"} << "Range card, click value 1/4 MOA"
                                    << "300 8.87 2.82 0.82 11 U -8.40 -2.67 -0.78 11 L";
    QTest::newRow("tenth mil") << QStringList{"--click", "0.1MIL"} << "Range card, click value 0.1 MIL"
                               << "300 8.87 2.82 0.82 8 U -8.40 -2.67 -0.78 8 L";
    QTest::newRow("whole minute, blanks inside")
        << QStringList{"--click", " 1 moa"} << "Range card, click value 1 MOA"
        << "300 8.87 2.82 0.82 3 U -8.40 -2.67 -0.78 3 L";
}

void TestCli::rangeCard()
{
    QFETCH(QStringList, click);
    QFETCH(QString, title);
    QFETCH(QString, row300);
    const Run r = runCli(QStringList(example) << "--format"
                                              << "card" << click);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, std::string());
    const QStringList lines = QString::fromStdString(r.out).split('\n');
    QCOMPARE(lines.size(), 19); // title, blank, header, 13 rows, blank, range, end
    QCOMPARE(lines[0], title);
    QCOMPARE(lines[1], QString());
    QCOMPARE(
        lines[2],
        QString("Distance, yards  Come-up, in  Come-up, MOA  Come-up, MIL  Come-up, clicks  Wind hold, in"
                "  Wind hold, MOA  Wind hold, MIL  Wind hold, clicks"));
    // The muzzle row has inches only, and no blanks trail it; every other row lines up with the header.
    QCOMPARE(
        lines[3],
        QString("              0         1.50                                                        0.00"));
    for (int i = 4; i <= 15; ++i)
        QCOMPARE(lines[i].size(), lines[2].size());
    QVERIFY(
        lines[11].startsWith("            200         0.00          0.00          0.00                0"));
    QCOMPARE(lines[15].simplified(), row300);
    QCOMPARE(lines[17], QString("Point Blank Range, yd: 265"));
}

void TestCli::cardForTheDay_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("distances");
    QTest::addColumn<QString>("row");   // of the first distance, blanks made single
    QTest::addColumn<QString>("notes"); // the lines between the card and the trailer
    const QStringList card = QStringList(example) << "--format"
                                                  << "card";
    QTest::newRow("the match, walker's lead")
        << (QStringList(card) << "--CardRanges"
                              << "803,327,455,612"
                              << "--WindBrackets"
                              << "5,10,15"
                              << "--TargetSpeed"
                              << "3")
        << "Wind hold, clicks  Wind 5 mph, MOA  Wind 10 mph, MOA  Wind 15 mph, MOA  Lead 3 mph, MOA"
        << QStringList{"327", "455", "612", "803"}
        << "327 12.60 3.68 1.07 15 U -10.10 -2.95 -0.86 12 L 1.47 2.95 4.42 6.49"
        << "Wind brackets: a full-value wind from the right at 5, 10 and 15 mph, in MOA.\n"
           "Lead: a target crossing at right angles at 3 mph, over the whole time of flight, in MOA.";
    // Distances the table has: its own rows, as the card of every row shows them.
    QTest::newRow("rows the table has, in MIL") << (QStringList(card) << "--CardRanges"
                                                                      << "300 100"
                                                                      << "--click"
                                                                      << "0.1MIL")
                                                << "Wind hold, clicks" << QStringList{"100", "300"}
                                                << "100 -2.09 -2.00 -0.58 6 D -0.85 -0.81 -0.24 2 L"
                                                << "";
    QTest::newRow("brackets on every row")
        << (QStringList(card) << "--WindBrackets"
                              << "10"
                              << "--click"
                              << "0.1MIL")
        << "Wind hold, clicks  Wind 10 mph, MIL" << QStringList{"0", "25", "50", "75"} << "0 1.50 0.00"
        << "Wind brackets: a full-value wind from the right at 10 mph, in MIL.";
    QTest::newRow("metric, a runner")
        << QStringList{"trajectory", "--units",       "metric",   "--MuzzleVel", "823",
                       "--BallCoef", "0.4",           "--format", "card",        "--CardRanges",
                       "550; 300",   "--TargetSpeed", "3.6"}
        << "Wind hold, clicks  Lead 3.6 m/s, MOA" << QStringList{"300", "550"}
        << "300 49.0 5.61 1.63 22 U 0.0 0.00 0.00 0 17.46"
        << "Lead: a target crossing at right angles at 3.6 m/s, over the whole time of flight, in MOA.";
}

void TestCli::cardForTheDay()
{
    QFETCH(QStringList, args);
    QFETCH(QString, header);
    QFETCH(QStringList, distances);
    QFETCH(QString, row);
    QFETCH(QString, notes);
    const Run r = runCli(args);
    QCOMPARE(r.err, std::string());
    QCOMPARE(r.code, 0);
    const QStringList lines = QString::fromStdString(r.out).split('\n');
    QVERIFY2(lines[2].endsWith(header), qPrintable(lines[2]));
    for (int i = 0; i < distances.size(); ++i) {
        QCOMPARE(lines[3 + i].simplified().split(' ').value(0), distances[i]);
        if (distances[i] != "0") // the muzzle row leaves no blanks trailing
            QCOMPARE(lines[3 + i].size(), lines[2].size());
    }
    QVERIFY2(lines[3].simplified().startsWith(row), qPrintable(lines[3]));
    const int after = notes.isEmpty() ? 0 : int(notes.count('\n')) + 1;
    const int trailer = int(lines.indexOf(QRegularExpression("^Point Blank Range.*")));
    QCOMPARE(lines.mid(trailer - after - 1, after).join('\n'), notes);
    if (!args.contains("--CardRanges") || args.contains("--WindBrackets") || args.contains("--TargetSpeed"))
        return;
    // Rows the table has read as the card of every row shows them.
    QStringList everyRow = args;
    everyRow.remove(everyRow.indexOf("--CardRanges"), 2);
    const QStringList whole = QString::fromStdString(runCli(everyRow).out).split('\n');
    for (int i = 0; i < distances.size(); ++i)
        QCOMPARE(whole.filter(QRegularExpression("^\\s+" + distances[i] + "\\s")).value(0), lines[3 + i]);
}

void TestCli::cardBoxesRefused_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");
    const QStringList card{"--format", "card"};
    QTest::newRow("beyond the table's limit")
        << (QStringList(card) << "--CardRanges"
                              << "327,2100")
        << 1
        << "warning: \"Card ranges, yds\" must hold up to 30 whole distances from 1 to 2000 yards, apart by "
           "commas.\n";
    QString many;
    for (int d = 1; d <= 31; ++d)
        many += QString::number(d * 20) + ",";
    QTest::newRow("31 distances")
        << (QStringList(card) << "--CardRanges" << many) << 1
        << "warning: \"Card ranges, yds\" must hold up to 30 whole distances from 1 to "
           "2000 yards, apart by commas.\n";
    QTest::newRow("a negative bracket")
        << (QStringList(card) << "--WindBrackets"
                              << "5,-10")
        << 1
        << "warning: \"Wind brackets, mph\" must hold up to 3 wind speeds from 0 "
           "to 50 mph, apart by commas.\n";
    QTest::newRow("a target beyond 50 mph")
        << (QStringList(card) << "--TargetSpeed"
                              << "60")
        << 1
        << "warning: \"Target speed, mph\" must hold a speed from 0 to 50 "
           "mph.\n";
    QTest::newRow("metric limits") << (QStringList(card) << "--units"
                                                         << "metric"
                                                         << "--TargetSpeed"
                                                         << "23")
                                   << 1
                                   << "warning: \"Target speed, m/s\" must hold a speed from 0 to 22 m/s.\n";
    QTest::newRow("a card box without the card")
        << QStringList{"--CardRanges", "327"} << 2
        << "korvane-cli: --CardRanges applies to --format card only\n";
}

void TestCli::cardBoxesRefused()
{
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QString, err);
    const Run r = runCli(QStringList(example) << options);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, std::string());
    if (code == 2)
        QVERIFY2(QString::fromStdString(r.err).startsWith(err), r.err.c_str());
    else
        QCOMPARE(QString::fromStdString(r.err), err);
}

void TestCli::zeroAtFineSteps_data()
{
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("err");
    // The zero was looked for among the first 100 rows: the card said 20 clicks up at 200 yards.
    QTest::newRow("2000 yards at 1 yard") << QStringList{"--FinDist", "2000", "--DistInt", "1"} << 2001 << "";
    // "1,000" was 1000 yards to the sight-in check, which made the sight-in 0, and 1 to the table.
    QTest::newRow("interval 1,000 is 1 yard")
        << QStringList{"--DistInt", "1,000"} << 301 << "Interval, yds: read as 1\n";
}

// The text table and the card agree on the zero: on the line of sight at 200 yards, no clicks.
void TestCli::zeroAtFineSteps()
{
    QFETCH(QStringList, table);
    QFETCH(int, rows);
    QFETCH(QString, err);
    const Run text = runCli(QStringList(example) << table);
    QCOMPARE(text.code, 0);
    QCOMPARE(text.err, err.toStdString());
    const QStringList lines = QString::fromStdString(text.out).split('\n');
    QCOMPARE(lines.size(), rows + 4);
    QCOMPARE(lines[201].simplified().split(' ').value(0), QString("200"));
    QCOMPARE(lines[201].simplified().split(' ').value(5), QString("0.00"));

    const Run card = runCli(QStringList(example) << table << "--format"
                                                 << "card");
    QCOMPARE(card.code, 0);
    const QStringList row200 = QString::fromStdString(card.out).split('\n')[203].simplified().split(' ');
    QCOMPARE(row200.value(0), QString("200"));
    QCOMPARE(row200.value(1), QString("0.00"));
    QCOMPARE(row200.value(4), QString("0"));
}

void TestCli::jsonTable()
{
    const Run r = runCli(QStringList(example) << "--format"
                                              << "json"
                                              << "--Temp"
                                              << "0");
    QCOMPARE(r.code, 0);
    const QJsonObject o = json(r.out);
    const QStringList keys = {"messages",
                              "ran",
                              "model",
                              "NumRows",
                              "VelTable",
                              "TrajDist",
                              "TrajTime",
                              "TrajVel",
                              "TrajEnergy",
                              "TrajDrop",
                              "TrajPath",
                              "TrajDrift",
                              "grid",
                              "txtPBR",
                              "AtmPress",
                              "Temp",
                              "TrajSpinDrift",
                              "Stability",
                              "TrajCoriolisDrift",
                              "JumpMoa",
                              "TrajCoriolisRise",
                              "StabilityFactor"};
    for (const QString& key : keys)
        QVERIFY2(o.contains(key), qPrintable(key));
    QCOMPARE(o.size(), keys.size());

    engine::TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BallCoef = "0.4";
    in.BulWt = "150";
    in.CrossWindVel = "10";
    in.CrossWindAng = "90";
    in.Temp = "0";
    const engine::CalculateCommandOutcome expected = engine::CalculateTrajectoryCommand(in);
    const engine::TrajectoryResult& t = *expected.table;
    QCOMPARE(o["ran"].toBool(), true);
    QCOMPARE(o["messages"].toArray().size(), 0);
    QCOMPARE(o["NumRows"].toInt(), 12);
    QVERIFY(sameDoubles(o["VelTable"].toArray(), t.VelTable));
    QVERIFY(sameDoubles(o["TrajDist"].toArray(), t.TrajDist));
    QVERIFY(sameDoubles(o["TrajTime"].toArray(), t.TrajTime));
    QVERIFY(sameDoubles(o["TrajVel"].toArray(), t.TrajVel));
    QVERIFY(sameDoubles(o["TrajEnergy"].toArray(), t.TrajEnergy));
    QVERIFY(sameDoubles(o["TrajDrop"].toArray(), t.TrajDrop));
    QVERIFY(sameDoubles(o["TrajPath"].toArray(), t.TrajPath));
    QVERIFY(sameDoubles(o["TrajDrift"].toArray(), t.TrajDrift));
    const QJsonArray grid = o["grid"].toArray();
    QCOMPARE(grid.size(), 13);
    for (qsizetype r2 = 0; r2 < grid.size(); ++r2) {
        const QJsonArray row = grid[r2].toArray();
        QCOMPARE(row.size(), 7);
        for (int c = 0; c < 7; ++c)
            QCOMPARE(row[c].toString().toStdString(), engine::gridText(t, std::size_t(r2), std::size_t(c)));
    }
    QCOMPARE(o["txtPBR"].toString(), QString("265"));
    QCOMPARE(o["AtmPress"].toString(), QString("29.555"));
    QCOMPARE(o["Temp"].toString(), QString("59"));
    QCOMPARE(o["model"].toString(), QString("closed-form"));
}

// The drag table's JSON names its model and carries the engine's own numbers; no velocity table.
void TestCli::jsonDragTable()
{
    const Run r = runCli(QStringList(example) << "--model"
                                              << "g7"
                                              << "--BallCoef"
                                              << "0.2"
                                              << "--Humidity"
                                              << "50"
                                              << "--format"
                                              << "json");
    QCOMPARE(r.code, 0);
    const QJsonObject o = json(r.out);
    QCOMPARE(o["model"].toString(), QString("G7"));
    engine::TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BallCoef = "0.2";
    in.BulWt = "150";
    in.CrossWindVel = "10";
    in.CrossWindAng = "90";
    in.DragModel = "G7";
    in.Humidity = "50";
    const engine::TrajectoryResult t = *engine::CalculateTrajectoryCommand(in).table;
    QVERIFY(sameDoubles(o["TrajPath"].toArray(), t.TrajPath));
    QVERIFY(sameDoubles(o["TrajVel"].toArray(), t.TrajVel));
    QCOMPARE(o["VelTable"].toArray().size(), 0);
}

void TestCli::dragTableEndsAtTheLastRowReached_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastRow"); // the last row's distance text
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("pointBlank");
    const QString steeply = " the bullet falls so steeply that it no longer moves along the line of sight.";
    // Both printed every row after the last reached as "0 0.0000 ... -1.50" and "> 2000", exit 0.
    QTest::newRow("G1 lobbed at 45 degrees")
        << QStringList{"trajectory",   "--model",   "G1",      "--MuzzleVel", "1100",
                       "--BallCoef",   "0.15",      "--BulWt", "40",          "--FinDist",
                       "2000",         "--DistInt", "100",     "--SiteIn",    "100",
                       "--ShootAngle", "45",        "--Air",   "muzzle"}
        << 15 << "1400"
        << "The table ends at 1400 yards, the last row reached: at 1484 yards" + steeply << "145";
    QTest::newRow("G1 level fire")
        << QStringList{"trajectory", "--model",  "G1",  "--MuzzleVel", "2700",  "--BallCoef",
                       "0.1",        "--BulWt",  "150", "--FinDist",   "2000",  "--DistInt",
                       "100",        "--SiteIn", "100", "--Air",       "muzzle"}
        << 20 << "1900"
        << "The table ends at 1900 yards, the last row reached: at 1979 yards" + steeply << "156";
    QTest::newRow("metric G1 level fire")
        << QStringList{"trajectory",  "--units",   "metric",     "--model",   "G1",
                       "--MuzzleVel", "823",       "--BallCoef", "0.1",       "--BulWt",
                       "9.7",         "--FinDist", "1800",       "--DistInt", "100",
                       "--SiteIn",    "100",       "--Air",      "muzzle"}
        << 18 << "1700"
        << "The table ends at 1700 m, the last row reached: at 1792 m" + steeply << "140";
}

// Text, CSV, card and JSON hold the rows the bullet reaches and no more; the message once.
void TestCli::dragTableEndsAtTheLastRowReached()
{
    QFETCH(QStringList, args);
    QFETCH(int, rows);
    QFETCH(QString, lastRow);
    QFETCH(QString, message);
    QFETCH(QString, pointBlank);
    const std::string told = message.toStdString() + "\n";

    const Run text = runCli(args);
    QCOMPARE(text.code, 0);
    QCOMPARE(text.err, told);
    const QStringList lines = QString::fromStdString(text.out).split('\n');
    QCOMPARE(lines.size(), rows + 5); // header, rows, blank, range, model, end
    QCOMPARE(lines[rows].simplified().split(' ').value(0), lastRow);
    QVERIFY2(lines[rows + 2].endsWith(": " + pointBlank), qPrintable(lines[rows + 2]));

    const Run csv = runCli(QStringList(args) << "--format"
                                             << "csv");
    QCOMPARE(csv.err, told);
    const QStringList csvLines = QString::fromStdString(csv.out).split('\n');
    QCOMPARE(csvLines.size(), rows + 2); // header, rows, end
    QCOMPARE(csvLines[rows].split(',').value(0), lastRow);

    const Run card = runCli(QStringList(args) << "--format"
                                              << "card");
    QCOMPARE(card.err, told);
    const QStringList cardLines = QString::fromStdString(card.out).split('\n');
    QCOMPARE(cardLines.size(), rows + 7); // title, blank, header, rows, blank, range, model, end
    QCOMPARE(cardLines[rows + 2].simplified().split(' ').value(0), lastRow);

    const Run j = runCli(QStringList(args) << "--format"
                                           << "json");
    QCOMPARE(j.code, 0);
    const QJsonObject o = json(j.out);
    QCOMPARE(o["NumRows"].toInt(), rows - 1);
    QCOMPARE(o["grid"].toArray().size(), rows);
    QCOMPARE(o["TrajDist"].toArray().size(), rows);
    QCOMPARE(o["grid"].toArray().last().toArray().first().toString(), lastRow);
    QCOMPARE(o["txtPBR"].toString(), pointBlank);
    const QJsonArray messages = o["messages"].toArray();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].toObject()["text"].toString(), message);
    QCOMPARE(messages[0].toObject()["icon"].toString(), QString("information"));
}

void TestCli::saysWhatItRead_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("same");  // the same boxes as plain numbers
    QTest::addColumn<QStringList>("notes"); // in the window's order
    // "2,700" computed as 2 ft/s without a word.
    QTest::newRow("a group mark reads the number before it")
        << QStringList{"--MuzzleVel", "2,700"} << QStringList{"--MuzzleVel", "2"}
        << QStringList{"Muzzle Velocity, ft/s: read as 2"};
    QTest::newRow("a unit after the number")
        << QStringList{"--MuzzleVel", "2700 fps", "--BulWt", "150 gr"} << QStringList{"--MuzzleVel", "2700"}
        << QStringList{"Muzzle Velocity, ft/s: read as 2700", "Bullet Weight, grains: read as 150"};
    QTest::newRow("a decimal comma") << QStringList{"--AtmPress", "29,92"} << QStringList{"--AtmPress", "29"}
                                     << QStringList{"Barometer, in Hg: read as 29"};
    QTest::newRow("no number at all")
        << QStringList{"--CrossWindVel", "calm"} << QStringList{"--CrossWindVel", "0"}
        << QStringList{"Crosswind, mph: read as 0"};
    QTest::newRow("metric, a decimal comma")
        << QStringList{"--units", "metric", "--MuzzleVel", "822,96", "--BulWt", "9.72"}
        << QStringList{"--units", "metric", "--MuzzleVel", "822", "--BulWt", "9.72"}
        << QStringList{"Muzzle Velocity, m/s: read as 822"};
    QTest::newRow("a drag table's humidity")
        << QStringList{"--model", "G7", "--BallCoef", "0.2", "--Humidity", "50 %"}
        << QStringList{"--model", "G7", "--BallCoef", "0.2", "--Humidity", "50"}
        << QStringList{"Relative humidity, %: read as 50"};
    QTest::newRow("whole numbers say nothing")
        << QStringList{"--MuzzleVel", " 2700 ", "--Temp", "1e1"}
        << QStringList{"--MuzzleVel", "2700", "--Temp", "10"} << QStringList{};
}

// A box read by its leading number that is not wholly it is told on standard error and in the
// JSON's messages, in the window's words; the computation is the same as with the number alone.
void TestCli::saysWhatItRead()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, same);
    QFETCH(QStringList, notes);
    const QStringList base = {"trajectory", "--MuzzleVel", "2700", "--BallCoef", "0.4", "--BulWt", "150"};
    const Run r = runCli(QStringList(base) << args);
    const Run plain = runCli(QStringList(base) << same);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, plain.out);
    QCOMPARE(QString::fromStdString(r.err), notes.isEmpty() ? QString() : notes.join('\n') + '\n');

    const Run j = runCli(QStringList(base) << args << "--format"
                                           << "json");
    QStringList told;
    for (const QJsonValue& m : json(j.out)["messages"].toArray()) {
        told << m.toObject()["text"].toString();
        QCOMPARE(m.toObject()["icon"].toString(), QString("none"));
    }
    QCOMPARE(told, notes);
}

void TestCli::jsonRefusal()
{
    const Run r = runCli({"trajectory", "--MuzzleVel", "5000", "--BallCoef", "0.4", "--SiteIn", "210",
                          "--DistInt", "0", "--format", "json"});
    QCOMPARE(r.code, 1);
    const QJsonObject o = json(r.out);
    QCOMPARE(o["ran"].toBool(), false);
    QVERIFY(o["txtPBR"].isNull());
    QCOMPARE(o["grid"].toArray().size(), 0);
    const QJsonArray messages = o["messages"].toArray();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].toObject()["text"].toString(), QString("Maximum Muzzle Velocity=4400 ft/s"));
    QCOMPARE(messages[0].toObject()["icon"].toString(), QString("none"));
    QCOMPARE(messages[1].toObject()["text"].toString(), QString::fromUtf8(engine::refusal::Interval));
    QCOMPARE(messages[1].toObject()["icon"].toString(), QString("warning"));
    // The same messages on standard error.
    QVERIFY(QString::fromStdString(r.err).contains("Maximum Muzzle Velocity=4400 ft/s"));

    // A message with a line feed survives JSON.
    const Run s = runCli(
        {"trajectory", "--MuzzleVel", "2700", "--BallCoef", "0.4", "--SiteIn", "210", "--format", "json"});
    QCOMPARE(json(s.out)["messages"].toArray()[0].toObject()["text"].toString(),
             QString("Site in distance must be a multiple of\nTable Interval. Changing to  200"));
}

void TestCli::jsonCoefficient()
{
    Run r = runCli({"bc", "--format", "json"});
    QCOMPARE(r.code, 0);
    QJsonObject o = json(r.out);
    QCOMPARE(o.size(), 3);
    QCOMPARE(o["ran"].toBool(), true);
    QCOMPARE(o["txtBallCoef"].toString(), QString(".315"));
    QCOMPARE(o["messages"].toArray().size(), 0);

    r = runCli({"bc", "--MuzzleVelocity", "", "--format", "json"});
    QCOMPARE(r.code, 1);
    o = json(r.out);
    QCOMPARE(o["ran"].toBool(), false);
    QVERIFY(o["txtBallCoef"].isNull());
    QCOMPARE(o["messages"].toArray()[0].toObject()["text"].toString(),
             QString("All entries must be numeric"));
    QCOMPARE(o["messages"].toArray()[0].toObject()["icon"].toString(), QString("warning"));
}

namespace {

bool strictUtf8(const std::string& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}

// Every option of both commands, with a value that computes when it is clean.
const QList<QPair<QString, QStringList>> everyOption = {
    {"MuzzleVel", {"trajectory", "--BallCoef", "0.4", "--MuzzleVel"}},
    {"BallCoef", {"trajectory", "--MuzzleVel", "2700", "--BallCoef"}},
    {"BulWt", QStringList(example) << "--BulWt"},
    {"FinDist", QStringList(example) << "--FinDist"},
    {"DistInt", QStringList(example) << "--DistInt"},
    {"SiteIn", QStringList(example) << "--SiteIn"},
    {"SiteHt", QStringList(example) << "--SiteHt"},
    {"ShootAngle", QStringList(example) << "--ShootAngle"},
    {"CrossWindVel", QStringList(example) << "--CrossWindVel"},
    {"CrossWindAng", QStringList(example) << "--CrossWindAng"},
    {"Elev", QStringList(example) << "--Elev"},
    {"AtmPress", QStringList(example) << "--AtmPress"},
    {"Temp", QStringList(example) << "--Temp"},
    {"PBD", QStringList(example) << "--PBD"},
    {"format", QStringList(example) << "--format"},
    {"click", QStringList(example) << "--format"
                                   << "card"
                                   << "--click"},
    {"MuzzleVelocity", {"bc", "--MuzzleVelocity"}},
    {"Velocity", {"bc", "--Velocity"}},
    {"Distance", {"bc", "--Distance"}},
};

std::vector<std::string> bytesArgs(const QStringList& args, const std::string& last)
{
    std::vector<std::string> list;
    for (const QString& a : args)
        list.push_back(a.toStdString());
    list.push_back(last);
    return list;
}

} // namespace

void TestCli::invalidUtf8IsAUsageError_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("args");
    for (const auto& [option, args] : everyOption)
        QTest::newRow(qPrintable(option)) << option << args;
}

void TestCli::invalidUtf8IsAUsageError()
{
    // "--Temp $'59\xff'" was echoed raw into the JSON, which then could not be parsed.
    QFETCH(QString, option);
    QFETCH(QStringList, args);
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        for (const bool joined : {false, true}) {
            std::vector<std::string> list = bytesArgs(args, "59" + std::string(1, char(byte)));
            if (joined) { // --Name=VALUE
                list[list.size() - 2] += "=" + list.back();
                list.pop_back();
            }
            list.push_back("--format=json");
            if (option == QLatin1String("format") || option == QLatin1String("click"))
                list.pop_back();
            std::ostringstream out, err;
            const int code = cli::run(list, out, err);
            const QByteArray row = QByteArray::number(byte, 16) + (joined ? " joined" : "");
            QVERIFY2(code == cli::UsageError, row.constData());
            QVERIFY2(out.str().empty(), row.constData());
            QVERIFY2(err.str().find("--" + option.toStdString() + " is not valid UTF-8") != std::string::npos,
                     row.constData());
            QVERIFY2(strictUtf8(err.str()), row.constData());
        }
    }
}

void TestCli::jsonIsValidUtf8ForEveryHighByte()
{
    // Valid UTF-8 passes through; every lone high byte is refused before any JSON is written.
    const Run degrees = runCli(QStringList(example) << "--Temp"
                                                    << "59 °F"
                                                    << "--format"
                                                    << "json");
    QVERIFY(strictUtf8(degrees.out));
    QCOMPARE(json(degrees.out)["Temp"].toString(), QString("59 °F"));

    for (const char* name : {"trajectory", "bc"}) {
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            for (const std::string& where : {"--" + std::string(1, char(byte)), std::string(1, char(byte)),
                                             "--Temp=" + std::string(1, char(byte)) + "\x80"}) {
                std::ostringstream out, err;
                const int code = cli::run({name, where, "1", "--format", "json"}, out, err);
                QCOMPARE(code, int(cli::UsageError));
                QVERIFY(out.str().empty() || strictUtf8(out.str()));
                QVERIFY(strictUtf8(err.str()));
            }
        }
        std::ostringstream out, err;
        QCOMPARE(cli::run({std::string(name) + "\xC0\xAF"}, out, err), int(cli::UsageError));
        QVERIFY(strictUtf8(err.str()));
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8 either.
    for (const char* bad :
         {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
        std::ostringstream out, err;
        QCOMPARE(cli::run({"trajectory", "--Temp", bad, "--format", "json"}, out, err), int(cli::UsageError));
        QVERIFY(out.str().empty());
    }
    std::ostringstream out, err;
    QCOMPARE(cli::run({"trajectory", "--MuzzleVel", "2700", "--BallCoef", "0.4", "--Temp", "\xF0\x9F\x8C\xA1",
                       "--format", "json"},
                      out, err),
             int(cli::Computed));
    QVERIFY(strictUtf8(out.str()));
}

namespace {

QString writeFile(const QTemporaryDir& dir, const char* name, const std::string& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

engine::Rifle exampleRifle()
{
    engine::Rifle rifle;
    rifle.inputs.MuzzleVel = "2700";
    rifle.inputs.BallCoef = "0.4";
    rifle.inputs.BulWt = "150";
    rifle.inputs.CrossWindVel = "10";
    rifle.inputs.CrossWindAng = "90";
    rifle.ClickValue = "0.1";
    rifle.ClickUnit = "MIL";
    return rifle;
}

} // namespace

void TestCli::rifleFile()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "example.json", engine::writeRifleFile(exampleRifle()));
    // The file's boxes are the example's, whatever came before it.
    const Run fromFile = runCli({"trajectory", "--MuzzleVel", "3100", "--rifle", path, "--format", "json"});
    const Run typed = runCli(QStringList(example) << "--format"
                                                  << "json");
    QCOMPARE(fromFile.code, 0);
    QCOMPARE(fromFile.out, typed.out);
    // An option after it overrides that one box.
    const Run overridden = runCli({"trajectory", "--rifle", path, "--BulWt", "168", "--format", "json"});
    QCOMPARE(overridden.out, runCli(QStringList(example) << "--BulWt"
                                                         << "168"
                                                         << "--format"
                                                         << "json")
                                 .out);
    // The card takes the file's click value unless one is given.
    const Run card = runCli({"trajectory", "--rifle", path, "--format", "card"});
    QVERIFY2(card.out.find("click value 0.1 MIL") != std::string::npos, card.out.c_str());
    const Run clicked = runCli({"trajectory", "--rifle", path, "--format", "card", "--click", "1/4MOA"});
    QVERIFY2(clicked.out.find("click value 1/4 MOA") != std::string::npos, clicked.out.c_str());
}

void TestCli::rifleFileRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const std::string good = engine::writeRifleFile(exampleRifle());
    QTest::newRow("truncated") << QByteArray::fromStdString(good.substr(0, good.size() / 2))
                               << "it is damaged or is no JSON text";
    std::string later = good;
    later.replace(later.find("\"version\": 2"), 12, "\"version\": 7");
    QTest::newRow("a later version") << QByteArray::fromStdString(later)
                                     << "it was saved by a later version of Korvane";
    QTest::newRow("huge") << QByteArray(int(engine::MaxRifleFileBytes) * 4, ' ')
                          << "it is larger than a rifle file can be";
    QTest::newRow("missing") << QByteArray() << "it is not a file that can be read";
    // A pipe is no rifle file, and the tool says what it is.
    QTest::newRow("a pipe") << QByteArray("FIFO") << "it is not a file but a device, a pipe or the like";
}

void TestCli::rifleFileRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = bytes.isNull() ? dir.filePath(QStringLiteral("none.json"))
                                  : writeFile(dir, "bad.json", bytes.toStdString());
    if (bytes == "FIFO") {
        QFile::remove(path);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    }
    const Run r = runCli({"trajectory", "--rifle", path, "--format", "json"});
    QCOMPARE(r.code, int(cli::UsageError));
    QVERIFY(r.out.empty());
    QCOMPARE(QString::fromStdString(r.err), "korvane-cli: \"" + path + "\" cannot be opened as a rifle: " +
                                                reason + ". Nothing was changed.\n");
}

void TestCli::dragCurve_data()
{
    QTest::addColumn<QByteArray>("bytes"); // the curve file; null: none there
    QTest::addColumn<QStringList>("args"); // after the example's
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said"); // in standard error; %1 the curve file
    const QByteArray radar = "BRL, Match 168, 0.010886, 0.0078232, 0.0309, Radar Data\n"
                             "0.1361\t0.5\n0.1772\t0.91\n0.4599\t1.06\n0.3956\t1.5\n0.2788\t3\n";
    const QByteArray csv = "Mach,Cd\n0.5,0.12\n0.9,0.15\n1.0,0.38\n1.5,0.34\n3,0.24\n";
    QTest::newRow("radar data alone flies with its own reference") << radar << QStringList() << 0 << "";
    QTest::newRow("--BallCoef scales a CSV curve") << csv << QStringList{"--BallCoef", "0.22"} << 0 << "";
    QTest::newRow("--BallCoef scales radar data too")
        << radar << QStringList{"--BallCoef", "0.22"} << 0 << "";
    QTest::newRow("--model curve said as well")
        << csv << QStringList{"--model", "curve", "--BallCoef", "0.22"} << 0 << "";
    QTest::newRow("a CSV alone has no reference of its own")
        << csv << QStringList() << 1 << QString::fromUtf8(engine::refusal::CurveOwnReferenceDiameter);
    QTest::newRow("with another model")
        << csv << QStringList{"--model", "G7"} << 2 << "--DragCurve applies to --model curve only";
    QTest::newRow("given twice") << csv << QStringList{"--DragCurve", "x.csv"} << 2
                                 << "--DragCurve is given once";
    QTest::newRow("with bands") << radar << QStringList{"--BCBands", "[[0.4, 0, null]]"} << 2
                                << "--BCBands applies to --model G1 or G7 only";
    QTest::newRow("a refused file")
        << QByteArray("Mach,Cd\n0.9,0.2\n0.8,0.3\n") << QStringList() << 2
        << "korvane-cli: \"%1\" cannot be loaded as a drag curve: line 3: the Mach number is not above the "
           "row before's. Nothing was changed.\n";
    QTest::newRow("no file") << QByteArray() << QStringList() << 2
                             << "korvane-cli: \"%1\" cannot be loaded as a drag curve: it cannot be read. "
                                "Nothing was changed.\n";
}

// --DragCurve flies the curve file's curve as the engine flies it; a refused file is named with the
// line and the reason, and exits as a refused rifle file does.
void TestCli::dragCurve()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = bytes.isNull() ? dir.filePath(QStringLiteral("none.csv"))
                                        : writeFile(dir, "curve.csv", bytes.toStdString());
    const QStringList base = {"trajectory", "--MuzzleVel", "2700",      "--BulWt", "168",
                              "--FinDist",  "1000",        "--DistInt", "100"};
    const Run r = runCli(QStringList(base) << "--DragCurve" << path << args << "--format"
                                           << "json");
    QCOMPARE(r.code, code);
    if (code == 2 && said.startsWith(QLatin1String("korvane-cli:")))
        QCOMPARE(QString::fromStdString(r.err), said.arg(path));
    else
        QVERIFY2(QString::fromStdString(r.err).contains(said), r.err.c_str());
    if (code != 0)
        return;
    engine::TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BulWt = "168";
    in.FinDist = "1000";
    in.DistInt = "100";
    in.DragModel = "curve";
    in.Curve = {engine::readDragCurve(bytes.toStdString(), "curve.csv").curve, !args.contains("--BallCoef")};
    if (!in.Curve.ownReference)
        in.BallCoef = "0.22";
    const engine::TrajectoryResult t = *engine::CalculateTrajectoryCommand(in).table;
    const QJsonObject o = json(r.out);
    QCOMPARE(o["model"].toString(), QStringLiteral("curve"));
    QVERIFY(sameDoubles(o["TrajPath"].toArray(), t.TrajPath));
    QVERIFY(sameDoubles(o["TrajVel"].toArray(), t.TrajVel));
    // The text names the curve flown: its radar data's name, or its file's.
    const Run text = runCli(QStringList(base) << "--DragCurve" << path << args);
    const QString name = bytes.startsWith("BRL") ? QStringLiteral("Match 168") : QStringLiteral("curve");
    QVERIFY2(QString::fromStdString(text.out).contains("Drag model: Measured drag curve (" + name + ")\n"),
             text.out.c_str());
}

void TestCli::textFromFilesIsEscapedOnStandardError_data()
{
    QTest::addColumn<QString>("file");     // the rifle file's name; empty: no rifle file
    QTest::addColumn<QByteArray>("bytes"); // what it holds
    QTest::addColumn<QStringList>("args"); // after "trajectory"
    QTest::addColumn<QByteArray>("shown"); // what standard error must hold
    const std::string good = engine::writeRifleFile(exampleRifle());
    auto member = [&](const char* name) {
        std::string bytes = good;
        bytes.insert(bytes.find("\"units\""), std::string("\"") + name + "\": 1,\n  ");
        return QByteArray::fromStdString(bytes);
    };
    auto box = [&](const char* name) {
        std::string bytes = good;
        bytes.insert(bytes.find("\"FinDist\""), std::string("\"") + name + "\": \"1\",\n    ");
        return QByteArray::fromStdString(bytes);
    };
    // A member so named set the terminal's title and cleared its screen.
    QTest::newRow("a member with terminal controls")
        << "r.json" << member("\\u001b]0;pwned\\u0007\\u001b[2J") << QStringList()
        << QByteArray("it holds \"\\u001b]0;pwned\\u0007\\u001b[2J\", which");
    // A line feed in a member's name started a line of its own.
    QTest::newRow("a member with a line feed") << "r.json" << member("a\\nkorvane-cli: done") << QStringList()
                                               << QByteArray("it holds \"a\\u000akorvane-cli: done\"");
    QTest::newRow("a box with a carriage return")
        << "r.json" << box("x\\rTemp") << QStringList() << QByteArray("a box \"x\\u000dTemp\"");
    QTest::newRow("a file name with terminal controls")
        << "a\x1b[2J\nb.json" << QByteArray("{") << QStringList() << QByteArray("a\\u001b[2J\\u000ab.json");
    QTest::newRow("an argument with a bell") << QString() << QByteArray() << QStringList{"x\ay"}
                                             << QByteArray("unexpected argument \"x\\u0007y\"");
    QTest::newRow("a format with a line feed")
        << QString() << QByteArray() << QStringList{"--format", "te\nxt"}
        << QByteArray("unknown format \"te\\u000axt\"");
    QTest::newRow("a click value with an escape")
        << QString() << QByteArray() << QStringList{"--format", "card", "--click", "\x1b[31m"}
        << QByteArray("bad click value \"\\u001b[31m\"");
}

void TestCli::textFromFilesIsEscapedOnStandardError()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, shown);
    QTemporaryDir dir;
    QStringList all{"trajectory"};
    if (!file.isEmpty())
        all << "--rifle" << writeFile(dir, file.toUtf8().constData(), bytes.toStdString());
    const Run r = runCli(all + args);
    QCOMPARE(r.code, int(cli::UsageError));
    QVERIFY2(r.err.find(shown.toStdString()) != std::string::npos, r.err.c_str());
    // The message is one line (a usage text follows a usage error), and no byte drives the terminal.
    const std::string first = r.err.substr(0, r.err.find('\n'));
    QVERIFY2(first.find(shown.toStdString()) != std::string::npos, r.err.c_str());
    for (const char c : r.err)
        QVERIFY2(c == '\n' || static_cast<unsigned char>(c) >= 0x20, r.err.c_str());
}

void TestCli::metricUnits()
{
    const QStringList metric = {"trajectory", "--units",        "metric",  "--MuzzleVel", "822.96",
                                "--BallCoef", ".523",           "--BulWt", "10.9",        "--CrossWindVel",
                                "4",          "--CrossWindAng", "90"};
    // Every form speaks metric and matches the engine's metric table cell for cell.
    engine::TrajectoryInputs in = engine::metricDefaults();
    in.MuzzleVel = "822.96";
    in.BallCoef = ".523";
    in.BulWt = "10.9";
    in.CrossWindVel = "4";
    in.CrossWindAng = "90";
    const engine::MetricCommandOutcome expected = engine::CalculateMetricTrajectoryCommand(in);
    QVERIFY(expected.table);

    const Run text = runCli(metric);
    QCOMPARE(text.code, 0);
    QVERIFY2(text.out.rfind("Distance, m  Time, sec  Velocity, m/s  Energy, J  Drop, cm", 0) == 0,
             text.out.c_str());
    QVERIFY(text.out.find("Point Blank Range, m: " + *expected.table->pointBlankText + "\n") !=
            std::string::npos);

    const Run csv = runCli(QStringList(metric) << "--format"
                                               << "csv");
    QVERIFY(csv.out.rfind("\"Distance, m\",\"Time, sec\",\"Velocity, m/s\",\"Energy, J\",\"Drop, cm\",", 0) ==
            0);

    const QJsonObject j = json(runCli(QStringList(metric) << "--format"
                                                          << "json")
                                   .out);
    QCOMPARE(j["units"].toObject()["system"].toString(), QStringLiteral("metric"));
    QCOMPARE(j["units"].toObject()["TrajPath"].toString(), QStringLiteral("cm"));
    const QJsonArray grid = j["grid"].toArray();
    QCOMPARE(std::size_t(grid.size()), expected.table->grid.size());
    for (qsizetype r = 0; r < grid.size(); ++r)
        for (qsizetype c = 0; c < 7; ++c)
            QCOMPARE(grid[r].toArray()[c].toString().toStdString(),
                     expected.table->grid[std::size_t(r)][std::size_t(c)]);
    QCOMPARE(j["TrajDist"].toArray().last().toDouble(),
             engine::units::metresFromFeet(engine::units::feetFromMetres(300)));

    const Run card = runCli(QStringList(metric) << "--format"
                                                << "card"
                                                << "--click"
                                                << "0.1MIL");
    QVERIFY2(card.out.find("Distance, m  Come-up, cm  Come-up, MOA") != std::string::npos, card.out.c_str());

    // The limits in metric words.
    const Run fast = runCli(
        {"trajectory", "--units", "metric", "--MuzzleVel", "1400", "--BallCoef", "0.5", "--FinDist", "2000"});
    QCOMPARE(fast.err, std::string("Maximum Distance = 1828.8 m\nMaximum Muzzle Velocity=1341.12 m/s\n"));
    QCOMPARE(runCli({"trajectory", "--units", "SI"}).code, int(cli::UsageError));
}

void TestCli::metricRifleFile()
{
    QTemporaryDir dir;
    engine::Rifle rifle;
    rifle.units = engine::Units::Metric;
    rifle.inputs = engine::metricDefaults();
    rifle.inputs.MuzzleVel = "822.96";
    rifle.inputs.BallCoef = ".523";
    rifle.inputs.BulWt = "10.9";
    const QString path = writeFile(dir, "metric.json", engine::writeRifleFile(rifle));
    // The file's units need no --units; they agree with the same boxes typed in metric.
    const Run fromFile = runCli({"trajectory", "--rifle", path, "--format", "json"});
    QCOMPARE(fromFile.code, 0);
    QCOMPARE(fromFile.out, runCli({"trajectory", "--units", "metric", "--MuzzleVel", "822.96", "--BallCoef",
                                   ".523", "--BulWt", "10.9", "--format", "json"})
                               .out);
    const Run contradicted = runCli({"trajectory", "--units", "imperial", "--rifle", path});
    QCOMPARE(contradicted.code, int(cli::UsageError));
    QVERIFY2(
        contradicted.err.find("its boxes are in metric units, not in the imperial units --units asks for") !=
            std::string::npos,
        contradicted.err.c_str());
}

void TestCli::hitChances()
{
    const Run r = runCli(QStringList(plate) << "--TargetDia"
                                            << "10"
                                            << "--format"
                                            << "json"
                                            << "--Shots"
                                            << "2000"
                                            << "--Threads"
                                            << "1");
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, std::string());
    const QJsonObject o = json(r.out);
    QCOMPARE(o["shots"].toInt(), 2000);
    QCOMPARE(o["seed"].toInt(), 1);
    QCOMPARE(o["sigma_moa"].toDouble(), 0.75 / 3.07);
    const QJsonArray yards = o["distances_yd"].toArray(), chances = o["chances"].toArray();
    QCOMPARE(yards.size(), 10);
    QCOMPARE(yards.first().toDouble(), 100.0);
    QCOMPARE(yards.last().toDouble(), 1000.0);
    QCOMPARE(chances.size(), 10);
    // A 10 in plate: sure at 100 yd, falling all the way out.
    QVERIFY(chances.first().toDouble() > 0.99);
    for (qsizetype k = 1; k < chances.size(); ++k)
        QVERIFY(chances[k].toDouble() <= chances[k - 1].toDouble());
    QVERIFY(chances.last().toDouble() < 0.3);
    const Run eight = runCli(QStringList(plate) << "--TargetDia"
                                                << "10"
                                                << "--format"
                                                << "json"
                                                << "--Shots"
                                                << "2000"
                                                << "--Threads"
                                                << "8");
    QCOMPARE(eight.out, r.out);

    const Run text = runCli(QStringList(plate) << "--Target"
                                               << "12:18"
                                               << "--Shots"
                                               << "2000");
    QCOMPARE(text.code, 0);
    const QStringList lines = QString::fromStdString(text.out).split('\n');
    QCOMPARE(lines.first(), QStringLiteral("Distance, yards  Hit chance, %"));
    QVERIFY(lines.contains(
        QStringLiteral("Hit chance: 2000 shots drawn (seed 1) at a target 12 in wide and 18 in "
                       "high, centred on the point of aim.")));
}

void TestCli::cardAsFiles()
{
    const QStringList day = QStringList(example) << "--CardRanges"
                                                 << "327,455,612,803"
                                                 << "--WindBrackets"
                                                 << "5,10,15"
                                                 << "--TargetSpeed"
                                                 << "3"
                                                 << "--Group"
                                                 << "0.75"
                                                 << "--MVSD"
                                                 << "10"
                                                 << "--WindSD"
                                                 << "2"
                                                 << "--TargetDia"
                                                 << "10";
    const Run json = runCli(QStringList(day) << "--format"
                                             << "card-json");
    QCOMPARE(json.code, 0);
    const QJsonObject o = ::json(json.out);
    const QJsonArray headers = o["headers"].toArray(), rows = o["rows"].toArray();
    QCOMPARE(headers.size(), 14);
    QCOMPARE(headers[9].toString(), QStringLiteral("Wind 5 mph, MOA"));
    QCOMPARE(headers[12].toString(), QStringLiteral("Lead 3 mph, MOA"));
    QCOMPARE(headers[13].toString(), QStringLiteral("Hit chance, %"));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0].toArray()[0].toString(), QStringLiteral("327"));
    for (const QJsonValue& row : rows)
        QVERIFY(!row.toArray()[13].toString().isEmpty()); // every listed row drawn at its own distance
    QCOMPARE(o["inputs"].toArray()[0].toObject()["text"].toString(), QStringLiteral("327,455,612,803"));
    QCOMPARE(o["assumptions"].toArray().size(), 4);

    // The CSV holds the same cells.
    const Run csv = runCli(QStringList(day) << "--format"
                                            << "card-csv");
    QCOMPARE(csv.code, 0);
    QStringList cells;
    for (const QJsonValue& cell : rows[0].toArray())
        cells << (cell.toString().contains(' ') ? '"' + cell.toString() + '"' : cell.toString());
    QVERIFY(QString::fromStdString(csv.out).split(QStringLiteral("\r\n")).contains(cells.join(',')));

    const Run notCard = runCli(QStringList(example) << "--Group"
                                                    << "1"
                                                    << "--TargetDia"
                                                    << "10");
    QCOMPARE(notCard.code, 2);
}

void TestCli::hitRefused_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");
    QTest::newRow("a negative spread")
        << QStringList{"--TargetDia", "10", "--MVSD", "-1"} << 1
        << "warning: \"Velocity SD, ft/s\" must hold a number from 0 to 500 ft/s.\n";
    QTest::newRow("a negative target") << QStringList{"--Target", "10:-4"} << 1
                                       << "warning: \"Target height, in\" must hold a number from 0 to 1000 "
                                          "inches.\n";
    QTest::newRow("a target with no height")
        << QStringList{"--Target", "10"} << 1
        << "warning: \"Target height, in\" must hold a number from 0 to 1000 inches.\n";
    QTest::newRow("metric words")
        << QStringList{"--units", "metric", "--TargetDia", "-25"} << 1
        << "warning: \"Target diameter, cm\" must hold a number from 0 to 2500 cm.\n";
    QTest::newRow("no target")
        << QStringList{} << 2
        << "korvane-cli: hit needs a target: --Target WIDTH:HEIGHT or --TargetDia DIAMETER\n";
    QTest::newRow("two targets")
        << QStringList{"--TargetDia", "10", "--Target", "10:10"} << 2
        << "korvane-cli: give one target: --Target WIDTH:HEIGHT or --TargetDia DIAMETER\n";
    QTest::newRow("no threads") << QStringList{"--TargetDia", "10", "--Threads", "0"} << 2
                                << "korvane-cli: --Threads takes a whole number from 1 to 256, not \"0\"\n";
    QTest::newRow("a card format") << QStringList{"--TargetDia", "10", "--format", "card"} << 2
                                   << "korvane-cli: unknown format \"card\": hit gives text or json\n";
}

void TestCli::hitRefused()
{
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QString, err);
    const Run r = runCli(QStringList(plate) << options);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, std::string());
    if (code == 2)
        QVERIFY2(QString::fromStdString(r.err).startsWith(err), r.err.c_str());
    else
        QCOMPARE(QString::fromStdString(r.err), err);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
