/*
 * Drives a board of tag columns plus a detail area for one picked tile. reloadData builds one
 * KanbanCollectionItem per tag and registers this controller as each column's delegate, so picks
 * arrive through tileSelected; viewDidLoad also registers it with the Content, whose tilesRemoved,
 * tilesInserted and tilesUpdated calls keep m_currentTileIndex on the same tile as the list
 * shifts. The star, notes and tag actions all go through Content and then read the tile again,
 * because the change can touch the tile list. setContent must come before viewDidLoad, and the
 * controller must already be owned by a shared_ptr, since viewDidLoad and reloadData call
 * shared_from_this.
 */
#include "workspace/KanbanViewController.h"

#include "document/Content.h"
#include "platform/Log.h"
#include "platform/UndoManager.h"
#include "workspace/KanbanCollectionItem.h"
#include "workspace/KanbanView.h"
#include "workspace/PlayerController.h"
#include "workspace/SharedPlayer.h"
#include "workspace/TableCellCommands.h"

#include <algorithm>

namespace quorvel {

namespace {

QString starSymbol(bool starred)
{
    return starred ? QStringLiteral("star.fill") : QStringLiteral("star");
}

} // namespace

KanbanViewController::KanbanViewController(KanbanView& view, Preferences* preferences)
    : m_view(view)
    , m_player(std::make_shared<PlayerController>(view.playerView(), preferences))
{
}

// Playback is paused only when this board's controls were the last to take the shared player;
// playback started from another window keeps running.
KanbanViewController::~KanbanViewController()
{
    // Audio the board loaded is not left playing once its controls are gone.
    SharedPlayer& shared = SharedPlayer::instance();
    if (shared.delegate() == m_player && shared.player() && shared.player()->isPlaying())
        m_player->togglePlay();
}

void KanbanViewController::viewDidLoad()
{
    // Without content the board gets no content notifications, and reloadData then leaves it with
    // no columns.
    if (m_content)
        m_content->delegates().add(shared_from_this());
    reloadData();
    m_view.setInterviewLabel(QString());
    m_player->setPlayerControlsVisible(false);
    // The handler is stored in m_player, which this controller owns, so a strong capture would
    // make a cycle that keeps the board alive.
    std::weak_ptr<KanbanViewController> self = weak_from_this();
    m_player->setPositionHandler([self](double seconds) {
        if (auto board = self.lock())
            board->showPlayerPosition(seconds);
    });
    // Starts with nothing picked, so currentTile is null and the tile controls are off.
    clearTileDetail();
}

// ---- Columns

qint64 KanbanViewController::numberOfItems() const
{
    // Checks the same conditions as reloadData, so once the board has loaded this count matches
    // the number of columns.
    return m_content && m_content->project() ? m_content->allTags().size() : 0;
}

void KanbanViewController::reloadData()
{
    // The items are dropped before their views are removed, so no item is left holding a column
    // view that no longer exists.
    m_columns.clear();
    m_view.removeColumns();
    if (!m_content || !m_content->project())
        return;
    const QStringList tags = m_content->allTags();
    m_columns.reserve(std::size_t(tags.size()));
    for (const QString& tag : tags) {
        // Views are added in tag order, so the columns appear left to right in the order of
        // allTags.
        auto column = std::make_shared<KanbanCollectionItem>(m_view.addColumn());
        column->configureColumn(m_content, tag);
        column->delegates().add(shared_from_this());
        m_columns.push_back(std::move(column));
    }
}

// Linear search. It returns null for a tag that has no column, for example a tag added after the
// board loaded, because the columns are fixed at load.
KanbanCollectionItem* KanbanViewController::columnOfTag(const QString& tag) const
{
    for (const auto& column : m_columns) {
        if (column->tag() == tag)
            return column.get();
    }
    return nullptr;
}

// ---- Detail area

const Tile* KanbanViewController::currentTile() const
{
    if (!m_currentTileIndex || !m_content || !m_content->project())
        return nullptr;
    const QList<Tile>& tiles = m_content->project()->tiles;
    // The stored index can outlast the tiles it pointed into, so one past the end also gives null.
    return *m_currentTileIndex < tiles.size() ? &tiles.at(*m_currentTileIndex) : nullptr;
}

void KanbanViewController::tileSelected(qint64 row, const QString& tag)
{
    // An out-of-range row is ignored and the previous selection and detail stay as they were.
    if (!m_content || !m_content->project() || row < 0 || row >= m_content->project()->tiles.size())
        return;
    // The controls act on the tile shown, whether or not it belongs to an interview.
    m_currentTileIndex = row;
    showTileDetail(row);
    // Snapshot used by completions until the next pick.
    m_tagsList = m_content->allTags();

    const Project& project = *m_content->project();
    const Tile& tile = project.tiles.at(row);
    // A tile without an interview clears the label and leaves the player as it was.
    const Interview* interview = project.interviewOf(tile);
    m_view.setInterviewLabel(interview ? interview->name : QString());
    if (interview)
        loadAudio(*interview, tile);

    // One selection at most across the board.
    for (const auto& column : m_columns) {
        if (column->tag() != tag)
            column->deselectAll();
    }
}

void KanbanViewController::loadAudio(const Interview& interview, const Tile& tile)
{
    SharedPlayer& shared = SharedPlayer::instance();
    // Set even when the interview has no audio, so showPlayerPosition names the interview that was
    // picked.
    shared.currentInterviewId = interview.id;
    AudioPlayer* player = shared.player();
    const bool playing = player && player->isPlaying();
    if (!interview.audioData) {
        m_player->setPlayerControlsVisible(false);
        if (playing)
            m_player->togglePlay();
        return;
    }
    // A pick is a new place to listen from: what was playing stops, as a new player would.
    if (playing)
        m_player->togglePlay();
    const bool loaded = m_player->loadInterviewAudio(interview, tile.start, m_content);
    // Read again because loading can replace the shared player.
    player = shared.player();
    // Uses the position the player reports rather than the requested start.
    m_view.setInterviewLabel(PlayerController::playerLabel(interview.name, player ? player->currentTime() : 0.0));
    if (loaded)
        m_view.playerView().setPlayButtonSymbol(QStringLiteral("play.fill"));
}

void KanbanViewController::showPlayerPosition(double seconds)
{
    // Unlike the document window, the board does not pick the tile being heard.
    const std::optional<qint64> id = SharedPlayer::instance().currentInterviewId;
    // Nothing is shown until a pick has set an interview id.
    if (!id || !m_content || !m_content->project())
        return;
    if (const Interview* interview = m_content->project()->interviewWithId(*id))
        m_view.setInterviewLabel(PlayerController::playerLabel(interview->name, seconds));
}

void KanbanViewController::showTileDetail(qint64 row)
{
    // Callers have already checked that row is in range.
    const Tile& tile = m_content->project()->tiles.at(row);
    // A tile without notes shows an empty field.
    m_view.setNotes(tile.notes.value_or(QString()));
    m_view.setStarSymbol(starSymbol(tile.starred));
    m_view.setTags(tile.tags);
    m_view.setTileControlsEnabled(true);
}

void KanbanViewController::clearTileDetail()
{
    // With the index gone, changeStar, changeNotes and changeTag do nothing until the next pick.
    m_currentTileIndex.reset();
    m_view.setNotes(QString());
    m_view.setStarSymbol(starSymbol(false));
    m_view.setTags({});
    m_view.setTileControlsEnabled(false);
}

void KanbanViewController::changeStar()
{
    if (!currentTile())
        return;
    // Copied first because the content notifications from toggleStar can move m_currentTileIndex,
    // and tile pointers may not survive the change.
    const qint64 row = *m_currentTileIndex;
    // The columns follow the change: the starred column lets the tile go when it loses its star.
    m_content->toggleStar(row);
    if (const Tile* tile = currentTile())
        m_view.setStarSymbol(starSymbol(tile->starred));
}

void KanbanViewController::changeNotes(const QString& notes)
{
    const Tile* tile = currentTile();
    // Leaving the field unchanged makes no undo step.
    if (!tile || tile->notes == notes)
        return;
    m_content->changeNotes(*m_currentTileIndex, notes);
}

void KanbanViewController::changeTag(const QStringList& tags)
{
    qCDebug(lcWorkspace).noquote() << "TAGS" << tags.join(u',');
    const Tile* tile = currentTile();
    if (!tile || tile->tags == tags)
        return;
    const qint64 row = *m_currentTileIndex;
    // The tag columns follow the change on their own.
    m_content->setTags(row, tags);
    // Emptying the tags of a starred tile on the board puts it back among the starred ones.
    tile = currentTile();
    // The starred column is shown this row directly; nothing happens if there is no column for the
    // empty tag.
    if (tile && tile->starred && tile->tags.isEmpty()) {
        if (KanbanCollectionItem* starred = columnOfTag(QString()))
            starred->setRowHidden(row, false);
    }
}

QStringList KanbanViewController::completions(const QString& substring) const
{
    if (m_tagsList)
        return TableCellCommands::completionsFrom(*m_tagsList, substring);
    // Before the first pick the current tags are read; without content the list is empty.
    return TableCellCommands::completionsFrom(m_content ? m_content->allTags() : QStringList{}, substring);
}

// ---- Dragging between columns

bool KanbanViewController::canMoveTile(const QString& fromTag, const QString& toTag) const
{
    // The target must be a tag other than the source that has a column. A move from the starred
    // column ("") to "a" passes; a move from "a" to "" is refused.
    return m_content && !toTag.isEmpty() && fromTag != toTag && columnOfTag(toTag);
}

bool KanbanViewController::moveTile(qint64 row, const QString& fromTag, const QString& toTag, bool keepSource)
{
    if (!canMoveTile(fromTag, toTag) || !m_content->project() || row < 0 || row >= m_content->project()->tiles.size())
        return false;
    const QStringList old = m_content->project()->tiles.at(row).tags;
    QStringList tags = old;
    // A tile dragged from the starred column has no tag to drop.
    if (!keepSource && !fromTag.isEmpty())
        tags.removeAll(fromTag);
    // Example: tags ["a","b"], moved from "a" to "b" without keepSource, gives ["b"]. If "b" is
    // already there with keepSource, the list is unchanged and false is returned with no undo
    // step.
    if (!tags.contains(toTag))
        tags.append(toTag);
    if (tags == old)
        return false;
    UndoManager* undo = m_content->undoManager();
    // The grouping makes the tag change a single undo step.
    if (undo)
        undo->beginGrouping();
    m_content->setTags(row, tags);
    if (undo)
        undo->endGrouping();
    // True only when Content actually applied the new tags.
    return m_content->project()->tiles.at(row).tags == tags;
}

// ---- ContentDelegate

void KanbanViewController::tilesRemoved(const QList<qint64>& indexes, bool keepFirst, bool selectPrevious)
{
    if (!m_currentTileIndex || indexes.isEmpty())
        return;
    // With keepFirst the first index survives (a merge), so only the rest count as gone.
    // binary_search and lower_bound need the indexes ascending.
    const QList<qint64> left = keepFirst ? indexes.mid(1) : indexes;
    const qint64 current = *m_currentTileIndex;
    if (std::binary_search(left.cbegin(), left.cend(), current)) {
        m_view.setInterviewLabel(QString());
        clearTileDetail();
        return;
    }
    // The tile moves down by the number of removed indexes below it. Example: removed [2,5], so 7
    // becomes 5 and 3 becomes 2.
    m_currentTileIndex = current - (std::lower_bound(left.cbegin(), left.cend(), current) - left.cbegin());
    // Example: keepFirst with [4,5,6] leaves [5,6]; a current 4 stays 4, equals merged and is
    // shown again. selectPrevious with [4] makes 3 the merged tile.
    const qint64 merged = selectPrevious ? indexes.first() - 1 : indexes.first();
    if ((keepFirst || selectPrevious) && *m_currentTileIndex == merged)
        showTileDetail(merged);
}

void KanbanViewController::tilesInserted(const QList<qint64>& indexes)
{
    if (!m_currentTileIndex || indexes.isEmpty())
        return;
    qint64 current = *m_currentTileIndex;
    // Indexes of the new list, ascending: each one at or above the tile pushes it down.
    for (qint64 index : indexes) {
        if (index <= current)
            ++current;
    }
    m_currentTileIndex = current;
    // Undoing a merge with the previous tile changes that tile back.
    if (current == indexes.first() - 1 && currentTile())
        showTileDetail(current);
}

void KanbanViewController::tilesUpdated(const QList<qint64>& indexes)
{
    // The detail is only refreshed when the picked tile is among the updated ones.
    if (m_currentTileIndex && indexes.contains(*m_currentTileIndex) && currentTile())
        showTileDetail(*m_currentTileIndex);
}

} // namespace quorvel
