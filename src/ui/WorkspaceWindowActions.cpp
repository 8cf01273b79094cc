// The document window's toolbar, menus and the enabled state of the selection commands.

#include "ui/WorkspaceWindow.h"

#include "ui/CommandsCellDelegate.h"
#include "ui/KeyBindings.h"
#include "ui/PlaybackMenu.h"
#include "ui/SpeakerMenu.h"
#include "ui/SymbolIcons.h"
#include "ui/TileActions.h"
#include "workspace/ViewController.h"

#include <QAction>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace quorvel {

void WorkspaceWindow::buildToolbar()
{
    QToolBar* bar = addToolBar(tr("Document"));
    bar->setObjectName(QStringLiteral("mainToolbar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(20, 20));

    m_importAction = new QAction(symbolIcon(QStringLiteral("plus.circle")), tr("New Interview…"), this);
    m_importAction->setObjectName(QStringLiteral("importAction"));
    m_importAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(m_importAction, &QAction::triggered, this, [this] { openNewInterviewDialog(); });
    bar->addAction(m_importAction);

    m_editorAction = new QAction(symbolIcon(QStringLiteral("square.and.pencil")), tr("&Project and Interviews…"), this);
    m_editorAction->setIconText(tr("Project"));
    m_editorAction->setObjectName(QStringLiteral("prefSegue"));
    m_editorAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_editorAction->setToolTip(tr("Project, interviews, categories and tags"));
    connect(m_editorAction, &QAction::triggered, this, [this] { openProjectEditor(); });
    bar->addAction(m_editorAction);
    m_boardAction = new QAction(symbolIcon(QStringLiteral("rectangle.split.3x1")), tr("&Board"), this);
    m_boardAction->setIconText(tr("Board"));
    m_boardAction->setObjectName(QStringLiteral("previewAction"));
    m_boardAction->setToolTip(tr("The tiles by tag, one column per tag"));
    m_boardAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    m_boardAction->setEnabled(false); // until the window has its document
    connect(m_boardAction, &QAction::triggered, this, [this] { openBoard(); });
    bar->addAction(m_boardAction);
    bar->addSeparator();
    QAction* undo = undoAction();
    undo->setIcon(symbolIcon(QStringLiteral("arrow.uturn.backward")));
    bar->addAction(undo);
    QAction* redo = redoAction();
    redo->setIcon(symbolIcon(QStringLiteral("arrow.uturn.forward")));
    bar->addAction(redo);
    QAction* settings = settingsAction();
    settings->setIcon(symbolIcon(QStringLiteral("gearshape")));
    bar->addAction(settings);

    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);

    m_searchField = new QLineEdit(bar);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setPlaceholderText(tr("Search in tiles"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->addAction(symbolIcon(QStringLiteral("magnifyingglass")), QLineEdit::LeadingPosition);
    m_searchField->setMinimumWidth(240);
    bar->addWidget(m_searchField);
    m_searchCount = new QLabel(bar);
    m_searchCount->setObjectName(QStringLiteral("searchCount"));
    m_searchCount->setContentsMargins(6, 0, 6, 0);
    m_searchCount->setAccessibleName(tr("Search matches"));
    bar->addWidget(m_searchCount);
    // The search follows the typing, once the user pauses.
    auto* debounce = new QTimer(this);
    debounce->setSingleShot(true);
    debounce->setInterval(200);
    connect(m_searchField, &QLineEdit::textChanged, debounce, qOverload<>(&QTimer::start));
    connect(debounce, &QTimer::timeout, this, [this] { m_controller->searchInTiles(); });
    connect(m_searchField, &QLineEdit::returnPressed, this, [this, debounce] {
        debounce->stop();
        m_controller->searchInTiles();
        // Return steps to the next match; with nothing selected yet, to the first one.
        const QList<qint64>& matches = m_controller->searchedItems();
        if (selectedRows().isEmpty() && !matches.isEmpty()) {
            scrollRowToVisible(matches.first());
            selectRows({matches.first()});
        } else {
            m_controller->searchInTilesNext();
        }
    });

    m_findPreviousAction = new QAction(symbolIcon(QStringLiteral("chevron.up")), tr("Find Previous"), this);
    m_findPreviousAction->setObjectName(QStringLiteral("searchInTilesPrevious"));
    m_findPreviousAction->setShortcuts(keyBindingsWith(QKeySequence::FindPrevious, {QKeySequence(Qt::SHIFT | Qt::Key_F3)}));
    connect(m_findPreviousAction, &QAction::triggered, this, [this] { m_controller->searchInTilesPrevious(); });
    bar->addAction(m_findPreviousAction);
    m_findNextAction = new QAction(symbolIcon(QStringLiteral("chevron.down")), tr("Find Next"), this);
    m_findNextAction->setObjectName(QStringLiteral("searchInTilesNext"));
    m_findNextAction->setShortcuts(keyBindingsWith(QKeySequence::FindNext, {QKeySequence(Qt::Key_F3)}));
    connect(m_findNextAction, &QAction::triggered, this, [this] { m_controller->searchInTilesNext(); });
    bar->addAction(m_findNextAction);
    for (QAction* a : {m_findPreviousAction, m_findNextAction}) {
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

void WorkspaceWindow::buildMenus()
{
    QMenu* edit = nullptr;
    QMenu* file = nullptr;
    for (QAction* a : menuBar()->actions()) {
        if (a->menu() && a->menu()->actions().contains(undoAction()))
            edit = a->menu();
        if (a->menu() && a->menu()->actions().contains(saveAsAction()))
            file = a->menu();
    }
    m_exportAction = new QAction(tr("&Export…"), this);
    m_exportAction->setObjectName(QStringLiteral("exportAction"));
    m_exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(m_exportAction, &QAction::triggered, this, [this] { openExportDialog(); });
    if (file) {
        file->insertSeparator(closeAction());
        file->insertAction(closeAction(), m_exportAction);
    }
    m_findAction = new QAction(tr("&Find…"), this);
    m_findAction->setShortcut(QKeySequence::Find);
    connect(m_findAction, &QAction::triggered, this, [this] {
        m_searchField->setFocus(Qt::ShortcutFocusReason);
        m_searchField->selectAll();
    });
    if (edit) {
        // Undo and Redo stay together at the top, as in every editor; the search comes after them.
        const QList<QAction*> items = edit->actions();
        QAction* before = items.value(items.indexOf(redoAction()) + 1);
        edit->insertSeparator(before);
        edit->insertActions(before, {m_findAction, m_findNextAction, m_findPreviousAction});
    }

    QMenu* tiles = menuBar()->addMenu(tr("&Tiles"));
    tiles->addAction(m_importAction);
    tiles->addAction(m_editorAction);
    tiles->addAction(m_boardAction);
    tiles->addSeparator();
    m_multiTagAction = new QAction(tr("Tag with Last Tag"), this);
    m_multiTagAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(m_multiTagAction, &QAction::triggered, this, [this] {
        revealSelectedRow();
        m_controller->multiTag();
    });
    m_multiMergeAction = new QAction(tr("&Merge Selected Tiles"), this);
    m_multiMergeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(m_multiMergeAction, &QAction::triggered, this, [this] {
        commitPendingEdit();
        revealSelectedRow();
        m_controller->multiMerge();
    });
    m_transcriptAgainAction = new QAction(symbolIcon(QStringLiteral("arrow.clockwise")), tr("Transcribe &Again"), this);
    m_transcriptAgainAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    connect(m_transcriptAgainAction, &QAction::triggered, this, [this] {
        revealSelectedRow();
        m_controller->transcriptAgain();
    });
    m_multiDeleteAction = new QAction(symbolIcon(QStringLiteral("trash")), tr("&Delete Selected Tiles"), this);
    m_multiDeleteAction->setShortcut(QKeySequence::Delete);
    // Only while the table has the focus: in a text field the key deletes characters.
    m_multiDeleteAction->setShortcutContext(Qt::WidgetShortcut);
    m_tree->addAction(m_multiDeleteAction);
    connect(m_multiDeleteAction, &QAction::triggered, this, [this] {
        revealSelectedRow();
        m_controller->multiDelete();
    });
    m_tileActions = new TileActions(*this);
    m_tileActions->addTo(tiles);
    tiles->addSeparator();
    tiles->addActions({m_multiTagAction, m_tileActions->tagWith(), m_multiMergeAction, m_transcriptAgainAction});
    tiles->addSeparator();
    tiles->addAction(m_multiDeleteAction);
    connect(tiles, &QMenu::aboutToShow, this, [this] { updateSelectionActions(); });

    // The row's command buttons name the keys that do the same.
    m_commandsDelegate->setToolTips(
        {withShortcut(tr("Star"), m_tileActions->star()->shortcut()),
         withShortcut(tr("Copy as a quotation; marks the tile done"), m_tileActions->copyTile()->shortcut()),
         withShortcut(tr("Delete"), m_multiDeleteAction->shortcut()),
         withShortcut(tr("New tile after this one"), m_tileActions->addAfter()->shortcut()),
         withShortcut(tr("Merge with the previous tile"), m_tileActions->mergePrevious()->shortcut())},
        withShortcut(tr("Edit the tags"), m_tileActions->editTags()->shortcut()));
    // Toolbar buttons say their keys too.
    for (QAction* a : {m_importAction, undoAction(), redoAction(), settingsAction(), m_findNextAction, m_findPreviousAction})
        a->setToolTip(withShortcut(a->text(), a->shortcut()));

    m_speakerMenu = new SpeakerMenu(menuBar(), m_controller);
    m_playbackMenu = new PlaybackMenu(menuBar(), m_controller);

}

void WorkspaceWindow::updateSelectionActions()
{
    const qsizetype n = m_tree->selectionModel() ? m_tree->selectionModel()->selectedRows().size() : 0;
    const std::optional<QString>& tag = m_controller->lastTag();
    m_multiTagAction->setText(tag ? tr("Tag with “%1”").arg(*tag) : tr("Tag with Last Tag"));
    m_multiTagAction->setEnabled(n > 0 && tag.has_value());
    m_multiMergeAction->setEnabled(n > 1);
    m_multiDeleteAction->setEnabled(n > 0);
    m_transcriptAgainAction->setEnabled(n > 0);
    m_tileActions->updateEnabled();
    if (m_playbackMenu)
        m_playbackMenu->updateActions();
}

} // namespace quorvel
