#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace quorvel {

// An XML document built in memory, escaping what it is given. Written by hand rather than with
// a library's writer: a large study's REFI-QDA project runs to millions of attributes, and a
// general writer's bookkeeping per call came to more than the rest of the export together.
// Text is passed through exporttext::xmlSafe first: a tile may hold characters XML cannot carry.
class Deflater;

class XmlWriter {
public:
    // With a deflater, the document goes into it piece by piece as it is written, and is never
    // whole in memory; finishStream() ends it.
    explicit XmlWriter(Deflater* into = nullptr);

    // name must outlive the element (the writers pass literals).
    void start(const char* name);
    void end();
    void attribute(const char* name, const char* value);
    void attribute(const char* name, const QString& value);
    // Bytes written as they are, for what never needs escaping: GUIDs, dates, numbers.
    void attribute(const char* name, const QByteArray& value);
    void attribute(const char* name, qint64 value);
    void text(const QString& text);
    void textElement(const char* name, const QString& text);

    // The document, or nothing when it was not well formed: an attribute outside a start tag,
    // an element ended that was not started, or one left open.
    QByteArray finish();
    // The same for a document streamed into a deflater: false when not well formed.
    bool finishStream();

private:
    void closeStartTag();
    // Writes ` name="` into the open start tag; false (and the document not well formed) outside one.
    bool beginAttribute(const char* name);
    void escaped(const char* begin, qsizetype size, bool inAttribute);
    bool wellFormed() const { return !m_failed && m_open.empty(); }

    Deflater* m_into;

    QByteArray m_bytes;
    std::vector<const char*> m_open;
    bool m_inStartTag = false;
    bool m_failed = false;
};

} // namespace quorvel
