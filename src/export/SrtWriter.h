#pragma once

#include "export/ExportWriter.h"

namespace quorvel {

// SubRip: one numbered cue per tile of the one interview an export of subtitles holds. SubRip
// has no escapes; a "<" that readers would take for a tag is kept out of their reach.
class SrtWriter final : public InMemoryExportWriter {
public:
    QByteArray bytes(const ExportedProject& project, const ExportOptions& options) override;
};

} // namespace quorvel
