#include "document/plist/LazyPlist.h"

namespace quorvel::plist {

LazyPlist::LazyPlist(PlistSource& source) : m_reader(source) {}

bool LazyPlist::check()
{
    Type type;
    return m_reader.readTrailer() && checkObject(m_reader.topObject(), 0, type);
}

bool LazyPlist::checkObject(quint64 ref, int depth, Type& type)
{
    quint64 offset = 0;
    switch (m_reader.enter(ref, depth, offset)) {
    case PlistObjectReader::Entry::Failed: return false;
    case PlistObjectReader::Entry::Done: {
        const quint8 state = m_reader.state(ref);
        type = state == doneString ? Type::String : state == doneArray ? Type::Array : Type::Dictionary;
        return true;
    }
    case PlistObjectReader::Entry::Read: break;
    }
    if (!checkValueAt(offset, depth, type))
        return false;
    // As PlistReader: strings and containers are decoded once, the rest again when met again
    // (which also decides whether a later reference is checked for depth).
    m_reader.leave(ref, type == Type::String       ? doneString
                        : type == Type::Array      ? doneArray
                        : type == Type::Dictionary ? doneDictionary
                                                   : PlistObjectReader::untouched);
    return true;
}

bool LazyPlist::checkValueAt(quint64 offset, int depth, Type& type)
{
    PlistObject object;
    if (!m_reader.readObjectAt(offset, object))
        return false;
    type = object.type;
    switch (object.type) {
    case Type::Data:
        m_dataBytes += object.count;
        return true;
    case Type::Array: {
        Type item;
        for (quint64 i = 0; i < object.count; ++i) {
            if (!checkObject(m_reader.refAt(object, i), depth + 1, item))
                return false;
        }
        return true;
    }
    case Type::Dictionary: {
        Type entry;
        for (quint64 i = 0; i < object.count; ++i) {
            if (!checkObject(m_reader.refAt(object, i), depth + 1, entry) || !m_reader.checkKey(entry))
                return false;
            if (!checkObject(m_reader.refAt(object, object.count + i), depth + 1, entry))
                return false;
        }
        return true;
    }
    default:
        return true;
    }
}

// ---- Typed access to checked objects.

PlistObject LazyPlist::objectOf(quint64 ref)
{
    PlistObject object;
    m_reader.readObjectAt(m_reader.objectOffset(ref), object);
    return object;
}

LazyPlist::Type LazyPlist::typeOf(quint64 ref)
{
    switch (m_reader.state(ref)) {
    case doneString: return Type::String;
    case doneArray: return Type::Array;
    case doneDictionary: return Type::Dictionary;
    default: break;
    }
    const quint8 marker = *m_reader.bytes(m_reader.objectOffset(ref), 1);
    switch (marker >> 4) {
    case 0x0: return marker == 0x00 ? Type::Null : Type::Boolean;
    case 0x1: return objectOf(ref).type; // Integer or UnsignedInteger, by its bytes
    case 0x2: return Type::Real;
    case 0x3: return Type::Date;
    case 0x4: return Type::Data;
    default: return Type::String; // 0x5, 0x6, 0x7: arrays and dictionaries are done
    }
}

QString LazyPlist::stringOf(quint64 ref)
{
    return m_reader.stringOf(objectOf(ref));
}

qint64 LazyPlist::integerOf(quint64 ref)
{
    return objectOf(ref).integer;
}

bool LazyPlist::boolOf(quint64 ref)
{
    return *m_reader.bytes(m_reader.objectOffset(ref), 1) == 0x09;
}

Date LazyPlist::dateOf(quint64 ref)
{
    return m_reader.dateOf(objectOf(ref));
}

SharedBytes LazyPlist::dataOf(quint64 ref)
{
    const PlistObject object = objectOf(ref);
    return m_reader.source().slice(object.pos, object.count);
}

LazyPlist::Container LazyPlist::containerOf(quint64 ref)
{
    return objectOf(ref);
}

} // namespace quorvel::plist
