#pragma once

#include <QTreeView>

namespace quorvel {

// The tile table: a tree without branches, so that rows may differ in height and only the rows
// on screen are ever measured.
class TileTreeView final : public QTreeView {
    Q_OBJECT
public:
    explicit TileTreeView(QWidget* parent = nullptr);
    // Commits the open text or tags editor, if any, and closes it.
    void commitOpenEditor();
    // Row heights are measured again as rows come into view.
    void relayoutRows() { scheduleDelayedItemsLayout(); }
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }

signals:
    // The selection changed under the user's mouse or keys, not by the window's own calls.
    void userSelectionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Return edits the text of the current tile, as F2 does.
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    template<typename Handler> void asUser(Handler&& handler);
    bool m_userInput = false;
    bool m_userChanged = false;
};

} // namespace quorvel
