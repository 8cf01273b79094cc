#include "support/TestSupport.h"

#include <whisper.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The generated model must make the real whisper.cpp produce known segments whatever it hears:
// later tests rely on it to follow segments from the engine into tiles.

namespace {

using quorvel::test::freshDir;
using quorvel::test::runProcess;

struct Segment {
    int64_t t0 = 0;
    int64_t t1 = 0;
    std::string text;
    bool operator==(const Segment&) const = default;
};

void PrintTo(const Segment& s, std::ostream* os)
{
    *os << "[" << s.t0 << "-" << s.t1 << " '" << s.text << "']";
}

const std::vector<Segment> kDefaultSegments = {
    {0, 150, " Bonjour à tous."},
    {150, 324, " Deuxième segment !"},
};

QString toolPath()
{
    return QStringLiteral(QUORVEL_SOURCE_DIR "/tools/make-fixture-model");
}

quorvel::test::ProcessResult runTool(const QStringList& arguments)
{
    return runProcess(toolPath(), arguments);
}

std::vector<float> silence(double seconds)
{
    return std::vector<float>(static_cast<size_t>(seconds * WHISPER_SAMPLE_RATE), 0.0f);
}

// jfk.wav is 16 kHz mono 16-bit PCM; walk its chunks to the samples.
std::vector<float> readPcm16Wav(const QString& path)
{
    const QByteArray bytes = quorvel::test::readFile(path);
    std::vector<float> samples;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const auto size = static_cast<qsizetype>(qFromLittleEndian<quint32>(bytes.constData() + pos + 4));
        if (id == "data") {
            const qsizetype n = std::min(size, bytes.size() - pos - 8) / 2;
            samples.reserve(static_cast<size_t>(n));
            for (qsizetype i = 0; i < n; ++i)
                samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + pos + 8 + 2 * i) / 32768.0f);
            break;
        }
        pos += 8 + size + (size & 1);
    }
    return samples;
}

struct Outcome {
    int rc = -1;
    std::vector<Segment> segments;          // read after the run
    std::vector<Segment> announced;         // as the new-segment callback saw them
};

void collectNewSegment(whisper_context* ctx, whisper_state*, int nNew, void* userData)
{
    auto* announced = static_cast<std::vector<Segment>*>(userData);
    const int n = whisper_full_n_segments(ctx);
    for (int i = n - nNew; i < n; ++i)
        announced->push_back({whisper_full_get_segment_t0(ctx, i), whisper_full_get_segment_t1(ctx, i),
                              whisper_full_get_segment_text(ctx, i)});
}

// The parameters our engine wrapper uses: greedy defaults, timestamps on, context kept. One
// thread, as the wrapper picks on a two-core machine; more only spin against parallel tests.
Outcome transcribe(whisper_context* ctx, const std::vector<float>& samples, const char* language)
{
    Outcome run;
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.print_realtime = false;
    params.print_progress = false;
    params.translate = false;
    params.language = language;
    params.n_threads = 1;
    params.offset_ms = 0;
    params.no_context = false;
    params.single_segment = false;
    params.new_segment_callback = collectNewSegment;
    params.new_segment_callback_user_data = &run.announced;
    run.rc = whisper_full(ctx, params, samples.data(), static_cast<int>(samples.size()));
    for (int i = 0; i < whisper_full_n_segments(ctx); ++i)
        run.segments.push_back({whisper_full_get_segment_t0(ctx, i), whisper_full_get_segment_t1(ctx, i),
                                whisper_full_get_segment_text(ctx, i)});
    return run;
}

whisper_context* loadModel(const QString& path)
{
    whisper_context_params params = whisper_context_default_params();
    params.use_gpu = false;
    return whisper_init_from_file_with_params(QFile::encodeName(path).constData(), params);
}

void silenceEngineLog(ggml_log_level, const char*, void*) {}

class FixtureModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        whisper_log_set(silenceEngineLog, nullptr);
        s_path = freshDir(QStringLiteral("fixture-model")) + QStringLiteral("/fixture.bin");
        const auto r = runTool({s_path});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        s_ctx = loadModel(s_path);
    }
    static void TearDownTestSuite()
    {
        if (s_ctx)
            whisper_free(s_ctx);
        s_ctx = nullptr;
        whisper_log_set(nullptr, nullptr);
    }
    void SetUp() override { ASSERT_NE(s_ctx, nullptr) << "the generated model did not load"; }

    static inline QString s_path;
    static inline whisper_context* s_ctx = nullptr;
};

TEST_F(FixtureModelTest, FileIsSmallAndMultilingual)
{
    EXPECT_LT(QFile(s_path).size(), 6 * 1024 * 1024);
    EXPECT_EQ(whisper_model_n_vocab(s_ctx), 51865);
    EXPECT_TRUE(whisper_is_multilingual(s_ctx));
}

TEST_F(FixtureModelTest, EveryLanguageGivesTheSameSegmentsOnSilence)
{
    const std::vector<float> samples = silence(4.0);
    for (const char* language : {"fr", "en", "es", "de", "it"}) {
        SCOPED_TRACE(language);
        const Outcome run = transcribe(s_ctx, samples, language);
        EXPECT_EQ(run.rc, 0);
        EXPECT_EQ(run.segments, kDefaultSegments);
        // Each segment is announced once, in order, while the run goes on.
        EXPECT_EQ(run.announced, kDefaultSegments);
    }
}

TEST_F(FixtureModelTest, SpeechDoesNotChangeTheSegments)
{
    const std::vector<float> samples = readPcm16Wav(quorvel::test::fixturePath(QStringLiteral("jfk.wav")));
    ASSERT_GT(samples.size(), size_t(10 * WHISPER_SAMPLE_RATE));
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        const Outcome first = transcribe(s_ctx, samples, language);
        const Outcome second = transcribe(s_ctx, samples, language);
        EXPECT_EQ(first.rc, 0);
        EXPECT_EQ(first.segments, kDefaultSegments);
        EXPECT_EQ(second.segments, first.segments);
    }
}

// Past 30 s the engine decodes a second window, with the first window's tokens as its prompt;
// the model says the same thing again there, 3000 hundredths later.
TEST_F(FixtureModelTest, EachThirtySecondWindowRepeatsTheSegments)
{
    const Outcome run = transcribe(s_ctx, silence(40.0), "fr");
    ASSERT_EQ(run.rc, 0);
    std::vector<Segment> expected = kDefaultSegments;
    for (const Segment& s : kDefaultSegments)
        expected.push_back({s.t0 + 3000, s.t1 + 3000, s.text});
    EXPECT_EQ(run.segments, expected);
}

// whisper.cpp's own command-line program, fed the same model and audio, must print what
// whisper_full gave us: proof that the parameters we pass are the ones the reference tool uses.
// The build makes it from the same pinned source; QUORVEL_WHISPER_CLI may name another build.
TEST_F(FixtureModelTest, WhisperCliPrintsTheSameSegments)
{
    QString cli = qEnvironmentVariable("QUORVEL_WHISPER_CLI");
#ifdef QUORVEL_WHISPER_CLI_PATH
    if (cli.isEmpty())
        cli = QStringLiteral(QUORVEL_WHISPER_CLI_PATH);
#endif
    if (cli.isEmpty())
        GTEST_SKIP() << "no whisper-cli (see tools/build-whisper-cli)";
    const QString wav = quorvel::test::fixturePath(QStringLiteral("jfk.wav"));
    const std::vector<float> samples = readPcm16Wav(wav);
    const QString dir = freshDir(QStringLiteral("whisper-cli"));
    const struct {
        const char* language;
        QStringList strategy;
    } cases[] = {
        {"fr", {QStringLiteral("-bs"), QStringLiteral("1"), QStringLiteral("-bo"), QStringLiteral("1")}},
        {"en", {QStringLiteral("-bs"), QStringLiteral("1"), QStringLiteral("-bo"), QStringLiteral("1")}},
        {"es", {}}, // the tool's default beam search
        {"de", {}},
        {"it", {QStringLiteral("-bs"), QStringLiteral("1"), QStringLiteral("-bo"), QStringLiteral("1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString base = dir + QStringLiteral("/") + QLatin1String(c.language);
        const auto r = runProcess(cli, QStringList{QStringLiteral("-m"), s_path, QStringLiteral("-f"), wav,
                                                   QStringLiteral("-l"), QLatin1String(c.language),
                                                   QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-np"),
                                                   QStringLiteral("-ojf"), QStringLiteral("-of"), base}
                                           + c.strategy);
        ASSERT_TRUE(r.started) << cli.toStdString();
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        std::vector<Segment> printed;
        const QJsonArray transcription = QJsonDocument::fromJson(quorvel::test::readFile(base + QStringLiteral(".json")))
                                             .object()
                                             .value(QStringLiteral("transcription"))
                                             .toArray();
        for (const QJsonValue& v : transcription) {
            const QJsonObject offsets = v.toObject().value(QStringLiteral("offsets")).toObject();
            // The tool prints milliseconds; the engine counts hundredths.
            printed.push_back({offsets.value(QStringLiteral("from")).toInteger() / 10,
                               offsets.value(QStringLiteral("to")).toInteger() / 10,
                               v.toObject().value(QStringLiteral("text")).toString().toStdString()});
        }
        const Outcome ours = transcribe(s_ctx, samples, c.language);
        EXPECT_EQ(printed, ours.segments);
        EXPECT_EQ(printed, kDefaultSegments);
    }
}

TEST(FixtureModelTool, WritesTheSegmentsItIsGiven)
{
    // A gap between segments, a late first start and three segments.
    const QString path = freshDir(QStringLiteral("fixture-model")) + QStringLiteral("/custom.bin");
    const auto r = runTool({path, QStringLiteral("--segment"), QStringLiteral("0.20"), QStringLiteral("1.00"),
                            QStringLiteral(" Oui"), QStringLiteral("--segment"), QStringLiteral("1.40"),
                            QStringLiteral("2.60"), QStringLiteral(" et non,"), QStringLiteral("--segment"),
                            QStringLiteral("2.60"), QStringLiteral("5.02"), QStringLiteral(" peut-être ça ?")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    whisper_log_set(silenceEngineLog, nullptr);
    whisper_context* ctx = loadModel(path);
    ASSERT_NE(ctx, nullptr);
    const Outcome run = transcribe(ctx, silence(6.0), "it");
    whisper_free(ctx);
    whisper_log_set(nullptr, nullptr);
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(run.segments, (std::vector<Segment>{{20, 100, " Oui"}, {140, 260, " et non,"},
                                                  {260, 502, " peut-être ça ?"}}));
}

TEST(FixtureModelTool, RefusesSegmentsItCannotProduce)
{
    const QString dir = freshDir(QStringLiteral("fixture-model"));
    const struct {
        QStringList segment;
        const char* why;
    } cases[] = {
        {{QStringLiteral("0.00"), QStringLiteral("1.00"), QStringLiteral(" non non")}, "twice"},
        {{QStringLiteral("0.00"), QStringLiteral("1.25"), QStringLiteral(" Bonjour")}, "0.02"},
        {{QStringLiteral("1.50"), QStringLiteral("2.00"), QStringLiteral(" Bonjour")}, "1.00 s"},
        {{QStringLiteral("1.00"), QStringLiteral("1.00"), QStringLiteral(" Bonjour")}, "end after"},
        {{QStringLiteral("0.00"), QStringLiteral("31.00"), QStringLiteral(" Bonjour")}, "30 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QString out = dir + QStringLiteral("/refused.bin");
        const auto r = runTool(QStringList{out, QStringLiteral("--segment")} + c.segment);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.err.contains(c.why)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
