#include "ContentFixtures.h"

#include "platform/UndoManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace quorvel;
using namespace quorvel::test;

namespace {

class ContentTiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Project p;
        p.interviews = {interview(0, QStringLiteral("A")), interview(1, QStringLiteral("B"))};
        p.lastID = 1;
        p.tiles = {
            tile(0, 0, 100, QStringLiteral("zero")),
            tile(0, 100, 200, QStringLiteral("one")),
            tile(0, 200, std::nullopt, QStringLiteral("two")),
            tile(1, 300, 400, QStringLiteral("three")),
            tile(1, 400, 500, QStringLiteral("four")),
            tile(std::nullopt, 500, std::nullopt, QStringLiteral("five")),
            tile(1, 600, 700, QStringLiteral("six")),
        };
        p.tiles[1].notes = QStringLiteral("n1");
        p.tiles[1].tags = {QStringLiteral("a")};
        p.tiles[3].starred = true;
        p.tiles[3].done = true;
        original = p;
        content.setProject(p);
        content.setUndoManager(&undo);
        content.delegates().add(observer);
    }

    const Project& project() const { return *content.project(); }
    const Tile& at(qsizetype i) const { return project().tiles.at(i); }

    // Undoes the last step and checks that it gave back `before` with the given notifications.
    void undoExpecting(const Project& before, const std::vector<Event>& events)
    {
        observer->take();
        ASSERT_TRUE(undo.undo());
        EXPECT_EQ(project(), before);
        EXPECT_EQ(observer->take(), events);
        EXPECT_FALSE(undo.canUndo()) << "an undo step registered another";
    }

    Project original;
    Content content;
    UndoManager undo;
    std::shared_ptr<RecordingObserver> observer = std::make_shared<RecordingObserver>();
};

TEST_F(ContentTiles, SingleFieldEditsChangeOneFieldAndUndoRestoresIt)
{
    struct Case {
        const char* name;
        std::function<void(Content&)> op;
        std::function<void(Tile&)> expected; // applied to tile 1 of the original
    };
    const std::vector<Case> cases = {
        {"updateText keeps blanks", [](Content& c) { c.updateText(1, QStringLiteral("  new ")); },
         [](Tile& t) { t.text = QStringLiteral("  new "); }},
        {"changeNotes", [](Content& c) { c.changeNotes(1, QStringLiteral("other")); },
         [](Tile& t) { t.notes = QStringLiteral("other"); }},
        {"setTags keeps duplicates", [](Content& c) { c.setTags(1, {QStringLiteral("x"), QStringLiteral("x")}); },
         [](Tile& t) { t.tags = {QStringLiteral("x"), QStringLiteral("x")}; }},
        {"toggleStar", [](Content& c) { c.toggleStar(1); }, [](Tile& t) { t.starred = true; }},
        // No done flag reads as not done; undo gives the absent flag back, not false.
        {"toggleDone", [](Content& c) { c.toggleDone(1); }, [](Tile& t) { t.done = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content.setProject(original);
        c.op(content);
        Project expected = original;
        c.expected(expected.tiles[1]);
        EXPECT_EQ(project(), expected);
        EXPECT_EQ(observer->take(), (std::vector<Event>{updated({1})}));
        undoExpecting(original, {updated({1})});
    }
}

TEST_F(ContentTiles, ClearedNotesStayPresentAndUndoBringsBackAbsentNotes)
{
    content.changeNotes(0, QString());
    ASSERT_TRUE(at(0).notes.has_value());
    EXPECT_TRUE(at(0).notes->isEmpty());
    content.updateText(0, QStringLiteral("edited"));
    ASSERT_TRUE(undo.undo()); // the text edit
    ASSERT_TRUE(undo.undo()); // the notes edit
    EXPECT_FALSE(at(0).notes.has_value());
    EXPECT_EQ(project(), original);
}

TEST_F(ContentTiles, NothingHappensOutOfRangeWithoutUndoManagerOrProject)
{
    const std::vector<std::pair<const char*, std::function<void(Content&)>>> ops = {
        {"updateText", [](Content& c) { c.updateText(7, QStringLiteral("x")); }},
        {"changeNotes", [](Content& c) { c.changeNotes(-1, QStringLiteral("x")); }},
        {"setTags", [](Content& c) { c.setTags(7, {QStringLiteral("x")}); }},
        {"toggleStar", [](Content& c) { c.toggleStar(99); }},
        {"addTileAfter", [](Content& c) { c.addTileAfter(7); }},
        {"deleteTile", [](Content& c) { c.deleteTile(-1); }},
        {"mergeWithPrevious 0", [](Content& c) { c.mergeWithPrevious(0); }},
        {"mergeWithPrevious end", [](Content& c) { c.mergeWithPrevious(7); }},
        {"mergeTiles past end", [](Content& c) { c.mergeTiles({5, 7}); }},
        {"mergeTiles single", [](Content& c) { c.mergeTiles({1}); }},
        {"addTagToTiles past end", [](Content& c) { c.addTagToTiles({1, 9}, QStringLiteral("t")); }},
        {"retranscribe past end",
         [](Content& c) { c.retranscribeTiles({9}, [](auto&&...) { ADD_FAILURE(); }, [](bool) { ADD_FAILURE(); }); }},
    };
    for (const auto& [name, op] : ops) {
        SCOPED_TRACE(name);
        op(content);
        EXPECT_EQ(project(), original);
        EXPECT_TRUE(observer->take().empty());
        EXPECT_FALSE(undo.canUndo());
    }

    // Without an undo manager no operation that needs one changes anything.
    content.setUndoManager(nullptr);
    const std::vector<std::pair<const char*, std::function<void(Content&)>>> valid = {
        {"updateText", [](Content& c) { c.updateText(1, QStringLiteral("x")); }},
        {"toggleStar", [](Content& c) { c.toggleStar(1); }},
        {"addTileAfter", [](Content& c) { c.addTileAfter(1); }},
        {"deleteTile", [](Content& c) { c.deleteTile(1); }},
        {"mergeWithPrevious", [](Content& c) { c.mergeWithPrevious(1); }},
        {"mergeTiles", [](Content& c) { c.mergeTiles({0, 1}); }},
        {"deleteTiles", [](Content& c) { c.deleteTiles({0, 1}); }},
        {"addTagToTiles", [](Content& c) { c.addTagToTiles({0}, QStringLiteral("t")); }},
    };
    for (const auto& [name, op] : valid) {
        SCOPED_TRACE(name);
        op(content);
        EXPECT_EQ(project(), original);
        EXPECT_TRUE(observer->take().empty());
    }

    content.setUndoManager(&undo);
    content.setProject(std::nullopt);
    for (const auto& [name, op] : valid) {
        SCOPED_TRACE(name);
        op(content);
        EXPECT_FALSE(content.project().has_value());
        EXPECT_FALSE(undo.canUndo());
    }
    content.appendTile(tile(0, 0, 1, QStringLiteral("x")));
    EXPECT_FALSE(content.project().has_value());
}

TEST_F(ContentTiles, AddTileAfterStartsAtTheEndOrTheStartAndUndoRemovesIt)
{
    content.addTileAfter(1); // end 200
    Tile expected;
    expected.interviewId = 0;
    expected.start = 200;
    EXPECT_EQ(at(2), expected);
    EXPECT_EQ(observer->take(), (std::vector<Event>{inserted({2})}));
    undoExpecting(original, {removed({2})});

    content.addTileAfter(5); // no end, no interview
    expected.interviewId.reset();
    expected.start = 500;
    EXPECT_EQ(at(6), expected);
    EXPECT_EQ(project().tiles.size(), original.tiles.size() + 1);
    undoExpecting(original, {removed({6})});
}

TEST_F(ContentTiles, DeleteTileAndUndoInsertsItAgain)
{
    content.deleteTile(6);
    EXPECT_EQ(project().tiles.size(), 6);
    EXPECT_EQ(observer->take(), (std::vector<Event>{removed({6})}));
    undoExpecting(original, {inserted({6})});
}

TEST_F(ContentTiles, MergeWithPreviousFoldsTextNotesAndEnd)
{
    struct Case {
        std::optional<QString> previousNotes, notes, expectedNotes;
    };
    const QString p = QStringLiteral("P"), t = QStringLiteral("T");
    const std::vector<Case> cases = {
        {p, t, QStringLiteral("P\nT")},
        {std::nullopt, t, t},
        {p, std::nullopt, p},
        {std::nullopt, std::nullopt, std::nullopt},
        {QString(), QString(), QStringLiteral("\n")},
    };
    for (const Case& c : cases) {
        Project start = original;
        start.tiles[3].notes = c.previousNotes;
        start.tiles[4].notes = c.notes;
        start.tiles[4].tags = {QStringLiteral("dropped")};
        start.tiles[4].starred = false;
        start.tiles[4].done = false;
        content.setProject(start);
        content.mergeWithPrevious(4);
        const Tile& merged = at(3);
        EXPECT_EQ(merged.text, QStringLiteral("three four"));
        EXPECT_EQ(merged.notes, c.expectedNotes);
        EXPECT_EQ(merged.start, 300);
        EXPECT_EQ(merged.end, 500);
        EXPECT_EQ(merged.tags, QStringList());
        EXPECT_TRUE(merged.starred);
        EXPECT_EQ(merged.done, true);
        EXPECT_EQ(at(4).text, QStringLiteral("five"));
        EXPECT_EQ(observer->take(), (std::vector<Event>{removed({4}, false, true)}));
        undoExpecting(start, {inserted({4})});
    }

    // A merged tile without an end takes that absence, even over the previous tile's end.
    content.setProject(original);
    content.mergeWithPrevious(2);
    EXPECT_FALSE(at(1).end.has_value());
    EXPECT_EQ(at(1).text, QStringLiteral("one two"));
}

TEST_F(ContentTiles, MergeTilesFoldsTheListedTilesOnly)
{
    Project start = original;
    start.tiles[3].tags = {QStringLiteral("X")};
    start.tiles[4].tags = {QStringLiteral("Y"), QStringLiteral("X")};
    start.tiles[6].tags = {QStringLiteral("X")};
    start.tiles[6].notes = QStringLiteral("six notes");
    content.setProject(start);

    content.mergeTiles({3, 4, 6});
    ASSERT_EQ(project().tiles.size(), 5);
    const Tile& merged = at(3);
    EXPECT_EQ(merged.text, QStringLiteral("three four six"));
    EXPECT_EQ(merged.start, 300);
    EXPECT_EQ(merged.end, 700);
    EXPECT_EQ(merged.tags, (QStringList{QStringLiteral("X"), QStringLiteral("Y")}));
    EXPECT_EQ(merged.notes, QStringLiteral("six notes"));
    EXPECT_TRUE(merged.starred);
    EXPECT_EQ(at(4).text, QStringLiteral("five")); // between the listed ones, untouched
    EXPECT_EQ(observer->take(), (std::vector<Event>{removed({3, 4, 6}, true, false)}));
    undoExpecting(start, {inserted({4, 6}), updated({3})});
}

TEST_F(ContentTiles, MergeTilesAcrossInterviewsOnlyAlerts)
{
    FakeAlerts alerts;
    const std::vector<QList<qint64>> refused = {{2, 5}, {5, 6}, {0, 3}};
    for (const auto& list : refused) {
        content.mergeTiles(list);
        EXPECT_EQ(project(), original);
        EXPECT_FALSE(undo.canUndo());
    }
    EXPECT_EQ(alerts.alerts.size(), refused.size());
    EXPECT_EQ(alerts.alerts.front(), (Shown{QStringLiteral("Can't merge…"),
                                            QStringLiteral("All entries are not in the same interview !"),
                                            QStringLiteral("OK")}));
    EXPECT_TRUE(observer->take().empty());

    // Only the two ends are compared: a tile without interview in between does not stop it.
    content.mergeTiles({4, 5, 6});
    EXPECT_EQ(at(4).text, QStringLiteral("four five six"));
    EXPECT_EQ(alerts.alerts.size(), refused.size());
}

TEST_F(ContentTiles, DeleteTilesSkipsIndexesPastTheEndAndUndoRestoresInPlace)
{
    content.deleteTiles({1, 2, 3});
    EXPECT_EQ(project().tiles.size(), 4);
    EXPECT_EQ(at(1).text, QStringLiteral("four"));
    EXPECT_EQ(observer->take(), (std::vector<Event>{removed({1, 2, 3})}));
    undoExpecting(original, {inserted({1, 2, 3})});

    content.deleteTiles({5, 6, 7, 40});
    EXPECT_EQ(project().tiles.size(), 5);
    EXPECT_EQ(observer->take(), (std::vector<Event>{removed({5, 6})}));
    undoExpecting(original, {inserted({5, 6})});

    // An empty selection still leaves an undo step, which changes nothing.
    content.deleteTiles({});
    EXPECT_TRUE(undo.canUndo());
    EXPECT_TRUE(observer->take().empty());
    undoExpecting(original, {});
}

TEST_F(ContentTiles, UndoOfListOperationsKeepsTilesAppendedSince)
{
    // A transcription may deliver tiles between a selection action and its undo; rolling the
    // whole list back would throw them away.
    const Tile late = tile(1, 800, 900, QStringLiteral("late"));
    const std::vector<std::pair<const char*, std::function<void(Content&)>>> ops = {
        {"deleteTiles", [](Content& c) { c.deleteTiles({0, 2}); }},
        {"mergeTiles", [](Content& c) { c.mergeTiles({0, 1, 2}); }},
        {"addTagToTiles", [](Content& c) { c.addTagToTiles({0, 2}, QStringLiteral("t")); }},
    };
    for (const auto& [name, op] : ops) {
        SCOPED_TRACE(name);
        content.setProject(original);
        op(content);
        content.appendTile(late);
        ASSERT_TRUE(undo.undo());
        Project expected = original;
        expected.tiles.append(late);
        EXPECT_EQ(project(), expected);
    }
}

TEST_F(ContentTiles, AddTagToTilesAppendsEvenDuplicatesUnderTheWindowsUndoTarget)
{
    int window = 0;
    content.addTagToTiles({0, 1}, QStringLiteral("a"), &window);
    EXPECT_EQ(at(0).tags, QStringList{QStringLiteral("a")});
    EXPECT_EQ(at(1).tags, (QStringList{QStringLiteral("a"), QStringLiteral("a")}));
    EXPECT_TRUE(observer->take().empty());
    ASSERT_TRUE(undo.canUndo());
    undo.removeAllActions(&window); // the window went away with its steps
    EXPECT_FALSE(undo.canUndo());

    content.setProject(original);
    content.addTagToTiles({0, 1}, QStringLiteral("a"), &window);
    undoExpecting(original, {});
}

TEST_F(ContentTiles, AppendTileTrimsOneBlankAtEachEndIntoTheNewestInterview)
{
    struct Case {
        const char* in;
        const char* stored;
    };
    const Case cases[] = {
        {" word ", "word"}, {" ", " "},      {"  word", " word"}, {"word\n\n", "word\n"},
        {"\tx", "x"},       {"  ", ""},      {"", ""},           {"x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        content.setProject(original);
        Tile delivered = tile(std::nullopt, 5, 9, QString::fromUtf8(c.in));
        delivered.notes = QStringLiteral("kept");
        content.appendTile(delivered);
        Tile expected = delivered;
        expected.text = QString::fromUtf8(c.stored);
        expected.interviewId = 1;
        EXPECT_EQ(project().tiles.last(), expected);
        EXPECT_EQ(project().tiles.size(), original.tiles.size() + 1);
    }
    EXPECT_TRUE(observer->take().empty());
    EXPECT_FALSE(undo.canUndo());

    Project noInterview = original;
    noInterview.lastID.reset();
    content.setProject(noInterview);
    content.appendTile(tile(7, 0, 1, QStringLiteral("x")));
    EXPECT_FALSE(project().tiles.last().interviewId.has_value());
}

// Runs the transcription on a thread of its own, like the transcription job does.
struct ThreadedTranscriber {
    std::optional<QString> answer; // nothing: the job fails, and says why
    std::shared_ptr<std::vector<std::tuple<qint64, qint64, qint64>>> calls =
        std::make_shared<std::vector<std::tuple<qint64, qint64, qint64>>>();
    std::shared_ptr<std::vector<std::unique_ptr<QThread>>> threads = std::make_shared<std::vector<std::unique_ptr<QThread>>>();

    Content::SegmentTranscriber function()
    {
        return [this](const Interview& iv, qint64 start, qint64 end,
                      std::function<void(const Content::SegmentResult&)> deliver) {
            calls->emplace_back(iv.id, start, end);
            auto answer = this->answer;
            std::unique_ptr<QThread> t(QThread::create([answer, deliver] {
                deliver(answer ? Content::SegmentResult(*answer)
                               : Content::SegmentResult::failure(QStringLiteral("no sound at this tile")));
            }));
            t->start();
            threads->push_back(std::move(t));
        };
    }
    void join()
    {
        for (auto& t : *threads)
            t->wait();
    }
};

// Lets queued calls from the worker reach the main thread.
template <class Pred>
bool processEventsUntil(Pred done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST_F(ContentTiles, RetranscribeWritesTheFirstTilesNewTextOnTheMainThread)
{
    ThreadedTranscriber job;
    job.answer = QStringLiteral("heard again");
    std::vector<bool> completions;
    content.retranscribeTiles({3, 4}, job.function(), [&](bool ok) { completions.push_back(ok); });
    ASSERT_EQ(*job.calls, (std::vector<std::tuple<qint64, qint64, qint64>>{{1, 300, 400}}));
    ASSERT_TRUE(processEventsUntil([&] { return !completions.empty(); }));
    job.join();
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(at(3).text, QStringLiteral("heard again"));
    EXPECT_EQ(at(4), original.tiles[4]);
    EXPECT_EQ(observer->events, (std::vector<Event>{updated({3})}));
    EXPECT_EQ(observer->threads, std::vector<QThread*>{QCoreApplication::instance()->thread()});
    undoExpecting(original, {updated({3})});
}

TEST_F(ContentTiles, RetranscribeThatFailsChangesNothingAndSaysWhy)
{
    ThreadedTranscriber job; // no answer
    bool completed = false;
    QStringList reasons;
    std::vector<QThread*> threads;
    content.retranscribeTiles({1}, job.function(), [&](bool) { completed = true; }, [&](const QString& reason) {
        reasons << reason;
        threads.push_back(QThread::currentThread());
    });
    ASSERT_TRUE(processEventsUntil([&] { return !reasons.isEmpty(); }));
    job.join();
    EXPECT_EQ(reasons, QStringList{QStringLiteral("no sound at this tile")});
    EXPECT_EQ(threads, std::vector<QThread*>{QCoreApplication::instance()->thread()});
    EXPECT_FALSE(completed);
    EXPECT_EQ(project(), original);
    EXPECT_TRUE(observer->take().empty());
    // No step to undo, so the document is not marked as changed.
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.hasUnsavedChanges());

    // A tile without end or without interview is not sent at all.
    for (qint64 i : {2, 5}) {
        const int calls = int(job.calls->size());
        content.retranscribeTiles({i}, job.function(), [&](bool) { completed = true; });
        EXPECT_EQ(int(job.calls->size()), calls);
    }
    content.retranscribeTiles({}, job.function(), [&](bool) { completed = true; });
    EXPECT_EQ(job.calls->size(), 1u);
}

TEST_F(ContentTiles, RetranscribedTextDoesNotLandOnAnotherTile)
{
    // The user deletes a tile above while the span is heard again: index 3 now holds "four".
    std::function<void(const QString&)> pending;
    content.retranscribeTiles({3}, [&](const Interview&, qint64, qint64, auto deliver) { pending = deliver; },
                              [&](bool ok) { EXPECT_FALSE(ok); });
    content.deleteTile(0);
    const Project beforeDelivery = project();
    ASSERT_TRUE(pending);
    pending(QStringLiteral("late text"));
    EXPECT_EQ(project(), beforeDelivery);
}

TEST_F(ContentTiles, RetranscribeAnswerAfterTheContentIsGoneIsDropped)
{
    std::function<void(const QString&)> pending;
    {
        Content shortLived(original);
        shortLived.setUndoManager(&undo);
        shortLived.retranscribeTiles({0}, [&](const Interview&, qint64, qint64, auto deliver) { pending = deliver; },
                                     [](bool) { ADD_FAILURE() << "completion after the content was gone"; });
        undo.removeAllActions(&shortLived);
    }
    ASSERT_TRUE(pending);
    std::thread worker([&] { pending(QStringLiteral("too late")); });
    worker.join();
    QCoreApplication::processEvents();
}

} // namespace
