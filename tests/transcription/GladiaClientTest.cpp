#include "transcription/GladiaClient.h"
#include "transcription/Transcript.h"

#include "TranscriptionTestSupport.h"
#include "platform/Alerts.h"
#include "platform/HttpClient.h"
#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "support/LocalHttpServer.h"
#include "support/RecordingAlerts.h"
#include "support/TestSupport.h"
#include "support/TestWait.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::LocalHttpServer;

namespace {

const QString kKey = QStringLiteral("k3y-S3CRET-7f");
const QString kPath = QString::fromLatin1(GladiaClient::transcriptionPath);

struct Part {
    QByteArray disposition, contentType, body;
};

// The parts of a multipart/form-data body, in order.
QList<Part> partsOf(const LocalHttpServer::Request& request)
{
    QByteArray type = request.header("Content-Type");
    QByteArray boundary = type.mid(type.indexOf("boundary=") + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QList<Part> parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = request.body.indexOf(delimiter);
    while (at >= 0) {
        const qsizetype start = at + delimiter.size();
        if (request.body.mid(start, 2) == "--")
            break;
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        const QByteArray raw = request.body.mid(start + 2, next - start - 2);
        const qsizetype split = raw.indexOf("\r\n\r\n");
        Part part;
        for (const QByteArray& line : raw.left(split).split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-disposition:"))
                part.disposition = l.mid(20).trimmed();
            else if (l.toLower().startsWith("content-type:"))
                part.contentType = l.mid(13).trimmed();
        }
        part.body = raw.mid(split + 4);
        parts << part;
        at = next + 2;
    }
    return parts;
}

QByteArray audioBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

class Gladia : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tmpOverride = std::make_unique<test::TemporaryFolderOverride>(QStringLiteral("gladia tmp"));
        m_tmp = m_tmpOverride->path();
        Preferences::standard().setString(prefs::gladiaBaseURL, server.base() + QStringLiteral("/"));
    }
    void TearDown() override
    {
        Preferences::standard().remove(prefs::gladiaBaseURL);
        replaceSharedHTTPSession(nullptr);
        m_tmpOverride.reset();
    }

    void answer(const QByteArray& body, int status = 200)
    {
        LocalHttpServer::Route route;
        route.status = status;
        route.body = body;
        route.contentType = "application/json";
        server.route(kPath, route);
    }

    // Runs one transcription to its end, then lets the posted alerts show.
    void run(const QByteArray& audio, std::optional<QString> key = kKey)
    {
        GladiaClient client([key] { return key; });
        client.transcribeWithGladia(42, SharedBytes(audio), delegate.get());
        ASSERT_TRUE(test::waitFor([&] {
            const QStringList k = delegate->kinds();
            return k.contains(QStringLiteral("finish")) || k.contains(QStringLiteral("cancel"));
        }));
        QCoreApplication::processEvents();
    }

    QStringList kindsAndAlert() const
    {
        QStringList out = delegate->kinds();
        for (const auto& a : alerts.alerts)
            out << a.first;
        return out;
    }

    LocalHttpServer server;
    test::RecordingAlerts alerts;
    std::unique_ptr<test::RecordingDelegate> delegate = std::make_unique<test::RecordingDelegate>();
    std::unique_ptr<test::TemporaryFolderOverride> m_tmpOverride;
    QString m_tmp;
};

} // namespace

TEST_F(Gladia, UploadsTheAudioAsTheServiceExpectsAndDeliversTheTiles)
{
    answer(R"({"prediction_raw":{"transcription":[
        {"time_begin":1.25,"time_end":3.5,"transcription":"  Bonjour à tous. "},
        {"time_begin":3.5,"time_end":7.019,"transcription":"Deuxième"},
        {"time_begin":0,"time_end":0,"transcription":""}]}})");
    const QByteArray audio = audioBytes(300000);
    test::LogCapture log;
    run(audio);

    ASSERT_EQ(server.received().size(), 1);
    const LocalHttpServer::Request request = server.received().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kPath);
    QList<QByteArray> ours;
    for (const auto& [name, value] : request.headers)
        if (QList<QByteArray>{"content-type", "accept", "x-gladia-key"}.contains(name.toLower()))
            ours << name.toLower();
    EXPECT_EQ(ours, (QList<QByteArray>{"content-type", "accept", "x-gladia-key"}));
    EXPECT_TRUE(request.header("Content-Type").startsWith("multipart/form-data; boundary="));
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("x-gladia-key"), kKey.toUtf8());

    const QList<Part> parts = partsOf(request);
    ASSERT_EQ(parts.size(), 3);
    const QRegularExpression audioDisposition(QStringLiteral(
        R"(^form-data; name="audio"; filename="[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\.m4a"$)"));
    EXPECT_TRUE(audioDisposition.match(QString::fromLatin1(parts[0].disposition)).hasMatch()) << parts[0].disposition.toStdString();
    EXPECT_EQ(parts[0].contentType, "audio/x-m4a");
    EXPECT_TRUE(parts[0].body == audio);
    EXPECT_EQ(parts[1].disposition, R"(form-data; name="toggle_diarization")");
    EXPECT_TRUE(parts[1].contentType.isEmpty());
    EXPECT_EQ(parts[1].body, "false");
    EXPECT_EQ(parts[2].disposition, R"(form-data; name="output_format")");
    EXPECT_EQ(parts[2].body, "json");

    EXPECT_EQ(delegate->kinds(), (QStringList{QStringLiteral("start"), QStringLiteral("tile"), QStringLiteral("tile"),
                                             QStringLiteral("tile"), QStringLiteral("finish")}));
    const auto events = delegate->events();
    const struct {
        qint64 start, end;
        QString text;
    } expected[] = {{125, 450, QStringLiteral("  Bonjour à tous. ")}, {350, 801, QStringLiteral("Deuxième")}, {0, 100, QString()}};
    for (int i = 0; i < 3; ++i) {
        const Tile& t = events[i + 1].tile;
        EXPECT_EQ(t.interviewId, 42);
        EXPECT_EQ(t.start, expected[i].start) << i;
        EXPECT_EQ(t.end, expected[i].end) << i;
        EXPECT_EQ(t.text, expected[i].text);
        EXPECT_FALSE(t.starred);
        EXPECT_FALSE(t.notes || t.done);
        EXPECT_TRUE(t.tags.isEmpty());
        EXPECT_EQ(events[i + 1].progress, 1.0);
    }
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Succesfully uploaded")));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("get 3 TILES")));
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(kKey)) << line.toStdString();
    EXPECT_TRUE(QDir(m_tmp).isEmpty()) << "the upload file stays behind";
}

// Each answer that is not a transcription, with how the transcription ends and the alert shown.
TEST_F(Gladia, AnswersThatAreNotTranscriptionsEndWithTheirAlert)
{
    struct Case {
        const char* what;
        LocalHttpServer::Route route;
        QStringList expected; // delegate calls, then alert titles
        QString message;      // empty: any non-empty message
    };
    auto json = [](const QByteArray& body, int status = 200) {
        LocalHttpServer::Route r;
        r.status = status;
        r.body = body;
        r.contentType = "application/json";
        return r;
    };
    LocalHttpServer::Route hangUp;
    hangUp.hangUp = true;
    const QString start = QStringLiteral("start"), cancel = QStringLiteral("cancel"), finish = QStringLiteral("finish");
    const QList<Case> cases = {
        {"empty transcription", json(R"({"prediction_raw":{"transcription":[]}})"), {start, finish, QStringLiteral("GLADIA ERROR 05")},
         QStringLiteral("no tile in transcription")},
        // A refused key: the status is not looked at, the answer has no prediction.
        {"no prediction_raw", json(R"({"message": "Invalid key", "statusCode": 401})", 401),
         {start, cancel, QStringLiteral("GLADIA ERROR 03")}, QStringLiteral(R"({"message":"Invalid key","statusCode":401})")},
        {"prediction_raw not an object", json(R"({"prediction_raw":[1]})"), {start, cancel, QStringLiteral("GLADIA ERROR 03")}, {}},
        {"no transcription", json(R"({"prediction_raw":{"language":"fr"}})"), {start, cancel, QStringLiteral("GLADIA ERROR 04")},
         QStringLiteral("no transcription in prediction_raw")},
        {"transcription not an array", json(R"({"prediction_raw":{"transcription":"Bonjour"}})"),
         {start, cancel, QStringLiteral("GLADIA ERROR 04")}, QStringLiteral("no transcription in prediction_raw")},
        {"invalid JSON", json(R"({"prediction_raw":{"transcription":[)"), {start, cancel, QStringLiteral("GLADIA ERROR 02")}, {}},
        {"no body", json({}), {start, cancel, QStringLiteral("GLADIA ERROR 02")},
         QStringLiteral("The Gladia service sent an empty answer.")},
        {"JSON but not an object", json(R"(["prediction_raw"])"), {start, cancel, QStringLiteral("GLADIA ERROR 02")},
         QStringLiteral("The Gladia answer is not a JSON object.")},
        {"a bare fragment", json(R"("busy")"), {start, cancel, QStringLiteral("GLADIA ERROR 02")},
         QStringLiteral("The Gladia answer is not a JSON object.")},
        {"connection closed without an answer", hangUp, {start, cancel, QStringLiteral("GLADIA ERROR 01")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.route(kPath, c.route);
        delegate = std::make_unique<test::RecordingDelegate>();
        alerts.alerts.clear();
        test::LogCapture log;
        run(audioBytes(1000));
        EXPECT_EQ(kindsAndAlert(), c.expected);
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].button, QStringLiteral("OK"));
        if (c.message.isEmpty())
            EXPECT_FALSE(alerts.alerts[0].second.isEmpty());
        else
            EXPECT_EQ(alerts.alerts[0].second, c.message);
        EXPECT_FALSE(alerts.alerts[0].second.contains(kKey));
        for (const QString& line : log.lines())
            EXPECT_FALSE(line.contains(kKey)) << line.toStdString();
        EXPECT_TRUE(QDir(m_tmp).isEmpty()) << "the upload file stays behind";
    }
}

TEST_F(Gladia, ASlowAnswerRunsIntoTheClientsTimeOut)
{
    replaceSharedHTTPSession(std::make_unique<HttpClient>(HttpClient::Configuration{300, 300}));
    LocalHttpServer::Route slow;
    slow.body = R"({"prediction_raw":{"transcription":[{"time_begin":0,"time_end":1,"transcription":"late"}]}})";
    slow.delayMs = 3000;
    server.route(kPath, slow);
    run(audioBytes(1000));
    EXPECT_EQ(kindsAndAlert(), (QStringList{QStringLiteral("start"), QStringLiteral("cancel"), QStringLiteral("GLADIA ERROR 01")}));
    EXPECT_TRUE(QDir(m_tmp).isEmpty());
}

TEST_F(Gladia, OnlyAMissingKeyStopsTheRequest)
{
    answer(R"({"prediction_raw":{"transcription":[]}})");
    run(audioBytes(10), std::nullopt);
    EXPECT_EQ(kindsAndAlert(), (QStringList{QStringLiteral("start"), QStringLiteral("cancel")}));
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_TRUE(QDir(m_tmp).isEmpty());

    delegate = std::make_unique<test::RecordingDelegate>();
    alerts.alerts.clear();
    run(audioBytes(10), QString());
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_TRUE(server.received()[0].hasHeader("x-gladia-key"));
    EXPECT_EQ(server.received()[0].header("x-gladia-key"), QByteArray());
    EXPECT_EQ(delegate->kinds(), (QStringList{QStringLiteral("start"), QStringLiteral("finish")}));
}

TEST_F(Gladia, MalformedSegmentsAreSkippedAndCounted)
{
    answer(R"({"prediction_raw":{"transcription":[
        {"time_begin":"1","time_end":2,"transcription":"begin as text"},
        {"time_end":2,"transcription":"no begin"},
        {"time_begin":1,"time_end":2,"transcription":7},
        {"time_begin":1,"time_end":2},
        "not an object",
        {"time_begin":1e300,"time_end":2,"transcription":"out of range"},
        {"time_begin":-0.019,"time_end":2.999,"transcription":"kept"}]}})");
    test::LogCapture log;
    run(audioBytes(10));
    ASSERT_EQ(delegate->kinds(), (QStringList{QStringLiteral("start"), QStringLiteral("tile"), QStringLiteral("finish")}));
    const Tile tile = delegate->events()[1].tile;
    EXPECT_EQ(tile.text, QStringLiteral("kept"));
    EXPECT_EQ(tile.start, -1); // truncated toward zero
    EXPECT_EQ(tile.end, 399);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("get 1 TILES, 6 malformed segments skipped")));
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(Gladia, AudioAboveTheInMemoryLimitStreamsFromTheFileUnchanged)
{
    answer(R"({"prediction_raw":{"transcription":[]}})");
    const QByteArray audio = audioBytes(GladiaClient::inMemoryBodyLimit + 1);
    run(audio);
    ASSERT_EQ(server.received().size(), 1);
    const QList<Part> parts = partsOf(server.received()[0]);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[0].body == audio);
    EXPECT_TRUE(QDir(m_tmp).isEmpty());
}

TEST_F(Gladia, TheJobSendsCloudInterviewsToTheInstalledClient)
{
    answer(R"({"prediction_raw":{"transcription":[{"time_begin":0.5,"time_end":1,"transcription":"Salut"}]}})");
    GladiaClient client([] { return std::optional<QString>(kKey); });
    CloudTranscriber::install(&client);
    Transcript job;
    job.setDelegate(delegate.get());
    Interview interview;
    interview.id = 9;
    interview.model = QStringLiteral("GladIA.bin");
    interview.audioData = SharedBytes(audioBytes(500));
    job.transcribeInterview(interview);
    const bool ended = test::waitFor([&] { return delegate->kinds().contains(QStringLiteral("finish")); });
    CloudTranscriber::install(nullptr);
    ASSERT_TRUE(ended);
    ASSERT_EQ(delegate->kinds().size(), 3);
    EXPECT_EQ(delegate->events()[1].tile.interviewId, 9);
    EXPECT_EQ(delegate->events()[1].tile.start, 50);
    EXPECT_EQ(delegate->events()[1].tile.end, 200);
}

TEST_F(Gladia, AnAddressInTheClearElsewhereIsRefusedBeforeAnythingIsSent)
{
    answer(R"({"prediction_raw":{"transcription":[]}})");
    Preferences::standard().setString(prefs::gladiaBaseURL, QStringLiteral("http://gladia.example.org"));
    run(audioBytes(10));
    EXPECT_EQ(kindsAndAlert(), (QStringList{QStringLiteral("start"), QStringLiteral("cancel"), QStringLiteral("GLADIA ERROR 01")}));
    EXPECT_EQ(alerts.alerts[0].second, QStringLiteral("the Gladia address must use https (or be on this machine): "
                                                      "http://gladia.example.org/audio/text/audio-transcription/"));
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_TRUE(QDir(m_tmp).isEmpty());
}

// The user stops the transcription while the recording goes up, and while the service works on
// it: the request is abandoned there and then, the transcription ends as finished (the interview
// keeps its audio), nothing is said, and nothing more reaches the service.
TEST_F(Gladia, AStopAbandonsTheRequestAndEndsAsFinished)
{
    const QByteArray answered = R"({"prediction_raw":{"transcription":[{"time_begin":0,"time_end":1,"transcription":"late"}]}})";
    struct Case {
        const char* what;
        bool slowUpload;
        int delayMs;
        qsizetype audioSize;
        int receivedWhole; // requests whose body the service had in full when the stop came
    };
    // Far more than the socket buffers hold, so the upload is still under way when it stops.
    const qsizetype large = 48 * 1024 * 1024;
    const Case cases[] = {
        {"during the upload", true, 0, large, 0},
        {"while the service works", false, 120000, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LocalHttpServer service;
        Preferences::standard().setString(prefs::gladiaBaseURL, service.base() + QStringLiteral("/"));
        LocalHttpServer::Route route;
        route.body = answered;
        route.contentType = "application/json";
        route.slowUpload = c.slowUpload;
        route.delayMs = c.delayMs;
        service.route(kPath, route);
        delegate = std::make_unique<test::RecordingDelegate>();
        alerts.alerts.clear();

        GladiaClient client([] { return std::optional<QString>(kKey); });
        const CloudTranscriber::Stop stop = client.transcribeWithGladia(42, SharedBytes(audioBytes(c.audioSize)), delegate.get());
        if (c.receivedWhole == 0)
            ASSERT_TRUE(test::waitFor([&] { return service.started().size() == 1; }));
        else
            ASSERT_TRUE(test::waitFor([&] { return service.received().size() == 1; }));
        EXPECT_EQ(delegate->kinds(), QStringList{QStringLiteral("start")}) << "still under way";

        stop();
        ASSERT_TRUE(test::waitFor([&] { return delegate->kinds().size() == 2; }));
        EXPECT_EQ(delegate->kinds(), (QStringList{QStringLiteral("start"), QStringLiteral("finish")}));
        EXPECT_TRUE(QDir(m_tmp).isEmpty()) << "the upload file stays behind";
        // The connection is given up, so what the service had not taken never arrives.
        ASSERT_TRUE(test::waitFor([&] { return service.openConnections() == 0; }, 60000));
        stop(); // a second stop, after the end, does nothing
        QCoreApplication::processEvents();
        EXPECT_EQ(service.started().size(), 1);
        EXPECT_EQ(service.received().size(), c.receivedWhole);
        EXPECT_EQ(delegate->kinds().size(), 2);
        EXPECT_TRUE(alerts.alerts.empty());
    }
}

// With the choice on, the request asks for the voices to be told apart and each tile gets the
// speaker of its voice: voices numbered as first heard, matched with the interview's speakers in
// their order, the ones beyond them new speakers, given before the tiles. Off, the same answer
// gives no speaker.
TEST_F(Gladia, SeparatedVoicesBecomeTheInterviewsSpeakersInTheOrderHeard)
{
    answer(R"({"prediction_raw":{"transcription":[
        {"time_begin":0,"time_end":1,"transcription":"un","speaker":"speaker_1"},
        {"time_begin":1,"time_end":2,"transcription":"deux","speaker":"speaker_0"},
        {"time_begin":2,"time_end":3,"transcription":"trois","speaker":"speaker_1"},
        {"time_begin":3,"time_end":4,"transcription":"quatre","speaker":"speaker_not_activated"},
        {"time_begin":4,"time_end":5,"transcription":"cinq"},
        {"time_begin":5,"time_end":6,"transcription":"six","speaker":2}]}})");
    using Ids = QList<std::optional<qint64>>;
    struct Case {
        const char* what;
        bool separate;
        std::optional<QList<Speaker>> interviewSpeakers; // none: the two every interview starts with
        QByteArray toggle;
        Ids speakers;
        QList<Speaker> added;
    };
    const Case cases[] = {
        {"off", false, std::nullopt, "false", Ids(6, std::nullopt), {}},
        {"on, the two first speakers", true, std::nullopt, "true", Ids{1, 2, 1, std::nullopt, std::nullopt, 3},
         {Speaker{3, QStringLiteral("Speaker 3")}}},
        {"on, renamed and renumbered speakers", true, QList<Speaker>{{7, QStringLiteral("Anne")}, {4, QStringLiteral("Bob")}},
         "true", Ids{7, 4, 7, std::nullopt, std::nullopt, 8}, {Speaker{8, QStringLiteral("Speaker 3")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype before = server.received().size();
        delegate = std::make_unique<test::RecordingDelegate>();
        Interview interview{.id = 42, .name = QStringLiteral("Entretien"), .speakers = c.interviewSpeakers};
        interview.audioData = SharedBytes(audioBytes(1000));
        GladiaClient client([] { return std::optional<QString>(kKey); }, [&c] { return c.separate; });
        client.transcribe(interview, delegate.get());
        ASSERT_TRUE(test::waitFor([&] { return delegate->kinds().contains(QStringLiteral("finish")); }));

        ASSERT_EQ(server.received().size(), before + 1);
        const QList<Part> parts = partsOf(server.received().last());
        ASSERT_EQ(parts.size(), 3);
        EXPECT_EQ(parts[1].disposition, R"(form-data; name="toggle_diarization")");
        EXPECT_EQ(parts[1].body, c.toggle);

        QList<Speaker> added;
        Ids speakers;
        QStringList kinds;
        for (const auto& event : delegate->events()) {
            kinds << event.kind;
            if (event.kind == QStringLiteral("speakers"))
                added << event.speakers;
            if (event.kind == QStringLiteral("tile"))
                speakers << event.tile.speaker;
        }
        EXPECT_EQ(speakers, c.speakers);
        EXPECT_EQ(added, c.added);
        const qsizetype firstTile = kinds.indexOf(QStringLiteral("tile"));
        EXPECT_EQ(kinds.indexOf(QStringLiteral("speakers")), c.added.isEmpty() ? -1 : firstTile - 1) << "before the tiles";
        EXPECT_EQ(kinds.last(), QStringLiteral("finish"));
        EXPECT_TRUE(alerts.alerts.empty());
    }
}
