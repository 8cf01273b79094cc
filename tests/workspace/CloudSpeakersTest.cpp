// A cloud transcription that tells the voices apart, from the document window, with the real
// Gladia client talking to a service on this machine: the new interview's tiles get the
// speakers of their voices, and the voices beyond the interview's speakers join it.

#include "TranscribingDocument.h"
#include "platform/Preferences.h"
#include "support/LocalHttpServer.h"
#include "support/RecordingAlerts.h"
#include "support/TestWait.h"
#include "transcription/GladiaClient.h"
#include "transcription/TranscriptionTestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(CloudSpeakers, TheNewInterviewsTilesGetTheirVoicesAndTheExtraVoicesJoinIt)
{
    test::LocalHttpServer service;
    test::LocalHttpServer::Route route;
    route.body = R"({"prediction_raw":{"transcription":[
        {"time_begin":0,"time_end":1,"transcription":"Bonjour","speaker":"speaker_0"},
        {"time_begin":1,"time_end":2,"transcription":"Salut","speaker":"speaker_1"},
        {"time_begin":2,"time_end":3,"transcription":"Et moi","speaker":"speaker_2"},
        {"time_begin":3,"time_end":4,"transcription":"Encore","speaker":"speaker_0"}]}})";
    route.contentType = "application/json";
    service.route(QString::fromLatin1(GladiaClient::transcriptionPath), route);
    Preferences::standard().setString(prefs::gladiaBaseURL, service.base() + QStringLiteral("/"));
    GladiaClient gladia([] { return std::optional<QString>(QStringLiteral("key")); }, [] { return true; });
    CloudTranscriber::install(&gladia);
    test::RecordingAlerts alerts;

    test::TranscribingDocument doc(QStringLiteral("GladIA.bin"), test::silenceBytes(1), test::silenceBytes(2));
    doc.controller->interviewDialogFinished(&doc.content);
    ASSERT_TRUE(test::waitFor([&] { return !doc.controller->isTranscribing(); }));
    EXPECT_TRUE(alerts.alerts.empty());

    const Interview* added = doc.content.project()->interviewWithId(2);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->speakerList(), (QList<Speaker>{{1, QStringLiteral("Speaker 1")}, {2, QStringLiteral("Speaker 2")},
                                                    {3, QStringLiteral("Speaker 3")}}));
    QList<std::optional<qint64>> speakers;
    for (const Tile& tile : doc.tilesOf(2))
        speakers << tile.speaker;
    EXPECT_EQ(speakers, (QList<std::optional<qint64>>{1, 2, 3, 1}));
    EXPECT_FALSE(doc.content.project()->interviewWithId(1)->speakers) << "the older interview is left alone";
    EXPECT_FALSE(doc.tilesOf(1).constFirst().speaker);

    CloudTranscriber::install(nullptr);
    Preferences::standard().remove(prefs::gladiaBaseURL);
}

} // namespace
} // namespace quorvel
