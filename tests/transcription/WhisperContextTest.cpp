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

TEST(WhisperContext, EverySegmentIsAnnouncedOnceInOrderFromTheEngineThread)
{
    auto context = WhisperContext::loadContext(test::speakingModel());
    ASSERT_NE(context, nullptr);
    TileListener listener;
    const std::vector<float> threeSeconds(48000, 0.0f);
    context->transcribeSamples(threeSeconds, Language::fr);

    QList<Tile> tiles;
    for (const QVariantHash& info : listener.infos()) {
        const auto tile = tileFromUserInfo(info);
        ASSERT_TRUE(tile);
        tiles << *tile;
    }
    // Times in hundredths, the engine's leading space kept, UTF-8 decoded, no interview yet.
    QList<Tile> expected{WhisperContext::segmentTile(0, 150, QStringLiteral(" Bonjour à tous.")),
                         WhisperContext::segmentTile(150, 324, QStringLiteral(" Deuxième segment !"))};
    EXPECT_EQ(tiles, expected);
    EXPECT_EQ(context->transcriptionText(), QStringLiteral(" Bonjour à tous. Deuxième segment !"));
    for (const auto& id : listener.threads())
        EXPECT_NE(id, std::this_thread::get_id());

    // A second run replaces the first run's segments.
    context->transcribeSamples(std::vector<float>(800, 0.0f), Language::en);
    EXPECT_EQ(context->transcriptionText(), QString());
    EXPECT_EQ(listener.infos().size(), 2);
}
