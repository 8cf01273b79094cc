#include "transcription/AudioPreparation.h"
#include "transcription/MediaProbe.h"

#include "TranscriptionTestSupport.h"
#include "platform/Alerts.h"
#include "platform/ReadOnlyFile.h"
#include "support/RecordingAlerts.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using namespace quorvel;

namespace {

// Every file of these tests lives under a temporary folder whose name holds spaces, as a
// user's folders may: a path split at a space would break each FFmpeg run.
class AudioPreparation : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tmpOverride = std::make_unique<test::TemporaryFolderOverride>(QStringLiteral("tmp with space"));
        m_tmp = m_tmpOverride->path();
        ASSERT_TRUE(m_tmp.contains(QLatin1Char(' ')));
    }
    void TearDown() override { m_tmpOverride.reset(); }
    QStringList tempFiles() const { return QDir(m_tmp).entryList(QDir::Files); }
    QString path(const QString& name) const { return QDir(m_tmp).filePath(name); }

    std::unique_ptr<test::TemporaryFolderOverride> m_tmpOverride;
    QString m_tmp;
};

struct FakeHost final : NormalisationHost {
    std::optional<qint32> time;
    QStringList labels;
    QList<qint32> percents;
    int closed = 0;
    std::optional<qint32> totalTime() const override { return time; }
    void setTotalTime(std::optional<qint32> seconds) override { time = seconds; }
    void showNormalisationProgress(qint32 percent, const QString& label) override
    {
        percents << percent;
        labels << label;
    }
    void closeDialog() override { ++closed; }
};

// Waits for a flag set on another thread while the main thread's queued calls run.
bool spinUntil(const std::atomic_bool& flag, int timeoutMs = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (!flag && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    QCoreApplication::processEvents();
    return flag;
}

QByteArray le16(qint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

} // namespace

TEST_F(AudioPreparation, RunFFmpegLogsFailuresButNotCancellations)
{
    {
        test::LogCapture log({"quorvel.content", "quorvel.transcription"});
        EXPECT_FALSE(runFFmpeg({QStringLiteral("-i"), path(QStringLiteral("missing.wav")), path(QStringLiteral("o.wav"))}));
        const QStringList lines = log.lines();
        ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ffmeg command : -i \"") + m_tmp));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Command failed with state COMPLETED and rc 1."))) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral("missing.wav: No such file or directory"))) << lines[1].toStdString();
    }
    {
        test::LogCapture log({"quorvel.content", "quorvel.transcription"});
        auto cancel = std::make_shared<FFmpegCancelToken>();
        std::thread stopper([cancel] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            cancel->cancel();
        });
        EXPECT_FALSE(runFFmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("anullsrc"), QStringLiteral("-t"), QStringLiteral("100000"),
                                QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
                               cancel));
        stopper.join();
        EXPECT_EQ(log.lines().size(), 1) << "a cancelled run logs only its command line";
    }
}

TEST_F(AudioPreparation, RunFFmpegAsyncReportsARunThatNeverStarted)
{
    const QString saved = FFmpegRunner::program();
    FFmpegRunner::setProgram(path(QStringLiteral("no ffmpeg")));
    test::LogCapture log;
    std::atomic_bool done = false;
    std::atomic_bool result = true;
    runFFmpegAsync({QStringLiteral("-version")}, [&](bool ok) {
        result = ok;
        done = true;
    });
    ASSERT_TRUE(spinUntil(done));
    FFmpegRunner::setProgram(saved);
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("!! Invalid return code")));
}

TEST_F(AudioPreparation, DerivedNamesFollowTheWorkingFile)
{
    EXPECT_EQ(derivedPath(QStringLiteral("/a b/X.mp4"), {QStringLiteral("audio"), QStringLiteral("mp4")}),
              QStringLiteral("/a b/X.audio.mp4"));
    EXPECT_EQ(derivedPath(QStringLiteral("/t/X.audio.mp4"), {QStringLiteral("norm"), QStringLiteral("m4a")}),
              QStringLiteral("/t/X.audio.norm.m4a"));
    EXPECT_EQ(derivedPath(QStringLiteral("/t/Y.wav"), {QStringLiteral("norm"), QStringLiteral("m4a")}),
              QStringLiteral("/t/Y.norm.m4a"));
}

TEST_F(AudioPreparation, ExtractAudioKeepsTheSoundOfAMovieAndDeletesTheMovie)
{
    const QString movie = path(QStringLiteral("A B.mp4"));
    test::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=size=160x120:rate=10"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                  QStringLiteral("-i"), QStringLiteral("sine=frequency=300"), QStringLiteral("-t"), QStringLiteral("2"),
                  QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("aac"), movie});
    ASSERT_EQ(test::streamsOf(movie).size(), 2);

    const auto [ok, audio] = extractAudio(movie);
    EXPECT_TRUE(ok);
    EXPECT_EQ(audio, path(QStringLiteral("A B.audio.mp4")));
    EXPECT_EQ(test::streamsOf(audio), QStringList{QStringLiteral("audio:1")});
    EXPECT_FALSE(QFile::exists(movie));

    // A file with no audio stream fails, and is deleted all the same.
    const QString silentMovie = path(QStringLiteral("silent.mp4"));
    test::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=size=160x120:rate=10"), QStringLiteral("-t"), QStringLiteral("1"),
                  QStringLiteral("-c:v"), QStringLiteral("mpeg4"), silentMovie});
    EXPECT_FALSE(extractAudio(silentMovie).first);
    EXPECT_FALSE(QFile::exists(silentMovie));
}

TEST_F(AudioPreparation, DurationLimitAndItsMessage)
{
    EXPECT_FALSE(exceedsDurationLimit(7140.0));
    EXPECT_TRUE(exceedsDurationLimit(7140.5));
    EXPECT_EQ(durationAlertTitle(), QStringLiteral("TOO LONG…"));
    EXPECT_EQ(durationAlertMessage(7140.5), QStringLiteral("The maximum duration is 120 min.\n(duration found: 119 min)"));
    EXPECT_TRUE(durationAlertMessage(7260).endsWith(QStringLiteral("(duration found: 121 min)")));
}

TEST_F(AudioPreparation, NormalisationLabelShowsThePercentage)
{
    struct Case {
        qint32 timeMs;
        std::optional<qint32> total;
        qint32 percent;
    };
    const Case cases[] = {
        {300000, 600, 50},
        {300000, std::nullopt, 30000},
        {999, 1, 99},
        // A file under one second is recorded as 0 s: read against one second, not divided by 0.
        {500, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeMs);
        EXPECT_EQ(normalisationPercent(c.timeMs, c.total), c.percent);
    }
    EXPECT_EQ(normalisationLabel(300000, 600), QStringLiteral("Normalising audio: 50%"));
}

TEST_F(AudioPreparation, NormalisesSpeechIntoMonoM4aAndReportsProgress)
{
    const QString input = path(QStringLiteral("interview one.wav"));
    test::makeSpeech(input, QStringLiteral("Bonjour, ceci est un entretien enregistré pour un essai."),
                     QStringLiteral("fr"));
    test::ffmpeg({QStringLiteral("-i"), input, QStringLiteral("-ac"), QStringLiteral("2"), path(QStringLiteral("s.wav"))});
    QFile::remove(input);
    QFile::rename(path(QStringLiteral("s.wav")), input);

    FakeHost host;
    QObject context;
    std::atomic_bool done = false;
    bool success = false;
    QString output;
    checkDurationAndNormalise(input, host, &context, [&](bool ok, const QString& out) {
        success = ok;
        output = out;
        done = true;
    });
    ASSERT_TRUE(spinUntil(done));
    EXPECT_TRUE(success);
    EXPECT_EQ(output, path(QStringLiteral("interview one.norm.m4a")));
    ASSERT_TRUE(host.time);
    EXPECT_GE(*host.time, 2);
    EXPECT_EQ(test::streamsOf(output), QStringList{QStringLiteral("audio:1")});
    EXPECT_FALSE(QFile::exists(input));
    EXPECT_EQ(host.closed, 0);
    ASSERT_FALSE(host.labels.isEmpty());
    // The label and the number the command-line tool shows say the same.
    EXPECT_EQ(host.labels.last(), QStringLiteral("Normalising audio: %1%").arg(host.percents.last()));
}

TEST_F(AudioPreparation, AFailedNormalisationRemovesBothFiles)
{
    const QString input = path(QStringLiteral("broken.m4a"));
    test::writeFile(input, QByteArray("this is not audio at all"));
    FakeHost host;
    QObject context;
    std::atomic_bool done = false;
    bool success = true;
    checkDurationAndNormalise(input, host, &context, [&](bool ok, const QString&) {
        success = ok;
        done = true;
    });
    ASSERT_TRUE(spinUntil(done));
    EXPECT_FALSE(success);
    EXPECT_FALSE(host.time) << "an unreadable file records no duration";
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(AudioPreparation, AudioOverTheLimitIsRefusedAndLeftInPlace)
{
    const QString input = path(QStringLiteral("long.wav"));
    test::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("anullsrc=r=1000:cl=mono"), QStringLiteral("-t"), QStringLiteral("7141"),
                  QStringLiteral("-c:a"), QStringLiteral("pcm_u8"), input});
    test::RecordingAlerts alerts{false};
    FakeHost host;
    QObject context;
    bool called = false;
    checkDurationAndNormalise(input, host, &context, [&](bool, const QString&) { called = true; });
    EXPECT_EQ(alerts.joined(), QStringList{QStringLiteral("TOO LONG…|The maximum duration is 120 min.\n"
                                                       "(duration found: 119 min)|OK")});
    EXPECT_EQ(host.closed, 1);
    EXPECT_EQ(host.time, 7141);
    EXPECT_TRUE(QFile::exists(input));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(called);
    EXPECT_EQ(tempFiles(), QStringList{QStringLiteral("long.wav")}) << "no normalisation was started";
}

TEST_F(AudioPreparation, DecodesTheDataChunkOfAWav)
{
    EXPECT_TRUE(decodeWavSamples(QByteArray(44, 'x')).empty());
    EXPECT_TRUE(decodeWavSamples(QByteArray()).empty());

    // A WAV as FFmpeg writes it: a LIST chunk (odd length, padded) between fmt and data.
    const QByteArray fmt = QByteArray("fmt ") + le32(16) + le16(1) + le16(1) + le32(16000) + le32(32000) + le16(2) + le16(16);
    const QByteArray list = QByteArray("LIST") + le32(5) + QByteArray("INFOx") + QByteArray(1, '\0');
    const QByteArray samples = le16(-32768) + le16(32767) + le16(16384) + le16(0) + QByteArray(1, '\x7f');
    const QByteArray data = QByteArray("data") + le32(quint32(samples.size())) + samples;
    const QByteArray body = QByteArray("WAVE") + fmt + list + data;
    const QByteArray wav = QByteArray("RIFF") + le32(quint32(body.size())) + body;

    const std::vector<float> decoded = decodeWavSamples(wav);
    ASSERT_EQ(decoded.size(), 4u) << "the last single byte is ignored";
    EXPECT_EQ(decoded[0], -1.0f);
    EXPECT_EQ(decoded[1], 1.0f);
    EXPECT_FLOAT_EQ(decoded[2], 0.50001526f);
    EXPECT_EQ(decoded[3], 0.0f);
}

TEST_F(AudioPreparation, ConvertToSamplesMatchesFFmpegsOwnPcmExactly)
{
    const QString m4a = path(QStringLiteral("speech.m4a"));
    test::makeSpeech(m4a, QStringLiteral("Ask not what your country can do for you."));
    const QByteArray audio = test::readFile(m4a);
    const QString raw = path(QStringLiteral("speech.raw"));
    test::ffmpeg({QStringLiteral("-i"), m4a, QStringLiteral("-ar"), QStringLiteral("16000"), QStringLiteral("-ac"),
                  QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("s16le"), raw});
    const QByteArray pcm = test::readFile(raw);
    QFile::remove(m4a);
    QFile::remove(raw);

    const SamplesResult result = convertToSamples(SharedBytes(audio));
    ASSERT_FALSE(result.error);
    // FFmpeg's WAV header is longer than 44 bytes; were it read as samples, the count and the
    // first values would differ from the bare PCM.
    ASSERT_EQ(qsizetype(result.samples.size()), pcm.size() / 2);
    for (size_t i = 0; i < result.samples.size(); ++i) {
        const qint16 s = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
        ASSERT_EQ(result.samples[i], std::min(1.0f, std::max(-1.0f, float(s) / 32767.0f))) << i;
    }
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(AudioPreparation, ConvertToSamplesReadsStoredAudioWhereItLiesAndNoticesAFileCutShort)
{
    // The recording as a project file holds it: a range of a larger file, moov first so that a
    // file cut short fails in the middle of the samples rather than at the container's index.
    const QString m4a = path(QStringLiteral("speech.m4a"));
    const QString fast = path(QStringLiteral("fast.m4a"));
    test::makeSpeech(m4a, QStringLiteral("Ask not what your country can do for you."));
    test::ffmpeg({QStringLiteral("-i"), m4a, QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-movflags"),
                  QStringLiteral("+faststart"), fast});
    const QByteArray audio = test::readFile(fast);
    QFile::remove(m4a);
    QFile::remove(fast);
    const QString project = path(QStringLiteral("project.bin"));
    const QByteArray before(4096, 'p');
    {
        QFile out(project);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(before + audio + QByteArray(100, 'q'));
    }
    const std::shared_ptr<const ReadOnlyFile> file = ReadOnlyFile::open(project);
    ASSERT_TRUE(file);
    const SharedBytes stored(file, before.size(), audio.size());

    const SamplesResult fromMemory = convertToSamples(SharedBytes(audio));
    const SamplesResult fromFile = convertToSamples(stored);
    ASSERT_FALSE(fromMemory.error);
    ASSERT_FALSE(fromFile.error) << fromFile.error->toStdString();
    EXPECT_EQ(fromFile.samples, fromMemory.samples);
    EXPECT_EQ(probeAudioDataDuration(stored), probeAudioDataDuration(SharedBytes(audio)));
    EXPECT_FALSE(stored.isInMemory());

    // Another program cuts the file in the middle of the recording: an error, never a shorter
    // interview passed off as the whole one.
    ASSERT_TRUE(QFile::resize(project, before.size() + audio.size() / 2));
    const SamplesResult cut = convertToSamples(stored);
    EXPECT_TRUE(cut.error);
    EXPECT_TRUE(cut.samples.empty()) << cut.error.value_or(QString()).toStdString();
    QFile::remove(project);
}

TEST_F(AudioPreparation, ConvertToSamplesReportsUnreadableAudio)
{
    test::LogCapture log({"quorvel.content", "quorvel.transcription"});
    const SamplesResult result = convertToSamples(SharedBytes(QByteArray("not audio")));
    EXPECT_TRUE(result.error);
    EXPECT_TRUE(result.samples.empty());
    const QStringList lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(QStringLiteral("conv ERROR")); }))
        << lines.join(QLatin1Char('\n')).toStdString();
    // Decoded from memory: no copy of the audio is left behind, whatever happens.
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(AudioPreparation, ProbesDurationFromFilesAndMemory)
{
    const QString wav = test::fixturePath(QStringLiteral("jfk.wav"));
    const auto fromFile = probeAudioDuration(wav);
    ASSERT_TRUE(fromFile);
    EXPECT_NEAR(*fromFile, 11.0, 0.01);
    const auto fromMemory = probeAudioDataDuration(SharedBytes(test::readFile(wav)));
    ASSERT_TRUE(fromMemory);
    EXPECT_DOUBLE_EQ(*fromMemory, *fromFile);

    const QString m4a = path(QStringLiteral("three seconds.m4a"));
    test::makeSilence(m4a, 3);
    const auto aac = probeAudioDataDuration(SharedBytes(test::readFile(m4a)));
    ASSERT_TRUE(aac);
    EXPECT_NEAR(*aac, 3.0, 0.05);

    EXPECT_FALSE(probeAudioDataDuration(SharedBytes(QByteArray("no audio here"))));
    EXPECT_FALSE(probeAudioDuration(path(QStringLiteral("absent.wav"))));
}
