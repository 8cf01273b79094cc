#pragma once

#include "ui/DocumentWindow.h"
#include "ui/FilterBar.h"
#include "ui/TileTreeView.h"
#include "workspace/ViewControllerView.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QStackedWidget;
class QToolButton;
class QVariantAnimation;

namespace quorvel {

class CommandsCellDelegate;
class Content;
class HiddenRowsProxy;
class KanbanWindow;
class NewFileArea;
class PendingInterviewBar;
class PlaybackMenu;
class PlayerControls;
class SpeakerMenu;
class ProjectEditorDialog;
class TextCellDelegate;
class TileActions;
class TileTableModel;
class TranscriptionProgress;
class ViewController;
class WindowMemory;

// The document window: the tiles of the project in a table with filters, search, row commands
// and selection actions, and the display of a running transcription. The logic is ViewController's;
// this class is its widgets.
class WorkspaceWindow final : public DocumentWindow, public ViewControllerView {
    Q_OBJECT
public:
    explicit WorkspaceWindow(QWidget* parent = nullptr);
    ~WorkspaceWindow() override;

    void setRepresentedObject(std::shared_ptr<Content> content) override;
    void setDocument(Document* document) override;
    std::shared_ptr<Content> content() const { return m_content; }
    ViewController& controller() const { return *m_controller; }
    void projectReplaced() override;

    // Widgets and actions, for the tests that drive the window.
    TileTreeView* table() const { return m_tree; }
    HiddenRowsProxy* proxy() const { return m_proxy; }
    TileTableModel* tileModel() const { return m_model; }
    QComboBox* popup(Popup which) const;
    FilterBar* filterBar() const { return m_filterBar; }
    QToolButton* starButton() const { return m_filterBar->starButton(); }
    QToolButton* notesButton() const { return m_filterBar->notesButton(); }
    QToolButton* doneButton() const { return m_filterBar->doneButton(); }
    QLabel* countLabel() const { return m_filterBar->countLabel(); }
    QLineEdit* searchField() const { return m_searchField; }
    QLabel* searchCountLabel() const { return m_searchCount; }
    QAction* importAction() const { return m_importAction; }
    QAction* editorAction() const { return m_editorAction; }
    QAction* exportAction() const { return m_exportAction; }
    QAction* findAction() const { return m_findAction; }
    QAction* findNextAction() const { return m_findNextAction; }
    QAction* findPreviousAction() const { return m_findPreviousAction; }
    QAction* multiTagAction() const { return m_multiTagAction; }
    QAction* multiMergeAction() const { return m_multiMergeAction; }
    QAction* multiDeleteAction() const { return m_multiDeleteAction; }
    QAction* transcriptAgainAction() const { return m_transcriptAgainAction; }
    PlayerControls* playerControls() const { return m_playerControls; }
    PlaybackMenu* playbackMenu() const { return m_playbackMenu; }
    SpeakerMenu* speakerMenu() const { return m_speakerMenu; }
    TileActions* tileActions() const { return m_tileActions; }
    bool isNewFileAreaShown() const;
    bool isFilterBarShown() const;
    bool isProgressBarShown() const;
    bool isActivityShown() const;
    bool isRetranscribeOverlayShown() const;
    bool isSearchLoopIndicatorShown() const;
    double progressValue() const;
    TranscriptionProgress* transcriptionProgress() const { return m_transcriptionProgress; }
    PendingInterviewBar* pendingInterviewBar() const { return m_pendingBar; }
    // The tile indexes the table shows, in order.
    QList<qint64> shownRows() const;

    // ---- ViewControllerView
    void setFilterBarVisible(bool visible) override;
    void setNewFileAreaVisible(bool visible) override;
    PlayerView& playerView() override;
    void setProgressBarVisible(bool visible) override;
    void setProgressValue(double value) override;
    void setProgressText(const QString& text) override;
    void setActivityVisible(bool visible) override;
    void setRetranscribeOverlayVisible(bool visible) override;
    void setTranscriptionRunning(bool running) override;
    void setTranscriptionStopping(bool stopping) override;
    void showStatusMessage(const QString& text) override;
    void setPendingInterviewBar(const QString& text, bool canTranscribe) override;
    void showSearchLoopIndicator() override;
    void setSearchLoopIndicatorVisible(bool visible) override;
    void setPopupTitles(Popup popup, const QStringList& titles) override;
    std::optional<QString> selectedPopupTitle(Popup popup) const override;
    void selectPopupTitle(Popup popup, const QString& title) override;
    bool isStarFilterOn() const override;
    bool isNotesFilterOn() const override;
    void setDoneButtonSymbol(const QString& symbolName) override;
    void setCountLabel(const QString& text) override;
    QString searchText() const override;
    void setSearchCount(const QString& text) override;
    void reloadTable() override;
    void hiddenRowsChanged() override;
    void reloadRows(qint64 first, qint64 last, int columns) override;
    void reloadRowList(const QList<qint64>& rows, int columns) override;
    void insertRows(const QList<qint64>& rows, bool fade) override;
    void removeRows(const QList<qint64>& rows) override;
    QList<qint64> selectedRows() const override;
    qint64 selectedRow() const override;
    bool isEditing() const override;
    qint64 editedRow() const override;
    void setSpeakerEntries(const QList<Content::SpeakerCount>& entries) override;
    std::optional<Content::SpeakerChoice> selectedSpeaker() const override;
    void selectSpeaker(const std::optional<Content::SpeakerChoice>& choice) override;
    void selectRows(const QList<qint64>& rows) override;
    void selectAndCenterRow(qint64 row, bool animated) override;
    void scrollRowToVisible(qint64 row) override;
    void commitPendingEdit() override;
    // A command on the selection is about to act: the row the user is on comes into view first.
    void revealSelectedRow();

    bool isTranscribing() const override;
    void stopTranscription() override;

    // The new-interview dialog, while it is open.
    QDialog* newInterviewDialog() const { return m_dialog.data(); }
    // The board of this document, while it is open; opening it again raises it.
    QAction* boardAction() const { return m_boardAction; }
    KanbanWindow* board() const;
    void openBoard();
    // The project editor, while it is open.
    ProjectEditorDialog* projectEditor() const;
    // The export dialog, while it is open.
    QDialog* exportDialog() const { return m_exportDialog.data(); }

protected:
    // A running transcription is stopped (after asking) before the window closes.
    void closeEvent(QCloseEvent* event) override;
    void didUndo() override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pendingEditLost(const QString& typed);
    void buildToolbar();
    void buildMenus();
    void updateSelectionActions();
    void placeOverlays();
    QModelIndex proxyIndex(qint64 row, int column = 0) const;
    // From the toolbar, the menu, the first-interview area, or a file dropped on the window.
    void openNewInterviewDialog(const QString& presetFile = {});
    void openProjectEditor();
    void openExportDialog();

    std::shared_ptr<ViewController> m_controller;
    std::shared_ptr<Content> m_content;
    TileTableModel* m_model = nullptr;
    HiddenRowsProxy* m_proxy = nullptr;
    TileTreeView* m_tree = nullptr;
    TextCellDelegate* m_textDelegate = nullptr;
    CommandsCellDelegate* m_commandsDelegate = nullptr;
    QStackedWidget* m_stack = nullptr;
    NewFileArea* m_newFileArea = nullptr;
    QWidget* m_tablePage = nullptr;
    FilterBar* m_filterBar = nullptr;
    PlayerControls* m_playerControls = nullptr;
    PlaybackMenu* m_playbackMenu = nullptr;
    SpeakerMenu* m_speakerMenu = nullptr;
    QLineEdit* m_searchField = nullptr;
    QLabel* m_searchCount = nullptr;
    TranscriptionProgress* m_transcriptionProgress = nullptr;
    PendingInterviewBar* m_pendingBar = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QProgressBar* m_activity = nullptr;
    QWidget* m_retranscribeView = nullptr;
    QWidget* m_searchLoopView = nullptr;
    QVariantAnimation* m_loopFade = nullptr;
    QAction* m_importAction = nullptr;
    QAction* m_editorAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_boardAction = nullptr;
    QAction* m_findAction = nullptr;
    QAction* m_findNextAction = nullptr;
    QAction* m_findPreviousAction = nullptr;
    QAction* m_multiTagAction = nullptr;
    QAction* m_multiMergeAction = nullptr;
    QAction* m_multiDeleteAction = nullptr;
    QAction* m_transcriptAgainAction = nullptr;
    TileActions* m_tileActions = nullptr;
    std::unique_ptr<WindowMemory> m_memory;
    // The user chose to stop the transcription and close: the window closes when it has ended.
    bool m_closeAfterTranscription = false;
    // The user has already said to stop the transcription (quitting): closing asks no more.
    bool m_stopAgreed = false;
    bool m_transcriptionRunning = false;
    QPointer<QDialog> m_dialog;
    QPointer<KanbanWindow> m_board;
    QPointer<QDialog> m_editor; // the project editor
    QPointer<QDialog> m_exportDialog;
};

} // namespace quorvel
