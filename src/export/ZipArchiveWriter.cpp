#include "export/ZipArchiveWriter.h"

#include "export/ExportProgress.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>

namespace quorvel {

// The bytes of one stored entry, read piece by piece while libzip writes the archive, so that
// no copy of a whole recording is made.
struct ZipArchiveWriter::StreamedBytes {
    SharedBytes bytes;
    zip_uint64_t offset = 0;
    zip_error_t error;

    explicit StreamedBytes(SharedBytes b)
        : bytes(std::move(b))
    {
        zip_error_init(&error);
    }
    ~StreamedBytes() { zip_error_fini(&error); }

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

    static zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* self = static_cast<StreamedBytes*>(state);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            self->offset = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return self->read(data, length);
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE: // owned by the archive writer, not by libzip
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = zip_uint64_t(self->bytes.size());
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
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

ZipArchiveWriter::ZipArchiveWriter(QString path)
    : m_path(std::move(path))
{
}

ZipArchiveWriter::~ZipArchiveWriter()
{
    if (m_archive)
        zip_discard(m_archive);
}

QString ZipArchiveWriter::open()
{
    int code = 0;
    m_archive = zip_open(m_path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (m_archive)
        return {};
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString why = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return why;
}

bool ZipArchiveWriter::addDeflated(const QString& name, QByteArray bytes)
{
    m_buffers.push_back(std::move(bytes));
    const QByteArray& kept = m_buffers.back();
    return addSource(name, zip_source_buffer(m_archive, kept.constData(), zip_uint64_t(kept.size()), 0), ZIP_CM_DEFLATE, 6);
}

bool ZipArchiveWriter::addStored(const QString& name, const SharedBytes& bytes)
{
    m_streams.push_back(std::make_unique<StreamedBytes>(bytes));
    return addSource(name, zip_source_function(m_archive, &StreamedBytes::callback, m_streams.back().get()), ZIP_CM_STORE, 0);
}

bool ZipArchiveWriter::addSource(const QString& name, zip_source* source, int method, unsigned level)
{
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(m_archive, zip_uint64_t(index), zip_int32_t(method), zip_uint32_t(level)) == 0;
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
    const QString why = errorString();
    zip_discard(m_archive);
    m_archive = nullptr;
    if (cancelled)
        return ExportResult::stopped();
    return ExportResult::failure(QStringLiteral("cannot write %1: %2").arg(m_path, why));
}

} // namespace quorvel
