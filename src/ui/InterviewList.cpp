#include "ui/InterviewList.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace quorvel {

namespace {

constexpr int DoneRole = Qt::UserRole + 1;  // tiles done
constexpr int TotalRole = Qt::UserRole + 2; // tiles

// The correction's progress: a slim bar, then "done / tiles" beside it.
class DoneDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

        const qint64 total = index.data(TotalRole).toLongLong();
        const qint64 done = std::min(index.data(DoneRole).toLongLong(), total);
        const bool selected = option.state & QStyle::State_Selected;
        const QRect area = option.rect.adjusted(6, 0, -6, 0);
        const int textWidth = option.fontMetrics.horizontalAdvance(QStringLiteral("8888 / 8888"));
        const QRect text(area.right() - textWidth, area.top(), textWidth, area.height());
        QRect bar(area.left(), area.center().y() - 3, std::max(0, text.left() - 6 - area.left()), 6);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.color(QPalette::Mid).lighter(130));
        painter->drawRoundedRect(bar, 3, 3);
        if (total > 0 && done > 0) {
            bar.setWidth(std::max(6, int(bar.width() * done / total)));
            painter->setBrush(selected ? option.palette.color(QPalette::HighlightedText)
                                       : option.palette.color(QPalette::Highlight));
            painter->drawRoundedRect(bar, 3, 3);
        }
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(done).arg(total));
        painter->restore();
    }
};

} // namespace

InterviewList::InterviewList(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("interPop"));
    setColumnCount(4);
    setHeaderLabels({tr("Interview"), tr("Duration"), tr("Tiles"), tr("Done")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegateForColumn(DoneColumn, new DoneDelegate(this));
    QHeaderView* h = header();
    h->setStretchLastSection(false);
    h->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    h->setSectionResizeMode(DurationColumn, QHeaderView::ResizeToContents);
    h->setSectionResizeMode(TilesColumn, QHeaderView::ResizeToContents);
    h->setSectionResizeMode(DoneColumn, QHeaderView::Fixed);
    h->resizeSection(DoneColumn, 150);
    // The selection, not the current item: a mouse press makes the row current before it
    // selects it, and the form must load the interview once it is the chosen one.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_filling)
            emit interviewChosen(int(selectedIndex().value_or(-1)));
    });
}

QString InterviewList::durationText(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        return QStringLiteral("—");
    const qint64 s = qint64(std::llround(*seconds));
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s / 60) % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

void InterviewList::setItems(const QList<InterviewItem>& items)
{
    m_filling = true;
    clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(items.size());
    for (const InterviewItem& item : items) {
        auto* row = new QTreeWidgetItem;
        row->setText(NameColumn, item.name);
        row->setToolTip(NameColumn, item.name);
        row->setText(DurationColumn, durationText(item.durationSeconds));
        row->setTextAlignment(DurationColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(TilesColumn, QLocale().toString(item.tiles));
        row->setTextAlignment(TilesColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setData(DoneColumn, DoneRole, item.doneTiles);
        row->setData(DoneColumn, TotalRole, item.tiles);
        row->setToolTip(DoneColumn, tr("%1 of %2 tiles done").arg(item.doneTiles).arg(item.tiles));
        rows.append(row);
    }
    addTopLevelItems(rows);
    if (!rows.isEmpty())
        setCurrentItem(rows.first());
    m_filling = false;
    updateGeometry();
}

std::optional<qsizetype> InterviewList::selectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return indexOfTopLevelItem(selected.first());
}

void InterviewList::selectIndex(qsizetype index)
{
    QTreeWidgetItem* item = topLevelItem(int(index));
    if (!item)
        return;
    m_filling = true;
    setCurrentItem(item);
    scrollToItem(item);
    m_filling = false;
}

QSize InterviewList::sizeHint() const
{
    // Every row while there are few; the form scrolls as a whole, the list only past ten.
    const int rows = std::clamp(topLevelItemCount(), 3, 10);
    const int rowHeight = std::max(sizeHintForRow(0), fontMetrics().height() + 8);
    const int height = header()->sizeHint().height() + rows * rowHeight + 2 * frameWidth() + 2;
    return QSize(QTreeWidget::sizeHint().width(), height);
}

} // namespace quorvel
