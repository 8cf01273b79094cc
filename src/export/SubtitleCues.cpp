#include "export/SubtitleCues.h"

#include "export/ExportText.h"

#include <algorithm>

namespace quorvel {

QList<SubtitleCue> subtitleCues(const ExportedInterview& interview)
{
    constexpr qint64 lastTileLength = 200; // hundredths
    QList<const Tile*> ordered;
    ordered.reserve(interview.tiles.size());
    for (const ExportedTile& exported : interview.tiles)
        ordered << &exported.tile;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Tile* a, const Tile* b) { return a->start < b->start; });

    QList<SubtitleCue> cues;
    cues.reserve(ordered.size());
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        const Tile& tile = *ordered.at(i);
        const qint64 start = std::max<qint64>(tile.start, 0);
        qint64 end = start + lastTileLength;
        if (tile.end) {
            end = std::max(*tile.end, start);
        } else if (i + 1 < ordered.size() && ordered.at(i + 1)->start > start) {
            end = ordered.at(i + 1)->start;
        }
        SubtitleCue cue{.startMs = start * 10, .endMs = end * 10, .speaker = interview.speakerName(tile)};
        for (const QString& line : exporttext::lines(tile.text)) {
            if (!line.trimmed().isEmpty())
                cue.lines << line;
        }
        cues << cue;
    }
    return cues;
}

QString subtitleTime(qint64 milliseconds, QChar separator)
{
    const qint64 seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2:%3%4%5")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace quorvel
