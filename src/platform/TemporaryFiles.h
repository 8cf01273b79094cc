#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quorvel {

// Temporary files hold copies of research participants' recordings, so they never sit in the
// shared temporary folder. Each process keeps its own folder inside one private folder of ours:
//
//   $XDG_RUNTIME_DIR/quorvel/session-XXXXXX/     (or <system temp>/quorvel-<uid>/session-XXXXXX/)
//
// Folders are 0700 and the files we write 0600. A session folder is locked for as long as its
// process lives, so that the next start can tell the folders of killed processes from those of
// running ones and remove only the former.

// This process's own temporary folder, made on first use. When it cannot be made, the path it
// would have had: writing there then fails with the system's reason.
QString temporaryFolder();

// A fresh path in temporaryFolder(): an upper-case UUID plus the given extension ("m4a", "wav"…).
// Nothing is created.
QString temporaryFilePath(const QString& extension);

// What a temporary file operation gave: the path, or the reason it failed in the system's own
// words ("No space left on device"). A failed operation leaves no file behind.
struct TemporaryFileResult {
    QString path;
    std::optional<QString> error;
    explicit operator bool() const { return !error; }
};

// A new temporary file (0600) holding bytes, every byte checked.
TemporaryFileResult writeTemporaryFile(const QString& extension, QByteArrayView bytes);
// A new temporary file (0600) holding a copy of source, which must be a regular file (or a
// symbolic link to one): a FIFO or a device would block or never end.
TemporaryFileResult copyToTemporaryFile(const QString& source, const QString& extension);

// Removes the session folders of processes that are gone (killed, crashed). Folders that a
// living process holds are left alone. Returns how many were removed.
int removeStaleTemporaryFiles();

// Makes path a folder that only its owner can enter (0700), or checks that it already is one of
// ours (not a symbolic link, owned by us; a looser mode is tightened). False with the reason
// otherwise.
bool makePrivateFolder(const QString& path, QString* error = nullptr);

} // namespace quorvel
