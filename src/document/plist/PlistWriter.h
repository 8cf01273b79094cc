#pragma once

#include "document/plist/PlistValue.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

class QIODevice;

namespace quorvel::plist {

// Encodes a binary property list ("bplist00") the way the platform's own encoder does: strings
// in ASCII when every character is below 128 and in UTF-16BE otherwise, integers in the smallest
// unsigned form (negative ones in 8 bytes), equal strings, integers and booleans stored once.
// Offsets and references grow to 8 bytes when the file or object count needs it.
//
// The objects are added first, numbered in the order they come (a container before its
// children and, in a dictionary, all keys before all values), from a PlistValue tree (addValue)
// or straight from other data that outlives the writer. write() then streams them to an
// output: large data straight from where it lives (a buffer, or a range of an open file, which
// a file output copies inside the kernel), and only the offset table is kept until the end.
class PlistWriter {
public:
    // Where the bytes go.
    class Output {
    public:
        virtual ~Output() = default;
        virtual bool write(const char* data, qint64 size) = 0;
        // The bytes of a data value, which may live in a file.
        virtual bool writeBytes(const SharedBytes& bytes) = 0;
        virtual QString errorString() const = 0;
    };

    struct Options {
        // Large data starts on a multiple of this many bytes of the output (0: packed), with
        // zeros in between that no reader looks at: a file system with shared extents can then
        // share the blocks of data copied from another file so aligned.
        qint64 dataAlignment = 0;
        qint64 alignedDataMinimum = qint64(1) << 16;
    };
    // Where a data value's bytes landed in the output.
    struct DataPlacement {
        SharedBytes bytes;
        quint64 offset = 0;
    };

    // ---- Adding objects; each returns the object's number. Strings and data are kept by
    // address: they must outlive write().
    quint64 addValue(const PlistValue& value);
    quint64 addString(const QString& string);
    quint64 addInteger(qint64 value);
    quint64 addBool(bool value);
    quint64 addDate(double secondsSinceReferenceDate);
    quint64 addData(const SharedBytes& data);
    // A container with `count` items (an array) or entries (a dictionary); its references are
    // set afterwards, in the order of numbering: refSlot(i) for i < count, then, for a
    // dictionary, count more for the values.
    quint64 addArray(quint64 count, quint64& firstSlot);
    quint64 addDictionary(quint64 count, quint64& firstSlot);
    void setRef(quint64 slot, quint64 object) { m_refs[slot] = object; }

    // Writes every object added; the first one is the root. False with a reason.
    bool write(Output& output, const Options& options, QString* error = nullptr,
               std::vector<DataPlacement>* placements = nullptr);
    bool write(QIODevice& device, QString* error = nullptr);

    static bool write(const PlistValue& root, QIODevice& device, QString* error = nullptr);
    static QByteArray toBytes(const PlistValue& root);

private:
    enum class Kind : quint8 { Null, Boolean, Integer, Unsigned, Real, Date, String, Data, Array, Dictionary };
    // 24 bytes: a project of 100,000 tiles has about a million of them.
    struct Object {
        const void* pointer = nullptr; // the QString or SharedBytes
        quint64 value = 0;             // integer, bits of a real or date, boolean, or first reference
        quint32 count = 0;             // references of a container
        Kind kind = Kind::Null;
    };

    quint64 addObject(const Object& object);
    quint64 addContainer(Kind kind, quint64 refs, quint64& firstSlot);

    void writeObject(const Object& object);
    void writeString(const QString& string);
    void writeHeader(quint8 type, quint64 count);
    void writeInteger(qint64 value);
    void writeBigEndian(quint64 value, int size);
    void writeDouble(quint8 marker, quint64 bits);
    void writeRaw(const char* data, qsizetype size);
    void writeData(const SharedBytes& data);
    void padForData(const Object& object);
    void flush();
    void failed(const QString& reason);

    std::vector<Object> m_objects;
    std::vector<quint64> m_refs;
    QHash<QString, quint64> m_strings;
    QHash<qint64, quint64> m_integers;
    qint64 m_booleans[2] = {-1, -1};

    // While writing.
    Output* m_output = nullptr;
    Options m_options;
    std::vector<DataPlacement>* m_placements = nullptr;
    int m_refSize = 1;
    QByteArray m_buffer;
    quint64 m_written = 0; // bytes handed to the output or the buffer so far
    bool m_ok = true;
    QString m_error;
};

} // namespace quorvel::plist
