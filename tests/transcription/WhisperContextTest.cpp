#include "transcription/AudioPreparation.h"
#include "transcription/WhisperContext.h"

#include "TranscriptionTestSupport.h"
#include "support/TestSupport.h"

#include <whisper.h>

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>

using namespace quorvel;

namespace {

std::vector<float> jfkSamples()
{
    return decodeWavSamples(test::readFile(test::fixturePath(QStringLiteral("jfk.wav"))));
}

// Collects the segments of the runs it is handed to, with the thread each arrived on.
class TileListener {
public:
    TileListener()
    {
        run.segment = [this](const Tile& tile) {
            std::lock_guard lock(m_mutex);
            m_tiles << tile;
            m_threads.push_back(std::this_thread::get_id());
        };
    }
    QList<Tile> tiles() const
    {
        std::lock_guard lock(m_mutex);
        return m_tiles;
    }
    std::vector<std::thread::id> threads() const
    {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }
    WhisperRun run;

private:
    mutable std::mutex m_mutex;
    QList<Tile> m_tiles;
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
    context->transcribeSamples(jfkSamples(), Language::en, listener.run);
    EXPECT_TRUE(listener.tiles().isEmpty());
    EXPECT_EQ(context->transcriptionText(), QString());
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("language selected : en")));
    EXPECT_TRUE(lines.contains(QStringLiteral("About to run whisper_full")));
    EXPECT_FALSE(lines.contains(QStringLiteral("Failed to run the model")));
}

TEST(WhisperContext, AStopIsHeardWhileTheSpectrogramOfTheWholeRecordingIsComputed)
{
    // The engine computes the spectrogram of the whole recording before its first window (26 s
    // for two hours on one thread): a stop asked then must end the run there, not after it.
    whisper_context* ctx = whisper_init_from_file_with_params(QFile::encodeName(test::speakingModel()).constData(),
                                                              whisper_context_default_params());
    ASSERT_NE(ctx, nullptr);
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.n_threads = 1;
    int asked = 0;
    params.abort_callback = [](void* data) {
        ++*static_cast<int*>(data);
        return true;
    };
    params.abort_callback_user_data = &asked;
    const std::vector<float> tenMinutes(16000 * 600, 0.0f);
    // -2 is the engine's "failed to compute log mel spectrogram"; a stop heard only at the first
    // window would end with the encoder's failure instead.
    EXPECT_EQ(whisper_full(ctx, params, tenMinutes.data(), int(tenMinutes.size())), -2);
    EXPECT_EQ(asked, 1);
    whisper_free(ctx);
}

TEST(WhisperContext, AStopIsHeardInsideTheEncodersPassNotOnlyAfterIt)
{
    // With a large model one encoder pass takes tens of seconds on a small machine: a stop asked
    // during it must end the pass, not wait for its end. The engine asks again after each step
    // of the pass; before, it asked once the pass was over, and the next time after the first
    // decoding step, which fails differently (-8).
    whisper_context* ctx = whisper_init_from_file_with_params(QFile::encodeName(test::speakingModel()).constData(),
                                                              whisper_context_default_params());
    ASSERT_NE(ctx, nullptr);
    struct Asked {
        bool encoding = false;
        int sinceEncoding = 0;
    } asked;
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.n_threads = 1;
    params.encoder_begin_callback = [](whisper_context*, whisper_state*, void* data) {
        static_cast<Asked*>(data)->encoding = true;
        return true;
    };
    params.encoder_begin_callback_user_data = &asked;
    // Stops at the second time it is asked once the first pass has begun.
    params.abort_callback = [](void* data) {
        auto* a = static_cast<Asked*>(data);
        return a->encoding && ++a->sinceEncoding == 2;
    };
    params.abort_callback_user_data = &asked;
    const std::vector<float> tenSeconds(16000 * 10, 0.0f);
    EXPECT_EQ(whisper_full(ctx, params, tenSeconds.data(), int(tenSeconds.size())), -6) << "the encoder's failure";
    EXPECT_EQ(asked.sinceEncoding, 2);
    EXPECT_EQ(whisper_full_n_segments(ctx), 0);
    whisper_free(ctx);
}

TEST(WhisperContext, EverySegmentIsAnnouncedOnceInOrderFromTheEngineThread)
{
    auto context = WhisperContext::loadContext(test::speakingModel());
    ASSERT_NE(context, nullptr);
    TileListener listener;
    const std::vector<float> threeSeconds(48000, 0.0f);
    context->transcribeSamples(threeSeconds, Language::fr, listener.run);

    const QList<Tile> tiles = listener.tiles();
    // Times in hundredths, the engine's leading space kept, UTF-8 decoded, no interview yet.
    QList<Tile> expected{WhisperContext::segmentTile(0, 150, QStringLiteral(" Bonjour à tous.")),
                         WhisperContext::segmentTile(150, 324, QStringLiteral(" Deuxième segment !"))};
    EXPECT_EQ(tiles, expected);
    EXPECT_EQ(context->transcriptionText(), QStringLiteral(" Bonjour à tous. Deuxième segment !"));
    for (const auto& id : listener.threads())
        EXPECT_NE(id, std::this_thread::get_id());

    // A second run replaces the first run's segments; a run without hooks tells nobody.
    context->transcribeSamples(std::vector<float>(800, 0.0f), Language::en, listener.run);
    EXPECT_EQ(context->transcriptionText(), QString());
    context->transcribeSamples(threeSeconds, Language::fr);
    EXPECT_EQ(context->transcriptionText(), QStringLiteral(" Bonjour à tous. Deuxième segment !"));
    EXPECT_EQ(listener.tiles().size(), 2);
}

TEST(WhisperContext, TwoRunsAtOnceEachHearOnlyTheirOwnSegments)
{
    // Two documents transcribing at the same time, with models that say different things.
    auto bonjour = WhisperContext::loadContext(test::speakingModel());
    auto oui = WhisperContext::loadContext(test::replyingModel());
    ASSERT_NE(bonjour, nullptr);
    ASSERT_NE(oui, nullptr);
    const std::vector<float> fiveMinutes(16000 * 300, 0.0f); // ten 30-second windows
    TileListener heardA;
    TileListener heardB;
    std::thread other([&] { oui->transcribeSamples(fiveMinutes, Language::fr, heardB.run); });
    bonjour->transcribeSamples(fiveMinutes, Language::fr, heardA.run);
    other.join();

    const QSet<QString> saysA{QStringLiteral(" Bonjour à tous."), QStringLiteral(" Deuxième segment !")};
    const QSet<QString> saysB{QStringLiteral(" Oui"), QStringLiteral(" et non,")};
    for (const auto& [heard, says] : {std::pair{&heardA, &saysA}, std::pair{&heardB, &saysB}}) {
        const QList<Tile> tiles = heard->tiles();
        EXPECT_EQ(tiles.size(), 20);
        for (const Tile& t : tiles)
            EXPECT_TRUE(says->contains(t.text)) << t.text.toStdString();
    }
}
