#include "ExportTestProject.h"
#include "QdpxReadBack.h"

#include "export/Exporter.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The texts of interview 0's tiles, in order: each reader below finds a tile by its text and
// says which speaker it reads before it ("" for none).
const QStringList firstTexts{QStringLiteral("Bonjour"), QStringLiteral("Salut, ça va ?"), QStringLiteral("Personne"),
                             QStringLiteral("Disparu")};

QJsonArray pythonArray(const char* script, const QStringList& arguments)
{
    return runPython(QString::fromUtf8(script), arguments).array();
}

QStringList strings(const QJsonArray& array)
{
    QStringList out;
    for (const QJsonValue& value : array)
        out << value.toString();
    return out;
}

// "Name: " between the optional "[HH:MM:SS] " and the tile's text, on the line that ends with it.
QStringList namesBeforeTexts(const QString& document)
{
    static const QRegularExpression time(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
    const QStringList lines = document.split(u'\n');
    QStringList names;
    for (const QString& text : firstTexts) {
        QString name = QStringLiteral("(tile not found)");
        for (const QString& line : lines) {
            if (!line.endsWith(text))
                continue;
            name = line.chopped(text.size()).remove(time);
            if (name.endsWith(QStringLiteral(": ")))
                name.chop(2);
            break;
        }
        names << name;
    }
    return names;
}

QString ffmpegAsSubRip(const QString& path)
{
    const ProcessResult r = runProcess(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                                 QStringLiteral("-i"), path, QStringLiteral("-f"),
                                                                 QStringLiteral("srt"), QStringLiteral("-")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QString::fromUtf8(r.out).remove(u'\r').remove(u'\u200B');
}

// Word: the text of the bold runs (bold by their character style or by themselves) of the
// paragraph that ends with each tile's text.
const char* const wordBoldRuns = R"(
import json, sys, zipfile
import xml.etree.ElementTree as ET
W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
bold = {s.get(W + 'styleId') for s in ET.fromstring(z.read('word/styles.xml')).findall(W + 'style')
        if s.find(W + 'rPr/' + W + 'b') is not None}
body = ET.fromstring(z.read('word/document.xml')).find(W + 'body')
def run_text(r): return ''.join(t.text or '' for t in r.iter(W + 't'))
def is_bold(r):
    style = r.find(W + 'rPr/' + W + 'rStyle')
    return r.find(W + 'rPr/' + W + 'b') is not None or (style is not None and style.get(W + 'val') in bold)
out = []
for text in sys.argv[2:]:
    found = '(tile not found)'
    for p in body.findall(W + 'p'):
        runs = p.findall(W + 'r')
        if ''.join(run_text(r) for r in runs).endswith(text):
            found = ''.join(run_text(r) for r in runs if is_bold(r))
            found = found[:-2] if found.endswith(': ') else found
            break
    out.append(found)
print(json.dumps(out))
)";

// WebVTT: the annotation of the voice span that opens each cue (up to the first '>', on its
// line) and the cue's text after it, their character references resolved as the format's
// parser resolves them. (ffmpeg is no judge here: it prints what follows a reference inside a tag.)
const char* const vttVoices = R"(
import html, json, re, sys
cues = open(sys.argv[1], encoding='utf-8').read().split('\n\n')[1:]
out = []
for cue in cues:
    payload = '\n'.join(cue.split('\n')[2:]).rstrip('\n')
    m = re.match(r'<v[ \t]([^>\n]*)>', payload)
    out.append([html.unescape(m.group(1)).strip() if m else '', html.unescape(payload[m.end():] if m else payload)])
print(json.dumps(out))
)";

// CSV: the "speaker" column as Python's csv module reads it; "" when there is none.
const char* const csvSpeakers = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    print(json.dumps([row.get('speaker') or '' for row in csv.DictReader(f, strict=True)]))
)";

// REFI-QDA: the codes under "Speakers" of each tile's selection.
QStringList qdpxSpeakers(const QString& path)
{
    const QJsonObject json = readQdpxFile(path).json;
    EXPECT_EQ(json[QStringLiteral("problems")].toArray(), QJsonArray{});
    QStringList speakerCodes;
    for (const QJsonValue& code : json[QStringLiteral("speakers")].toArray())
        speakerCodes << code[0].toString();
    const QJsonArray selections = json[QStringLiteral("sources")][0][QStringLiteral("selections")].toArray();
    QStringList names;
    for (const QString& text : firstTexts) {
        QString name;
        for (const QJsonValue& selection : selections) {
            if (selection[QStringLiteral("text")].toString() != text)
                continue;
            for (const QJsonValue& code : selection[QStringLiteral("codes")].toArray()) {
                if (speakerCodes.contains(code.toString()))
                    name = code.toString();
            }
        }
        names << name;
    }
    return names;
}

} // namespace

// Each format names the speaker of each tile, its name escaped as the format needs; a tile with
// no speaker or one its interview no longer has gets none. Without the option, every format
// writes what it wrote before tiles had speakers.
TEST(SpeakerExport, EveryFormatNamesEachTilesSpeakerAndTheOptionLeavesThemOut)
{
    struct Case {
        ExportFormat format;
        std::function<QStringList(const QString&)> speakers;
    };
    const Case cases[] = {
        {ExportFormat::Txt, [](const QString& path) { return namesBeforeTexts(QString::fromUtf8(readFile(path))); }},
        {ExportFormat::Srt, [](const QString& path) { return namesBeforeTexts(ffmpegAsSubRip(path)); }},
        {ExportFormat::Vtt,
         [](const QString& path) {
             QStringList names, texts;
             for (const QJsonValue& cue : pythonArray(vttVoices, {path})) {
                 names << cue[0].toString();
                 texts << cue[1].toString();
             }
             EXPECT_EQ(texts, firstTexts) << "no piece of a name left in the text";
             return names;
         }},
        {ExportFormat::Csv, [](const QString& path) { return strings(pythonArray(csvSpeakers, {path})); }},
        {ExportFormat::Docx, [](const QString& path) { return strings(pythonArray(wordBoldRuns, QStringList{path} + firstTexts)); }},
        {ExportFormat::Qdpx, qdpxSpeakers},
    };
    const Project project = speakerProject();
    const QString bob = QStringLiteral("Bob \"B\", <i>R&D</i> > x y");
    for (const Case& c : cases) {
        SCOPED_TRACE(exportFormatExtension(c.format).toStdString());
        const QString dir = freshDir();
        const QString with = dir + QStringLiteral("/with.") + exportFormatExtension(c.format);
        const ExportScope scope = ExportScope::interview(0);
        ASSERT_TRUE(exportProject(project, {.format = c.format, .scope = scope}, with).ok());
        EXPECT_EQ(c.speakers(with), (QStringList{QStringLiteral("Anne"), bob, QString(), QString()}));

        const QString without = dir + QStringLiteral("/without.") + exportFormatExtension(c.format);
        const QString before = dir + QStringLiteral("/before.") + exportFormatExtension(c.format);
        ASSERT_TRUE(exportProject(project, {.format = c.format, .scope = scope, .options = {.speakers = false}}, without).ok());
        ASSERT_TRUE(exportProject(withoutSpeakers(project), {.format = c.format, .scope = scope, .options = {.speakers = false}},
                                  before)
                        .ok());
        EXPECT_EQ(c.speakers(without), QStringList(firstTexts.size(), QString()));
        EXPECT_EQ(readFile(without), readFile(before));
        if (c.format == ExportFormat::Csv) {
            EXPECT_FALSE(readFile(without).contains("speaker")) << "no empty column either";
        }
    }
}

// One code per name under "Speakers", whichever interviews the name is heard in, each tile's
// selection coded with its speaker's; a tag of the same name keeps it. The project still
// validates, and an unchanged project exports the same bytes.
TEST(SpeakerExport, RefiQdaHasOneCodePerNameAcrossInterviews)
{
    Project project = speakerProject();
    project.tiles[5].tags = {QStringLiteral("Anne")};
    const ReadBack once = exportAndRead(project, {.format = ExportFormat::Qdpx});
    expectValidQde(once.qde);
    const QJsonObject& json = once.json;
    EXPECT_EQ(json[QStringLiteral("problems")].toArray(), QJsonArray{});
    EXPECT_EQ(json[QStringLiteral("guids")].toInt(), json[QStringLiteral("distinct")].toInt());
    const QString bob = QStringLiteral("Bob \"B\", <i>R&D</i> > x y");
    EXPECT_EQ(json[QStringLiteral("speakers")].toArray(),
              (QJsonArray{QJsonArray{QStringLiteral("Anne (speaker)"), QStringLiteral("true")},
                          QJsonArray{bob, QStringLiteral("true")}}));
    const QJsonObject suite = json[QStringLiteral("sources")].toArray().at(1).toObject();
    ASSERT_EQ(suite[QStringLiteral("selections")].toArray().size(), 2);
    EXPECT_EQ(selectionOf(suite, 0)[QStringLiteral("text")].toString(), QStringLiteral("Encore"));
    EXPECT_EQ(selectionOf(suite, 0)[QStringLiteral("codes")].toArray(), QJsonArray{QStringLiteral("Anne (speaker)")});
    EXPECT_EQ(selectionOf(suite, 1)[QStringLiteral("codes")].toArray(), (QJsonArray{QStringLiteral("Anne"), bob}));

    EXPECT_EQ(exportAndRead(project, {.format = ExportFormat::Qdpx}).qde, once.qde);
    // A project without speakers has no "Speakers" code at all.
    EXPECT_TRUE(exportAndRead(withoutSpeakers(project), {.format = ExportFormat::Qdpx}).json[QStringLiteral("speakers")].isNull());
}
