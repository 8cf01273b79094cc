// The document window's logic for who speaks in each tile: the speaker commands, the speaker a
// row shows, and the speaker filter's choices.

#include "workspace/ViewController.h"

#include "platform/Log.h"
#include "platform/UndoManager.h"

#include <QHash>
#include <QMap>

namespace quorvel {

namespace {

std::optional<Speaker> speakerOfTile(const Project& project, const Tile& tile)
{
    if (!tile.speaker)
        return std::nullopt;
    const Interview* interview = project.interviewOf(tile);
    return interview ? interview->speakerWithId(*tile.speaker) : std::nullopt;
}

} // namespace

Content::TileFilter ViewController::currentFilter() const
{
    using Popup = ViewControllerView::Popup;
    return Content::TileFilter{popupChoice(Popup::Interviews), popupChoice(Popup::Categories),
                               popupChoice(Popup::Tags),       m_view.isStarFilterOn(),
                               m_view.isNotesFilterOn(),       m_btnCheck.doneFilter(),
                               m_view.selectedSpeaker()};
}

void ViewController::showSpeakerEntries(const QList<Content::SpeakerCount>& entries)
{
    const std::optional<Content::SpeakerChoice> kept = m_view.selectedSpeaker();
    m_view.setSpeakerEntries(entries);
    if (kept)
        m_view.selectSpeaker(kept);
}

std::optional<Speaker> ViewController::speakerCell(qint64 row) const
{
    if (!m_content || !m_content->project() || row < 0 || row >= m_content->project()->tiles.size())
        return std::nullopt;
    const Project& project = *m_content->project();
    return speakerOfTile(project, project.tiles.at(row));
}

QList<qint64> ViewController::speakerTargets() const
{
    // While the user types, the tile in the editor is the one meant, whatever else is selected.
    const qint64 edited = m_view.editedRow();
    return edited >= 0 ? QList<qint64>{edited} : m_view.selectedRows();
}

QList<Speaker> ViewController::speakersForCommands() const
{
    if (!m_content || !m_content->project())
        return {};
    const Project& project = *m_content->project();
    const QList<qint64> rows = speakerTargets();
    if (rows.isEmpty() || rows.first() < 0 || rows.first() >= project.tiles.size())
        return {};
    const Interview* interview = project.interviewOf(project.tiles.at(rows.first()));
    return interview ? interview->speakerList() : QList<Speaker>{};
}

void ViewController::assignSpeaker(int position)
{
    if (!m_content || !m_content->project() || !m_undoManager || position < 0)
        return;
    const Project& project = *m_content->project();
    const QList<qint64> rows = speakerTargets();
    qCInfo(lcWorkspace) << "speaker" << position << "on" << rows.size() << "tiles";
    if (position == 0) {
        m_content->setSpeaker(rows, std::nullopt, this);
        return;
    }
    // The position names a different speaker id in each interview: one change per id, grouped
    // into one step.
    QHash<qint64, std::optional<qint64>> idOfInterview;
    QMap<qint64, QList<qint64>> rowsOfId;
    for (qint64 row : rows) {
        if (row < 0 || row >= project.tiles.size())
            continue;
        const Tile& tile = project.tiles.at(row);
        if (!tile.interviewId)
            continue;
        auto known = idOfInterview.constFind(*tile.interviewId);
        if (known == idOfInterview.cend()) {
            const Interview* interview = project.interviewOf(tile);
            const QList<Speaker> speakers = interview ? interview->speakerList() : QList<Speaker>{};
            known = idOfInterview.insert(*tile.interviewId, position <= speakers.size()
                                                                 ? std::optional<qint64>(speakers.at(position - 1).id)
                                                                 : std::nullopt);
        }
        if (*known)
            rowsOfId[**known].append(row);
    }
    if (rowsOfId.isEmpty())
        return;
    m_undoManager->beginGrouping();
    for (auto it = rowsOfId.cbegin(); it != rowsOfId.cend(); ++it)
        m_content->setSpeaker(it.value(), it.key(), this);
    m_undoManager->endGrouping();
}

} // namespace quorvel
