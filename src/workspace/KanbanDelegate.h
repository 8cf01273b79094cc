#pragma once

#include <QString>

namespace quorvel {

// Observers of a board column: a user picked a tile in the column of that tag (the empty tag is
// the column of starred tiles without tags).
class KanbanDelegate {
public:
    virtual ~KanbanDelegate() = default;
    virtual void tileSelected(qint64 row, const QString& tag) = 0;
};

} // namespace quorvel
