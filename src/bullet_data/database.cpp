#include "database.h"

#include "safefiles.h"
#include "sqlgridmodel.h"
#include "sqliteguard.h"

#include "toolkit/messagebox.h"
#include "toolkit/program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace bulletdata {

namespace {

const char* const connectionName = "korvane-bullets";
// A grid binds the keys of a page of rows in one statement.
static_assert(SqlGridModel::pageRows + 1 <= sqlite::mostVariables);

// Named as Text::tr so that lupdate files the texts under the context they are looked up in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(BulletDatabase)
};

struct NeededTable {
    const char* name;
    std::vector<const char*> fields;
};

// Everything the windows read or write; the key columns LoadID and ID let the grids edit rows.
const std::vector<NeededTable>& neededTables()
{
    static const std::vector<NeededTable> tables = {
        {"data", {"ID#", "Brand", "Name", "Caliber", "Diameter", "Weight", "Bal Coef"}},
        {"bullets", {"ID#", "Brand", "Name", "Caliber", "Diameter", "Weight", "Bal Coef"}},
        {"calibers", {"Caliber"}},
        {"Loads", {"LoadID", "BulletID", "Powder", "gm Powder", "Muzzle Velocity"}},
        {"CommAmmo",
         {"ID", "Brand", "Cartridge", "Type", "Weight", "MuzVel", "Vel100", "Vel200", "Vel300", "Vel400",
          "Vel500"}},
        {"cartridges", {"cartridge"}},
    };
    return tables;
}

// The tables that hold rows, with their keys (each the table's rowid); the rest are views on them.
struct StoredTable {
    const char* name;
    const char* key;
};
constexpr StoredTable storedTables[] = {{"bullets", "ID#"}, {"Loads", "LoadID"}, {"CommAmmo", "ID"}};

QString withConsequence(const QString& problem)
{
    return problem + QStringLiteral("\n\n") +
           Text::tr("The calculator works as usual. Looking up bullets, loads and factory cartridges is "
                    "switched off until the file is mended and Korvane is started again.");
}

QString readOnlyConsequence()
{
    return Text::tr("Korvane uses it read-only: its bullets can be looked up and handed to the calculator, "
                    "but the grids take no edits.");
}

// A name or text from the file, fit to be read in a message: no control characters, not too long.
QString plainText(const QString& text, int most = 60)
{
    QString plain;
    for (const QChar c : text)
        plain += c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ? QChar(' ') : c;
    plain = plain.simplified();
    if (plain.size() > most)
        plain = plain.left(most) + QChar(0x2026);
    return plain;
}

// "the trigger "wipe" on bullets, the view "calibers" (not as Korvane makes it)"
QString describeObjects(const std::vector<sqlite::SchemaObject>& objects,
                        const std::vector<sqlite::SchemaObject>& reference)
{
    constexpr size_t named = 5;
    QStringList parts;
    for (size_t i = 0; i < objects.size() && i < named; ++i) {
        const sqlite::SchemaObject& o = objects[i];
        const QString type = QString::fromStdString(o.type);
        const QString name = plainText(QString::fromStdString(o.name), 40);
        QString part = type == QLatin1String("trigger") ? Text::tr("the trigger \"%1\"").arg(name)
                       : type == QLatin1String("view")  ? Text::tr("the view \"%1\"").arg(name)
                       : type == QLatin1String("index") ? Text::tr("the index \"%1\"").arg(name)
                       : type == QLatin1String("table")
                           ? Text::tr("the table \"%1\"").arg(name)
                           : Text::tr("the %1 \"%2\"").arg(plainText(type, 20), name);
        if (type == QLatin1String("trigger") || type == QLatin1String("index"))
            part += Text::tr(" on %1").arg(plainText(QString::fromStdString(o.table), 40));
        const bool known =
            std::any_of(reference.begin(), reference.end(),
                        [&](const sqlite::SchemaObject& r) { return r.name == o.name && r.type == o.type; });
        if (known)
            part += Text::tr(" (not as Korvane makes it)");
        parts << part;
    }
    // A count of its own: lupdate lost the text after "objects.size() > named".
    const int more = static_cast<int>(objects.size()) - static_cast<int>(named);
    if (more > 0)
        parts << Text::tr("%n more", nullptr, more);
    return parts.join(QLatin1String(", "));
}

const std::vector<sqlite::SchemaObject>& referenceSchema()
{
    return sqlite::korvaneSchema();
}

std::unique_ptr<sqlite::Guard>& guard()
{
    static std::unique_ptr<sqlite::Guard> g;
    return g;
}

int& budgetMs()
{
    static int ms = queryBudgetMs;
    return ms;
}

sqlite3* handleOf(const QSqlDatabase& db)
{
    // Qt's SQLite driver on Debian links the system libsqlite3, as Korvane does: the handle is one
    // this program's SQLite can use.
    const QVariant v = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(v.constData());
    return nullptr;
}

bool& readOnlyFile()
{
    static bool r = false;
    return r;
}

// PRAGMA schema_version when the schema was last found to be Korvane's; -1 when not yet looked at.
int& trustedSchemaVersion()
{
    static int v = -1;
    return v;
}

int schemaVersionOf(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("PRAGMA schema_version")) && q.next() ? q.value(0).toInt() : -1;
}

QString refusalReason(const QSqlError& error);

// SQLite's last error on `raw` as the driver would report it.
QSqlError lastErrorOf(sqlite3* raw)
{
    return QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(raw)), QSqlError::StatementError,
                     QString::number(sqlite3_extended_errcode(raw)));
}

// Where the data folder's file was to be copied for the user, and why that failed, if it did.
struct UserCopy {
    QString installed;
    QString copy;
    bool tried = false; // since the last check
    QString failure;
};

UserCopy& userCopy()
{
    static UserCopy c;
    return c;
}

// A connection of its own to a file, with SQLite's defences, to copy or check it.
class OwnConnection {
public:
    OwnConnection(const QString& path, bool readOnly)
    {
        const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        std::string error;
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK ||
            !sqlite::harden(m_db, error)) {
            m_error = error.empty() && m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                            : QString::fromStdString(error);
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        sqlite3_busy_timeout(m_db, busyTimeoutMs);
    }
    ~OwnConnection() { sqlite3_close(m_db); }
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;

    sqlite3* handle() const { return m_db; }
    // Why opening failed, or the last statement, in SQLite's words.
    QString error() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_error; }
    int code() const { return m_db ? sqlite3_extended_errcode(m_db) & 0xff : SQLITE_CANTOPEN; }

private:
    sqlite3* m_db = nullptr;
    QString m_error;
};

// The rows as they stand committed in `from`, written to `made` as one file in rollback mode.
// Broke: a byte copy lost the rows still in a write-ahead log, and a file with a hot journal gave a
// malformed copy.
bool copyThroughSqlite(const QString& from, const QString& made, const QString& work, QString& why)
{
    std::string error;
    {
        OwnConnection source(from, true);
        if (source.handle() && sqlite::vacuumInto(source.handle(), made.toStdString(), error))
            return true;
        why = source.error();
        // What only a writable folder lets SQLite finish: a hot journal to roll back, a log to
        // read without its index.
        if (source.code() != SQLITE_READONLY && source.code() != SQLITE_CANTOPEN)
            return false;
    }
    // The file with its journal or log, as SQLite left them, where SQLite may finish them.
    const QString unfinished = work + QStringLiteral("/unfinished.mdb");
    for (const QString& part : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (pathKind(from + part) == PathKind::File && !QFile::copy(from + part, unfinished + part)) {
            why = Text::tr("%1 could not be read").arg(from + part);
            return false;
        }
    }
    OwnConnection source(unfinished, false);
    if (source.handle() && sqlite::vacuumInto(source.handle(), made.toStdString(), error))
        return true;
    why = source.error();
    return false;
}

// What is wrong with a copy just made: empty when it is sound and holds every table and field.
QString copyFault(const QString& made)
{
    OwnConnection copy(made, true);
    if (!copy.handle())
        return copy.error();
    sqlite3_stmt* st = nullptr;
    QString fault;
    if (sqlite3_prepare_v2(copy.handle(), "PRAGMA integrity_check(1)", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const QString result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (result != QLatin1String("ok"))
            fault = Text::tr("the copy is damaged (%1)").arg(plainText(result, 200));
    } else {
        fault = copy.error();
    }
    sqlite3_finalize(st);
    for (const NeededTable& table : neededTables()) {
        if (!fault.isEmpty())
            break;
        QStringList fields;
        if (sqlite3_prepare_v2(copy.handle(), "SELECT name FROM pragma_table_info(?)", -1, &st, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(st, 1, table.name, -1, SQLITE_STATIC);
            while (sqlite3_step(st) == SQLITE_ROW)
                fields << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        for (const char* field : table.fields)
            if (fault.isEmpty() && !fields.contains(QString::fromLatin1(field), Qt::CaseInsensitive))
                fault = Text::tr("the copy has no field \"%1\" in \"%2\"")
                            .arg(QString::fromLatin1(field), QString::fromLatin1(table.name));
    }
    return fault;
}

// A sound copy of `installed` in a folder of Korvane's own beside `copy`, in `work`.
bool makeCheckedCopy(const QString& installed, const QTemporaryDir& work, QString& made, QString& why)
{
    if (!work.isValid()) {
        why = work.errorString();
        return false;
    }
    made = work.filePath(QStringLiteral("copy.mdb"));
    if (!copyThroughSqlite(installed, made, work.path(), why))
        return false;
    why = copyFault(made);
    if (!why.isEmpty())
        return false;
    QFile::setPermissions(made, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

// A folder of Korvane's own, made fresh beside `path`, for the files that go there.
QTemporaryDir workFolderBeside(const QString& path)
{
    return QTemporaryDir(QFileInfo(path).absolutePath() + QStringLiteral("/.bullets-copy-XXXXXX"));
}

// The user's copy of `installed`, made where none is; empty, or why it could not be made.
QString makeUserCopy(const QString& installed, const QString& copy)
{
    const QString folder = QFileInfo(copy).absolutePath();
    if (!QDir().mkpath(folder))
        return Text::tr("the folder %1 cannot be made").arg(folder);
    const QTemporaryDir work = workFolderBeside(copy);
    QString made;
    QString why;
    if (!makeCheckedCopy(installed, work, made, why) || !placeNewFile(made, copy, &why))
        return why;
    return {};
}

// A new copy of `installed` in place of the damaged one at `copy`, which is kept at `aside`. The
// user's copy is left as it is unless the new one is sound.
bool renewUserCopy(const QString& installed, const QString& copy, QString& aside, QString& why)
{
    for (const char* part : {"-journal", "-wal", "-shm"}) {
        if (pathKind(copy + QLatin1String(part)) != PathKind::None) {
            why = Text::tr("another program may have it open");
            return false;
        }
    }
    const QTemporaryDir work = workFolderBeside(copy);
    QString made;
    if (!makeCheckedCopy(installed, work, made, why))
        return false;
    aside = freeName(copy + QStringLiteral(".damaged"));
    // The damaged file gets its second name first, so it is never without one.
    if (!placeNewFile(copy, aside, &why))
        return false;
    if (!placeNewFile(made, copy, &why)) {
        placeNewFile(aside, copy);
        return false;
    }
    return true;
}

// A copy of the file as it is now, kept beside it at the first free name after `base`. VACUUM INTO
// writes it in a folder of Korvane's own, and only then is it put at that name.
bool keepCopy(sqlite3* raw, const QString& path, const QString& base, QString& kept, QString& why)
{
    const QTemporaryDir work = workFolderBeside(path);
    if (!work.isValid()) {
        why = work.errorString();
        return false;
    }
    const QString made = work.filePath(QStringLiteral("copy.mdb"));
    std::string error;
    if (!sqlite::vacuumInto(raw, made.toStdString(), error)) {
        why = refusalReason(lastErrorOf(raw));
        return false;
    }
    // Another program may take a free name first.
    for (int attempt = 0; attempt < 3; ++attempt) {
        kept = freeName(base);
        if (placeNewFile(made, kept, &why))
            return true;
    }
    return false;
}

QSqlError& lastListError()
{
    static QSqlError e;
    return e;
}

// Korvane's queries on the tables, run once under the budget: a file whose tables are views that
// never end is found now, with one message, rather than in every window.
QSqlError stoppedProbe(const QSqlDatabase& db)
{
    for (const StoredTable& table : storedTables) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT count(*) FROM ") + quoted(QString::fromLatin1(table.name))) ||
            !q.next())
            return q.lastError().isValid() ? q.lastError()
                                           : QSqlError(QString(), QStringLiteral("no result"));
    }
    bool ok = true;
    caliberList(&ok);
    if (ok)
        cartridgeList(&ok);
    return ok ? QSqlError() : lastListError();
}

int largestFieldMB()
{
    return sqlite::largestField / (1024 * 1024);
}

// A field SQLite refuses to read, in any stored table: the message saying where, or empty.
QString oversizedFieldMessage(const QSqlDatabase& db, const QString& path)
{
    sqlite3* raw = handleOf(db);
    for (const StoredTable& table : storedTables) {
        const QSqlRecord record = db.record(QString::fromLatin1(table.name));
        std::vector<std::string> fields;
        for (int i = 0; i < record.count(); ++i)
            fields.push_back(record.fieldName(i).toStdString());
        bool found = false;
        sqlite::OversizedField oversized;
        std::string error;
        if (!raw || !sqlite::findOversizedField(raw, table.name, fields, found, oversized, error) || !found)
            continue; // what cannot be read for another reason is told by the probes that follow
        const QString row = oversized.rowid != 0 ? Text::tr(" (the row whose %1 is %2)")
                                                       .arg(QString::fromLatin1(table.key))
                                                       .arg(oversized.rowid)
                                                 : QString();
        return Text::tr(
                   "The bullet database %1 holds a value longer than %2 MB, more than Korvane reads in one "
                   "field, in the field \"%3\" of the table \"%4\"%5.")
            .arg(path)
            .arg(largestFieldMB())
            .arg(plainText(QString::fromStdString(oversized.field), 40), QString::fromLatin1(table.name),
                 row);
    }
    return {};
}

// The schema version and objects: whether the file may be written, and the one message saying why not.
DatabaseStatus checkSchema(const QSqlDatabase& db, const QString& path)
{
    sqlite3* raw = handleOf(db);
    const std::vector<sqlite::SchemaObject>& reference = referenceSchema();
    std::string error;
    int version = 0;
    if (!raw || reference.empty() || !sqlite::userVersion(raw, version, error))
        return {false, false,
                withConsequence(Text::tr("The bullet database %1 cannot be checked (%2).")
                                    .arg(path, error.empty() ? Text::tr("no SQLite handle")
                                                             : QString::fromStdString(error)))};
    if (version > sqlite::schemaVersion)
        return {
            true, false,
            Text::tr(
                "The bullet database %1 is of schema version %2, made by a newer Korvane than this one "
                "(which "
                "knows up to version %3). %4 Nothing the newer version relies on is changed; update Korvane "
                "to "
                "edit it.")
                .arg(path)
                .arg(version)
                .arg(sqlite::schemaVersion)
                .arg(readOnlyConsequence())};
    if (version < 0)
        return {true, false,
                Text::tr("The bullet database %1 carries schema version %2, which no Korvane writes. %3")
                    .arg(path)
                    .arg(version)
                    .arg(readOnlyConsequence())};
    std::vector<sqlite::SchemaObject> objects;
    if (!sqlite::readSchema(raw, objects, error))
        return {false, false,
                withConsequence(Text::tr("The bullet database %1 cannot be checked (%2).")
                                    .arg(path, QString::fromStdString(error)))};
    auto foreignMessage = [&](const std::vector<sqlite::SchemaObject>& foreign) {
        return Text::tr(
                   "The bullet database %1 holds %2, which Korvane did not make. Such objects can change or "
                   "delete rows whenever a row is written. %3 To edit bullets, use a bullets.mdb made by "
                   "Korvane.")
            .arg(path, describeObjects(foreign, reference), readOnlyConsequence());
    };
    std::vector<sqlite::SchemaObject> foreign = sqlite::foreignObjects(objects, reference);
    if (version == sqlite::schemaVersion) {
        if (!foreign.empty())
            return {true, false, foreignMessage(foreign)};
        trustedSchemaVersion() = schemaVersionOf(db);
        return {true, true, {}};
    }

    // An older file: a copy as it is, then the upgrade in one transaction.
    // Broke: VACUUM INTO followed a dangling link left at the backup's name and wrote the copy
    // where the link pointed, out of the data folder.
    QString backup;
    {
        QString why;
        if (!keepCopy(raw, path, path + QStringLiteral(".v%1-backup").arg(version), backup, why)) {
            return {true, false,
                    Text::tr(
                        "The bullet database %1 is of schema version %2 and could not be brought up to date, "
                        "since no copy of it could be kept first (%3). %4")
                        .arg(path)
                        .arg(version)
                        .arg(why, readOnlyConsequence())};
        }
    }
    switch (sqlite::upgradeSchema(raw, reference, foreign, error)) {
    case sqlite::Upgrade::Done:
        trustedSchemaVersion() = schemaVersionOf(db);
        return {
            true, true,
            Text::tr(
                "The bullet database %1 was brought up to date for this version of Korvane (schema version "
                "%2 to %3); no row was changed. A copy of it as it was is kept as %4.")
                .arg(path)
                .arg(version)
                .arg(sqlite::schemaVersion)
                .arg(backup)};
    case sqlite::Upgrade::Foreign:
        QFile::remove(backup); // the file is as it was
        return {true, false, foreignMessage(foreign)};
    case sqlite::Upgrade::Failed:
        break;
    }
    return {
        true, false,
        Text::tr(
            "The bullet database %1 is of schema version %2 and could not be brought up to date (%3); it is "
            "as it was, and a copy is kept as %4. %5")
            .arg(path)
            .arg(version)
            .arg(plainText(QString::fromStdString(error), 200), backup, readOnlyConsequence())};
}

int sqliteCode(const QSqlError& error);

QString damagedProblem(const QString& path, const QString& why)
{
    return Text::tr("The bullet database %1 is damaged or is not a bullet database (%2).").arg(path, why);
}

bool heldElsewhere(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == 5 || code == 6; // SQLITE_BUSY, SQLITE_LOCKED
}

DatabaseStatus heldStatus(const QString& path)
{
    DatabaseStatus held{
        false, false,
        Text::tr("The bullet database %1 is held by another program, which has kept it locked for "
                 "more than %2 seconds.\n\nThe calculator works as usual. Korvane tries the file "
                 "again when you next open the look-up window or choose Find in the coefficient "
                 "window; close the other program first.")
            .arg(path)
            .arg(busyTimeoutMs / 1000)};
    held.held = true;
    return held;
}

// A key counter no file of Korvane's reaches: the message saying so, or empty.
QString spentCounterMessage(const QSqlDatabase& db, const QString& path)
{
    sqlite3* raw = handleOf(db);
    std::vector<std::string> tables;
    for (const StoredTable& table : storedTables)
        tables.emplace_back(table.name);
    bool found = false;
    sqlite::SpentCounter spent;
    std::string error;
    if (!raw || !sqlite::findSpentCounter(raw, tables, found, spent, error) || !found)
        return {};
    return Text::tr(
               "The bullet database %1 numbers the rows of the table \"%2\" up to %3, at or near the largest "
               "key SQLite can give, so no new row could be added to it. Korvane counts from 1; another "
               "program set this. %4")
        .arg(path, QString::fromLatin1(spent.table.c_str()),
             plainText(QString::fromStdString(spent.value), 40), readOnlyConsequence());
}

// What the file holds, read in one transaction: the status when it cannot be used as Korvane's, or
// nothing; `damage` says what quick_check found when the file is damaged.
std::optional<DatabaseStatus> checkContents(const QSqlDatabase& db, const QString& path, QString& damage)
{
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next() ||
            q.value(0).toString() != QLatin1String("ok")) {
            // Broke: a file another program held at start was told as damaged, after 6 to 10 s, and
            // the look-ups stayed off for the whole session.
            if (heldElsewhere(q.lastError()))
                return heldStatus(path);
            const QString why =
                q.lastError().isValid() ? q.lastError().databaseText() : q.value(0).toString();
            if (sqliteCode(q.lastError()) == 8) // SQLITE_READONLY: a hot journal it may not roll back
                return DatabaseStatus{
                    false, false,
                    withConsequence(
                        Text::tr("The bullet database %1 cannot be read here: another program left a "
                                 "change to it unfinished, which only a program allowed to write its "
                                 "folder can undo (%2).")
                            .arg(path, why))};
            damage = why;
            return DatabaseStatus{false, false, withConsequence(damagedProblem(path, why))};
        }
    }
    for (const NeededTable& table : neededTables()) {
        const QString name = QString::fromLatin1(table.name);
        const QSqlRecord record = db.record(name);
        if (record.isEmpty())
            return DatabaseStatus{
                false, false,
                withConsequence(
                    Text::tr("The bullet database %1 has no table named \"%2\".").arg(path, name))};
        for (const char* field : table.fields) {
            if (record.indexOf(QString::fromLatin1(field)) < 0)
                return DatabaseStatus{
                    false, false,
                    withConsequence(
                        Text::tr("The table \"%2\" in the bullet database %1 has no field \"%3\".")
                            .arg(path, name, QString::fromLatin1(field)))};
        }
    }
    if (const QSqlError stopped = stoppedProbe(db); stopped.isValid())
        return DatabaseStatus{false, false, withConsequence(readFailedMessage(stopped))};
    // Broke: a 600 MB name took 2.3 GB to show, was read as "a view that never ends", and left
    // the rows around it blank.
    if (const QString oversized = oversizedFieldMessage(db, path); !oversized.isEmpty())
        return DatabaseStatus{false, false, withConsequence(oversized)};
    // Broke: a counter set to the largest key opened writable, and every new row was refused as
    // "the disk is full".
    if (const QString spent = spentCounterMessage(db, path); !spent.isEmpty())
        return DatabaseStatus{true, false, spent};
    return std::nullopt;
}

DatabaseStatus renewedCopy(const QString& damage);

DatabaseStatus check()
{
    const QString path = databasePath();
    const QFileInfo info(path);
    if (!info.exists())
        return {false, false, withConsequence(Text::tr("The bullet database %1 was not found.").arg(path))};
    if (!info.isFile())
        return {false, false, withConsequence(Text::tr("The bullet database %1 is not a file.").arg(path))};
    if (!info.isReadable())
        return {false, false,
                withConsequence(
                    Text::tr("The bullet database %1 cannot be read (permission denied).").arg(path))};

    closeConnection();
    readOnlyFile() = false;
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        const QString why = db.lastError().databaseText();
        return {false, false,
                withConsequence(
                    Text::tr("The bullet database %1 cannot be opened (%2).")
                        .arg(path, why.isEmpty() ? Text::tr("SQLite's defences could not be set") : why))};
    }
    QString damage;
    {
        // One read transaction: the file cannot change under the check, and another program that
        // holds it is met once, at the first read, after one wait.
        QSqlQuery(db).exec(QStringLiteral("BEGIN"));
        const auto end = qScopeGuard([&db] { QSqlQuery(db).exec(QStringLiteral("COMMIT")); });
        if (std::optional<DatabaseStatus> refused = checkContents(db, path, damage)) {
            if (damage.isEmpty() || path != userCopy().copy)
                return *refused;
        }
    }
    // Broke: a copy made malformed by an earlier start was used, and reported, at every start.
    if (!damage.isEmpty())
        return renewedCopy(damage);
    const DatabaseStatus status = checkSchema(db, path);
    const UserCopy& copy = userCopy();
    if (path == copy.installed && !copy.failure.isEmpty() && status.writable)
        return {true, false,
                Text::tr("The folder of the bullet database %1 cannot be written, so Korvane keeps your rows "
                         "in a copy "
                         "of it, %2, but that copy could not be made or used: %3. %4")
                    .arg(path, copy.copy, copy.failure, readOnlyConsequence())};
    return status;
}

DatabaseStatus renewedCopy(const QString& damage)
{
    closeConnection();
    const UserCopy& copy = userCopy();
    QString aside;
    QString why = Text::tr("the new one was damaged too");
    static bool renewing = false; // a new copy found damaged in turn is not renewed again
    if (renewing || !renewUserCopy(copy.installed, copy.copy, aside, why))
        return {
            false, false,
            withConsequence(damagedProblem(copy.copy, damage) + QLatin1Char(' ') +
                            Text::tr("Korvane could not make a new copy of %1 in its place (%2), so it kept "
                                     "yours as it is.")
                                .arg(copy.installed, why))};
    renewing = true;
    DatabaseStatus fresh = check();
    renewing = false;
    const QString note =
        Text::tr("Your copy of the bullet database, %1, was damaged (%2). Korvane made a new one from %3 "
                 "in its place; the damaged copy is kept as %4.")
            .arg(copy.copy, damage, copy.installed, aside);
    fresh.message = fresh.message.isEmpty() ? note : note + QStringLiteral("\n\n") + fresh.message;
    return fresh;
}

DatabaseStatus& status()
{
    static DatabaseStatus s;
    return s;
}

bool& checked()
{
    static bool c = false;
    return c;
}

bool& reported()
{
    static bool r = false;
    return r;
}

// Which file a name stands for: a file put in place of another under the same name (a backup
// restored, a copy moved over it) is a different file to write to.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
#else
    Q_UNUSED(path);
#endif
    return {};
}

FileIdentity& openedFile()
{
    static FileIdentity id;
    return id;
}

bool& reopenWanted()
{
    static bool wanted = false;
    return wanted;
}

QStringList readList(const QString& sql, bool* ok)
{
    QStringList items;
    QSqlDatabase db = connection();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool done = db.isOpen() && q.exec(sql);
    if (done) {
        while (q.next()) {
            const QString item = q.value(0).toString();
            if (!q.value(0).isNull() && !item.trimmed().isEmpty())
                items.append(item);
        }
        done = !q.lastError().isValid();
    }
    lastListError() = done ? QSqlError() : q.lastError();
    if (!done)
        items.clear();
    if (ok)
        *ok = done;
    return items;
}

// SQLite's primary result code, from the driver's native code or, failing that, its text.
int sqliteCode(const QSqlError& error)
{
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    if (isNumber && code != 0)
        return code & 0xff;
    const QString text = error.databaseText().toLower();
    if (text.contains(QLatin1String("readonly")) || text.contains(QLatin1String("read-only")))
        return 8;
    if (text.contains(QLatin1String("locked")))
        return 5;
    if (text.contains(QLatin1String("full")))
        return 13;
    if (text.contains(QLatin1String("constraint")))
        return 19;
    if (text.contains(QLatin1String("malformed")) || text.contains(QLatin1String("not a database")))
        return 11;
    return -1;
}

// The name after SQLite's "no such table: " or "no such column: ", or empty.
QString missingName(const QString& text, const char* what)
{
    const QString lead = QStringLiteral("no such %1: ").arg(QLatin1String(what));
    const qsizetype at = text.indexOf(lead, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    return text.mid(at + lead.size()).section(QLatin1Char(' '), 0, 0).section(QLatin1Char('.'), -1);
}

QString refusalReason(const QSqlError& error)
{
    const QString text = error.databaseText();
    switch (sqliteCode(error)) {
    case 8: // SQLITE_READONLY
        return Text::tr("the file is read-only.");
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return Text::tr("another program kept the file locked for more than %1 seconds.")
            .arg(busyTimeoutMs / 1000);
    case 13: // SQLITE_FULL
        return Text::tr("the disk is full.");
    case 18: // SQLITE_TOOBIG
        return Text::tr("a value is longer than the %1 MB Korvane reads or writes in one field.")
            .arg(largestFieldMB());
    case 7: // SQLITE_NOMEM, also a statement past the limits
        return Text::tr(
                   "a query needed more memory than Korvane lets the bullet database use (%1 MB) and was "
                   "stopped; the file may hold a view or trigger built to exhaust it.")
            .arg(sqlite::heapLimit / (1024 * 1024));
    case 14: // SQLITE_CANTOPEN
        return Text::tr("the file cannot be opened for writing.");
    case 10: // SQLITE_IOERR
        return Text::tr("the file could not be written (%1).").arg(text);
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Text::tr("the file is damaged (%1). Put back a copy from a backup, then try again.").arg(text);
    case 9: // SQLITE_INTERRUPT: the budget ran out
        if (guard() && guard()->lastStop() == sqlite::Stop::Rows)
            return Text::tr(
                       "a query gave more than %L1 rows and was stopped; the file may hold a view that never "
                       "ends.")
                .arg(queryRowBudget);
        return Text::tr(
                   "a query took longer than %1 seconds and was stopped; the file may hold a view that never "
                   "ends.")
            .arg(budgetMs() / 1000.0);
    case 19: // SQLITE_CONSTRAINT
        if (text.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive))
            return Text::tr(
                "loads are recorded for this bullet (delete them first), or the bullet of this load is "
                "no longer in the file.");
        if (text.contains(QLatin1String("NOT NULL"), Qt::CaseInsensitive)) {
            const QString field = text.section(QLatin1Char('.'), -1).trimmed();
            return Text::tr("the field \"%1\" must not be empty.").arg(field);
        }
        // SQLITE_CONSTRAINT_TRIGGER, but for the foreign keys' RESTRICT: a RAISE() in a trigger.
        if (error.nativeErrorCode() == QLatin1String("1811"))
            return Text::tr("a trigger stored in the file refused it, saying \"%1\".")
                .arg(plainText(text, 200));
        return Text::tr(
            "a value does not fit its field (text in a number field, an empty caliber or cartridge, or a "
            "number out of range).");
    default:
        if (error.nativeErrorCode() == QLatin1String("korvane-foreign"))
            return Text::tr(
                       "the file now holds %1, which Korvane did not make (another program put it there); "
                       "such "
                       "objects can change or delete rows on every write, so Korvane no longer writes to it.")
                .arg(text);
        // Another program changed the file's tables while this one ran.
        if (const QString table = missingName(text, "table"); !table.isEmpty())
            return Text::tr("the file no longer holds the table \"%1\"; another program changed it.")
                .arg(table);
        if (const QString field = missingName(text, "column"); !field.isEmpty())
            return Text::tr("the file no longer holds the field \"%1\"; another program changed it.")
                .arg(field);
        return text.isEmpty() ? error.text() : text;
    }
}

} // namespace

QString databasePath()
{
    const QString folder = toolkit::dataFolder();
    const QString beside = folder + QStringLiteral("/bullets.mdb");
    // An installed program's data folder (/usr/share/korvane) is not the user's to write, and SQLite
    // needs the folder for its journal: the user's rows then live in a copy made from the installed
    // file.
    if (QFileInfo(folder).isWritable() || !QFileInfo::exists(beside))
        return beside;
    const QString copy =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/bullets.mdb");
    UserCopy& state = userCopy();
    if (state.installed != beside || state.copy != copy)
        state = {beside, copy, false, {}};
    switch (pathKind(copy)) {
    case PathKind::File:
        return copy;
    case PathKind::None:
        if (!state.tried) {
            state.tried = true;
            state.failure = makeUserCopy(beside, copy);
            if (state.failure.isEmpty())
                return copy;
        }
        return beside; // edits are then refused, nothing is lost
    case PathKind::Link:
    case PathKind::Other:
        break;
    }
    state.failure =
        Text::tr("it is a link or something else than a file, and Korvane writes through neither");
    return beside;
}

const DatabaseStatus& databaseStatus()
{
    if (!checked()) {
        trustedSchemaVersion() = -1;
        status() = check();
        checked() = true;
        if (status().usable && !status().writable) {
            // Nothing of Korvane's writes to it from now on, whatever a grid asks.
            closeConnection();
            readOnlyFile() = true;
        }
    }
    return status();
}

const DatabaseStatus& recheckDatabase()
{
    checked() = false;
    reported() = false;
    userCopy().tried = false;
    return databaseStatus();
}

const DatabaseStatus& askForDatabase(QWidget* parent)
{
    if (databaseStatus().held) {
        recheckDatabase();
        reportDatabaseProblem(parent);
    }
    return databaseStatus();
}

void reportDatabaseProblem(QWidget* parent)
{
    const DatabaseStatus& s = databaseStatus();
    if (s.message.isEmpty() || reported())
        return;
    reported() = true;
    toolkit::showMessage(parent, s.message,
                         s.writable ? toolkit::MsgIcon::Information : toolkit::MsgIcon::Warning);
}

QSqlDatabase connection()
{
    const QString name = QString::fromLatin1(connectionName);
    const QString path = databasePath();
    if (!QFileInfo(path).isFile()) {
        closeConnection();
        return {};
    }
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.databaseName() == path && db.isOpen() && !reopenWanted() && identityOf(path) == openedFile())
            return db;
    }
    closeConnection();
    reopenWanted() = false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (readOnlyFile())
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    openedFile() = identityOf(path);
    trustedSchemaVersion() = -1; // another file, perhaps: the first write looks at its schema
    if (!db.open())
        return db;
    sqlite3* raw = handleOf(db);
    std::string error;
    if (!raw || !sqlite::harden(raw, error)) {
        // A file from elsewhere is not read without SQLite's defences.
        db.close();
        return db;
    }
    sqlite::Budget budget;
    budget.time = std::chrono::milliseconds(budgetMs());
    budget.rows = queryRowBudget;
    budget.busyTimeoutMs = busyTimeoutMs;
    guard() = std::make_unique<sqlite::Guard>(raw, budget);
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return db;
}

void closeConnection()
{
    const QString name = QString::fromLatin1(connectionName);
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        guard().reset(); // its handlers go before the handle does
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void setQueryBudgetMs(int ms)
{
    budgetMs() = ms > 0 ? ms : queryBudgetMs;
    closeConnection();
}

WriteTransaction::WriteTransaction() : m_db(connection())
{
    QSqlDatabase& db = m_db;
    if (!db.isOpen()) {
        m_error = QSqlError(QString(), Text::tr("the file is missing or cannot be opened"),
                            QSqlError::ConnectionError);
        return;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_error = q.lastError();
        return;
    }
    m_begun = true;
    // Inside the transaction no other program can change the schema until it ends.
    const int version = schemaVersionOf(db);
    if (version == trustedSchemaVersion() && version >= 0)
        return;
    std::vector<sqlite::SchemaObject> objects;
    std::string error;
    sqlite3* raw = handleOf(db);
    if (!raw || !sqlite::readSchema(raw, objects, error)) {
        m_error = QSqlError(QString(), QString::fromStdString(error), QSqlError::StatementError);
    } else if (const auto foreign = sqlite::foreignObjects(objects, referenceSchema()); !foreign.empty()) {
        m_error = QSqlError(QString(), describeObjects(foreign, referenceSchema()), QSqlError::StatementError,
                            QStringLiteral("korvane-foreign"));
    } else {
        trustedSchemaVersion() = version;
        return;
    }
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    m_begun = false;
}

WriteTransaction::~WriteTransaction()
{
    if (m_begun)
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
}

bool WriteTransaction::commit()
{
    if (!m_begun)
        return false;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("COMMIT"))) {
        m_error = q.lastError();
        return false; // rolled back by the destructor
    }
    m_begun = false;
    return true;
}

void writeWasRefused(const QSqlError& error)
{
    // SQLite keeps a file it opened read-only, or found damaged, in that state: the next write
    // opens it afresh, so a file the user has made writable or put back is used at once.
    switch (sqliteCode(error)) {
    case 8:  // SQLITE_READONLY, also a file moved or deleted under the connection
    case 10: // SQLITE_IOERR
    case 11: // SQLITE_CORRUPT
    case 14: // SQLITE_CANTOPEN
    case 26: // SQLITE_NOTADB
        reopenWanted() = true;
        break;
    default:
        break;
    }
}

RowSource allBullets()
{
    return {{}, {}, QStringLiteral("Diameter, Brand")};
}

// The case-blind comparison (which the index serves) stops at a NUL, so ".308<NUL>A" would equal
// ".308<NUL>B"; the second, whole-text comparison settles it.
RowSource bulletsOfCaliber(const QString& caliber)
{
    return {QStringLiteral("Caliber = ? AND lower(Caliber) = lower(?)"),
            {caliber, caliber},
            QStringLiteral("Weight, Brand")};
}

RowSource loadsOfBullet(qint64 bulletId)
{
    return {QStringLiteral("BulletID = ?"), {bulletId}, {}};
}

RowSource allCartridges()
{
    return {{}, {}, QStringLiteral("Cartridge, Brand")};
}

RowSource cartridgesNamed(const QString& cartridge)
{
    return {QStringLiteral("Cartridge = ? AND lower(Cartridge) = lower(?)"),
            {cartridge, cartridge},
            QStringLiteral("Weight, Brand")};
}

QStringList caliberList(bool* ok)
{
    return readList(QStringLiteral("SELECT Caliber FROM bullets WHERE trim(Caliber) <> '' GROUP BY Caliber "
                                   "ORDER BY min(Diameter) IS NULL, min(Diameter), Caliber"),
                    ok);
}

QStringList cartridgeList(bool* ok)
{
    return readList(
        QStringLiteral("SELECT Cartridge FROM CommAmmo WHERE trim(Cartridge) <> '' GROUP BY Cartridge "
                       "ORDER BY Cartridge"),
        ok);
}

QString writeRefusedMessage(const QSqlError& error)
{
    return Text::tr(
               "The bullet database %1 did not accept the change: %2\n\nYour entry is still in the grid: "
               "correct "
               "it, or try again by leaving the row.")
        .arg(databasePath(), refusalReason(error));
}

QString writeRefusedReason(const QSqlError& error)
{
    return refusalReason(error);
}

QString readFailedMessage(const QSqlError& error)
{
    return Text::tr("The bullet database %1 could not be read: %2").arg(databasePath(), refusalReason(error));
}

QString quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace bulletdata
