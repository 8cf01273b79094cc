#pragma once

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
// The bytes are outside input: every offset, count and reference is checked before use, a
// reference cycle or nesting deeper than maxDepth fails, and memory grows at most linearly with
// the size of the input. Failures come back as a message, never as a crash.
class PlistReader {
public:
    static constexpr int maxDepth = 512;

    static PlistReadResult read(std::shared_ptr<const QByteArray> bytes);

private:
    explicit PlistReader(std::shared_ptr<const QByteArray> bytes);

    bool readTrailer();
    bool readObject(quint64 ref, int depth, PlistValue& out);
    bool readValueAt(quint64 offset, int depth, PlistValue& out);
    bool readCount(quint64& pos, quint8 marker, quint64 unitSize, quint64& count);
    bool readInteger(quint64 pos, int sizeExponent, PlistValue& out);
    quint64 refAt(quint64 pos, quint64 index) const; // bounds checked by readCount
    bool fail(const QString& message);

    quint64 readUnsigned(quint64 pos, int size) const; // bounds checked by the caller

    std::shared_ptr<const QByteArray> m_bytes;
    const uchar* m_data = nullptr;
    quint64 m_size = 0;

    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_objectCount = 0;
    quint64 m_topObject = 0;
    quint64 m_offsetTable = 0; // objects lie in [8, m_offsetTable)

    // Each object is decoded once; later references share the result. m_state tells whether an
    // object is untouched, on the path being decoded (a reference to it is a cycle) or done.
    enum State : quint8 { Untouched, OnPath, Done };
    std::vector<quint8> m_state;
    std::vector<PlistValue> m_done;
    quint64 m_dataBytes = 0;
    QString m_error;
};

} // namespace quorvel::plist
