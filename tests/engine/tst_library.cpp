// The rifle library: rifles and their loads come back as saved, members of a later Korvane survive,
// a rifle file goes in and comes out unchanged, choosing keeps the day, and crafted libraries are
// refused with their reason.
#include "engine/files/library.h"

#include <QtTest>

using namespace engine;

Q_DECLARE_METATYPE(engine::RifleLibrary)

namespace {

Rifle match308()
{
    Rifle r;
    r.inputs.MuzzleVel = "2650";
    r.inputs.BallCoef = ".223";
    r.inputs.BulWt = "168";
    r.inputs.DragModel = "G7";
    r.inputs.SiteIn = "100";
    r.inputs.SiteHt = "1.75";
    r.inputs.FinDist = "1000";
    r.inputs.Temp = "41";
    r.BulletName = "Sierra .308 168 gr HPBT MatchKing";
    r.Bullet = BulletCoefficients{".462", ".223", ""};
    r.ClickValue = "0.1";
    r.ClickUnit = "MIL";
    r.Card = CardInputs{"300, 600, 1000", "5, 10", ""};
    return r;
}

Rifle metric65()
{
    Rifle r;
    r.units = Units::Metric;
    r.inputs.MuzzleVel = "840";
    r.inputs.BallCoef = ".61";
    r.inputs.BulWt = "9.3";
    r.inputs.DragModel = "G1";
    r.inputs.BCBands = "[[0.61, 2000, null], [0.58, 0, 2000]]";
    r.inputs.SiteHt = "4.5";
    r.BulletName = "6.5 \"Creedmoor\" — 143 gr";
    r.Bullet = BulletCoefficients{".61", "", r.inputs.BCBands};
    return r;
}

// The 308 with the Rifle and Earth tab filled: a rifle file of version 2.
Rifle wholeFlight308()
{
    Rifle r = match308();
    r.inputs.Twist = "10";
    r.inputs.TwistDir = "left";
    r.inputs.BulDia = "0.308";
    r.inputs.BulLen = "1.215";
    r.inputs.Latitude = "45";
    r.inputs.Azimuth = "90";
    r.inputs.Cant = "2";
    r.inputs.Zone2From = "400";
    r.inputs.Zone2Wind = "8";
    r.inputs.Zone2Angle = "270";
    r.inputs.Air = "muzzle";
    return r;
}

RifleLibrary sampleLibrary()
{
    RifleLibrary library;
    LibraryRifle tikka = libraryRifleOf(match308(), "Tikka T3x .308", "168 SMK");
    Rifle heavier = match308();
    heavier.inputs.MuzzleVel = "2580";
    heavier.inputs.BulWt = "175";
    heavier.BulletName = "Sierra .308 175 gr HPBT MatchKing";
    heavier.Bullet.reset();
    tikka.Loads.push_back(libraryLoadOf(heavier, "175 SMK"));
    library.Rifles.push_back(tikka);
    library.Rifles.push_back(libraryRifleOf(metric65(), "Bergara 6.5", "143 ELD-X"));
    return library;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    if (at == std::string::npos)
        qFatal("not in the library: %s", from.c_str());
    return text.replace(at, from.size(), to);
}

} // namespace

class tst_library : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void laterMembersSurviveAnEdit();
    void rifleFileGoesInAndComesOutUnchanged_data();
    void rifleFileGoesInAndComesOutUnchanged();
    void choosingKeepsTheDay();
    void freeNames_data();
    void freeNames();
    void refused_data();
    void refused();
};

void tst_library::roundTrip_data()
{
    QTest::addColumn<RifleLibrary>("library");
    QTest::newRow("empty") << RifleLibrary{};
    QTest::newRow("two rifles, one with two loads") << sampleLibrary();
    RifleLibrary kept = sampleLibrary();
    kept.Rifles[0].Kept = {{"twist", "\"1:11.25\""},
                           {"zeroConditions", "{\"Temp\": \"28\", \"AtmPress\": null}"}};
    kept.Rifles[0].Loads[1].Kept = {{"chronograph", "[[0.5, 0.119], [1.2, 0.39e0]]"}, {"truing", "{}"}};
    QTest::newRow("members of a later version") << kept;
    RifleLibrary whole = kept;
    whole.Rifles[0] = libraryRifleOf(wholeFlight308(), "Tikka T3x .308", "168 SMK");
    whole.Rifles[0].Kept = kept.Rifles[0].Kept;
    LibraryLoad load = libraryLoadOf(wholeFlight308(), "175 SMK");
    load.inputs.BulLen = "1.26";
    load.Kept = kept.Rifles[0].Loads[1].Kept;
    whole.Rifles[0].Loads.push_back(load);
    QTest::newRow("the Rifle and Earth boxes beside members of a later version") << whole;
}

void tst_library::roundTrip()
{
    QFETCH(RifleLibrary, library);
    const std::string text = writeRifleLibrary(library);
    QVERIFY(!text.empty());
    const LibraryReading reading = readRifleLibrary(text);
    QVERIFY2(reading.library, reading.reason.c_str());
    QCOMPARE(*reading.library == library, true);
    QCOMPARE(writeRifleLibrary(*reading.library), text);
}

void tst_library::laterMembersSurviveAnEdit()
{
    // What a later Korvane wrote into a load comes back after this version renamed the rifle.
    std::string text = writeRifleLibrary(sampleLibrary());
    text = replaced(text, "\"name\": \"175 SMK\"",
                    "\"name\": \"175 SMK\", \"powderTable\": [[40, 2540], [90, 2610.5]], \"truing\": "
                    "{\"velocity\": 2571, \"factors\": [[1.1, 0.98]]}");
    LibraryReading reading = readRifleLibrary(text);
    QVERIFY2(reading.library, reading.reason.c_str());
    reading.library->Rifles[0].Name = "Tikka, rebarrelled";
    const std::string edited = writeRifleLibrary(*reading.library);
    QVERIFY(edited.find("\"powderTable\": [[40, 2540], [90, 2610.5]]") != std::string::npos);
    QVERIFY(edited.find("\"truing\": {\"velocity\": 2571, \"factors\": [[1.1, 0.98]]}") != std::string::npos);
    QCOMPARE(readRifleLibrary(edited).library->Rifles[0].Loads[1].Kept.size(), std::size_t(2));
}

void tst_library::rifleFileGoesInAndComesOutUnchanged_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("imperial G7 with a card and MIL clicks") << 0;
    QTest::newRow("metric G1 with the bullet's bands") << 1;
    QTest::newRow("the window's defaults") << 2;
    QTest::newRow("the Rifle and Earth tab filled") << 3;
}

void tst_library::rifleFileGoesInAndComesOutUnchanged()
{
    QFETCH(int, which);
    const Rifle rifle = which == 0   ? match308()
                        : which == 1 ? metric65()
                        : which == 3 ? wholeFlight308()
                                     : Rifle{};
    RifleLibrary library;
    library.Rifles.push_back(libraryRifleOf(rifle, "imported", "its load"));
    const LibraryReading reading = readRifleLibrary(writeRifleLibrary(library));
    QVERIFY2(reading.library, reading.reason.c_str());
    QCOMPARE(writeRifleFile(rifleOf(reading.library->Rifles[0], 0)), writeRifleFile(rifle));
}

void tst_library::choosingKeepsTheDay()
{
    const RifleLibrary library = sampleLibrary();
    TrajectoryInputs day;
    day.FinDist = "700";
    day.Temp = "95";
    day.AtmPress = "25.1";
    day.Humidity = "80";
    day.CrossWindVel = "12";
    day.MuzzleVel = "3100";
    day.SiteHt = "3";
    const Rifle chosen = withDayOf(rifleOf(library.Rifles[0], 1), day);
    TrajectoryInputs expected = match308().inputs;
    expected.MuzzleVel = "2580";
    expected.BulWt = "175";
    expected.FinDist = "700";
    expected.Temp = "95";
    expected.AtmPress = "25.1";
    expected.Humidity = "80";
    expected.CrossWindVel = "12";
    QCOMPARE(chosen.inputs == expected, true);
    QCOMPARE(chosen.BulletName, std::string("Sierra .308 175 gr HPBT MatchKing"));
    QCOMPARE(chosen.Bullet.has_value(), false);
    QCOMPARE(chosen.ClickUnit, std::string("MIL"));

    // The twist goes with the rifle and the bullet's size with the load; the Earth, the cant, the
    // winds and the air are the day's.
    RifleLibrary whole;
    whole.Rifles.push_back(libraryRifleOf(wholeFlight308(), "Tikka", "168 SMK"));
    day.Latitude = "-33";
    day.Zone3From = "800";
    const Rifle wholeChosen = withDayOf(rifleOf(whole.Rifles[0], 0), day);
    QCOMPARE(wholeChosen.inputs.Twist, std::string("10"));
    QCOMPARE(wholeChosen.inputs.TwistDir, std::string("left"));
    QCOMPARE(wholeChosen.inputs.BulDia, std::string("0.308"));
    QCOMPARE(wholeChosen.inputs.BulLen, std::string("1.215"));
    QCOMPARE(wholeChosen.inputs.Latitude, std::string("-33"));
    QCOMPARE(wholeChosen.inputs.Azimuth, std::string());
    QCOMPARE(wholeChosen.inputs.Cant, std::string());
    QCOMPARE(wholeChosen.inputs.Zone2From, std::string());
    QCOMPARE(wholeChosen.inputs.Zone3From, std::string("800"));
    QCOMPARE(wholeChosen.inputs.Air, std::string("along-path"));
}

void tst_library::freeNames_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("name");
    QTest::newRow("free") << QStringList{"Other"} << "Tikka";
    QTest::newRow("taken once") << QStringList{"Tikka"} << "Tikka 2";
    QTest::newRow("taken with its next") << QStringList{"Tikka 2", "Tikka", "Tikka 3"} << "Tikka 4";
}

void tst_library::freeNames()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, name);
    std::vector<std::string> names;
    for (const QString& t : taken)
        names.push_back(t.toStdString());
    QCOMPARE(QString::fromStdString(freeName("Tikka", names)), name);
}

void tst_library::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const std::string good = writeRifleLibrary(sampleLibrary());
    auto row = [](const char* name, const std::string& bytes, const char* reason) {
        QTest::newRow(name) << QByteArray::fromStdString(bytes) << QString::fromUtf8(reason);
    };
    row("no JSON", "korvane", "it is damaged or is no JSON text");
    row("cut short", good.substr(0, good.size() / 2), "it is damaged or is no JSON text");
    row("a rifle file", writeRifleFile(match308()), "it is not a rifle library");
    row("a later version", replaced(good, "\"version\": 1", "\"version\": 2"),
        "it was saved by a later version of Korvane");
    row("an unknown member of the library",
        replaced(good, "\"version\": 1", "\"version\": 1, \"owner\": \"x\""),
        "it holds \"owner\", which a rifle library does not");
    row("rifles not a list", replaced(good, "\"rifles\": [", "\"rifles\": {\"a\": [") + "}",
        "it holds no list of rifles");
    row("a rifle without a name", replaced(good, "\"name\": \"Tikka T3x .308\"", "\"name\": \"\""),
        "its rifle number 1 is not a rifle with a name");
    row("a rifle name with a line feed", replaced(good, "\"Bergara 6.5\"", "\"Bergara\\n6.5\""),
        "its rifle number 2 is not a rifle with a name");
    row("a load without a name", replaced(good, "\"name\": \"175 SMK\"", "\"name\": 175"),
        "its rifle \"Tikka T3x .308\": its load number 2 is not a load with a name");
    row("no loads", replaced(good, "\"loads\": [", "\"loads\": [], \"old\": ["),
        "its rifle \"Tikka T3x .308\" holds no load");
    row("a load's box kept by the rifle",
        replaced(good, "\"SiteIn\": \"100\"", "\"SiteIn\": \"100\", \"BulWt\": \"1\""),
        "its rifle \"Tikka T3x .308\": it holds a box \"BulWt\" as a rifle's, which this version does not "
        "have");
    row("the bullet's diameter kept by the rifle",
        replaced(good, "\"SiteIn\": \"100\"", "\"SiteIn\": \"100\", \"BulDia\": \"0.308\""),
        "its rifle \"Tikka T3x .308\": it holds a box \"BulDia\" as a rifle's, which this version does "
        "not have");
    row("a day's box kept by a load",
        replaced(good, "\"BulWt\": \"175\"", "\"BulWt\": \"175\", \"Temp\": \"1\""),
        "its rifle \"Tikka T3x .308\", load \"175 SMK\": it holds a box \"Temp\" as a load's, which this "
        "version does not have");
    row("a load's box missing", replaced(good, "\"MuzzleVel\": \"2580\", ", ""),
        "its rifle \"Tikka T3x .308\", load \"175 SMK\": its box \"MuzzleVel\" is missing or is not a line "
        "of text");
    row("a drag model it does not know", replaced(good, "\"DragModel\": \"G1\"", "\"DragModel\": \"G8\""),
        "its rifle \"Bergara 6.5\", load \"143 ELD-X\": its drag model is not \"closed-form\", \"G1\", "
        "\"G7\" or \"curve\"");
    row("a click unit it does not know", replaced(good, "\"unit\": \"MIL\"", "\"unit\": \"clicks\""),
        "its rifle \"Tikka T3x .308\", load \"168 SMK\": its click value is not a text with the unit \"MOA\" "
        "or "
        "\"MIL\"");
    row("a box with a control character", replaced(good, "\"SiteHt\": \"4.5\"", "\"SiteHt\": \"4\\u001b5\""),
        "its rifle \"Bergara 6.5\", load \"143 ELD-X\": its box \"SiteHt\" is missing or is not a line of "
        "text");
    row("nested beyond what a library holds",
        replaced(good, "\"name\": \"175 SMK\"", "\"name\": \"175 SMK\", \"deep\": [[[[[[1]]]]]]"),
        "it is damaged or is no JSON text");
    row("larger than a library can be", good + std::string(MaxRifleLibraryBytes, ' '),
        "it is larger than a rifle library can be");
    std::string many = "{\"format\": \"korvane-rifle-library\", \"version\": 1, \"rifles\": [";
    for (std::size_t i = 0; i <= MaxLibraryRifles; ++i)
        many += i ? ", {}" : "{}";
    row("more rifles than a library holds", many + "]}", "it holds more than 1000 rifles");
}

void tst_library::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const LibraryReading reading =
        readRifleLibrary(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QVERIFY(!reading.library);
    QCOMPARE(QString::fromStdString(reading.reason), reason);
}

QTEST_APPLESS_MAIN(tst_library)
#include "tst_library.moc"
