/*
 * Opens a media container with libavformat through a custom I/O context whose read and seek
 * callbacks take bytes from the stored SharedBytes, at a position kept in m_reader. The
 * constructor builds a 64 KiB buffer, then the AVIOContext, then the format context. Any failure,
 * or empty bytes, leaves format() null. The destructor closes the format before freeing the I/O
 * context it reads through.
 */
#include "transcription/MemoryMedia.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cerrno>

namespace quorvel {

void quietLibav()
{
    // A function-local static is initialised once per process, even with concurrent callers, so
    // later calls only read the flag.
    static const bool once = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)once;
}

MemoryMedia::MemoryMedia(SharedBytes stored)
    : m_reader{std::move(stored), 0}
{
    quietLibav();
    if (m_reader.stored.isEmpty())
        return;
    constexpr int bufferSize = 64 * 1024;
    auto* buffer = static_cast<unsigned char*>(av_malloc(bufferSize));
    if (!buffer)
        return;
    // Write flag 0 makes the context read-only. The address of m_reader is the opaque pointer
    // handed back to read and seek.
    m_io = avio_alloc_context(buffer, bufferSize, 0, &m_reader, &MemoryMedia::read, nullptr, &MemoryMedia::seek);
    if (!m_io) {
        av_free(buffer);
        return;
    }
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return;
    format->pb = m_io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure avformat_open_input frees the context itself.
    if (avformat_open_input(&format, nullptr, nullptr, nullptr) >= 0)
        m_format = format;
}

MemoryMedia::~MemoryMedia()
{
    if (m_format)
        avformat_close_input(&m_format);
    if (m_io) {
        // The buffer is freed through m_io->buffer because libavformat may have replaced the one
        // first allocated.
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
}

int MemoryMedia::read(void* opaque, unsigned char* buffer, int size)
{
    auto* r = static_cast<Reader*>(opaque);
    // A file changed under us reads as an error, which ends the decoding.
    const qint64 got = r->stored.read(r->position, reinterpret_cast<char*>(buffer), size);
    // Zero bytes means the end of the data; a negative count becomes an I/O error.
    if (got <= 0)
        return got == 0 ? AVERROR_EOF : AVERROR(EIO);
    r->position += got;
    return int(got);
}

std::int64_t MemoryMedia::seek(void* opaque, std::int64_t offset, int whence)
{
    auto* r = static_cast<Reader*>(opaque);
    // AVSEEK_SIZE asks only for the total size and leaves the position alone.
    if (whence == AVSEEK_SIZE)
        return r->stored.size();
    qint64 target = offset;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: break;
    case SEEK_CUR: target = r->position + offset; break;
    case SEEK_END: target = r->stored.size() + offset; break;
    default: return -1;
    }
    // A position equal to the size is allowed as end of data. With 1000 bytes, SEEK_END with
    // offset -200 gives 800.
    if (target < 0 || target > r->stored.size())
        return -1;
    r->position = target;
    return target;
}

} // namespace quorvel
