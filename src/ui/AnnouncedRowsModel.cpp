#include "ui/AnnouncedRowsModel.h"

#include <algorithm>
#include <limits>

namespace quorvel {

QList<std::pair<qint64, qint64>> rowRuns(QList<qint64> rows)
{
    std::sort(rows.begin(), rows.end());
    QList<std::pair<qint64, qint64>> runs;
    for (qint64 r : rows) {
        if (!runs.isEmpty() && runs.last().second + 1 >= r)
            runs.last().second = std::max(runs.last().second, r);
        else
            runs.append({r, r});
    }
    return runs;
}

int AnnouncedRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

void AnnouncedRowsModel::resetRows(qint64 rows)
{
    beginResetModel();
    m_rows = int(std::clamp<qint64>(rows, 0, std::numeric_limits<int>::max()));
    endResetModel();
}

void AnnouncedRowsModel::announceInsertedRows(const QList<qint64>& rows)
{
    // Ascending indexes of the new list: each run lands where the rows before it already are.
    for (const auto& [first, last] : rowRuns(rows)) {
        if (first > m_rows)
            break;
        beginInsertRows({}, int(first), int(last));
        m_rows += int(last - first + 1);
        endInsertRows();
    }
}

void AnnouncedRowsModel::announceRemovedRows(const QList<qint64>& rows)
{
    // Indexes of the old list: remove from the bottom so the ones above keep their numbers.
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
