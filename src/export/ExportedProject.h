#pragma once

#include "document/Project.h"
#include "export/ExportScope.h"

#include <optional>

namespace quorvel {

// One tile as an export sees it.
struct ExportedTile {
    Tile tile;
    // Among the tiles of its interview (all of them, not only the exported ones), how many
    // earlier tiles have the same start and end. With the interview and the times it names the
    // tile the same way in every export of an unchanged project, filtered or not.
    int occurrence = 0;
};

// One interview and its exported tiles, in project order.
struct ExportedInterview {
    // None for the tiles that belong to no interview (exported with the whole project only).
    std::optional<Interview> interview;
    QList<ExportedTile> tiles;

    QString name() const { return interview ? interview->name : QString(); }
    // The name of the tile's speaker on one line and trimmed, as every export writes it; empty
    // when the tile has none, names one its interview no longer has, or the name is blank.
    QString speakerName(const Tile& tile) const;
};

// The part of a project an export writes: the project's description and, in project order,
// the interviews of the scope with their tiles.
struct ExportedProject {
    QString client;
    QString projectName;
    std::optional<QString> phase;
    QList<ExportedInterview> interviews;

    qsizetype tileCount() const;
    // "client — project name", or whichever of the two is not empty.
    QString title() const;
    // The title and the phase, "client — project name · phase", or whichever is not empty.
    QString titleLine() const;
};

ExportedProject gatherExport(const Project& project, const ExportScope& scope);

} // namespace quorvel
