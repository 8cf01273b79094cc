#pragma once

#include <QKeySequence>
#include <QObject>

#include <optional>

class QAction;
class QMenu;

namespace quorvel {

class WorkspaceWindow;

// The document window's commands on the tile the user is on, so a researcher can correct and code
// a transcript without the mouse: edit the text (F2, or Return in the table), the notes (Shift+F2,
// or Tab from the text) and the tags, star, mark done, copy, add a tile after, merge with the
// previous tile, and tag the selection with any tag through a prompt. The row's command buttons
// name the same shortcuts in their tooltips.
class TileActions final : public QObject {
    Q_OBJECT
public:
    explicit TileActions(WorkspaceWindow& window);

    // Puts the commands into the window's Tiles menu.
    void addTo(QMenu* menu);
    // Enabled states follow the selection.
    void updateEnabled();

    QAction* editText() const { return m_editText; }
    QAction* editNotes() const { return m_editNotes; }
    QAction* editTags() const { return m_editTags; }
    QAction* star() const { return m_star; }
    QAction* markDone() const { return m_markDone; }
    QAction* copyTile() const { return m_copyTile; }
    QAction* addAfter() const { return m_addAfter; }
    QAction* mergePrevious() const { return m_mergePrevious; }
    QAction* tagWith() const { return m_tagWith; }

private:
    QAction* make(const QString& name, const QString& text, const QKeySequence& key, void (TileActions::*slot)());
    // The first selected tile; none without a selection.
    std::optional<qint64> currentRow() const;
    void edit(int column);
    void openEditor(qint64 row, int column);
    void onEditText() { edit(0); }
    void onEditNotes() { edit(1); }
    void onEditTags() { edit(2); }
    void onStar();
    void onMarkDone();
    void onCopyTile();
    void onAddAfter();
    void onMergePrevious();
    void onTagWith();

    WorkspaceWindow& m_window;
    QAction* m_editText = nullptr;
    QAction* m_editNotes = nullptr;
    QAction* m_editTags = nullptr;
    QAction* m_star = nullptr;
    QAction* m_markDone = nullptr;
    QAction* m_copyTile = nullptr;
    QAction* m_addAfter = nullptr;
    QAction* m_mergePrevious = nullptr;
    QAction* m_tagWith = nullptr;
};

} // namespace quorvel
