#pragma once

#include "document/ContentDelegate.h"
#include "document/ContentEditObserver.h"
#include "document/MulticastDelegate.h"
#include "document/Project.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class Preferences;
class UndoManager;

// The in-memory holder of one document's project. Every window of the document reads the
// project from here and changes it through here. Not thread-safe: main thread only.
//
// Every changing operation follows one pattern:
//   1. read the project and check the arguments;
//   2. keep what the undo step needs;
//   3. register the undo step (before the write) — no undo manager means no change at all;
//   4. write the whole changed project back;
//   5. tell the observers.
// Undo steps write back what was kept and notify, registering nothing themselves. Each comes with
// its redo step, which makes the same change again with the same notifications.
class Content {
    Q_DECLARE_TR_FUNCTIONS(Content)

public:
    explicit Content(std::optional<Project> project = std::nullopt);
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    // Copy it to keep it: the lists inside share their data until written, so a copy is cheap.
    const std::optional<Project>& project() const { return m_project; }
    void setProject(std::optional<Project> project)
    {
        m_project = std::move(project);
        edited();
    }

    MulticastDelegate<ContentDelegate>& delegates() { return m_delegates; }
    // Observers of every change, announced or not (see ContentEditObserver).
    MulticastDelegate<ContentEditObserver>& editObservers() { return m_editObservers; }

    UndoManager* undoManager() const { return m_undoManager; }
    void setUndoManager(UndoManager* undoManager) { m_undoManager = undoManager; }

    Preferences& defaults() const { return *m_defaults; }
    void setDefaults(Preferences& defaults) { m_defaults = &defaults; }

    // What the user is typing into a tile's text or notes and has not stored yet. It is not part
    // of the project (no undo step, no observer, never saved); the edit journal keeps it, so that
    // a crash or a kill loses no typing. The editor sets it a moment after each key and clears it
    // when it closes, stored or not.
    struct Draft {
        qint64 tile = -1;
        bool notes = false;
        QString text;
        friend bool operator==(const Draft&, const Draft&) = default;
    };
    void setDraft(std::optional<Draft> draft)
    {
        if (m_draft == draft)
            return;
        m_draft = std::move(draft);
        edited();
    }
    const std::optional<Draft>& draft() const { return m_draft; }
    // The project with the draft written into its tile, as the journal keeps it.
    Project projectWithDraft() const;

    // Tile indexes hidden by the last filter run; never saved.
    QList<qint64> filteredIndexes;

    // The tag a user gave a tile last, in any window of this document (and of no other: a tag
    // chosen in one project is not another's last tag); absent until one is. Like the draft it is
    // not part of the project: no undo step, never saved. Posting tells the observers
    // (lastTagPosted), even when the tag is the same as before.
    const std::optional<QString>& lastTag() const { return m_lastTag; }
    void postLastTag(const QString& tag);

    // Step 3 of the pattern: false (and nothing registered) without an undo manager. `name` says
    // what the step changes, for the Edit menu and the window's messages ("tags", "merge").
    bool registerUndo(std::function<void()> undo, std::function<void()> redo, const QString& name);
    // Step 5: every live observer, on this thread.
    void notify(const std::function<void(ContentDelegate&)>& call)
    {
        m_delegates.invoke(call);
        edited();
    }

    // ---- Tiles. Indexes are positions in the project's tiles; lists come ascending from a selection.
    void updateText(qint64 index, const QString& text);
    void changeNotes(qint64 index, const QString& notes);
    void setTags(qint64 index, const QStringList& tags);
    void toggleStar(qint64 index);
    // The done flag flipped without copying the tile (copyTile flips it too).
    void toggleDone(qint64 index);
    void addTileAfter(qint64 index);
    void deleteTile(qint64 index);
    void mergeWithPrevious(qint64 index);
    void mergeTiles(const QList<qint64>& indexes);
    void deleteTiles(const QList<qint64>& indexes);
    // The selection tagging of the main window: its undo step belongs to undoTarget (the window),
    // so the window can drop it with its other steps. Tells no observer; the window redraws.
    void addTagToTiles(const QList<qint64>& indexes, const QString& tag, const void* undoTarget = nullptr);

    // What hearing a span again gives: the text, or the reason there is none (audio that does not
    // decode, a recording that ends before the span, no model…).
    struct SegmentResult {
        SegmentResult(QString heard) : text(std::move(heard)) {} // NOLINT: a text is a result
        static SegmentResult failure(QString reason)
        {
            SegmentResult r{QString()};
            r.text.reset();
            r.error = std::move(reason);
            return r;
        }
        std::optional<QString> text;
        QString error;
    };
    // Transcribes a span of an interview's audio again, off the main thread, and hands the
    // result to `deliver` from any thread, once. The interview is a copy the transcriber may
    // keep (its audio is shared, not duplicated).
    using SegmentTranscriber = std::function<void(Interview interview, qint64 start, qint64 end,
                                                  std::function<void(const SegmentResult& result)> deliver)>;
    // Only the first listed tile is transcribed again. The text is written on the main thread,
    // with its undo step; `completion` then gets true (false when the tile moved away in the
    // meantime). When the transcription fails nothing changes, no undo step is left, and
    // `failed` gets the reason on the main thread instead.
    void retranscribeTiles(const QList<qint64>& indexes, const SegmentTranscriber& transcribe,
                           std::function<void(bool)> completion,
                           std::function<void(const QString& reason)> failed = {});
    // Stores a tile delivered by a transcription into the newest interview. No undo, no observer.
    void appendTile(const Tile& tile);
    // Stores the voices a transcription heard beyond the newest interview's speakers (those it
    // already has are left out). No undo, no observer, as for its tiles.
    void appendSpeakers(const QList<Speaker>& speakers);

    // ---- Filter and search of the document window.
    enum class DoneFilter { Off, Exclude, Include };
    // A choice of the speaker filter: the tiles whose speaker has that name, in whichever
    // interview; without a name, the tiles without a speaker (or whose speaker is gone).
    struct SpeakerChoice {
        std::optional<QString> name;
        friend bool operator==(const SpeakerChoice&, const SpeakerChoice&) = default;
    };
    // How many tiles the other filters leave to one choice of the speaker filter.
    struct SpeakerCount {
        SpeakerChoice choice;
        qint64 tiles = 0;
        friend bool operator==(const SpeakerCount&, const SpeakerCount&) = default;
    };
    struct TileFilter {
        QString interviewName;
        QString category;
        QString tag;
        bool starredOnly = false;
        bool notesOnly = false;
        DoneFilter done = DoneFilter::Off;
        std::optional<SpeakerChoice> speaker; // none: every speaker
    };
    // The tiles a filter hides, ascending; also stored in filteredIndexes. An empty choice (or an
    // interview name no interview has) filters nothing; a chosen tag overrides the done filter.
    // All choices combine: a tile is shown when each lets it through.
    QList<qint64> computeFilteredIndexes(const QString& interviewName, const QString& category, const QString& tag,
                                         bool starredOnly, bool notesOnly, DoneFilter done);
    // The same, and with `counts` the entries of the speaker filter as speakerCounts gives them,
    // from the same pass over the tiles.
    QList<qint64> computeFilteredIndexes(const TileFilter& filter, QList<SpeakerCount>* counts = nullptr);
    // The speaker filter's entries: the speakers of the interviews the interview and category
    // choices let through, by name in order of first appearance (one entry for a name several
    // interviews share), then the tiles without a speaker; each with the tiles every other
    // choice leaves to it. A chosen name none of those interviews has stays listed (with what it
    // finds), so the choice can be seen and undone. Stores nothing.
    QList<SpeakerCount> speakerCounts(const TileFilter& filter) const;
    // The tiles whose text immediately followed by their notes contains s as a literal, ignoring
    // case and diacritics; tiles in filteredIndexes are skipped.
    QList<qint64> searchTiles(const QString& s) const;
    // s without diacritics (and, with foldCase, case-folded). When origins is given it receives,
    // for each character of the result, the position in s it came from, plus s.size() at the end.
    static QString foldText(QStringView s, bool foldCase, QList<qsizetype>* origins = nullptr);

    // ---- Board columns. The empty tag names the column of starred tiles without tags; any
    // other tag is matched exactly (case counts). No tag at all shows every tile.
    static bool kanbanShows(const Tile& tile, const QString& tag);
    // The tiles a board column does not show, ascending. Unlike the window's filter it stores
    // nothing: the hidden list of a column is the column's own.
    QList<qint64> kanbanHiddenIndexes(const std::optional<QString>& tag) const;

    // ---- Clipboard: the tile as a quotation; flips its done flag.
    void copyTile(qint64 index);
    // The quotation text alone, as copyTile builds it from the preferences.
    static QString quotation(const Tile& tile, const Interview* interview, const Preferences& defaults);

    // ---- Interviews, categories and tags. None of these tells the observers; their callers
    // reload what they show.
    std::optional<qint64> nextInterviewId();
    QStringList allTags() const;       // "" first, then the distinct tags in code-point order
    QStringList allCategories() const; // "" first, then the distinct categories in first-use order
    QString documentName();
    // How a deletion registers its undo step: with `target` (the editor or the window; this
    // Content when none is given), named `name` for the Edit menu, and `reload` run after the
    // undo and after the redo, since the deletions tell no tile observer.
    struct RemovalUndo {
        const void* target = nullptr;
        QString name;
        std::function<void()> reload;
    };
    // The three deletions ask for confirmation. Given a RemovalUndo (and an undo manager) they
    // register a step that reverses only their own change: the interview with its tiles at their
    // places, the tag on exactly the tiles and positions it was taken from, the category on
    // exactly the interviews that had it. Whatever happened since without an undo step of its
    // own (a transcription, a new interview, a rename) stays as it is.
    bool deleteInterview(qint64 position, const std::optional<RemovalUndo>& undo = std::nullopt);
    bool deleteCategory(const QString& name, const std::optional<RemovalUndo>& undo = std::nullopt);
    bool removeTag(const QString& tag, const std::optional<RemovalUndo>& undo = std::nullopt);
    void renameCategory(const std::optional<QString>& oldName, const std::optional<QString>& newName);
    void renameTag(const QString& oldTag, const QString& newTag);
    bool renameInterview(qint64 position, const QString& newName);
    void updateInterviewDetails(qint64 position, const std::optional<QString>& comment, const Date& date,
                                const std::optional<QString>& category);
    void makeInterviewNamesUnique();

    // ---- Speakers (ContentSpeakers.cpp). An interview is named by its id, a speaker by its id
    // within the interview. Each change registers one undo step, with `undoTarget` (the window
    // or the editor; this Content when none is given), and tells the tile observers of the
    // tiles whose speaker or speaker's name it changed. No undo manager means no change.
    //
    // Gives the listed tiles that speaker (none clears it). A tile whose interview has no
    // speaker with that id keeps its own; an index outside the list changes nothing at all.
    void setSpeaker(const QList<qint64>& indexes, std::optional<qint64> speakerId, const void* undoTarget = nullptr);
    // False when the interview or the speaker is missing.
    bool renameSpeaker(qint64 interviewId, qint64 speakerId, const QString& name, const void* undoTarget = nullptr);
    // Appends a speaker (an empty name becomes "Speaker n"); its id, never one the interview's
    // speakers or tiles use. None when the interview is missing.
    std::optional<qint64> addSpeaker(qint64 interviewId, const QString& name, const void* undoTarget = nullptr);
    // Removes the speaker and clears it from the tiles that had it; undo puts it back at its
    // place and on exactly those tiles. Asks nothing: the caller confirms first.
    bool removeSpeaker(qint64 interviewId, qint64 speakerId, const void* undoTarget = nullptr);

private:
    void edited()
    {
        m_editObservers.invoke([](ContentEditObserver& o) { o.projectMayHaveChanged(); });
    }
    bool tileOperationAllowed(qint64 index) const;
    // One pass of the filter over the tiles, giving what each caller asks for.
    void runFilter(const TileFilter& filter, QList<qint64>* hidden, QList<SpeakerCount>* counts) const;
    // Registers a deletion's step; both closures change m_project and return, the rest is common.
    void registerRemovalUndo(const RemovalUndo& undo, std::function<void(Project&)> undoStep,
                             std::function<void(Project&)> redoStep);
    // The common shape of the single-field edits: apply, and an undo step that runs restore; its
    // redo runs apply again.
    void editTile(qint64 index, const QString& name, std::function<void(Tile&)> apply, std::function<void(Tile&)> restore);
    // A speaker change's step: `undo` and `redo` change m_project and return the tiles to redraw.
    void registerSpeakerUndo(const void* target, const QString& name, std::function<QList<qint64>(Project&)> undo,
                             std::function<QList<qint64>(Project&)> redo);
    void notifySpeakerTiles(const QList<qint64>& indexes);

    MulticastDelegate<ContentDelegate> m_delegates;
    MulticastDelegate<ContentEditObserver> m_editObservers;
    UndoManager* m_undoManager = nullptr;
    Preferences* m_defaults;
    std::optional<Project> m_project;
    std::optional<Draft> m_draft;
    std::optional<QString> m_lastTag;
    // Work that comes back from another thread checks this first: the Content may be gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace quorvel
