// The board in its real window (offscreen), on 100,000 tiles coded with 50 tags: opening it until
// it has painted, and a star toggle or a tag change until every column has painted again. The
// targets are 300 ms to open and 50 ms for a change.

#include "BigProject.h"
#include "document/Content.h"
#include "platform/UndoManager.h"
#include "ui/KanbanColumnWidget.h"
#include "ui/KanbanWindow.h"
#include "workspace/KanbanViewController.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quorvel;

namespace {

constexpr int TagCount = 50;

QString tagName(int i) { return QStringLiteral("thème %1").arg(i + 1, 2, 10, QLatin1Char('0')); }

// Two tiles in three carry one of the 50 tags, one in ten a second one; a seventh are starred.
std::shared_ptr<Content> taggedProject()
{
    Project p = bigProject();
    for (int i = 0; i < p.tiles.size(); ++i) {
        Tile& t = p.tiles[i];
        t.tags.clear();
        if (i % 3)
            t.tags.append(tagName((i * 7) % TagCount));
        if (i % 10 == 0)
            t.tags.append(tagName((i / 10) % TagCount));
    }
    return std::make_shared<Content>(std::move(p));
}

void paint(KanbanWindow& board)
{
    QApplication::processEvents();
    board.repaint();
}

struct OpenBoard {
    OpenBoard() : content(taggedProject()), board(content)
    {
        content->setUndoManager(&undo);
        board.resize(1280, 800);
        board.show();
        paint(board);
        // A tile shown in the first tag columns: "thème 01" is the second column.
        const QString first = tagName(0);
        const QList<Tile>& tiles = content->project()->tiles;
        for (qint64 i = 0; i < tiles.size(); ++i) {
            if (tiles.at(i).tags == QStringList{first}) {
                row = i;
                break;
            }
        }
        board.controller().tileSelected(row, first);
    }
    UndoManager undo;
    std::shared_ptr<Content> content;
    KanbanWindow board;
    qint64 row = 0;
};

void BM_OpenBoard(benchmark::State& state)
{
    auto content = taggedProject();
    qint64 columns = 0;
    for (auto _ : state) {
        KanbanWindow board(content);
        board.resize(1280, 800);
        board.show();
        paint(board);
        columns = board.columns().size();
    }
    state.counters["columns"] = double(columns);
}
BENCHMARK(BM_OpenBoard)->Unit(benchmark::kMillisecond);

void BM_StarToggleAndPaint(benchmark::State& state)
{
    OpenBoard b;
    for (auto _ : state) {
        b.board.controller().changeStar();
        paint(b.board);
    }
}
BENCHMARK(BM_StarToggleAndPaint)->Unit(benchmark::kMillisecond);

void BM_TagChangeAndPaint(benchmark::State& state)
{
    OpenBoard b;
    const QStringList one{tagName(0)};
    const QStringList two{tagName(0), tagName(2)};
    bool both = false;
    for (auto _ : state) {
        both = !both;
        // The card joins the column of the third tag, then leaves it.
        b.board.controller().changeTag(both ? two : one);
        paint(b.board);
    }
}
BENCHMARK(BM_TagChangeAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.info=false;*.debug=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
