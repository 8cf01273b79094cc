// The document window's filter and search over a large project: 100,000 tiles across 20
// interviews. Targets: each filter and the search within 20 ms, a filter with the view update
// within 100 ms. The view here is a stand-in that asks the controller for every row, as the
// window's filter proxy does on a reload.

#include "BigProject.h"
#include "document/Content.h"
#include "platform/UndoManager.h"
#include "workspace/ViewController.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quorvel;

namespace {

Content& sharedContent()
{
    static Content content(bigProject());
    return content;
}

void BM_ComputeFilteredIndexes(benchmark::State& state)
{
    Content& content = sharedContent();
    const QString none;
    const int kind = int(state.range(0));
    const QString interview = kind == 0 ? QStringLiteral("Entretien 7") : none;
    const QString category = kind == 1 ? QStringLiteral("Catégorie 2") : none;
    const QString tag = kind == 2 ? QStringLiteral("prix") : none;
    const Content::DoneFilter done = kind == 5 ? Content::DoneFilter::Exclude : Content::DoneFilter::Off;
    static const char* labels[] = {"interview", "category", "tag", "starred", "notes", "done"};
    state.SetLabel(labels[kind]);
    qsizetype hidden = 0;
    for (auto _ : state) {
        hidden = content.computeFilteredIndexes(interview, category, tag, kind == 3, kind == 4, done).size();
        benchmark::DoNotOptimize(hidden);
    }
    state.counters["hidden"] = double(hidden);
    content.filteredIndexes.clear();
}
BENCHMARK(BM_ComputeFilteredIndexes)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_SearchTiles(benchmark::State& state)
{
    Content& content = sharedContent();
    content.filteredIndexes.clear();
    qsizetype found = 0;
    for (auto _ : state) {
        found = content.searchTiles(QStringLiteral("Zephyr")).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = double(found);
}
BENCHMARK(BM_SearchTiles)->Unit(benchmark::kMillisecond);

// Keeps nothing but what a reload costs: the row count and every row's hidden state.
class ProxyLikeView final : public ViewControllerView {
public:
    ViewController* controller = nullptr;
    std::optional<QString> interview;
    qint64 visible = 0;
    QString label;
    struct : PlayerView {
        void setPlayerControlsVisible(bool) override {}
        void setSkipSymbols(const QString&, const QString&) override {}
        void setPlayButtonSymbol(const QString&) override {}
        void setPlayerLabel(const QString&) override {}
        void setPlayerSliderMaximum(double) override {}
        void setPlayerSliderValue(double) override {}
        double playerSliderValue() const override { return 0; }
        int speedSliderValue() const override { return 10; }
        void setSpeedSliderValue(int) override {}
        void setAudioOutputAvailable(bool) override {}
        void setPlayerError(const QString&) override {}
    } player;

    void reloadTable() override
    {
        const qint64 rows = controller->numberOfRows();
        visible = 0;
        for (qint64 r = 0; r < rows; ++r)
            visible += controller->isRowHidden(r) ? 0 : 1;
    }
    void hiddenRowsChanged() override { reloadTable(); }
    std::optional<QString> selectedPopupTitle(Popup p) const override
    {
        return p == Popup::Interviews ? interview : std::nullopt;
    }
    void setCountLabel(const QString& text) override { label = text; }

    void setFilterBarVisible(bool) override {}
    void setNewFileAreaVisible(bool) override {}
    PlayerView& playerView() override { return player; }
    void setProgressBarVisible(bool) override {}
    void setProgressValue(double) override {}
    void setActivityVisible(bool) override {}
    void setRetranscribeOverlayVisible(bool) override {}
    void showSearchLoopIndicator() override {}
    void setSearchLoopIndicatorVisible(bool) override {}
    void setPopupTitles(Popup, const QStringList&) override {}
    void selectPopupTitle(Popup, const QString&) override {}
    bool isStarFilterOn() const override { return false; }
    bool isNotesFilterOn() const override { return false; }
    void setDoneButtonSymbol(const QString&) override {}
    QString searchText() const override { return {}; }
    void reloadRows(qint64, qint64, int) override {}
    void reloadRowList(const QList<qint64>&, int) override {}
    void insertRows(const QList<qint64>&, bool) override {}
    void removeRows(const QList<qint64>&) override {}
    QList<qint64> selectedRows() const override { return {}; }
    void selectRows(const QList<qint64>&) override {}
    void selectAndCenterRow(qint64, bool) override {}
    void scrollRowToVisible(qint64) override {}
    void commitPendingEdit() override {}
};

void BM_FilterTilesWithViewUpdate(benchmark::State& state)
{
    Content content(bigProject());
    UndoManager undo;
    ProxyLikeView view;
    auto controller = std::make_shared<ViewController>(view);
    view.controller = controller.get();
    controller->setRepresentedObject(&content, &undo);
    bool chosen = false;
    for (auto _ : state) {
        // Alternate between one interview and none, as a user flipping the pop-up does.
        chosen = !chosen;
        view.interview = chosen ? std::optional<QString>(QStringLiteral("Entretien 7")) : std::nullopt;
        controller->filterTiles();
        benchmark::DoNotOptimize(view.visible);
    }
    state.counters["visible"] = double(view.visible);
}
BENCHMARK(BM_FilterTilesWithViewUpdate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
