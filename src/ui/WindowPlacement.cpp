#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quorvel {

void placeCentredOn(QWidget* window, const QWidget* over, QSize preferred)
{
    const QWidget* anchor = over ? over->window() : nullptr;
    QScreen* screen = anchor && anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(preferred);
        return;
    }
    const QRect available = screen->availableGeometry();
    // The frame (title bar, borders) comes on top of the size given; leave room for it.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize room(std::max(available.width() - frame.width(), 200),
                     std::max(available.height() - frame.height(), 200));
    const QSize size = preferred.boundedTo(room).expandedTo(window->minimumSize().boundedTo(room));
    window->resize(size);

    const QPoint centre = anchor && anchor->isVisible() ? anchor->frameGeometry().center() : available.center();
    QRect placed(QPoint(), size + frame);
    placed.moveCenter(centre);
    // Centred on a window near the edge, it would hang off the screen: pull it back in.
    placed.moveLeft(std::clamp(placed.left(), available.left(), std::max(available.left(), available.right() - placed.width() + 1)));
    placed.moveTop(std::clamp(placed.top(), available.top(), std::max(available.top(), available.bottom() - placed.height() + 1)));
    window->move(placed.topLeft());
}

} // namespace quorvel
