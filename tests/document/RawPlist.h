#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace quorvel::test {

// Assembles a binary property list from hand-written object bytes, with a trailer whose every
// field can be bent, to feed the reader bytes no encoder would write.
struct RawPlist {
    std::vector<QByteArray> objects; // object 0 first; references are indexes into this list
    int offsetSize = 1;
    int refSize = 1;
    std::optional<quint64> objectCount;
    std::optional<quint64> topObject;
    std::optional<quint64> offsetTable;
    std::vector<std::pair<size_t, quint64>> offsetOverrides; // object index, offset to write

    static void appendBigEndian(QByteArray& out, quint64 value, int size)
    {
        for (int i = size - 1; i >= 0; --i)
            out.append(char((value >> (8 * i)) & 0xFF));
    }

    QByteArray build() const
    {
        QByteArray out("bplist00");
        std::vector<quint64> offsets;
        for (const QByteArray& o : objects) {
            offsets.push_back(quint64(out.size()));
            out.append(o);
        }
        for (const auto& [index, offset] : offsetOverrides)
            offsets[index] = offset;
        const quint64 table = quint64(out.size());
        for (quint64 o : offsets)
            appendBigEndian(out, o, offsetSize);
        out.append(QByteArray(6, '\0'));
        out.append(char(offsetSize));
        out.append(char(refSize));
        appendBigEndian(out, objectCount.value_or(objects.size()), 8);
        appendBigEndian(out, topObject.value_or(0), 8);
        appendBigEndian(out, offsetTable.value_or(table), 8);
        return out;
    }
};

inline QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace quorvel::test
