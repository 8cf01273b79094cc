#include "export/DocxWriter.h"

#include "export/ExportProgress.h"
#include "export/ExportText.h"
#include "export/InterviewDetails.h"
#include "export/XmlWriter.h"
#include "export/ZipArchiveWriter.h"

#include <cstring>

#include <QCoreApplication>

namespace quorvel {

namespace {

const char* const wordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char* const relationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const officeRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

QByteArray contentTypes(bool withComments)
{
    XmlWriter x;
    x.start("Types");
    x.attribute("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
    x.start("Default");
    x.attribute("Extension", "rels");
    x.attribute("ContentType", "application/vnd.openxmlformats-package.relationships+xml");
    x.end();
    x.start("Default");
    x.attribute("Extension", "xml");
    x.attribute("ContentType", "application/xml");
    x.end();
    const auto override = [&](const char* part, const char* type) {
        x.start("Override");
        x.attribute("PartName", part);
        x.attribute("ContentType", type);
        x.end();
    };
    override("/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    override("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    if (withComments)
        override("/word/comments.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml");
    x.end();
    return x.finish();
}

QByteArray relationships(const QList<QPair<const char*, const char*>>& typesAndTargets, const char* typePrefix)
{
    XmlWriter x;
    x.start("Relationships");
    x.attribute("xmlns", relationshipsNamespace);
    int id = 0;
    for (const auto& [type, target] : typesAndTargets) {
        x.start("Relationship");
        x.attribute("Id", QStringLiteral("rId%1").arg(++id));
        x.attribute("Type", QString::fromLatin1(typePrefix) + QString::fromLatin1(type));
        x.attribute("Target", target);
        x.end();
    }
    x.end();
    return x.finish();
}

// w:val-style property elements: <w:NAME w:val="VALUE"/>.
void property(XmlWriter& x, const char* name, const char* value)
{
    x.start(name);
    x.attribute("w:val", value);
    x.end();
}

void empty(XmlWriter& x, const char* name)
{
    x.start(name);
    x.end();
}

// The speakers' style only when the names are asked for: without them the document is the one
// written before tiles had speakers.
QByteArray styles(bool speakers)
{
    XmlWriter x;
    x.start("w:styles");
    x.attribute("xmlns:w", wordNamespace);
    x.start("w:docDefaults");
    x.start("w:rPrDefault");
    x.start("w:rPr");
    property(x, "w:sz", "22");
    x.end();
    x.end();
    x.start("w:pPrDefault");
    x.start("w:pPr");
    x.start("w:spacing");
    x.attribute("w:after", "120");
    x.end();
    x.end();
    x.end();
    x.end();

    struct Style {
        const char* type;
        const char* id;
        const char* name;
        const char* size;    // half-points, or null
        bool bold;
        bool italic;
        const char* colour; // or null
        int outlineLevel;   // -1 for none
    };
    const Style all[] = {
        {"paragraph", "Normal", "Normal", nullptr, false, false, nullptr, -1},
        {"paragraph", "Title", "Title", "48", false, false, nullptr, -1},
        {"paragraph", "Heading1", "heading 1", "32", true, false, nullptr, 0},
        {"paragraph", "InterviewDetails", "Interview details", nullptr, false, true, "595959", -1},
        {"paragraph", "CommentText", "annotation text", "20", false, false, nullptr, -1},
        {"character", "CommentReference", "annotation reference", "16", false, false, nullptr, -1},
        {"character", "Timecode", "Timecode", nullptr, false, false, "808080", -1},
        {"character", "Tags", "Tags", nullptr, false, true, "2F5496", -1},
        {"character", "Speaker", "Speaker", nullptr, true, false, nullptr, -1},
    };
    for (const Style& s : all) {
        if (!speakers && std::strcmp(s.id, "Speaker") == 0)
            continue;
        x.start("w:style");
        x.attribute("w:type", s.type);
        if (std::strcmp(s.id, "Normal") == 0)
            x.attribute("w:default", "1");
        x.attribute("w:styleId", s.id);
        property(x, "w:name", s.name);
        if (std::strcmp(s.type, "paragraph") == 0 && std::strcmp(s.id, "Normal") != 0) {
            property(x, "w:basedOn", "Normal");
            property(x, "w:next", "Normal");
        }
        if (s.outlineLevel >= 0) {
            x.start("w:pPr");
            empty(x, "w:keepNext");
            x.start("w:spacing");
            x.attribute("w:before", "360");
            x.attribute("w:after", "120");
            x.end();
            property(x, "w:outlineLvl", QByteArray::number(s.outlineLevel).constData());
            x.end();
        }
        x.start("w:rPr");
        if (s.bold)
            empty(x, "w:b");
        if (s.italic)
            empty(x, "w:i");
        if (s.colour)
            property(x, "w:color", s.colour);
        if (s.size)
            property(x, "w:sz", s.size);
        x.end();
        x.end();
    }
    x.end();
    return x.finish();
}

// Runs of text with one character style: tabs and line breaks become Word's own elements, so a
// line break stays inside its paragraph.
void runs(XmlWriter& x, const QString& text, const char* characterStyle = nullptr, bool rightToLeft = false)
{
    x.start("w:r");
    if (characterStyle || rightToLeft) {
        x.start("w:rPr");
        if (characterStyle)
            property(x, "w:rStyle", characterStyle);
        if (rightToLeft)
            empty(x, "w:rtl");
        x.end();
    }
    // Most tiles are one line without tabs: one text element.
    if (!text.contains(u'\t') && !exporttext::hasLineBreak(text)) {
        x.start("w:t");
        x.attribute("xml:space", "preserve");
        x.text(text);
        x.end();
        x.end();
        return;
    }
    const QStringList lines = exporttext::lines(text);
    for (qsizetype l = 0; l < lines.size(); ++l) {
        if (l > 0)
            empty(x, "w:br");
        const QStringList pieces = lines.at(l).split(u'\t');
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            if (p > 0)
                empty(x, "w:tab");
            if (pieces.at(p).isEmpty())
                continue;
            x.start("w:t");
            x.attribute("xml:space", "preserve");
            x.text(pieces.at(p));
            x.end();
        }
    }
    x.end();
}

// Word lays a paragraph out left to right unless told otherwise, even one in Arabic or Hebrew.
void paragraphProperties(XmlWriter& x, const char* style, bool rightToLeft)
{
    if (!style && !rightToLeft)
        return;
    x.start("w:pPr");
    if (style)
        property(x, "w:pStyle", style);
    if (rightToLeft)
        empty(x, "w:bidi");
    x.end();
}

void paragraph(XmlWriter& x, const char* style, const QString& text)
{
    const bool rightToLeft = exporttext::mainlyRightToLeft(text);
    x.start("w:p");
    paragraphProperties(x, style, rightToLeft);
    if (!text.isEmpty())
        runs(x, text, nullptr, rightToLeft);
    x.end();
}

struct Body {
    QByteArray document;
    QByteArray comments; // empty when no tile has notes
};

Body body(const ExportedProject& project, const ExportOptions& options)
{
    XmlWriter doc;
    doc.start("w:document");
    doc.attribute("xmlns:w", wordNamespace);
    // Unused by the body, but strict readers resolve the prefix wherever Word's own documents have it.
    doc.attribute("xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    doc.start("w:body");
    XmlWriter comments;
    comments.start("w:comments");
    comments.attribute("xmlns:w", wordNamespace);
    qint64 commentId = 0;

    if (!project.titleLine().isEmpty())
        paragraph(doc, "Title", project.titleLine());
    const QString projectDate = exporttext::latestDateTime(project);
    for (const ExportedInterview& interview : project.interviews) {
        QString date = interview.interview ? exporttext::dateTime(interview.interview->date) : QString();
        if (date.isEmpty())
            date = projectDate;
        paragraph(doc, "Heading1", interviewHeading(interview));
        const QString details = interviewDetails(interview);
        if (!details.isEmpty())
            paragraph(doc, "InterviewDetails", details);
        for (const ExportedTile& exported : interview.tiles) {
            const Tile& tile = exported.tile;
            const bool comment = options.notes && tile.notes && !tile.notes->isEmpty();
            const bool rightToLeft = exporttext::mainlyRightToLeft(tile.text);
            doc.start("w:p");
            paragraphProperties(doc, nullptr, rightToLeft);
            if (comment) {
                doc.start("w:commentRangeStart");
                doc.attribute("w:id", commentId);
                doc.end();
            }
            QString prefix;
            if (options.timecodes)
                prefix += u'[' + exporttext::clockTime(tile.start) + QStringLiteral("] ");
            if (options.marks) {
                if (tile.starred)
                    prefix += QStringLiteral("★ ");
                if (tile.isDone())
                    prefix += QStringLiteral("✓ ");
            }
            if (!prefix.isEmpty())
                runs(doc, prefix, "Timecode", rightToLeft);
            if (options.speakers) {
                if (const QString speaker = interview.speakerName(tile); !speaker.isEmpty())
                    runs(doc, speaker + QStringLiteral(": "), "Speaker", rightToLeft);
            }
            if (!tile.text.isEmpty())
                runs(doc, tile.text, nullptr, rightToLeft);
            if (options.tags && !tile.tags.isEmpty())
                runs(doc, QStringLiteral(" [") + tile.tags.join(QStringLiteral("; ")) + u']', "Tags", rightToLeft);
            if (comment) {
                doc.start("w:commentRangeEnd");
                doc.attribute("w:id", commentId);
                doc.end();
                doc.start("w:r");
                doc.start("w:rPr");
                property(doc, "w:rStyle", "CommentReference");
                doc.end();
                doc.start("w:commentReference");
                doc.attribute("w:id", commentId);
                doc.end();
                doc.end();

                comments.start("w:comment");
                comments.attribute("w:id", commentId);
                comments.attribute("w:author", "Notes");
                comments.attribute("w:date", date);
                comments.attribute("w:initials", "N");
                for (const QString& line : exporttext::lines(*tile.notes))
                    paragraph(comments, "CommentText", line);
                comments.end();
                ++commentId;
            }
            doc.end();
        }
    }
    // A4 with 2.5 cm margins.
    doc.start("w:sectPr");
    doc.start("w:pgSz");
    doc.attribute("w:w", "11906");
    doc.attribute("w:h", "16838");
    doc.end();
    doc.start("w:pgMar");
    for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"})
        doc.attribute(side, "1417");
    doc.attribute("w:header", "708");
    doc.attribute("w:footer", "708");
    doc.attribute("w:gutter", "0");
    doc.end();
    doc.end();
    doc.end();
    doc.end();
    comments.end();
    return {doc.finish(), commentId > 0 ? comments.finish() : QByteArray()};
}

} // namespace

QList<QPair<QString, QByteArray>> DocxWriter::parts(const ExportedProject& project, const ExportOptions& options)
{
    const Body b = body(project, options);
    const bool withComments = !b.comments.isEmpty();
    QList<QPair<const char*, const char*>> documentRelations{{"styles", "styles.xml"}};
    if (withComments)
        documentRelations.append(QPair<const char*, const char*>("comments", "comments.xml"));
    QList<QPair<QString, QByteArray>> out{
        {QStringLiteral("[Content_Types].xml"), contentTypes(withComments)},
        {QStringLiteral("_rels/.rels"), relationships({{"officeDocument", "word/document.xml"}}, officeRelationships)},
        {QStringLiteral("word/_rels/document.xml.rels"), relationships(documentRelations, officeRelationships)},
        {QStringLiteral("word/document.xml"), b.document},
        {QStringLiteral("word/styles.xml"), styles(options.speakers)},
    };
    if (withComments)
        out.append(QPair<QString, QByteArray>(QStringLiteral("word/comments.xml"), b.comments));
    return out;
}

ExportResult DocxWriter::write(const ExportedProject& project, const ExportOptions& options, const QString& path,
                               ExportProgress& progress)
{
    const QList<QPair<QString, QByteArray>> all = parts(project, options);
    for (const auto& [name, bytes] : all) {
        if (bytes.isEmpty())
            return ExportResult::failure(QCoreApplication::translate("ExportWriter", "cannot build %1 of the Word document").arg(name));
    }
    if (progress.isCancelled())
        return ExportResult::stopped();
    ZipArchiveWriter archive(path);
    if (const QString why = archive.open(); !why.isEmpty())
        return ExportResult::failure(QCoreApplication::translate("ExportWriter", "cannot write %1: %2").arg(path, why));
    for (const auto& [name, bytes] : all) {
        if (!archive.addDeflated(name, bytes))
            return ExportResult::failure(QCoreApplication::translate("ExportWriter", "cannot write %1: %2").arg(path, archive.errorString()));
    }
    return archive.close(progress);
}

} // namespace quorvel
