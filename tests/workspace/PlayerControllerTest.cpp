#include "RecordingView.h"
#include "document/ContentFixtures.h"
#include "platform/PreferenceKeys.h"
#include "platform/UndoManager.h"
#include "support/FakeAudioBackend.h"
#include "support/RecordingPlayerView.h"
#include "workspace/PlayerController.h"
#include "workspace/SharedPlayer.h"
#include "workspace/ViewController.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeAudioBackend;
using test::FakeAudioPlayer;
using test::interview;
using test::RecordingPlayerView;
using test::RecordingView;
using test::tile;

// Anne (id 1) and Bob (id 2) have audio, Carl (id 3) only a Word text, Dora (id 4) audio that
// cannot be decoded. Anne's tiles leave a gap between 5 s and 6 s, and the third one overlaps
// the fourth; Bob's tiles sit at the same times as Anne's.
Project playerProject()
{
    Project p;
    Interview anne = interview(1, QStringLiteral("Anne"));
    anne.audioData = SharedBytes(QByteArrayLiteral("anne audio"));
    Interview bob = interview(2, QStringLiteral("Bob"));
    bob.audioData = SharedBytes(QByteArrayLiteral("bob audio"));
    Interview carl = interview(3, QStringLiteral("Carl"));
    carl.textData = SharedBytes(QByteArrayLiteral("docx"));
    Interview dora = interview(4, QStringLiteral("Dora"));
    dora.audioData = SharedBytes(QByteArrayLiteral("undecodable bytes"));
    p.interviews = {anne, bob, carl, dora};
    p.tiles = {
        tile(1, 50, 500, QStringLiteral("a0")),      // 0: 0.5 s - 5 s
        tile(1, 600, 1000, QStringLiteral("a1")),    // 1: 6 s - 10 s (gap before)
        tile(1, 1000, 1600, QStringLiteral("a2")),   // 2: 10 s - 16 s, starts where a1 ends
        tile(1, 1200, 1400, QStringLiteral("a3")),   // 3: inside a2
        tile(2, 50, 500, QStringLiteral("b0")),      // 4
        tile(2, 1234, 2000, QStringLiteral("b1")),   // 5: 12.34 s
        tile(3, 0, std::nullopt, QStringLiteral("c0")), // 6: no audio span
        tile(4, 300, 400, QStringLiteral("d0")),     // 7
        tile(1, 2000, std::nullopt, QStringLiteral("a4")), // 8: no end, never followed
    };
    p.lastID = 4;
    return p;
}

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest()
        : content(playerProject())
    {
        SharedPlayer::instance().reset();
        SharedPlayer::instance().setBackend(backend);
        content.setDefaults(prefs);
        controller = std::make_shared<ViewController>(view, &prefs);
        controller->viewDidLoad();
        controller->setRepresentedObject(&content, &undo);
    }
    ~PlayerTest() override { SharedPlayer::instance().reset(); }

    // A user click on a row.
    void select(qint64 row)
    {
        view.selection = {row};
        controller->tableViewSelectionIsChanging();
    }
    FakeAudioPlayer* player() const { return static_cast<FakeAudioPlayer*>(SharedPlayer::instance().player()); }
    RecordingPlayerView& controls() { return view.player; }
    // Time passes; the timer's tick follows it, as it would every 0.1 s.
    void play(double seconds)
    {
        for (double left = seconds; left > 1e-9; left -= 0.1) {
            player()->advance(std::min(0.1, left));
            if (SharedPlayer::instance().isTimerRunning())
                controller->player().updateSlider();
        }
    }

    std::shared_ptr<FakeAudioBackend> backend = std::make_shared<FakeAudioBackend>();
    test::MemoryPreferences prefs;
    UndoManager undo;
    RecordingView view;
    Content content;
    std::shared_ptr<ViewController> controller;
};

TEST(FormatPlayerTimeTest, WholeSecondsAsHoursMinutesSeconds)
{
    const std::pair<double, const char*> cases[] = {
        {59.9, "00:00:59"}, {3600, "01:00:00"}, {3661, "01:01:01"}, {3725, "01:02:05"},
        {65, "00:01:05"},   {0, "00:00:00"},    {-0.5, "00:00:00"}, {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(PlayerController::formatPlayerTime(seconds), QString::fromLatin1(text));
    }
}

TEST_F(PlayerTest, ControlsStartHiddenAndATileWithAudioShowsThemOneSecondEarly)
{
    EXPECT_FALSE(controls().visible);
    EXPECT_EQ(controls().forwardSymbol, QStringLiteral("goforward.5"));
    EXPECT_EQ(controls().backSymbol, QStringLiteral("gobackward.5"));

    controls().speed = 15;
    select(5); // Bob at 12.34 s
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(SharedPlayer::instance().currentInterviewId, 2);
    EXPECT_EQ(player()->bytes, QByteArrayLiteral("bob audio"));
    EXPECT_NEAR(player()->currentTime(), 11.34, 1e-9);
    EXPECT_NEAR(controls().slider, 11.34, 1e-9);
    EXPECT_EQ(controls().sliderMaximum, 600);
    EXPECT_EQ(controls().label, QStringLiteral("Bob (00:00:11)"));
    EXPECT_EQ(player()->rate(), 1.5);
    EXPECT_EQ(player()->volume, 1.0);
    EXPECT_FALSE(player()->isPlaying());
    EXPECT_TRUE(controls().visible);

    // A tile at 0.5 s asks for -0.5 s; the player keeps to its start.
    select(0);
    EXPECT_EQ(player()->requested.last(), -0.5);
    EXPECT_EQ(player()->currentTime(), 0);
    EXPECT_EQ(controls().slider, -0.5);
    EXPECT_EQ(controls().label, QStringLiteral("Anne (00:00:00)"));
}

TEST_F(PlayerTest, SelectionsWithoutAudioHideTheControlsOrChangeNothing)
{
    select(0);
    ASSERT_TRUE(controls().visible);
    select(6); // a Word interview
    EXPECT_FALSE(controls().visible);
    EXPECT_EQ(SharedPlayer::instance().currentInterviewId, 3);

    // No selection, a row past the end, a tile without interview: nothing happens.
    Project p = *content.project();
    p.tiles.append(tile(std::nullopt, 0, 100, QStringLiteral("orphan")));
    content.setProject(p);
    const int attempts = backend->attempts;
    for (qint64 row : {qint64(-1), qint64(99), qint64(9)}) {
        SCOPED_TRACE(row);
        view.selection = row < 0 ? QList<qint64>{} : QList<qint64>{row};
        controller->tableViewSelectionIsChanging();
        EXPECT_EQ(backend->attempts, attempts);
        EXPECT_EQ(SharedPlayer::instance().currentInterviewId, 3);
    }
}

const QString doraLine = QStringLiteral("Cannot play \u201CDora\u201D: the recording is damaged");

TEST_F(PlayerTest, UndecodableAudioKeepsThePreviousPlayerAndIsNamed)
{
    // With no player yet, no controls: only the line.
    select(7);
    EXPECT_EQ(player(), nullptr);
    EXPECT_FALSE(controls().visible);
    EXPECT_EQ(controls().error, doraLine);

    select(1);
    EXPECT_TRUE(controls().error.isEmpty()) << "audio that loads takes the line away";
    FakeAudioPlayer* anne = player();
    ASSERT_NE(anne, nullptr);
    select(7); // Dora at 3 s
    EXPECT_EQ(player(), anne);
    EXPECT_EQ(anne->currentTime(), 2);
    EXPECT_EQ(controls().label, QStringLiteral("Dora (00:00:02)"));
    EXPECT_TRUE(controls().visible);
    EXPECT_EQ(controls().error, doraLine);

    // Without a backend no audio loads at all: that says nothing about Dora's recording.
    SharedPlayer::instance().reset();
    controls().error.clear();
    select(7);
    EXPECT_TRUE(controls().error.isEmpty());
}

// A recording that turns out damaged while it plays: the controls that loaded it show it paused
// and name it, a press of Play says it again, and choosing a tile of it tries it anew.
TEST_F(PlayerTest, APlayerThatFailsStopsAndItsInterviewIsNamed)
{
    const QString anneLine = QStringLiteral("Cannot play \u201CAnne\u201D: the recording is damaged");
    select(1);
    controller->player().togglePlay();
    play(1);
    FakeAudioPlayer* anne = player();
    anne->fail();
    EXPECT_EQ(controls().error, anneLine);
    EXPECT_EQ(controls().playSymbol, QStringLiteral("play.fill"));
    EXPECT_FALSE(SharedPlayer::instance().isTimerRunning());
    EXPECT_NEAR(controls().slider, 6, 1e-9) << "the position stays where the audio stopped";

    controls().error.clear();
    controller->player().togglePlay();
    EXPECT_EQ(controls().error, anneLine);
    EXPECT_EQ(controls().playSymbol, QStringLiteral("play.fill"));
    EXPECT_FALSE(SharedPlayer::instance().isTimerRunning());

    select(2);
    EXPECT_EQ(backend->attempts, 2);
    EXPECT_NE(player(), anne);
    EXPECT_TRUE(controls().error.isEmpty());
}

TEST_F(PlayerTest, AnotherTileOfTheSameAudioKeepsItsPlayer)
{
    select(0);
    FakeAudioPlayer* first = player();
    select(2);
    EXPECT_EQ(player(), first);
    EXPECT_EQ(backend->attempts, 1);
    EXPECT_EQ(first->currentTime(), 9);
    select(4);
    EXPECT_NE(player(), first);
    EXPECT_EQ(backend->attempts, 2);
}

TEST_F(PlayerTest, PlayAndPauseDriveTheButtonAndTheTimer)
{
    controller->player().togglePlay(); // no player yet
    EXPECT_TRUE(controls().playSymbol.isEmpty());

    select(1);
    controller->player().togglePlay();
    EXPECT_TRUE(player()->isPlaying());
    EXPECT_EQ(controls().playSymbol, QStringLiteral("pause.fill"));
    EXPECT_TRUE(SharedPlayer::instance().isTimerRunning());
    controller->player().togglePlay();
    EXPECT_FALSE(player()->isPlaying());
    EXPECT_EQ(controls().playSymbol, QStringLiteral("play.fill"));
    EXPECT_FALSE(SharedPlayer::instance().isTimerRunning());
}

TEST_F(PlayerTest, WithoutAudioOutputTheControlsSaySoAndNothingPlays)
{
    backend->output = false;
    select(1);
    EXPECT_TRUE(controls().visible);
    EXPECT_FALSE(controls().outputAvailable);
    controller->player().togglePlay();
    EXPECT_FALSE(player()->isPlaying());
    EXPECT_FALSE(SharedPlayer::instance().isTimerRunning());
}

TEST_F(PlayerTest, SkipsUseThePreferencesAndFallBackToFiveSeconds)
{
    controller->player().backOrForward(1); // no player: nothing, no crash
    select(2);                             // 9 s
    struct Case {
        std::optional<QString> back, forward;
        int tag;
        double expected;
        const char* backSymbol;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 1, 14, "gobackward.5"},
        {std::nullopt, std::nullopt, 0, 4, "gobackward.5"},
        {QStringLiteral("10"), QStringLiteral("30"), 1, 39, "gobackward.10"},
        {QStringLiteral("10"), QStringLiteral("30"), 0, 0, "gobackward.10"}, // clamped at the start
        {QStringLiteral("soon"), std::nullopt, 0, 4, "gobackward.soon"},    // not a number: 5 s
        {std::nullopt, std::nullopt, 2, 9, "gobackward.5"},                  // not a skip button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        for (const auto& [key, value] : {std::pair{prefs::playerBW, c.back}, std::pair{prefs::playerFW, c.forward}}) {
            if (value)
                prefs.setString(key, *value);
            else
                prefs.remove(key);
        }
        controller->player().setPlayerControlsVisible(true);
        EXPECT_EQ(controls().backSymbol, QString::fromLatin1(c.backSymbol));
        player()->setCurrentTime(9);
        controls().slider = 9;
        controller->player().backOrForward(c.tag);
        EXPECT_EQ(player()->currentTime(), c.expected);
        EXPECT_EQ(controls().slider, c.expected);
    }
}

TEST_F(PlayerTest, SpeedSliderSetsTheRateAndADoubleClickResetsIt)
{
    select(1);
    controller->player().changeSpeed(15);
    EXPECT_EQ(player()->rate(), 1.5);
    controls().speed = 7;
    controller->player().changeSpeed(7, 2);
    EXPECT_EQ(controls().speed, 10);
    EXPECT_EQ(player()->rate(), 1.0);

    // The keyboard steps a tenth at a time, within the slider's range.
    controls().speed = 19;
    for (int i = 0; i < 3; ++i)
        controller->player().stepSpeed(+1);
    EXPECT_EQ(controls().speed, 20);
    EXPECT_EQ(player()->rate(), 2.0);
}

TEST_F(PlayerTest, SeekingMovesThePlayerAndTheSelection)
{
    select(0);
    controls().slider = 7.5;
    controller->player().changePlayerSlider();
    EXPECT_EQ(player()->currentTime(), 7.5);
    EXPECT_EQ(view.selection, QList<qint64>{1});
    EXPECT_EQ(controls().label, QStringLiteral("Anne (00:00:07)"));
}

TEST_F(PlayerTest, FollowingSelectsTheFirstTileOfTheInterviewBeingHeard)
{
    select(0);
    struct Case {
        double at;
        qint64 selected;
    };
    const Case cases[] = {
        {0.5, 0},   // the first tile's start
        {5.5, 0},   // a gap leaves the selection
        {6.0, 1},
        {10.0, 2},  // an end equal to the next start belongs to the next tile
        {13.0, 2},  // overlapping tiles: the earlier one
        {16.0, 2},  // past every tile with an end: the selection stays
        {25.0, 2},  // a tile without end never matches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        player()->setCurrentTime(c.at);
        controller->player().updateSlider();
        EXPECT_EQ(view.selection, QList<qint64>{c.selected});
    }

    // While a tile is being edited the selection stays where the user is typing.
    view.editing = true;
    player()->setCurrentTime(6.5);
    controller->player().updateSlider();
    EXPECT_EQ(view.selection, QList<qint64>{2});
}

TEST_F(PlayerTest, SelectingAnotherInterviewWhilePlayingOnlyChangesWhichTilesAreFollowed)
{
    select(0);
    FakeAudioPlayer* anne = player();
    controller->player().togglePlay();
    play(6.2); // Anne at 6.2 s: a1
    EXPECT_EQ(view.selection, QList<qint64>{1});

    select(5); // Bob's tile at 12.34 s, while Anne plays on
    EXPECT_EQ(player(), anne);
    EXPECT_TRUE(anne->isPlaying());
    EXPECT_EQ(SharedPlayer::instance().currentInterviewId, 2);
    EXPECT_EQ(backend->attempts, 1);
    play(0.5); // 6.7 s: Bob's b0 ended at 5 s, so nothing of Bob's matches
    EXPECT_EQ(view.selection, QList<qint64>{5});
    EXPECT_EQ(controls().label, QStringLiteral("Bob (00:00:06)"));
    play(6.0); // 12.7 s: Bob's b1
    EXPECT_EQ(view.selection, QList<qint64>{5});
    player()->setCurrentTime(1);
    controller->player().updateSlider();
    EXPECT_EQ(view.selection, QList<qint64>{4});
}

TEST_F(PlayerTest, TheEndOfTheAudioIsToldToTheControlsThatLoadedIt)
{
    RecordingPlayerView boardView;
    auto board = std::make_shared<PlayerController>(boardView, &prefs);
    std::vector<double> boardTicks;
    board->setPositionHandler([&](double s) { boardTicks.push_back(s); });

    backend->duration = 8;
    select(1);                  // the window loads
    board->togglePlay();        // the board plays: its updateSlider is the timer's
    EXPECT_EQ(boardView.playSymbol, QStringLiteral("pause.fill"));
    player()->advance(1);
    board->updateSlider();
    EXPECT_EQ(boardTicks.size(), 1U);
    EXPECT_EQ(boardView.slider, 6);
    EXPECT_EQ(view.selection, QList<qint64>{1}); // the board does not follow the tiles

    controls().playSymbol = QStringLiteral("pause.fill");
    player()->advance(5);
    EXPECT_EQ(controls().playSymbol, QStringLiteral("play.fill"));
    EXPECT_FALSE(SharedPlayer::instance().isTimerRunning());

    // Once the board loads, the board is told.
    Interview bob = content.project()->interviews.at(1);
    board->loadInterviewAudio(bob, 50, &content);
    board->togglePlay();
    boardView.playSymbol.clear();
    player()->advance(10);
    EXPECT_EQ(boardView.playSymbol, QStringLiteral("play.fill"));
}

TEST_F(PlayerTest, PlayThisTilePausesAtItsEnd)
{
    view.selection = {1}; // a1: 6 s to 10 s, selected by the controller (no load yet)
    controller->playSelectedTile();
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->requested.last(), 6);
    EXPECT_TRUE(player()->isPlaying());
    play(3.9);
    EXPECT_TRUE(player()->isPlaying());
    play(0.2);
    EXPECT_FALSE(player()->isPlaying());
    EXPECT_EQ(controls().playSymbol, QStringLiteral("play.fill"));
    EXPECT_FALSE(SharedPlayer::instance().isTimerRunning());
}

TEST_F(PlayerTest, ATimecodeClickPlaysFromTheTileEvenWhileAnotherInterviewPlays)
{
    select(0);
    controller->player().togglePlay();
    controller->playFromTile(5); // Bob at 12.34 s
    EXPECT_EQ(player()->bytes, QByteArrayLiteral("bob audio"));
    EXPECT_NEAR(player()->currentTime(), 12.34, 1e-9);
    EXPECT_TRUE(player()->isPlaying());
    EXPECT_EQ(view.selection, QList<qint64>{5});
    EXPECT_EQ(SharedPlayer::instance().currentInterviewId, 2);
}

TEST_F(PlayerTest, ResumingAfterAPauseGoesBackByThePreference)
{
    for (const auto& [preference, expected] : {std::pair{"", 9.0}, std::pair{"2", 7.0}, std::pair{"9", 4.0}}) {
        SCOPED_TRACE(preference);
        if (*preference)
            prefs.setString(prefs::playerResumeBack, QString::fromLatin1(preference));
        select(1); // 5 s, paused
        controller->player().togglePlay();
        play(4);
        controller->player().togglePlay(); // paused at 9 s
        controller->player().togglePlay();
        EXPECT_NEAR(player()->currentTime(), expected, 1e-9); // "9" is more than the 5 s allowed
        controller->player().togglePlay();
    }
    // After a seek the position is the one the user chose.
    controls().slider = 12;
    controller->player().changePlayerSlider();
    controller->player().togglePlay();
    EXPECT_EQ(player()->currentTime(), 12);
}

TEST_F(PlayerTest, ClosingTheWindowStopsAndDropsItsAudio)
{
    select(1);
    controller->player().togglePlay();
    controller.reset();
    EXPECT_EQ(SharedPlayer::instance().player(), nullptr);
    EXPECT_FALSE(SharedPlayer::instance().isTimerRunning());
}

} // namespace
} // namespace quorvel
