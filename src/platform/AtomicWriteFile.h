#pragma once

#include <QString>

#include <memory>

namespace quorvel {

class ReadOnlyFile;

// Writes a file so that, whatever happens (a crash, a kill, a full disk), its name holds either
// the old file or the new one, complete: the bytes go to a sibling "<name>.saving-XXXXXX",
// which is synced to disk and then renamed over the name, and the folder is synced in turn.
// A sibling left by a killed writer is recognised by its name and by holding no lock (a writer
// holds one on it while it writes) and removed by the next writer or by removeStaleSiblings.
//
// Bytes of another open file are copied inside the kernel (copy_file_range; on file systems
// with shared extents, a reflink when the ranges line up on blocks), never through this
// process's memory.
class AtomicWriteFile {
public:
    // A symbolic link is followed: the file it points at is replaced, the link stays.
    explicit AtomicWriteFile(const QString& path);
    ~AtomicWriteFile(); // gives up (removes the sibling) unless committed
    AtomicWriteFile(const AtomicWriteFile&) = delete;
    AtomicWriteFile& operator=(const AtomicWriteFile&) = delete;

    // The size of a file-system block: data that starts on a multiple of it can share extents.
    static constexpr qint64 blockSize = 4096;

    // Creates the sibling. The new file gets the old one's permissions (0600 for a new file:
    // what it holds is research data), unless told otherwise here first. False with a reason.
    void setPermissions(int mode) { m_forcedMode = mode; }
    bool open();
    bool write(const char* data, qint64 size);
    // Appends [offset, offset + size) of `source`. Fails with a reason when the source no
    // longer holds those bytes (another program shortened it).
    bool copyFrom(const ReadOnlyFile& source, qint64 offset, qint64 size);
    qint64 written() const { return m_written; } // the size so far
    // Moves where the next write goes (a ZIP archive goes back to complete a header). False with
    // a reason.
    bool seek(qint64 offset);
    qint64 position() const { return m_position; }
    // Syncs, renames over the name and syncs the folder. False with a reason (the old file is
    // then untouched and the sibling gone).
    bool commit();
    void cancel();

    QString errorString() const { return m_error; }
    // The path written to (the target of a link) and the sibling while writing.
    const QString& targetPath() const { return m_target; }
    const QString& siblingPath() const { return m_sibling; }
    // After commit: the new file, open for reading (the very inode now under the name).
    std::shared_ptr<const ReadOnlyFile> committedFile() const { return m_committed; }

    // Why a save to `path` would fail before it writes anything: the file is read-only (its
    // owner made it so: a save respects that even though it could replace it), or its folder
    // cannot take a new file. Empty when it can be written. Checked again when a save opens.
    static QString whyNotWritable(const QString& path);

    // Removes the siblings of `path` that writers killed before their rename left behind: this
    // user's, older than this process, and held by no live writer. Returns how many went.
    static int removeStaleSiblings(const QString& path);
    // The same for every name in `folder`.
    static int removeStaleSiblingsIn(const QString& folder);

private:
    void startWriteback();
    bool fail(const QString& reason);
    bool copyThroughMemory(const ReadOnlyFile& source, qint64 offset, qint64 size);

    QString m_target;
    QString m_sibling;
    int m_fd = -1;
    qint64 m_written = 0;
    qint64 m_position = 0;
    qint64 m_writebackStarted = 0; // bytes below this offset are already on their way to the disk
    int m_forcedMode = -1;
    int m_finalMode = -1; // given at commit; the sibling is 0600 until then
    bool m_committed_ok = false;
    QString m_error;
    std::shared_ptr<const ReadOnlyFile> m_committed;
};

} // namespace quorvel
