#include "ui/TextCellDelegate.h"

#include "ui/TileTableModel.h"
#include "ui/TileTableRoles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPoint>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeView>

#include <cmath>
#include <limits>

namespace quorvel {

namespace {

QString layoutText(QString text)
{
    // A line break inside a tile (typed or from a Word paragraph) stays a line break.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

QTextOption wrapping()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(Qt::AlignJustify);
    return option;
}

// Lays the text out at the width and returns the height it takes.
qreal layOut(QTextLayout& layout, qreal width)
{
    layout.setTextOption(wrapping());
    layout.beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

int columnWidth(const QAbstractItemView* view, const QModelIndex& index, const QStyleOptionViewItem& option)
{
    if (const auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->columnWidth(index.column());
    return option.rect.width();
}

} // namespace

GrowingTextEdit::GrowingTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(TextCellDelegate::margin - 2);
    connect(this, &QPlainTextEdit::textChanged, this, &GrowingTextEdit::heightChanged);
}

int GrowingTextEdit::heightForText() const
{
    return TextCellDelegate::textHeight(toPlainText(), font(), width());
}

void GrowingTextEdit::setGivenText(const QString& text)
{
    m_given = text;
    if (toPlainText() != text) {
        setPlainText(text);
        moveCursor(QTextCursor::End);
    }
}

void GrowingTextEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & Qt::ShiftModifier)) {
        emit commitRequested();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit cancelRequested();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

TextCellDelegate::TextCellDelegate(QAbstractItemView* view, QObject* parent)
    : QStyledItemDelegate(parent), m_view(view)
{
}

int TextCellDelegate::textHeight(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(layoutText(text.isEmpty() ? QStringLiteral(" ") : text), font);
    const qreal h = layOut(layout, std::max(width - 2 * margin, 20));
    return int(std::ceil(h)) + 2 * margin;
}

bool TextCellDelegate::hasSpeakerRoom(const QModelIndex& index)
{
    return index.data(SpeakerNameRole).isValid();
}

void TextCellDelegate::paintSpeakerLabel(QPainter* painter, const QRect& room, const QModelIndex& index, const QFont& font)
{
    const QString name = index.data(SpeakerNameRole).toString();
    const QVariant color = index.data(SpeakerColorRole);
    if (name.isEmpty() || !color.isValid())
        return;
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 0.9 : 9);
    small.setBold(true);
    const QFontMetrics metrics(small);
    constexpr int padding = 5;
    const int available = room.width() - margin - 2 * padding;
    if (available <= 0)
        return;
    const QString shown = metrics.elidedText(name, Qt::ElideRight, available);
    // On the first line of the text beside it.
    const QRect pill(room.left() + margin, room.top() + margin, metrics.horizontalAdvance(shown) + 2 * padding,
                     metrics.height() + 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color.value<QColor>());
    painter->drawRoundedRect(pill, 4, 4);
    painter->setPen(Qt::white);
    painter->setFont(small);
    painter->drawText(pill, Qt::AlignCenter, shown);
    painter->restore();
}

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    opt.text.clear();
    // Background and focus frame from the style; the text is ours.
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    int gutter = 0;
    if (hasSpeakerRoom(index)) {
        gutter = speakerGutter(opt.rect.width());
        paintSpeakerLabel(painter, QRect(opt.rect.topLeft(), QSize(gutter, opt.rect.height())), index, opt.font);
    }
    if (text.isEmpty())
        return;

    QTextLayout layout(layoutText(text), opt.font);
    QList<QTextLayout::FormatRange> formats;
    const auto marks = index.data(HighlightRangesRole).value<QList<QPoint>>();
    // The desktop's accent colour (the table itself uses a softer selection colour).
    QColor markColor = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    markColor.setAlpha(90);
    for (const QPoint& mark : marks) {
        QTextLayout::FormatRange range;
        range.start = mark.x();
        range.length = mark.y();
        range.format.setBackground(markColor);
        formats.append(range);
    }
    layout.setFormats(formats);
    const QRect area = opt.rect.adjusted(margin + gutter, margin, -margin, -margin);
    layOut(layout, area.width());

    painter->save();
    painter->setClipRect(opt.rect);
    const bool dimmed = index.data(DimmedRole).toBool();
    painter->setPen(dimmed ? option.palette.color(QPalette::Disabled, QPalette::Text)
                           : option.palette.color(QPalette::Active, QPalette::Text));
    layout.draw(painter, area.topLeft());
    painter->restore();
}

QSize TextCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int width = columnWidth(m_view, index, option);
    const int gutter = hasSpeakerRoom(index) ? speakerGutter(width) : 0;
    int h = textHeight(index.data(Qt::DisplayRole).toString(), option.font, width - gutter);
    if (m_editing.isValid() && m_editing == index)
        h = std::max(h, m_editorHeight);
    return {width, h};
}

QWidget* TextCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* editor = new GrowingTextEdit(parent);
    editor->setFont(option.font);
    m_editing = index;
    m_editorHeight = 0;
    auto* self = const_cast<TextCellDelegate*>(this);
    connect(editor, &GrowingTextEdit::commitRequested, self, [self, editor] {
        emit self->commitData(editor);
        emit self->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    });
    connect(editor, &GrowingTextEdit::cancelRequested, self, [self, editor] {
        emit self->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    });
    connect(editor, &GrowingTextEdit::heightChanged, self, [self, editor] {
        // The row grows and shrinks while the user types.
        const int wanted = editor->heightForText();
        if (wanted != self->m_editorHeight && self->m_editing.isValid()) {
            self->m_editorHeight = wanted;
            emit self->sizeHintChanged(self->m_editing);
        }
    });
    return editor;
}

void TextCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<GrowingTextEdit*>(editor);
    // The view hands the stored text again whenever the row changes (an undo, a transcription
    // redoing the tile): what the user is typing wins, and is what Return stores.
    if (edit->isTyped())
        return;
    edit->setGivenText(index.data(Qt::EditRole).toString());
}

void TextCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = static_cast<GrowingTextEdit*>(editor)->toPlainText();
    // Leaving a field unchanged makes no undo step.
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text, Qt::EditRole);
}

void TextCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    // The speaker's label stays in sight while the text is typed beside it.
    const int gutter = hasSpeakerRoom(index) ? speakerGutter(option.rect.width()) : 0;
    editor->setGeometry(option.rect.adjusted(gutter, 0, 0, 0));
}

bool TextCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<GrowingTextEdit*>(watched);
    if (editor && event->type() == QEvent::KeyPress && m_editing.isValid()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ControlModifier);
        const bool backward = key->key() == Qt::Key_Backtab;
        const int column = m_editing.column();
        if ((forward && column == 0) || (backward && column == 1)) {
            const QModelIndex next = m_editing.sibling(m_editing.row(), forward ? 1 : 0);
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            if (next.isValid()) {
                m_view->setCurrentIndex(next);
                m_view->edit(next);
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void TextCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    const bool grown = m_editing.isValid() && m_editorHeight > 0;
    const QPersistentModelIndex was = m_editing;
    m_editing = QPersistentModelIndex();
    m_editorHeight = 0;
    QStyledItemDelegate::destroyEditor(editor, index);
    if (grown && was.isValid())
        emit const_cast<TextCellDelegate*>(this)->sizeHintChanged(was);
}

} // namespace quorvel
