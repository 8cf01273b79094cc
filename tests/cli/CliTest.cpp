#include "document/ProjectFile.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QString cli = QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli");

ProcessResult run(const QStringList& args)
{
    ProcessResult r = runProcess(cli, args);
    EXPECT_TRUE(r.started) << "cannot start " << cli.toStdString();
    return r;
}

QJsonObject parse(const QByteArray& out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << out.toStdString();
    return doc.object();
}

int lineCount(const QByteArray& text)
{
    return int(text.trimmed().split('\n').size());
}

QByteArray sha256sum(const QString& path)
{
    ProcessResult r = runProcess(QStringLiteral("sha256sum"), {path});
    return r.out.left(64);
}

} // namespace

TEST(Cli, NewWritesANeverEditedProjectAndRefusesToOverwrite)
{
    const QString file = freshDir() + QStringLiteral("/new.quorvel");
    ProcessResult r = run({QStringLiteral("new"), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(readFile(file).startsWith("bplist00"));

    // Read by an independent property-list reader: exactly the five keys, all empty.
    ProcessResult py = runProcess(QStringLiteral("python3"),
                                  {QStringLiteral("-c"),
                                   QStringLiteral("import plistlib,sys,json; d=plistlib.load(open(sys.argv[1],'rb')); "
                                                  "print(json.dumps(d, sort_keys=True))"),
                                   file});
    ASSERT_EQ(py.exitCode, 0) << py.err.toStdString();
    EXPECT_EQ(py.out.trimmed(),
              QByteArray(R"({"client": "", "indexesToFilter": [], "interviews": [], "projectName": "", "tiles": []})"));

    ProcessResult dump = run({QStringLiteral("dump"), file});
    ASSERT_EQ(dump.exitCode, 0);
    EXPECT_EQ(parse(dump.out).keys(), (QStringList{QStringLiteral("client"), QStringLiteral("indexesToFilter"),
                                                   QStringLiteral("interviews"), QStringLiteral("projectName"),
                                                   QStringLiteral("tiles")}));

    const QByteArray before = readFile(file);
    ProcessResult again = run({QStringLiteral("new"), file});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(lineCount(again.err), 1);
    EXPECT_TRUE(again.err.contains(file.toUtf8()));
    EXPECT_EQ(readFile(file), before);
}

TEST(Cli, DumpPrintsEveryRecordFieldAndLeavesAbsentOnesOut)
{
    const QString dir = freshDir();
    Project p;
    p.client = QStringLiteral("Acme \"quoted\"");
    p.projectName = QStringLiteral("Étude 😀");
    p.lastID = 1;
    p.indexesToFilter = QList<qint64>{1};
    Interview audio{.id = 0, .name = QStringLiteral("Alice"), .comment = QStringLiteral("line1\nline2"),
                    .date = Date{725846400.125}, .model = QStringLiteral("ggml-base.bin"), .language = Language::en};
    const QByteArray audioBytes(123457, '\x42');
    audio.audioData = SharedBytes(audioBytes);
    audio.speakers = QList<Speaker>{{3, QStringLiteral("Zoé")}, {1, QStringLiteral("Max")}};
    Interview word{.id = 1, .name = QStringLiteral("Bob"), .category = QStringLiteral("cat"), .date = Date{-31.5}};
    const QByteArray wordBytes("PK\x03\x04 docx bytes");
    word.textData = SharedBytes(wordBytes);
    p.interviews = {audio, word};
    p.tiles.append(Tile{.interviewId = 0, .start = 150, .end = 325, .text = QStringLiteral("Bonjour"),
                        .starred = true, .notes = QStringLiteral(""), .tags = {QStringLiteral("a"), QStringLiteral("a")},
                        .done = false, .speaker = 3});
    p.tiles.append(Tile{.start = 9007199254740993LL, .text = QStringLiteral("")});
    const QString file = dir + QStringLiteral("/full.quorvel");
    ASSERT_TRUE(writeProjectFile(p, file));

    ProcessResult r = run({QStringLiteral("dump"), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    // Record field order, not alphabetical.
    EXPECT_LT(r.out.indexOf("\"client\""), r.out.indexOf("\"projectName\""));
    EXPECT_LT(r.out.indexOf("\"tiles\""), r.out.indexOf("\"lastID\""));
    // 64-bit integers are printed exactly (a double would round this one).
    EXPECT_TRUE(r.out.contains("\"start\": 9007199254740993"));

    const QJsonObject o = parse(r.out);
    EXPECT_EQ(o.value(QStringLiteral("client")).toString(), p.client);
    EXPECT_EQ(o.value(QStringLiteral("projectName")).toString(), p.projectName);
    EXPECT_FALSE(o.contains(QStringLiteral("phase")));
    EXPECT_EQ(o.value(QStringLiteral("lastID")).toInt(), 1);
    EXPECT_EQ(o.value(QStringLiteral("indexesToFilter")).toArray(), QJsonArray{1});

    const QJsonArray interviews = o.value(QStringLiteral("interviews")).toArray();
    ASSERT_EQ(interviews.size(), 2);
    const QJsonObject a = interviews[0].toObject();
    EXPECT_EQ(a.value(QStringLiteral("date")).toString(), QStringLiteral("2024-01-02T00:00:00.125Z"));
    EXPECT_EQ(a.value(QStringLiteral("comment")).toString(), QStringLiteral("line1\nline2"));
    EXPECT_EQ(a.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(a.value(QStringLiteral("model")).toString(), QStringLiteral("ggml-base.bin"));
    EXPECT_EQ(a.value(QStringLiteral("audioData")).toObject(), (QJsonObject{{QStringLiteral("size"), 123457}}));
    EXPECT_FALSE(a.contains(QStringLiteral("textData")));
    EXPECT_FALSE(a.contains(QStringLiteral("category")));
    const QJsonObject b = interviews[1].toObject();
    EXPECT_EQ(b.value(QStringLiteral("date")).toString(), QStringLiteral("2000-12-31T23:59:28.500Z"));
    EXPECT_EQ(b.value(QStringLiteral("textData")).toObject().value(QStringLiteral("size")).toInt(), wordBytes.size());
    for (const char* absent : {"comment", "audioData", "model", "language"})
        EXPECT_FALSE(b.contains(QLatin1String(absent))) << absent;
    // Speakers in their order; an interview whose file names none has the two it starts with.
    auto speaker = [](qint64 id, const char* name) {
        return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), QString::fromUtf8(name)}};
    };
    EXPECT_EQ(a.value(QStringLiteral("speakers")).toArray(), (QJsonArray{speaker(3, "Zoé"), speaker(1, "Max")}));
    EXPECT_EQ(b.value(QStringLiteral("speakers")).toArray(), (QJsonArray{speaker(1, "Speaker 1"), speaker(2, "Speaker 2")}));

    const QJsonArray tiles = o.value(QStringLiteral("tiles")).toArray();
    ASSERT_EQ(tiles.size(), 2);
    const QJsonObject t0 = tiles[0].toObject();
    EXPECT_EQ(t0.value(QStringLiteral("interviewId")).toInt(), 0);
    EXPECT_EQ(t0.value(QStringLiteral("end")).toInt(), 325);
    EXPECT_EQ(t0.value(QStringLiteral("notes")).toString(), QStringLiteral(""));
    EXPECT_TRUE(t0.value(QStringLiteral("starred")).toBool());
    EXPECT_EQ(t0.value(QStringLiteral("tags")).toArray(), (QJsonArray{QStringLiteral("a"), QStringLiteral("a")}));
    EXPECT_TRUE(t0.contains(QStringLiteral("done")));
    EXPECT_FALSE(t0.value(QStringLiteral("done")).toBool());
    EXPECT_EQ(t0.value(QStringLiteral("speaker")).toInt(), 3);
    const QJsonObject t1 = tiles[1].toObject();
    for (const char* absent : {"interviewId", "end", "notes", "done", "speaker"})
        EXPECT_FALSE(t1.contains(QLatin1String(absent))) << absent;
    EXPECT_EQ(t1.value(QStringLiteral("tags")).toArray(), QJsonArray{});

    // --hash adds the SHA-256 of each byte field, as sha256sum computes it.
    writeFile(dir + QStringLiteral("/audio.bin"), audioBytes);
    writeFile(dir + QStringLiteral("/word.bin"), wordBytes);
    ProcessResult h = run({QStringLiteral("dump"), QStringLiteral("--hash"), file});
    ASSERT_EQ(h.exitCode, 0);
    const QJsonArray hashed = parse(h.out).value(QStringLiteral("interviews")).toArray();
    EXPECT_EQ(hashed[0].toObject().value(QStringLiteral("audioData")).toObject().value(QStringLiteral("sha256")).toString().toLatin1(),
              sha256sum(dir + QStringLiteral("/audio.bin")));
    EXPECT_EQ(hashed[1].toObject().value(QStringLiteral("textData")).toObject().value(QStringLiteral("sha256")).toString().toLatin1(),
              sha256sum(dir + QStringLiteral("/word.bin")));
    EXPECT_EQ(hashed[1].toObject().value(QStringLiteral("textData")).toObject().size(), 2);
}

TEST(Cli, DumpOfAnUnreadableFileSaysWhyOnOneLine)
{
    const QString dir = freshDir();
    const QString garbage = dir + QStringLiteral("/garbage.quorvel");
    writeFile(garbage, QByteArray("bplist00 but nothing after it"));
    const QString text = dir + QStringLiteral("/notes.txt");
    writeFile(text, QByteArray("hello\n"));
    for (const QString& file : {dir + QStringLiteral("/missing.quorvel"), garbage, text, dir}) {
        SCOPED_TRACE(file.toStdString());
        ProcessResult r = run({QStringLiteral("dump"), file});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(lineCount(r.err), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(file.toUtf8()));
    }
}

TEST(Cli, UsageErrorsExitWithTwoAndHelpWithZero)
{
    const QString file = freshDir() + QStringLiteral("/u.quorvel");
    struct Case {
        QStringList args;
        int exitCode;
        const char* says = nullptr; // on stderr, when the line is wrong
    };
    const Case cases[] = {
        {{}, 2},
        {{QStringLiteral("frobnicate")}, 2},
        {{QStringLiteral("new")}, 2},
        {{QStringLiteral("new"), file, file}, 2},
        {{QStringLiteral("new"), QStringLiteral("--force"), file}, 2},
        {{QStringLiteral("dump")}, 2},
        {{QStringLiteral("dump"), QStringLiteral("--sha"), file}, 2},
        {{QStringLiteral("dump"), file, file}, 2},
        {{QStringLiteral("dump"), QStringLiteral("--hash=yes"), file}, 2, "--hash"},
        {{QStringLiteral("-x")}, 2, "unknown option '-x'"},
        {{QStringLiteral("new"), QStringLiteral("-force"), file}, 2, "unknown option '-force'"},
        {{QStringLiteral("add"), file, file, QStringLiteral("--name")}, 2, "--name needs a value"},
        {{QStringLiteral("add"), file, file, QStringLiteral("--colour=red")}, 2, "unknown option '--colour'"},
        {{QStringLiteral("models"), QStringLiteral("--offline")}, 2, "unknown option '--offline'"},
        {{QStringLiteral("help")}, 0},
        {{QStringLiteral("add"), QStringLiteral("-h")}, 0},
        {{QStringLiteral("models"), QStringLiteral("--help")}, 0},
        {{QStringLiteral("convert-legacy"), QStringLiteral("--help")}, 0},
        {{QStringLiteral("--help")}, 0},
        {{QStringLiteral("new"), QStringLiteral("--help")}, 0},
        {{QStringLiteral("dump"), QStringLiteral("--help")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        ProcessResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        // Help goes to stdout; a usage error explains itself on stderr.
        EXPECT_TRUE((c.exitCode == 0 ? r.out : r.err).contains("usage: quorvel-cli"));
        if (c.says) {
            EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(file));
}
