#pragma once

#include "document/JournalFormat.h"
#include "document/Project.h"

#include <QDateTime>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class ReadOnlyFile;

// The edits of a saved project that its file does not hold yet, appended to "<project>.journal"
// beside it and synced within a fraction of a second, so that a crash or a kill loses nothing
// while the project itself (often gigabytes of recordings) is rewritten only now and then.
// The next open of the project replays the journal onto what it read (recover); a successful
// save makes it empty again (restart). Untitled documents have no journal: their recovery copy
// plays that part.
//
// The journal is created 0600 on the first change, and locked (flock) while a document keeps
// it: a second program opening the same project neither replays nor writes it.
class EditJournal {
public:
    static QString pathFor(const QString& projectPath) { return projectPath + QStringLiteral(".journal"); }

    // What opening a project found beside it.
    struct Recovery {
        enum class Outcome {
            None,     // no journal, or one that changes nothing
            Applied,  // replayed onto the project
            SetAside, // not for this version of the file: kept under another name (setAsidePath)
            InUse     // another running program keeps it: left alone (Take only)
        };
        Outcome outcome = Outcome::None;
        QDateTime changedAt; // when the journal was last written
        QString setAsidePath;
        QString reason; // why a journal was set aside
        // The journal ends in a change that was being written when its writer stopped: that
        // one is lost (whatever came before it was replayed).
        bool lastChangeLost = false;
        // Applied: the replayed project.
        std::optional<Project> project;
        // Applied, not read-only: the journal, locked, for the document to go on appending to.
        int fd = -1;
        qint64 validEnd = 0;
        Recovery() = default;
        Recovery(Recovery&& other) noexcept;
        Recovery& operator=(Recovery&& other) noexcept;
        ~Recovery();
    };
    enum class Mode {
        Take,    // the opener will keep the project: replays and keeps the journal locked, sets a
                 // journal of another version aside under a dated name, removes one with no changes
        ReadOnly // replays into memory only: nothing is renamed, removed or locked; the journal
                 // of a project open elsewhere is read as far as it was written
    };
    static Recovery recover(const QString& projectPath, const ReadOnlyFile& projectFile, const Project& project,
                            Mode mode);
    // Removes a journal whose changes reached the file some other way (the CLI saved them).
    static void discard(Recovery& recovery, const QString& projectPath);

    EditJournal();
    ~EditJournal();
    EditJournal(const EditJournal&) = delete;
    EditJournal& operator=(const EditJournal&) = delete;

    // Starts keeping the changes of the project at `projectPath`, read from `file`, from `base`
    // on; `continued`, when given, is the recovered journal it goes on appending to.
    void start(const QString& projectPath, std::shared_ptr<const ReadOnlyFile> file, const Project& base,
               Recovery* continued = nullptr);
    bool isActive() const { return m_active; }
    // False once a write failed (a full disk): then the document saves often, as it would without.
    bool isHealthy() const;
    // Told, on the journal's own thread, the first time a write fails after a start or restart
    // (the folder is read-only, the disk is full): the changes are then kept nowhere.
    void setFailureHandler(std::function<void(const QString& reason)> handler);
    // Appends what changed since the last call, synced on the journal's own thread. False when
    // nothing changed.
    bool record(const Project& current);
    // A save wrote `base` to `file`: the journal is removed, and begins anew with the next change.
    void restart(std::shared_ptr<const ReadOnlyFile> file, const Project& base);
    // Stops keeping changes; removes the journal when told (it holds nothing the file lacks).
    void stop(bool removeFile);
    void waitForWrites() { m_writer.waitForDone(); }
    // Bytes appended since the journal was last made empty.
    qint64 size() const;

private:
    struct Sink;

    std::shared_ptr<Sink> m_sink;
    QThreadPool m_writer;
    Project m_base;
    bool m_active = false;
};

} // namespace quorvel
