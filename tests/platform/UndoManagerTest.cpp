#include "platform/UndoManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quorvel;

TEST(UndoManager, UndoRunsNewestGroupFirstAndCannotBeRedone)
{
    UndoManager undo;
    std::vector<int> ran;
    int target = 0;
    undo.registerUndo(&target, [&] { ran.push_back(1); });
    undo.beginGrouping();
    undo.registerUndo(&target, [&] { ran.push_back(2); });
    undo.registerUndo(&target, [&] {
        ran.push_back(3);
        // A step that registers during undo must not create a redo step.
        undo.registerUndo(&target, [&] { ran.push_back(99); });
    });
    undo.endGrouping();
    EXPECT_EQ(undo.changeCount(), 2);

    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(ran, (std::vector<int>{3, 2}));
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(ran, (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.undo());
    EXPECT_EQ(undo.changeCount(), 0);
}

TEST(UndoManager, UnsavedChangesFollowRegistrationsUndoAndSave)
{
    UndoManager undo;
    int changes = 0;
    undo.setOnChange([&] { ++changes; });
    EXPECT_FALSE(undo.hasUnsavedChanges());
    undo.registerUndo(this, [] {});
    EXPECT_TRUE(undo.hasUnsavedChanges());
    undo.markSaved();
    EXPECT_FALSE(undo.hasUnsavedChanges());
    undo.undo(); // back past the saved state: the file differs again
    EXPECT_TRUE(undo.hasUnsavedChanges());
    EXPECT_GE(changes, 3);
}

TEST(UndoManager, RemoveAllActionsForTargetDropsOnlyItsSteps)
{
    UndoManager undo;
    int a = 0, b = 0;
    std::vector<char> ran;
    undo.registerUndo(&a, [&] { ran.push_back('a'); });
    undo.registerUndo(&b, [&] { ran.push_back('b'); });
    undo.removeAllActions(&b);
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(ran, (std::vector<char>{'a'}));
    EXPECT_FALSE(undo.canUndo());
}
