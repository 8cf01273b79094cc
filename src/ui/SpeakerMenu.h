#pragma once

#include <QObject>

#include <array>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;

namespace quorvel {

class ViewController;

// The document window's Speaker menu: Alt+1 … Alt+9 give the tile being edited (or the selected
// tiles) the speaker at that place in its interview's list, Alt+0 takes it away. The keys work
// while a tile's text is typed, as the player's do: text fields leave Alt with a digit alone,
// and the typing stays in the editor. The same choices open from a row's context menu.
class SpeakerMenu final : public QObject {
    Q_OBJECT
public:
    static constexpr int positions = 9;

    SpeakerMenu(QMenuBar* bar, std::weak_ptr<ViewController> controller);

    QMenu* menu() const { return m_menu; }
    // The command for the speaker at that place (1 to 9); 0 is "No speaker".
    QAction* speaker(int position) const;
    // The choices a context menu offers: the speakers of the tile the commands act on, then
    // "No speaker".
    void addChoicesTo(QMenu* menu);
    // The commands are named after the speakers of the tile they act on.
    void updateActions();

private:
    std::weak_ptr<ViewController> m_controller;
    QMenu* m_menu = nullptr;
    std::array<QAction*, positions + 1> m_actions{};
};

} // namespace quorvel
