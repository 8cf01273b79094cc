#include "export/XmlWriter.h"

#include "export/ExportText.h"

#include <libxml/xmlwriter.h>

#include <utility>

namespace quorvel {

namespace {

const xmlChar* xml(const char* s)
{
    return reinterpret_cast<const xmlChar*>(s);
}

} // namespace

XmlWriter::XmlWriter()
{
    xmlOutputBufferPtr out = xmlOutputBufferCreateIO(
        [](void* context, const char* bytes, int length) {
            static_cast<QByteArray*>(context)->append(bytes, length);
            return length;
        },
        nullptr, &m_bytes, nullptr);
    // The writer owns the output buffer from here on, and frees it with itself.
    m_writer = out ? xmlNewTextWriter(out) : nullptr;
    if (out && !m_writer)
        xmlOutputBufferClose(out);
    m_failed = !m_writer;
    if (m_writer)
        check(xmlTextWriterStartDocument(m_writer, "1.0", "UTF-8", "yes"));
}

XmlWriter::~XmlWriter()
{
    if (m_writer)
        xmlFreeTextWriter(m_writer);
}

void XmlWriter::check(int result)
{
    if (result < 0)
        m_failed = true;
}

void XmlWriter::start(const char* name)
{
    if (!m_failed)
        check(xmlTextWriterStartElement(m_writer, xml(name)));
}

void XmlWriter::end()
{
    if (!m_failed)
        check(xmlTextWriterEndElement(m_writer));
}

void XmlWriter::attribute(const char* name, const char* value)
{
    if (!m_failed)
        check(xmlTextWriterWriteAttribute(m_writer, xml(name), xml(value)));
}

void XmlWriter::attribute(const char* name, const QString& value)
{
    attribute(name, exporttext::xmlSafe(value).toUtf8().constData());
}

void XmlWriter::attribute(const char* name, const QByteArray& value)
{
    attribute(name, value.constData());
}

void XmlWriter::attribute(const char* name, qint64 value)
{
    attribute(name, QByteArray::number(value).constData());
}

void XmlWriter::text(const QString& text)
{
    if (!m_failed && !text.isEmpty())
        check(xmlTextWriterWriteString(m_writer, xml(exporttext::xmlSafe(text).toUtf8().constData())));
}

void XmlWriter::textElement(const char* name, const QString& content)
{
    start(name);
    text(content);
    end();
}

QByteArray XmlWriter::finish()
{
    if (!m_failed)
        check(xmlTextWriterEndDocument(m_writer));
    if (!m_failed)
        check(xmlTextWriterFlush(m_writer));
    if (m_failed)
        return {};
    return std::exchange(m_bytes, {});
}

} // namespace quorvel
