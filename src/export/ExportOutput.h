#pragma once

#include "platform/AtomicWriteFile.h"

#include <QString>

#include <optional>

namespace quorvel {

// Why an export must not go to `path`, in one line; empty when it may. Refused: the project
// being exported (`projectPath`, the same file also through a link or another name) and any
// other project file (its signature) unless `replaceProjects`, and what is neither a regular
// file nor a character device (a FIFO would block the export, a folder or a socket cannot take
// it, a block device would be a disk overwritten).
QString whyNotExportTarget(const QString& path, const QString& projectPath, bool replaceProjects);

// Where one export's bytes go. A regular file (or a new one) is replaced whole or not at all:
// the bytes go to a sibling that is renamed over it at commit(), and the file keeps its
// permissions (a new one is 0600: what it holds is research data). A character device
// (/dev/null, a terminal) is written into: it cannot be replaced and holds no old content.
class ExportOutput {
public:
    explicit ExportOutput(const QString& path);
    ~ExportOutput(); // gives up unless committed
    ExportOutput(const ExportOutput&) = delete;
    ExportOutput& operator=(const ExportOutput&) = delete;

    // False with a reason. Also removes what killed exports left in the folder.
    bool open();
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool seek(qint64 offset);
    qint64 position() const;
    bool commit();
    void cancel();
    // The system's reason for the first failure ("No space left on device").
    QString errorString() const;

private:
    bool fail(const QString& reason);

    QString m_path;
    std::optional<AtomicWriteFile> m_file;
    int m_device = -1;
    qint64 m_position = 0;
    QString m_error;
};

} // namespace quorvel
