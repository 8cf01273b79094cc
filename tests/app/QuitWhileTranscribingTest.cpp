// Quitting while a document window transcribes: the user is asked first; "no" keeps everything
// open and running, "yes" stops the engine, waits for it, and writes the tiles it delivered
// before the application ends.

#include "app/AppDelegate.h"
#include "app/AppFakes.h"
#include "app/DocumentController.h"
#include "document/ProjectFile.h"
#include "support/TestSupport.h"
#include "transcription/TranscriptionTestSupport.h"
#include "ui/PendingInterviewBar.h"
#include "ui/WorkspaceWindow.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A window whose transcription, once told to stop, delivers a last tile a moment later and ends,
// as the engine's queued calls do.
class TranscribingWindow final : public DocumentWindow {
public:
    void setRepresentedObject(std::shared_ptr<Content> content) override
    {
        m_content = std::move(content);
        m_content->setUndoManager(undoManager());
    }
    bool isTranscribing() const override { return running; }
    void stopTranscription() override
    {
        ++stops;
        QTimer::singleShot(150, this, [this] {
            Project p = *m_content->project();
            p.tiles << Tile{.interviewId = 0, .start = 500, .end = 800, .text = QStringLiteral("dernière")};
            m_content->setProject(p);
            running = false;
        });
    }
    bool running = true;
    int stops = 0;

private:
    std::shared_ptr<Content> m_content;
};

Project oneInterview()
{
    Project p;
    Interview i;
    i.id = 0;
    i.name = QStringLiteral("Alice");
    i.audioData = SharedBytes(QByteArray(5000, '\x07'));
    p.interviews << i;
    p.tiles << Tile{.interviewId = 0, .start = 0, .end = 300, .text = QStringLiteral("première")};
    p.lastID = 0;
    return p;
}

struct Opened {
    Opened()
    {
        path = freshDir() + QStringLiteral("/running.quorvel");
        EXPECT_TRUE(writeProjectFile(oneInterview(), path));
        controller.setAutosaveDelay(60000);
        controller.setWindowFactory([this] { return window = new TranscribingWindow; });
        QObject::connect(&controller, &DocumentController::shouldTerminate, [this] { ++terminated; });
        bool done = false;
        controller.openDocument(path, [&](DocumentSession*) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
    }
    QStringList tilesInTheFile() const
    {
        QStringList texts;
        for (const Tile& t : readProjectFile(path).project.value_or(Project{}).tiles)
            texts << t.text;
        return texts;
    }
    QString path;
    DocumentController controller;
    TranscribingWindow* window = nullptr;
    int terminated = 0;
};

} // namespace

TEST(QuitWhileTranscribing, NoKeepsEverythingOpenAndYesWritesTheLastTilesBeforeQuitting)
{
    InstalledFakes fakes;
    Opened o;
    ASSERT_NE(o.window, nullptr);

    fakes.alerts.answer = false;
    EXPECT_FALSE(o.controller.terminate());
    ASSERT_EQ(fakes.alerts.confirmations.size(), 1u);
    EXPECT_EQ(fakes.alerts.confirmations[0].first, QStringLiteral("A transcription is running. Stop it and quit?"));
    EXPECT_EQ(fakes.alerts.confirmations[0].second, QStringLiteral("The tiles received so far stay in the project."));
    EXPECT_EQ(o.window->stops, 0);
    EXPECT_TRUE(o.window->isVisible());
    EXPECT_EQ(o.terminated, 0);
    EXPECT_EQ(o.controller.documents().size(), 1);

    fakes.alerts.answer = true;
    EXPECT_TRUE(o.controller.terminate());
    EXPECT_EQ(o.window->stops, 1);
    EXPECT_FALSE(o.window->isTranscribing()) << "quitting waited for the engine";
    EXPECT_EQ(o.terminated, 1);
    EXPECT_EQ(fakes.alerts.confirmations.size(), 2u) << "asked once more";
    EXPECT_EQ(o.tilesInTheFile(), (QStringList{QStringLiteral("première"), QStringLiteral("dernière")}));
    ASSERT_TRUE(waitUntil([&] { return o.controller.documents().isEmpty(); }));
}

// The end of the desktop session, and an application ended from outside, leave no say: the
// transcription stops without a question, and its tiles are written all the same.
TEST(QuitWhileTranscribing, WithoutASayTheTranscriptionStopsAndItsTilesAreWritten)
{
    for (const bool sessionEnds : {true, false}) {
        SCOPED_TRACE(sessionEnds ? "the session ends" : "the application ends");
        InstalledFakes fakes;
        Opened o;
        ASSERT_NE(o.window, nullptr);
        if (sessionEnds) {
            EXPECT_TRUE(o.controller.commitData(false));
            EXPECT_TRUE(o.window->isVisible()) << "the session closes the windows itself";
        } else {
            EXPECT_TRUE(o.controller.terminateWithoutAsking());
        }
        EXPECT_TRUE(fakes.quiet());
        EXPECT_EQ(o.window->stops, 1);
        EXPECT_EQ(o.tilesInTheFile(), (QStringList{QStringLiteral("première"), QStringLiteral("dernière")}));
    }
}

// Given a say, the session may be asked to wait for the transcription.
TEST(QuitWhileTranscribing, TheSessionMayBeAskedToGoOn)
{
    InstalledFakes fakes;
    Opened o;
    fakes.alerts.answer = false;
    EXPECT_FALSE(o.controller.commitData(true));
    EXPECT_EQ(fakes.alerts.confirmations.size(), 1u);
    EXPECT_EQ(o.window->stops, 0);
    EXPECT_TRUE(o.window->isTranscribing());
    EXPECT_EQ(o.tilesInTheFile(), QStringList{QStringLiteral("première")});
}

// The whole application: a long interview transcribed from the window's bar, then Quit.
TEST(QuitWhileTranscribing, TheApplicationAsksStopsTheEngineAndWritesItsTilesBeforeItEnds)
{
    installModel(speakingModel(), QStringLiteral("bonjour.bin"));
    const QString path = freshDir() + QStringLiteral("/long.quorvel");
    {
        Project p;
        Interview i;
        i.id = 0;
        i.name = QStringLiteral("Long");
        i.audioData = silenceBytes(20 * 60);
        i.model = QStringLiteral("bonjour.bin");
        i.language = Language::fr;
        p.interviews << i;
        p.lastID = 0;
        ASSERT_TRUE(writeProjectFile(p, path));
    }
    QDir(DocumentSession::recoveryFolder()).removeRecursively();
    AppDelegate delegate;
    delegate.applicationWillFinishLaunching();
    InstalledFakes fakes; // after the desktop ones, so nothing modal can block the test
    fakes.alerts.answer = true;
    delegate.applicationDidFinishLaunching({path});
    DocumentController* c = delegate.documentController();
    ASSERT_TRUE(waitUntil([&] { return c->documents().size() == 1 && c->windowFor(c->documents().constFirst()); }));
    DocumentSession* s = c->documents().constFirst();
    auto* window = qobject_cast<WorkspaceWindow*>(c->windowFor(s));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->pendingInterviewBar()->isVisible());

    window->pendingInterviewBar()->transcribeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return s->content()->project()->tiles.size() >= 2; }, 240000));
    const qsizetype seen = s->content()->project()->tiles.size();

    bool timedOut = false;
    QTimer::singleShot(0, window, [window] { window->quitAction()->trigger(); });
    const int status = runApplication(120000, &timedOut);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(fakes.alerts.confirmations.size(), 1u);
    EXPECT_EQ(fakes.alerts.confirmations[0].first, QStringLiteral("A transcription is running. Stop it and quit?"));

    const Project written = readProjectFile(path).project.value_or(Project{});
    EXPECT_GE(written.tiles.size(), seen) << "every tile delivered before the quit is in the file";
    EXPECT_LT(written.tiles.size(), 80) << "the engine stopped before the end of the audio";
    for (const Tile& t : written.tiles)
        EXPECT_EQ(t.interviewId, 0);
    ASSERT_EQ(written.interviews.size(), 1);
    EXPECT_TRUE(written.interviews[0].audioData.has_value());
}
