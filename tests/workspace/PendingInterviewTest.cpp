// The newest interview left without a transcript: the document window says so and offers to
// transcribe it now or to remove it, instead of a new-interview dialog that refuses every file.

#include "TranscribingDocument.h"
#include "platform/HttpClient.h"
#include "support/RecordingAlerts.h"
#include "support/TestWait.h"
#include "transcription/GladiaClient.h"
#include "transcription/Transcript.h"
#include "transcription/TranscriptionTestSupport.h"
#include "workspace/PendingInterview.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::interview;
using test::tile;

// The window's logic over a project of the given interviews and tiles.
struct Window {
    explicit Window(const Project& project)
    {
        content.setProject(project);
        content.setDefaults(prefs);
        controller = std::make_shared<ViewController>(view, &prefs);
        controller->viewDidLoad();
        controller->setRepresentedObject(&content, &undo);
    }
    test::MemoryPreferences prefs;
    UndoManager undo;
    test::RecordingView view;
    Content content{std::optional<Project>(Project{})};
    std::shared_ptr<ViewController> controller;
};

TEST(PendingInterview, TheBarShowsWhileTheNewestInterviewHasNoTile)
{
    const SharedBytes audio(QByteArray("recording"));
    Interview withAudio = interview(2, QStringLiteral("Deuxième"));
    withAudio.audioData = audio;
    Interview withText = interview(2, QStringLiteral("Deuxième"));
    withText.textData = SharedBytes(QByteArray("docx"));
    const Interview first = interview(1, QStringLiteral("Premier"));
    const Tile ofFirst = tile(1, 0, 100, QStringLiteral("bonjour"));
    struct Case {
        const char* what;
        QList<Interview> interviews;
        QList<Tile> tiles;
        std::optional<qint64> lastID;
        QString bar;
        bool canTranscribe;
    };
    const QString pending = QStringLiteral("Deuxième has no transcript yet");
    const Case cases[] = {
        {"no interview", {}, {}, std::nullopt, QString(), false},
        {"the newest has its tiles", {first}, {ofFirst}, 1, QString(), false},
        {"the newest has none, with its audio", {first, withAudio}, {ofFirst}, 2, pending, true},
        {"the newest has none, with its Word text", {first, withText}, {ofFirst}, 2, pending, true},
        {"the only interview has none", {withAudio}, {}, 2, pending, true},
        // Nothing to transcribe, or tiles would go to another id: removing it is all there is.
        {"the newest has neither audio nor text", {first, interview(2, QStringLiteral("Deuxième"))}, {ofFirst}, 2, pending, false},
        {"the newest is not the id tiles go to", {first, withAudio}, {ofFirst}, 5, pending, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project project;
        project.interviews = c.interviews;
        project.tiles = c.tiles;
        project.lastID = c.lastID;
        Window w(project);
        EXPECT_EQ(w.view.pendingBar, c.bar);
        EXPECT_EQ(w.view.pendingCanTranscribe, c.canTranscribe);
    }
}

TEST(PendingInterview, TranscribeNowFillsItWithItsModelOrAnotherThatIsThere)
{
    test::installModel(test::speakingModel(), QStringLiteral("bonjour.bin"));
    test::TranscribingDocument doc(QStringLiteral("bonjour.bin"), test::silenceBytes(4), test::silenceBytes(3));
    ASSERT_EQ(doc.view.pendingBar, QStringLiteral("Nouveau has no transcript yet"));
    {
        // Its own model was deleted and no other is preferred: the user hears why nothing starts.
        Project p = *doc.content.project();
        p.interviews[1].model = QStringLiteral("gone.bin");
        doc.content.setProject(p);
        doc.prefs.remove(prefs::model);
        test::RecordingAlerts alerts;
        doc.controller->transcribePendingInterview();
        EXPECT_FALSE(doc.controller->isTranscribing());
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].first, QStringLiteral("No speech model can transcribe “Nouveau”."));
        EXPECT_EQ(doc.content.project()->interviews[1].model, QStringLiteral("gone.bin"));
    }

    // The preferred model is there: it transcribes, and the interview names it from now on.
    doc.prefs.setString(prefs::model, QStringLiteral("bonjour.bin"));
    doc.controller->transcribePendingInterview();
    EXPECT_TRUE(doc.controller->isTranscribing());
    EXPECT_EQ(doc.view.pendingBar, QString()) << "no bar while it runs";
    ASSERT_TRUE(test::waitFor([&] { return !doc.controller->isTranscribing(); }, 120000));
    const QList<Tile> tiles = doc.tilesOf(2);
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0].text, QStringLiteral("Bonjour à tous."));
    EXPECT_EQ(doc.content.project()->interviews[1].model, QStringLiteral("bonjour.bin"));
    EXPECT_EQ(doc.tilesOf(1).size(), 1);
    EXPECT_EQ(doc.view.pendingBar, QString());
}

// Abandoning a fresh interview's cloud transcription removes the interview (the user still has
// the file); abandoning a stored one must not take its recording along.
TEST(PendingInterview, ACloudFailureOfTranscribeNowKeepsTheInterview)
{
    GladiaClient noKey([] { return std::optional<QString>(); });
    CloudTranscriber::install(&noKey);
    for (const bool fromTheBar : {false, true}) {
        SCOPED_TRACE(fromTheBar ? "transcribe now" : "the new-interview dialog");
        test::TranscribingDocument doc(QStringLiteral("GladIA.bin"), test::silenceBytes(1), test::silenceBytes(1));
        if (fromTheBar)
            doc.controller->transcribePendingInterview();
        else
            doc.controller->interviewDialogFinished(&doc.content);
        ASSERT_TRUE(test::waitFor([&] { return !doc.controller->isTranscribing() && !doc.view.running; }));
        QCoreApplication::processEvents();
        const Interview* second = doc.content.project()->interviewWithId(2);
        EXPECT_EQ(second != nullptr, fromTheBar);
        EXPECT_EQ(doc.view.pendingBar, fromTheBar ? QStringLiteral("Nouveau has no transcript yet") : QString());
    }
    CloudTranscriber::install(nullptr);
    replaceSharedHTTPSession(nullptr);
}

TEST(PendingInterview, RemoveAsksFirstAndOneUndoBringsItBack)
{
    test::TranscribingDocument doc(QStringLiteral("bonjour.bin"), test::silenceBytes(1), test::silenceBytes(2));
    const SharedBytes audio = *doc.content.project()->interviews[1].audioData;
    {
        test::RecordingAlerts no(false);
        doc.controller->removePendingInterview();
        ASSERT_EQ(no.confirmations.size(), 1u);
        EXPECT_EQ(no.confirmations[0].first, QStringLiteral("Remove interview ?"));
        EXPECT_EQ(doc.content.project()->interviews.size(), 2);
        EXPECT_FALSE(doc.undo.canUndo());
    }
    {
        test::RecordingAlerts yes(true);
        doc.controller->removePendingInterview();
    }
    ASSERT_EQ(doc.content.project()->interviews.size(), 1);
    EXPECT_EQ(doc.view.pendingBar, QString());
    EXPECT_EQ(doc.view.titles[ViewControllerView::Popup::Interviews], (QStringList{QString(), QStringLiteral("Ancien")}));

    ASSERT_TRUE(doc.undo.canUndo());
    doc.undo.undo();
    ASSERT_EQ(doc.content.project()->interviews.size(), 2);
    EXPECT_TRUE(doc.content.project()->interviews[1].audioData->view() == audio.view());
    EXPECT_EQ(doc.view.pendingBar, QStringLiteral("Nouveau has no transcript yet"));
    EXPECT_EQ(doc.view.titles[ViewControllerView::Popup::Interviews].size(), 3);
}

TEST(PendingInterview, RemovingTheOnlyInterviewShowsTheFirstInterviewAreaAgain)
{
    Project project;
    Interview only = interview(1, QStringLiteral("Seul"));
    only.audioData = SharedBytes(QByteArray("recording"));
    project.interviews = {only};
    project.lastID = 1;
    Window w(project);
    EXPECT_FALSE(w.view.newFileArea);
    test::RecordingAlerts yes(true);
    w.controller->removePendingInterview();
    EXPECT_TRUE(w.content.project()->interviews.isEmpty());
    EXPECT_TRUE(w.view.newFileArea);
    EXPECT_FALSE(w.view.filterBar);
    w.undo.undo();
    EXPECT_EQ(w.content.project()->interviews.size(), 1);
    EXPECT_FALSE(w.view.newFileArea);
    EXPECT_TRUE(w.view.filterBar);
}

} // namespace
} // namespace quorvel
