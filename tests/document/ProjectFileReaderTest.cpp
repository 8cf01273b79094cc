// Project files read where they lie and saved without the audio passing through memory.
#include "document/ProjectFile.h"
#include "document/ProjectLock.h"
#include "platform/AtomicWriteFile.h"
#include "platform/ReadOnlyFile.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorvel;

namespace {

QByteArray noise(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = seed * 2654435761u + 1;
    for (qsizetype i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x);
    }
    return bytes;
}

Project projectWithAudio(int interviews, qsizetype audioBytes)
{
    Project p;
    p.projectName = QStringLiteral("Étude");
    for (int i = 0; i < interviews; ++i) {
        Interview in;
        in.id = i;
        in.name = QStringLiteral("Entretien %1").arg(i);
        in.audioData = SharedBytes(noise(audioBytes + i, quint32(i)));
        p.interviews.append(in);
        for (int t = 0; t < 50; ++t) {
            Tile tile;
            tile.interviewId = i;
            tile.start = t * 100;
            tile.text = QStringLiteral("Phrase %1 de l'entretien %2").arg(t).arg(i);
            p.tiles.append(tile);
        }
    }
    p.lastID = interviews - 1;
    return p;
}

// Bytes this process has read through read-like system calls so far.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

TEST(ProjectFileReader, OpeningReadsEverythingButTheAudio)
{
    const QString path = test::freshDir() + QStringLiteral("/study.quorvel");
    const Project written = projectWithAudio(3, 12 << 20);
    ASSERT_TRUE(writeProjectFile(written, path));

    const qint64 before = bytesRead();
    ProjectReadResult r = readProjectFile(path);
    const qint64 read = bytesRead() - before;
    ASSERT_TRUE(r) << r.error.toStdString();
    // The tiles, names and offsets, plus a page or two around each interview's audio.
    EXPECT_LT(read, 1 << 20) << "of a file of " << QFileInfo(path).size() << " bytes";

    const SharedBytes& audio = *r.project->interviews[1].audioData;
    EXPECT_FALSE(audio.isInMemory());
    EXPECT_EQ(audio.file(), r.file);
    EXPECT_EQ(audio.readRange(5 << 20, 100).value_or(QByteArray()),
              written.interviews[1].audioData->toByteArray().mid(5 << 20, 100));
    EXPECT_EQ(*r.project, written);
}

TEST(ProjectFileReader, SavingCopiesTheAudioFromTheOpenFileAndPointsTheProjectAtTheNewOne)
{
    const QString dir = test::freshDir();
    const QString path = dir + QStringLiteral("/study.quorvel");
    const Project written = projectWithAudio(2, 3 << 20);
    ASSERT_TRUE(writeProjectFile(written, path));
    ProjectReadResult opened = readProjectFile(path);
    ASSERT_TRUE(opened);

    // An edit and a new interview whose audio is still in memory, saved in place.
    Project edited = *opened.project;
    edited.tiles[3].text = QStringLiteral("corrigé");
    Interview added;
    added.id = 2;
    added.name = QStringLiteral("Nouveau");
    added.audioData = SharedBytes(noise(200000, 9));
    edited.interviews.append(added);
    SavedProjectFile saved;
    QString error;
    ASSERT_TRUE(writeProjectFile(edited, path, &error, &saved)) << error.toStdString();
    ASSERT_TRUE(saved.file);
    EXPECT_EQ(saved.file->identity(), ReadOnlyFile::identityOf(path));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("study.quorvel")});

    // Every audio now reads from the new file, at a block boundary so that a file system with
    // shared extents can share them the next time.
    ASSERT_TRUE(saved.rebase(edited));
    for (const Interview& in : edited.interviews) {
        SCOPED_TRACE(qPrintable(in.name));
        EXPECT_EQ(in.audioData->file(), saved.file);
        EXPECT_EQ(in.audioData->fileOffset() % AtomicWriteFile::blockSize, 0);
    }
    EXPECT_FALSE(saved.rebase(edited)) << "nothing left to move";

    const ProjectReadResult again = readProjectFile(path);
    ASSERT_TRUE(again) << again.error.toStdString();
    EXPECT_EQ(*again.project, edited);
    EXPECT_EQ(again.project->interviews[0].audioData, written.interviews[0].audioData);
    EXPECT_EQ(again.project->interviews[2].audioData, added.audioData);
}

TEST(ProjectFileReader, AFileShortenedWhileOpenFailsTheSaveAndLeavesTheFileAlone)
{
    const QString dir = test::freshDir();
    const QString path = dir + QStringLiteral("/study.quorvel");
    ASSERT_TRUE(writeProjectFile(projectWithAudio(2, 1 << 20), path));
    ProjectReadResult opened = readProjectFile(path);
    ASSERT_TRUE(opened);
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 100000), 0);

    QString error;
    const QString elsewhere = dir + QStringLiteral("/copy.quorvel");
    EXPECT_FALSE(writeProjectFile(*opened.project, elsewhere, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("changed on disk"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(elsewhere));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("study.quorvel")});

    // What no longer reads fails as such; the texts are all still there.
    EXPECT_FALSE(opened.project->interviews[1].audioData->readRange(0, 1 << 20));
    EXPECT_EQ(opened.project->tiles.size(), 100);
}

TEST(ProjectFileReader, ReadingAnythingButARegularFileFailsAtOnce)
{
    const QString dir = test::freshDir();
    const QString fifo = dir + QStringLiteral("/pipe.quorvel");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, dir}) {
        const ProjectReadResult r = readProjectFile(path);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("cannot open"))) << r.error.toStdString();
    }
}

TEST(ProjectFileReader, UnfinishedSavesAreRecognisedAndRemoved)
{
    const QString dir = test::freshDir();
    const QString path = dir + QStringLiteral("/study.quorvel");
    ASSERT_TRUE(writeProjectFile(projectWithAudio(1, 1000), path));
    const QStringList leftovers{QStringLiteral("study.quorvel.saving-Ab3dE9"), QStringLiteral("study.quorvel.saving-000000")};
    const QStringList kept{QStringLiteral("study.quorvel.backup"), QStringLiteral("study.quorvel.saving-toolong1"),
                           QStringLiteral("other.quorvel.saving-Ab3dE9"), QStringLiteral("study.quorvel.saving-ab.de9")};
    for (const QString& name : leftovers + kept)
        test::writeOldFile(dir + QLatin1Char('/') + name, "bplist00");

    EXPECT_EQ(AtomicWriteFile::removeStaleSiblings(path), leftovers.size());
    // Opening the project clears them as well.
    for (const QString& name : leftovers)
        test::writeOldFile(dir + QLatin1Char('/') + name, "bplist00");
    ASSERT_TRUE(readProjectFile(path));
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(dir + QLatin1Char('/') + name)) << name.toStdString();

    // The next writer clears them too, and one that a live writer holds is not a leftover.
    for (const QString& name : leftovers)
        test::writeOldFile(dir + QLatin1Char('/') + name, "bplist00");
    AtomicWriteFile live(path);
    ASSERT_TRUE(live.open());
    EXPECT_EQ(AtomicWriteFile::removeStaleSiblings(path), 0);
    QStringList expected = kept;
    expected << QStringLiteral("study.quorvel") << QFileInfo(live.siblingPath()).fileName();
    QStringList present = QDir(dir).entryList(QDir::Files);
    expected.sort();
    present.sort();
    EXPECT_EQ(present, expected);
    live.cancel();
    EXPECT_FALSE(QFile::exists(live.siblingPath()));
}

TEST(ProjectFileReader, SavesKeepTheFilesPermissionsOrTheOnesAskedFor)
{
    const QString dir = test::freshDir();
    const QString path = dir + QStringLiteral("/study.quorvel");
    ASSERT_TRUE(writeProjectFile(Project{}, path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(writeProjectFile(Project{}, path));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    const QString recovery = dir + QStringLiteral("/recovered.quorvel");
    ASSERT_TRUE(writeProjectFile(Project{}, recovery, nullptr, nullptr, 0600));
    ASSERT_EQ(::stat(QFile::encodeName(recovery).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A link to the project stays a link; the file it points at is replaced.
    const QString link = dir + QStringLiteral("/link.quorvel");
    ASSERT_TRUE(QFile::link(path, link));
    Project named;
    named.projectName = QStringLiteral("par le lien");
    ASSERT_TRUE(writeProjectFile(named, link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readProjectFile(path).project->projectName, named.projectName);
}

// One text stored once and put under every tile (the format lets any number of fields point at
// one object): the tiles share it in memory, and a file whose texts, every use counted, would
// fill memory many times over is refused before anything reads them out.
TEST(ProjectFileReader, OneTextUnderManyTilesIsSharedOrRefused)
{
    const QString text(1 << 20, u'x');
    struct Case {
        int tiles;
        bool refused;
    };
    const Case cases[] = {{16, false}, {500, true}, {2000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        Project project = projectWithAudio(1, 1000);
        for (int i = 0; i < c.tiles; ++i)
            project.tiles << Tile{.interviewId = 0, .start = i, .end = i + 1, .text = text};
        const QString path = test::freshDir() + QStringLiteral("/shared.quorvel");
        ASSERT_TRUE(writeProjectFile(project, path));
        ASSERT_LT(QFileInfo(path).size(), 2 << 20) << "the writer stores the text once";
        const ProjectReadResult read = readProjectFile(path);
        // The reader of bytes in memory counts alike and says the same.
        const ProjectReadResult inMemory = decodeProject(std::make_shared<const QByteArray>(test::readFile(path)));
        EXPECT_EQ(bool(inMemory), bool(read));
        EXPECT_EQ(inMemory.error, read.error);
        if (c.refused) {
            EXPECT_FALSE(read);
            EXPECT_TRUE(read.error.startsWith(QStringLiteral("its texts would fill more than"))) << read.error.toStdString();
        } else {
            ASSERT_TRUE(read) << read.error.toStdString();
            ASSERT_EQ(read.project->tiles.size(), project.tiles.size());
            EXPECT_EQ(read.project->tiles.last().text, text);
            const Tile& firstOfThem = read.project->tiles.at(project.tiles.size() - c.tiles);
            EXPECT_EQ(firstOfThem.text.constData(), read.project->tiles.last().text.constData());
        }
    }
}

// A program killed while it held the project's lock leaves the lock (and, killed while it took
// over a stale one, the guard of that) beside the project. Opening the project removes them;
// the lock of a live program stays.
TEST(ProjectFileReader, LocksOfKilledProgramsAreRemovedOnOpening)
{
    const QString dir = test::freshDir();
    const QString path = dir + QStringLiteral("/study.quorvel");
    ASSERT_TRUE(writeProjectFile(projectWithAudio(1, 1000), path));
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    // QLockFile's format: process, program, host, machine.
    const QByteArray staleLock = QByteArray::number(pid) + "\nquorvel-cli\n"
                               + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n';
    for (const QString& name : {ProjectLock::pathFor(path), ProjectLock::pathFor(path) + QStringLiteral(".rmlock")})
        test::writeOldFile(name, staleLock);

    ASSERT_TRUE(readProjectFile(path));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("study.quorvel")});

    const ProjectLock::Attempt live = ProjectLock::take(path);
    ASSERT_TRUE(live.lock);
    ASSERT_TRUE(readProjectFile(path));
    EXPECT_TRUE(QFile::exists(ProjectLock::pathFor(path)));
}
