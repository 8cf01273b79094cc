#include "document/ContentFixtures.h"
#include "document/Document.h"
#include "platform/UndoManager.h"
#include "support/TestWait.h"
#include "ui/InterviewList.h"
#include "ui/ProjectEditorDialog.h"
#include "ui/SpeakerMenu.h"
#include "ui/TileTableRoles.h"
#include "ui/TileTableModel.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/PrefView.h"
#include "workspace/PrefViewController.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::interview;
using test::tile;
using test::waitFor;
using Field = PrefViewView::Field;
using Popup = PrefViewView::Popup;

// Anne (teacher) with three tiles, one done and one tagged "joie"; Bob with one.
Project sample()
{
    Project p;
    p.client = QStringLiteral("Acme");
    p.projectName = QStringLiteral("Study");
    p.interviews = {interview(1, QStringLiteral("Anne")), interview(2, QStringLiteral("Bob"))};
    p.interviews[0].category = QStringLiteral("enseignants");
    p.tiles = {tile(1, 0, 100, QStringLiteral("un")), tile(1, 100, 200, QStringLiteral("deux")),
               tile(1, 200, 300, QStringLiteral("trois")), tile(2, 0, 100, QStringLiteral("quatre"))};
    p.tiles[1].done = true;
    p.tiles[2].tags = {QStringLiteral("joie")};
    p.lastID = 2;
    return p;
}

struct EditorSession {
    EditorSession()
    {
        document.content()->setProject(sample());
        document.setDisplayName(QStringLiteral("Untitled"));
        window.attachToDocument(&undo);
        window.setRepresentedObject(document.content());
        window.setDocument(&document);
        window.show();
        QCoreApplication::processEvents();
    }
    const Project& project() const { return *document.content()->project(); }
    ProjectEditorDialog* open()
    {
        window.editorAction()->trigger();
        ProjectEditorDialog* editor = window.projectEditor();
        if (editor) {
            editor->activateWindow();
            QApplication::setActiveWindow(editor);
            waitFor([editor] { return editor->isActiveWindow(); }, 2000);
        }
        return editor;
    }
    // Gives the field the keyboard as a click would, and types over its text.
    static void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // The document tells its window after every change of its undo steps; here the test does.
    void undoStepsChanged() { window.documentStateChanged(document.displayName(), true); }

    test::RecordingAlerts alerts;
    UndoManager undo;
    Document document;
    WorkspaceWindow window;
};

TEST(ProjectEditorDialogTest, ARenameInTheEditorReachesTheWindowsFilters)
{
    EditorSession s;
    EXPECT_TRUE(s.window.editorAction()->isEnabled());
    ProjectEditorDialog* editor = s.open();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->field(Field::Client)->text(), QStringLiteral("Acme"));
    InterviewList* list = editor->interviewList();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(InterviewList::TilesColumn), QStringLiteral("3"));
    EXPECT_EQ(list->topLevelItem(0)->text(InterviewList::DurationColumn), QStringLiteral("—"));

    // The user picks Bob: his details fill the form, his missing category is the empty entry.
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_EQ(editor->field(Field::InterviewName)->text(), QStringLiteral("Bob"));
    EXPECT_EQ(editor->popup(Popup::InterviewCategory)->currentIndex(), 0);

    // Typed and not yet committed: a repaint, a resize and a tooltip leave the text alone.
    QLineEdit* comment = editor->field(Field::InterviewComment);
    EditorSession::typeInto(comment, QStringLiteral("entretien dans la cour"));
    editor->resize(editor->width() + 40, editor->height() + 30);
    editor->repaint();
    QTest::qWait(50);
    EXPECT_EQ(comment->text(), QStringLiteral("entretien dans la cour"));
    EXPECT_FALSE(s.project().interviews.at(1).comment);
    // Leaving the field commits it.
    editor->field(Field::InterviewName)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(s.project().interviews.at(1).comment, QStringLiteral("entretien dans la cour"));

    // Return commits the name.
    EditorSession::typeInto(editor->field(Field::InterviewName), QStringLiteral("Robert"));
    QTest::keyClick(editor->field(Field::InterviewName), Qt::Key_Return);
    EXPECT_EQ(s.project().interviews.at(1).name, QStringLiteral("Robert"));
    EXPECT_EQ(list->topLevelItem(1)->text(InterviewList::NameColumn), QStringLiteral("Robert"));
    EXPECT_TRUE(editor->isVisible()) << "Return commits a field; it does not press a button";

    // A name already taken comes back as it was, with the alert.
    EditorSession::typeInto(editor->field(Field::InterviewName), QStringLiteral("Anne"));
    QTest::keyClick(editor->field(Field::InterviewName), Qt::Key_Return);
    ASSERT_EQ(s.alerts.alerts.size(), 1u);
    EXPECT_EQ(s.alerts.alerts.front().second, QStringLiteral("An interview with this name already exists…"));
    EXPECT_EQ(editor->field(Field::InterviewName)->text(), QStringLiteral("Robert"));

    // A phase typed and left by Escape is kept: Escape leaves as Done does.
    EditorSession::typeInto(editor->field(Field::Phase), QStringLiteral("P1"));
    QTest::keyClick(editor->field(Field::Phase), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return s.window.projectEditor() == nullptr; }));
    EXPECT_EQ(s.project().phase, QStringLiteral("P1"));

    QComboBox* interviews = s.window.popup(ViewControllerView::Popup::Interviews);
    EXPECT_GE(interviews->findData(QStringLiteral("Robert")), 0);
    EXPECT_LT(interviews->findData(QStringLiteral("Bob")), 0);
    EXPECT_EQ(s.document.displayName(), QStringLiteral("Acme_Study_P1"));
}

TEST(ProjectEditorDialogTest, UndoAndRedoOfDeletionsFromTheEditor)
{
    EditorSession s;
    const Project before = s.project();
    ProjectEditorDialog* editor = s.open();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->editMenu()->actions().contains(s.window.undoAction()));

    // Nothing to rename or delete while the empty entry is chosen.
    QComboBox* tags = editor->popup(Popup::Tags);
    EXPECT_FALSE(editor->deleteTagButton()->isEnabled());
    tags->setCurrentIndex(tags->findData(QStringLiteral("joie")));
    emit tags->activated(tags->currentIndex());
    EXPECT_EQ(editor->field(Field::TagName)->text(), QStringLiteral("joie"));
    ASSERT_TRUE(editor->deleteTagButton()->isEnabled());
    editor->deleteTagButton()->click();
    ASSERT_EQ(s.alerts.confirmations.size(), 1u);
    EXPECT_TRUE(s.project().tiles.at(2).tags.isEmpty());

    editor->interviewList()->setCurrentItem(editor->interviewList()->topLevelItem(0));
    editor->deleteInterviewButton()->click();
    ASSERT_EQ(s.project().interviews.size(), 1);
    EXPECT_EQ(s.project().tiles.size(), 1);
    EXPECT_EQ(editor->interviewList()->topLevelItemCount(), 1);
    s.undoStepsChanged();

    // Ctrl+Z in a field with no typing of its own goes to the project: the interview and its
    // tiles come back, then the tag.
    QLineEdit* name = editor->field(Field::InterviewName);
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.project().interviews.size(), 2);
    EXPECT_EQ(s.project().tiles.size(), 4);
    EXPECT_EQ(editor->interviewList()->topLevelItemCount(), 2);
    s.undoStepsChanged();
    // A field with typing of its own takes Ctrl+Z for that typing first.
    QTest::keyClicks(name, QStringLiteral("xy"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.project().tiles.at(2).tags, QStringList{});
    EXPECT_NE(name->text(), QStringLiteral("Annexy"));
    EXPECT_TRUE(editor->editMenu()->actions().contains(s.window.redoAction()));
    s.window.undoAction()->trigger(); // Edit ▸ Undo
    EXPECT_EQ(s.project(), before);
    EXPECT_EQ(tags->findData(QStringLiteral("joie")), 1) << "the form shows the tag again";
    s.undoStepsChanged();

    // Redo makes both deletions again: the keys from a field, then Edit ▸ Redo.
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(s.project().tiles.at(2).tags.isEmpty());
    EXPECT_EQ(tags->findData(QStringLiteral("joie")), -1);
    s.undoStepsChanged();
    ASSERT_TRUE(s.window.redoAction()->isEnabled());
    s.window.redoAction()->trigger();
    EXPECT_EQ(s.project().interviews.size(), 1);
    EXPECT_EQ(s.project().tiles.size(), 1);
    EXPECT_EQ(editor->interviewList()->topLevelItemCount(), 1);

    editor->doneButton()->click();
    ASSERT_TRUE(waitFor([&] { return s.window.projectEditor() == nullptr; }));
    EXPECT_EQ(s.window.popup(ViewControllerView::Popup::Interviews)->count(), 2);
    EXPECT_EQ(s.window.shownRows(), QList<qint64>{0});
}

TEST(ProjectEditorDialogTest, AClickOnAnInterviewChoosesItAsTheKeysDoAndUndoNamesTheDeletion)
{
    EditorSession s;
    // As the document does: every change of the undo steps reaches the window's title and menu.
    s.undo.setOnChange([&s] { s.undoStepsChanged(); });
    ProjectEditorDialog* editor = s.open();
    ASSERT_NE(editor, nullptr);
    InterviewList* list = editor->interviewList();
    ASSERT_EQ(editor->field(Field::InterviewName)->text(), QStringLiteral("Anne"));

    // A real click on Bob's row, away from its name.
    const QRect bob = list->visualItemRect(list->topLevelItem(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(bob.right() - 20, bob.center().y()));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(editor->field(Field::InterviewName)->text(), QStringLiteral("Bob"));
    EXPECT_TRUE(editor->field(Field::InterviewName)->isEnabled());
    EXPECT_TRUE(editor->field(Field::InterviewComment)->isEnabled());
    ASSERT_TRUE(editor->deleteInterviewButton()->isEnabled());

    // The arrow keys choose the same way.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(editor->field(Field::InterviewName)->text(), QStringLiteral("Anne"));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(editor->field(Field::InterviewName)->text(), QStringLiteral("Bob"));

    editor->deleteInterviewButton()->click();
    ASSERT_EQ(s.project().interviews.size(), 1);
    EXPECT_EQ(s.project().interviews.at(0).name, QStringLiteral("Anne")) << "the clicked interview went";
    // The editor's Edit menu says what Undo takes back.
    ASSERT_TRUE(editor->editMenu()->actions().contains(s.window.undoAction()));
    EXPECT_EQ(s.window.undoAction()->text().remove(QLatin1Char('&')), QStringLiteral("Undo Delete Interview"));
    s.undo.setOnChange({});
}

TEST(ProjectEditorDialogTest, NoEditorWhileATranscriptionRuns)
{
    EditorSession s;
    s.window.setTranscriptionRunning(true);
    EXPECT_FALSE(s.window.editorAction()->isEnabled());
    s.window.setTranscriptionRunning(false);
    EXPECT_TRUE(s.window.editorAction()->isEnabled());
}

TEST(ProjectEditorDialogTest, TheSelectedInterviewsSpeakersAreRenamedInPlaceAddedAndRemoved)
{
    EditorSession s;
    s.window.selectRows({0});
    s.window.speakerMenu()->speaker(2)->trigger(); // Anne's first tile: "Speaker 2"
    ProjectEditorDialog* editor = s.open();
    ASSERT_NE(editor, nullptr);
    QListWidget* list = editor->speakerList();
    auto shown = [list] {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    };
    auto label = [&s] { return s.window.tileModel()->index(0, 0).data(SpeakerNameRole).toString(); };
    ASSERT_EQ(shown(), (QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Speaker 2")}));
    EXPECT_FALSE(editor->removeSpeakerButton()->isEnabled()) << "nothing chosen to remove";

    // F2 on the second name, the new one typed, Return.
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_F2);
    auto* field = list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Anne"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return s.project().interviews.at(0).speakerList().at(1).name == QStringLiteral("Anne"); }));
    EXPECT_TRUE(waitFor([&] { return shown() == QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Anne")}; }));
    EXPECT_EQ(label(), QStringLiteral("Anne")) << "the window's row shows the new name";

    editor->addSpeakerButton()->click();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Anne"), QStringLiteral("Speaker 3")}));
    EXPECT_EQ(s.project().interviews.at(0).speakerList().size(), 3);
    for (auto* open : list->viewport()->findChildren<QLineEdit*>()) {
        if (open->isVisible())
            QTest::keyClick(open, Qt::Key_Escape); // the new name, offered for typing over
    }

    list->setCurrentRow(1);
    ASSERT_TRUE(editor->removeSpeakerButton()->isEnabled());
    editor->removeSpeakerButton()->click();
    ASSERT_EQ(s.alerts.confirmations.size(), 1u);
    EXPECT_EQ(s.alerts.confirmations.front().first, QStringLiteral("Remove the speaker “Anne”?"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Speaker 3")}));
    EXPECT_EQ(s.project().tiles.at(0).speaker, std::nullopt);
    EXPECT_EQ(label(), QString());

    // The Edit menu's Undo: the speaker is back in the list and on its tile.
    s.undoStepsChanged();
    s.window.undoAction()->trigger();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Anne"), QStringLiteral("Speaker 3")}));
    EXPECT_EQ(s.project().tiles.at(0).speaker, 2);
    EXPECT_EQ(label(), QStringLiteral("Anne"));
    editor->doneButton()->click();
}

} // namespace
} // namespace quorvel
