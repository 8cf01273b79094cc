#include "document/ProjectSchema.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace quorvel::schema {

namespace {

constexpr std::array<const char*, keyCount> keyNames = {
    "client", "projectName", "phase", "interviews", "tiles", "lastID", "indexesToFilter",
    "id", "name", "comment", "category", "date", "audioData", "textData", "model", "language",
    "interviewId", "start", "end", "text", "starred", "notes", "tags", "done",
    "speakers", "speaker", "channelLevels",
};

} // namespace

QLatin1String keyName(Key key)
{
    return QLatin1String(keyNames[size_t(key)]);
}

std::optional<Key> keyNamed(QStringView name)
{
    // Keys are short ASCII words; anything longer or wider is no key of ours.
    if (name.size() > 15)
        return std::nullopt;
    for (int k = 0; k < keyCount; ++k) {
        if (name == QLatin1String(keyNames[size_t(k)]))
            return Key(k);
    }
    return std::nullopt;
}

void adviseHugePages(void* data, size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr quintptr huge = quintptr(2) << 20;
    const quintptr begin = (quintptr(data) + huge - 1) & ~(huge - 1);
    const quintptr end = (quintptr(data) + bytes) & ~(huge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

void adviseHugePagesForSmallBlocks(size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE) && defined(__GLIBC__)
    // The heap hands out small blocks from its top, which it grows from the system as needed and
    // which is faulted in one 4 KiB page at a time. A block larger than the allocator's mmap
    // threshold is mapped apart; freeing it raises the threshold to its size, so the same request
    // made again is served from the heap, which grows by it. Freed, it joins the top (below the
    // trim threshold, which rose with it) where the small blocks are carved out next: advised
    // for huge pages, tens of thousands of strings cost a few faults rather than thousands.
    // Above 32 MiB the allocator keeps mapping blocks apart and the advice goes nowhere.
    constexpr size_t huge = size_t(2) << 20;
    constexpr size_t most = size_t(32) << 20;
    if (bytes < 2 * huge)
        return;
    bytes = std::min(bytes, most);
    void* volatile probe = std::malloc(bytes); // volatile: the compiler may drop a malloc freed unused
    std::free(probe);
    void* block = std::malloc(bytes);
    if (!block)
        return;
    adviseHugePages(block, bytes);
    std::free(block);
#else
    Q_UNUSED(bytes);
#endif
}

QString quoted(Key key)
{
    return QLatin1Char('"') + keyName(key) + QLatin1Char('"');
}

QString typeName(Type type)
{
    return plist::PlistValue::typeName(type);
}

QString itemWhere(const char* record, size_t index)
{
    return QLatin1String(record) + QLatin1Char(' ') + QString::number(index);
}

} // namespace quorvel::schema
