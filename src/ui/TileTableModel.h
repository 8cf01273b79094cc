#pragma once

#include "ui/TileTableRoles.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

namespace quorvel {

class ViewController;

// The rows as runs of consecutive indexes, (first, last) pairs in ascending order: one model
// notification or selection range per run keeps thousands of rows cheap.
QList<std::pair<qint64, qint64>> rowRuns(QList<qint64> rows);

// The tiles of the project as rows of three columns (text, notes, commands, with the data of
// TileTableRoles.h), read through the
// window's logic. The row count is the model's own: it changes only between the begin and end
// calls of an insertion or removal, so views never see the project's new size before they are told.
class TileTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TileTableModel(ViewController& controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Re-reads the row count and every row.
    void reload();
    // The project already holds the new tiles / has already lost these; indexes ascending.
    void announceInsertedRows(const QList<qint64>& rows);
    void announceRemovedRows(const QList<qint64>& rows);
    void announceChangedRows(qint64 first, qint64 last, int columns);

private:
    ViewController& m_controller;
    int m_rows = 0;
};

// Shows the rows the logic does not hide. Reading the hidden list is a binary search per row, so
// a whole filter run over 100,000 tiles costs a few milliseconds, where hiding rows one by one in
// the view would be linear per row.
class HiddenRowsProxy final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit HiddenRowsProxy(ViewController& controller, QObject* parent = nullptr);
    void hiddenRowsChanged() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ViewController& m_controller;
};

} // namespace quorvel
