/*
 * Turns the objects collected by the add methods into the bytes of a binary property list and
 * streams them to an Output. Adding fills m_objects, where each Object points at its string or
 * data or packs a scalar, and m_refs, a flat list of container references. write() then emits the
 * signature, each object in number order while recording its offset, the offset table and a
 * 32-byte trailer. All bytes pass through writeRaw, which counts them in m_written and batches
 * small writes in m_buffer; large runs and file-backed data go straight to the output after a
 * flush.
 */
#include "document/plist/PlistWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorvel::plist {

namespace {

// Big enough to keep system calls rare, small enough not to matter next to the audio.
constexpr qsizetype bufferSize = 1 << 20;
// Data at least this large goes to the output straight from where it lives.
constexpr qsizetype directWriteSize = 1 << 16;

// Smallest of 1, 2, 4 or 8 bytes that holds the value unsigned: 255 takes 1, 256 takes 2, 65536
// takes 4.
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

// The bytes of a count's header as writeHeader writes them.
quint64 headerSize(quint64 count)
{
    if (count < 15)
        return 1;
    return 2 + quint64(sizeFor(count));
}

// Lets reals and dates travel in Object::value; memcpy copies the bits without an aliasing cast.
quint64 bitsOf(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

class DeviceOutput final : public PlistWriter::Output {
public:
    explicit DeviceOutput(QIODevice& device) : m_device(device) {}
    // Succeeds only when the device takes every byte. errno is cleared first so that a code left
    // over from an earlier call is not reported as this failure's reason.
    bool write(const char* data, qint64 size) override
    {
        errno = 0;
        if (m_device.write(data, size) == size)
            return true;
        // QSaveFile reports a failed write larger than its buffer as "Unknown error": the
        // system's reason is still in errno then.
        const int code = errno;
        // errno is used only for file devices and only when it is set; otherwise the device's own
        // message is kept.
        m_error = qobject_cast<QFileDevice*>(&m_device) && code != 0 ? qt_error_string(code) : m_device.errorString();
        return false;
    }
    bool writeBytes(const SharedBytes& bytes) override { return bytes.writeTo(m_device, &m_error); }
    QString errorString() const override { return m_error; }

private:
    QIODevice& m_device;
    QString m_error;
};

} // namespace

// Default options: data packed with no alignment, and no placements recorded.
bool PlistWriter::write(QIODevice& device, QString* error)
{
    DeviceOutput output(device);
    return write(output, Options{}, error);
}

bool PlistWriter::write(const PlistValue& root, QIODevice& device, QString* error)
{
    PlistWriter writer;
    writer.addValue(root);
    return writer.write(device, error);
}

QByteArray PlistWriter::toBytes(const PlistValue& root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(root, buffer);
    return bytes;
}

// Objects are numbered by their position in m_objects, from 0.
quint64 PlistWriter::addObject(const Object& object)
{
    m_objects.push_back(object);
    return m_objects.size() - 1;
}

quint64 PlistWriter::addString(const QString& string)
{
    // Equal strings share one object, and the object keeps the address of the first string given,
    // so that string is the one that must outlive write().
    const auto it = m_strings.constFind(string);
    if (it != m_strings.constEnd())
        return it.value();
    const quint64 index = addObject({&string, 0, 0, Kind::String});
    m_strings.insert(string, index);
    return index;
}

quint64 PlistWriter::addInteger(qint64 value)
{
    const auto it = m_integers.constFind(value);
    if (it != m_integers.constEnd())
        return it.value();
    const quint64 index = addObject({nullptr, quint64(value), 0, Kind::Integer});
    m_integers.insert(value, index);
    return index;
}

quint64 PlistWriter::addBool(bool value)
{
    // Each slot is -1 until its value is first added, so true and false each produce at most one
    // object.
    qint64& slot = m_booleans[value ? 1 : 0];
    if (slot < 0)
        slot = qint64(addObject({nullptr, value ? 1u : 0u, 0, Kind::Boolean}));
    return quint64(slot);
}

quint64 PlistWriter::addDate(double secondsSinceReferenceDate)
{
    // Dates are not shared: every call adds a new object.
    return addObject({nullptr, bitsOf(secondsSinceReferenceDate), 0, Kind::Date});
}

quint64 PlistWriter::addData(const SharedBytes& data)
{
    return addObject({&data, 0, 0, Kind::Data});
}

quint64 PlistWriter::addContainer(Kind kind, quint64 refs, quint64& firstSlot)
{
    // The container's references take `refs` zeroed slots at the end of m_refs. Object::value
    // records the first one, and the callers fill them in with setRef.
    firstSlot = m_refs.size();
    const quint64 index = addObject({nullptr, firstSlot, quint32(refs), kind});
    m_refs.resize(firstSlot + refs);
    return index;
}

quint64 PlistWriter::addArray(quint64 count, quint64& firstSlot)
{
    return addContainer(Kind::Array, count, firstSlot);
}

quint64 PlistWriter::addDictionary(quint64 count, quint64& firstSlot)
{
    // A dictionary of 3 entries takes 6 slots: the 3 keys, then the 3 values.
    return addContainer(Kind::Dictionary, 2 * count, firstSlot);
}

// Numbers a container before its children, depth first. For example, ["a", [1]] numbers the outer
// array 0, "a" 1, the inner array 2 and 1 as 3.
quint64 PlistWriter::addValue(const PlistValue& value)
{
    switch (value.type()) {
    case PlistValue::Type::Null: return addObject({nullptr, 0, 0, Kind::Null});
    case PlistValue::Type::Boolean: return addBool(value.toBool());
    case PlistValue::Type::Integer: return addInteger(value.toInteger());
    case PlistValue::Type::UnsignedInteger: return addObject({nullptr, value.toUnsigned(), 0, Kind::Unsigned});
    case PlistValue::Type::Real: return addObject({nullptr, bitsOf(value.toReal()), 0, Kind::Real});
    case PlistValue::Type::Date: return addDate(value.toDate().secondsSinceReferenceDate);
    case PlistValue::Type::String: return addString(value.toString());
    case PlistValue::Type::Data: return addData(value.toData());
    case PlistValue::Type::Array: {
        const PlistArray& items = value.array();
        // The slots are reserved before recursing, so children that add their own slots later
        // never shift this range. m_refs may reallocate, but the indices stay valid.
        quint64 slot;
        const quint64 index = addArray(items.size(), slot);
        for (size_t i = 0; i < items.size(); ++i) {
            const quint64 child = addValue(items[i]);
            setRef(slot + i, child);
        }
        return index;
    }
    case PlistValue::Type::Dictionary: {
        const PlistDictionary& entries = value.dictionary();
        const quint64 n = entries.size();
        quint64 slot;
        const quint64 index = addDictionary(n, slot);
        // Every key is added before any value, so the keys take consecutive numbers ahead of the
        // values' subtrees. Key references fill slots [slot, slot + n), and value references fill
        // the next n.
        for (quint64 i = 0; i < n; ++i) {
            const quint64 child = addString(entries[i].first);
            setRef(slot + i, child);
        }
        for (quint64 i = 0; i < n; ++i) {
            const quint64 child = addValue(entries[i].second);
            setRef(slot + n + i, child);
        }
        return index;
    }
    }
    return addObject({nullptr, 0, 0, Kind::Null});
}

bool PlistWriter::write(Output& output, const Options& options, QString* error, std::vector<DataPlacement>* placements)
{
    m_output = &output;
    m_options = options;
    m_placements = placements;
    m_ok = true;
    m_written = 0;
    m_error.clear();
    m_strings.clear();
    m_integers.clear();
    // The reference width follows the object count: 300 objects need 2-byte references.
    m_refSize = sizeFor(m_objects.size());

    m_buffer.reserve(bufferSize + 64);
    writeRaw("bplist00", 8);

    std::vector<quint64> offsets(m_objects.size());
    // Stops at the first failure. The table and trailer still pass through writeRaw, but nothing
    // more reaches the output once m_ok is false.
    for (size_t i = 0; i < m_objects.size() && m_ok; ++i) {
        // Padding comes before the offset is taken, so the offset points at the data's marker
        // while its payload lands on the boundary.
        padForData(m_objects[i]);
        offsets[i] = m_written;
        writeObject(m_objects[i]);
    }

    const quint64 offsetTable = m_written;
    // The table's position is larger than any object's offset, so its width covers them all: a
    // table at byte 70000 gives 4-byte offsets.
    const int offsetSize = sizeFor(offsetTable);
    for (quint64 offset : offsets)
        writeBigEndian(offset, offsetSize);

    // The trailer is six zero bytes, the two widths, then the object count, the top object and the
    // table offset at 8 bytes each: 32 bytes in all.
    const char trailerStart[6] = {0, 0, 0, 0, 0, 0};
    writeRaw(trailerStart, 6);
    const char sizes[2] = {char(offsetSize), char(m_refSize)};
    writeRaw(sizes, 2);
    writeBigEndian(m_objects.size(), 8);
    writeBigEndian(0, 8); // the root is the first object
    writeBigEndian(offsetTable, 8);
    flush();
    if (!m_ok && error)
        *error = m_error;
    return m_ok;
}

void PlistWriter::writeObject(const Object& object)
{
    switch (object.kind) {
    case Kind::Null: {
        const char marker = 0x00;
        writeRaw(&marker, 1);
        break;
    }
    case Kind::Boolean: {
        // Marker 0x08 is false and 0x09 is true.
        const char marker = object.value ? 0x09 : 0x08;
        writeRaw(&marker, 1);
        break;
    }
    case Kind::Integer: writeInteger(qint64(object.value)); break;
    case Kind::Unsigned: {
        // Marker 0x14 is a 16-byte integer: eight zero high bytes, then the value.
        const char marker = 0x14;
        writeRaw(&marker, 1);
        writeBigEndian(0, 8);
        writeBigEndian(object.value, 8);
        break;
    }
    case Kind::Real: writeDouble(0x23, object.value); break;
    case Kind::Date: writeDouble(0x33, object.value); break;
    case Kind::String: writeString(*static_cast<const QString*>(object.pointer)); break;
    case Kind::Data: {
        const SharedBytes& data = *static_cast<const SharedBytes*>(object.pointer);
        writeHeader(0x4, quint64(data.size()));
        writeData(data);
        break;
    }
    case Kind::Array:
    case Kind::Dictionary: {
        const bool array = object.kind == Kind::Array;
        // A dictionary's header counts its entries, half of its references. Each reference follows
        // as m_refSize bytes, big-endian.
        writeHeader(array ? 0xA : 0xD, array ? object.count : object.count / 2);
        for (quint64 i = 0; i < object.count; ++i)
            writeBigEndian(m_refs[object.value + i], m_refSize);
        break;
    }
    }
}

// Uses ASCII, one byte per character, when every UTF-16 unit is below 128. Otherwise it writes
// UTF-16BE, where the header counts units, not bytes: "é" becomes the bytes 00 E9.
void PlistWriter::writeString(const QString& string)
{
    const QChar* chars = string.constData();
    const qsizetype n = string.size();
    bool ascii = true;
    for (qsizetype i = 0; i < n && ascii; ++i)
        ascii = chars[i].unicode() < 128;
    writeHeader(ascii ? 0x5 : 0x6, quint64(n));
    // Long strings flush first, so the buffer then holds little besides the string's own bytes.
    if (n > bufferSize / 2)
        flush();
    const qsizetype start = m_buffer.size();
    // Encodes straight into the buffer rather than through writeRaw, which is why m_written is
    // advanced by hand below.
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
    // Counts below 15 fit in the marker's low nibble: an array of 3 gives 0xA3. From 15 on the
    // nibble is 0xF and an integer follows, so an array of 20 gives 0xAF 0x10 0x14.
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
    // Negative values take 8 bytes in two's complement. The marker's low nibble is log2 of the
    // width, so 300 is written as 0x11 01 2C.
    const int size = value < 0 ? 8 : sizeFor(quint64(value));
    const char marker = char(0x10 | (size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : 3));
    writeRaw(&marker, 1);
    writeBigEndian(quint64(value), size);
}

void PlistWriter::writeBigEndian(quint64 value, int size)
{
    char bytes[8];
    // Most significant byte first; bytes above `size` are dropped.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((value >> (8 * (size - 1 - i))) & 0xFF);
    writeRaw(bytes, size);
}

void PlistWriter::writeDouble(quint8 marker, quint64 bits)
{
    const char m = char(marker);
    writeRaw(&m, 1);
    writeBigEndian(bits, 8);
}

void PlistWriter::failed(const QString& reason)
{
    if (m_ok) {
        m_ok = false;
        m_error = QCoreApplication::translate("ProjectSchema", "cannot write: %1").arg(reason);
    }
}

void PlistWriter::padForData(const Object& object)
{
    // Only data of at least alignedDataMinimum bytes is aligned, and it is the payload, not the
    // marker, that lands on the boundary. With alignment 4096, m_written 5000 and 70000 bytes of
    // data, the header takes 6 bytes and the payload would start at 5006, so 3186 zero bytes come
    // first. headerSize must agree with writeHeader for this to hold.
    if (m_options.dataAlignment <= 0 || object.kind != Kind::Data)
        return;
    const quint64 size = quint64(static_cast<const SharedBytes*>(object.pointer)->size());
    if (size < quint64(m_options.alignedDataMinimum))
        return;
    const quint64 alignment = quint64(m_options.dataAlignment);
    const quint64 payload = m_written + headerSize(size);
    const quint64 pad = (alignment - payload % alignment) % alignment;
    static const char zeros[4096] = {};
    // Writes the padding from one static block of zeros, at most 4096 bytes per call.
    for (quint64 left = pad; left > 0;) {
        const quint64 n = std::min<quint64>(left, sizeof zeros);
        writeRaw(zeros, qsizetype(n));
        left -= n;
    }
}

void PlistWriter::writeData(const SharedBytes& data)
{
    // The recorded offset is the payload's start, just after the header.
    if (m_placements)
        m_placements->push_back({data, m_written});
    if (data.isInMemory()) {
        writeRaw(data.view().data(), data.size());
        return;
    }
    // For data held in a file, the count is advanced and the buffer flushed first, so the bytes
    // before it reach the output ahead of the copied range.
    m_written += quint64(data.size());
    flush();
    if (m_ok && !m_output->writeBytes(data))
        failed(m_output->errorString());
}

void PlistWriter::writeRaw(const char* data, qsizetype size)
{
    // Counts the bytes even when they stay buffered or are skipped after a failure.
    m_written += quint64(size);
    // Runs of 64 KiB or more skip the buffer after a flush, which keeps the output in order.
    if (size >= directWriteSize) {
        flush();
        if (m_ok && !m_output->write(data, size))
            failed(m_output->errorString());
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
    if (m_ok && !m_output->write(m_buffer.constData(), m_buffer.size()))
        failed(m_output->errorString());
    // resize(0) keeps the capacity, so the buffer is not reallocated on each flush.
    m_buffer.resize(0); // keeps the capacity
}

} // namespace quorvel::plist
