#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstring>

namespace quorvel::plist {

// The fixed parts of a binary property list: the signature it starts with and the trailer it
// ends with (sizes, the object count, the top object, where the offset table lies). Both readers
// check them with the same bounds and messages.
struct PlistTrailer {
    static constexpr quint64 size = 32;
    static constexpr char signature[] = "bplist00";

    int offsetSize = 0;
    int refSize = 0;
    quint64 objectCount = 0;
    quint64 topObject = 0;
    quint64 offsetTable = 0; // objects lie in [8, offsetTable)

    // Whether a list of `fileSize` bytes starts with the signature (`head`: its first 8 bytes,
    // null when there are fewer) and is long enough to hold a trailer at all.
    static QString checkStart(quint64 fileSize, const uchar* head)
    {
        if (fileSize < 8 || !head || std::memcmp(head, signature, 8) != 0)
            return QCoreApplication::translate("ProjectSchema", "not a binary property list");
        // The smallest list: the signature, one one-byte object, one offset, the trailer.
        if (fileSize < 8 + 1 + 1 + size)
            return QCoreApplication::translate("ProjectSchema", "truncated file");
        return {};
    }

    // Decodes the last `size` bytes of a list of `fileSize` bytes and checks every bound; the
    // reason when one fails. On success, every later read of an offset or a reference within
    // [8, offsetTable) and the table itself stays inside the file.
    QString read(const uchar* trailer, quint64 fileSize)
    {
        const auto bigEndian = [trailer](int at) {
            quint64 v = 0;
            for (int i = 0; i < 8; ++i)
                v = (v << 8) | trailer[at + i];
            return v;
        };
        const quint64 t = fileSize - size;
        offsetSize = trailer[6];
        refSize = trailer[7];
        objectCount = bigEndian(8);
        topObject = bigEndian(16);
        offsetTable = bigEndian(24);
        if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8)
            return QCoreApplication::translate("ProjectSchema", "bad trailer: offset size %1, reference size %2").arg(offsetSize).arg(refSize);
        if (offsetTable < 9 || offsetTable > t)
            return QCoreApplication::translate("ProjectSchema", "bad trailer: offset table out of range");
        if (objectCount == 0 || objectCount > (t - offsetTable) / quint64(offsetSize))
            return QCoreApplication::translate("ProjectSchema", "bad trailer: object count out of range");
        // Every object takes at least one byte of its own; this also bounds the memory a reader
        // spends per object by the size of the input.
        if (objectCount > offsetTable - 8)
            return QCoreApplication::translate("ProjectSchema", "bad trailer: more objects than bytes");
        if (topObject >= objectCount)
            return QCoreApplication::translate("ProjectSchema", "bad trailer: top object out of range");
        return {};
    }
};

} // namespace quorvel::plist
