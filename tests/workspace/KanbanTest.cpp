#include "RecordingKanbanView.h"
#include "RecordingView.h"
#include "document/ContentFixtures.h"
#include "platform/UndoManager.h"
#include "support/FakeAudioBackend.h"
#include "workspace/KanbanCollectionItem.h"
#include "workspace/KanbanViewController.h"
#include "workspace/PlayerController.h"
#include "workspace/SharedPlayer.h"
#include "workspace/ViewController.h"

#include <gtest/gtest.h>

#include <random>

namespace quorvel {
namespace {

using test::interview;
using test::RecordingColumnView;
using test::RecordingKanbanView;
using test::tile;

Tile tagged(std::optional<qint64> interviewId, const QString& text, QStringList tags, bool starred = false)
{
    Tile t = tile(interviewId, 0, 100, text);
    t.tags = std::move(tags);
    t.starred = starred;
    return t;
}

// Columns ***, A, a, b:
//   0 starred, no tag      -> ***        4 tags a, b   -> a, b
//   1 starred, tag a       -> a          5 tag A       -> A
//   2 no star, no tag      -> nowhere    6 tag a, no interview, notes
//   3 tag b                -> b
Project boardProject()
{
    Project p;
    p.interviews = {interview(1, QStringLiteral("Anne")), interview(2, QStringLiteral("Bob"))};
    const QString a = QStringLiteral("a"), b = QStringLiteral("b");
    p.tiles = {tagged(1, QStringLiteral("t0"), {}, true),   tagged(1, QStringLiteral("t1"), {a}, true),
               tagged(1, QStringLiteral("t2"), {}),         tagged(2, QStringLiteral("t3"), {b}),
               tagged(2, QStringLiteral("t4"), {a, b}),     tagged(2, QStringLiteral("t5"), {QStringLiteral("A")}),
               tagged(std::nullopt, QStringLiteral("t6"), {a})};
    p.tiles[0].notes = QStringLiteral("première note");
    p.tiles[3].done = true;
    p.lastID = 2;
    return p;
}

struct Board {
    explicit Board(std::optional<Project> project = boardProject()) : content(std::move(project))
    {
        content.setDefaults(prefs);
        content.setUndoManager(&undo);
        controller = std::make_shared<KanbanViewController>(view, &prefs);
        controller->setContent(&content);
        controller->viewDidLoad();
    }
    qsizetype position(const QString& tag) const
    {
        const auto& columns = controller->columns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i]->tag() == tag)
                return qsizetype(i);
        }
        ADD_FAILURE() << "no column " << tag.toStdString();
        return 0;
    }
    KanbanCollectionItem& column(const QString& tag) { return *controller->columns()[std::size_t(position(tag))]; }
    RecordingColumnView& columnView(const QString& tag) { return view.columns[std::size_t(position(tag))]; }
    QList<qint64> shown(const QString& tag) { return column(tag).shownRows(); }
    // A click on a row of a column.
    void pick(const QString& tag, qint64 row)
    {
        columnView(tag).selected = row;
        column(tag).tableViewAction();
    }
    const Tile& at(qint64 row) const { return content.project()->tiles.at(row); }

    test::MemoryPreferences prefs;
    test::FakeClipboard clipboard;
    test::FakeAlerts alerts;
    UndoManager undo;
    Content content;
    RecordingKanbanView view;
    std::shared_ptr<KanbanViewController> controller;
};

const QString star = QString();
const QString tagA = QStringLiteral("a");
const QString tagB = QStringLiteral("b");

TEST(KanbanTest, OneColumnPerTagAfterTheStarredOne)
{
    Project p;
    p.tiles = {tagged(1, QStringLiteral("x"), {tagB}), tagged(1, QStringLiteral("y"), {tagA}),
               tagged(1, QStringLiteral("z"), {tagA})};
    Board small(p);
    EXPECT_EQ(small.view.titles(), (QStringList{QStringLiteral("***"), tagA, tagB}));
    EXPECT_EQ(small.shown(tagA), (QList<qint64>{1, 2}));
    EXPECT_EQ(small.columnView(tagA).shownAtReload, (QList<qint64>{1, 2})) << "what the table is told to show";
    EXPECT_EQ(small.columnView(tagA).count, 2);
    EXPECT_EQ(small.columnView(star).count, 0);

    Board none(std::nullopt);
    EXPECT_EQ(none.view.titles(), QStringList{QStringLiteral("***")}) << "a new project has the starred column alone";

    Board board;
    EXPECT_EQ(board.controller->numberOfItems(), 4);
    EXPECT_EQ(board.view.titles(), (QStringList{QStringLiteral("***"), QStringLiteral("A"), tagA, tagB}));
    // Each column reloads once and starts without a selection.
    for (const auto& column : board.view.columns) {
        EXPECT_EQ(column.calls, QStringList{QStringLiteral("reload")});
        EXPECT_EQ(column.deselections, 1);
    }
    EXPECT_EQ(board.view.interviewLabel, QString());
    EXPECT_FALSE(board.view.tileControls) << "nothing picked yet";
    EXPECT_FALSE(board.controller->tagsList());
}

TEST(KanbanTest, ColumnsShowTilesByExactTagAndStar)
{
    Board board;
    const struct {
        QString tag;
        QList<qint64> shown;
    } cases[] = {
        {star, {0}},                 // starred without tag; not 1 (starred but tagged), not 2 (no star)
        {QStringLiteral("A"), {5}},  // letter case makes another tag
        {tagA, {1, 4, 6}},
        {tagB, {3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        EXPECT_EQ(board.shown(c.tag), c.shown);
        EXPECT_EQ(board.columnView(c.tag).count, c.shown.size());
        EXPECT_EQ(board.content.kanbanHiddenIndexes(c.tag).size() + c.shown.size(), 7);
        for (qint64 row = 0; row < 7; ++row)
            EXPECT_EQ(board.column(c.tag).cell(row).has_value(), c.shown.contains(row)) << row;
    }
    EXPECT_TRUE(board.content.kanbanHiddenIndexes(std::nullopt).isEmpty()) << "no tag hides nothing";
    EXPECT_EQ(board.column(tagB).cell(3), (KanbanCell{QStringLiteral("t3"), true, false})) << "done: grey";
    EXPECT_EQ(board.column(tagA).cell(1), (KanbanCell{QStringLiteral("t1"), false, true})) << "starred: tinted";
}

TEST(KanbanTest, OpeningTheBoardLeavesTheDocumentWindowFilterAlone)
{
    test::MemoryPreferences prefs;
    test::FakeAlerts alerts;
    UndoManager undo;
    Content content(boardProject());
    content.setDefaults(prefs);
    test::RecordingView windowView;
    auto window = std::make_shared<ViewController>(windowView, &prefs);
    window->viewDidLoad();
    window->setRepresentedObject(&content, &undo);
    windowView.selected[ViewControllerView::Popup::Interviews] = QStringLiteral("Bob");
    window->filterTiles();
    auto shownInWindow = [&] {
        QList<qint64> rows;
        for (qint64 row = 0; row < window->numberOfRows(); ++row) {
            if (!window->isRowHidden(row))
                rows.append(row);
        }
        return rows;
    };
    const QList<qint64> before = shownInWindow();
    ASSERT_EQ(before, (QList<qint64>{3, 4, 5}));
    const QList<qint64> filtered = content.filteredIndexes;
    const std::optional<QList<qint64>> saved = content.project()->indexesToFilter;

    RecordingKanbanView boardView;
    auto board = std::make_shared<KanbanViewController>(boardView);
    board->setContent(&content);
    board->viewDidLoad();

    EXPECT_EQ(shownInWindow(), before);
    EXPECT_EQ(content.filteredIndexes, filtered);
    EXPECT_EQ(content.project()->indexesToFilter, saved);
    EXPECT_EQ(content.searchTiles(QStringLiteral("t")), before) << "the search still skips what the window hides";
    EXPECT_FALSE(undo.canUndo()) << "opening the board changes nothing";
}

TEST(KanbanTest, PickingATileFillsTheDetailAndClearsOtherColumns)
{
    Board board;
    board.columnView(tagB).selected = 3;
    board.pick(tagA, 4);
    EXPECT_EQ(board.controller->currentTileIndex(), 4);
    EXPECT_EQ(board.view.interviewLabel, QStringLiteral("Bob"));
    EXPECT_EQ(board.view.notes, QString());
    EXPECT_EQ(board.view.starSymbol, QStringLiteral("star"));
    EXPECT_EQ(board.view.tags, (QStringList{tagA, tagB}));
    EXPECT_TRUE(board.view.tileControls);
    EXPECT_EQ(board.controller->tagsList(), (QStringList{QString(), QStringLiteral("A"), tagA, tagB}));
    EXPECT_EQ(board.columnView(tagB).selected, -1) << "one selection at most across the board";
    EXPECT_EQ(board.columnView(tagA).selected, 4);
    EXPECT_EQ(board.columnView(tagA).deselections, 1) << "only the load's";

    board.pick(star, 0);
    EXPECT_EQ(board.view.interviewLabel, QStringLiteral("Anne"));
    EXPECT_EQ(board.view.notes, QStringLiteral("première note"));
    EXPECT_EQ(board.view.starSymbol, QStringLiteral("star.fill"));
    EXPECT_EQ(board.columnView(tagA).selected, -1);

    // A tile without an interview is still the one the controls act on.
    board.pick(tagA, 6);
    EXPECT_EQ(board.controller->currentTileIndex(), 6);
    EXPECT_EQ(board.view.interviewLabel, QString());
    board.controller->changeNotes(QStringLiteral("vue"));
    EXPECT_EQ(board.at(6).notes, QStringLiteral("vue"));
    EXPECT_EQ(board.at(0).notes, QStringLiteral("première note"));

    // A click that selects nothing, or a row past the tiles, tells nobody.
    board.pick(tagB, -1);
    board.pick(tagB, 7);
    EXPECT_EQ(board.controller->currentTileIndex(), 6);
}

TEST(KanbanTest, ControlsDoNothingBeforeAPick)
{
    Board board;
    board.controller->changeStar();
    board.controller->changeNotes(QStringLiteral("x"));
    board.controller->changeTag({tagA});
    EXPECT_FALSE(board.undo.canUndo());
    EXPECT_EQ(*board.content.project(), boardProject());
    // Completion works from the project's tags until the first pick.
    EXPECT_EQ(board.controller->completions(QStringLiteral("B")), (QStringList{QString(), tagB}));
    // A double click without a selected row copies nothing.
    board.column(tagA).tableViewDoubleAction();
    EXPECT_EQ(board.clipboard.clears, 0);
    EXPECT_FALSE(board.undo.canUndo());
}

TEST(KanbanTest, UnstarringHidesInTheStarredColumnAndStarringDoesNotAdd)
{
    Board board;
    board.pick(star, 0);
    board.controller->changeStar();
    EXPECT_FALSE(board.at(0).starred);
    EXPECT_EQ(board.view.starSymbol, QStringLiteral("star"));
    EXPECT_EQ(board.shown(star), QList<qint64>{});
    EXPECT_EQ(board.columnView(star).count, 0);
    EXPECT_TRUE(board.columnView(star).calls.contains(QStringLiteral("hide 0")));

    board.controller->changeStar();
    EXPECT_TRUE(board.at(0).starred);
    EXPECT_EQ(board.view.starSymbol, QStringLiteral("star.fill"));
    EXPECT_EQ(board.shown(star), QList<qint64>{}) << "shown again only when the board opens again";

    // Every column redraws the row; a tagged tile's star changes no column.
    board.pick(tagA, 1);
    for (auto& column : board.view.columns)
        column.calls.clear();
    board.controller->changeStar();
    for (const auto& column : board.view.columns)
        EXPECT_EQ(column.calls, QStringList{QStringLiteral("rows 1-1")});
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{1, 4, 6}));
    EXPECT_TRUE(board.undo.undo());
    EXPECT_TRUE(board.at(1).starred);
    EXPECT_EQ(board.view.starSymbol, QStringLiteral("star.fill")) << "undo shows in the detail area";
}

TEST(KanbanTest, SettingTagsMovesTheRowBetweenColumns)
{
    Board board;
    board.pick(star, 0);
    board.controller->changeTag({tagA, QStringLiteral("c")});
    EXPECT_EQ(board.at(0).tags, (QStringList{tagA, QStringLiteral("c")}));
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{0, 1, 4, 6}));
    EXPECT_EQ(board.shown(tagB), (QList<qint64>{3, 4}));
    EXPECT_EQ(board.shown(star), QList<qint64>{}) << "tagged: no longer among the untagged";
    EXPECT_EQ(board.view.titles().size(), 4) << "a new tag makes no column until the board opens again";
    EXPECT_EQ(board.columnView(tagA).count, 4);

    board.controller->changeTag({});
    EXPECT_EQ(board.shown(star), QList<qint64>{0}) << "starred and untagged again";
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{1, 4, 6}));

    // Undo walks it back, and the columns follow.
    ASSERT_TRUE(board.undo.undo());
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{0, 1, 4, 6}));
    EXPECT_EQ(board.view.tags, (QStringList{tagA, QStringLiteral("c")}));
    ASSERT_TRUE(board.undo.undo());
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{1, 4, 6}));
    EXPECT_FALSE(board.undo.canUndo());

    // The same list again is no change.
    board.controller->changeTag({});
    EXPECT_FALSE(board.undo.canUndo());
}

TEST(KanbanTest, TagCompletionIgnoresCaseAfterAnEmptyEntry)
{
    Project p;
    p.tiles = {tagged(1, QStringLiteral("x"), {QStringLiteral("main"), QStringLiteral("Interview")}),
               tagged(1, QStringLiteral("y"), {QStringLiteral("autre")})};
    Board board(p);
    board.pick(QStringLiteral("main"), 0);
    EXPECT_EQ(board.controller->completions(QStringLiteral("IN")),
              (QStringList{QString(), QStringLiteral("Interview"), QStringLiteral("main")}));
    EXPECT_EQ(board.controller->completions(QString()).size(), 4) << "one empty entry, then every tag";
    EXPECT_EQ(board.controller->completions(QStringLiteral("zz")), QStringList{QString()});
}

TEST(KanbanTest, DoubleClickCopiesAndTextEditsGoThroughTheContent)
{
    Board board;
    board.columnView(tagB).selected = 3;
    board.column(tagB).tableViewDoubleAction();
    EXPECT_EQ(board.clipboard.text, QStringLiteral("\"T3\"\nBob"));
    EXPECT_FALSE(board.at(3).isDone()) << "copying flips done";
    EXPECT_EQ(board.column(tagB).cell(3)->dimmed, false);

    board.column(tagA).updateTextFromTextField(4, QStringLiteral("nouveau"));
    EXPECT_EQ(board.at(4).text, QStringLiteral("nouveau"));
    for (const QString& tag : {tagA, tagB})
        EXPECT_TRUE(board.columnView(tag).calls.contains(QStringLiteral("rows 4-4"))) << tag.toStdString();
}

TEST(KanbanTest, DraggingMovesTheTileFromOneTagToAnotherInOneUndoStep)
{
    Board board;
    board.pick(tagA, 1);
    EXPECT_FALSE(board.controller->canMoveTile(tagA, star)) << "the starred column takes no tile";
    EXPECT_FALSE(board.controller->moveTile(1, tagA, star, false));
    EXPECT_FALSE(board.controller->moveTile(1, tagA, tagA, false));
    EXPECT_FALSE(board.controller->moveTile(1, tagA, QStringLiteral("nope"), false)) << "no such column";
    EXPECT_FALSE(board.undo.canUndo());

    ASSERT_TRUE(board.controller->moveTile(1, tagA, tagB, false));
    EXPECT_EQ(board.at(1).tags, QStringList{tagB});
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{4, 6}));
    EXPECT_EQ(board.shown(tagB), (QList<qint64>{1, 3, 4}));
    EXPECT_EQ(board.columnView(tagB).count, 3);
    EXPECT_EQ(board.view.tags, QStringList{tagB}) << "the picked tile's detail follows";

    // Kept source, and a tile already in the target: only what is missing is added.
    ASSERT_TRUE(board.controller->moveTile(6, tagA, tagB, true));
    EXPECT_EQ(board.at(6).tags, (QStringList{tagA, tagB}));
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{4, 6}));
    EXPECT_FALSE(board.controller->moveTile(4, tagA, tagB, true)) << "already in both: no change, no undo step";

    // From the starred column: the tile gains the tag and leaves the untagged ones.
    ASSERT_TRUE(board.controller->moveTile(0, star, QStringLiteral("A"), false));
    EXPECT_EQ(board.at(0).tags, QStringList{QStringLiteral("A")});
    EXPECT_EQ(board.shown(star), QList<qint64>{});
    EXPECT_EQ(board.shown(QStringLiteral("A")), (QList<qint64>{0, 5}));

    // Each drag is one undo step, and the columns follow the undo.
    ASSERT_TRUE(board.undo.undo());
    ASSERT_TRUE(board.undo.undo());
    EXPECT_EQ(board.at(6).tags, QStringList{tagA});
    ASSERT_TRUE(board.undo.undo());
    EXPECT_EQ(board.at(1).tags, QStringList{tagA});
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{1, 4, 6}));
    EXPECT_EQ(board.shown(tagB), (QList<qint64>{3, 4}));
    EXPECT_FALSE(board.undo.canUndo());
}

TEST(KanbanTest, ColumnsAndThePickedTileFollowTilesComingAndGoing)
{
    Board board;
    board.pick(tagB, 4);
    // The document window deletes a tile above: hidden rows and the picked tile move up.
    board.content.deleteTile(2);
    EXPECT_EQ(board.columnView(tagA).calls.last(), QStringLiteral("remove 2"));
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{1, 3, 5}));
    EXPECT_EQ(board.shown(tagB), (QList<qint64>{2, 3}));
    EXPECT_EQ(board.controller->currentTileIndex(), 3);
    board.controller->changeStar();
    EXPECT_TRUE(board.at(3).starred) << "the star lands on the tile still shown";
    EXPECT_EQ(board.at(3).text, QStringLiteral("t4"));
    ASSERT_TRUE(board.undo.undo());

    // Undoing the deletion brings the tile back where it belongs only.
    ASSERT_TRUE(board.undo.undo());
    EXPECT_EQ(board.columnView(tagA).calls.last(), QStringLiteral("rows 1-1"));
    EXPECT_TRUE(board.columnView(tagA).calls.contains(QStringLiteral("insert 2")));
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{1, 4, 6}));
    EXPECT_EQ(board.shown(star), QList<qint64>{0});
    EXPECT_EQ(board.controller->currentTileIndex(), 4);

    // A new empty tile belongs nowhere.
    board.content.addTileAfter(0);
    for (const QString& tag : {star, tagA, tagB})
        EXPECT_FALSE(board.column(tag).cell(1)) << tag.toStdString();
    EXPECT_EQ(board.shown(star), QList<qint64>{0});

    // Merging takes the tags of the first tile; the merged tile follows them.
    board.content.mergeTiles({1, 2}); // the new empty tile and t1 (tag a)
    EXPECT_EQ(board.at(1).tags, QStringList{tagA});
    EXPECT_EQ(board.shown(tagA), (QList<qint64>{1, 4, 6}));

    // The picked tile goes away: the controls turn off.
    board.content.deleteTile(*board.controller->currentTileIndex());
    EXPECT_FALSE(board.controller->currentTileIndex());
    EXPECT_FALSE(board.view.tileControls);
    EXPECT_EQ(board.view.notes, QString());
}

// Anne has audio, Bob none; tile 1 (Anne, column a) starts at 12.34 s.
TEST(KanbanTest, APickPositionsTheSharedPlayerASecondBeforeTheTile)
{
    SharedPlayer& shared = SharedPlayer::instance();
    shared.reset();
    auto backend = std::make_shared<test::FakeAudioBackend>();
    shared.setBackend(backend);
    Project p = boardProject();
    p.interviews[0].audioData = SharedBytes(QByteArrayLiteral("anne audio"));
    p.tiles[1].start = 1234;
    test::FakeAudioPlayer* player = nullptr;
    {
        Board board(p);
        test::RecordingPlayerView& controls = board.view.player;
        EXPECT_FALSE(controls.visible) << "hidden until a tile with audio is picked";

        board.pick(tagA, 1);
        player = backend->last;
        ASSERT_NE(player, nullptr);
        EXPECT_DOUBLE_EQ(player->currentTime(), 11.34);
        EXPECT_DOUBLE_EQ(controls.slider, 11.34);
        EXPECT_DOUBLE_EQ(controls.sliderMaximum, backend->duration);
        EXPECT_TRUE(controls.visible);
        EXPECT_EQ(controls.backSymbol, QStringLiteral("gobackward.5"));
        EXPECT_EQ(board.view.interviewLabel, QStringLiteral("Anne (00:00:11)"));
        EXPECT_EQ(shared.currentInterviewId, 1);

        // Playing, the interview label follows the position; the board picks no tile.
        board.controller->player().togglePlay();
        ASSERT_TRUE(player->isPlaying());
        player->advance(50);
        board.controller->player().updateSlider();
        EXPECT_EQ(board.view.interviewLabel, QStringLiteral("Anne (00:01:01)"));
        EXPECT_DOUBLE_EQ(controls.slider, 61.34);
        EXPECT_EQ(board.controller->currentTileIndex(), 1);

        // An interview without audio: controls hidden, playback paused.
        board.pick(tagB, 3);
        EXPECT_FALSE(controls.visible);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(shared.isTimerRunning());
        EXPECT_EQ(controls.playSymbol, QStringLiteral("play.fill"));
        EXPECT_EQ(board.view.interviewLabel, QStringLiteral("Bob"));
        EXPECT_EQ(shared.currentInterviewId, 2);

        // Picking a tile while the audio plays stops it there; the same audio keeps its player.
        board.pick(tagA, 1);
        board.controller->player().togglePlay();
        board.pick(star, 0);
        EXPECT_EQ(backend->last, player);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->requested.last(), -1.0) << "start 0, one second earlier";
        EXPECT_EQ(board.view.interviewLabel, QStringLiteral("Anne (00:00:00)"));
        EXPECT_EQ(controls.playSymbol, QStringLiteral("play.fill"));

        // A tile without an interview leaves the player as it was.
        board.pick(tagA, 6);
        EXPECT_TRUE(controls.visible);
        board.controller->player().togglePlay();
        ASSERT_TRUE(player->isPlaying());
    }
    EXPECT_FALSE(player->isPlaying()) << "closing the board stops the audio it loaded";
    shared.reset();
}

// Random edits from the document window and the board, undone and redone at random: the tag columns always
// show exactly the tiles with their tag, the starred column never shows a tile that is not
// starred and untagged, and the headers count what is shown.
TEST(KanbanTest, RandomEditsKeepEveryColumnTrue)
{
    std::mt19937 random(20240617);
    Board board;
    const QStringList tags{QString(), QStringLiteral("A"), tagA, tagB};
    for (int step = 0; step < 400; ++step) {
        const qint64 n = board.content.project()->tiles.size();
        auto any = [&] { return qint64(random() % std::max<qint64>(n, 1)); };
        switch (random() % 10) {
        case 0: board.content.deleteTile(any()); break;
        case 1: board.content.addTileAfter(any()); break;
        case 2: board.content.mergeWithPrevious(1 + any()); break;
        case 3: {
            const qint64 first = any();
            board.content.mergeTiles({first, first + 1 + qint64(random() % 2)});
            break;
        }
        case 4: board.content.toggleStar(any()); break;
        case 5: board.content.setTags(any(), random() % 2 ? QStringList{tagA} : QStringList{}); break;
        case 6: board.pick(tags.at(random() % 4), any()); break;
        case 7: board.controller->changeTag({tags.at(random() % 4)}); break;
        case 8: board.undo.redo(); break;
        default: board.undo.undo(); break;
        }
        SCOPED_TRACE(step);
        const QList<Tile>& tiles = board.content.project()->tiles;
        for (const QString& tag : tags) {
            SCOPED_TRACE(tag.toStdString());
            KanbanCollectionItem& column = board.column(tag);
            ASSERT_EQ(column.numberOfRows(), tiles.size());
            const QList<qint64> shown = column.shownRows();
            ASSERT_EQ(board.columnView(tag).count, shown.size());
            for (qint64 row = 0; row < tiles.size(); ++row) {
                const bool member = Content::kanbanShows(tiles.at(row), tag);
                if (tag.isEmpty())
                    ASSERT_TRUE(member || !shown.contains(row)) << row;
                else
                    ASSERT_EQ(shown.contains(row), member) << row;
            }
        }
    }
}

} // namespace
} // namespace quorvel
