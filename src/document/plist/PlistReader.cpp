#include "document/plist/PlistReader.h"

#include "document/plist/PlistTrailer.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace quorvel::plist {

namespace {

double bigEndianDouble(const uchar* p)
{
    const quint64 bits = qFromBigEndian<quint64>(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

float bigEndianFloat(const uchar* p)
{
    const quint32 bits = qFromBigEndian<quint32>(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

QString hexMarker(quint8 marker)
{
    return QStringLiteral("0x%1").arg(marker, 2, 16, QLatin1Char('0'));
}

} // namespace

PlistReader::PlistReader(std::shared_ptr<const QByteArray> bytes)
    : m_bytes(std::move(bytes)),
      m_data(reinterpret_cast<const uchar*>(m_bytes->constData())),
      m_size(quint64(m_bytes->size()))
{
}

PlistReadResult PlistReader::read(std::shared_ptr<const QByteArray> bytes)
{
    if (!bytes)
        return {std::nullopt, QStringLiteral("not a binary property list")};
    PlistReader reader(std::move(bytes));
    PlistValue top;
    if (!reader.readTrailer() || !reader.readObject(reader.m_topObject, 0, top))
        return {std::nullopt, reader.m_error};
    return {std::move(top), {}, reader.m_dataBytes};
}

bool PlistReader::fail(const QString& message)
{
    m_error = message;
    return false;
}

quint64 PlistReader::readUnsigned(quint64 pos, int size) const
{
    quint64 v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | m_data[pos + quint64(i)];
    return v;
}

bool PlistReader::readTrailer()
{
    if (const QString reason = PlistTrailer::checkStart(m_size, m_data); !reason.isEmpty())
        return fail(reason);
    PlistTrailer trailer;
    if (const QString reason = trailer.read(m_data + (m_size - PlistTrailer::size), m_size); !reason.isEmpty())
        return fail(reason);
    m_offsetSize = trailer.offsetSize;
    m_refSize = trailer.refSize;
    m_objectCount = trailer.objectCount;
    m_topObject = trailer.topObject;
    m_offsetTable = trailer.offsetTable;
    m_state.assign(m_objectCount, Untouched);
    m_done.resize(m_objectCount);
    return true;
}

bool PlistReader::readObject(quint64 ref, int depth, PlistValue& out)
{
    if (ref >= m_objectCount)
        return fail(QStringLiteral("object reference out of range"));
    if (m_state[ref] == Done) {
        out = m_done[ref];
        return true;
    }
    if (m_state[ref] == OnPath)
        return fail(QStringLiteral("reference cycle"));
    if (depth > maxDepth)
        return fail(QStringLiteral("nesting deeper than %1 levels").arg(maxDepth));

    const quint64 offset = readUnsigned(m_offsetTable + ref * quint64(m_offsetSize), m_offsetSize);
    if (offset < 8 || offset >= m_offsetTable)
        return fail(QStringLiteral("object offset out of range"));

    m_state[ref] = OnPath;
    if (!readValueAt(offset, depth, out))
        return false;
    // Numbers and booleans cost less to decode again than to keep; strings are kept because
    // every dictionary key is one, and containers because sharing them bounds the memory.
    if (out.isString() || out.isArray() || out.isDictionary()) {
        m_state[ref] = Done;
        m_done[ref] = out;
    } else {
        m_state[ref] = Untouched;
    }
    return true;
}

bool PlistReader::readInteger(quint64 pos, int sizeExponent, PlistValue& out)
{
    if (sizeExponent > 4)
        return fail(QStringLiteral("bad integer size"));
    const quint64 size = quint64(1) << sizeExponent;
    if (size > m_offsetTable - pos)
        return fail(QStringLiteral("truncated object"));
    if (size < 8) {
        out = PlistValue::fromInteger(qint64(readUnsigned(pos, int(size))));
    } else if (size == 8) {
        out = PlistValue::fromInteger(qint64(readUnsigned(pos, 8)));
    } else {
        // 16 bytes: a high half of zero holds up to 2^64 - 1, a high half of ones a negative
        // number; anything else is beyond what any encoder writes.
        const quint64 high = readUnsigned(pos, 8);
        const quint64 low = readUnsigned(pos + 8, 8);
        if (high == 0)
            out = PlistValue::fromUnsigned(low);
        else if (high == ~quint64(0) && (low >> 63) != 0)
            out = PlistValue::fromInteger(qint64(low));
        else
            return fail(QStringLiteral("integer out of range"));
    }
    return true;
}

bool PlistReader::readCount(quint64& pos, quint8 marker, quint64 unitSize, quint64& count)
{
    count = marker & 0x0F;
    if (count == 0x0F) {
        if (pos >= m_offsetTable)
            return fail(QStringLiteral("truncated object"));
        const quint8 intMarker = m_data[pos];
        if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3)
            return fail(QStringLiteral("bad count"));
        PlistValue v;
        if (!readInteger(pos + 1, intMarker & 0x0F, v))
            return false;
        if (!v.isInteger() || v.toInteger() < 0)
            return fail(QStringLiteral("bad count"));
        pos += 1 + (quint64(1) << (intMarker & 0x0F));
        count = quint64(v.toInteger());
    }
    if (count > (m_offsetTable - pos) / unitSize)
        return fail(QStringLiteral("count larger than the remaining bytes"));
    return true;
}

quint64 PlistReader::refAt(quint64 pos, quint64 index) const
{
    return readUnsigned(pos + index * quint64(m_refSize), m_refSize);
}

bool PlistReader::readValueAt(quint64 offset, int depth, PlistValue& out)
{
    const quint8 marker = m_data[offset];
    quint64 pos = offset + 1;
    const quint64 room = m_offsetTable - pos;
    quint64 count = 0;

    switch (marker >> 4) {
    case 0x0:
        if (marker == 0x00) {
            out = PlistValue();
            return true;
        }
        if (marker == 0x08 || marker == 0x09) {
            out = PlistValue::fromBool(marker == 0x09);
            return true;
        }
        break;
    case 0x1:
        return readInteger(pos, marker & 0x0F, out);
    case 0x2:
        if (marker == 0x22 || marker == 0x23) {
            const quint64 size = marker == 0x22 ? 4 : 8;
            if (size > room)
                return fail(QStringLiteral("truncated object"));
            out = PlistValue::fromReal(size == 4 ? double(bigEndianFloat(m_data + pos)) : bigEndianDouble(m_data + pos));
            return true;
        }
        break;
    case 0x3:
        if (marker == 0x33) {
            if (8 > room)
                return fail(QStringLiteral("truncated object"));
            out = PlistValue::fromDate(Date{bigEndianDouble(m_data + pos)});
            return true;
        }
        break;
    case 0x4:
        if (!readCount(pos, marker, 1, count))
            return false;
        m_dataBytes += count;
        out = PlistValue::fromData(SharedBytes(m_bytes, qsizetype(pos), qsizetype(count)));
        return true;
    case 0x5:
        if (!readCount(pos, marker, 1, count))
            return false;
        out = PlistValue::fromString(QString::fromLatin1(reinterpret_cast<const char*>(m_data + pos), qsizetype(count)));
        return true;
    case 0x6: {
        if (!readCount(pos, marker, 2, count))
            return false;
        QString s(qsizetype(count), Qt::Uninitialized);
        QChar* d = s.data();
        const uchar* p = m_data + pos;
        for (quint64 i = 0; i < count; ++i)
            d[i] = QChar(char16_t((p[2 * i] << 8) | p[2 * i + 1]));
        out = PlistValue::fromString(std::move(s));
        return true;
    }
    case 0x7: // UTF-8 strings: not written by us, but some encoders do
        if (!readCount(pos, marker, 1, count))
            return false;
        out = PlistValue::fromString(QString::fromUtf8(reinterpret_cast<const char*>(m_data + pos), qsizetype(count)));
        return true;
    case 0xA: {
        if (!readCount(pos, marker, quint64(m_refSize), count))
            return false;
        PlistArray items(count);
        for (quint64 i = 0; i < count; ++i) {
            if (!readObject(refAt(pos, i), depth + 1, items[i]))
                return false;
        }
        out = PlistValue::fromArray(std::move(items));
        return true;
    }
    case 0xD: {
        if (!readCount(pos, marker, 2 * quint64(m_refSize), count))
            return false;
        PlistDictionary entries(count);
        PlistValue key;
        for (quint64 i = 0; i < count; ++i) {
            if (!readObject(refAt(pos, i), depth + 1, key))
                return false;
            if (!key.isString())
                return fail(QStringLiteral("dictionary key is not a string"));
            entries[i].first = key.toString();
            if (!readObject(refAt(pos, count + i), depth + 1, entries[i].second))
                return false;
        }
        out = PlistValue::fromDictionary(std::move(entries));
        return true;
    }
    default:
        break;
    }
    return fail(QStringLiteral("unsupported object type %1").arg(hexMarker(marker)));
}

} // namespace quorvel::plist
