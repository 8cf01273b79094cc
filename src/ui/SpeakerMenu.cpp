#include "ui/SpeakerMenu.h"

#include "workspace/ViewController.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {

namespace {

// A name as a menu shows it: an ampersand in it is a character, not a mnemonic.
QString menuText(QString name)
{
    return name.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

SpeakerMenu::SpeakerMenu(QMenuBar* bar, std::weak_ptr<ViewController> controller)
    : QObject(bar), m_controller(std::move(controller))
{
    m_menu = bar->addMenu(tr("&Speaker"));
    m_menu->setObjectName(QStringLiteral("speakerMenu"));
    for (int position = 0; position <= positions; ++position) {
        auto* a = new QAction(position == 0 ? tr("No speaker") : tr("Speaker %1").arg(position), this);
        a->setObjectName(QStringLiteral("speakerAction%1").arg(position));
        a->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + position)));
        // The whole window, the tile editors included.
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, position] {
            if (auto c = m_controller.lock())
                c->assignSpeaker(position);
        });
        m_actions[std::size_t(position)] = a;
    }
    for (int position = 1; position <= positions; ++position)
        m_menu->addAction(m_actions[std::size_t(position)]);
    m_menu->addSeparator();
    m_menu->addAction(m_actions[0]);
    connect(m_menu, &QMenu::aboutToShow, this, &SpeakerMenu::updateActions);
}

QAction* SpeakerMenu::speaker(int position) const
{
    return position >= 0 && position <= positions ? m_actions[std::size_t(position)] : nullptr;
}

void SpeakerMenu::updateActions()
{
    auto controller = m_controller.lock();
    const QList<Speaker> speakers = controller ? controller->speakersForCommands() : QList<Speaker>{};
    // Always enabled and shown (a hidden action's key is dead): a key must not be lost to the
    // state of the tile the menu was last opened on. A place the interview has no speaker for
    // does nothing.
    for (int position = 1; position <= positions; ++position) {
        QAction* a = m_actions[std::size_t(position)];
        a->setText(position <= speakers.size() ? menuText(speakers.at(position - 1).name) : tr("Speaker %1").arg(position));
    }
}

void SpeakerMenu::addChoicesTo(QMenu* menu)
{
    auto controller = m_controller.lock();
    const QList<Speaker> speakers = controller ? controller->speakersForCommands() : QList<Speaker>{};
    for (qsizetype i = 0; i < speakers.size() && i < positions; ++i) {
        const int position = int(i) + 1;
        // The key is only named: bound on this passing menu too, it would be a second binding.
        QAction* a = menu->addAction(menuText(speakers.at(i).name) + QLatin1Char('\t')
                                     + m_actions[std::size_t(position)]->shortcut().toString(QKeySequence::NativeText));
        connect(a, &QAction::triggered, this, [this, position] {
            if (auto c = m_controller.lock())
                c->assignSpeaker(position);
        });
    }
    QAction* none = menu->addAction(tr("No speaker") + QLatin1Char('\t')
                                    + m_actions[0]->shortcut().toString(QKeySequence::NativeText));
    connect(none, &QAction::triggered, this, [this] {
        if (auto c = m_controller.lock())
            c->assignSpeaker(0);
    });
}

} // namespace quorvel
