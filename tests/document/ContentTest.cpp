#include "document/Content.h"
#include "platform/UndoManager.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

struct RecordingObserver final : ContentDelegate {
    int removed = 0, inserted = 0, updated = 0;
    QList<qint64> last;
    void tilesRemoved(const QList<qint64>& i, bool, bool) override { ++removed; last = i; }
    void tilesInserted(const QList<qint64>& i) override { ++inserted; last = i; }
    void tilesUpdated(const QList<qint64>& i) override { ++updated; last = i; }
    void lastTagPosted(const QString& tag) override { postedTags.append(tag); }
    QStringList postedTags;
};

struct CountingEditObserver final : ContentEditObserver {
    int calls = 0;
    void projectMayHaveChanged() override { ++calls; }
};

} // namespace

TEST(Content, StartsWithTheNewEmptyProject)
{
    Content content;
    ASSERT_TRUE(content.project().has_value());
    const Project& p = *content.project();
    EXPECT_TRUE(p.client.isEmpty());
    EXPECT_TRUE(p.projectName.isEmpty());
    EXPECT_FALSE(p.phase.has_value());
    EXPECT_FALSE(p.lastID.has_value());
    ASSERT_TRUE(p.indexesToFilter.has_value());
    EXPECT_TRUE(p.indexesToFilter->isEmpty());
    EXPECT_TRUE(content.filteredIndexes.isEmpty());
    EXPECT_EQ(content.undoManager(), nullptr);
}

TEST(Content, ObserversAreWeakAndAddedOnce)
{
    Content content;
    auto kept = std::make_shared<RecordingObserver>();
    auto closed = std::make_shared<RecordingObserver>();
    content.delegates().add(kept);
    content.delegates().add(kept);
    content.delegates().add(closed);
    std::weak_ptr<RecordingObserver> closedWeak = closed;
    closed.reset(); // its window went away; no explicit removal
    EXPECT_TRUE(closedWeak.expired());

    content.notify([](ContentDelegate& d) { d.tilesUpdated({4}); });
    EXPECT_EQ(kept->updated, 1);
    EXPECT_EQ(kept->last, (QList<qint64>{4}));
    EXPECT_EQ(content.delegates().liveCount(), 1u);
}

TEST(Content, TheLastTagIsTheDocumentsOwnAndNoChangeOfItsProject)
{
    Content content;
    Content otherDocument;
    UndoManager undo;
    content.setUndoManager(&undo);
    auto observer = std::make_shared<RecordingObserver>();
    auto otherObserver = std::make_shared<RecordingObserver>();
    auto journal = std::make_shared<CountingEditObserver>();
    content.delegates().add(observer);
    otherDocument.delegates().add(otherObserver);
    content.editObservers().add(journal);
    EXPECT_EQ(content.lastTag(), std::nullopt);

    content.postLastTag(QStringLiteral("joie"));
    content.postLastTag(QStringLiteral("joie"));
    EXPECT_EQ(content.lastTag(), QStringLiteral("joie"));
    EXPECT_EQ(observer->postedTags, (QStringList{QStringLiteral("joie"), QStringLiteral("joie")})) << "every post is told";
    EXPECT_EQ(otherDocument.lastTag(), std::nullopt);
    EXPECT_TRUE(otherObserver->postedTags.isEmpty());
    // Not part of the project: nothing for the journal to write, nothing to undo.
    EXPECT_EQ(journal->calls, 0);
    EXPECT_FALSE(undo.canUndo());
}

TEST(Content, RegisterUndoNeedsAnUndoManager)
{
    Content content;
    int ran = 0;
    EXPECT_FALSE(content.registerUndo([&] { ++ran; }, [&] { ran += 10; }, QStringLiteral("text")));
    UndoManager undo;
    content.setUndoManager(&undo);
    EXPECT_TRUE(content.registerUndo([&] { ++ran; }, [&] { ran += 10; }, QStringLiteral("text")));
    EXPECT_TRUE(undo.canUndo());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("text"));
    undo.undo();
    EXPECT_EQ(ran, 1);
    undo.redo();
    EXPECT_EQ(ran, 11);
}

TEST(Content, ProjectCopiesAreIndependentValues)
{
    Content content;
    Project copy = *content.project();
    copy.tiles.append(Tile{.interviewId = 1, .start = 10, .end = 20, .text = QStringLiteral("x")});
    EXPECT_TRUE(content.project()->tiles.isEmpty());
    content.setProject(copy);
    EXPECT_EQ(content.project()->tiles.size(), 1);
    EXPECT_EQ(*content.project(), copy);
}
