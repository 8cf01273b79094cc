// Reading project files where they lie: the property list is checked and decoded from the open
// file without a tree in between, and without reading the audio, which the interviews refer to
// as ranges of the file.
#include "document/ProjectFile.h"
#include "document/ProjectLock.h"
#include "document/ProjectSchema.h"
#include "document/plist/LazyPlist.h"
#include "platform/AtomicWriteFile.h"
#include "platform/Log.h"
#include "platform/ReadOnlyFile.h"

#include <unordered_map>

#include <QCoreApplication>

namespace quorvel {

namespace {

using plist::LazyPlist;
using schema::Key;
using schema::Type;

// What the schema needs besides the list: which key each key object names, worked out once
// per object (a file normally stores each key once for all its tiles).
struct Decoding {
    Decoding(LazyPlist& plist) : list(plist), keys(plist.objectCount(), unknownKey), budget(plist.size(), plist.dataBytes()) {}

    static constexpr qint8 unknownKey = -2;
    static constexpr qint8 notOurs = -1;

    qint8 keyOf(quint64 ref)
    {
        qint8& k = keys[ref];
        if (k == unknownKey) {
            const std::optional<Key> key = schema::keyNamed(list.stringOf(ref));
            k = key ? qint8(*key) : notOurs;
        }
        return k;
    }

    // A string object that many fields point at (a tag, a note, or a crafted file's one huge text
    // under every tile) becomes one QString that all of them share; past the budget, nothing more
    // is decoded and the file is refused.
    QString string(quint64 ref)
    {
        auto it = strings.find(ref);
        if (it == strings.end())
            it = strings.emplace(ref, list.stringOf(ref)).first;
        return budget.spend(it->second.size()) ? it->second : QString();
    }

    LazyPlist& list;
    std::vector<qint8> keys;
    std::unordered_map<quint64, QString> strings;
    schema::TextBudget budget;
};

class LazyValue {
public:
    LazyValue(Decoding& decoding, quint64 ref) : m_decoding(&decoding), m_ref(ref) {}
    Type type() const { return list().typeOf(m_ref); }
    QString toString() const { return m_decoding->string(m_ref); }
    qint64 toInteger() const { return list().integerOf(m_ref); }
    bool toBool() const { return list().boolOf(m_ref); }
    Date toDate() const { return list().dateOf(m_ref); }
    SharedBytes toData() const { return list().dataOf(m_ref); }
    size_t arraySize() const { return size_t(container().count); }
    LazyValue arrayItem(size_t i) const { return LazyValue(*m_decoding, list().refAt(container(), quint64(i))); }

    Decoding& decoding() const { return *m_decoding; }
    quint64 ref() const { return m_ref; }

private:
    LazyPlist& list() const { return m_decoding->list; }
    // Read once: the schema walks an array item by item.
    const LazyPlist::Container& container() const
    {
        if (!m_container)
            m_container = list().containerOf(m_ref);
        return *m_container;
    }

    Decoding* m_decoding;
    quint64 m_ref;
    mutable std::optional<LazyPlist::Container> m_container;
};

// A dictionary's known keys, each at its last entry (a hostile file may repeat one).
class LazyDictionary {
public:
    explicit LazyDictionary(const LazyValue& dictionary) : m_decoding(dictionary.decoding())
    {
        m_entries = m_decoding.list.containerOf(dictionary.ref());
        m_last.fill(-1);
        for (quint64 i = 0; i < m_entries.count; ++i) {
            const qint8 k = m_decoding.keyOf(m_decoding.list.refAt(m_entries, i));
            if (k >= 0)
                m_last[size_t(k)] = qint64(i);
        }
    }

    std::optional<LazyValue> value(Key key) const
    {
        const qint64 i = m_last[size_t(key)];
        if (i < 0)
            return std::nullopt;
        return LazyValue(m_decoding, m_decoding.list.refAt(m_entries, m_entries.count + quint64(i)));
    }

private:
    Decoding& m_decoding;
    LazyPlist::Container m_entries;
    std::array<qint64, schema::keyCount> m_last;
};

ProjectReadResult failed(const QString& error)
{
    qCWarning(lcDocument).noquote() << "cannot decode project:" << error;
    return {std::nullopt, error};
}

} // namespace

ProjectReadResult decodeProjectFrom(plist::PlistSource& source)
{
    LazyPlist list(source);
    const bool checked = list.check();
    // A file cut short under us reads as zeros; whatever they decoded to, the reason is that.
    if (source.failed())
        return failed(source.failure());
    if (!checked)
        return failed(list.error());
    Decoding decoding(list);
    ProjectReadResult result = schema::projectFrom<LazyValue, LazyDictionary>(LazyValue(decoding, list.top()),
                                                                             ModelFormat::FileName);
    if (source.failed())
        return failed(source.failure());
    if (decoding.budget.exceeded())
        return failed(decoding.budget.refusal());
    if (!result)
        qCWarning(lcDocument).noquote() << "cannot decode project:" << result.error;
    return result;
}

ProjectReadResult readProjectFile(const QString& path)
{
    QString error;
    std::shared_ptr<const ReadOnlyFile> file = ReadOnlyFile::open(path, &error);
    if (!file)
        return failed(QCoreApplication::translate("ProjectFile", "cannot open %1: %2").arg(path, error));
    // A save killed between its write and its rename leaves a sibling as large as the project;
    // nobody else would ever remove it.
    AtomicWriteFile::removeStaleSiblings(path);
    ProjectLock::removeStale(path);
    plist::PlistSource source(file);
    ProjectReadResult result = decodeProjectFrom(source);
    if (!result && source.failed())
        result.error = QCoreApplication::translate("ProjectFile", "cannot read %1: %2").arg(path, result.error);
    if (result)
        result.file = std::move(file);
    return result;
}

} // namespace quorvel
