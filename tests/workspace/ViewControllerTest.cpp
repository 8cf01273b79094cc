#include "RecordingView.h"
#include "document/ContentFixtures.h"
#include "platform/UndoManager.h"
#include "workspace/TableCellCommands.h"
#include "workspace/ViewController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <thread>

namespace quorvel {
namespace {

using test::interview;
using test::RecordingView;
using test::tile;
using Popup = ViewControllerView::Popup;

void processEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

template <typename Predicate> bool waitFor(Predicate done, int timeoutMs = 15000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Ten tiles: 0-5 of "Anne" (id 1, timed), 6-9 of "Bob" (id 2); tile 9 has no end.
Project tenTiles()
{
    Project p;
    p.interviews = {interview(1, QStringLiteral("Anne")), interview(2, QStringLiteral("Bob"))};
    for (int i = 0; i < 10; ++i)
        p.tiles.append(tile(i < 6 ? 1 : 2, 6500 + i * 100, 7200 + i * 100, QStringLiteral("tile %1").arg(i)));
    p.tiles[9].end.reset();
    p.lastID = 2;
    return p;
}

struct Window {
    explicit Window(std::optional<Project> project = tenTiles())
        : content(std::move(project))
    {
        content.setDefaults(prefs);
        controller = std::make_shared<ViewController>(view, &prefs);
        controller->viewDidLoad();
        controller->setRepresentedObject(&content, &undo);
        view.calls.clear();
    }
    QList<qint64> hidden() const { return *content.project()->indexesToFilter; }
    void hide(const QList<qint64>& rows)
    {
        Project p = *content.project();
        p.indexesToFilter = rows;
        content.setProject(p);
        content.filteredIndexes = rows;
    }

    test::MemoryPreferences prefs;
    test::FakeAlerts alerts;
    test::FakeClipboard clipboard;
    UndoManager undo;
    RecordingView view;
    Content content;
    std::shared_ptr<ViewController> controller;
};

TEST(ViewControllerTest, LoadHidesEverythingAndAttachShowsTheProject)
{
    Window w(Project{});
    EXPECT_FALSE(w.view.filterBar);
    EXPECT_FALSE(w.view.loopIndicator);
    EXPECT_FALSE(w.view.overlay);
    EXPECT_FALSE(w.view.player.visible);
    EXPECT_FALSE(w.view.activity);
    EXPECT_FALSE(w.view.progressBar);
    EXPECT_TRUE(w.view.newFileArea) << "a project without interviews invites a first one";
    EXPECT_EQ(w.view.doneSymbol, QStringLiteral("checkmark.circle"));
    EXPECT_EQ(w.controller->numberOfRows(), 0);
    EXPECT_EQ(w.content.delegates().liveCount(), 1u);
    EXPECT_EQ(w.content.undoManager(), &w.undo);

    Project interviewsOnly;
    interviewsOnly.interviews = {interview(1, QStringLiteral("Anne"))};
    Window x(interviewsOnly);
    EXPECT_TRUE(x.view.filterBar);
    EXPECT_FALSE(x.view.newFileArea);
    EXPECT_EQ(x.controller->numberOfRows(), 0);
    EXPECT_EQ(x.view.countLabel, QStringLiteral("0"));
}

TEST(ViewControllerTest, FilterWritesTheHiddenListAndCountsWhatIsLeft)
{
    Window w;
    EXPECT_EQ(w.controller->numberOfRows(), 10);
    EXPECT_EQ(w.view.countLabel, QStringLiteral("10"));
    EXPECT_EQ(w.view.titles[Popup::Interviews], (QStringList{QString(), QStringLiteral("Anne"), QStringLiteral("Bob")}));

    w.view.selected[Popup::Interviews] = QStringLiteral("Bob");
    w.controller->filterTiles();
    EXPECT_EQ(w.hidden(), (QList<qint64>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(w.content.filteredIndexes, w.hidden());
    EXPECT_EQ(w.view.countLabel, QStringLiteral("4 (10)"));
    EXPECT_EQ(w.view.calls, QStringList{QStringLiteral("reload")});
    EXPECT_TRUE(w.controller->isRowHidden(3));
    EXPECT_FALSE(w.controller->isRowHidden(6));
    EXPECT_FALSE(w.controller->textCell(3)) << "a hidden row gets no view";

    w.hide({2, 5});
    w.controller->updateCountLabel();
    EXPECT_EQ(w.view.countLabel, QStringLiteral("8 (10)"));

    // Reloading the pop-ups keeps the choice.
    w.controller->reloadFilterPopups();
    EXPECT_EQ(w.view.selected[Popup::Interviews], QStringLiteral("Bob"));
}

TEST(ViewControllerTest, DoneButtonCyclesAndFiltersEachTime)
{
    Window w;
    Project p = *w.content.project();
    p.tiles[1].done = true;
    w.content.setProject(p);
    const QStringList symbols{QStringLiteral("checkmark.circle.fill"), QStringLiteral("checkmark.circle.badge.xmark.fill"),
                              QStringLiteral("checkmark.circle")};
    const QList<QList<qint64>> hidden{{0, 2, 3, 4, 5, 6, 7, 8, 9}, {1}, {}};
    for (int i = 0; i < 3; ++i) {
        w.controller->doneButtonClicked();
        EXPECT_EQ(w.view.doneSymbol, symbols[i]);
        EXPECT_EQ(w.hidden(), hidden[i]);
    }
    EXPECT_EQ(w.controller->doneButton().state3, Btn3states::State3::off);
    EXPECT_EQ(w.view.calls.count(QStringLiteral("reload")), 3);
}

TEST(ViewControllerTest, CommandsCellTitleAndMergeSegment)
{
    Window w;
    Project p = *w.content.project();
    p.tiles.append(tile(std::nullopt, 0, 5, QStringLiteral("loose a")));
    p.tiles.append(tile(std::nullopt, 0, 5, QStringLiteral("loose b")));
    w.content.setProject(p);

    EXPECT_EQ(w.controller->commandsCell(0)->boxTitle, QStringLiteral("Anne")) << "no interview chosen: the name";
    EXPECT_FALSE(w.controller->commandsCell(10)->boxTitle) << "no interview: the title stays as it was";

    w.view.selected[Popup::Interviews] = QStringLiteral("Anne");
    EXPECT_EQ(w.controller->commandsCell(0)->boxTitle, QStringLiteral("00:01:05 - 00:01:12"));
    EXPECT_EQ(w.controller->commandsCell(9)->boxTitle, QStringLiteral("Bob")) << "no end: the name";
    w.view.selected[Popup::Interviews].reset();
    EXPECT_EQ(w.controller->commandsCell(1)->boxTitle, QStringLiteral("00:01:06 - 00:01:13")) << "nothing selected at all";

    EXPECT_FALSE(w.controller->commandsCell(0)->mergeEnabled) << "first row";
    EXPECT_TRUE(w.controller->commandsCell(1)->mergeEnabled);
    EXPECT_FALSE(w.controller->commandsCell(6)->mergeEnabled) << "other interview before";
    EXPECT_TRUE(w.controller->commandsCell(11)->mergeEnabled) << "two absent ids are equal";
    w.hide({0});
    EXPECT_FALSE(w.controller->commandsCell(1)->mergeEnabled) << "previous row hidden";

    EXPECT_FALSE(w.controller->commandsCell(12)) << "error index";
    EXPECT_FALSE(w.controller->textCell(-1));
}

TEST(ViewControllerTest, RemovalAndInsertionUnderAFilterKeepTheHiddenListExact)
{
    Window w;
    w.hide({2, 5, 8});

    w.content.deleteTile(3);
    EXPECT_EQ(w.hidden(), (QList<qint64>{2, 4, 7}));
    EXPECT_EQ(w.content.filteredIndexes, w.hidden());
    EXPECT_EQ(w.view.countLabel, QStringLiteral("6 (9)"));
    EXPECT_EQ(w.view.calls, (QStringList{QStringLiteral("remove 3"), QStringLiteral("rows 2-8 c7")}));
    EXPECT_EQ(w.view.selection, QList<qint64>{3});
    // Tile 3 is now old tile 4, whose previous (2) is hidden.
    EXPECT_FALSE(w.controller->commandsCell(3)->mergeEnabled);
    EXPECT_EQ(w.content.project()->tiles[4].text, QStringLiteral("tile 5")) << "still the hidden one";

    w.view.calls.clear();
    w.content.addTileAfter(0);
    EXPECT_EQ(w.hidden(), (QList<qint64>{3, 5, 8}));
    EXPECT_FALSE(w.controller->isRowHidden(1)) << "the new tile shows";
    EXPECT_EQ(w.view.countLabel, QStringLiteral("7 (10)"));
    EXPECT_EQ(w.view.calls, (QStringList{QStringLiteral("insert 1"), QStringLiteral("rows 0-9 c7")}));
    EXPECT_EQ(w.view.selection, QList<qint64>{1});

    // Undo brings the tile back and the list follows.
    w.view.calls.clear();
    ASSERT_TRUE(w.undo.undo());
    EXPECT_EQ(w.hidden(), (QList<qint64>{2, 4, 7}));
    ASSERT_TRUE(w.undo.undo());
    EXPECT_EQ(w.hidden(), (QList<qint64>{2, 5, 8}));
    EXPECT_EQ(w.view.selection, QList<qint64>{3});
    EXPECT_EQ(w.view.countLabel, QStringLiteral("7 (10)"));
}

TEST(ViewControllerTest, MergesSelectTheRowTheySpeakOf)
{
    Window w;
    w.content.mergeWithPrevious(4);
    EXPECT_EQ(w.view.selection, QList<qint64>{3}) << "merge with the previous selects the one before";
    EXPECT_EQ(w.content.project()->tiles.size(), 9);

    w.view.calls.clear();
    w.hide({1, 3});
    w.view.selection = {1, 2};
    w.controller->multiMerge();
    EXPECT_EQ(w.content.project()->tiles.size(), 8);
    EXPECT_EQ(w.view.calls.first(), QStringLiteral("hidden")) << "the merged tile leaves the hidden list";
    EXPECT_EQ(w.view.calls.at(1), QStringLiteral("remove 2"));
    EXPECT_EQ(w.hidden(), (QList<qint64>{2}));
    EXPECT_EQ(w.view.selection, QList<qint64>{1});

    w.view.selection = {0, 6};
    w.controller->multiDelete();
    EXPECT_EQ(w.content.project()->tiles.size(), 6);
    EXPECT_EQ(w.hidden(), (QList<qint64>{1}));
    EXPECT_EQ(w.view.countLabel, QStringLiteral("5 (6)"));
}

TEST(ViewControllerTest, UpdatesRedrawTheRowsAndRefillThePopups)
{
    Window w;
    w.content.setTags(4, {QStringLiteral("fresh")});
    EXPECT_EQ(w.view.calls, QStringList{QStringLiteral("list 4 c7")});
    EXPECT_EQ(w.view.titles[Popup::Tags], (QStringList{QString(), QStringLiteral("fresh")}));
}

TEST(ViewControllerTest, SearchStepsThroughMatchesAndWrapsOnlyForwards)
{
    Window w;
    Project p = *w.content.project();
    p.tiles[2].text = QStringLiteral("À l'École");
    p.tiles[5].notes = QStringLiteral("ecole");
    p.tiles[7].text = QStringLiteral("ECOLES");
    w.content.setProject(p);
    w.hide({5});

    w.view.search = QStringLiteral("école");
    w.controller->searchInTiles();
    EXPECT_EQ(w.controller->searchedItems(), (QList<qint64>{2, 7})) << "the hidden tile never matches";
    EXPECT_EQ(w.view.calls, QStringList{QStringLiteral("list 2,7 c3")});
    EXPECT_EQ(w.controller->textCell(2)->marks, (QList<TextRange>{{4, 5}}));
    EXPECT_EQ(w.view.searchCount, QStringLiteral("2 matches"));

    w.controller->searchInTilesNext();
    EXPECT_TRUE(w.view.selection.isEmpty()) << "no selection, no step";

    w.view.selection = {3};
    w.controller->searchInTilesNext();
    EXPECT_EQ(w.view.selection, QList<qint64>{7});
    EXPECT_EQ(w.view.searchCount, QStringLiteral("2 of 2"));
    EXPECT_EQ(w.view.loopIndicatorShows, 0);
    w.controller->searchInTilesNext();
    EXPECT_EQ(w.view.selection, QList<qint64>{2});
    EXPECT_EQ(w.view.searchCount, QStringLiteral("1 of 2"));
    EXPECT_EQ(w.view.loopIndicatorShows, 1);
    w.view.selection = {4};
    w.controller->selectionChanged();
    EXPECT_EQ(w.view.searchCount, QStringLiteral("2 matches")) << "a selection off the matches";
    w.view.selection = {2};
    w.controller->searchInTilesPrevious();
    EXPECT_EQ(w.view.selection, QList<qint64>{2}) << "no wrap backwards";
    w.view.selection = {9};
    w.controller->searchInTilesPrevious();
    EXPECT_EQ(w.view.selection, QList<qint64>{7});

    w.view.calls.clear();
    w.view.search.clear();
    w.controller->searchInTiles();
    EXPECT_TRUE(w.controller->searchedItems().isEmpty());
    EXPECT_EQ(w.view.calls, QStringList{QStringLiteral("list 2,7 c3")}) << "the old marks are redrawn away";
    EXPECT_TRUE(w.controller->textCell(2)->marks.isEmpty());
    EXPECT_EQ(w.view.searchCount, QString()) << "no search, no count";

    for (const QString& nothing : {QStringLiteral("zebra"), QStringLiteral("[")}) {
        w.view.search = nothing;
        w.controller->searchInTiles();
        EXPECT_EQ(w.view.searchCount, QStringLiteral("No match")) << nothing.toStdString();
    }
    w.view.search = QStringLiteral("tile 4");
    w.controller->searchInTiles();
    EXPECT_EQ(w.view.searchCount, QStringLiteral("1 match"));
}

TEST(ViewControllerTest, HighlightMarksExpressionMatchesOnFoldedText)
{
    struct Case {
        QString text, search;
        QList<TextRange> marks;
    };
    const Case cases[] = {
        {QStringLiteral("Une École, une ecole"), QStringLiteral("ÉCOLE"), {{4, 5}, {15, 5}}},
        {QStringLiteral("a sum"), QStringLiteral("summer"), {}},
        {QStringLiteral("3.50 or 3x50"), QStringLiteral("3.5"), {{0, 3}, {8, 3}}},
        {QStringLiteral("broken [ bracket"), QStringLiteral("["), {}},
        {QStringLiteral("anything"), QString(), {}},
        {QStringLiteral("aaa"), QStringLiteral("x*"), {}},
        // decomposed accents stay with their letter
        {QStringLiteral("une e\u0301cole"), QStringLiteral("ecole"), {{4, 6}}},
        {QStringLiteral("cafe\u0301 noir"), QStringLiteral("café"), {{0, 5}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewController::highlightMatches(c.text, c.search), c.marks) << c.text.toStdString();
}

TEST(ViewControllerTest, CommandsCellSegmentsTagsAndCompletions)
{
    Window w;
    TableCellCommands cell;
    cell.segmentAction(TableCellCommands::Star);
    EXPECT_FALSE(w.content.project()->tiles[0].starred) << "no content, no index: nothing";

    cell.content = &w.content;
    cell.index = 2;
    EXPECT_EQ(cell.update()->starSymbol, QStringLiteral("star"));
    cell.segmentAction(TableCellCommands::Star);
    EXPECT_EQ(cell.update()->starSymbol, QStringLiteral("star.fill"));
    EXPECT_EQ(cell.update()->copySymbol, QStringLiteral("doc.on.doc"));
    cell.segmentAction(TableCellCommands::Copy);
    EXPECT_EQ(cell.update()->copySymbol, QStringLiteral("checkmark"));
    EXPECT_TRUE(w.clipboard.text.has_value());
    cell.segmentAction(TableCellCommands::Copy);
    EXPECT_EQ(cell.update()->copySymbol, QStringLiteral("doc.on.doc"));

    // Tags: the last one becomes the last tag of this document's windows (a second one opened
    // on it too), and of no other document's window; an empty list posts nothing.
    Window other;
    RecordingView secondView;
    const auto second = std::make_shared<ViewController>(secondView, &w.prefs);
    second->viewDidLoad();
    second->setRepresentedObject(&w.content, &w.undo);
    cell.changeTag(QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")});
    EXPECT_EQ(w.content.project()->tiles[2].tags, (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(w.controller->lastTag(), QStringLiteral("beta"));
    EXPECT_EQ(second->lastTag(), QStringLiteral("beta"));
    EXPECT_EQ(other.controller->lastTag(), std::nullopt);
    TableCellCommands otherCell;
    otherCell.content = &other.content;
    otherCell.index = 0;
    otherCell.changeTag(QStringList{QStringLiteral("ailleurs")});
    EXPECT_EQ(other.controller->lastTag(), QStringLiteral("ailleurs"));
    EXPECT_EQ(w.controller->lastTag(), QStringLiteral("beta"));
    cell.index = 3;
    cell.changeTag(QStringList{QStringLiteral("tABle"), QStringLiteral("zeta")});
    cell.index = 2;
    cell.changeTag(QStringList{});
    EXPECT_TRUE(w.content.project()->tiles[2].tags.isEmpty());
    EXPECT_EQ(w.controller->lastTag(), QStringLiteral("zeta"));
    cell.changeTag(std::nullopt);
    EXPECT_TRUE(w.content.project()->tiles[2].tags.isEmpty());

    cell.update();
    EXPECT_EQ(cell.completions(QStringLiteral("AB")), (QStringList{QString(), QStringLiteral("tABle")}));
    EXPECT_EQ(cell.completions(QStringLiteral("nothing")), QStringList{QString()});
    EXPECT_EQ(cell.completions(QString()), (QStringList{QString(), QStringLiteral("tABle"), QStringLiteral("zeta")}));

    cell.segmentAction(TableCellCommands::Add);
    EXPECT_EQ(w.content.project()->tiles.size(), 11);
    cell.segmentAction(TableCellCommands::Delete);
    EXPECT_EQ(w.content.project()->tiles.size(), 10);
    cell.segmentAction(7);
    EXPECT_EQ(w.content.project()->tiles.size(), 10);
}

TEST(ViewControllerTest, MergeSegmentCommitsThePendingEditFirst)
{
    Window w;
    TableCellCommands cell;
    cell.content = &w.content;
    cell.index = 1;
    // The window's text field would commit on losing focus.
    cell.commitPendingEdit = [&] { w.controller->updateTextFromTextField(1, QStringLiteral("edited")); };
    cell.segmentAction(TableCellCommands::Merge);
    EXPECT_EQ(w.content.project()->tiles.size(), 10) << "the merge waits one turn";
    processEvents();
    ASSERT_EQ(w.content.project()->tiles.size(), 9);
    EXPECT_TRUE(w.content.project()->tiles[0].text.endsWith(QStringLiteral("edited")))
        << w.content.project()->tiles[0].text.toStdString();
}

TEST(ViewControllerTest, TaggingTheSelectionIsOneUndoStepEachTime)
{
    Window w;
    w.view.selection = {1, 3, 4};
    w.controller->multiTag();
    EXPECT_EQ(w.undo.canUndo(), false) << "no last tag: nothing";

    w.content.postLastTag(QStringLiteral("q"));
    w.controller->multiTag();
    w.controller->multiTag();
    for (qint64 r : {1, 3, 4})
        EXPECT_EQ(w.content.project()->tiles[r].tags, (QStringList{QStringLiteral("q"), QStringLiteral("q")}));
    EXPECT_EQ(w.view.calls, (QStringList{QStringLiteral("list 1,3,4 c4"), QStringLiteral("list 1,3,4 c4")}));

    w.view.calls.clear();
    ASSERT_TRUE(w.undo.undo());
    for (qint64 r : {1, 3, 4})
        EXPECT_EQ(w.content.project()->tiles[r].tags, QStringList{QStringLiteral("q")});
    EXPECT_EQ(w.view.calls, QStringList{QStringLiteral("list 1,3,4 c4")}) << "undo redraws the same rows";
    ASSERT_TRUE(w.undo.undo());
    EXPECT_TRUE(w.content.project()->tiles[3].tags.isEmpty());
    EXPECT_FALSE(w.undo.canUndo());

    // Redo tags the same rows again and redraws them once the tags are back.
    w.view.calls.clear();
    ASSERT_TRUE(w.undo.redo());
    for (qint64 r : {1, 3, 4})
        EXPECT_EQ(w.content.project()->tiles[r].tags, QStringList{QStringLiteral("q")});
    EXPECT_EQ(w.view.calls, QStringList{QStringLiteral("list 1,3,4 c4")});
    EXPECT_EQ(w.undo.undoActionName(), QStringLiteral("tags"));
}

TEST(ViewControllerTest, UndoAndRedoOfHiddenTilesSayWhatTheyChanged)
{
    Window w;
    w.content.postLastTag(QStringLiteral("q"));
    w.view.selection = {1, 7};
    w.controller->multiTag();
    w.content.toggleStar(8);
    w.content.deleteTile(9);
    w.controller->updateTextFromTextField(2, QStringLiteral("seen"));
    // Only Anne's tiles (0-5) stay in view.
    w.view.selected[Popup::Interviews] = QStringLiteral("Anne");
    w.controller->filterTiles();

    struct Case {
        bool redo;
        const char* message; // empty: the step touched no hidden tile
    };
    const Case cases[] = {
        {false, ""},                                // the text of tile 2, in view
        {false, ""},                                // tile 9 comes back, and shows
        {false, "Undo: star of 1 hidden tile"},     // tile 8
        {false, "Undo: tags of 1 hidden tile"},     // tiles 1 (shown) and 7 (hidden)
        {true, "Redo: tags of 1 hidden tile"},
        {true, "Redo: star of 1 hidden tile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.redo ? "redo " : "undo ") + c.message);
        w.view.statusMessages.clear();
        ASSERT_TRUE(c.redo ? w.undo.redo() : w.undo.undo());
        processEvents();
        EXPECT_EQ(w.view.statusMessages, *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    }

    // Tiles 6 and 7 leave again out of sight.
    w.view.selected[Popup::Interviews] = QStringLiteral("Anne");
    w.controller->filterTiles();
    w.content.deleteTiles({5, 6, 7});
    w.view.selected[Popup::Interviews] = QString();
    w.controller->filterTiles();
    ASSERT_TRUE(w.undo.undo());
    w.view.selected[Popup::Interviews] = QStringLiteral("Anne");
    w.controller->filterTiles();
    w.view.statusMessages.clear();
    ASSERT_TRUE(w.undo.redo());
    processEvents();
    EXPECT_EQ(w.view.statusMessages, QStringList{QStringLiteral("Redo: deletion of 2 hidden tiles")});
}

TEST(ViewControllerTest, TextAndNotesEditsCommitPlainStrings)
{
    Window w;
    w.controller->updateTextFromTextField(3, QStringLiteral("new words"));
    w.controller->updateNotesFromTextField(3, QString());
    EXPECT_EQ(w.content.project()->tiles[3].text, QStringLiteral("new words"));
    EXPECT_EQ(w.content.project()->tiles[3].notes, QString()) << "an empty notes field stores empty notes";
}

TEST(ViewControllerTest, TranscribeAgainWorksOnTheFirstSelectedTimedRow)
{
    Window w;
    std::vector<std::pair<qint64, qint64>> spans;
    w.controller->setSegmentTranscriber(
        [&](Interview, qint64 start, qint64 end, std::function<void(const QString&)> deliver) {
            spans.emplace_back(start, end);
            std::thread([deliver] { deliver(QStringLiteral("heard again")); }).detach();
        });

    w.view.selection = {9};
    w.controller->transcriptAgain();
    EXPECT_FALSE(w.view.overlay) << "no end: nothing shown";
    processEvents();
    EXPECT_TRUE(spans.empty());

    w.view.selection = {2, 4};
    w.controller->transcriptAgain();
    EXPECT_TRUE(w.view.overlay);
    EXPECT_TRUE(w.view.activity);
    ASSERT_TRUE(waitFor([&] { return !w.view.activity; }));
    EXPECT_FALSE(w.view.overlay);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0], std::make_pair(qint64(6700), qint64(7400)));
    EXPECT_EQ(w.content.project()->tiles[2].text, QStringLiteral("heard again"));
    EXPECT_EQ(w.content.project()->tiles[4].text, QStringLiteral("tile 4"));
    EXPECT_TRUE(w.alerts.alerts.empty());
}

TEST(ViewControllerTest, TranscribeAgainThatFailsSaysWhyAndChangesNothing)
{
    Window w;
    w.controller->setSegmentTranscriber([](Interview, qint64, qint64, std::function<void(const Content::SegmentResult&)> deliver) {
        std::thread([deliver] {
            deliver(Content::SegmentResult::failure(QStringLiteral("The recording of “Anne” is damaged.")));
        }).detach();
    });
    w.view.selection = {2};
    w.controller->transcriptAgain();
    EXPECT_TRUE(w.view.overlay);
    ASSERT_TRUE(waitFor([&] { return !w.view.activity; }));
    EXPECT_FALSE(w.view.overlay);
    ASSERT_EQ(w.alerts.alerts.size(), 1u);
    EXPECT_EQ(w.alerts.alerts[0].first, QStringLiteral("The tile could not be transcribed again."));
    EXPECT_EQ(w.alerts.alerts[0].second, QStringLiteral("The recording of “Anne” is damaged."));
    EXPECT_EQ(w.content.project()->tiles, tenTiles().tiles);
    EXPECT_FALSE(w.undo.canUndo());
    EXPECT_FALSE(w.undo.hasUnsavedChanges());
}

TEST(ViewControllerTest, TranscriptionFromAWorkerFillsTheNewestInterview)
{
    Window w;
    std::thread worker([&] {
        w.controller->startTranscript();
        Tile t = tile(1, 0, 100, QStringLiteral(" first words "));
        w.controller->newTile(t, 0.5);
        w.controller->newTile(tile(std::nullopt, 100, 200, QStringLiteral("second")), 0.9);
    });
    worker.join();
    EXPECT_EQ(w.content.project()->tiles.size(), 10) << "the project changes on the main thread only";
    processEvents();
    ASSERT_EQ(w.content.project()->tiles.size(), 12);
    EXPECT_EQ(w.content.project()->tiles[10].text, QStringLiteral("first words"));
    EXPECT_EQ(w.content.project()->tiles[10].interviewId, 2) << "always the interview of lastID";
    EXPECT_EQ(w.content.project()->tiles[11].interviewId, 2);
    EXPECT_EQ(w.view.calls, (QStringList{QStringLiteral("insert 10 fade"), QStringLiteral("insert 11 fade")}));
    EXPECT_TRUE(w.view.progressBar);
    EXPECT_FALSE(w.view.activity) << "one bar: the progress, no busy indicator beside it";
    EXPECT_DOUBLE_EQ(w.view.progress, 0.9);

    std::thread([&] { w.controller->finishTranscript(); }).join();
    processEvents();
    EXPECT_FALSE(w.view.progressBar);
    EXPECT_FALSE(w.view.activity);

    w.controller->cancelTranscript();
    processEvents();
    EXPECT_EQ(w.content.project()->interviews.size(), 1);
    EXPECT_EQ(w.view.titles[Popup::Interviews], (QStringList{QString(), QStringLiteral("Anne")}));
}

TEST(ViewControllerTest, NewInterviewFromAWordDocumentDeliversItsParagraphs)
{
    QFile docx(QStringLiteral(QUORVEL_TEST_FIXTURES "/interview-fr.docx"));
    ASSERT_TRUE(docx.open(QIODevice::ReadOnly));
    Window w(Project{});
    EXPECT_TRUE(w.view.newFileArea);

    Project p;
    Interview added = interview(4, QStringLiteral("Claire"));
    added.textData = SharedBytes(docx.readAll());
    p.interviews = {added};
    p.lastID = 4;
    w.content.setProject(p);
    w.controller->interviewDialogFinished(&w.content);
    EXPECT_FALSE(w.view.newFileArea);
    EXPECT_TRUE(w.view.filterBar);
    EXPECT_EQ(w.view.titles[Popup::Interviews], (QStringList{QString(), QStringLiteral("Claire")}));

    ASSERT_TRUE(waitFor([&] { return !w.content.project()->tiles.isEmpty() && !w.view.progressBar; }));
    const qsizetype n = w.content.project()->tiles.size();
    EXPECT_EQ(qsizetype(w.view.insertedRows.size()), n);
    for (const Tile& t : w.content.project()->tiles) {
        EXPECT_EQ(t.interviewId, 4);
        EXPECT_FALSE(t.text.isEmpty());
    }
    EXPECT_NE(w.content.project()->tiles[0].text, QStringLiteral("Data conversion error."));
    EXPECT_EQ(w.controller->numberOfRows(), n);
}

} // namespace
} // namespace quorvel
