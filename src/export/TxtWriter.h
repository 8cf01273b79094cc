#pragma once

#include "export/ExportWriter.h"

namespace quorvel {

// Plain UTF-8 text: the title, then one block per interview (its name, a line of details, one
// line per tile with its optional timecode, marks and tags, and the notes indented below).
class TxtWriter final : public InMemoryExportWriter {
public:
    QByteArray bytes(const ExportedProject& project, const ExportOptions& options) override;
};

} // namespace quorvel
