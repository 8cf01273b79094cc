#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace quorvel {

// Immutable bytes that may be a slice of a larger buffer shared with other slices.
// A project file is read into one buffer and every interview's audio is handed out as a
// slice of it, so opening a large project costs one copy of the file, not two.
class SharedBytes {
public:
    SharedBytes() = default;
    explicit SharedBytes(QByteArray bytes);
    // A slice [offset, offset + size) of a buffer that the slice keeps alive.
    SharedBytes(std::shared_ptr<const QByteArray> buffer, qsizetype offset, qsizetype size);

    const char* data() const;
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    QByteArrayView view() const { return QByteArrayView(data(), m_size); }
    // A deep copy, for code that needs a QByteArray it may keep past this object's life.
    QByteArray toByteArray() const { return QByteArray(data(), m_size); }
    // No copy: valid only while this object (or a copy of it) is alive.
    QByteArray rawByteArray() const { return QByteArray::fromRawData(data(), m_size); }

    friend bool operator==(const SharedBytes& a, const SharedBytes& b) { return a.view() == b.view(); }

private:
    std::shared_ptr<const QByteArray> m_buffer;
    qsizetype m_offset = 0;
    qsizetype m_size = 0;
};

} // namespace quorvel
