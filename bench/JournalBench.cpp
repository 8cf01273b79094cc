// The edit journal on a large project (100,000 tiles): what recording one change costs, from the
// change to the record synced on disk, against rewriting the project, which is what an edit cost
// before the journal (in-place autosave two seconds after it; the recordings would add their own
// size on top). Each figure is one whole step as a document makes it: the change in the Content
// (which, the first time after a record, copies the tile list the journal shares), the comparison
// with the last recorded version, the record written and fdatasync'd.

#include "BigProject.h"
#include "document/Content.h"
#include "document/EditJournal.h"
#include "document/ProjectFile.h"
#include "platform/UndoManager.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quorvel;

namespace {

struct Journalled {
    QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/journal-bench-XXXXXX")};
    QString path = dir.filePath(QStringLiteral("big.quorvel"));
    Content content{bigProject()};
    UndoManager undo;
    EditJournal journal;

    Journalled()
    {
        content.setUndoManager(&undo);
        SavedProjectFile saved;
        writeProjectFile(*content.project(), path, nullptr, &saved);
        journal.start(path, saved.file, *content.project());
    }
};

void BM_JournalTileEdited(benchmark::State& state)
{
    Journalled j;
    qint64 i = 0;
    for (auto _ : state) {
        j.content.toggleStar((i++ * 7919) % TileCount);
        j.journal.record(*j.content.project());
        j.journal.waitForWrites();
    }
    state.counters["journal_bytes"] = double(j.journal.size());
}

void BM_JournalTileArrived(benchmark::State& state)
{
    Journalled j;
    qint64 i = 0;
    for (auto _ : state) {
        j.content.appendTile(Tile{.start = i * 100, .end = i * 100 + 90,
                                  .text = QStringLiteral("Et puis un segment de plus, transcrit à l'instant %1").arg(i)});
        ++i;
        j.journal.record(*j.content.project());
        j.journal.waitForWrites();
    }
}

// The comparison alone, when nothing changed (what a timer finds most of the time).
void BM_JournalNothingChanged(benchmark::State& state)
{
    Journalled j;
    for (auto _ : state)
        benchmark::DoNotOptimize(j.journal.record(*j.content.project()));
}

void BM_RewriteProject(benchmark::State& state)
{
    Journalled j;
    for (auto _ : state)
        writeProjectFile(*j.content.project(), j.path);
}

} // namespace

BENCHMARK(BM_JournalTileEdited)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JournalTileArrived)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JournalNothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RewriteProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

BENCHMARK_MAIN();
