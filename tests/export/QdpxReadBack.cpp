#include "QdpxReadBack.h"

#include "export/Exporter.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace quorvel::test {

namespace {

// Reads the archive with Python's zipfile and project.qde with ElementTree, and resolves every
// reference: each selection as the text between its positions in its source's plain-text file
// (Python counts characters as code points), its times, its codes' names, its description and
// note. "imported" is the text a QDA importer that keeps the UTF-8 signature as a character and
// adds one to a transcript's sync point positions takes for the selection. Every element the
// schema gives a date must have one, and every path must name an entry of the archive.
const char* const readQdpx = R"(
import hashlib, json, re, sys, zipfile
import xml.etree.ElementTree as ET
Q = '{urn:QDA-XML:project:1.0}'
z = zipfile.ZipFile(sys.argv[1])
qde = z.read('project.qde')
open(sys.argv[2], 'wb').write(qde)
root = ET.fromstring(qde)
problems = []
guids = [e.get('guid') for e in root.iter() if e.get('guid') is not None]
codes = {c.get('guid'): c.get('name') for c in root.iter(Q + 'Code')}
notes = {n.get('guid'): n.findtext(Q + 'PlainTextContent') for n in root.iter(Q + 'Note')}
dated = ['Project', 'TextSource', 'AudioSource', 'Transcript', 'TranscriptSelection', 'PlainTextSelection', 'Note']
for e in root.iter():
    kind = e.tag[len(Q):]
    wanted = ['creationDateTime', 'modifiedDateTime'] if kind in dated else ['creationDateTime'] if kind == 'Coding' else []
    for a in wanted:
        if not re.fullmatch(r'\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ', e.get(a) or ''):
            problems.append('%s %s %r' % (kind, a, e.get(a)))
    if kind in ('TextSource', 'Transcript') and e.find(Q + 'PlainTextContent') is not None:
        problems.append(kind + ' has PlainTextContent as well as a file')
entries = z.namelist()
def entry(path):
    if not path.startswith('internal://'):
        problems.append('not internal: ' + path)
        return None
    name = 'sources/' + path[len('internal://'):]
    if name not in entries:
        problems.append('no entry for ' + path)
        return None
    return name
def plain(element, signature):
    name = entry(element.get('plainTextPath') or '')
    raw = z.read(name) if name else b''
    if raw.startswith(b'\xef\xbb\xbf') != signature:
        problems.append('signature on %s: %s' % (name, not signature))
    if b'\r' in raw:
        problems.append('CR in ' + str(name))
    return raw.decode('utf-8-sig'), raw.decode('utf-8')
def selection(sel, text, start, end, imported, times):
    return {'guid': sel.get('guid'), 'text': text[start:end], 'imported': imported, 'times': times,
            'codes': sorted(codes[c.find(Q + 'CodeRef').get('targetGUID')] for c in sel.findall(Q + 'Coding')),
            'description': sel.findtext(Q + 'Description'),
            'note': [notes[n.get('targetGUID')] for n in sel.findall(Q + 'NoteRef')]}
sources = []
for src in root.find(Q + 'Sources'):
    kind = src.tag[len(Q):]
    out = {'kind': kind, 'name': src.get('name'), 'date': src.get('creationDateTime'), 'selections': [],
           'variables': [v.findtext(Q + 'TextValue') for v in src.findall(Q + 'VariableValue')]}
    if kind == 'AudioSource':
        name = entry(src.get('path'))
        out['audio'] = hashlib.sha256(z.read(name)).hexdigest()
        out['stored'] = z.getinfo(name).compress_type == zipfile.ZIP_STORED
        t = src.find(Q + 'Transcript')
        out['transcript'] = t.get('name')
        text, kept = plain(t, True)
        out['text'] = text
        points = {p.get('guid'): (int(p.get('timeStamp')), int(p.get('position'))) for p in t.findall(Q + 'SyncPoint')}
        out['syncPoints'] = len(points)
        for sel in t.findall(Q + 'TranscriptSelection'):
            a, b = points[sel.get('fromSyncPoint')], points[sel.get('toSyncPoint')]
            out['selections'].append(selection(sel, text, a[1], b[1], kept[a[1] + 1:b[1] + 1], [a[0], b[0]]))
    else:
        text, kept = plain(src, False)
        out['text'] = text
        for sel in src.findall(Q + 'PlainTextSelection'):
            a, b = int(sel.get('startPosition')), int(sel.get('endPosition'))
            out['selections'].append(selection(sel, text, a, b, kept[a:b], []))
    sources.append(out)
def children(parent):
    found = [c for c in root.iter(Q + 'Code') if c.get('name') == parent]
    return [[c.get('name'), c.get('isCodable')] for c in found[0].findall(Q + 'Code')] if found else None
print(json.dumps({'sources': sources, 'guids': len(guids), 'distinct': len(set(guids)), 'problems': problems,
                  'marks': children('Marks'), 'speakers': children('Speakers'),
                  'sets': root.find(Q + 'Sets') is not None, 'description': root.findtext(Q + 'Description'),
                  'users': len(root.find(Q + 'Users')), 'entries': sorted(entries)}))
)";

} // namespace

ReadBack exportAndRead(const Project& project, const ExportRequest& request)
{
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/project.qdpx");
    const ExportResult result = exportProject(project, request, path);
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    return readQdpxFile(path);
}

ReadBack readQdpxFile(const QString& path)
{
    const QString qde = freshDir() + QStringLiteral("/project.qde");
    const QJsonObject json = runPython(QString::fromLatin1(readQdpx), {path, qde}).object();
    return {json, readFile(qde)};
}

QJsonObject selectionOf(const QJsonObject& source, int i)
{
    return source[QStringLiteral("selections")].toArray().at(i).toObject();
}

void expectValidQde(const QByteArray& qde)
{
    const QString file = freshDir() + QStringLiteral("/project.qde");
    writeFile(file, qde);
    const ProcessResult lint =
        runProcess(QStringLiteral("xmllint"),
                   {QStringLiteral("--noout"), QStringLiteral("--schema"),
                    QStringLiteral(QUORVEL_SOURCE_DIR "/../shared/refi-qda/Project.xsd"), file});
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
}

} // namespace quorvel::test
