#include "document/ProjectFile.h"

#include "document/ProjectSchema.h"
#include "document/plist/PlistReader.h"
#include "document/plist/PlistWriter.h"
#include "platform/AtomicWriteFile.h"
#include "platform/Log.h"
#include "platform/ReadOnlyFile.h"

#include <QBuffer>
#include <QCoreApplication>

#include <array>

namespace quorvel {

using plist::PlistArray;
using plist::PlistDictionary;
using plist::PlistValue;

namespace {

using schema::Key;
using schema::Type;

// The decoded tree as the schema reads it; each string read is counted against the budget,
// when there is one.
class TreeValue {
public:
    explicit TreeValue(const PlistValue& value, schema::TextBudget* budget = nullptr) : m_value(&value), m_budget(budget) {}
    Type type() const { return m_value->type(); }
    QString toString() const
    {
        QString s = m_value->toString();
        return !m_budget || m_budget->spend(s.size()) ? s : QString();
    }
    qint64 toInteger() const { return m_value->toInteger(); }
    bool toBool() const { return m_value->toBool(); }
    Date toDate() const { return m_value->toDate(); }
    SharedBytes toData() const { return m_value->toData(); }
    size_t arraySize() const { return m_value->array().size(); }
    TreeValue arrayItem(size_t i) const { return TreeValue(m_value->array()[i], m_budget); }
    const PlistValue& value() const { return *m_value; }
    schema::TextBudget* budget() const { return m_budget; }

private:
    const PlistValue* m_value;
    schema::TextBudget* m_budget;
};

class TreeDictionary {
public:
    explicit TreeDictionary(const TreeValue& dictionary) : m_dictionary(dictionary.value()), m_budget(dictionary.budget()) {}
    std::optional<TreeValue> value(Key key) const
    {
        const PlistValue* v = m_dictionary.value(schema::keyName(key));
        return v ? std::optional<TreeValue>(TreeValue(*v, m_budget)) : std::nullopt;
    }

private:
    const PlistValue& m_dictionary;
    schema::TextBudget* m_budget;
};

ProjectReadResult failed(const QString& error)
{
    qCWarning(lcDocument).noquote() << "cannot decode project:" << error;
    return {std::nullopt, error};
}

ProjectReadResult decode(std::shared_ptr<const QByteArray> bytes, ModelFormat models)
{
    const quint64 size = quint64(bytes->size());
    plist::PlistReadResult list = plist::PlistReader::read(std::move(bytes));
    if (!list)
        return failed(list.error);
    schema::TextBudget budget(size, list.dataBytes);
    ProjectReadResult result = schema::projectFrom<TreeValue, TreeDictionary>(TreeValue(*list.value, &budget), models);
    if (budget.exceeded())
        return failed(budget.refusal());
    if (!result)
        qCWarning(lcDocument).noquote() << "cannot decode project:" << result.error;
    return result;
}

} // namespace

ProjectReadResult projectFromPlist(const PlistValue& root, ModelFormat models)
{
    return schema::projectFrom<TreeValue, TreeDictionary>(TreeValue(root), models);
}

ProjectReadResult decodeProject(std::shared_ptr<const QByteArray> bytes)
{
    return decode(std::move(bytes), ModelFormat::FileName);
}

ProjectReadResult decodeLegacyProject(std::shared_ptr<const QByteArray> bytes)
{
    return decode(std::move(bytes), ModelFormat::LegacyNumber);
}

namespace {

PlistValue stringValue(const QString& s)
{
    return PlistValue::fromString(s);
}

PlistValue interviewValue(const Interview& interview)
{
    PlistDictionary d;
    d.reserve(10);
    d.emplace_back(QStringLiteral("id"), PlistValue::fromInteger(interview.id));
    d.emplace_back(QStringLiteral("name"), stringValue(interview.name));
    if (interview.comment)
        d.emplace_back(QStringLiteral("comment"), stringValue(*interview.comment));
    if (interview.category)
        d.emplace_back(QStringLiteral("category"), stringValue(*interview.category));
    d.emplace_back(QStringLiteral("date"), PlistValue::fromDate(interview.date));
    if (interview.audioData)
        d.emplace_back(QStringLiteral("audioData"), PlistValue::fromData(*interview.audioData));
    if (interview.textData)
        d.emplace_back(QStringLiteral("textData"), PlistValue::fromData(*interview.textData));
    if (interview.model)
        d.emplace_back(QStringLiteral("model"), stringValue(*interview.model));
    if (interview.language)
        d.emplace_back(QStringLiteral("language"), stringValue(languageCode(*interview.language)));
    if (interview.speakers) {
        PlistArray speakers;
        speakers.reserve(size_t(interview.speakers->size()));
        for (const Speaker& speaker : *interview.speakers)
            speakers.push_back(PlistValue::fromDictionary({{QStringLiteral("id"), PlistValue::fromInteger(speaker.id)},
                                                           {QStringLiteral("name"), stringValue(speaker.name)}}));
        d.emplace_back(QStringLiteral("speakers"), PlistValue::fromArray(std::move(speakers)));
    }
    if (interview.channelLevels)
        d.emplace_back(QStringLiteral("channelLevels"), PlistValue::fromData(*interview.channelLevels));
    return PlistValue::fromDictionary(std::move(d));
}

PlistValue tileValue(const Tile& tile)
{
    PlistDictionary d;
    d.reserve(9);
    if (tile.interviewId)
        d.emplace_back(QStringLiteral("interviewId"), PlistValue::fromInteger(*tile.interviewId));
    d.emplace_back(QStringLiteral("start"), PlistValue::fromInteger(tile.start));
    if (tile.end)
        d.emplace_back(QStringLiteral("end"), PlistValue::fromInteger(*tile.end));
    d.emplace_back(QStringLiteral("text"), stringValue(tile.text));
    d.emplace_back(QStringLiteral("starred"), PlistValue::fromBool(tile.starred));
    if (tile.notes)
        d.emplace_back(QStringLiteral("notes"), stringValue(*tile.notes));
    PlistArray tags;
    tags.reserve(size_t(tile.tags.size()));
    for (const QString& tag : tile.tags)
        tags.push_back(stringValue(tag));
    d.emplace_back(QStringLiteral("tags"), PlistValue::fromArray(std::move(tags)));
    if (tile.done)
        d.emplace_back(QStringLiteral("done"), PlistValue::fromBool(*tile.done));
    if (tile.speaker)
        d.emplace_back(QStringLiteral("speaker"), PlistValue::fromInteger(*tile.speaker));
    return PlistValue::fromDictionary(std::move(d));
}

} // namespace

PlistValue plistFromProject(const Project& project)
{
    PlistDictionary root;
    root.reserve(7);
    root.emplace_back(QStringLiteral("client"), stringValue(project.client));
    root.emplace_back(QStringLiteral("projectName"), stringValue(project.projectName));
    if (project.phase)
        root.emplace_back(QStringLiteral("phase"), stringValue(*project.phase));

    PlistArray interviews;
    interviews.reserve(size_t(project.interviews.size()));
    for (const Interview& interview : project.interviews)
        interviews.push_back(interviewValue(interview));
    root.emplace_back(QStringLiteral("interviews"), PlistValue::fromArray(std::move(interviews)));

    PlistArray tiles;
    tiles.reserve(size_t(project.tiles.size()));
    for (const Tile& tile : project.tiles)
        tiles.push_back(tileValue(tile));
    root.emplace_back(QStringLiteral("tiles"), PlistValue::fromArray(std::move(tiles)));

    if (project.lastID)
        root.emplace_back(QStringLiteral("lastID"), PlistValue::fromInteger(*project.lastID));
    if (project.indexesToFilter) {
        PlistArray indexes;
        indexes.reserve(size_t(project.indexesToFilter->size()));
        for (qint64 i : *project.indexesToFilter)
            indexes.push_back(PlistValue::fromInteger(i));
        root.emplace_back(QStringLiteral("indexesToFilter"), PlistValue::fromArray(std::move(indexes)));
    }
    return PlistValue::fromDictionary(std::move(root));
}

namespace {

// The project's objects straight from its records, in the order plistFromProject's tree would
// give them (the same file, byte for byte), without building the tree: a project of 100,000
// tiles is a million objects, and the tree costs more than writing them.
class ProjectObjects {
public:
    explicit ProjectObjects(plist::PlistWriter& writer) : m_writer(writer) {}

    void add(const Project& project)
    {
        Entries root(*this, 4 + int(project.phase.has_value()) + int(project.lastID.has_value())
                                + int(project.indexesToFilter.has_value()));
        root.key(Key::client).key(Key::projectName);
        if (project.phase)
            root.key(Key::phase);
        root.key(Key::interviews).key(Key::tiles);
        if (project.lastID)
            root.key(Key::lastID);
        if (project.indexesToFilter)
            root.key(Key::indexesToFilter);

        root.value(m_writer.addString(project.client)).value(m_writer.addString(project.projectName));
        if (project.phase)
            root.value(m_writer.addString(*project.phase));
        {
            quint64 slot;
            root.value(m_writer.addArray(quint64(project.interviews.size()), slot));
            for (const Interview& interview : project.interviews)
                m_writer.setRef(slot++, add(interview));
        }
        {
            quint64 slot;
            root.value(m_writer.addArray(quint64(project.tiles.size()), slot));
            for (const Tile& tile : project.tiles)
                m_writer.setRef(slot++, add(tile));
        }
        if (project.lastID)
            root.value(m_writer.addInteger(*project.lastID));
        if (project.indexesToFilter) {
            quint64 slot;
            root.value(m_writer.addArray(quint64(project.indexesToFilter->size()), slot));
            for (qint64 i : *project.indexesToFilter)
                m_writer.setRef(slot++, m_writer.addInteger(i));
        }
    }

private:
    // A dictionary: all its keys are added first, then all its values.
    class Entries {
    public:
        Entries(ProjectObjects& objects, int count) : m_writer(objects.m_writer), m_count(quint64(count))
        {
            index = m_writer.addDictionary(m_count, m_slot);
        }
        // A slot left unset would point at the root: a cycle no reader accepts.
        ~Entries() { Q_ASSERT(m_keys == m_count && m_values == m_count); }
        Entries& key(Key key)
        {
            m_writer.setRef(m_slot + m_keys++, m_writer.addString(keyString(key)));
            return *this;
        }
        Entries& value(quint64 object)
        {
            m_writer.setRef(m_slot + m_count + m_values++, object);
            return *this;
        }
        quint64 index = 0;

    private:
        plist::PlistWriter& m_writer;
        quint64 m_count;
        quint64 m_slot = 0;
        quint64 m_keys = 0;
        quint64 m_values = 0;
    };

    static const QString& keyString(Key key)
    {
        static const auto strings = [] {
            std::array<QString, schema::keyCount> s;
            for (int k = 0; k < schema::keyCount; ++k)
                s[size_t(k)] = schema::keyName(Key(k));
            return s;
        }();
        return strings[size_t(key)];
    }

    static const QString& languageString(Language language)
    {
        static const auto strings = [] {
            std::array<QString, std::size(allLanguages)> s;
            for (size_t i = 0; i < s.size(); ++i)
                s[i] = languageCode(allLanguages[i]);
            return s;
        }();
        for (size_t i = 0; i < std::size(allLanguages); ++i) {
            if (allLanguages[i] == language)
                return strings[i];
        }
        return strings[0];
    }

    quint64 add(const Interview& interview)
    {
        Entries d(*this, 3 + int(interview.comment.has_value()) + int(interview.category.has_value())
                             + int(interview.audioData.has_value()) + int(interview.textData.has_value())
                             + int(interview.model.has_value()) + int(interview.language.has_value())
                             + int(interview.speakers.has_value()) + int(interview.channelLevels.has_value()));
        d.key(Key::id).key(Key::name);
        if (interview.comment)
            d.key(Key::comment);
        if (interview.category)
            d.key(Key::category);
        d.key(Key::date);
        if (interview.audioData)
            d.key(Key::audioData);
        if (interview.textData)
            d.key(Key::textData);
        if (interview.model)
            d.key(Key::model);
        if (interview.language)
            d.key(Key::language);
        if (interview.speakers)
            d.key(Key::speakers);
        if (interview.channelLevels)
            d.key(Key::channelLevels);

        d.value(m_writer.addInteger(interview.id)).value(m_writer.addString(interview.name));
        if (interview.comment)
            d.value(m_writer.addString(*interview.comment));
        if (interview.category)
            d.value(m_writer.addString(*interview.category));
        d.value(m_writer.addDate(interview.date.secondsSinceReferenceDate));
        if (interview.audioData)
            d.value(m_writer.addData(*interview.audioData));
        if (interview.textData)
            d.value(m_writer.addData(*interview.textData));
        if (interview.model)
            d.value(m_writer.addString(*interview.model));
        if (interview.language)
            d.value(m_writer.addString(languageString(*interview.language)));
        if (interview.speakers) {
            quint64 slot;
            d.value(m_writer.addArray(quint64(interview.speakers->size()), slot));
            for (const Speaker& speaker : *interview.speakers) {
                Entries s(*this, 2);
                s.key(Key::id).key(Key::name);
                s.value(m_writer.addInteger(speaker.id)).value(m_writer.addString(speaker.name));
                m_writer.setRef(slot++, s.index);
            }
        }
        if (interview.channelLevels)
            d.value(m_writer.addData(*interview.channelLevels));
        return d.index;
    }

    quint64 add(const Tile& tile)
    {
        Entries d(*this, 4 + int(tile.interviewId.has_value()) + int(tile.end.has_value()) + int(tile.notes.has_value())
                             + int(tile.done.has_value()) + int(tile.speaker.has_value()));
        if (tile.interviewId)
            d.key(Key::interviewId);
        d.key(Key::start);
        if (tile.end)
            d.key(Key::end);
        d.key(Key::text).key(Key::starred);
        if (tile.notes)
            d.key(Key::notes);
        d.key(Key::tags);
        if (tile.done)
            d.key(Key::done);
        if (tile.speaker)
            d.key(Key::speaker);

        if (tile.interviewId)
            d.value(m_writer.addInteger(*tile.interviewId));
        d.value(m_writer.addInteger(tile.start));
        if (tile.end)
            d.value(m_writer.addInteger(*tile.end));
        d.value(m_writer.addString(tile.text)).value(m_writer.addBool(tile.starred));
        if (tile.notes)
            d.value(m_writer.addString(*tile.notes));
        quint64 slot;
        d.value(m_writer.addArray(quint64(tile.tags.size()), slot));
        for (const QString& tag : tile.tags)
            m_writer.setRef(slot++, m_writer.addString(tag));
        if (tile.done)
            d.value(m_writer.addBool(*tile.done));
        if (tile.speaker)
            d.value(m_writer.addInteger(*tile.speaker));
        return d.index;
    }

    plist::PlistWriter& m_writer;
};

} // namespace

bool encodeProject(const Project& project, QIODevice& device, QString* error)
{
    plist::PlistWriter writer;
    ProjectObjects(writer).add(project);
    return writer.write(device, error);
}

QByteArray encodeProject(const Project& project)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    encodeProject(project, buffer);
    return bytes;
}

namespace {

// The new file of a save: written beside the old one and renamed over it, its audio copied
// from the file it was read from inside the kernel.
class SavingOutput final : public plist::PlistWriter::Output {
public:
    explicit SavingOutput(AtomicWriteFile& file) : m_file(file) {}
    bool write(const char* data, qint64 size) override { return m_file.write(data, size); }
    bool writeBytes(const SharedBytes& bytes) override
    {
        if (const auto& source = bytes.file())
            return m_file.copyFrom(*source, bytes.fileOffset(), bytes.size());
        const QByteArrayView v = bytes.view();
        return m_file.write(v.data(), v.size());
    }
    QString errorString() const override { return m_file.errorString(); }

private:
    AtomicWriteFile& m_file;
};

} // namespace

namespace {

// Bytes in a file that no longer holds them as it did when it was opened: shortened, or
// written in place by another program.
bool unreadable(const std::optional<SharedBytes>& bytes, QString* reason = nullptr)
{
    if (!bytes || !bytes->file() || bytes->isEmpty())
        return false;
    return !bytes->file()->stillHolds(bytes->fileOffset(), bytes->size(), reason);
}

// Why the project cannot be written as it is: the interviews whose bytes are no longer theirs,
// named, with the reason; empty when every byte can still be trusted.
QString whyDataIsGone(const Project& project)
{
    QStringList names;
    QString reason;
    for (const Interview& interview : project.interviews) {
        if (unreadable(interview.audioData, &reason) || unreadable(interview.textData, &reason))
            names.append(QStringLiteral("“%1”").arg(interview.name));
    }
    if (names.isEmpty())
        return {};
    const QString last = names.takeLast();
    const QString listed = names.isEmpty() ? last : QCoreApplication::translate("ProjectFile", "%1 and %2").arg(names.join(QStringLiteral(", ")), last);
    const QString what = names.isEmpty() ? QCoreApplication::translate("ProjectFile", "the recording of %1 is no longer what it was. %2")
                                         : QCoreApplication::translate("ProjectFile", "the recordings of %1 are no longer what they were. %2");
    return what.arg(listed, reason);
}

} // namespace

QStringList interviewsWithUnreadableData(const Project& project)
{
    QStringList names;
    for (const Interview& interview : project.interviews) {
        if (unreadable(interview.audioData) || unreadable(interview.textData))
            names.append(interview.name);
    }
    return names;
}

Project withoutUnreadableData(Project project)
{
    for (qsizetype i = 0; i < project.interviews.size(); ++i) {
        const Interview& interview = project.interviews.at(i);
        if (unreadable(interview.audioData))
            project.interviews[i].audioData.reset();
        if (unreadable(interview.textData))
            project.interviews[i].textData.reset();
    }
    return project;
}

bool SavedProjectFile::rebase(Project& project) const
{
    if (!file)
        return false;
    // The same bytes in the new file, or none when this save did not write them.
    const auto moved = [this](const std::optional<SharedBytes>& bytes) -> std::optional<SharedBytes> {
        if (!bytes || bytes->isEmpty())
            return std::nullopt;
        for (const auto& [before, after] : data) {
            if (before.isSameSliceAs(*bytes))
                return after;
        }
        return std::nullopt;
    };
    bool changed = false;
    for (qsizetype i = 0; i < project.interviews.size(); ++i) {
        // Only interviews whose bytes this save wrote are touched (and the list detached).
        const std::optional<SharedBytes> audio = moved(project.interviews.at(i).audioData);
        const std::optional<SharedBytes> text = moved(project.interviews.at(i).textData);
        if (audio)
            project.interviews[i].audioData = audio;
        if (text)
            project.interviews[i].textData = text;
        changed = changed || audio || text;
    }
    return changed;
}

bool writeProjectFile(const Project& project, const QString& path, QString* error, SavedProjectFile* saved,
                      int permissions)
{
    AtomicWriteFile file(path);
    if (permissions >= 0)
        file.setPermissions(permissions);
    QString reason;
    std::vector<plist::PlistWriter::DataPlacement> placements;
    // Bytes read lazily from a file another program wrote over would be saved as the recording
    // without a word: checked before they are copied, and again before the new file takes the
    // name, for a change made while they were.
    reason = whyDataIsGone(project);
    bool ok = reason.isEmpty() && file.open();
    if (ok) {
        SavingOutput output(file);
        plist::PlistWriter::Options options;
        options.dataAlignment = AtomicWriteFile::blockSize;
        plist::PlistWriter writer;
        ProjectObjects(writer).add(project);
        ok = writer.write(output, options, &reason, &placements);
        if (ok) {
            reason = whyDataIsGone(project);
            ok = reason.isEmpty() && file.commit();
            if (!reason.isEmpty())
                file.cancel();
        }
    }
    if (ok) {
        if (saved) {
            saved->file = file.committedFile();
            saved->data.clear();
            if (saved->file) {
                for (const auto& placement : placements) {
                    saved->data.emplace_back(placement.bytes,
                                             SharedBytes(saved->file, qint64(placement.offset), placement.bytes.size()));
                }
            }
        }
        return true;
    }
    if (reason.isEmpty() || !file.errorString().isEmpty())
        reason = file.errorString();
    const QString message = QCoreApplication::translate("ProjectFile", "cannot save %1: %2").arg(path, reason);
    // A caller that takes the reason reports it; said here as well, the user would read it twice.
    if (error)
        *error = message;
    else
        qCWarning(lcDocument).noquote() << message;
    return false;
}

} // namespace quorvel
