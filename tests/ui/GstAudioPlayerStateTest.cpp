// The real player's state, request by request, as the pipeline answers: each sequence of requests
// a quick user can make before the pipeline has answered ends in the state designed for it. No
// sound server: the player plays into a clock-driven null sink.

#include "support/SoundServer.h"
#include "support/TestSupport.h"
#include "support/TestWait.h"
#include "ui/GstAudioBackend.h"
#include "ui/GstAudioPlayer.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvel {
namespace {

using State = GstAudioPlayer::State;
using test::waitFor;

// Ten seconds of a tone in an m4a.
QByteArray tenSeconds()
{
    static const QByteArray bytes = [] {
        const QString path = test::freshDir(QStringLiteral("audio")) + QStringLiteral("/a.m4a");
        const test::ProcessResult r = test::runProcess(
            QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
             QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=500:duration=10"),
             QStringLiteral("-c:a"), QStringLiteral("aac"), path});
        return r.exitCode == 0 ? test::readFile(path) : QByteArray();
    }();
    return bytes;
}

TEST(GstAudioPlayerStateTest, RequestsBeforeThePipelineAnswersEndInTheDesignedState)
{
    ASSERT_FALSE(tenSeconds().isEmpty()) << "ffmpeg could not make the test audio";
    test::SoundServer::pointAtNoServer();
    GstAudioBackend backend;
    const struct {
        const char* name;
        std::function<void(AudioPlayer&)> requests; // made at once, before the first preroll
        bool askedToPlay;                           // what isPlaying says at once
        State state;                                // once the pipeline has answered them all
        double position;
        bool playing;
    } cases[] = {
        {"nothing", [](AudioPlayer&) {}, false, State::Paused, 0, false},
        {"a position", [](AudioPlayer& p) { p.setCurrentTime(7); }, false, State::Paused, 7, false},
        {"three positions: the last wins",
         [](AudioPlayer& p) {
             p.setCurrentTime(2);
             p.setCurrentTime(9);
             p.setCurrentTime(4.5);
         },
         false, State::Paused, 4.5, false},
        {"Play while prerolling", [](AudioPlayer& p) { p.play(); }, true, State::Playing, 0, true},
        {"a position, then Play",
         [](AudioPlayer& p) {
             p.setCurrentTime(6);
             p.play();
         },
         true, State::Playing, 6, true},
        {"Play, then Pause", [](AudioPlayer& p) {
             p.play();
             p.pause();
         },
         false, State::Paused, 0, false},
        {"a rate travels with its seek", [](AudioPlayer& p) { p.setRate(1.5); }, false, State::Paused, 0, false},
        {"past the end, then Play: played to the end",
         [](AudioPlayer& p) {
             p.setCurrentTime(99);
             p.play();
         },
         true, State::Ended, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<AudioPlayer> made = backend.createPlayer(SharedBytes(tenSeconds()));
        ASSERT_NE(made, nullptr);
        auto& player = static_cast<GstAudioPlayer&>(*made);
        int finished = 0;
        player.setFinishedHandler([&] { ++finished; });
        EXPECT_EQ(player.state(), State::Settling) << "nothing has answered yet";
        c.requests(player);
        EXPECT_EQ(player.isPlaying(), c.askedToPlay) << "what was asked for is what it says, at once";
        ASSERT_TRUE(waitFor([&] { return player.state() == c.state; }, 10000))
            << "in state " << int(player.state());
        // A playing player moves on; the moment it settled is what counts.
        const double at = player.currentTime();
        EXPECT_EQ(player.isPlaying(), c.playing);
        EXPECT_NEAR(at, c.position, c.playing ? 0.5 : 0.05);
        EXPECT_EQ(finished, c.state == State::Ended ? 1 : 0);
    }
}

// From the end, Play starts again at the beginning; a position asked for after the end is
// sought from there.
TEST(GstAudioPlayerStateTest, AfterTheEndPlayStartsAgainAndASeekLeavesTheEnd)
{
    ASSERT_FALSE(tenSeconds().isEmpty());
    test::SoundServer::pointAtNoServer();
    GstAudioBackend backend;
    std::unique_ptr<AudioPlayer> made = backend.createPlayer(SharedBytes(tenSeconds()));
    ASSERT_NE(made, nullptr);
    auto& player = static_cast<GstAudioPlayer&>(*made);
    player.setCurrentTime(9.7);
    player.play();
    ASSERT_TRUE(waitFor([&] { return player.state() == State::Ended; }, 10000));
    EXPECT_EQ(player.currentTime(), player.duration());

    player.play();
    EXPECT_EQ(player.state(), State::SettlingToPlay);
    ASSERT_TRUE(waitFor([&] { return player.state() == State::Playing; }, 10000));
    EXPECT_LT(player.currentTime(), 1);
    player.pause();
    EXPECT_EQ(player.state(), State::Paused);

    player.setCurrentTime(9.9);
    player.play();
    ASSERT_TRUE(waitFor([&] { return player.state() == State::Ended; }, 10000));
    player.setCurrentTime(3);
    ASSERT_TRUE(waitFor([&] { return player.state() == State::Paused; }, 10000));
    EXPECT_NEAR(player.currentTime(), 3, 0.05);
}

} // namespace
} // namespace quorvel
