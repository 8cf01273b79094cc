#include "ExportTestProject.h"

#include "export/Exporter.h"
#include "transcription/WordDocumentReader.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

QString exportDocx(const Project& project, const ExportOptions& options)
{
    const QString path = freshDir() + QStringLiteral("/transcripts.docx");
    const ExportResult result = exportProject(project, {.format = ExportFormat::Docx, .options = options}, path);
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    return path;
}

// LibreOffice Writer's plain text of the document, one paragraph per line.
QStringList libreOfficeText(const QString& docx)
{
    const QString dir = QFileInfo(docx).absolutePath();
    const ProcessResult r = runProcess(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir + QStringLiteral("/lo-profile")).toString(),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
         QStringLiteral("--outdir"), dir, docx},
        {}, 300000);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QString text = QString::fromUtf8(readFile(dir + u'/' + QFileInfo(docx).completeBaseName() + QStringLiteral(".txt")));
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(u'\n');
}

// Each paragraph of the body that carries a comment, with the comment's text, read with
// Python's zipfile and ElementTree.
const char* const commentedParagraphs = R"(
import json, sys, zipfile
import xml.etree.ElementTree as ET
W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
def text(el):
    out = ''
    for n in el.iter():
        if n.tag == W + 't': out += n.text or ''
        elif n.tag == W + 'br': out += '\n'
        elif n.tag == W + 'tab': out += '\t'
    return out
comments = {c.get(W + 'id'): '\n'.join(text(p) for p in c.findall(W + 'p'))
            for c in ET.fromstring(z.read('word/comments.xml')).findall(W + 'comment')}
body = ET.fromstring(z.read('word/document.xml')).find(W + 'body')
pairs = []
for p in body.findall(W + 'p'):
    ref = p.find('.//' + W + 'commentReference')
    start = p.find(W + 'commentRangeStart')
    if ref is not None:
        assert start is not None and start.get(W + 'id') == ref.get(W + 'id')
        pairs.append([text(p), comments[ref.get(W + 'id')]])
print(json.dumps({'pairs': pairs, 'names': sorted(z.namelist()), 'bad': z.testzip()}))
)";

} // namespace

TEST(DocxExport, LibreOfficeReadsTitleHeadingsAndTiles)
{
    const QStringList lines = libreOfficeText(exportDocx(trickyProject(), {}));
    const QStringList expectedInOrder{
        QStringLiteral("Client « A » — Étude & <test> · Codage"),
        QStringLiteral("Entretien é 😀"),
        QStringLiteral("[00:00:00] ★ Bonjour à tous 😀 [conflit; a;b]"),
        QStringLiteral("[00:00:01] ✓ Il a dit \"oui\", puis <non> & rien"),
        QStringLiteral("[00:00:04] ligne 1"),
        QStringLiteral("ligne 2"),
        QStringLiteral("ligne 4 [conflit; conflit]"),
        QStringLiteral("[00:00:09] fin --> x > y"),
        QStringLiteral("Vide"),
        QStringLiteral("Import Word"),
        QStringLiteral("[00:00:00] Paragraphe A [conflit]"),
        QStringLiteral("[00:00:00] ★ Paragraphe B"),
        QStringLiteral("(no interview)"),
        QStringLiteral("[00:00:00] orpheline"),
    };
    qsizetype at = 0;
    for (const QString& expected : expectedInOrder) {
        const qsizetype found = lines.indexOf(expected, at);
        EXPECT_GE(found, 0) << expected.toStdString() << "\nin:\n" << lines.join(u'\n').toStdString();
        if (found >= 0)
            at = found + 1;
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("2024-01-02 · cat;a · ligne1"))) << lines.join(u'\n').toStdString();
}

TEST(DocxExport, NotesAreCommentsOnTheirTilesParagraph)
{
    const QJsonDocument doc = runPython(QString::fromLatin1(commentedParagraphs), {exportDocx(trickyProject(), {})});
    EXPECT_TRUE(doc[QStringLiteral("bad")].isNull()) << "a damaged entry";
    EXPECT_EQ(doc[QStringLiteral("pairs")].toArray(),
              (QJsonArray{QJsonArray{QStringLiteral("[00:00:00] ★ Bonjour à tous 😀 [conflit; a;b]"),
                                     QStringLiteral("note, with \"quotes\"\nand a line break")},
                          QJsonArray{QStringLiteral("[00:00:00] Paragraphe A [conflit]"), QStringLiteral("n")}}));

    // Without notes there are no comments at all, and no part for them.
    const QJsonDocument none =
        runPython(QStringLiteral("import json,sys,zipfile; print(json.dumps(zipfile.ZipFile(sys.argv[1]).namelist()))"),
                  {exportDocx(trickyProject(), {.notes = false})});
    EXPECT_FALSE(none.array().contains(QStringLiteral("word/comments.xml")));
    EXPECT_TRUE(none.array().contains(QStringLiteral("word/document.xml")));
}

TEST(DocxExport, OurOwnWordReaderReadsTheTileTextsBack)
{
    Project project = trickyProject();
    const std::optional<QString> text = WordDocumentReader::plainText(
        readFile(exportDocx(project, {.timecodes = false, .notes = false, .tags = false, .marks = false})));
    ASSERT_TRUE(text);
    // Title, then per interview its heading and details, then its tiles; a line break inside a
    // tile stays inside its paragraph.
    QStringList expected{QStringLiteral("Client « A » — Étude & <test> · Codage"), QStringLiteral("Entretien é 😀"),
                         QStringLiteral("2024-01-02 · cat;a · ligne1\u2028ligne2, \"q\"")};
    for (int i = 0; i < 5; ++i)
        expected << QString(project.tiles.at(i).text).replace(u'\n', u'\u2028');
    expected << QStringLiteral("Vide") << QStringLiteral("2024-01-02") << QStringLiteral("Import Word")
             << QStringLiteral("2024-01-02") << QStringLiteral("Paragraphe A") << QStringLiteral("Paragraphe B")
             << QStringLiteral("(no interview)") << QStringLiteral("orpheline");
    EXPECT_EQ(text->split(u'\n'), expected);
}

// Strict readers want every prefix Word's documents use declared and every comment dated and
// signed; Word lays out a paragraph right to left only when told, run by run.
TEST(DocxExport, CommentsAreDatedAndRightToLeftParagraphsAreMarked)
{
    Project project = trickyProject();
    project.tiles[1].text = QStringLiteral("قال نعم، ثم لا (OK)");
    project.tiles[1].notes = QStringLiteral("הערה קצרה");
    const char* const script = R"(
import json, re, sys, zipfile
import xml.etree.ElementTree as ET
W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
raw = z.read('word/document.xml').decode('utf-8')
root = re.search(r'<w:document[^>]*>', raw).group(0)
def shape(p):
    runs = p.findall(W + 'r')
    return [''.join(t.text or '' for t in p.iter(W + 't')), p.find(W + 'pPr/' + W + 'bidi') is not None,
            sum(r.find(W + 'rPr/' + W + 'rtl') is not None for r in runs), len(runs)]
body = ET.fromstring(raw).find(W + 'body')
comments = ET.fromstring(z.read('word/comments.xml'))
print(json.dumps({'r': 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"' in root,
                  'paragraphs': [shape(p) for p in body.findall(W + 'p')],
                  'comments': [[c.get(W + 'author'), c.get(W + 'date')] + [shape(p) for p in c.findall(W + 'p')]
                               for c in comments.findall(W + 'comment')]}))
)";
    const QJsonDocument doc = runPython(QString::fromLatin1(script), {exportDocx(project, {})});
    EXPECT_TRUE(doc[QStringLiteral("r")].toBool());
    const QJsonArray paragraphs = doc[QStringLiteral("paragraphs")].toArray();
    const auto find = [&](const QString& start) {
        for (const QJsonValue& p : paragraphs) {
            if (p[0].toString().startsWith(start))
                return p.toArray();
        }
        return QJsonArray{};
    };
    EXPECT_EQ(find(QStringLiteral("[00:00:01] ✓ قال")), (QJsonArray{QStringLiteral("[00:00:01] ✓ قال نعم، ثم لا (OK)"), true, 2, 3})) << "the comment mark aside, every run";
    EXPECT_EQ(find(QStringLiteral("[00:00:00] ★ Bonjour")).at(1), QJsonValue(false));
    EXPECT_EQ(find(QStringLiteral("[00:00:00] ★ Bonjour")).at(2), QJsonValue(0));
    const QJsonArray comments = doc[QStringLiteral("comments")].toArray();
    ASSERT_EQ(comments.size(), 3);
    for (const QJsonValue& comment : comments) {
        EXPECT_EQ(comment[0].toString(), QStringLiteral("Notes"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                        .match(comment[1].toString())
                        .hasMatch())
            << comment[1].toString().toStdString();
    }
    EXPECT_EQ(comments.at(0)[1].toString(), QStringLiteral("2024-01-02T12:00:00Z")) << "the interview's date";
    EXPECT_EQ(comments.at(1)[2], (QJsonArray{QStringLiteral("הערה קצרה"), true, 1, 1}));
}
