#pragma once

#include "document/Interview.h"
#include "workspace/PlayerView.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class Preferences;

// The logic of one set of player controls over the one SharedPlayer: the document window has
// one, the board another. Create it with std::make_shared (the shared timer and the end of
// playback reach it through weak references). Main thread only.
class PlayerController final : public std::enable_shared_from_this<PlayerController> {
    Q_DECLARE_TR_FUNCTIONS(PlayerController)

public:
    // The speed slider's range, in tenths; 10 is normal speed.
    static constexpr int minimumSpeed = 5;
    static constexpr int normalSpeed = 10;
    static constexpr int maximumSpeed = 20;

    // Without preferences, the application's standard store is read.
    explicit PlayerController(PlayerView& view, Preferences* preferences = nullptr);

    // Shows or hides the controls; the skip buttons take the symbols of the skip preferences.
    void setPlayerControlsVisible(bool show);
    // The controls are shown: they have a player to act on.
    bool controlsShown() const { return m_shown; }

    // Loads the interview's audio and positions it one second before `startHundredths`, paused
    // unless it was playing. Bytes that cannot be decoded keep the previous player, which is then
    // positioned instead, and the controls say that this interview cannot be played. Without
    // audio the controls hide. False when no player is left to show.
    // `source` is the document the interview belongs to (SharedPlayer::releaseSource).
    bool loadInterviewAudio(const Interview& interview, qint64 startHundredths, const void* source);

    // ---- Actions of the controls.
    void togglePlay();
    void backOrForward(int tag); // 0 back by "playerBW", 1 forward by "playerFW"
    void changePlayerSlider();   // seeks to the position slider's value
    // The speed slider moved to `tenths`; a double click (clickCount 2) puts it back to normal.
    void changeSpeed(int tenths, int clickCount = 1);
    // One tenth slower or faster, within the slider's range (keyboard).
    void stepSpeed(int deltaTenths);
    // Plays from `from` and pauses at `to` (seconds): "Play this tile".
    void playSpan(double from, double to);
    // Seeks to `seconds` and plays.
    void playFrom(double seconds);

    // ---- Timer and player callbacks.
    void updateSlider();
    void audioPlayerDidFinishPlaying(bool successfully);
    // The player this loaded stopped on an error: the controls say so and show it paused.
    void audioPlayerDidFail();

    // What updateSlider does after moving the slider, with the position in seconds: the window
    // refreshes its label and follows the playback in the table; the board refreshes its label.
    void setPositionHandler(std::function<void(double)> handler) { m_positionHandler = std::move(handler); }

    // "HH:MM:SS" of a position in seconds (whole seconds, truncated).
    static QString formatPlayerTime(double seconds);
    // "<interview name> (HH:MM:SS)".
    static QString playerLabel(const QString& interviewName, double seconds);
    // The line the controls show when an interview's recording cannot be played.
    static QString cannotPlayMessage(const QString& interviewName);

private:
    Preferences& preferences() const;
    double skipInterval(bool forward) const;
    void startPlaying();
    void stopPlaying();

    PlayerView& m_view;
    Preferences* m_preferences;
    std::function<void(double)> m_positionHandler;
    std::optional<double> m_stopAt; // "Play this tile" pauses here
    QString m_loadedName;            // the interview whose audio this last loaded
    bool m_shown = false;
};

} // namespace quorvel
