#pragma once

#include "document/Project.h"

#include <QStringList>

namespace quorvel {

// Another program wrote the project's file while this window had changes of its own. The merge
// starts from their version and makes on it the changes this window made since the version both
// began from (`base`): project fields and interview fields one by one, new interviews (given new
// ids where theirs took the same), deleted interviews, and each run of changed, added or removed
// tiles. A run of tiles that they changed or removed too cannot be made again without undoing
// theirs: it is left out and named in `unreplayed`, for the user to see, never dropped silently.
struct ProjectMerge {
    Project merged;
    // One line per change that could not be made on their version, as the user would know it:
    // the interview's name and the time of the tile.
    QStringList unreplayed;

    static ProjectMerge merge(const Project& base, const Project& mine, const Project& theirs);
};

// The runs in which two lists of tiles differ, in order: a[aFrom, aTo) became b[bFrom, bTo).
struct TileHunk {
    qsizetype aFrom, aTo, bFrom, bTo;
    friend bool operator==(const TileHunk&, const TileHunk&) = default;
};
QList<TileHunk> diffTiles(const QList<Tile>& a, const QList<Tile>& b);

} // namespace quorvel
