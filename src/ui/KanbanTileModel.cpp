#include "ui/KanbanTileModel.h"

#include "document/Content.h"
#include "ui/SpeakerColors.h"
#include "workspace/KanbanCollectionItem.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

namespace quorvel {

KanbanTileModel::KanbanTileModel(const Content& content, QObject* parent)
    : AnnouncedRowsModel(parent), m_content(content)
{
}

qint64 KanbanTileModel::projectRows() const
{
    return m_content.project() ? m_content.project()->tiles.size() : 0;
}

int KanbanTileModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KanbanTileModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const qint64 row = index.row();
    if (role == TileRowRole)
        return QVariant::fromValue(row);
    // While a removal is announced the project is already shorter than the model.
    const std::optional<KanbanCell> cell = KanbanCollectionItem::cellOf(m_content, row);
    if (!cell)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell->text;
    case DimmedRole:
        return cell->dimmed;
    case SpeakerNameRole:
        return cell->speaker ? cell->speaker->name : QStringLiteral("");
    case SpeakerColorRole:
        return cell->speaker ? QVariant(speakerColor(cell->speaker->id)) : QVariant();
    case Qt::BackgroundRole: {
        if (!cell->starred)
            return {};
        QColor accent = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
        accent.setAlphaF(0.1f);
        return QBrush(accent);
    }
    default:
        return {};
    }
}

Qt::ItemFlags KanbanTileModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
           | Qt::ItemNeverHasChildren;
}

void KanbanTileModel::reload()
{
    resetRows(projectRows());
}

void KanbanTileModel::tilesInserted(const QList<qint64>& rows)
{
    if (rowCount() + rows.size() == projectRows())
        announceInsertedRows(rows); // else another column told the model already
}

void KanbanTileModel::tilesRemoved(const QList<qint64>& rows)
{
    if (rowCount() - rows.size() == projectRows())
        announceRemovedRows(rows);
}

} // namespace quorvel
