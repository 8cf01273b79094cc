#pragma once

#include "document/Date.h"
#include "document/SharedBytes.h"

#include <QString>

#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace quorvel::plist {

class PlistValue;
using PlistArray = std::vector<PlistValue>;
// Keys in file order; a reader that meets a key twice keeps the last value (see value()).
using PlistDictionary = std::vector<std::pair<QString, PlistValue>>;

// One value of a binary property list. Containers are shared, immutable once built: a file
// that points many times at the same array costs one array in memory, not one per reference.
class PlistValue {
public:
    // UnsignedInteger holds only values above the signed 64-bit range (2^63 to 2^64 - 1), which
    // some encoders write in 16 bytes; every other integer is an Integer.
    enum class Type { Null, Boolean, Integer, Real, Date, String, Data, Array, Dictionary, UnsignedInteger };

    PlistValue() = default;
    static PlistValue fromBool(bool value) { return PlistValue(Storage(value)); }
    static PlistValue fromInteger(qint64 value) { return PlistValue(Storage(value)); }
    static PlistValue fromUnsigned(quint64 value);
    static PlistValue fromReal(double value) { return PlistValue(Storage(value)); }
    static PlistValue fromDate(Date value) { return PlistValue(Storage(value)); }
    static PlistValue fromString(QString value) { return PlistValue(Storage(std::move(value))); }
    static PlistValue fromData(SharedBytes value) { return PlistValue(Storage(std::move(value))); }
    static PlistValue fromArray(PlistArray items);
    static PlistValue fromDictionary(PlistDictionary entries);

    Type type() const { return static_cast<Type>(m_storage.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }
    bool isDate() const { return type() == Type::Date; }
    bool isString() const { return type() == Type::String; }
    bool isData() const { return type() == Type::Data; }
    bool isArray() const { return type() == Type::Array; }
    bool isDictionary() const { return type() == Type::Dictionary; }
    bool isUnsigned() const { return type() == Type::UnsignedInteger; }

    // Each accessor requires the matching type (check with isX() or type() first).
    bool toBool() const { return std::get<bool>(m_storage); }
    qint64 toInteger() const { return std::get<qint64>(m_storage); }
    quint64 toUnsigned() const { return std::get<quint64>(m_storage); }
    double toReal() const { return std::get<double>(m_storage); }
    Date toDate() const { return std::get<Date>(m_storage); }
    const QString& toString() const { return std::get<QString>(m_storage); }
    const SharedBytes& toData() const { return std::get<SharedBytes>(m_storage); }
    const PlistArray& array() const;
    const PlistDictionary& dictionary() const;

    // The value of a key of a dictionary (the last one when a hostile file repeats the key), or
    // nullptr when the key is missing or this is no dictionary.
    const PlistValue* value(QLatin1String key) const;

    // A short English name of a type for error messages: "a string", "an integer"…
    static QString typeName(Type type);

    friend bool operator==(const PlistValue& a, const PlistValue& b);

private:
    using Storage = std::variant<std::monostate, bool, qint64, double, Date, QString, SharedBytes,
                                 std::shared_ptr<const PlistArray>, std::shared_ptr<const PlistDictionary>, quint64>;
    explicit PlistValue(Storage storage) : m_storage(std::move(storage)) {}

    Storage m_storage;
};

} // namespace quorvel::plist
