#include "document/Content.h"

#include "platform/UndoManager.h"

#include <QHash>

#include <algorithm>
#include <memory>

// Who speaks in each tile: the interviews' speaker lists and the tiles' speakers, each change
// with an undo step that reverses only its own change. Steps find their interview by its id
// and check each tile they restore, since changes without an undo step of their own (tiles a
// transcription delivers, a new interview) may have come in between.

namespace quorvel {

namespace {

Interview* interviewWithId(Project& project, qint64 id)
{
    for (Interview& interview : project.interviews) {
        if (interview.id == id)
            return &interview;
    }
    return nullptr;
}

// The stored list of an interview about to change it: the defaults it had until now become
// its own.
QList<Speaker>& storedSpeakers(Interview& interview)
{
    if (!interview.speakers)
        interview.speakers = Interview::defaultSpeakers();
    return *interview.speakers;
}

// Undoing the change that stored the list leaves it absent again when what is left is the
// defaults, so that the interview is saved as it was read.
void forgetIfDefault(Interview& interview, bool storedByTheStep)
{
    if (storedByTheStep && interview.speakers == Interview::defaultSpeakers())
        interview.speakers.reset();
}

qsizetype positionOf(const QList<Speaker>& speakers, qint64 speakerId)
{
    for (qsizetype i = 0; i < speakers.size(); ++i) {
        if (speakers.at(i).id == speakerId)
            return i;
    }
    return -1;
}

QList<qint64> tilesWithSpeaker(const Project& project, qint64 interviewId, qint64 speakerId)
{
    QList<qint64> indexes;
    for (qsizetype i = 0; i < project.tiles.size(); ++i) {
        const Tile& tile = project.tiles.at(i);
        if (tile.speaker == speakerId && tile.interviewId == interviewId)
            indexes.append(i);
    }
    return indexes;
}

// Clears the speaker from the interview's tiles and returns where it was.
QList<qint64> clearSpeaker(Project& project, qint64 interviewId, qint64 speakerId)
{
    const QList<qint64> indexes = tilesWithSpeaker(project, interviewId, speakerId);
    for (qint64 i : indexes)
        project.tiles[i].speaker.reset();
    return indexes;
}

} // namespace

void Content::registerSpeakerUndo(const void* target, const QString& name, std::function<QList<qint64>(Project&)> undo,
                                  std::function<QList<qint64>(Project&)> redo)
{
    auto replay = [this](const std::function<QList<qint64>(Project&)>& step) {
        if (m_project)
            notifySpeakerTiles(step(*m_project));
    };
    m_undoManager->registerUndo(target ? target : this, [replay, undo] { replay(undo); }, [replay, redo] { replay(redo); });
    m_undoManager->setActionName(name);
}

void Content::notifySpeakerTiles(const QList<qint64>& indexes)
{
    if (indexes.isEmpty())
        edited(); // a change of a list no row shows yet: the journal still keeps it
    else
        notify([&indexes](ContentDelegate& d) { d.tilesUpdated(indexes); });
}

void Content::setSpeaker(const QList<qint64>& indexes, std::optional<qint64> speakerId, const void* undoTarget)
{
    if (!m_project || !m_undoManager)
        return;
    QList<qint64> ascending = indexes;
    std::sort(ascending.begin(), ascending.end());
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    if (ascending.isEmpty() || ascending.first() < 0 || ascending.last() >= m_project->tiles.size())
        return;

    // Whether each interview met has the speaker, looked up once: a selection may hold every
    // tile of a long interview.
    QHash<qint64, bool> hasSpeaker;
    auto allowed = [&](const Tile& tile) {
        if (!speakerId)
            return true;
        if (!tile.interviewId)
            return false;
        auto known = hasSpeaker.constFind(*tile.interviewId);
        if (known == hasSpeaker.cend()) {
            const Interview* interview = m_project->interviewOf(tile);
            known = hasSpeaker.insert(*tile.interviewId, interview && interview->speakerWithId(*speakerId));
        }
        return *known;
    };
    QList<qint64> changed;
    QList<std::optional<qint64>> before;
    for (qint64 i : std::as_const(ascending)) {
        const Tile& tile = m_project->tiles.at(i);
        if (tile.speaker != speakerId && allowed(tile)) {
            changed.append(i);
            before.append(tile.speaker);
        }
    }
    if (changed.isEmpty())
        return;

    auto write = [changed](Project& p, const std::function<std::optional<qint64>(qsizetype)>& value) {
        QList<qint64> written;
        for (qsizetype k = 0; k < changed.size(); ++k) {
            if (changed.at(k) < p.tiles.size()) {
                p.tiles[changed.at(k)].speaker = value(k);
                written.append(changed.at(k));
            }
        }
        return written;
    };
    auto apply = [write, speakerId](Project& p) { return write(p, [speakerId](qsizetype) { return speakerId; }); };
    registerSpeakerUndo(
        undoTarget, tr("speaker"),
        [write, before](Project& p) { return write(p, [&before](qsizetype k) { return before.at(k); }); }, apply);
    notifySpeakerTiles(apply(*m_project));
}

bool Content::renameSpeaker(qint64 interviewId, qint64 speakerId, const QString& name, const void* undoTarget)
{
    if (!m_project || !m_undoManager)
        return false;
    Interview* interview = interviewWithId(*m_project, interviewId);
    const std::optional<Speaker> speaker = interview ? interview->speakerWithId(speakerId) : std::nullopt;
    if (!speaker)
        return false;
    if (speaker->name == name)
        return true;
    const bool stores = !interview->speakers;
    auto setName = [interviewId, speakerId, stores](Project& p, const QString& to, bool undoing) -> QList<qint64> {
        Interview* in = interviewWithId(p, interviewId);
        if (!in)
            return {};
        QList<Speaker>& speakers = storedSpeakers(*in);
        const qsizetype at = positionOf(speakers, speakerId);
        if (at < 0)
            return {};
        speakers[at].name = to;
        if (undoing)
            forgetIfDefault(*in, stores);
        // The rows show the name.
        return tilesWithSpeaker(p, interviewId, speakerId);
    };
    auto apply = [setName, name](Project& p) { return setName(p, name, false); };
    registerSpeakerUndo(
        undoTarget, tr("speaker name"),
        [setName, old = speaker->name](Project& p) { return setName(p, old, true); }, apply);
    notifySpeakerTiles(apply(*m_project));
    return true;
}

std::optional<qint64> Content::addSpeaker(qint64 interviewId, const QString& name, const void* undoTarget)
{
    if (!m_project || !m_undoManager)
        return std::nullopt;
    const Interview* interview = interviewWithId(*m_project, interviewId);
    if (!interview)
        return std::nullopt;
    const QList<Speaker> speakers = interview->speakerList();
    // Above every id in use, also on tiles whose speaker was removed some other way: a tile must
    // not find itself given to the newcomer.
    qint64 last = 0;
    for (const Speaker& s : speakers)
        last = std::max(last, s.id);
    for (const Tile& tile : m_project->tiles) {
        if (tile.interviewId == interviewId && tile.speaker)
            last = std::max(last, *tile.speaker);
    }
    const Speaker added{last + 1, name.isEmpty() ? defaultSpeakerName(speakers.size() + 1) : name};
    const bool stores = !interview->speakers;
    auto apply = [interviewId, added](Project& p) -> QList<qint64> {
        if (Interview* in = interviewWithId(p, interviewId)) {
            QList<Speaker>& list = storedSpeakers(*in);
            if (positionOf(list, added.id) < 0)
                list.append(added);
        }
        return {};
    };
    registerSpeakerUndo(
        undoTarget, tr("new speaker"),
        [interviewId, id = added.id, stores](Project& p) -> QList<qint64> {
            if (Interview* in = interviewWithId(p, interviewId)) {
                QList<Speaker>& list = storedSpeakers(*in);
                const qsizetype at = positionOf(list, id);
                if (at >= 0)
                    list.removeAt(at);
                forgetIfDefault(*in, stores);
            }
            return {};
        },
        apply);
    notifySpeakerTiles(apply(*m_project));
    return added.id;
}

bool Content::removeSpeaker(qint64 interviewId, qint64 speakerId, const void* undoTarget)
{
    if (!m_project || !m_undoManager)
        return false;
    const Interview* interview = interviewWithId(*m_project, interviewId);
    if (!interview || !interview->speakerWithId(speakerId))
        return false;
    const QList<Speaker> speakers = interview->speakerList();
    const qsizetype position = positionOf(speakers, speakerId);
    const Speaker removed = speakers.at(position);
    const bool stores = !interview->speakers;
    // The tiles it is taken from, as the last removal (or redo) found them.
    auto cleared = std::make_shared<QList<qint64>>();
    auto apply = [interviewId, speakerId, cleared](Project& p) -> QList<qint64> {
        Interview* in = interviewWithId(p, interviewId);
        if (!in)
            return {};
        QList<Speaker>& list = storedSpeakers(*in);
        const qsizetype at = positionOf(list, speakerId);
        if (at >= 0)
            list.removeAt(at);
        *cleared = clearSpeaker(p, interviewId, speakerId);
        return *cleared;
    };
    registerSpeakerUndo(
        undoTarget, tr("speaker removal"),
        [interviewId, position, removed, stores, cleared](Project& p) -> QList<qint64> {
            Interview* in = interviewWithId(p, interviewId);
            if (!in)
                return {};
            QList<Speaker>& list = storedSpeakers(*in);
            if (positionOf(list, removed.id) < 0)
                list.insert(std::min(position, list.size()), removed);
            forgetIfDefault(*in, stores);
            QList<qint64> restored;
            for (qint64 i : std::as_const(*cleared)) {
                if (i < p.tiles.size() && p.tiles.at(i).interviewId == interviewId) {
                    p.tiles[i].speaker = removed.id;
                    restored.append(i);
                }
            }
            return restored;
        },
        apply);
    notifySpeakerTiles(apply(*m_project));
    return true;
}

} // namespace quorvel
