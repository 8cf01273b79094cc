#include "support/TestWait.h"
#include "ui/TagField.h"
#include "ui/TextCellDelegate.h"
#include "ui/TileActions.h"
#include "WorkspaceWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// An open editor belongs to the tile it was opened on: rows arriving, leaving or being filtered
// beneath it never send what the user types to another tile.

namespace quorvel {
namespace {

using test::OpenWindow;
using test::tile;

struct EditingWindow : OpenWindow {
    EditingWindow()
    {
        QApplication::setActiveWindow(&window);
        window.table()->setFocus();
    }
    // The user types on: the keys go wherever the focus is now.
    void type(const QString& text)
    {
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        }
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(k), QString(), modifiers);
    }
    // Opens the notes (column 1) or the tags (column 2) of a row as the keys do.
    void open(qint64 row, int column)
    {
        window.selectRows({row});
        // Not QAbstractItemView::setCurrentIndex: without an event it reads the keyboard's
        // modifiers, which an earlier test may have left held.
        window.table()->selectionModel()->setCurrentIndex(cell(row, 0), QItemSelectionModel::NoUpdate);
        if (column == 1)
            key(Qt::Key_F2, Qt::ShiftModifier);
        else
            key(Qt::Key_E, Qt::ControlModifier);
    }
    // Every text and note of the project in one list, to find where a typed word went.
    QStringList everything() const
    {
        QStringList all;
        for (const Tile& t : project().tiles)
            all << t.text << t.notes.value_or(QString()) << t.tags.join(u',');
        return all;
    }
    int count(const QString& word) const
    {
        const QStringList all = everything();
        return int(std::count_if(all.cbegin(), all.cend(), [&](const QString& s) { return s.contains(word); }));
    }
};

struct Case {
    const char* name;
    int column;                                 // 1 notes, 2 tags
    std::function<void(EditingWindow&)> before; // done before the editor opens
    std::function<void(EditingWindow&)> change; // beneath the open editor
    qint64 editedTileAfter;                     // where the edited tile is once the rows changed
};

TEST(EditorBindingTest, WhatIsTypedGoesToTheEditorsOwnTileWhateverChangesBeneathIt)
{
    // The editor opens on row 5.
    const Case cases[] = {
        {"a transcribed tile arrives", 1, [](EditingWindow&) {},
         [](EditingWindow& w) {
             w.window.controller().newTile(tile(2, 9000, 9400, QStringLiteral("arrivée")), 0.5);
             QApplication::processEvents();
             ASSERT_EQ(w.project().tiles.size(), 11);
         },
         5},
        {"an undo puts a deleted tile back above it", 1, [](EditingWindow& w) { w.content->deleteTile(0); },
         [](EditingWindow& w) { w.undoOnce(); }, 6},
        {"an undo takes a tile away above it", 1, [](EditingWindow& w) { w.content->addTileAfter(0); },
         [](EditingWindow& w) { w.undoOnce(); }, 4},
        {"an undo puts a tile back above the tags", 2, [](EditingWindow& w) { w.content->deleteTile(0); },
         [](EditingWindow& w) { w.undoOnce(); }, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditingWindow w;
        c.before(w);
        w.open(5, c.column);
        ASSERT_EQ(w.window.table()->editedIndex(), w.cell(5, c.column));
        const Tile edited = w.project().tiles.at(5);
        w.type(QStringLiteral("abc"));
        c.change(w);
        // Typing on, then Return; and once more, to see where the keys go after it.
        w.type(QStringLiteral("def"));
        w.key(Qt::Key_Return);
        w.type(QStringLiteral("ghi"));
        w.key(Qt::Key_Return);
        w.window.commitPendingEdit();

        const Tile& now = w.project().tiles.at(c.editedTileAfter);
        EXPECT_EQ(now.text, edited.text) << "the same tile";
        const QString where = w.everything().join(u'|');
        EXPECT_EQ(w.count(QStringLiteral("abc")), 1) << where.toStdString();
        if (c.column == 1) {
            EXPECT_EQ(now.notes, QStringLiteral("abcdef"));
            // The notes editor closed with the first Return: the next keys change no tile.
            EXPECT_EQ(w.count(QStringLiteral("ghi")), 0) << where.toStdString();
        } else {
            // The tag field stays open for the next tag, on the same tile.
            EXPECT_EQ(now.tags, (QStringList{QStringLiteral("abcdef"), QStringLiteral("ghi")}));
            EXPECT_EQ(w.count(QStringLiteral("ghi")), 1) << where.toStdString();
        }
    }
}

TEST(EditorBindingTest, ACommandAfterTheRowsChangedActsOnTheEditedTileAndStoresItsEditFirst)
{
    EditingWindow w;
    w.content->addTileAfter(0);
    w.open(5, 1);
    w.type(QStringLiteral("abc"));
    // The undo takes the tile above away: the edited tile is row 4 now, still selected.
    w.undoOnce();
    EXPECT_EQ(w.window.selectedRows(), QList<qint64>{4});
    w.key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(w.project().tiles.at(4).notes, QStringLiteral("abc"));
    EXPECT_TRUE(w.project().tiles.at(4).starred);
    for (qint64 i : {0, 1, 3, 5, 6, 8, 9})
        EXPECT_FALSE(w.project().tiles.at(i).starred) << i;
}

TEST(EditorBindingTest, AFilterStoresTheEditFirst)
{
    EditingWindow w;
    w.open(4, 1);
    w.type(QStringLiteral("abc"));
    // Tile 4 is not starred: the star filter hides its row.
    QTest::mouseClick(w.window.starButton(), Qt::LeftButton);
    EXPECT_EQ(w.window.shownRows(), (QList<qint64>{2, 7}));
    EXPECT_EQ(w.project().tiles.at(4).notes, QStringLiteral("abc"));
    EXPECT_EQ(w.count(QStringLiteral("abc")), 1);
    EXPECT_FALSE(w.window.table()->isEditing());

    // The selected tiles the filter still shows stay selected.
    QTest::mouseClick(w.window.starButton(), Qt::LeftButton);
    w.window.selectRows({2, 4});
    QTest::mouseClick(w.window.starButton(), Qt::LeftButton);
    EXPECT_EQ(w.window.selectedRows(), QList<qint64>{2});
}

TEST(EditorBindingTest, TypingInATileThatAnUndoTakesAwayIsKeptOnTheClipboardAndSaid)
{
    EditingWindow w;
    w.window.selectRows({3});
    w.window.table()->selectionModel()->setCurrentIndex(w.cell(3, 0), QItemSelectionModel::NoUpdate);
    // A new tile after tile 3, its text open for typing.
    w.key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(w.project().tiles.size(), 11);
    ASSERT_EQ(w.window.table()->editedIndex(), w.cell(4, 0));
    w.type(QStringLiteral("abc"));
    w.undoOnce();
    ASSERT_EQ(w.project().tiles.size(), 10);
    ASSERT_TRUE(test::waitFor([&] { return !w.alerts.alerts.empty(); }, 2000));
    EXPECT_EQ(w.alerts.alerts.front().first, QStringLiteral("The tile you were editing is gone"));
    EXPECT_EQ(w.clipboard.text, QStringLiteral("abc"));
    EXPECT_EQ(w.count(QStringLiteral("abc")), 0);
}

} // namespace
} // namespace quorvel
