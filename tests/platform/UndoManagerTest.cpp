#include "platform/UndoManager.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace quorvel;

namespace {

// A step that records its undo as -id and its redo as +id.
void step(UndoManager& undo, std::vector<int>& ran, const void* target, int id)
{
    undo.registerUndo(target, [&ran, id] { ran.push_back(-id); }, [&ran, id] { ran.push_back(id); });
}

} // namespace

TEST(UndoManager, UndoRunsNewestGroupFirstAndRegistersNothing)
{
    UndoManager undo;
    std::vector<int> ran;
    int target = 0;
    step(undo, ran, &target, 1);
    undo.beginGrouping();
    step(undo, ran, &target, 2);
    undo.registerUndo(
        &target,
        [&] {
            ran.push_back(-3);
            // A step that registers during undo must not add a step of its own.
            undo.registerUndo(&target, [&] { ran.push_back(99); }, [] {});
        },
        [&] { ran.push_back(3); });
    undo.endGrouping();
    EXPECT_EQ(undo.undoCount(), 2u);

    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(ran, (std::vector<int>{-3, -2}));
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(ran, (std::vector<int>{-3, -2, -1}));
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.undo());
    EXPECT_EQ(undo.redoCount(), 2u);
}

TEST(UndoManager, RedoReplaysUndoneGroupsOldestStepFirstAndANewChangeClearsThem)
{
    UndoManager undo;
    std::vector<int> ran;
    int target = 0;
    step(undo, ran, &target, 1);
    undo.setActionName(QStringLiteral("text"));
    undo.beginGrouping();
    step(undo, ran, &target, 2);
    step(undo, ran, &target, 3);
    undo.endGrouping();
    undo.setActionName(QStringLiteral("tags"));

    EXPECT_FALSE(undo.canRedo());
    EXPECT_FALSE(undo.redo());
    ASSERT_TRUE(undo.undo());
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("text"));
    ran.clear();

    ASSERT_TRUE(undo.redo());
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(undo.canRedo());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("tags"));

    // Undo after redo takes the same steps back; a new change then ends the redo history.
    ran.clear();
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(ran, (std::vector<int>{-3, -2}));
    step(undo, ran, &target, 4);
    EXPECT_FALSE(undo.canRedo());
    EXPECT_EQ(undo.undoCount(), 2u);
}

TEST(UndoManager, RedoRunsItsStepsOnceAndWhileItRunsNothingRegisters)
{
    UndoManager undo;
    int target = 0;
    int redone = 0;
    undo.registerUndo(&target, [] {}, [&] {
        ++redone;
        EXPECT_TRUE(undo.isRedoing());
        undo.registerUndo(&target, [] {}, [] {}); // dropped, and must not clear the redo stack
    });
    ASSERT_TRUE(undo.undo());
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(redone, 1);
    EXPECT_EQ(undo.undoCount(), 1u);
    EXPECT_FALSE(undo.isRedoing());
}

TEST(UndoManager, AStepWithoutRedoCannotBeRedoneNorCanAnythingUndoneBeforeIt)
{
    UndoManager undo;
    std::vector<int> ran;
    int target = 0;
    step(undo, ran, &target, 1);
    undo.registerUndo(&target, [&] { ran.push_back(-2); }, {});
    step(undo, ran, &target, 3);
    ASSERT_TRUE(undo.undo());
    EXPECT_TRUE(undo.canRedo());
    ASSERT_TRUE(undo.undo());
    EXPECT_FALSE(undo.canRedo()) << "step 3 would be redone on top of a state step 2 cannot give back";
}

TEST(UndoManager, UnsavedChangesFollowTheStateNotTheNumberOfSteps)
{
    UndoManager undo;
    int changes = 0;
    undo.setOnChange([&] { ++changes; });
    std::vector<int> ran;
    EXPECT_FALSE(undo.hasUnsavedChanges());
    step(undo, ran, this, 1);
    EXPECT_TRUE(undo.hasUnsavedChanges());
    undo.markSaved();
    EXPECT_FALSE(undo.hasUnsavedChanges());
    undo.undo(); // back past the saved state: the file differs again
    EXPECT_TRUE(undo.hasUnsavedChanges());
    undo.redo(); // and redo comes back to it
    EXPECT_FALSE(undo.hasUnsavedChanges());
    EXPECT_GE(changes, 4);

    // Undo past the save and change something else: as many steps as when saved, another state.
    undo.undo();
    step(undo, ran, this, 2);
    EXPECT_TRUE(undo.hasUnsavedChanges());

    // A save written from a copy taken earlier leaves later edits unsaved.
    const int mark = undo.stateMark();
    step(undo, ran, this, 3);
    undo.markSavedAt(mark);
    EXPECT_TRUE(undo.hasUnsavedChanges());
    undo.undo();
    EXPECT_FALSE(undo.hasUnsavedChanges());
}

TEST(UndoManager, RemoveAllActionsForTargetDropsOnlyItsStepsFromBothStacks)
{
    UndoManager undo;
    int a = 0, b = 0;
    std::vector<int> ran;
    step(undo, ran, &a, 1);
    step(undo, ran, &b, 2);
    undo.markSaved();
    undo.removeAllActions(&b);
    EXPECT_FALSE(undo.hasUnsavedChanges()) << "dropping steps changes no project";
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(ran, (std::vector<int>{-1}));
    EXPECT_FALSE(undo.canUndo());

    step(undo, ran, &b, 3);
    undo.undo();
    undo.removeAllActions(&b);
    EXPECT_FALSE(undo.canRedo());
}

TEST(UndoManager, NamingTheNewestStepIsToldSoTheMenuCanSayIt)
{
    UndoManager undo;
    std::vector<int> ran;
    int target = 0;
    QStringList told;
    undo.setOnChange([&] { told.append(undo.undoActionName()); });
    step(undo, ran, &target, 1);
    undo.setActionName(QStringLiteral("Delete Interview"));
    undo.setActionName(QStringLiteral("Delete Interview")); // the same name again: nothing new
    EXPECT_EQ(told, (QStringList{QString(), QStringLiteral("Delete Interview")}));
}
