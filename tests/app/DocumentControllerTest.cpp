#include "app/AppFakes.h"
#include "app/DocumentController.h"
#include "document/ProjectFile.h"
#include "support/ScopedInterfaceLanguage.h"
#include "support/TestSupport.h"
#include "ui/TranscribeDialog.h"
#include "ui/WorkspaceWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

Project sampleProject()
{
    Project p;
    p.client = QStringLiteral("Acme");
    p.projectName = QStringLiteral("Étude");
    p.phase = QStringLiteral("");
    p.lastID = 0;
    Interview i;
    i.id = 0;
    i.name = QStringLiteral("Alice");
    i.date = Date{725846400.125};
    i.audioData = SharedBytes(QByteArray(70000, '\x07'));
    i.language = Language::en;
    p.interviews.append(i);
    p.tiles.append(Tile{.interviewId = 0, .start = 150, .end = 325, .text = QStringLiteral("Bonjour"), .tags = {QStringLiteral("a")}});
    p.tiles.append(Tile{.start = 400, .text = QStringLiteral("sans fin"), .notes = QStringLiteral(""), .done = true});
    p.indexesToFilter = QList<qint64>{1};
    return p;
}

// An edit the way Content's operations make one: undo step first, then the write-back.
void editClient(DocumentSession& s, const QString& client)
{
    auto content = s.content();
    Project old = *content->project();
    Project changed = old;
    changed.client = client;
    ASSERT_TRUE(content->registerUndo([content, old] { content->setProject(old); },
                                      [content, changed] { content->setProject(changed); }, QStringLiteral("client")));
    content->setProject(changed);
}

int documentWindowCount()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<DocumentWindow*>(w) && w->isVisible())
            ++n;
    }
    return n;
}

QStringList recoveryFiles()
{
    return QDir(DocumentSession::recoveryFolder()).entryList({QStringLiteral("*.quorvel")}, QDir::Files);
}

void clearRecovery()
{
    QDir(DocumentSession::recoveryFolder()).removeRecursively();
}

} // namespace

TEST(DocumentController, NewDocumentsGetAWindowAndTheDesktopsUntitledNames)
{
    InstalledFakes fakes;
    DocumentController c;
    DocumentSession* first = c.openUntitledDocumentAndDisplay();
    DocumentSession* second = c.openUntitledDocumentAndDisplay();
    EXPECT_EQ(first->displayName(), QStringLiteral("Untitled"));
    EXPECT_EQ(second->displayName(), QStringLiteral("Untitled 2"));

    auto* window = qobject_cast<WorkspaceWindow*>(c.windowFor(first));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled[*]"));
    EXPECT_FALSE(window->isWindowModified());
    // A project without interviews invites the first one.
    EXPECT_TRUE(window->isNewFileAreaShown());
    EXPECT_FALSE(window->isFilterBarShown());
    // The window handed the document's undo manager to the Content when it attached.
    EXPECT_EQ(first->content()->undoManager(), &first->undoManager());

    // An untitled, never-edited document closes without a question; its name is free again.
    window->close();
    ASSERT_TRUE(waitUntil([&] { return c.documents().size() == 1; }));
    EXPECT_TRUE(fakes.quiet());
    EXPECT_EQ(c.openUntitledDocumentAndDisplay()->displayName(), QStringLiteral("Untitled"));
    EXPECT_TRUE(recoveryFiles().isEmpty());
}

// The desktop's French untitled names, in the window's title too.
TEST(DocumentController, FrenchUntitledNames)
{
    const ScopedInterfaceLanguage french(InterfaceLanguage::French);
    ASSERT_TRUE(french.loaded);
    InstalledFakes fakes;
    DocumentController c;
    DocumentSession* first = c.openUntitledDocumentAndDisplay();
    DocumentSession* second = c.openUntitledDocumentAndDisplay();
    EXPECT_EQ(first->displayName(), QStringLiteral("Sans titre"));
    EXPECT_EQ(second->displayName(), QStringLiteral("Sans titre 2"));
    EXPECT_EQ(c.windowFor(second)->windowTitle(), QStringLiteral("Sans titre 2[*]"));
}

namespace {
QStringList* g_events = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_events && message.startsWith(QStringLiteral("ERROR autosave :")))
        g_events->append(QStringLiteral("log ") + message.trimmed());
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

class RecordingWindow final : public DocumentWindow {
public:
    explicit RecordingWindow(QStringList* events) : m_events(events) {}
    void attachToDocument(UndoManager* undo) override
    {
        m_events->append(QStringLiteral("attach"));
        DocumentWindow::attachToDocument(undo);
    }
    void setRepresentedObject(std::shared_ptr<Content> content) override
    {
        m_events->append(QStringLiteral("content"));
        content->setUndoManager(undoManager());
    }
    void setDocument(Document* document) override
    {
        m_events->append(QStringLiteral("document"));
        DocumentWindow::setDocument(document);
    }

private:
    QStringList* m_events;
};
} // namespace

TEST(DocumentController, WindowIsAttachedGivenTheContentAndTheDocumentThenAutosaved)
{
    InstalledFakes fakes;
    const QString path = freshDir() + QStringLiteral("/order.quorvel");
    ASSERT_TRUE(writeProjectFile(sampleProject(), path));

    QStringList events;
    g_events = &events;
    g_previousHandler = qInstallMessageHandler(recordMessage);
    {
        DocumentController c;
        c.setWindowFactory([&events] { return new RecordingWindow(&events); });
        DocumentSession* s = openAndWait(c, path);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(waitUntil([&] { return events.size() == 4; }));
        EXPECT_EQ(c.windowFor(s)->document(), s);
    }
    qInstallMessageHandler(g_previousHandler);
    g_events = nullptr;
    EXPECT_EQ(events, (QStringList{QStringLiteral("attach"), QStringLiteral("content"), QStringLiteral("document"),
                                   QStringLiteral("log ERROR autosave :")}));
}

TEST(DocumentController, NoWindowFromTheFactoryMeansNoWindowButTheDocumentStaysUsable)
{
    InstalledFakes fakes;
    DocumentController c;
    c.setWindowFactory([] { return nullptr; });
    DocumentSession* s = c.openUntitledDocumentAndDisplay();
    EXPECT_EQ(c.windowFor(s), nullptr);
    EXPECT_EQ(s->content()->undoManager(), nullptr);
}

TEST(DocumentController, AFileThatCannotBeOpenedIsReportedAndOpensNothing)
{
    const QString dir = freshDir();
    const QString garbage = dir + QStringLiteral("/garbage.quorvel");
    writeFile(garbage, QByteArray("this is not a project at all"));
    const QString truncated = dir + QStringLiteral("/truncated.quorvel");
    writeFile(truncated, encodeProject(sampleProject()).left(200));
    const QString unreadable = dir + QStringLiteral("/folder.quorvel");
    QDir().mkpath(unreadable);

    for (const QString& path : {dir + QStringLiteral("/missing.quorvel"), garbage, truncated, unreadable}) {
        SCOPED_TRACE(path.toStdString());
        InstalledFakes fakes;
        DocumentController c;
        const int windowsBefore = documentWindowCount();
        bool called = false;
        DocumentSession* s = openAndWait(c, path, &called);
        EXPECT_TRUE(called);
        EXPECT_EQ(s, nullptr);
        EXPECT_TRUE(c.documents().isEmpty());
        EXPECT_EQ(documentWindowCount(), windowsBefore);
        ASSERT_EQ(fakes.alerts.alerts.size(), 1u);
        EXPECT_TRUE(fakes.alerts.alerts[0].first.contains(QFileInfo(path).fileName()));
        EXPECT_FALSE(fakes.alerts.alerts[0].second.trimmed().isEmpty());
    }
}

TEST(DocumentController, SaveAsThenReopenGivesTheSameProject)
{
    InstalledFakes fakes;
    clearRecovery();
    const QString dir = freshDir();
    const Project project = sampleProject();
    QString savedPath;
    {
        DocumentController c;
        DocumentSession* s = c.openUntitledDocumentAndDisplay();
        s->content()->setProject(project);
        // Typed without the suffix: the file gets the project suffix.
        fakes.panels.nextSave = dir + QStringLiteral("/study");
        ASSERT_TRUE(c.saveDocument(s)); // untitled: Save asks where
        EXPECT_EQ(fakes.panels.saveAsked, 1);
        ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));
        EXPECT_TRUE(fakes.quiet());
        savedPath = s->filePath();
        EXPECT_EQ(QFileInfo(savedPath).fileName(), QStringLiteral("study.quorvel"));
        EXPECT_EQ(s->displayName(), QStringLiteral("study"));
        EXPECT_EQ(c.windowFor(s)->windowTitle(), QStringLiteral("study[*]"));
        EXPECT_EQ(c.recentDocuments().value(0), QFileInfo(savedPath).canonicalFilePath());
        EXPECT_EQ(c.windowFor(s)->recentDocuments(), c.recentDocuments());
        EXPECT_TRUE(recoveryFiles().isEmpty());
        c.windowFor(s)->close();
        ASSERT_TRUE(waitUntil([&] { return c.documents().isEmpty(); }));
    }
    DocumentController c;
    DocumentSession* s = openAndWait(c, savedPath);
    ASSERT_NE(s, nullptr);
    Project expected = project;
    expected.indexesToFilter = QList<qint64>{}; // never used after a read
    EXPECT_EQ(*s->content()->project(), expected);
    EXPECT_FALSE(s->isDocumentEdited());
    // Opening it again shows the same document, also when asked twice at once.
    EXPECT_EQ(openAndWait(c, savedPath), s);
    EXPECT_EQ(c.documents().size(), 1);
    // Another controller is as another program: it finds the project locked, and opens it anyway.
    DocumentController fresh;
    int askedInUse = 0;
    fresh.setInUseQuestion([&](const QString&, const QString&) {
        ++askedInUse;
        return ProjectInUseChoice::OpenAnyway;
    });
    QList<DocumentSession*> answers;
    fresh.openDocument(savedPath, [&](DocumentSession* d) { answers << d; });
    fresh.openDocument(savedPath, [&](DocumentSession* d) { answers << d; });
    ASSERT_TRUE(waitUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(fresh.documents().size(), 1);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(askedInUse, 1);
}

TEST(DocumentController, EditsMarkTheDocumentAndAreAutosavedInPlace)
{
    InstalledFakes fakes;
    const QString path = freshDir() + QStringLiteral("/auto.quorvel");
    ASSERT_TRUE(writeProjectFile(sampleProject(), path));
    DocumentController c;
    c.setAutosaveDelay(20);
    DocumentSession* s = openAndWait(c, path);
    ASSERT_NE(s, nullptr);
    DocumentWindow* w = c.windowFor(s);

    editClient(*s, QStringLiteral("Globex"));
    EXPECT_TRUE(s->isDocumentEdited());
    EXPECT_TRUE(w->isWindowModified());
    ASSERT_TRUE(waitUntil([&] { return !s->isDocumentEdited() && !s->isWriting(); }));
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(readBack(path).client, QStringLiteral("Globex"));

    // Undo from the Edit menu reaches the document's undo manager, and is saved too.
    w->undoAction()->trigger();
    EXPECT_EQ(s->content()->project()->client, QStringLiteral("Acme"));
    ASSERT_TRUE(waitUntil([&] { return readBack(path).client == QStringLiteral("Acme"); }));
}

TEST(DocumentController, AnAsynchronousSaveWritesTheCopyTakenWhenItStarted)
{
    InstalledFakes fakes;
    const QString path = freshDir() + QStringLiteral("/async.quorvel");
    ASSERT_TRUE(writeProjectFile(Project{}, path));
    DocumentController c;
    c.setAutosaveDelay(60000);
    DocumentSession* s = openAndWait(c, path);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); })); // the autosave after the window came

    const Project first = sampleProject();
    s->content()->setProject(first);
    QStringList results;
    qsizetype tilesInFirstWrite = -1;
    s->save([&](const QString& e) {
        results << QStringLiteral("1:") + e;
        tilesInFirstWrite = readBack(path).tiles.size();
    });
    // Changed right after the copy was taken: this belongs to the next save.
    Project second = first;
    second.tiles.append(Tile{.start = 900, .text = QStringLiteral("later")});
    s->content()->setProject(second);
    s->save([&](const QString& e) { results << QStringLiteral("2:") + e; });
    s->save([&](const QString& e) { results << QStringLiteral("3:") + e; }); // joins the waiting one
    EXPECT_TRUE(s->isWriting());

    ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));
    // The first write is on disk whole, with the tile list of its moment.
    EXPECT_EQ(tilesInFirstWrite, first.tiles.size());
    EXPECT_EQ(results, (QStringList{QStringLiteral("1:"), QStringLiteral("2:"), QStringLiteral("3:")}));
    EXPECT_EQ(readBack(path).tiles, second.tiles);
    EXPECT_FALSE(s->hasUnwrittenChanges());
}

TEST(DocumentController, ClosingWritesChangesThatRegisteredNoUndoStep)
{
    InstalledFakes fakes;
    const QString path = freshDir() + QStringLiteral("/close.quorvel");
    ASSERT_TRUE(writeProjectFile(sampleProject(), path));
    DocumentController c;
    c.setAutosaveDelay(60000);
    DocumentSession* s = openAndWait(c, path);
    ASSERT_NE(s, nullptr);
    // As a transcription delivers tiles: no undo step, no edited mark.
    Project p = *s->content()->project();
    p.tiles.append(Tile{.interviewId = 0, .start = 1000, .end = 1200, .text = QStringLiteral("transcrit")});
    s->content()->setProject(p);
    EXPECT_FALSE(s->isDocumentEdited());
    c.windowFor(s)->close();
    ASSERT_TRUE(waitUntil([&] { return c.documents().isEmpty(); }));
    EXPECT_EQ(readBack(path).tiles.size(), 3);
}

TEST(DocumentController, AFailedSaveIsReportedAndKeepsTheWindowOpen)
{
    InstalledFakes fakes;
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/gone/doc.quorvel");
    QDir().mkpath(dir + QStringLiteral("/gone"));
    ASSERT_TRUE(writeProjectFile(sampleProject(), path));
    DocumentController c;
    c.setAutosaveDelay(60000);
    DocumentSession* s = openAndWait(c, path);
    ASSERT_NE(s, nullptr);
    QDir(dir + QStringLiteral("/gone")).removeRecursively(); // its folder went away
    // A transcription whose result no save could keep is not started.
    auto* window = qobject_cast<WorkspaceWindow*>(c.windowFor(s));
    ASSERT_NE(window, nullptr);
    window->importAction()->trigger();
    EXPECT_EQ(window->findChild<TranscribeDialog*>(), nullptr);
    ASSERT_EQ(fakes.alerts.alerts.size(), 1u);
    EXPECT_EQ(fakes.alerts.alerts[0].first, QStringLiteral("The project “doc” cannot be saved (No such file or directory)."));
    editClient(*s, QStringLiteral("Initech"));
    EXPECT_FALSE(c.windowFor(s)->close());
    EXPECT_EQ(c.documents().size(), 1);
    ASSERT_EQ(fakes.alerts.alerts.size(), 2u);
    EXPECT_TRUE(fakes.alerts.alerts[1].first.contains(QStringLiteral("doc")));
    EXPECT_TRUE(s->isDocumentEdited());
}

TEST(DocumentController, UntitledContentIsKeptOrDeletedAsTheUserChooses)
{
    InstalledFakes fakes;
    clearRecovery();
    const QString dir = freshDir();
    DocumentController c;
    KeepChoice answer = KeepChoice::Cancel;
    int asked = 0;
    c.setKeepQuestion([&](DocumentSession&) {
        ++asked;
        return answer;
    });
    DocumentSession* s = c.openUntitledDocumentAndDisplay();
    s->content()->setProject(sampleProject());
    ASSERT_TRUE(s->autosaveAndWait().isEmpty());
    ASSERT_EQ(recoveryFiles().size(), 1);

    answer = KeepChoice::Cancel;
    EXPECT_FALSE(c.windowFor(s)->close());
    EXPECT_EQ(asked, 1);

    // Save… with the panel cancelled keeps the window too.
    answer = KeepChoice::Save;
    EXPECT_FALSE(c.windowFor(s)->close());
    EXPECT_EQ(fakes.panels.saveAsked, 1);
    EXPECT_EQ(c.documents().size(), 1);

    fakes.panels.nextSave = dir + QStringLiteral("/kept.quorvel");
    EXPECT_TRUE(c.windowFor(s)->close());
    ASSERT_TRUE(waitUntil([&] { return c.documents().isEmpty(); }));
    EXPECT_EQ(readBack(dir + QStringLiteral("/kept.quorvel")).client, QStringLiteral("Acme"));
    EXPECT_TRUE(recoveryFiles().isEmpty());

    DocumentSession* other = c.openUntitledDocumentAndDisplay();
    other->content()->setProject(sampleProject());
    ASSERT_TRUE(other->autosaveAndWait().isEmpty());
    ASSERT_EQ(recoveryFiles().size(), 1);
    answer = KeepChoice::Delete;
    EXPECT_TRUE(c.windowFor(other)->close());
    ASSERT_TRUE(waitUntil([&] { return c.documents().isEmpty(); }));
    EXPECT_TRUE(recoveryFiles().isEmpty());
}

TEST(DocumentController, UntitledWorkComesBackAfterACrash)
{
    InstalledFakes fakes;
    clearRecovery();
    auto crashed = std::make_unique<DocumentController>();
    crashed->setAutosaveDelay(20);
    DocumentSession* s = crashed->openUntitledDocumentAndDisplay();
    const Project typed = sampleProject();
    s->content()->setProject(typed);
    editClient(*s, QStringLiteral("Typed before the crash"));
    ASSERT_TRUE(waitUntil([&] { return recoveryFiles().size() == 1 && !s->isWriting(); }));

    // While the first instance runs, a second one leaves its recovery file alone.
    {
        DocumentController second;
        EXPECT_EQ(second.restoreRecoveredDocuments(), 0);
    }
    // The process dies: nothing is closed or cleaned up, only its locks go with it.
    crashed.reset();
    ASSERT_EQ(recoveryFiles().size(), 1);

    DocumentController c;
    EXPECT_EQ(c.restoreRecoveredDocuments(), 1);
    ASSERT_EQ(c.documents().size(), 1);
    DocumentSession* restored = c.documents().constFirst();
    EXPECT_TRUE(restored->isUntitled());
    EXPECT_EQ(restored->displayName(), QStringLiteral("Untitled"));
    EXPECT_TRUE(restored->isDocumentEdited());
    EXPECT_TRUE(c.windowFor(restored)->isWindowModified());
    EXPECT_EQ(restored->content()->project()->client, QStringLiteral("Typed before the crash"));
    EXPECT_EQ(restored->content()->project()->tiles, typed.tiles);
    EXPECT_EQ(restored->content()->project()->interviews, typed.interviews);
    // Restoring twice does not duplicate it.
    EXPECT_EQ(c.restoreRecoveredDocuments(), 0);
}

TEST(DocumentController, QuittingKeepsUntitledWorkForTheNextStart)
{
    InstalledFakes fakes;
    clearRecovery();
    const QString path = freshDir() + QStringLiteral("/quit.quorvel");
    ASSERT_TRUE(writeProjectFile(Project{}, path));
    {
        DocumentController c;
        c.setAutosaveDelay(60000);
        c.setKeepQuestion([](DocumentSession&) {
            ADD_FAILURE() << "quitting asks nothing";
            return KeepChoice::Cancel;
        });
        c.openUntitledDocumentAndDisplay(); // empty: leaves nothing behind
        DocumentSession* work = c.openUntitledDocumentAndDisplay();
        work->content()->setProject(sampleProject());
        DocumentSession* file = openAndWait(c, path);
        ASSERT_NE(file, nullptr);
        editClient(*file, QStringLiteral("Quit"));
        int terminated = 0;
        QObject::connect(&c, &DocumentController::shouldTerminate, [&] { ++terminated; });
        int lastClosed = 0;
        QObject::connect(&c, &DocumentController::lastWindowClosed, [&] { ++lastClosed; });
        EXPECT_TRUE(c.terminate());
        EXPECT_EQ(terminated, 1);
        ASSERT_TRUE(waitUntil([&] { return c.documents().isEmpty(); }));
        EXPECT_EQ(lastClosed, 0);
    }
    EXPECT_EQ(readBack(path).client, QStringLiteral("Quit"));
    EXPECT_EQ(recoveryFiles().size(), 1);
    {
        DocumentController next;
        bool finished = false;
        next.openStartupDocuments({}, [&] { finished = true; });
        EXPECT_TRUE(finished);
        ASSERT_EQ(next.documents().size(), 1); // the recovered one; no extra untitled document
        EXPECT_EQ(next.documents().constFirst()->content()->project()->client, QStringLiteral("Acme"));
    }
    clearRecovery();
}

namespace {

// Another program's version of the file, put in place as a sync client does: written beside it
// and renamed over it.
Project theirVersion()
{
    Project p = sampleProject();
    p.client = QStringLiteral("Theirs");
    p.tiles.append(Tile{.interviewId = 0, .start = 2000, .text = QStringLiteral("added elsewhere")});
    return p;
}

struct AskedAboutChange {
    int count = 0;
    QStringList unreadable;
};

} // namespace

TEST(DocumentController, AFileReplacedByAnotherProgramIsNeverOverwrittenWithoutAsking)
{
    for (const ChangedOnDiskChoice choice : {ChangedOnDiskChoice::Merge, ChangedOnDiskChoice::Cancel, ChangedOnDiskChoice::KeepMine,
                                             ChangedOnDiskChoice::SaveElsewhere, ChangedOnDiskChoice::ReloadTheirs}) {
        SCOPED_TRACE(int(choice));
        InstalledFakes fakes;
        const QString dir = freshDir();
        const QString path = dir + QStringLiteral("/shared.quorvel");
        ASSERT_TRUE(writeProjectFile(sampleProject(), path));
        DocumentController c;
        c.setAutosaveDelay(20);
        AskedAboutChange asked;
        c.setChangedOnDiskQuestion([&](DocumentSession&, const QStringList& unreadable) {
            ++asked.count;
            asked.unreadable = unreadable;
            return choice;
        });
        DocumentSession* s = openAndWait(c, path);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));

        ASSERT_TRUE(writeProjectFile(theirVersion(), path));
        // The document goes on from the file it opened: its recording is still there.
        EXPECT_EQ(s->content()->project()->interviews[0].audioData->toByteArray(), QByteArray(70000, '\x07'));
        editClient(*s, QStringLiteral("Mine"));
        ASSERT_TRUE(waitUntil([&] { return asked.count == 1; }));
        EXPECT_TRUE(asked.unreadable.isEmpty());

        switch (choice) {
        case ChangedOnDiskChoice::Cancel:
            // Nothing is written in place any more, and the question is not repeated by every autosave.
            editClient(*s, QStringLiteral("Mine again"));
            QTest::qWait(200);
            EXPECT_EQ(readBack(path).client, QStringLiteral("Theirs"));
            EXPECT_EQ(asked.count, 1);
            EXPECT_TRUE(s->isDocumentEdited());
            // Closing asks again, and Cancel keeps the window.
            EXPECT_FALSE(c.windowFor(s)->close());
            EXPECT_EQ(asked.count, 2);
            EXPECT_EQ(readBack(path).client, QStringLiteral("Theirs"));
            break;
        case ChangedOnDiskChoice::Merge: {
            // My client and their tile, both.
            ASSERT_TRUE(waitUntil([&] { return readBack(path).client == QStringLiteral("Mine"); }));
            EXPECT_EQ(readBack(path).tiles, theirVersion().tiles);
            EXPECT_EQ(s->content()->project()->tiles, theirVersion().tiles);
            EXPECT_TRUE(fakes.quiet());
            break;
        }
        case ChangedOnDiskChoice::KeepMine: {
            ASSERT_TRUE(waitUntil([&] { return readBack(path).client == QStringLiteral("Mine"); }));
            const Project mine = readBack(path);
            EXPECT_EQ(mine.tiles, sampleProject().tiles);
            EXPECT_EQ(mine.interviews[0].audioData->toByteArray(), QByteArray(70000, '\x07'));
            // Saved over: the document writes in place again without asking.
            editClient(*s, QStringLiteral("Mine again"));
            ASSERT_TRUE(waitUntil([&] { return readBack(path).client == QStringLiteral("Mine again"); }));
            EXPECT_EQ(asked.count, 1);
            break;
        }
        case ChangedOnDiskChoice::SaveElsewhere:
            // The panel was cancelled the first time: nothing moved, nothing overwritten.
            EXPECT_EQ(fakes.panels.saveAsked, 1);
            EXPECT_EQ(readBack(path).client, QStringLiteral("Theirs"));
            fakes.panels.nextSave = dir + QStringLiteral("/mine.quorvel");
            c.saveDocument(s);
            ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(dir + QStringLiteral("/mine.quorvel")) && !s->isWriting(); }));
            EXPECT_EQ(asked.count, 2);
            EXPECT_EQ(readBack(dir + QStringLiteral("/mine.quorvel")).client, QStringLiteral("Mine"));
            EXPECT_EQ(readBack(path).client, QStringLiteral("Theirs"));
            EXPECT_EQ(QFileInfo(s->filePath()).fileName(), QStringLiteral("mine.quorvel"));
            break;
        case ChangedOnDiskChoice::ReloadTheirs: {
            ASSERT_TRUE(waitUntil([&] {
                return c.documents().size() == 1 && c.documents()[0]->content()->project()->client == QStringLiteral("Theirs");
            }));
            EXPECT_EQ(readBack(path).client, QStringLiteral("Theirs"));
            const QString copy = dir + QStringLiteral("/shared (my changes).quorvel");
            EXPECT_EQ(readBack(copy).client, QStringLiteral("Mine"));
            ASSERT_EQ(fakes.alerts.alerts.size(), 1u);
            EXPECT_TRUE(fakes.alerts.alerts[0].first.contains(QStringLiteral("shared (my changes).quorvel")));
            break;
        }
        }
    }
}

TEST(DocumentController, AFileShortenedInPlaceStillGivesItsTextsAndTilesElsewhere)
{
    InstalledFakes fakes;
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/cut.quorvel");
    ASSERT_TRUE(writeProjectFile(sampleProject(), path));
    DocumentController c;
    c.setAutosaveDelay(20);
    AskedAboutChange asked;
    ChangedOnDiskChoice answer = ChangedOnDiskChoice::Cancel;
    c.setChangedOnDiskQuestion([&](DocumentSession&, const QStringList& unreadable) {
        ++asked.count;
        asked.unreadable = unreadable;
        return answer;
    });
    DocumentSession* s = openAndWait(c, path);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !s->isWriting(); }));

    // Shortened where it lies (the same file, cut): reading the recording fails instead of faulting.
    ASSERT_TRUE(QFile::resize(path, 1000));
    QString reason;
    EXPECT_FALSE(s->content()->project()->interviews[0].audioData->readRange(0, 100, &reason));
    EXPECT_FALSE(reason.isEmpty());

    editClient(*s, QStringLiteral("Mine"));
    ASSERT_TRUE(waitUntil([&] { return asked.count == 1; }));
    EXPECT_EQ(asked.unreadable, QStringList{QStringLiteral("Alice")});
    EXPECT_EQ(QFileInfo(path).size(), 1000); // left as the other program made it

    // On request, the texts and tiles go to another file.
    answer = ChangedOnDiskChoice::SaveElsewhere;
    fakes.panels.nextSave = dir + QStringLiteral("/rescued.quorvel");
    c.saveDocument(s);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(dir + QStringLiteral("/rescued.quorvel")) && !s->isWriting(); }));
    EXPECT_EQ(asked.count, 2);
    const Project rescued = readBack(dir + QStringLiteral("/rescued.quorvel"));
    EXPECT_EQ(rescued.client, QStringLiteral("Mine"));
    EXPECT_EQ(rescued.tiles, sampleProject().tiles);
    ASSERT_EQ(rescued.interviews.size(), 1);
    EXPECT_EQ(rescued.interviews[0].name, QStringLiteral("Alice"));
    EXPECT_FALSE(rescued.interviews[0].audioData.has_value());
    EXPECT_EQ(QFileInfo(path).size(), 1000);
    EXPECT_TRUE(fakes.quiet());
}

TEST(DocumentController, RecoveryCopiesAreForTheirOwnerAlone)
{
    InstalledFakes fakes;
    clearRecovery();
    DocumentController c;
    DocumentSession* s = c.openUntitledDocumentAndDisplay();
    s->content()->setProject(sampleProject());
    ASSERT_TRUE(s->autosaveAndWait().isEmpty());
    ASSERT_EQ(recoveryFiles().size(), 1);
    const auto mode = [](const QString& path) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        return st.st_mode & 07777;
    };
    EXPECT_EQ(mode(DocumentSession::recoveryFolder() + QLatin1Char('/') + recoveryFiles()[0]), 0600u);
    EXPECT_EQ(mode(DocumentSession::recoveryFolder()), 0700u);
    s->discardRecovery();
}
