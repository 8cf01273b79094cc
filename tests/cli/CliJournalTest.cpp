#include "document/EditJournal.h"
#include "document/ProjectFile.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// The unsaved changes the application keeps beside a project, as quorvel-cli meets them: the
// reading commands show them without touching anything, `add` saves them with its interview and
// then removes the journal, and a journal of another version of the file is never applied nor
// lost.

using namespace quorvel;

namespace {

const QString kCli = QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli");

struct ProjectWithJournal {
    QString dir = test::freshDir(QStringLiteral("cli-journal"));
    QString path = QDir(dir).filePath(QStringLiteral("Study.quorvel"));
    QString journalPath = EditJournal::pathFor(path);
    QByteArray fileBytes;

    ProjectWithJournal()
    {
        Project p;
        p.client = QStringLiteral("Saved client");
        p.tiles.append(Tile{.start = 0, .text = QStringLiteral("saved text")});
        SavedProjectFile saved;
        EXPECT_TRUE(writeProjectFile(p, path, nullptr, &saved));
        fileBytes = test::readFile(path);
        // As the application leaves it when it is killed: changes in the journal only.
        EditJournal journal;
        journal.start(path, saved.file, p);
        p.client = QStringLiteral("Unsaved client");
        p.tiles[0].text = QStringLiteral("unsaved text");
        journal.record(p);
        journal.stop(false);
    }
};

QStringList journalsIn(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("*.journal*")}, QDir::Files);
}

} // namespace

TEST(CliJournal, ReadingCommandsShowTheUnsavedChangesAndAddSavesThem)
{
    ProjectWithJournal p;
    const auto dump = test::runProcess(kCli, {QStringLiteral("dump"), p.path});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    EXPECT_TRUE(dump.out.contains("\"client\": \"Unsaved client\"")) << dump.out.toStdString();
    EXPECT_TRUE(dump.out.contains("unsaved text"));
    EXPECT_TRUE(dump.err.contains("unsaved changes from")) << dump.err.toStdString();
    EXPECT_FALSE(dump.err.contains("unsaved text")) << "no content in the message";

    const QString out = QDir(p.dir).filePath(QStringLiteral("out.txt"));
    const auto exported = test::runProcess(kCli, {QStringLiteral("export"), p.path, out});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(test::readFile(out).contains("unsaved text"));
    EXPECT_EQ(test::readFile(p.path), p.fileBytes);
    EXPECT_EQ(journalsIn(p.dir), QStringList{QStringLiteral("Study.quorvel.journal")});

    const auto add = test::runProcess(kCli, {QStringLiteral("add"), p.path, test::fixturePath(QStringLiteral("interview-fr.docx")),
                                             QStringLiteral("--name"), QStringLiteral("Word")});
    ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
    const ProjectReadResult saved = readProjectFile(p.path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.project->client, QStringLiteral("Unsaved client"));
    EXPECT_EQ(saved.project->tiles.at(0).text, QStringLiteral("unsaved text"));
    EXPECT_EQ(saved.project->interviews.size(), 1);
    EXPECT_TRUE(journalsIn(p.dir).isEmpty()) << "its changes are in the file now";
}

TEST(CliJournal, AJournalOfAnotherVersionIsNeitherAppliedNorLost)
{
    ProjectWithJournal p;
    // Another program saved the project since the journal was written.
    Project theirs;
    theirs.client = QStringLiteral("Their client, a longer one");
    ASSERT_TRUE(writeProjectFile(theirs, p.path));
    const QByteArray journal = test::readFile(p.journalPath);

    const auto dump = test::runProcess(kCli, {QStringLiteral("dump"), p.path});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    EXPECT_TRUE(dump.out.contains("Their client")) << dump.out.toStdString();
    EXPECT_TRUE(dump.err.contains("not included")) << dump.err.toStdString();
    EXPECT_EQ(journalsIn(p.dir), QStringList{QStringLiteral("Study.quorvel.journal")});

    const auto add = test::runProcess(kCli, {QStringLiteral("add"), p.path, test::fixturePath(QStringLiteral("interview-fr.docx")),
                                             QStringLiteral("--name"), QStringLiteral("Word")});
    ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
    EXPECT_TRUE(add.err.contains("kept in Study.quorvel.journal-")) << add.err.toStdString();
    EXPECT_EQ(readProjectFile(p.path).project->client, QStringLiteral("Their client, a longer one"));
    const QStringList kept = journalsIn(p.dir);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith(QStringLiteral("Study.quorvel.journal-")));
    EXPECT_EQ(test::readFile(QDir(p.dir).filePath(kept[0])), journal);
}
