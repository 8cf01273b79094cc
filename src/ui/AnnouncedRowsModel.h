#pragma once

#include <QAbstractTableModel>

namespace quorvel {

// The rows as runs of consecutive indexes, (first, last) pairs in ascending order: one model
// notification or selection range per run keeps thousands of rows cheap.
QList<std::pair<qint64, qint64>> rowRuns(QList<qint64> rows);

// A table of the project's tiles whose row count is its own: it changes only between the begin
// and end calls of a reset, an insertion or a removal, so views never see the project's new size
// before they are told.
class AnnouncedRowsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    // The project already holds the new tiles / has already lost these; indexes ascending.
    void announceInsertedRows(const QList<qint64>& rows);
    void announceRemovedRows(const QList<qint64>& rows);

protected:
    // Every row is read again; there are `rows` of them now.
    void resetRows(qint64 rows);

private:
    int m_rows = 0;
};

} // namespace quorvel
