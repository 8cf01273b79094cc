#include "document/ProjectFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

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

// Two interviews, "Alice" (id 3) and "Bob/Charlie" (id 7, a name that is no file name); Alice's
// second tile is said by "Speaker 2".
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
        Tile{.interviewId = 3, .start = 300, .end = 400, .text = QStringLiteral("deux"), .speaker = 2},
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
         "Acme — Étude\n\nAlice\n2024-01-02\n\n[00:00:01] ★ un [conflit]\n    > secret\n[00:00:03] Speaker 2: deux\n\n"
         "Bob/Charlie\n2024-01-02\n\n[00:00:37] trois [paix]\n"},
        {{QStringLiteral("unnamed.txt"), QStringLiteral("--no-speakers")},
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
         "WEBVTT\n\n1\n00:00:01.000 --> 00:00:02.000\nun\n\n2\n00:00:03.000 --> 00:00:04.000\n<v Speaker 2>deux\n"},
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

// A folder of SubRip files passes over an interview without tiles, saying so, and writes the others.
TEST(CliExport, AFolderOfSubRipFilesPassesOverAnInterviewWithoutTiles)
{
    const QString dir = freshDir();
    Project p;
    p.interviews = {Interview{.id = 1, .name = QStringLiteral("Vide")}, Interview{.id = 2, .name = QStringLiteral("Plein")}};
    p.tiles = {Tile{.interviewId = 2, .start = 0, .end = 100, .text = QStringLiteral("un")}};
    const QString study = dir + QStringLiteral("/study.quorvel");
    ASSERT_TRUE(writeProjectFile(p, study));
    const QString folder = dir + QStringLiteral("/out");
    QDir(dir).mkdir(QStringLiteral("out"));
    const ProcessResult r = exportCli({study, folder, QStringLiteral("--format"), QStringLiteral("srt")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("quorvel-cli export: \u201CVide\u201D has no tiles to export\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Plein.srt")});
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
        {{study, dir + QStringLiteral("/x.srt"), QStringLiteral("--interview"), QStringLiteral("7"), QStringLiteral("--starred")},
         1, "\u201CBob/Charlie\u201D has no tiles to export"},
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

// The project given twice, through a link, or another project as OUT: refused in one line with
// exit status 1 and the file untouched, in every format, unless --force. Other targets as in
// the library's own test; here the command's word for them.
TEST(CliExport, AProjectAsOutIsRefusedUnlessForced)
{
    const QString dir = freshDir();
    const QString study = writeStudy(dir);
    const QString link = dir + QStringLiteral("/link.txt");
    ASSERT_TRUE(QFile::link(study, link));
    const QByteArray before = readFile(study);
    for (const char* format : {"docx", "txt", "srt", "vtt", "csv", "qdpx"}) {
        for (const QString& out : {study, link}) {
            SCOPED_TRACE(std::string(format) + " onto " + out.toStdString());
            const ProcessResult r = exportCli({study, out, QStringLiteral("--format"), QString::fromLatin1(format),
                                               QStringLiteral("--interview"), QStringLiteral("Alice")});
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, "quorvel-cli export: " + out.toUtf8()
                                 + " is the project being exported: the export would replace it (--force replaces it)\n");
            EXPECT_EQ(readFile(study), before);
        }
    }
    const ProcessResult device = exportCli({study, QStringLiteral("/dev/null"), QStringLiteral("--format"), QStringLiteral("csv")});
    EXPECT_EQ(device.exitCode, 0) << device.err.toStdString();
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());

    const ProcessResult forced = exportCli({study, link, QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_TRUE(readFile(study).startsWith("Acme")) << readFile(study).left(40).toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

namespace {

// A project whose REFI-QDA export takes a while: two interviews of 96 MB of audio.
QString writeLargeStudy(const QString& dir)
{
    Project p;
    for (qint64 id : {1, 2}) {
        Interview interview{.id = id, .name = QStringLiteral("Interview %1").arg(id), .date = Date{725889600}};
        interview.audioData = SharedBytes(QByteArray(96 * 1024 * 1024, char('a' + id)));
        p.interviews << interview;
        p.tiles << Tile{.interviewId = id, .start = 0, .end = 100, .text = QStringLiteral("bonjour")};
    }
    p.lastID = 2;
    const QString path = dir + QStringLiteral("/large.quorvel");
    EXPECT_TRUE(writeProjectFile(p, path));
    return path;
}

QStringList unfinished(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("*.saving-*")}, QDir::Files | QDir::Hidden);
}

} // namespace

// A signal while the export writes: SIGINT and SIGTERM stop it, remove its temporary file and
// leave OUT as it was, with 128 + the signal as exit status. A kill leaves the temporary file
// (0600: it holds the recordings), and the next export into the folder removes it.
TEST(CliExport, ASignalStopsTheExportAndTheNextOneClearsWhatAKillLeft)
{
    const QString dir = freshDir();
    const QString study = writeLargeStudy(dir);
    const QString out = freshDir(QStringLiteral("out"));
    const QString target = out + QStringLiteral("/study.qdpx");
    writeFile(target, "an earlier export");
    struct Case {
        int signal;
        int exitCode; // -1: killed
    };
    const Case cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGKILL, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        QProcess cli;
        cli.start(QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli"), {QStringLiteral("export"), study, target});
        ASSERT_TRUE(cli.waitForStarted());
        // Caught (and held still) once its temporary file is there, so the signal lands mid-export.
        QStringList during;
        for (int i = 0; i < 20000 && during.isEmpty() && cli.state() == QProcess::Running; ++i) {
            during = unfinished(out);
            if (during.isEmpty())
                ::usleep(500);
        }
        ASSERT_FALSE(during.isEmpty()) << "the export ended before it could be caught";
        ::kill(pid_t(cli.processId()), SIGSTOP);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(out + u'/' + during.first()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        ::kill(pid_t(cli.processId()), c.signal);
        ::kill(pid_t(cli.processId()), SIGCONT);
        ASSERT_TRUE(cli.waitForFinished(60000));
        const QByteArray err = cli.readAllStandardError();
        EXPECT_EQ(readFile(target), QByteArray("an earlier export"));
        if (c.exitCode < 0) {
            EXPECT_EQ(cli.exitStatus(), QProcess::CrashExit);
            EXPECT_EQ(unfinished(out), during) << "a kill gives no chance to clean up";
            const ProcessResult next = exportCli({study, out + QStringLiteral("/other.txt")});
            EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
        } else {
            EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(cli.exitCode(), c.exitCode) << err.toStdString();
            EXPECT_EQ(err, QStringLiteral("quorvel-cli export: stopped by signal %1; %2 is unchanged\n").arg(c.signal).arg(target).toUtf8());
        }
        EXPECT_TRUE(unfinished(out).isEmpty()) << unfinished(out).join(u' ').toStdString();
    }
}
