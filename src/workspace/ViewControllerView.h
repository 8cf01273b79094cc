#pragma once

#include "document/Content.h"
#include "workspace/PlayerView.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// What the document window's logic needs from its widgets. Rows are tile indexes (the table's
// source model rows); which of them are shown is read back from ViewController::isRowHidden, so
// the window's filter proxy needs one call (reloadTable or hiddenRowsChanged) to follow a filter.
class ViewControllerView {
public:
    enum class Popup { Interviews, Categories, Tags };
    // Columns of the table: text, notes, commands.
    enum Column { TextColumn = 0, NotesColumn = 1, CommandsColumn = 2 };
    static constexpr int AllColumns = 0x7;                        // bit (1 << Column)
    static constexpr int TextAndNotes = (1 << TextColumn) | (1 << NotesColumn);
    static constexpr int CommandsOnly = 1 << CommandsColumn;

    virtual ~ViewControllerView() = default;

    // ---- Areas and indicators.
    virtual void setFilterBarVisible(bool visible) = 0;
    virtual void setNewFileAreaVisible(bool visible) = 0;        // the first-interview area
    // The window's player controls.
    virtual PlayerView& playerView() = 0;
    virtual void setProgressBarVisible(bool visible) = 0;
    virtual void setProgressValue(double value) = 0;             // 0.0 to 1.0
    // What the progress says beside its bar: "42 % · about 6 min left".
    virtual void setProgressText(const QString& text) { (void)text; }
    virtual void setActivityVisible(bool visible) = 0;           // indeterminate spinner, animated while shown
    virtual void setRetranscribeOverlayVisible(bool visible) = 0;
    // A transcription of the newest interview runs: the new-interview dialog must not open, since
    // closing it would remove the interview whose tiles are still arriving.
    virtual void setTranscriptionRunning(bool running) { (void)running; }
    // The user has stopped the transcription and the engine is ending its pass: the stop
    // button is disabled (the progress text says "stopping…").
    virtual void setTranscriptionStopping(bool stopping) { (void)stopping; }
    // The newest interview has no tile and nothing transcribes it: a bar says so ("<name> has no
    // transcript yet") with "Transcribe now" and "Remove interview". An empty text hides it;
    // without canTranscribe only the removal is offered.
    virtual void setPendingInterviewBar(const QString& text, bool canTranscribe)
    {
        (void)text;
        (void)canTranscribe;
    }
    // A passing message in the window's status line.
    virtual void showStatusMessage(const QString& text) { (void)text; }
    // Shows the wrap-around indicator; the window fades it out by itself after a moment.
    virtual void showSearchLoopIndicator() = 0;
    virtual void setSearchLoopIndicatorVisible(bool visible) = 0;

    // ---- Filter bar. Pop-ups are filled with titles and selected by title; selecting a title no
    // item has selects nothing. The first title of each list is the empty "no filter" item.
    virtual void setPopupTitles(Popup popup, const QStringList& titles) = 0;
    virtual std::optional<QString> selectedPopupTitle(Popup popup) const = 0;
    virtual void selectPopupTitle(Popup popup, const QString& title) = 0;
    // The speaker filter: its entries with their counts (the "no filter" entry comes first on its
    // own), and the choice; selecting a choice no entry has selects nothing.
    virtual void setSpeakerEntries(const QList<Content::SpeakerCount>& entries) { (void)entries; }
    virtual std::optional<Content::SpeakerChoice> selectedSpeaker() const { return std::nullopt; }
    virtual void selectSpeaker(const std::optional<Content::SpeakerChoice>& choice) { (void)choice; }
    virtual bool isStarFilterOn() const = 0;
    virtual bool isNotesFilterOn() const = 0;
    virtual void setDoneButtonSymbol(const QString& symbolName) = 0;
    virtual void setCountLabel(const QString& text) = 0;

    // ---- Search field.
    virtual QString searchText() const = 0;
    // Where the selection stands among the matches ("3 of 17", "No match"); empty: no search.
    virtual void setSearchCount(const QString& text) { (void)text; }

    // ---- Table. Reloading means the table asks the controller again for the row count, the
    // hidden rows and the cells. insertRows and removeRows come after the project changed: the
    // model announces the change with its begin and end calls back to back.
    virtual void reloadTable() = 0;
    virtual void hiddenRowsChanged() = 0;
    virtual void reloadRows(qint64 first, qint64 last, int columns) = 0; // inclusive range
    virtual void reloadRowList(const QList<qint64>& rows, int columns) = 0;
    virtual void insertRows(const QList<qint64>& rows, bool fade) = 0;   // indexes in the new list, ascending
    virtual void removeRows(const QList<qint64>& rows) = 0;              // indexes in the old list, ascending
    virtual QList<qint64> selectedRows() const = 0;                      // ascending
    // The row the user selected last (the table's current row when it is selected); -1 for none.
    virtual qint64 selectedRow() const
    {
        const QList<qint64> rows = selectedRows();
        return rows.isEmpty() ? -1 : rows.first();
    }
    // A tile's text or notes are being edited: moving the selection would close the editor.
    virtual bool isEditing() const { return false; }
    // The tile whose text or notes are being edited; -1 when none is.
    virtual qint64 editedRow() const { return -1; }
    virtual void selectRows(const QList<qint64>& rows) = 0;              // replaces the selection
    // Selects only that row and scrolls so its middle is at the middle of the table.
    virtual void selectAndCenterRow(qint64 row, bool animated) = 0;
    virtual void scrollRowToVisible(qint64 row) = 0;
    // Ends any text editing in the window so the field commits its pending edit.
    virtual void commitPendingEdit() = 0;
};

} // namespace quorvel
