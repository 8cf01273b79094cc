#include "ui/KanbanTileModel.h"

#include "document/Content.h"
#include "ui/TileTableModel.h"
#include "workspace/KanbanCollectionItem.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <limits>

namespace quorvel {

KanbanTileModel::KanbanTileModel(const Content& content, QObject* parent)
    : QAbstractListModel(parent), m_content(content)
{
}

qint64 KanbanTileModel::projectRows() const
{
    return m_content.project() ? m_content.project()->tiles.size() : 0;
}

int KanbanTileModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant KanbanTileModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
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
    beginResetModel();
    m_rows = int(std::clamp<qint64>(projectRows(), 0, std::numeric_limits<int>::max()));
    endResetModel();
}

void KanbanTileModel::announceInsertedRows(const QList<qint64>& rows)
{
    if (m_rows + rows.size() != projectRows())
        return; // another column told the model already
    for (const auto& [first, last] : rowRuns(rows)) {
        if (first > m_rows)
            break;
        beginInsertRows({}, int(first), int(last));
        m_rows += int(last - first + 1);
        endInsertRows();
    }
}

void KanbanTileModel::announceRemovedRows(const QList<qint64>& rows)
{
    if (m_rows - rows.size() != projectRows())
        return;
    const auto runs = rowRuns(rows);
    for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
        const qint64 first = it->first;
        const qint64 last = std::min<qint64>(it->second, m_rows - 1);
        if (first > last)
            continue;
        beginRemoveRows({}, int(first), int(last));
        m_rows -= int(last - first + 1);
        endRemoveRows();
    }
}

} // namespace quorvel
