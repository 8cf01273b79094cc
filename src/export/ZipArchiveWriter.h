#pragma once

#include "document/SharedBytes.h"
#include "export/Deflater.h"
#include "export/ExportOutput.h"
#include "export/ExportResult.h"

#include <QByteArray>
#include <QString>

#include <list>
#include <memory>

struct zip;
struct zip_source;

namespace quorvel {

class ExportProgress;

// A ZIP archive written with libzip into an ExportOutput: the bytes go to a temporary sibling
// that close() renames over the path (or into a character device); a failed or cancelled close
// leaves the path as it was.
class ZipArchiveWriter {
public:
    explicit ZipArchiveWriter(QString path);
    ~ZipArchiveWriter();
    ZipArchiveWriter(const ZipArchiveWriter&) = delete;
    ZipArchiveWriter& operator=(const ZipArchiveWriter&) = delete;

    // An error to show, or empty when the archive could be started.
    QString open();
    // Compressed entries, for text. Level 6 is zlib's usual trade; a large, repetitive entry
    // loses little to a faster level.
    bool addDeflated(const QString& name, QByteArray bytes, unsigned level = 6);
    // An entry deflated while it was made, copied into the archive as it is.
    bool addDeflated(const QString& name, DeflatedEntry entry);
    // Stored as they are, for audio (already compressed), read while the archive is written.
    bool addStored(const QString& name, const SharedBytes& bytes);
    ExportResult close(ExportProgress& progress);

    // libzip's reason for the last failure.
    QString errorString() const;

private:
    struct EntryBytes;
    struct Sink;
    // Adds source under name with a compression method and level of libzip; frees the source
    // when it cannot.
    bool addSource(const QString& name, zip_source* source, int method, unsigned level);
    // Adds source under name: the entry's index, or -1 (the source freed) when it cannot.
    qint64 addFile(const QString& name, zip_source* source);

    QString m_path;
    ExportOutput m_output;
    std::unique_ptr<Sink> m_sink;
    zip* m_archive = nullptr;
    std::list<QByteArray> m_buffers;
    std::list<std::unique_ptr<EntryBytes>> m_entries;
};

} // namespace quorvel
