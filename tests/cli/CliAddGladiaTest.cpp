#include "document/ProjectFile.h"
#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"

#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::LocalHttpServer;

namespace {

const QString kCli = QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli");
const QString kPath = QStringLiteral("/audio/text/audio-transcription/");

// quorvel-cli add --model GladIA.bin against a Gladia stand-in on 127.0.0.1; the CLI shares this
// process's HOME, so it reads the same preferences and the same secret store.
class CliAddGladia : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = test::freshDir(QStringLiteral("cli gladia"));
        m_project = QDir(m_dir).filePath(QStringLiteral("Projet.quorvel"));
        Project p;
        Interview old;
        old.id = 4;
        old.name = QStringLiteral("Ancien");
        p.interviews << old;
        p.lastID = 4;
        QString error;
        ASSERT_TRUE(writeProjectFile(p, m_project, &error)) << error.toStdString();
        m_before = test::readFile(m_project);

        m_media = QDir(m_dir).filePath(QStringLiteral("entretien.wav"));
        const auto r = test::runProcess(QStringLiteral("ffmpeg"),
                                        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                                         QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=2"),
                                         m_media});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

        Preferences::standard().setString(prefs::gladiaBaseURL, m_server.base());
        SecretStore::standard().remove(prefs::gladiaKey);
        qunsetenv("GLADIA_API_KEY");
    }
    void TearDown() override
    {
        qunsetenv("GLADIA_API_KEY");
        SecretStore::standard().remove(prefs::gladiaKey);
        Preferences::standard().remove(prefs::gladiaBaseURL);
    }

    void answer(const QByteArray& body, int status = 200)
    {
        LocalHttpServer::Route route;
        route.status = status;
        route.body = body;
        route.contentType = "application/json";
        m_server.route(kPath, route);
    }

    test::ProcessResult add(const QStringList& more = {})
    {
        return test::runProcess(kCli, QStringList{QStringLiteral("add"), m_project, m_media, QStringLiteral("--model"),
                                                  QStringLiteral("GladIA.bin")}
                                          + more);
    }

    LocalHttpServer m_server;
    QString m_dir, m_project, m_media;
    QByteArray m_before;
};

} // namespace

TEST_F(CliAddGladia, SendsTheStoredAudioWithTheEnvironmentKeyAndSavesTheTiles)
{
    SecretStore::standard().write(prefs::gladiaKey, QStringLiteral("stored-key"));
    qputenv("GLADIA_API_KEY", "env-key-42");
    answer(R"({"prediction_raw":{"transcription":[
        {"time_begin":0.25,"time_end":1.5,"transcription":" Bonjour. "},
        {"time_begin":1.5,"time_end":2,"transcription":"Au revoir"}]}})");

    const auto r = add();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("env-key-42") || r.out.contains("env-key-42"));
    // The cloud's answer is what the participant said: not printed.
    for (const char* said : {"Bonjour", "Au revoir"})
        EXPECT_FALSE(r.err.contains(said) || r.out.contains(said)) << said << r.err.toStdString();
    ASSERT_EQ(m_server.received().size(), 1);
    EXPECT_EQ(m_server.received()[0].header("x-gladia-key"), "env-key-42");

    auto read = readProjectFile(m_project);
    ASSERT_TRUE(read) << read.error.toStdString();
    const Project& p = *read.project;
    ASSERT_EQ(p.interviews.size(), 2);
    const Interview& added = p.interviews[1];
    EXPECT_EQ(added.model, QStringLiteral("GladIA.bin"));
    // What went up is exactly the audio the project keeps.
    ASSERT_TRUE(added.audioData);
    EXPECT_TRUE(m_server.received()[0].body.contains(added.audioData->toByteArray()));
    ASSERT_EQ(p.tiles.size(), 2);
    EXPECT_EQ(p.tiles[0].interviewId, added.id);
    EXPECT_EQ(p.tiles[0].text, QStringLiteral("Bonjour."));
    EXPECT_EQ(p.tiles[0].start, 25);
    EXPECT_EQ(p.tiles[0].end, 250);
    EXPECT_EQ(p.tiles[1].text, QStringLiteral("Au revoir"));
}

TEST_F(CliAddGladia, WithoutTheEnvironmentTheStoredKeyIsSent)
{
    SecretStore::standard().write(prefs::gladiaKey, QStringLiteral("stored-key"));
    answer(R"({"prediction_raw":{"transcription":[]}})");
    const auto r = add();
    // An empty transcription is no failure: the interview stays, without tiles.
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("GLADIA ERROR 05 no tile in transcription")) << r.err.toStdString();
    ASSERT_EQ(m_server.received().size(), 1);
    EXPECT_EQ(m_server.received()[0].header("x-gladia-key"), "stored-key");
    auto read = readProjectFile(m_project);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.project->interviews.size(), 2);
    EXPECT_TRUE(read.project->tiles.isEmpty());
}

TEST_F(CliAddGladia, AnAbandonedTranscriptionPrintsTheAlertAndLeavesTheProject)
{
    qputenv("GLADIA_API_KEY", "refused-key");
    answer(R"({"message":"Invalid key"})", 401);
    auto r = add();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("quorvel-cli add: GLADIA ERROR 03 the service answered: Invalid key")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("refused-key"));
    EXPECT_EQ(test::readFile(m_project), m_before);

    LocalHttpServer::Route hangUp;
    hangUp.hangUp = true;
    m_server.route(kPath, hangUp);
    r = add();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("quorvel-cli add: GLADIA ERROR 01 ")) << r.err.toStdString();
    EXPECT_EQ(test::readFile(m_project), m_before);
}

// An answer in a shape the client does not know may still be the participant's words: stderr
// says only that it held no transcription, unless the content category is turned on.
TEST_F(CliAddGladia, AnAnswerWithoutPredictionIsNotPrintedByDefault)
{
    const QByteArray rules = qgetenv("QT_LOGGING_RULES");
    qunsetenv("QT_LOGGING_RULES");
    qputenv("GLADIA_API_KEY", "a-key");
    answer(R"({"result":{"transcription":[{"time_begin":0,"time_end":1,"transcription":"mon secret"}]}})");
    auto r = add();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("quorvel-cli add: GLADIA ERROR 03 the service's answer holds no transcription"))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("mon secret") || r.out.contains("mon secret")) << r.err.toStdString();

    qputenv("QT_LOGGING_RULES", "quorvel.content*=true");
    r = add();
    if (rules.isNull())
        qunsetenv("QT_LOGGING_RULES");
    else
        qputenv("QT_LOGGING_RULES", rules);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("mon secret")) << r.err.toStdString();
    EXPECT_EQ(test::readFile(m_project), m_before);
}

TEST_F(CliAddGladia, WithoutAnyKeyNothingIsSent)
{
    answer(R"({"prediction_raw":{"transcription":[]}})");
    const auto r = add();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("no Gladia key")) << r.err.toStdString();
    EXPECT_TRUE(m_server.received().isEmpty());
    EXPECT_EQ(test::readFile(m_project), m_before);
}

// --separate-speakers asks the service to tell the voices apart; the saved interview has the
// voices beyond its two speakers, and each tile the speaker of its voice.
TEST_F(CliAddGladia, SeparateSpeakersSavesEachTilesSpeaker)
{
    qputenv("GLADIA_API_KEY", "env-key-42");
    answer(R"({"prediction_raw":{"transcription":[
        {"time_begin":0,"time_end":0.5,"transcription":"un","speaker":"speaker_2"},
        {"time_begin":0.5,"time_end":1,"transcription":"deux","speaker":"speaker_0"},
        {"time_begin":1,"time_end":1.5,"transcription":"trois","speaker":"speaker_5"}]}})");

    const auto r = add({QStringLiteral("--separate-speakers")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_EQ(m_server.received().size(), 1);
    EXPECT_TRUE(m_server.received()[0].body.contains("name=\"toggle_diarization\"\r\n\r\ntrue\r\n"));

    auto read = readProjectFile(m_project);
    ASSERT_TRUE(read) << read.error.toStdString();
    const Project& p = *read.project;
    ASSERT_EQ(p.interviews.size(), 2);
    EXPECT_EQ(p.interviews[1].speakerList(), (QList<Speaker>{{1, QStringLiteral("Speaker 1")}, {2, QStringLiteral("Speaker 2")},
                                                             {3, QStringLiteral("Speaker 3")}}));
    QList<std::optional<qint64>> speakers;
    for (const Tile& tile : p.tiles)
        speakers << tile.speaker;
    EXPECT_EQ(speakers, (QList<std::optional<qint64>>{1, 2, 3}));
}
