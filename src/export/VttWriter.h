#pragma once

#include "export/ExportWriter.h"

namespace quorvel {

// WebVTT: one cue per tile of the one interview an export of subtitles holds; &, < and > are
// written as character references, since cue text is markup.
class VttWriter final : public InMemoryExportWriter {
public:
    QByteArray bytes(const ExportedProject& project, const ExportOptions& options) override;
};

} // namespace quorvel
