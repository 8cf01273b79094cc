#include "ui/TileActions.h"

#include "document/Content.h"
#include "ui/TagPrompt.h"
#include "ui/TileTableModel.h"
#include "ui/TileTreeView.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/ViewController.h"

#include <QAction>
#include <QMenu>

namespace quorvel {

TileActions::TileActions(WorkspaceWindow& window) : QObject(&window), m_window(window)
{
    m_editText = make(QStringLiteral("editText"), tr("Edit &Text"), QKeySequence(Qt::Key_F2), &TileActions::onEditText);
    m_editNotes = make(QStringLiteral("editNotes"), tr("Edit &Notes"), QKeySequence(Qt::SHIFT | Qt::Key_F2),
                       &TileActions::onEditNotes);
    m_editTags = make(QStringLiteral("editTags"), tr("Edit T&ags"), QKeySequence(Qt::CTRL | Qt::Key_E),
                      &TileActions::onEditTags);
    m_star = make(QStringLiteral("starTiles"), tr("&Star"), QKeySequence(Qt::CTRL | Qt::Key_B), &TileActions::onStar);
    m_markDone = make(QStringLiteral("markDone"), tr("Mark &Done"), QKeySequence(Qt::CTRL | Qt::Key_D),
                      &TileActions::onMarkDone);
    m_copyTile = make(QStringLiteral("copyTile"), tr("&Copy Tile"), QKeySequence(Qt::CTRL | Qt::Key_C),
                      &TileActions::onCopyTile);
    m_addAfter = make(QStringLiteral("addTileAfter"), tr("New Tile &After"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                      &TileActions::onAddAfter);
    m_mergePrevious = make(QStringLiteral("mergeWithPrevious"), tr("Merge with &Previous Tile"),
                           QKeySequence(Qt::CTRL | Qt::Key_Backspace), &TileActions::onMergePrevious);
    m_tagWith = make(QStringLiteral("tagWith"), tr("Tag &With…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                     &TileActions::onTagWith);
    // Only while the table has the focus: in a text field these keys copy text, break lines and
    // delete words.
    for (QAction* a : {m_copyTile, m_addAfter, m_mergePrevious}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        m_window.table()->addAction(a);
    }
    m_markDone->setToolTip(tr("Mark the tile done, or not done, without copying it"));
}

QAction* TileActions::make(const QString& name, const QString& text, const QKeySequence& key, void (TileActions::*slot)())
{
    auto* action = new QAction(text, &m_window);
    action->setObjectName(name);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void TileActions::addTo(QMenu* menu)
{
    menu->addActions({m_editText, m_editNotes, m_editTags});
    menu->addSeparator();
    menu->addActions({m_star, m_markDone, m_copyTile, m_addAfter, m_mergePrevious});
    menu->addSeparator();
    menu->addAction(m_tagWith);
}

void TileActions::updateEnabled()
{
    const std::optional<qint64> row = currentRow();
    for (QAction* a : {m_editText, m_editNotes, m_editTags, m_star, m_markDone, m_copyTile, m_addAfter, m_tagWith})
        a->setEnabled(row.has_value());
    const std::optional<CommandsCellConfig> cell = row ? m_window.controller().commandsCell(*row) : std::nullopt;
    m_mergePrevious->setEnabled(cell && cell->mergeEnabled);
}

std::optional<qint64> TileActions::currentRow() const
{
    const QList<qint64> selected = m_window.selectedRows();
    if (selected.isEmpty())
        return std::nullopt;
    // The row the arrows moved to, when it is part of the selection.
    const QModelIndex current = m_window.table()->currentIndex();
    if (current.isValid()) {
        const qint64 row = m_window.proxy()->mapToSource(current).row();
        if (selected.contains(row))
            return row;
    }
    return selected.first();
}

void TileActions::edit(int column)
{
    if (const std::optional<qint64> row = currentRow())
        openEditor(*row, column);
}

void TileActions::openEditor(qint64 row, int column)
{
    TileTreeView* table = m_window.table();
    const QModelIndex index = m_window.proxy()->mapFromSource(m_window.tileModel()->index(int(row), column));
    if (!index.isValid())
        return;
    m_window.commitPendingEdit();
    table->setFocus(Qt::ShortcutFocusReason);
    table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    table->scrollTo(index);
    table->edit(index);
}

void TileActions::onStar()
{
    m_window.revealSelectedRow();
    m_window.controller().starSelection();
}

void TileActions::onMarkDone()
{
    m_window.revealSelectedRow();
    m_window.controller().markSelectionDone();
}

void TileActions::onCopyTile()
{
    if (const std::optional<qint64> row = currentRow()) {
        m_window.scrollRowToVisible(*row);
        m_window.controller().copyTile(*row);
    }
}

void TileActions::onAddAfter()
{
    const std::optional<qint64> row = currentRow();
    Content* content = m_window.content().get();
    if (!row || !content || !content->project())
        return;
    const qsizetype before = content->project()->tiles.size();
    m_window.scrollRowToVisible(*row);
    m_window.controller().addTileAfter(*row);
    // The new tile is empty: the user is about to type its text.
    if (content->project()->tiles.size() > before)
        openEditor(*row + 1, 0);
}

void TileActions::onMergePrevious()
{
    if (const std::optional<qint64> row = currentRow()) {
        m_window.scrollRowToVisible(*row);
        m_window.controller().mergeWithPrevious(*row);
    }
}

void TileActions::onTagWith()
{
    const QList<qint64> rows = m_window.selectedRows();
    Content* content = m_window.content().get();
    if (rows.isEmpty() || !content)
        return;
    m_window.commitPendingEdit();
    m_window.revealSelectedRow();
    QStringList tags = content->allTags();
    tags.removeAll(QString());
    const std::optional<QString> tag = TagPrompt::ask(&m_window, rows.size(), tags);
    if (tag)
        m_window.controller().multiTagWith(*tag);
}

} // namespace quorvel
