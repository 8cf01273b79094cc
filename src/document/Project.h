#pragma once

#include "document/Interview.h"
#include "document/Tile.h"

#include <QList>

#include <optional>
#include <vector>

namespace quorvel {

struct Project {
    QString client;
    QString projectName;
    std::optional<QString> phase;
    QList<Interview> interviews;
    QList<Tile> tiles;
    std::optional<qint64> lastID;
    std::optional<QList<qint64>> indexesToFilter = QList<qint64>{};

    // The interview of a tile: the first whose id matches; none without interviewId or match.
    const Interview* interviewOf(const Tile& tile) const;
    const Interview* interviewWithId(qint64 id) const;
    const Interview* interviewNamed(const QString& name) const;

    friend bool operator==(const Project&, const Project&) = default;
};

} // namespace quorvel
