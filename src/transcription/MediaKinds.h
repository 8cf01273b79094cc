#pragma once

#include <QString>

namespace quorvel {

// True for a file name whose type, told by its extension, is an MPEG-4 movie (.mp4, .m4v…):
// its audio track has to be taken out before the audio is prepared. Audio-only MPEG-4 (.m4a)
// is not a movie.
bool isMpeg4MovieFile(const QString& fileName);
// True when the extension is exactly "docx": a Word document, imported as text.
bool isWordDocumentFile(const QString& fileName);

} // namespace quorvel
