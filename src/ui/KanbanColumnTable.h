#pragma once

#include "ui/TileTreeView.h"

#include <functional>

class QMimeData;

namespace quorvel {

// The table of a board column: one card per row, one selection at a time. A card is dragged to
// another column; holding Ctrl at the drop keeps it in the column it came from too.
class KanbanColumnTable final : public TileTreeView {
    Q_OBJECT
public:
    explicit KanbanColumnTable(QWidget* parent = nullptr);

    // Whether a drop of this payload is welcome here, and what a drop does.
    using DropCheck = std::function<bool(const QMimeData* payload)>;
    using Drop = std::function<void(const QMimeData* payload, bool keepSource)>;
    void setDropHandlers(DropCheck check, Drop drop);

signals:
    // The user picked the row now selected: a click, or a move with the keyboard.
    void picked();
    // A welcome card is dragged over the table, or left it.
    void dropHighlighted(bool on);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool acceptDrag(QDropEvent* event);

    void highlight(bool on);

    DropCheck m_canDrop;
    Drop m_drop;
    bool m_highlighted = false;
};

} // namespace quorvel
