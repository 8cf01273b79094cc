#pragma once

#include "export/ExportWriter.h"

namespace quorvel {

// A WordprocessingML document: the title (client and project name), one heading per interview
// with a line of details, then one paragraph per tile (timecode, marks, text, tags). A tile's
// notes become a Word comment anchored on its paragraph, so the body holds the transcript alone.
class DocxWriter final : public ExportWriter {
public:
    ExportResult write(const ExportedProject& project, const ExportOptions& options, const QString& path,
                       ExportProgress& progress) override;

    // The parts of the package, by name, in the order they are stored.
    static QList<QPair<QString, QByteArray>> parts(const ExportedProject& project, const ExportOptions& options);
};

} // namespace quorvel
