#pragma once

// Checks of a window's keyboard shortcuts: no key sequence bound twice where both bindings can be
// live at once (Qt then runs neither and logs "Ambiguous shortcut overload"), and every shortcut
// of an action reachable from the window's menus, so the user can read it there.

#include <QKeySequence>
#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel::test {

// "Ctrl+F: Find… / Search" for each key sequence two live bindings share: actions (every one
// reachable from the window, its widgets and its menus), QShortcut objects, and the Alt+letter
// mnemonics of the menu bar's menus.
QStringList duplicateShortcuts(QWidget* window);
// The actions with a shortcut that no menu of the window's menu bar shows.
QStringList shortcutsOutsideMenus(QWidget* window);
// Every action of the window with a shortcut, as "Ctrl+F  Find…" lines: the map a note can quote.
QStringList shortcutMap(QWidget* window);

} // namespace quorvel::test
