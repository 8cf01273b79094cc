#include "transcription/FFmpegRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace quorvel;

namespace {
const QString kNullSink = QStringLiteral("-");
QStringList silenceToNull(const QString& seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anullsrc=r=16000"),
            QStringLiteral("-t"), seconds, QStringLiteral("-f"), QStringLiteral("null"), kNullSink};
}
} // namespace

TEST(FFmpegRunner, SplitsCommandLinesLikeTheSystemWritesThem)
{
    struct Case {
        QString line;
        QStringList expected;
    };
    const Case cases[] = {
        // The conversion command holds a run of two spaces: no empty argument comes of it.
        {QStringLiteral("-i /t/a.m4a -ar 16000 -ac 1 -c:a pcm_s16le  /t/b.wav"),
         {QStringLiteral("-i"), QStringLiteral("/t/a.m4a"), QStringLiteral("-ar"), QStringLiteral("16000"),
          QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
          QStringLiteral("/t/b.wav")}},
        // The quoted filter graph is one argument, without its quotes.
        {QStringLiteral("-i in.wav -ac 1 -filter:a \"highpass=f=200, lowpass=f=3000, loudnorm\" out.m4a"),
         {QStringLiteral("-i"), QStringLiteral("in.wav"), QStringLiteral("-ac"), QStringLiteral("1"),
          QStringLiteral("-filter:a"), QStringLiteral("highpass=f=200, lowpass=f=3000, loudnorm"),
          QStringLiteral("out.m4a")}},
        {QStringLiteral("   a    b   "), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a \"\" b"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FFmpegRunner::splitCommandLine(c.line), c.expected) << c.line.toStdString();
}

TEST(FFmpegRunner, CommandLineTextSplitsBackIntoTheSameArguments)
{
    const QStringList args{QStringLiteral("-i"), QStringLiteral("/tmp/dir with space/A B.m4a"),
                           QStringLiteral("-filter:a"), QStringLiteral("highpass=f=200, lowpass=f=3000"), QString()};
    EXPECT_EQ(FFmpegRunner::splitCommandLine(FFmpegRunner::commandLineText(args)), args);
}

TEST(FFmpegRunner, ReadsProgressInMilliseconds)
{
    EXPECT_EQ(FFmpegRunner::progressTimeFromLine(u"out_time_us=2500000"), 2500);
    EXPECT_EQ(FFmpegRunner::progressTimeFromLine(u"out_time_us=N/A"), std::nullopt);
    EXPECT_EQ(FFmpegRunner::progressTimeFromLine(u"out_time_ms=2500000"), std::nullopt);
    EXPECT_EQ(FFmpegRunner::progressTimeFromLine(u"out_time_us=99999999999999"), std::numeric_limits<qint32>::max());
}

TEST(FFmpegRunner, ReportsSuccessFailureAndProgressOfRealRuns)
{
    std::vector<qint32> times;
    const auto ok = FFmpegRunner::execute(silenceToNull(QStringLiteral("3")), {}, {},
                                          [&](const FFmpegStatistics& s) { times.push_back(s.time); });
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->state, FFmpegState::Completed);
    ASSERT_TRUE(ok->returnCode);
    EXPECT_TRUE(ok->returnCode->isSuccess());
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(times.back(), 3000, 100);

    const auto failed = FFmpegRunner::execute({QStringLiteral("-i"), test::freshDir() + QStringLiteral("/missing.wav"),
                                               QStringLiteral("-f"), QStringLiteral("null"), kNullSink});
    ASSERT_TRUE(failed && failed->returnCode);
    EXPECT_FALSE(failed->returnCode->isSuccess());
    EXPECT_FALSE(failed->returnCode->isCancel());
    ASSERT_TRUE(failed->failStackTrace);
    EXPECT_TRUE(failed->failStackTrace->contains(QStringLiteral("No such file"))) << failed->failStackTrace->toStdString();

    EXPECT_FALSE(FFmpegRunner::execute({}));
}

TEST(FFmpegRunner, AMissingProgramGivesAFailedRunWithoutReturnCode)
{
    const QString saved = FFmpegRunner::program();
    FFmpegRunner::setProgram(test::freshDir() + QStringLiteral("/no-ffmpeg-here"));
    const auto session = FFmpegRunner::execute(silenceToNull(QStringLiteral("1")));
    FFmpegRunner::setProgram(saved);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->state, FFmpegState::Failed);
    EXPECT_FALSE(session->returnCode);
}

TEST(FFmpegRunner, CancelStopsARunningFFmpeg)
{
    auto cancel = std::make_shared<FFmpegCancelToken>();
    std::optional<FFmpegSession> session;
    std::thread worker([&] { session = FFmpegRunner::execute(silenceToNull(QStringLiteral("100000")), cancel); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    cancel->cancel();
    worker.join();
    ASSERT_TRUE(session && session->returnCode);
    EXPECT_TRUE(session->returnCode->isCancel());
    EXPECT_FALSE(session->returnCode->isSuccess());
}

TEST(FFmpegRunner, AsyncRunCallsItsCompletionOnceOnAnotherThread)
{
    std::mutex m;
    std::condition_variable cv;
    int calls = 0;
    std::thread::id completionThread;
    FFmpegRunner::executeAsync(silenceToNull(QStringLiteral("1")), [&](std::optional<FFmpegSession> s) {
        std::lock_guard lock(m);
        EXPECT_TRUE(s && s->returnCode && s->returnCode->isSuccess());
        completionThread = std::this_thread::get_id();
        ++calls;
        cv.notify_all();
    });
    std::unique_lock lock(m);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(60), [&] { return calls > 0; }));
    EXPECT_NE(completionThread, std::this_thread::get_id());
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(calls, 1);
}
