#pragma once

#include "document/plist/PlistSource.h"
#include "document/plist/PlistValue.h"

#include <QString>
#include <QtEndian>

#include <vector>

namespace quorvel::plist {

// A binary property list decoded where it lies, without building a tree: check() goes over
// every object reachable from the top exactly as PlistReader does (same bounds, counts, cycle
// and depth checks, same messages), keeping one byte of state per object; afterwards the typed
// accessors read any object by its reference. Data values come out as slices of the source, so
// a file's large data is never read.
//
// The accessors trust what check() verified: call them only on a list that passed it, and only
// with references reached from the top.
class LazyPlist {
public:
    static constexpr int maxDepth = 512;
    using Type = PlistValue::Type;

    explicit LazyPlist(PlistSource& source);

    // Checks the whole list; false with a one-line reason.
    bool check();
    const QString& error() const { return m_error; }

    quint64 top() const { return m_topObject; }
    quint64 size() const { return m_size; }
    // The bytes of the data values met by check() (a value met twice counts twice).
    quint64 dataBytes() const { return m_dataBytes; }
    quint64 objectCount() const { return m_objectCount; }

    Type typeOf(quint64 ref);
    QString stringOf(quint64 ref);
    qint64 integerOf(quint64 ref);
    bool boolOf(quint64 ref);
    Date dateOf(quint64 ref);
    SharedBytes dataOf(quint64 ref);

    // An array's or a dictionary's references: where they start and how many there are (a
    // dictionary has `count` keys, then `count` values).
    struct Container {
        quint64 refs = 0;
        quint64 count = 0;
    };
    Container containerOf(quint64 ref);
    quint64 refAt(const Container& c, quint64 index) { return readUnsigned(c.refs + index * quint64(m_refSize), m_refSize); }

private:
    enum State : quint8 { Untouched, OnPath, DoneString, DoneArray, DoneDictionary };

    bool readTrailer();
    bool checkObject(quint64 ref, int depth, Type& type);
    bool checkValueAt(quint64 offset, int depth, Type& type);
    bool readCount(quint64& pos, quint8 marker, quint64 unitSize, quint64& count);
    // The value of an integer object of 2^sizeExponent bytes at pos; none with a failure.
    bool readInteger(quint64 pos, int sizeExponent, Type& type, qint64* value = nullptr);
    quint64 objectOffset(quint64 ref);
    quint64 readUnsigned(quint64 pos, int size)
    {
        const uchar* p = m_source.bytes(pos, quint64(size));
        switch (size) {
        case 1: return p[0];
        case 2: return qFromBigEndian<quint16>(p);
        case 4: return qFromBigEndian<quint32>(p);
        case 8: return qFromBigEndian<quint64>(p);
        default: {
            quint64 v = 0;
            for (int i = 0; i < size; ++i)
                v = (v << 8) | p[i];
            return v;
        }
        }
    }
    bool fail(const QString& message);

    PlistSource& m_source;
    quint64 m_size = 0;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_objectCount = 0;
    quint64 m_topObject = 0;
    quint64 m_offsetTable = 0; // objects lie in [8, m_offsetTable)
    quint64 m_dataBytes = 0;
    std::vector<quint8> m_state;
    QString m_error;
};

} // namespace quorvel::plist
