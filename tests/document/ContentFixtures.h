#pragma once

// Fakes and helpers shared by the Content tests: an observer that records every call, alerts
// that answer as told, an in-process clipboard and preferences.

#include "document/Content.h"
#include "platform/Clipboard.h"
#include "platform/Preferences.h"
#include "support/RecordingAlerts.h"

#include <QHash>
#include <QThread>
#include <QVariant>

#include <ostream>
#include <vector>

// Readable failure messages for texts (QString lives in the global namespace).
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace quorvel::test {

struct Event {
    enum Kind { Removed, Inserted, Updated } kind;
    QList<qint64> indexes;
    bool keepFirst = false;
    bool selectPrevious = false;
    friend bool operator==(const Event&, const Event&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Event& e)
{
    static const char* names[] = {"tilesRemoved", "tilesInserted", "tilesUpdated"};
    os << names[e.kind] << " [";
    for (qsizetype i = 0; i < e.indexes.size(); ++i)
        os << (i ? ", " : "") << e.indexes.at(i);
    os << "]";
    if (e.kind == Event::Removed)
        os << " keepFirst=" << e.keepFirst << " selectPrevious=" << e.selectPrevious;
    return os;
}

inline Event removed(QList<qint64> i, bool keepFirst = false, bool selectPrevious = false)
{
    return {Event::Removed, std::move(i), keepFirst, selectPrevious};
}
inline Event inserted(QList<qint64> i) { return {Event::Inserted, std::move(i)}; }
inline Event updated(QList<qint64> i) { return {Event::Updated, std::move(i)}; }

struct RecordingObserver final : ContentDelegate {
    std::vector<Event> events;
    std::vector<QThread*> threads;
    void tilesRemoved(const QList<qint64>& i, bool keepFirst, bool selectPrevious) override
    {
        record(removed(i, keepFirst, selectPrevious));
    }
    void tilesInserted(const QList<qint64>& i) override { record(inserted(i)); }
    void tilesUpdated(const QList<qint64>& i) override { record(updated(i)); }
    std::vector<Event> take() { return std::exchange(events, {}); }

private:
    void record(Event e)
    {
        events.push_back(std::move(e));
        threads.push_back(QThread::currentThread());
    }
};

// The suites of the document layer know it by its old name.
using FakeAlerts = RecordingAlerts;

class FakeClipboard final : public Clipboard {
public:
    FakeClipboard() { Clipboard::install(this); }
    ~FakeClipboard() override { Clipboard::install(nullptr); }
    void clearContents() override
    {
        ++clears;
        text.reset();
    }
    void setString(const QString& s) override { text = s; }
    QString string() const override { return text.value_or(QString()); }
    int clears = 0;
    std::optional<QString> text;
};

class MemoryPreferences final : public Preferences {
public:
    std::optional<QString> string(const QString& key) const override
    {
        return m_values.contains(key) ? std::optional<QString>(m_values.value(key).toString()) : std::nullopt;
    }
    bool boolean(const QString& key) const override { return m_values.value(key, false).toBool(); }
    void setString(const QString& key, const QString& value) override { m_values.insert(key, value); }
    void setBoolean(const QString& key, bool value) override { m_values.insert(key, value); }
    void remove(const QString& key) override { m_values.remove(key); }
    bool contains(const QString& key) const override { return m_values.contains(key); }

private:
    QHash<QString, QVariant> m_values;
};

inline Tile tile(std::optional<qint64> interviewId, qint64 start, std::optional<qint64> end, const QString& text)
{
    Tile t;
    t.interviewId = interviewId;
    t.start = start;
    t.end = end;
    t.text = text;
    return t;
}

inline Interview interview(qint64 id, const QString& name)
{
    Interview i;
    i.id = id;
    i.name = name;
    return i;
}

} // namespace quorvel::test

namespace quorvel {

// Readable failure messages for records (found by GoogleTest through argument lookup).
inline void PrintTo(const Tile& t, std::ostream* os)
{
    auto opt = [](const auto& o) { return o ? QVariant(*o).toString().toStdString() : std::string("-"); };
    *os << "{iv " << opt(t.interviewId) << " " << t.start << ".." << opt(t.end) << " \"" << t.text.toStdString()
        << "\" star " << t.starred << " notes " << opt(t.notes) << " tags [" << t.tags.join(u',').toStdString()
        << "] done " << opt(t.done) << " speaker " << opt(t.speaker) << "}";
}

inline void PrintTo(const Project& p, std::ostream* os)
{
    *os << "Project{" << p.interviews.size() << " interviews, lastID "
        << (p.lastID ? std::to_string(*p.lastID) : std::string("-")) << ", tiles:";
    for (const Tile& t : p.tiles) {
        *os << "\n  ";
        PrintTo(t, os);
    }
    *os << "}";
}

} // namespace quorvel
