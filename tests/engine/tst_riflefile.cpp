// Rifle files: every box comes back exactly as saved, and damaged, foreign, later, huge and
// ill-typed files are refused with a reason. Also the strict JSON reading beneath them.
#include "engine/files/dragcurvefile.h"
#include "engine/files/json.h"
#include "engine/files/riflefile.h"
#include "engine/read/boxes.h"

#include <QtTest>

using namespace engine;

Q_DECLARE_METATYPE(engine::Rifle)
Q_DECLARE_METATYPE(engine::Units)

namespace {

Rifle sample()
{
    Rifle r;
    r.inputs.MuzzleVel = "2700";
    r.inputs.BallCoef = ".523";
    r.inputs.BulWt = "168";
    r.inputs.SiteIn = "100";
    r.inputs.CrossWindVel = "10";
    r.inputs.CrossWindAng = "90";
    r.BulletName = "Sierra .308 168 gr HPBT MatchKing";
    r.ClickValue = "0.1";
    r.ClickUnit = "MIL";
    return r;
}

// A curve as a curve file gives it.
CurveInUse curveOf(const std::string& text, bool ownReference, const char* name = "lbt.csv")
{
    const DragCurveReading reading = readDragCurve(text, name);
    if (!reading.curve)
        qFatal("refused: %s", reading.reason.c_str());
    return {reading.curve, ownReference};
}

Rifle withCurve()
{
    Rifle r = sample();
    r.inputs.DragModel = "curve";
    r.inputs.Curve = curveOf("Mach,Cd\n0.5,0.2\n0.9,0.3\n1.2,0.4\n", false);
    return r;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    if (at == std::string::npos)
        qFatal("not in the file: %s", from.c_str());
    return text.replace(at, from.size(), to);
}

} // namespace

class tst_riflefile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void writtenFileIsTheDocumentedOne();
    void bulletCoefficientsKeptAndOptional();
    void dragModelMayBeLeftOut();
    void firstVersionOpensWithTheFlightsInputsEmpty();
    void unusedPowderBoxesAreLeftOut_data();
    void unusedPowderBoxesAreLeftOut();
    void cardKeptAndOptional();
    void numbersTravelInTheCFormat();
    void everyTruncationRefused();
    void hostile_data();
    void hostile();
    void json_data();
    void json();
};

void tst_riflefile::roundTrip_data()
{
    QTest::addColumn<Rifle>("rifle");
    QTest::newRow("the window's defaults") << Rifle{};
    QTest::newRow("a .308 match load in MIL") << sample();
    Rifle odd = sample();
    odd.inputs.MuzzleVel = "2900 ft/s";
    odd.inputs.SiteHt = " 1,5 ";
    odd.inputs.Temp = "";
    odd.inputs.Elev = "-1e3";
    odd.BulletName = "\"Quoted\" \\ back-slashed — 7×64 Brenneke, 10,5 g";
    odd.ClickValue = "1 / 8";
    odd.ClickUnit = "MOA";
    QTest::newRow("texts as typed, odd ones too") << odd;
    Rifle whole = sample();
    whole.inputs.DragModel = "G7";
    whole.inputs.Twist = "10";
    whole.inputs.TwistDir = "left";
    whole.inputs.BulDia = ".308";
    whole.inputs.BulLen = "1.215";
    whole.inputs.Latitude = "-45";
    whole.inputs.Azimuth = "90";
    whole.inputs.Cant = "2.5";
    whole.inputs.Zone2From = "300";
    whole.inputs.Zone2Wind = "8";
    whole.inputs.Zone2Angle = "270";
    whole.inputs.Zone3From = "600";
    whole.inputs.Zone3Wind = "12";
    whole.inputs.Zone3Angle = "45";
    whole.inputs.Air = "muzzle";
    QTest::newRow("the whole flight's inputs") << whole;
    Rifle metric = sample();
    metric.units = Units::Metric;
    metric.inputs.MuzzleVel = "822.96";
    metric.inputs.BulWt = "10.9";
    metric.inputs.AtmPress = "1013.2";
    QTest::newRow("metric") << metric;
    Rifle trued = sample();
    trued.inputs.DragModel = "G7";
    trued.inputs.PowderTemp = "40";
    trued.inputs.PowderRefTemp = "70";
    trued.inputs.PowderTable = "20:2650,70:2700";
    trued.inputs.Truing = "0.982:1.2722";
    QTest::newRow("a trued G7 rifle with its powder table") << trued;
    Rifle sensitive = metric;
    sensitive.inputs.PowderRefTemp = "21";
    sensitive.inputs.PowderSens = "0.9%";
    QTest::newRow("metric, with a powder sensitivity") << sensitive;
    Rifle zeroed = sample();
    zeroed.inputs.DragModel = "G7";
    zeroed.inputs.ZeroTemp = "20";
    zeroed.inputs.ZeroAtmPress = "30.1";
    zeroed.inputs.ZeroHumidity = "80";
    zeroed.inputs.ZeroElev = "1200";
    zeroed.inputs.ZeroUp = "1.5";
    zeroed.inputs.ZeroRight = "-0.25";
    QTest::newRow("zeroed in its own air, a little high and left") << zeroed;
    Rifle metricZero = metric;
    metricZero.inputs.DragModel = "G1";
    metricZero.inputs.ZeroTemp = "-5";
    metricZero.inputs.ZeroUp = "2.5";
    QTest::newRow("metric, zeroed cold and high") << metricZero;
    Rifle match = sample();
    match.Card = CardInputs{"327, 455, 612, 803", "5, 10, 15", "3"};
    QTest::newRow("the day's card") << match;
    Rifle metricCard = metric;
    metricCard.Card = CardInputs{"", "2.5, 5", "1.3 m/s"};
    QTest::newRow("a metric card as typed") << metricCard;
    Rifle g1 = sample();
    g1.inputs.DragModel = "G1";
    g1.inputs.Humidity = "65";
    g1.inputs.BCBands = "[[0.462,2600,null],[0.447,1800,2600],[0.424,0,1800]]";
    QTest::newRow("G1 table with bands and humidity") << g1;
    Rifle g7 = sample();
    g7.inputs.DragModel = "G7";
    g7.inputs.BallCoef = "0.218";
    QTest::newRow("G7 table") << g7;
    Rifle longest = sample();
    longest.BulletName = std::string(MaxRifleTextBytes, 'x');
    QTest::newRow("a name of the longest length") << longest;
    Rifle lookedUp = sample();
    lookedUp.Bullet = BulletCoefficients{"0.462", "0.218", "[[0.462,2600,null],[0.447,1800,2600]]"};
    QTest::newRow("a looked-up bullet's coefficients, its bands not flown") << lookedUp;
    lookedUp.inputs.DragModel = "G1";
    lookedUp.inputs.BCBands = lookedUp.Bullet->Bands;
    QTest::newRow("a looked-up bullet flying its bands") << lookedUp;
    Rifle g1Only = sample();
    g1Only.Bullet = BulletCoefficients{"0.462", "", ""};
    QTest::newRow("a looked-up bullet without a G7 figure") << g1Only;
    g7.inputs.BCBands = "[[0.218,2000,null],[0.205,0,2000]]";
    QTest::newRow("G7 table with its own bands") << g7;
    g7.Bullet = lookedUp.Bullet;
    QTest::newRow("G7 bands beside the bullet's G1 bands") << g7;
    QTest::newRow("a CSV curve scaled by the coefficient") << withCurve();
    Rifle radar = withCurve();
    radar.inputs.Curve = curveOf("BRL, Match, \"168\" gr, 0.010886, 0.0078232, 0.0309, Radar Data\n"
                                 "0.1361\t0.5\n0.4599\t1.06\n0.2788\t3\n",
                                 true);
    QTest::newRow("radar data with its own reference") << radar;
    radar.inputs.DragModel = "G1";
    QTest::newRow("a curve kept beside the G1 table") << radar;
    Rifle largest = withCurve();
    std::string rows;
    for (int i = 0; i < int(MaxDragCurveRows); ++i)
        rows += std::to_string(i) + ".0000000000000123," + std::to_string(1.0 / (i + 3)) + "e-100\n";
    largest.inputs.Curve = curveOf(rows, false, std::string(MaxRifleTextBytes, 'x').c_str());
    largest.Card = CardInputs{};
    for (const BoxRow& box : Boxes)
        if (box.id != BoxId::DragModel && box.id != BoxId::TwistDir && box.id != BoxId::Air &&
            box.id != BoxId::BCBands)
            largest.inputs.*box.field = std::string(MaxRifleTextBytes, '9');
    QTest::newRow("the largest curve beside the longest boxes") << largest;
}

void tst_riflefile::roundTrip()
{
    QFETCH(Rifle, rifle);
    const std::string file = writeRifleFile(rifle);
    QVERIFY(!file.empty());
    const RifleReading back = readRifleFile(file);
    QVERIFY2(back.rifle, back.reason.c_str());
    QVERIFY(*back.rifle == rifle);
    // Written again, byte for byte the same file.
    QCOMPARE(writeRifleFile(*back.rifle), file);
}

void tst_riflefile::writtenFileIsTheDocumentedOne()
{
    const std::optional<JsonValue> doc = parseJson(writeRifleFile(sample()));
    QVERIFY(doc);
    QCOMPARE(QString::fromStdString(doc->member("format")->text), QStringLiteral("korvane-rifle"));
    QCOMPARE(doc->member("version")->text, std::string("2"));
    QCOMPARE(doc->member("units")->text, std::string("imperial"));
    QCOMPARE(doc->member("click")->member("unit")->text, std::string("MIL"));
    QCOMPARE(doc->member("boxes")->members.size(), std::size_t{31});
    QCOMPARE(doc->member("boxes")->member("DragModel")->text, std::string("closed-form"));
    QCOMPARE(doc->member("boxes")->member("BallCoef")->text, std::string(".523"));
    // Invalid UTF-8 cannot be written at all.
    Rifle bad = sample();
    bad.BulletName = "\xC3";
    QVERIFY(writeRifleFile(bad).empty());
    bad = sample();
    bad.Bullet = BulletCoefficients{"0.462", "\xC3", ""};
    QVERIFY(writeRifleFile(bad).empty());
}

void tst_riflefile::bulletCoefficientsKeptAndOptional()
{
    // A rifle typed by hand is written as every version wrote it.
    QVERIFY(writeRifleFile(sample()).find("bulletCoefficients") == std::string::npos);
    Rifle lookedUp = sample();
    lookedUp.Bullet = BulletCoefficients{"0.462", "0.218", "[[0.462,2600,null],[0.447,0,2600]]"};
    const std::string file = writeRifleFile(lookedUp);
    const std::optional<JsonValue> doc = parseJson(file);
    QVERIFY(doc);
    const JsonValue* figures = doc->member("bulletCoefficients");
    QVERIFY(figures);
    QCOMPARE(figures->members.size(), std::size_t{3});
    QCOMPARE(figures->member("G1")->text, std::string("0.462"));
    QCOMPARE(figures->member("G7")->text, std::string("0.218"));
    QCOMPARE(figures->member("bands")->text, lookedUp.Bullet->Bands);
    // A file saved before they were kept reads as the same rifle without them.
    const RifleReading before =
        readRifleFile(replaced(file,
                               "  \"bulletCoefficients\": {\"G1\": \"0.462\", \"G7\": \"0.218\", \"bands\": "
                               "\"[[0.462,2600,null],[0.447,0,2600]]\"},\n",
                               ""));
    QVERIFY2(before.rifle, before.reason.c_str());
    QVERIFY(!before.rifle->Bullet);
    QVERIFY(*before.rifle == sample());
}

void tst_riflefile::cardKeptAndOptional()
{
    Rifle match = sample();
    match.Card = CardInputs{"327, 455", "5, 10, 15", ""};
    const std::string file = writeRifleFile(match);
    const std::string line = "  \"card\": {\"CardRanges\": \"327, 455\", \"WindBrackets\": \"5, 10, 15\", "
                             "\"TargetSpeed\": \"\"},\n";
    QVERIFY2(file.find(line) != std::string::npos, file.c_str());
    // A file saved before the card kept its boxes opens, and leaves the window's own.
    const RifleReading before = readRifleFile(replaced(file, line, ""));
    QVERIFY2(before.rifle, before.reason.c_str());
    QVERIFY(!before.rifle->Card);
    QVERIFY(*before.rifle == sample());
    // Half a card would have to be guessed at.
    const RifleReading half = readRifleFile(replaced(file, ", \"TargetSpeed\": \"\"", ""));
    QVERIFY(!half.rifle);
    QCOMPARE(half.reason, std::string("its card is not the texts \"CardRanges\", \"WindBrackets\" and "
                                      "\"TargetSpeed\""));
    // Saved in the C format from a comma locale, and back.
    const NumberFormat de{",", "."};
    Rifle typed = sample();
    typed.Card = CardInputs{"327; 455", "2,5; 5", "1,3"};
    const Rifle saved = rifleInFormat(typed, de, {});
    QCOMPARE(*saved.Card, (CardInputs{"327, 455", "2.5, 5", "1.3"}));
    QVERIFY(rifleInFormat(saved, {}, de).Card == typed.Card);
}

void tst_riflefile::dragModelMayBeLeftOut()
{
    // A file written by hand for the closed form need not name the model's three boxes.
    std::string file = writeRifleFile(sample());
    for (const char* line : {"    \"DragModel\": \"closed-form\",\n", "    \"Humidity\": \"0\",\n"})
        file = replaced(file, line, "");
    file = replaced(file, "    \"BCBands\": \"\",\n", "");
    const RifleReading reading = readRifleFile(file);
    QVERIFY2(reading.rifle, reading.reason.c_str());
    QVERIFY(*reading.rifle == sample());
}

// A file of version 1 knew no twist, Earth, cant, winds or air: it opens with them as a new window has
// them, and may not hold them.
void tst_riflefile::firstVersionOpensWithTheFlightsInputsEmpty()
{
    std::string file = replaced(writeRifleFile(sample()), "\"version\": 2", "\"version\": 1");
    const std::string fromTwist = file.substr(file.find(",\n    \"Twist\""));
    const std::string first = replaced(file, fromTwist.substr(0, fromTwist.find("\n  }")), "");
    const RifleReading reading = readRifleFile(first);
    QVERIFY2(reading.rifle, reading.reason.c_str());
    QVERIFY(reading.rifle->inputs == sample().inputs);
    QCOMPARE(reading.rifle->inputs.Twist, std::string());
    QCOMPARE(reading.rifle->inputs.Latitude, std::string());
    QCOMPARE(reading.rifle->inputs.Air, std::string("along-path"));
    QCOMPARE(readRifleFile(file).reason,
             std::string("it holds a box \"Twist\", which this version does not have"));
}

void tst_riflefile::unusedPowderBoxesAreLeftOut_data()
{
    QTest::addColumn<Units>("units");
    QTest::newRow("imperial") << Units::Imperial;
    QTest::newRow("metric") << Units::Metric;
}

// A rifle that uses neither the powder, truing nor a zero of its own is written as before they came,
// and reads back
// with its own units' defaults.
void tst_riflefile::unusedPowderBoxesAreLeftOut()
{
    QFETCH(Units, units);
    Rifle rifle = sample();
    rifle.units = units;
    for (const BoxRow& b : Boxes)
        if (b.id >= BoxId::PowderTemp)
            rifle.inputs.*b.field = units == Units::Metric ? b.metricDefault : b.defaultText;
    const std::string file = writeRifleFile(rifle);
    for (const char* key : {"PowderTemp", "PowderRefTemp", "PowderSens", "PowderTable", "Truing", "ZeroTemp",
                            "ZeroAtmPress", "ZeroHumidity", "ZeroElev", "ZeroUp", "ZeroRight"})
        QVERIFY2(file.find(key) == std::string::npos, key);
    const RifleReading back = readRifleFile(file);
    QVERIFY2(back.rifle, back.reason.c_str());
    // A metric file read its omitted reference as 59 °C.
    QVERIFY(*back.rifle == rifle);
}

// A window saves its rifle in the C format and opens one in its user's; what is no box's number
// (the name, the model, the database's bands) travels as it is.
void tst_riflefile::numbersTravelInTheCFormat()
{
    const NumberFormat de{",", "."};
    Rifle typed;
    typed.BulletName = "Sierra 7,62 x 51, .308";
    typed.ClickValue = "0,05";
    typed.inputs.MuzzleVel = "2700,5 fps";
    typed.inputs.AtmPress = "29.92"; // read as 29 in de_DE
    typed.inputs.SiteHt = "1.234,5";
    typed.inputs.Humidity = "37,5";
    typed.inputs.DragModel = "G1";
    typed.inputs.BCBands = "[[0.462, 0, null]]";
    const Rifle saved = rifleInFormat(typed, de, {});
    QCOMPARE(saved.BulletName, typed.BulletName);
    QCOMPARE(saved.ClickValue, std::string("0.05"));
    QCOMPARE(saved.inputs.MuzzleVel, std::string("2700.5 fps"));
    QCOMPARE(saved.inputs.AtmPress, std::string("29,92"));
    QCOMPARE(saved.inputs.SiteHt, std::string("1234.5"));
    QCOMPARE(saved.inputs.Humidity, std::string("37.5"));
    QCOMPARE(saved.inputs.BCBands, typed.inputs.BCBands);
    QCOMPARE(saved.inputs.FinDist, std::string("300"));
    // Back in de_DE the same texts, but the strict box's number without its group mark.
    Rifle opened = rifleInFormat(saved, {}, de);
    QCOMPARE(opened.inputs.SiteHt, std::string("1234,5"));
    opened.inputs.SiteHt = typed.inputs.SiteHt;
    QVERIFY(opened == typed);
    // Between equal formats nothing changes.
    QVERIFY(rifleInFormat(typed, {}, {}) == typed);
}

void tst_riflefile::everyTruncationRefused()
{
    const std::string file = writeRifleFile(sample());
    // Only the whole file, or the file short of its last line feed, is a rifle.
    for (std::size_t n = 0; n + 1 < file.size(); ++n)
        QVERIFY2(!readRifleFile(file.substr(0, n)).rifle, qPrintable(QString::number(n)));
}

void tst_riflefile::hostile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const std::string file = writeRifleFile(sample());
    auto row = [](const char* name, const std::string& bytes, const char* reason) {
        QTest::newRow(name) << QByteArray::fromStdString(bytes) << QString::fromUtf8(reason);
    };
    const char* notRifle = "it is not a rifle file";
    const char* damaged = "it is damaged or is no JSON text";
    row("empty", "", damaged);
    row("a CSV export", "Distance,   yards,Time,    sec\n0,0.0000\n", damaged);
    row("binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), damaged);
    row("JSON, but a list", "[1,2,3]", notRifle);
    row("JSON of another program", "{\"name\":\"x\",\"version\":1}", notRifle);
    row("format of another kind", replaced(file, "korvane-rifle", "korvane-graph"), notRifle);
    row("version 3", replaced(file, "\"version\": 2", "\"version\": 3"),
        "it was saved by a later version of Korvane");
    row("version 0", replaced(file, "\"version\": 2", "\"version\": 0"), "its format version is unknown");
    row("version as a text", replaced(file, "\"version\": 2", "\"version\": \"2\""),
        "its format version is not a whole number");
    row("version 1.0", replaced(file, "\"version\": 2", "\"version\": 2.0"),
        "its format version is not a whole number");
    row("version -1", replaced(file, "\"version\": 2", "\"version\": -1"),
        "its format version is not a whole number");
    row("no version", replaced(file, "\"version\": 2,", ""), "its format version is not a whole number");
    row("a box as a number", replaced(file, "\"MuzzleVel\": \"2700\"", "\"MuzzleVel\": 2700"),
        "its box \"MuzzleVel\" is missing or is not a line of text");
    row("a box null", replaced(file, "\"BallCoef\": \".523\"", "\"BallCoef\": null"),
        "its box \"BallCoef\" is missing or is not a line of text");
    row("a box missing", replaced(file, "\"SiteHt\": \"1.5\"", "\"Other\": \"1.5\""),
        "it holds a box \"Other\", which this version does not have");
    row("a box dropped", replaced(file, "    \"SiteHt\": \"1.5\",\n", ""),
        "its box \"SiteHt\" is missing or is not a line of text");
    row("a box given twice", replaced(file, "\"SiteHt\": \"1.5\"", "\"SiteHt\": \"1.5\", \"SiteHt\": \"9\""),
        damaged);
    row("a box with a line feed", replaced(file, "\"2700\"", "\"27\\n00\""),
        "its box \"MuzzleVel\" is missing or is not a line of text");
    row("a box with a NUL", replaced(file, "\"2700\"", "\"27\\u000000\""),
        "its box \"MuzzleVel\" is missing or is not a line of text");
    row("a box too long", replaced(file, "\"2700\"", "\"" + std::string(MaxRifleTextBytes + 1, '7') + "\""),
        "its box \"MuzzleVel\" is missing or is not a line of text");
    row("boxes as a list", replaced(replaced(file, "\"boxes\": {", "\"boxes\": ["), "  }\n}", "  ]\n}"),
        damaged);
    row("boxes a text",
        replaced(replaced(file, "\"boxes\": {", "\"boxes\": \"\", \"x\": {"), "\"x\": {", "\"y\": {"),
        "it holds \"y\", which a rifle file does not");
    row("a member it does not know", replaced(file, "\"units\"", "\"script\": \"rm -rf\", \"units\""),
        "it holds \"script\", which a rifle file does not");
    row("units unknown", replaced(file, "\"imperial\"", "\"SI\""),
        "its units are not \"imperial\" or \"metric\"");
    row("units a number", replaced(file, "\"imperial\"", "1"),
        "its units are not \"imperial\" or \"metric\"");
    row("bullet name a list", replaced(file, "\"Sierra .308 168 gr HPBT MatchKing\"", "[\"Sierra\"]"),
        "its bullet name is not a line of text");
    row("click unit unknown", replaced(file, "\"MIL\"", "\"mrad\""),
        "its click value is not a text with the unit \"MOA\" or \"MIL\"");
    row("click a text", replaced(file, "{\"value\": \"0.1\", \"unit\": \"MIL\"}", "\"0.1MIL\""),
        "its click value is not a text with the unit \"MOA\" or \"MIL\"");
    row("click with a third member", replaced(file, "\"unit\": \"MIL\"", "\"unit\": \"MIL\", \"x\": \"1\""),
        "its click value is not a text with the unit \"MOA\" or \"MIL\"");
    row("invalid UTF-8 in a name", replaced(file, "Sierra", "Si\xC3rra"), damaged);
    row("a lone surrogate", replaced(file, "Sierra", "Si\\ud800rra"), damaged);
    row("a byte-order mark", "\xEF\xBB\xBF" + file, damaged);
    row("a second document", file + file, damaged);
    row("trailing comma", replaced(file, "\"Air\": \"along-path\"\n", "\"Air\": \"along-path\",\n"), damaged);
    row("nested too deep", replaced(file, "\"imperial\"", std::string(20, '[') + std::string(20, ']')),
        damaged);
    row("drag model unknown", replaced(file, "\"closed-form\"", "\"G8\""),
        "its drag model is not \"closed-form\", \"G1\", \"G7\" or \"curve\"");
    row("drag model in another case", replaced(file, "\"closed-form\"", "\"CLOSED-FORM\""),
        "its drag model is not \"closed-form\", \"G1\", \"G7\" or \"curve\"");
    const char* badBands = "its velocity bands are not bands [[coefficient, from ft/s, to ft/s or null], "
                           "...], apart and each to above its from, for the G1 or G7 drag table";
    row("twist direction neither way", replaced(file, "\"TwistDir\": \"right\"", "\"TwistDir\": \"up\""),
        "its twist direction is not \"right\" or \"left\"");
    row("air neither way", replaced(file, "\"Air\": \"along-path\"", "\"Air\": \"\""),
        "its air is not \"along-path\" or \"muzzle\"");
    row("bands with the closed form", replaced(file, "\"BCBands\": \"\"", "\"BCBands\": \"[[0.4,0,null]]\""),
        badBands);
    row("bands that do not read",
        replaced(replaced(file, "\"closed-form\"", "\"G1\""), "\"BCBands\": \"\"",
                 "\"BCBands\": \"[[9,0]]\""),
        badBands);
    row("bands that overlap",
        replaced(replaced(file, "\"closed-form\"", "\"G1\""), "\"BCBands\": \"\"",
                 "\"BCBands\": \"[[0.5,2000,null],[0.4,0,2100]]\""),
        badBands);
    row("huge", file + std::string(MaxRifleFileBytes, ' '), "it is larger than a rifle file can be");
    row("model curve without a curve", replaced(file, "\"closed-form\"", "\"curve\""),
        "its drag model is \"curve\" but it holds no drag curve");

    // A curve inside the file keeps a curve file's rules.
    const std::string curve = writeRifleFile(withCurve());
    const char* shape = "its drag curve is not a \"name\", \"ownReference\", \"massGrains\", "
                        "\"diameterInches\" and \"points\"";
    row("a curve in a version 1 file", replaced(curve, "\"version\": 2", "\"version\": 1"),
        "it holds \"dragCurve\", which a rifle file does not");
    row("a curve as a list", replaced(curve, "\"dragCurve\": {", "\"dragCurve\": [{"), damaged);
    row("a curve without its mass", replaced(curve, "    \"massGrains\": 0,\n", ""), shape);
    row("a curve with a member it does not know",
        replaced(curve, "\"massGrains\": 0", "\"massGrains\": 0, \"length\": 1"), shape);
    row("a curve's name with a line feed", replaced(curve, "\"name\": \"lbt\"", "\"name\": \"l\\nbt\""),
        shape);
    row("a curve's reference as a text",
        replaced(curve, "\"ownReference\": false", "\"ownReference\": \"no\""), shape);
    row("a curve's mass below 0", replaced(curve, "\"massGrains\": 0", "\"massGrains\": -1"),
        "its drag curve's mass and diameter must be 0 (not given) or above");
    row("a curve's row of three", replaced(curve, "[0.9, 0.3]", "[0.9, 0.3, 1]"),
        "its drag curve's row 2 is not two numbers, Mach and Cd");
    row("a curve's row as a text", replaced(curve, "[0.9, 0.3]", "\"0.9, 0.3\""),
        "its drag curve's row 2 is not two numbers, Mach and Cd");
    row("a curve's Mach going down", replaced(curve, "[0.9, 0.3]", "[0.4, 0.3]"),
        "its drag curve's row 2: the Mach number is not above the row before's");
    row("a curve's Mach repeated", replaced(curve, "[0.9, 0.3]", "[0.5, 0.3]"),
        "its drag curve's row 2: the Mach number is not above the row before's");
    row("a curve's Mach below 0", replaced(curve, "[0.5, 0.2]", "[-0.5, 0.2]"),
        "its drag curve's row 1: the Mach number is below 0");
    row("a curve's Cd below 0", replaced(curve, "[1.2, 0.4]", "[1.2, -0.4]"),
        "its drag curve's row 3: the drag coefficient is below 0");
    row("a curve of one row", replaced(curve, "      [0.5, 0.2],\n      [0.9, 0.3],\n", ""),
        "its drag curve holds one row: a curve needs two or more");
    row("a curve of no rows",
        replaced(curve, "\n      [0.5, 0.2],\n      [0.9, 0.3],\n      [1.2, 0.4]\n    ", ""),
        "its drag curve holds no rows of Mach and Cd");
    std::string many;
    for (std::size_t i = 0; i <= MaxDragCurveRows; ++i)
        many += ", [" + std::to_string(i + 2) + ", 0.3]";
    row("a curve of 1001 rows", replaced(curve, "[1.2, 0.4]", "[1.2, 0.4]" + many),
        "its drag curve's row 1001: a curve holds at most 1000 rows");
    row("own reference without a diameter",
        replaced(curve, "\"ownReference\": false", "\"ownReference\": true"),
        "its drag curve flies with its own reference but gives no diameter");

    Rifle lookedUp = sample();
    lookedUp.Bullet = BulletCoefficients{"0.462", "0.218", "[[0.462,2600,null],[0.447,0,2600]]"};
    const std::string kept = writeRifleFile(lookedUp);
    const char* badFigures = "its bullet's coefficients are not the texts \"G1\", \"G7\" and \"bands\"";
    row("bullet coefficients as a text",
        replaced(kept, R"({"G1": "0.462", "G7": "0.218", "bands": "[[0.462,2600,null],[0.447,0,2600]]"})",
                 "\"0.462\""),
        badFigures);
    row("a bullet coefficient as a number", replaced(kept, "\"G1\": \"0.462\"", "\"G1\": 0.462"), badFigures);
    row("a bullet coefficient left out", replaced(kept, "\"G7\": \"0.218\", ", ""), badFigures);
    row("a fourth bullet figure", replaced(kept, "\"G7\": \"0.218\"", "\"G7\": \"0.218\", \"G8\": \"1\""),
        badFigures);
    row("a bullet coefficient with a line feed", replaced(kept, "\"0.218\"", "\"0.2\\n18\""), badFigures);
    row("bands in use not the bullet's",
        replaced(replaced(kept, "\"closed-form\"", "\"G1\""), "\"BCBands\": \"\"",
                 "\"BCBands\": \"[[0.5,0,null]]\""),
        "its velocity bands in use are not its bullet's bands");
    // The database's bands are G1 figures: flown over the G7 table they give a wrong bullet.
    row("the bullet's G1 bands over the G7 table",
        replaced(replaced(kept, "\"closed-form\"", "\"G7\""), "\"BCBands\": \"\"",
                 "\"BCBands\": \"[[0.462,2600,null],[0.447,0,2600]]\""),
        "its velocity bands in use are its bullet's G1 bands, which the G7 table cannot fly");
}

void tst_riflefile::hostile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const RifleReading reading =
        readRifleFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QVERIFY(!reading.rifle);
    QCOMPARE(QString::fromStdString(reading.reason), reason);
}

void tst_riflefile::json_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("an object") << QByteArray(R"( {"a": [1, -0.5e+3, true, false, null, "x"]} )") << true;
    QTest::newRow("escapes and a pair") << QByteArray(R"(["\"\\\/\b\f\n\r\t\u00e9\ud83c\udfaf"])") << true;
    QTest::newRow("leading zero") << QByteArray("[01]") << false;
    QTest::newRow("bare point") << QByteArray("[1.]") << false;
    QTest::newRow("point first") << QByteArray("[.5]") << false;
    QTest::newRow("plus sign") << QByteArray("[+1]") << false;
    QTest::newRow("NaN") << QByteArray("[NaN]") << false;
    QTest::newRow("beyond a double") << QByteArray("[1e400]") << false;
    QTest::newRow("single quotes") << QByteArray("['a']") << false;
    QTest::newRow("a comment") << QByteArray("[1] // one") << false;
    QTest::newRow("a raw tab in a string") << QByteArray("[\"a\tb\"]") << false;
    QTest::newRow("a bad escape") << QByteArray(R"(["\x41"])") << false;
    QTest::newRow("a short \\u") << QByteArray(R"(["\u12"])") << false;
    QTest::newRow("a low surrogate alone") << QByteArray(R"(["\udc00"])") << false;
    QTest::newRow("name without quotes") << QByteArray("{a: 1}") << false;
    QTest::newRow("truncated word") << QByteArray("[tru]") << false;
    QTest::newRow("unclosed") << QByteArray("{\"a\": [1, 2}") << false;
}

void tst_riflefile::json()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QCOMPARE(parseJson(std::string_view(text.constData(), std::size_t(text.size()))).has_value(), valid);
}

QTEST_APPLESS_MAIN(tst_riflefile)
#include "tst_riflefile.moc"
