#include "support/TestWait.h"
#include "document/ContentFixtures.h"
#include "platform/Preferences.h"
#include "platform/UndoManager.h"
#include "speechmodels/ModelsFolder.h"
#include "support/TestSupport.h"
#include "transcription/TranscriptionTestSupport.h"
#include "ui/CommandsCellDelegate.h"
#include "ui/TagField.h"
#include "ui/TextCellDelegate.h"
#include "ui/TileTableModel.h"
#include "ui/WorkspaceWindow.h"
#include "WorkspaceWindowFixture.h"
#include "workspace/ViewController.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::interview;
using test::OpenWindow;
using test::range;
using test::tile;
using test::waitFor;
using Popup = ViewControllerView::Popup;

TEST(WorkspaceWindowTest, FiltersHideRowsAndTheCountFollows)
{
    OpenWindow w;
    EXPECT_TRUE(w.window.isFilterBarShown());
    EXPECT_FALSE(w.window.isNewFileAreaShown());
    EXPECT_EQ(w.window.countLabel()->text(), QStringLiteral("10"));
    EXPECT_EQ(w.window.shownRows(), range(0, 9));
    // The first item of each pop-up means no filter and says so.
    EXPECT_EQ(w.window.popup(Popup::Interviews)->itemText(0), QStringLiteral("All interviews"));
    EXPECT_EQ(w.window.popup(Popup::Categories)->count(), 2);

    w.choose(Popup::Interviews, QStringLiteral("Bob"));
    EXPECT_EQ(w.window.shownRows(), range(6, 9));
    EXPECT_EQ(w.window.countLabel()->text(), QStringLiteral("4 (10)"));
    // With one interview chosen, each row's box shows its time range.
    EXPECT_EQ(w.cell(7, 2).data(BoxTitleRole).toString(), QStringLiteral("00:00:35 - 00:00:39"));

    w.window.starButton()->click();
    EXPECT_EQ(w.window.shownRows(), QList<qint64>{7});
    EXPECT_EQ(w.window.countLabel()->text(), QStringLiteral("1 (10)"));

    w.choose(Popup::Interviews, QString());
    w.window.starButton()->click();
    w.choose(Popup::Categories, QStringLiteral("enseignants"));
    EXPECT_EQ(w.window.shownRows(), range(0, 5));
    EXPECT_EQ(w.cell(3, 2).data(BoxTitleRole).toString(), QStringLiteral("Anne"));
    w.window.notesButton()->click();
    EXPECT_EQ(w.window.shownRows(), QList<qint64>{3});
    w.window.notesButton()->click();
    w.choose(Popup::Categories, QString());

    // The done button: only done tiles, then none of them, then all again.
    QToolButton* done = w.window.doneButton();
    done->click();
    EXPECT_EQ(done->property("symbol").toString(), QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(w.window.shownRows(), QList<qint64>{5});
    done->click();
    EXPECT_EQ(w.window.shownRows().size(), 9);
    done->click();
    EXPECT_EQ(done->property("symbol").toString(), QStringLiteral("checkmark.circle"));
    EXPECT_EQ(w.window.countLabel()->text(), QStringLiteral("10"));
    // The hidden list reaches the project, where the file keeps it.
    EXPECT_EQ(w.project().indexesToFilter, QList<qint64>{});
}

TEST(WorkspaceWindowTest, EachFilterToggleShowsWhenItIsOn)
{
    OpenWindow w;
    // The frame of a toggle that is on: the left edge of the button, halfway down.
    const auto framed = [](QToolButton* b) {
        const QColor edge = b->grab().toImage().pixelColor(0, b->height() / 2);
        return edge.blue() > edge.red() + 40;
    };
    const auto ink = [](const QIcon& icon, QIcon::State state) {
        const QImage image = icon.pixmap(20, 20, QIcon::Normal, state).toImage();
        int covered = 0;
        bool yellow = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                covered += c.alpha() > 128;
                yellow = yellow || (c.alpha() > 128 && c.red() > 180 && c.green() > 130 && c.blue() < 80);
            }
        }
        return std::pair{covered, yellow};
    };
    for (QToolButton* b : {w.window.starButton(), w.window.notesButton(), w.window.doneButton()}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(framed(b));
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(framed(b));
    }
    // The star fills in yellow; the notes page fills in.
    EXPECT_FALSE(ink(w.window.starButton()->icon(), QIcon::Off).second);
    EXPECT_TRUE(ink(w.window.starButton()->icon(), QIcon::On).second);
    EXPECT_GT(ink(w.window.notesButton()->icon(), QIcon::On).first,
              ink(w.window.notesButton()->icon(), QIcon::Off).first + 40);
    // Off again: the frames go.
    QTest::mouseClick(w.window.starButton(), Qt::LeftButton);
    EXPECT_FALSE(framed(w.window.starButton()));
    QTest::mouseClick(w.window.doneButton(), Qt::LeftButton);
    QTest::mouseClick(w.window.doneButton(), Qt::LeftButton);
    EXPECT_FALSE(framed(w.window.doneButton()));
}

TEST(WorkspaceWindowTest, TheEditMenuKeepsUndoAndRedoTogetherAtTheTop)
{
    OpenWindow w;
    QMenu* edit = nullptr;
    for (QAction* a : w.window.menuBar()->actions()) {
        if (a->menu() && a->menu()->actions().contains(w.window.undoAction()))
            edit = a->menu();
    }
    ASSERT_NE(edit, nullptr);
    QStringList items;
    for (QAction* a : edit->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text().remove(QLatin1Char('&')));
    EXPECT_EQ(items, (QStringList{QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("-"),
                                  QStringLiteral("Find…"), QStringLiteral("Find Next"), QStringLiteral("Find Previous"),
                                  QStringLiteral("-"), QStringLiteral("Preferences…")}));
}

TEST(WorkspaceWindowTest, SearchMarksMatchesAndStepsThroughThem)
{
    OpenWindow w;
    QTest::keyClicks(w.window.searchField(), QStringLiteral("ecole"));
    ASSERT_TRUE(waitFor([&] { return w.window.controller().searchedItems() == QList<qint64>{4, 8}; }));
    // Marks in the row: accents and case ignored.
    const auto marks = w.cell(4, 0).data(HighlightRangesRole).value<QList<QPoint>>();
    EXPECT_EQ(marks, QList<QPoint>{QPoint(6, 5)});
    EXPECT_TRUE(w.cell(3, 0).data(HighlightRangesRole).value<QList<QPoint>>().isEmpty());

    // Return with nothing selected goes to the first match; Next and Previous step from there.
    EXPECT_EQ(w.window.searchCountLabel()->text(), QStringLiteral("2 matches"));
    QTest::keyClick(w.window.searchField(), Qt::Key_Return);
    EXPECT_EQ(w.window.selectedRows(), QList<qint64>{4});
    EXPECT_EQ(w.window.searchCountLabel()->text(), QStringLiteral("1 of 2"));
    w.window.findNextAction()->trigger();
    EXPECT_EQ(w.window.selectedRows(), QList<qint64>{8});
    EXPECT_EQ(w.window.searchCountLabel()->text(), QStringLiteral("2 of 2"));
    // A row picked by hand off the matches: the count no longer names a place.
    w.window.selectRows({5});
    EXPECT_EQ(w.window.searchCountLabel()->text(), QStringLiteral("2 matches"));
    w.window.selectRows({8});
    EXPECT_FALSE(w.window.isSearchLoopIndicatorShown());
    w.window.findNextAction()->trigger();
    EXPECT_EQ(w.window.selectedRows(), QList<qint64>{4});
    EXPECT_TRUE(w.window.isSearchLoopIndicatorShown());
    // The indicator fades away by itself.
    EXPECT_TRUE(waitFor([&] { return !w.window.isSearchLoopIndicatorShown(); }, 5000));
    w.window.findPreviousAction()->trigger();
    EXPECT_EQ(w.window.selectedRows(), QList<qint64>{4});

    // Find focuses the field; clearing it clears the matches and the marks.
    w.window.activateWindow();
    w.window.findAction()->trigger();
    EXPECT_TRUE(w.window.searchField()->hasFocus() || QApplication::focusWidget() == w.window.searchField());
    w.window.searchField()->clear();
    ASSERT_TRUE(waitFor([&] { return w.window.controller().searchedItems().isEmpty(); }));
    EXPECT_TRUE(w.cell(4, 0).data(HighlightRangesRole).value<QList<QPoint>>().isEmpty());
    EXPECT_TRUE(w.window.searchCountLabel()->text().isEmpty());
    w.window.searchField()->setText(QStringLiteral("zèbre"));
    EXPECT_TRUE(waitFor([&] { return w.window.searchCountLabel()->text() == QStringLiteral("No match"); }));
}

TEST(WorkspaceWindowTest, EditingATileTextCommitsAndUndoTakesItBack)
{
    OpenWindow w;
    GrowingTextEdit* editor = w.edit(w.cell(1, 0));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("tile 1"));
    editor->selectAll();
    editor->insertPlainText(QStringLiteral("Une phrase corrigée"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(w.project().tiles.at(1).text, QStringLiteral("Une phrase corrigée"));
    EXPECT_EQ(w.cell(1, 0).data().toString(), QStringLiteral("Une phrase corrigée"));
    w.undoOnce();
    EXPECT_EQ(w.project().tiles.at(1).text, QStringLiteral("tile 1"));
    EXPECT_EQ(w.cell(1, 0).data().toString(), QStringLiteral("tile 1"));

    // Notes: Escape gives the edit up; an edit of a notes cell commits a plain string.
    const QModelIndex notes = w.cell(2, 1);
    editor = w.edit(notes);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("oublie"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(w.project().tiles.at(2).notes.has_value());
    editor = w.edit(notes);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("citation forte"));
    w.window.commitPendingEdit();
    EXPECT_EQ(w.project().tiles.at(2).notes, QStringLiteral("citation forte"));
}

TEST(WorkspaceWindowTest, RedoFromTheMenuAndBothKeysAndHiddenTilesAreReported)
{
    OpenWindow w;
    QApplication::setActiveWindow(&w.window);
    w.content->toggleStar(8);
    w.content->updateText(1, QStringLiteral("corrigé"));
    w.choose(Popup::Interviews, QStringLiteral("Anne")); // tile 8 (Bob's) leaves the view
    w.window.documentStateChanged(QStringLiteral("Projet"), true);
    EXPECT_FALSE(w.window.redoAction()->isEnabled());
    EXPECT_EQ(w.window.undoAction()->text(), QStringLiteral("&Undo text"));

    w.undoOnce();
    w.undoOnce();
    EXPECT_FALSE(w.project().tiles.at(8).starred);
    EXPECT_EQ(w.project().tiles.at(1).text, QStringLiteral("tile 1"));
    ASSERT_TRUE(waitFor([&] { return !w.window.statusBar()->currentMessage().isEmpty(); }));
    EXPECT_EQ(w.window.statusBar()->currentMessage(), QStringLiteral("Undo: star of 1 hidden tile"));
    ASSERT_TRUE(w.window.redoAction()->isEnabled());
    EXPECT_EQ(w.window.redoAction()->text(), QStringLiteral("&Redo star"));

    // Ctrl+Shift+Z and Ctrl+Y both redo, one step each.
    w.window.statusBar()->clearMessage();
    QTest::keyClick(&w.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(w.project().tiles.at(8).starred);
    ASSERT_TRUE(waitFor([&] { return !w.window.statusBar()->currentMessage().isEmpty(); }));
    EXPECT_EQ(w.window.statusBar()->currentMessage(), QStringLiteral("Redo: star of 1 hidden tile"));
    QTest::keyClick(&w.window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.project().tiles.at(1).text, QStringLiteral("corrigé"));
    EXPECT_EQ(w.cell(1, 0).data().toString(), QStringLiteral("corrigé"));
    EXPECT_FALSE(w.window.redoAction()->isEnabled());

    // A new change after an undo leaves nothing to redo.
    w.undoOnce();
    w.content->toggleStar(2);
    w.window.documentStateChanged(QStringLiteral("Projet"), true);
    EXPECT_FALSE(w.window.redoAction()->isEnabled());
}

TEST(WorkspaceWindowTest, SelectionActionsTagMergeAndDelete)
{
    OpenWindow w;
    EXPECT_FALSE(w.window.multiTagAction()->isEnabled());
    // A tag typed in row 0's tag field becomes the last tag of the window.
    TileTreeView* table = w.window.table();
    QApplication::setActiveWindow(&w.window);
    const QModelIndex commands = w.cell(0, ViewControllerView::CommandsColumn);
    const QRect chips = CommandsCellDelegate::cellLayout(table->visualRect(commands), table->font(), {}).chips;
    const QPoint inChips(chips.right() - 3, chips.center().y());
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, inChips);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, inChips);
    TagField* field = nullptr;
    for (TagField* f : table->viewport()->findChildren<TagField*>()) {
        if (f->isVisible())
            field = f;
    }
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field->lineEdit(), QStringLiteral("joie"));
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.project().tiles.at(0).tags, QStringList{QStringLiteral("joie")});
    EXPECT_EQ(w.window.controller().lastTag(), QStringLiteral("joie"));
    w.window.commitPendingEdit();
    w.window.selectRows({1, 2, 3});
    EXPECT_TRUE(w.window.multiTagAction()->isEnabled());
    EXPECT_EQ(w.window.multiTagAction()->text(), QStringLiteral("Tag with “joie”"));
    w.window.multiTagAction()->trigger();
    for (int i : {1, 2, 3})
        EXPECT_EQ(w.project().tiles.at(i).tags, QStringList{QStringLiteral("joie")}) << i;
    // The tag is in the tag pop-up once the table redraws the pop-ups.
    w.window.controller().reloadFilterPopups();
    EXPECT_GE(w.window.popup(Popup::Tags)->findData(QStringLiteral("joie")), 0);

    w.window.multiMergeAction()->trigger();
    ASSERT_EQ(w.project().tiles.size(), 8);
    EXPECT_EQ(w.window.shownRows().size(), 8);
    EXPECT_TRUE(w.project().tiles.at(1).text.startsWith(QStringLiteral("tile 1")));
    EXPECT_EQ(w.window.selectedRows(), QList<qint64>{1});

    // Delete works from the table's keyboard focus.
    w.window.selectRows({6, 7});
    w.window.table()->setFocus();
    w.window.activateWindow();
    w.window.multiDeleteAction()->trigger();
    EXPECT_EQ(w.project().tiles.size(), 6);
    EXPECT_EQ(w.window.countLabel()->text(), QStringLiteral("6"));

    // A merge across interviews is refused with the operation's alert; nothing changes.
    w.window.selectRows({3, 4});
    w.window.multiMergeAction()->trigger();
    EXPECT_EQ(w.project().tiles.size(), 6);
    EXPECT_EQ(w.alerts.alerts.size(), 1u);

    // Undo brings back the deleted tiles, then the merged ones.
    w.undoOnce();
    EXPECT_EQ(w.project().tiles.size(), 8);
    w.undoOnce();
    EXPECT_EQ(w.project().tiles.size(), 10);
    EXPECT_EQ(w.window.shownRows(), range(0, 9));
}

TEST(WorkspaceWindowTest, RowsAppearWhileATranscriptionDeliversTiles)
{
    // The fixed-transcript model says two sentences whatever it hears.
    const QString modelName = QStringLiteral("speaking.bin");
    QDir().mkpath(modelsFolderPath());
    QFile::remove(modelsFolderPath() + QLatin1Char('/') + modelName);
    ASSERT_TRUE(QFile::copy(test::speakingModel(), modelsFolderPath() + QLatin1Char('/') + modelName));
    const QString audio = test::freshDir(QStringLiteral("speech")) + QStringLiteral("/entretien.m4a");
    test::makeSpeech(audio, QStringLiteral("Hello, this is a short interview about teaching."));

    Project empty;
    OpenWindow w(empty);
    EXPECT_TRUE(w.window.isNewFileAreaShown());
    EXPECT_FALSE(w.window.isFilterBarShown());

    Project p = *w.content->project();
    Interview added = interview(1, QStringLiteral("Entretien"));
    added.audioData = SharedBytes(test::readFile(audio));
    added.model = modelName;
    added.language = Language::en;
    p.interviews.append(added);
    p.lastID = 1;
    w.content->setProject(p);

    int rowsInserted = 0;
    QObject::connect(w.window.proxy(), &QAbstractItemModel::rowsInserted, [&] { ++rowsInserted; });
    bool sawProgress = false;
    bool importOffWhileRunning = false;
    w.window.controller().interviewDialogFinished(w.content.get());
    EXPECT_TRUE(w.window.isFilterBarShown());
    EXPECT_FALSE(w.window.isNewFileAreaShown());
    ASSERT_TRUE(waitFor(
        [&] {
            sawProgress = sawProgress || w.window.isProgressBarShown();
            importOffWhileRunning = importOffWhileRunning || !w.window.importAction()->isEnabled();
            return !w.window.controller().isTranscribing();
        },
        120000));
    EXPECT_TRUE(sawProgress);
    EXPECT_TRUE(importOffWhileRunning);
    EXPECT_TRUE(w.window.importAction()->isEnabled());
    EXPECT_FALSE(w.window.isProgressBarShown());
    EXPECT_FALSE(w.window.isActivityShown());

    ASSERT_EQ(w.project().tiles.size(), 2);
    EXPECT_EQ(rowsInserted, 2); // one row per delivered tile
    EXPECT_EQ(w.cell(0, 0).data().toString(), QStringLiteral("Bonjour à tous."));
    EXPECT_EQ(w.cell(1, 0).data().toString(), QStringLiteral("Deuxième segment !"));
    EXPECT_EQ(w.project().tiles.at(1).interviewId, 1);
    EXPECT_EQ(w.window.countLabel()->text(), QStringLiteral("2"));
}

TEST(WorkspaceWindowTest, TheNextWindowOpensWhereTheLastOneClosedWithItsColumnWidths)
{
    QRect closedAt;
    {
        OpenWindow w;
        w.window.setGeometry(QRect(QPoint(70, 60), QSize(900, 610)));
        w.window.table()->header()->resizeSection(ViewControllerView::NotesColumn, 333);
        QCoreApplication::processEvents();
        closedAt = w.window.geometry();
        ASSERT_TRUE(w.window.close());
    }
    {
        OpenWindow w;
        EXPECT_EQ(w.window.geometry(), closedAt);
        EXPECT_EQ(w.window.table()->header()->sectionSize(ViewControllerView::NotesColumn), 333);
        EXPECT_EQ(w.window.table()->header()->sectionSize(ViewControllerView::CommandsColumn),
                  OpenWindow().window.table()->header()->sectionSize(ViewControllerView::CommandsColumn))
            << "a fixed column keeps the width the window gives it";
    }
    // Later windows of this test process open at their usual size again.
    for (const QString& key : {QStringLiteral("documentWindowGeometry"), QStringLiteral("documentWindowColumnsTiles")})
        Preferences::standard().remove(key);
}

} // namespace
} // namespace quorvel
