#include "ui/KanbanColumnWidget.h"

#include "ui/KanbanColumnModel.h"
#include "ui/KanbanColumnTable.h"
#include "ui/KanbanTileModel.h"
#include "ui/TextCellDelegate.h"
#include "workspace/KanbanCollectionItem.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace quorvel {

KanbanColumnWidget::KanbanColumnWidget(KanbanTileModel& tiles, QWidget* parent)
    : QFrame(parent), m_tiles(tiles)
{
    setObjectName(QStringLiteral("kanbanColumn"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("columnHeader"));
    m_header->setTextFormat(Qt::RichText);
    m_header->setContentsMargins(8, 6, 8, 6);
    QFont big = m_header->font();
    big.setPointSizeF(big.pointSizeF() * 1.35);
    m_header->setFont(big);
    layout->addWidget(m_header);

    m_cards = new KanbanColumnModel(this);
    m_cards->setSourceModel(&tiles);
    m_table = new KanbanColumnTable(this);
    m_table->setObjectName(QStringLiteral("columnTable"));
    m_table->setModel(m_cards);
    // The cards are drawn as the main list draws its text.
    m_delegate = new TextCellDelegate(m_table, m_table);
    m_table->setItemDelegateForColumn(0, m_delegate);
    layout->addWidget(m_table, 1);

    connect(m_table, &KanbanColumnTable::dropHighlighted, this, [this](bool on) {
        setFrameShadow(on ? QFrame::Sunken : QFrame::Plain);
        setLineWidth(on ? 2 : 1);
        setForegroundRole(on ? QPalette::Highlight : QPalette::WindowText);
    });
    auto pick = [this] {
        if (auto logic = m_logic.lock())
            logic->tableViewAction();
    };
    connect(m_table, &QAbstractItemView::clicked, this, pick);
    connect(m_table, &KanbanColumnTable::picked, this, pick);
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The card double-clicked is the one copied, even if its first click did not select it.
        if (index.isValid() && !m_table->selectionModel()->isRowSelected(index.row()))
            m_table->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (auto logic = m_logic.lock())
            logic->tableViewDoubleAction();
    });
}

KanbanColumnWidget::~KanbanColumnWidget()
{
    // The table must not read rows while the column comes down.
    m_table->setModel(nullptr);
}

void KanbanColumnWidget::bind(const std::shared_ptr<KanbanCollectionItem>& logic)
{
    m_logic = logic;
    std::weak_ptr<KanbanCollectionItem> weak = logic;
    m_cards->setTextEditor([weak](qint64 row, const QString& text) {
        if (auto column = weak.lock())
            column->updateTextFromTextField(row, text);
    });
}

QList<qint64> KanbanColumnWidget::shownRows() const
{
    QList<qint64> rows;
    rows.reserve(qsizetype(m_cards->shownRows().size()));
    for (int row : m_cards->shownRows())
        rows.append(row);
    return rows;
}

void KanbanColumnWidget::selectRow(qint64 row)
{
    const QModelIndex index = m_cards->mapFromSource(m_tiles.index(int(row), 0));
    if (!index.isValid())
        return;
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index);
}

// ---- KanbanColumnView

void KanbanColumnWidget::setHeader(const QString& title, qint64 count)
{
    m_title = title;
    m_count = count;
    m_header->setText(QStringLiteral("<b>%1</b>&nbsp;&nbsp;<span style=\"color:%2; font-weight:normal\">%3</span>")
                          .arg(title.toHtmlEscaped(), palette().color(QPalette::Disabled, QPalette::Text).name())
                          .arg(QLocale().toString(count)));
}

void KanbanColumnWidget::reloadTable(const QList<qint64>& shownRows) { m_cards->resetRows(shownRows); }

void KanbanColumnWidget::setRowHidden(qint64 row, bool hidden) { m_cards->setRowShown(row, !hidden); }

void KanbanColumnWidget::reloadRows(qint64 first, qint64 last) { m_cards->sourceRowsChanged(first, last); }

void KanbanColumnWidget::insertRows(const QList<qint64>& rows) { m_tiles.tilesInserted(rows); }

void KanbanColumnWidget::removeRows(const QList<qint64>& rows) { m_tiles.tilesRemoved(rows); }

qint64 KanbanColumnWidget::selectedRow() const
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : m_cards->sourceRow(selected.first().row());
}

void KanbanColumnWidget::deselectAll() { m_table->selectionModel()->clear(); }

} // namespace quorvel
