// The bullet database: whether a file can be used, the row sources and their order, the lists,
// and user texts bound as parameters.
#include "testsupport.h"

#include "bullet_data/database.h"
#include "bullet_data/sqlgridmodel.h"
#include "bullet_data/sqliteguard.h"

#include "toolkit/messagebox.h"

#include <QDir>
#include <QTest>

using namespace bulletdata;
using testsupport::TempDatabase;

class tst_Database : public QObject {
    Q_OBJECT
private:
    // The Name column of the rows `source` gives, in order.
    static QStringList bulletNames(const RowSource& source)
    {
        SqlGridModel model(QStringLiteral("bullets"), QStringLiteral("ID#"),
                           {QStringLiteral("Brand"), QStringLiteral("Name")});
        if (!model.select(source))
            return {QStringLiteral("<failed: ") + model.lastError().text() + QLatin1Char('>')};
        QStringList names;
        for (int r = 0; r < model.dataRowCount(); ++r)
            names << model.cellText(r, 0) + QLatin1Char(' ') + model.cellText(r, 1);
        return names;
    }

private slots:
    // The objects a file is checked against, compiled in when the program was built, are those
    // schema.sql makes now, byte for byte.
    void compiledSchemaIsTheScripts()
    {
        QFile script(QStringLiteral(KORVANE_SCHEMA_SQL));
        QVERIFY(script.open(QIODevice::ReadOnly));
        std::vector<sqlite::SchemaObject> made;
        std::string error;
        QVERIFY2(sqlite::referenceSchema(script.readAll().toStdString(), made, error), error.c_str());
        const std::vector<sqlite::SchemaObject>& compiled = sqlite::korvaneSchema();
        QCOMPARE(compiled.size(), made.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            QCOMPARE(QString::fromStdString(compiled[i].type + ' ' + compiled[i].name + " on " +
                                            compiled[i].table),
                     QString::fromStdString(made[i].type + ' ' + made[i].name + " on " + made[i].table));
            QCOMPARE(QString::fromStdString(compiled[i].sql), QString::fromStdString(made[i].sql));
        }
    }

    void usableFixture()
    {
        TempDatabase db;
        QVERIFY(db.ok());
        QVERIFY(databaseStatus().usable);
        QVERIFY(databaseStatus().message.isEmpty());
    }

    void unusableFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing file") << "remove"
                                      << "was not found";
        QTest::newRow("not a database") << "garbage"
                                        << "is damaged or is not a bullet database";
        QTest::newRow("empty file has no tables") << "empty"
                                                  << "has no table named \"data\"";
        QTest::newRow("a folder in its place") << "folder"
                                               << "is not a file";
        QTest::newRow("Loads table dropped") << "DROP TABLE Loads"
                                             << "has no table named \"Loads\"";
        QTest::newRow("cartridges view dropped") << "DROP VIEW cartridges"
                                                 << "has no table named \"cartridges\"";
        QTest::newRow("CommAmmo without Vel500") << "ALTER TABLE CommAmmo DROP COLUMN Vel500"
                                                 << "The table \"CommAmmo\" in the bullet database";
        QTest::newRow("bullets without Bal Coef")
            << "DROP VIEW data; ALTER TABLE bullets RENAME COLUMN \"Bal Coef\" TO BC; CREATE VIEW data AS "
               "SELECT * FROM bullets"
            << "has no field \"Bal Coef\"";
    }

    void unusableFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, expected);
        TempDatabase db;
        QVERIFY(db.ok());
        closeConnection();
        if (damage == QLatin1String("remove")) {
            QVERIFY(QFile::remove(db.path()));
        } else if (damage == QLatin1String("garbage") || damage == QLatin1String("empty")) {
            QFile f(db.path());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (damage == QLatin1String("garbage"))
                f.write(QByteArray(4096, 'x'));
        } else if (damage == QLatin1String("folder")) {
            QVERIFY(QFile::remove(db.path()));
            QVERIFY(QDir(db.folder()).mkdir(QStringLiteral("bullets.mdb")));
        } else {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            raw.setDatabaseName(db.path());
            QVERIFY(raw.open());
            for (const QString& statement : damage.split(QLatin1Char(';'))) {
                QSqlQuery q(raw);
                QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
            }
            raw.close();
            raw = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("damage"));
        }
        const DatabaseStatus& status = recheckDatabase();
        QVERIFY(!status.usable);
        QVERIFY2(status.message.contains(expected), qPrintable(status.message));
        QVERIFY2(status.message.contains(db.path()), "the message names the file");
        QVERIFY(status.message.contains(QLatin1String("The calculator works as usual")));
        // Checking never creates a file where none was.
        if (damage == QLatin1String("remove"))
            QVERIFY(!QFile::exists(db.path()));

        toolkit::MessageRecorder recorder;
        reportDatabaseProblem(nullptr);
        reportDatabaseProblem(nullptr);
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages().first().icon, toolkit::MsgIcon::Warning);
    }

    void rowOrder_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one caliber: weight, then brand without regard to case")
            << ".308"
            << QStringList{"Barnes TSX", "berger VLD", "Hornady ELD Match", "Sierra MatchKing",
                           "Speer Hot-Cor"};
        QTest::newRow("caliber matched without regard to case")
            << ".338 Lapua" << QStringList{"Maker L Upper", "Maker L Lower"};
        QTest::newRow("quote and comment in the caliber are data")
            << ".30'06\" OR 1=1 --" << QStringList{"Maker T Quote Test"};
        QTest::newRow("classic injection finds nothing") << "' OR 1=1 --" << QStringList{};
        QTest::newRow("unknown caliber finds nothing") << ".999" << QStringList{};
        QTest::newRow("all bullets: diameter, then brand")
            << "*all*"
            << QStringList{"Maker S Seventeen", "Hornady V-MAX",     "Lapua Scenar",       "Barnes TSX",
                           "berger VLD",        "Hornady ELD Match", "Maker T Quote Test", "Sierra MatchKing",
                           "Speer Hot-Cor",     "Maker L Upper",     "Maker L Lower"};
    }

    void rowOrder()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, expected);
        TempDatabase db;
        QCOMPARE(bulletNames(source == QLatin1String("*all*") ? allBullets() : bulletsOfCaliber(source)),
                 expected);
        // Nothing was changed by any of it.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM bullets")).toInt(), 11);
    }

    void loadsAndCartridges()
    {
        TempDatabase db;
        SqlGridModel loads(
            QStringLiteral("Loads"), QStringLiteral("LoadID"),
            {QStringLiteral("BulletID"), QStringLiteral("Powder"), QStringLiteral("Muzzle Velocity")});
        QVERIFY(loads.select(loadsOfBullet(1)));
        QCOMPARE(loads.dataRowCount(), 2);
        QCOMPARE(loads.cellText(0, 1), QStringLiteral("Test Powder A"));
        QCOMPARE(loads.cellText(1, 1), QStringLiteral("Test Powder B"));
        QCOMPARE(loads.cellText(1, 2), QStringLiteral("2700"));
        QVERIFY(loads.select(loadsOfBullet(5)));
        QCOMPARE(loads.dataRowCount(), 0);

        SqlGridModel ammo(QStringLiteral("CommAmmo"), QStringLiteral("ID"),
                          {QStringLiteral("Brand"), QStringLiteral("Cartridge"), QStringLiteral("Weight")});
        QVERIFY(ammo.select(allCartridges()));
        QStringList all;
        for (int r = 0; r < ammo.dataRowCount(); ++r)
            all << ammo.cellText(r, 1) + QLatin1Char('/') + ammo.cellText(r, 0);
        QCOMPARE(all, (QStringList{"Alpha Test/Maker A", "Test Magnum/maker a", "Test Magnum/Maker B",
                                   "Test Magnum/Maker C", "Test Short/Maker D"}));
        QVERIFY(ammo.select(cartridgesNamed(QStringLiteral("TEST MAGNUM"))));
        QStringList named;
        for (int r = 0; r < ammo.dataRowCount(); ++r)
            named << ammo.cellText(r, 2) + QLatin1Char('/') + ammo.cellText(r, 0);
        QCOMPARE(named, (QStringList{"150/Maker C", "180/maker a", "180/Maker B"}));
    }

    void lists()
    {
        TempDatabase db;
        bool ok = false;
        QCOMPARE(caliberList(&ok),
                 (QStringList{".172", ".224", ".264", ".30'06\" OR 1=1 --", ".308", ".338 LAPUA"}));
        QVERIFY(ok);
        QCOMPARE(cartridgeList(&ok), (QStringList{"Alpha Test", "Test Magnum", "Test Short"}));
        QVERIFY(ok);
    }

    void listsFollowTheRows()
    {
        // A caliber typed into a grid joins the list when it is next read; an emptied table empties it.
        TempDatabase db;
        {
            QSqlQuery q(connection());
            QVERIFY(q.exec(QStringLiteral(
                "INSERT INTO bullets (Caliber, Diameter, Weight) VALUES ('.458', 0.458, 500)")));
            QVERIFY(q.exec(QStringLiteral("DELETE FROM CommAmmo")));
        }
        QCOMPARE(caliberList().last(), QStringLiteral(".458"));
        bool ok = false;
        QCOMPARE(cartridgeList(&ok), QStringList{});
        QVERIFY(ok);
    }

    void theFileRefusesBadValues_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("text as weight") << "INSERT INTO bullets (Caliber, Weight) VALUES ('.308', 'heavy')";
        QTest::newRow("no weight") << "INSERT INTO bullets (Caliber) VALUES ('.308')";
        QTest::newRow("empty caliber") << "INSERT INTO bullets (Caliber, Weight) VALUES ('  ', 150)";
        QTest::newRow("negative coefficient")
            << "INSERT INTO bullets (Caliber, Weight, \"Bal Coef\") VALUES ('.308', 150, -0.4)";
        QTest::newRow("load for no bullet") << "INSERT INTO Loads (BulletID, Powder) VALUES (999, 'X')";
        QTest::newRow("bullet that has loads deleted") << "DELETE FROM bullets WHERE \"ID#\" = 1";
        QTest::newRow("text as velocity")
            << "INSERT INTO CommAmmo (Cartridge, MuzVel) VALUES ('Test', 'fast')";
        QTest::newRow("empty cartridge") << "INSERT INTO CommAmmo (Cartridge, MuzVel) VALUES ('', 2800)";
    }

    void theFileRefusesBadValues()
    {
        QFETCH(QString, statement);
        TempDatabase db;
        QSqlQuery q(connection());
        QVERIFY(!q.exec(statement));
        const QString message = writeRefusedMessage(q.lastError());
        QVERIFY2(message.contains(db.path()), qPrintable(message));
        QVERIFY(message.contains(QLatin1String("Your entry is still in the grid")));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM bullets")).toInt(), 11);
    }

    void theFileTakesNumberTexts()
    {
        // The grids hand typed texts over; the column types make numbers of them.
        TempDatabase db;
        QSqlQuery q(connection());
        q.prepare(QStringLiteral("INSERT INTO bullets (Caliber, Weight, \"Bal Coef\") VALUES (?, ?, ?)"));
        q.addBindValue(QStringLiteral(".308"));
        q.addBindValue(QStringLiteral("175"));
        q.addBindValue(QStringLiteral(".505"));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QCOMPARE(
            db.scalar(QStringLiteral(
                          "SELECT typeof(\"Bal Coef\") || typeof(Weight) FROM bullets WHERE Weight = 175"))
                .toString(),
            QStringLiteral("realreal"));
    }

    void quotedIdentifiers()
    {
        QCOMPARE(quoted(QStringLiteral("ID#")), QStringLiteral("\"ID#\""));
        QCOMPARE(quoted(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    }
};

QTEST_MAIN(tst_Database)
#include "tst_database.moc"
