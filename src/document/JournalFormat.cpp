#include "document/JournalFormat.h"

#include "platform/ReadOnlyFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace quorvel::journal {

namespace {

constexpr quint32 headerVersion = 1;
constexpr qint64 fingerprintSpan = 64 * 1024;
constexpr qint64 chunkSize = 1 << 20;
// A body's head holds fields and tile texts, never recordings: anything larger is not ours.
constexpr quint64 maxHeadSize = quint64(1) << 31;

const std::array<quint32, 256>& crcTable()
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? (c >> 1) ^ 0x82F63B78u : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool writeAll(int fd, const char* data, qint64 size, QString* error)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (error)
                *error = systemError();
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

QByteArray le64(quint64 v)
{
    QByteArray b(8, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

} // namespace

quint32 crc32c(quint32 crc, const char* data, qint64 size)
{
    const auto& table = crcTable();
    crc = ~crc;
    for (qint64 i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

QByteArray bodyWithHead(const QByteArray& head)
{
    return le64(quint64(head.size())) + head;
}

std::optional<FileIdentity> FileIdentity::of(const ReadOnlyFile& file, QString* error)
{
    // As it was opened: the version the document read, whatever happened to it since.
    const ReadOnlyFile::Identity& now = file.identity();
    FileIdentity identity;
    identity.size = now.size;
    identity.modifiedNs = now.modifiedNs;
    identity.device = now.device;
    identity.inode = now.inode;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint64 head = std::min(fingerprintSpan, now.size);
    const qint64 tailStart = std::max(head, now.size - fingerprintSpan);
    QByteArray buffer(fingerprintSpan, Qt::Uninitialized);
    if (!file.readAt(0, buffer.data(), head, error))
        return std::nullopt;
    hash.addData(QByteArrayView(buffer.constData(), head));
    if (!file.readAt(tailStart, buffer.data(), now.size - tailStart, error))
        return std::nullopt;
    hash.addData(QByteArrayView(buffer.constData(), now.size - tailStart));
    identity.fingerprint = hash.result();
    return identity;
}

QByteArray headerBody(const FileIdentity& identity)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << headerVersion << identity.size << identity.modifiedNs << identity.device << identity.inode
        << identity.fingerprint << QDateTime::currentMSecsSinceEpoch();
    return bodyWithHead(body);
}

std::optional<FileIdentity> identityFromHeader(const QByteArray& head)
{
    QDataStream in(head);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 version = 0;
    FileIdentity identity;
    qint64 created = 0;
    in >> version;
    if (version != headerVersion)
        return std::nullopt;
    in >> identity.size >> identity.modifiedNs >> identity.device >> identity.inode >> identity.fingerprint >> created;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return identity;
}

bool writeRecord(int fd, const OutgoingRecord& record, QString* error)
{
    quint64 bodySize = quint64(record.body.size());
    for (const SharedBytes& blob : record.blobs)
        bodySize += quint64(blob.size());
    char head[recordHeadSize] = {char(record.type), 0, 0, 0};
    qToLittleEndian(bodySize, head + 4);
    quint32 crc = crc32c(0, head, recordHeadSize);
    crc = crc32c(crc, record.body.constData(), record.body.size());
    // One write for small records, so that most records reach the file in one piece.
    QByteArray first = QByteArray(head, recordHeadSize) + record.body;
    if (record.blobs.empty()) {
        char tail[recordTailSize];
        qToLittleEndian(crc, tail);
        first.append(tail, recordTailSize);
        return writeAll(fd, first.constData(), first.size(), error);
    }
    if (!writeAll(fd, first.constData(), first.size(), error))
        return false;
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    for (const SharedBytes& blob : record.blobs) {
        for (qint64 at = 0; at < blob.size();) {
            const qint64 n = blob.read(at, chunk.data(), chunkSize, error);
            if (n <= 0) {
                if (n == 0 && error)
                    *error = QCoreApplication::translate("EditJournal", "a recording could not be read");
                return false;
            }
            crc = crc32c(crc, chunk.constData(), n);
            if (!writeAll(fd, chunk.constData(), n, error))
                return false;
            at += n;
        }
    }
    char tail[recordTailSize];
    qToLittleEndian(crc, tail);
    return writeAll(fd, tail, recordTailSize, error);
}

bool readRecords(const ReadOnlyFile& file, ReadJournal* out, QString* error)
{
    const qint64 size = file.size();
    char sig[signatureSize];
    if (size < signatureSize || !file.readAt(0, sig, signatureSize) || std::memcmp(sig, signature, signatureSize) != 0) {
        if (error)
            *error = QCoreApplication::translate("EditJournal", "not an edit journal");
        return false;
    }
    out->records.clear();
    qint64 at = signatureSize;
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    while (at + recordHeadSize + 8 + recordTailSize <= size) {
        char head[recordHeadSize];
        if (!file.readAt(at, head, recordHeadSize, error))
            return false;
        const quint8 type = quint8(head[0]);
        const quint64 bodySize = qFromLittleEndian<quint64>(head + 4);
        if (type < quint8(RecordType::Header) || type > quint8(RecordType::InterviewOrder) || head[1] || head[2] || head[3]
            || bodySize < 8 || bodySize > quint64(size - at - recordHeadSize - recordTailSize))
            break;
        char sizeOfHead[8];
        if (!file.readAt(at + recordHeadSize, sizeOfHead, 8, error))
            return false;
        const quint64 headSize = qFromLittleEndian<quint64>(sizeOfHead);
        if (headSize > bodySize - 8 || headSize > maxHeadSize)
            break;
        IncomingRecord record{RecordType(type), QByteArray(qsizetype(headSize), Qt::Uninitialized),
                              at + recordHeadSize, qint64(bodySize)};
        if (!file.readAt(at + recordHeadSize + 8, record.head.data(), qint64(headSize), error))
            return false;
        quint32 crc = crc32c(0, head, recordHeadSize);
        crc = crc32c(crc, sizeOfHead, 8);
        crc = crc32c(crc, record.head.constData(), record.head.size());
        for (qint64 b = record.bodyOffset + 8 + qint64(headSize); b < record.bodyOffset + qint64(bodySize);) {
            const qint64 n = std::min(chunkSize, record.bodyOffset + qint64(bodySize) - b);
            if (!file.readAt(b, chunk.data(), n, error))
                return false;
            crc = crc32c(crc, chunk.constData(), n);
            b += n;
        }
        char tail[recordTailSize];
        if (!file.readAt(record.bodyOffset + qint64(bodySize), tail, recordTailSize, error))
            return false;
        if (qFromLittleEndian<quint32>(tail) != crc)
            break;
        out->records.push_back(std::move(record));
        at += recordHeadSize + qint64(bodySize) + recordTailSize;
    }
    out->validEnd = at;
    out->torn = at < size;
    return true;
}

} // namespace quorvel::journal
