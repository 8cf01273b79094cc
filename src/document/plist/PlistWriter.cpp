#include "document/plist/PlistWriter.h"

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>

#include <cerrno>

#include <cstring>

namespace quorvel::plist {

namespace {

// Big enough to keep system calls rare, small enough not to matter next to the audio.
constexpr qsizetype bufferSize = 1 << 20;
// Data at least this large goes to the device straight from where it lives.
constexpr qsizetype directWriteSize = 1 << 16;

int sizeFor(quint64 value)
{
    if (value < (quint64(1) << 8))
        return 1;
    if (value < (quint64(1) << 16))
        return 2;
    if (value < (quint64(1) << 32))
        return 4;
    return 8;
}

// Writes all of data; false leaves the reason in `error`. QSaveFile reports a failed write
// larger than its buffer as "Unknown error": the system's reason is still in errno then.
bool writeAll(QIODevice& device, const char* data, qsizetype size, QString& error)
{
    errno = 0;
    if (device.write(data, size) == size)
        return true;
    const int code = errno;
    error = QStringLiteral("cannot write: ")
            + (qobject_cast<QFileDevice*>(&device) && code != 0 ? qt_error_string(code) : device.errorString());
    return false;
}

} // namespace

PlistWriter::PlistWriter(QIODevice& device) : m_device(device) {}

bool PlistWriter::write(const PlistValue& root, QIODevice& device, QString* error)
{
    PlistWriter writer(device);
    const bool ok = writer.run(root);
    if (!ok && error)
        *error = writer.m_error;
    return ok;
}

QByteArray PlistWriter::toBytes(const PlistValue& root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(root, buffer);
    return bytes;
}

quint64 PlistWriter::addObject(const Object& object)
{
    m_objects.push_back(object);
    return m_objects.size() - 1;
}

quint64 PlistWriter::flattenString(const QString& string, const PlistValue* value)
{
    auto it = m_strings.constFind(string);
    if (it != m_strings.constEnd())
        return it.value();
    Object o;
    o.value = value;
    o.key = value ? nullptr : &string;
    const quint64 index = addObject(o);
    m_strings.insert(string, index);
    return index;
}

// Objects are numbered in the order a depth-first walk meets them, a container before its
// children and, in a dictionary, all keys before all values.
quint64 PlistWriter::flatten(const PlistValue& value)
{
    switch (value.type()) {
    case PlistValue::Type::String:
        return flattenString(value.toString(), &value);
    case PlistValue::Type::Integer: {
        auto it = m_integers.constFind(value.toInteger());
        if (it != m_integers.constEnd())
            return it.value();
        const quint64 index = addObject({&value});
        m_integers.insert(value.toInteger(), index);
        return index;
    }
    case PlistValue::Type::Boolean: {
        qint64& slot = m_booleans[value.toBool() ? 1 : 0];
        if (slot < 0)
            slot = qint64(addObject({&value}));
        return quint64(slot);
    }
    case PlistValue::Type::Array: {
        const PlistArray& items = value.array();
        const quint64 index = addObject({&value, nullptr, m_refs.size(), items.size()});
        const quint64 first = m_refs.size();
        m_refs.resize(first + items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const quint64 child = flatten(items[i]);
            m_refs[first + i] = child;
        }
        return index;
    }
    case PlistValue::Type::Dictionary: {
        const PlistDictionary& entries = value.dictionary();
        const quint64 n = entries.size();
        const quint64 index = addObject({&value, nullptr, m_refs.size(), 2 * n});
        const quint64 first = m_refs.size();
        m_refs.resize(first + 2 * n);
        for (quint64 i = 0; i < n; ++i) {
            const quint64 child = flattenString(entries[i].first, nullptr);
            m_refs[first + i] = child;
        }
        for (quint64 i = 0; i < n; ++i) {
            const quint64 child = flatten(entries[i].second);
            m_refs[first + n + i] = child;
        }
        return index;
    }
    default:
        return addObject({&value});
    }
}

bool PlistWriter::run(const PlistValue& root)
{
    flatten(root);
    m_strings.clear();
    m_integers.clear();
    m_refSize = sizeFor(m_objects.size());

    m_buffer.reserve(bufferSize + 64);
    writeRaw("bplist00", 8);

    std::vector<quint64> offsets(m_objects.size());
    for (size_t i = 0; i < m_objects.size() && m_ok; ++i) {
        offsets[i] = m_written;
        writeObject(m_objects[i]);
    }

    const quint64 offsetTable = m_written;
    const int offsetSize = sizeFor(offsetTable);
    for (quint64 offset : offsets)
        writeBigEndian(offset, offsetSize);

    const char trailerStart[6] = {0, 0, 0, 0, 0, 0};
    writeRaw(trailerStart, 6);
    const char sizes[2] = {char(offsetSize), char(m_refSize)};
    writeRaw(sizes, 2);
    writeBigEndian(m_objects.size(), 8);
    writeBigEndian(0, 8); // the root is the first object
    writeBigEndian(offsetTable, 8);
    flush();
    return m_ok;
}

void PlistWriter::writeObject(const Object& object)
{
    if (object.key) {
        writeString(*object.key);
        return;
    }
    const PlistValue& v = *object.value;
    switch (v.type()) {
    case PlistValue::Type::Null: {
        const char marker = 0x00;
        writeRaw(&marker, 1);
        break;
    }
    case PlistValue::Type::Boolean: {
        const char marker = v.toBool() ? 0x09 : 0x08;
        writeRaw(&marker, 1);
        break;
    }
    case PlistValue::Type::Integer: writeInteger(v.toInteger()); break;
    case PlistValue::Type::UnsignedInteger: {
        const char marker = 0x14;
        writeRaw(&marker, 1);
        writeBigEndian(0, 8);
        writeBigEndian(v.toUnsigned(), 8);
        break;
    }
    case PlistValue::Type::Real: writeDouble(0x23, v.toReal()); break;
    case PlistValue::Type::Date: writeDouble(0x33, v.toDate().secondsSinceReferenceDate); break;
    case PlistValue::Type::String: writeString(v.toString()); break;
    case PlistValue::Type::Data: {
        const SharedBytes& data = v.toData();
        writeHeader(0x4, quint64(data.size()));
        writeRaw(data.data(), data.size());
        break;
    }
    case PlistValue::Type::Array:
    case PlistValue::Type::Dictionary:
        writeHeader(v.isArray() ? 0xA : 0xD, v.isArray() ? object.refCount : object.refCount / 2);
        for (quint64 i = 0; i < object.refCount; ++i)
            writeBigEndian(m_refs[object.firstRef + i], m_refSize);
        break;
    }
}

void PlistWriter::writeString(const QString& string)
{
    const QChar* chars = string.constData();
    const qsizetype n = string.size();
    bool ascii = true;
    for (qsizetype i = 0; i < n && ascii; ++i)
        ascii = chars[i].unicode() < 128;
    writeHeader(ascii ? 0x5 : 0x6, quint64(n));
    if (n > bufferSize / 2)
        flush();
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + (ascii ? n : 2 * n));
    char* out = m_buffer.data() + start;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = chars[i].unicode();
        if (ascii) {
            out[i] = char(c);
        } else {
            out[2 * i] = char(c >> 8);
            out[2 * i + 1] = char(c & 0xFF);
        }
    }
    m_written += quint64(ascii ? n : 2 * n);
    if (m_buffer.size() >= bufferSize)
        flush();
}

void PlistWriter::writeHeader(quint8 type, quint64 count)
{
    if (count < 15) {
        const char marker = char((type << 4) | count);
        writeRaw(&marker, 1);
        return;
    }
    const char marker = char((type << 4) | 0x0F);
    writeRaw(&marker, 1);
    writeInteger(qint64(count));
}

void PlistWriter::writeInteger(qint64 value)
{
    const int size = value < 0 ? 8 : sizeFor(quint64(value));
    const char marker = char(0x10 | (size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : 3));
    writeRaw(&marker, 1);
    writeBigEndian(quint64(value), size);
}

void PlistWriter::writeBigEndian(quint64 value, int size)
{
    char bytes[8];
    for (int i = 0; i < size; ++i)
        bytes[i] = char((value >> (8 * (size - 1 - i))) & 0xFF);
    writeRaw(bytes, size);
}

void PlistWriter::writeDouble(quint8 marker, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    const char m = char(marker);
    writeRaw(&m, 1);
    writeBigEndian(bits, 8);
}

void PlistWriter::writeRaw(const char* data, qsizetype size)
{
    m_written += quint64(size);
    if (size >= directWriteSize) {
        flush();
        if (m_ok && !writeAll(m_device, data, size, m_error))
            m_ok = false;
        return;
    }
    m_buffer.append(data, size);
    if (m_buffer.size() >= bufferSize)
        flush();
}

void PlistWriter::flush()
{
    if (m_buffer.isEmpty())
        return;
    if (m_ok && !writeAll(m_device, m_buffer.constData(), m_buffer.size(), m_error))
        m_ok = false;
    m_buffer.resize(0); // keeps the capacity
}

} // namespace quorvel::plist
