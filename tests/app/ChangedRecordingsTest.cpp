#include "app/AppFakes.h"
#include "app/DocumentController.h"
#include "document/ProjectFile.h"
#include "support/TestSupport.h"
#include "ui/DocumentWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// The window reads each recording from the project file only when it needs it. Another program
// then changes that file under it, and the user saves: in place (after the changed-file
// question) and with Save As. What is saved is the recording or nothing, never other bytes.

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QByteArray aliceAudio(70000, '\x07');
const QByteArray brunoAudio(50000, '\x09');

Project twoInterviews(const QByteArray& alice, const QByteArray& bruno, const QString& client)
{
    Project p;
    p.client = client;
    p.lastID = 1;
    for (const auto& [id, name, audio] : {std::tuple{0, QStringLiteral("Alice"), alice}, std::tuple{1, QStringLiteral("Bruno"), bruno}}) {
        Interview i;
        i.id = id;
        i.name = name;
        i.audioData = SharedBytes(audio);
        p.interviews.append(i);
        p.tiles.append(Tile{.interviewId = id, .start = 100, .end = 300, .text = QStringLiteral("Bonjour %1").arg(name)});
    }
    return p;
}

enum class Change { RenamedOver, RewrittenInPlace, Zeroed, Truncated };

// What the other program leaves under the name.
void change(Change how, const QString& path, const QString& dir)
{
    const QString other = dir + QStringLiteral("/other-version.quorvel");
    ASSERT_TRUE(writeProjectFile(twoInterviews(QByteArray(70000, '\x01'), QByteArray(50000, '\x02'), QStringLiteral("Theirs")), other));
    QFile file(path);
    switch (how) {
    case Change::RenamedOver:
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::rename(other, path));
        return;
    case Change::RewrittenInPlace: // as cp does: the same file, truncated and written anew
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(readFile(other)), QFileInfo(other).size());
        return;
    case Change::Zeroed: // the same size, every byte zero
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(file.size(), '\0')), file.size());
        return;
    case Change::Truncated:
        ASSERT_TRUE(file.resize(1000));
        return;
    }
}

} // namespace

TEST(ChangedRecordings, ASaveNeverWritesBytesThatAreNoLongerTheRecordings)
{
    const struct {
        Change change;
        const char* name;
        bool recordingsIntact; // the file held open still has them
    } cases[] = {
        {Change::RenamedOver, "renamed over", true},
        {Change::RewrittenInPlace, "rewritten in place", false},
        {Change::Zeroed, "zeroed", false},
        {Change::Truncated, "truncated", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledFakes fakes;
        const QString dir = freshDir();
        const QString path = dir + QStringLiteral("/study.quorvel");
        ASSERT_TRUE(writeProjectFile(twoInterviews(aliceAudio, brunoAudio, QStringLiteral("Mine")), path));
        // Written long ago, as a project usually is: a write in place cannot fall in the same
        // tick of the clock.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        old.close();

        DocumentController controller;
        controller.setAutosaveDelay(3600 * 1000);
        int asked = 0;
        QStringList unreadable;
        controller.setChangedOnDiskQuestion([&](DocumentSession&, const QStringList& names) {
            ++asked;
            unreadable = names;
            return ChangedOnDiskChoice::KeepMine;
        });
        DocumentSession* s = openAndWait(controller, path);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));
        s->content()->toggleStar(0);

        change(c.change, path, dir);
        const QByteArray theirs = readFile(path);

        // Save: the question names the recordings that are gone, and "Keep My Version" writes
        // only when none is.
        controller.saveDocument(s);
        ASSERT_TRUE(waitUntil([&] { return asked == 1 && !s->isWriting(); }));
        if (c.recordingsIntact) {
            EXPECT_TRUE(unreadable.isEmpty());
            const ProjectReadResult saved = readProjectFile(path);
            ASSERT_TRUE(saved) << saved.error.toStdString();
            EXPECT_EQ(saved.project->client, QStringLiteral("Mine"));
            EXPECT_TRUE(saved.project->tiles[0].starred);
            EXPECT_EQ(saved.project->interviews[0].audioData->toByteArray(), aliceAudio);
            EXPECT_EQ(saved.project->interviews[1].audioData->toByteArray(), brunoAudio);
        } else {
            EXPECT_EQ(unreadable, (QStringList{QStringLiteral("Alice"), QStringLiteral("Bruno")}));
            EXPECT_EQ(readFile(path), theirs);
        }

        // Save As: the copy has the recordings, or the save stops and says whose are gone.
        const QString elsewhere = dir + QStringLiteral("/elsewhere.quorvel");
        fakes.panels.nextSave = elsewhere;
        ASSERT_TRUE(controller.saveDocumentAs(s));
        ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));
        if (c.recordingsIntact) {
            const ProjectReadResult copy = readProjectFile(elsewhere);
            ASSERT_TRUE(copy) << copy.error.toStdString();
            EXPECT_EQ(copy.project->interviews[0].audioData->toByteArray(), aliceAudio);
            EXPECT_EQ(copy.project->interviews[1].audioData->toByteArray(), brunoAudio);
            EXPECT_TRUE(fakes.quiet());
        } else {
            EXPECT_FALSE(QFileInfo::exists(elsewhere));
            EXPECT_EQ(s->filePath(), QFileInfo(path).absoluteFilePath());
            ASSERT_EQ(fakes.alerts.alerts.size(), 1u);
            EXPECT_EQ(fakes.alerts.alerts[0].first, QStringLiteral("The document “study” could not be saved."));
            EXPECT_TRUE(fakes.alerts.alerts[0].second.contains(QStringLiteral("“Alice” and “Bruno”")))
                << fakes.alerts.alerts[0].second.toStdString();
            EXPECT_EQ(readFile(path), theirs);
            // Nothing half-written is left beside it either.
            EXPECT_TRUE(QDir(dir).entryList({QStringLiteral("*saving*")}, QDir::Files | QDir::Hidden).isEmpty());
        }
        for (DocumentSession* open : controller.documents()) {
            open->setAside();
            controller.windowFor(open)->close();
        }
    }
}
