#include "ui/DocumentWindow.h"

#include "platform/UndoManager.h"
#include "ui/KeyBindings.h"
#include "ui/SettingsWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {

DocumentWindow::DocumentWindow(QWidget* parent) : QMainWindow(parent)
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    m_newAction = file->addAction(tr("&New"), this, &DocumentWindow::newRequested);
    m_newAction->setShortcut(QKeySequence::New);
    m_openAction = file->addAction(tr("&Open…"), this, &DocumentWindow::openRequested);
    m_openAction->setShortcut(QKeySequence::Open);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    file->addSeparator();
    m_saveAction = file->addAction(tr("&Save"), this, &DocumentWindow::saveRequested);
    m_saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAsAction = file->addAction(tr("Save &As…"), this, &DocumentWindow::saveAsRequested);
    m_saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_closeAction = file->addAction(tr("&Close"), this, &QWidget::close);
    m_closeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    file->addSeparator();
    m_quitAction = file->addAction(tr("&Quit"), this, &DocumentWindow::quitRequested);
    m_quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quitAction->setMenuRole(QAction::QuitRole);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    m_undoAction = edit->addAction(tr("&Undo"), this, [this] {
        if (m_undoManager && m_undoManager->undo())
            didUndo();
        updateUndoActions();
    });
    m_undoAction->setObjectName(QStringLiteral("undoAction"));
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_redoAction = edit->addAction(tr("&Redo"), this, [this] {
        if (m_undoManager && m_undoManager->redo())
            didRedo();
        updateUndoActions();
    });
    m_redoAction->setObjectName(QStringLiteral("redoAction"));
    // The platform's Redo keys, and both of the usual ones wherever it has only one.
    m_redoAction->setShortcuts(keyBindingsWith(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                                    QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    updateUndoActions();
    edit->addSeparator();
    m_settingsAction = makeSettingsAction(this);
    edit->addAction(m_settingsAction);

    rebuildRecentMenu();
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::documentStateChanged(const QString& displayName, bool edited)
{
    setWindowTitle(displayName + QStringLiteral("[*]"));
    setWindowModified(edited);
    // Every undo registration, undo and redo reaches the title; the menu follows along.
    updateUndoActions();
}

void DocumentWindow::updateUndoActions()
{
    const bool canUndo = m_undoManager && m_undoManager->canUndo();
    const bool canRedo = m_undoManager && m_undoManager->canRedo();
    const QString undoName = canUndo ? m_undoManager->undoActionName() : QString();
    const QString redoName = canRedo ? m_undoManager->redoActionName() : QString();
    m_undoAction->setEnabled(canUndo);
    m_undoAction->setText(undoName.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undoName));
    m_redoAction->setEnabled(canRedo);
    m_redoAction->setText(redoName.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redoName));
}

void DocumentWindow::setRecentDocuments(const QStringList& paths)
{
    m_recent = paths;
    rebuildRecentMenu();
}

void DocumentWindow::rebuildRecentMenu()
{
    m_recentMenu->clear();
    for (const QString& path : std::as_const(m_recent)) {
        QAction* a = m_recentMenu->addAction(QFileInfo(path).fileName());
        a->setToolTip(path);
        connect(a, &QAction::triggered, this, [this, path] { emit openRecentRequested(path); });
    }
    if (!m_recent.isEmpty())
        m_recentMenu->addSeparator();
    QAction* clear = m_recentMenu->addAction(tr("Clear Menu"), this, &DocumentWindow::clearRecentRequested);
    clear->setEnabled(!m_recent.isEmpty());
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

} // namespace quorvel
