#include "support/FakeAudioBackend.h"
#include "support/TestWait.h"
#include "ui/CommandsCellDelegate.h"
#include "ui/TagField.h"
#include "ui/TileActions.h"
#include "WorkspaceWindowFixture.h"
#include "workspace/SharedPlayer.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// The row a command acts on is the row the user sees: the keys and the mouse move the selection,
// every click in a row selects it and is a user selection for the player, and a command first
// brings its row into view.

namespace quorvel {
namespace {

using test::interview;
using test::OpenWindow;
using test::tile;
using test::waitFor;

constexpr int tileCount = 60;

// Sixty tiles, more than the window shows at once: 0-29 of Anne, 30-59 of Bob, both with audio.
Project longProject()
{
    Project p;
    p.interviews = {interview(1, QStringLiteral("Anne")), interview(2, QStringLiteral("Bob"))};
    for (Interview& i : p.interviews)
        i.audioData = SharedBytes(QByteArray("fake audio of ") + i.name.toUtf8());
    for (int i = 0; i < tileCount; ++i)
        p.tiles.append(tile(i < 30 ? 1 : 2, 1000 + (i % 30) * 500, 1000 + (i % 30) * 500 + 450,
                            QStringLiteral("tile %1").arg(i)));
    p.lastID = 2;
    return p;
}

// The shared player makes fake players while this lives; the next window after it makes its
// real backend again.
struct FakePlayer {
    FakePlayer()
    {
        SharedPlayer::instance().reset();
        SharedPlayer::instance().setBackend(backend);
    }
    ~FakePlayer() { SharedPlayer::instance().reset(); }
    double position() const
    {
        const AudioPlayer* player = SharedPlayer::instance().player();
        return player ? player->currentTime() : -1;
    }
    std::shared_ptr<test::FakeAudioBackend> backend = std::make_shared<test::FakeAudioBackend>();
};

struct RowsWindow {
    RowsWindow()
    {
        QApplication::setActiveWindow(&w.window);
        w.window.table()->setFocus();
        start(30);
    }
    TileTreeView* table() const { return w.window.table(); }
    // The user is on this row, scrolled into view.
    void start(qint64 row)
    {
        w.window.selectRows({row});
        // Not QAbstractItemView::setCurrentIndex: without an event it reads the keyboard's
        // modifiers, which an earlier test may have left held.
        table()->selectionModel()->setCurrentIndex(w.cell(row, 0), QItemSelectionModel::NoUpdate);
        table()->scrollTo(w.cell(row, 0));
        SharedPlayer::instance().currentInterviewId.reset();
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w.window;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(k), QString(), modifiers);
    }
    QRect rect(qint64 row, int column) const { return table()->visualRect(w.cell(row, column)); }
    CommandsCellDelegate::CellLayout layout(qint64 row) const
    {
        return CommandsCellDelegate::cellLayout(rect(row, 2), table()->font(), w.project().tiles.at(row).tags);
    }
    void click(QPoint at) { QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at); }
    bool isShown(qint64 row) const
    {
        return table()->viewport()->rect().contains(rect(row, 0).center());
    }
    qint64 currentRow() const { return w.window.proxy()->mapToSource(table()->currentIndex()).row(); }

    FakePlayer player;
    OpenWindow w{longProject()};
};

struct Case {
    const char* name;
    std::function<void(RowsWindow&)> act;
    // The row the user is on afterwards.
    std::function<bool(qint64)> expected;
};

std::function<bool(qint64)> is(qint64 row)
{
    return [row](qint64 r) { return r == row; };
}

TEST(RowSelectionTest, KeysAndClicksSelectTheRowThatTheCommandsThenActOn)
{
    const Case cases[] = {
        {"Down", [](RowsWindow& r) { r.key(Qt::Key_Down); }, is(31)},
        {"Up", [](RowsWindow& r) { r.key(Qt::Key_Up); }, is(29)},
        {"Ctrl+Down", [](RowsWindow& r) { r.key(Qt::Key_Down, Qt::ControlModifier); }, is(31)},
        {"Home", [](RowsWindow& r) { r.key(Qt::Key_Home); }, is(0)},
        {"Ctrl+Home", [](RowsWindow& r) { r.key(Qt::Key_Home, Qt::ControlModifier); }, is(0)},
        {"End", [](RowsWindow& r) { r.key(Qt::Key_End); }, is(tileCount - 1)},
        {"Ctrl+End", [](RowsWindow& r) { r.key(Qt::Key_End, Qt::ControlModifier); }, is(tileCount - 1)},
        {"Page Down", [](RowsWindow& r) { r.key(Qt::Key_PageDown); }, [](qint64 row) { return row > 31; }},
        {"Page Up", [](RowsWindow& r) { r.key(Qt::Key_PageUp); }, [](qint64 row) { return row < 29; }},
        {"Ctrl+Page Down", [](RowsWindow& r) { r.key(Qt::Key_PageDown, Qt::ControlModifier); },
         [](qint64 row) { return row > 31; }},
        {"click in the text", [](RowsWindow& r) { r.click(r.rect(32, 0).center()); }, is(32)},
        // Where the row shows "Add a tag…": the tag field opens, on the row now selected.
        {"click on the blank of the Tile cell",
         [](RowsWindow& r) {
             const QRect chips = r.layout(33).chips;
             r.click(QPoint(chips.right() - 10, chips.center().y()));
         },
         is(33)},
        {"click on a row's copy button",
         [](RowsWindow& r) { r.click(r.layout(34).segments[TableCellCommands::Copy].center()); }, is(34)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowsWindow r;
        c.act(r);
        const QList<qint64> selected = r.w.window.selectedRows();
        ASSERT_EQ(selected.size(), 1);
        const qint64 row = selected.first();
        EXPECT_TRUE(c.expected(row)) << "selected " << row;
        EXPECT_EQ(r.currentRow(), row) << "the focus frame is on the selected row";
        EXPECT_TRUE(r.isShown(row));
        // A user selection: the player follows the tile's interview.
        EXPECT_EQ(SharedPlayer::instance().currentInterviewId, r.w.project().tiles.at(row).interviewId);

        // Shift+F2 opens the notes of that row, Ctrl+B stars that tile and no other.
        r.key(Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_EQ(r.table()->editedIndex(), r.w.cell(row, 1));
        r.key(Qt::Key_Escape);
        r.key(Qt::Key_B, Qt::ControlModifier);
        for (qint64 i = 0; i < tileCount; ++i)
            EXPECT_EQ(r.w.project().tiles.at(i).starred, i == row) << "tile " << i;
    }
}

TEST(RowSelectionTest, DeleteActsOnTheRowTheKeysMovedToAndShowsIt)
{
    RowsWindow r;
    r.key(Qt::Key_End, Qt::ControlModifier);
    // The user scrolls away with the wheel; the command brings its row back into view.
    r.table()->scrollToTop();
    ASSERT_FALSE(r.isShown(tileCount - 1));
    r.key(Qt::Key_Delete);
    ASSERT_EQ(r.w.project().tiles.size(), tileCount - 1);
    EXPECT_EQ(r.w.project().tiles.last().text, QStringLiteral("tile 58"));
    EXPECT_EQ(r.w.project().tiles.at(30).text, QStringLiteral("tile 30"));

    // The star of the selection, too.
    r.key(Qt::Key_Home);
    r.table()->scrollToBottom();
    r.key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(r.w.project().tiles.at(0).starred);
    EXPECT_TRUE(r.isShown(0));
}

TEST(RowSelectionTest, AClickOnTheSelectedRowTakesThePlayerBackToItsTile)
{
    RowsWindow r;
    // Tile 33 starts 25 s into Bob's audio: the player waits one second before it.
    r.click(r.rect(33, 0).center());
    ASSERT_NE(SharedPlayer::instance().player(), nullptr);
    EXPECT_DOUBLE_EQ(r.player.position(), 24.0);
    // Heard on for a while, then paused.
    SharedPlayer::instance().player()->setCurrentTime(39.7);
    ASSERT_EQ(r.w.window.selectedRows(), QList<qint64>{33});

    // Clicks on the row already selected, in its notes and on the blank of its Tile cell.
    r.click(r.rect(33, 1).center());
    EXPECT_DOUBLE_EQ(r.player.position(), 24.0);
    // That click opens the notes once no double click can follow.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    r.w.window.commitPendingEdit();
    SharedPlayer::instance().player()->setCurrentTime(39.7);
    const QRect chips = r.layout(33).chips;
    r.click(QPoint(chips.right() - 10, chips.center().y()));
    EXPECT_DOUBLE_EQ(r.player.position(), 24.0);
    EXPECT_EQ(r.w.window.selectedRows(), QList<qint64>{33});
}

} // namespace
} // namespace quorvel
