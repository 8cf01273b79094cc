#include "export/Deflater.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace quorvel {

struct Deflater::Stream {
    z_stream z{};
    bool open = false;
};

Deflater::Deflater(int level)
    : m_stream(std::make_unique<Stream>())
{
    // Negative window bits: raw deflate, without the zlib header a ZIP entry does not have.
    m_stream->open = deflateInit2(&m_stream->z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    m_failed = !m_stream->open;
    m_entry.crc = quint32(crc32(0, nullptr, 0));
}

Deflater::~Deflater()
{
    if (m_stream->open)
        deflateEnd(&m_stream->z);
}

bool Deflater::run(int flush)
{
    z_stream& z = m_stream->z;
    for (;;) {
        if (m_entry.bytes.capacity() - m_entry.bytes.size() < 64 * 1024)
            m_entry.bytes.reserve(std::max<qsizetype>(m_entry.bytes.size() * 2, 256 * 1024));
        const qsizetype room = m_entry.bytes.capacity() - m_entry.bytes.size();
        const qsizetype before = m_entry.bytes.size();
        m_entry.bytes.resize(m_entry.bytes.capacity());
        z.next_out = reinterpret_cast<Bytef*>(m_entry.bytes.data() + before);
        z.avail_out = uInt(std::min<qsizetype>(room, INT_MAX));
        const int result = deflate(&z, flush);
        m_entry.bytes.resize(before + (qsizetype(std::min<qsizetype>(room, INT_MAX)) - z.avail_out));
        if (result == Z_STREAM_END)
            return true;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return false;
        // Done with this input once zlib has taken it all and had room left over.
        if (flush == Z_NO_FLUSH && z.avail_in == 0 && z.avail_out > 0)
            return true;
    }
}

void Deflater::add(const char* data, qsizetype size)
{
    if (m_failed || size <= 0)
        return;
    m_entry.size += size;
    z_stream& z = m_stream->z;
    while (size > 0 && !m_failed) {
        const uInt piece = uInt(std::min<qsizetype>(size, INT_MAX));
        m_entry.crc = quint32(crc32(m_entry.crc, reinterpret_cast<const Bytef*>(data), piece));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z.avail_in = piece;
        m_failed = !run(Z_NO_FLUSH);
        data += piece;
        size -= piece;
    }
}

std::optional<DeflatedEntry> Deflater::finish()
{
    if (m_failed)
        return std::nullopt;
    m_stream->z.next_in = nullptr;
    m_stream->z.avail_in = 0;
    if (!run(Z_FINISH))
        return std::nullopt;
    return std::move(m_entry);
}

} // namespace quorvel
