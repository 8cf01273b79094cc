#include "support/ShortcutAudit.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>
#include <QWidget>

#include <vector>

namespace quorvel::test {

namespace {

struct Binding {
    QKeySequence key;
    QString owner;
    Qt::ShortcutContext context;
    QList<QWidget*> widgets; // where a widget-bound shortcut listens
};

QString nameOf(const QAction* action)
{
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    return text.isEmpty() ? action->objectName() : text;
}

void addMenuActions(QMenu* menu, QSet<QAction*>& into)
{
    for (QAction* a : menu->actions()) {
        into.insert(a);
        if (a->menu())
            addMenuActions(a->menu(), into);
    }
}

QSet<QAction*> menuActions(QWidget* window)
{
    QSet<QAction*> found;
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
        for (QMenuBar* bar : main->findChildren<QMenuBar*>()) {
            for (QAction* top : bar->actions()) {
                if (top->menu())
                    addMenuActions(top->menu(), found);
            }
        }
    }
    return found;
}

QSet<QAction*> allActions(QWidget* window)
{
    QSet<QAction*> found = menuActions(window);
    for (QAction* a : window->findChildren<QAction*>())
        found.insert(a);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : std::as_const(widgets)) {
        for (QAction* a : w->actions())
            found.insert(a);
    }
    return found;
}

std::vector<Binding> bindings(QWidget* window)
{
    std::vector<Binding> out;
    for (QAction* action : allActions(window)) {
        QList<QWidget*> widgets;
        for (QObject* o : action->associatedObjects()) {
            if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QMenu*>(w))
                widgets.append(w);
        }
        for (const QKeySequence& key : action->shortcuts()) {
            if (!key.isEmpty())
                out.push_back({key, nameOf(action), action->shortcutContext(), widgets});
        }
    }
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        QWidget* parent = qobject_cast<QWidget*>(shortcut->parent());
        for (const QKeySequence& key : shortcut->keys()) {
            if (!key.isEmpty())
                out.push_back({key, QStringLiteral("shortcut ") + shortcut->objectName(), shortcut->context(),
                               parent ? QList<QWidget*>{parent} : QList<QWidget*>{}});
        }
    }
    // Alt and the underlined letter of a menu title open that menu.
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QMenuBar* bar : main->findChildren<QMenuBar*>()) {
            for (QAction* top : bar->actions()) {
                const QKeySequence mnemonic = QKeySequence::mnemonic(top->text());
                if (!mnemonic.isEmpty())
                    out.push_back({mnemonic, QStringLiteral("menu ") + nameOf(top), Qt::WindowShortcut, {}});
            }
        }
    }
    return out;
}

bool within(const QWidget* inner, const QWidget* outer)
{
    for (const QWidget* w = inner; w; w = w->parentWidget()) {
        if (w == outer)
            return true;
    }
    return false;
}

// Whether two bindings can both be live when the key is pressed.
bool overlap(const Binding& a, const Binding& b)
{
    const auto local = [](Qt::ShortcutContext c) {
        return c == Qt::WidgetShortcut || c == Qt::WidgetWithChildrenShortcut;
    };
    if (!local(a.context) || !local(b.context))
        return true;
    for (const QWidget* wa : a.widgets) {
        for (const QWidget* wb : b.widgets) {
            if (wa == wb)
                return true;
            if (a.context == Qt::WidgetWithChildrenShortcut && within(wb, wa))
                return true;
            if (b.context == Qt::WidgetWithChildrenShortcut && within(wa, wb))
                return true;
        }
    }
    return false;
}

} // namespace

QStringList duplicateShortcuts(QWidget* window)
{
    const std::vector<Binding> all = bindings(window);
    QStringList clashes;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (all[i].key == all[j].key && overlap(all[i], all[j]))
                clashes << QStringLiteral("%1: %2 / %3")
                               .arg(all[i].key.toString(QKeySequence::PortableText), all[i].owner, all[j].owner);
        }
    }
    return clashes;
}

QStringList shortcutsOutsideMenus(QWidget* window)
{
    const QSet<QAction*> inMenus = menuActions(window);
    QStringList missing;
    for (QAction* action : allActions(window)) {
        if (!action->shortcut().isEmpty() && !inMenus.contains(action))
            missing << QStringLiteral("%1 (%2)").arg(nameOf(action), action->shortcut().toString(QKeySequence::PortableText));
    }
    for (QShortcut* shortcut : window->findChildren<QShortcut*>())
        missing << QStringLiteral("shortcut %1 (%2)").arg(shortcut->objectName(), shortcut->key().toString());
    missing.sort();
    return missing;
}

QStringList shortcutMap(QWidget* window)
{
    QStringList lines;
    for (QAction* action : allActions(window)) {
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        if (!keys.isEmpty())
            lines << QStringLiteral("%1  %2").arg(keys.join(QStringLiteral(", ")), -24).arg(nameOf(action));
    }
    lines.sort();
    return lines;
}

} // namespace quorvel::test
