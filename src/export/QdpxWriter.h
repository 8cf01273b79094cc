#pragma once

#include "export/ExportWriter.h"

namespace quorvel {

// A REFI-QDA project (.qdpx): a ZIP with project.qde and the interviews' recordings in
// Sources/. An interview with audio is an AudioSource whose Transcript holds one tile per line
// with a sync point at each tile's start and end; a Word interview is a TextSource. Tags are
// the codes of the code book and each tagged tile is a selection coded with them; notes are
// Notes referred to by the tile's selection; starred and done tiles are the two sets "Starred"
// and "Done", whose members are those selections; an interview's category is the value of the
// text variable "Category".
class QdpxWriter final : public ExportWriter {
public:
    ExportResult write(const ExportedProject& project, const ExportOptions& options, const QString& path,
                       ExportProgress& progress) override;

    // project.qde alone.
    static QByteArray projectXml(const ExportedProject& project, const ExportOptions& options);
};

} // namespace quorvel
