#include "export/ZipArchiveWriter.h"

#include "export/ExportProgress.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>

#include <QCoreApplication>

namespace quorvel {

// The bytes of one entry, read piece by piece while libzip writes the archive, so that no copy
// of a whole recording is made. An entry deflated while it was made says so in its statistics,
// with the size and checksum of what it holds, and libzip then copies it without deflating it
// again.
struct ZipArchiveWriter::EntryBytes {
    struct Deflated {
        quint32 crc = 0;
        qint64 size = 0;
    };
    SharedBytes bytes;
    std::optional<Deflated> deflated;
    zip_uint64_t offset = 0;
    zip_error_t error;

    explicit EntryBytes(SharedBytes b, std::optional<Deflated> d = std::nullopt)
        : bytes(std::move(b))
        , deflated(d)
    {
        zip_error_init(&error);
    }
    ~EntryBytes() { zip_error_fini(&error); }

    zip_int64_t read(void* into, zip_uint64_t length)
    {
        const zip_uint64_t size = zip_uint64_t(bytes.size());
        const zip_uint64_t n = std::min(length, size - std::min(offset, size));
        // Ranged reads: a recording stays in its project file, and one that another program
        // shortened meanwhile fails the archive instead of faulting.
        if (n > 0 && bytes.read(qint64(offset), static_cast<char*>(into), qint64(n)) != qint64(n)) {
            zip_error_set(&error, ZIP_ER_READ, EIO);
            return -1;
        }
        offset += n;
        return zip_int64_t(n);
    }

    void describe(zip_stat_t* stat) const
    {
        zip_stat_init(stat);
        if (deflated) {
            stat->size = zip_uint64_t(deflated->size);
            stat->comp_size = zip_uint64_t(bytes.size());
            stat->comp_method = ZIP_CM_DEFLATE;
            stat->crc = deflated->crc;
            stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        } else {
            stat->size = zip_uint64_t(bytes.size());
            stat->valid |= ZIP_STAT_SIZE;
        }
    }

    static zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* self = static_cast<EntryBytes*>(state);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            self->offset = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return self->read(data, length);
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE: // owned by the archive writer, not by libzip
            return 0;
        case ZIP_SOURCE_STAT:
            self->describe(static_cast<zip_stat_t*>(data));
            return sizeof(zip_stat_t);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self->error, data, length);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&self->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

// Where libzip writes the archive: the export's output, through the write side of a source.
// The archive is always new, so the read side only says that nothing is there yet.
struct ZipArchiveWriter::Sink {
    ExportOutput& output;
    zip_error_t error;

    explicit Sink(ExportOutput& o)
        : output(o)
    {
        zip_error_init(&error);
    }
    ~Sink() { zip_error_fini(&error); }

    zip_int64_t failed()
    {
        zip_error_set(&error, ZIP_ER_WRITE, EIO);
        return -1;
    }

    static zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* self = static_cast<Sink*>(state);
        switch (command) {
        case ZIP_SOURCE_STAT:
            zip_error_set(&self->error, ZIP_ER_READ, ENOENT);
            return -1;
        case ZIP_SOURCE_OPEN:
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE: // owned by the archive writer
        case ZIP_SOURCE_BEGIN_WRITE: // opened with the archive, so that a bad target is told early
            return 0;
        case ZIP_SOURCE_READ:
        case ZIP_SOURCE_SEEK:
        case ZIP_SOURCE_TELL:
            return 0;
        case ZIP_SOURCE_WRITE:
            return self->output.write(static_cast<const char*>(data), qint64(length)) ? zip_int64_t(length) : self->failed();
        case ZIP_SOURCE_SEEK_WRITE: {
            auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &self->error);
            if (!args)
                return -1;
            qint64 base = 0;
            if (args->whence == SEEK_CUR)
                base = self->output.position();
            else if (args->whence != SEEK_SET) {
                zip_error_set(&self->error, ZIP_ER_INVAL, 0);
                return -1;
            }
            return self->output.seek(base + args->offset) ? 0 : self->failed();
        }
        case ZIP_SOURCE_TELL_WRITE:
            return self->output.position();
        case ZIP_SOURCE_COMMIT_WRITE:
            return self->output.commit() ? 0 : self->failed();
        case ZIP_SOURCE_ROLLBACK_WRITE:
        case ZIP_SOURCE_REMOVE:
            self->output.cancel();
            return 0;
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self->error, data, length);
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_WRITABLE;
        default:
            zip_error_set(&self->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

ZipArchiveWriter::ZipArchiveWriter(QString path)
    : m_path(std::move(path))
    , m_output(m_path)
{
}

ZipArchiveWriter::~ZipArchiveWriter()
{
    if (m_archive)
        zip_discard(m_archive);
}

QString ZipArchiveWriter::open()
{
    if (!m_output.open())
        return m_output.errorString();
    m_sink = std::make_unique<Sink>(m_output);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_function_create(&Sink::callback, m_sink.get(), &error);
    if (source) {
        m_archive = zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!m_archive)
            zip_source_free(source);
    }
    const QString why = m_archive ? QString() : QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    if (!m_archive)
        m_output.cancel();
    return why;
}

bool ZipArchiveWriter::addDeflated(const QString& name, QByteArray bytes, unsigned level)
{
    m_buffers.push_back(std::move(bytes));
    const QByteArray& kept = m_buffers.back();
    return addSource(name, zip_source_buffer(m_archive, kept.constData(), zip_uint64_t(kept.size()), 0), ZIP_CM_DEFLATE, level);
}

bool ZipArchiveWriter::addDeflated(const QString& name, DeflatedEntry entry)
{
    m_entries.push_back(std::make_unique<EntryBytes>(SharedBytes(std::move(entry.bytes)),
                                                     EntryBytes::Deflated{entry.crc, entry.size}));
    // No compression set: the entry keeps the method its statistics give.
    return addFile(name, zip_source_function(m_archive, &EntryBytes::callback, m_entries.back().get())) >= 0;
}

bool ZipArchiveWriter::addStored(const QString& name, const SharedBytes& bytes)
{
    m_entries.push_back(std::make_unique<EntryBytes>(bytes));
    return addSource(name, zip_source_function(m_archive, &EntryBytes::callback, m_entries.back().get()), ZIP_CM_STORE, 0);
}

qint64 ZipArchiveWriter::addFile(const QString& name, zip_source* source)
{
    if (!source)
        return -1;
    const zip_int64_t index = zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return index;
    }
    // Every entry carries the same fixed date rather than the moment it was added, so that two
    // exports of an unchanged project are the same file, byte for byte, however long each took;
    // the archive's own modification time says when it was written. Local midnight of
    // 1 January 2001 gives the same stored date in every time zone (ZIP dates are local).
    std::tm midnight{};
    midnight.tm_year = 2001 - 1900;
    midnight.tm_mday = 1;
    midnight.tm_isdst = -1;
    if (zip_file_set_mtime(m_archive, zip_uint64_t(index), std::mktime(&midnight), 0) != 0)
        return -1;
    return index;
}

bool ZipArchiveWriter::addSource(const QString& name, zip_source* source, int method, unsigned level)
{
    const qint64 index = addFile(name, source);
    return index >= 0 && zip_set_file_compression(m_archive, zip_uint64_t(index), zip_int32_t(method), zip_uint32_t(level)) == 0;
}

QString ZipArchiveWriter::errorString() const
{
    return m_archive ? QString::fromLocal8Bit(zip_strerror(m_archive)) : QString();
}

ExportResult ZipArchiveWriter::close(ExportProgress& progress)
{
    zip_register_progress_callback_with_state(
        m_archive, 0.001, [](zip_t*, double fraction, void* state) { static_cast<ExportProgress*>(state)->setProgress(fraction); },
        nullptr, &progress);
    zip_register_cancel_callback_with_state(
        m_archive, [](zip_t*, void* state) { return static_cast<ExportProgress*>(state)->isCancelled() ? 1 : 0; }, nullptr,
        &progress);
    if (zip_close(m_archive) == 0) {
        m_archive = nullptr;
        return ExportResult::success();
    }
    const bool cancelled = zip_error_code_zip(zip_get_error(m_archive)) == ZIP_ER_CANCELLED;
    // The system's own reason when the output failed ("No space left on device"), not libzip's
    // rewording of it.
    const QString why = m_output.errorString().isEmpty() ? errorString() : m_output.errorString();
    zip_discard(m_archive);
    m_archive = nullptr;
    m_output.cancel();
    if (cancelled)
        return ExportResult::stopped();
    return ExportResult::failure(QCoreApplication::translate("ExportWriter", "cannot write %1: %2").arg(m_path, why));
}

} // namespace quorvel
