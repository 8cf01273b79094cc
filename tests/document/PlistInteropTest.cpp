// Cross-checks with two encoders and decoders that share no code with ours: Python's plistlib and
// libplist's plistutil, both run as separate processes.
#include "document/ProjectFile.h"
#include "document/plist/PlistReader.h"
#include "document/plist/PlistWriter.h"

#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>

using namespace quorvel;
using namespace quorvel::plist;

namespace {

const QString python = QStringLiteral("/usr/bin/python3");
const QString plistutil = QStringLiteral("/usr/bin/plistutil");

enum class Dates { Exact, TypeOnly };

// The same description plist_describe.py prints, made from our own value tree.
QJsonValue describe(const PlistValue& v, Dates dates)
{
    auto tagged = [](const char* type, QJsonValue value) { return QJsonArray{QLatin1String(type), value}; };
    switch (v.type()) {
    case PlistValue::Type::Null: return QJsonArray{QStringLiteral("null")};
    case PlistValue::Type::Boolean: return tagged("boolean", v.toBool());
    case PlistValue::Type::Integer: return tagged("integer", QString::number(v.toInteger()));
    case PlistValue::Type::UnsignedInteger: return tagged("integer", QString::number(v.toUnsigned()));
    case PlistValue::Type::Real: return tagged("real", v.toReal());
    case PlistValue::Type::Date:
        if (dates == Dates::TypeOnly)
            return QJsonArray{QStringLiteral("date")};
        return tagged("date", double(std::llround(v.toDate().secondsSinceReferenceDate * 1e6)));
    case PlistValue::Type::String: return tagged("string", v.toString());
    case PlistValue::Type::Data: {
        const QByteArray bytes = v.toData().toByteArray();
        return QJsonArray{QStringLiteral("data"), double(bytes.size()),
                          QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())};
    }
    case PlistValue::Type::Array: {
        QJsonArray items;
        for (const PlistValue& item : v.array())
            items.append(describe(item, dates));
        return tagged("array", items);
    }
    case PlistValue::Type::Dictionary: {
        QJsonObject entries;
        for (const auto& [key, value] : v.dictionary())
            entries.insert(key, describe(value, dates));
        return tagged("dictionary", entries);
    }
    }
    return {};
}

// The description of plistutil's XML output, read with Qt's XML reader.
QJsonValue describeXml(QXmlStreamReader& xml)
{
    const QString name = xml.name().toString();
    auto tagged = [](const char* type, QJsonValue value) { return QJsonArray{QLatin1String(type), value}; };
    if (name == QLatin1String("string"))
        return tagged("string", xml.readElementText());
    if (name == QLatin1String("integer"))
        return tagged("integer", xml.readElementText());
    if (name == QLatin1String("real"))
        return tagged("real", xml.readElementText().toDouble());
    if (name == QLatin1String("true") || name == QLatin1String("false")) {
        xml.skipCurrentElement();
        return tagged("boolean", name == QLatin1String("true"));
    }
    if (name == QLatin1String("date")) {
        xml.skipCurrentElement();
        return QJsonArray{QStringLiteral("date")};
    }
    if (name == QLatin1String("data")) {
        const QByteArray bytes = QByteArray::fromBase64(xml.readElementText().toLatin1());
        return QJsonArray{QStringLiteral("data"), double(bytes.size()),
                          QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())};
    }
    if (name == QLatin1String("array")) {
        QJsonArray items;
        while (xml.readNextStartElement())
            items.append(describeXml(xml));
        return tagged("array", items);
    }
    if (name == QLatin1String("dict")) {
        QJsonObject entries;
        while (xml.readNextStartElement()) {
            const QString key = xml.readElementText();
            if (!xml.readNextStartElement())
                break;
            entries.insert(key, describeXml(xml));
        }
        return tagged("dictionary", entries);
    }
    xml.raiseError(QStringLiteral("unexpected element ") + name);
    return {};
}

Project sampleProject()
{
    Project p;
    p.client = QStringLiteral("Client à Genève");
    p.projectName = QString();
    p.phase = QStringLiteral("🎙️ phase 2");
    p.lastID = 7;
    p.indexesToFilter = QList<qint64>{1};
    Interview a;
    a.id = 7;
    a.name = QStringLiteral("Entretien n°1");
    a.comment = QString();
    a.date = Date{-978307200.125}; // 1970, with a fraction
    QByteArray audio(70000, Qt::Uninitialized);
    for (qsizetype i = 0; i < audio.size(); ++i)
        audio[i] = char((i * 7) & 0xFF);
    a.audioData = SharedBytes(audio);
    a.model = QStringLiteral("GladIA.bin");
    a.language = Language::es;
    Interview b;
    b.id = 3;
    b.name = QStringLiteral("Docx");
    b.category = QStringLiteral("Élus");
    b.date = Date{798124523.25};
    b.textData = SharedBytes(QByteArray("PK\x03\x04", 4));
    p.interviews = {a, b};
    for (int i = 0; i < 300; ++i) { // enough objects for two-byte references
        Tile t;
        t.interviewId = i % 2 ? 7 : 3;
        t.start = i == 5 ? -42 : qint64(i) * 1000000000LL;
        if (i % 3)
            t.end = t.start + 250;
        t.text = i == 7 ? QStringLiteral("😀 emoji") : QStringLiteral("phrase %1").arg(i);
        t.starred = i % 4 == 0;
        if (i % 5 == 0)
            t.notes = i % 10 ? QStringLiteral("note") : QString();
        t.tags = i % 6 ? QStringList{QStringLiteral("tag %1").arg(i % 6), QStringLiteral("é")} : QStringList{};
        if (i % 7 == 0)
            t.done = i % 14 == 0;
        p.tiles.append(t);
    }
    return p;
}

QString writeSample(const Project& p)
{
    const QString path = test::freshDir() + QStringLiteral("/sample.bplist");
    QString error;
    EXPECT_TRUE(writeProjectFile(p, path, &error)) << error.toStdString();
    return path;
}

} // namespace

TEST(PlistInterop, PlistlibReadsOurFilesIntoExactlyTheExpectedKeysAndTypes)
{
    const Project p = sampleProject();
    const QString path = writeSample(p);
    const test::ProcessResult r = test::runProcess(python, {test::fixturePath(QStringLiteral("plist_describe.py")), path});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QJsonDocument theirs = QJsonDocument::fromJson(r.out);
    ASSERT_TRUE(theirs.isArray()) << r.out.left(200).constData();
    const QJsonValue ours = describe(plistFromProject(p), Dates::Exact);
    EXPECT_EQ(QJsonValue(theirs.array()), ours);
    // Spot checks on what plistlib made of it, independent of our own description.
    const QJsonObject root = theirs.array()[1].toObject();
    EXPECT_EQ(root[QLatin1String("phase")], (QJsonArray{QStringLiteral("string"), QStringLiteral("🎙️ phase 2")}));
    const QJsonObject first = root[QLatin1String("interviews")].toArray()[1].toArray()[0].toArray()[1].toObject();
    EXPECT_EQ(first[QLatin1String("date")], (QJsonArray{QStringLiteral("date"), -978307200125000.0}));
    EXPECT_EQ(first[QLatin1String("audioData")].toArray()[1].toInt(), 70000);
}

TEST(PlistInterop, PlistutilConvertsOurFilesToTheSameTree)
{
    const Project p = sampleProject();
    const QString path = writeSample(p);
    const test::ProcessResult r = test::runProcess(plistutil, {QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("xml")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    QXmlStreamReader xml(r.out);
    ASSERT_TRUE(xml.readNextStartElement() && xml.name() == QLatin1String("plist"));
    ASSERT_TRUE(xml.readNextStartElement());
    const QJsonValue theirs = describeXml(xml);
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // libplist 2.2 mangles fractional dates before 2001, so dates are compared by type only.
    EXPECT_EQ(theirs, describe(plistFromProject(p), Dates::TypeOnly));
}

TEST(PlistInterop, FilesWrittenByPlistlibReadIntoTheRightRecords)
{
    const QString script = QStringLiteral(R"(
import datetime, plistlib, sys
E = datetime.datetime
tiles = [{"interviewId": i % 2, "start": i * 10, "end": i * 10 + 5, "text": "phrase %d é" % i,
          "starred": i % 2 == 0, "tags": ["t%d" % (i % 7)]} for i in range(300)]
tiles[1]["done"] = True
tiles[2]["notes"] = ""
del tiles[3]["interviewId"], tiles[3]["end"]
tiles[4]["start"] = -7
tiles[5]["text"] = "😀 🎙️"
tiles[6]["tags"] = []
tiles[7]["start"] = 2**40
p = {"client": "", "projectName": "Étude", "phase": "p", "lastID": 1, "indexesToFilter": [3, 1],
     "interviews": [{"id": 0, "name": "A", "date": E(1999, 12, 31, 23, 59, 59, 750000),
                     "audioData": bytes(range(256)) * 300, "model": "ggml-small.bin", "language": "it",
                     "comment": "", "mood": 1.5},
                    {"id": 1, "name": "B", "date": E(2026, 5, 4, 3, 2, 1, 500000), "textData": b"PK"}],
     "tiles": tiles, "extra": {"x": [1, 2, 2**63]}}
if sys.argv[2] == "legacy":
    del p["indexesToFilter"], p["extra"]
    p["interviews"][0]["model"] = 3
with open(sys.argv[1], "wb") as f:
    plistlib.dump(p, f, fmt=plistlib.FMT_BINARY)
)");
    const QString dir = test::freshDir();
    const QString current = dir + QStringLiteral("/current.bplist");
    const QString legacy = dir + QStringLiteral("/legacy.bplist");
    for (const QString& path : {current, legacy}) {
        const test::ProcessResult r = test::runProcess(
            python, {QStringLiteral("-c"), script, path, path == legacy ? QStringLiteral("legacy") : QStringLiteral("current")});
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    }

    // Unknown keys are skipped, even one holding 2^63, which plistlib writes in the 16-byte form.
    const ProjectReadResult now = readProjectFile(current);
    ASSERT_TRUE(now) << now.error.toStdString();
    EXPECT_EQ(now.project->indexesToFilter, (QList<qint64>{3, 1}));
    EXPECT_EQ(now.project->interviews[0].model, QStringLiteral("ggml-small.bin"));
    const PlistReadResult tree = PlistReader::read(std::make_shared<const QByteArray>(test::readFile(current)));
    ASSERT_TRUE(tree);
    const PlistValue& extra = tree.value->value(QLatin1String("extra"))->value(QLatin1String("x"))->array()[2];
    ASSERT_TRUE(extra.isUnsigned());
    EXPECT_EQ(extra.toUnsigned(), quint64(1) << 63);

    const ProjectReadResult r = readProjectFile(legacy);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error.contains(QLatin1String("legacy"))) << r.error.toStdString();
    const ProjectReadResult old = decodeLegacyProject(std::make_shared<const QByteArray>(test::readFile(legacy)));
    ASSERT_TRUE(old) << old.error.toStdString();
    const Project& q = *old.project;
    EXPECT_TRUE(q.client.isEmpty());
    EXPECT_EQ(q.projectName, QStringLiteral("Étude"));
    EXPECT_EQ(q.phase, QStringLiteral("p"));
    EXPECT_EQ(q.lastID, 1);
    EXPECT_FALSE(q.indexesToFilter.has_value());
    ASSERT_EQ(q.interviews.size(), 2);
    const Interview& a = q.interviews[0];
    EXPECT_EQ(a.name, QStringLiteral("A"));
    EXPECT_EQ(a.date.secondsSinceReferenceDate, -31622400.25);
    ASSERT_TRUE(a.audioData.has_value());
    EXPECT_EQ(a.audioData->size(), 256 * 300);
    EXPECT_EQ(quint8(a.audioData->data()[257]), 1);
    EXPECT_FALSE(a.model.has_value()); // legacy number dropped
    EXPECT_EQ(a.language, Language::it);
    EXPECT_EQ(a.comment, QString());
    EXPECT_FALSE(a.textData.has_value());
    const Interview& b = q.interviews[1];
    EXPECT_EQ(b.date.secondsSinceReferenceDate,
              Date::fromDateTime(QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1, 500), Qt::UTC)).secondsSinceReferenceDate);
    EXPECT_EQ(b.textData->view(), QByteArrayView("PK"));
    EXPECT_FALSE(b.language.has_value());

    ASSERT_EQ(q.tiles.size(), 300);
    EXPECT_EQ(q.tiles[0].interviewId, 0);
    EXPECT_EQ(q.tiles[9].start, 90);
    EXPECT_EQ(q.tiles[9].end, 95);
    EXPECT_EQ(q.tiles[9].text, QStringLiteral("phrase 9 é"));
    EXPECT_EQ(q.tiles[1].done, true);
    EXPECT_FALSE(q.tiles[0].done.has_value());
    EXPECT_EQ(q.tiles[2].notes, QString());
    EXPECT_FALSE(q.tiles[3].interviewId.has_value());
    EXPECT_FALSE(q.tiles[3].end.has_value());
    EXPECT_EQ(q.tiles[4].start, -7);
    EXPECT_EQ(q.tiles[5].text, QStringLiteral("😀 🎙️"));
    EXPECT_TRUE(q.tiles[6].tags.isEmpty());
    EXPECT_EQ(q.tiles[7].start, 1LL << 40);
    EXPECT_EQ(q.tiles[8].tags, QStringList{QStringLiteral("t1")});
    EXPECT_TRUE(q.tiles[8].starred);
}
