// The document window while a long interview is transcribed: the Cancel button beside the
// progress (clicked, or Escape while it has the focus) and closing the window both stop the
// engine and keep the tiles it delivered.

#include "WorkspaceWindowFixture.h"
#include "support/TestWait.h"
#include "transcription/TranscriptionTestSupport.h"
#include "ui/TranscriptionProgress.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace quorvel {
namespace {

// Appends a twenty-minute interview and starts its transcription, as the new-interview dialog does.
qint64 startLongTranscription(test::OpenWindow& w, const SharedBytes& audio)
{
    Project p = w.project();
    const qint64 id = *p.lastID + 1;
    Interview added = test::interview(id, QStringLiteral("Long"));
    added.audioData = audio;
    added.model = QStringLiteral("bonjour.bin");
    added.language = Language::fr;
    p.interviews << added;
    p.lastID = id;
    w.content->setProject(p);
    w.window.controller().interviewDialogFinished(w.content.get());
    return id;
}

qsizetype tilesOf(const test::OpenWindow& w, qint64 interviewId)
{
    return std::count_if(w.project().tiles.cbegin(), w.project().tiles.cend(),
                         [&](const Tile& t) { return t.interviewId == interviewId; });
}

TEST(TranscriptionProgressWindow, EscapeOnCancelAndClosingTheWindowStopTheTranscription)
{
    test::installModel(test::speakingModel(), QStringLiteral("bonjour.bin"));
    const SharedBytes audio = test::silenceBytes(20 * 60); // eighty tiles if nothing stops it
    test::OpenWindow w;

    const qint64 first = startLongTranscription(w, audio);
    ASSERT_TRUE(test::waitFor([&] { return tilesOf(w, first) >= 2; }, 240000));
    QPushButton* cancel = w.window.transcriptionProgress()->cancelButton();
    EXPECT_TRUE(w.window.isProgressBarShown());
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_TRUE(w.window.transcriptionProgress()->bar()->text().startsWith(QStringLiteral("Transcription ")));
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Escape);
    ASSERT_TRUE(test::waitFor([&] { return !w.window.controller().isTranscribing(); }, 60000));
    EXPECT_FALSE(w.window.isProgressBarShown());
    EXPECT_LT(tilesOf(w, first), 80);
    EXPECT_GE(tilesOf(w, first), 2);

    // Closing under a running transcription asks first; declining keeps both going.
    const qint64 second = startLongTranscription(w, audio);
    ASSERT_TRUE(test::waitFor([&] { return tilesOf(w, second) >= 2; }, 240000));
    w.alerts.answer = false;
    EXPECT_FALSE(w.window.close());
    ASSERT_EQ(w.alerts.confirmations.size(), 1u);
    EXPECT_EQ(w.alerts.confirmations.back().button, QStringLiteral("Stop and Close"));
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_TRUE(w.window.controller().isTranscribing());

    // Accepting stops the engine; the window closes once the job's last tiles are in.
    w.alerts.answer = true;
    w.window.close();
    ASSERT_TRUE(test::waitFor([&] { return !w.window.isVisible(); }, 60000));
    EXPECT_FALSE(w.window.controller().isTranscribing());
    EXPECT_GE(tilesOf(w, second), 2);
    EXPECT_LT(tilesOf(w, second), 80);
    EXPECT_EQ(w.alerts.confirmations.size(), 2u);
}

} // namespace
} // namespace quorvel
