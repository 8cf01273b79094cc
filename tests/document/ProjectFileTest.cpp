#include "document/Document.h"
#include "document/ProjectFile.h"
#include "document/plist/PlistReader.h"
#include "document/plist/PlistSource.h"
#include "document/plist/PlistWriter.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

using namespace quorvel;
using namespace quorvel::plist;

namespace {

Interview interview(qint64 id, const QString& name)
{
    Interview i;
    i.id = id;
    i.name = name;
    i.date = Date{700000000.5};
    return i;
}

Tile tile(std::optional<qint64> interviewId, qint64 start, const QString& text)
{
    Tile t;
    t.interviewId = interviewId;
    t.start = start;
    t.text = text;
    return t;
}

// A project that sets every field at least once and leaves every optional field absent once.
Project fullProject()
{
    Project p;
    p.client = QStringLiteral("Société Générale des Études");
    p.projectName = QString();
    p.phase = QStringLiteral("terrain 🎙️");
    p.lastID = 4;
    p.indexesToFilter = QList<qint64>{0, 2};

    Interview a = interview(0, QStringLiteral("Entretien Zoé"));
    a.comment = QString();
    a.category = QStringLiteral("Cadres");
    a.date = Date{-31622400.25}; // before 2001, with a fraction
    QByteArray audio(300000, Qt::Uninitialized);
    for (qsizetype i = 0; i < audio.size(); ++i)
        audio[i] = char(i % 251);
    a.audioData = SharedBytes(audio);
    a.model = QStringLiteral("ggml-large-v3.bin");
    a.language = Language::de;
    a.speakers = QList<Speaker>{{7, QStringLiteral("Zoé")}, {2, QString()}};
    a.channelLevels = SharedBytes(QByteArray("\x00\x10\xff\x80", 4));

    Interview b = interview(4, QStringLiteral("Word"));
    b.textData = SharedBytes(QByteArray("PK\x03\x04 docx", 9));
    b.date = Date{798124523.123456789};

    p.interviews = {a, b};

    Tile t0 = tile(0, 150, QStringLiteral("Bonjour à tous"));
    t0.end = 325;
    t0.starred = true;
    t0.notes = QString(); // edited and cleared: present but empty
    t0.tags = {QStringLiteral("accueil"), QStringLiteral("été"), QStringLiteral("accueil")};
    t0.done = false;
    t0.speaker = 7;
    Tile t1 = tile(std::nullopt, -20, QString()); // no interview, no end, no tags
    Tile t2 = tile(4, 0, QStringLiteral("paragraphe"));
    t2.done = true;
    t2.end = 9007199254740993LL; // not representable as a double
    p.tiles = {t0, t1, t2};
    return p;
}

std::shared_ptr<const QByteArray> shared(QByteArray bytes)
{
    return std::make_shared<const QByteArray>(std::move(bytes));
}

PlistValue plistOf(const QByteArray& bytes)
{
    PlistReadResult r = PlistReader::read(shared(bytes));
    EXPECT_TRUE(r) << r.error.toStdString();
    return r.value.value_or(PlistValue());
}

QSet<QString> keysOf(const PlistValue& dictionary)
{
    QSet<QString> keys;
    for (const auto& [key, value] : dictionary.dictionary())
        keys.insert(key);
    return keys;
}

QSet<QString> keySet(std::initializer_list<const char*> keys)
{
    QSet<QString> out;
    for (const char* k : keys)
        out.insert(QString::fromLatin1(k));
    return out;
}

// A copy of a dictionary with one key set (appended when new) or, with no value, removed.
PlistValue with(const PlistValue& dictionary, const char* key, std::optional<PlistValue> value)
{
    PlistDictionary entries;
    bool replaced = false;
    for (const auto& entry : dictionary.dictionary()) {
        if (entry.first == QLatin1String(key)) {
            if (value)
                entries.emplace_back(entry.first, *value);
            replaced = true;
        } else {
            entries.push_back(entry);
        }
    }
    if (!replaced && value)
        entries.emplace_back(QString::fromLatin1(key), *value);
    return PlistValue::fromDictionary(std::move(entries));
}

// A copy of the root with item `index` of the array under `arrayKey` changed by `change`.
PlistValue withItem(const PlistValue& root, const char* arrayKey, size_t index,
                    const std::function<PlistValue(const PlistValue&)>& change)
{
    PlistArray items = root.value(QLatin1String(arrayKey))->array();
    items[index] = change(items[index]);
    return with(root, arrayKey, PlistValue::fromArray(std::move(items)));
}

// Decodes with the reader that builds a tree, and checks that the reader that decodes where the
// bytes lie (in memory, and from a file read in pages) comes to the same project or reason.
ProjectReadResult decodeChecked(std::shared_ptr<const QByteArray> bytes)
{
    const ProjectReadResult tree = decodeProject(bytes);
    const QString path = test::freshDir() + QStringLiteral("/project.quorvel");
    test::writeFile(path, *bytes);
    plist::PlistSource memory(bytes);
    for (const ProjectReadResult& lazy : {decodeProjectFrom(memory), readProjectFile(path)}) {
        EXPECT_EQ(bool(lazy), bool(tree));
        EXPECT_EQ(lazy.error, tree.error);
        if (lazy && tree) {
            EXPECT_EQ(*lazy.project, *tree.project);
        }
    }
    return tree;
}

ProjectReadResult decodeTree(const PlistValue& root)
{
    return decodeChecked(shared(PlistWriter::toBytes(root)));
}

PlistValue integer(qint64 v) { return PlistValue::fromInteger(v); }
PlistValue string(const char* s) { return PlistValue::fromString(QString::fromUtf8(s)); }

} // namespace

TEST(ProjectFile, ANeverEditedProjectHoldsExactlyFiveKeys)
{
    const PlistValue root = plistOf(encodeProject(Project{}));
    ASSERT_TRUE(root.isDictionary());
    EXPECT_EQ(keysOf(root), keySet({"client", "projectName", "interviews", "tiles", "indexesToFilter"}));
    EXPECT_EQ(*root.value(QLatin1String("client")), PlistValue::fromString(QString()));
    EXPECT_EQ(*root.value(QLatin1String("projectName")), PlistValue::fromString(QString()));
    for (const char* key : {"interviews", "tiles", "indexesToFilter"}) {
        ASSERT_TRUE(root.value(QLatin1String(key))->isArray()) << key;
        EXPECT_TRUE(root.value(QLatin1String(key))->array().empty()) << key;
    }
}

TEST(ProjectFile, WritingThenReadingGivesEqualRecords)
{
    const Project p = fullProject();
    const ProjectReadResult back = decodeChecked(shared(encodeProject(p)));
    ASSERT_TRUE(back) << back.error.toStdString();
    EXPECT_EQ(*back.project, p);
    // Spelled out where equality alone would hide a mapping mistake.
    const Project& q = *back.project;
    EXPECT_EQ(q.interviews[0].date.secondsSinceReferenceDate, -31622400.25);
    EXPECT_EQ(q.interviews[1].date.secondsSinceReferenceDate, 798124523.123456789);
    EXPECT_EQ(q.interviews[0].language, Language::de);
    EXPECT_EQ(q.interviews[0].audioData->size(), 300000);
    EXPECT_FALSE(q.interviews[1].audioData.has_value());
    EXPECT_TRUE(q.tiles[0].notes.has_value() && q.tiles[0].notes->isEmpty());
    EXPECT_EQ(q.tiles[0].done, false);
    EXPECT_FALSE(q.tiles[1].done.has_value());
    EXPECT_FALSE(q.tiles[1].interviewId.has_value());
    EXPECT_EQ(q.tiles[2].end, 9007199254740993LL);
    EXPECT_EQ(q.indexesToFilter, (QList<qint64>{0, 2}));
}

TEST(ProjectFile, RecordsEncodeToTheBytesOfTheirTree)
{
    // Saving encodes straight from the records; the tree of the same project is the reference.
    Project bare;
    bare.indexesToFilter.reset();
    for (const Project& p : {fullProject(), Project{}, bare}) {
        const QByteArray direct = encodeProject(p);
        EXPECT_EQ(direct, PlistWriter::toBytes(plistFromProject(p)));
        EXPECT_EQ(decodeChecked(shared(direct)).project, p);
    }
}

TEST(ProjectFile, KeysFollowTheFieldNamesAndAbsentFieldsWriteNoKey)
{
    const PlistValue root = plistOf(encodeProject(fullProject()));
    EXPECT_EQ(keysOf(root), keySet({"client", "projectName", "phase", "interviews", "tiles", "lastID",
                                    "indexesToFilter"}));
    const PlistArray& interviews = root.value(QLatin1String("interviews"))->array();
    EXPECT_EQ(keysOf(interviews[0]), keySet({"id", "name", "comment", "category", "date", "audioData", "model",
                                             "language", "speakers", "channelLevels"}));
    const PlistArray& speakers = interviews[0].value(QLatin1String("speakers"))->array();
    ASSERT_EQ(speakers.size(), 2u);
    EXPECT_EQ(keysOf(speakers[0]), keySet({"id", "name"}));
    EXPECT_EQ(*speakers[0].value(QLatin1String("id")), integer(7));
    EXPECT_EQ(*speakers[0].value(QLatin1String("name")), string("Zoé"));
    EXPECT_EQ(keysOf(interviews[1]), keySet({"id", "name", "date", "textData"}));
    EXPECT_TRUE(interviews[0].value(QLatin1String("date"))->isDate());
    EXPECT_TRUE(interviews[0].value(QLatin1String("audioData"))->isData());
    EXPECT_EQ(*interviews[0].value(QLatin1String("language")), string("de"));

    const PlistArray& tiles = root.value(QLatin1String("tiles"))->array();
    EXPECT_EQ(keysOf(tiles[0]), keySet({"interviewId", "start", "end", "text", "starred", "notes", "tags", "done",
                                        "speaker"}));
    EXPECT_EQ(*tiles[0].value(QLatin1String("speaker")), integer(7));
    EXPECT_EQ(keysOf(tiles[1]), keySet({"start", "text", "starred", "tags"}));
    EXPECT_TRUE(tiles[0].value(QLatin1String("starred"))->isBool());
    EXPECT_TRUE(tiles[0].value(QLatin1String("done"))->isBool());
    EXPECT_TRUE(tiles[1].value(QLatin1String("tags"))->isArray());

    Project bare;
    bare.indexesToFilter.reset();
    EXPECT_EQ(keysOf(plistOf(encodeProject(bare))), keySet({"client", "projectName", "interviews", "tiles"}));
}

TEST(ProjectFile, OptionalKeysMayBeMissingAndUnknownKeysAreSkipped)
{
    PlistValue root = plistFromProject(fullProject());
    for (const char* key : {"phase", "lastID", "indexesToFilter"})
        root = with(root, key, std::nullopt);
    root = with(root, "futureKey", PlistValue::fromDictionary({{QStringLiteral("x"), PlistValue::fromReal(1.5)}}));
    root = withItem(root, "interviews", 0, [](const PlistValue& i) { return with(i, "mood", integer(2)); });
    root = withItem(root, "tiles", 2, [](const PlistValue& t) {
        return with(with(t, "done", std::nullopt), "color", PlistValue::fromArray({PlistValue()}));
    });

    const ProjectReadResult r = decodeTree(root);
    ASSERT_TRUE(r) << r.error.toStdString();
    EXPECT_FALSE(r.project->phase.has_value());
    EXPECT_FALSE(r.project->lastID.has_value());
    EXPECT_FALSE(r.project->indexesToFilter.has_value());
    EXPECT_FALSE(r.project->tiles[2].done.has_value());
    // A tile read without "done" is written back without it.
    const PlistValue again = plistOf(encodeProject(*r.project));
    EXPECT_EQ(again.value(QLatin1String("tiles"))->array()[2].value(QLatin1String("done")), nullptr);
}

// A reader ignores keys it does not know, wherever they are: so a file written by a later
// version, with records that grew keys (as interviews grew "speakers" and tiles "speaker"), still
// opens in this one, in the reader that decodes where the bytes lie, and in the legacy conversion.
TEST(ProjectFile, UnknownKeysAreSkippedOnEveryRecord)
{
    const PlistValue base = plistFromProject(fullProject());
    const PlistValue voices = PlistValue::fromArray({PlistValue::fromDictionary(
        {{QStringLiteral("id"), integer(1)}, {QStringLiteral("name"), string("x")}, {QStringLiteral("pitch"), PlistValue::fromReal(1.5)}})});
    const struct Case {
        const char* where;
        PlistValue root;
    } cases[] = {
        {"project", with(base, "futureKey", PlistValue::fromDictionary({{QStringLiteral("x"), voices}}))},
        {"interview", withItem(base, "interviews", 0, [&](const PlistValue& i) { return with(i, "voices", voices); })},
        {"tile", withItem(base, "tiles", 0, [](const PlistValue& t) { return with(t, "voice", integer(3)); })},
        {"speaker", withItem(base, "interviews", 0, [](const PlistValue& i) {
             return with(i, "speakers", PlistValue::fromArray({PlistValue::fromDictionary(
                 {{QStringLiteral("id"), integer(7)}, {QStringLiteral("name"), string("Zoé")}, {QStringLiteral("colour"), string("red")}}),
                 PlistValue::fromDictionary({{QStringLiteral("id"), integer(2)}, {QStringLiteral("name"), string("")}})}));
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const ProjectReadResult r = decodeTree(c.root);
        ASSERT_TRUE(r) << r.error.toStdString();
        EXPECT_EQ(*r.project, fullProject());

        // The legacy conversion reads the same records, with a model number where this has a name.
        const PlistValue legacy = withItem(c.root, "interviews", 0, [](const PlistValue& i) { return with(i, "model", integer(1)); });
        const ProjectReadResult old = decodeLegacyProject(shared(PlistWriter::toBytes(legacy)));
        ASSERT_TRUE(old) << old.error.toStdString();
        EXPECT_EQ(old.project->tiles, fullProject().tiles);
        EXPECT_EQ(old.project->interviews.at(0).speakers, fullProject().interviews.at(0).speakers);
    }
}

// A file from before speakers: each interview has the two defaults, no tile has one, and the
// project saved unchanged is the same file, byte for byte.
TEST(ProjectFile, AFileWithoutSpeakersReadsWithTheDefaultsAndWritesBackTheSameBytes)
{
    Project p = fullProject();
    for (Interview& i : p.interviews)
        i.speakers.reset();
    for (Tile& t : p.tiles)
        t.speaker.reset();
    const QByteArray bytes = encodeProject(p);
    EXPECT_FALSE(bytes.contains("speaker"));
    const ProjectReadResult r = decodeChecked(shared(bytes));
    ASSERT_TRUE(r) << r.error.toStdString();
    EXPECT_EQ(r.project->interviews.at(1).speakerList(),
              (QList<Speaker>{{1, QStringLiteral("Speaker 1")}, {2, QStringLiteral("Speaker 2")}}));
    EXPECT_EQ(r.project->interviews.at(1).speakerWithId(2)->name, QStringLiteral("Speaker 2"));
    EXPECT_FALSE(r.project->interviews.at(1).speakerWithId(3));
    EXPECT_EQ(encodeProject(*r.project), bytes);
}

TEST(ProjectFile, WhatIsWrongIsNamed)
{
    const PlistValue base = plistFromProject(fullProject());
    auto interview = [&](size_t i, const char* key, std::optional<PlistValue> v) {
        return withItem(base, "interviews", i, [&](const PlistValue& d) { return with(d, key, v); });
    };
    auto tileWith = [&](size_t i, const char* key, std::optional<PlistValue> v) {
        return withItem(base, "tiles", i, [&](const PlistValue& d) { return with(d, key, v); });
    };
    const struct Case {
        PlistValue root;
        const char* error;
    } cases[] = {
        {PlistValue::fromArray({}), "the root is an array, not a dictionary"},
        {with(base, "client", std::nullopt), "key \"client\" missing"},
        {with(base, "projectName", integer(3)), "key \"projectName\" is an integer, not a string"},
        {with(base, "phase", PlistValue::fromBool(true)), "key \"phase\" is a boolean, not a string"},
        {with(base, "interviews", PlistValue::fromDictionary({})), "key \"interviews\" is a dictionary, not an array"},
        {with(base, "tiles", std::nullopt), "key \"tiles\" missing"},
        {with(base, "lastID", string("4")), "key \"lastID\" is a string, not an integer"},
        {with(base, "indexesToFilter", PlistValue::fromArray({integer(1), string("2")})),
         "key \"indexesToFilter\" item 1 is a string, not an integer"},
        {withItem(base, "interviews", 1, [](const PlistValue&) { return string("x"); }),
         "interview 1 is a string, not a dictionary"},
        {interview(1, "date", std::nullopt), "interview 1: key \"date\" missing"},
        {interview(0, "date", PlistValue::fromReal(3.0)), "interview 0: key \"date\" is a real number, not a date"},
        {interview(0, "id", std::nullopt), "interview 0: key \"id\" missing"},
        {interview(1, "name", PlistValue()), "interview 1: key \"name\" is null, not a string"},
        {interview(0, "audioData", string("m4a")), "interview 0: key \"audioData\" is a string, not data"},
        {interview(0, "language", string("pt")), "interview 0: key \"language\" is \"pt\""},
        {interview(0, "language", string("FR")), "interview 0: key \"language\" is \"FR\""},
        {interview(1, "model", integer(2)), "interview 1: key \"model\" is an integer: a file of the legacy format"},
        {tileWith(2, "starred", integer(1)), "tile 2: key \"starred\" is an integer, not a boolean"},
        {tileWith(1, "start", std::nullopt), "tile 1: key \"start\" missing"},
        {tileWith(0, "tags", PlistValue::fromArray({string("a"), integer(1)})),
         "tile 0: key \"tags\" item 1 is an integer, not a string"},
        {tileWith(0, "done", string("yes")), "tile 0: key \"done\" is a string, not a boolean"},
        {tileWith(0, "end", PlistValue::fromReal(3.5)), "tile 0: key \"end\" is a real number, not an integer"},
        {tileWith(1, "start", PlistValue::fromUnsigned(quint64(1) << 63)),
         "tile 1: key \"start\" is an integer beyond the signed 64-bit range, not an integer"},
        {withItem(base, "tiles", 2, [](const PlistValue&) { return PlistValue::fromArray({}); }),
         "tile 2 is an array, not a dictionary"},
        {interview(1, "speakers", PlistValue::fromArray({integer(1)})),
         "interview 1: key \"speakers\" item 0 is an integer, not a dictionary"},
        {interview(1, "speakers", PlistValue::fromArray({PlistValue::fromDictionary({{QStringLiteral("id"), integer(1)}, {QStringLiteral("name"), string("A")}}),
                                                         PlistValue::fromDictionary({{QStringLiteral("id"), integer(2)}})})),
         "interview 1: speaker 1: key \"name\" missing"},
        {tileWith(0, "speaker", string("Ana")), "tile 0: key \"speaker\" is a string, not an integer"},
    };
    for (const Case& c : cases) {
        const ProjectReadResult r = decodeTree(c.root);
        EXPECT_FALSE(r) << c.error;
        EXPECT_TRUE(r.error.startsWith(QLatin1String(c.error))) << c.error << "\n   got: " << r.error.toStdString();
    }
    EXPECT_EQ(decodeChecked(shared("garbage")).error, QStringLiteral("not a binary property list"));
}

TEST(ProjectFile, EachLanguageCodeReads)
{
    const PlistValue base = plistFromProject(fullProject());
    for (Language l : allLanguages) {
        const PlistValue root = withItem(base, "interviews", 1, [&](const PlistValue& d) {
            return with(d, "language", PlistValue::fromString(languageCode(l)));
        });
        const ProjectReadResult r = decodeTree(root);
        ASSERT_TRUE(r) << r.error.toStdString();
        EXPECT_EQ(r.project->interviews[1].language, l);
    }
}

TEST(ProjectFile, LegacyFilesDecodeOnlyThroughTheLegacyReader)
{
    PlistValue legacy = with(plistFromProject(fullProject()), "indexesToFilter", std::nullopt);
    legacy = withItem(legacy, "interviews", 0, [](const PlistValue& d) {
        return with(with(d, "model", integer(2)), "language", string("en"));
    });
    legacy = withItem(legacy, "interviews", 1, [](const PlistValue& d) { return with(d, "model", integer(4)); });
    const auto bytes = shared(PlistWriter::toBytes(legacy));

    EXPECT_FALSE(decodeChecked(bytes));
    const ProjectReadResult r = decodeLegacyProject(bytes);
    ASSERT_TRUE(r) << r.error.toStdString();
    EXPECT_FALSE(r.project->interviews[0].model.has_value());
    EXPECT_EQ(r.project->interviews[0].language, Language::en); // conversion, not decoding, sets fr
    EXPECT_EQ(r.project->interviews[0].audioData, fullProject().interviews[0].audioData);
    EXPECT_EQ(r.project->tiles, fullProject().tiles);
    EXPECT_FALSE(r.project->indexesToFilter.has_value());

    const struct Case {
        PlistValue model;
        const char* error;
    } bad[] = {
        {integer(5), "interview 1: key \"model\" is 5, not a legacy model number"},
        {integer(-1), "interview 1: key \"model\" is -1, not a legacy model number"},
        {string("ggml-base.bin"), "interview 1: key \"model\" is a string, not an integer"},
    };
    for (const Case& c : bad) {
        const PlistValue root = withItem(legacy, "interviews", 1, [&](const PlistValue& d) { return with(d, "model", c.model); });
        const ProjectReadResult failed = decodeLegacyProject(shared(PlistWriter::toBytes(root)));
        EXPECT_FALSE(failed);
        EXPECT_EQ(failed.error, QLatin1String(c.error));
    }
    // No model anywhere: a file of both formats.
    const PlistValue neither = withItem(withItem(legacy, "interviews", 0, [](const PlistValue& d) {
        return with(d, "model", std::nullopt); }), "interviews", 1, [](const PlistValue& d) {
        return with(d, "model", std::nullopt); });
    EXPECT_TRUE(decodeLegacyProject(shared(PlistWriter::toBytes(neither))));
    EXPECT_TRUE(decodeChecked(shared(PlistWriter::toBytes(neither))));
}

TEST(ProjectFile, DocumentReadsWithAnEmptyHiddenTileListAndWritesItsProject)
{
    Project saved = fullProject();
    saved.indexesToFilter = QList<qint64>{0, 1, 2};
    Document document;
    QString error;
    ASSERT_TRUE(document.readFromData(shared(encodeProject(saved)), Document::typeIdentifier, &error))
        << error.toStdString();
    const Project opened = document.snapshot();
    ASSERT_TRUE(opened.indexesToFilter.has_value());
    EXPECT_TRUE(opened.indexesToFilter->isEmpty());
    saved.indexesToFilter = QList<qint64>{};
    EXPECT_EQ(opened, saved);

    // Without the key at all, the list is present and empty too.
    Project none = fullProject();
    none.indexesToFilter.reset();
    ASSERT_TRUE(document.readFromData(shared(encodeProject(none)), Document::typeIdentifier));
    EXPECT_EQ(document.snapshot().indexesToFilter, QList<qint64>{});

    const ProjectReadResult written = decodeChecked(shared(document.dataOfType(Document::typeIdentifier)));
    ASSERT_TRUE(written) << written.error.toStdString();
    EXPECT_EQ(*written.project, document.snapshot());

    // A file that does not decode leaves the open project as it was.
    const Project before = document.snapshot();
    EXPECT_FALSE(document.readFromData(shared(QByteArray("bplist00")), Document::typeIdentifier, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(document.snapshot(), before);
}

TEST(ProjectFile, FilesAreWrittenWholeAndReadWhereTheyLie)
{
    const QString dir = test::freshDir();
    const QString path = dir + QStringLiteral("/study.quorvel");
    Project big = fullProject();
    big.interviews[1].audioData = SharedBytes(QByteArray(3 << 20, 'm'));
    QString error;
    ASSERT_TRUE(writeProjectFile(big, path, &error)) << error.toStdString();
    const qint64 bigSize = QFileInfo(path).size();
    ASSERT_TRUE(writeProjectFile(fullProject(), path, &error)) << error.toStdString();
    // The smaller project replaced the larger one whole: no tail of the old file remains.
    EXPECT_LT(QFileInfo(path).size(), bigSize - (3 << 20));
    EXPECT_EQ(decodeChecked(shared(test::readFile(path))).project, fullProject());

    const ProjectReadResult r = readProjectFile(path);
    ASSERT_TRUE(r) << r.error.toStdString();
    EXPECT_EQ(*r.project, fullProject());
    ASSERT_TRUE(r.file);
    EXPECT_FALSE(r.project->interviews[0].audioData->isInMemory());
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("study.quorvel")});

    const ProjectReadResult missing = readProjectFile(dir + QStringLiteral("/none.quorvel"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error.startsWith(QLatin1String("cannot open"))) << missing.error.toStdString();
    EXPECT_FALSE(writeProjectFile(fullProject(), dir + QStringLiteral("/no/such/folder/x.quorvel"), &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("cannot save"))) << error.toStdString();
}

TEST(ProjectFile, AFailingDeviceIsReported)
{
    // Accepts a few kilobytes, then reports a full disk.
    class FullDevice : public QIODevice {
    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char*, qint64 size) override
        {
            if (m_left < size) {
                setErrorString(QStringLiteral("No space left on device"));
                return -1;
            }
            m_left -= size;
            return size;
        }

    private:
        qint64 m_left = 4096;
    };
    FullDevice device;
    device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString error;
    EXPECT_FALSE(encodeProject(fullProject(), device, &error));
    EXPECT_EQ(error, QStringLiteral("cannot write: No space left on device"));
}
