#include "export/XmlWriter.h"

#include "export/Deflater.h"
#include "export/ExportText.h"

#include <cstring>
#include <utility>

namespace quorvel {

namespace {

// What is kept before it goes into the deflater: large enough that zlib works on long runs.
constexpr qsizetype streamPiece = 1 << 20;

} // namespace

XmlWriter::XmlWriter(Deflater* into)
    : m_into(into)
    , m_bytes(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"))
{
}

void XmlWriter::closeStartTag()
{
    if (m_inStartTag) {
        m_bytes += '>';
        m_inStartTag = false;
    }
}

void XmlWriter::escaped(const char* begin, qsizetype size, bool inAttribute)
{
    // Runs of plain bytes are copied whole; only the few that need it are replaced. Inside an
    // attribute, line breaks and tabs are written as references, or a reader would normalise
    // them to spaces.
    const char* run = begin;
    const char* const stop = begin + size;
    for (const char* p = begin; p < stop; ++p) {
        const char* replacement = nullptr;
        switch (*p) {
        case '&': replacement = "&amp;"; break;
        case '<': replacement = "&lt;"; break;
        case '>': replacement = "&gt;"; break;
        case '\r': replacement = "&#13;"; break;
        case '"': replacement = inAttribute ? "&quot;" : nullptr; break;
        case '\n': replacement = inAttribute ? "&#10;" : nullptr; break;
        case '\t': replacement = inAttribute ? "&#9;" : nullptr; break;
        default: break;
        }
        if (!replacement)
            continue;
        m_bytes.append(run, p - run);
        m_bytes.append(replacement);
        run = p + 1;
    }
    m_bytes.append(run, stop - run);
}

void XmlWriter::start(const char* name)
{
    closeStartTag();
    m_bytes += '<';
    m_bytes += name;
    m_open.push_back(name);
    m_inStartTag = true;
}

void XmlWriter::end()
{
    if (m_open.empty()) {
        m_failed = true;
        return;
    }
    if (m_inStartTag) {
        m_bytes += "/>";
        m_inStartTag = false;
    } else {
        m_bytes += "</";
        m_bytes += m_open.back();
        m_bytes += '>';
    }
    m_open.pop_back();
    if (m_into && m_bytes.size() >= streamPiece) {
        m_into->add(m_bytes.constData(), m_bytes.size());
        m_bytes.truncate(0); // keeps the room for the next piece
    }
}

bool XmlWriter::beginAttribute(const char* name)
{
    if (!m_inStartTag) {
        m_failed = true;
        return false;
    }
    m_bytes += ' ';
    m_bytes += name;
    m_bytes += "=\"";
    return true;
}

void XmlWriter::attribute(const char* name, const char* value)
{
    if (!beginAttribute(name))
        return;
    escaped(value, qsizetype(std::strlen(value)), true);
    m_bytes += '"';
}

void XmlWriter::attribute(const char* name, const QString& value)
{
    if (!beginAttribute(name))
        return;
    const QByteArray utf8 = exporttext::xmlSafe(value).toUtf8();
    escaped(utf8.constData(), utf8.size(), true);
    m_bytes += '"';
}

void XmlWriter::attribute(const char* name, const QByteArray& value)
{
    if (!beginAttribute(name))
        return;
    m_bytes += value;
    m_bytes += '"';
}

void XmlWriter::attribute(const char* name, qint64 value)
{
    attribute(name, QByteArray::number(value));
}

void XmlWriter::text(const QString& text)
{
    if (text.isEmpty())
        return;
    closeStartTag();
    const QByteArray utf8 = exporttext::xmlSafe(text).toUtf8();
    escaped(utf8.constData(), utf8.size(), false);
}

void XmlWriter::textElement(const char* name, const QString& content)
{
    start(name);
    text(content);
    end();
}

QByteArray XmlWriter::finish()
{
    if (!wellFormed() || m_into)
        return {};
    m_bytes += '\n';
    return std::exchange(m_bytes, {});
}

bool XmlWriter::finishStream()
{
    if (!wellFormed() || !m_into)
        return false;
    m_bytes += '\n';
    m_into->add(m_bytes.constData(), m_bytes.size());
    m_bytes = QByteArray();
    return true;
}

} // namespace quorvel
