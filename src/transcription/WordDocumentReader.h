#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quorvel {

// What reading a Word document gave: its text, or why there is none.
struct WordDocumentText {
    std::optional<QString> text;
    QString error; // set when text is none: "not a zip archive", "it declares a DTD"…
};

// The plain text of a Word (.docx) document: its paragraphs in body order, table cells
// included, separated by one line feed. Tabs stay tabs; a line break inside a paragraph becomes
// U+2028, so it does not split the paragraph.
//
// A .docx comes from outside and is read as hostile: an archive that inflates past maxXmlBytes
// is refused, not unpacked; a document that declares a DTD is refused (a word processor never
// writes one, and its entities are how a few hundred bytes become gigabytes of text); entity
// references are never expanded; and a text longer than maxTextCharacters is refused rather
// than cut.
class WordDocumentReader {
public:
    static constexpr qint64 defaultMaxXmlBytes = 64LL * 1024 * 1024;
    // About two thousand pages: far more than any interview transcript.
    static constexpr qint64 defaultMaxTextCharacters = 8LL * 1024 * 1024;

    static WordDocumentText read(QByteArrayView docx, qint64 maxXmlBytes = defaultMaxXmlBytes,
                                 qint64 maxTextCharacters = defaultMaxTextCharacters);
    // The text alone; none when the document cannot be read.
    static std::optional<QString> plainText(QByteArrayView docx, qint64 maxXmlBytes = defaultMaxXmlBytes);
};

} // namespace quorvel
