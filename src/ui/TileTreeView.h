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

protected:
    // Return edits the text of the current tile, as F2 does.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quorvel
