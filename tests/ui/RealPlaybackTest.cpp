// The real player, heard: the document window plays generated audio into a private sound server
// and the test listens to what came out. Second k of the audio is a tone of 400 + 50 k Hz, so
// the tone heard says which second is playing.

#include "document/ContentFixtures.h"
#include "platform/UndoManager.h"
#include "support/SoundServer.h"
#include "support/TestSupport.h"
#include "support/TestWait.h"
#include "ui/GstAudioBackend.h"
#include "ui/GstAudioPlayer.h"
#include "ui/KanbanColumnModel.h"
#include "ui/KanbanColumnTable.h"
#include "ui/KanbanColumnWidget.h"
#include "ui/KanbanWindow.h"
#include "ui/PlayerControls.h"
#include "ui/TileTableModel.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/PlayerController.h"
#include "workspace/SharedPlayer.h"
#include "workspace/ViewController.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>

namespace quorvel {
namespace {

using test::SoundServer;
using test::waitFor;

constexpr int seconds = 20;
double toneOf(int second) { return 400 + 50 * second; }

// Twenty seconds of AAC in an m4a, as the new-interview dialog stores it.
QByteArray toneAudio()
{
    static const QByteArray bytes = [] {
        const QString path = test::freshDir(QStringLiteral("tones")) + QStringLiteral("/tones.m4a");
        const test::ProcessResult r = test::runProcess(
            QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
             QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("aevalsrc=0.5*sin(2*PI*(400+50*floor(t))*t):s=44100:d=%1").arg(seconds),
             QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-c:a"), QStringLiteral("aac"),
             QStringLiteral("-b:a"), QStringLiteral("128k"), path});
        return r.exitCode == 0 ? test::readFile(path) : QByteArray();
    }();
    return bytes;
}

// One tile a second, each starting 0.34 s into its second: tile k covers [k + 0.34, k + 1.34).
Project toneProject()
{
    Project p;
    Interview anne = test::interview(1, QStringLiteral("Anne"));
    anne.audioData = SharedBytes(toneAudio());
    p.interviews = {anne};
    for (int k = 0; k < seconds - 1; ++k)
        p.tiles.append(test::tile(1, k * 100 + 34, (k + 1) * 100 + 34, QStringLiteral("second %1").arg(k)));
    p.lastID = 1;
    return p;
}

// A stretch of the recording where one tone is heard.
struct ToneRun {
    double frequency = 0;
    double seconds = 0;
    int second() const { return int(std::lround((frequency - 400) / 50)); }
};

// The tones heard, in order: 40 ms windows counted by their zero crossings, silence left out,
// neighbouring windows of the same tone joined (a short dropout under load does not split a run).
std::vector<ToneRun> toneRuns(const std::vector<qint16>& samples)
{
    constexpr int window = SoundServer::sampleRate / 25;
    std::vector<ToneRun> runs;
    for (size_t at = 0; at + window <= samples.size(); at += window) {
        double energy = 0;
        int crossings = 0;
        for (int i = 0; i < window; ++i) {
            const double v = samples[at + size_t(i)];
            energy += v * v;
            if (i > 0 && (samples[at + size_t(i) - 1] < 0) != (v < 0))
                ++crossings;
        }
        if (std::sqrt(energy / window) < 1500)
            continue;
        const double frequency = crossings / 2.0 * 25;
        if (!runs.empty() && std::abs(runs.back().frequency - frequency) < 25) {
            ToneRun& run = runs.back();
            run.frequency = (run.frequency * run.seconds + frequency * 0.04) / (run.seconds + 0.04);
            run.seconds += 0.04;
        } else {
            runs.push_back({frequency, 0.04});
        }
    }
    // Boundaries between tones give a window of neither: drop those.
    std::erase_if(runs, [](const ToneRun& r) { return r.seconds < 0.1; });
    for (size_t i = 1; i < runs.size();) {
        if (runs[i].second() == runs[i - 1].second()) {
            runs[i - 1].seconds += runs[i].seconds;
            runs.erase(runs.begin() + qsizetype(i));
        } else {
            ++i;
        }
    }
    return runs;
}

std::string describe(const std::vector<ToneRun>& runs)
{
    std::string out;
    for (const ToneRun& r : runs)
        out += std::to_string(int(r.frequency)) + " Hz " + std::to_string(r.seconds) + " s; ";
    return out;
}

class RealPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(toneAudio().isEmpty()) << "ffmpeg could not make the test audio";
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        SharedPlayer::instance().reset();
        SharedPlayer::instance().setBackend(std::make_shared<GstAudioBackend>());
        content = std::make_shared<Content>(toneProject());
        window = std::make_unique<WorkspaceWindow>();
        window->attachToDocument(&undo);
        window->setRepresentedObject(content);
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        SharedPlayer::instance().reset();
    }

    // A user's click on the tile's text.
    void clickTile(int row)
    {
        const QModelIndex index = window->proxy()->mapFromSource(window->tileModel()->index(row, 0));
        window->table()->scrollTo(index);
        const QRect rect = window->table()->visualRect(index);
        QTest::mouseClick(window->table()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    PlayerControls& controls() const { return *window->playerControls(); }
    // Plays until `heard` seconds of sound were recorded, then pauses.
    std::vector<ToneRun> playFor(double heardSeconds)
    {
        EXPECT_TRUE(server.startRecording());
        controls().playButton()->click();
        EXPECT_TRUE(waitFor([&] { return loudSeconds(server.recorded()) >= heardSeconds; }, 30000));
        controls().playButton()->click();
        const std::vector<qint16> samples = server.recorded();
        server.stopRecording();
        return toneRuns(samples);
    }
    // The null sink renders ahead by as much as its clients allow, and the monitor cannot take
    // back what it has sent: a recorder started after the player's stream would hear up to a
    // second of silence rendered before the Play (a sound card's sink rewinds instead). Recording
    // from before the player exists keeps the sink at the recorder's 20 ms.
    void listenFromNow()
    {
        ASSERT_TRUE(server.startRecording());
        QTest::qWait(300);
    }
    // Seconds from `press` until the sink first received sound, none when nothing came within
    // `timeoutMs`; `heard` gets the tones recorded meanwhile. The sink's monitor runs in real
    // time, so the samples recorded between the press and the first loud one are the delay, and
    // the time until the recorder delivered it bounds it. The recording goes on.
    std::optional<double> delayToSound(const std::function<void()>& press, std::vector<ToneRun>* heard = nullptr,
                                       int timeoutMs = 10000)
    {
        if (!server.isRecording() && !server.startRecording())
            return std::nullopt;
        QTest::qWait(100);
        const size_t before = server.recorded().size();
        QElapsedTimer clock;
        clock.start();
        press();
        size_t cursor = before;
        std::optional<size_t> first;
        qint64 seenMs = 0;
        waitFor([&] {
            const std::vector<qint16> samples = server.recorded();
            for (; cursor < samples.size(); ++cursor) {
                if (std::abs(int(samples[cursor])) > 2000) {
                    first = cursor;
                    seenMs = clock.elapsed();
                    return true;
                }
            }
            return false;
        }, timeoutMs);
        if (first && heard) {
            waitFor([&] { return server.recorded().size() > *first + SoundServer::sampleRate / 2; }, 3000);
            const std::vector<qint16> samples = server.recorded();
            *heard = toneRuns(std::vector<qint16>(samples.begin() + qsizetype(before), samples.end()));
        }
        if (!first)
            return std::nullopt;
        // The sound server rewinds its sink when a stream starts, so that a sound may land in the
        // recording earlier than the moment of the press: the wall clock until the recorder
        // delivered it is the bound kept (it includes the recorder's own latency).
        return std::max(double(*first - before) / SoundServer::sampleRate, seenMs / 1000.0);
    }
    void pressPlayPause() { QTest::keyClick(window.get(), Qt::Key_F5); }
    GstAudioPlayer* realPlayer() const { return dynamic_cast<GstAudioPlayer*>(SharedPlayer::instance().player()); }

    static double loudSeconds(const std::vector<qint16>& samples)
    {
        size_t loud = 0;
        for (qint16 s : samples)
            loud += std::abs(int(s)) > 2000 ? 1 : 0;
        // A sine is above a third of its peak about four fifths of the time.
        return double(loud) / 0.8 / SoundServer::sampleRate;
    }

    SoundServer server;
    UndoManager undo;
    std::shared_ptr<Content> content;
    std::unique_ptr<WorkspaceWindow> window;
};

TEST_F(RealPlaybackTest, ATileAt12_34PlaysFromWhatWasAt11_34AndTheRowsFollow)
{
    clickTile(12);
    ASSERT_TRUE(SharedPlayer::instance().player());
    EXPECT_TRUE(controls().isVisible());
    EXPECT_TRUE(controls().noOutputLabel()->isHidden());
    EXPECT_EQ(controls().label()->text(), QStringLiteral("Anne (00:00:11)"));
    EXPECT_NEAR(controls().positionSlider()->maximum() / 1000.0, seconds, 0.1);

    EXPECT_TRUE(server.startRecording());
    controls().playButton()->click();
    // The follow step selects the tile being heard, row after row.
    QList<qint64> seen;
    EXPECT_TRUE(waitFor([&] {
        const QList<qint64> rows = window->selectedRows();
        if (rows.size() == 1 && (seen.isEmpty() || seen.last() != rows.first()))
            seen.append(rows.first());
        return seen.contains(14);
    }, 30000));
    controls().playButton()->click();
    const std::vector<ToneRun> runs = toneRuns(server.recorded());
    server.stopRecording();
    EXPECT_EQ(seen, (QList<qint64>{12, 11, 12, 13, 14})) << "rows selected while playing";

    SCOPED_TRACE(describe(runs));
    ASSERT_GE(runs.size(), 3U);
    EXPECT_EQ(runs[0].second(), 11);
    EXPECT_NEAR(runs[0].frequency, toneOf(11), 15);
    EXPECT_NEAR(runs[0].seconds, 0.66, 0.2); // from 11.34 s to 12 s
    EXPECT_EQ(runs[1].second(), 12);
    EXPECT_NEAR(runs[1].seconds, 1.0, 0.2);
    EXPECT_EQ(runs[2].second(), 13);
}

// Selecting a tile prepares the pipeline at the tile: the Play that follows is heard at once,
// from a second before the tile.
TEST_F(RealPlaybackTest, PlayAfterASelectionIsHeardWithinAThirdOfASecond)
{
    listenFromNow();
    clickTile(12);
    GstAudioPlayer* player = realPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(waitFor([&] { return player->isPrepared(); }, 10000)) << "prerolled at the tile";
    std::vector<ToneRun> heard;
    const std::optional<double> delay = delayToSound([&] { pressPlayPause(); }, &heard);
    pressPlayPause();
    ASSERT_TRUE(delay) << "nothing heard";
    std::cout << "[ delay    ] Play to sound after a selection: " << int(*delay * 1000) << " ms" << std::endl;
    RecordProperty("play_to_sound_ms", int(*delay * 1000));
    EXPECT_LE(*delay, 0.3);
    SCOPED_TRACE(describe(heard));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().second(), 11) << "from a second before the tile, nothing older";
}

// The user is quicker than the pipeline: a click and Play at once, and presses while it still
// prerolls. Each Play is heard and each Pause silences, whatever the pipeline had done.
TEST_F(RealPlaybackTest, PlayPressedWhileThePipelinePrerollsIsHonouredAndTogglesFollowTheLastPress)
{
    listenFromNow();
    std::vector<ToneRun> heard;
    const std::optional<double> delay = delayToSound([&] {
        clickTile(5);
        pressPlayPause();
    }, &heard);
    ASSERT_TRUE(delay) << "the Play pressed before the preroll was lost";
    std::cout << "[ delay    ] Play to sound with a click just before: " << int(*delay * 1000) << " ms" << std::endl;
    EXPECT_EQ(controls().playSymbol(), QStringLiteral("pause.fill"));
    {
        SCOPED_TRACE(describe(heard));
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front().second(), 4);
    }
    pressPlayPause();
    EXPECT_EQ(controls().playSymbol(), QStringLiteral("play.fill"));

    // Three presses while the new position prerolls: the last one is a Play.
    clickTile(9);
    heard.clear();
    ASSERT_TRUE(delayToSound([&] {
        pressPlayPause();
        pressPlayPause();
        pressPlayPause();
    }, &heard)) << "the last press was a Play";
    EXPECT_EQ(controls().playSymbol(), QStringLiteral("pause.fill"));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().second(), 8);
    pressPlayPause();

    // Two presses: the last one is a Pause, and it stays silent. When the new position has
    // prerolled before the presses, the Play is honoured at once and the sink may get the few
    // milliseconds that play before the Pause lands; a lost Pause would play on for the whole wait.
    clickTile(14);
    QTest::qWait(100);
    const size_t before = server.recorded().size();
    pressPlayPause();
    pressPlayPause();
    QTest::qWait(1500);
    const std::vector<qint16> samples = server.recorded();
    ASSERT_GT(samples.size(), before + SoundServer::sampleRate) << "the recorder stopped";
    EXPECT_LT(loudSeconds(std::vector<qint16>(samples.begin() + qsizetype(before), samples.end())), 0.1) << "played although the last press was a Pause";
    EXPECT_EQ(controls().playSymbol(), QStringLiteral("play.fill"));
    EXPECT_FALSE(SharedPlayer::instance().player()->isPlaying());
}

// Not a test but a measurement, run by hand:
//   build/tests/ui_tests --gtest_also_run_disabled_tests --gtest_filter='*MedianPlayToSound*'
// prints the median of ten delays from F5 to sound after a selection (F5 half a second after
// the click, a quick user) and after opening a project (a new window and player, the click and
// F5 at once). The first opening of a process also loads GStreamer's plugins.
TEST_F(RealPlaybackTest, DISABLED_MedianPlayToSoundDelays)
{
    listenFromNow();
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    const auto print = [](const char* what, const std::vector<double>& v) {
        std::cout << what << ":";
        for (double d : v)
            std::cout << ' ' << int(d * 1000);
        std::cout << " ms" << std::endl;
    };
    std::vector<double> opened;
    for (int run = 0; run < 10; ++run) {
        window.reset();
        SharedPlayer::instance().reset();
        SharedPlayer::instance().setBackend(std::make_shared<GstAudioBackend>());
        Project project = toneProject();
        const QByteArray audio = toneAudio();
        project.interviews[0].audioData = SharedBytes(QByteArray(audio.constData(), audio.size())); // bytes of its own
        content = std::make_shared<Content>(project);
        window = std::make_unique<WorkspaceWindow>();
        window->attachToDocument(&undo);
        window->setRepresentedObject(content);
        window->show();
        QCoreApplication::processEvents();
        const std::optional<double> delay = delayToSound([&] {
            clickTile(2 + run);
            pressPlayPause();
        });
        ASSERT_TRUE(delay);
        opened.push_back(*delay);
        pressPlayPause();
    }
    std::vector<double> selected;
    for (int run = 0; run < 10; ++run) {
        clickTile(2 + run);
        QTest::qWait(500);
        const std::optional<double> delay = delayToSound([&] { pressPlayPause(); });
        ASSERT_TRUE(delay);
        selected.push_back(*delay);
        pressPlayPause();
    }
    print("after opening a project", opened);
    print("after a selection", selected);
    std::cout << "median Play to sound: after opening a project " << int(median(opened) * 1000)
              << " ms, after a selection " << int(median(selected) * 1000) << " ms" << std::endl;
}

TEST_F(RealPlaybackTest, ASkipForwardLandsFiveSecondsLater)
{
    clickTile(3); // 3.34 s: the player at 2.34 s
    controls().forwardButton()->click();
    EXPECT_NEAR(SharedPlayer::instance().player()->currentTime(), 7.34, 0.05);
    const std::vector<ToneRun> runs = playFor(1.0);
    SCOPED_TRACE(describe(runs));
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().second(), 7);
    EXPECT_NEAR(runs.front().seconds, 0.66, 0.2);
}

TEST_F(RealPlaybackTest, AtOneAndAHalfTimesTheToneKeepsItsPitchAndLastsTwoThirds)
{
    clickTile(3); // from 2.34 s
    controls().speedSlider()->setValue(15);
    window->controller().player().changeSpeed(15);
    const std::vector<ToneRun> runs = playFor(2.5);
    SCOPED_TRACE(describe(runs));
    ASSERT_GE(runs.size(), 3U);
    EXPECT_EQ(runs[0].second(), 2);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(runs[i].frequency, toneOf(int(i) + 2), 15) << "tone " << i;
    // Whole seconds of the audio in between: each heard for 1 / 1.5 s.
    EXPECT_NEAR(runs[1].seconds, 1 / 1.5, 0.12);
    EXPECT_NEAR(runs[2].seconds, 1 / 1.5, 0.12);
}

// At another speed the tempo filter keeps what it held before a seek: the first milliseconds of
// a play from a new position must be the new position's tone, with nothing of the old one.
TEST_F(RealPlaybackTest, APlayFromANewPositionAtOneAndAHalfTimesStartsWithNothingOfTheOldOne)
{
    window->controller().player().stepSpeed(+5); // 1.5×, as F9 five times
    ASSERT_EQ(controls().speedSlider()->value(), 15);
    clickTile(3); // heard from 2.34 s: 500 Hz
    ASSERT_FALSE(playFor(0.5).empty());

    clickTile(12); // from 11.34 s: 950 Hz
    GstAudioPlayer* player = realPlayer();
    ASSERT_TRUE(waitFor([&] { return player->isPrepared(); }, 10000));
    ASSERT_TRUE(server.startRecording());
    pressPlayPause();
    std::vector<qint16> samples;
    const auto firstLoud = [&]() -> std::optional<size_t> {
        for (size_t i = 0; i < samples.size(); ++i) {
            if (std::abs(int(samples[i])) > 2000)
                return i;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(waitFor([&] {
        samples = server.recorded();
        const auto first = firstLoud();
        return first && samples.size() > *first + SoundServer::sampleRate / 5;
    }, 10000));
    pressPlayPause();
    server.stopRecording();
    // 10 ms windows over the first 150 ms of sound, counted by their zero crossings (±50 Hz).
    constexpr int window = SoundServer::sampleRate / 100;
    const size_t from = *firstLoud();
    for (int w = 0; w < 15; ++w) {
        int crossings = 0;
        for (int i = 1; i < window; ++i) {
            const size_t at = from + size_t(w * window + i);
            crossings += (samples[at - 1] < 0) != (samples[at] < 0) ? 1 : 0;
        }
        EXPECT_NEAR(crossings / 2.0 * 100, toneOf(11), 100) << "window " << w << " of the play";
    }
}

TEST(GstAudioBackendTest, OnlyDecodableAudioMakesAPlayerAndItKeepsPositionsInsideTheAudio)
{
    SoundServer::pointAtNoServer(); // each test runs in a process of its own
    GstAudioBackend backend;
    EXPECT_EQ(backend.createPlayer(SharedBytes(QByteArrayLiteral("not audio at all"))), nullptr);
    EXPECT_EQ(backend.createPlayer(SharedBytes()), nullptr);
    std::unique_ptr<AudioPlayer> player = backend.createPlayer(SharedBytes(toneAudio()));
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(player->duration(), seconds, 0.1);
    const std::pair<double, double> positions[] = {{-0.5, 0}, {7.25, 7.25}, {99, player->duration()}};
    for (const auto& [asked, expected] : positions) {
        SCOPED_TRACE(asked);
        player->setCurrentTime(asked);
        EXPECT_NEAR(player->currentTime(), expected, 1e-9);
    }
    // Once the pipeline has prerolled, the position is the pipeline's own.
    auto* real = static_cast<GstAudioPlayer*>(player.get());
    player->setCurrentTime(7.25);
    EXPECT_TRUE(waitFor([&] { return real->isPrepared() && player->currentTime() > 0; }));
    EXPECT_TRUE(waitFor([&] { return std::abs(player->currentTime() - 7.25) < 0.05; }));
}

// The board drives the same player through its own controls: a card at 12.34 s is heard from
// 11.34 s, and the document window's selection stays where the user left it.
TEST_F(RealPlaybackTest, TheBoardPlaysACardFromASecondBeforeWithItsOwnControls)
{
    content->toggleStar(12); // the starred column shows it alone
    clickTile(3);
    window->openBoard();
    KanbanWindow* board = window->board();
    ASSERT_NE(board, nullptr);
    board->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    PlayerControls& boardControls = *board->playerControls();
    EXPECT_TRUE(boardControls.isHidden()) << "nothing picked yet";

    KanbanColumnWidget* starred = board->columnOfTag(QString());
    ASSERT_NE(starred, nullptr);
    const QModelIndex card = starred->cards()->mapFromSource(starred->cards()->sourceModel()->index(12, 0));
    QTest::mouseClick(starred->table()->viewport(), Qt::LeftButton, {}, starred->table()->visualRect(card).center());
    EXPECT_TRUE(boardControls.isVisible());
    EXPECT_EQ(board->interviewLabel()->text(), QStringLiteral("Anne (00:00:11)"));
    EXPECT_NEAR(boardControls.positionSlider()->value() / 1000.0, 11.34, 0.01);

    EXPECT_TRUE(server.startRecording());
    QTest::keyClick(board, Qt::Key_F5);
    EXPECT_EQ(boardControls.playSymbol(), QStringLiteral("pause.fill"));
    EXPECT_TRUE(waitFor([&] { return loudSeconds(server.recorded()) >= 1.5; }, 30000));
    QTest::keyClick(board, Qt::Key_F5);
    const std::vector<ToneRun> runs = toneRuns(server.recorded());
    server.stopRecording();
    EXPECT_FALSE(SharedPlayer::instance().player()->isPlaying());
    EXPECT_TRUE(board->interviewLabel()->text().startsWith(QStringLiteral("Anne (00:00:1"))) << "the label follows";
    EXPECT_EQ(window->selectedRows(), QList<qint64>{3}) << "the board does not pick the tile being heard";
    SCOPED_TRACE(describe(runs));
    ASSERT_GE(runs.size(), 2U);
    EXPECT_EQ(runs[0].second(), 11);
    EXPECT_NEAR(runs[0].seconds, 0.66, 0.2);
    EXPECT_EQ(runs[1].second(), 12);
}

// No sound server at all (and no sound card on the machines this runs on): the window works, the
// controls say why nothing can be heard, and play does nothing.
TEST(NoSoundServerTest, SelectingATileShowsThatNoOutputIsAvailable)
{
    ASSERT_FALSE(toneAudio().isEmpty());
    const QByteArray saved = qgetenv("PULSE_SERVER");
    SoundServer::pointAtNoServer();
    SharedPlayer::instance().reset();
    SharedPlayer::instance().setBackend(std::make_shared<GstAudioBackend>());
    {
        UndoManager undo;
        auto content = std::make_shared<Content>(toneProject());
        WorkspaceWindow window;
        window.attachToDocument(&undo);
        window.setRepresentedObject(content);
        window.show();
        QCoreApplication::processEvents();
        const QModelIndex index = window.proxy()->mapFromSource(window.tileModel()->index(5, 0));
        QTest::mouseClick(window.table()->viewport(), Qt::LeftButton, {}, window.table()->visualRect(index).center());

        PlayerControls& controls = *window.playerControls();
        ASSERT_NE(SharedPlayer::instance().player(), nullptr);
        EXPECT_TRUE(controls.isVisible());
        EXPECT_TRUE(controls.noOutputLabel()->isVisible());
        EXPECT_FALSE(controls.playButton()->isEnabled());
        window.controller().player().togglePlay();
        EXPECT_FALSE(SharedPlayer::instance().player()->isPlaying());
        EXPECT_EQ(controls.label()->text(), QStringLiteral("Anne (00:00:04)"));
    }
    SharedPlayer::instance().reset();
    if (saved.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", saved);
}

} // namespace
} // namespace quorvel
