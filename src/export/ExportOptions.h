#pragma once

#include "export/ExportFormat.h"

namespace quorvel {

// What a researcher may leave out of an export. Each format honours the options that mean
// something to it (exportFormatSupports); the rest are ignored.
struct ExportOptions {
    bool timecodes = true; // [HH:MM:SS] before each tile
    bool notes = true;     // the tiles' notes
    bool tags = true;      // the tiles' tags
    bool marks = true;     // starred and done marks
    bool speakers = true;  // who speaks each tile

    friend bool operator==(const ExportOptions&, const ExportOptions&) = default;
};

enum class ExportOption { Timecodes, Notes, Tags, Marks, Speakers };

// Word and plain text honour every option; CSV always has its time, tag and mark columns but
// leaves the notes empty on request; a REFI-QDA project leaves the notes out on request (its
// codes are what it is for); subtitles carry the tile texts alone. Every format names the
// speakers unless asked not to.
bool exportFormatSupports(ExportFormat format, ExportOption option);

} // namespace quorvel
