#pragma once

#include "document/Document.h"
#include "document/EditJournal.h"
#include "document/ProjectLock.h"
#include "document/ProjectMerge.h"
#include "platform/ReadOnlyFile.h"
#include "platform/UndoManager.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace quorvel {

class DocumentWindow;

// One open project as the application manages it: the Document with its file (or none yet),
// its display name, its undo manager and its saving. Saving takes a copy of the project on the
// main thread and encodes and writes it on a worker, one write at a time. Untitled documents
// write a recovery copy into the recovery folder at their first change; from then on they are
// kept as documents with a file are: each change goes to the edit journal beside the file (or
// the copy) within a fraction of a second, and the file itself is rewritten after a quiet spell
// (or soon after each edit when the journal cannot be written).
class DocumentSession : public QObject, public Document {
    Q_OBJECT
public:
    // Called on the main thread when a write ends; an empty error means it succeeded.
    using Completion = std::function<void(const QString& error)>;
    using WindowFactory = std::function<DocumentWindow*()>;

    explicit DocumentSession(QObject* parent = nullptr);
    ~DocumentSession() override;

    UndoManager& undoManager() { return m_undo; }

    QString filePath() const { return m_filePath; }
    bool isUntitled() const { return m_filePath.isEmpty(); }
    // After a successful read, before any window exists.
    void setFilePath(const QString& path);
    // The n of "Untitled n" (1 shows as plain "Untitled").
    int untitledNumber() const { return m_untitledNumber; }
    void setUntitledNumber(int number);

    QString displayName() const override;
    void setDisplayName(const QString& name) override;

    // Edits registered with the undo manager that no save has written yet (the title's marker),
    // or, for a recovered document, work that was never saved to a file of its own.
    bool isDocumentEdited() const;
    // Anything that differs from what was last written, including changes that register no
    // undo step (transcribed tiles, edits of project fields).
    bool hasUnwrittenChanges() const;
    // An untitled document nobody has changed: closing it needs no question.
    bool isEmptyUntitled() const;

    // Reads and decodes the file, and replays the edit journal found beside it. Thread-agnostic:
    // the controller runs it on a reader thread while no window exists yet, so nothing else
    // touches the Content meanwhile.
    bool readFromFile(const QString& path, QString* error);
    // What the read found beside the file: unsaved changes replayed, or set aside. Taken once,
    // by whoever tells the user.
    struct JournalNotice {
        EditJournal::Recovery::Outcome outcome = EditJournal::Recovery::Outcome::None;
        QDateTime changedAt;
        QString setAsidePath;
        QString reason;
        bool lastChangeLost = false;
    };
    JournalNotice takeJournalNotice() { return std::exchange(m_journalNotice, {}); }
    EditJournal& journal() { return m_journal; }

    // The recovery copy of an untitled document (a file that need not exist yet).
    QString recoveryPath() const { return m_recoveryPath; }
    // Adopts a recovery file found at start-up: this document continues it. False when
    // another running instance still holds it.
    bool adoptRecoveryFile(const QString& path);
    // The document no longer needs its recovery copy: saved to a file of its own, or closed
    // by a user who did not want to keep it.
    void discardRecovery();
    // The content came from a recovery file: unsaved work, though nothing changed since.
    void markRecovered();
    bool isRecovered() const { return m_recovered; }
    static QString recoveryFolder();

    // The user's Save: in place (a document with a file only).
    void save(Completion completion);
    // Save As: the document moves to the new file when the write succeeds.
    void saveAs(const QString& path, Completion completion);
    // Autosave with implicit cancellability: in place for a document with a file, into the
    // recovery folder for an untitled one; nothing to write completes at once without error.
    void autosave(Completion completion);
    // The same writes, waiting for them (closing and quitting). Returns the error or empty.
    QString saveAndWait();
    QString saveAsAndWait(const QString& path);
    QString autosaveAndWait();

    // ---- Another program's changes to the file
    // The file under the document's name is no longer the one the document read or last wrote:
    // another program renamed a file over it, wrote to it or shortened it in place. A file that
    // is gone is no such change (the next save writes it anew).
    bool fileChangedOnDisk() const;
    QString whyItCannotBeSaved() const override;
    // A write in place found the file changed: from then on nothing is written in place (the
    // autosave stops) until the user saves over it (saveOverChangedFile), saves elsewhere, or
    // the document is set aside for a fresh read.
    bool hasChangedFileConflict() const { return m_changedOnDisk; }
    // True once per conflict, for whoever asks the user about it first.
    bool takeUnaskedConflict() { return std::exchange(m_conflictUnasked, false); }
    // The user's "keep my version": written in place over the other program's file.
    QString saveOverChangedFileAndWait();
    // The user's "Merge": the other program's file as it is now, with the changes this document
    // made since it last read or wrote the file made on it. None, with the reason, when their
    // file cannot be read.
    std::optional<ProjectMerge> mergeWithChangedFile(QString* error) const;
    // Takes the merged project as the document's, shows it, and writes it in place over theirs.
    // The undo history goes: its steps name tiles by their places in the version before.
    QString saveMergedAndWait(Project merged);
    // ---- Another program editing the same file (see ProjectLock)
    // Keeps the project's lock for as long as the document edits the file (until a Save As
    // moves it, or it is set aside or closed).
    void holdLock(std::unique_ptr<ProjectLock> lock) { m_lock = std::move(lock); }
    bool holdsLock() const { return m_lock != nullptr; }
    // Before setFilePath. Read-only: nothing is written in place and no journal is kept; a Save
    // As makes it a document of its own. Edited elsewhere ("Open Anyway"): the other program's
    // journal is left to it, and this document saves soon after each edit instead.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    void setEditedElsewhere() { m_editedElsewhere = true; }

    // The document gives way to a fresh read of its file: it writes nothing any more.
    void setAside();
    bool isSetAside() const { return m_setAside; }
    static QString changedOnDiskError();

    bool isWriting() const { return m_writing || !m_queue.empty(); }
    // Lets queued completions arrive until every write of this document has ended.
    void waitForWrites();

    // Delay between the last edit and the autosave it causes: for untitled documents (and for
    // those whose journal cannot be written), and for those whose journal keeps their edits.
    void setAutosaveDelay(int ms) { m_autosaveDelay = ms; }
    void setJournalledAutosaveDelay(int ms) { m_journalledAutosaveDelay = ms; }
    // Writes what changed since the journal last did, now. Normally a moment after each change.
    void recordJournal();

    // Builds the document's window: attach it, give it the Content, set its document, then
    // autosave. Nothing when the factory makes no window.
    DocumentWindow* makeWindowControllers(const WindowFactory& factory);
    QList<DocumentWindow*> windows() const;

signals:
    // Display name or edited state changed.
    void stateChanged();
    // A write ended; the error is empty on success.
    void writeFinished(const QString& error);
    // A write in place found that another program changed the file (see fileChangedOnDisk);
    // sent when a write ends while nobody has asked the user about the conflict yet.
    void changedOnDisk();
    // The journal could not keep a change (its folder is read-only, the disk is full): until
    // the document is saved somewhere that takes it, a crash loses the changes. Sent once.
    void changesNotKeptSafe(const QString& reason);

private:
    enum class WriteKind { Save, SaveAs, Autosave, SaveOver };
    struct WriteRequest {
        WriteKind kind;
        QString path; // Save As only; the others resolve their target when they start
        std::vector<Completion> completions;
    };
    void enqueue(WriteKind kind, const QString& path, Completion completion);
    void startNextWrite();
    void finishWrite(const WriteRequest& request, const QString& target, bool toRecovery, const Project& written,
                     int changeCount, const QString& error, const SavedProjectFile& saved);
    static void makeRecoveryFolder();
    QString waitFor(WriteKind kind, const QString& path);
    void undoStateChanged();
    bool ensureRecoveryLock();
    void projectMayHaveChanged();
    int currentAutosaveDelay() const;
    void startJournal(EditJournal::Recovery* continued, const Project& base);
    void journalFailed(const QString& reason);

    UndoManager m_undo;
    QString m_filePath;
    int m_untitledNumber = 1;
    QString m_displayNameOverride;
    QString m_recoveryPath;
    std::unique_ptr<QLockFile> m_recoveryLock;
    bool m_recovered = false;
    std::optional<Project> m_lastWritten;
    // What the file under m_filePath was when this document last read or wrote it.
    std::optional<ReadOnlyFile::Identity> m_fileIdentity;
    bool m_changedOnDisk = false;
    bool m_conflictUnasked = false;
    bool m_setAside = false;
    std::deque<WriteRequest> m_queue;
    bool m_writing = false;
    QTimer m_autosaveTimer;
    QTimer m_safetyTimer;
    int m_autosaveDelay = 2000;
    int m_journalledAutosaveDelay = 30000;
    EditJournal m_journal;
    QTimer m_journalTimer;
    QElapsedTimer m_sinceLastChange;
    // The project as the file holds it, kept by a read until setFilePath takes it.
    std::optional<Project> m_readProject;
    std::optional<EditJournal::Recovery> m_recovery;
    JournalNotice m_journalNotice;
    // Replayed from the journal: unsaved work until the user saves.
    bool m_journalRecovered = false;
    bool m_journalElsewhere = false;
    bool m_journalFailureTold = false;
    std::unique_ptr<ProjectLock> m_lock;
    bool m_readOnly = false;
    bool m_editedElsewhere = false;
    std::shared_ptr<ContentEditObserver> m_editObserver;
    QList<QPointer<DocumentWindow>> m_windows;
};

} // namespace quorvel
