#pragma once

#include <QAbstractProxyModel>

#include <functional>
#include <vector>

namespace quorvel {

// One board column's rows: the tiles of the shared KanbanTileModel that the column shows. The
// logic says which rows pass (all at once when the column loads, then one at a time), so a
// change costs a binary search and an insertion into a sorted list, never a pass over every
// tile. Rows arriving in the shared model start hidden; rows leaving it leave here too.
class KanbanColumnModel final : public QAbstractProxyModel {
    Q_OBJECT
public:
    // Text edits go to `editText` (tile index, text); the model itself changes nothing.
    using TextEditor = std::function<void(qint64 row, const QString& text)>;
    explicit KanbanColumnModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    void setTextEditor(TextEditor editor) { m_editText = std::move(editor); }
    // A dragged card: what the drag carries (in the tileMimeType format) for a tile index.
    void setMimeEncoder(std::function<QMimeData*(qint64 row)> encoder) { m_encode = std::move(encoder); }
    static QString tileMimeType() { return QStringLiteral("application/x-quorvel-board-tile"); }

    // Source rows shown, ascending.
    void resetRows(const QList<qint64>& shownRows);
    void setRowShown(qint64 sourceRow, bool shown);
    // Redraws these source rows where they are shown.
    void sourceRowsChanged(qint64 first, qint64 last);
    qint64 sourceRow(int proxyRow) const;
    const std::vector<int>& shownRows() const { return m_rows; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

private:
    void sourceInserted(const QModelIndex& parent, int first, int last);
    void sourceAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void sourceRemoved(const QModelIndex& parent, int first, int last);
    void sourceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void sourceReset();
    // The first position whose source row is at least `row`.
    int lowerBound(qint64 row) const;

    std::vector<int> m_rows;
    TextEditor m_editText;
    std::function<QMimeData*(qint64 row)> m_encode;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace quorvel
