#include "export/ExportedProject.h"

#include "export/ExportText.h"

#include <QHash>

#include <limits>

namespace quorvel {

QString ExportedInterview::speakerName(const Tile& tile) const
{
    if (!interview || !tile.speaker)
        return {};
    const std::optional<Speaker> speaker = interview->speakerWithId(*tile.speaker);
    return speaker ? exporttext::oneLine(speaker->name).trimmed() : QString();
}

qsizetype ExportedProject::tileCount() const
{
    qsizetype count = 0;
    for (const ExportedInterview& interview : interviews)
        count += interview.tiles.size();
    return count;
}

QString ExportedProject::title() const
{
    if (client.isEmpty() || projectName.isEmpty())
        return client + projectName;
    return client + QStringLiteral(" — ") + projectName;
}

QString ExportedProject::titleLine() const
{
    const QString line = title();
    if (!phase || phase->isEmpty())
        return line;
    return line.isEmpty() ? *phase : line + QStringLiteral(" · ") + *phase;
}

ExportedProject gatherExport(const Project& project, const ExportScope& scope)
{
    ExportedProject out{.client = project.client, .projectName = project.projectName, .phase = project.phase};

    // A tile belongs to the first interview with its id; later ones with the same id get none.
    QHash<qint64, qsizetype> positionOfId;
    for (qsizetype i = 0; i < project.interviews.size(); ++i) {
        if (!positionOfId.contains(project.interviews.at(i).id))
            positionOfId.insert(project.interviews.at(i).id, i);
    }
    const qsizetype orphans = project.interviews.size();
    auto groupOf = [&](const Tile& tile) -> qsizetype {
        if (!tile.interviewId)
            return orphans;
        const auto it = positionOfId.constFind(*tile.interviewId);
        return it == positionOfId.cend() ? orphans : *it;
    };

    std::optional<qsizetype> onlyGroup;
    if (scope.interviewId) {
        const auto it = positionOfId.constFind(*scope.interviewId);
        onlyGroup = it == positionOfId.cend() ? -1 : *it;
    }

    QList<bool> selected;
    if (scope.tileIndexes) {
        selected.resize(project.tiles.size(), false);
        for (qint64 index : *scope.tileIndexes) {
            if (index >= 0 && index < project.tiles.size())
                selected[index] = true;
        }
    }

    QList<ExportedInterview> groups(project.interviews.size() + 1);
    for (qsizetype i = 0; i < project.interviews.size(); ++i)
        groups[i].interview = project.interviews.at(i);
    if (!scope.tileIndexes && !onlyGroup) {
        QList<qsizetype> sizes(groups.size(), 0);
        for (const Tile& tile : project.tiles)
            ++sizes[groupOf(tile)];
        for (qsizetype g = 0; g < groups.size(); ++g)
            groups[g].tiles.reserve(sizes.at(g));
    }
    // Occurrences of (start, end) per interview, counted over every tile of the interview.
    QList<QHash<QPair<qint64, qint64>, int>> seen(groups.size());
    for (qsizetype i = 0; i < project.tiles.size(); ++i) {
        const Tile& tile = project.tiles.at(i);
        const qsizetype group = groupOf(tile);
        if (onlyGroup && group != *onlyGroup)
            continue;
        int& count = seen[group][{tile.start, tile.end.value_or(std::numeric_limits<qint64>::min())}];
        const int occurrence = count++;
        if (scope.tileIndexes && !selected.at(i))
            continue;
        groups[group].tiles.append(ExportedTile{tile, occurrence});
    }

    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (onlyGroup) {
            if (g == *onlyGroup)
                out.interviews.append(std::move(groups[g]));
            continue;
        }
        const bool isOrphans = g == orphans;
        if ((isOrphans || scope.tileIndexes) && groups.at(g).tiles.isEmpty())
            continue;
        out.interviews.append(std::move(groups[g]));
    }
    return out;
}

} // namespace quorvel
