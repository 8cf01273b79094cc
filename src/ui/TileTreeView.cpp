#include "ui/TileTreeView.h"

#include <QKeyEvent>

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
    asUser([&] { QTreeView::mousePressEvent(event); });
}

void TileTreeView::mouseMoveEvent(QMouseEvent* event)
{
    asUser([&] { QTreeView::mouseMoveEvent(event); });
}

void TileTreeView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && state() != QAbstractItemView::EditingState
        && currentIndex().isValid()) {
        const QModelIndex text = currentIndex().siblingAtColumn(0);
        setCurrentIndex(text);
        edit(text);
        return;
    }
    asUser([&] { QTreeView::keyPressEvent(event); });
}

void TileTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (m_userInput)
        m_userChanged = true;
}

void TileTreeView::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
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
