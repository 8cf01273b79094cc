#include "ui/PlayerControls.h"

#include "ui/SymbolIcons.h"
#include "workspace/PlayerController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace quorvel {

namespace {

// The position slider counts milliseconds: whole seconds would make the follow step jump.
constexpr double sliderUnitsPerSecond = 1000.0;

QToolButton* makeButton(QWidget* parent, const QString& name, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    return button;
}

} // namespace

PlayerControls::PlayerControls(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("playerControls"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The controls hide as one; the error line beside them is seen with or without them.
    m_controls = new QWidget(this);
    outer->addWidget(m_controls, 1);
    auto* row = new QHBoxLayout(m_controls);
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(6);

    m_back = makeButton(m_controls, QStringLiteral("playerBack"), tr("Skip back"));
    m_play = makeButton(m_controls, QStringLiteral("playerButton"), tr("Play or pause"));
    m_forward = makeButton(m_controls, QStringLiteral("playerForward"), tr("Skip forward"));
    m_play->setIconSize(QSize(26, 26));
    connect(m_back, &QToolButton::clicked, this, [this] { emit skipClicked(0); });
    connect(m_play, &QToolButton::clicked, this, &PlayerControls::playClicked);
    connect(m_forward, &QToolButton::clicked, this, [this] { emit skipClicked(1); });
    setPlayButtonSymbol(QStringLiteral("play.fill"));
    row->addWidget(m_back);
    row->addWidget(m_play);
    row->addWidget(m_forward);

    m_label = new QLabel(m_controls);
    m_label->setObjectName(QStringLiteral("playerLabel"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setMinimumWidth(160);
    row->addWidget(m_label);

    m_position = new QSlider(Qt::Horizontal, m_controls);
    m_position->setObjectName(QStringLiteral("playerSlider"));
    m_position->setRange(0, 0);
    m_position->setSingleStep(int(sliderUnitsPerSecond));
    m_position->setPageStep(int(10 * sliderUnitsPerSecond));
    // A click, a drag or a key on the slider is a seek; the timer's moves are not.
    connect(m_position, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderMove || m_position->isSliderDown())
            emit positionChosen();
    });
    connect(m_position, &QSlider::sliderReleased, this, &PlayerControls::positionChosen);
    row->addWidget(m_position, 1);

    m_noOutput = new QLabel(tr("No audio output is available"), m_controls);
    m_noOutput->setObjectName(QStringLiteral("noAudioOutput"));
    m_noOutput->setStyleSheet(QStringLiteral("color: #a04000;"));
    m_noOutput->hide();
    row->addWidget(m_noOutput);

    auto* speedCaption = new QLabel(tr("Speed"), m_controls);
    row->addWidget(speedCaption);
    m_speed = new QSlider(Qt::Horizontal, m_controls);
    m_speed->setObjectName(QStringLiteral("playerSpeedSlider"));
    m_speed->setRange(PlayerController::minimumSpeed, PlayerController::maximumSpeed);
    m_speed->setValue(PlayerController::normalSpeed);
    m_speed->setFixedWidth(110);
    m_speed->setToolTip(tr("Playback speed; double-click for normal speed"));
    m_speed->installEventFilter(this);
    connect(m_speed, &QSlider::actionTriggered, this, [this] { emit speedChosen(m_speed->sliderPosition(), 1); });
    connect(m_speed, &QSlider::valueChanged, this, &PlayerControls::showSpeed);
    row->addWidget(m_speed);
    m_speedLabel = new QLabel(m_controls);
    m_speedLabel->setMinimumWidth(34);
    row->addWidget(m_speedLabel);
    showSpeed(m_speed->value());

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("playerError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setStyleSheet(QStringLiteral("color: #b00020;"));
    m_error->setContentsMargins(8, 2, 8, 2);
    m_error->hide();
    outer->addWidget(m_error);
}

void PlayerControls::connectTo(const std::shared_ptr<PlayerController>& controller)
{
    std::weak_ptr<PlayerController> weak = controller;
    auto with = [weak](auto action) {
        return [weak, action](auto... args) {
            if (auto c = weak.lock())
                action(*c, args...);
        };
    };
    connect(this, &PlayerControls::playClicked, this, with([](PlayerController& c) { c.togglePlay(); }));
    connect(this, &PlayerControls::skipClicked, this, with([](PlayerController& c, int tag) { c.backOrForward(tag); }));
    connect(this, &PlayerControls::positionChosen, this, with([](PlayerController& c) { c.changePlayerSlider(); }));
    connect(this, &PlayerControls::speedChosen, this,
            with([](PlayerController& c, int tenths, int clicks) { c.changeSpeed(tenths, clicks); }));
}

bool PlayerControls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_speed && event->type() == QEvent::MouseButtonDblClick) {
        emit speedChosen(m_speed->value(), 2);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PlayerControls::showSpeed(int tenths)
{
    m_speedLabel->setText(QStringLiteral("%1×").arg(double(tenths) / 10.0, 0, 'f', 1));
}

void PlayerControls::setPlayerControlsVisible(bool visible)
{
    m_controlsShown = visible;
    m_controls->setVisible(visible);
    setVisible(visible || !m_error->isHidden());
}

void PlayerControls::setPlayerError(const QString& text)
{
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
    setVisible(m_controlsShown || !text.isEmpty());
}

void PlayerControls::setSkipSymbols(const QString& backward, const QString& forward)
{
    m_backSymbol = backward;
    m_forwardSymbol = forward;
    m_back->setIcon(symbolIcon(backward));
    m_forward->setIcon(symbolIcon(forward));
    const QString seconds = backward.section(QLatin1Char('.'), 1);
    m_back->setToolTip(tr("Back %1 s").arg(seconds));
    m_forward->setToolTip(tr("Forward %1 s").arg(forward.section(QLatin1Char('.'), 1)));
}

void PlayerControls::setPlayButtonSymbol(const QString& symbol)
{
    m_playSymbol = symbol;
    m_play->setIcon(symbolIcon(symbol));
}

void PlayerControls::setPlayerLabel(const QString& text) { m_label->setText(text); }

void PlayerControls::setPlayerSliderMaximum(double seconds)
{
    m_position->setRange(0, int(std::lround(std::max(0.0, seconds) * sliderUnitsPerSecond)));
}

void PlayerControls::setPlayerSliderValue(double seconds)
{
    // The user's drag wins over the timer.
    if (m_position->isSliderDown())
        return;
    m_position->setValue(int(std::lround(seconds * sliderUnitsPerSecond)));
}

double PlayerControls::playerSliderValue() const
{
    // During a click the new position is the slider's, not yet its value.
    return double(m_position->sliderPosition()) / sliderUnitsPerSecond;
}

int PlayerControls::speedSliderValue() const { return m_speed->value(); }

void PlayerControls::setSpeedSliderValue(int tenths) { m_speed->setValue(tenths); }

void PlayerControls::setAudioOutputAvailable(bool available)
{
    m_noOutput->setVisible(!available);
    m_play->setEnabled(available);
}

} // namespace quorvel
