#include "ui/KanbanColumnModel.h"

#include <QMimeData>

#include <algorithm>

namespace quorvel {

KanbanColumnModel::KanbanColumnModel(QObject* parent) : QAbstractProxyModel(parent) {}

void KanbanColumnModel::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_rows.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        m_connections = {
            connect(source, &QAbstractItemModel::rowsInserted, this, &KanbanColumnModel::sourceInserted),
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &KanbanColumnModel::sourceAboutToBeRemoved),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &KanbanColumnModel::sourceRemoved),
            connect(source, &QAbstractItemModel::dataChanged, this, &KanbanColumnModel::sourceChanged),
            connect(source, &QAbstractItemModel::modelReset, this, &KanbanColumnModel::sourceReset),
        };
    }
    endResetModel();
}

int KanbanColumnModel::lowerBound(qint64 row) const
{
    return int(std::lower_bound(m_rows.cbegin(), m_rows.cend(), row) - m_rows.cbegin());
}

void KanbanColumnModel::resetRows(const QList<qint64>& shownRows)
{
    beginResetModel();
    const int sourceRows = sourceModel() ? sourceModel()->rowCount() : 0;
    m_rows.clear();
    m_rows.reserve(std::size_t(shownRows.size()));
    for (qint64 row : shownRows) {
        if (row >= 0 && row < sourceRows)
            m_rows.push_back(int(row));
    }
    endResetModel();
}

void KanbanColumnModel::setRowShown(qint64 sourceRow, bool shown)
{
    if (!sourceModel() || sourceRow < 0 || sourceRow >= sourceModel()->rowCount())
        return;
    const int at = lowerBound(sourceRow);
    const bool present = at < int(m_rows.size()) && m_rows[std::size_t(at)] == sourceRow;
    if (shown == present)
        return;
    if (shown) {
        beginInsertRows({}, at, at);
        m_rows.insert(m_rows.begin() + at, int(sourceRow));
        endInsertRows();
    } else {
        beginRemoveRows({}, at, at);
        m_rows.erase(m_rows.begin() + at);
        endRemoveRows();
    }
}

void KanbanColumnModel::sourceRowsChanged(qint64 first, qint64 last)
{
    const int from = lowerBound(first);
    const int to = lowerBound(last + 1) - 1;
    if (from <= to)
        emit dataChanged(index(from, 0), index(to, 0));
}

qint64 KanbanColumnModel::sourceRow(int proxyRow) const
{
    return proxyRow >= 0 && proxyRow < int(m_rows.size()) ? m_rows[std::size_t(proxyRow)] : -1;
}

QModelIndex KanbanColumnModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= int(m_rows.size()) || column != 0)
        return {};
    return createIndex(row, column);
}

QModelIndex KanbanColumnModel::parent(const QModelIndex&) const { return {}; }

int KanbanColumnModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int KanbanColumnModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

bool KanbanColumnModel::hasChildren(const QModelIndex& parent) const { return !parent.isValid() && !m_rows.empty(); }

QModelIndex KanbanColumnModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!sourceModel() || !proxyIndex.isValid() || proxyIndex.row() >= int(m_rows.size()))
        return {};
    return sourceModel()->index(m_rows[std::size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex KanbanColumnModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const int at = lowerBound(sourceIndex.row());
    if (at >= int(m_rows.size()) || m_rows[std::size_t(at)] != sourceIndex.row())
        return {};
    return index(at, sourceIndex.column());
}

bool KanbanColumnModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !m_editText)
        return false;
    // The edit goes through the project's operations; the row is redrawn when they report back.
    m_editText(sourceRow(index.row()), value.toString());
    return true;
}

QStringList KanbanColumnModel::mimeTypes() const { return {tileMimeType()}; }

QMimeData* KanbanColumnModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty() || !m_encode)
        return nullptr;
    return m_encode(sourceRow(indexes.first().row()));
}

Qt::DropActions KanbanColumnModel::supportedDragActions() const { return Qt::MoveAction | Qt::CopyAction; }

// ---- The shared model changed

void KanbanColumnModel::sourceInserted(const QModelIndex&, int first, int last)
{
    // The rows below move down; the new ones wait for the column to show them.
    const int count = last - first + 1;
    for (auto it = m_rows.begin() + lowerBound(first); it != m_rows.end(); ++it)
        *it += count;
}

void KanbanColumnModel::sourceAboutToBeRemoved(const QModelIndex&, int first, int last)
{
    const int from = lowerBound(first);
    const int to = lowerBound(qint64(last) + 1);
    if (from < to) {
        beginRemoveRows({}, from, to - 1);
        m_rows.erase(m_rows.begin() + from, m_rows.begin() + to);
        endRemoveRows();
    }
}

void KanbanColumnModel::sourceRemoved(const QModelIndex&, int first, int last)
{
    const int count = last - first + 1;
    for (auto it = m_rows.begin() + lowerBound(first); it != m_rows.end(); ++it)
        *it -= count;
}

void KanbanColumnModel::sourceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>&)
{
    if (topLeft.isValid() && bottomRight.isValid())
        sourceRowsChanged(topLeft.row(), bottomRight.row());
}

void KanbanColumnModel::sourceReset()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

} // namespace quorvel
