#include "ExportTestProject.h"

#include "document/ProjectFile.h"
#include "export/Exporter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QString schema = QStringLiteral(QUORVEL_SOURCE_DIR "/../shared/refi-qda/Project.xsd");

// Reads the archive with Python's zipfile and project.qde with ElementTree, and resolves every
// reference: each selection as the text between its positions (Python counts characters as
// code points), its times, its codes' names, its note and the sets it is in.
const char* const readQdpx = R"(
import hashlib, json, sys, zipfile
import xml.etree.ElementTree as ET
Q = '{urn:QDA-XML:project:1.0}'
z = zipfile.ZipFile(sys.argv[1])
qde = z.read('project.qde')
open(sys.argv[2], 'wb').write(qde)
root = ET.fromstring(qde)
guids = [e.get('guid') for e in root.iter() if e.get('guid') is not None]
codes = {c.get('guid'): c.get('name') for c in root.iter(Q + 'Code')}
notes = {n.get('guid'): n.findtext(Q + 'PlainTextContent') for n in root.iter(Q + 'Note')}
sets = {}
for s in root.iter(Q + 'Set'):
    for m in s.findall(Q + 'MemberSource'):
        sets.setdefault(m.get('targetGUID'), []).append(s.get('name'))
def selection(sel, content, start, end, times):
    return {'guid': sel.get('guid'), 'text': content[start:end], 'times': times,
            'codes': sorted(codes[c.find(Q + 'CodeRef').get('targetGUID')] for c in sel.findall(Q + 'Coding')),
            'note': [notes[n.get('targetGUID')] for n in sel.findall(Q + 'NoteRef')],
            'sets': sets.get(sel.get('guid'), [])}
sources = []
for src in root.find(Q + 'Sources'):
    kind = src.tag[len(Q):]
    out = {'kind': kind, 'name': src.get('name'), 'selections': [],
           'variables': [v.findtext(Q + 'TextValue') for v in src.findall(Q + 'VariableValue')]}
    if kind == 'AudioSource':
        entry = src.get('path').replace('internal://', 'Sources/')
        info = z.getinfo(entry)
        out['audio'] = hashlib.sha256(z.read(entry)).hexdigest()
        out['stored'] = info.compress_type == zipfile.ZIP_STORED
        t = src.find(Q + 'Transcript')
        content = t.findtext(Q + 'PlainTextContent') or ''
        points = {p.get('guid'): (int(p.get('timeStamp')), int(p.get('position'))) for p in t.findall(Q + 'SyncPoint')}
        out['syncPoints'] = len(points)
        for sel in t.findall(Q + 'TranscriptSelection'):
            a, b = points[sel.get('fromSyncPoint')], points[sel.get('toSyncPoint')]
            out['selections'].append(selection(sel, content, a[1], b[1], [a[0], b[0]]))
    else:
        content = src.findtext(Q + 'PlainTextContent') or ''
        for sel in src.findall(Q + 'PlainTextSelection'):
            out['selections'].append(selection(sel, content, int(sel.get('startPosition')), int(sel.get('endPosition')), []))
    sources.append(out)
print(json.dumps({'sources': sources, 'guids': len(guids), 'distinct': len(set(guids)),
                  'users': len(root.find(Q + 'Users')), 'entries': sorted(z.namelist())}))
)";

struct ReadBack {
    QJsonObject json;
    QByteArray qde;
};

ReadBack exportAndRead(const Project& project, const ExportRequest& request)
{
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/project.qdpx");
    const ExportResult result = exportProject(project, request, path);
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    const QString qde = dir + QStringLiteral("/project.qde");
    const QJsonObject json = runPython(QString::fromLatin1(readQdpx), {path, qde}).object();
    return {json, readFile(qde)};
}

QJsonObject selectionOf(const QJsonObject& source, int i)
{
    return source[QStringLiteral("selections")].toArray().at(i).toObject();
}

} // namespace

TEST(QdpxExport, ProjectIsValidAgainstTheSchemaAndResolvesToTheTiles)
{
    const Project project = trickyProject();
    const ReadBack back = exportAndRead(project, {.format = ExportFormat::Qdpx});
    const QString qdeFile = freshDir() + QStringLiteral("/project.qde");
    writeFile(qdeFile, back.qde);
    const ProcessResult lint = runProcess(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                                                      schema, qdeFile});
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();

    const QJsonObject& json = back.json;
    EXPECT_EQ(json[QStringLiteral("guids")].toInt(), json[QStringLiteral("distinct")].toInt()) << "every GUID unique";
    EXPECT_EQ(json[QStringLiteral("users")].toInt(), 1);
    const QJsonArray sources = json[QStringLiteral("sources")].toArray();
    ASSERT_EQ(sources.size(), 4);

    // The audio interview: its recording stored as it is, a sync point at each end of each tile,
    // and a selection for each tile that has tags, a note or a mark.
    const QJsonObject audio = sources.at(0).toObject();
    EXPECT_EQ(audio[QStringLiteral("kind")].toString(), QStringLiteral("AudioSource"));
    EXPECT_EQ(audio[QStringLiteral("name")].toString(), QStringLiteral("Entretien é 😀"));
    EXPECT_EQ(audio[QStringLiteral("audio")].toString().toLatin1(),
              QCryptographicHash::hash(project.interviews.at(0).audioData->view(), QCryptographicHash::Sha256).toHex());
    EXPECT_TRUE(audio[QStringLiteral("stored")].toBool());
    EXPECT_EQ(audio[QStringLiteral("syncPoints")].toInt(), 10);
    EXPECT_EQ(audio[QStringLiteral("variables")].toArray(), QJsonArray{QStringLiteral("cat;a")});
    ASSERT_EQ(audio[QStringLiteral("selections")].toArray().size(), 3);
    const QJsonObject first = selectionOf(audio, 0);
    EXPECT_EQ(first[QStringLiteral("text")].toString(), QStringLiteral("Bonjour à tous 😀"));
    EXPECT_EQ(first[QStringLiteral("times")].toArray(), (QJsonArray{0, 1500}));
    EXPECT_EQ(first[QStringLiteral("codes")].toArray(), (QJsonArray{QStringLiteral("a;b"), QStringLiteral("conflit")}));
    EXPECT_EQ(first[QStringLiteral("note")].toArray(), QJsonArray{QStringLiteral("note, with \"quotes\"\nand a line break")});
    EXPECT_EQ(first[QStringLiteral("sets")].toArray(), QJsonArray{QStringLiteral("Starred")});
    const QJsonObject second = selectionOf(audio, 1);
    EXPECT_EQ(second[QStringLiteral("text")].toString(), QStringLiteral("Il a dit \"oui\", puis <non> & rien"));
    EXPECT_EQ(second[QStringLiteral("times")].toArray(), (QJsonArray{1500, 4000})) << "no end: up to the next tile";
    EXPECT_EQ(second[QStringLiteral("note")].toArray(), QJsonArray{}) << "an empty note is no note";
    EXPECT_EQ(second[QStringLiteral("sets")].toArray(), QJsonArray{QStringLiteral("Done")});
    const QJsonObject third = selectionOf(audio, 2);
    EXPECT_EQ(third[QStringLiteral("text")].toString(), QStringLiteral("ligne 1 ligne 2  ligne 4")) << "one tile per line";
    EXPECT_EQ(third[QStringLiteral("codes")].toArray(), QJsonArray{QStringLiteral("conflit")}) << "a repeated tag codes once";

    const QJsonObject empty = sources.at(1).toObject();
    EXPECT_EQ(empty[QStringLiteral("kind")].toString(), QStringLiteral("AudioSource"));
    EXPECT_EQ(empty[QStringLiteral("syncPoints")].toInt(), 0);

    // The Word interview: a text source with plain-text selections.
    const QJsonObject word = sources.at(2).toObject();
    EXPECT_EQ(word[QStringLiteral("kind")].toString(), QStringLiteral("TextSource"));
    ASSERT_EQ(word[QStringLiteral("selections")].toArray().size(), 2);
    EXPECT_EQ(selectionOf(word, 0)[QStringLiteral("text")].toString(), QStringLiteral("Paragraphe A"));
    EXPECT_EQ(selectionOf(word, 0)[QStringLiteral("note")].toArray(), QJsonArray{QStringLiteral("n")});
    EXPECT_EQ(selectionOf(word, 1)[QStringLiteral("text")].toString(), QStringLiteral("Paragraphe B"));
    EXPECT_EQ(selectionOf(word, 1)[QStringLiteral("sets")].toArray(), QJsonArray{QStringLiteral("Starred")});

    EXPECT_EQ(sources.at(3).toObject()[QStringLiteral("name")].toString(), QStringLiteral("(no interview)"));
    EXPECT_EQ(json[QStringLiteral("entries")].toArray().size(), 3) << "project.qde and two recordings";
}

TEST(QdpxExport, GuidsStayTheSameAcrossExportsOfAnUnchangedProject)
{
    const Project project = trickyProject();
    const ReadBack once = exportAndRead(project, {.format = ExportFormat::Qdpx});
    const ReadBack twice = exportAndRead(project, {.format = ExportFormat::Qdpx});
    EXPECT_EQ(once.qde, twice.qde);

    // A filtered export names the tiles it holds as the whole export does.
    const ReadBack starred = exportAndRead(
        project, {.format = ExportFormat::Qdpx, .scope = ExportScope{.tileIndexes = QList<qint64>{0, 6}}});
    const QJsonArray sources = starred.json[QStringLiteral("sources")].toArray();
    const QJsonArray all = once.json[QStringLiteral("sources")].toArray();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(selectionOf(sources.at(0).toObject(), 0)[QStringLiteral("guid")],
              selectionOf(all.at(0).toObject(), 0)[QStringLiteral("guid")]);
    EXPECT_EQ(selectionOf(sources.at(1).toObject(), 0)[QStringLiteral("guid")],
              selectionOf(all.at(2).toObject(), 1)[QStringLiteral("guid")]);

    // Another study's export shares no GUID with this one.
    Project other = project;
    other.projectName = QStringLiteral("Autre étude");
    const ReadBack elsewhere = exportAndRead(other, {.format = ExportFormat::Qdpx});
    EXPECT_NE(selectionOf(elsewhere.json[QStringLiteral("sources")].toArray().at(0).toObject(), 0)[QStringLiteral("guid")],
              selectionOf(all.at(0).toObject(), 0)[QStringLiteral("guid")]);
}

// The recordings are read from the project file while the archive is written; a file another
// program shortened meanwhile fails the export with a reason instead of faulting.
TEST(QdpxExport, ARecordingCutShortInItsProjectFileFailsTheExport)
{
    const QString dir = freshDir();
    const QString projectFile = dir + QStringLiteral("/study.quorvel");
    ASSERT_TRUE(writeProjectFile(trickyProject(), projectFile));
    const ProjectReadResult opened = readProjectFile(projectFile);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(QFile::resize(projectFile, 64));
    const ExportResult result = exportProject(*opened.project, {.format = ExportFormat::Qdpx}, dir + QStringLiteral("/out.qdpx"));
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/out.qdpx")));
}
