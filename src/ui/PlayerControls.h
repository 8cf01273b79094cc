#pragma once

#include "workspace/PlayerView.h"

#include <QWidget>

#include <memory>

class QLabel;
class QSlider;
class QToolButton;

namespace quorvel {

class PlayerController;

// A bar of player controls: skip back, play/pause, skip forward, the interview and position,
// the position slider and the speed slider. It says what the user did; what the player does is
// PlayerController's. The document window has one; the board may have its own.
class PlayerControls final : public QWidget, public PlayerView {
    Q_OBJECT
public:
    explicit PlayerControls(QWidget* parent = nullptr);
    // The controls' actions go to this logic for as long as it lives.
    void connectTo(const std::shared_ptr<PlayerController>& controller);

    QToolButton* playButton() const { return m_play; }
    QToolButton* backButton() const { return m_back; }
    QToolButton* forwardButton() const { return m_forward; }
    QLabel* label() const { return m_label; }
    QSlider* positionSlider() const { return m_position; }
    QSlider* speedSlider() const { return m_speed; }
    QLabel* noOutputLabel() const { return m_noOutput; }
    QLabel* errorLabel() const { return m_error; }
    // The buttons, the label and the sliders (hidden without audio; the error line may remain).
    QWidget* controlsArea() const { return m_controls; }
    QString playSymbol() const { return m_playSymbol; }
    QString backSymbol() const { return m_backSymbol; }
    QString forwardSymbol() const { return m_forwardSymbol; }

    // ---- PlayerView
    void setPlayerControlsVisible(bool visible) override;
    void setSkipSymbols(const QString& backward, const QString& forward) override;
    void setPlayButtonSymbol(const QString& symbol) override;
    void setPlayerLabel(const QString& text) override;
    void setPlayerSliderMaximum(double seconds) override;
    void setPlayerSliderValue(double seconds) override;
    double playerSliderValue() const override;
    int speedSliderValue() const override;
    void setSpeedSliderValue(int tenths) override;
    void setAudioOutputAvailable(bool available) override;
    void setPlayerError(const QString& text) override;

signals:
    void playClicked();
    void skipClicked(int tag); // 0 back, 1 forward
    void positionChosen();     // the user moved the position slider
    void speedChosen(int tenths, int clickCount);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSpeed(int tenths);

    QWidget* m_controls = nullptr;
    QLabel* m_error = nullptr;
    bool m_controlsShown = true;
    QToolButton* m_back = nullptr;
    QToolButton* m_play = nullptr;
    QToolButton* m_forward = nullptr;
    QLabel* m_label = nullptr;
    QSlider* m_position = nullptr;
    QSlider* m_speed = nullptr;
    QLabel* m_speedLabel = nullptr;
    QLabel* m_noOutput = nullptr;
    QString m_playSymbol, m_backSymbol, m_forwardSymbol;
};

} // namespace quorvel
