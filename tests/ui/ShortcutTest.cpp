#include "support/ShortcutAudit.h"
#include "ui/PlaybackMenu.h"
#include "ui/KanbanWindow.h"
#include "ui/ProjectEditorDialog.h"
#include "ui/SettingsWindow.h"
#include "WorkspaceWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <gtest/gtest.h>

#include <cstdio>

// Every key sequence of a window does one thing: Qt runs neither of two live bindings of the same
// key ("Ambiguous shortcut overload"), so a duplicate is a dead key. And every shortcut is shown
// in a menu, where a user can learn it.

namespace quorvel {
namespace {

QString joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n'));
}

TEST(ShortcutTest, TheAuditFindsKeysBoundTwiceWhereBothAreLive)
{
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    auto* next = menu->addAction(QStringLiteral("Next"));
    next->setShortcuts({QKeySequence(Qt::Key_F3), QKeySequence(Qt::Key_F3)}); // one action, the key twice
    auto* line1 = new QLineEdit(&window);
    auto* line2 = new QLineEdit(&window);
    // The same key on two widgets, each only while its widget has the focus: no clash.
    for (QLineEdit* line : {line1, line2}) {
        auto* a = new QAction(QStringLiteral("Clear"), line);
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        a->setShortcutContext(Qt::WidgetShortcut);
        line->addAction(a);
        menu->addAction(a);
    }
    auto* prefs = new QAction(QStringLiteral("Preferences"), &window);
    prefs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    window.addAction(prefs); // works, but no menu shows it
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), &window);
    auto* mnemonic = new QAction(QStringLiteral("Edit things"), &window);
    mnemonic->setShortcut(QKeySequence(Qt::ALT | Qt::Key_E)); // the Edit menu's own key
    menu->addAction(mnemonic);

    const QStringList clashes = test::duplicateShortcuts(&window);
    EXPECT_EQ(clashes.size(), 3) << joined(clashes).toStdString();
    EXPECT_TRUE(clashes.contains(QStringLiteral("F3: Next / Next")));
    EXPECT_TRUE(clashes.filter(QStringLiteral("Ctrl+,")).size() == 1);
    EXPECT_TRUE(clashes.filter(QStringLiteral("Alt+E")).size() == 1);
    EXPECT_EQ(test::shortcutsOutsideMenus(&window).size(), 2) << joined(test::shortcutsOutsideMenus(&window)).toStdString();
}

TEST(ShortcutTest, EveryShortcutOfTheDocumentWindowIsUniqueAndShownInAMenu)
{
    test::OpenWindow w;
    EXPECT_EQ(joined(test::duplicateShortcuts(&w.window)), QString());
    EXPECT_EQ(joined(test::shortcutsOutsideMenus(&w.window)), QString());
    // The keys the tiles are worked with, each in place.
    const QString map = joined(test::shortcutMap(&w.window));
    if (qEnvironmentVariableIsSet("QUORVEL_PRINT_SHORTCUTS"))
        std::printf("%s\n", qPrintable(map));
    for (const char* line :
         {"F2", "Shift+F2", "Ctrl+E", "Ctrl+B", "Ctrl+D", "Ctrl+Shift+T", "Ctrl+Shift+Z", "F3", "Alt+1", "Alt+9", "Alt+0"})
        EXPECT_TRUE(map.contains(QString::fromLatin1(line))) << line << "\n" << map.toStdString();
    // F5 to F9 and Ctrl+Alt belong to the player: its menu has them all, no other action any.
    const QList<QAction*> playback = w.window.playbackMenu()->menu()->actions();
    for (const char* line : {"F5", "F6", "F7", "F8", "F9", "Shift+F9", "Ctrl+Alt+0"})
        EXPECT_TRUE(map.contains(QString::fromLatin1(line))) << line << "\n" << map.toStdString();
    for (const QAction* action : w.window.findChildren<QAction*>()) {
        if (playback.contains(action))
            continue;
        for (const QKeySequence& key : action->shortcuts()) {
            const QKeyCombination combo = key[0];
            const bool reserved = (combo.key() >= Qt::Key_F5 && combo.key() <= Qt::Key_F9)
                                  || combo.keyboardModifiers().testFlags(Qt::ControlModifier | Qt::AltModifier);
            EXPECT_FALSE(reserved) << action->text().toStdString() << " " << key.toString().toStdString();
        }
    }
}

TEST(ShortcutTest, TheSettingsWindowAndTheProjectEditorBindEachKeyOnce)
{
    SettingsWindow settings;
    EXPECT_EQ(joined(test::duplicateShortcuts(&settings)), QString());

    test::OpenWindow w;
    w.window.editorAction()->trigger();
    ProjectEditorDialog* editor = w.window.projectEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(joined(test::duplicateShortcuts(editor)), QString());
    editor->doneButton()->click();
}

// The board is a window of its own, without a menu bar: its keys are the document's undo and redo,
// the star, copy, close, and the Playback keys for its own player.
TEST(ShortcutTest, TheBoardBindsEachKeyOnce)
{
    test::OpenWindow w;
    w.window.openBoard();
    KanbanWindow* board = w.window.board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(joined(test::duplicateShortcuts(board)), QString());
    const QString map = joined(test::shortcutMap(board));
    for (const char* line : {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+B", "Ctrl+C", "Ctrl+W", "F5", "F6", "F7"})
        EXPECT_TRUE(map.contains(QString::fromLatin1(line))) << line << "\n" << map.toStdString();
}

} // namespace
} // namespace quorvel
