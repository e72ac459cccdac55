// The lookup window over a database of 20,000 bullets, made here (never shipped): choosing a
// caliber should show its bullets within 50 ms, and the window should load within 200 ms.
#include "bullet_data/database.h"
#include "bullet_data/findcoeff.h"
#include "bullet_data/gridview.h"
#include "bullet_data/sqlgridmodel.h"

#include "toolkit/program.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int bulletCount = 20000;
constexpr int caliberCount = 100; // 200 bullets each

// The shipped schema (from the seeded file, emptied) filled with made-up bullets.
bool makeDatabase(const QString& folder)
{
    const QString path = folder + QStringLiteral("/bullets.mdb");
    if (!QFile::copy(QStringLiteral(KORVANE_SEED_DB), path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    toolkit::setProgramFolder(folder);
    QSqlDatabase db = bulletdata::connection();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("DELETE FROM bullets")) || !db.transaction())
        return false;
    q.prepare(QStringLiteral("INSERT INTO bullets (Brand, Name, Caliber, Diameter, Weight, \"Bal Coef\") "
                             "VALUES (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < bulletCount; ++i) {
        const int caliber = i % caliberCount;
        q.addBindValue(QStringLiteral("Maker %1").arg(i % 7));
        q.addBindValue(QStringLiteral("Bench %1").arg(i));
        q.addBindValue(QStringLiteral(".%1").arg(172 + caliber * 3));
        q.addBindValue((172 + caliber * 3) / 1000.0);
        q.addBindValue(40 + (i * 37) % 400);
        q.addBindValue(0.1 + (i % 60) / 100.0);
        if (!q.exec())
            return false;
    }
    return db.commit() && bulletdata::recheckDatabase().usable;
}

struct Fixture {
    QTemporaryDir dir;
    bool ok = makeDatabase(dir.path());
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Choosing a caliber: the query, the grid filled and painted, the first bullet current.
void BM_ChooseCaliber(benchmark::State& state)
{
    if (!fixture().ok) {
        state.SkipWithError("could not make the 20,000-bullet database");
        return;
    }
    bulletdata::FindCoeff window;
    window.show();
    auto* combo = window.findChild<QComboBox*>(QStringLiteral("cboCaliber"));
    auto* grid = window.findChild<bulletdata::GridView*>(QStringLiteral("DBGrid1"));
    int index = 0;
    for (auto _ : state) {
        index = (index + 37) % combo->count();
        choose(combo, index);
        grid->viewport()->repaint();
        benchmark::DoNotOptimize(grid->currentDataRow());
    }
    state.counters["bullets_shown"] = grid->gridModel()->dataRowCount();
}
BENCHMARK(BM_ChooseCaliber)->Unit(benchmark::kMillisecond);

// Loading the lookup window: all bullets, the caliber list, the first caliber's bullets.
void BM_LoadLookupWindow(benchmark::State& state)
{
    if (!fixture().ok) {
        state.SkipWithError("could not make the 20,000-bullet database");
        return;
    }
    for (auto _ : state) {
        auto window = std::make_unique<bulletdata::FindCoeff>();
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BM_LoadLookupWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bulletdata::closeConnection();
    return 0;
}
