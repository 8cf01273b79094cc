#include "document/plist/PlistSource.h"

#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

namespace quorvel::plist {

PlistSource::PlistSource(std::shared_ptr<const QByteArray> bytes)
    : m_buffer(std::move(bytes)),
      m_memory(m_buffer ? reinterpret_cast<const uchar*>(m_buffer->constData()) : nullptr),
      m_size(m_buffer ? quint64(m_buffer->size()) : 0)
{
}

PlistSource::PlistSource(std::shared_ptr<const ReadOnlyFile> file)
    : m_file(std::move(file)), m_size(m_file ? quint64(m_file->size()) : 0)
{
}

PlistSource::~PlistSource() = default;

const uchar* PlistSource::page(quint64 index)
{
    if (!m_cache) {
        // One block, in huge pages where the system offers them: filling it costs a few faults
        // rather than one per 4 KiB.
        constexpr size_t bytes = size_t(sets) * ways * pageSize;
        void* block = std::aligned_alloc(size_t(2) << 20, bytes);
        if (!block)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        ::madvise(block, bytes, MADV_HUGEPAGE);
#endif
        m_cache = {static_cast<uchar*>(block), [](uchar* p) { std::free(p); }};
    }
    const int set = int(index % sets);
    Slot* first = &m_slots[size_t(set) * ways];
    Slot* victim = first;
    for (Slot* slot = first; slot < first + ways; ++slot) {
        if (slot->page == index) {
            slot->lastUse = ++m_uses;
            return m_cache.get() + (slot - m_slots.data()) * pageSize;
        }
        if (slot->lastUse < victim->lastUse)
            victim = slot;
    }
    // Hits through m_recent do not count as uses here, so the page leaving may be one of them.
    for (Recent& recent : m_recent) {
        if (recent.index == victim->page)
            recent = Recent{};
    }
    uchar* out = m_cache.get() + (victim - m_slots.data()) * pageSize;
    const quint64 start = index << pageBits;
    const quint64 length = std::min(pageSize, m_size - start);
    QString error;
    if (!m_file->readAt(qint64(start), reinterpret_cast<char*>(out), qint64(length), &error)) {
        std::memset(out, 0, length);
        if (!m_failed) {
            m_failed = true;
            m_failure = error;
        }
    }
    victim->page = index;
    victim->lastUse = ++m_uses;
    return out;
}

const uchar* PlistSource::bytesFromCache(quint64 pos, quint64 count)
{
    if (count == 0) {
        static const uchar nothing = 0;
        return &nothing;
    }
    const quint64 first = pos >> pageBits;
    const quint64 last = (pos + count - 1) >> pageBits;
    if (first == last) {
        const uchar* data = page(first);
        m_recent[1] = m_recent[0];
        m_recent[0] = {first, data};
        return data + (pos & pageMask);
    }
    // Across pages: copied out, which may push any page out of the cache.
    m_recent[0] = m_recent[1] = Recent{};
    m_scratch.resize(qsizetype(count));
    uchar* out = reinterpret_cast<uchar*>(m_scratch.data());
    for (quint64 done = 0; done < count;) {
        const quint64 at = pos + done;
        const quint64 n = std::min(count - done, pageSize - (at & pageMask));
        std::memcpy(out + done, page(at >> pageBits) + (at & pageMask), n);
        done += n;
    }
    return out;
}

SharedBytes PlistSource::slice(quint64 pos, quint64 count) const
{
    if (m_file)
        return SharedBytes(m_file, qint64(pos), qint64(count));
    return SharedBytes(m_buffer, qsizetype(pos), qsizetype(count));
}

} // namespace quorvel::plist
