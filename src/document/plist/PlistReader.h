#pragma once

#include "document/plist/PlistObjectReader.h"
#include "document/plist/PlistSource.h"
#include "document/plist/PlistValue.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace quorvel::plist {

struct PlistReadResult {
    std::optional<PlistValue> value;
    QString error; // one line, when value is empty
    quint64 dataBytes = 0; // of the data values read (a value met twice counts twice)
    explicit operator bool() const { return value.has_value(); }
};

// Decodes a binary property list ("bplist00") in one pass over the buffer. Data values come out
// as slices of `bytes`, so the buffer stays alive as long as one of them does.
//
// The bytes are outside input: every offset, count and reference is checked before use (by the
// PlistObjectReader that LazyPlist checks with too), a reference cycle or nesting deeper than
// maxDepth fails, and memory grows at most linearly with the size of the input. Failures come
// back as a message, never as a crash.
class PlistReader {
public:
    static constexpr int maxDepth = PlistObjectReader::maxDepth;

    static PlistReadResult read(std::shared_ptr<const QByteArray> bytes);

private:
    explicit PlistReader(std::shared_ptr<const QByteArray> bytes);

    bool readObject(quint64 ref, int depth, PlistValue& out);
    bool readValueAt(quint64 offset, int depth, PlistValue& out);

    PlistSource m_source;
    PlistObjectReader m_reader;
    // Each string and container is decoded once; later references share the result.
    static constexpr quint8 done = PlistObjectReader::firstDone;
    std::vector<PlistValue> m_done;
    quint64 m_dataBytes = 0;
};

} // namespace quorvel::plist
