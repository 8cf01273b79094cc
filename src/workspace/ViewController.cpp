/*
 * Connects a document's Content to its window's view. setRepresentedObject or
 * interviewDialogFinished attaches the content and registers the controller as its delegate, and
 * viewDidLoad must run first because it creates the Transcript. The table asks for each row
 * through numberOfRows, isRowHidden and the cell methods, which read the project's sorted hidden
 * list (indexesToFilter). Commands from the window go to Content, which reports back through
 * tilesRemoved, tilesInserted and tilesUpdated; these renumber the hidden list and redraw rows.
 * Transcript callbacks are queued onto the main thread through onMainThread, and each closure
 * checks that the controller is still alive.
 */
#include "workspace/ViewController.h"

#include "platform/Alerts.h"
#include "workspace/SearchCount.h"

#include "document/Document.h"
#include "platform/ContentLog.h"
#include "platform/Log.h"
#include "platform/UndoManager.h"
#include "transcription/Transcript.h"
#include "workspace/PlayerController.h"
#include "workspace/SharedPlayer.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace quorvel {

namespace {

using Popup = ViewControllerView::Popup;

// The row's time range reads like the timecode beside it and the player's label: 00:01:05.
QString clockTime(qint64 hundredths)
{
    // Integer division drops the hundredths before the conversion: 6599 hundredths becomes 65,
    // then 65.0 seconds.
    return PlayerController::formatPlayerTime(double(hundredths / 100));
}

bool containsSorted(const QList<qint64>& list, qint64 value)
{
    // Needs the list sorted in ascending order, as the hidden lists are.
    return std::binary_search(list.cbegin(), list.cend(), value);
}

// The hidden list after the listed tiles left: they drop out, and the entries after them move up
// by the number of tiles that really left before them.
QList<qint64> renumberAfterRemoval(const QList<qint64>& hidden, const QList<qint64>& listed, const QList<qint64>& left)
{
    QList<qint64> out;
    out.reserve(hidden.size());
    for (qint64 h : hidden) {
        if (containsSorted(listed, h))
            continue;
        // Counts the entries of `left` below h. Example: hidden {2,5,9}, listed {5}, left {3,5}: 2
        // stays 2, 5 is dropped, and 9 becomes 7. With a kept first tile, `listed` has one entry
        // more than `left`, so that tile drops out of the list without shifting anything.
        const auto before = std::lower_bound(left.cbegin(), left.cend(), h) - left.cbegin();
        out.append(h - before);
    }
    return out;
}

// The hidden list after tiles arrived at `inserted` (indexes in the new list): the entries move
// down past them. The new tiles themselves are shown: they were just added or brought back and
// are selected.
QList<qint64> renumberAfterInsertion(const QList<qint64>& hidden, const QList<qint64>& inserted)
{
    QList<qint64> out;
    out.reserve(hidden.size());
    qsizetype k = 0;
    for (qint64 h : hidden) {
        // k counts the inserted tiles at or before h once h is shifted by k. Example: hidden
        // {2,5}, inserted {3}: 2 stays 2 and 5 becomes 6. With inserted {2}, hidden 2 becomes 3.
        // `inserted` must be sorted in ascending order.
        while (k < inserted.size() && inserted.at(k) <= h + k)
            ++k;
        out.append(h + k);
    }
    return out;
}

} // namespace

// The player controller is built on the view's player area and shares the preferences pointer.
ViewController::ViewController(ViewControllerView& view, Preferences* preferences)
    : m_view(view)
    , m_preferences(preferences)
    , m_player(std::make_shared<PlayerController>(view.playerView(), preferences))
{
}

// Releasing these keeps later audio, transcript callbacks and undo replays from reaching a
// destroyed controller.
ViewController::~ViewController()
{
    // The document's audio is not heard once its window is gone.
    if (m_content)
        SharedPlayer::instance().releaseSource(m_content);
    // The transcript keeps a raw delegate pointer to this controller, so it is cleared here.
    if (m_transcript)
        m_transcript->setDelegate(nullptr);
    // Undo actions registered with this controller as target are dropped, so undo and redo no
    // longer call into it.
    if (m_undoManager)
        m_undoManager->removeAllActions(this);
}

// ---- Lifecycle

void ViewController::viewDidLoad()
{
    m_view.setFilterBarVisible(false);
    m_view.setSearchLoopIndicatorVisible(false);
    m_view.setRetranscribeOverlayVisible(false);
    m_player->setPlayerControlsVisible(false);
    // If the controller is not owned by a shared_ptr, this weak pointer is empty and position
    // updates do nothing.
    std::weak_ptr<ViewController> self = weak_from_this();
    m_player->setPositionHandler([self](double seconds) {
        if (auto controller = self.lock())
            controller->followPlayback(seconds);
    });
    showActivity(false);
    m_view.setProgressBarVisible(false);
    m_view.setDoneButtonSymbol(m_btnCheck.symbolName());
    reloadFilterPopups();

    // Built here, not in the constructor: starting a transcription and the transcript callbacks
    // both depend on this call.
    m_transcript = m_preferences ? std::make_unique<Transcript>(*m_preferences) : std::make_unique<Transcript>();
    m_transcript->setDelegate(this);
}

void ViewController::setRepresentedObject(Content* content, UndoManager* undoManager)
{
    // Content without a project is ignored, and the current content stays.
    if (!content || !content->project())
        return;
    m_content = content;
    m_undoManager = undoManager;
    // shared_from_this throws std::bad_weak_ptr unless the controller is owned by a shared_ptr.
    content->delegates().add(shared_from_this());
    content->setUndoManager(undoManager);
    showProjectAreas();
    reloadFilterPopups();
    m_view.reloadTable();
}

const std::optional<QString>& ViewController::lastTag() const
{
    // A static empty value lets the method return a reference even when no content is attached.
    static const std::optional<QString> none;
    return m_content ? m_content->lastTag() : none;
}

void ViewController::lastTagPosted(const QString&)
{
    // The tag itself is a participant's word: not logged.
    qCInfo(lcWorkspace, "GET LAST TAG");
}

void ViewController::showProjectAreas()
{
    // Only ever shows these areas. Once the first interview exists, nothing here hides them again.
    if (m_content && m_content->project() && !m_content->project()->interviews.isEmpty()) {
        m_view.setNewFileAreaVisible(false);
        m_view.setFilterBarVisible(true);
    }
}

void ViewController::interviewDialogFinished(Content* content)
{
    if (!content || !content->project())
        return;
    m_content = content;
    content->delegates().add(shared_from_this());
    showProjectAreas();
    reloadFilterPopups();

    const Project& project = *content->project();
    // The interview just added is the one named by project.lastID. Without it, nothing is
    // transcribed.
    const Interview* added = project.lastID ? project.interviewWithId(*project.lastID) : nullptr;
    if (!added || !m_transcript)
        return;
    // A cancelled transcription now removes this interview again (see cancelTranscript).
    m_keepInterviewOnCancel = false;
    // Passes a copy, so the transcription does not hold a reference into the project, which may be
    // replaced.
    startTranscription(Interview(*added));
}

void ViewController::startTranscription(const Interview& interview)
{
    // Audio comes before text. An interview with neither starts nothing, and the transcribing
    // state stays off.
    if (interview.audioData) {
        // A model of this name also shows the retranscribe overlay.
        if (interview.model == QStringLiteral("GladIA.bin"))
            m_view.setRetranscribeOverlayVisible(true);
        setTranscribing(true);
        m_transcript->transcribeInterview(interview);
    } else if (interview.textData) {
        setTranscribing(true);
        // The import reads the bytes before it returns.
        m_transcript->importWordText(interview.textData->view(), interview.id);
    }
}

// ---- Filter and table

void ViewController::reloadFilterPopups()
{
    // Each list starts with an empty title. When that empty entry is chosen, commandsCell shows
    // the interview name instead of the time range.
    QStringList interviews{QString()};
    QStringList tags{QString()};
    QStringList categories{QString()};
    if (m_content && m_content->project()) {
        for (const Interview& interview : m_content->project()->interviews)
            interviews.append(interview.name);
        tags = m_content->allTags();
        categories = m_content->allCategories();
    }
    const std::pair<Popup, const QStringList*> popups[] = {
        {Popup::Interviews, &interviews}, {Popup::Tags, &tags}, {Popup::Categories, &categories}};
    for (const auto& [popup, titles] : popups) {
        // The choice is kept by title and chosen again after the titles are replaced, so a refresh
        // does not reset the filter.
        const std::optional<QString> kept = m_view.selectedPopupTitle(popup);
        m_view.setPopupTitles(popup, *titles);
        if (kept)
            m_view.selectPopupTitle(popup, *kept);
    }
    // Speaker counts follow the current filter. Without a project the list is empty.
    showSpeakerEntries(m_content && m_content->project() ? m_content->speakerCounts(currentFilter())
                                                         : QList<Content::SpeakerCount>{});
    // The interviews may have changed: the newest one may be left without a transcript now.
    refreshPendingInterview();
}

QString ViewController::popupChoice(Popup popup) const
{
    return m_view.selectedPopupTitle(popup).value_or(QString());
}

void ViewController::filterTiles()
{
    if (!m_content || !m_content->project())
        return;
    // Rebuilding the table closes its editor: what is being typed goes to its tile first.
    m_view.commitPendingEdit();
    // Taken before filtering. Filtering only hides rows and keeps their indexes, so the same
    // indexes still name the same tiles afterwards.
    const QList<qint64> selected = m_view.selectedRows();
    applyFilter();
    // The tiles the user was on stay selected where the filter still shows them.
    QList<qint64> kept;
    std::copy_if(selected.cbegin(), selected.cend(), std::back_inserter(kept),
                 [this](qint64 row) { return !isRowHidden(row); });
    if (!kept.isEmpty())
        m_view.selectRows(kept);
}

void ViewController::applyFilter()
{
    if (!m_content || !m_content->project())
        return;
    QList<Content::SpeakerCount> counts;
    // Returns the sorted indexes to hide and fills `counts` in the same pass.
    const QList<qint64> hidden = m_content->computeFilteredIndexes(currentFilter(), &counts);
    // The project is copied, changed and set back as a whole, the way every project change in this
    // file is made.
    Project project = *m_content->project();
    project.indexesToFilter = hidden;
    m_content->setProject(std::move(project));
    showSpeakerEntries(counts);
    updateCountLabel();
    refreshTable();
}

void ViewController::doneButtonClicked()
{
    // click() returns the button's new symbol, and the table is filtered again right after.
    m_view.setDoneButtonSymbol(m_btnCheck.click());
    filterTiles();
}

const QList<qint64>* ViewController::hiddenList() const
{
    // A null result means there is no list at all. A list that exists may still be empty.
    if (!m_content || !m_content->project() || !m_content->project()->indexesToFilter)
        return nullptr;
    return &*m_content->project()->indexesToFilter;
}

void ViewController::updateCountLabel()
{
    const qint64 total = m_content && m_content->project() ? m_content->project()->tiles.size() : 0;
    const QList<qint64>* hidden = hiddenList();
    const qint64 hiddenCount = hidden ? hidden->size() : 0;
    // Example: 120 tiles with 20 hidden shows "100 (120)". With nothing hidden it shows "120",
    // grouped by the locale.
    m_view.setCountLabel(hiddenCount > 0 ? QStringLiteral("%L1 (%L2)").arg(total - hiddenCount).arg(total)
                                         : QLocale().toString(total));
}

void ViewController::refreshTable()
{
    // The window's proxy asks isRowHidden again while it reloads.
    m_view.reloadTable();
}

qint64 ViewController::numberOfRows()
{
    // A project without interviews shows no rows, even if it has tiles.
    if (!m_content || !m_content->project() || m_content->project()->interviews.isEmpty())
        return 0;
    // Each reload of the table also refreshes the count label.
    updateCountLabel();
    return m_content->project()->tiles.size();
}

bool ViewController::isRowHidden(qint64 row) const
{
    const QList<qint64>* hidden = hiddenList();
    if (!hidden || hidden->isEmpty())
        return false;
    // The table asks row after row while it rebuilds: the place of the next row in the list is
    // one step on from the last, checked in constant time, where a search per row would cost a
    // few milliseconds over 100,000 rows. Any other order (or another list) searches.
    const qsizetype n = hidden->size();
    // m_hiddenCursor is the place found for the previous row, capped at the list size in case the
    // list has shrunk since.
    qsizetype at = std::min(m_hiddenCursor, n);
    if (at < n && hidden->at(at) < row)
        ++at;
    // `placed` holds when `at` is the lower bound of row. Example: hidden {3,7}, after row 3 the
    // cursor is 0. For row 4 it moves to 1, where 3<4 and 7>=4, so row 4 is not hidden and no
    // search is run.
    const bool placed = (at == 0 || hidden->at(at - 1) < row) && (at == n || hidden->at(at) >= row);
    if (!placed)
        at = std::lower_bound(hidden->cbegin(), hidden->cend(), row) - hidden->cbegin();
    // Kept between calls so the next row starts from here. The method is const, so the cursor has
    // to be mutable.
    m_hiddenCursor = at;
    return at < n && hidden->at(at) == row;
}

std::optional<TextCellData> ViewController::textCell(qint64 row) const
{
    // Hidden rows return nothing, and this is checked before the range check.
    if (!m_content || !m_content->project() || isRowHidden(row))
        return std::nullopt;
    if (row < 0 || row >= m_content->project()->tiles.size()) {
        qCWarning(lcWorkspace, "error index");
        return std::nullopt;
    }
    const Tile& tile = m_content->project()->tiles.at(row);
    // Highlights use the current search text, so a search change needs the rows reloaded.
    return TextCellData{tile.text, highlightMatches(tile.text, m_view.searchText()), tile.isDone()};
}

std::optional<TextCellData> ViewController::notesCell(qint64 row) const
{
    if (!m_content || !m_content->project() || isRowHidden(row))
        return std::nullopt;
    if (row < 0 || row >= m_content->project()->tiles.size()) {
        qCWarning(lcWorkspace, "error index");
        return std::nullopt;
    }
    const QString notes = m_content->project()->tiles.at(row).notes.value_or(QString());
    // Notes are never shown as done, and missing notes read as empty.
    return TextCellData{notes, highlightMatches(notes, m_view.searchText()), false};
}

std::optional<CommandsCellConfig> ViewController::commandsCell(qint64 row) const
{
    if (!m_content || !m_content->project() || isRowHidden(row))
        return std::nullopt;
    const Project& project = *m_content->project();
    if (row < 0 || row >= project.tiles.size()) {
        qCWarning(lcWorkspace, "error index");
        return std::nullopt;
    }
    const Tile& tile = project.tiles.at(row);
    CommandsCellConfig config;
    // A tile without an interview gets no box title.
    if (const Interview* interview = project.interviewOf(tile)) {
        const std::optional<QString> chosen = m_view.selectedPopupTitle(Popup::Interviews);
        // The time range is shown when no title is chosen or a named interview is chosen, and the
        // tile has an end. The empty entry shows the interview name. Example: start 6500 and end
        // 7200 give the clock times for 65 and 72 seconds.
        if ((!chosen || !chosen->isEmpty()) && tile.end)
            config.boxTitle = clockTime(tile.start) + QStringLiteral(" - ") + clockTime(*tile.end);
        else
            config.boxTitle = interview->name;
    }
    // A merge needs a shown previous row from the same interview. mergeWithPrevious checks the
    // same flag.
    config.mergeEnabled = row >= 1 && !isRowHidden(row - 1) && tile.interviewId == project.tiles.at(row - 1).interviewId;
    return config;
}

QList<TextRange> ViewController::highlightMatches(const QString& text, const QString& search)
{
    QList<TextRange> marks;
    if (search.isEmpty() || text.isEmpty())
        return marks;
    QList<qsizetype> origins;
    // origins maps each position in the folded text back to the shown text.
    const QString folded = Content::foldText(text, false, &origins);
    // The folded search text is used as a regular expression, so its special characters act as a
    // pattern. An invalid pattern gives no highlights.
    const QRegularExpression expression(Content::foldText(search, false), QRegularExpression::CaseInsensitiveOption);
    if (!expression.isValid())
        return marks;
    auto it = expression.globalMatch(folded);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Empty matches, such as those of a pattern like "a*", are skipped.
        if (match.capturedLength() == 0)
            continue;
        // Back to positions in the shown text: folding drops the combining marks of decomposed
        // letters, and a mark belongs with the letter before it.
        const qsizetype start = origins.at(match.capturedStart());
        // capturedEnd can equal the folded length, so origins is read one past the last folded
        // character.
        const qsizetype end = origins.at(match.capturedEnd());
        marks.append({start, end - start});
    }
    return marks;
}

void ViewController::showActivity(bool on)
{
    m_view.setActivityVisible(on);
    // Turning the activity off also hides the retranscribe overlay, but turning it on does not
    // show the overlay.
    if (!on)
        m_view.setRetranscribeOverlayVisible(false);
}

// ---- Search

void ViewController::searchInTiles()
{
    const QString text = m_view.searchText();
    qCInfo(lcContent).noquote() << "SEARCH" << text << "searchField";
    const QList<qint64> matches = m_content ? m_content->searchTiles(text) : QList<qint64>{};
    // The old matches are redrawn to clear their highlights, and the new ones to draw theirs.
    const QList<qint64> old = std::exchange(m_searchedItems, matches);
    // Whether a search is running depends on the folded text, not the raw text.
    m_searching = !Content::foldText(text, true).isEmpty();
    if (!old.isEmpty())
        m_view.reloadRowList(old, ViewControllerView::TextAndNotes);
    if (!m_searchedItems.isEmpty())
        m_view.reloadRowList(m_searchedItems, ViewControllerView::TextAndNotes);
    updateSearchCount();
}

void ViewController::selectionChanged()
{
    updateSearchCount();
}

void ViewController::updateSearchCount()
{
    m_view.setSearchCount(searchCountText(m_searching, m_searchedItems, m_view.selectedRows()));
}

void ViewController::searchInTilesNext()
{
    // The match is selected next: what is being typed in the current tile is stored first.
    m_view.commitPendingEdit();
    const QList<qint64> selected = m_view.selectedRows();
    if (m_searchedItems.isEmpty() || selected.isEmpty())
        return;
    const qint64 current = selected.first();
    // Needs m_searchedItems sorted. Example: matches {4,9,15} with row 9 selected go to 15. From
    // 15 the search wraps to 4 and shows the loop indicator.
    auto next = std::upper_bound(m_searchedItems.cbegin(), m_searchedItems.cend(), current);
    qint64 target;
    if (next != m_searchedItems.cend()) {
        target = *next;
    } else {
        m_view.showSearchLoopIndicator();
        target = m_searchedItems.first();
    }
    m_view.scrollRowToVisible(target);
    m_view.selectRows({target});
    updateSearchCount();
}

void ViewController::searchInTilesPrevious()
{
    m_view.commitPendingEdit();
    const QList<qint64> selected = m_view.selectedRows();
    if (m_searchedItems.isEmpty() || selected.isEmpty())
        return;
    // The nearest match before the first selected row. Example: from 9 it goes to 4. From 4
    // nothing happens, because this direction does not wrap.
    auto previous = std::lower_bound(m_searchedItems.cbegin(), m_searchedItems.cend(), selected.first());
    if (previous == m_searchedItems.cbegin())
        return;
    --previous;
    m_view.scrollRowToVisible(*previous);
    m_view.selectRows({*previous});
    updateSearchCount();
}

// ---- Row edits and selection actions

void ViewController::updateTextFromTextField(qint64 row, const QString& text)
{
    if (m_content)
        m_content->updateText(row, text);
}

void ViewController::updateNotesFromTextField(qint64 row, const QString& notes)
{
    if (m_content)
        m_content->changeNotes(row, notes);
}

void ViewController::multiTag()
{
    // Without a last tag the command does nothing.
    if (const std::optional<QString> tag = lastTag())
        multiTagWith(*tag);
}

void ViewController::multiTagWith(const QString& tag)
{
    if (!m_content || !m_content->project() || !m_undoManager)
        return;
    const QList<qint64> rows = m_view.selectedRows();
    const qint64 count = m_content->project()->tiles.size();
    // A single row out of range cancels the whole command.
    if (rows.isEmpty() || std::any_of(rows.cbegin(), rows.cend(), [count](qint64 r) { return r < 0 || r >= count; }))
        return;
    // One step for the user. Undo runs a group's steps newest first and redo oldest first, so
    // one redraw comes before the tagging (for undo) and one after it (for redo): each runs once
    // the tiles have changed.
    m_undoManager->beginGrouping();
    std::weak_ptr<ViewController> weak = weak_from_this();
    // The closure holds the rows by value and a weak pointer, so an undo replayed after the window
    // closes does nothing.
    auto redraw = [weak, rows] {
        if (auto self = weak.lock())
            self->tilesReplayed(rows);
    };
    m_undoManager->registerUndo(this, redraw, [] {});
    // A tag chosen by name becomes the document's last tag; tagging with the last tag again
    // posts nothing.
    if (lastTag() != tag)
        m_content->postLastTag(tag);
    m_content->addTagToTiles(rows, tag, this);
    m_undoManager->registerUndo(this, [] {}, redraw);
    m_undoManager->endGrouping();
    // Tagging changes only the commands column, so only that column is redrawn.
    m_view.reloadRowList(rows, ViewControllerView::CommandsOnly);
}

void ViewController::setOnSelection(bool (*isOn)(const Tile&), void (Content::*toggle)(qint64))
{
    if (!m_content || !m_content->project() || !m_undoManager)
        return;
    m_view.commitPendingEdit();
    const QList<qint64> rows = m_view.selectedRows();
    const QList<Tile>& tiles = m_content->project()->tiles;
    QList<qint64> valid;
    for (qint64 r : rows) {
        if (r >= 0 && r < tiles.size())
            valid.append(r);
    }
    if (valid.isEmpty())
        return;
    // All on already: the command turns them off; otherwise it turns on those that are off.
    const bool allOn = std::all_of(valid.cbegin(), valid.cend(), [&](qint64 r) { return isOn(tiles.at(r)); });
    m_undoManager->beginGrouping();
    for (qint64 r : valid) {
        // The tiles are read again from the content on each turn, because each toggle changes the
        // project.
        if (isOn(m_content->project()->tiles.at(r)) == allOn)
            (m_content->*toggle)(r);
    }
    // The toggles make one undo step, however many rows changed.
    m_undoManager->endGrouping();
}

void ViewController::starSelection()
{
    setOnSelection([](const Tile& t) { return t.starred; }, &Content::toggleStar);
}

void ViewController::markSelectionDone()
{
    setOnSelection([](const Tile& t) { return t.isDone(); }, &Content::toggleDone);
}

void ViewController::copyTile(qint64 row)
{
    if (!m_content)
        return;
    // Committed first, so the copy includes the text being typed.
    m_view.commitPendingEdit();
    m_content->copyTile(row);
}

void ViewController::addTileAfter(qint64 row)
{
    if (!m_content)
        return;
    m_view.commitPendingEdit();
    m_content->addTileAfter(row);
}

void ViewController::mergeWithPrevious(qint64 row)
{
    // Uses the same check as the cell's Merge segment: a hidden row, a hidden previous row or
    // another interview refuses the merge.
    const std::optional<CommandsCellConfig> cell = commandsCell(row);
    if (!m_content || !cell || !cell->mergeEnabled)
        return;
    m_view.commitPendingEdit();
    m_content->mergeWithPrevious(row);
}

void ViewController::tilesReplayed(const QList<qint64>& rows)
{
    // The changed tiles are reported as changes to hidden tiles when the call happens during an
    // undo or redo.
    noteReplayed(rows, {});
    m_view.reloadRowList(rows, ViewControllerView::CommandsOnly);
}

void ViewController::noteReplayed(const QList<qint64>& changed, const QList<qint64>& removed)
{
    // Only undo and redo replays are reported. A direct edit of a hidden tile says nothing.
    if (!m_undoManager || !m_undoManager->isReplaying())
        return;
    const QList<qint64>* hidden = hiddenList();
    // Without a hidden list no tile is hidden, so there is nothing to report.
    if (!hidden)
        return;
    const auto isHidden = [hidden](qint64 i) { return containsSorted(*hidden, i); };
    const QList<qint64> changedHidden = [&] {
        QList<qint64> out;
        std::copy_if(changed.cbegin(), changed.cend(), std::back_inserter(out), isHidden);
        return out;
    }();
    // Removed tiles are only counted, not named.
    const qint64 removedHidden = std::count_if(removed.cbegin(), removed.cend(), isHidden);
    if (changedHidden.isEmpty() && removedHidden == 0)
        return;
    // The first call in a replayed step starts the report and queues its display. Later calls in
    // the same step add to it.
    if (!m_replayReport.isActive()) {
        m_replayReport.begin(m_undoManager->isRedoing(), m_undoManager->replayingActionName());
        // Said once the whole step has run, whichever window asked for it.
        onMainThread([](ViewController& self) {
            const QString message = self.m_replayReport.take();
            if (!message.isEmpty())
                self.m_view.showStatusMessage(message);
        });
    }
    for (qint64 i : changedHidden)
        m_replayReport.changed(i);
    // Adds the count of removed hidden tiles to the report, which can be zero.
    m_replayReport.removed(removedHidden);
}

void ViewController::multiMerge()
{
    const QList<qint64> rows = m_view.selectedRows();
    // Logs the row indexes, not the tiles' text.
    qCInfo(lcWorkspace) << "MERGE" << rows;
    if (m_content)
        m_content->mergeTiles(rows);
}

void ViewController::multiDelete()
{
    const QList<qint64> rows = m_view.selectedRows();
    qCInfo(lcWorkspace) << "DELETE" << rows;
    if (m_content)
        m_content->deleteTiles(rows);
}

void ViewController::transcriptAgain()
{
    const QList<qint64> rows = m_view.selectedRows();
    qCInfo(lcWorkspace) << "retranscript" << rows;
    if (rows.isEmpty() || !m_content || !m_content->project())
        return;
    const qint64 first = rows.first();
    // Only the first selected row is checked: it must be in range and have an end time.
    if (first < 0 || first >= m_content->project()->tiles.size() || !m_content->project()->tiles.at(first).end)
        return;
    m_view.setRetranscribeOverlayVisible(true);
    m_view.setActivityVisible(true);
    // The work is queued, so this call returns with the overlay and activity already turned on.
    onMainThread([rows](ViewController& self) {
        if (!self.m_content)
            return;
        // A transcriber set on the controller takes precedence. Otherwise one is built from the
        // content's defaults.
        Content::SegmentTranscriber transcriber = self.m_segmentTranscriber
                                                      ? self.m_segmentTranscriber
                                                      : Transcript::segmentTranscriber(self.m_content->defaults());
        std::weak_ptr<ViewController> weak = self.weak_from_this();
        self.m_content->retranscribeTiles(
            rows, transcriber,
            [weak](bool) {
                if (auto s = weak.lock())
                    s->showActivity(false);
            },
            [weak](const QString& reason) {
                auto s = weak.lock();
                if (!s)
                    return;
                s->showActivity(false);
                Alerts::current().showAlert(tr("The tile could not be transcribed again."), reason);
            });
    });
}

// ---- Project editor and project fields

void ViewController::editorClosed(bool)
{
    qCInfo(lcWorkspace, "PrefCallBack");
    showProjectAreas();
    projectReplaced();
    refreshPlayerLabel();
    showActivity(false);
    // Renaming needs the document, the content and a project.
    if (!m_document || !m_content || !m_content->project())
        return;
    const QString shown = m_document->displayName();
    // Both literals stay recognised: a name shown in one language may have been stored while
    // the application spoke the other. The session names untitled documents in its own context.
    const QString untitled = QCoreApplication::translate("quorvel::DocumentSession", "Untitled");
    if (!shown.startsWith(QStringLiteral("Untitled")) && !shown.startsWith(QStringLiteral("Sans titre"))
        && !shown.startsWith(untitled))
        return;
    const QString name = m_content->documentName();
    // A document name of "_" is not applied, and the shown name stays.
    if (name != QStringLiteral("_"))
        m_document->setDisplayName(name);
}

void ViewController::projectReplaced()
{
    refreshPlayerLabel(); // an undo may have put an old name back
    reloadFilterPopups();
    // Filtered again rather than only reloaded: deleted interviews took their tiles along, so the
    // stored hidden list names other tiles now. Rows and selection are not carried over: the
    // same index may be another tile now.
    applyFilter();
}

void ViewController::changeProjectField(const std::function<void(Project&)>& change)
{
    if (!m_content || !m_content->project())
        return;
    // Without a project the change is not run.
    Project project = *m_content->project();
    change(project);
    m_content->setProject(std::move(project));
}

void ViewController::changeProjectClient(const QString& text)
{
    changeProjectField([&text](Project& p) { p.client = text; });
}

void ViewController::changeProjectName(const QString& text)
{
    changeProjectField([&text](Project& p) { p.projectName = text; });
}

void ViewController::changeProjectPhase(const QString& text)
{
    changeProjectField([&text](Project& p) { p.phase = text; });
}

// ---- ContentDelegate

void ViewController::tilesRemoved(const QList<qint64>& indexes, bool keepFirst, bool selectPrevious)
{
    if (indexes.isEmpty() || !m_content || !m_content->project())
        return;
    const qint64 first = indexes.first();
    // With keepFirst, the first index stays as the merged tile. Example: {4,5,6} leaves {5,6} as
    // the rows to remove.
    const QList<qint64> left = keepFirst ? indexes.mid(1) : indexes;
    noteReplayed({}, left);

    if (const QList<qint64>* hidden = hiddenList()) {
        // Checked before renumbering, because the renumbered list no longer names the removed
        // tiles.
        const bool showsListed = std::any_of(indexes.cbegin(), indexes.cend(),
                                             [hidden](qint64 i) { return containsSorted(*hidden, i); });
        Project project = *m_content->project();
        project.indexesToFilter = renumberAfterRemoval(*hidden, indexes, left);
        m_content->setProject(std::move(project));
        // The content's own filtered list is renumbered the same way, so both lists stay in step.
        m_content->filteredIndexes = renumberAfterRemoval(m_content->filteredIndexes, indexes, left);
        if (showsListed && keepFirst)
            m_view.hiddenRowsChanged(); // the merged tile left the hidden list
    }

    if (!left.isEmpty())
        m_view.removeRows(left);
    const qint64 count = m_content->project()->tiles.size();
    // Every row from just before the first change to the end is reloaded, because their indexes
    // moved.
    if (count > 0)
        m_view.reloadRows(std::max<qint64>(first - 1, 0), count - 1, ViewControllerView::AllColumns);
    // The first index is selected only if a tile still stands there.
    if (first < count)
        m_view.selectAndCenterRow(first, true);
    // With selectPrevious, the row before takes the selection instead.
    if (selectPrevious && first >= 1)
        m_view.selectRows({first - 1});
    updateCountLabel();
    refreshPendingInterview();
}

void ViewController::tilesInserted(const QList<qint64>& indexes)
{
    if (indexes.isEmpty() || !m_content || !m_content->project())
        return;
    if (const QList<qint64>* hidden = hiddenList()) {
        Project project = *m_content->project();
        // Needs `indexes` sorted, as renumberAfterInsertion reads them in order.
        project.indexesToFilter = renumberAfterInsertion(*hidden, indexes);
        m_content->setProject(std::move(project));
        m_content->filteredIndexes = renumberAfterInsertion(m_content->filteredIndexes, indexes);
    }
    m_view.insertRows(indexes, false);
    const qint64 count = m_content->project()->tiles.size();
    // The reload starts two rows before the first insertion and runs to the end, because later
    // indexes moved.
    m_view.reloadRows(std::max<qint64>(indexes.first() - 2, 0), count - 1, ViewControllerView::AllColumns);
    m_view.selectAndCenterRow(indexes.first(), true);
    // The view is centred on the first new row, then all new rows are selected.
    m_view.selectRows(indexes);
    updateCountLabel();
    refreshPendingInterview();
}

void ViewController::tilesUpdated(const QList<qint64>& indexes)
{
    noteReplayed(indexes, {});
    m_view.reloadRowList(indexes, ViewControllerView::AllColumns);
    // An updated tile may bring new tags or categories, so the popups are filled again.
    reloadFilterPopups();
    updateCountLabel();
}

// ---- TranscriptDelegate

void ViewController::onMainThread(std::function<void(ViewController&)> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object, the work is dropped.
    if (!app)
        return;
    // The weak pointer lets work queued after the controller is destroyed do nothing.
    std::weak_ptr<ViewController> weak = weak_from_this();
    // Always queued, also from the main thread, so the calls of one job keep their order.
    QMetaObject::invokeMethod(
        app,
        [weak, work = std::move(work)] {
            if (auto self = weak.lock())
                work(*self);
        },
        Qt::QueuedConnection);
}

void ViewController::startTranscript()
{
    qCInfo(lcWorkspace, "startTranscript");
    onMainThread([](ViewController& self) {
        self.m_estimate.start();
        self.m_view.setProgressValue(0);
        self.m_view.setProgressText(self.m_estimate.text());
        // The bar alone: a busy indicator beside it would be a second bar saying less.
        self.m_view.setProgressBarVisible(true);
    });
}

void ViewController::newTile(const Tile& tile, double progress)
{
    qCInfo(lcWorkspace, "new tile");
    onMainThread([tile, progress](ViewController& self) {
        if (!self.m_content || !self.m_content->project())
            return;
        // The old tile count is the row the appended tile should take.
        const qint64 row = self.m_content->project()->tiles.size();
        self.m_content->appendTile(tile);
        // If the content did not append the tile, the row is not inserted and the progress stays
        // as it was.
        if (self.m_content->project()->tiles.size() == row)
            return;
        self.m_estimate.update(progress);
        self.m_view.setProgressValue(progress);
        self.m_view.setProgressText(self.progressText());
        // Inserted as a single row, which avoids a full reload as tiles keep arriving.
        self.m_view.insertRows({row}, true);
        self.updateCountLabel();
    });
}

void ViewController::newSpeakers(const QList<Speaker>& speakers)
{
    qCInfo(lcWorkspace, "new speakers");
    onMainThread([speakers](ViewController& self) {
        // Part of the new transcription, like its tiles: they join the interview it fills.
        if (self.m_content)
            self.m_content->appendSpeakers(speakers);
    });
}

QString ViewController::progressText() const
{
    // While a stop is pending, the text is built from the completed fraction alone and marked as
    // stopping.
    return m_stopRequested ? tr("%1 · stopping…").arg(ProgressEstimate::text(m_estimate.fraction(), std::nullopt))
                           : m_estimate.text();
}

void ViewController::stopTranscriptDisplay()
{
    // Resets every flag of a run, so the next transcription starts clean.
    m_stopRequested = false;
    m_view.setTranscriptionStopping(false);
    m_keepInterviewOnCancel = false;
    m_view.setProgressBarVisible(false);
    showActivity(false);
    setTranscribing(false);
}

void ViewController::setTranscribing(bool running)
{
    m_transcribing = running;
    m_view.setTranscriptionRunning(running);
    // Setting the flag also updates the running state in the view and re-checks the pending
    // interview.
    refreshPendingInterview();
}

void ViewController::finishTranscript()
{
    qCInfo(lcWorkspace, "finishTranscript");
    onMainThread([](ViewController& self) {
        // Read before stopTranscriptDisplay, which clears the flag.
        if (self.m_stopRequested)
            self.m_view.showStatusMessage(tr("Transcription stopped: the tiles received so far stay in the project"));
        self.stopTranscriptDisplay();
    });
}

void ViewController::cancelTranscription()
{
    // Ignored when nothing is running, when there is no transcript, or when a stop is already
    // pending.
    if (!m_transcribing || !m_transcript || m_stopRequested)
        return;
    qCInfo(lcWorkspace, "cancel transcription");
    // The stop is pending only if cancel() returns true. Otherwise nothing changes on screen.
    m_stopRequested = m_transcript->cancel();
    if (!m_stopRequested)
        return;
    // The engine ends the pass it is in first; without a sign the stop looked ignored, and a
    // second click seemed to be the one that worked.
    m_view.setTranscriptionStopping(true);
    m_view.setProgressText(progressText());
}

void ViewController::cancelTranscript()
{
    qCInfo(lcWorkspace, "cancel transcript");
    onMainThread([](ViewController& self) {
        // The interview the run was filling is the last one. It is removed unless a flag asked to
        // keep it.
        if (!self.m_keepInterviewOnCancel && self.m_content && self.m_content->project()
            && !self.m_content->project()->interviews.isEmpty()) {
            Project project = *self.m_content->project();
            project.interviews.removeLast();
            self.m_content->setProject(std::move(project));
            // The removed interview's name leaves the interviews popup.
            self.reloadFilterPopups();
        }
        self.stopTranscriptDisplay();
    });
}

} // namespace quorvel
