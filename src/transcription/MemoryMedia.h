#pragma once

#include "document/SharedBytes.h"

#include <cstdint>

struct AVFormatContext;
struct AVIOContext;

namespace quorvel {

// A media container read by libavformat straight from an interview's stored bytes, piece by
// piece where they lie (a range of the project file is not brought into memory whole), with no
// temporary file in between.
class MemoryMedia {
public:
    explicit MemoryMedia(SharedBytes stored);
    ~MemoryMedia();
    MemoryMedia(const MemoryMedia&) = delete;
    MemoryMedia& operator=(const MemoryMedia&) = delete;

    // The opened container; null when the bytes are no container libavformat knows.
    AVFormatContext* format() const { return m_format; }

private:
    struct Reader {
        SharedBytes stored;
        qint64 position = 0;
    };
    static int read(void* opaque, unsigned char* buffer, int size);
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence);

    Reader m_reader;
    AVIOContext* m_io = nullptr;
    AVFormatContext* m_format = nullptr;
};

// libav reports every unreadable file on stderr; our callers say what matters themselves.
void quietLibav();

} // namespace quorvel
