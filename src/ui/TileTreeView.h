#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>
#include <QTreeView>

#include <optional>

namespace quorvel {

// The tile table: a tree without branches, so that rows may differ in height and only the rows
// on screen are ever measured.
class TileTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit TileTreeView(QWidget* parent = nullptr);
    using QTreeView::edit;
    // Commits the open text or tags editor, if any, and closes it.
    void commitOpenEditor();
    // Row heights are measured again as rows come into view.
    void relayoutRows() { scheduleDelayedItemsLayout(); }
    // An editor is open. Not the view's state alone: removing rows resets it to NoState while
    // the editor of a remaining row stays open.
    bool isEditing() const { return m_editor || state() == QAbstractItemView::EditingState; }
    // The cell whose editor is open; invalid when none is.
    QModelIndex editedIndex() const;

    // The view's model was replaced whole: its editors cannot know their rows any more.
    void reset() override;

signals:
    // The selection changed under the user's mouse or keys, not by the window's own calls.
    void userSelectionChanged();
    // The tile of an open editor left the table (or the table was rebuilt under it) before what
    // the user typed there was stored: the editor is gone and `typed` is its text.
    void pendingEditLost(const QString& typed);
    // What is being typed into a tile's text or notes, a moment after the last key (and again
    // when rows move under the editor): kept by the edit journal until the editor stores it.
    void draftTyped(qint64 tile, bool notes, const QString& text);
    // The editor closed, stored or not: there is no draft any more.
    void draftEnded();

protected:
    // Any press in a row selects it first, also where a cell's own buttons take the press; a
    // left click on a row is the user's selection even when the row was selected already.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Return edits the text of the current tile, as F2 does.
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    // The keys that move the focus move the selection with it, Ctrl held or not: the row the
    // commands act on is always the one the user sees.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    // An editor is bound to its tile: the view keeps which one is open, so that it can follow
    // rows moving under it and say so when its tile goes.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    template<typename Handler> void asUser(Handler&& handler);
    // The open editor's typing, when it differs from what the editor was given.
    static std::optional<QString> typedText(QWidget* editor);
    // The open editor is about to go without storing: what was typed is handed on.
    void releaseOpenEditor();
    // Says what the open text editor holds, when it differs from the tile's.
    void announceDraft();
    void endDraft();

    bool m_userInput = false;
    bool m_userChanged = false;
    QPointer<QWidget> m_editor;
    QPersistentModelIndex m_editorIndex;
    QPointer<QAbstractItemDelegate> m_editorDelegate;
    QTimer m_draftTimer;
    bool m_draftAnnounced = false;
};

} // namespace quorvel
