#include "ui/CommandsCellDelegate.h"

#include "document/Content.h"
#include "ui/SymbolIcons.h"
#include "ui/TagField.h"
#include "ui/TileTableRoles.h"
#include "workspace/PlayerController.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

namespace quorvel {

namespace {

constexpr int kMargin = 4;
constexpr int kGap = 3;
constexpr int kIconSize = 16;
// TagField draws its chips this far inside its edge.
constexpr int kEditorFrame = 2;
// What m_hoverSegment holds while the pointer is over the timecode.
constexpr int hoverTimecode = 100;

QFont titleFont(const QFont& font)
{
    QFont small = font;
    if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * 0.85);
    else if (font.pixelSize() > 0)
        small.setPixelSize(std::max(8, int(font.pixelSize() * 0.85)));
    return small;
}

// The table asks for the size of every row of a long project with the same font; measuring that
// font again for each row was most of the cost.
struct CellMetrics {
    QFont font;
    QFontMetrics metrics;
    QFont title;
    int titleHeight;
};

const CellMetrics& cellMetrics(const QFont& font)
{
    // Never destroyed: fonts must not outlive the application object, and statics would.
    static CellMetrics* last = nullptr;
    if (!last || last->font != font) {
        const QFont title = titleFont(font);
        delete last;
        last = new CellMetrics{font, QFontMetrics(font), title, QFontMetrics(title).height()};
    }
    return *last;
}

std::optional<qint64> rowOf(const QModelIndex& index)
{
    const QVariant row = index.data(TileRowRole);
    if (!row.isValid())
        return std::nullopt;
    return row.toLongLong();
}

QAbstractItemView* viewOf(const QWidget* widget)
{
    // The view hands itself to its delegates as a const widget; acting on it is what it expects.
    return qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(widget));
}

int columnWidth(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (const auto* tree = qobject_cast<const QTreeView*>(option.widget))
        return tree->columnWidth(index.column());
    if (const auto* table = qobject_cast<const QTableView*>(option.widget))
        return table->columnWidth(index.column());
    return option.rect.width() > 0 ? option.rect.width() : 240;
}

} // namespace

CommandsCellDelegate::CommandsCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

CommandsCellDelegate::~CommandsCellDelegate() = default;

CommandsCellDelegate::CellLayout CommandsCellDelegate::cellLayout(const QRect& cell, const QFont& font,
                                                                  const QStringList& tags)
{
    CellLayout l;
    const QRect inner = cell.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int width = std::max(1, inner.width());
    const CellMetrics& m = cellMetrics(font);
    l.title = QRect(inner.left(), inner.top(), width, m.titleHeight);
    const int timecodeWidth = std::min(width / 2, QFontMetrics(m.title).horizontalAdvance(QStringLiteral("00:00:00")) + 8);
    l.timecode = QRect(l.title.right() + 1 - timecodeWidth, l.title.top(), timecodeWidth, l.title.height());
    const int segmentHeight = std::max(22, m.metrics.height() + 6);
    const int segmentWidth = std::clamp(width / 5, kIconSize, 30);
    const int segmentTop = l.title.bottom() + 1 + kGap;
    for (int i = 0; i < 5; ++i)
        l.segments[i] = QRect(inner.left() + i * segmentWidth, segmentTop, segmentWidth, segmentHeight);
    const int chipsTop = segmentTop + segmentHeight + kGap + 1;
    l.chips = QRect(inner.left(), chipsTop, width, TagField::chipsSizeHint(width, tags, m.metrics).height());
    return l;
}

std::optional<TableCellCommands::Display> CommandsCellDelegate::display(qint64 row) const
{
    // Not TableCellCommands::update(): it also gathers every tag of the project for the
    // completions, too slow for each painted row of a long project. The editor gathers them when
    // it opens.
    if (!m_content || !m_content->project() || row < 0 || row >= m_content->project()->tiles.size())
        return std::nullopt;
    return TableCellCommands::displayOf(m_content->project()->tiles.at(row));
}

std::optional<TableCellCommands::Display> CommandsCellDelegate::display(const QModelIndex& index) const
{
    const std::optional<qint64> row = rowOf(index);
    return row ? display(*row) : std::nullopt;
}

std::optional<QString> CommandsCellDelegate::timecode(qint64 row) const
{
    if (!m_content || !m_content->project() || row < 0 || row >= m_content->project()->tiles.size())
        return std::nullopt;
    const Project& project = *m_content->project();
    const Tile& tile = project.tiles.at(row);
    const Interview* interview = project.interviewOf(tile);
    if (!interview || !interview->audioData)
        return std::nullopt;
    return PlayerController::formatPlayerTime(double(tile.start) / 100.0);
}

QStringList CommandsCellDelegate::segmentSymbols(qint64 row) const
{
    const std::optional<TableCellCommands::Display> d = display(row);
    if (!d)
        return {};
    return {d->starSymbol, d->copySymbol, QStringLiteral("trash"), QStringLiteral("plus"),
            QStringLiteral("arrow.up.to.line")};
}

void CommandsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    watchView(option.widget);

    // The row's own background and selection, without any text of the model's.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const std::optional<TableCellCommands::Display> d = display(index);
    const QStringList tags = d ? d->tags : QStringList();
    const CellLayout l = cellLayout(option.rect, option.font, tags);

    painter->save();
    painter->setClipRect(option.rect);
    const QFont small = titleFont(option.font);
    painter->setFont(small);
    painter->setPen(option.palette.color(QPalette::PlaceholderText));
    const QString title = index.data(BoxTitleRole).toString();
    const std::optional<qint64> tileRow = rowOf(index);
    const std::optional<QString> time = tileRow ? timecode(*tileRow) : std::nullopt;
    QRect titleRect = l.title;
    if (time) {
        titleRect.setRight(l.timecode.left() - 1);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Link));
        QFont underlined = small;
        underlined.setUnderline(m_hoverIndex == index && m_hoverSegment == hoverTimecode);
        painter->setFont(underlined);
        painter->drawText(l.timecode, Qt::AlignRight | Qt::AlignVCenter, *time);
        painter->restore();
    }
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(small).elidedText(title, Qt::ElideRight, titleRect.width()));

    if (d) {
        const QStringList symbols = segmentSymbols(*rowOf(index));
        const bool mergeEnabled = index.data(MergeEnabledRole).toBool();
        const QRect row = l.segments.front().united(l.segments.back());
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(option.palette.color(QPalette::Mid), 1));
        painter->setBrush(option.palette.color(QPalette::Button));
        painter->drawRoundedRect(QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        for (int i = 0; i < 5; ++i) {
            const QRect segment = l.segments[i];
            const bool enabled = i != TableCellCommands::Merge || mergeEnabled;
            if (enabled && m_hoverIndex == index && m_hoverSegment == i) {
                QColor hover = option.palette.color(QPalette::Highlight);
                hover.setAlpha(45);
                painter->setPen(Qt::NoPen);
                painter->setBrush(hover);
                painter->drawRoundedRect(QRectF(segment).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
            }
            if (i > 0) {
                painter->setPen(QPen(option.palette.color(QPalette::Midlight), 1));
                painter->drawLine(QPointF(segment.left() + 0.5, segment.top() + 4),
                                  QPointF(segment.left() + 0.5, segment.bottom() - 3));
            }
            const QRect iconRect(segment.center().x() - kIconSize / 2 + 1, segment.center().y() - kIconSize / 2 + 1,
                                 kIconSize, kIconSize);
            symbolIcon(symbols.at(i)).paint(painter, iconRect, Qt::AlignCenter,
                                            enabled ? QIcon::Normal : QIcon::Disabled);
        }
        painter->setFont(option.font);
        if (tags.isEmpty()) {
            // Says where a click adds the first tag.
            painter->setFont(small);
            painter->setPen(option.palette.color(QPalette::PlaceholderText));
            painter->drawText(l.chips.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, tr("Add a tag…"));
        } else {
            TagField::paintChips(painter, l.chips, tags, option.palette);
        }
    }
    painter->restore();
}

QSize CommandsCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int width = columnWidth(option, index);
    const std::optional<TableCellCommands::Display> d = display(index);
    const CellLayout l = cellLayout(QRect(0, 0, width, 0), option.font, d ? d->tags : QStringList());
    return {width, l.chips.bottom() + 1 + kMargin};
}

QWidget* CommandsCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* field = new TagField(parent);
    // The completions of this row, from every tag of the project as it is when the editor opens.
    auto logic = std::make_shared<TableCellCommands>();
    logic->index = rowOf(index);
    logic->content = m_content;
    logic->update();
    field->setCompletions([logic](const QString& substring) { return logic->completions(substring); });

    // The delegate's signals are how a view learns that its editor is done; Qt declares this
    // function const all the same.
    auto* self = const_cast<CommandsCellDelegate*>(this);
    connect(field, &TagField::editingFinished, self, [self, field] {
        Q_EMIT self->commitData(field);
        Q_EMIT self->closeEditor(field, QAbstractItemDelegate::NoHint);
    });
    // A tag added with Return is stored at once; the field stays open for the next one, which
    // may complete to it.
    connect(field, &TagField::tagsConfirmed, self, [self, field, logic] {
        Q_EMIT self->commitData(field);
        logic->update();
    });
    connect(field, &TagField::editingAbandoned, self, [self, field] {
        Q_EMIT self->closeEditor(field, QAbstractItemDelegate::RevertModelCache);
    });
    // More chips than the row has room for: the editor grows over the rows below until it closes.
    connect(field, &TagField::tagsEdited, field, [field] {
        const int needed = field->heightForWidth(field->width());
        if (needed > field->height())
            field->resize(field->width(), needed);
    });
    return field;
}

void CommandsCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* field = qobject_cast<TagField*>(editor);
    // The view hands the stored tags again whenever the row changes; what the user has changed
    // and not yet confirmed wins.
    if (!field || field->isModified())
        return;
    const std::optional<TableCellCommands::Display> d = display(index);
    field->setTags(d ? d->tags : QStringList());
}

void CommandsCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* field = qobject_cast<TagField*>(editor);
    if (!field)
        return;
    // Edits go to the tile through the cell's logic, never into the model.
    m_commands.index = rowOf(index);
    m_commands.content = m_content;
    m_commands.commitPendingEdit = m_commitPendingEdit;
    m_commands.changeTag(field->tags());
}

void CommandsCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    auto* field = qobject_cast<TagField*>(editor);
    if (!field)
        return;
    const CellLayout l = cellLayout(option.rect, option.font, field->tags());
    QRect r = l.chips.adjusted(-kEditorFrame, -kEditorFrame, kEditorFrame, kEditorFrame);
    r.setHeight(std::max(r.height(), field->heightForWidth(r.width())));
    field->setGeometry(r);
}

CommandsCellDelegate::Target CommandsCellDelegate::targetAt(const QRect& cell, const QFont& font,
                                                            const QModelIndex& index, QPoint pos) const
{
    const std::optional<TableCellCommands::Display> d = display(index);
    if (!d)
        return {};
    const CellLayout l = cellLayout(cell, font, d->tags);
    if (const std::optional<qint64> row = rowOf(index); row && l.timecode.contains(pos) && timecode(*row))
        return {Target::Timecode, -1};
    for (int i = 0; i < 5; ++i) {
        if (l.segments[i].contains(pos))
            return {Target::Segment, i};
    }
    if (l.chips.contains(pos)) {
        if (const std::optional<int> cross = TagField::closeButtonAt(l.chips, d->tags, font, pos))
            return {Target::ChipCross, *cross};
        return {Target::Chips, -1};
    }
    return {};
}

bool CommandsCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const Target target = targetAt(option.rect, option.font, index, mouse->position().toPoint());
        if (target.kind == Target::None)
            break;
        m_pressIndex = index;
        m_pressTarget = target;
        // Also keeps a double click from opening the tag editor on a segment.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const Target target = targetAt(option.rect, option.font, index, mouse->position().toPoint());
        // Should the view keep a press for itself, the release alone is the click: the view sends
        // it only over the cell that was pressed.
        const bool pressedElsewhere = m_pressIndex.isValid() && !(m_pressIndex == index && m_pressTarget == target);
        m_pressIndex = QPersistentModelIndex();
        m_pressTarget = {};
        if (target.kind == Target::None)
            break;
        if (!pressedElsewhere)
            act(target, index, viewOf(option.widget));
        return true;
    }
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void CommandsCellDelegate::act(const Target& target, const QModelIndex& index, QAbstractItemView* view)
{
    const std::optional<qint64> row = rowOf(index);
    if (!row)
        return;
    m_commands.index = row;
    m_commands.content = m_content;
    m_commands.commitPendingEdit = m_commitPendingEdit;
    switch (target.kind) {
    case Target::Segment:
        if (target.which == TableCellCommands::Merge && !index.data(MergeEnabledRole).toBool())
            return;
        m_commands.segmentAction(target.which);
        break;
    case Target::ChipCross: {
        const std::optional<TableCellCommands::Display> d = display(*row);
        if (!d || target.which >= d->tags.size())
            return;
        QStringList tags = d->tags;
        tags.removeAt(target.which);
        m_commands.changeTag(tags);
        break;
    }
    case Target::Chips:
        if (view)
            view->edit(index);
        break;
    case Target::Timecode:
        emit timecodeClicked(*row);
        break;
    case Target::None:
        break;
    }
}

QString CommandsCellDelegate::toolTipAt(const QRect& cell, const QFont& font, const QModelIndex& index, QPoint pos) const
{
    const Target target = targetAt(cell, font, index, pos);
    switch (target.kind) {
    case Target::Segment:
        return m_segmentToolTips.value(target.which);
    case Target::Chips:
    case Target::ChipCross:
        return m_tagsToolTip;
    case Target::Timecode:
        return tr("Play from here");
    case Target::None:
        break;
    }
    return {};
}

bool CommandsCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (event && view && event->type() == QEvent::ToolTip) {
        const QString tip = toolTipAt(option.rect, option.font, index, event->pos());
        if (!tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void CommandsCellDelegate::watchView(const QWidget* widget) const
{
    if (m_watched)
        return;
    QAbstractItemView* view = viewOf(widget);
    if (!view)
        return;
    m_watched = view;
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(const_cast<CommandsCellDelegate*>(this));
}

bool CommandsCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // The tag field ends its editing itself (Return, Escape, the focus leaving); the generic
    // handling would commit a second time, and without the text still being typed.
    if (qobject_cast<TagField*>(watched))
        return false;
    // The viewport still receives events (a Leave, a hide) while its view is being destroyed,
    // when the object is no longer a view: qobject_cast sees that, a static cast would use the
    // half-destroyed view.
    QAbstractItemView* view = qobject_cast<QAbstractItemView*>(m_watched.data());
    if (!view || watched != view->viewport())
        return QStyledItemDelegate::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
        QModelIndex index;
        int segment = -1;
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            index = view->indexAt(pos);
            if (index.isValid() && view->itemDelegateForIndex(index) == this) {
                const Target target = targetAt(view->visualRect(index), view->font(), index, pos);
                segment = target.kind == Target::Segment ? target.which
                          : target.kind == Target::Timecode ? hoverTimecode
                                                            : -1;
            }
        }
        if (segment < 0)
            index = QModelIndex();
        if (index != m_hoverIndex || segment != m_hoverSegment) {
            if (m_hoverIndex.isValid())
                view->viewport()->update(view->visualRect(m_hoverIndex));
            m_hoverIndex = index;
            m_hoverSegment = segment;
            if (index.isValid())
                view->viewport()->update(view->visualRect(index));
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace quorvel
