#include "document/ProjectDelta.h"

#include "platform/ReadOnlyFile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

namespace quorvel {

using journal::IncomingRecord;
using journal::OutgoingRecord;
using journal::RecordType;

namespace {

// Changed tiles closer than this are sent as one splice: fewer records, few tiles resent.
constexpr qsizetype joinGap = 16;

enum BytesState : quint8 { Absent = 0, Follows = 1, Unchanged = 2 };

template <class T>
void writeOptional(QDataStream& out, const std::optional<T>& value)
{
    out << value.has_value();
    if (value)
        out << *value;
}

template <class T>
void readOptional(QDataStream& in, std::optional<T>& value)
{
    bool present = false;
    in >> present;
    if (present) {
        T v{};
        in >> v;
        value = v;
    } else {
        value.reset();
    }
}

QDataStream& operator<<(QDataStream& out, const Tile& tile)
{
    writeOptional(out, tile.interviewId);
    out << tile.start;
    writeOptional(out, tile.end);
    out << tile.text << tile.starred;
    writeOptional(out, tile.notes);
    out << tile.tags;
    writeOptional(out, tile.done);
    return out;
}

// Qt's own reading of a list reserves whatever count the stream declares, so a damaged journal
// could ask for gigabytes before the stream runs out. Each element takes at least `minimum`
// bytes of what is left, which bounds the count.
template <class T>
void readBoundedList(QDataStream& in, QList<T>& out, qint64 minimum)
{
    quint32 first = 0;
    in >> first;
    qint64 count = first;
    if (first == 0xfffffffe) // the long form of a size
        in >> count;
    else if (first == 0xffffffff)
        count = -1;
    const qint64 left = in.device() ? in.device()->bytesAvailable() : 0;
    if (in.status() != QDataStream::Ok || count < 0 || count > left / minimum) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    out.clear();
    out.reserve(count);
    for (qint64 k = 0; k < count && in.status() == QDataStream::Ok; ++k) {
        T value;
        in >> value;
        out.append(std::move(value));
    }
}

QDataStream& operator>>(QDataStream& in, Tile& tile)
{
    readOptional(in, tile.interviewId);
    in >> tile.start;
    readOptional(in, tile.end);
    in >> tile.text >> tile.starred;
    readOptional(in, tile.notes);
    readBoundedList(in, tile.tags, 4); // a string is at least its length
    readOptional(in, tile.done);
    return in;
}

// A record's head being written.
struct Encoder {
    QByteArray head;
    QDataStream out{&head, QIODevice::WriteOnly};
    Encoder() { out.setVersion(QDataStream::Qt_6_4); }
};

struct Decoder {
    QDataStream in;
    explicit Decoder(const QByteArray& head) : in(head) { in.setVersion(QDataStream::Qt_6_4); }
};

OutgoingRecord record(RecordType type, const QByteArray& head, std::vector<SharedBytes> blobs = {})
{
    return OutgoingRecord{type, journal::bodyWithHead(head), std::move(blobs)};
}

template <class T>
bool sameList(const QList<T>& a, const QList<T>& b)
{
    return a.size() == b.size() && a.constData() == b.constData();
}

bool sameFields(const Project& a, const Project& b)
{
    return a.client == b.client && a.projectName == b.projectName && a.phase == b.phase && a.lastID == b.lastID;
}

bool sameBytes(const std::optional<SharedBytes>& a, const std::optional<SharedBytes>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || a->isSameSliceAs(*b);
}

bool sameDetails(const Interview& a, const Interview& b)
{
    return a.id == b.id && a.name == b.name && a.comment == b.comment && a.category == b.category && a.date == b.date
           && a.model == b.model && a.language == b.language && a.speakers == b.speakers
           && a.channelLevels == b.channelLevels;
}

// One interview: its fields, then for each byte field whether its bytes follow the head (as a
// blob of the record), are absent, or stay what the replay already has.
OutgoingRecord interviewRecord(const Interview& now, const Interview* before)
{
    Encoder e;
    QDataStream& out = e.out;
    out << now.id << now.name;
    writeOptional(out, now.comment);
    writeOptional(out, now.category);
    out << now.date.secondsSinceReferenceDate;
    writeOptional(out, now.model);
    out << (now.language ? languageCode(*now.language) : QString());
    std::vector<SharedBytes> blobs;
    for (const auto& [field, old] : {std::pair{&now.audioData, before ? &before->audioData : nullptr},
                                     std::pair{&now.textData, before ? &before->textData : nullptr}}) {
        if (!*field) {
            out << quint8(Absent);
        } else if (old && sameBytes(*field, *old)) {
            out << quint8(Unchanged);
        } else {
            out << quint8(Follows) << qint64((*field)->size());
            blobs.push_back(**field);
        }
    }
    // Last in the head, so that a journal written before interviews had speakers (whose head
    // ends here) replays as interviews without them, and a reader of that time stops before.
    out << now.speakers.has_value();
    if (now.speakers) {
        out << qint64(now.speakers->size());
        for (const Speaker& speaker : *now.speakers)
            out << speaker.id << speaker.name;
    }
    // After the speakers, for the same reason. Small, so in the head rather than as a blob.
    out << now.channelLevels.has_value();
    if (now.channelLevels)
        out << now.channelLevels->toByteArray();
    return record(RecordType::InterviewPut, e.head, std::move(blobs));
}

bool sameText(const QString& a, const QString& b)
{
    return (a.size() == b.size() && a.constData() == b.constData()) || a == b;
}

// Tile equality that settles most comparisons on shared text storage: the versions compared
// mostly hold copies of the same tiles, whose texts share their characters.
bool sameTile(const Tile& a, const Tile& b)
{
    return a.interviewId == b.interviewId && a.start == b.start && a.end == b.end && a.starred == b.starred
           && a.done == b.done && a.speaker == b.speaker && sameText(a.text, b.text) && a.notes.has_value() == b.notes.has_value()
           && (!a.notes || sameText(*a.notes, *b.notes))
           && ((a.tags.size() == b.tags.size() && a.tags.constData() == b.tags.constData()) || a.tags == b.tags);
}

void spliceRecords(const QList<Tile>& base, const QList<Tile>& current, std::vector<OutgoingRecord>& out)
{
    if (sameList(base, current))
        return;
    const qsizetype oldSize = base.size(), newSize = current.size();
    qsizetype prefix = 0;
    while (prefix < oldSize && prefix < newSize && sameTile(base.at(prefix), current.at(prefix)))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < oldSize - prefix && suffix < newSize - prefix
           && sameTile(base.at(oldSize - 1 - suffix), current.at(newSize - 1 - suffix)))
        ++suffix;
    auto splice = [&](qsizetype at, qsizetype removed, qsizetype inserted) {
        Encoder e;
        e.out << qint64(at) << qint64(removed) << qint64(inserted);
        for (qsizetype i = at; i < at + inserted; ++i)
            e.out << current.at(i);
        // The tiles' speakers follow all the tiles, for the same reason as an interview's.
        for (qsizetype i = at; i < at + inserted; ++i)
            writeOptional(e.out, current.at(i).speaker);
        out.push_back(record(RecordType::TileSplice, e.head));
    };
    if (oldSize != newSize) {
        splice(prefix, oldSize - prefix - suffix, newSize - prefix - suffix);
        return;
    }
    // Same length: the changed tiles in place, a run at a time (a renamed tag touches tiles all
    // over the list, and resending everything between them would be wasteful).
    const qsizetype end = newSize - suffix;
    qsizetype i = prefix;
    while (i < end) {
        const qsizetype runStart = i;
        qsizetype runEnd = i + 1, equalSince = -1;
        for (qsizetype j = i + 1; j < end; ++j) {
            if (sameTile(base.at(j), current.at(j))) {
                if (equalSince < 0)
                    equalSince = j;
                if (j - equalSince + 1 >= joinGap)
                    break;
            } else {
                equalSince = -1;
                runEnd = j + 1;
            }
        }
        splice(runStart, runEnd - runStart, runEnd - runStart);
        i = runEnd;
        while (i < end && sameTile(base.at(i), current.at(i)))
            ++i;
    }
}

} // namespace

std::vector<OutgoingRecord> ProjectDelta::between(const Project& base, const Project& current)
{
    std::vector<OutgoingRecord> out;
    if (!sameFields(base, current)) {
        Encoder e;
        e.out << current.client << current.projectName;
        writeOptional(e.out, current.phase);
        writeOptional(e.out, current.lastID);
        out.push_back(record(RecordType::ProjectFields, e.head));
    }
    if (!sameList(base.interviews, current.interviews)) {
        QHash<qint64, const Interview*> before;
        for (const Interview& i : base.interviews)
            before.insert(i.id, &i);
        QList<qint64> oldOrder, newOrder;
        for (const Interview& i : base.interviews)
            oldOrder.append(i.id);
        for (const Interview& i : current.interviews) {
            newOrder.append(i.id);
            const Interview* old = before.value(i.id, nullptr);
            if (!old || !sameDetails(*old, i) || !sameBytes(old->audioData, i.audioData)
                || !sameBytes(old->textData, i.textData))
                out.push_back(interviewRecord(i, old));
        }
        if (oldOrder != newOrder) {
            Encoder e;
            e.out << newOrder;
            out.push_back(record(RecordType::InterviewOrder, e.head));
        }
    }
    spliceRecords(base.tiles, current.tiles, out);
    return out;
}

ProjectDelta::ProjectDelta(Project project, std::shared_ptr<const ReadOnlyFile> journalFile)
    : m_project(std::move(project)), m_file(std::move(journalFile))
{
    for (const Interview& i : m_project.interviews)
        m_known.insert(i.id, i);
}

bool ProjectDelta::apply(const IncomingRecord& record, QString* error)
{
    bool ok = false;
    switch (record.type) {
    case RecordType::Header:
        ok = true;
        break;
    case RecordType::ProjectFields:
        ok = applyFields(record.head);
        break;
    case RecordType::TileSplice:
        ok = applySplice(record.head);
        break;
    case RecordType::InterviewPut:
        ok = applyInterview(record);
        break;
    case RecordType::InterviewOrder:
        ok = applyOrder(record.head);
        break;
    }
    if (!ok && error)
        *error = QCoreApplication::translate("EditJournal", "a change does not fit the project");
    return ok;
}

bool ProjectDelta::applyFields(const QByteArray& head)
{
    Decoder d(head);
    QDataStream& in = d.in;
    Project& p = m_project;
    in >> p.client >> p.projectName;
    readOptional(in, p.phase);
    readOptional(in, p.lastID);
    return in.status() == QDataStream::Ok;
}

bool ProjectDelta::applySplice(const QByteArray& head)
{
    Decoder d(head);
    QDataStream& in = d.in;
    qint64 at = 0, removed = 0, inserted = 0;
    in >> at >> removed >> inserted;
    QList<Tile>& tiles = m_project.tiles;
    if (in.status() != QDataStream::Ok || at < 0 || removed < 0 || inserted < 0 || at > tiles.size()
        || removed > tiles.size() - at || inserted > head.size())
        return false;
    QList<Tile> replacement;
    replacement.reserve(inserted);
    for (qint64 k = 0; k < inserted; ++k) {
        Tile t;
        in >> t;
        replacement.append(std::move(t));
    }
    if (!in.atEnd()) {
        for (Tile& t : replacement)
            readOptional(in, t.speaker);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    const qint64 common = std::min(removed, inserted);
    if (removed > common)
        tiles.remove(at + common, removed - common);
    else if (inserted > common)
        tiles.insert(at + common, inserted - common, Tile{});
    for (qint64 k = 0; k < inserted; ++k)
        tiles[at + k] = std::move(replacement[k]);
    return true;
}

bool ProjectDelta::applyInterview(const IncomingRecord& record)
{
    Decoder d(record.head);
    QDataStream& in = d.in;
    Interview i;
    QString language;
    in >> i.id >> i.name;
    readOptional(in, i.comment);
    readOptional(in, i.category);
    in >> i.date.secondsSinceReferenceDate;
    readOptional(in, i.model);
    in >> language;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!language.isEmpty()) {
        i.language = languageFromCode(language);
        if (!i.language)
            return false;
    }
    const auto known = m_known.constFind(i.id);
    // Recordings follow the head in the body, in field order.
    qint64 blobAt = record.bodyOffset + 8 + record.head.size();
    const qint64 bodyEnd = record.bodyOffset + record.bodySize;
    for (auto [field, old] : {std::pair{&i.audioData, known != m_known.cend() ? &known->audioData : nullptr},
                              std::pair{&i.textData, known != m_known.cend() ? &known->textData : nullptr}}) {
        quint8 state = Absent;
        in >> state;
        if (state == Follows) {
            qint64 size = -1;
            in >> size;
            if (size < 0 || size > bodyEnd - blobAt || !m_file)
                return false;
            *field = SharedBytes(m_file, blobAt, size);
            blobAt += size;
        } else if (state == Unchanged) {
            if (!old || !*old)
                return false;
            *field = *old;
        } else if (state != Absent) {
            return false;
        }
    }
    if (!in.atEnd()) {
        bool present = false;
        in >> present;
        if (present) {
            qint64 count = -1;
            in >> count;
            // Each speaker takes at least its id and the length of its name.
            if (count < 0 || count > (record.head.size() - in.device()->pos()) / 12)
                return false;
            QList<Speaker> speakers;
            speakers.reserve(count);
            for (qint64 k = 0; k < count && in.status() == QDataStream::Ok; ++k) {
                Speaker speaker;
                in >> speaker.id >> speaker.name;
                speakers.append(std::move(speaker));
            }
            i.speakers = std::move(speakers);
        }
    }
    if (!in.atEnd()) {
        bool present = false;
        in >> present;
        if (present) {
            QByteArray levels;
            in >> levels;
            i.channelLevels = SharedBytes(std::move(levels));
        }
    }
    if (in.status() != QDataStream::Ok)
        return false;
    m_known.insert(i.id, i);
    for (Interview& present : m_project.interviews) {
        if (present.id == i.id) {
            present = i;
            return true;
        }
    }
    // A new interview: its place comes with the order record that follows.
    m_project.interviews.append(i);
    return true;
}

bool ProjectDelta::applyOrder(const QByteArray& head)
{
    Decoder d(head);
    QDataStream& in = d.in;
    QList<qint64> order;
    readBoundedList(in, order, 8);
    if (in.status() != QDataStream::Ok)
        return false;
    QList<Interview> interviews;
    interviews.reserve(order.size());
    for (qint64 id : std::as_const(order)) {
        const auto known = m_known.constFind(id);
        if (known == m_known.cend())
            return false;
        interviews.append(*known);
    }
    m_project.interviews = std::move(interviews);
    return true;
}

} // namespace quorvel
