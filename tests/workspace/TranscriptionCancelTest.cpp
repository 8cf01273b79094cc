// A long interview transcribed by the document window's logic with the real job and engine: its
// tiles reach the table while the engine works, the progress says how long is left, and a cancel
// stops the engine and keeps what it had delivered.

#include "TranscribingDocument.h"
#include "support/TestWait.h"
#include "transcription/Transcript.h"
#include "transcription/TranscriptionTestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(TranscriptionCancel, TilesArriveWhileTheEngineWorksAndACancelKeepsThem)
{
    test::installModel(test::speakingModel(), QStringLiteral("bonjour.bin"));
    // Twenty minutes: forty 30-second windows of two segments each.
    test::TranscribingDocument doc(QStringLiteral("bonjour.bin"), test::silenceBytes(4), test::silenceBytes(20 * 60));
    doc.controller->interviewDialogFinished(&doc.content);

    ASSERT_TRUE(test::waitFor([&] { return doc.tilesOf(2).size() >= 4; }, 240000));
    // The first windows' tiles are in the table while the engine still has most of the audio to do.
    EXPECT_TRUE(doc.controller->isTranscribing());
    EXPECT_GT(doc.view.progress, 0.0);
    EXPECT_LT(doc.view.progress, 0.5);
    EXPECT_TRUE(doc.view.progressText.contains(QStringLiteral("% · "))) << doc.view.progressText.toStdString();
    EXPECT_TRUE(doc.view.progressText.endsWith(QStringLiteral(" left"))) << doc.view.progressText.toStdString();

    doc.controller->cancelTranscription();
    ASSERT_TRUE(test::waitFor([&] { return !doc.controller->isTranscribing(); }, 60000));
    const qsizetype kept = doc.tilesOf(2).size();
    EXPECT_GE(kept, 4) << "the tiles delivered before the cancel stay";
    EXPECT_LT(kept, 80) << "the engine stopped before the end of the audio";
    EXPECT_FALSE(doc.view.progressBar);
    EXPECT_TRUE(doc.view.statusMessages.contains(
        QStringLiteral("Transcription stopped: the tiles received so far stay in the project")));
    const Interview* stopped = doc.content.project()->interviewWithId(2);
    ASSERT_NE(stopped, nullptr) << "the interview stays";
    EXPECT_TRUE(stopped->audioData.has_value()) << "with its audio";

    // Nothing of the stopped run comes later.
    doc.controller->transcript()->waitUntilIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.tilesOf(2).size(), kept);
    // A cancel with nothing running is no fault and says nothing.
    doc.controller->cancelTranscription();
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.view.statusMessages.count(
                  QStringLiteral("Transcription stopped: the tiles received so far stay in the project")),
              1);
}

} // namespace
} // namespace quorvel
