#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quorvel {

// The plain text of a Word (.docx) document: its paragraphs in body order, table cells
// included, separated by one line feed. Tabs stay tabs; a line break inside a paragraph becomes
// U+2028, so it does not split the paragraph.
// None when the bytes are not a readable .docx, or when the document text would expand past
// maxXmlBytes (an archive built to explode is refused, not unpacked).
class WordDocumentReader {
public:
    static constexpr qint64 defaultMaxXmlBytes = 64LL * 1024 * 1024;

    static std::optional<QString> plainText(QByteArrayView docx, qint64 maxXmlBytes = defaultMaxXmlBytes);
};

} // namespace quorvel
