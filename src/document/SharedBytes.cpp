#include "document/SharedBytes.h"

#include "document/SharedBytesDevice.h"
#include "platform/Log.h"
#include "platform/ReadOnlyFile.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace quorvel {

namespace {
// Large enough to keep system calls few, small enough to stay out of the way of memory.
constexpr qint64 chunkSize = qint64(1) << 20;
} // namespace

SharedBytes::SharedBytes(QByteArray bytes)
    : m_buffer(std::make_shared<const QByteArray>(std::move(bytes))), m_offset(0), m_size(m_buffer->size())
{
}

SharedBytes::SharedBytes(std::shared_ptr<const QByteArray> buffer, qsizetype offset, qsizetype size)
    : m_buffer(std::move(buffer)), m_offset(offset), m_size(size)
{
    Q_ASSERT(m_buffer && offset >= 0 && size >= 0 && offset + size <= m_buffer->size());
}

SharedBytes::SharedBytes(std::shared_ptr<const ReadOnlyFile> file, qint64 offset, qint64 size)
    : m_file(std::move(file)), m_offset(offset), m_size(qsizetype(size))
{
    Q_ASSERT(m_file && offset >= 0 && size >= 0);
}

SharedBytes::SharedBytes(const SharedBytes& other)
    : m_buffer(other.m_buffer), m_file(other.m_file), m_offset(other.m_offset), m_size(other.m_size),
      m_loaded(other.m_loaded.load())
{
}

SharedBytes::SharedBytes(SharedBytes&& other) noexcept
    : m_buffer(std::move(other.m_buffer)), m_file(std::move(other.m_file)), m_offset(other.m_offset),
      m_size(other.m_size), m_loaded(other.m_loaded.exchange(nullptr))
{
    other.m_offset = 0;
    other.m_size = 0;
}

SharedBytes& SharedBytes::operator=(const SharedBytes& other)
{
    if (this != &other) {
        m_buffer = other.m_buffer;
        m_file = other.m_file;
        m_offset = other.m_offset;
        m_size = other.m_size;
        m_loaded.store(other.m_loaded.load());
    }
    return *this;
}

SharedBytes& SharedBytes::operator=(SharedBytes&& other) noexcept
{
    if (this != &other) {
        m_buffer = std::move(other.m_buffer);
        m_file = std::move(other.m_file);
        m_offset = other.m_offset;
        m_size = other.m_size;
        m_loaded.store(other.m_loaded.exchange(nullptr));
        other.m_offset = 0;
        other.m_size = 0;
    }
    return *this;
}

SharedBytes::~SharedBytes() = default;

qint64 SharedBytes::read(qint64 offset, char* out, qint64 maxSize, QString* error) const
{
    if (offset < 0 || maxSize < 0) {
        if (error)
            *error = QStringLiteral("bad range");
        return -1;
    }
    if (offset >= m_size || maxSize == 0)
        return 0;
    const qint64 n = std::min<qint64>(maxSize, m_size - offset);
    // Bytes another program wrote over in place are not these bytes, whatever they decode to.
    if (m_file)
        return m_file->stillHolds(m_offset + offset, n, error) && m_file->readAt(m_offset + offset, out, n, error) ? n : -1;
    std::memcpy(out, m_buffer->constData() + m_offset + offset, size_t(n));
    return n;
}

std::optional<QByteArray> SharedBytes::readRange(qint64 offset, qint64 length, QString* error) const
{
    if (offset < 0 || length < 0) {
        if (error)
            *error = QStringLiteral("bad range");
        return std::nullopt;
    }
    const qint64 n = offset >= m_size ? 0 : std::min<qint64>(length, m_size - offset);
    if (!m_file)
        return QByteArray(m_buffer ? m_buffer->constData() + m_offset + offset : "", qsizetype(n));
    QByteArray bytes(qsizetype(n), Qt::Uninitialized);
    if (read(offset, bytes.data(), n, error) != n)
        return std::nullopt;
    return bytes;
}

std::unique_ptr<QIODevice> SharedBytes::openDevice() const
{
    auto device = std::make_unique<SharedBytesDevice>(*this);
    device->open(QIODevice::ReadOnly);
    return device;
}

bool SharedBytes::writeTo(QIODevice& out, QString* error) const
{
    if (!m_file) {
        const QByteArrayView v = view();
        if (out.write(v.data(), v.size()) != v.size()) {
            if (error)
                *error = out.errorString();
            return false;
        }
        return true;
    }
    QByteArray chunk(qsizetype(std::min<qint64>(chunkSize, m_size)), Qt::Uninitialized);
    for (qint64 done = 0; done < m_size;) {
        const qint64 n = read(done, chunk.data(), chunk.size(), error);
        if (n <= 0)
            return false;
        if (out.write(chunk.constData(), n) != n) {
            if (error)
                *error = out.errorString();
            return false;
        }
        done += n;
    }
    return true;
}

std::shared_ptr<const QByteArray> SharedBytes::loaded() const
{
    std::shared_ptr<const QByteArray> bytes = m_loaded.load();
    if (bytes)
        return bytes;
    auto whole = std::make_shared<QByteArray>(m_size, Qt::Uninitialized);
    QString error;
    if (m_size > 0 && read(0, whole->data(), m_size, &error) != m_size) {
        qCWarning(lcDocument).noquote() << "cannot read bytes of" << m_file->path() << ":" << error;
        whole = std::make_shared<QByteArray>();
    }
    // Two threads may read at once; the first one to finish wins and the other's copy goes.
    std::shared_ptr<const QByteArray> expected;
    if (m_loaded.compare_exchange_strong(expected, whole))
        return whole;
    return expected;
}

const char* SharedBytes::data() const
{
    return view().data();
}

QByteArrayView SharedBytes::view() const
{
    static const char empty = 0;
    if (m_file) {
        const std::shared_ptr<const QByteArray> bytes = loaded();
        // The buffer lives in m_loaded as long as this object.
        return bytes->isEmpty() ? QByteArrayView(&empty, 0) : QByteArrayView(*bytes);
    }
    return m_buffer ? QByteArrayView(m_buffer->constData() + m_offset, m_size) : QByteArrayView(&empty, 0);
}

bool SharedBytes::isSameSliceAs(const SharedBytes& other) const
{
    return m_size == other.m_size && m_offset == other.m_offset && m_buffer == other.m_buffer && m_file == other.m_file;
}

bool operator==(const SharedBytes& a, const SharedBytes& b)
{
    if (a.m_size != b.m_size)
        return false;
    if (a.isSameSliceAs(b) || a.m_size == 0)
        return true;
    if (!a.m_file && !b.m_file)
        return a.view() == b.view();
    // At least one is in a file: compare chunk by chunk rather than loading both.
    const qint64 step = std::min<qint64>(chunkSize, a.m_size);
    QByteArray x(qsizetype(step), Qt::Uninitialized);
    QByteArray y(qsizetype(step), Qt::Uninitialized);
    for (qint64 done = 0; done < a.m_size;) {
        const qint64 n = a.read(done, x.data(), step);
        if (n <= 0 || b.read(done, y.data(), n) != n || std::memcmp(x.constData(), y.constData(), size_t(n)) != 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace quorvel
