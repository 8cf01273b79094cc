#pragma once

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace quorvel {

// The advisory lock of a project being edited: "<project>.lock" beside it, holding the process
// id and the host of its owner (QLockFile's format). It keeps nobody out; it lets a second
// program that opens the project say who is editing it before two of them write the same file.
// A lock whose owner is gone (its process ended on this host, or the machine restarted) is
// taken over without a word.
class ProjectLock {
public:
    static QString pathFor(const QString& projectPath) { return projectPath + QStringLiteral(".lock"); }

    struct Owner {
        qint64 pid = 0;
        QString host;
        QString application;
        // "quorvel (process 1234 on host)", for the user.
        QString describe() const;
    };

    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    // What taking the lock found.
    struct Attempt {
        std::unique_ptr<ProjectLock> lock; // taken
        std::optional<Owner> owner;        // another live program has it
        // Neither: no lock can be made there (a read-only folder); the project opens without.
    };
    static Attempt take(const QString& projectPath);
    // Who holds the lock now; none when nobody alive does.
    static std::optional<Owner> ownerOf(const QString& projectPath);
    // Removes the lock of a program that was killed (and the guard a program makes while it
    // removes a stale lock, if it was killed in between), so that nothing of it stays beside
    // the project. A lock whose owner lives stays.
    static void removeStale(const QString& projectPath);

private:
    explicit ProjectLock(std::unique_ptr<QLockFile> file);
    std::unique_ptr<QLockFile> m_file;
};

} // namespace quorvel
