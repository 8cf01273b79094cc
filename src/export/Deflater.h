#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

namespace quorvel {

// An archive entry deflated as it was made, with what the archive records of it.
struct DeflatedEntry {
    QByteArray bytes; // raw deflate, as a ZIP entry holds it
    quint32 crc = 0;  // of the bytes before deflating
    qint64 size = 0;  // before deflating
};

// Deflates a document piece by piece while it is written, so that a large one never exists
// whole in memory: only its deflated form does.
class Deflater {
public:
    explicit Deflater(int level);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void add(const char* data, qsizetype size);
    // The entry, or nothing when zlib failed on the way.
    std::optional<DeflatedEntry> finish();

private:
    bool run(int flush);

    struct Stream;
    std::unique_ptr<Stream> m_stream;
    DeflatedEntry m_entry;
    bool m_failed = false;
};

} // namespace quorvel
