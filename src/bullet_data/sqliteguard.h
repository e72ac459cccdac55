#pragma once
// What Korvane asks of SQLite itself, below Qt SQL: a time and row budget on every statement of a
// connection, and the check that a file holds only the schema objects Korvane makes, with the
// upgrade of an older file. Plain C++ over sqlite3, so the fuzz target drives the same code.
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

namespace bulletdata::sqlite {

// The schema version this program writes (PRAGMA user_version of the shipped file).
constexpr int schemaVersion = 2;

struct Budget {
    std::chrono::milliseconds time{2000}; // work per statement, waiting for a lock not counted
    long long rows = 1'000'000;           // rows one statement may give
    int busyTimeoutMs = 3000;             // how long a statement waits for another program's lock
};

enum class Stop { None, Time, Rows };

// Holds `db` to `budget` while it lives: a statement past its budget is interrupted (SQLITE_INTERRUPT)
// and lastStop() says which limit it passed. Also the busy handler, so a wait for a lock is not
// counted as work. Destroy it before closing `db`.
class Guard {
public:
    Guard(sqlite3* db, Budget budget);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    Stop lastStop() const { return m_lastStop; }
    const Budget& budget() const { return m_budget; }

private:
    static int progress(void* self);
    static int trace(unsigned type, void* self, void* statement, void* detail);
    static int busy(void* self, int count);

    sqlite3* m_db;
    Budget m_budget;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::milliseconds m_waited{0};
    long long m_rows = 0;
    Stop m_stop = Stop::None;
    Stop m_lastStop = Stop::None;
};

struct SchemaObject {
    std::string type; // table, view, trigger, index
    std::string name;
    std::string table;
    std::string sql; // as stored; empty for the indexes SQLite makes itself
    bool operator==(const SchemaObject&) const = default;
};

// The file's schema objects, SQLite's own tables and automatic indexes left out. False when they cannot be
// read.
bool readSchema(sqlite3* db, std::vector<SchemaObject>& objects, std::string& error);
// The objects Korvane's schema script makes, run into a database in memory.
bool referenceSchema(const std::string& schemaSql, std::vector<SchemaObject>& objects, std::string& error);
// The objects data/schema.sql makes, as referenceSchema gave them when the program was built
// (generated/schema_objects.cpp, written by make_schema_objects.cpp).
const std::vector<SchemaObject>& korvaneSchema();
// The objects of `file` that Korvane did not make: unknown names, or a known name with other SQL.
std::vector<SchemaObject> foreignObjects(const std::vector<SchemaObject>& file,
                                         const std::vector<SchemaObject>& reference);

bool userVersion(sqlite3* db, int& version, std::string& error);

// Brings a file of an older schema version up to `reference` inside one IMMEDIATE transaction: only
// Korvane's indexes, views and triggers change, never a row. Rolled back, leaving the file as it
// was, when the result still holds objects Korvane did not make (returned in `foreign`).
enum class Upgrade { Done, Foreign, Failed };
Upgrade upgradeSchema(sqlite3* db, const std::vector<SchemaObject>& reference,
                      std::vector<SchemaObject>& foreign, std::string& error);

} // namespace bulletdata::sqlite
