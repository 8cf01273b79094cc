#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

// A regular file opened for reading and kept open. Its bytes are read with pread at explicit
// offsets, so any number of threads may read it at once, and a read past the end (another
// program truncated the file) comes back as an error instead of a fault. The open handle keeps
// the file's inode alive when another file is renamed over its name, so what was opened stays
// readable whatever happens to the name.
class ReadOnlyFile {
public:
    // What tells one version of a file from another: a save that renames a new file over the
    // name changes the inode, a writer in place changes the size or the modification time.
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        friend bool operator==(const Identity&, const Identity&) = default;
    };

    // Who may write to the file while it is open. A file that only grows (a journal appended to
    // under its writer's lock) keeps what it held as long as it is that long; any other file
    // keeps it only while nobody writes to it at all.
    enum class Writes { None, AppendOnly };

    // Opens a regular file or a symbolic link to one. A FIFO, a device or a folder is refused
    // with a reason (opening never blocks on them).
    static std::shared_ptr<const ReadOnlyFile> open(const QString& path, QString* error = nullptr);
    // Takes over a descriptor opened for reading on a regular file (`path` names it in messages).
    static std::shared_ptr<const ReadOnlyFile> fromOpenHandle(int fd, const QString& path, Writes writes = Writes::None);
    // The identity of what the name points at now; none when it is gone or cannot be read.
    static std::optional<Identity> identityOf(const QString& path);

    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    int handle() const { return m_fd; }
    const QString& path() const { return m_path; }
    // As it was when opened.
    const Identity& identity() const { return m_identity; }
    qint64 size() const { return m_identity.size; }
    // The open file as it is now (same inode; size and time may have changed).
    std::optional<Identity> currentIdentity() const;

    // Reads exactly `size` bytes at `offset`. False with a reason when the file no longer holds
    // them (it was shortened since it was opened) or the system fails the read.
    bool readAt(qint64 offset, char* out, qint64 size, QString* error = nullptr) const;

    // Whether [offset, offset + size) still holds what it held when the file was opened. Another
    // program that writes in place (a copy over the name, a file zeroed or cut where it lies)
    // changes the size or the modification time of the very file held open; one that renames a
    // new file over the name leaves it alone. The change time is not asked: a chmod, a hard link
    // or a backup tool's attributes change it without touching a byte. False with a reason.
    bool stillHolds(qint64 offset, qint64 size, QString* error = nullptr) const;

private:
    ReadOnlyFile(int fd, QString path, const Identity& identity, Writes writes = Writes::None);

    int m_fd = -1;
    QString m_path;
    Identity m_identity;
    Writes m_writes = Writes::None;
};

} // namespace quorvel
