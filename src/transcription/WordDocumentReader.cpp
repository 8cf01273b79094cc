#include "transcription/WordDocumentReader.h"

#include <QCoreApplication>
#include <QStringList>

#include <libxml/parser.h>
#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <zip.h>

#include <cstring>
#include <variant>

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

// Gathers the text of the body, stopping as soon as it passes its bound.
class Extractor {
public:
    explicit Extractor(qint64 maxCharacters)
        : m_max(maxCharacters)
    {
    }
    bool overflowed() const { return m_size > m_max; }

    // Paragraphs of a block container (the body, a table cell, a content control), in order.
    void appendParagraphs(const xmlNode* parent, QStringList& paragraphs)
    {
        for (const xmlNode* n = parent->children; n && !overflowed(); n = n->next) {
            if (is(n, "p")) {
                if (!paragraphs.isEmpty())
                    m_size += 1; // the line feed that joins it to the one before
                QString text;
                appendRunText(n, text);
                paragraphs << text;
            } else if (is(n, "tbl") || is(n, "tr") || is(n, "tc") || is(n, "sdt") || is(n, "sdtContent")
                       || is(n, "customXml")) {
                appendParagraphs(n, paragraphs);
            }
        }
    }

private:
    void add(QString& text, const QString& piece)
    {
        text += piece;
        m_size += piece.size();
    }

    // The characters of a text element: its text and CDATA nodes only. An entity reference
    // node is skipped, never expanded (a document without a DTD has none to begin with).
    void appendCharacters(const xmlNode* element, QString& text)
    {
        for (const xmlNode* c = element->children; c && !overflowed(); c = c->next) {
            if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
                add(text, QString::fromUtf8(reinterpret_cast<const char*>(c->content)));
        }
    }

    // The visible text inside a paragraph, through runs, hyperlinks, insertions, fields and
    // content controls; properties, deleted text, field codes and drawings (text boxes) are not
    // part of it.
    void appendRunText(const xmlNode* parent, QString& text)
    {
        for (const xmlNode* n = parent->children; n && !overflowed(); n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            if (is(n, "t")) {
                appendCharacters(n, text);
            } else if (is(n, "tab")) {
                add(text, QStringLiteral("\t"));
            } else if (is(n, "br") || is(n, "cr")) {
                add(text, QString(QChar(lineSeparator)));
            } else if (is(n, "noBreakHyphen")) {
                add(text, QString(QChar(u'\u2011')));
            } else if (is(n, "pPr") || is(n, "rPr") || is(n, "delText") || is(n, "instrText") || is(n, "del")
                       || is(n, "drawing") || is(n, "pict") || is(n, "object") || !isWordNamespace(n)) {
                continue;
            } else {
                appendRunText(n, text);
            }
        }
    }

    const qint64 m_max;
    qint64 m_size = 0;
};

// What ends a parse early, for a reason of its own.
struct ParseGuard {
    bool doctype = false;
    bool tooDeep = false;
    int depth = 0;
};

// Below libxml2's own limit (256), whose failure reads like any malformation: a document nested
// deeper than Word ever nests is told as such.
constexpr int maxDepth = 200;

ParseGuard& guardOf(void* context)
{
    return *static_cast<ParseGuard*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

// A document type declaration stops the parse before its internal subset is read: no entity
// of it is ever declared, let alone expanded.
void refuseDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    guardOf(context).doctype = true;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

void startCounted(void* context, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri, int namespaceCount,
                  const xmlChar** namespaces, int attributeCount, int defaultedCount, const xmlChar** attributes)
{
    ParseGuard& guard = guardOf(context);
    if (++guard.depth > maxDepth) {
        guard.tooDeep = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
        return;
    }
    xmlSAX2StartElementNs(context, name, prefix, uri, namespaceCount, namespaces, attributeCount, defaultedCount,
                          attributes);
}

void endCounted(void* context, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri)
{
    --guardOf(context).depth;
    xmlSAX2EndElementNs(context, name, prefix, uri);
}

// word/document.xml, inflated under a bound; or why it cannot be had.
std::variant<QByteArray, QString> readDocumentXml(QByteArrayView docx, qint64 maxXmlBytes)
{
    const QString notZip = QCoreApplication::translate("WordDocumentReader", "not a Word document (not a zip archive)");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(docx.data(), zip_uint64_t(docx.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return notZip;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        zip_source_free(source);
        zip_error_fini(&error);
        return notZip;
    }
    zip_error_fini(&error);

    const QString tooBig = QCoreApplication::translate("WordDocumentReader", "its text expands past %1 MB").arg(maxXmlBytes / (1024 * 1024));
    std::variant<QByteArray, QString> result = QCoreApplication::translate("WordDocumentReader", "not a Word document (no word/document.xml)");
    const zip_int64_t index = zip_name_locate(archive, "word/document.xml", 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index >= 0 && zip_stat_index(archive, zip_uint64_t(index), 0, &stat) == 0) {
        const bool sizeKnown = stat.valid & ZIP_STAT_SIZE;
        if (sizeKnown && stat.size > zip_uint64_t(maxXmlBytes)) {
            result = tooBig;
        } else if (zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0)) {
            // The size in the header is the archive's word; a crafted entry may inflate past it,
            // so the bound is enforced on what actually comes out.
            QByteArray xml;
            char buffer[64 * 1024];
            result = QCoreApplication::translate("WordDocumentReader", "the archive is damaged");
            for (;;) {
                const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
                if (n < 0)
                    break; // includes a CRC mismatch, reported on the final read
                if (n == 0) {
                    if (!sizeKnown || zip_uint64_t(xml.size()) == stat.size)
                        result = std::move(xml);
                    break;
                }
                if (xml.size() + n > maxXmlBytes) {
                    result = tooBig;
                    break;
                }
                xml.append(buffer, qsizetype(n));
            }
            zip_fclose(file);
        } else {
            result = QCoreApplication::translate("WordDocumentReader", "the archive is damaged");
        }
    }
    zip_discard(archive);
    return result;
}

} // namespace

WordDocumentText WordDocumentReader::read(QByteArrayView docx, qint64 maxXmlBytes, qint64 maxTextCharacters)
{
    if (docx.isEmpty())
        return {std::nullopt, QCoreApplication::translate("WordDocumentReader", "the file is empty")};
    auto xml = readDocumentXml(docx, maxXmlBytes);
    if (const QString* error = std::get_if<QString>(&xml))
        return {std::nullopt, *error};
    const QByteArray& bytes = std::get<QByteArray>(xml);

    xmlParserCtxtPtr parser = xmlCreateMemoryParserCtxt(bytes.constData(), int(bytes.size()));
    if (!parser)
        return {std::nullopt, QCoreApplication::translate("WordDocumentReader", "not enough memory to read the document")};
    // No network, no entity substitution, no DTD loading; libxml2's default size limits stay.
    xmlCtxtUseOptions(parser, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ParseGuard guard;
    parser->_private = &guard;
    parser->sax->internalSubset = refuseDoctype;
    parser->sax->startElementNs = startCounted;
    parser->sax->endElementNs = endCounted;
    xmlParseDocument(parser);
    xmlDoc* doc = parser->myDoc;
    const bool wellFormed = parser->wellFormed != 0;
    xmlFreeParserCtxt(parser);

    WordDocumentText result;
    if (guard.doctype) {
        result.error = QCoreApplication::translate("WordDocumentReader", "its XML declares a document type (DTD), which a Word document never does");
    } else if (guard.tooDeep) {
        result.error = QCoreApplication::translate("WordDocumentReader", "its XML is too deeply nested (more than %1 levels)").arg(maxDepth);
    } else if (!doc || !wellFormed) {
        result.error = QCoreApplication::translate("WordDocumentReader", "its XML is not well-formed");
    } else if (const xmlNode* root = xmlDocGetRootElement(doc); !root || !is(root, "document")) {
        result.error = QCoreApplication::translate("WordDocumentReader", "not a Word document (no document element)");
    } else {
        result.error = QCoreApplication::translate("WordDocumentReader", "not a Word document (no body)");
        for (const xmlNode* n = root->children; n; n = n->next) {
            if (is(n, "body")) {
                Extractor extractor(maxTextCharacters);
                QStringList paragraphs;
                extractor.appendParagraphs(n, paragraphs);
                if (extractor.overflowed()) {
                    result.error = QCoreApplication::translate("WordDocumentReader", "its text is longer than %1 characters").arg(maxTextCharacters);
                } else {
                    result.text = paragraphs.join(QLatin1Char('\n'));
                    result.error.clear();
                }
                break;
            }
        }
    }
    if (doc)
        xmlFreeDoc(doc);
    return result;
}

std::optional<QString> WordDocumentReader::plainText(QByteArrayView docx, qint64 maxXmlBytes)
{
    return read(docx, maxXmlBytes).text;
}

} // namespace quorvel
