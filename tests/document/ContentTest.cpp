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
