#pragma once

#include "document/plist/PlistObjectReader.h"
#include "document/plist/PlistSource.h"
#include "document/plist/PlistValue.h"

#include <QString>

namespace quorvel::plist {

// A binary property list decoded where it lies, without building a tree: check() goes over
// every object reachable from the top through the same PlistObjectReader as PlistReader (so the
// same input fails for the same reason), keeping one byte of state per object; afterwards the typed
// accessors read any object by its reference. Data values come out as slices of the source, so
// a file's large data is never read.
//
// The accessors trust what check() verified: call them only on a list that passed it, and only
// with references reached from the top.
class LazyPlist {
public:
    static constexpr int maxDepth = PlistObjectReader::maxDepth;
    using Type = PlistValue::Type;

    explicit LazyPlist(PlistSource& source);

    // Checks the whole list; false with a one-line reason.
    bool check();
    const QString& error() const { return m_reader.error(); }

    quint64 top() const { return m_reader.topObject(); }
    quint64 size() const { return m_reader.size(); }
    // The bytes of the data values met by check() (a value met twice counts twice).
    quint64 dataBytes() const { return m_dataBytes; }
    quint64 objectCount() const { return m_reader.objectCount(); }

    Type typeOf(quint64 ref);
    QString stringOf(quint64 ref);
    qint64 integerOf(quint64 ref);
    bool boolOf(quint64 ref);
    Date dateOf(quint64 ref);
    SharedBytes dataOf(quint64 ref);

    // An array or a dictionary: its references start at `pos`, and it has `count` items (a
    // dictionary has `count` keys, then `count` values).
    using Container = PlistObject;
    Container containerOf(quint64 ref);
    quint64 refAt(const Container& c, quint64 index) { return m_reader.refAt(c, index); }

private:
    // What check() records of an object it need not check again; the rest are checked again
    // when met again, as PlistReader decodes them again.
    static constexpr quint8 doneString = PlistObjectReader::firstDone;
    static constexpr quint8 doneArray = PlistObjectReader::firstDone + 1;
    static constexpr quint8 doneDictionary = PlistObjectReader::firstDone + 2;

    bool checkObject(quint64 ref, int depth, Type& type);
    bool checkValueAt(quint64 offset, int depth, Type& type);
    PlistObject objectOf(quint64 ref);

    PlistObjectReader m_reader;
    quint64 m_dataBytes = 0;
};

} // namespace quorvel::plist
