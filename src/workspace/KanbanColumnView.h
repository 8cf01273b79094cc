#pragma once

#include <QList>
#include <QString>

namespace quorvel {

// What a board column's logic needs from its table. Rows are tile indexes of the whole project,
// of which the column shows some: the table is a filter over one model of every tile that all
// columns share, and the logic tells it which rows pass.
class KanbanColumnView {
public:
    virtual ~KanbanColumnView() = default;

    // The header: the tag ("***" for starred tiles without tags) and how many tiles it shows.
    virtual void setHeader(const QString& title, qint64 count) = 0;
    // Every row read again; these are shown, ascending, the others hidden.
    virtual void reloadTable(const QList<qint64>& shownRows) = 0;
    // One row joins or leaves the column; the others keep their place and selection.
    virtual void setRowHidden(qint64 row, bool hidden) = 0;
    virtual void reloadRows(qint64 first, qint64 last) = 0; // inclusive
    // The project already holds the new tiles / has already lost these; indexes ascending.
    // Arriving rows start hidden: the logic then shows those that belong to the column. Every
    // column reports the same change; the shared model takes it once.
    virtual void insertRows(const QList<qint64>& rows) = 0;
    virtual void removeRows(const QList<qint64>& rows) = 0;
    // -1 when no row is selected.
    virtual qint64 selectedRow() const = 0;
    virtual void deselectAll() = 0;
};

} // namespace quorvel
