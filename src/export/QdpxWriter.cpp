#include "export/QdpxWriter.h"

#include "export/Deflater.h"
#include "export/ExportGuids.h"
#include "export/ExportProgress.h"
#include "export/ExportText.h"
#include "export/QdpxText.h"
#include "export/XmlWriter.h"
#include "export/ZipArchiveWriter.h"

#include <algorithm>
#include <map>
#include <iterator>
#include <set>
#include <vector>

#include <QCoreApplication>

namespace quorvel {

namespace {

using exporttext::clockTime;

bool hasAudio(const ExportedInterview& interview)
{
    return interview.interview && interview.interview->audioData;
}

QString audioEntry(const QUuid& source)
{
    return ExportGuids::text(source) + QStringLiteral(".m4a");
}

// Where the sources' files go: the exchange standard names the folder in lower case, and ZIP
// names are case-sensitive.
const QString sourcesFolder = QStringLiteral("sources/");

constexpr unsigned FastDeflate = 1;

bool hasNote(const Tile& tile, const ExportOptions& options)
{
    return options.notes && tile.notes && !tile.notes->isEmpty();
}

// A tile needs a selection when there is something to attach to it.
bool needsSelection(const Tile& tile, const ExportOptions& options)
{
    return !tile.tags.isEmpty() || hasNote(tile, options) || tile.starred || tile.isDone();
}

QStringList distinctTags(const Tile& tile)
{
    QStringList tags = tile.tags;
    tags.removeDuplicates();
    return tags;
}

// Where a tile ends on the time line: its end, or the next tile's start, or 2 s after its start.
qint64 effectiveEnd(const QList<ExportedTile>& tiles, qsizetype i)
{
    const Tile& tile = tiles.at(i).tile;
    const qint64 start = std::max<qint64>(tile.start, 0);
    if (tile.end)
        return std::max(*tile.end, start);
    if (i + 1 < tiles.size() && tiles.at(i + 1).tile.start > start)
        return tiles.at(i + 1).tile.start;
    return start + 200;
}

// The two marks a tile can carry, coded under one parent code.
struct Mark {
    const char* name;
    bool (*on)(const Tile&);
};
const Mark marks[] = {
    {"Starred", [](const Tile& tile) { return tile.starred; }},
    {"Done", [](const Tile& tile) { return tile.isDone(); }},
};

class ProjectXml {
public:
    ProjectXml(const ExportedProject& project, const ExportOptions& options)
        : m_project(project)
        , m_options(options)
        , m_guids(project)
        , m_user(guid(m_guids.user()))
        , m_projectDate(exporttext::latestDateTime(project).toLatin1())
    {
        for (std::size_t m = 0; m < std::size(marks); ++m)
            m_markGuids[m] = guid(m_guids.mark(marks[m].name));
    }

    QdpxWriter::Content build()
    {
        m_x.start("Project");
        m_x.attribute("xmlns", "urn:QDA-XML:project:1.0");
        const QString title = m_project.title();
        m_x.attribute("name", title.isEmpty() ? QStringLiteral("Quorvel project") : title);
        m_x.attribute("origin", "Quorvel");
        m_x.attribute("creatingUserGUID", m_user);
        dates(m_projectDate);

        m_x.start("Users");
        m_x.start("User");
        m_x.attribute("guid", m_user);
        m_x.attribute("name", "Quorvel");
        m_x.end();
        m_x.end();

        codeBook();
        const bool categories = variables();
        if (!m_project.interviews.isEmpty()) {
            m_x.start("Sources");
            for (const ExportedInterview& interview : m_project.interviews)
                source(interview, categories);
            m_x.end();
        }
        notes();
        if (m_project.phase && !m_project.phase->isEmpty())
            m_x.textElement("Description", QStringLiteral("Phase: ") + *m_project.phase);
        m_x.end();
        if (m_x.finishStream())
            m_content.qde = m_deflater.finish();
        return std::move(m_content);
    }

private:
    // GUIDs and dates are ASCII: written as bytes, they skip the text conversions, which add up
    // over a hundred thousand tiles.
    static QByteArray guid(const QUuid& uuid) { return uuid.toByteArray(QUuid::WithoutBraces); }

    const QByteArray& codeGuid(const QString& tag)
    {
        auto found = m_codeGuids.find(tag);
        if (found == m_codeGuids.end())
            found = m_codeGuids.emplace(tag, guid(m_guids.code(tag))).first;
        return found->second;
    }

    QByteArray interviewDate(const ExportedInterview& interview) const
    {
        const QString date = interview.interview ? exporttext::dateTime(interview.interview->date) : QString();
        return date.isEmpty() ? m_projectDate : date.toLatin1();
    }

    void dates(const QByteArray& date, bool modified = true)
    {
        m_x.attribute("creationDateTime", date.constData());
        if (modified)
            m_x.attribute("modifiedDateTime", date.constData());
    }

    QString speakerOf(const ExportedInterview& interview, const Tile& tile) const
    {
        return m_options.speakers ? interview.speakerName(tile) : QString();
    }

    // The names of the speakers the exported tiles name, in the order of the interviews and of
    // their speakers: the order the researcher set them in.
    std::vector<QString> spokenNames() const
    {
        std::vector<QString> names;
        if (!m_options.speakers)
            return names;
        std::set<QString> seen;
        for (const ExportedInterview& interview : m_project.interviews) {
            if (!interview.interview)
                continue;
            std::set<qint64> heard;
            for (const ExportedTile& exported : interview.tiles) {
                if (exported.tile.speaker)
                    heard.insert(*exported.tile.speaker);
            }
            for (const Speaker& speaker : interview.interview->speakerList()) {
                const QString name = exporttext::oneLine(speaker.name).trimmed();
                if (heard.count(speaker.id) && !name.isEmpty() && seen.insert(name).second)
                    names.push_back(name);
            }
        }
        return names;
    }

    void codeBook()
    {
        std::set<QString> tags; // sorted, for a code book in a stable order
        bool marked[std::size(marks)] = {};
        for (const ExportedInterview& interview : m_project.interviews) {
            for (const ExportedTile& exported : interview.tiles) {
                for (const QString& tag : exported.tile.tags)
                    tags.insert(tag);
                for (std::size_t m = 0; m < std::size(marks); ++m)
                    marked[m] = marked[m] || marks[m].on(exported.tile);
            }
        }
        const std::vector<QString> speakers = spokenNames();
        const bool anyMark = std::find(std::begin(marked), std::end(marked), true) != std::end(marked);
        if (tags.empty() && !anyMark && speakers.empty())
            return;
        m_x.start("CodeBook");
        m_x.start("Codes");
        for (const QString& tag : tags)
            code(m_guids.code(tag), tag, true);
        // Readers want code names unique: a tag keeps its name, and a mark or a speaker of the
        // same name takes a suffix.
        std::set<QString> taken = tags;
        const auto unique = [&taken](QString name, const QString& suffix) {
            while (taken.count(name))
                name += suffix;
            taken.insert(name);
            return name;
        };
        if (anyMark) {
            code(m_guids.mark("Marks"), QStringLiteral("Marks"), false, false);
            for (std::size_t m = 0; m < std::size(marks); ++m) {
                if (marked[m])
                    code(m_guids.mark(marks[m].name), unique(QString::fromLatin1(marks[m].name), QStringLiteral(" (mark)")), true);
            }
            m_x.end();
        }
        if (!speakers.empty()) {
            code(m_guids.speakers(), QStringLiteral("Speakers"), false, false);
            for (const QString& name : speakers) {
                const QUuid uuid = m_guids.speaker(name);
                m_speakerGuids.emplace(name, guid(uuid));
                code(uuid, unique(name, QStringLiteral(" (speaker)")), true);
            }
            m_x.end();
        }
        m_x.end();
        m_x.end();
    }

    void code(const QUuid& uuid, const QString& name, bool codable, bool close = true)
    {
        m_x.start("Code");
        m_x.attribute("guid", guid(uuid));
        m_x.attribute("name", name);
        m_x.attribute("isCodable", codable ? "true" : "false");
        if (close)
            m_x.end();
    }

    bool variables()
    {
        bool any = false;
        for (const ExportedInterview& interview : m_project.interviews)
            any = any || (interview.interview && interview.interview->category && !interview.interview->category->isEmpty());
        if (!any)
            return false;
        m_x.start("Variables");
        m_x.start("Variable");
        m_x.attribute("guid", guid(m_guids.variable("Category")));
        m_x.attribute("name", "Category");
        m_x.attribute("typeOfVariable", "Text");
        m_x.end();
        m_x.end();
        return true;
    }

    void description(const ExportedInterview& interview)
    {
        if (interview.interview && interview.interview->comment && !interview.interview->comment->isEmpty())
            m_x.textElement("Description", *interview.interview->comment);
    }

    void category(const ExportedInterview& interview, bool categories)
    {
        if (!categories || !interview.interview || !interview.interview->category || interview.interview->category->isEmpty())
            return;
        m_x.start("VariableValue");
        m_x.start("VariableRef");
        m_x.attribute("targetGUID", guid(m_guids.variable("Category")));
        m_x.end();
        m_x.textElement("TextValue", *interview.interview->category);
        m_x.end();
    }

    // The text goes into a file of its own: readers take a source's text from the file and
    // ignore the element, and the schema allows one or the other, not both.
    QString textFile(const QUuid& owner, const QString& text, bool signature)
    {
        const QString file = ExportGuids::text(owner) + QStringLiteral(".txt");
        m_content.texts.push_back({sourcesFolder + file, qdpxtext::fileBytes(text, signature)});
        return QStringLiteral("internal://") + file;
    }

    void source(const ExportedInterview& interview, bool categories)
    {
        const QUuid sourceGuid = m_guids.source(interview);
        const qdpxtext::PlainText text = qdpxtext::plainText(interview);
        const QByteArray date = interviewDate(interview);
        const bool audio = hasAudio(interview);
        // Readers name their copy of a recording after the source; the extension is what lets
        // a player open that copy.
        const QString name = interview.interview ? interview.interview->name : QStringLiteral("(no interview)");
        const QString audioName = audio ? uniqueAudioName(qdpxtext::fileSafeName(name)) : QString();
        m_x.start(audio ? "AudioSource" : "TextSource");
        m_x.attribute("guid", guid(sourceGuid));
        m_x.attribute("name", audio ? audioName : name);
        if (audio)
            m_x.attribute("path", QStringLiteral("internal://") + audioEntry(sourceGuid));
        else
            m_x.attribute("plainTextPath", textFile(sourceGuid, text.text, false));
        m_x.attribute("creatingUser", m_user);
        dates(date);
        description(interview);
        if (audio) {
            const QUuid transcript = ExportGuids::transcript(sourceGuid);
            m_x.start("Transcript");
            m_x.attribute("guid", guid(transcript));
            m_x.attribute("name", audioName + QStringLiteral(".txt"));
            m_x.attribute("plainTextPath", textFile(transcript, text.text, true));
            m_x.attribute("creatingUser", m_user);
            dates(date);
            std::vector<SyncPoints> points(std::size_t(interview.tiles.size()));
            for (qsizetype i = 0; i < interview.tiles.size(); ++i) {
                const QUuid tile = ExportGuids::tile(sourceGuid, interview.tiles.at(i));
                SyncPoints& p = points[std::size_t(i)];
                p.start = guid(ExportGuids::below(tile, QStringLiteral("start")));
                p.end = guid(ExportGuids::below(tile, QStringLiteral("end")));
                syncPoint(p.start, std::max<qint64>(interview.tiles.at(i).tile.start, 0), text.starts.at(i));
                syncPoint(p.end, effectiveEnd(interview.tiles, i), text.ends.at(i));
            }
            selections(interview, sourceGuid, text, date, &points);
            m_x.end();
        } else {
            selections(interview, sourceGuid, text, date, nullptr);
        }
        category(interview, categories);
        m_x.end();
    }

    // Readers copy each recording to a file of that name: two interviews of the same name would
    // leave one copy, played for both.
    QString uniqueAudioName(const QString& name)
    {
        QString unique = name + QStringLiteral(".m4a");
        for (int n = 2; m_audioNames.count(unique.toCaseFolded()); ++n)
            unique = QStringLiteral("%1 (%2).m4a").arg(name).arg(n);
        m_audioNames.insert(unique.toCaseFolded());
        return unique;
    }

    struct SyncPoints {
        QByteArray start;
        QByteArray end;
    };

    void syncPoint(const QByteArray& uuid, qint64 hundredths, qint64 position)
    {
        m_x.start("SyncPoint");
        m_x.attribute("guid", uuid);
        m_x.attribute("timeStamp", hundredths * 10);
        m_x.attribute("position", position);
        m_x.end();
    }

    void coding(const QUuid& uuid, const QByteArray& code, const QByteArray& date)
    {
        m_x.start("Coding");
        m_x.attribute("guid", guid(uuid));
        m_x.attribute("creatingUser", m_user);
        dates(date, false);
        m_x.start("CodeRef");
        m_x.attribute("targetGUID", code);
        m_x.end();
        m_x.end();
    }

    void selections(const ExportedInterview& interview, const QUuid& sourceGuid, const qdpxtext::PlainText& text,
                    const QByteArray& date, const std::vector<SyncPoints>* points)
    {
        // With sync points the selections are a transcript's, placed by them.
        const bool timed = points != nullptr;
        const char* const element = timed ? "TranscriptSelection" : "PlainTextSelection";
        for (qsizetype i = 0; i < interview.tiles.size(); ++i) {
            const ExportedTile& exported = interview.tiles.at(i);
            const Tile& tile = exported.tile;
            const QString speaker = speakerOf(interview, tile);
            if (!needsSelection(tile, m_options) && speaker.isEmpty())
                continue;
            const QUuid tileGuid = ExportGuids::tile(sourceGuid, exported);
            const QString name = u'[' + clockTime(tile.start) + QStringLiteral("] ") + interview.name();
            m_x.start(element);
            m_x.attribute("guid", guid(tileGuid));
            m_x.attribute("name", name);
            if (timed) {
                m_x.attribute("fromSyncPoint", (*points)[std::size_t(i)].start);
                m_x.attribute("toSyncPoint", (*points)[std::size_t(i)].end);
            } else {
                m_x.attribute("startPosition", text.starts.at(i));
                m_x.attribute("endPosition", text.ends.at(i));
            }
            m_x.attribute("creatingUser", m_user);
            dates(date);
            // Readers that do not follow a selection's NoteRef take its description as the
            // memo of its codings, so the note is in both.
            const bool note = hasNote(tile, m_options);
            if (note)
                m_x.textElement("Description", *tile.notes);
            for (const QString& tag : distinctTags(tile))
                coding(ExportGuids::below(tileGuid, QStringLiteral("coding\n") + tag), codeGuid(tag), date);
            for (const Mark& mark : marks) {
                if (mark.on(tile))
                    coding(ExportGuids::below(tileGuid, QStringLiteral("mark\n") + QString::fromLatin1(mark.name)),
                           m_markGuids[std::size_t(&mark - marks)], date);
            }
            if (const auto found = m_speakerGuids.find(speaker); found != m_speakerGuids.end())
                coding(ExportGuids::below(tileGuid, QStringLiteral("speaker\n") + speaker), found->second, date);
            if (note) {
                const QUuid noteGuid = ExportGuids::below(tileGuid, QStringLiteral("note"));
                m_x.start("NoteRef");
                m_x.attribute("targetGUID", guid(noteGuid));
                m_x.end();
                m_notes.push_back({noteGuid, name, *tile.notes, date});
            }
            m_x.end();
        }
    }

    // Each note holds its text in the element and no file: a reader that finds a note's file
    // takes the note for a journal of its own.
    void notes()
    {
        if (m_notes.empty())
            return;
        m_x.start("Notes");
        for (const Note& note : m_notes) {
            m_x.start("Note");
            m_x.attribute("guid", guid(note.guid));
            m_x.attribute("name", note.name);
            m_x.attribute("creatingUser", m_user);
            dates(note.date);
            m_x.textElement("PlainTextContent", note.text);
            m_x.end();
        }
        m_x.end();
    }

    struct Note {
        QUuid guid;
        QString name;
        QString text;
        QByteArray date;
    };

    const ExportedProject& m_project;
    const ExportOptions& m_options;
    ExportGuids m_guids;
    const QByteArray m_user;
    const QByteArray m_projectDate;
    std::map<QString, QByteArray> m_codeGuids;
    QByteArray m_markGuids[std::size(marks)];
    std::map<QString, QByteArray> m_speakerGuids; // by the name the tiles give
    // project.qde runs to tens of megabytes for a large study and is mostly GUIDs and tags that
    // repeat: it is deflated as it is written, at the fastest level, for about a sixth more bytes.
    Deflater m_deflater{FastDeflate};
    XmlWriter m_x{&m_deflater};
    std::vector<Note> m_notes;
    std::set<QString> m_audioNames; // case-folded: some file systems do not tell case apart
    QdpxWriter::Content m_content;
};

} // namespace

QdpxWriter::Content QdpxWriter::content(const ExportedProject& project, const ExportOptions& options)
{
    return ProjectXml(project, options).build();
}

ExportResult QdpxWriter::write(const ExportedProject& project, const ExportOptions& options, const QString& path,
                               ExportProgress& progress)
{
    Content built = content(project, options);
    if (!built.qde)
        return ExportResult::failure(QCoreApplication::translate("ExportWriter", "cannot build the project description of %1").arg(path));
    if (progress.isCancelled())
        return ExportResult::stopped();
    ZipArchiveWriter archive(path);
    if (const QString why = archive.open(); !why.isEmpty())
        return ExportResult::failure(QCoreApplication::translate("ExportWriter", "cannot write %1: %2").arg(path, why));
    bool added = archive.addDeflated(QStringLiteral("project.qde"), std::move(*built.qde));
    for (TextFile& text : built.texts) {
        if (added)
            added = archive.addDeflated(text.entry, std::move(text.bytes), FastDeflate);
    }
    const ExportGuids guids(project);
    for (const ExportedInterview& interview : project.interviews) {
        if (added && hasAudio(interview))
            added = archive.addStored(sourcesFolder + audioEntry(guids.source(interview)), *interview.interview->audioData);
    }
    if (!added)
        return ExportResult::failure(QCoreApplication::translate("ExportWriter", "cannot write %1: %2").arg(path, archive.errorString()));
    return archive.close(progress);
}

} // namespace quorvel
