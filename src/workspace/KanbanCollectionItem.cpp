#include "workspace/KanbanCollectionItem.h"

#include "document/Content.h"
#include "platform/Log.h"
#include "workspace/KanbanColumnView.h"

#include <algorithm>

namespace quorvel {

KanbanCollectionItem::KanbanCollectionItem(KanbanColumnView& view) : m_view(view) {}

KanbanCollectionItem::~KanbanCollectionItem() = default;

void KanbanCollectionItem::configureColumn(Content* content, const std::optional<QString>& tag)
{
    m_content = content;
    if (content)
        content->delegates().add(shared_from_this());
    // The tag is the participants' coding: debug level only.
    qCDebug(lcWorkspace).noquote() << "TAG" << tag.value_or(QString());
    m_tag = tag;

    const qint64 rows = numberOfRows();
    m_hidden.assign(std::size_t(rows), 0);
    m_shown = rows;
    if (content) {
        for (qint64 row : content->kanbanHiddenIndexes(tag)) {
            m_hidden[std::size_t(row)] = 1;
            --m_shown;
        }
    }
    updateHeader();
    m_view.reloadTable(shownRows());
    m_view.deselectAll();
}

QString KanbanCollectionItem::title() const
{
    if (!m_tag)
        return {};
    return m_tag->isEmpty() ? QStringLiteral("***") : *m_tag;
}

bool KanbanCollectionItem::belongs(const Tile& tile) const
{
    return !m_tag || Content::kanbanShows(tile, *m_tag);
}

qint64 KanbanCollectionItem::numberOfRows() const
{
    return m_content && m_content->project() ? m_content->project()->tiles.size() : 0;
}

bool KanbanCollectionItem::isRowHidden(qint64 row) const
{
    return row >= 0 && row < qint64(m_hidden.size()) && m_hidden[std::size_t(row)];
}

QList<qint64> KanbanCollectionItem::shownRows() const
{
    QList<qint64> rows;
    rows.reserve(m_shown);
    for (std::size_t i = 0; i < m_hidden.size(); ++i) {
        if (!m_hidden[i])
            rows.append(qint64(i));
    }
    return rows;
}

std::optional<KanbanCell> KanbanCollectionItem::cell(qint64 row) const
{
    if (!m_content || isRowHidden(row))
        return std::nullopt;
    return cellOf(*m_content, row);
}

std::optional<KanbanCell> KanbanCollectionItem::cellOf(const Content& content, qint64 row)
{
    if (!content.project() || row < 0 || row >= content.project()->tiles.size())
        return std::nullopt;
    const Project& project = *content.project();
    const Tile& tile = project.tiles.at(row);
    const Interview* interview = tile.speaker ? project.interviewOf(tile) : nullptr;
    return KanbanCell{tile.text, tile.isDone(), tile.starred,
                      interview ? interview->speakerWithId(*tile.speaker) : std::nullopt};
}

void KanbanCollectionItem::setRowHidden(qint64 row, bool hidden)
{
    if (row < 0 || row >= qint64(m_hidden.size()) || bool(m_hidden[std::size_t(row)]) == hidden)
        return;
    m_hidden[std::size_t(row)] = hidden;
    m_shown += hidden ? -1 : 1;
    m_view.setRowHidden(row, hidden);
    updateHeader();
}

void KanbanCollectionItem::updateHeader()
{
    m_view.setHeader(title(), m_shown);
}

void KanbanCollectionItem::deselectAll() { m_view.deselectAll(); }

// ---- Table actions

void KanbanCollectionItem::tableViewAction()
{
    qCDebug(lcWorkspace, "ACTION");
    const qint64 row = m_view.selectedRow();
    if (row < 0 || row >= numberOfRows())
        return;
    const QString tag = m_tag.value_or(QString());
    m_delegates.invoke([&](KanbanDelegate& d) { d.tileSelected(row, tag); });
}

void KanbanCollectionItem::tableViewDoubleAction()
{
    qCDebug(lcWorkspace, "DOUBLE ACTION");
    const qint64 row = m_view.selectedRow();
    // Without a selected row there is nothing to copy; the clipboard keeps what it holds.
    if (!m_content || row < 0 || row >= numberOfRows())
        return;
    m_content->copyTile(row);
}

void KanbanCollectionItem::updateTextFromTextField(qint64 row, const QString& text)
{
    if (m_content)
        m_content->updateText(row, text);
}

// ---- ContentDelegate

void KanbanCollectionItem::followChange(qint64 row)
{
    if (!m_content || !m_tag || row < 0 || row >= numberOfRows())
        return;
    const bool member = belongs(m_content->project()->tiles.at(row));
    if (!isStarredColumn())
        setRowHidden(row, !member);
    else if (!member)
        setRowHidden(row, true);
}

void KanbanCollectionItem::tilesRemoved(const QList<qint64>& indexes, bool keepFirst, bool selectPrevious)
{
    if (indexes.isEmpty())
        return;
    const qint64 first = indexes.first();
    const QList<qint64> left = keepFirst ? indexes.mid(1) : indexes;
    // Indexes of the old list, ascending: erase from the bottom so the others keep their place.
    for (auto it = left.crbegin(); it != left.crend(); ++it) {
        const qint64 row = *it;
        if (row < 0 || row >= qint64(m_hidden.size()))
            continue;
        if (!m_hidden[std::size_t(row)])
            --m_shown;
        m_hidden.erase(m_hidden.begin() + row);
    }
    m_view.removeRows(left);
    // The tile that took in the others changed in place.
    const qint64 merged = selectPrevious ? first - 1 : first;
    if (keepFirst || selectPrevious) {
        followChange(merged);
        m_view.reloadRows(merged, merged);
    }
    updateHeader();
}

void KanbanCollectionItem::tilesInserted(const QList<qint64>& indexes)
{
    if (indexes.isEmpty() || !m_content || !m_content->project())
        return;
    const QList<Tile>& tiles = m_content->project()->tiles;
    // Indexes of the new list, ascending: each lands where the rows before it already are. An
    // arriving tile (a deletion undone, a tile added) goes to the columns it belongs to.
    QList<qint64> shown;
    for (qint64 row : indexes) {
        if (row < 0 || row > qint64(m_hidden.size()) || row >= tiles.size())
            continue;
        const bool member = belongs(tiles.at(row));
        m_hidden.insert(m_hidden.begin() + row, char(!member));
        if (member) {
            ++m_shown;
            shown.append(row);
        }
    }
    m_view.insertRows(indexes);
    for (qint64 row : shown)
        m_view.setRowHidden(row, false);
    // Undoing a merge with the previous tile brings the tile before back to what it was.
    const qint64 before = indexes.first() - 1;
    if (before >= 0) {
        followChange(before);
        m_view.reloadRows(before, before);
    }
    updateHeader();
}

void KanbanCollectionItem::tilesUpdated(const QList<qint64>& indexes)
{
    for (qint64 row : indexes) {
        followChange(row);
        m_view.reloadRows(row, row);
    }
}

} // namespace quorvel
