// A cloud transcription stopped from the document window, with the real Gladia client talking
// to a service on this machine: the request is abandoned, the interview stays with its audio and
// the window is free again, offering to transcribe it later.

#include "TranscribingDocument.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "support/LocalHttpServer.h"
#include "support/RecordingAlerts.h"
#include "support/TestWait.h"
#include "transcription/GladiaClient.h"
#include "transcription/TranscriptionTestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(CloudTranscriptionCancel, AStopKeepsTheInterviewWithItsAudioAndFreesTheWindow)
{
    const QString path = QString::fromLatin1(GladiaClient::transcriptionPath);
    struct Case {
        const char* what;
        bool slowUpload;
        int delayMs;
        double seconds; // of audio: a long one is still going up when the stop comes
    };
    const Case cases[] = {
        {"during the upload", true, 0, 30 * 60},
        {"while the service works", false, 120000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LocalHttpServer service;
        test::LocalHttpServer::Route route;
        route.body = R"({"prediction_raw":{"transcription":[{"time_begin":0,"time_end":1,"transcription":"trop tard"}]}})";
        route.contentType = "application/json";
        route.slowUpload = c.slowUpload;
        route.delayMs = c.delayMs;
        service.route(path, route);
        Preferences::standard().setString(prefs::gladiaBaseURL, service.base() + QStringLiteral("/"));
        GladiaClient gladia([] { return std::optional<QString>(QStringLiteral("key")); });
        CloudTranscriber::install(&gladia);
        test::RecordingAlerts alerts;

        const SharedBytes audio = test::silenceBytes(c.seconds);
        test::TranscribingDocument doc(QStringLiteral("GladIA.bin"), test::silenceBytes(1), audio);
        doc.controller->interviewDialogFinished(&doc.content);
        EXPECT_TRUE(doc.controller->isTranscribing());
        EXPECT_TRUE(doc.view.overlay) << "the cloud's waiting overlay";
        if (c.slowUpload)
            ASSERT_TRUE(test::waitFor([&] { return service.started().size() == 1; }));
        else
            ASSERT_TRUE(test::waitFor([&] { return service.received().size() == 1; }));
        EXPECT_EQ(doc.view.pendingBar, QString()) << "no bar while it runs";

        doc.controller->cancelTranscription();
        ASSERT_TRUE(test::waitFor([&] { return !doc.controller->isTranscribing(); }));
        EXPECT_FALSE(doc.view.running);
        EXPECT_FALSE(doc.view.progressBar);
        EXPECT_FALSE(doc.view.overlay);
        EXPECT_FALSE(doc.view.activity);
        const Interview* kept = doc.content.project()->interviewWithId(2);
        ASSERT_NE(kept, nullptr) << "the interview stays";
        ASSERT_TRUE(kept->audioData.has_value());
        EXPECT_TRUE(kept->audioData->view() == audio.view()) << "with its audio";
        EXPECT_TRUE(doc.tilesOf(2).isEmpty());
        EXPECT_EQ(doc.view.pendingBar, QStringLiteral("Nouveau has no transcript yet"));
        EXPECT_TRUE(doc.view.pendingCanTranscribe);
        EXPECT_TRUE(alerts.alerts.empty()) << "a stop the user asked for is no error";

        // The service hears nothing more of it.
        ASSERT_TRUE(test::waitFor([&] { return service.openConnections() == 0; }, 60000));
        QCoreApplication::processEvents();
        EXPECT_EQ(service.started().size(), 1);
        EXPECT_EQ(service.received().size(), c.slowUpload ? 0 : 1);
        EXPECT_TRUE(doc.tilesOf(2).isEmpty());

        CloudTranscriber::install(nullptr);
        Preferences::standard().remove(prefs::gladiaBaseURL);
        replaceSharedHTTPSession(nullptr);
    }
}

} // namespace
} // namespace quorvel
