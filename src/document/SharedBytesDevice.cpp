#include "document/SharedBytesDevice.h"

namespace quorvel {

SharedBytesDevice::SharedBytesDevice(SharedBytes bytes, QObject* parent) : QIODevice(parent), m_bytes(std::move(bytes)) {}

bool SharedBytesDevice::open(OpenMode mode)
{
    if (mode & (WriteOnly | Append | Truncate)) {
        setErrorString(QStringLiteral("read-only device"));
        return false;
    }
    // QIODevice's own buffer would only copy the bytes once more.
    return QIODevice::open(mode | Unbuffered);
}

qint64 SharedBytesDevice::readData(char* data, qint64 maxSize)
{
    QString error;
    const qint64 n = m_bytes.read(pos(), data, maxSize, &error);
    if (n < 0)
        setErrorString(error);
    return n;
}

qint64 SharedBytesDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace quorvel
