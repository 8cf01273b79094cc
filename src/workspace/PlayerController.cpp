/*
 * Maps one set of player controls onto SharedPlayer's current AudioPlayer, which it fetches again
 * on each call because a load from any controller can replace it. m_stopAt implements span
 * playback: updateSlider pauses once the position reaches it. The shared pausedByUser flag decides
 * whether resuming rewinds by the resume preference; each seek or load clears it. Since load and
 * startTimer take weak_from_this, the controller must be owned by a shared_ptr.
 */
#include "workspace/PlayerController.h"

#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "workspace/SharedPlayer.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

const QString playSymbol = QStringLiteral("play.fill");
const QString pauseSymbol = QStringLiteral("pause.fill");

// A skip preference as seconds. The settings window writes whole numbers; anything else falls
// back to the default rather than skipping nowhere.
double intervalOf(const QString& text)
{
    bool ok = false;
    const double seconds = text.trimmed().toDouble(&ok);
    // Examples: " 7 " gives 7; "abc", "-3" and "inf" give the default 5.
    return ok && std::isfinite(seconds) && seconds >= 0 ? seconds : 5.0;
}

} // namespace

PlayerController::PlayerController(PlayerView& view, Preferences* preferences)
    : m_view(view)
    , m_preferences(preferences)
{
}

Preferences& PlayerController::preferences() const
{
    // Used when no preferences were passed to the constructor.
    return m_preferences ? *m_preferences : Preferences::standard();
}

double PlayerController::skipInterval(bool forward) const
{
    return intervalOf(forward ? prefs::playerForward(preferences()) : prefs::playerBackward(preferences()));
}

void PlayerController::setPlayerControlsVisible(bool show)
{
    m_shown = show;
    m_view.setPlayerControlsVisible(show);
    // The symbols use the raw preference text: "gobackward." + "10" gives "gobackward.10". Text
    // that intervalOf rejects still appears in the symbol while the skip falls back to 5.
    m_view.setSkipSymbols(QStringLiteral("gobackward.") + prefs::playerBackward(preferences()),
                          QStringLiteral("goforward.") + prefs::playerForward(preferences()));
}

bool PlayerController::loadInterviewAudio(const Interview& interview, qint64 startHundredths, const void* source)
{
    SharedPlayer& shared = SharedPlayer::instance();
    if (!interview.audioData) {
        setPlayerControlsVisible(false);
        return false;
    }
    // On failure the previous player, if any, is positioned instead.
    const bool loaded = shared.load(*interview.audioData, weak_from_this(), source);
    // Without a backend no audio can be loaded at all, which says nothing of this recording.
    const QString error = loaded || !shared.backend() ? QString() : cannotPlayMessage(interview.name);
    // Set only on success, so audioPlayerDidFail names the recording that was actually loaded.
    if (loaded)
        m_loadedName = interview.name;
    m_view.setPlayerError(error);
    AudioPlayer* player = shared.player();
    if (!player)
        return false;
    // Example: 12345 hundredths gives 122.45 seconds.
    const double at = double(startHundredths) / 100.0 - 1.0;
    player->setVolume(1.0);
    // Slider tenths become a rate: 15 gives 1.5.
    player->setRate(double(m_view.speedSliderValue()) / 10.0);
    player->setCurrentTime(at);
    // A fresh load is not a user pause, so the next play does not rewind, and any span end is
    // dropped.
    shared.pausedByUser = false;
    m_stopAt.reset();
    m_view.setPlayerLabel(playerLabel(interview.name, player->currentTime()));
    m_view.setPlayerSliderMaximum(player->duration());
    // The slider gets the requested position, while the label above uses the position the player
    // reports.
    m_view.setPlayerSliderValue(at);
    m_view.setAudioOutputAvailable(shared.hasAudioOutput());
    setPlayerControlsVisible(true);
    return true;
}

void PlayerController::startPlaying()
{
    SharedPlayer& shared = SharedPlayer::instance();
    AudioPlayer* player = shared.player();
    // Without an output nothing would be heard; the controls say so instead.
    if (!player || !shared.hasAudioOutput())
        return;
    player->play();
    // Play can fail at once; the error is then shown and no timer starts.
    if (player->hasFailed()) {
        audioPlayerDidFail(); // said again: the press did nothing
        return;
    }
    m_view.setPlayButtonSymbol(pauseSymbol);
    shared.startTimer(weak_from_this());
}

void PlayerController::stopPlaying()
{
    SharedPlayer& shared = SharedPlayer::instance();
    if (AudioPlayer* player = shared.player())
        player->pause();
    m_view.setPlayButtonSymbol(playSymbol);
    shared.stopTimer();
}

void PlayerController::togglePlay()
{
    SharedPlayer& shared = SharedPlayer::instance();
    AudioPlayer* player = shared.player();
    if (!player)
        return;
    // Any press of play or pause cancels a pending span end.
    m_stopAt.reset();
    if (player->isPlaying()) {
        stopPlaying();
        shared.pausedByUser = true;
        return;
    }
    if (shared.pausedByUser) {
        // The last words before the pause are heard again.
        if (const int back = prefs::playerResumeBackSeconds(preferences()); back > 0)
            player->setCurrentTime(player->currentTime() - back);
    }
    shared.pausedByUser = false;
    startPlaying();
}

void PlayerController::backOrForward(int tag)
{
    SharedPlayer& shared = SharedPlayer::instance();
    AudioPlayer* player = shared.player();
    // Tags other than 0 and 1 do nothing.
    if (!player || (tag != 0 && tag != 1))
        return;
    const bool forward = tag == 1;
    player->setCurrentTime(player->currentTime() + (forward ? 1 : -1) * skipInterval(forward));
    shared.pausedByUser = false;
    updateSlider();
}

void PlayerController::changePlayerSlider()
{
    SharedPlayer& shared = SharedPlayer::instance();
    AudioPlayer* player = shared.player();
    if (!player)
        return;
    player->setCurrentTime(m_view.playerSliderValue());
    shared.pausedByUser = false;
    m_stopAt.reset();
    updateSlider();
}

void PlayerController::changeSpeed(int tenths, int clickCount)
{
    AudioPlayer* player = SharedPlayer::instance().player();
    if (!player)
        return;
    player->setRate(double(tenths) / 10.0);
    // On a double click the rate just set is replaced by normal speed, and the slider returns to
    // 10.
    if (clickCount == 2) {
        m_view.setSpeedSliderValue(normalSpeed);
        player->setRate(1.0);
    }
}

void PlayerController::stepSpeed(int deltaTenths)
{
    // Examples: 19 + 2 is held at 20; 6 - 2 is held at 5.
    const int tenths = std::clamp(m_view.speedSliderValue() + deltaTenths, minimumSpeed, maximumSpeed);
    m_view.setSpeedSliderValue(tenths);
    changeSpeed(tenths);
}

void PlayerController::playSpan(double from, double to)
{
    AudioPlayer* player = SharedPlayer::instance().player();
    // Checked here because startPlaying would return silently without an output, which would leave
    // m_stopAt set for playback that never started.
    if (!player || !SharedPlayer::instance().hasAudioOutput())
        return;
    playFrom(from);
    // Set after playFrom, because playFrom clears it.
    m_stopAt = to;
}

void PlayerController::playFrom(double seconds)
{
    SharedPlayer& shared = SharedPlayer::instance();
    AudioPlayer* player = shared.player();
    if (!player)
        return;
    m_stopAt.reset();
    player->setCurrentTime(seconds);
    shared.pausedByUser = false;
    // If it is already playing, this only seeks.
    if (!player->isPlaying())
        startPlaying();
    updateSlider();
}

void PlayerController::updateSlider()
{
    SharedPlayer& shared = SharedPlayer::instance();
    AudioPlayer* player = shared.player();
    if (!player)
        return;
    const double now = player->currentTime();
    // Reaching the span end counts as a user pause, so the next toggle rewinds by the resume
    // seconds.
    if (m_stopAt && now >= *m_stopAt && player->isPlaying()) {
        m_stopAt.reset();
        stopPlaying();
        shared.pausedByUser = true;
    }
    m_view.setPlayerSliderValue(now);
    if (m_positionHandler)
        m_positionHandler(now);
}

void PlayerController::audioPlayerDidFinishPlaying(bool)
{
    // Playing to the end is not a user pause, so the next play does not rewind.
    m_stopAt.reset();
    SharedPlayer::instance().pausedByUser = false;
    m_view.setPlayButtonSymbol(playSymbol);
    SharedPlayer::instance().stopTimer();
}

void PlayerController::audioPlayerDidFail()
{
    m_stopAt.reset();
    m_view.setPlayButtonSymbol(playSymbol);
    SharedPlayer::instance().stopTimer();
    m_view.setPlayerError(cannotPlayMessage(m_loadedName));
}

QString PlayerController::formatPlayerTime(double seconds)
{
    // A position is never negative once the player has clamped it; the label never says "-1".
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600, 2, 10, QLatin1Char('0'))
        .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString PlayerController::playerLabel(const QString& interviewName, double seconds)
{
    return interviewName + QStringLiteral(" (") + formatPlayerTime(seconds) + QLatin1Char(')');
}

QString PlayerController::cannotPlayMessage(const QString& interviewName)
{
    return tr("Cannot play “%1”: the recording is damaged").arg(interviewName);
}

} // namespace quorvel
