/*
 * Builds and reads PlistValue objects kept in a variant whose alternative index is the Type, so
 * the enum order must match the Storage alternatives one for one. Containers sit behind shared
 * pointers to const vectors, so copies of a value share one array or dictionary. Equality checks
 * the type first and then the content, recursing through nested containers by way of vector
 * comparison.
 */
#include "document/plist/PlistValue.h"

#include <cstring>
#include <limits>

#include <QCoreApplication>

namespace quorvel::plist {

PlistValue PlistValue::fromUnsigned(quint64 value)
{
    // Values up to 2^63 - 1 become an Integer, so an UnsignedInteger only ever holds 2^63 and
    // above: 5 gives Integer 5, while 2^63 stays unsigned.
    if (value <= quint64(std::numeric_limits<qint64>::max()))
        return fromInteger(qint64(value));
    return PlistValue(Storage(value));
}

PlistValue PlistValue::fromArray(PlistArray items)
{
    return PlistValue(Storage(std::make_shared<const PlistArray>(std::move(items))));
}

PlistValue PlistValue::fromDictionary(PlistDictionary entries)
{
    return PlistValue(Storage(std::make_shared<const PlistDictionary>(std::move(entries))));
}

const PlistArray& PlistValue::array() const
{
    // std::get throws std::bad_variant_access when this is not an array, so callers check
    // isArray() first.
    return *std::get<std::shared_ptr<const PlistArray>>(m_storage);
}

const PlistDictionary& PlistValue::dictionary() const
{
    return *std::get<std::shared_ptr<const PlistDictionary>>(m_storage);
}

const PlistValue* PlistValue::value(QLatin1String key) const
{
    if (!isDictionary())
        return nullptr;
    const PlistDictionary& entries = dictionary();
    // Searches from the end so that a key seen twice yields its later value. The search is linear
    // in the number of entries.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->first == key)
            return &it->second;
    }
    return nullptr;
}

QString PlistValue::typeName(Type type)
{
    switch (type) {
    case Type::Null: return QCoreApplication::translate("ProjectSchema", "null");
    case Type::Boolean: return QCoreApplication::translate("ProjectSchema", "a boolean");
    case Type::Integer: return QCoreApplication::translate("ProjectSchema", "an integer");
    case Type::Real: return QCoreApplication::translate("ProjectSchema", "a real number");
    case Type::Date: return QCoreApplication::translate("ProjectSchema", "a date");
    case Type::String: return QCoreApplication::translate("ProjectSchema", "a string");
    case Type::Data: return QCoreApplication::translate("ProjectSchema", "data");
    case Type::Array: return QCoreApplication::translate("ProjectSchema", "an array");
    case Type::Dictionary: return QCoreApplication::translate("ProjectSchema", "a dictionary");
    case Type::UnsignedInteger: return QCoreApplication::translate("ProjectSchema", "an integer beyond the signed 64-bit range");
    }
    return {};
}

bool operator==(const PlistValue& a, const PlistValue& b)
{
    // An Integer and an UnsignedInteger never compare equal, and fromUnsigned never gives the same
    // number both forms.
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case PlistValue::Type::Null: return true;
    case PlistValue::Type::Boolean: return a.toBool() == b.toBool();
    case PlistValue::Type::Integer: return a.toInteger() == b.toInteger();
    // Bit patterns, so that a NaN read from a file still equals itself after a round trip.
    case PlistValue::Type::Real: {
        const double x = a.toReal(), y = b.toReal();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case PlistValue::Type::Date: {
        // Dates are compared by bits like reals, so 0.0 and -0.0 differ here even though they are
        // equal as doubles.
        const double x = a.toDate().secondsSinceReferenceDate, y = b.toDate().secondsSinceReferenceDate;
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case PlistValue::Type::String: return a.toString() == b.toString();
    case PlistValue::Type::Data: return a.toData() == b.toData();
    // Vector equality compares sizes and then each element with this operator. Dictionaries
    // compare keys and entry order too, so the same entries in another order are unequal.
    case PlistValue::Type::Array: return a.array() == b.array();
    case PlistValue::Type::Dictionary: return a.dictionary() == b.dictionary();
    case PlistValue::Type::UnsignedInteger: return a.toUnsigned() == b.toUnsigned();
    }
    return false;
}

} // namespace quorvel::plist
