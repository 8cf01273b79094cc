#pragma once

#include <QString>

namespace quorvel {

// What one set of player controls shows: the document window has one, the board another, both
// driving the one SharedPlayer. Positions are seconds; the speed slider counts tenths (10 is
// normal speed).
class PlayerView {
public:
    virtual ~PlayerView() = default;

    // The label, the position slider, the play button, both skip buttons and the speed slider.
    virtual void setPlayerControlsVisible(bool visible) = 0;
    // "gobackward.5", "goforward.10"…
    virtual void setSkipSymbols(const QString& backward, const QString& forward) = 0;
    virtual void setPlayButtonSymbol(const QString& symbol) = 0; // "play.fill" or "pause.fill"
    virtual void setPlayerLabel(const QString& text) = 0;
    virtual void setPlayerSliderMaximum(double seconds) = 0;     // the minimum is 0
    virtual void setPlayerSliderValue(double seconds) = 0;
    virtual double playerSliderValue() const = 0;
    virtual int speedSliderValue() const = 0;
    virtual void setSpeedSliderValue(int tenths) = 0;
    // No audio output on this machine: the controls say so instead of playing silently.
    virtual void setAudioOutputAvailable(bool available) = 0;
    // One line saying why the interview cannot be played; empty takes it away. It is seen even
    // while the other controls are hidden (no audio was ever loaded).
    virtual void setPlayerError(const QString& text) = 0;
};

} // namespace quorvel
