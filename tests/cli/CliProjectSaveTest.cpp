#include "document/ProjectFile.h"

#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

using namespace quorvel;

namespace {

const QString kCli = QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli");

QByteArray pseudoAudio(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

QStringList unfinishedSaves(const QString& dir, const QString& name)
{
    return QDir(dir).entryList({name + QStringLiteral(".saving-*")}, QDir::Files | QDir::Hidden);
}

} // namespace

// `quorvel-cli add` of a Word document opens the project, adds an interview and saves it, the
// recording of the project copied from the old file to the new one. Killed at any moment of that,
// the name holds the old project or the new one, whole, and what a kill left beside it is gone
// after the next start.
TEST(CliSave, AKillAtAnyMomentLeavesTheOldOrTheNewProjectWhole)
{
    const QString dir = test::freshDir(QStringLiteral("kill"));
    const QString project = QDir(dir).filePath(QStringLiteral("Study.quorvel"));
    const QString docx = test::fixturePath(QStringLiteral("interview-fr.docx"));
    const QByteArray audio = pseudoAudio(4 << 20);
    {
        Project p;
        p.client = QStringLiteral("Client");
        p.projectName = QStringLiteral("Study");
        Interview recorded;
        recorded.id = 0;
        recorded.name = QStringLiteral("Recorded");
        recorded.audioData = SharedBytes(audio);
        p.interviews << recorded;
        for (int t = 0; t < 2000; ++t)
            p.tiles << Tile{.interviewId = 0, .start = t * 100, .end = t * 100 + 90, .text = QStringLiteral("tile %1").arg(t)};
        p.lastID = 0;
        QString error;
        ASSERT_TRUE(writeProjectFile(p, project, &error)) << error.toStdString();
    }
    const QByteArray audioHash = QCryptographicHash::hash(audio, QCryptographicHash::Sha256);

    // How long a whole run takes here and now, to spread the kills over it.
    QElapsedTimer clock;
    clock.start();
    const auto first = test::runProcess(kCli, {QStringLiteral("add"), project, docx, QStringLiteral("--name"), QStringLiteral("first")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    qint64 spanMs = std::max<qint64>(20, clock.elapsed() * 3 / 2);
    const ProjectReadResult once = readProjectFile(project);
    ASSERT_TRUE(once);
    const qsizetype tilesPerAdd = once.project->tiles.size() - 2000;
    ASSERT_GT(tilesPerAdd, 0);

    int old = 0, renewed = 0, leftovers = 0;
    qsizetype interviews = 2;
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE(run);
        // Under load a run may take much longer than the first one: widen the span until kills
        // land after the rename too.
        if (run % 10 == 9 && renewed == 0)
            spanMs *= 2;
        QProcess add;
        add.start(kCli, {QStringLiteral("add"), project, docx, QStringLiteral("--name"), QStringLiteral("run %1").arg(run)});
        ASSERT_TRUE(add.waitForStarted());
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(spanMs) * 1000));
        ::kill(pid_t(add.processId()), SIGKILL);
        add.waitForFinished(-1);

        // Decoded from a copy in memory: opening the file itself would already tidy up.
        const ProjectReadResult r = decodeProject(std::make_shared<const QByteArray>(test::readFile(project)));
        ASSERT_TRUE(r) << r.error.toStdString();
        const qsizetype now = r.project->interviews.size();
        ASSERT_TRUE(now == interviews || now == interviews + 1) << now;
        ASSERT_EQ(r.project->tiles.size(), 2000 + tilesPerAdd * (now - 1));
        EXPECT_EQ(r.project->tiles[1999].text, QStringLiteral("tile 1999"));
        EXPECT_EQ(QCryptographicHash::hash(r.project->interviews[0].audioData->view(), QCryptographicHash::Sha256), audioHash);
        (now == interviews ? old : renewed) += 1;
        interviews = now;
        leftovers += unfinishedSaves(dir, QStringLiteral("Study.quorvel")).isEmpty() ? 0 : 1;
    }
    std::printf("kills: %d left the old project, %d the new one, %d an unfinished save beside it\n", old, renewed,
                leftovers);
    EXPECT_GT(old, 0);
    EXPECT_GT(renewed, 0);

    // The next start of the program on that project clears what the kills left.
    const auto dump = test::runProcess(kCli, {QStringLiteral("dump"), project});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    EXPECT_TRUE(unfinishedSaves(dir, QStringLiteral("Study.quorvel")).isEmpty());
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Study.quorvel")});
}

// A project on a read-only disk is refused before anything is transcribed, not after. The disk
// is a read-only bind mount in a user and mount namespace of the command's own.
TEST(CliSave, AProjectThatCannotBeSavedIsRefusedBeforeTheWork)
{
    if (test::runProcess(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")}).exitCode != 0)
        GTEST_SKIP() << "no unprivileged user namespaces here";
    const QString models = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("models"));
    QDir().mkpath(models);
    const auto made = test::runProcess(QStringLiteral(QUORVEL_SOURCE_DIR "/tools/make-fixture-model"),
                                       {QDir(models).filePath(QStringLiteral("speaking.bin"))});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

    const QString dir = test::freshDir(QStringLiteral("read-only"));
    const QString project = QDir(dir).filePath(QStringLiteral("Study.quorvel"));
    ASSERT_TRUE(writeProjectFile(Project{}, project));
    const QByteArray before = test::readFile(project);
    const QString script = QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && exec \"$2\" add \"$3\" \"$4\" --model speaking.bin");
    const auto r = test::runProcess(QStringLiteral("unshare"),
                                    {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                                     dir, kCli, project, test::fixturePath(QStringLiteral("jfk.wav"))});
    EXPECT_EQ(r.exitCode, 1);
    // One line, the reason, and no progress of a preparation or a transcription before it.
    const QList<QByteArray> lines = r.err.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(lines[0].contains("Read-only file system")) << r.err.toStdString();
    EXPECT_EQ(test::readFile(project), before);
}
