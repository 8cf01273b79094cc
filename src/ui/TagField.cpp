#include "ui/TagField.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringListModel>

#include <algorithm>

namespace quorvel {

namespace {

// Chip metrics, in pixels.
constexpr int kPadLeft = 7;
constexpr int kPadRight = 5;
constexpr int kCloseGap = 4;
constexpr int kSpacing = 4;
// Narrower than this, the edit goes to a line of its own.
constexpr int kEditMinWidth = 60;
// Inside the widget's frame.
constexpr int kFrame = 2;

int chipHeight(const QFontMetrics& metrics) { return metrics.height() + 4; }
int closeSize(const QFontMetrics& metrics) { return std::max(7, metrics.height() / 2); }

} // namespace

TagField::TagField(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_completer(new QCompleter(this))
    , m_completionModel(new QStringListModel(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_edit);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_edit->setFrame(false);
    QPalette editPalette = m_edit->palette();
    editPalette.setColor(QPalette::Base, Qt::transparent);
    m_edit->setPalette(editPalette);
    m_edit->installEventFilter(this);

    // The logic filters by substring already; the popup shows its list as it is.
    m_completer->setModel(m_completionModel);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setWidget(m_edit);

    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_finished = false;
        if (text.contains(u','))
            takeTypedText(false);
        refreshCompletions(m_edit->text());
    });
    // While the list is open the keys go to it; the completer hands them to the edit directly,
    // past the edit's filter. This filter sees them first.
    m_completer->popup()->installEventFilter(this);
    // A click on an offer.
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& tag) {
        if (!tag.isEmpty())
            takeOffer(tag);
    });
    relayout();
}

void TagField::setTags(const QStringList& tags)
{
    // m_finished stays: a view hands the stored tags again right after a commit, while it closes
    // this editor.
    m_tags = tags;
    m_baseline = tags;
    relayout();
    update();
}

QRect TagField::chipArea() const
{
    return rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
}

QRect TagField::closeButtonRect(int i) const
{
    return i >= 0 && i < m_layout.closes.size() ? m_layout.closes.at(i) : QRect();
}

QSize TagField::sizeHint() const
{
    const int width = 220;
    return {width, heightForWidth(width)};
}

QSize TagField::minimumSizeHint() const
{
    return {kEditMinWidth + 2 * kFrame, chipHeight(fontMetrics()) + 2 * kFrame};
}

int TagField::heightForWidth(int width) const
{
    const QRect area(0, 0, std::max(1, width - 2 * kFrame), QWIDGETSIZE_MAX);
    return layout(fontMetrics(), area, m_tags, kEditMinWidth).height + 2 * kFrame;
}

TagField::Layout TagField::layout(const QFontMetrics& metrics, const QRect& area, const QStringList& tags,
                                  int editMinWidth)
{
    Layout result;
    const int h = chipHeight(metrics);
    const int close = closeSize(metrics);
    const int right = area.left() + area.width(); // one past the last column
    int x = area.left();
    int y = area.top();
    for (const QString& tag : tags) {
        // Two pixels of slack: the advance of a whole word can come out a pixel short of what
        // drawing it takes, and the tag would be elided for nothing.
        const int natural = kPadLeft + metrics.horizontalAdvance(tag) + 2 + kCloseGap + close + kPadRight;
        const int w = std::min(natural, std::max(1, area.width()));
        if (x > area.left() && x + w > right) {
            x = area.left();
            y += h + kSpacing;
        }
        const QRect chip(x, y, w, h);
        result.chips.append(chip);
        result.closes.append(QRect(chip.right() - kPadRight - close + 1, y + (h - close) / 2, close, close));
        x += w + kSpacing;
    }
    if (editMinWidth > 0) {
        if (x > area.left() && x + editMinWidth > right) {
            x = area.left();
            y += h + kSpacing;
        }
        result.edit = QRect(x, y, std::max(editMinWidth, right - x), h);
    }
    result.height = y - area.top() + h;
    return result;
}

void TagField::paintLayout(QPainter* painter, const Layout& layout, const QStringList& tags, const QPalette& palette)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QFontMetrics metrics = painter->fontMetrics();
    QColor fill = palette.color(QPalette::Highlight);
    fill.setAlpha(40);
    QColor border = palette.color(QPalette::Highlight);
    border.setAlpha(110);
    const QColor text = palette.color(QPalette::Text);
    QColor cross = text;
    cross.setAlpha(150);
    for (qsizetype i = 0; i < layout.chips.size() && i < tags.size(); ++i) {
        const QRectF chip = QRectF(layout.chips.at(i)).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = chip.height() / 2;
        painter->setPen(QPen(border, 1));
        painter->setBrush(fill);
        painter->drawRoundedRect(chip, radius, radius);

        const QRect close = layout.closes.at(i);
        const QRect textRect(layout.chips.at(i).left() + kPadLeft, layout.chips.at(i).top(),
                             close.left() - kCloseGap - layout.chips.at(i).left() - kPadLeft,
                             layout.chips.at(i).height());
        painter->setPen(text);
        const QString& tag = tags.at(i);
        const bool fits = metrics.horizontalAdvance(tag) <= textRect.width();
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                          fits ? tag : metrics.elidedText(tag, Qt::ElideRight, std::max(0, textRect.width())));

        const QRectF c = QRectF(close).adjusted(1, 1, -1, -1);
        painter->setPen(QPen(cross, 1.4, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(c.topLeft(), c.bottomRight());
        painter->drawLine(c.topRight(), c.bottomLeft());
    }
    painter->restore();
}

void TagField::paintChips(QPainter* painter, const QRect& rect, const QStringList& tags, const QPalette& palette)
{
    paintLayout(painter, layout(painter->fontMetrics(), rect, tags, 0), tags, palette);
}

QSize TagField::chipsSizeHint(int width, const QStringList& tags, const QFont& font)
{
    return chipsSizeHint(width, tags, QFontMetrics(font));
}

QSize TagField::chipsSizeHint(int width, const QStringList& tags, const QFontMetrics& metrics)
{
    const QRect area(0, 0, std::max(1, width), QWIDGETSIZE_MAX);
    return {width, layout(metrics, area, tags, 0).height};
}

std::optional<int> TagField::closeButtonAt(const QRect& rect, const QStringList& tags, const QFont& font, QPoint pos)
{
    const Layout l = layout(QFontMetrics(font), rect, tags, 0);
    for (qsizetype i = 0; i < l.closes.size(); ++i) {
        // A little larger than drawn: the cross is small.
        if (l.closes.at(i).adjusted(-2, -2, 2, 2).contains(pos))
            return int(i);
    }
    return std::nullopt;
}

void TagField::relayout()
{
    m_layout = layout(fontMetrics(), chipArea(), m_tags, kEditMinWidth);
    m_edit->setGeometry(m_layout.edit);
    updateGeometry();
}

void TagField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(palette().color(hasFocus() || m_edit->hasFocus() ? QPalette::Highlight : QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setFont(font());
    paintLayout(&painter, m_layout, m_tags, palette());
}

void TagField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void TagField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        for (qsizetype i = 0; i < m_layout.closes.size(); ++i) {
            if (m_layout.closes.at(i).adjusted(-2, -2, 2, 2).contains(event->position().toPoint())) {
                QStringList tags = m_tags;
                tags.removeAt(i);
                changeTags(tags);
                break;
            }
        }
    }
    m_edit->setFocus(Qt::MouseFocusReason);
    event->accept();
}

bool TagField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_completer->popup() && event->type() == QEvent::KeyPress)
        return popupKey(static_cast<QKeyEvent*>(event));
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            confirm();
            return true;
        case Qt::Key_Escape:
            finish(false);
            return true;
        case Qt::Key_Backspace:
            if (m_edit->text().isEmpty() && !m_edit->hasSelectedText() && !m_tags.isEmpty()) {
                QStringList tags = m_tags;
                tags.removeLast();
                changeTags(tags);
                return true;
            }
            break;
        default:
            break;
        }
        break;
    }
    case QEvent::FocusIn:
        m_finished = false;
        update();
        break;
    case QEvent::FocusOut: {
        update();
        auto* focus = static_cast<QFocusEvent*>(event);
        // The completion popup takes the focus only for a moment.
        if (focus->reason() == Qt::PopupFocusReason || m_completer->popup()->isVisible())
            break;
        QWidget* next = QApplication::focusWidget();
        if (next && (next == this || isAncestorOf(next)))
            break;
        takeTypedText(true);
        finish(isModified());
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TagField::changeTags(QStringList tags)
{
    m_finished = false;
    m_tags = std::move(tags);
    relayout();
    update();
    Q_EMIT tagsEdited(m_tags);
}

bool TagField::takeTypedText(bool all)
{
    QStringList parts = m_edit->text().split(u',');
    const QString rest = all ? QString() : parts.takeLast();
    QStringList tags = m_tags;
    for (const QString& part : parts) {
        const QString tag = part.trimmed();
        if (!tag.isEmpty())
            tags.append(tag);
    }
    if (m_edit->text() != rest)
        m_edit->setText(rest);
    if (tags.size() == m_tags.size())
        return false;
    changeTags(tags);
    return true;
}

bool TagField::popupKey(QKeyEvent* key)
{
    QAbstractItemView* popup = m_completer->popup();
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter && key->key() != Qt::Key_Tab)
        return false; // the completer moves in the list, closes it on Escape, or types
    const QModelIndex offer = popup->currentIndex();
    if (!offer.isValid()) {
        if (!enter) {
            // Tab with nothing highlighted leaves the field, as it does without a list.
            popup->hide();
            return false;
        }
        popup->hide();
        confirm();
        return true;
    }
    popup->hide();
    takeOffer(offer.data().toString());
    return true;
}

void TagField::takeOffer(const QString& tag)
{
    m_completer->popup()->hide();
    m_edit->clear();
    changeTags(m_tags + QStringList{tag});
    m_baseline = m_tags;
    Q_EMIT tagsConfirmed();
}

void TagField::confirm()
{
    const QModelIndex offer = m_completer->popup()->isVisible() ? m_completer->popup()->currentIndex() : QModelIndex();
    if (offer.isValid()) {
        takeOffer(offer.data().toString());
        return;
    }
    m_completer->popup()->hide();
    if (takeTypedText(true)) {
        m_baseline = m_tags;
        Q_EMIT tagsConfirmed();
        return;
    }
    // Nothing typed: Return leaves, storing what the crosses and Backspace changed.
    finish(isModified());
}

void TagField::finish(bool confirmed)
{
    m_completer->popup()->hide();
    if (m_finished)
        return;
    m_finished = true;
    if (confirmed) {
        m_baseline = m_tags;
        Q_EMIT editingFinished();
    } else {
        Q_EMIT editingAbandoned();
    }
}

void TagField::refreshCompletions(const QString& text)
{
    QStringList offers;
    if (m_completions && !text.trimmed().isEmpty()) {
        offers = m_completions(text.trimmed());
        offers.removeAll(QString());
    }
    m_completionModel->setStringList(offers);
    if (offers.isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->setCompletionPrefix(text.trimmed());
    // As wide as the longest offer, so that none is cut short, even where the edit is narrow.
    int widest = 0;
    for (const QString& offer : offers)
        widest = std::max(widest, m_edit->fontMetrics().horizontalAdvance(offer));
    QRect below = m_edit->rect();
    below.setWidth(std::max(below.width(), widest + 40));
    m_completer->complete(below);
    // The best offer is highlighted, so Return completes "con" to "conflit": the tag typed in
    // full (any case), else the first that begins with the text, else the first containing it.
    const QString typed = text.trimmed();
    qsizetype best = 0;
    const auto found = [&](auto matches) {
        const auto it = std::find_if(offers.cbegin(), offers.cend(), matches);
        return it == offers.cend() ? qsizetype(-1) : qsizetype(it - offers.cbegin());
    };
    if (const qsizetype same = found([&](const QString& o) { return o.compare(typed, Qt::CaseInsensitive) == 0; }); same >= 0)
        best = same;
    else if (const qsizetype prefix = found([&](const QString& o) { return o.startsWith(typed, Qt::CaseInsensitive); }); prefix >= 0)
        best = prefix;
    m_completer->popup()->setCurrentIndex(m_completer->completionModel()->index(int(best), 0));
}

} // namespace quorvel
