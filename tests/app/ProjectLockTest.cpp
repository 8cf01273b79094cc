#include "app/AppFakes.h"
#include "app/DocumentController.h"
#include "document/EditJournal.h"
#include "document/ProjectFile.h"
#include "document/ProjectLock.h"
#include "support/ChildTestProgram.h"
#include "support/TestSupport.h"
#include "ui/DocumentWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

// Two programs open the same project: the second is told who has it and chooses; once the
// first has died, its lock is taken over without a word.

using namespace quorvel;
using namespace quorvel::test;

namespace {

const char* const holderEnv = "QUORVEL_LOCK_HOLDER_PROJECT";

Project study()
{
    Project p;
    p.client = QStringLiteral("Acme");
    Interview alice;
    alice.id = 0;
    alice.name = QStringLiteral("Alice");
    alice.audioData = SharedBytes(QByteArray(40000, '\x03'));
    p.interviews.append(alice);
    p.lastID = 0;
    p.tiles.append(Tile{.interviewId = 0, .start = 0, .end = 90, .text = QStringLiteral("Bonjour")});
    return p;
}

} // namespace

// Not a test of its own: the first program of the test below. It opens the project in the real
// document controller, says so, and waits to be killed.
TEST(ProjectLockChild, OpensTheProjectThenWaitsToBeKilled)
{
    const QString path = qEnvironmentVariable(holderEnv);
    if (path.isEmpty())
        GTEST_SKIP() << "run by ProjectLock.ASecondProgramIsToldWhoHasTheProject";
    InstalledFakes fakes;
    DocumentController c;
    c.setAutosaveDelay(600000);
    DocumentSession* s = openAndWait(c, path);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->holdsLock());
    std::printf("OPEN\n");
    std::fflush(stdout);
    QTest::qWait(600000);
}

TEST(ProjectLock, ASecondProgramIsToldWhoHasTheProject)
{
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/study.quorvel");
    ASSERT_TRUE(writeProjectFile(study(), path));
    ChildTestProgram holder(QStringLiteral("ProjectLockChild.*"), {{QString::fromLatin1(holderEnv), path}});
    ASSERT_TRUE(holder.waitToSay("OPEN")) << holder.errors();
    const QString owner = QStringLiteral("(process %1 on %2)").arg(holder.processId()).arg(QSysInfo::machineHostName());

    const struct {
        ProjectInUseChoice choice;
        const char* name;
    } cases[] = {
        {ProjectInUseChoice::Cancel, "cancel"},
        {ProjectInUseChoice::OpenReadOnly, "read-only"},
        {ProjectInUseChoice::OpenAnyway, "anyway"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledFakes fakes;
        DocumentController controller;
        controller.setAutosaveDelay(20);
        QStringList asked;
        controller.setInUseQuestion([&](const QString& fileName, const QString& who) {
            asked << fileName + QStringLiteral(" | ") + who;
            return c.choice;
        });
        DocumentSession* s = openAndWait(controller, path);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].startsWith(QStringLiteral("study.quorvel | "))) << asked[0].toStdString();
        EXPECT_TRUE(asked[0].endsWith(owner)) << asked[0].toStdString();
        switch (c.choice) {
        case ProjectInUseChoice::Cancel:
            EXPECT_EQ(s, nullptr);
            EXPECT_TRUE(controller.documents().isEmpty());
            break;
        case ProjectInUseChoice::OpenReadOnly: {
            ASSERT_NE(s, nullptr);
            EXPECT_TRUE(s->isReadOnly());
            const QByteArray before = readFile(path);
            s->content()->toggleStar(0);
            QTest::qWait(400);
            EXPECT_EQ(readFile(path), before) << "never written in place";
            EXPECT_FALSE(QFileInfo::exists(EditJournal::pathFor(path)));
            // Closing asks before the changes go; Cancel keeps the window.
            EXPECT_FALSE(controller.windowFor(s)->close());
            ASSERT_EQ(fakes.alerts.confirmations.size(), 1u);
            EXPECT_EQ(fakes.alerts.confirmations[0].first, QStringLiteral("Close “study” without saving your changes?"));
            // Save goes to another file, which the document then edits as its own.
            const QString mine = dir + QStringLiteral("/mine.quorvel");
            fakes.panels.nextSave = mine;
            ASSERT_TRUE(controller.saveDocument(s));
            ASSERT_TRUE(waitUntil([&] { return !s->isWriting() && QFileInfo::exists(mine); }));
            EXPECT_TRUE(readBack(mine).tiles[0].starred);
            EXPECT_FALSE(readBack(path).tiles[0].starred);
            EXPECT_FALSE(s->isReadOnly());
            EXPECT_TRUE(s->holdsLock());
            EXPECT_TRUE(controller.windowFor(s)->close());
            break;
        }
        case ProjectInUseChoice::OpenAnyway:
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(s->isReadOnly());
            EXPECT_FALSE(s->holdsLock());
            s->content()->toggleStar(0);
            ASSERT_TRUE(waitUntil([&] { return readBack(path).tiles[0].starred; }));
            EXPECT_TRUE(controller.windowFor(s)->close());
            break;
        }
    }

    // The command line adds to a project a window has open (the window merges it when it next
    // saves), and says so.
    const ProcessResult cli = runProcess(QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli"),
                                         {QStringLiteral("add"), path, fixturePath(QStringLiteral("interview-fr.docx")),
                                          QStringLiteral("--name"), QStringLiteral("Bruno")});
    ASSERT_TRUE(cli.started);
    EXPECT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(cli.err).contains(QStringLiteral("is open in"))) << cli.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(cli.err).contains(owner)) << cli.err.toStdString();
    EXPECT_EQ(readBack(path).interviews.size(), 2);

    // The first program dies without a word: its lock is stale, and taken over without a question.
    ASSERT_TRUE(holder.killHard());
    InstalledFakes fakes;
    DocumentController controller;
    int asked = 0;
    controller.setInUseQuestion([&](const QString&, const QString&) {
        ++asked;
        return ProjectInUseChoice::Cancel;
    });
    DocumentSession* s = openAndWait(controller, path);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(s->holdsLock());
    const std::optional<ProjectLock::Owner> now = ProjectLock::ownerOf(path);
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->pid, QCoreApplication::applicationPid());
    EXPECT_TRUE(fakes.quiet());
    controller.windowFor(s)->close();
}
