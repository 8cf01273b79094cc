#pragma once

#include "ui/AnnouncedRowsModel.h"
#include "ui/TileTableRoles.h"

namespace quorvel {

class Content;

// Every tile of the project as one row (row = tile index), the one model that all columns of a
// board filter. A card shows the text as the main list does (TileTableRoles.h: DimmedRole for
// done tiles, no search marks), and a starred tile has a faint accent background.
//
// Every column reports each insertion and removal; the model takes it once, when its row count
// still differs from the project's. A tile changed in place is redrawn by each column through its
// own filter, so one change costs one redraw per column.
class KanbanTileModel final : public AnnouncedRowsModel {
    Q_OBJECT
public:
    explicit KanbanTileModel(const Content& content, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void reload();
    // A column reports tiles that arrived / left (indexes ascending); the first report counts.
    void tilesInserted(const QList<qint64>& rows);
    void tilesRemoved(const QList<qint64>& rows);

private:
    qint64 projectRows() const;

    const Content& m_content;
};

} // namespace quorvel
