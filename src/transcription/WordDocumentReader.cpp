#include "transcription/WordDocumentReader.h"

#include "platform/Log.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <cstring>

namespace quorvel {

namespace {

constexpr char16_t lineSeparator = u'\u2028';

bool isWordNamespace(const xmlNode* node)
{
    if (!node->ns || !node->ns->href)
        return false;
    const auto* href = reinterpret_cast<const char*>(node->ns->href);
    return std::strcmp(href, "http://schemas.openxmlformats.org/wordprocessingml/2006/main") == 0
           || std::strcmp(href, "http://purl.oclc.org/ooxml/wordprocessingml/main") == 0;
}

bool is(const xmlNode* node, const char* localName)
{
    return node->type == XML_ELEMENT_NODE && isWordNamespace(node)
           && std::strcmp(reinterpret_cast<const char*>(node->name), localName) == 0;
}

// The visible text inside a paragraph, through runs, hyperlinks, insertions, fields and content
// controls; properties, deleted text, field codes and drawings (text boxes) are not part of it.
void appendRunText(const xmlNode* parent, QString& text)
{
    for (const xmlNode* n = parent->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (is(n, "t")) {
            xmlChar* content = xmlNodeGetContent(n);
            if (content) {
                text += QString::fromUtf8(reinterpret_cast<const char*>(content));
                xmlFree(content);
            }
        } else if (is(n, "tab")) {
            text += QLatin1Char('\t');
        } else if (is(n, "br") || is(n, "cr")) {
            text += QChar(lineSeparator);
        } else if (is(n, "noBreakHyphen")) {
            text += QChar(u'\u2011');
        } else if (is(n, "pPr") || is(n, "rPr") || is(n, "delText") || is(n, "instrText") || is(n, "del")
                   || is(n, "drawing") || is(n, "pict") || is(n, "object") || !isWordNamespace(n)) {
            continue;
        } else {
            appendRunText(n, text);
        }
    }
}

// Paragraphs of a block container (the body, a table cell, a content control), in order.
void appendParagraphs(const xmlNode* parent, QStringList& paragraphs)
{
    for (const xmlNode* n = parent->children; n; n = n->next) {
        if (is(n, "p")) {
            QString text;
            appendRunText(n, text);
            paragraphs << text;
        } else if (is(n, "tbl") || is(n, "tr") || is(n, "tc") || is(n, "sdt") || is(n, "sdtContent")
                   || is(n, "customXml")) {
            appendParagraphs(n, paragraphs);
        }
    }
}

std::optional<QByteArray> readDocumentXml(QByteArrayView docx, qint64 maxXmlBytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(docx.data(), zip_uint64_t(docx.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        zip_source_free(source);
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);

    std::optional<QByteArray> result;
    const zip_int64_t index = zip_name_locate(archive, "word/document.xml", 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index >= 0 && zip_stat_index(archive, zip_uint64_t(index), 0, &stat) == 0) {
        const bool sizeKnown = stat.valid & ZIP_STAT_SIZE;
        if (sizeKnown && stat.size > zip_uint64_t(maxXmlBytes)) {
            qCWarning(lcTranscription) << "Word document refused: its text expands to" << stat.size << "bytes";
        } else if (zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0)) {
            // The size in the header is the archive's word; a crafted entry may inflate past it,
            // so the bound is enforced on what actually comes out.
            QByteArray xml;
            char buffer[64 * 1024];
            bool ok = true;
            for (;;) {
                const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
                if (n < 0) {
                    ok = false; // includes a CRC mismatch, reported on the final read
                    break;
                }
                if (n == 0)
                    break;
                if (xml.size() + n > maxXmlBytes) {
                    qCWarning(lcTranscription) << "Word document refused: its text expands past" << maxXmlBytes << "bytes";
                    ok = false;
                    break;
                }
                xml.append(buffer, qsizetype(n));
            }
            zip_fclose(file);
            if (ok && (!sizeKnown || zip_uint64_t(xml.size()) == stat.size))
                result = std::move(xml);
        }
    }
    zip_discard(archive);
    return result;
}

} // namespace

std::optional<QString> WordDocumentReader::plainText(QByteArrayView docx, qint64 maxXmlBytes)
{
    if (docx.isEmpty())
        return std::nullopt;
    const auto xml = readDocumentXml(docx, maxXmlBytes);
    if (!xml)
        return std::nullopt;
    // No network, no entity substitution; libxml2's own limits stop entity amplification.
    xmlDoc* doc = xmlReadMemory(xml->constData(), int(xml->size()), "document.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return std::nullopt;
    std::optional<QString> text;
    const xmlNode* root = xmlDocGetRootElement(doc);
    if (root && is(root, "document")) {
        for (const xmlNode* n = root->children; n; n = n->next) {
            if (is(n, "body")) {
                QStringList paragraphs;
                appendParagraphs(n, paragraphs);
                text = paragraphs.join(QLatin1Char('\n'));
                break;
            }
        }
    }
    xmlFreeDoc(doc);
    return text;
}

} // namespace quorvel
