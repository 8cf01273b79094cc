#include "ui/KanbanColumnTable.h"

#include "ui/KanbanColumnModel.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

namespace quorvel {

KanbanColumnTable::KanbanColumnTable(QWidget* parent) : TileTreeView(parent)
{
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // A double click copies the card; its text is edited by clicking it once it is selected.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
}

void KanbanColumnTable::setDropHandlers(DropCheck check, Drop drop)
{
    m_canDrop = std::move(check);
    m_drop = std::move(drop);
}

void KanbanColumnTable::startDrag(Qt::DropActions)
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
    if (selected.isEmpty() || !model())
        return;
    QMimeData* payload = model()->mimeData(selected);
    if (!payload)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(payload);
    const QRect card = visualRect(selected.first()).intersected(viewport()->rect());
    if (!card.isEmpty()) {
        QPixmap picture = viewport()->grab(card);
        QPixmap faded(picture.size());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.8);
        painter.drawPixmap(0, 0, picture);
        painter.end();
        drag->setPixmap(faded);
        drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - card.topLeft());
    }
    // The drop changes the tile's tags; nothing is taken out of this table by the drag itself.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

bool KanbanColumnTable::acceptDrag(QDropEvent* event)
{
    const QMimeData* payload = event->mimeData();
    if (!payload || !payload->hasFormat(KanbanColumnModel::tileMimeType()) || !m_canDrop || !m_canDrop(payload)) {
        event->ignore();
        return false;
    }
    event->setDropAction(event->modifiers() & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
    return true;
}

void KanbanColumnTable::highlight(bool on)
{
    if (on == m_highlighted)
        return;
    m_highlighted = on;
    emit dropHighlighted(on);
}

void KanbanColumnTable::dragEnterEvent(QDragEnterEvent* event)
{
    highlight(acceptDrag(event));
}

void KanbanColumnTable::dragMoveEvent(QDragMoveEvent* event)
{
    acceptDrag(event);
}

void KanbanColumnTable::dragLeaveEvent(QDragLeaveEvent* event)
{
    highlight(false);
    event->accept();
}

void KanbanColumnTable::dropEvent(QDropEvent* event)
{
    highlight(false);
    if (!acceptDrag(event))
        return;
    m_drop(event->mimeData(), event->modifiers() & Qt::ControlModifier);
}

void KanbanColumnTable::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex before = currentIndex();
    TileTreeView::keyPressEvent(event);
    if (currentIndex() != before && selectionModel() && selectionModel()->hasSelection())
        emit picked();
}

} // namespace quorvel
