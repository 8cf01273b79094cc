#include "transcription/AddTileNotification.h"
#include "transcription/AudioPreparation.h"
#include "transcription/WhisperContext.h"

#include "TranscriptionTestSupport.h"
#include "platform/NotificationCenter.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace quorvel;

namespace {

std::vector<float> jfkSamples()
{
    return decodeWavSamples(test::readFile(test::fixturePath(QStringLiteral("jfk.wav"))));
}

// Collects every "AddTile" posted while it lives, with the thread it arrived on.
class TileListener {
public:
    TileListener()
    {
        NotificationCenter::defaultCenter().addObserver(this, addTileNotificationName, [this](const QVariantHash& info) {
            std::lock_guard lock(m_mutex);
            m_infos << info;
            m_threads.push_back(std::this_thread::get_id());
        });
    }
    ~TileListener() { NotificationCenter::defaultCenter().removeObserver(this); }
    QList<QVariantHash> infos() const
    {
        std::lock_guard lock(m_mutex);
        return m_infos;
    }
    std::vector<std::thread::id> threads() const
    {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }

private:
    mutable std::mutex m_mutex;
    QList<QVariantHash> m_infos;
    std::vector<std::thread::id> m_threads;
};

// The generator of a model that always says the same thing, when the tree has it.
QString makeSpeakingModel()
{
    const QString tool = QStringLiteral(QUORVEL_SOURCE_DIR "/tools/make-fixture-model");
    if (!QFile::exists(tool))
        return {};
    const QString out = test::freshDir(QStringLiteral("model")) + QStringLiteral("/speaking.bin");
    const auto r = test::runProcess(tool, {out});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.exitCode == 0 ? out : QString();
}

} // namespace

TEST(WhisperContext, ThreadCountLeavesOneProcessorAndCapsAtEight)
{
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {9, 8}, {16, 8}, {128, 8}};
    for (const auto& [processors, threads] : cases)
        EXPECT_EQ(WhisperContext::threadCount(processors), threads) << processors;
}

TEST(WhisperContext, ASegmentBecomesATileInHundredthsWithTheEnginesSpacing)
{
    const Tile tile = WhisperContext::segmentTile(150, 325, QStringLiteral(" Bonjour à tous."));
    EXPECT_EQ(tile.start, 150);
    EXPECT_EQ(tile.end, 325);
    EXPECT_EQ(tile.text, QStringLiteral(" Bonjour à tous."));
    EXPECT_FALSE(tile.interviewId);
    EXPECT_FALSE(tile.starred);
    EXPECT_FALSE(tile.notes);
    EXPECT_TRUE(tile.tags.isEmpty());
    EXPECT_FALSE(tile.done);

    // The notification carries it whole; anything else under "tile" is not a tile.
    EXPECT_EQ(tileFromUserInfo(addTileUserInfo(tile)), tile);
    EXPECT_FALSE(tileFromUserInfo({{QStringLiteral("tile"), QStringLiteral("text")}}));
    EXPECT_FALSE(tileFromUserInfo({}));
}

TEST(WhisperContext, AMissingModelFailsAfterItsLogLine)
{
    test::LogCapture log;
    const QString path = test::freshDir() + QStringLiteral("/no such model.bin");
    EXPECT_EQ(WhisperContext::loadContext(path), nullptr);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Couldn't load model at ") + path));
}

TEST(WhisperContext, ARunWithoutSegmentsPostsNothingAndHasNoText)
{
    auto context = WhisperContext::loadContext(test::fixturePath(QStringLiteral("for-tests-ggml-tiny.bin")));
    ASSERT_NE(context, nullptr);
    TileListener listener;
    test::LogCapture log;
    context->transcribeSamples(jfkSamples(), Language::en);
    EXPECT_TRUE(listener.infos().isEmpty());
    EXPECT_EQ(context->transcriptionText(), QString());
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("language selected : en")));
    EXPECT_TRUE(lines.contains(QStringLiteral("About to run whisper_full")));
    EXPECT_FALSE(lines.contains(QStringLiteral("Failed to run the model")));
}

// Runs when the tree has the generator of a model that produces segments.
TEST(WhisperContext, EverySegmentIsAnnouncedOnceInOrderFromTheEngineThread)
{
    const QString model = makeSpeakingModel();
    if (model.isEmpty())
        GTEST_SKIP() << "tools/make-fixture-model is not in this tree";
    auto context = WhisperContext::loadContext(model);
    ASSERT_NE(context, nullptr);
    TileListener listener;
    context->transcribeSamples(jfkSamples(), Language::fr);

    const QList<QVariantHash> infos = listener.infos();
    ASSERT_FALSE(infos.isEmpty());
    QString joined;
    qint64 previousStart = -1;
    for (const QVariantHash& info : infos) {
        const auto tile = tileFromUserInfo(info);
        ASSERT_TRUE(tile);
        EXPECT_GT(tile->start, previousStart);
        ASSERT_TRUE(tile->end);
        EXPECT_GT(*tile->end, tile->start);
        EXPECT_TRUE(tile->text.startsWith(QLatin1Char(' '))) << "the engine's leading space is kept";
        EXPECT_FALSE(tile->interviewId);
        previousStart = tile->start;
        joined += tile->text;
    }
    EXPECT_EQ(context->transcriptionText(), joined);
    for (const auto& id : listener.threads())
        EXPECT_NE(id, std::this_thread::get_id());
}
