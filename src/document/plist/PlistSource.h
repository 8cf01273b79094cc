#pragma once

#include "document/SharedBytes.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <utility>

namespace quorvel {
class ReadOnlyFile;
}

namespace quorvel::plist {

// The bytes a LazyPlist decodes: a buffer in memory, or an open file read in pages when a part
// of it is needed. A project file is mostly audio that decoding never looks at, so only the
// pages around the other objects are ever read, into a small cache that is reused: decoding a
// project of any size holds a few megabytes of it at a time.
class PlistSource {
public:
    explicit PlistSource(std::shared_ptr<const QByteArray> bytes);
    explicit PlistSource(std::shared_ptr<const ReadOnlyFile> file);
    ~PlistSource();
    PlistSource(const PlistSource&) = delete;
    PlistSource& operator=(const PlistSource&) = delete;

    quint64 size() const { return m_size; }

    // `count` bytes at `pos`, which the caller has checked lie inside size(). The pointer is
    // valid until the next call. A file that can no longer be read gives zeros and sets failed():
    // decoding may go on safely, and the caller throws the result away.
    const uchar* bytes(quint64 pos, quint64 count)
    {
        Q_ASSERT(pos <= m_size && count <= m_size - pos);
        if (m_memory)
            return m_memory + pos;
        // Decoding alternates between the object it reads and the offset table: the last two
        // pages used answer most calls without a look in the cache.
        const quint64 index = pos >> pageBits;
        if (count > 0 && ((pos + count - 1) >> pageBits) == index) {
            if (index == m_recent[0].index)
                return m_recent[0].data + (pos & pageMask);
            if (index == m_recent[1].index) {
                std::swap(m_recent[0], m_recent[1]);
                return m_recent[0].data + (pos & pageMask);
            }
        }
        return bytesFromCache(pos, count);
    }
    bool failed() const { return m_failed; }
    const QString& failure() const { return m_failure; }

    // The bytes [pos, pos + count) as a slice of the buffer or a range of the file: nothing read.
    SharedBytes slice(quint64 pos, quint64 count) const;

private:
    static constexpr int pageBits = 16;
    static constexpr quint64 pageSize = quint64(1) << pageBits;
    static constexpr quint64 pageMask = pageSize - 1;

    const uchar* bytesFromCache(quint64 pos, quint64 count);
    const uchar* page(quint64 index);

    std::shared_ptr<const QByteArray> m_buffer;
    std::shared_ptr<const ReadOnlyFile> m_file;
    const uchar* m_memory = nullptr;
    quint64 m_size = 0;

    // A set-associative cache: a page may sit in any of the `ways` slots of its set, and the
    // one used longest ago makes room. Decoding walks a handful of places at once (the offset
    // table, the object being read, the array it came from), which the ways keep apart.
    static constexpr int sets = 16;
    static constexpr int ways = 4;
    struct Slot {
        quint64 page = ~quint64(0);
        quint64 lastUse = 0;
    };
    std::array<Slot, sets * ways> m_slots;
    std::unique_ptr<uchar[], void (*)(uchar*)> m_cache{nullptr, nullptr};
    quint64 m_uses = 0;
    // The two pages used last, with where they are; a page that leaves the cache leaves here.
    struct Recent {
        quint64 index = ~quint64(0);
        const uchar* data = nullptr;
    };
    Recent m_recent[2];
    QByteArray m_scratch;
    bool m_failed = false;
    QString m_failure;
};

} // namespace quorvel::plist
