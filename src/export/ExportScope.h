#pragma once

#include <QList>

#include <optional>

namespace quorvel {

// Which part of a project an export covers: everything, one interview, a set of tiles (the
// rows a window's filter shows), or the tiles of one interview among a set.
struct ExportScope {
    // One interview, by id; exported even when none of its tiles is.
    std::optional<qint64> interviewId;
    // Only these tile indexes; interviews left without a tile are left out (unless named above).
    std::optional<QList<qint64>> tileIndexes;

    static ExportScope wholeProject() { return {}; }
    static ExportScope interview(qint64 id) { return {.interviewId = id}; }
    // The tiles a window shows: every index below tileCount that hidden does not list.
    static ExportScope shownTiles(qsizetype tileCount, const QList<qint64>& hidden);

    friend bool operator==(const ExportScope&, const ExportScope&) = default;
};

} // namespace quorvel
