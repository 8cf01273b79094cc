#pragma once

#include "export/Deflater.h"
#include "export/ExportWriter.h"

#include <optional>
#include <vector>

namespace quorvel {

// A REFI-QDA project (.qdpx): a ZIP with project.qde and, in sources/, the interviews' recordings
// and plain texts, each file named after a GUID. An interview with audio is an AudioSource whose
// Transcript holds one tile per line with a sync point at each tile's start and end; a Word
// interview is a TextSource. Tags are the codes of the code book and each tagged tile is a
// selection coded with them; a tile's note is a Note referred to by its selection and the
// selection's description; starred and done tiles are coded with "Starred" and "Done" under the
// parent code "Marks", and each tile that has a speaker with that speaker's code under the
// parent code "Speakers" (one code per name, whichever interviews it is heard in); an
// interview's category is the value of the text variable "Category".
class QdpxWriter final : public ExportWriter {
public:
    ExportResult write(const ExportedProject& project, const ExportOptions& options, const QString& path,
                       ExportProgress& progress) override;

    struct TextFile {
        QString entry;
        QByteArray bytes;
    };
    // project.qde and the plain-text files; the recordings are copied as the archive is written.
    struct Content {
        std::optional<DeflatedEntry> qde; // none when it could not be built
        std::vector<TextFile> texts;
    };
    static Content content(const ExportedProject& project, const ExportOptions& options);
};

} // namespace quorvel
