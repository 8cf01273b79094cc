#pragma once

#include "ui/AnnouncedRowsModel.h"
#include "ui/TileTableRoles.h"

#include <QSortFilterProxyModel>

namespace quorvel {

class ViewController;

// The tiles of the project as rows of three columns (text, notes, commands, with the data of
// TileTableRoles.h), read through the window's logic.
class TileTableModel final : public AnnouncedRowsModel {
    Q_OBJECT
public:
    explicit TileTableModel(ViewController& controller, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Re-reads the row count and every row.
    void reload();
    void announceChangedRows(qint64 first, qint64 last, int columns);

private:
    ViewController& m_controller;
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
