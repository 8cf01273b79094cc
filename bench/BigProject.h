#pragma once

// The large project of the workspace benchmarks: 100,000 tiles of about 90 characters across 20
// interviews, with stars, notes, tags and done flags spread evenly; every hundredth tile says
// "zéphyr".

#include "document/Project.h"

namespace quorvel {

constexpr int TileCount = 100000;
constexpr int InterviewCount = 20;

inline Project bigProject()
{
    Project p;
    for (int i = 0; i < InterviewCount; ++i) {
        Interview iv;
        iv.id = i + 1;
        iv.name = QStringLiteral("Entretien %1").arg(i + 1);
        if (i % 3)
            iv.category = QStringLiteral("Catégorie %1").arg(i % 4);
        p.interviews.append(iv);
    }
    const QStringList tags{QStringLiteral("idée"), QStringLiteral("frein"), QStringLiteral("usage"),
                           QStringLiteral("prix"), QStringLiteral("confiance")};
    p.tiles.reserve(TileCount);
    for (int i = 0; i < TileCount; ++i) {
        Tile t;
        t.interviewId = i / (TileCount / InterviewCount) + 1;
        t.start = qint64(i) * 500;
        t.end = t.start + 480;
        // About 90 characters of French speech; every hundredth tile says the searched word.
        t.text = QStringLiteral("Alors là, je pense que l'équipe a vraiment changé sa façon de travailler %1 depuis l'été")
                     .arg(i % 100 == 0 ? QStringLiteral("zéphyr") : QStringLiteral("numéro %1").arg(i));
        t.starred = i % 7 == 0;
        if (i % 5 == 0)
            t.notes = QStringLiteral("à revoir avec le client");
        if (i % 4 == 0)
            t.tags = {tags.at(i % tags.size())};
        if (i % 3 == 0)
            t.done = true;
        p.tiles.append(std::move(t));
    }
    p.lastID = InterviewCount;
    return p;
}

} // namespace quorvel
