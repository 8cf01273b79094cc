#pragma once

#include "workspace/KanbanColumnView.h"

#include <QFrame>

#include <memory>

class QLabel;

namespace quorvel {

class KanbanCollectionItem;
class KanbanColumnModel;
class KanbanColumnTable;
class KanbanTileModel;
class TextCellDelegate;

// One column of the board: its header (the tag in bold and how many tiles it shows) above its
// cards. The cards filter the board's shared model; the column's logic says which pass.
class KanbanColumnWidget final : public QFrame, public KanbanColumnView {
    Q_OBJECT
public:
    KanbanColumnWidget(KanbanTileModel& tiles, QWidget* parent = nullptr);
    ~KanbanColumnWidget() override;

    // The logic this column shows; clicks, double clicks and edits go to it.
    void bind(const std::shared_ptr<KanbanCollectionItem>& logic);
    std::shared_ptr<KanbanCollectionItem> logic() const { return m_logic.lock(); }

    KanbanColumnTable* table() const { return m_table; }
    KanbanColumnModel* cards() const { return m_cards; }
    QLabel* headerLabel() const { return m_header; }
    QString title() const { return m_title; }
    qint64 count() const { return m_count; }
    // The tile indexes shown, in order.
    QList<qint64> shownRows() const;
    // Selects the card of that tile and scrolls to it, as a click would (without telling anyone).
    void selectRow(qint64 row);

    // ---- KanbanColumnView
    void setHeader(const QString& title, qint64 count) override;
    void reloadTable(const QList<qint64>& shownRows) override;
    void setRowHidden(qint64 row, bool hidden) override;
    void reloadRows(qint64 first, qint64 last) override;
    void insertRows(const QList<qint64>& rows) override;
    void removeRows(const QList<qint64>& rows) override;
    qint64 selectedRow() const override;
    void deselectAll() override;

private:
    KanbanTileModel& m_tiles;
    std::weak_ptr<KanbanCollectionItem> m_logic;
    QLabel* m_header;
    KanbanColumnTable* m_table;
    KanbanColumnModel* m_cards;
    TextCellDelegate* m_delegate;
    QString m_title;
    qint64 m_count = 0;
};

} // namespace quorvel
