#include "document/Content.h"

#include "platform/Alerts.h"
#include "platform/UndoManager.h"

#include <memory>

// The three confirmed deletions of the project editor (an interview, a category, a tag) and
// their undo steps. Each undo step puts back only what its own deletion took: the project may
// have moved on since without an undo step of its own (a transcription delivering tiles, a new
// interview, a rename in the editor), and none of that may be taken back with it. When what a
// step would restore onto is gone (a tile removed by a step that was dropped since), the step
// restores the rest and leaves that part out rather than guess.

namespace quorvel {

namespace {

QString removeTitle()
{
    return QCoreApplication::translate("Content", "Delete");
}

QString deleteText(const QString& what)
{
    return QCoreApplication::translate("Content", "Delete %1").arg(what);
}

struct RemovedInterview {
    qsizetype position = -1; // -1: nothing was removed
    Interview interview;
    // The removed tiles and where each stood in the list before the removal, ascending.
    QList<qint64> tileIndexes;
    QList<Tile> tiles;
};

RemovedInterview takeInterview(Project& project, qsizetype position)
{
    RemovedInterview removed;
    if (position < 0 || position >= project.interviews.size())
        return removed;
    removed.position = position;
    removed.interview = project.interviews.at(position);
    const qint64 id = removed.interview.id;
    // One pass: the kept tiles move up in place, the removed ones are set aside with their places.
    QList<Tile>& tiles = project.tiles;
    qsizetype write = 0;
    for (qsizetype read = 0; read < tiles.size(); ++read) {
        if (tiles.at(read).interviewId == id) {
            removed.tileIndexes.append(read);
            removed.tiles.append(tiles.at(read));
            continue;
        }
        if (write != read)
            tiles[write] = std::move(tiles[read]);
        ++write;
    }
    tiles.resize(write);
    project.interviews.removeAt(position);
    return removed;
}

// The interview goes back to its place unless one with its id is there already; its tiles go
// back to theirs, counted in the list as it is now, so tiles that arrived since stay where they
// are: after the restored ones when they came later in the list.
void restoreInterview(Project& project, const RemovedInterview& removed)
{
    if (removed.position < 0)
        return;
    if (!project.interviewWithId(removed.interview.id)) {
        Interview interview = removed.interview;
        // Another interview may have taken the name since; names are how the user tells them apart.
        while (project.interviewNamed(interview.name))
            interview.name += u'*';
        project.interviews.insert(std::min(removed.position, project.interviews.size()), interview);
    }
    if (removed.tiles.isEmpty())
        return;
    QList<Tile> merged;
    merged.reserve(project.tiles.size() + removed.tiles.size());
    qsizetype from = 0;
    for (qsizetype k = 0; k < removed.tiles.size(); ++k) {
        // Every tile before this place in the old list is placed now: the kept ones and the
        // restored ones before it.
        const qsizetype keptBefore = std::max<qsizetype>(0, removed.tileIndexes.at(k) - k);
        while (from < project.tiles.size() && from < keptBefore)
            merged.append(project.tiles.at(from++));
        merged.append(removed.tiles.at(k));
    }
    while (from < project.tiles.size())
        merged.append(project.tiles.at(from++));
    project.tiles = std::move(merged);
}

struct RemovedTag {
    struct Place {
        qint64 index;                      // the tile's place in the list when the tag went
        std::optional<qint64> interviewId; // what that tile was, to know it again
        qint64 start;
        std::optional<qint64> end;
        QList<qsizetype> positions;        // where the tag stood among its tags, ascending
    };
    QList<Place> places;
};

RemovedTag takeTag(Project& project, const QString& tag)
{
    RemovedTag removed;
    for (qsizetype i = 0; i < project.tiles.size(); ++i) {
        if (!project.tiles.at(i).tags.contains(tag))
            continue;
        Tile& tile = project.tiles[i];
        RemovedTag::Place place{i, tile.interviewId, tile.start, tile.end, {}};
        for (qsizetype at = 0; at < tile.tags.size(); ++at) {
            if (tile.tags.at(at) == tag)
                place.positions.append(at);
        }
        tile.tags.removeAll(tag);
        removed.places.append(place);
    }
    return removed;
}

// A tile is found again at its place when it is still the same tile there: same interview and
// span. Tiles have no identity of their own; nothing but a dropped step moves them.
Tile* placeOf(Project& project, const RemovedTag::Place& place)
{
    if (place.index < 0 || place.index >= project.tiles.size())
        return nullptr;
    Tile& tile = project.tiles[place.index];
    if (tile.interviewId != place.interviewId || tile.start != place.start || tile.end != place.end)
        return nullptr;
    return &tile;
}

void restoreTag(Project& project, const QString& tag, const RemovedTag& removed)
{
    for (const RemovedTag::Place& place : removed.places) {
        Tile* tile = placeOf(project, place);
        // Coded again since by a step of its own: that step's tag stands.
        if (!tile || tile->tags.contains(tag))
            continue;
        for (qsizetype at : place.positions)
            tile->tags.insert(std::min(at, tile->tags.size()), tag);
    }
}

QList<qint64> takeCategory(Project& project, const QString& name)
{
    QList<qint64> ids;
    for (Interview& interview : project.interviews) {
        if (interview.category == name) {
            ids.append(interview.id);
            interview.category.reset();
        }
    }
    return ids;
}

// Only interviews still without a category get it back: one given another since keeps it.
void restoreCategory(Project& project, const QString& name, const QList<qint64>& ids)
{
    for (Interview& interview : project.interviews) {
        if (!interview.category && ids.contains(interview.id))
            interview.category = name;
    }
}

} // namespace

void Content::registerRemovalUndo(const RemovalUndo& undo, std::function<void(Project&)> undoStep,
                                  std::function<void(Project&)> redoStep)
{
    if (!m_undoManager)
        return;
    auto replay = [this](const std::function<void(Project&)>& step, const std::function<void()>& reload) {
        if (!m_project)
            return;
        step(*m_project);
        edited();
        if (reload)
            reload();
    };
    m_undoManager->registerUndo(
        undo.target ? undo.target : this, [replay, undoStep, reload = undo.reload] { replay(undoStep, reload); },
        [replay, redoStep, reload = undo.reload] { replay(redoStep, reload); });
    m_undoManager->setActionName(undo.name);
}

bool Content::deleteInterview(qint64 position, const std::optional<RemovalUndo>& undo)
{
    if (!m_project || position < 0 || position >= m_project->interviews.size())
        return false;
    const Interview& interview = m_project->interviews.at(position);
    if (!Alerts::current().confirmAlert(tr("Remove interview ?"), deleteText(interview.name), removeTitle()))
        return false;
    auto removed = std::make_shared<RemovedInterview>(takeInterview(*m_project, position));
    edited();
    if (undo) {
        const qint64 id = removed->interview.id;
        registerRemovalUndo(
            *undo, [removed](Project& p) { restoreInterview(p, *removed); },
            [removed, id](Project& p) {
                // Made again on the interview as it is now: found by its id, wherever it stands.
                qsizetype at = 0;
                while (at < p.interviews.size() && p.interviews.at(at).id != id)
                    ++at;
                if (at < p.interviews.size())
                    *removed = takeInterview(p, at);
            });
    }
    return true;
}

bool Content::deleteCategory(const QString& name, const std::optional<RemovalUndo>& undo)
{
    if (!m_project)
        return false;
    if (!Alerts::current().confirmAlert(tr("Remove category ?"), deleteText(name), removeTitle()))
        return false;
    auto ids = std::make_shared<QList<qint64>>(takeCategory(*m_project, name));
    edited();
    if (undo) {
        registerRemovalUndo(
            *undo, [ids, name](Project& p) { restoreCategory(p, name, *ids); },
            [ids, name](Project& p) { *ids = takeCategory(p, name); });
    }
    return true;
}

bool Content::removeTag(const QString& tag, const std::optional<RemovalUndo>& undo)
{
    if (!m_project)
        return false;
    if (!Alerts::current().confirmAlert(tr("Remove tag ?"), deleteText(tag), removeTitle()))
        return false;
    auto removed = std::make_shared<RemovedTag>(takeTag(*m_project, tag));
    edited();
    if (undo) {
        registerRemovalUndo(
            *undo, [removed, tag](Project& p) { restoreTag(p, tag, *removed); },
            [removed, tag](Project& p) { *removed = takeTag(p, tag); });
    }
    return true;
}

} // namespace quorvel
