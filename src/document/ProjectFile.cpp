#include "document/ProjectFile.h"

#include "document/plist/PlistReader.h"
#include "document/plist/PlistWriter.h"
#include "platform/Log.h"

#include <QFile>
#include <QSaveFile>

#include <limits>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace quorvel {

using plist::PlistArray;
using plist::PlistDictionary;
using plist::PlistValue;

namespace {

using Type = PlistValue::Type;

QString quoted(QLatin1String key)
{
    return QLatin1Char('"') + key + QLatin1Char('"');
}

// Reads the keys of one record's dictionary; the first problem is kept, later calls do nothing.
class Fields {
public:
    Fields(const PlistValue& dictionary, QString where, QString& error)
        : m_dictionary(dictionary), m_where(std::move(where)), m_error(error)
    {
    }

    bool ok() const { return m_error.isEmpty(); }

    // The value of the key when it is present with the type; nullptr when it is missing (a
    // failure if required) or of another type (always a failure).
    const PlistValue* get(QLatin1String key, Type type, bool required)
    {
        if (!ok())
            return nullptr;
        const PlistValue* v = m_dictionary.value(key);
        if (!v) {
            if (required)
                fail(QStringLiteral("key %1 missing").arg(quoted(key)));
            return nullptr;
        }
        if (v->type() != type) {
            wrongType(key, *v, type);
            return nullptr;
        }
        return v;
    }

    // The value whatever its type; nullptr when missing or after a failure.
    const PlistValue* raw(QLatin1String key) const { return ok() ? m_dictionary.value(key) : nullptr; }

    void wrongType(QLatin1String key, const PlistValue& v, Type expected)
    {
        fail(QStringLiteral("key %1 is %2, not %3")
                 .arg(quoted(key), PlistValue::typeName(v.type()), PlistValue::typeName(expected)));
    }

    void fail(const QString& message)
    {
        if (ok())
            m_error = m_where.isEmpty() ? message : m_where + QStringLiteral(": ") + message;
    }

    void string(QLatin1String key, QString& out)
    {
        if (const PlistValue* v = get(key, Type::String, true))
            out = v->toString();
    }
    void string(QLatin1String key, std::optional<QString>& out)
    {
        if (const PlistValue* v = get(key, Type::String, false))
            out = v->toString();
    }
    void integer(QLatin1String key, qint64& out)
    {
        if (const PlistValue* v = get(key, Type::Integer, true))
            out = v->toInteger();
    }
    void integer(QLatin1String key, std::optional<qint64>& out)
    {
        if (const PlistValue* v = get(key, Type::Integer, false))
            out = v->toInteger();
    }
    void boolean(QLatin1String key, bool& out)
    {
        if (const PlistValue* v = get(key, Type::Boolean, true))
            out = v->toBool();
    }
    void boolean(QLatin1String key, std::optional<bool>& out)
    {
        if (const PlistValue* v = get(key, Type::Boolean, false))
            out = v->toBool();
    }
    void date(QLatin1String key, Date& out)
    {
        if (const PlistValue* v = get(key, Type::Date, true))
            out = v->toDate();
    }
    void data(QLatin1String key, std::optional<SharedBytes>& out)
    {
        if (const PlistValue* v = get(key, Type::Data, false))
            out = v->toData();
    }
    const PlistArray* array(QLatin1String key, bool required)
    {
        const PlistValue* v = get(key, Type::Array, required);
        return v ? &v->array() : nullptr;
    }
    // An array whose items all have one type.
    const PlistArray* arrayOf(QLatin1String key, Type itemType, bool required)
    {
        const PlistArray* items = array(key, required);
        if (!items)
            return nullptr;
        for (size_t i = 0; i < items->size(); ++i) {
            const PlistValue& item = (*items)[i];
            if (item.type() != itemType) {
                fail(QStringLiteral("key %1 item %2 is %3, not %4")
                         .arg(quoted(key))
                         .arg(i)
                         .arg(PlistValue::typeName(item.type()), PlistValue::typeName(itemType)));
                return nullptr;
            }
        }
        return items;
    }

private:
    const PlistValue& m_dictionary;
    QString m_where;
    QString& m_error;
};

constexpr qint64 legacyModelCount = 5; // tiny, base, small, medium, large

QString itemWhere(const char* record, size_t index)
{
    return QLatin1String(record) + QLatin1Char(' ') + QString::number(index);
}

bool checkRecord(const PlistValue& item, const QString& where, QString& error)
{
    if (item.isDictionary())
        return true;
    error = QStringLiteral("%1 is %2, not a dictionary").arg(where, PlistValue::typeName(item.type()));
    return false;
}

void readInterview(Fields& f, Interview& out, ModelFormat models)
{
    f.integer(QLatin1String("id"), out.id);
    f.string(QLatin1String("name"), out.name);
    f.string(QLatin1String("comment"), out.comment);
    f.string(QLatin1String("category"), out.category);
    f.date(QLatin1String("date"), out.date);
    f.data(QLatin1String("audioData"), out.audioData);
    f.data(QLatin1String("textData"), out.textData);

    const QLatin1String modelKey("model");
    if (const PlistValue* v = f.raw(modelKey)) {
        if (models == ModelFormat::FileName) {
            if (v->isString())
                out.model = v->toString();
            else if (v->isInteger())
                f.fail(QStringLiteral("key %1 is an integer: a file of the legacy format, which must be converted")
                           .arg(quoted(modelKey)));
            else
                f.wrongType(modelKey, *v, Type::String);
        } else if (!v->isInteger()) {
            f.wrongType(modelKey, *v, Type::Integer);
        } else if (v->toInteger() < 0 || v->toInteger() >= legacyModelCount) {
            f.fail(QStringLiteral("key %1 is %2, not a legacy model number").arg(quoted(modelKey)).arg(v->toInteger()));
        }
    }

    std::optional<QString> language;
    f.string(QLatin1String("language"), language);
    if (language) {
        out.language = languageFromCode(*language);
        if (!out.language)
            f.fail(QStringLiteral("key \"language\" is \"%1\", not one of fr, en, es, de, it").arg(language->left(40)));
    }
}

void readTile(Fields& f, Tile& out)
{
    f.integer(QLatin1String("interviewId"), out.interviewId);
    f.integer(QLatin1String("start"), out.start);
    f.integer(QLatin1String("end"), out.end);
    f.string(QLatin1String("text"), out.text);
    f.boolean(QLatin1String("starred"), out.starred);
    f.string(QLatin1String("notes"), out.notes);
    if (const PlistArray* tags = f.arrayOf(QLatin1String("tags"), Type::String, true)) {
        out.tags.reserve(qsizetype(tags->size()));
        for (const PlistValue& tag : *tags)
            out.tags.append(tag.toString());
    }
    f.boolean(QLatin1String("done"), out.done);
}

ProjectReadResult failed(const QString& error)
{
    qCWarning(lcDocument).noquote() << "cannot decode project:" << error;
    return {std::nullopt, error};
}

ProjectReadResult decode(std::shared_ptr<const QByteArray> bytes, ModelFormat models)
{
    plist::PlistReadResult list = plist::PlistReader::read(std::move(bytes));
    if (!list)
        return failed(list.error);
    ProjectReadResult result = projectFromPlist(*list.value, models);
    if (!result)
        qCWarning(lcDocument).noquote() << "cannot decode project:" << result.error;
    return result;
}

} // namespace

ProjectReadResult projectFromPlist(const PlistValue& root, ModelFormat models)
{
    QString error;
    if (!root.isDictionary())
        return {std::nullopt, QStringLiteral("the root is %1, not a dictionary").arg(PlistValue::typeName(root.type()))};

    Project project;
    Fields f(root, QString(), error);
    f.string(QLatin1String("client"), project.client);
    f.string(QLatin1String("projectName"), project.projectName);
    f.string(QLatin1String("phase"), project.phase);
    const PlistArray* interviews = f.array(QLatin1String("interviews"), true);
    const PlistArray* tiles = f.array(QLatin1String("tiles"), true);
    f.integer(QLatin1String("lastID"), project.lastID);
    project.indexesToFilter.reset();
    if (const PlistArray* hidden = f.arrayOf(QLatin1String("indexesToFilter"), Type::Integer, false)) {
        QList<qint64> indexes;
        indexes.reserve(qsizetype(hidden->size()));
        for (const PlistValue& i : *hidden)
            indexes.append(i.toInteger());
        project.indexesToFilter = std::move(indexes);
    }
    if (!f.ok())
        return {std::nullopt, error};

    project.interviews.reserve(qsizetype(interviews->size()));
    for (size_t i = 0; i < interviews->size(); ++i) {
        const QString where = itemWhere("interview", i);
        const PlistValue& item = (*interviews)[i];
        if (!checkRecord(item, where, error))
            return {std::nullopt, error};
        Interview interview;
        Fields fields(item, where, error);
        readInterview(fields, interview, models);
        if (!fields.ok())
            return {std::nullopt, error};
        project.interviews.append(std::move(interview));
    }

    project.tiles.reserve(qsizetype(tiles->size()));
    for (size_t i = 0; i < tiles->size(); ++i) {
        const PlistValue& item = (*tiles)[i];
        // Built only on failure: a project holds tens of thousands of tiles.
        if (!item.isDictionary()) {
            checkRecord(item, itemWhere("tile", i), error);
            return {std::nullopt, error};
        }
        Tile tile;
        Fields fields(item, QString(), error);
        readTile(fields, tile);
        if (!fields.ok()) {
            error = itemWhere("tile", i) + QStringLiteral(": ") + error;
            return {std::nullopt, error};
        }
        project.tiles.append(std::move(tile));
    }
    return {std::move(project), {}};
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

// A project file is mostly audio and can reach gigabytes. Faulting in the buffer 4 KiB at a
// time costs more than reading the file (far more in a virtual machine); with huge pages the
// kernel fills it in 2 MiB steps. Advice only: nothing changes where the kernel ignores it.
void adviseHugePages(char* data, qint64 size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr quintptr page = 4096;
    if (size < (qint64(8) << 20))
        return;
    const quintptr begin = (quintptr(data) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace

ProjectReadResult readProjectFile(const QString& path)
{
    QFile file(path);
    // Unbuffered: the bytes go from the kernel straight into the one buffer that the audio
    // slices will share.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failed(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    const qint64 size = file.size();
    if (size < 0 || size > std::numeric_limits<qsizetype>::max() / 2)
        return failed(QStringLiteral("cannot read %1: file too large").arg(path));
    auto bytes = std::make_shared<QByteArray>(qsizetype(size), Qt::Uninitialized);
    adviseHugePages(bytes->data(), size);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(bytes->data() + got, size - got);
        if (n < 0)
            return failed(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        if (n == 0)
            break; // shrank while we read it: decode what is there, the checks catch the rest
        got += n;
    }
    bytes->truncate(qsizetype(got));
    return decodeProject(std::move(bytes));
}

namespace {

PlistValue stringValue(const QString& s)
{
    return PlistValue::fromString(s);
}

PlistValue interviewValue(const Interview& interview)
{
    PlistDictionary d;
    d.reserve(9);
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
    return PlistValue::fromDictionary(std::move(d));
}

PlistValue tileValue(const Tile& tile)
{
    PlistDictionary d;
    d.reserve(8);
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

bool encodeProject(const Project& project, QIODevice& device, QString* error)
{
    return plist::PlistWriter::write(plistFromProject(project), device, error);
}

QByteArray encodeProject(const Project& project)
{
    return plist::PlistWriter::toBytes(plistFromProject(project));
}

bool writeProjectFile(const Project& project, const QString& path, QString* error)
{
    QString reason;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // A failed write says only "Unknown error"; flushing what is buffered gets the system's
        // own reason ("No space left on device"). The same for the last buffered bytes, which
        // commit() would write.
        if (!encodeProject(project, file, &reason)) {
            if (file.error() != QFileDevice::NoError && !file.flush())
                reason = file.errorString();
            file.cancelWriting();
        } else if (!file.flush()) {
            reason = file.errorString();
            file.cancelWriting();
        } else if (file.commit()) {
            return true;
        } else {
            reason = file.errorString();
        }
    } else {
        reason = file.errorString();
    }
    const QString message = QStringLiteral("cannot save %1: %2").arg(path, reason);
    // A caller that takes the reason reports it; said here as well, the user would read it twice.
    if (error)
        *error = message;
    else
        qCWarning(lcDocument).noquote() << message;
    return false;
}

} // namespace quorvel
