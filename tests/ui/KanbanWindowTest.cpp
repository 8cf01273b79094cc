#include "document/ContentFixtures.h"
#include "platform/UndoManager.h"
#include "support/TestWait.h"
#include "ui/KanbanColumnModel.h"
#include "ui/KanbanColumnTable.h"
#include "ui/KanbanColumnWidget.h"
#include "ui/KanbanWindow.h"
#include "ui/TagField.h"
#include "ui/TextCellDelegate.h"
#include "ui/TileTableRoles.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/KanbanViewController.h"
#include "workspace/ViewController.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::interview;
using test::tile;
using test::waitFor;

const QString star;
const QString tagA = QStringLiteral("a");
const QString tagB = QStringLiteral("b");

// Tiles 0-9 of "Anne" and "Bob": 0 starred untagged, 1 starred tagged a, 2 done tagged a and b,
// 3 tagged b, the others untagged; then eight more tags, one tile each, so the columns overflow.
Project boardProject()
{
    Project p;
    p.interviews = {interview(1, QStringLiteral("Anne")), interview(2, QStringLiteral("Bob"))};
    for (int i = 0; i < 10; ++i)
        p.tiles.append(tile(i < 5 ? 1 : 2, i * 500, i * 500 + 450, QStringLiteral("carte %1").arg(i)));
    p.tiles[0].starred = true;
    p.tiles[1].starred = true;
    p.tiles[1].tags = {tagA};
    p.tiles[2].tags = {tagA, tagB};
    p.tiles[2].done = true;
    p.tiles[3].tags = {tagB};
    for (int i = 0; i < 8; ++i)
        p.tiles[4 + (i % 6)].tags.append(QStringLiteral("thème %1").arg(i));
    p.lastID = 2;
    return p;
}

struct OpenBoard {
    OpenBoard() : content(std::make_shared<Content>(boardProject()))
    {
        window.attachToDocument(&undo);
        window.setRepresentedObject(content);
        window.show();
        window.openBoard();
        board = window.board();
        QCoreApplication::processEvents();
    }
    const Tile& at(qint64 row) const { return content->project()->tiles.at(row); }
    KanbanColumnWidget* column(const QString& tag) const { return board->columnOfTag(tag); }
    QPoint cardCentre(const QString& tag, qint64 row) const
    {
        KanbanColumnWidget* c = column(tag);
        const QModelIndex index = c->cards()->mapFromSource(c->cards()->sourceModel()->index(int(row), 0));
        return c->table()->visualRect(index).center();
    }
    void click(const QString& tag, qint64 row)
    {
        QTest::mouseClick(column(tag)->table()->viewport(), Qt::LeftButton, Qt::NoModifier, cardCentre(tag, row));
    }
    // A card of `from` dropped on the column of `to`; false when the column refused it.
    bool drop(qint64 row, const QString& from, const QString& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        KanbanColumnWidget* source = column(from);
        const QModelIndex index = source->cards()->mapFromSource(source->cards()->sourceModel()->index(int(row), 0));
        std::unique_ptr<QMimeData> payload(source->cards()->mimeData({index}));
        QWidget* target = column(to)->table()->viewport();
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::MoveAction | Qt::CopyAction, payload.get(), Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::MoveAction | Qt::CopyAction, payload.get(), Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }

    test::FakeAlerts alerts;
    test::FakeClipboard clipboard;
    UndoManager undo;
    std::shared_ptr<Content> content;
    WorkspaceWindow window;
    KanbanWindow* board = nullptr;
};

TEST(KanbanWindowTest, TheBoardButtonOpensOneBoardAndLeavesTheWindowFilterAlone)
{
    auto content = std::make_shared<Content>(boardProject());
    UndoManager undo;
    WorkspaceWindow window;
    window.attachToDocument(&undo);
    EXPECT_FALSE(window.boardAction()->isEnabled()) << "no document yet";
    window.setRepresentedObject(content);
    window.show();
    ASSERT_TRUE(window.boardAction()->isEnabled());

    // The window shows Bob's tiles only.
    QComboBox* interviews = window.popup(ViewControllerView::Popup::Interviews);
    const int bob = interviews->findData(QStringLiteral("Bob"));
    interviews->setCurrentIndex(bob);
    emit interviews->activated(bob);
    const QList<qint64> before = window.shownRows();
    ASSERT_EQ(before, (QList<qint64>{5, 6, 7, 8, 9}));
    const QList<qint64> filtered = content->filteredIndexes;

    window.boardAction()->trigger();
    KanbanWindow* board = window.board();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(board->isWindow());
    window.boardAction()->trigger();
    EXPECT_EQ(window.board(), board) << "one board per document";

    window.controller().refreshTable();
    EXPECT_EQ(window.shownRows(), before);
    EXPECT_EQ(content->filteredIndexes, filtered);
    EXPECT_EQ(content->project()->indexesToFilter, filtered);
    EXPECT_EQ(window.countLabel()->text(), QStringLiteral("5 (10)"));

    // Closing the board lets it go; the button opens a new one.
    board->close();
    EXPECT_TRUE(waitFor([&] { return !window.board(); }));
    window.boardAction()->trigger();
    EXPECT_TRUE(window.board());
}

TEST(KanbanWindowTest, ColumnsSideBySideShowTheirCards)
{
    OpenBoard b;
    QStringList titles;
    for (KanbanColumnWidget* c : b.board->columns())
        titles << c->title();
    EXPECT_EQ(titles.mid(0, 3), (QStringList{QStringLiteral("***"), tagA, tagB}));
    EXPECT_EQ(titles.size(), 11);
    const struct {
        QString tag;
        QList<qint64> shown;
    } cases[] = {{star, {0}}, {tagA, {1, 2}}, {tagB, {2, 3}}, {QStringLiteral("thème 6"), {4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        KanbanColumnWidget* column = b.column(c.tag);
        ASSERT_TRUE(column);
        EXPECT_EQ(column->shownRows(), c.shown);
        EXPECT_EQ(column->count(), c.shown.size());
        EXPECT_TRUE(column->headerLabel()->text().contains(QStringLiteral("<b>%1</b>").arg(column->title())));
        EXPECT_EQ(column->table()->model()->rowCount(), c.shown.size());
    }
    // Drawn as the main list draws text: done tiles grey, starred ones on a tinted background.
    KanbanColumnWidget* a = b.column(tagA);
    EXPECT_TRUE(qobject_cast<TextCellDelegate*>(a->table()->itemDelegateForColumn(0)));
    const QModelIndex starred = a->cards()->index(0, 0);
    const QModelIndex done = a->cards()->index(1, 0);
    EXPECT_EQ(starred.data().toString(), QStringLiteral("carte 1"));
    EXPECT_TRUE(starred.data(Qt::BackgroundRole).value<QBrush>().color().alphaF() < 0.2);
    EXPECT_FALSE(done.data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(done.data(DimmedRole).toBool());
    EXPECT_FALSE(starred.data(DimmedRole).toBool());

    // Eleven columns are wider than the window: they scroll sideways, not down.
    EXPECT_TRUE(waitFor([&] { return b.board->columnsArea()->horizontalScrollBar()->maximum() > 0; }));
    const QList<KanbanColumnWidget*> columns = b.board->columns();
    EXPECT_EQ(columns.at(1)->y(), columns.at(0)->y());
    EXPECT_GT(columns.at(1)->x(), columns.at(0)->x() + columns.at(0)->width() - 1);
    EXPECT_EQ(columns.at(0)->height(), b.board->columnsArea()->viewport()->height() - 16) << "full height";
    EXPECT_FALSE(b.board->grab().isNull());
}

TEST(KanbanWindowTest, ClickingACardFillsTheDetailAndItsControlsEditTheTile)
{
    OpenBoard b;
    EXPECT_FALSE(b.board->starButton()->isEnabled()) << "nothing picked yet";
    EXPECT_FALSE(b.board->tagField()->isEnabled());
    EXPECT_FALSE(b.board->notesField()->isEnabled());

    b.click(tagB, 3);
    b.click(star, 0);
    EXPECT_EQ(b.board->controller().currentTileIndex(), 0);
    EXPECT_EQ(b.column(tagB)->selectedRow(), -1) << "one selection across the board";
    EXPECT_EQ(b.column(star)->selectedRow(), 0);
    EXPECT_EQ(b.board->interviewLabel()->text(), QStringLiteral("Anne"));
    EXPECT_EQ(b.board->starSymbol(), QStringLiteral("star.fill"));
    EXPECT_TRUE(b.board->starButton()->isEnabled());

    // Tags typed in the field move the card into the columns at once.
    QLineEdit* typing = b.board->tagField()->lineEdit();
    typing->setFocus();
    QTest::keyClicks(typing, QStringLiteral("b"));
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_EQ(b.at(0).tags, QStringList{tagB});
    EXPECT_EQ(b.column(tagB)->shownRows(), (QList<qint64>{0, 2, 3}));
    EXPECT_EQ(b.column(tagB)->count(), 3);
    EXPECT_EQ(b.column(star)->shownRows(), QList<qint64>{});

    // Notes are stored with Return, or when the field lets go of the focus.
    QTest::keyClicks(b.board->notesField(), QStringLiteral("a citer"));
    QTest::keyClick(b.board->notesField(), Qt::Key_Return);
    EXPECT_EQ(b.at(0).notes, QStringLiteral("a citer"));
    b.board->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.board));
    b.board->notesField()->setFocus();
    QTest::keyClicks(b.board->notesField(), QStringLiteral(" absolument"));
    b.board->starButton()->setFocus();
    EXPECT_EQ(b.at(0).notes, QStringLiteral("a citer absolument"));
    EXPECT_EQ(b.undo.undoCount(), 3u) << "tags, then one step per stored note";

    // The star button, on a card in a tag column.
    b.click(tagA, 1);
    QTest::mouseClick(b.board->starButton(), Qt::LeftButton);
    EXPECT_FALSE(b.at(1).starred);
    EXPECT_EQ(b.board->starSymbol(), QStringLiteral("star"));
    EXPECT_FALSE(b.column(tagA)->cards()->index(0, 0).data(Qt::BackgroundRole).isValid());

    // A double click copies the card (and marks it done).
    QTest::mouseDClick(b.column(tagB)->table()->viewport(), Qt::LeftButton, Qt::NoModifier, b.cardCentre(tagB, 3));
    EXPECT_EQ(b.clipboard.text, QStringLiteral("\"Carte 3\"\nAnne"));
    EXPECT_TRUE(b.at(3).isDone());
}

TEST(KanbanWindowTest, DraggingACardMovesItsTagAndUndoMovesItBack)
{
    OpenBoard b;
    EXPECT_FALSE(b.drop(1, tagA, star)) << "the starred column takes no card";
    EXPECT_FALSE(b.drop(1, tagA, tagA));

    ASSERT_TRUE(b.drop(1, tagA, tagB));
    EXPECT_EQ(b.at(1).tags, QStringList{tagB});
    EXPECT_EQ(b.column(tagA)->shownRows(), QList<qint64>{2});
    EXPECT_EQ(b.column(tagB)->shownRows(), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(b.column(tagB)->selectedRow(), 1) << "the card stays picked where it landed";
    EXPECT_EQ(b.board->controller().currentTileIndex(), 1);

    ASSERT_TRUE(b.drop(3, tagB, tagA, Qt::ControlModifier));
    EXPECT_EQ(b.at(3).tags, (QStringList{tagB, tagA})) << "Ctrl keeps the source tag";
    EXPECT_EQ(b.column(tagB)->shownRows(), (QList<qint64>{1, 2, 3}));

    // Undo in the board, with the document's own command: one step per drag.
    b.window.documentStateChanged(QStringLiteral("Projet"), true);
    b.board->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.board));
    QTest::keyClick(b.board, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(b.at(3).tags, QStringList{tagB});
    b.window.undoAction()->trigger();
    EXPECT_EQ(b.at(1).tags, QStringList{tagA});
    EXPECT_EQ(b.column(tagA)->shownRows(), (QList<qint64>{1, 2}));
    EXPECT_EQ(b.column(tagB)->shownRows(), (QList<qint64>{2, 3}));
    EXPECT_FALSE(b.undo.canUndo());
    // Redo, from the board too, moves the card again.
    ASSERT_TRUE(b.board->actions().contains(b.window.redoAction()));
    b.window.redoAction()->trigger();
    EXPECT_EQ(b.at(1).tags, QStringList{tagB});
    EXPECT_EQ(b.column(tagB)->shownRows(), (QList<qint64>{1, 2, 3}));

    // A card of another document's board is not welcome.
    OpenBoard other;
    KanbanColumnWidget* foreign = other.column(tagA);
    std::unique_ptr<QMimeData> payload(foreign->cards()->mimeData({foreign->cards()->index(0, 0)}));
    QWidget* target = b.column(tagB)->table()->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST(KanbanWindowTest, ColumnsFollowEditsFromTheDocumentWindow)
{
    OpenBoard b;
    b.click(tagB, 3);
    b.content->deleteTile(0);
    EXPECT_EQ(b.column(star)->shownRows(), QList<qint64>{});
    EXPECT_EQ(b.column(tagA)->shownRows(), (QList<qint64>{0, 1}));
    EXPECT_EQ(b.column(tagB)->selectedRow(), 2) << "the selection stays on its card";
    EXPECT_EQ(b.board->controller().currentTileIndex(), 2);
    ASSERT_TRUE(b.undo.undo());
    EXPECT_EQ(b.column(star)->shownRows(), QList<qint64>{0});
    EXPECT_EQ(b.column(star)->count(), 1);
    EXPECT_EQ(b.column(tagB)->shownRows(), (QList<qint64>{2, 3}));

    b.content->updateText(2, QStringLiteral("un texte nettement plus long qui prend plusieurs lignes dans la colonne"));
    EXPECT_EQ(b.column(tagA)->cards()->index(1, 0).data().toString(),
              QStringLiteral("un texte nettement plus long qui prend plusieurs lignes dans la colonne"));
    b.content->setTags(5, {tagA});
    EXPECT_EQ(b.column(tagA)->shownRows(), (QList<qint64>{1, 2, 5}));
}

} // namespace
} // namespace quorvel
