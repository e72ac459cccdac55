// The kept corpus: a few thousand varied inputs, each with the digest of every column's bits and
// every text the engine gave for it when the corpus was made (make_trajectory_corpus). A speed
// change to the march or to the texts must leave every digest as it was.
#include "engine/read/boxes.h"
#include "trajectorydigest.h"

#include <QtTest>

#include <cinttypes>
#include <fstream>
#include <sstream>

class TestCorpus : public QObject {
    Q_OBJECT
private slots:
    void everyInputGivesItsKeptDigest();
};

void TestCorpus::everyInputGivesItsKeptDigest()
{
    std::ifstream file(KORVANE_TRAJECTORY_CORPUS);
    QVERIFY2(file, KORVANE_TRAJECTORY_CORPUS);
    std::string line;
    std::size_t index = 0;
    QStringList differing;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string f; std::getline(split, f, '\t');)
            fields.push_back(f);
        QCOMPARE(fields.size(), engine::RecordOrder.size() + 1);
        engine::TrajectoryInputs in;
        std::size_t f = 0;
        for (const engine::BoxId id : engine::RecordOrder)
            in.*engine::box(id).field = fields[f++];
        const std::uint64_t kept = std::stoull(fields[14], nullptr, 16);
        const std::uint64_t now =
            digest::outcomeDigest(engine::CalcTrajectory(in), digest::corpusClick(index));
        if (now != kept && differing.size() < 20)
            differing << QString::fromStdString(line);
        ++index;
    }
    QVERIFY2(index >= 1000, "the corpus is missing or cut short");
    QVERIFY2(differing.isEmpty(), qPrintable("inputs whose results changed:\n" + differing.join('\n')));
}

QTEST_APPLESS_MAIN(TestCorpus)
#include "tst_corpus.moc"
