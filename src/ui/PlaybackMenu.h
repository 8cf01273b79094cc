#pragma once

#include <QObject>

#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace quorvel {

class Preferences;
class ViewController;

// The document window's Playback menu: the player's commands on keys that work while a tile's
// text or notes are being edited (function keys, which text fields leave alone), "Play This
// Tile", and how far back playback resumes after a pause.
class PlaybackMenu final : public QObject {
    Q_OBJECT
public:
    PlaybackMenu(QMenuBar* bar, std::weak_ptr<ViewController> controller, Preferences* preferences = nullptr);

    QMenu* menu() const { return m_menu; }
    QAction* playPause() const { return m_playPause; }
    QAction* skipBack() const { return m_back; }
    QAction* skipForward() const { return m_forward; }
    QAction* playTile() const { return m_playTile; }
    QAction* slower() const { return m_slower; }
    QAction* faster() const { return m_faster; }
    QAction* normalSpeed() const { return m_normal; }
    // The "resume a little earlier" choice for that many seconds (0 is off).
    QAction* resumeBack(int seconds) const;
    // The commands that cannot act are disabled (their keys with them); the window calls this
    // when the selection or the player changes.
    void updateActions();

private:
    Preferences& preferences() const;

    std::weak_ptr<ViewController> m_controller;
    Preferences* m_preferences;
    QMenu* m_menu = nullptr;
    QAction* m_playPause = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_playTile = nullptr;
    QAction* m_slower = nullptr;
    QAction* m_faster = nullptr;
    QAction* m_normal = nullptr;
    QActionGroup* m_resumeGroup = nullptr;
};

} // namespace quorvel
