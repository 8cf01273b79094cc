#pragma once

#include "document/plist/PlistValue.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

class QIODevice;

namespace quorvel::plist {

// Encodes a value as a binary property list ("bplist00"), the way the platform's own encoder
// does: strings in ASCII when every character is below 128 and in UTF-16BE otherwise, integers
// in the smallest unsigned form (negative ones in 8 bytes), equal strings, integers and booleans
// stored once. Offsets and references grow to 8 bytes when the file or object count needs it.
//
// Writing streams: objects go to the device as they are encoded, large data straight from its
// buffer, and only the offset table is kept until the end.
class PlistWriter {
public:
    static bool write(const PlistValue& root, QIODevice& device, QString* error = nullptr);
    static QByteArray toBytes(const PlistValue& root);

private:
    explicit PlistWriter(QIODevice& device);

    // An object of the file in the order it is written; containers point into m_refs.
    struct Object {
        const PlistValue* value = nullptr; // null for a dictionary key
        const QString* key = nullptr;
        quint64 firstRef = 0;
        quint64 refCount = 0;
    };

    quint64 flatten(const PlistValue& value);
    quint64 flattenString(const QString& string, const PlistValue* value);
    quint64 addObject(const Object& object);

    bool run(const PlistValue& root);
    void writeObject(const Object& object);
    void writeString(const QString& string);
    void writeHeader(quint8 type, quint64 count);
    void writeInteger(qint64 value);
    void writeBigEndian(quint64 value, int size);
    void writeDouble(quint8 marker, double value);
    void writeRaw(const char* data, qsizetype size);
    void flush();

    QIODevice& m_device;
    std::vector<Object> m_objects;
    std::vector<quint64> m_refs;
    QHash<QString, quint64> m_strings;
    QHash<qint64, quint64> m_integers;
    qint64 m_booleans[2] = {-1, -1};
    int m_refSize = 1;

    QByteArray m_buffer;
    quint64 m_written = 0; // bytes handed to the device or the buffer so far
    bool m_ok = true;
    QString m_error;
};

} // namespace quorvel::plist
