#include "document/Content.h"

namespace quorvel {

bool Content::kanbanShows(const Tile& tile, const QString& tag)
{
    if (tag.isEmpty())
        return tile.starred && tile.tags.isEmpty();
    return tile.tags.contains(tag);
}

QList<qint64> Content::kanbanHiddenIndexes(const std::optional<QString>& tag) const
{
    QList<qint64> hidden;
    if (!tag || !m_project)
        return hidden;
    const QList<Tile>& tiles = m_project->tiles;
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        if (!kanbanShows(tiles.at(i), *tag))
            hidden.append(i);
    }
    return hidden;
}

} // namespace quorvel
