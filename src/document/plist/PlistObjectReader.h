#pragma once

#include "document/Date.h"
#include "document/plist/PlistSource.h"
#include "document/plist/PlistValue.h"

#include <QString>
#include <QtEndian>

#include <limits>
#include <vector>

namespace quorvel::plist {

// One object of a binary property list as its marker and the bytes after it describe it, once
// every bound has been checked.
struct PlistObject {
    PlistValue::Type type = PlistValue::Type::Null;
    quint8 marker = 0;
    // Where the payload starts (after the marker and any count): a string's characters, a data
    // value's bytes, a number's bytes, an array's or a dictionary's references.
    quint64 pos = 0;
    // Data bytes, string characters, array items or dictionary entries (a dictionary has `count`
    // keys, then `count` values).
    quint64 count = 0;
    // An integer's value; an UnsignedInteger's bits.
    qint64 integer = 0;
};

// The checks every decoder of a binary property list makes before it trusts a byte: the trailer,
// object references, offsets, counts, number sizes, reference cycles and nesting depth, each with
// its own message. The decoders build on it (one into a tree, one in place), so they refuse the
// same input for the same reason.
class PlistObjectReader {
public:
    static constexpr int maxDepth = 512;
    using Type = PlistValue::Type;

    // The state of an object: the reader's own two, then whatever a decoder records for an
    // object it need not decode again (firstDone and up).
    static constexpr quint8 untouched = 0;
    static constexpr quint8 onPath = 1;
    static constexpr quint8 firstDone = 2;

    explicit PlistObjectReader(PlistSource& source) : m_source(source), m_size(source.size()) {}

    // Checks the signature and the trailer; afterwards every object is untouched.
    bool readTrailer();

    bool fail(const QString& message)
    {
        m_error = message;
        return false;
    }
    const QString& error() const { return m_error; }

    quint64 size() const { return m_size; }
    quint64 objectCount() const { return m_objectCount; }
    quint64 topObject() const { return m_topObject; }
    PlistSource& source() { return m_source; }

    enum class Entry { Failed, Done, Read };
    // Before object `ref`, met at `depth`, is decoded: Failed for a reference out of range, a
    // cycle, nesting too deep or an offset out of range; Done when the decoder has recorded the
    // object already (state() says how); otherwise Read, with the object's checked offset, the
    // object then on the path until the decoder calls leave().
    Entry enter(quint64 ref, int depth, quint64& offset);
    void leave(quint64 ref, quint8 state) { m_state[ref] = state; }
    quint8 state(quint64 ref) const { return m_state[ref]; }

    // Decodes the marker at `offset` (from enter() or objectOffset()) and checks that the object
    // fits before the offset table: false with the reason otherwise. Containers' items are not
    // looked at.
    bool readObjectAt(quint64 offset, PlistObject& object);
    // Every dictionary key must be a string.
    bool checkKey(Type keyType)
    {
        return keyType == Type::String || failWith("dictionary key is not a string");
    }

    // For objects the checks have passed: where object `ref` lies, and the `index`th reference
    // of a container.
    quint64 objectOffset(quint64 ref) { return readUnsigned(m_offsetTable + ref * quint64(m_offsetSize), m_offsetSize); }
    quint64 refAt(const PlistObject& container, quint64 index)
    {
        return readUnsigned(container.pos + index * quint64(m_refSize), m_refSize);
    }
    const uchar* bytes(quint64 pos, quint64 count) { return m_source.bytes(pos, count); }

    // The values of objects readObjectAt() has checked, by their type.
    QString stringOf(const PlistObject& string);
    double realOf(const PlistObject& real);
    Date dateOf(const PlistObject& date);

private:
    bool readCount(quint64& pos, quint8 marker, quint64 unitSize, quint64& count);
    // The failures of the checks below: out of line, so that the checks stay small enough to
    // inline.
    bool failWith(const char* message);
    bool failTooDeep();
    bool failUnsupported(quint8 marker);
    bool readInteger(quint64 pos, int sizeExponent, PlistObject& object);
    // Checked by the caller: [pos, pos + size) lies in the file.
    quint64 readUnsigned(quint64 pos, int size)
    {
        const uchar* p = m_source.bytes(pos, quint64(size));
        switch (size) {
        case 1: return p[0];
        case 2: return qFromBigEndian<quint16>(p);
        case 4: return qFromBigEndian<quint32>(p);
        case 8: return qFromBigEndian<quint64>(p);
        default: {
            quint64 v = 0;
            for (int i = 0; i < size; ++i)
                v = (v << 8) | p[i];
            return v;
        }
        }
    }

    PlistSource& m_source;
    quint64 m_size = 0;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_objectCount = 0;
    quint64 m_topObject = 0;
    quint64 m_offsetTable = 0; // objects lie in [8, m_offsetTable)
    std::vector<quint8> m_state;
    QString m_error;
};

// Defined here so that a decoder's walk over every object inlines them: opening a project checks
// each of its objects once, and the calls cost more than the checks.

inline PlistObjectReader::Entry PlistObjectReader::enter(quint64 ref, int depth, quint64& offset)
{
    if (ref >= m_objectCount) {
        failWith("object reference out of range");
        return Entry::Failed;
    }
    // A recorded object is not checked for depth again: where it was first met decides.
    if (m_state[ref] >= firstDone)
        return Entry::Done;
    if (m_state[ref] == onPath) {
        failWith("reference cycle");
        return Entry::Failed;
    }
    if (depth > maxDepth) {
        failTooDeep();
        return Entry::Failed;
    }
    offset = objectOffset(ref);
    if (offset < 8 || offset >= m_offsetTable) {
        failWith("object offset out of range");
        return Entry::Failed;
    }
    m_state[ref] = onPath;
    return Entry::Read;
}

inline bool PlistObjectReader::readInteger(quint64 pos, int sizeExponent, PlistObject& object)
{
    if (sizeExponent > 4)
        return failWith("bad integer size");
    const quint64 size = quint64(1) << sizeExponent;
    if (size > m_offsetTable - pos)
        return failWith("truncated object");
    object.type = Type::Integer;
    if (size <= 8) {
        object.integer = qint64(readUnsigned(pos, int(size)));
        return true;
    }
    // 16 bytes: a high half of zero holds up to 2^64 - 1, a high half of ones a negative
    // number; anything else is beyond what any encoder writes.
    const quint64 high = readUnsigned(pos, 8);
    const quint64 low = readUnsigned(pos + 8, 8);
    if (high == 0) {
        if (low > quint64(std::numeric_limits<qint64>::max()))
            object.type = Type::UnsignedInteger;
    } else if (!(high == ~quint64(0) && (low >> 63) != 0)) {
        return failWith("integer out of range");
    }
    object.integer = qint64(low);
    return true;
}

Q_ALWAYS_INLINE bool PlistObjectReader::readCount(quint64& pos, quint8 marker, quint64 unitSize, quint64& count)
{
    count = marker & 0x0F;
    if (count == 0x0F) {
        if (pos >= m_offsetTable)
            return failWith("truncated object");
        const quint8 intMarker = *m_source.bytes(pos, 1);
        if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3)
            return failWith("bad count");
        PlistObject value;
        if (!readInteger(pos + 1, intMarker & 0x0F, value))
            return false;
        if (value.integer < 0)
            return failWith("bad count");
        pos += 1 + (quint64(1) << (intMarker & 0x0F));
        count = quint64(value.integer);
    }
    if (count > (m_offsetTable - pos) / unitSize)
        return failWith("count larger than the remaining bytes");
    return true;
}

Q_ALWAYS_INLINE bool PlistObjectReader::readObjectAt(quint64 offset, PlistObject& object)
{
    const quint8 marker = *m_source.bytes(offset, 1);
    object.marker = marker;
    object.pos = offset + 1;
    object.count = 0;
    const quint64 room = m_offsetTable - object.pos;

    switch (marker >> 4) {
    case 0x0:
        if (marker == 0x00) {
            object.type = Type::Null;
            return true;
        }
        if (marker == 0x08 || marker == 0x09) {
            object.type = Type::Boolean;
            return true;
        }
        break;
    case 0x1:
        return readInteger(object.pos, marker & 0x0F, object);
    case 0x2:
        if (marker == 0x22 || marker == 0x23) {
            if ((marker == 0x22 ? 4u : 8u) > room)
                return failWith("truncated object");
            object.type = Type::Real;
            return true;
        }
        break;
    case 0x3:
        if (marker == 0x33) {
            if (8 > room)
                return failWith("truncated object");
            object.type = Type::Date;
            return true;
        }
        break;
    case 0x4:
        object.type = Type::Data;
        return readCount(object.pos, marker, 1, object.count);
    case 0x5:
    case 0x7: // UTF-8 strings: not written by us, but some encoders do
        object.type = Type::String;
        return readCount(object.pos, marker, 1, object.count);
    case 0x6:
        object.type = Type::String;
        return readCount(object.pos, marker, 2, object.count);
    case 0xA:
        object.type = Type::Array;
        return readCount(object.pos, marker, quint64(m_refSize), object.count);
    case 0xD:
        object.type = Type::Dictionary;
        return readCount(object.pos, marker, 2 * quint64(m_refSize), object.count);
    default:
        break;
    }
    return failUnsupported(marker);
}

} // namespace quorvel::plist
