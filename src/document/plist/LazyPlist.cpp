#include "document/plist/LazyPlist.h"

#include "document/plist/PlistTrailer.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace quorvel::plist {

namespace {

QString hexMarker(quint8 marker)
{
    return QStringLiteral("0x%1").arg(marker, 2, 16, QLatin1Char('0'));
}

double bigEndianDouble(const uchar* p)
{
    const quint64 bits = qFromBigEndian<quint64>(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

} // namespace

LazyPlist::LazyPlist(PlistSource& source) : m_source(source), m_size(source.size()) {}

bool LazyPlist::fail(const QString& message)
{
    m_error = message;
    return false;
}

bool LazyPlist::check()
{
    Type type;
    return readTrailer() && checkObject(m_topObject, 0, type);
}

bool LazyPlist::readTrailer()
{
    if (const QString reason = PlistTrailer::checkStart(m_size, m_size >= 8 ? m_source.bytes(0, 8) : nullptr);
        !reason.isEmpty())
        return fail(reason);
    PlistTrailer trailer;
    if (const QString reason = trailer.read(m_source.bytes(m_size - PlistTrailer::size, PlistTrailer::size), m_size);
        !reason.isEmpty())
        return fail(reason);
    m_offsetSize = trailer.offsetSize;
    m_refSize = trailer.refSize;
    m_objectCount = trailer.objectCount;
    m_topObject = trailer.topObject;
    m_offsetTable = trailer.offsetTable;
    m_state.assign(m_objectCount, Untouched);
    return true;
}

quint64 LazyPlist::objectOffset(quint64 ref)
{
    return readUnsigned(m_offsetTable + ref * quint64(m_offsetSize), m_offsetSize);
}

bool LazyPlist::checkObject(quint64 ref, int depth, Type& type)
{
    if (ref >= m_objectCount)
        return fail(QStringLiteral("object reference out of range"));
    switch (m_state[ref]) {
    case DoneString: type = Type::String; return true;
    case DoneArray: type = Type::Array; return true;
    case DoneDictionary: type = Type::Dictionary; return true;
    case OnPath: return fail(QStringLiteral("reference cycle"));
    default: break;
    }
    if (depth > maxDepth)
        return fail(QStringLiteral("nesting deeper than %1 levels").arg(maxDepth));

    const quint64 offset = objectOffset(ref);
    if (offset < 8 || offset >= m_offsetTable)
        return fail(QStringLiteral("object offset out of range"));

    m_state[ref] = OnPath;
    if (!checkValueAt(offset, depth, type))
        return false;
    // As PlistReader: strings and containers are decoded once, the rest again when met again
    // (which also decides whether a later reference is checked for depth).
    m_state[ref] = type == Type::String       ? DoneString
                   : type == Type::Array      ? DoneArray
                   : type == Type::Dictionary ? DoneDictionary
                                              : Untouched;
    return true;
}

bool LazyPlist::readInteger(quint64 pos, int sizeExponent, Type& type, qint64* value)
{
    if (sizeExponent > 4)
        return fail(QStringLiteral("bad integer size"));
    const quint64 size = quint64(1) << sizeExponent;
    if (size > m_offsetTable - pos)
        return fail(QStringLiteral("truncated object"));
    type = Type::Integer;
    if (size <= 8) {
        if (value)
            *value = qint64(readUnsigned(pos, int(size)));
        return true;
    }
    // 16 bytes: a high half of zero holds up to 2^64 - 1, a high half of ones a negative
    // number; anything else is beyond what any encoder writes.
    const quint64 high = readUnsigned(pos, 8);
    const quint64 low = readUnsigned(pos + 8, 8);
    if (high == 0) {
        if (low > quint64(std::numeric_limits<qint64>::max()))
            type = Type::UnsignedInteger;
    } else if (!(high == ~quint64(0) && (low >> 63) != 0)) {
        return fail(QStringLiteral("integer out of range"));
    }
    if (value)
        *value = qint64(low);
    return true;
}

bool LazyPlist::readCount(quint64& pos, quint8 marker, quint64 unitSize, quint64& count)
{
    count = marker & 0x0F;
    if (count == 0x0F) {
        if (pos >= m_offsetTable)
            return fail(QStringLiteral("truncated object"));
        const quint8 intMarker = *m_source.bytes(pos, 1);
        if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3)
            return fail(QStringLiteral("bad count"));
        Type type;
        qint64 value = 0;
        if (!readInteger(pos + 1, intMarker & 0x0F, type, &value))
            return false;
        if (value < 0)
            return fail(QStringLiteral("bad count"));
        pos += 1 + (quint64(1) << (intMarker & 0x0F));
        count = quint64(value);
    }
    if (count > (m_offsetTable - pos) / unitSize)
        return fail(QStringLiteral("count larger than the remaining bytes"));
    return true;
}

bool LazyPlist::checkValueAt(quint64 offset, int depth, Type& type)
{
    const quint8 marker = *m_source.bytes(offset, 1);
    quint64 pos = offset + 1;
    const quint64 room = m_offsetTable - pos;
    quint64 count = 0;

    switch (marker >> 4) {
    case 0x0:
        if (marker == 0x00) {
            type = Type::Null;
            return true;
        }
        if (marker == 0x08 || marker == 0x09) {
            type = Type::Boolean;
            return true;
        }
        break;
    case 0x1:
        return readInteger(pos, marker & 0x0F, type);
    case 0x2:
        if (marker == 0x22 || marker == 0x23) {
            if ((marker == 0x22 ? 4u : 8u) > room)
                return fail(QStringLiteral("truncated object"));
            type = Type::Real;
            return true;
        }
        break;
    case 0x3:
        if (marker == 0x33) {
            if (8 > room)
                return fail(QStringLiteral("truncated object"));
            type = Type::Date;
            return true;
        }
        break;
    case 0x4:
        type = Type::Data;
        if (!readCount(pos, marker, 1, count))
            return false;
        m_dataBytes += count;
        return true;
    case 0x5:
    case 0x7: // UTF-8 strings: not written by us, but some encoders do
        type = Type::String;
        return readCount(pos, marker, 1, count);
    case 0x6:
        type = Type::String;
        return readCount(pos, marker, 2, count);
    case 0xA: {
        if (!readCount(pos, marker, quint64(m_refSize), count))
            return false;
        const Container items{pos, count};
        Type item;
        for (quint64 i = 0; i < count; ++i) {
            if (!checkObject(refAt(items, i), depth + 1, item))
                return false;
        }
        type = Type::Array;
        return true;
    }
    case 0xD: {
        if (!readCount(pos, marker, 2 * quint64(m_refSize), count))
            return false;
        const Container entries{pos, count};
        Type entry;
        for (quint64 i = 0; i < count; ++i) {
            if (!checkObject(refAt(entries, i), depth + 1, entry))
                return false;
            if (entry != Type::String)
                return fail(QStringLiteral("dictionary key is not a string"));
            if (!checkObject(refAt(entries, count + i), depth + 1, entry))
                return false;
        }
        type = Type::Dictionary;
        return true;
    }
    default:
        break;
    }
    return fail(QStringLiteral("unsupported object type %1").arg(hexMarker(marker)));
}

// ---- Typed access to checked objects.

LazyPlist::Type LazyPlist::typeOf(quint64 ref)
{
    switch (m_state[ref]) {
    case DoneString: return Type::String;
    case DoneArray: return Type::Array;
    case DoneDictionary: return Type::Dictionary;
    default: break;
    }
    const quint64 offset = objectOffset(ref);
    const quint8 marker = *m_source.bytes(offset, 1);
    switch (marker >> 4) {
    case 0x0: return marker == 0x00 ? Type::Null : Type::Boolean;
    case 0x1: {
        Type type = Type::Integer;
        readInteger(offset + 1, marker & 0x0F, type);
        return type;
    }
    case 0x2: return Type::Real;
    case 0x3: return Type::Date;
    case 0x4: return Type::Data;
    default: return Type::String; // 0x5, 0x6, 0x7: arrays and dictionaries are Done
    }
}

QString LazyPlist::stringOf(quint64 ref)
{
    const quint64 offset = objectOffset(ref);
    const quint8 marker = *m_source.bytes(offset, 1);
    quint64 pos = offset + 1;
    quint64 count = 0;
    const quint64 unit = (marker >> 4) == 0x6 ? 2 : 1;
    if (!readCount(pos, marker, unit, count))
        return {};
    const uchar* p = m_source.bytes(pos, count * unit);
    switch (marker >> 4) {
    case 0x5: return QString::fromLatin1(reinterpret_cast<const char*>(p), qsizetype(count));
    case 0x7: return QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(count));
    default: {
        QString s(qsizetype(count), Qt::Uninitialized);
        QChar* d = s.data();
        for (quint64 i = 0; i < count; ++i)
            d[i] = QChar(char16_t((p[2 * i] << 8) | p[2 * i + 1]));
        return s;
    }
    }
}

qint64 LazyPlist::integerOf(quint64 ref)
{
    const quint64 offset = objectOffset(ref);
    const quint8 marker = *m_source.bytes(offset, 1);
    Type type;
    qint64 value = 0;
    readInteger(offset + 1, marker & 0x0F, type, &value);
    return value;
}

bool LazyPlist::boolOf(quint64 ref)
{
    return *m_source.bytes(objectOffset(ref), 1) == 0x09;
}

Date LazyPlist::dateOf(quint64 ref)
{
    return Date{bigEndianDouble(m_source.bytes(objectOffset(ref) + 1, 8))};
}

SharedBytes LazyPlist::dataOf(quint64 ref)
{
    const quint64 offset = objectOffset(ref);
    quint64 pos = offset + 1;
    quint64 count = 0;
    if (!readCount(pos, *m_source.bytes(offset, 1), 1, count))
        return {};
    return m_source.slice(pos, count);
}

LazyPlist::Container LazyPlist::containerOf(quint64 ref)
{
    const quint64 offset = objectOffset(ref);
    const quint8 marker = *m_source.bytes(offset, 1);
    Container c;
    c.refs = offset + 1;
    const quint64 unit = (marker >> 4) == 0xD ? 2 * quint64(m_refSize) : quint64(m_refSize);
    if (!readCount(c.refs, marker, unit, c.count))
        return {};
    return c;
}

} // namespace quorvel::plist
