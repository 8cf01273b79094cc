// The document window as the user sees it, with 100,000 tiles across 20 interviews: opening it,
// filtering, searching, scrolling, deleting a tile near the top and a tile arriving from a
// transcription, each timed until the table has painted again. Run under the offscreen platform.
// The target for a filter with its view update is 100 ms; for a speaker key on one tile, and for
// the speaker filter, 16 ms.

#include "BigProject.h"
#include "document/Content.h"
#include "platform/UndoManager.h"
#include "ui/FilterBar.h"
#include "ui/SpeakerMenu.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/ViewController.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quorvel;

namespace {

// The same project with its two default speakers taking turns, a tile in ten without one.
Project spokenProject()
{
    Project p = bigProject();
    for (qsizetype i = 0; i < p.tiles.size(); ++i) {
        if (i % 10 != 9)
            p.tiles[i].speaker = i % 2 + 1;
    }
    return p;
}

struct OpenWindow {
    explicit OpenWindow(Project project = bigProject()) : content(std::make_shared<Content>(std::move(project)))
    {
        window.attachToDocument(&undo);
        window.setRepresentedObject(content);
        window.resize(1280, 800);
        window.show();
        settle();
    }
    // What the user waits for: pending events handled and the table painted.
    void settle()
    {
        QApplication::processEvents();
        window.table()->viewport()->repaint();
    }
    UndoManager undo;
    std::shared_ptr<Content> content;
    WorkspaceWindow window;
};

void BM_OpenWindow(benchmark::State& state)
{
    auto content = std::make_shared<Content>(bigProject());
    for (auto _ : state) {
        UndoManager undo;
        WorkspaceWindow window;
        window.attachToDocument(&undo);
        window.setRepresentedObject(content);
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
        window.table()->viewport()->repaint();
    }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

void BM_FilterByInterviewAndPaint(benchmark::State& state)
{
    OpenWindow w;
    QComboBox* interviews = w.window.popup(ViewControllerView::Popup::Interviews);
    bool chosen = false;
    for (auto _ : state) {
        chosen = !chosen;
        const int index = chosen ? interviews->findData(QStringLiteral("Entretien 7")) : 0;
        interviews->setCurrentIndex(index);
        emit interviews->activated(index);
        w.settle();
    }
}
BENCHMARK(BM_FilterByInterviewAndPaint)->Unit(benchmark::kMillisecond);

void BM_SearchAndPaint(benchmark::State& state)
{
    OpenWindow w;
    bool on = false;
    for (auto _ : state) {
        on = !on;
        {
            const QSignalBlocker quiet(w.window.searchField());
            w.window.searchField()->setText(on ? QStringLiteral("zephyr") : QString());
        }
        w.window.controller().searchInTiles();
        w.settle();
    }
}
BENCHMARK(BM_SearchAndPaint)->Unit(benchmark::kMillisecond);

void BM_ScrollToTheEndAndPaint(benchmark::State& state)
{
    OpenWindow w;
    QScrollBar* bar = w.window.table()->verticalScrollBar();
    bool bottom = false;
    for (auto _ : state) {
        bottom = !bottom;
        bar->setValue(bottom ? bar->maximum() : 0);
        w.settle();
    }
}
BENCHMARK(BM_ScrollToTheEndAndPaint)->Unit(benchmark::kMillisecond);

void BM_DeleteNearTheTopAndUndo(benchmark::State& state)
{
    OpenWindow w;
    for (auto _ : state) {
        w.window.selectRows({10});
        w.window.multiDeleteAction()->trigger();
        w.settle();
        w.window.documentStateChanged(QStringLiteral("bench"), true);
        w.window.undoAction()->trigger();
        w.settle();
    }
}
BENCHMARK(BM_DeleteNearTheTopAndUndo)->Unit(benchmark::kMillisecond);

void BM_TranscribedTileArrives(benchmark::State& state)
{
    OpenWindow w;
    Tile tile;
    tile.start = 0;
    tile.end = 300;
    tile.text = QStringLiteral(" Une phrase de plus dans l'entretien.");
    for (auto _ : state) {
        w.window.controller().newTile(tile, 0.5);
        w.settle();
    }
}
BENCHMARK(BM_TranscribedTileArrives)->Unit(benchmark::kMillisecond);

void BM_SpeakerKeyOnOneTileAndPaint(benchmark::State& state)
{
    OpenWindow w(spokenProject());
    w.window.selectRows({10});
    w.settle();
    int position = 1;
    for (auto _ : state) {
        position = 3 - position;
        w.window.speakerMenu()->speaker(position)->trigger();
        w.settle();
    }
}
BENCHMARK(BM_SpeakerKeyOnOneTileAndPaint)->Unit(benchmark::kMillisecond);

void BM_SpeakerFilterAndPaint(benchmark::State& state)
{
    OpenWindow w(spokenProject());
    QComboBox* speakers = w.window.filterBar()->speakerPopup();
    bool chosen = false;
    for (auto _ : state) {
        chosen = !chosen;
        const int index = chosen ? 1 : 0; // "Speaker 1", then every speaker
        speakers->setCurrentIndex(index);
        emit speakers->activated(index);
        w.settle();
    }
}
BENCHMARK(BM_SpeakerFilterAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.info=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
