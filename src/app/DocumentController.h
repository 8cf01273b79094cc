#pragma once

#include "app/DocumentSession.h"
#include "ui/ChangedOnDiskDialog.h"
#include "ui/KeepDocumentDialog.h"
#include "ui/ProjectInUseDialog.h"

#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <functional>

namespace quorvel {

// The application's document controller: creates and opens documents (always project
// documents), gives each one window, keeps the recent-documents list, and saves and closes.
// The first one created is the application's shared controller.
class DocumentController : public QObject {
    Q_OBJECT
public:
    using OpenCompletion = std::function<void(DocumentSession* opened)>; // nullptr on failure
    using KeepQuestion = std::function<KeepChoice(DocumentSession&)>;
    // Given the interviews whose recordings the changed file no longer holds (empty when every
    // byte can still be read).
    using ChangedOnDiskQuestion = std::function<ChangedOnDiskChoice(DocumentSession&, const QStringList& unreadable)>;
    // Given the file's name and who holds its lock ("quorvel (process 1234 on host)").
    using InUseQuestion = std::function<ProjectInUseChoice(const QString& fileName, const QString& owner)>;

    // The project file suffix, without the dot, and the panels' filter.
    static inline const QString fileExtension = QStringLiteral("quorvel");
    static QStringList nameFilters();

    explicit DocumentController(QObject* parent = nullptr);
    ~DocumentController() override;
    static DocumentController* shared();

    // Which window a document gets (the plain window unless told otherwise).
    void setWindowFactory(DocumentSession::WindowFactory factory) { m_windowFactory = std::move(factory); }
    // Asked when an untitled document with content closes (a message box unless told otherwise).
    void setKeepQuestion(KeepQuestion question) { m_keepQuestion = std::move(question); }
    // Asked when another program changed the file of a document with changes to write (a
    // message box unless told otherwise).
    void setChangedOnDiskQuestion(ChangedOnDiskQuestion question) { m_changedQuestion = std::move(question); }
    // Asked when another running program holds the lock of a project being opened (a message
    // box unless told otherwise).
    void setInUseQuestion(InUseQuestion question) { m_inUseQuestion = std::move(question); }
    // The delay of every autosave after an edit (tests shorten it). Documents whose edit journal
    // keeps their changes otherwise wait for a longer quiet spell before the file is rewritten.
    void setAutosaveDelay(int ms) { m_autosaveDelay = m_journalledAutosaveDelay = ms; }
    // How long quitting waits for the transcriptions it stopped (an engine stops within a second).
    void setTranscriptionStopTimeout(int ms) { m_transcriptionStopTimeoutMs = ms; }

    DocumentSession* openUntitledDocumentAndDisplay();
    // Reads on a reader thread (project files one at a time) and calls back on this thread.
    // A failure is shown in an alert naming the file and the reason, and opens nothing.
    void openDocument(const QString& path, OpenCompletion completion = {});
    void openDocumentWithPanel();
    // Untitled documents left in the recovery folder by an earlier run; each comes back as an
    // untitled document with its content. Returns how many.
    int restoreRecoveredDocuments();
    // Start-up: recovered documents, then the given files; an untitled document when there is
    // nothing else. Calls back once every file has been tried.
    void openStartupDocuments(const QStringList& paths, std::function<void()> finished = {});

    // The user's Save (Save As for an untitled document) and Save As. The returned flag says
    // whether a write was started; failures are shown in an alert when the write ends.
    bool saveDocument(DocumentSession* session);
    bool saveDocumentAs(DocumentSession* session);

    // Called before a document's window closes: writes what needs writing, asks about untitled
    // content. False keeps the window open.
    bool documentShouldClose(DocumentSession* session);
    // Quit: every document is written (untitled ones into the recovery folder, to come back at
    // the next start) and every window closes. A running transcription is stopped first, after
    // asking. False when the user keeps the transcriptions running or a write failed: then
    // nothing closes.
    bool terminate();
    // The same when the application ends without a say (the event loop has ended): running
    // transcriptions stop without a question.
    bool terminateWithoutAsking();
    // The desktop session is ending: transcriptions stop (after asking when mayAsk) and every
    // document with changes is written; nothing closes. False when the user keeps the
    // transcriptions running, which asks the session to go on.
    bool commitData(bool mayAsk);
    // Asks whether to stop the running transcriptions (when mayAsk), then stops them and waits
    // until their engines have stopped and their last tiles are in the documents. False when the
    // user keeps them running.
    bool stopTranscriptions(bool mayAsk);

    QList<DocumentSession*> documents() const { return m_documents; }
    DocumentSession* documentForPath(const QString& path) const;
    DocumentWindow* windowFor(DocumentSession* session) const;

    QStringList recentDocuments() const;
    void noteRecentDocument(const QString& path);
    void clearRecentDocuments();

signals:
    // The last document window closed.
    void lastWindowClosed();
    // Every document has been written and closed; the application may end.
    void shouldTerminate();

private:
    DocumentSession* newSession();
    void adopt(DocumentSession* session);
    void windowClosed(DocumentSession* session);
    void refreshRecentMenus();
    int nextUntitledNumber() const;
    bool saveAsWithPanel(DocumentSession* session, bool wait, bool dropUnreadable = false);
    // Asks what to do about another program's change to the file and does it. True when the
    // conflict is over (saved over, saved elsewhere, or set aside for a fresh read).
    // The user's Merge: their file with this document's changes made on it, saved in place.
    bool mergeWithChangedFile(DocumentSession* session);
    bool resolveChangedFile(DocumentSession* session, bool closing);
    // The user's version beside the file, when theirs is reloaded: its path, or empty with an alert.
    QString keepCopyOfMine(DocumentSession* session);
    void showSaveError(DocumentSession* session, const QString& error);
    // Unsaved changes the open found in the project's journal: recovered, or kept aside.
    void tellAboutJournal(DocumentSession* session);
    // Takes the lock of a project just read, or asks what to do when another program has it.
    // False when the user would rather not open it.
    bool lockOrAsk(DocumentSession* session, const QString& file);
    // A read-only document with changes only a Save As keeps: asks whether to close without
    // them. True to close.
    bool mayDropReadOnlyChanges(DocumentSession* session);
    bool endApplication(bool mayAsk);

    QList<DocumentSession*> m_documents;
    DocumentSession::WindowFactory m_windowFactory;
    KeepQuestion m_keepQuestion;
    ChangedOnDiskQuestion m_changedQuestion;
    InUseQuestion m_inUseQuestion;
    bool m_askingAboutChange = false;
    // Closing and quitting ask about a changed file themselves, after their own write.
    bool m_closing = false;
    int m_autosaveDelay = 2000;
    int m_journalledAutosaveDelay = 30000;
    int m_transcriptionStopTimeoutMs = 30000;
    bool m_terminating = false;
    QThreadPool m_readers;
};

} // namespace quorvel
