#pragma once

#include "document/Content.h"
#include "document/ContentDelegate.h"
#include "transcription/ProgressEstimate.h"
#include "transcription/TranscriptDelegate.h"
#include "workspace/Btn3states.h"
#include "workspace/HiddenReplayReport.h"
#include "workspace/ViewControllerView.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class PlayerController;
class Document;
class Preferences;
class Transcript;
class UndoManager;

// A span of a cell's text to mark as a search match.
struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// What the text and notes cells of a row show.
struct TextCellData {
    QString text;
    QList<TextRange> marks;
    bool dimmed = false; // the tile is done: drawn in light grey
};

// What the table sets on a row's commands cell when it configures it.
struct CommandsCellConfig {
    std::optional<QString> boxTitle; // none: leave the title as it was
    bool mergeEnabled = false;
};

// The logic of the document window: the tile table and its filter, the search, the selection
// actions and the display of a transcription. Create it with std::make_shared (the Content holds
// its observers weakly). Main thread only, except the TranscriptDelegate calls.
class ViewController final : public ContentDelegate,
                             public TranscriptDelegate,
                             public std::enable_shared_from_this<ViewController> {
    Q_DECLARE_TR_FUNCTIONS(ViewController)

public:
    ViewController(ViewControllerView& view, Preferences* preferences = nullptr);
    ~ViewController() override;

    // ---- Lifecycle.
    void viewDidLoad();
    // Attaches to the document's content; the undo manager is the window's.
    void setRepresentedObject(Content* content, UndoManager* undoManager);
    Content* content() const { return m_content; }
    Transcript* transcript() const { return m_transcript.get(); }
    // What the new-interview dialog calls when it closes with an interview added.
    void interviewDialogFinished(Content* content);
    // Replaces the transcriber of transcriptAgain (the speech engine by default).
    void setSegmentTranscriber(Content::SegmentTranscriber transcriber) { m_segmentTranscriber = std::move(transcriber); }

    // ---- Filter and table.
    void reloadFilterPopups();
    // The user changed a filter choice: a pending edit is stored, the filter runs, and the
    // selected tiles that stay shown stay selected.
    void filterTiles();
    void doneButtonClicked(); // cycles the done button, then filters
    const Btn3states& doneButton() const { return m_btnCheck; }
    void updateCountLabel();
    void refreshTable();
    qint64 numberOfRows();
    bool isRowHidden(qint64 row) const;
    std::optional<TextCellData> textCell(qint64 row) const;
    // The speaker a row shows at its start; none when its tile has none.
    std::optional<Speaker> speakerCell(qint64 row) const;
    std::optional<TextCellData> notesCell(qint64 row) const;
    std::optional<CommandsCellConfig> commandsCell(qint64 row) const;
    // Match ranges of the search (a case-insensitive expression, diacritics ignored) in text.
    static QList<TextRange> highlightMatches(const QString& text, const QString& search);
    void showActivity(bool on);

    // ---- Search.
    void searchInTiles();
    void searchInTilesNext();
    void searchInTilesPrevious();
    const QList<qint64>& searchedItems() const { return m_searchedItems; }
    // The table's selection changed: the search count follows it.
    void selectionChanged();

    // ---- Row edits and selection actions.
    void updateTextFromTextField(qint64 row, const QString& text);
    void updateNotesFromTextField(qint64 row, const QString& notes);
    // The document's last tag (Content::lastTag), shared by its windows; absent without a document.
    const std::optional<QString>& lastTag() const;
    // From the start of a transcription job until its end or cancellation.
    bool isTranscribing() const { return m_transcribing; }
    // Stops the running transcription of an interview's audio: the tiles it has delivered stay
    // in the project with the interview and its audio. Nothing happens when none runs.
    void cancelTranscription();
    void multiTag();
    // Tags the selected tiles with `tag`, which becomes the last tag of the window: one undo step.
    void multiTagWith(const QString& tag);
    // Stars the selected tiles, or unstars them when all are starred already: one undo step.
    void starSelection();
    // Marks the selected tiles done, or not done when all are done already; nothing is copied.
    void markSelectionDone();
    // The row commands, from the keyboard: a pending text edit is committed first.
    void copyTile(qint64 row);
    void addTileAfter(qint64 row);
    // Only where the row's merge command is offered (the row before is shown and of the same
    // interview).
    void mergeWithPrevious(qint64 row);
    void multiMerge();
    // Gives the tile being edited, or else the selected tiles, the speaker at that position (from
    // 1) of their interview's list; 0 clears it. A tile whose interview has fewer speakers keeps
    // its own. One undo step; the editor stays open with what is typed in it.
    void assignSpeaker(int position);
    // The speakers the commands would give the tile being edited or the first selected tile.
    QList<Speaker> speakersForCommands() const;
    void multiDelete();
    void transcriptAgain();
    // The rows of a selection tagging were taken back or tagged again: redraw their tags.
    void tilesReplayed(const QList<qint64>& rows);

    // ---- An interview left without a transcript (the window closed or the transcription was
    // stopped before its first tile). The bar follows the project on its own; these are its
    // buttons.
    void refreshPendingInterview();
    // "Transcribe now": the interview's stored audio with its stored model and language (another
    // available model when its own is gone), or its Word text.
    void transcribePendingInterview();
    // "Remove interview": asks first; one undo step puts it back.
    void removePendingInterview();

    // ---- Audio player (the shared one, through the window's own controls).
    PlayerController& player() const { return *m_player; }
    // The user changed the table's selection (selections made here do not call it).
    void tableViewSelectionIsChanging() { loadTileAudio(); }
    void loadTileAudio();
    // Plays the selected tile from its start to its end, then pauses.
    void playSelectedTile();
    // Selects the row and plays its tile from its start (a click on its timecode).
    void playFromTile(qint64 row);
    // The timer's step after the slider moved: the label, and the tile being heard selected.
    void followPlayback(double seconds);
    // Play/Pause, the skips and the speeds have something to act on: the controls show a player,
    // or the selected tile's interview has audio that Play would load.
    bool canPlay() const;
    // "Play This Tile": the selected tile's interview has audio.
    bool canPlaySelectedTile() const;
    // The label names the interview by its present name (after a rename in the editor).
    void refreshPlayerLabel();

    // ---- Project editor and project fields.
    // The owning document, whose untitled name the editor may replace.
    void setDocument(Document* document) { m_document = document; }
    // The editor closed: the pop-ups, the filter and the table follow what it changed, and an
    // untitled document takes the project's name.
    void editorClosed(bool saved);
    // The project was put back whole (an undo step of the editor): nothing told the observers.
    void projectReplaced();
    void changeProjectClient(const QString& text);
    void changeProjectName(const QString& text);
    // An empty text is stored as an empty phase, not as none.
    void changeProjectPhase(const QString& text);

    // ---- ContentDelegate.
    void tilesRemoved(const QList<qint64>& indexes, bool keepFirst, bool selectPrevious) override;
    void tilesInserted(const QList<qint64>& indexes) override;
    void tilesUpdated(const QList<qint64>& indexes) override;
    void lastTagPosted(const QString& tag) override;

    // ---- TranscriptDelegate: callable from any thread; the work runs on the main thread.
    void startTranscript() override;
    void newTile(const Tile& tile, double progress) override;
    void newSpeakers(const QList<Speaker>& speakers) override;
    void finishTranscript() override;
    void cancelTranscript() override;

private:
    void showProjectAreas();
    // The choices of the filter bar.
    Content::TileFilter currentFilter() const;
    // The speaker filter's entries after its counts changed; the choice stays where it can.
    void showSpeakerEntries(const QList<Content::SpeakerCount>& entries);
    // What the speaker commands act on: the tile being edited, or the selected tiles.
    QList<qint64> speakerTargets() const;
    void updateSearchCount();
    QString popupChoice(ViewControllerView::Popup popup) const;
    void onMainThread(std::function<void(ViewController&)> work);
    void stopTranscriptDisplay();
    // "42 % · about 6 min left"; "42 % · stopping…" once the user has stopped it.
    QString progressText() const;
    // Starts the job on an interview of the project: its audio, or its Word text.
    void startTranscription(const Interview& interview);
    void setTranscribing(bool running);
    const QList<qint64>* hiddenList() const;
    // Computes the hidden list from the filter choices, stores it and reloads the table.
    void applyFilter();
    // Loads the audio of the tile's interview whatever is playing; false without a player.
    bool loadAudioOfTile(qint64 row);
    void changeProjectField(const std::function<void(Project&)>& change);
    // An undo or a redo changed (or removed) tiles: those the filter hides go into the message
    // the window shows once the step has run.
    void noteReplayed(const QList<qint64>& changed, const QList<qint64>& removed);
    // Turns a flag on for the selected tiles, or off for all when all have it.
    void setOnSelection(bool (*isOn)(const Tile&), void (Content::*toggle)(qint64));

    ViewControllerView& m_view;
    Preferences* m_preferences;
    Content* m_content = nullptr;
    Document* m_document = nullptr;
    UndoManager* m_undoManager = nullptr;
    std::unique_ptr<Transcript> m_transcript;
    std::shared_ptr<PlayerController> m_player;
    Content::SegmentTranscriber m_segmentTranscriber;
    Btn3states m_btnCheck;
    QList<qint64> m_searchedItems;
    bool m_searching = false; // the last search had a text to look for
    bool m_transcribing = false;
    bool m_stopRequested = false;
    // The running transcription is of an interview the project kept before ("Transcribe now"):
    // a failure leaves it in place rather than removing it with its audio.
    bool m_keepInterviewOnCancel = false;
    ProgressEstimate m_estimate;
    HiddenReplayReport m_replayReport;
    // Where isRowHidden found its last row in the hidden list (see there).
    mutable qsizetype m_hiddenCursor = 0;
};

} // namespace quorvel
