#include "ui/PlaybackMenu.h"

#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "ui/SymbolIcons.h"
#include "workspace/PlayerController.h"
#include "workspace/SharedPlayer.h"
#include "workspace/ViewController.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {

PlaybackMenu::PlaybackMenu(QMenuBar* bar, std::weak_ptr<ViewController> controller, Preferences* store)
    : QObject(bar)
    , m_controller(std::move(controller))
    , m_preferences(store)
{
    m_menu = bar->addMenu(tr("&Playback"));
    m_menu->setObjectName(QStringLiteral("playbackMenu"));
    auto add = [this](const QString& text, const QKeySequence& key, const QString& name, auto action) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        a->setShortcut(key);
        // The whole window, the tile editors included: function keys mean nothing to text.
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, action] {
            if (auto c = m_controller.lock())
                action(*c);
        });
        m_menu->addAction(a);
        return a;
    };
    m_playPause = add(tr("Play / Pause"), QKeySequence(Qt::Key_F5), QStringLiteral("playPauseAction"),
                      [](ViewController& c) {
                          // Before anything was loaded, play what the selected tile belongs to.
                          if (!SharedPlayer::instance().player())
                              c.loadTileAudio();
                          c.player().togglePlay();
                      });
    m_playPause->setIcon(symbolIcon(QStringLiteral("play.fill")));
    m_back = add(tr("Skip Back"), QKeySequence(Qt::Key_F6), QStringLiteral("skipBackAction"),
                 [](ViewController& c) { c.player().backOrForward(0); });
    m_forward = add(tr("Skip Forward"), QKeySequence(Qt::Key_F7), QStringLiteral("skipForwardAction"),
                    [](ViewController& c) { c.player().backOrForward(1); });
    m_playTile = add(tr("Play This Tile"), QKeySequence(Qt::Key_F8), QStringLiteral("playTileAction"),
                     [](ViewController& c) { c.playSelectedTile(); });
    m_menu->addSeparator();
    m_slower = add(tr("Slower"), QKeySequence(Qt::SHIFT | Qt::Key_F9), QStringLiteral("slowerAction"),
                   [](ViewController& c) { c.player().stepSpeed(-1); });
    m_faster = add(tr("Faster"), QKeySequence(Qt::Key_F9), QStringLiteral("fasterAction"),
                   [](ViewController& c) { c.player().stepSpeed(+1); });
    m_normal = add(tr("Normal Speed"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_0), QStringLiteral("normalSpeedAction"),
                   [](ViewController& c) { c.player().changeSpeed(PlayerController::normalSpeed, 2); });
    m_menu->addSeparator();

    QMenu* resume = m_menu->addMenu(tr("Resume a Little Earlier"));
    resume->setObjectName(QStringLiteral("resumeBackMenu"));
    m_resumeGroup = new QActionGroup(this);
    for (int seconds = 0; seconds <= 5; ++seconds) {
        auto* a = resume->addAction(seconds == 0 ? tr("Off") : tr("%n second(s) back", nullptr, seconds));
        a->setCheckable(true);
        a->setData(seconds);
        m_resumeGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, seconds] {
            preferences().setString(prefs::playerResumeBack, QString::number(seconds));
        });
    }
    connect(m_menu, &QMenu::aboutToShow, this, &PlaybackMenu::updateActions);
    updateActions();
}

Preferences& PlaybackMenu::preferences() const
{
    return m_preferences ? *m_preferences : Preferences::standard();
}

QAction* PlaybackMenu::resumeBack(int seconds) const
{
    const QList<QAction*> actions = m_resumeGroup->actions();
    return seconds >= 0 && seconds < actions.size() ? actions.at(seconds) : nullptr;
}

void PlaybackMenu::updateActions()
{
    if (QAction* chosen = resumeBack(prefs::playerResumeBackSeconds(preferences())))
        chosen->setChecked(true);
    AudioPlayer* player = SharedPlayer::instance().player();
    m_playPause->setText(player && player->isPlaying() ? tr("Pause") : tr("Play"));
    auto controller = m_controller.lock();
    const bool canPlay = controller && controller->canPlay();
    for (QAction* a : {m_playPause, m_back, m_forward, m_slower, m_faster, m_normal})
        a->setEnabled(canPlay);
    m_playTile->setEnabled(controller && controller->canPlaySelectedTile());
}

} // namespace quorvel
