#pragma once

// Player controls that keep what they would show, for tests of the player logic.

#include "workspace/PlayerView.h"

namespace quorvel::test {

class RecordingPlayerView final : public PlayerView {
public:
    bool visible = true;
    QString backSymbol, forwardSymbol, playSymbol, label, error;
    double sliderMaximum = -1, slider = -1;
    int speed = 10;
    bool outputAvailable = true;
    int sliderMoves = 0;

    void setPlayerControlsVisible(bool v) override { visible = v; }
    void setSkipSymbols(const QString& back, const QString& forward) override
    {
        backSymbol = back;
        forwardSymbol = forward;
    }
    void setPlayButtonSymbol(const QString& s) override { playSymbol = s; }
    void setPlayerLabel(const QString& t) override { label = t; }
    void setPlayerSliderMaximum(double s) override { sliderMaximum = s; }
    void setPlayerSliderValue(double s) override
    {
        slider = s;
        ++sliderMoves;
    }
    double playerSliderValue() const override { return slider; }
    int speedSliderValue() const override { return speed; }
    void setSpeedSliderValue(int t) override { speed = t; }
    void setAudioOutputAvailable(bool a) override { outputAvailable = a; }
    void setPlayerError(const QString& e) override { error = e; }
};

} // namespace quorvel::test
