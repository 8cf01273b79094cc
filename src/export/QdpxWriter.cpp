#include "export/QdpxWriter.h"

#include "export/ExportGuids.h"
#include "export/ExportProgress.h"
#include "export/ExportText.h"
#include "export/XmlWriter.h"
#include "export/ZipArchiveWriter.h"

#include <cstring>
#include <set>
#include <vector>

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

// What one interview's tiles become in the transcript text: one line per tile, and where each
// line starts, in characters.
struct TranscriptText {
    QString text;
    QList<qint64> starts;
    QList<qint64> ends;
};

TranscriptText transcriptText(const ExportedInterview& interview)
{
    TranscriptText out;
    qint64 position = 0;
    for (const ExportedTile& exported : interview.tiles) {
        const QString line = exporttext::oneLine(exporttext::xmlSafe(exported.tile.text));
        if (!out.starts.isEmpty()) {
            out.text += u'\n';
            ++position;
        }
        out.starts << position;
        position += exporttext::codePointCount(line);
        out.ends << position;
        out.text += line;
    }
    return out;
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

class ProjectXml {
public:
    ProjectXml(const ExportedProject& project, const ExportOptions& options)
        : m_project(project)
        , m_options(options)
        , m_guids(project)
    {
    }

    QByteArray build()
    {
        m_x.start("Project");
        m_x.attribute("xmlns", "urn:QDA-XML:project:1.0");
        const QString title = m_project.title();
        m_x.attribute("name", title.isEmpty() ? QStringLiteral("Quorvel project") : title);
        m_x.attribute("origin", "Quorvel");
        m_x.attribute("creatingUserGUID", guid(m_guids.user()));

        m_x.start("Users");
        m_x.start("User");
        m_x.attribute("guid", guid(m_guids.user()));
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
        sets();
        m_x.end();
        return m_x.finish();
    }

private:
    static QString guid(const QUuid& uuid) { return ExportGuids::text(uuid); }

    void codeBook()
    {
        std::set<QString> tags; // sorted, for a code book in a stable order
        for (const ExportedInterview& interview : m_project.interviews) {
            for (const ExportedTile& exported : interview.tiles) {
                for (const QString& tag : exported.tile.tags)
                    tags.insert(tag);
            }
        }
        if (tags.empty())
            return;
        m_x.start("CodeBook");
        m_x.start("Codes");
        for (const QString& tag : tags) {
            m_x.start("Code");
            m_x.attribute("guid", guid(m_guids.code(tag)));
            m_x.attribute("name", tag);
            m_x.attribute("isCodable", "true");
            m_x.end();
        }
        m_x.end();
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

    void source(const ExportedInterview& interview, bool categories)
    {
        const QUuid sourceGuid = m_guids.source(interview);
        const TranscriptText transcript = transcriptText(interview);
        const bool audio = hasAudio(interview);
        m_x.start(audio ? "AudioSource" : "TextSource");
        m_x.attribute("guid", guid(sourceGuid));
        m_x.attribute("name", interview.interview ? interview.interview->name : QStringLiteral("(no interview)"));
        if (audio)
            m_x.attribute("path", QStringLiteral("internal://") + audioEntry(sourceGuid));
        if (interview.interview) {
            m_x.attribute("creatingUser", guid(m_guids.user()));
            m_x.attribute("creationDateTime", interview.interview->date.toIsoString());
        }
        description(interview);
        if (audio) {
            m_x.start("Transcript");
            m_x.attribute("guid", guid(ExportGuids::transcript(sourceGuid)));
            m_x.attribute("name", interview.interview->name);
            m_x.textElement("PlainTextContent", transcript.text);
            for (qsizetype i = 0; i < interview.tiles.size(); ++i) {
                const QUuid tile = ExportGuids::tile(sourceGuid, interview.tiles.at(i));
                syncPoint(ExportGuids::below(tile, QStringLiteral("start")),
                          std::max<qint64>(interview.tiles.at(i).tile.start, 0), transcript.starts.at(i));
                syncPoint(ExportGuids::below(tile, QStringLiteral("end")), effectiveEnd(interview.tiles, i),
                          transcript.ends.at(i));
            }
            selections(interview, sourceGuid, transcript, "TranscriptSelection");
            m_x.end();
        } else {
            m_x.textElement("PlainTextContent", transcript.text);
            selections(interview, sourceGuid, transcript, "PlainTextSelection");
        }
        category(interview, categories);
        m_x.end();
    }

    void syncPoint(const QUuid& uuid, qint64 hundredths, qint64 position)
    {
        m_x.start("SyncPoint");
        m_x.attribute("guid", guid(uuid));
        m_x.attribute("timeStamp", hundredths * 10);
        m_x.attribute("position", position);
        m_x.end();
    }

    void selections(const ExportedInterview& interview, const QUuid& sourceGuid, const TranscriptText& transcript,
                    const char* element)
    {
        const bool timed = std::strcmp(element, "TranscriptSelection") == 0;
        for (qsizetype i = 0; i < interview.tiles.size(); ++i) {
            const ExportedTile& exported = interview.tiles.at(i);
            const Tile& tile = exported.tile;
            if (!needsSelection(tile, m_options))
                continue;
            const QUuid tileGuid = ExportGuids::tile(sourceGuid, exported);
            m_x.start(element);
            m_x.attribute("guid", guid(tileGuid));
            m_x.attribute("name", QStringLiteral("[%1] %2").arg(clockTime(tile.start), interview.name()));
            if (timed) {
                m_x.attribute("fromSyncPoint", guid(ExportGuids::below(tileGuid, QStringLiteral("start"))));
                m_x.attribute("toSyncPoint", guid(ExportGuids::below(tileGuid, QStringLiteral("end"))));
            } else {
                m_x.attribute("startPosition", transcript.starts.at(i));
                m_x.attribute("endPosition", transcript.ends.at(i));
            }
            m_x.attribute("creatingUser", guid(m_guids.user()));
            for (const QString& tag : distinctTags(tile)) {
                m_x.start("Coding");
                m_x.attribute("guid", guid(ExportGuids::below(tileGuid, QStringLiteral("coding\n") + tag)));
                m_x.attribute("creatingUser", guid(m_guids.user()));
                m_x.start("CodeRef");
                m_x.attribute("targetGUID", guid(m_guids.code(tag)));
                m_x.end();
                m_x.end();
            }
            if (hasNote(tile, m_options)) {
                const QUuid note = ExportGuids::below(tileGuid, QStringLiteral("note"));
                m_x.start("NoteRef");
                m_x.attribute("targetGUID", guid(note));
                m_x.end();
                m_notes.push_back({note, QStringLiteral("[%1] %2").arg(clockTime(tile.start), interview.name()), *tile.notes});
            }
            if (tile.starred)
                m_starred << tileGuid;
            if (tile.isDone())
                m_done << tileGuid;
            m_x.end();
        }
    }

    void notes()
    {
        if (m_notes.empty())
            return;
        m_x.start("Notes");
        for (const Note& note : m_notes) {
            m_x.start("Note");
            m_x.attribute("guid", guid(note.guid));
            m_x.attribute("name", note.name);
            m_x.attribute("creatingUser", guid(m_guids.user()));
            m_x.textElement("PlainTextContent", note.text);
            m_x.end();
        }
        m_x.end();
    }

    void sets()
    {
        if (m_starred.isEmpty() && m_done.isEmpty())
            return;
        m_x.start("Sets");
        const auto set = [&](const char* name, const char* what, const QList<QUuid>& members) {
            if (members.isEmpty())
                return;
            m_x.start("Set");
            m_x.attribute("guid", guid(m_guids.set(name)));
            m_x.attribute("name", name);
            m_x.textElement("Description", QString::fromUtf8(what));
            for (const QUuid& member : members) {
                m_x.start("MemberSource");
                m_x.attribute("targetGUID", guid(member));
                m_x.end();
            }
            m_x.end();
        };
        set("Starred", "The transcript selections of the tiles marked with a star.", m_starred);
        set("Done", "The transcript selections of the tiles marked as done.", m_done);
        m_x.end();
    }

    struct Note {
        QUuid guid;
        QString name;
        QString text;
    };

    const ExportedProject& m_project;
    const ExportOptions& m_options;
    ExportGuids m_guids;
    XmlWriter m_x;
    std::vector<Note> m_notes;
    QList<QUuid> m_starred;
    QList<QUuid> m_done;
};

} // namespace

QByteArray QdpxWriter::projectXml(const ExportedProject& project, const ExportOptions& options)
{
    return ProjectXml(project, options).build();
}

ExportResult QdpxWriter::write(const ExportedProject& project, const ExportOptions& options, const QString& path,
                               ExportProgress& progress)
{
    QByteArray xml = projectXml(project, options);
    if (xml.isEmpty())
        return ExportResult::failure(QStringLiteral("cannot build the project description of %1").arg(path));
    if (progress.isCancelled())
        return ExportResult::stopped();
    ZipArchiveWriter archive(path);
    if (const QString why = archive.open(); !why.isEmpty())
        return ExportResult::failure(QStringLiteral("cannot write %1: %2").arg(path, why));
    bool added = archive.addDeflated(QStringLiteral("project.qde"), std::move(xml));
    const ExportGuids guids(project);
    for (const ExportedInterview& interview : project.interviews) {
        if (added && hasAudio(interview))
            added = archive.addStored(QStringLiteral("Sources/") + audioEntry(guids.source(interview)), *interview.interview->audioData);
    }
    if (!added)
        return ExportResult::failure(QStringLiteral("cannot write %1: %2").arg(path, archive.errorString()));
    return archive.close(progress);
}

} // namespace quorvel
