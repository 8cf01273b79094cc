#include "document/ProjectSchema.h"

#include <array>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace quorvel::schema {

namespace {

constexpr std::array<const char*, keyCount> keyNames = {
    "client", "projectName", "phase", "interviews", "tiles", "lastID", "indexesToFilter",
    "id", "name", "comment", "category", "date", "audioData", "textData", "model", "language",
    "interviewId", "start", "end", "text", "starred", "notes", "tags", "done",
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
