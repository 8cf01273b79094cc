#pragma once

#include "document/SharedBytes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

class ReadOnlyFile;

// The edit journal's file, "<project>.journal": eight bytes of signature, then records, each
//   type (1 byte), three zero bytes, body length (8 bytes, little-endian), body, CRC-32C of
//   everything before it in the record (4 bytes, little-endian).
// A record is only ever appended, and synced before the next change is; a kill in the middle of
// one leaves a last record that is short or fails its checksum, and the reader stops there.
// The first record is the header: which version of the project file the changes apply to.
namespace journal {

inline constexpr char signature[8] = {'Q', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
inline constexpr qint64 signatureSize = 8;
inline constexpr qint64 recordHeadSize = 12;
inline constexpr qint64 recordTailSize = 4;

enum class RecordType : quint8 {
    Header = 1,
    ProjectFields = 2, // client, project name, phase, last id
    TileSplice = 3,    // a run of tiles replaced by others (covers edits, inserts, removals)
    InterviewPut = 4,  // one interview as it is now, with its bytes when they changed
    InterviewOrder = 5 // the ids of the interviews, in list order (covers removals)
};

// What tells the project file a journal belongs to from any other version of it. The size, the
// modification time and the SHA-256 of its first and last 64 KiB must match; the device and the
// inode need not, so a project moved to another disk, or copied with its times kept, together
// with its journal, keeps its changes. Any save rewrites the end of the file (the property
// list's offset table and trailer) and sets a new time.
struct FileIdentity {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray fingerprint;

    static std::optional<FileIdentity> of(const ReadOnlyFile& file, QString* error = nullptr);
    bool matches(const FileIdentity& other) const
    {
        return size == other.size && modifiedNs == other.modifiedNs && fingerprint == other.fingerprint;
    }
};

// A record on its way out: a body in memory, then byte fields read from where they lie.
struct OutgoingRecord {
    RecordType type;
    QByteArray body;
    std::vector<SharedBytes> blobs;
};

// A record read back: its body, and where the body lies in the journal file (byte fields are
// handed out as ranges of it, never read whole into memory).
struct IncomingRecord {
    RecordType type;
    QByteArray head; // the body up to its byte fields (see ProjectDelta)
    qint64 bodyOffset = 0;
    qint64 bodySize = 0;
};

quint32 crc32c(quint32 crc, const char* data, qint64 size);

// A record's body begins with the size of its head (8 bytes, little-endian), then the head.
QByteArray bodyWithHead(const QByteArray& head);

QByteArray headerBody(const FileIdentity& identity);
std::optional<FileIdentity> identityFromHeader(const QByteArray& body);

// Writes one record to a descriptor (all of it, or false with the system's reason).
bool writeRecord(int fd, const OutgoingRecord& record, QString* error);

// Every whole record of an open journal, in order. `validEnd` gets the offset just past the last
// whole record (where a torn one, if any, begins); `torn` whether anything follows it. False
// with a reason when the file is not a journal at all.
struct ReadJournal {
    std::vector<IncomingRecord> records;
    qint64 validEnd = 0;
    bool torn = false;
};
bool readRecords(const ReadOnlyFile& file, ReadJournal* out, QString* error);

} // namespace journal
} // namespace quorvel
