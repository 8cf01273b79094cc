#include "ui/TileTreeView.h"

#include "ui/TagField.h"
#include "ui/TextCellDelegate.h"
#include "ui/TileTableRoles.h"
#include "workspace/ViewControllerView.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace quorvel {

TileTreeView::TileTreeView(QWidget* parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(false);
    setWordWrap(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed);
    // Per item, so the scroll range never needs the height of every row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFrameShape(QFrame::NoFrame);
    setAlternatingRowColors(true);
    // A selected row is a soft band; its text keeps its own colour, so marks and grey stay legible.
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight, group == QPalette::Active ? QColor(0xd6, 0xe4, 0xf7) : QColor(0xe6, 0xe9, 0xee));
        pal.setColor(group, QPalette::HighlightedText, pal.color(group, QPalette::Text));
    }
    setPalette(pal);
    // Soon enough that a crash a second after the last key keeps it, late enough not to write
    // the journal on every key.
    m_draftTimer.setSingleShot(true);
    m_draftTimer.setInterval(400);
    connect(&m_draftTimer, &QTimer::timeout, this, [this] { announceDraft(); });
}

template<typename Handler> void TileTreeView::asUser(Handler&& handler)
{
    const bool outer = !m_userInput;
    m_userInput = true;
    if (outer)
        m_userChanged = false;
    handler();
    if (!outer)
        return;
    m_userInput = false;
    if (std::exchange(m_userChanged, false))
        emit userSelectionChanged();
}

void TileTreeView::mousePressEvent(QMouseEvent* event)
{
    asUser([&] {
        const QModelIndex index = indexAt(event->position().toPoint());
        QTreeView::mousePressEvent(event);
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
        const bool left = event->button() == Qt::LeftButton;
        QItemSelectionModel* selection = selectionModel();
        if (!plain || !index.isValid() || !selection || (!left && event->button() != Qt::RightButton))
            return;
        // The commands cell keeps presses on its segments, chips and timecode for itself, and
        // the view then leaves the selection alone.
        if (!selection->isRowSelected(index.row(), index.parent()))
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else if (currentIndex().row() != index.row())
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        if (left)
            m_userChanged = true;
    });
}

void TileTreeView::mouseMoveEvent(QMouseEvent* event)
{
    asUser([&] { QTreeView::mouseMoveEvent(event); });
}

void TileTreeView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && state() != QAbstractItemView::EditingState) {
        // Only the row the user sees selected: after the table was rebuilt, the focus frame
        // alone may sit on the first row.
        const QModelIndex current = currentIndex();
        if (current.isValid() && selectionModel()->isRowSelected(current.row(), current.parent())) {
            const QModelIndex text = current.siblingAtColumn(0);
            selectionModel()->setCurrentIndex(text, QItemSelectionModel::NoUpdate);
            scrollTo(text);
            edit(text);
        }
        return;
    }
    asUser([&] { QTreeView::keyPressEvent(event); });
}

QItemSelectionModel::SelectionFlags TileTreeView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    if (event && event->type() == QEvent::KeyPress && selectionMode() == QAbstractItemView::ExtendedSelection) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Qt moves only the focus frame while Ctrl is held; Shift still extends.
            if (key->modifiers() & Qt::ControlModifier) {
                return (key->modifiers() & Qt::ShiftModifier ? QItemSelectionModel::SelectCurrent
                                                             : QItemSelectionModel::ClearAndSelect)
                       | QItemSelectionModel::Rows;
            }
            break;
        default:
            break;
        }
    }
    return QTreeView::selectionCommand(index, event);
}

void TileTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (m_userInput)
        m_userChanged = true;
}

bool TileTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!QTreeView::edit(index, trigger, event))
        return false;
    // A press the commands cell kept for itself is "handled" too, without any editor.
    if (QWidget* editor = indexWidget(index); editor && state() == QAbstractItemView::EditingState) {
        m_editor = editor;
        m_editorIndex = index;
        m_editorDelegate = itemDelegateForIndex(index);
        if (auto* text = qobject_cast<GrowingTextEdit*>(editor))
            connect(text, &QPlainTextEdit::textChanged, &m_draftTimer, qOverload<>(&QTimer::start));
    }
    return true;
}

void TileTreeView::announceDraft()
{
    auto* text = qobject_cast<GrowingTextEdit*>(m_editor.data());
    if (!text || !m_editorIndex.isValid() || !text->isTyped())
        return;
    m_draftAnnounced = true;
    emit draftTyped(m_editorIndex.data(TileRowRole).toLongLong(), m_editorIndex.column() == ViewControllerView::NotesColumn,
                    text->toPlainText());
}

void TileTreeView::endDraft()
{
    m_draftTimer.stop();
    if (std::exchange(m_draftAnnounced, false))
        emit draftEnded();
}

void TileTreeView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTreeView::rowsInserted(parent, start, end);
    // The editor's tile has another index now: the draft follows it.
    if (m_draftAnnounced)
        m_draftTimer.start(0);
}

QModelIndex TileTreeView::editedIndex() const
{
    return m_editor ? QModelIndex(m_editorIndex) : QModelIndex();
}

void TileTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == m_editor) {
        m_editor = nullptr;
        m_editorIndex = QPersistentModelIndex();
        endDraft();
    }
    QTreeView::closeEditor(editor, hint);
}

std::optional<QString> TileTreeView::typedText(QWidget* editor)
{
    if (auto* text = qobject_cast<GrowingTextEdit*>(editor)) {
        if (text->isTyped())
            return text->toPlainText();
    } else if (auto* tags = qobject_cast<TagField*>(editor)) {
        QStringList all = tags->tags();
        if (const QString typed = tags->lineEdit()->text().trimmed(); !typed.isEmpty())
            all.append(typed);
        if (tags->isModified() || all != tags->tags())
            return all.join(QStringLiteral(", "));
    }
    return std::nullopt;
}

void TileTreeView::releaseOpenEditor()
{
    QWidget* editor = std::exchange(m_editor, nullptr);
    m_editorIndex = QPersistentModelIndex();
    endDraft();
    if (!editor)
        return;
    // The view drops the editor next, without storing it: its row is another tile's now, or
    // none. Losing the focus as it hides, the editor must not try to store either.
    if (QAbstractItemDelegate* delegate = m_editorDelegate) {
        editor->removeEventFilter(delegate);
        QObject::disconnect(editor, nullptr, delegate, nullptr);
    }
    if (const std::optional<QString> typed = typedText(editor))
        emit pendingEditLost(*typed);
}

void TileTreeView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    if (m_editor && m_editorIndex.isValid() && m_editorIndex.parent() == parent && m_editorIndex.row() >= start
        && m_editorIndex.row() <= end)
        releaseOpenEditor();
    else if (m_draftAnnounced)
        m_draftTimer.start(0); // once the rows are gone: the draft follows its tile
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
}

void TileTreeView::reset()
{
    releaseOpenEditor();
    QTreeView::reset();
}

void TileTreeView::commitOpenEditor()
{
    if (!isEditing())
        return;
    // Editors are the viewport's own children; the view ignores any widget that is not one.
    const QList<QWidget*> children = viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* editor : children) {
        if (editor->isHidden())
            continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace quorvel
