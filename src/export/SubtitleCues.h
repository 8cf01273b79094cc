#pragma once

#include "export/ExportedProject.h"

namespace quorvel {

struct SubtitleCue {
    qint64 startMs = 0;
    qint64 endMs = 0;
    QStringList lines; // never an empty line: a blank line ends a cue in both formats
    QString speaker;   // the tile's speaker's name, empty for none
};

// The cues of one interview's tiles, in time order (tiles that start together keep their
// order). A negative start becomes 0; a tile without an end ends where the next tile starts,
// or 2 s after its own start when it is the last or the next one starts no later; an end
// before the start becomes the start. Overlapping tiles stay as they are.
QList<SubtitleCue> subtitleCues(const ExportedInterview& interview);

// "01:02:03" followed by the separator and the milliseconds.
QString subtitleTime(qint64 milliseconds, QChar separator);

} // namespace quorvel
