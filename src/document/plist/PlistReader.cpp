#include "document/plist/PlistReader.h"

#include <QCoreApplication>

namespace quorvel::plist {

PlistReader::PlistReader(std::shared_ptr<const QByteArray> bytes) : m_source(std::move(bytes)), m_reader(m_source) {}

PlistReadResult PlistReader::read(std::shared_ptr<const QByteArray> bytes)
{
    if (!bytes)
        return {std::nullopt, QCoreApplication::translate("ProjectSchema", "not a binary property list")};
    PlistReader reader(std::move(bytes));
    PlistValue top;
    if (!reader.m_reader.readTrailer())
        return {std::nullopt, reader.m_reader.error()};
    reader.m_done.resize(reader.m_reader.objectCount());
    if (!reader.readObject(reader.m_reader.topObject(), 0, top))
        return {std::nullopt, reader.m_reader.error()};
    return {std::move(top), {}, reader.m_dataBytes};
}

bool PlistReader::readObject(quint64 ref, int depth, PlistValue& out)
{
    quint64 offset = 0;
    switch (m_reader.enter(ref, depth, offset)) {
    case PlistObjectReader::Entry::Failed: return false;
    case PlistObjectReader::Entry::Done: out = m_done[ref]; return true;
    case PlistObjectReader::Entry::Read: break;
    }
    if (!readValueAt(offset, depth, out))
        return false;
    // Numbers and booleans cost less to decode again than to keep; strings are kept because
    // every dictionary key is one, and containers because sharing them bounds the memory.
    if (out.isString() || out.isArray() || out.isDictionary()) {
        m_reader.leave(ref, done);
        m_done[ref] = out;
    } else {
        m_reader.leave(ref, PlistObjectReader::untouched);
    }
    return true;
}

bool PlistReader::readValueAt(quint64 offset, int depth, PlistValue& out)
{
    PlistObject object;
    if (!m_reader.readObjectAt(offset, object))
        return false;
    switch (object.type) {
    case PlistValue::Type::Null: out = PlistValue(); return true;
    case PlistValue::Type::Boolean: out = PlistValue::fromBool(object.marker == 0x09); return true;
    case PlistValue::Type::Integer: out = PlistValue::fromInteger(object.integer); return true;
    case PlistValue::Type::UnsignedInteger: out = PlistValue::fromUnsigned(quint64(object.integer)); return true;
    case PlistValue::Type::Real: out = PlistValue::fromReal(m_reader.realOf(object)); return true;
    case PlistValue::Type::Date: out = PlistValue::fromDate(m_reader.dateOf(object)); return true;
    case PlistValue::Type::Data:
        m_dataBytes += object.count;
        out = PlistValue::fromData(m_source.slice(object.pos, object.count));
        return true;
    case PlistValue::Type::String: out = PlistValue::fromString(m_reader.stringOf(object)); return true;
    case PlistValue::Type::Array: {
        PlistArray items(object.count);
        for (quint64 i = 0; i < object.count; ++i) {
            if (!readObject(m_reader.refAt(object, i), depth + 1, items[i]))
                return false;
        }
        out = PlistValue::fromArray(std::move(items));
        return true;
    }
    case PlistValue::Type::Dictionary: {
        PlistDictionary entries(object.count);
        PlistValue key;
        for (quint64 i = 0; i < object.count; ++i) {
            if (!readObject(m_reader.refAt(object, i), depth + 1, key) || !m_reader.checkKey(key.type()))
                return false;
            entries[i].first = key.toString();
            if (!readObject(m_reader.refAt(object, object.count + i), depth + 1, entries[i].second))
                return false;
        }
        out = PlistValue::fromDictionary(std::move(entries));
        return true;
    }
    }
    return false;
}

} // namespace quorvel::plist
