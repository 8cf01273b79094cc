#pragma once

#include "workspace/KanbanView.h"

#include <QWidget>

#include <deque>
#include <memory>

class QAction;
class QLabel;
class QMimeData;
class QScrollArea;
class QToolButton;

namespace quorvel {

class Content;
class GrowingTextEdit;
class KanbanColumnWidget;
class KanbanTileModel;
class KanbanViewController;
class PlayerControls;
class TagField;

// The board of a document: one column per tag side by side, scrolling sideways, and below them
// the detail area of the picked tile (its interview, the player, star, notes and tags). The logic is
// KanbanViewController's; this class is its widgets.
class KanbanWindow final : public QWidget, public KanbanView {
    Q_OBJECT
public:
    // A window of its own; with a parent it closes with the parent.
    explicit KanbanWindow(std::shared_ptr<Content> content, QWidget* parent = nullptr);
    ~KanbanWindow() override;

    KanbanViewController& controller() const { return *m_controller; }
    // The document window's commands that work here too (undo, redo).
    void addDocumentActions(const QList<QAction*>& actions);

    // Widgets and actions, for the tests that drive the window.
    QList<KanbanColumnWidget*> columns() const;
    KanbanColumnWidget* columnOfTag(const QString& tag) const;
    QScrollArea* columnsArea() const { return m_scroll; }
    QLabel* interviewLabel() const { return m_interviewLabel; }
    QToolButton* starButton() const { return m_starButton; }
    QString starSymbol() const { return m_starSymbol; }
    GrowingTextEdit* notesField() const { return m_notes; }
    TagField* tagField() const { return m_tagField; }
    QAction* starAction() const { return m_starAction; }
    QAction* copyAction() const { return m_copyAction; }
    PlayerControls* playerControls() const { return m_playerControls; }
    QAction* playPauseAction() const { return m_playPause; }
    // What a card dragged out of the column of `tag` carries.
    QMimeData* dragPayload(qint64 row, const QString& tag) const;

    // ---- KanbanView
    void removeColumns() override;
    KanbanColumnView& addColumn() override;
    void setInterviewLabel(const QString& text) override;
    void setNotes(const QString& notes) override;
    void setStarSymbol(const QString& symbolName) override;
    void setTags(const QStringList& tags) override;
    void setTileControlsEnabled(bool enabled) override;
    PlayerView& playerView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildDetailArea();
    void commitNotes();
    void addPlayerActions();
    void connectDrops(KanbanColumnWidget* column);
    // The tile index and source tag of a card dragged from this board; none for anything else.
    std::optional<std::pair<qint64, QString>> decodePayload(const QMimeData* payload) const;

    std::shared_ptr<Content> m_content;
    KanbanTileModel* m_tiles;
    std::shared_ptr<KanbanViewController> m_controller;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_columnsHost = nullptr;
    std::deque<KanbanColumnWidget*> m_columns;
    QLabel* m_interviewLabel = nullptr;
    PlayerControls* m_playerControls = nullptr;
    QAction* m_playPause = nullptr;
    QToolButton* m_starButton = nullptr;
    GrowingTextEdit* m_notes = nullptr;
    TagField* m_tagField = nullptr;
    QAction* m_starAction = nullptr;
    QAction* m_copyAction = nullptr;
    QString m_starSymbol;
    QString m_shownNotes;
    QStringList m_shownTags;
};

} // namespace quorvel
