#pragma once

#include <QByteArray>
#include <QString>

struct _xmlTextWriter;

namespace quorvel {

// An XML document built in memory with libxml2's xmlTextWriter, which escapes what it is given.
// Text is passed through exporttext::xmlSafe first: a tile may hold characters XML cannot carry.
class XmlWriter {
public:
    XmlWriter();
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    void start(const char* name);
    void end();
    void attribute(const char* name, const char* value);
    void attribute(const char* name, const QString& value);
    // Bytes that are already what XML can carry, such as GUIDs and dates.
    void attribute(const char* name, const QByteArray& value);
    void attribute(const char* name, qint64 value);
    void text(const QString& text);
    void textElement(const char* name, const QString& text);

    // The document, or nothing when libxml2 failed on the way.
    QByteArray finish();

private:
    void check(int result);

    QByteArray m_bytes; // grows by doubling: libxml2's own memory buffer grows by what is added
    _xmlTextWriter* m_writer = nullptr;
    bool m_failed = false;
};

} // namespace quorvel
