#include "transcription/CloudTranscriber.h"
#include "transcription/MediaProbe.h"
#include "transcription/Transcript.h"
#include "transcription/WordDocumentReader.h"

#include "TranscriptionTestSupport.h"
#include "platform/UndoManager.h"
#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "support/DocxFixtures.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <future>
#include <mutex>

using namespace quorvel;

namespace {

const QString kModel = QStringLiteral("for-tests-ggml-tiny.bin");
// Says " Bonjour à tous." (0 to 150) and " Deuxième segment !" (150 to 324) whatever it hears.
const QString kSpeaking = QStringLiteral("speaking.bin");

QByteArray makeDocx(const QByteArray& bodyXml)
{
    return test::docxWithBody(bodyXml);
}

QByteArray paragraph(const QByteArray& text)
{
    return test::docxParagraph(text);
}

struct FakeCloud final : CloudTranscriber {
    QList<qint64> interviews;
    TranscriptDelegate* delegate = nullptr;
    int stops = 0;
    Stop transcribe(const Interview& interview, TranscriptDelegate* d) override
    {
        interviews << interview.id;
        delegate = d;
        // As the service does: a stop ends the transcription with finish.
        return [this] {
            ++stops;
            delegate->finishTranscript();
        };
    }
};

class TranscriptJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tmpOverride = std::make_unique<test::TemporaryFolderOverride>(QStringLiteral("tmp dir"));
        m_tmp = m_tmpOverride->path();
        m_preferences = std::make_unique<SettingsPreferences>(test::freshDir() + QStringLiteral("/prefs.ini"));
        QDir().mkpath(Transcript::modelsFolder());
        QFile::copy(test::fixturePath(kModel), QDir(Transcript::modelsFolder()).filePath(kModel));
        QFile::copy(test::speakingModel(), QDir(Transcript::modelsFolder()).filePath(kSpeaking));
    }
    void TearDown() override { m_tmpOverride.reset(); }
    QStringList tempFiles() const { return QDir(m_tmp).entryList(QDir::Files); }

    // An interview whose stored audio is `seconds` of 16 kHz silence.
    Interview interviewWithAudio(double seconds, std::optional<QString> model)
    {
        const QString wav = test::freshDir() + QStringLiteral("/a.wav");
        test::makeSilence(wav, seconds);
        Interview i;
        i.id = 7;
        i.name = QStringLiteral("Entretien");
        i.audioData = SharedBytes(test::readFile(wav));
        i.model = std::move(model);
        i.language = Language::fr;
        return i;
    }

    std::unique_ptr<test::TemporaryFolderOverride> m_tmpOverride;
    QString m_tmp;
    std::unique_ptr<SettingsPreferences> m_preferences;
};

} // namespace

TEST_F(TranscriptJob, AnInterviewWithoutAudioChangesNothing)
{
    Transcript job(*m_preferences);
    test::RecordingDelegate delegate;
    job.setDelegate(&delegate);
    Interview interview;
    interview.model = kModel;
    job.transcribeInterview(interview);
    EXPECT_TRUE(delegate.events().isEmpty());
    EXPECT_EQ(job.whisperContext(), nullptr);
}

TEST_F(TranscriptJob, TheCloudModelGoesToTheCloudServiceWhateverThePreferenceSays)
{
    m_preferences->setString(prefs::model, kModel);
    Interview interview = interviewWithAudio(1, QStringLiteral("GladIA.bin"));
    Transcript job(*m_preferences);
    test::RecordingDelegate delegate;
    job.setDelegate(&delegate);

    // Without a service the transcription is abandoned, so the pending interview goes.
    job.transcribeInterview(interview);
    EXPECT_EQ(delegate.kinds(), QStringList{QStringLiteral("cancel")});

    FakeCloud cloud;
    CloudTranscriber::install(&cloud);
    job.transcribeInterview(interview);
    CloudTranscriber::install(nullptr);
    EXPECT_EQ(cloud.interviews, QList<qint64>{7});
    EXPECT_EQ(delegate.kinds(), QStringList{QStringLiteral("cancel")});
    EXPECT_EQ(job.whisperContext(), nullptr) << "no local model is loaded for the cloud";

    // What the service reports reaches the job's delegate.
    ASSERT_NE(cloud.delegate, nullptr);
    cloud.delegate->startTranscript();
    cloud.delegate->newTile(Tile{.start = 1, .text = QStringLiteral("x")}, 1);
    cloud.delegate->finishTranscript();
    EXPECT_EQ(delegate.kinds(), (QStringList{QStringLiteral("cancel"), QStringLiteral("start"), QStringLiteral("tile"),
                                             QStringLiteral("finish")}));
}

TEST_F(TranscriptJob, ACloudAnswerAfterTheJobIsGoneReachesNobody)
{
    FakeCloud cloud;
    CloudTranscriber::install(&cloud);
    test::RecordingDelegate delegate;
    {
        Transcript job(*m_preferences);
        job.setDelegate(&delegate);
        job.transcribeInterview(interviewWithAudio(1, QStringLiteral("GladIA.bin")));
    }
    CloudTranscriber::install(nullptr);
    // The window closed while the upload ran: the late answer must not reach its delegate.
    ASSERT_NE(cloud.delegate, nullptr);
    cloud.delegate->newTile(Tile{.text = QStringLiteral("late")}, 1);
    cloud.delegate->cancelTranscript();
    EXPECT_TRUE(delegate.events().isEmpty());
}

TEST_F(TranscriptJob, ACancelStopsTheCloudTranscriptionUnderWayOnly)
{
    FakeCloud cloud;
    CloudTranscriber::install(&cloud);
    Transcript job(*m_preferences);
    test::RecordingDelegate delegate;
    job.setDelegate(&delegate);
    EXPECT_FALSE(job.cancel()) << "nothing runs yet";

    job.transcribeInterview(interviewWithAudio(1, QStringLiteral("GladIA.bin")));
    cloud.delegate->startTranscript();
    EXPECT_TRUE(job.cancel());
    EXPECT_EQ(cloud.stops, 1);
    EXPECT_EQ(delegate.kinds(), (QStringList{QStringLiteral("start"), QStringLiteral("finish")}));
    EXPECT_FALSE(job.cancel()) << "the stopped transcription has ended";

    // One that ended by itself leaves nothing to stop either.
    job.transcribeInterview(interviewWithAudio(1, QStringLiteral("GladIA.bin")));
    cloud.delegate->cancelTranscript();
    EXPECT_FALSE(job.cancel());
    CloudTranscriber::install(nullptr);
    EXPECT_EQ(cloud.stops, 1);
}

TEST_F(TranscriptJob, APreferenceNamingTheCloudIsLoadedAsAFileAndEndsWithFinishAlone)
{
    m_preferences->setString(prefs::model, QStringLiteral("GladIA.bin"));
    Transcript job(*m_preferences);
    test::RecordingDelegate delegate;
    job.setDelegate(&delegate);
    test::LogCapture log;
    job.transcribeInterview(interviewWithAudio(1, std::nullopt));
    EXPECT_EQ(delegate.kinds(), QStringList{QStringLiteral("finish")});
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Couldn't load model at ")
                                     + QDir(Transcript::modelsFolder()).filePath(QStringLiteral("GladIA.bin"))));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("WhisperError.couldNotInitializeContext")));
}

TEST_F(TranscriptJob, ALocalRunUsesTheInterviewsModelAndMeasuresTheAudio)
{
    m_preferences->setString(prefs::model, QStringLiteral("absent.bin")); // the interview's own model wins
    Transcript job(*m_preferences);
    test::RecordingDelegate delegate;
    job.setDelegate(&delegate);
    job.transcribeInterview(interviewWithAudio(3, kSpeaking));
    ASSERT_TRUE(delegate.waitForEnd());
    EXPECT_EQ(delegate.kinds(), (QStringList{QStringLiteral("start"), QStringLiteral("tile"), QStringLiteral("tile"),
                                             QStringLiteral("finish")}));
    EXPECT_DOUBLE_EQ(job.totalTime(), 300.0);
    EXPECT_NE(job.whisperContext(), nullptr);
    job.waitUntilIdle();

    // A tile ending at 1.5 s of 3 s arrives half-way.
    Tile tile;
    tile.start = 100;
    tile.end = 150;
    tile.text = QStringLiteral(" mot");
    job.methodOfReceivedNotification(tile);
    const auto events = delegate.events();
    ASSERT_EQ(events.size(), 5);
    EXPECT_EQ(events[4].kind, QStringLiteral("tile"));
    EXPECT_EQ(events[4].tile, tile);
    EXPECT_DOUBLE_EQ(events[4].progress, 0.5);
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(TranscriptJob, AWordDocumentBecomesOneTilePerParagraph)
{
    Transcript job(*m_preferences);
    test::RecordingDelegate delegate;
    job.setDelegate(&delegate);
    job.importWordText(test::readFile(test::fixturePath(QStringLiteral("interview-fr.docx"))), 12);

    const QStringList expected{
        QStringLiteral("Entretien n° 3 — Mme Dupont"),
        QStringLiteral("Date : 12 mars 2024, Lyon."),
        QStringLiteral("Q : Pouvez-vous décrire votre parcours ?"),
        QStringLiteral("R : J'ai commencé à l'école normale,\tpuis j'ai enseigné\u2028pendant vingt ans à Villeurbanne."),
        QStringLiteral("Thème"),
        QStringLiteral("Œuvre sociale"),
        QStringLiteral("Fin de l'entretien — merci."),
    };
    const auto events = delegate.events();
    ASSERT_EQ(events.size(), expected.size() + 2);
    EXPECT_EQ(events.first().kind, QStringLiteral("start"));
    EXPECT_EQ(events.last().kind, QStringLiteral("finish"));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const auto& e = events[i + 1];
        EXPECT_EQ(e.kind, QStringLiteral("tile"));
        EXPECT_EQ(e.tile.text, expected[i]);
        EXPECT_EQ(e.tile.interviewId, 12);
        EXPECT_EQ(e.tile.start, 0);
        EXPECT_FALSE(e.tile.end);
        EXPECT_DOUBLE_EQ(e.progress, double(i) / double(expected.size()));
    }
}

TEST_F(TranscriptJob, WordParagraphsEmptyOnesDroppedSpacesKept)
{
    struct Case {
        QByteArray body;
        QStringList tiles;
        QList<double> progress;
    };
    const Case cases[] = {
        // A, an empty paragraph, B, a final line break.
        {paragraph("A") + paragraph("") + paragraph("B") + "<w:p><w:r><w:br/></w:r></w:p>",
         {QStringLiteral("A"), QStringLiteral("B")},
         {0.0, 0.5}},
        // Only the ends of the whole text are trimmed: a paragraph of spaces between two others stays.
        {paragraph("A") + paragraph("   ") + paragraph("B"), {QStringLiteral("A"), QStringLiteral("   "), QStringLiteral("B")}, {0.0, 1.0 / 3, 2.0 / 3}},
        // Table cells in order; deleted text and field codes are not text.
        {"<w:tbl><w:tr><w:tc>" + paragraph("x") + "</w:tc><w:tc>" + paragraph("y") + "</w:tc></w:tr></w:tbl>"
             + "<w:p><w:r><w:t>z</w:t></w:r><w:del><w:r><w:delText>gone</w:delText></w:r></w:del>"
               "<w:r><w:instrText>PAGE</w:instrText></w:r><w:hyperlink><w:r><w:t>!</w:t></w:r></w:hyperlink></w:p>",
         {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z!")},
         {0.0, 1.0 / 3, 2.0 / 3}},
    };
    for (const Case& c : cases) {
        Transcript job(*m_preferences);
        test::RecordingDelegate delegate;
        job.setDelegate(&delegate);
        job.importWordText(makeDocx(c.body), 3);
        QStringList tiles;
        QList<double> progress;
        for (const auto& e : delegate.events()) {
            if (e.kind == QLatin1String("tile")) {
                tiles << e.tile.text;
                progress << e.progress;
            }
        }
        EXPECT_EQ(tiles, c.tiles) << c.body.toStdString();
        ASSERT_EQ(progress.size(), c.progress.size());
        for (qsizetype i = 0; i < progress.size(); ++i)
            EXPECT_DOUBLE_EQ(progress[i], c.progress[i]);
    }
}

TEST_F(TranscriptJob, AnUnreadableWordDocumentGivesOneConversionErrorTile)
{
    QByteArray truncated = test::readFile(test::fixturePath(QStringLiteral("interview-fr.docx")));
    truncated.truncate(truncated.size() / 2);
    // The window keeps the conversion-error tile for entity bombs as for any unreadable file.
    const QByteArray inputs[] = {QByteArray("plain text, not a zip"), truncated,  makeDocx(""), QByteArray(),
                                 test::billionLaughsDocx(),          test::quadraticBlowUpDocx()};
    for (const QByteArray& input : inputs) {
        Transcript job(*m_preferences);
        test::RecordingDelegate delegate;
        job.setDelegate(&delegate);
        job.importWordText(input, 4);
        const auto events = delegate.events();
        ASSERT_EQ(events.size(), 3);
        EXPECT_EQ(events[1].tile.text, QStringLiteral("Data conversion error."));
        EXPECT_EQ(events[1].tile.interviewId, 4);
        EXPECT_EQ(events[1].progress, 0.0);
        EXPECT_EQ(events[2].kind, QStringLiteral("finish"));
    }
}

TEST_F(TranscriptJob, ADocumentThatExpandsPastTheBoundIsRefused)
{
    // 2 MB of text compresses to a few kilobytes: the bound applies to what comes out.
    const QByteArray big = makeDocx(paragraph(QByteArray(2 * 1024 * 1024, 'a')));
    ASSERT_LT(big.size(), 64 * 1024);
    EXPECT_FALSE(WordDocumentReader::plainText(big, 1024 * 1024));
    const auto text = WordDocumentReader::plainText(big);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 2 * 1024 * 1024);

    // An archive whose headers understate the size is still stopped by what it inflates to.
    QByteArray lying = big;
    const auto patch = [&](const char* signature, int offset) {
        const qsizetype at = lying.indexOf(QByteArray(signature, 4));
        ASSERT_GE(at, 0);
        qToLittleEndian<quint32>(1000, lying.data() + at + offset);
    };
    patch("PK\x03\x04", 22);
    patch("PK\x01\x02", 24);
    EXPECT_FALSE(WordDocumentReader::plainText(lying, 1024 * 1024));
    EXPECT_FALSE(WordDocumentReader::plainText(lying)) << "nor is a size that differs from the header accepted";
}

TEST_F(TranscriptJob, RetranscriptionSpanWidensByHalfASecondAndStartsAtZeroAtMost)
{
    EXPECT_EQ(Transcript::retranscriptionSpan(1000, 1500), std::make_pair(9.5, 15.5));
    EXPECT_EQ(Transcript::retranscriptionSpan(20, 100), std::make_pair(0.0, 1.5));

    const QString in = m_tmp + QStringLiteral("/source audio.m4a");
    test::makeTone(in, 20);
    const QString out = m_tmp + QStringLiteral("/span.m4a");
    ASSERT_TRUE(exportAudioSpan(in, out, 9.5, 15.5));
    const auto length = probeAudioDuration(out);
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 6.0, 0.05);
    EXPECT_EQ(test::streamsOf(out), QStringList{QStringLiteral("audio:2")});
}

TEST_F(TranscriptJob, SpeechIsTranscribedIntoTilesWithProgressInTheEnginesOrder)
{
    const QString m4a = test::freshDir() + QStringLiteral("/speech.m4a");
    test::makeSpeech(m4a, QStringLiteral("Bonjour à tous, voici le deuxième segment."), QStringLiteral("fr"));
    Interview interview;
    interview.id = 3;
    interview.audioData = SharedBytes(test::readFile(m4a));
    interview.model = kSpeaking;
    interview.language = Language::fr;

    Transcript job(*m_preferences);
    test::RecordingDelegate delegate;
    job.setDelegate(&delegate);
    job.transcribeInterview(interview);
    ASSERT_TRUE(delegate.waitForEnd());

    const double total = job.totalTime();
    EXPECT_NEAR(total, *probeAudioDataDuration(*interview.audioData) * 100, 1e-9);
    EXPECT_GT(total, 170.0) << "long enough for both segments";
    const auto events = delegate.events();
    ASSERT_EQ(delegate.kinds(), (QStringList{QStringLiteral("start"), QStringLiteral("tile"), QStringLiteral("tile"),
                                             QStringLiteral("finish")}));
    EXPECT_EQ(events[1].tile, WhisperContext::segmentTile(0, 150, QStringLiteral(" Bonjour à tous.")));
    EXPECT_EQ(events[2].tile, WhisperContext::segmentTile(150, 324, QStringLiteral(" Deuxième segment !")));
    EXPECT_DOUBLE_EQ(events[1].progress, 150 / total);
    EXPECT_DOUBLE_EQ(events[2].progress, 324 / total);
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(TranscriptJob, RetranscriptionUsesThePreferredModelFirstAndHandsBackTheJoinedText)
{
    m_preferences->setString(prefs::model, kSpeaking);
    std::promise<QString> text;
    {
        Transcript job(*m_preferences); // let go at once, as the content store does
        // The span 0 to 2 s: long enough for both segments of the model.
        job.retranscribeSegment(interviewWithAudio(5, QStringLiteral("absent.bin")), 20, 150,
                                [&](const Content::SegmentResult& r) { text.set_value(r.text.value_or(r.error)); });
    }
    auto future = text.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(120)), std::future_status::ready);
    EXPECT_EQ(future.get(), QStringLiteral(" Bonjour à tous. Deuxième segment !"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(TranscriptJob, TheContentStoreWritesTheRetranscribedTextIntoTheTile)
{
    m_preferences->setString(prefs::model, kSpeaking);
    Project project;
    project.interviews << interviewWithAudio(3, kSpeaking);
    project.lastID = 7;
    Tile tile;
    tile.interviewId = 7;
    tile.start = 20;
    tile.end = 150;
    tile.text = QStringLiteral("à refaire");
    project.tiles << tile;
    Content content(project);
    UndoManager undo;
    content.setUndoManager(&undo);

    std::atomic_bool done = false;
    bool written = false;
    content.retranscribeTiles({0}, Transcript::segmentTranscriber(*m_preferences), [&](bool ok) {
        written = ok;
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(done);
    EXPECT_TRUE(written);
    EXPECT_EQ(content.project()->tiles[0].text, QStringLiteral(" Bonjour à tous. Deuxième segment !"));
}

// Every way hearing a span again can fail reaches the completion with a reason the user can
// read, and the job ends as usual.
TEST_F(TranscriptJob, RetranscriptionFailuresSayWhy)
{
    m_preferences->setString(prefs::model, kSpeaking);
    Interview silent;
    silent.name = QStringLiteral("Entretien");
    silent.model = kModel;
    Interview undecodable = silent;
    undecodable.audioData = SharedBytes(QByteArray(20000, '\x5a'));
    Interview wav = interviewWithAudio(2, kSpeaking);
    // The same recording cut short: its header still promises two seconds it no longer holds.
    Interview truncated = wav;
    truncated.audioData = SharedBytes(wav.audioData->toByteArray().left(2000));
    const struct {
        const char* name;
        Interview interview;
        qint64 start, end;
        const char* reason;
    } cases[] = {
        {"no recording", silent, 0, 100, "“Entretien” has no recording."},
        {"audio that does not decode", undecodable, 0, 100, "is damaged"},
        {"a tile past the end of the recording", wav, 500, 600, "ends at 2.0 s, before this tile begins"},
        {"a recording cut short", truncated, 150, 190, "“Entretien”"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transcript job(*m_preferences);
        std::vector<Content::SegmentResult> results;
        std::mutex mutex;
        job.retranscribeSegment(c.interview, c.start, c.end, [&](const Content::SegmentResult& r) {
            std::lock_guard lock(mutex);
            results.push_back(r);
        });
        job.waitUntilIdle();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(results[0].text.has_value()) << results[0].text.value_or(QString()).toStdString();
        EXPECT_TRUE(results[0].error.contains(QString::fromUtf8(c.reason))) << results[0].error.toStdString();
    }
    // A model that cannot be loaded says so too.
    m_preferences->setString(prefs::model, QStringLiteral("absent.bin"));
    Transcript job(*m_preferences);
    std::optional<Content::SegmentResult> result;
    job.retranscribeSegment(wav, 0, 100, [&](const Content::SegmentResult& r) { result = r; });
    job.waitUntilIdle();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->text.has_value());
    EXPECT_FALSE(result->error.isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(QLatin1Char(' ')).toStdString();
}
