#include "support/TestWait.h"
#include "ui/CommandsCellDelegate.h"
#include "ui/TagField.h"
#include "ui/TagPrompt.h"
#include "ui/TileActions.h"
#include "WorkspaceWindowFixture.h"

#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// A researcher works through the tiles with the keyboard alone.

namespace quorvel {
namespace {

using test::OpenWindow;
using test::waitFor;

template<typename Editor> Editor* openEditor(TileTreeView* table)
{
    for (auto* editor : table->viewport()->findChildren<Editor*>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

struct KeyboardWindow : OpenWindow {
    KeyboardWindow()
    {
        QApplication::setActiveWindow(&window);
        window.table()->setFocus();
        window.selectRows({1});
        window.table()->setCurrentIndex(cell(1, 0));
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        // Without text: QTest has no text for keys such as F2.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(k), QString(), modifiers);
    }
};

TEST(KeyboardTest, ArrowsF2ReturnAndTabEditTextThenNotesOfTheSameTile)
{
    KeyboardWindow w;
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Down);
    EXPECT_EQ(w.window.selectedRows(), QList<qint64>{3});
    w.key(Qt::Key_Up);
    EXPECT_EQ(w.window.selectedRows(), QList<qint64>{2});

    w.key(Qt::Key_F2);
    GrowingTextEdit* text = openEditor<GrowingTextEdit>(w.window.table());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("tile 2"));
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("deux"));
    // Tab: the text is stored and the notes of the same tile open.
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_EQ(w.project().tiles.at(2).text, QStringLiteral("deux"));
    GrowingTextEdit* notes = nullptr;
    ASSERT_TRUE(waitFor([&] { return (notes = openEditor<GrowingTextEdit>(w.window.table())) && notes != text; }));
    EXPECT_EQ(w.window.table()->currentIndex(), w.cell(2, 1));
    notes->insertPlainText(QStringLiteral("à citer"));
    // Shift+Tab goes back to the text, storing the notes.
    QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(notes, &backtab);
    EXPECT_EQ(w.project().tiles.at(2).notes, QStringLiteral("à citer"));
    GrowingTextEdit* again = nullptr;
    ASSERT_TRUE(waitFor([&] { return (again = openEditor<GrowingTextEdit>(w.window.table())) && again != notes; }));
    EXPECT_EQ(again->toPlainText(), QStringLiteral("deux"));
    QTest::keyClick(again, Qt::Key_Escape);

    // Return in the table edits the text too; Shift+F2 goes straight to the notes.
    w.window.table()->setFocus();
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Return);
    text = openEditor<GrowingTextEdit>(w.window.table());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("tile 3"));
    QTest::keyClick(text, Qt::Key_Escape);
    w.window.table()->setFocus();
    w.key(Qt::Key_F2, Qt::ShiftModifier);
    notes = openEditor<GrowingTextEdit>(w.window.table());
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("à revoir"));
}

TEST(KeyboardTest, StarDoneCopyAddAndMergeFromTheKeys)
{
    KeyboardWindow w;
    w.window.selectRows({1, 2}); // tile 2 is starred, tile 1 is not
    w.key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(w.project().tiles.at(1).starred);
    EXPECT_TRUE(w.project().tiles.at(2).starred);
    w.key(Qt::Key_B, Qt::ControlModifier); // all starred: all unstarred, in one undo step
    EXPECT_FALSE(w.project().tiles.at(1).starred);
    EXPECT_FALSE(w.project().tiles.at(2).starred);
    w.undoOnce();
    EXPECT_TRUE(w.project().tiles.at(1).starred && w.project().tiles.at(2).starred);

    // Mark Done flips done without touching the clipboard; the copy still flips it as well.
    w.window.selectRows({4});
    w.key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(w.project().tiles.at(4).isDone());
    EXPECT_FALSE(w.clipboard.text.has_value());
    w.key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(w.project().tiles.at(4).isDone());
    w.window.table()->setFocus();
    w.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(w.clipboard.text.value_or(QString()).contains(QStringLiteral("Notre École est loin")));
    EXPECT_TRUE(w.project().tiles.at(4).isDone());

    // A new tile after this one, its text open for typing.
    w.key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(w.project().tiles.size(), 11);
    GrowingTextEdit* text = openEditor<GrowingTextEdit>(w.window.table());
    ASSERT_NE(text, nullptr);
    QTest::keyClicks(text, QStringLiteral("ajout"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(w.project().tiles.at(5).text, QStringLiteral("ajout"));

    // Merged into the tile before it, as the row's merge command does.
    w.window.table()->setFocus();
    w.window.selectRows({5});
    w.key(Qt::Key_Backspace, Qt::ControlModifier);
    ASSERT_EQ(w.project().tiles.size(), 10);
    EXPECT_EQ(w.project().tiles.at(4).text, QStringLiteral("Notre École est loin ajout"));
    // Not across interviews: tile 6 is Bob's first.
    w.window.selectRows({6});
    w.window.tileActions()->updateEnabled();
    EXPECT_FALSE(w.window.tileActions()->mergePrevious()->isEnabled());
}

TEST(KeyboardTest, TagFieldAndTagPromptWithCompletion)
{
    KeyboardWindow w;
    w.content->setTags(0, {QStringLiteral("Enfance"), QStringLiteral("école"), QStringLiteral("conflit")});
    w.window.selectRows({3});
    w.key(Qt::Key_E, Qt::ControlModifier);
    TagField* field = openEditor<TagField>(w.window.table());
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->lineEdit()->hasFocus());
    // While the list of offers is open, it has the keys.
    const auto press = [](int key) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), QString(), Qt::NoModifier);
    };
    // "con" and Return: the offer "conflit", highlighted, is the tag.
    QTest::keyClicks(field->lineEdit(), QStringLiteral("con"));
    ASSERT_TRUE(field->completer()->popup()->isVisible());
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.project().tiles.at(3).tags, QStringList{QStringLiteral("conflit")});
    // The field is still open for the next tag, a new one; an empty Return closes it.
    ASSERT_EQ(openEditor<TagField>(w.window.table()), field);
    QTest::keyClicks(field->lineEdit(), QStringLiteral("souvenir"));
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.project().tiles.at(3).tags, (QStringList{QStringLiteral("conflit"), QStringLiteral("souvenir")}));
    ASSERT_EQ(openEditor<TagField>(w.window.table()), field);
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(openEditor<TagField>(w.window.table()), nullptr);
    EXPECT_EQ(w.project().tiles.at(3).tags, (QStringList{QStringLiteral("conflit"), QStringLiteral("souvenir")}));

    // Ctrl+Shift+T asks for a tag, completing from the project's tags, and tags the selection.
    // (The offscreen platform leaves no window active once a completion list has closed.)
    QApplication::setActiveWindow(&w.window);
    w.window.commitPendingEdit();
    w.window.table()->setFocus();
    w.window.selectRows({6, 7});
    bool offered = false;
    QTimer::singleShot(0, [&] {
        auto* prompt = qobject_cast<TagPrompt*>(QApplication::activeModalWidget());
        if (!prompt)
            return;
        QTest::keyClicks(prompt->lineEdit(), QStringLiteral("FAN"));
        prompt->completer()->setCompletionPrefix(QStringLiteral("FAN"));
        offered = prompt->completer()->currentCompletion() == QStringLiteral("Enfance");
        prompt->lineEdit()->setText(QStringLiteral("Enfance"));
        prompt->accept();
    });
    w.key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(offered);
    for (int i : {6, 7})
        EXPECT_EQ(w.project().tiles.at(i).tags, QStringList{QStringLiteral("Enfance")}) << i;
    // It is now the last tag, for Ctrl+T.
    w.window.selectRows({8});
    w.key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(w.project().tiles.at(8).tags, QStringList{QStringLiteral("Enfance")});
}

TEST(KeyboardTest, RowCommandButtonsNameTheirKeys)
{
    KeyboardWindow w;
    auto* delegate = qobject_cast<CommandsCellDelegate*>(w.window.table()->itemDelegateForColumn(2));
    ASSERT_NE(delegate, nullptr);
    const QModelIndex index = w.cell(1, 2);
    const QRect rect = w.window.table()->visualRect(index);
    const auto layout = CommandsCellDelegate::cellLayout(rect, w.window.table()->font(), {});
    QStringList tips;
    for (const QRect& segment : layout.segments)
        tips << delegate->toolTipAt(rect, w.window.table()->font(), index, segment.center());
    const QString star = QKeySequence(Qt::CTRL | Qt::Key_B).toString(QKeySequence::NativeText);
    EXPECT_EQ(tips.at(0), QStringLiteral("Star (%1)").arg(star));
    for (const QString& tip : tips)
        EXPECT_TRUE(tip.endsWith(QLatin1Char(')'))) << tip.toStdString();
    EXPECT_TRUE(delegate->toolTipAt(rect, w.window.table()->font(), index, layout.chips.center()).startsWith(QStringLiteral("Edit the tags (")));
}

} // namespace
} // namespace quorvel
