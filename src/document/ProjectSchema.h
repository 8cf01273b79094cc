#pragma once

// How a decoded property list becomes a Project: which keys each record has, their types, and
// the message that names what is wrong. One set of rules for both readers of project files:
// the tree of PlistValue (legacy conversion, and a reference for tests) and the reader that
// decodes straight from an open file without reading the audio.
//
// A reader plugs in through two small types:
//   V, a value: type(), toString(), toInteger(), toBool(), toDate(), toData(), and for arrays
//      arraySize() and arrayItem(i);
//   D, a dictionary built from a V that is one: value(Key) gives the value of the key's last
//      entry (a hostile file may repeat a key), or none.

#include "document/ProjectFile.h"
#include "document/plist/PlistValue.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

#include <optional>

namespace quorvel::schema {

using Type = plist::PlistValue::Type;

// How many characters the strings of a file may decode to, every use counted (the format lets
// any number of fields point at one string object, and what reads a project afterwards, a dump
// or an export, writes every use out): far more than any project holds, since a project's text
// decodes to about its size, and bounded by the file's own size apart from its recordings. The
// two readers count alike and refuse with the same words.
struct TextBudget {
    explicit TextBudget(quint64 fileSize, quint64 dataBytes)
        : limit((qint64(32) << 20) + 8 * qint64(std::min<quint64>(fileSize > dataBytes ? fileSize - dataBytes : 0, quint64(1) << 40)))
    {
    }
    // False once the uses so far are past the limit.
    bool spend(qsizetype characters)
    {
        used += characters;
        return used <= limit;
    }
    bool exceeded() const { return used > limit; }
    QString refusal() const
    {
        return QCoreApplication::translate("ProjectSchema", "its texts would fill more than %1 MB of memory: the same text is used over and over, "
                              "far more than in any project")
            .arg(limit * 2 >> 20);
    }

    const qint64 limit;
    qint64 used = 0;
};

// Every key a record of the file format knows.
enum class Key : quint8 {
    client, projectName, phase, interviews, tiles, lastID, indexesToFilter,
    id, name, comment, category, date, audioData, textData, model, language,
    interviewId, start, end, text, starred, notes, tags, done,
    speakers, speaker, // a speaker's own record has an id and a name
    channelLevels,
};
constexpr int keyCount = int(Key::channelLevels) + 1;
QLatin1String keyName(Key key);
// The key a string names, or none.
std::optional<Key> keyNamed(QStringView name);

QString quoted(Key key);
QString typeName(Type type);
QString itemWhere(const char* record, size_t index);

constexpr qint64 legacyModelCount = 5; // tiny, base, small, medium, large

// Asks for huge pages under a large buffer about to be filled: in a virtual machine, faulting in
// tens of megabytes 4 KiB at a time costs more than decoding what goes into them. Advice only.
void adviseHugePages(void* data, size_t bytes);

// The same for the many small blocks about to be allocated (one text per tile): makes room for
// about `bytes` at the top of the heap and advises it. Advice only.
void adviseHugePagesForSmallBlocks(size_t bytes);

// Reads the keys of one record's dictionary; the first problem is kept, later calls do nothing.
template<typename V, typename D> class Fields {
public:
    Fields(const D& dictionary, QString where, QString& error)
        : m_dictionary(dictionary), m_where(std::move(where)), m_error(error)
    {
    }

    bool ok() const { return m_error.isEmpty(); }

    // The value of the key when it is present with the type; none when it is missing (a failure
    // if required) or of another type (always a failure).
    std::optional<V> get(Key key, Type type, bool required)
    {
        if (!ok())
            return std::nullopt;
        std::optional<V> v = m_dictionary.value(key);
        if (!v) {
            if (required)
                fail(QCoreApplication::translate("ProjectSchema", "key %1 missing").arg(quoted(key)));
            return std::nullopt;
        }
        if (v->type() != type) {
            wrongType(key, v->type(), type);
            return std::nullopt;
        }
        return v;
    }

    // The value whatever its type; none when missing or after a failure.
    std::optional<V> raw(Key key) const { return ok() ? m_dictionary.value(key) : std::nullopt; }

    void wrongType(Key key, Type actual, Type expected)
    {
        fail(QCoreApplication::translate("ProjectSchema", "key %1 is %2, not %3").arg(quoted(key), typeName(actual), typeName(expected)));
    }

    // The fields of a record inside this one (an item of one of its arrays), reporting to the
    // same error with its place added.
    Fields inner(const D& dictionary, const QString& what) const
    {
        return Fields(dictionary, m_where.isEmpty() ? what : m_where + QStringLiteral(": ") + what, m_error);
    }

    void fail(const QString& message)
    {
        if (ok())
            m_error = m_where.isEmpty() ? message : m_where + QStringLiteral(": ") + message;
    }

    void string(Key key, QString& out)
    {
        if (auto v = get(key, Type::String, true))
            out = v->toString();
    }
    void string(Key key, std::optional<QString>& out)
    {
        if (auto v = get(key, Type::String, false))
            out = v->toString();
    }
    void integer(Key key, qint64& out)
    {
        if (auto v = get(key, Type::Integer, true))
            out = v->toInteger();
    }
    void integer(Key key, std::optional<qint64>& out)
    {
        if (auto v = get(key, Type::Integer, false))
            out = v->toInteger();
    }
    void boolean(Key key, bool& out)
    {
        if (auto v = get(key, Type::Boolean, true))
            out = v->toBool();
    }
    void boolean(Key key, std::optional<bool>& out)
    {
        if (auto v = get(key, Type::Boolean, false))
            out = v->toBool();
    }
    void date(Key key, Date& out)
    {
        if (auto v = get(key, Type::Date, true))
            out = v->toDate();
    }
    void data(Key key, std::optional<SharedBytes>& out)
    {
        if (auto v = get(key, Type::Data, false))
            out = v->toData();
    }
    std::optional<V> array(Key key, bool required) { return get(key, Type::Array, required); }
    // An array whose items all have one type.
    std::optional<V> arrayOf(Key key, Type itemType, bool required)
    {
        std::optional<V> items = array(key, required);
        if (!items)
            return std::nullopt;
        const size_t n = items->arraySize();
        for (size_t i = 0; i < n; ++i) {
            const Type t = items->arrayItem(i).type();
            if (t != itemType) {
                fail(QCoreApplication::translate("ProjectSchema", "key %1 item %2 is %3, not %4").arg(quoted(key)).arg(i).arg(typeName(t), typeName(itemType)));
                return std::nullopt;
            }
        }
        return items;
    }

private:
    const D& m_dictionary;
    QString m_where;
    QString& m_error;
};

template<typename V, typename D> void readInterview(Fields<V, D>& f, Interview& out, ModelFormat models)
{
    f.integer(Key::id, out.id);
    f.string(Key::name, out.name);
    f.string(Key::comment, out.comment);
    f.string(Key::category, out.category);
    f.date(Key::date, out.date);
    f.data(Key::audioData, out.audioData);
    f.data(Key::textData, out.textData);

    if (std::optional<V> v = f.raw(Key::model)) {
        const Type t = v->type();
        if (models == ModelFormat::FileName) {
            if (t == Type::String)
                out.model = v->toString();
            else if (t == Type::Integer)
                f.fail(QCoreApplication::translate("ProjectSchema", "key %1 is an integer: a file of the legacy format, which must be converted")
                           .arg(quoted(Key::model)));
            else
                f.wrongType(Key::model, t, Type::String);
        } else if (t != Type::Integer) {
            f.wrongType(Key::model, t, Type::Integer);
        } else if (v->toInteger() < 0 || v->toInteger() >= legacyModelCount) {
            f.fail(QCoreApplication::translate("ProjectSchema", "key %1 is %2, not a legacy model number").arg(quoted(Key::model)).arg(v->toInteger()));
        }
    }

    std::optional<QString> language;
    f.string(Key::language, language);
    if (language) {
        out.language = languageFromCode(*language);
        if (!out.language)
            f.fail(QCoreApplication::translate("ProjectSchema", "key \"language\" is \"%1\", not one of fr, en, es, de, it").arg(language->left(40)));
    }

    if (std::optional<V> speakers = f.arrayOf(Key::speakers, Type::Dictionary, false)) {
        const size_t n = speakers->arraySize();
        QList<Speaker> list;
        list.reserve(qsizetype(n));
        for (size_t i = 0; i < n && f.ok(); ++i) {
            const V item = speakers->arrayItem(i);
            const D dictionary(item);
            Fields<V, D> fields = f.inner(dictionary, itemWhere("speaker", i));
            Speaker speaker;
            fields.integer(Key::id, speaker.id);
            fields.string(Key::name, speaker.name);
            list.append(std::move(speaker));
        }
        out.speakers = std::move(list);
    }

    std::optional<SharedBytes> levels;
    f.data(Key::channelLevels, levels);
    // Copied out of the file: small, and so never a range of a file that may be replaced.
    if (levels)
        out.channelLevels = SharedBytes(levels->toByteArray());
}

template<typename V, typename D> void readTile(Fields<V, D>& f, Tile& out)
{
    f.integer(Key::interviewId, out.interviewId);
    f.integer(Key::start, out.start);
    f.integer(Key::end, out.end);
    f.string(Key::text, out.text);
    f.boolean(Key::starred, out.starred);
    f.string(Key::notes, out.notes);
    if (std::optional<V> tags = f.arrayOf(Key::tags, Type::String, true)) {
        const size_t n = tags->arraySize();
        out.tags.reserve(qsizetype(n));
        for (size_t i = 0; i < n; ++i)
            out.tags.append(tags->arrayItem(i).toString());
    }
    f.boolean(Key::done, out.done);
    f.integer(Key::speaker, out.speaker);
}

inline bool checkRecord(Type type, const QString& where, QString& error)
{
    if (type == Type::Dictionary)
        return true;
    error = QCoreApplication::translate("ProjectSchema", "%1 is %2, not a dictionary").arg(where, typeName(type));
    return false;
}

// The project of a root value, field by field; a clear, one-line reason when it is not one.
template<typename V, typename D> ProjectReadResult projectFrom(const V& root, ModelFormat models)
{
    QString error;
    if (root.type() != Type::Dictionary)
        return {std::nullopt, QCoreApplication::translate("ProjectSchema", "the root is %1, not a dictionary").arg(typeName(root.type()))};

    Project project;
    const D rootDictionary(root);
    Fields<V, D> f(rootDictionary, QString(), error);
    f.string(Key::client, project.client);
    f.string(Key::projectName, project.projectName);
    f.string(Key::phase, project.phase);
    const std::optional<V> interviews = f.array(Key::interviews, true);
    const std::optional<V> tiles = f.array(Key::tiles, true);
    f.integer(Key::lastID, project.lastID);
    project.indexesToFilter.reset();
    if (std::optional<V> hidden = f.arrayOf(Key::indexesToFilter, Type::Integer, false)) {
        QList<qint64> indexes;
        const size_t n = hidden->arraySize();
        indexes.reserve(qsizetype(n));
        for (size_t i = 0; i < n; ++i)
            indexes.append(hidden->arrayItem(i).toInteger());
        project.indexesToFilter = std::move(indexes);
    }
    if (!f.ok())
        return {std::nullopt, error};

    const size_t interviewCount = interviews->arraySize();
    project.interviews.reserve(qsizetype(interviewCount));
    for (size_t i = 0; i < interviewCount; ++i) {
        const QString where = itemWhere("interview", i);
        const V item = interviews->arrayItem(i);
        if (!checkRecord(item.type(), where, error))
            return {std::nullopt, error};
        Interview interview;
        const D dictionary(item);
        Fields<V, D> fields(dictionary, where, error);
        readInterview(fields, interview, models);
        if (!fields.ok())
            return {std::nullopt, error};
        project.interviews.append(std::move(interview));
    }

    const size_t tileCount = tiles->arraySize();
    project.tiles.reserve(qsizetype(tileCount));
    adviseHugePages(project.tiles.data(), tileCount * sizeof(Tile));
    adviseHugePagesForSmallBlocks(tileCount * 256); // a tile's text and tags, about
    for (size_t i = 0; i < tileCount; ++i) {
        const V item = tiles->arrayItem(i);
        // Built only on failure: a project holds tens of thousands of tiles.
        if (item.type() != Type::Dictionary) {
            checkRecord(item.type(), itemWhere("tile", i), error);
            return {std::nullopt, error};
        }
        Tile tile;
        const D dictionary(item);
        Fields<V, D> fields(dictionary, QString(), error);
        readTile(fields, tile);
        if (!fields.ok()) {
            error = itemWhere("tile", i) + QStringLiteral(": ") + error;
            return {std::nullopt, error};
        }
        project.tiles.append(std::move(tile));
    }
    return {std::move(project), {}};
}

} // namespace quorvel::schema
