#pragma once

#include <QSize>

class QWidget;

namespace quorvel {

// Gives a top-level window the preferred size, shrunk to what the available area of its screen
// holds, and centres it on `over` (the window that opened it) or, without one, on that screen. A
// window taller than a small screen had its buttons out of reach.
void placeCentredOn(QWidget* window, const QWidget* over, QSize preferred);

} // namespace quorvel
