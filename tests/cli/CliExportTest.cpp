#include "document/ProjectFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QString cli = QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli");

ProcessResult exportCli(const QStringList& args)
{
    ProcessResult r = runProcess(cli, QStringList{QStringLiteral("export")} + args);
    EXPECT_TRUE(r.started);
    return r;
}

// Two interviews, "Alice" (id 3) and "Bob/Charlie" (id 7, a name that is no file name).
QString writeStudy(const QString& dir)
{
    Project p;
    p.client = QStringLiteral("Acme");
    p.projectName = QStringLiteral("Étude");
    Interview alice{.id = 3, .name = QStringLiteral("Alice"), .date = Date{725889600}};
    alice.audioData = SharedBytes(QByteArray(2048, 'a'));
    Interview bob{.id = 7, .name = QStringLiteral("Bob/Charlie"), .date = Date{725889600}};
    bob.audioData = SharedBytes(QByteArray(2048, 'b'));
    p.interviews = {alice, bob};
    p.lastID = 7;
    p.tiles = {
        Tile{.interviewId = 3, .start = 100, .end = 200, .text = QStringLiteral("un"), .starred = true,
             .notes = QStringLiteral("secret"), .tags = {QStringLiteral("conflit")}},
        Tile{.interviewId = 3, .start = 300, .end = 400, .text = QStringLiteral("deux")},
        Tile{.interviewId = 7, .start = 3700, .end = 3800, .text = QStringLiteral("trois"), .tags = {QStringLiteral("paix")}},
    };
    const QString path = dir + QStringLiteral("/study.quorvel");
    EXPECT_TRUE(writeProjectFile(p, path));
    return path;
}

} // namespace

TEST(CliExport, WritesTheFormatOfTheExtensionWithTheFiltersAndOptionsGiven)
{
    const QString dir = freshDir();
    const QString study = writeStudy(dir);
    struct Case {
        QStringList args;
        QByteArray expected;
    };
    const Case cases[] = {
        {{QStringLiteral("all.txt")},
         "Acme — Étude\n\nAlice\n2024-01-02\n\n[00:00:01] ★ un [conflit]\n    > secret\n[00:00:03] deux\n\n"
         "Bob/Charlie\n2024-01-02\n\n[00:00:37] trois [paix]\n"},
        {{QStringLiteral("tagged.txt"), QStringLiteral("--tag"), QStringLiteral("conflit"), QStringLiteral("--tag"),
          QStringLiteral("paix"), QStringLiteral("--no-timecodes"), QStringLiteral("--no-notes")},
         "Acme — Étude\n\nAlice\n2024-01-02\n\n★ un [conflit]\n\nBob/Charlie\n2024-01-02\n\ntrois [paix]\n"},
        {{QStringLiteral("starred.txt"), QStringLiteral("--starred"), QStringLiteral("--no-notes")},
         "Acme — Étude\n\nAlice\n2024-01-02\n\n[00:00:01] ★ un [conflit]\n"},
        {{QStringLiteral("bob.srt"), QStringLiteral("--interview"), QStringLiteral("7")},
         "1\n00:00:37,000 --> 00:00:38,000\ntrois\n\n"},
        {{QStringLiteral("alice.data"), QStringLiteral("--format"), QStringLiteral("VTT"), QStringLiteral("--interview"),
          QStringLiteral("Alice")},
         "WEBVTT\n\n1\n00:00:01.000 --> 00:00:02.000\nun\n\n2\n00:00:03.000 --> 00:00:04.000\ndeux\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const QString out = dir + u'/' + c.args.constFirst();
        const ProcessResult r = exportCli(QStringList{study, out} + c.args.mid(1));
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        EXPECT_EQ(readFile(out), c.expected);
    }
}

TEST(CliExport, SubtitlesNeedOneInterviewOrAFolderForEach)
{
    const QString dir = freshDir();
    const QString study = writeStudy(dir);
    const ProcessResult refused = exportCli({study, dir + QStringLiteral("/both.vtt")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("one interview")) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/both.vtt")));

    const QString folder = dir + QStringLiteral("/subtitles");
    QDir(dir).mkdir(QStringLiteral("subtitles"));
    const ProcessResult each = exportCli({study, folder, QStringLiteral("--format"), QStringLiteral("srt")});
    ASSERT_EQ(each.exitCode, 0) << each.err.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Alice.srt"), QStringLiteral("Bob_Charlie.srt")}));
    EXPECT_EQ(readFile(folder + QStringLiteral("/Bob_Charlie.srt")), QByteArray("1\n00:00:37,000 --> 00:00:38,000\ntrois\n\n"));
    EXPECT_TRUE(each.out.contains("Alice.srt"));
}

TEST(CliExport, WrongLinesExitWithTwoAndFailuresWithOneOnOneLine)
{
    const QString dir = freshDir();
    const QString study = writeStudy(dir);
    writeFile(dir + QStringLiteral("/not-a-project.quorvel"), "hello");
    struct Case {
        QStringList args;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {{study, dir + QStringLiteral("/x.pdf")}, 2, "--format"},
        {{study, dir + QStringLiteral("/x"), QStringLiteral("--format"), QStringLiteral("pdf")}, 2, "unknown format 'pdf'"},
        {{study, dir + QStringLiteral("/x.txt"), QStringLiteral("--interview"), QStringLiteral("Zoé")}, 2, "'Zoé'"},
        {{study, dir}, 2, "--format"},
        {{study}, 2, "usage:"},
        {{dir + QStringLiteral("/not-a-project.quorvel"), dir + QStringLiteral("/x.txt")}, 1, "not-a-project.quorvel"},
        {{study, dir + QStringLiteral("/missing/x.docx")}, 1, "missing/x.docx"},
        {{study, dir + QStringLiteral("/missing/x.txt")}, 1, "missing/x.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const ProcessResult r = exportCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        if (c.exitCode == 1) {
            EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        }
    }
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("not-a-project.quorvel"), QStringLiteral("study.quorvel")}));
}
