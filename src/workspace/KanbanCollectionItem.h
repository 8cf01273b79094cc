#pragma once

#include "document/ContentDelegate.h"
#include "document/Interview.h"
#include "document/MulticastDelegate.h"
#include "workspace/KanbanDelegate.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

class Content;
class KanbanColumnView;
struct Tile;

// What a board card shows of its tile: the text as the main list draws it (no search marks on
// the board), grey when done, on a faint accent background when starred.
struct KanbanCell {
    QString text;
    bool dimmed = false;
    bool starred = false;
    std::optional<Speaker> speaker; // shown at the start of the card
    friend bool operator==(const KanbanCell&, const KanbanCell&) = default;
};

// One column of the board: every tile of the project as a row (row = tile index), the rows of
// tiles without the column's tag hidden. The hidden list is the column's own; the document
// window's filter never sees it. Create it with std::make_shared (the Content holds its
// observers weakly). Main thread only.
class KanbanCollectionItem final : public ContentDelegate,
                                   public std::enable_shared_from_this<KanbanCollectionItem> {
public:
    explicit KanbanCollectionItem(KanbanColumnView& view);
    ~KanbanCollectionItem() override;

    // Observes the content and shows the tiles of the tag; the empty tag is the column of
    // starred tiles without tags, no tag at all shows every tile.
    void configureColumn(Content* content, const std::optional<QString>& tag);

    MulticastDelegate<KanbanDelegate>& delegates() { return m_delegates; }
    const std::optional<QString>& tag() const { return m_tag; }
    // The header text: the tag, or "***" for the empty tag.
    QString title() const;
    bool isStarredColumn() const { return m_tag && m_tag->isEmpty(); }
    // Whether the tile belongs here by its tags and star.
    bool belongs(const Tile& tile) const;

    qint64 numberOfRows() const;
    bool isRowHidden(qint64 row) const;
    qint64 shownCount() const { return m_shown; }
    QList<qint64> shownRows() const;
    // What the row shows; nothing for a hidden row or one outside the tiles.
    std::optional<KanbanCell> cell(qint64 row) const;
    static std::optional<KanbanCell> cellOf(const Content& content, qint64 row);
    // The board shows or hides a row after its own edits (star, tags, a drag).
    void setRowHidden(qint64 row, bool hidden);

    // Another column's tile was picked: one selection at most across the board.
    void deselectAll();

    // ---- Table actions.
    void tableViewAction();       // single click: tells the observers which tile was picked
    void tableViewDoubleAction(); // double click: copies the selected tile
    void updateTextFromTextField(qint64 row, const QString& text);

    // ---- ContentDelegate.
    void tilesRemoved(const QList<qint64>& indexes, bool keepFirst, bool selectPrevious) override;
    void tilesInserted(const QList<qint64>& indexes) override;
    void tilesUpdated(const QList<qint64>& indexes) override;

private:
    // A tile changed in place: it leaves a tag column whose tag it lost and joins one whose tag
    // it gained. The starred column only lets tiles go while it is open; new ones appear when
    // the board opens again.
    void followChange(qint64 row);
    void updateHeader();

    KanbanColumnView& m_view;
    MulticastDelegate<KanbanDelegate> m_delegates;
    Content* m_content = nullptr;
    std::optional<QString> m_tag;
    std::vector<char> m_hidden; // one flag per row
    qint64 m_shown = 0;
};

} // namespace quorvel
