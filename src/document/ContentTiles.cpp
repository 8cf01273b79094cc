#include "document/Content.h"

#include "document/ChannelLevels.h"
#include "platform/Alerts.h"
#include "platform/ContentLog.h"
#include "platform/Log.h"
#include "platform/UndoManager.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>

#include <algorithm>

// The tile operations. They change the stored project in place: anyone who copied the project
// before keeps the old value (the lists are copy-on-write), so this is the same as copying it out
// and writing the whole of it back, without copying 100,000 tiles for each keystroke.

namespace quorvel {

namespace {

bool validIndex(const Project& project, qint64 index)
{
    return index >= 0 && index < project.tiles.size();
}

// A selection arrives ascending and without repeats; a list that is not would make the
// back-to-front removals below take out tiles nobody listed.
QList<qint64> ascendingUnique(QList<qint64> indexes)
{
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

// Folds `later` into `earlier`: the span grows to the later end (none if it has none), the
// texts join with one space and the notes with a line feed; the later tags, star and done go.
void fold(Tile& earlier, const Tile& later)
{
    earlier.end = later.end;
    earlier.text = earlier.text + u' ' + later.text;
    if (earlier.notes && later.notes)
        earlier.notes = *earlier.notes + u'\n' + *later.notes;
    else if (!earlier.notes)
        earlier.notes = later.notes;
}

// Removes the tiles at the given ascending, valid indexes in one pass, moving the others up in
// place: a selection of thousands of tiles in a list of 100,000 must not shift the tail once per
// tile.
void removeTiles(QList<Tile>& tiles, const QList<qint64>& ascending)
{
    if (ascending.isEmpty())
        return;
    qsizetype write = ascending.first(), next = 0;
    for (qsizetype read = ascending.first(); read < tiles.size(); ++read) {
        if (next < ascending.size() && ascending.at(next) == read) {
            ++next;
            continue;
        }
        tiles[write++] = std::move(tiles[read]);
    }
    tiles.resize(write);
}

// Puts tiles back at ascending indexes, as inserting them one by one in that order would, and
// returns the indexes used: one whose place no longer exists ends the insertion.
QList<qint64> insertTiles(QList<Tile>& tiles, const QList<qint64>& ascending, const QList<Tile>& restored)
{
    const qsizetype oldSize = tiles.size();
    qsizetype count = 0;
    while (count < ascending.size() && ascending.at(count) >= 0 && ascending.at(count) <= oldSize + count)
        ++count;
    if (count == 0)
        return {};
    tiles.resize(oldSize + count);
    // From the back: each slot takes either its restored tile or the next old one.
    qsizetype from = oldSize - 1;
    for (qsizetype at = oldSize + count - 1, k = count - 1; k >= 0; --at) {
        if (ascending.at(k) == at)
            tiles[at] = restored.at(k--);
        else
            tiles[at] = std::move(tiles[from--]);
    }
    return ascending.first(count);
}

// With one microphone per voice, the speaker of the channel that is clearly louder over the
// tile's span: the interview's first speaker for the left channel, its second for the right.
std::optional<qint64> speakerFromChannels(const Project& project, const Tile& tile)
{
    const Interview* interview = project.interviewOf(tile);
    if (!interview || !interview->channelLevels || !tile.end)
        return std::nullopt;
    const std::optional<int> channel =
        channel_levels::louderChannel(interview->channelLevels->rawByteArray(), tile.start, *tile.end);
    const QList<Speaker> speakers = interview->speakerList();
    if (!channel || *channel >= speakers.size())
        return std::nullopt;
    return speakers.at(*channel).id;
}

void notifyUpdated(Content& content, qint64 index)
{
    content.notify([index](ContentDelegate& d) { d.tilesUpdated({index}); });
}

} // namespace

bool Content::tileOperationAllowed(qint64 index) const
{
    return m_project && m_undoManager && validIndex(*m_project, index);
}

void Content::editTile(qint64 index, const QString& name, std::function<void(Tile&)> apply,
                       std::function<void(Tile&)> restore)
{
    if (!tileOperationAllowed(index))
        return;
    auto applyAt = [this, index](const std::function<void(Tile&)>& change) {
        if (!m_project || !validIndex(*m_project, index))
            return;
        change(m_project->tiles[index]);
        notifyUpdated(*this, index);
    };
    registerUndo([applyAt, restore = std::move(restore)] { applyAt(restore); }, [applyAt, apply] { applyAt(apply); },
                 name);
    applyAt(apply);
}

void Content::updateText(qint64 index, const QString& text)
{
    if (!tileOperationAllowed(index))
        return;
    const QString old = m_project->tiles.at(index).text;
    editTile(index, tr("text"), [text](Tile& t) { t.text = text; }, [old](Tile& t) { t.text = old; });
}

void Content::changeNotes(qint64 index, const QString& notes)
{
    if (!tileOperationAllowed(index))
        return;
    const std::optional<QString> old = m_project->tiles.at(index).notes;
    editTile(index, tr("notes"), [notes](Tile& t) { t.notes = notes; }, [old](Tile& t) { t.notes = old; });
}

void Content::setTags(qint64 index, const QStringList& tags)
{
    if (!tileOperationAllowed(index))
        return;
    const QStringList old = m_project->tiles.at(index).tags;
    editTile(index, tr("tags"), [tags](Tile& t) { t.tags = tags; }, [old](Tile& t) { t.tags = old; });
}

void Content::toggleStar(qint64 index)
{
    if (!tileOperationAllowed(index))
        return;
    const bool old = m_project->tiles.at(index).starred;
    editTile(index, tr("star"), [old](Tile& t) { t.starred = !old; }, [old](Tile& t) { t.starred = old; });
}

void Content::toggleDone(qint64 index)
{
    if (!tileOperationAllowed(index))
        return;
    const std::optional<bool> old = m_project->tiles.at(index).done;
    const bool flipped = !m_project->tiles.at(index).isDone();
    editTile(index, tr("done"), [flipped](Tile& t) { t.done = flipped; }, [old](Tile& t) { t.done = old; });
}

void Content::addTileAfter(qint64 index)
{
    if (!tileOperationAllowed(index))
        return;
    const qint64 at = index + 1;
    const Tile& source = m_project->tiles.at(index);
    Tile added;
    added.interviewId = source.interviewId;
    // Most often the same voice goes on: the user adds a tile to finish a sentence cut short.
    added.speaker = source.speaker;
    added.start = source.end.value_or(source.start);
    auto insert = [this, at, added] {
        if (!m_project || at > m_project->tiles.size())
            return;
        m_project->tiles.insert(at, added);
        notify([at](ContentDelegate& d) { d.tilesInserted({at}); });
    };
    registerUndo(
        [this, at] {
            if (!m_project || !validIndex(*m_project, at))
                return;
            m_project->tiles.removeAt(at);
            notify([at](ContentDelegate& d) { d.tilesRemoved({at}, false, false); });
        },
        insert, tr("new tile"));
    insert();
}

void Content::deleteTile(qint64 index)
{
    if (!tileOperationAllowed(index))
        return;
    Tile kept = m_project->tiles.at(index);
    auto remove = [this, index] {
        if (!m_project || !validIndex(*m_project, index))
            return;
        m_project->tiles.removeAt(index);
        notify([index](ContentDelegate& d) { d.tilesRemoved({index}, false, false); });
    };
    registerUndo(
        [this, index, kept = std::move(kept)] {
            if (!m_project || index > m_project->tiles.size())
                return;
            m_project->tiles.insert(index, kept);
            notify([index](ContentDelegate& d) { d.tilesInserted({index}); });
        },
        remove, tr("deletion"));
    remove();
}

void Content::mergeWithPrevious(qint64 index)
{
    if (index < 1 || !tileOperationAllowed(index))
        return;
    const Tile previous = m_project->tiles.at(index - 1);
    const Tile tile = m_project->tiles.at(index);
    Tile merged = previous;
    fold(merged, tile);
    auto merge = [this, index, merged] {
        if (!m_project || !validIndex(*m_project, index))
            return;
        m_project->tiles[index - 1] = merged;
        m_project->tiles.removeAt(index);
        notify([index](ContentDelegate& d) { d.tilesRemoved({index}, false, true); });
    };
    registerUndo(
        [this, index, previous, tile] {
            if (!m_project || !validIndex(*m_project, index - 1))
                return;
            m_project->tiles[index - 1] = previous;
            m_project->tiles.insert(index, tile);
            notify([index](ContentDelegate& d) { d.tilesInserted({index}); });
        },
        merge, tr("merge"));
    merge();
}

void Content::mergeTiles(const QList<qint64>& indexes)
{
    const QList<qint64> list = ascendingUnique(indexes);
    if (list.size() < 2 || !m_project || !m_undoManager)
        return;
    if (!validIndex(*m_project, list.first()) || !validIndex(*m_project, list.last()))
        return;
    // Tiles of one interview are contiguous, so the two ends decide for the whole selection.
    if (m_project->tiles.at(list.first()).interviewId != m_project->tiles.at(list.last()).interviewId) {
        Alerts::current().showAlert(tr("Can't merge…"), tr("All entries are not in the same interview !"), tr("OK"));
        return;
    }
    // Only the listed tiles are kept: undo puts them back around whatever was appended since
    // (a transcription may still be delivering tiles), instead of rolling the whole list back.
    QList<Tile> kept;
    kept.reserve(list.size());
    for (qint64 i : list)
        kept.append(m_project->tiles.at(i));

    // Folding each listed tile into the one listed before it, from the back, comes to this: the
    // texts joined by spaces, the present notes by line feeds, every tag once in first-seen
    // order, and the last tile's end. Built in one pass, so merging thousands of tiles does not
    // copy the growing text once per tile.
    Tile merged = kept.first();
    QStringList texts, notes;
    bool anyNotes = false;
    for (const Tile& t : std::as_const(kept)) {
        texts.append(t.text);
        if (t.notes) {
            notes.append(*t.notes);
            anyNotes = true;
        }
    }
    merged.text = texts.join(u' ');
    merged.notes = anyNotes ? std::optional<QString>(notes.join(u'\n')) : std::nullopt;
    merged.end = kept.last().end;
    QStringList tags;
    QSet<QString> seen;
    for (const Tile& t : std::as_const(kept)) {
        for (const QString& tag : t.tags) {
            if (!seen.contains(tag)) {
                seen.insert(tag);
                tags.append(tag);
            }
        }
    }
    merged.tags = tags;
    auto merge = [this, list, merged] {
        if (!m_project || !validIndex(*m_project, list.last()))
            return;
        m_project->tiles[list.first()] = merged;
        removeTiles(m_project->tiles, list.mid(1));
        notify([&](ContentDelegate& d) { d.tilesRemoved(list, true, false); });
    };
    registerUndo(
        [this, list, kept] {
            if (!m_project || !validIndex(*m_project, list.first()))
                return;
            m_project->tiles[list.first()] = kept.first();
            const QList<qint64> inserted = insertTiles(m_project->tiles, list.mid(1), kept.mid(1));
            notify([&](ContentDelegate& d) { d.tilesInserted(inserted); });
            notify([&](ContentDelegate& d) { d.tilesUpdated({list.first()}); });
        },
        merge, tr("merge"));
    merge();
}

void Content::deleteTiles(const QList<qint64>& indexes)
{
    if (!m_project || !m_undoManager)
        return;
    QList<qint64> removed;
    QList<Tile> kept;
    for (qint64 i : ascendingUnique(indexes)) {
        if (validIndex(*m_project, i)) {
            removed.append(i);
            kept.append(m_project->tiles.at(i));
        }
    }
    auto remove = [this, removed] {
        if (!m_project || (!removed.isEmpty() && !validIndex(*m_project, removed.last())))
            return;
        removeTiles(m_project->tiles, removed);
        // Observers hear of the tiles that actually left; an index past the end left nothing.
        if (!removed.isEmpty())
            notify([&](ContentDelegate& d) { d.tilesRemoved(removed, false, false); });
    };
    registerUndo(
        [this, removed, kept] {
            if (!m_project)
                return;
            const QList<qint64> inserted = insertTiles(m_project->tiles, removed, kept);
            if (!inserted.isEmpty())
                notify([&](ContentDelegate& d) { d.tilesInserted(inserted); });
        },
        remove, tr("deletion"));
    remove();
    qCInfo(lcDocument).noquote() << "CAN UNDO" << m_undoManager->canUndo();
}

void Content::addTagToTiles(const QList<qint64>& indexes, const QString& tag, const void* undoTarget)
{
    if (!m_project || !m_undoManager)
        return;
    for (qint64 i : indexes) {
        if (!validIndex(*m_project, i))
            return;
    }
    const QList<qint64> distinct = ascendingUnique(indexes);
    QList<Tile> kept;
    for (qint64 i : distinct)
        kept.append(m_project->tiles.at(i));
    auto tagAll = [this, indexes, tag, last = distinct.value(distinct.size() - 1, -1)] {
        if (!m_project || last >= m_project->tiles.size())
            return;
        for (qint64 i : indexes)
            m_project->tiles[i].tags.append(tag);
        edited();
    };
    m_undoManager->registerUndo(
        undoTarget ? undoTarget : this,
        [this, distinct, kept] {
            if (!m_project)
                return;
            for (qsizetype k = 0; k < distinct.size(); ++k) {
                if (validIndex(*m_project, distinct.at(k)))
                    m_project->tiles[distinct.at(k)] = kept.at(k);
            }
            edited();
        },
        tagAll);
    m_undoManager->setActionName(tr("tags"));
    tagAll();
}

void Content::retranscribeTiles(const QList<qint64>& indexes, const SegmentTranscriber& transcribe,
                                std::function<void(bool)> completion, std::function<void(const QString&)> failed)
{
    if (indexes.isEmpty() || !transcribe || !tileOperationAllowed(indexes.first()))
        return;
    const qint64 index = indexes.first();
    const Tile before = m_project->tiles.at(index);
    const Interview* interview = m_project->interviewOf(before);
    if (!interview || !before.end)
        return;

    std::weak_ptr<int> alive = m_alive;
    auto write = [this, alive, index, before, completion, failed](const SegmentResult& result) {
        if (alive.expired())
            return;
        // Nothing was changed when the span was sent, so a failure leaves nothing to take back.
        if (!result.text) {
            qCWarning(lcDocument).noquote() << "tile" << index << "could not be transcribed again:" << result.error;
            if (failed)
                failed(result.error);
            return;
        }
        // The span is heard again while the user goes on working; if the tile at that index is
        // no longer the one that was sent, the text belongs nowhere and must not land on another.
        if (!m_project || !validIndex(*m_project, index)) {
            qCWarning(lcDocument) << "NEW TEXT dropped: tile" << index << "is gone";
            if (completion)
                completion(false);
            return;
        }
        Tile& tile = m_project->tiles[index];
        if (tile.interviewId != before.interviewId || tile.start != before.start || tile.end != before.end) {
            qCWarning(lcDocument) << "NEW TEXT dropped: tile" << index << "has moved";
            if (completion)
                completion(false);
            return;
        }
        const QString heard = *result.text;
        const QString previous = tile.text;
        const auto setText = [this, index](const QString& text) {
            if (!m_project || !validIndex(*m_project, index))
                return;
            m_project->tiles[index].text = text;
            notifyUpdated(*this, index);
        };
        registerUndo([setText, previous] { setText(previous); }, [setText, heard] { setText(heard); },
                     tr("transcription"));
        tile.text = heard;
        notifyUpdated(*this, index);
        if (completion)
            completion(true);
    };
    auto deliver = [write](const SegmentResult& result) {
        if (result.text)
            qCInfo(lcContent).noquote() << "NEW TEXT" << *result.text;
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread())
            write(result);
        else
            QMetaObject::invokeMethod(app, [write, result] { write(result); }, Qt::QueuedConnection);
    };
    transcribe(*interview, before.start, *before.end, deliver);
}

void Content::appendSpeakers(const QList<Speaker>& speakers)
{
    if (!m_project || !m_project->lastID || speakers.isEmpty())
        return;
    for (Interview& interview : m_project->interviews) {
        if (interview.id != *m_project->lastID)
            continue;
        QList<Speaker> list = interview.speakerList();
        for (const Speaker& speaker : speakers) {
            if (!interview.speakerWithId(speaker.id))
                list.append(speaker);
        }
        interview.speakers = std::move(list);
        edited();
        return;
    }
}

void Content::appendTile(const Tile& tile)
{
    if (!m_project)
        return;
    QString text = tile.text;
    if (text.size() > 1) {
        if (text.front().isSpace())
            text.remove(0, 1);
        if (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
    }
    Tile stored = tile;
    stored.text = text;
    // A transcription always fills the newest interview.
    stored.interviewId = m_project->lastID;
    if (!stored.speaker)
        stored.speaker = speakerFromChannels(*m_project, stored);
    m_project->tiles.append(stored);
    edited();
}

} // namespace quorvel
