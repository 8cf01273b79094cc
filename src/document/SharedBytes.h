#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class QIODevice;

namespace quorvel {

class ReadOnlyFile;

// Immutable bytes that may be a slice of something larger shared with other slices: a buffer
// in memory, or a range of an open project file that is read only when asked for. An opened
// project hands out every interview's audio as a range of its file, so opening costs no copy of
// the audio at all; the file stays open (and readable, even if renamed over) while a slice
// refers to it.
//
// Read audio in ranges (read, readRange, openDevice, writeTo): that never holds more than the
// asked range in memory. data() and view() need the whole in memory: for a range of a file they
// read it all on first use and keep it with this object (copies made afterwards share it).
//
// A file can be shortened or written over in place by another program while it is open: then
// the ranged calls fail with a reason, and view() comes back empty (check view().size() before
// reading size() bytes).
class SharedBytes {
public:
    SharedBytes() = default;
    explicit SharedBytes(QByteArray bytes);
    // A slice [offset, offset + size) of a buffer that the slice keeps alive.
    SharedBytes(std::shared_ptr<const QByteArray> buffer, qsizetype offset, qsizetype size);
    // A range of an open file that the slice keeps open; nothing is read here.
    SharedBytes(std::shared_ptr<const ReadOnlyFile> file, qint64 offset, qint64 size);

    SharedBytes(const SharedBytes& other);
    SharedBytes(SharedBytes&& other) noexcept;
    SharedBytes& operator=(const SharedBytes& other);
    SharedBytes& operator=(SharedBytes&& other) noexcept;
    ~SharedBytes();

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    // ---- Ranged reading; thread-safe.
    // Copies up to maxSize bytes from `offset` into `out`: the count (0 at or past the end), or
    // -1 with a reason when they cannot be read (the file behind them changed).
    qint64 read(qint64 offset, char* out, qint64 maxSize, QString* error = nullptr) const;
    // [offset, offset + length) clipped to the bytes; none with a reason when unreadable.
    std::optional<QByteArray> readRange(qint64 offset, qint64 length, QString* error = nullptr) const;
    // A read-only, random-access device over the bytes, already open; it shares them, so it may
    // outlive this object. Reads that fail set its error string and return -1.
    std::unique_ptr<QIODevice> openDevice() const;
    // Copies every byte to `out` in chunks. False with a reason when reading or writing fails.
    bool writeTo(QIODevice& out, QString* error = nullptr) const;

    // ---- Where the bytes live, for the project writer's in-kernel copy.
    // The file of a range of a file, else null; the range starts at fileOffset() in it.
    const std::shared_ptr<const ReadOnlyFile>& file() const { return m_file; }
    qint64 fileOffset() const { return m_file ? m_offset : 0; }
    bool isInMemory() const { return !m_file; }

    // ---- The whole, in memory (see above).
    const char* data() const;
    QByteArrayView view() const;
    // A deep copy, for code that needs a QByteArray it may keep past this object's life.
    QByteArray toByteArray() const { return view().toByteArray(); }
    // No copy: valid only while this object (or a copy of it) is alive.
    QByteArray rawByteArray() const
    {
        const QByteArrayView v = view();
        return QByteArray::fromRawData(v.data(), v.size());
    }

    // Same range of the same buffer or file: equal without reading. Otherwise the bytes are
    // compared; bytes that cannot be read equal nothing.
    friend bool operator==(const SharedBytes& a, const SharedBytes& b);
    // The same range of the same buffer or file (no bytes compared).
    bool isSameSliceAs(const SharedBytes& other) const;

private:
    // The whole range of a file, read once for data()/view(); empty when unreadable.
    std::shared_ptr<const QByteArray> loaded() const;

    std::shared_ptr<const QByteArray> m_buffer;
    std::shared_ptr<const ReadOnlyFile> m_file;
    qint64 m_offset = 0;
    qsizetype m_size = 0;
    mutable std::atomic<std::shared_ptr<const QByteArray>> m_loaded;
};

} // namespace quorvel
