#include "platform/RegularFile.h"
#include "platform/TemporaryFiles.h"

#include "support/TestSupport.h"
#include "support/TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utime.h>

using namespace quorvel;

namespace {

unsigned modeOf(const QString& path)
{
    struct stat st{};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// Points XDG_RUNTIME_DIR somewhere else (or nowhere) for one test.
class RuntimeDirOverride {
public:
    explicit RuntimeDirOverride(const QByteArray& value)
        : m_saved(qgetenv("XDG_RUNTIME_DIR"))
    {
        if (value.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", value);
    }
    ~RuntimeDirOverride() { qputenv("XDG_RUNTIME_DIR", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

TEST(TemporaryFiles, LiveInAPrivateFolderUnderTheRuntimeDirectory)
{
    const QString runtime = test::freshDir(QStringLiteral("runtime"));
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    RuntimeDirOverride env(QFile::encodeName(runtime));

    const QString folder = temporaryFolder();
    EXPECT_EQ(QFileInfo(folder).path(), runtime + QStringLiteral("/quorvel"));
    EXPECT_EQ(modeOf(runtime + QStringLiteral("/quorvel")), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);

    const QString path = temporaryFilePath(QStringLiteral("m4a"));
    EXPECT_EQ(QFileInfo(path).path(), folder);
    EXPECT_TRUE(QFileInfo(path).fileName().contains(QRegularExpression(QStringLiteral("^[0-9A-F-]{36}\\.m4a$"))));
    EXPECT_FALSE(QFile::exists(path)) << "a path alone creates nothing";

    const auto written = writeTemporaryFile(QStringLiteral("wav"), "RIFF....");
    ASSERT_TRUE(written) << written.error->toStdString();
    EXPECT_EQ(test::readFile(written.path), QByteArray("RIFF...."));
    EXPECT_EQ(modeOf(written.path), 0600u);

    const QString source = test::freshDir(QStringLiteral("src")) + QStringLiteral("/interview 1.mp3");
    test::writeFile(source, QByteArray(700000, 'a'));
    ::chmod(QFile::encodeName(source).constData(), 0644);
    const auto copied = copyToTemporaryFile(source, QStringLiteral("mp3"));
    ASSERT_TRUE(copied) << copied.error->toStdString();
    EXPECT_EQ(test::readFile(copied.path).size(), 700000);
    EXPECT_EQ(modeOf(copied.path), 0600u) << "a copy of a recording is the user's alone, whatever the original's mode";
}

TEST(TemporaryFiles, WithoutARuntimeDirectoryAPerUserFolderOfTheSystemTemporaryFolderIsUsed)
{
    test::TemporaryFolderOverride tmp(QStringLiteral("shared tmp"));
    RuntimeDirOverride env(QByteArray{});
    const QString root = tmp.base() + QStringLiteral("/quorvel-") + QString::number(::getuid());
    // Left looser by someone or something: tightened, not trusted as it is.
    QDir().mkpath(root);
    ::chmod(QFile::encodeName(root).constData(), 0755);

    const QString folder = temporaryFolder();
    EXPECT_EQ(QFileInfo(folder).path(), root);
    EXPECT_EQ(modeOf(root), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);
}

TEST(TemporaryFiles, AFolderNameTakenByASymbolicLinkIsNotUsed)
{
    test::TemporaryFolderOverride tmp(QStringLiteral("shared tmp"));
    RuntimeDirOverride env(QByteArray{});
    // Another user cannot be simulated here, but a link is the same trap: our files would land
    // in a folder that someone else chose.
    const QString elsewhere = test::freshDir(QStringLiteral("elsewhere"));
    const QString root = tmp.base() + QStringLiteral("/quorvel-") + QString::number(::getuid());
    ASSERT_TRUE(QFile::link(elsewhere, root));

    const QString folder = temporaryFolder();
    EXPECT_FALSE(folder.startsWith(root + QLatin1Char('/')));
    EXPECT_TRUE(folder.startsWith(tmp.base() + QLatin1Char('/')));
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_EQ(modeOf(QFileInfo(folder).path()), 0700u);
}

TEST(TemporaryFiles, TheNextStartRemovesTheFoldersOfDeadProcessesOnly)
{
    const QString runtime = test::freshDir(QStringLiteral("runtime"));
    RuntimeDirOverride env(QFile::encodeName(runtime));
    const QString mine = temporaryFolder();
    const QString root = QFileInfo(mine).path();
    test::writeFile(mine + QStringLiteral("/in use.m4a"), "x");

    const auto session = [&](const QString& name) {
        const QString folder = root + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        test::writeFile(folder + QStringLiteral("/A.m4a"), "recording");
        test::writeFile(folder + QStringLiteral("/.lock"), {});
        return folder;
    };
    const QString dead = session(QStringLiteral("session-dead01"));
    const QString living = session(QStringLiteral("session-live01"));
    // A process of ours, alive, holding its session's lock as every process does.
    QProcess holder;
    holder.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import fcntl, sys, time\n"
                                                       "f = open(sys.argv[1])\n"
                                                       "fcntl.flock(f, fcntl.LOCK_EX)\n"
                                                       "print('locked', flush=True)\n"
                                                       "time.sleep(600)\n"),
                  living + QStringLiteral("/.lock")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(test::waitFor([&] { return holder.canReadLine() || holder.state() == QProcess::NotRunning; }));
    ASSERT_EQ(holder.readLine(), QByteArray("locked\n"));
    // A session that died before it could lock: stale once it is old enough, not before.
    const QString unlockedOld = root + QStringLiteral("/session-old001");
    QDir().mkpath(unlockedOld);
    const struct utimbuf longAgo{::time(nullptr) - 3600, ::time(nullptr) - 3600};
    ::utime(QFile::encodeName(unlockedOld).constData(), &longAgo);
    const QString unlockedNew = root + QStringLiteral("/session-new001");
    QDir().mkpath(unlockedNew);
    const QString notOurs = root + QStringLiteral("/keep-me");
    QDir().mkpath(notOurs);

    EXPECT_EQ(removeStaleTemporaryFiles(), 2);
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_FALSE(QFileInfo::exists(unlockedOld));
    EXPECT_TRUE(QFileInfo::exists(living + QStringLiteral("/A.m4a")));
    EXPECT_TRUE(QFileInfo::exists(unlockedNew));
    EXPECT_TRUE(QFileInfo::exists(notOurs));
    EXPECT_TRUE(QFileInfo::exists(mine + QStringLiteral("/in use.m4a")));

    holder.kill(); // as a crash would end it
    holder.waitForFinished();
    EXPECT_EQ(removeStaleTemporaryFiles(), 1);
    EXPECT_FALSE(QFileInfo::exists(living));
    EXPECT_TRUE(QFileInfo::exists(mine + QStringLiteral("/in use.m4a")));
}

TEST(RegularFile, OnlyRegularFilesAreOpenedAndNothingBlocks)
{
    const QString dir = test::freshDir(QStringLiteral("regular"));
    const QString plain = dir + QStringLiteral("/plain.docx");
    test::writeFile(plain, "PK");
    const QString link = dir + QStringLiteral("/link.docx");
    ASSERT_TRUE(QFile::link(plain, link));
    const QString fifo = dir + QStringLiteral("/fifo.docx");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString fifoLink = dir + QStringLiteral("/fifo-link.m4a");
    ASSERT_TRUE(QFile::link(fifo, fifoLink));

    struct Case {
        QString path;
        bool readable;
        QString reason;
    };
    const Case cases[] = {
        {plain, true, {}},
        {link, true, {}},
        {fifo, false, QStringLiteral("not a regular file")},
        {fifoLink, false, QStringLiteral("not a regular file")},
        {QStringLiteral("/dev/zero"), false, QStringLiteral("not a regular file")},
        {dir, false, QStringLiteral("Is a directory")},
        {dir + QStringLiteral("/missing.m4a"), false, QStringLiteral("No such file or directory")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString error;
        const auto bytes = readRegularFile(c.path, &error);
        EXPECT_EQ(bytes.has_value(), c.readable);
        EXPECT_EQ(error, c.reason);
        if (!c.readable) {
            const auto copy = copyToTemporaryFile(c.path, QStringLiteral("m4a"));
            EXPECT_FALSE(copy);
            EXPECT_EQ(copy.error.value_or(QString()), c.reason);
        }
    }
    EXPECT_EQ(QDir(temporaryFolder()).entryList(QDir::Files).size(), 0) << "a refused copy leaves nothing";
}
