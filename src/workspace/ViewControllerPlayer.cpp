// The document window's side of the shared audio player: loading the audio of the tile the user
// selects, and following the playback in the table.

#include "workspace/ViewController.h"

#include "platform/Log.h"
#include "workspace/PlayerController.h"
#include "workspace/SharedPlayer.h"

#include <cmath>

namespace quorvel {

void ViewController::loadTileAudio()
{
    const qint64 row = m_view.selectedRow();
    qCInfo(lcWorkspace) << row << "TABLE SELECT" << row;
    if (row < 0 || !m_content || !m_content->project() || row >= m_content->project()->tiles.size())
        return;
    const Project& project = *m_content->project();
    const Tile& tile = project.tiles.at(row);
    if (!tile.interviewId)
        return;
    SharedPlayer& shared = SharedPlayer::instance();
    shared.currentInterviewId = tile.interviewId;
    // While playing, the audio goes on: the follow step now looks for tiles of this interview.
    if (shared.player() && shared.player()->isPlaying())
        return;
    const Interview* interview = project.interviewWithId(*tile.interviewId);
    if (!interview)
        return;
    m_player->loadInterviewAudio(*interview, tile.start, m_content);
}

bool ViewController::loadAudioOfTile(qint64 row)
{
    if (row < 0 || !m_content || !m_content->project() || row >= m_content->project()->tiles.size())
        return false;
    const Project& project = *m_content->project();
    const Tile& tile = project.tiles.at(row);
    const Interview* interview = tile.interviewId ? project.interviewWithId(*tile.interviewId) : nullptr;
    if (!interview || !interview->audioData)
        return false;
    SharedPlayer& shared = SharedPlayer::instance();
    shared.currentInterviewId = tile.interviewId;
    if (shared.player() && shared.player()->isPlaying())
        m_player->togglePlay(); // asked for this tile: the other audio stops
    return m_player->loadInterviewAudio(*interview, tile.start, m_content);
}

void ViewController::playSelectedTile()
{
    const qint64 row = m_view.selectedRow();
    if (!loadAudioOfTile(row))
        return;
    const Tile& tile = m_content->project()->tiles.at(row);
    const double start = double(tile.start) / 100.0;
    if (tile.end)
        m_player->playSpan(start, double(*tile.end) / 100.0);
    else
        m_player->playFrom(start);
}

void ViewController::playFromTile(qint64 row)
{
    if (!m_content || !m_content->project() || row < 0 || row >= m_content->project()->tiles.size())
        return;
    if (!m_view.isEditing())
        m_view.selectRows({row});
    if (!loadAudioOfTile(row))
        return;
    m_player->playFrom(double(m_content->project()->tiles.at(row).start) / 100.0);
}

namespace {

bool hasAudio(const Interview* interview) { return interview && interview->audioData; }

} // namespace

bool ViewController::canPlaySelectedTile() const
{
    if (!m_content || !m_content->project())
        return false;
    const Project& project = *m_content->project();
    const qint64 row = m_view.selectedRow();
    return row >= 0 && row < project.tiles.size() && hasAudio(project.interviewOf(project.tiles.at(row)));
}

bool ViewController::canPlay() const
{
    return m_player->controlsShown() || canPlaySelectedTile();
}

void ViewController::refreshPlayerLabel()
{
    SharedPlayer& shared = SharedPlayer::instance();
    if (!shared.player() || shared.source() != m_content || !m_content || !m_content->project())
        return;
    const Project& project = *m_content->project();
    // The interview the label named: the selected tile's, else the one last chosen.
    const qint64 row = m_view.selectedRow();
    const Interview* interview = row >= 0 && row < project.tiles.size() ? project.interviewOf(project.tiles.at(row)) : nullptr;
    if (!interview && shared.currentInterviewId)
        interview = project.interviewWithId(*shared.currentInterviewId);
    if (interview)
        m_view.playerView().setPlayerLabel(PlayerController::playerLabel(interview->name, shared.player()->currentTime()));
}

void ViewController::followPlayback(double seconds)
{
    if (!m_content || !m_content->project())
        return;
    const Project& project = *m_content->project();
    const qint64 selected = m_view.selectedRow();
    if (selected >= 0 && selected < project.tiles.size()) {
        if (const Interview* interview = project.interviewOf(project.tiles.at(selected)))
            m_view.playerView().setPlayerLabel(PlayerController::playerLabel(interview->name, seconds));
    }

    const std::optional<qint64> interviewId = SharedPlayer::instance().currentInterviewId;
    if (!interviewId)
        return;
    // Truncated, with a margin for the binary form of decimal times: 12.34 s × 100 is 1233.99….
    const qint64 p = qint64(std::floor(seconds * 100 + 1e-6));
    const QList<Tile>& tiles = project.tiles;
    for (qint64 i = 0, n = tiles.size(); i < n; ++i) {
        const Tile& tile = tiles.at(i);
        if (tile.interviewId != interviewId || !tile.end || tile.start > p || p >= *tile.end)
            continue;
        // Moving the selection would close an open editor mid-word; and a row already selected
        // is left alone, so the user may scroll elsewhere until the next tile begins.
        if (m_view.isEditing() || m_view.selectedRows() == QList<qint64>{i})
            return;
        m_view.selectRows({i});
        m_view.scrollRowToVisible(i);
        return;
    }
}

} // namespace quorvel
