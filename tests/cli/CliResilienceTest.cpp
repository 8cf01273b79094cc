#include "CliAddFixture.h"
#include "document/ProjectFile.h"
#include "platform/TemporaryFiles.h"
#include "support/DocxFixtures.h"
#include "support/TestWait.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

using namespace quorvel;
using test::CliAdd;
using test::ffmpeg;

namespace {

QString runtimeRoot()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/quorvel");
}

// The session folders of processes other than this one.
QStringList otherSessions()
{
    QStringList out;
    const QString mine = QFileInfo(temporaryFolder()).fileName();
    for (const QString& name : QDir(runtimeRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name != mine)
            out << name;
    return out;
}

// The children of a process, from /proc: pid and command name.
QList<std::pair<qint64, QString>> childrenOf(qint64 parent)
{
    QList<std::pair<qint64, QString>> out;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QByteArray stat = test::readFileIfAny(QStringLiteral("/proc/%1/stat").arg(pid));
        // "pid (comm) state ppid …": the command name may hold spaces and parentheses.
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> rest = stat.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest[1].toLongLong() == parent)
            out.append({pid, QString::fromUtf8(stat.mid(stat.indexOf('(') + 1, close - stat.indexOf('(') - 1))});
    }
    return out;
}

// Gone, or a zombie nobody has reaped yet: either way it runs no more.
bool isDead(qint64 pid)
{
    const QByteArray stat = test::readFileIfAny(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.isEmpty())
        return true;
    const qsizetype close = stat.lastIndexOf(')');
    return close > 0 && stat.mid(close + 2, 1) == "Z";
}

unsigned modeOf(const QString& path)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

// kill -9 of `add` while FFmpeg normalises: FFmpeg dies with it, and the copies of the recording
// it leaves are gone after the next start of any of our programs.
TEST_F(CliAdd, AKilledAddTakesFFmpegWithItAndTheNextStartRemovesItsFiles)
{
    // Long enough that the normalisation is still running when the test gets to it.
    const QString media = QDir(m_dir).filePath(QStringLiteral("long interview.wav"));
    ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=300:sample_rate=8000"),
            QStringLiteral("-t"), QStringLiteral("1800"), QStringLiteral("-ac"), QStringLiteral("1"), media});
    ASSERT_TRUE(otherSessions().isEmpty()) << otherSessions().join(u' ').toStdString();

    QProcess cli;
    cli.start(test::kCli, {QStringLiteral("add"), m_project, media, QStringLiteral("--model"), QStringLiteral("speaking.bin")});
    ASSERT_TRUE(cli.waitForStarted());
    qint64 ffmpegPid = 0;
    ASSERT_TRUE(test::waitFor(
        [&] {
            for (const auto& [pid, name] : childrenOf(cli.processId()))
                if (name == QLatin1String("ffmpeg"))
                    ffmpegPid = pid;
            return ffmpegPid != 0 || cli.state() == QProcess::NotRunning;
        },
        120000));
    ASSERT_NE(ffmpegPid, 0) << cli.readAllStandardError().toStdString();

    // What FFmpeg and the CLI made so far is the user's alone.
    const QStringList sessions = otherSessions();
    ASSERT_EQ(sessions.size(), 1);
    const QString session = runtimeRoot() + QLatin1Char('/') + sessions.first();
    EXPECT_EQ(modeOf(session), 0700u);
    QStringList files;
    ASSERT_TRUE(test::waitFor([&] {
        files = QDir(session).entryList(QDir::Files);
        return files.size() >= 2; // the copy and FFmpeg's output
    }));
    for (const QString& f : files)
        EXPECT_EQ(modeOf(session + QLatin1Char('/') + f), 0600u) << f.toStdString();

    ::kill(pid_t(cli.processId()), SIGKILL);
    ASSERT_TRUE(cli.waitForFinished());
    EXPECT_TRUE(test::waitFor([&] { return isDead(ffmpegPid); })) << "FFmpeg " << ffmpegPid << " outlived its parent";
    EXPECT_TRUE(QFileInfo::exists(session)) << "the killed run had no chance to clean up";
    EXPECT_EQ(test::readFile(m_project), m_before);

    const auto next = test::runProcess(test::kCli, {QStringLiteral("dump"), m_project});
    EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(session));
    EXPECT_TRUE(otherSessions().isEmpty()) << "a finished run leaves no folder either: " << otherSessions().join(u' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(temporaryFolder())) << "this living process's own folder stays";
}

namespace {

// Unprivileged user and mount namespaces let a test give a program a really full disk: a tiny
// tmpfs, where writes fail with the kernel's own ENOSPC.
bool tinyDisksAvailable()
{
    const auto r = test::runProcess(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")});
    return r.exitCode == 0;
}

struct TinyDiskRun {
    test::ProcessResult cli;
    QStringList leftovers; // what the tiny disk holds afterwards
    bool projectUnchanged = false;
};

// Runs quorvel-cli with `mountPoint` a tmpfs of `bytes`. When `project` is on it, the project is
// first copied there from `projectSource` and compared with it afterwards.
TinyDiskRun runOnTinyDisk(const QString& mountPoint, qint64 bytes, const QString& projectSource,
                          const QString& project, const QStringList& cliArguments, const QString& runtimeDir)
{
    const QString report = test::freshDir(QStringLiteral("report"));
    const QString script = QStringLiteral(R"(
mount -t tmpfs -o size=$1,mode=0700 tmpfs "$2" || exit 90
case "$4" in "$2"/*) cp "$3" "$4" || exit 91;; esac
export XDG_RUNTIME_DIR="$6"
shift 6
"$@"
rc=$?
(cd "$MOUNT" && find . -mindepth 1 -type f | sort) > "$REPORT/files"
cmp -s "$SOURCE" "$PROJECT" && echo same > "$REPORT/project"
exit $rc
)");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MOUNT"), mountPoint);
    env.insert(QStringLiteral("REPORT"), report);
    env.insert(QStringLiteral("SOURCE"), projectSource);
    env.insert(QStringLiteral("PROJECT"), project);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("unshare"), QStringList{QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                                   QStringLiteral("sh"), QString::number(bytes), mountPoint, projectSource,
                                                   project, QStringLiteral("unused"), runtimeDir, test::kCli}
                                           + cliArguments);
    TinyDiskRun run;
    if (!p.waitForFinished(300000))
        p.kill();
    run.cli.started = true;
    run.cli.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.cli.out = p.readAllStandardOutput();
    run.cli.err = p.readAllStandardError();
    for (const QByteArray& line : test::readFileIfAny(report + QStringLiteral("/files")).split('\n'))
        if (!line.isEmpty())
            run.leftovers << QString::fromUtf8(line);
    run.projectUnchanged = test::readFileIfAny(report + QStringLiteral("/project")).startsWith("same");
    return run;
}

} // namespace

// A full disk where the copies of the recording go, and where the project lives: the command
// fails, says the system's reason once, leaves the project as it was and no file behind.
TEST_F(CliAdd, AFullDiskFailsWithTheSystemsReasonAndLeavesNothingBehind)
{
    if (!tinyDisksAvailable())
        GTEST_SKIP() << "no unprivileged user namespaces here: a full disk cannot be made without root";
    const QString media = speech(QStringLiteral("entretien"));
    const qint64 pages = (QFileInfo(media).size() + 4095) / 4096;
    const QString tinyRuntime = test::freshDir(QStringLiteral("tiny runtime"));
    const QString tinyProjectDir = test::freshDir(QStringLiteral("tiny project"));
    const QString projectOnTiny = tinyProjectDir + QStringLiteral("/Projet.quorvel");
    const qint64 projectPages = (m_before.size() + 4095) / 4096;
    const QStringList arguments{QStringLiteral("--model"), QStringLiteral("speaking.bin")};

    struct Case {
        const char* what;
        QString mountPoint;
        qint64 bytes;
        QString project;
        QString runtime;
    };
    const Case cases[] = {
        // Not even the copy of the recording fits.
        {"temporary folder full at once", tinyRuntime, 4096, m_project, tinyRuntime},
        // The copy fits, FFmpeg's normalised output does not (FFmpeg itself still ends with 0).
        {"temporary folder full while normalising", tinyRuntime, (pages + 1) * 4096, m_project, tinyRuntime},
        // Everything is prepared and transcribed; the project cannot be saved.
        {"project folder full", tinyProjectDir, (projectPages + 1) * 4096, projectOnTiny, qEnvironmentVariable("XDG_RUNTIME_DIR")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TinyDiskRun run = runOnTinyDisk(c.mountPoint, c.bytes, m_project, c.project,
                                              QStringList{QStringLiteral("add"), c.project, media} + arguments, c.runtime);
        const QString err = QString::fromUtf8(run.cli.err);
        EXPECT_EQ(run.cli.exitCode, 1) << err.toStdString();
        EXPECT_EQ(err.count(QStringLiteral("No space left on device")), 1) << err.toStdString();
        EXPECT_TRUE(err.trimmed().split(u'\n').last().startsWith(QStringLiteral("quorvel-cli add: "))) << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("Unknown error"))) << err.toStdString();
        EXPECT_TRUE(run.cli.out.isEmpty()) << run.cli.out.toStdString();
        const bool unchanged = c.project == m_project ? test::readFile(m_project) == m_before : run.projectUnchanged;
        EXPECT_TRUE(unchanged);
        const QStringList expected = c.project == m_project ? QStringList{} : QStringList{QStringLiteral("./Projet.quorvel")};
        EXPECT_EQ(run.leftovers, expected) << run.leftovers.join(u' ').toStdString();
    }
}

// An export onto a full disk, in every format: the system's reason in one line, and no
// temporary file left on the disk.
TEST(CliExportFullDisk, SaysNoSpaceLeftOnDeviceAndLeavesNothing)
{
    if (!tinyDisksAvailable())
        GTEST_SKIP() << "no unprivileged user namespaces here: a full disk cannot be made without root";
    // Text that does not compress below a page: the archives are too big for the disk as well.
    Project p;
    Interview interview{.id = 1, .name = QStringLiteral("Entretien"), .date = Date{725889600}};
    interview.audioData = SharedBytes(QByteArray(64 * 1024, 'a'));
    p.interviews << interview;
    p.lastID = 1;
    QRandomGenerator random(27);
    for (int i = 0; i < 200; ++i) {
        QString text;
        for (int j = 0; j < 80; ++j)
            text += QChar(u'a' + random.bounded(26));
        p.tiles << Tile{.interviewId = 1, .start = i * 100, .end = i * 100 + 90, .text = text};
    }
    const QString study = test::freshDir(QStringLiteral("study")) + QStringLiteral("/study.quorvel");
    ASSERT_TRUE(writeProjectFile(p, study));
    const QString tiny = test::freshDir(QStringLiteral("tiny export"));
    for (const char* format : {"txt", "srt", "vtt", "csv", "docx", "qdpx"}) {
        SCOPED_TRACE(format);
        const QString out = tiny + QStringLiteral("/study.") + QString::fromLatin1(format);
        const TinyDiskRun run = runOnTinyDisk(tiny, 8192, study, study, {QStringLiteral("export"), study, out},
                                              qEnvironmentVariable("XDG_RUNTIME_DIR"));
        const QString err = QString::fromUtf8(run.cli.err);
        EXPECT_EQ(run.cli.exitCode, 1) << err.toStdString();
        EXPECT_EQ(err, QStringLiteral("quorvel-cli export: cannot write %1: No space left on device\n").arg(out));
        EXPECT_TRUE(run.leftovers.isEmpty()) << run.leftovers.join(u' ').toStdString();
    }
}

// Logging as it is out of the box: the CLI prints its progress and its summary, and nothing a
// participant said, nor the interview's name, nor where the copies of the recording are.
TEST_F(CliAdd, PrintsNothingOfTheInterviewByDefault)
{
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        GTEST_SKIP() << "QT_LOGGING_RULES changes what is printed";
    const QString media = speech(QStringLiteral("Entretien Mme Dupont"));
    const auto r = add({media, QStringLiteral("--model"), QStringLiteral("speaking.bin"), QStringLiteral("--name"),
                        QStringLiteral("Mme Dupont, institutrice")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(saved().tiles.size(), 3);
    const QByteArray printed = r.out + r.err;
    EXPECT_TRUE(r.out.contains("added interview 5 with 2 tiles")) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("transcribing")) << r.err.toStdString();
    for (const QByteArray& secret : {QByteArray("Bonjour"), QByteArray("Deuxi"), QByteArray("institutrice"),
                                    runtimeRoot().toUtf8()})
        EXPECT_FALSE(printed.contains(secret)) << secret.toStdString() << " in:\n" << printed.toStdString();

    // Asked for, the content lines are there: what the README tells users to set works.
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.content*=true"));
    cli.setProcessEnvironment(env);
    cli.start(test::kCli, {QStringLiteral("add"), m_project, test::fixturePath(QStringLiteral("interview-fr.docx"))});
    ASSERT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 0);
    const QByteArray verbose = cli.readAllStandardError();
    // A Word import has no FFmpeg line; the audio path shows them.
    cli.start(test::kCli, {QStringLiteral("add"), m_project, media, QStringLiteral("--model"), QStringLiteral("speaking.bin")});
    ASSERT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_TRUE(cli.readAllStandardError().contains("ffmeg Async command :")) << verbose.toStdString();
}
