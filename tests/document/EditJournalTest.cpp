#include "ContentFixtures.h"

#include "document/EditJournal.h"
#include "document/ProjectDelta.h"
#include "document/ProjectFile.h"
#include "platform/ReadOnlyFile.h"
#include "platform/UndoManager.h"
#include "support/TestSupport.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

// The edit journal beside a saved project: what it records, how it is replayed at the next
// open, and what becomes of a journal whose end was torn by a kill or that belongs to another
// version of the file.

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Outcome = EditJournal::Recovery::Outcome;

Project savedProject()
{
    Project p;
    p.client = QStringLiteral("Acme");
    p.projectName = QStringLiteral("Étude");
    Interview a = interview(0, QStringLiteral("Alice"));
    a.audioData = SharedBytes(QByteArray(70000, '\x07'));
    a.language = Language::fr;
    p.interviews.append(a);
    p.lastID = 0;
    for (int t = 0; t < 40; ++t)
        p.tiles.append(Tile{.interviewId = 0, .start = t * 100, .end = t * 100 + 90, .text = QStringLiteral("tile %1").arg(t),
                            .tags = {QStringLiteral("a")}});
    return p;
}

// A project saved in a fresh folder, with a journal started on it as a document does.
struct Saved {
    QString dir = freshDir(QStringLiteral("journal"));
    QString path = QDir(dir).filePath(QStringLiteral("study.quorvel"));
    QString journalPath = EditJournal::pathFor(path);
    Project project = savedProject();
    EditJournal journal;

    Saved()
    {
        SavedProjectFile saved;
        QString error;
        EXPECT_TRUE(writeProjectFile(project, path, &error, &saved)) << error.toStdString();
        saved.rebase(project);
        journal.start(path, saved.file, project);
    }

    // Records `changed` as the next change and waits until it is on disk.
    void change(const Project& changed)
    {
        project = changed;
        EXPECT_TRUE(journal.record(project));
        journal.waitForWrites();
        ASSERT_TRUE(journal.isHealthy());
    }

    qint64 journalSize() const { return QFileInfo(journalPath).size(); }

    EditJournal::Recovery recover(EditJournal::Mode mode, const QString& from = {}) const
    {
        const QString file = from.isEmpty() ? path : from;
        const ProjectReadResult read = readProjectFile(file);
        EXPECT_TRUE(read) << read.error.toStdString();
        return EditJournal::recover(file, *read.file, *read.project, mode);
    }
};

} // namespace

// One record per kind of change, each replayed in turn: project fields, a new interview with its
// recording, transcribed tiles, an interview renamed (its recording not written again), deleted
// and brought back, a tag renamed across tiles, tiles deleted and added. The recording of the
// new interview is read from the journal where it lies, and a save makes the journal start anew.
TEST(EditJournal, EveryKindOfChangeIsReplayedAndARecordingStaysInTheJournal)
{
    Saved s;
    EXPECT_FALSE(QFileInfo::exists(s.journalPath)) << "nothing changed yet: no journal";

    Project p = s.project;
    p.client = QStringLiteral("Globex");
    p.phase = QStringLiteral("2");
    s.change(p);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(s.journalPath).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const QByteArray recording(300000, '\x42');
    Interview b = interview(1, QStringLiteral("Bob"));
    b.audioData = SharedBytes(recording);
    b.model = QStringLiteral("base.bin");
    p.interviews.append(b);
    p.lastID = 1;
    s.change(p);
    for (int t = 0; t < 3; ++t)
        p.tiles.append(Tile{.interviewId = 1, .start = t * 50, .end = t * 50 + 40, .text = QStringLiteral("new %1").arg(t)});
    s.change(p);

    const qint64 before = s.journalSize();
    p.interviews[0].name = QStringLiteral("Alice B.");
    p.interviews[0].comment = QStringLiteral("long");
    s.change(p);
    EXPECT_LT(s.journalSize() - before, 1000) << "a renamed interview's recording is not written again";
    // The levels of a two-channel recording, kept for its transcription.
    p.interviews[1].channelLevels = SharedBytes(QByteArray("\x10\x80\x00\xff", 4));
    s.change(p);
    EXPECT_EQ(s.recover(EditJournal::Mode::ReadOnly).project->interviews.at(1).channelLevels, p.interviews[1].channelLevels);

    {
        Content content{p};
        UndoManager undo;
        content.setUndoManager(&undo);
        FakeAlerts yes{true};
        const Project beforeDeletion = content.project().value();
        ASSERT_TRUE(content.deleteInterview(0));
        s.change(*content.project());
        content.setProject(beforeDeletion); // as its undo does
        s.change(*content.project());
        content.renameTag(QStringLiteral("a"), QStringLiteral("z"));
        content.deleteTiles({3, 4, 20});
        content.addTileAfter(7);
        content.updateText(8, QStringLiteral("typed"));
        s.change(*content.project());
        // Speakers: on tiles, renamed, one added and one removed from the interview's list.
        content.setSpeaker({0, 1, 2}, 2);
        content.setSpeaker({5}, 1);
        ASSERT_TRUE(content.renameSpeaker(0, 2, QStringLiteral("Zoé")));
        s.change(*content.project());
        ASSERT_EQ(content.addSpeaker(1, QStringLiteral("Max")), 3);
        ASSERT_TRUE(content.removeSpeaker(0, 1));
        s.change(*content.project());
        p = *content.project();
    }

    const EditJournal::Recovery recovery = s.recover(EditJournal::Mode::ReadOnly);
    ASSERT_EQ(recovery.outcome, Outcome::Applied);
    EXPECT_EQ(*recovery.project, p);
    EXPECT_EQ(recovery.project->interviews.at(0).speakers, (QList<Speaker>{{2, QStringLiteral("Zoé")}}));
    EXPECT_EQ(recovery.project->tiles.at(1).speaker, 2);
    EXPECT_FALSE(recovery.project->tiles.at(5).speaker.has_value()) << "its speaker was removed";
    const Interview& bob = recovery.project->interviews.at(1);
    ASSERT_TRUE(bob.audioData && bob.audioData->file());
    EXPECT_EQ(bob.audioData->file()->path(), s.journalPath);
    EXPECT_EQ(bob.audioData->toByteArray(), recording);
    EXPECT_TRUE(QFileInfo::exists(s.journalPath)) << "reading for a look leaves it";

    // Saved: the journal goes, and the next change starts one for the new file.
    SavedProjectFile saved;
    ASSERT_TRUE(writeProjectFile(p, s.path, nullptr, &saved));
    saved.rebase(p);
    s.journal.restart(saved.file, p);
    s.journal.waitForWrites();
    EXPECT_FALSE(QFileInfo::exists(s.journalPath));
    p.tiles[0].starred = true;
    s.change(p);
    const EditJournal::Recovery afterSave = s.recover(EditJournal::Mode::ReadOnly);
    ASSERT_EQ(afterSave.outcome, Outcome::Applied);
    EXPECT_EQ(*afterSave.project, p);
}

// A kill in the middle of a write leaves the last record short, or with a checksum that fails:
// it is left out and everything before it is replayed. Opening to keep the project cuts it off,
// so that the changes recorded after that are read back too.
TEST(EditJournal, ATornOrDamagedLastRecordIsLeftOut)
{
    struct Case {
        const char* name;
        std::function<void(QByteArray&, qint64 lastRecord)> damage;
        bool lastSurvives;
    };
    const std::vector<Case> cases = {
        {"cut inside the record", [](QByteArray& b, qint64 last) { b.truncate(last + (b.size() - last) / 2); }, false},
        {"cut inside the checksum", [](QByteArray& b, qint64) { b.chop(2); }, false},
        {"cut inside the record's head", [](QByteArray& b, qint64 last) { b.truncate(last + 5); }, false},
        {"a byte of the text changed", [](QByteArray& b, qint64) { b[b.size() - 10] = char(b[b.size() - 10] ^ 0x20); }, false},
        {"a byte of the length changed", [](QByteArray& b, qint64 last) { b[last + 4] = char(b[last + 4] + 1); }, false},
        {"noise after the last record", [](QByteArray& b, qint64) { b.append("\x03\x00\x00\x00garbage", 11); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Saved s;
        Project p = s.project;
        p.tiles[1].text = QStringLiteral("first change");
        s.change(p);
        const Project firstChange = p;
        const qint64 lastRecord = s.journalSize();
        p.tiles[2].text = QStringLiteral("second change");
        s.change(p);
        s.journal.stop(false);

        QByteArray bytes = readFile(s.journalPath);
        c.damage(bytes, lastRecord);
        writeFile(s.journalPath, bytes);

        EditJournal::Recovery recovery = s.recover(EditJournal::Mode::Take);
        ASSERT_EQ(recovery.outcome, Outcome::Applied);
        EXPECT_EQ(*recovery.project, c.lastSurvives ? p : firstChange);

        // The document goes on from there: its next change is found after the cut.
        Project next = *recovery.project;
        next.tiles[3].starred = true;
        EditJournal continued;
        const ProjectReadResult read = readProjectFile(s.path);
        continued.start(s.path, read.file, *recovery.project, &recovery);
        ASSERT_TRUE(continued.record(next));
        continued.stop(false);
        const EditJournal::Recovery again = s.recover(EditJournal::Mode::ReadOnly);
        ASSERT_EQ(again.outcome, Outcome::Applied);
        EXPECT_EQ(*again.project, next);
    }
}

// A journal belongs to one version of the project file. Another save of the file (by another
// program, or a copy that did not keep its times) makes it not apply: it is kept under a dated
// name, never applied to what it does not fit, never deleted. A project moved or copied with its
// times, together with its journal, keeps its changes.
TEST(EditJournal, ARecordDeclaringAHugeListIsRefusedWithoutAskingForTheMemory)
{
    // Found by fuzzing: a count of a few billion in a record's head made the replay reserve that
    // many elements (tens of gigabytes) and the next open of the project died.
    const auto head = [](const std::function<void(QDataStream&)>& write) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        write(out);
        return bytes;
    };
    const QByteArray hugeOrder = head([](QDataStream& out) { out << quint32(0xf0000000); });
    const QByteArray hugeLongOrder = head([](QDataStream& out) { out << quint32(0xfffffffe) << (qint64(1) << 40); });
    // A splice inserting one tile whose tag list declares 4,000 million tags.
    const QByteArray hugeTags = head([](QDataStream& out) {
        out << qint64(0) << qint64(0) << qint64(1);
        out << quint8(0) << qint64(0) << quint8(0) << QString() << false << quint8(0);
        out << quint32(0xee6b2800);
    });
    // An interview whose speaker list declares 4,000 million speakers.
    const QByteArray hugeSpeakers = head([](QDataStream& out) {
        out << qint64(0) << QString() << false << false << 0.0 << false << QString() << quint8(0) << quint8(0);
        out << true << qint64(0xee6b2800);
    });
    const struct {
        const char* name;
        journal::RecordType type;
        QByteArray head;
    } cases[] = {
        {"interview order", journal::RecordType::InterviewOrder, hugeOrder},
        {"speakers of an interview", journal::RecordType::InterviewPut, hugeSpeakers},
        {"interview order, long size", journal::RecordType::InterviewOrder, hugeLongOrder},
        {"tags of a spliced tile", journal::RecordType::TileSplice, hugeTags},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project project;
        project.tiles.append(Tile{});
        ProjectDelta delta(project, nullptr);
        QString error;
        EXPECT_FALSE(delta.apply(journal::IncomingRecord{c.type, c.head, 0, 0}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(delta.project().tiles.size(), 1);
    }
}

// A journal left by a version from before speakers: its records' heads end where the speakers
// now begin, and replay as interviews and tiles without them.
TEST(EditJournal, RecordsWrittenBeforeSpeakersReplay)
{
    const Project base = savedProject();
    Project changed = base;
    changed.tiles[3].text = QStringLiteral("typed");
    changed.tiles.removeAt(10);
    changed.interviews.append(interview(1, QStringLiteral("Bob")));
    changed.lastID = 1;
    changed.tiles.append(Tile{.interviewId = 1, .start = 5, .text = QStringLiteral("new")});

    ProjectDelta delta(base, nullptr);
    int cut = 0;
    for (const journal::OutgoingRecord& r : ProjectDelta::between(base, changed)) {
        QByteArray head = r.body.mid(8);
        // What came after the old fields: one "absent" per spliced tile, one for the interview.
        if (r.type == journal::RecordType::TileSplice) {
            QDataStream in(head);
            in.setVersion(QDataStream::Qt_6_4);
            qint64 at = 0, removed = 0, inserted = 0;
            in >> at >> removed >> inserted;
            head.chop(inserted);
            cut += int(inserted);
        } else if (r.type == journal::RecordType::InterviewPut) {
            head.chop(1);
            ++cut;
        }
        QString error;
        ASSERT_TRUE(delta.apply(journal::IncomingRecord{r.type, head, 0, qint64(head.size()) + 8}, &error))
            << error.toStdString();
    }
    EXPECT_GT(cut, 2);
    EXPECT_EQ(delta.project(), changed);
}

TEST(EditJournal, AJournalOfAnotherVersionOfTheFileIsSetAsideNotApplied)
{
    struct Case {
        const char* name;
        std::function<QString(const Saved&)> makeVersion; // the project file to open
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"saved again by another program",
         [](const Saved& s) {
             Project theirs = savedProject();
             theirs.client = QStringLiteral("Theirs");
             EXPECT_TRUE(writeProjectFile(theirs, s.path));
             return s.path;
         },
         Outcome::SetAside},
        {"copied with its journal, times kept",
         [](const Saved& s) {
             const QString dir = freshDir(QStringLiteral("moved"));
             EXPECT_EQ(runProcess(QStringLiteral("cp"), {QStringLiteral("-p"), s.path, s.journalPath, dir}).exitCode, 0);
             return QDir(dir).filePath(QStringLiteral("study.quorvel"));
         },
         Outcome::Applied},
        {"copied with its journal, times not kept",
         [](const Saved& s) {
             const QString dir = freshDir(QStringLiteral("copied"));
             EXPECT_EQ(runProcess(QStringLiteral("cp"), {s.path, s.journalPath, dir}).exitCode, 0);
             return QDir(dir).filePath(QStringLiteral("study.quorvel"));
         },
         Outcome::SetAside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Saved s;
        // Well before the copies below: file times are coarser than a quick test.
        QFile file(s.path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
        file.close();
        // Read again as it now is: the bytes of the file as first written no longer count as
        // its recordings once its time has changed.
        const ProjectReadResult reread = readProjectFile(s.path);
        ASSERT_TRUE(reread);
        s.project = *reread.project;
        s.journal.start(s.path, reread.file, s.project);
        Project p = s.project;
        p.tiles[0].notes = QStringLiteral("mine");
        s.change(p);
        s.journal.stop(false);

        const QString opened = c.makeVersion(s);
        const QString journal = EditJournal::pathFor(opened);
        const QByteArray journalBytes = readFile(journal);
        const ProjectReadResult read = readProjectFile(opened);
        ASSERT_TRUE(read);

        const EditJournal::Recovery look = EditJournal::recover(opened, *read.file, *read.project, EditJournal::Mode::ReadOnly);
        EXPECT_EQ(look.outcome, c.outcome);
        EXPECT_EQ(readFile(journal), journalBytes) << "a look changes nothing";

        const EditJournal::Recovery taken = EditJournal::recover(opened, *read.file, *read.project, EditJournal::Mode::Take);
        ASSERT_EQ(taken.outcome, c.outcome);
        if (c.outcome == Outcome::Applied) {
            EXPECT_EQ(*taken.project, p);
            continue;
        }
        EXPECT_FALSE(taken.project);
        EXPECT_FALSE(QFileInfo::exists(journal));
        ASSERT_FALSE(taken.setAsidePath.isEmpty());
        EXPECT_TRUE(QFileInfo(taken.setAsidePath).fileName().startsWith(QStringLiteral("study.quorvel.journal-")));
        EXPECT_EQ(readFile(taken.setAsidePath), journalBytes);
    }
}

// A journal another document keeps open is that document's: nobody else takes or moves it; a
// look sees the changes as far as they were written.
TEST(EditJournal, AJournalKeptByARunningDocumentIsLeftAlone)
{
    Saved s;
    Project p = s.project;
    p.client = QStringLiteral("live");
    s.change(p);
    const QByteArray bytes = readFile(s.journalPath);
    const EditJournal::Recovery taken = s.recover(EditJournal::Mode::Take);
    EXPECT_EQ(taken.outcome, Outcome::InUse);
    EXPECT_FALSE(taken.project);
    const EditJournal::Recovery look = s.recover(EditJournal::Mode::ReadOnly);
    ASSERT_EQ(look.outcome, Outcome::Applied);
    EXPECT_EQ(look.project->client, QStringLiteral("live"));
    EXPECT_EQ(readFile(s.journalPath), bytes);
    // Closed with nothing unsaved, it goes.
    s.journal.stop(true);
    EXPECT_FALSE(QFileInfo::exists(s.journalPath));
}
