#include "app/AppFakes.h"
#include "app/DocumentController.h"
#include "document/ProjectFile.h"
#include "support/TestSupport.h"
#include "ui/DocumentWindow.h"

#include <QFileInfo>

#include <gtest/gtest.h>

// The window has unsaved edits while another program (the real quorvel-cli) adds an interview
// to the same file; then the window saves, by the user's Save, the idle autosave or closing.
// Merge, the default answer, keeps both.

using namespace quorvel;
using namespace quorvel::test;

namespace {

Project startingProject()
{
    Project p;
    p.client = QStringLiteral("Acme");
    p.projectName = QStringLiteral("study");
    p.lastID = 0;
    Interview i;
    i.id = 0;
    i.name = QStringLiteral("Alice");
    i.audioData = SharedBytes(QByteArray(50000, '\x05'));
    p.interviews.append(i);
    p.tiles.append(Tile{.interviewId = 0, .start = 150, .end = 325, .text = QStringLiteral("Bonjour")});
    p.tiles.append(Tile{.interviewId = 0, .start = 400, .end = 500, .text = QStringLiteral("mal entendu")});
    return p;
}

// My edits, as the window makes them: each with its undo step.
void editAsTheUserDoes(DocumentSession& s)
{
    s.content()->toggleStar(0);
    s.content()->updateText(1, QStringLiteral("bien entendu"));
}

TEST(DocumentMerge, TheOtherProgramsInterviewAndMyEditsBothReachTheFile)
{
    enum class Trigger { Save, Autosave, Close };
    for (const Trigger trigger : {Trigger::Save, Trigger::Autosave, Trigger::Close}) {
        SCOPED_TRACE(int(trigger));
        InstalledFakes fakes;
        const QString path = freshDir() + QStringLiteral("/study.quorvel");
        ASSERT_TRUE(writeProjectFile(startingProject(), path));
        DocumentController c;
        c.setAutosaveDelay(trigger == Trigger::Autosave ? 50 : 3600 * 1000);
        int asked = 0;
        c.setChangedOnDiskQuestion([&](DocumentSession&, const QStringList& unreadable) {
            ++asked;
            EXPECT_TRUE(unreadable.isEmpty());
            return ChangedOnDiskChoice::Merge;
        });
        DocumentSession* s = openAndWait(c, path);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));
        // With the autosave held back until the other program has written.
        const bool autosave = trigger == Trigger::Autosave;
        if (autosave)
            s->setJournalledAutosaveDelay(3600 * 1000);
        editAsTheUserDoes(*s);

        const ProcessResult cli = runProcess(QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli"),
                                             {QStringLiteral("add"), path, fixturePath(QStringLiteral("interview-fr.docx")),
                                              QStringLiteral("--name"), QStringLiteral("Bruno")});
        ASSERT_TRUE(cli.started);
        ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
        ASSERT_EQ(readBack(path).interviews.size(), 2);

        switch (trigger) {
        case Trigger::Save:
            c.saveDocument(s);
            break;
        case Trigger::Autosave:
            s->setJournalledAutosaveDelay(50);
            s->setAutosaveDelay(50);
            s->autosave([](const QString&) {});
            break;
        case Trigger::Close:
            c.windowFor(s)->close();
            break;
        }
        ASSERT_TRUE(waitUntil([&] { return asked == 1 && readBack(path).tiles.size() > 2 && readBack(path).tiles[0].starred; }));
        if (trigger != Trigger::Close) {
            ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));
        }

        const Project saved = readBack(path);
        ASSERT_EQ(saved.interviews.size(), 2);
        EXPECT_EQ(saved.interviews[0].name, QStringLiteral("Alice"));
        EXPECT_EQ(saved.interviews[0].audioData->toByteArray(), QByteArray(50000, '\x05'));
        EXPECT_EQ(saved.interviews[1].name, QStringLiteral("Bruno"));
        EXPECT_EQ(saved.interviews[1].textData->toByteArray(), readFile(fixturePath(QStringLiteral("interview-fr.docx"))));
        EXPECT_TRUE(saved.tiles[0].starred);
        EXPECT_EQ(saved.tiles[1].text, QStringLiteral("bien entendu"));
        for (const Tile& t : saved.tiles.mid(2))
            EXPECT_EQ(t.interviewId, saved.interviews[1].id);
        EXPECT_TRUE(fakes.alerts.alerts.empty());
        if (trigger != Trigger::Close) {
            // The window shows the merged project and goes on saving in place without asking.
            EXPECT_EQ(s->content()->project()->interviews.size(), 2);
            s->content()->toggleStar(1);
            c.saveDocument(s);
            ASSERT_TRUE(waitUntil([&] { return !s->isWriting() && readBack(path).tiles[1].starred; }));
            EXPECT_EQ(asked, 1);
        }
        for (DocumentSession* open : c.documents())
            c.windowFor(open)->close();
    }
}

// They removed the tile I corrected: the rest is merged, my whole version is kept beside the
// project, and the alert names what could not be merged.
TEST(DocumentMerge, WhatCannotBeMergedIsNamedAndKept)
{
    InstalledFakes fakes;
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/study.quorvel");
    ASSERT_TRUE(writeProjectFile(startingProject(), path));
    DocumentController c;
    c.setAutosaveDelay(3600 * 1000);
    c.setChangedOnDiskQuestion([&](DocumentSession&, const QStringList&) { return ChangedOnDiskChoice::Merge; });
    DocumentSession* s = openAndWait(c, path);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));
    editAsTheUserDoes(*s);

    Project theirs = startingProject();
    theirs.tiles.removeAt(1);
    theirs.client = QStringLiteral("Theirs");
    ASSERT_TRUE(writeProjectFile(theirs, path));
    c.saveDocument(s);
    ASSERT_TRUE(waitUntil([&] { return !fakes.alerts.alerts.empty() && !s->isWriting(); }));

    const Project saved = readBack(path);
    EXPECT_EQ(saved.client, QStringLiteral("Theirs"));
    ASSERT_EQ(saved.tiles.size(), 1);
    EXPECT_TRUE(saved.tiles[0].starred);
    const QString copy = dir + QStringLiteral("/study (my changes).quorvel");
    EXPECT_EQ(readBack(copy).tiles.value(1).text, QStringLiteral("bien entendu"));
    ASSERT_EQ(fakes.alerts.alerts.size(), 1u);
    EXPECT_TRUE(fakes.alerts.alerts[0].second.contains(QStringLiteral("“Alice” at 00:00:04")));
    EXPECT_TRUE(fakes.alerts.alerts[0].second.contains(QStringLiteral("study (my changes).quorvel")));
    c.windowFor(s)->close();
}

} // namespace
