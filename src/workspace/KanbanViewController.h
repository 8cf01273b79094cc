#pragma once

#include "document/ContentDelegate.h"
#include "document/Tile.h"
#include "workspace/KanbanDelegate.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

class Content;
class KanbanCollectionItem;
class KanbanView;
struct Interview;
class PlayerController;
class Preferences;

// The board: one column per tag of the project — the starred tiles without tags first, then
// every tag in ascending order — and a detail area for the tile last picked in any column. The
// columns are fixed when the board loads. Create it with std::make_shared (columns and the
// Content hold it weakly). Main thread only.
class KanbanViewController final : public KanbanDelegate,
                                   public ContentDelegate,
                                   public std::enable_shared_from_this<KanbanViewController> {
public:
    // Without preferences, the player reads the application's standard store.
    explicit KanbanViewController(KanbanView& view, Preferences* preferences = nullptr);
    ~KanbanViewController() override;

    // The document's content, given before the board loads.
    void setContent(Content* content) { m_content = content; }
    Content* content() const { return m_content; }
    void viewDidLoad();

    // ---- Columns: "" first, then every tag of the project in ascending order.
    qint64 numberOfItems() const;
    const std::vector<std::shared_ptr<KanbanCollectionItem>>& columns() const { return m_columns; }
    KanbanCollectionItem* columnOfTag(const QString& tag) const;

    // ---- The selected tile and its detail area. None until a tile is picked, and again once
    // that tile leaves the project; the star, notes and tag controls are then off.
    std::optional<qint64> currentTileIndex() const { return m_currentTileIndex; }
    // The project's tags as of the last pick, for completion; none before the first pick.
    const std::optional<QStringList>& tagsList() const { return m_tagsList; }
    void changeStar();
    void changeNotes(const QString& notes);
    void changeTag(const QStringList& tags);
    // An empty entry (so the field does not complete on its own), then every tag that contains
    // the typed text, ignoring case, in the order of tagsList.
    QStringList completions(const QString& substring) const;

    // ---- The board's player controls over the shared player. A pick positions it one second
    // before the tile; the interview label follows the position, the columns do not follow the
    // audio.
    PlayerController& player() const { return *m_player; }

    // ---- Dragging a tile from one column to another: the tile leaves the source column's tag
    // and takes the target's (keepSource keeps both), as one undo step. The starred column
    // takes no tile: it is defined by having no tag.
    bool canMoveTile(const QString& fromTag, const QString& toTag) const;
    bool moveTile(qint64 row, const QString& fromTag, const QString& toTag, bool keepSource);

    // ---- KanbanDelegate.
    void tileSelected(qint64 row, const QString& tag) override;

    // ---- ContentDelegate: the selected tile is followed as others come and go.
    void tilesRemoved(const QList<qint64>& indexes, bool keepFirst, bool selectPrevious) override;
    void tilesInserted(const QList<qint64>& indexes) override;
    void tilesUpdated(const QList<qint64>& indexes) override;

private:
    void reloadData();
    void showTileDetail(qint64 row);
    void clearTileDetail();
    const Tile* currentTile() const;
    void loadAudio(const Interview& interview, const Tile& tile);
    void showPlayerPosition(double seconds);

    KanbanView& m_view;
    std::shared_ptr<PlayerController> m_player;
    Content* m_content = nullptr;
    std::vector<std::shared_ptr<KanbanCollectionItem>> m_columns;
    std::optional<qint64> m_currentTileIndex;
    std::optional<QStringList> m_tagsList;
};

} // namespace quorvel
