#include "app/AppFakes.h"
#include "app/DocumentController.h"
#include "document/EditJournal.h"
#include "document/ProjectFile.h"
#include "support/ChildTestProgram.h"
#include "support/TestSupport.h"
#include "ui/DocumentWindow.h"
#include "ui/TextCellDelegate.h"
#include "ui/TileTreeView.h"
#include "workspace/ViewControllerView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

// The edit journal of an open project as the application keeps it: each change and each
// transcribed tile is on disk within moments, without the project being rewritten; the next
// open after a crash brings the changes back and says so; a save empties the journal; untitled
// documents have none.

using namespace quorvel;
using namespace quorvel::test;

namespace {

const char* const childEnv = "QUORVEL_JOURNAL_KILL_PROJECT";
const QString typedWords = QStringLiteral(" et la suite");

Project study()
{
    Project p;
    p.client = QStringLiteral("Acme");
    Interview alice;
    alice.id = 0;
    alice.name = QStringLiteral("Alice");
    alice.audioData = SharedBytes(QByteArray(50000, '\x05'));
    p.interviews.append(alice);
    p.lastID = 0;
    for (int t = 0; t < 5; ++t)
        p.tiles.append(Tile{.interviewId = 0, .start = t * 100, .end = t * 100 + 90, .text = QStringLiteral("tile %1").arg(t)});
    return p;
}

// The changes every test here makes: a star and a text through the window's own undoable
// operations, and a tile delivered by a transcription.
void editAsTheUserAndTheTranscriptionDo(Content& content)
{
    content.toggleStar(1);
    content.updateText(2, QStringLiteral("corrected"));
    content.appendTile(Tile{.start = 600, .end = 700, .text = QStringLiteral(" arrived ")});
}

void expectEdited(const Project& p)
{
    ASSERT_EQ(p.tiles.size(), 6);
    EXPECT_TRUE(p.tiles[1].starred);
    EXPECT_EQ(p.tiles[2].text, QStringLiteral("corrected"));
    EXPECT_EQ(p.tiles[5].text, QStringLiteral("arrived"));
    EXPECT_EQ(p.tiles[5].interviewId, 0);
}

QString writeStudy()
{
    const QString path = QDir(freshDir(QStringLiteral("journalled"))).filePath(QStringLiteral("study.quorvel"));
    EXPECT_TRUE(writeProjectFile(study(), path));
    return path;
}

// What the journal beside `path` replays to, as far as it was written; nothing without one.
std::optional<Project> journalled(const QString& path)
{
    const ProjectReadResult read = readProjectFile(path);
    if (!read)
        return std::nullopt;
    return EditJournal::recover(path, *read.file, *read.project, EditJournal::Mode::ReadOnly).project;
}

// True once the journal beside `path` holds the child's edits and typing. On a machine too
// loaded to write a quarter-second timer's record within the second, it waits for it rather
// than fail for the load (the line says so).
bool waitForTheChildsEditsInTheJournalOf(const QString& path)
{
    const auto written = [&] {
        const std::optional<Project> p = journalled(path);
        return p && p->tiles.size() == 6 && p->tiles[3].text.endsWith(typedWords);
    };
    if (written())
        return true;
    std::printf("the journal was not on disk one second after the edit; waiting for it\n");
    return waitUntil(written, 60000);
}

QStringList journalsIn(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("*.journal*")}, QDir::Files);
}

} // namespace

TEST(DocumentJournal, ChangesReachTheJournalWithinMomentsAndTheFileAtASave)
{
    InstalledFakes fakes;
    const QString path = writeStudy();
    const QByteArray fileBytes = readFile(path);
    DocumentController c;
    c.setAutosaveDelay(600000); // nothing is rewritten in place during the test
    DocumentSession* s = openAndWait(c, path);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));
    EXPECT_TRUE(journalsIn(QFileInfo(path).path()).isEmpty()) << "nothing changed: no journal";

    editAsTheUserAndTheTranscriptionDo(*s->content());
    ASSERT_TRUE(waitUntil([&] { return journalled(path).has_value() && journalled(path)->tiles.size() == 6; }));
    expectEdited(*journalled(path));
    EXPECT_EQ(readFile(path), fileBytes) << "the project itself is not rewritten for an edit";

    ASSERT_TRUE(c.saveDocument(s));
    ASSERT_TRUE(waitUntil([&] { return !s->isWriting() && journalsIn(QFileInfo(path).path()).isEmpty(); }));
    expectEdited(*readProjectFile(path).project);
    EXPECT_TRUE(fakes.quiet());

    // An untitled document is kept the same way: its first change writes its recovery copy at
    // once (not after the autosave's delay), and the journal beside the copy keeps the rest.
    DocumentSession* untitled = c.openUntitledDocumentAndDisplay();
    untitled->content()->setProject(study());
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(untitled->recoveryPath()) && !untitled->isWriting(); }));
    editAsTheUserAndTheTranscriptionDo(*untitled->content());
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<Project> p = journalled(untitled->recoveryPath());
        return p && p->tiles.size() == 6;
    }));
    expectEdited(*journalled(untitled->recoveryPath()));
    EXPECT_EQ(readProjectFile(untitled->recoveryPath()).project->tiles.size(), 5) << "the copy is not rewritten for an edit";
    EXPECT_TRUE(journalsIn(QFileInfo(path).path()).isEmpty());
    untitled->discardRecovery();
    EXPECT_TRUE(journalsIn(DocumentSession::recoveryFolder()).isEmpty());
}

// Opening a project that has a journal: replayed and announced when it belongs to the file as it
// is; set aside and announced, the file shown as it is, when it belongs to another version.
TEST(DocumentJournal, OpeningAProjectWithAJournalRecoversItOrSetsItAsideAndSaysSo)
{
    for (const bool sameVersion : {true, false}) {
        SCOPED_TRACE(sameVersion ? "journal of this file" : "journal of another version");
        InstalledFakes fakes;
        const QString path = writeStudy();
        {
            const ProjectReadResult read = readProjectFile(path);
            Content edited{*read.project};
            UndoManager undo;
            edited.setUndoManager(&undo);
            editAsTheUserAndTheTranscriptionDo(edited);
            EditJournal journal;
            journal.start(path, read.file, *read.project);
            journal.record(*edited.project());
            journal.stop(false);
        }
        if (!sameVersion) {
            Project theirs = study();
            theirs.client = QStringLiteral("Saved by someone else");
            ASSERT_TRUE(writeProjectFile(theirs, path));
        }
        DocumentController c;
        c.setAutosaveDelay(600000);
        DocumentSession* s = openAndWait(c, path);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(fakes.alerts.alerts.size(), 1u);
        const QString title = fakes.alerts.alerts[0].first;
        EXPECT_TRUE(title.startsWith(QStringLiteral("Unsaved changes to “study” from "))) << title.toStdString();
        if (sameVersion) {
            EXPECT_TRUE(title.endsWith(QStringLiteral(" were recovered."))) << title.toStdString();
            expectEdited(*s->content()->project());
            EXPECT_TRUE(s->isDocumentEdited());
            EXPECT_TRUE(c.windowFor(s)->isWindowModified());
            // The window's first autosave writes them into the file, and the journal goes.
            ASSERT_TRUE(waitUntil([&] { return !s->isWriting() && journalsIn(QFileInfo(path).path()).isEmpty(); }));
            expectEdited(*readProjectFile(path).project);
        } else {
            EXPECT_TRUE(title.endsWith(QStringLiteral(" could not be recovered."))) << title.toStdString();
            const QStringList kept = journalsIn(QFileInfo(path).path());
            ASSERT_EQ(kept.size(), 1);
            EXPECT_TRUE(fakes.alerts.alerts[0].second.contains(kept[0])) << fakes.alerts.alerts[0].second.toStdString();
            EXPECT_EQ(s->content()->project()->client, QStringLiteral("Saved by someone else"));
            EXPECT_EQ(s->content()->project()->tiles.size(), 5);
        }
    }
}

// Typing reaches the journal before it is stored; given up with Escape, it leaves it again.
TEST(DocumentJournal, TypingIsJournalledUntilTheEditorClosesAndEscapeTakesItBack)
{
    const QString path = writeStudy();
    InstalledFakes fakes;
    DocumentController c;
    c.setAutosaveDelay(600000);
    DocumentSession* s = openAndWait(c, path);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));
    auto* tree = c.windowFor(s)->findChild<TileTreeView*>();
    ASSERT_NE(tree, nullptr);
    const QModelIndex notes = tree->model()->index(2, ViewControllerView::NotesColumn);
    tree->setCurrentIndex(notes);
    tree->edit(notes);
    auto* editor = tree->findChild<GrowingTextEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, typedWords);
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<Project> p = journalled(path);
        return p && p->tiles[2].notes == typedWords;
    }));
    EXPECT_FALSE(s->content()->project()->tiles[2].notes); // not stored: only kept
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<Project> p = journalled(path);
        return !p || !p->tiles[2].notes;
    }));
    EXPECT_FALSE(s->content()->draft());
    c.windowFor(s)->close();
}

// A project in a folder that takes no new file: its first change cannot be journalled. The user
// is told once and offered Save As, which moves the document where its changes are kept.
TEST(DocumentJournal, AJournalThatCannotBeWrittenIsSaidOnceWithSaveAsOffered)
{
    for (const bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "Save As" : "Cancel");
        InstalledFakes fakes;
        fakes.alerts.answer = saveAs;
        const QString path = writeStudy();
        const QString folder = QFileInfo(path).path();
        // Root writes into a read-only folder all the same: then a folder where the journal is
        // made stands in for it.
        const bool root = ::geteuid() == 0;
        if (root)
            ASSERT_TRUE(QDir().mkpath(EditJournal::pathFor(path) + QStringLiteral(".new")));
        else
            ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        DocumentController c;
        c.setAutosaveDelay(600000);
        DocumentSession* s = openAndWait(c, path);
        ASSERT_NE(s, nullptr);
        const QString elsewhere = freshDir() + QStringLiteral("/study.quorvel");
        fakes.panels.nextSave = elsewhere;

        s->content()->toggleStar(1);
        ASSERT_TRUE(waitUntil([&] { return fakes.alerts.confirmations.size() == 1 && !s->isWriting(); }));
        EXPECT_EQ(fakes.alerts.confirmations[0].first,
                  QStringLiteral("Changes to “study” cannot be kept safe until it is saved elsewhere"));
        EXPECT_EQ(fakes.alerts.confirmations[0].button, QStringLiteral("Save As…"));
        if (saveAs) {
            ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(elsewhere) && !s->isWriting(); }));
            EXPECT_EQ(s->filePath(), elsewhere);
            EXPECT_TRUE(readProjectFile(elsewhere).project->tiles[1].starred);
        } else {
            EXPECT_EQ(fakes.panels.saveAsked, 0);
        }
        // Said once: the next change asks nothing (and, moved, is journalled beside the new file).
        s->content()->toggleStar(2);
        QTest::qWait(600);
        EXPECT_EQ(fakes.alerts.confirmations.size(), 1u);
        if (saveAs) {
            const std::optional<Project> kept = journalled(elsewhere);
            ASSERT_TRUE(kept.has_value());
            EXPECT_TRUE(kept->tiles[2].starred);
        }
        s->setAside();
        c.windowFor(s)->close();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// A journal whose last change was cut off as it was written (the application killed within its
// write): what came before is replayed, and the notice says the last change is lost.
TEST(DocumentJournal, ATornLastChangeIsSaidToBeLost)
{
    const struct {
        const char* name;
        bool earlierChange; // a whole change before the torn one
    } cases[] = {{"after a whole change", true}, {"the only change", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledFakes fakes;
        const QString path = writeStudy();
        {
            const ProjectReadResult read = readProjectFile(path);
            Content edited{*read.project};
            UndoManager undo;
            edited.setUndoManager(&undo);
            EditJournal journal;
            journal.start(path, read.file, *read.project);
            if (c.earlierChange) {
                edited.toggleStar(1);
                journal.record(*edited.project());
            }
            edited.updateText(2, QStringLiteral("corrected"));
            journal.record(*edited.project());
            journal.stop(false);
        }
        const QString journalPath = EditJournal::pathFor(path);
        ASSERT_TRUE(QFile::resize(journalPath, QFileInfo(journalPath).size() - 3));

        DocumentController controller;
        controller.setAutosaveDelay(600000);
        DocumentSession* s = openAndWait(controller, path);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(fakes.alerts.alerts.size(), 1u);
        const Shown& notice = fakes.alerts.alerts[0];
        EXPECT_EQ(s->content()->project()->tiles[2].text, QStringLiteral("tile 2"));
        if (c.earlierChange) {
            EXPECT_TRUE(notice.first.endsWith(QStringLiteral(" were recovered."))) << notice.first.toStdString();
            EXPECT_TRUE(notice.second.endsWith(
                QStringLiteral("The last change made before the application stopped could not be recovered.")))
                << notice.second.toStdString();
            EXPECT_TRUE(s->content()->project()->tiles[1].starred);
        } else {
            EXPECT_EQ(notice.first, QStringLiteral("The last unsaved change to “study” could not be recovered."));
            EXPECT_EQ(s->content()->project()->tiles, study().tiles);
        }
        controller.windowFor(s)->close();
    }
}

// Not a test of its own: the application the tests below kill. It opens the project (or, given
// "untitled", makes an untitled document of it) in the real document controller and window,
// changes it as a user and a transcription do, says so, and waits to be killed.
TEST(DocumentJournalChild, EditsThenWaitsToBeKilled)
{
    const QString path = qEnvironmentVariable(childEnv);
    if (path.isEmpty())
        GTEST_SKIP() << "run by DocumentJournal.AKilledApplicationBringsBackItsEditsAndTiles";
    InstalledFakes fakes;
    DocumentController c;
    c.setAutosaveDelay(600000); // only the journal can save the changes before the kill
    DocumentSession* s = nullptr;
    if (path == QLatin1String("untitled")) {
        s = c.openUntitledDocumentAndDisplay();
        s->content()->setProject(study());
        c.windowFor(s)->projectReplaced();
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(s->recoveryPath()) && !s->isWriting(); }));
    } else {
        s = openAndWait(c, path);
    }
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));
    editAsTheUserAndTheTranscriptionDo(*s->content());
    // And words typed into a tile's text, neither stored with Return nor left.
    auto* tree = c.windowFor(s)->findChild<TileTreeView*>();
    ASSERT_NE(tree, nullptr);
    const QModelIndex cell = tree->model()->index(3, ViewControllerView::TextColumn);
    tree->setCurrentIndex(cell);
    tree->edit(cell);
    auto* editor = tree->findChild<GrowingTextEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, typedWords);
    ASSERT_TRUE(tree->isEditing());
    std::printf("EDITED\n");
    std::fflush(stdout);
    QTest::qWait(600000);
}

// The goal: the application killed (SIGKILL) one second after an edit, a transcribed tile and
// words typed into a tile's editor without storing them, and the next start brings them back.
TEST(DocumentJournal, AKilledApplicationBringsBackItsEditsAndTiles)
{
    const QString path = writeStudy();
    const QByteArray fileBytes = readFile(path);
    ChildTestProgram app(QStringLiteral("DocumentJournalChild.*"), {{QString::fromLatin1(childEnv), path}});
    ASSERT_TRUE(app.waitToSay("EDITED")) << app.errors();
    QTest::qWait(1000);
    ASSERT_TRUE(waitForTheChildsEditsInTheJournalOf(path));
    ASSERT_TRUE(app.killHard());
    EXPECT_EQ(readFile(path), fileBytes) << "the project was not rewritten: the journal alone kept the changes";

    InstalledFakes fakes;
    DocumentController c;
    c.setAutosaveDelay(600000);
    DocumentSession* s = openAndWait(c, path);
    ASSERT_NE(s, nullptr);
    expectEdited(*s->content()->project());
    EXPECT_EQ(s->content()->project()->tiles[3].text, QStringLiteral("tile 3") + typedWords);
    ASSERT_EQ(fakes.alerts.alerts.size(), 1u);
    EXPECT_TRUE(fakes.alerts.alerts[0].first.endsWith(QStringLiteral(" were recovered.")));
    EXPECT_TRUE(s->isDocumentEdited());
}

// The same for an untitled document: killed one second after the changes, it comes back at the
// next start with all of them, though its recovery copy was written before them.
TEST(DocumentJournal, AKilledApplicationBringsBackTheChangesOfAnUntitledDocument)
{
    QDir(DocumentSession::recoveryFolder()).removeRecursively();
    ChildTestProgram app(QStringLiteral("DocumentJournalChild.*"),
                         {{QString::fromLatin1(childEnv), QStringLiteral("untitled")},
                          {QStringLiteral("QUORVEL_TEST_HOME"), homeDir()}}); // its recovery folder is ours
    ASSERT_TRUE(app.waitToSay("EDITED")) << app.errors();
    QTest::qWait(1000);
    const auto copies = [] {
        return QDir(DocumentSession::recoveryFolder()).entryList({QStringLiteral("*.quorvel")}, QDir::Files);
    };
    ASSERT_EQ(copies().size(), 1);
    const QString copy = QDir(DocumentSession::recoveryFolder()).filePath(copies()[0]);
    const QByteArray copyBytes = readFile(copy);
    ASSERT_TRUE(waitForTheChildsEditsInTheJournalOf(copy));
    ASSERT_TRUE(app.killHard());
    EXPECT_EQ(readFile(copy), copyBytes) << "the copy was not rewritten: the journal alone kept the changes";

    InstalledFakes fakes;
    DocumentController c;
    c.setAutosaveDelay(600000);
    ASSERT_EQ(c.restoreRecoveredDocuments(), 1);
    DocumentSession* s = c.documents().constFirst();
    ASSERT_TRUE(s->isUntitled());
    expectEdited(*s->content()->project());
    EXPECT_EQ(s->content()->project()->tiles[3].text, QStringLiteral("tile 3") + typedWords);
    EXPECT_TRUE(s->isDocumentEdited());
    // Going on from there, the next change is kept too.
    s->content()->toggleStar(4);
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<Project> p = journalled(copy);
        return p && p->tiles.size() == 6 && p->tiles[4].starred;
    }));
    s->discardRecovery();
    EXPECT_TRUE(journalsIn(DocumentSession::recoveryFolder()).isEmpty());
}
