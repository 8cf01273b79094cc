// Feeds arbitrary bytes to the edit journal's reader and to the replay of its records onto a
// project. Two ways in: the bytes as a journal file as they are (the reader must stop at the
// first record that is short or fails its checksum, whatever follows), and the bytes cut into
// records that are given a valid length and checksum (so that the fuzzer explores what a record
// says, not the CRC). Whatever replays must be a project the writer can write and read back.
#include "document/JournalFormat.h"
#include "document/ProjectDelta.h"
#include "document/ProjectFile.h"
#include "platform/ReadOnlyFile.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

using namespace quorvel;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.*=false"));
    return 0;
}

static Project baseProject()
{
    Project p;
    p.client = QStringLiteral("client");
    p.projectName = QStringLiteral("name");
    p.lastID = 1;
    for (qint64 id = 0; id < 2; ++id) {
        Interview interview;
        interview.id = id;
        interview.name = QStringLiteral("entretien %1").arg(id);
        interview.audioData = SharedBytes(QByteArray(64, char('a' + id)));
        if (id == 0)
            interview.speakers = QList<Speaker>{{1, QStringLiteral("Zoé")}, {3, QStringLiteral("Max")}};
        p.interviews.append(interview);
    }
    for (int i = 0; i < 6; ++i) {
        Tile t;
        t.interviewId = i % 2;
        t.start = i * 100;
        t.end = i * 100 + 90;
        t.text = QStringLiteral("tuile %1").arg(i);
        if (i % 3 == 0)
            t.tags = {QStringLiteral("a"), QStringLiteral("b")};
        if (i % 2 == 0)
            t.speaker = i % 4 == 0 ? 1 : 3;
        p.tiles.append(t);
    }
    return p;
}

static int anonymousFile()
{
    const int fd = memfd_create("journal", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    return fd;
}

static std::shared_ptr<const ReadOnlyFile> reopen(int fd)
{
    auto file = ReadOnlyFile::open(QStringLiteral("/proc/self/fd/%1").arg(fd));
    close(fd);
    if (!file)
        std::abort();
    return file;
}

static void writeAll(int fd, const char* data, size_t size)
{
    for (size_t done = 0; done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0)
            std::abort();
        done += size_t(n);
    }
}

static void replay(const std::shared_ptr<const ReadOnlyFile>& file)
{
    journal::ReadJournal read;
    QString error;
    if (!journal::readRecords(*file, &read, &error))
        return;
    if (read.validEnd > file->size() || (read.torn && read.validEnd == file->size()))
        std::abort();
    ProjectDelta delta(baseProject(), file);
    for (const journal::IncomingRecord& record : read.records) {
        if (record.bodyOffset < 0 || record.bodySize < 0 || record.bodyOffset + record.bodySize > file->size())
            std::abort(); // a record said to lie outside the file it was read from
        if (record.type == journal::RecordType::Header)
            journal::identityFromHeader(record.head);
        if (!delta.apply(record, &error))
            break;
    }
    // What was replayed is what the next save writes: it must be a project we can read back.
    const QByteArray once = encodeProject(delta.project());
    if (!decodeProject(std::make_shared<const QByteArray>(once)))
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As they are, after the signature.
    {
        const int fd = anonymousFile();
        writeAll(fd, journal::signature, sizeof journal::signature);
        writeAll(fd, reinterpret_cast<const char*>(data), size);
        replay(reopen(fd));
    }
    // Cut into records: a type byte, a two-byte length, that many bytes of body.
    {
        const int fd = anonymousFile();
        writeAll(fd, journal::signature, sizeof journal::signature);
        size_t at = 0;
        while (at + 3 <= size) {
            const auto type = journal::RecordType(1 + data[at] % 5);
            const size_t length = std::min<size_t>(size - at - 3, size_t(data[at + 1]) | size_t(data[at + 2]) << 8);
            const QByteArray body(reinterpret_cast<const char*>(data + at + 3), qsizetype(length));
            QString error;
            if (!journal::writeRecord(fd, journal::OutgoingRecord{type, body, {}}, &error))
                std::abort();
            at += 3 + length;
        }
        replay(reopen(fd));
    }
    return 0;
}
