#pragma once

#include "workspace/PlayerView.h"

#include <QString>
#include <QStringList>

namespace quorvel {

class KanbanColumnView;

// What the board's logic needs from its window: the columns side by side, and the detail area
// of the selected tile.
class KanbanView {
public:
    virtual ~KanbanView() = default;

    // ---- Columns, left to right. A column's view lives until the columns are removed.
    virtual void removeColumns() = 0;
    virtual KanbanColumnView& addColumn() = 0;

    // ---- Detail area.
    virtual void setInterviewLabel(const QString& text) = 0;
    virtual void setNotes(const QString& notes) = 0;
    virtual void setStarSymbol(const QString& symbolName) = 0;
    virtual void setTags(const QStringList& tags) = 0;
    // The star, notes and tag controls act on the selected tile: off while there is none.
    virtual void setTileControlsEnabled(bool enabled) = 0;
    // The board's own player controls, driving the application's one player.
    virtual PlayerView& playerView() = 0;
};

} // namespace quorvel
