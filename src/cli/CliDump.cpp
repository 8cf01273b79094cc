/*
 * Implements the dump command. It reads a project file, lays over it the unsaved changes kept
 * beside it (read-only), and prints the result as indented JSON on stdout. projectJson walks the
 * project through writeInterview, writeTile, writeDate and writeBytes. All of them share one
 * JsonWriter, whose out buffer collects the text, and one error string, which the first failed
 * hash read fills. The whole document is built in memory before anything is printed, so a failure
 * gives one stderr line and exit code 1, never partial JSON.
 */
#include "cli/CliCommands.h"
#include "cli/CliJournal.h"
#include "cli/CommandLine.h"

#include "document/Project.h"
#include "document/ProjectFile.h"

#include <QCryptographicHash>

#include <QLoggingCategory>

#include <cmath>
#include <cstdio>
#include <optional>

namespace quorvel::cli {

namespace {

QString dumpUsage()
{
    return QCoreApplication::translate(
        "CliDump",
        "usage: quorvel-cli dump [--hash] FILE\n\n"
        "Prints the project in FILE as JSON: its fields by their record names, absent\n"
        "optional fields left out, dates in ISO 8601 UTC, languages as their codes, and\n"
        "audio and Word bytes as {\"size\": N}. Each interview lists its speakers, the two it\n"
        "starts with when the file names none; a tile's \"speaker\" is the id of one of them.\n"
        "An interview imported as one voice per channel has \"channelLevels\" (size only).\n\n"
        "  --hash   add the SHA-256 of the bytes: {\"size\": N, \"sha256\": \"...\"}\n\n"
        "Unsaved changes the application kept beside FILE (FILE.journal) are included, as the\n"
        "application would show them; a line on stderr says so. Nothing is written.\n");
}

// A small writer that keeps the records' field order (QJsonObject would sort the keys).
class JsonWriter {
public:
    // Holds the UTF-8 text built so far; it is complete only after the outermost endObject.
    QByteArray out;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // Writes the separator and indentation itself, then sets m_afterKey so the value that follows
    // stays on the key's line instead of starting a new one.
    void key(const char* name)
    {
        separate();
        out += '"';
        out += name;
        out += "\": ";
        m_afterKey = true;
    }
    void string(const QString& text)
    {
        value();
        // Escaped as UTF-16 first, so that surrogate pairs reach the UTF-8 encoder whole.
        QString escaped;
        escaped.reserve(text.size() + 2);
        escaped += QLatin1Char('"');
        // Walks UTF-16 code units; surrogate halves are at or above 0x20, so they fall through to
        // the default branch untouched.
        for (const QChar qc : text) {
            switch (qc.unicode()) {
            case u'"': escaped += QLatin1String("\\\""); break;
            case u'\\': escaped += QLatin1String("\\\\"); break;
            case u'\n': escaped += QLatin1String("\\n"); break;
            case u'\r': escaped += QLatin1String("\\r"); break;
            case u'\t': escaped += QLatin1String("\\t"); break;
            case u'\b': escaped += QLatin1String("\\b"); break;
            case u'\f': escaped += QLatin1String("\\f"); break;
            default:
                if (qc.unicode() < 0x20)
                    escaped += QStringLiteral("\\u%1").arg(uint(qc.unicode()), 4, 16, QLatin1Char('0'));
                else
                    escaped += qc;
            }
        }
        escaped += QLatin1Char('"');
        out += escaped.toUtf8();
    }
    void integer(qint64 n)
    {
        value();
        out += QByteArray::number(n);
    }
    void number(double d)
    {
        value();
        // Seventeen significant digits let any double read back exactly; NaN and infinities have
        // no JSON form, so they print as null.
        out += std::isfinite(d) ? QByteArray::number(d, 'g', 17) : QByteArray("null");
    }
    void boolean(bool b)
    {
        value();
        out += b ? "true" : "false";
    }

private:
    // A container can itself be a value, so it is separated like one; the pushed true means no
    // member has been written yet.
    void open(char c)
    {
        value();
        out += c;
        m_first.push_back(true);
    }
    // An empty container closes on its own line, as in "tags": []. Otherwise the level is popped
    // before newline, so the bracket lines up with its parent.
    void close(char c)
    {
        const bool empty = m_first.back();
        m_first.pop_back();
        if (!empty)
            newline();
        out += c;
    }
    // Before a value: inside an array it needs its own line; after a key it follows the key.
    void value()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        // At top level the stack is empty and the first value needs no separator.
        if (!m_first.empty())
            separate();
    }
    void separate()
    {
        // A comma goes before every member but the first.
        if (!m_first.back())
            out += ',';
        m_first.back() = false;
        newline();
    }
    void newline()
    {
        out += '\n';
        // Two spaces per open level: a tile object inside the project's tiles array sits at four
        // spaces.
        out += QByteArray(qsizetype(m_first.size()) * 2, ' ');
    }
    // One entry per open container, true until its first member is written. separate and close
    // call back() unchecked, so keys and closes must come inside an open container.
    std::vector<bool> m_first;
    bool m_afterKey = false;
};

// In chunks: the audio of an opened project stays in its file, and hashing must not bring a
// whole recording into memory.
std::optional<QByteArray> sha256Of(const SharedBytes& bytes, QString* error)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // One 1 MiB buffer is reused; a 2.5 MiB recording takes reads of 1 MiB, 1 MiB and 0.5 MiB.
    QByteArray chunk(qsizetype(1) << 20, Qt::Uninitialized);
    for (qint64 offset = 0; offset < bytes.size();) {
        const qint64 n = bytes.read(offset, chunk.data(), chunk.size(), error);
        // A read that returns nothing before the size is reached stops the hash. A reason set by
        // read is kept; otherwise a generic one is supplied.
        if (n <= 0) {
            if (error && error->isEmpty())
                *error = QCoreApplication::translate("CliDump", "the data ends early");
            return std::nullopt;
        }
        hash.addData(QByteArrayView(chunk.constData(), n));
        offset += n;
    }
    // The 32-byte digest as lowercase hex, 64 characters.
    return hash.result().toHex();
}

// `error` receives the first reason bytes could not be read for their hash.
void writeBytes(JsonWriter& w, const SharedBytes& bytes, bool hash, QString* error)
{
    w.beginObject();
    w.key("size");
    w.integer(bytes.size());
    // error is dereferenced only when hash is set, so it must then be non-null. After the first
    // failure, later byte fields print their size only. The failed field's empty sha256 is never
    // shown, because runDump discards the JSON when error is set.
    if (hash && error->isEmpty()) {
        w.key("sha256");
        w.string(QString::fromLatin1(sha256Of(bytes, error).value_or(QByteArray())));
    }
    w.endObject();
}

void writeDate(JsonWriter& w, const Date& date)
{
    const QDateTime dt = date.toDateTime();
    // A date outside what a calendar can show is kept as the file's own number of seconds.
    if (dt.isValid())
        w.string(date.toIsoString());
    else
        w.number(date.secondsSinceReferenceDate);
}

void writeInterview(JsonWriter& w, const Interview& i, bool hash, QString* error)
{
    w.beginObject();
    w.key("id");
    w.integer(i.id);
    w.key("name");
    w.string(i.name);
    if (i.comment) {
        w.key("comment");
        w.string(*i.comment);
    }
    if (i.category) {
        w.key("category");
        w.string(*i.category);
    }
    w.key("date");
    writeDate(w, i.date);
    if (i.audioData) {
        w.key("audioData");
        writeBytes(w, *i.audioData, hash, error);
    }
    if (i.textData) {
        w.key("textData");
        writeBytes(w, *i.textData, hash, error);
    }
    if (i.model) {
        w.key("model");
        w.string(*i.model);
    }
    if (i.language) {
        w.key("language");
        w.string(languageCode(*i.language));
    }
    w.key("speakers");
    w.beginArray();
    // Written even when no speaker is listed, unlike the optional fields, so every interview has a
    // speakers array.
    for (const Speaker& s : i.speakerList()) {
        w.beginObject();
        w.key("id");
        w.integer(s.id);
        w.key("name");
        w.string(s.name);
        w.endObject();
    }
    w.endArray();
    if (i.channelLevels) {
        w.key("channelLevels");
        writeBytes(w, *i.channelLevels, hash, error);
    }
    w.endObject();
}

void writeTile(JsonWriter& w, const Tile& t)
{
    w.beginObject();
    // Absent optional fields leave out the key altogether rather than writing null; tags is always
    // written, possibly as [].
    if (t.interviewId) {
        w.key("interviewId");
        w.integer(*t.interviewId);
    }
    w.key("start");
    w.integer(t.start);
    if (t.end) {
        w.key("end");
        w.integer(*t.end);
    }
    w.key("text");
    w.string(t.text);
    w.key("starred");
    w.boolean(t.starred);
    if (t.notes) {
        w.key("notes");
        w.string(*t.notes);
    }
    w.key("tags");
    w.beginArray();
    for (const QString& tag : t.tags)
        w.string(tag);
    w.endArray();
    if (t.done) {
        w.key("done");
        w.boolean(*t.done);
    }
    if (t.speaker) {
        w.key("speaker");
        w.integer(*t.speaker);
    }
    w.endObject();
}

QByteArray projectJson(const Project& p, bool hash, QString* error)
{
    JsonWriter w;
    w.beginObject();
    w.key("client");
    w.string(p.client);
    w.key("projectName");
    w.string(p.projectName);
    if (p.phase) {
        w.key("phase");
        w.string(*p.phase);
    }
    w.key("interviews");
    w.beginArray();
    for (const Interview& i : p.interviews)
        writeInterview(w, i, hash, error);
    w.endArray();
    w.key("tiles");
    w.beginArray();
    for (const Tile& t : p.tiles)
        writeTile(w, t);
    w.endArray();
    if (p.lastID) {
        w.key("lastID");
        w.integer(*p.lastID);
    }
    // Absent means no key at all; present but empty gives "indexesToFilter": [].
    if (p.indexesToFilter) {
        w.key("indexesToFilter");
        w.beginArray();
        for (qint64 n : *p.indexesToFilter)
            w.integer(n);
        w.endArray();
    }
    w.endObject();
    // Ends the output with a newline after the closing brace.
    w.out += '\n';
    return w.out;
}

} // namespace

int runDump(const QStringList& args)
{
    // The command reports a failure itself, on one line; the document layer's own diagnostic
    // would make it two. QT_LOGGING_RULES still turns it back on.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.document=false"));
    CommandLine line("dump", dumpUsage());
    line.addFlag({QStringLiteral("hash")});
    if (const auto stop = line.parse(args, 1, 1))
        return *stop;
    const bool hash = line.isSet(QStringLiteral("hash"));
    const QString file = line.positional().constFirst();
    ProjectReadResult result = readProjectFile(file);
    // What the application would show: with the unsaved changes it kept beside the project.
    CliJournal journal("dump", EditJournal::Mode::ReadOnly);
    journal.apply(file, result);
    if (!result) {
        // simplified folds newlines and runs of spaces so the failure stays on one stderr line.
        const QString reason = result.error.simplified();
        printError(QStringLiteral("dump"),
                   file + QStringLiteral(": ")
                       + (reason.isEmpty() ? QCoreApplication::translate("CliDump", "not a project file") : reason));
        return exitFailure;
    }
    QString error;
    // error is checked only after the whole document is built; since nothing has been printed yet,
    // a hash failure leaves stdout empty.
    const QByteArray json = projectJson(*result.project, hash, &error);
    if (!error.isEmpty()) {
        printError(QStringLiteral("dump"), file + QStringLiteral(": ") + error.simplified());
        return exitFailure;
    }
    // A short write or a failed flush, such as a closed pipe, counts as failure even though the
    // JSON was complete.
    if (std::fwrite(json.constData(), 1, size_t(json.size()), stdout) != size_t(json.size()) || std::fflush(stdout) != 0) {
        printError(QStringLiteral("dump"), QCoreApplication::translate("CliDump", "cannot write the output"));
        return exitFailure;
    }
    return exitOk;
}

} // namespace quorvel::cli
