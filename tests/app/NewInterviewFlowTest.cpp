/*
 * Runs the new-interview import end to end: SetUp puts a copy of the speaking model in an emptied
 * models folder, selects it and French in the preferences, and clears the recovery folder, so each
 * test starts from the same state. A test opens an untitled project window and either triggers the
 * import action with the fake open panel answering a file, or drops a file on the window.
 * `confirm` then waits for the dialog's controller to reach Ready before naming the interview and
 * clicking transcribe. The test then waits for the engine to finish and checks the rows, the
 * interview popup and, through the fake save panel, the written project file.
 */
#include "app/AppFakes.h"
#include "app/DocumentController.h"
#include "document/Content.h"
#include "document/ProjectFile.h"
#include "platform/PreferenceKeys.h"
#include "speechmodels/ModelsFolder.h"
#include "support/TestSupport.h"
#include "transcription/TranscribeController.h"
#include "transcription/TranscriptionTestSupport.h"
#include "ui/TranscribeDialog.h"
#include "ui/TileTableModel.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/ViewController.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The whole import as a researcher does it: a new project, the new-interview dialog, the real
// FFmpeg preparation, the real engine with the fixed-transcript model, the rows, the saved file.
class NewInterviewFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(modelsFolderPath()).removeRecursively();
        QDir().mkpath(modelsFolderPath());
        // QFile::copy does not overwrite an existing file, so the folder is removed and recreated
        // first; otherwise a second run would fail here.
        ASSERT_TRUE(QFile::copy(speakingModel(), QDir(modelsFolderPath()).filePath(QStringLiteral("speaking.bin"))));
        Preferences::standard().setString(prefs::model, QStringLiteral("speaking.bin"));
        Preferences::standard().setString(prefs::language, QStringLiteral("fr"));
        QDir(DocumentSession::recoveryFolder()).removeRecursively();
        m_files = freshDir(QStringLiteral("import files"));
    }

    WorkspaceWindow* newProjectWindow(DocumentSession** session)
    {
        *session = controller.openUntitledDocumentAndDisplay();
        return qobject_cast<WorkspaceWindow*>(controller.windowFor(*session));
    }

    static QPushButton* transcribeButton(QDialog* dialog)
    {
        // A null dialog gives a null button rather than a crash, so callers can pass whatever
        // newInterviewDialog returns.
        return dialog ? dialog->findChild<QPushButton*>(QStringLiteral("transcribeBtn")) : nullptr;
    }
    // The file is prepared and the form filled.
    static bool isReady(QDialog* dialog)
    {
        auto* d = dynamic_cast<TranscribeDialog*>(dialog);
        return d && d->controller().state() == TranscribeController::State::Ready;
    }

    // Waits for the dialog to be ready, then names the interview and confirms.
    static void confirm(WorkspaceWindow* window, const QString& name)
    {
        // Up to 60 seconds, because the preparation runs the real FFmpeg; until the state is Ready
        // the name field and the button are not to be relied on.
        ASSERT_TRUE(waitUntil([&] { return isReady(window->newInterviewDialog()); }, 60000));
        EXPECT_TRUE(transcribeButton(window->newInterviewDialog())->isEnabled());
        QDialog* dialog = window->newInterviewDialog();
        dialog->findChild<QLineEdit*>(QStringLiteral("nameField"))->setText(name);
        transcribeButton(dialog)->click();
    }

    // fakes is declared before controller, so it is constructed before the controller and
    // destroyed after it.
    InstalledFakes fakes;
    DocumentController controller;
    QString m_files;
};

TEST_F(NewInterviewFlowTest, AnAudioFileBecomesRowsAndReachesTheSavedFile)
{
    const QString audio = m_files + QStringLiteral("/entretien du lundi.m4a");
    makeSpeech(audio, QStringLiteral("Good morning. Today we talk about the school and the teachers."));
    DocumentSession* session = nullptr;
    WorkspaceWindow* window = newProjectWindow(&session);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isNewFileAreaShown());

    // The fake open panel answers this path when the import action asks for a file.
    fakes.panels.nextOpen = audio;
    window->importAction()->trigger();
    ASSERT_NE(window->newInterviewDialog(), nullptr);
    confirm(window, QStringLiteral("Lundi"));

    // Rows arrive while the engine runs; the import stays closed meanwhile.
    ASSERT_TRUE(waitUntil([&] { return window->controller().isTranscribing(); }, 10000));
    // The import action stays disabled for as long as the engine runs, and is enabled again once
    // it stops.
    EXPECT_FALSE(window->importAction()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !window->controller().isTranscribing(); }, 120000));
    EXPECT_TRUE(window->importAction()->isEnabled());
    EXPECT_FALSE(window->isNewFileAreaShown());
    // The texts come from the fixed-transcript model, not from the English words spoken into the
    // file, so two rows are expected whatever makeSpeech says.
    EXPECT_EQ(window->shownRows(), (QList<qint64>{0, 1}));
    const auto cell = [&](int row) {
        return window->proxy()->index(row, 0).data().toString();
    };
    EXPECT_EQ(cell(0), QStringLiteral("Bonjour à tous."));
    EXPECT_EQ(cell(1), QStringLiteral("Deuxième segment !"));
    // The new interview sits at index 1 of the popup, so one entry comes before it.
    EXPECT_EQ(window->popup(ViewControllerView::Popup::Interviews)->findData(QStringLiteral("Lundi")), 1);

    const QString path = m_files + QStringLiteral("/projet.quorvel");
    fakes.panels.nextSave = path;
    // The document is untitled, so saving asks the fake save panel, which answers `path`; the
    // writing finishes later, hence the wait on isWriting.
    ASSERT_TRUE(controller.saveDocument(session));
    ASSERT_TRUE(waitUntil([&] { return !session->isWriting(); }));
    const ProjectReadResult saved = readProjectFile(path);
    ASSERT_TRUE(saved) << saved.error.toStdString();
    ASSERT_EQ(saved.project->interviews.size(), 1);
    const Interview& interview = saved.project->interviews.first();
    EXPECT_EQ(interview.name, QStringLiteral("Lundi"));
    EXPECT_EQ(interview.model, QStringLiteral("speaking.bin"));
    EXPECT_EQ(interview.language, Language::fr);
    ASSERT_TRUE(interview.audioData.has_value());
    EXPECT_GT(interview.audioData->size(), 1000);
    ASSERT_EQ(saved.project->tiles.size(), 2);
    EXPECT_EQ(saved.project->tiles.at(0).interviewId, interview.id);
    EXPECT_EQ(saved.project->tiles.at(1).end, 324);
    EXPECT_TRUE(fakes.quiet());
}

TEST_F(NewInterviewFlowTest, AWordDocumentDroppedOnTheWindowBecomesOneRowPerParagraph)
{
    const QString docx = m_files + QStringLiteral("/notes d'entretien.docx");
    ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("interview-fr.docx")), docx));
    DocumentSession* session = nullptr;
    WorkspaceWindow* window = newProjectWindow(&session);
    ASSERT_NE(window, nullptr);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(docx)});
    // The window must accept the drag-enter event for the drop that follows to be taken.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    // No open panel is involved, so the test waits for the dialog itself; confirm then waits for
    // it to be Ready.
    ASSERT_TRUE(waitUntil([&] { return window->newInterviewDialog() != nullptr; }));
    // The dropped file is taken as chosen: no open panel.
    confirm(window, QStringLiteral("Notes"));
    // Seven rows come from the fixture document, one per paragraph.
    ASSERT_TRUE(waitUntil([&] { return window->shownRows().size() == 7 && !window->controller().isTranscribing(); }));
    EXPECT_EQ(session->content()->project()->tiles.size(), 7);
    EXPECT_EQ(window->countLabel()->text(), QStringLiteral("7"));
    EXPECT_EQ(session->content()->project()->interviews.first().name, QStringLiteral("Notes"));

    // A second drop while nothing runs opens the dialog again; closing it adds nothing.
    QDragEnterEvent enterAgain(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enterAgain);
    QDropEvent dropAgain(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &dropAgain);
    ASSERT_TRUE(waitUntil([&] { return isReady(window->newInterviewDialog()); }));
    // While the dialog is open the project already holds a second interview; rejecting the dialog
    // removes it again, leaving one interview and the seven rows.
    EXPECT_EQ(session->content()->project()->interviews.size(), 2);
    window->newInterviewDialog()->reject();
    EXPECT_EQ(session->content()->project()->interviews.size(), 1);
    EXPECT_EQ(window->shownRows().size(), 7);
}

} // namespace
