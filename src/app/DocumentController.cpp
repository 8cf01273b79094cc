#include "app/DocumentController.h"

#include "document/ProjectFile.h"
#include "platform/Alerts.h"
#include "platform/FilePanels.h"
#include "platform/Log.h"
#include "ui/WorkspaceWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QScopedValueRollback>
#include <QSettings>
#include <QThread>

#include <algorithm>

namespace quorvel {

namespace {

DocumentController* g_shared = nullptr;
const QString recentKey = QStringLiteral("recentDocuments");
constexpr int maxRecent = 10;

// Project files are read one at a time (their type does not allow concurrent reading).
QMutex g_projectReadLock;

QSettings settings()
{
    return QSettings(QStringLiteral("Quorvel"), QStringLiteral("Quorvel"));
}

QString absolute(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

QStringList DocumentController::nameFilters()
{
    return {QObject::tr("Quorvel project (*.%1)").arg(fileExtension)};
}

DocumentController::DocumentController(QObject* parent) : QObject(parent)
{
    if (!g_shared)
        g_shared = this;
    m_windowFactory = [] { return new WorkspaceWindow; };
    m_keepQuestion = [this](DocumentSession& session) {
        DocumentWindow* w = windowFor(&session);
        return askToKeepDocument(session.displayName(), w);
    };
    m_changedQuestion = [this](DocumentSession& session, const QStringList& unreadable) {
        return askAboutChangedFile(session.displayName(), unreadable, windowFor(&session));
    };
    m_inUseQuestion = [](const QString& fileName, const QString& owner) {
        return askAboutProjectInUse(fileName, owner, QApplication::activeWindow());
    };
}

DocumentController::~DocumentController()
{
    // Readers may still be filling a document that belongs to this controller.
    m_readers.waitForDone();
    for (DocumentSession* s : std::as_const(m_documents)) {
        s->waitForWrites();
        for (DocumentWindow* w : s->windows()) {
            w->setCloseGuard({});
            delete w;
        }
    }
    qDeleteAll(m_documents);
    m_documents.clear();
    if (g_shared == this)
        g_shared = nullptr;
}

DocumentController* DocumentController::shared()
{
    return g_shared;
}

DocumentSession* DocumentController::newSession()
{
    auto* session = new DocumentSession(this);
    session->setAutosaveDelay(m_autosaveDelay);
    session->setJournalledAutosaveDelay(m_journalledAutosaveDelay);
    return session;
}

int DocumentController::nextUntitledNumber() const
{
    int n = 1;
    for (;;) {
        const bool used = std::any_of(m_documents.begin(), m_documents.end(), [n](const DocumentSession* s) {
            return s->isUntitled() && s->untitledNumber() == n;
        });
        if (!used)
            return n;
        ++n;
    }
}

DocumentSession* DocumentController::openUntitledDocumentAndDisplay()
{
    DocumentSession* session = newSession();
    session->setUntitledNumber(nextUntitledNumber());
    adopt(session);
    return session;
}

void DocumentController::adopt(DocumentSession* session)
{
    m_documents.append(session);
    DocumentWindow* window = session->makeWindowControllers(m_windowFactory);
    if (!window)
        return;
    window->setRecentDocuments(recentDocuments());
    window->setCloseGuard([this, session] { return documentShouldClose(session); });
    // Queued: the question is not asked from inside the write's completion.
    connect(
        session, &DocumentSession::changedOnDisk, this,
        [this, session] {
            if (!m_closing && m_documents.contains(session) && session->hasChangedFileConflict()
                && !session->isSetAside() && session->takeUnaskedConflict())
                resolveChangedFile(session, false);
        },
        Qt::QueuedConnection);
    // Queued: the question is not asked from inside the notice.
    connect(
        session, &DocumentSession::changesNotKeptSafe, this,
        [this, session] {
            if (!m_documents.contains(session) || m_terminating)
                return;
            if (Alerts::current().confirmAlert(
                    tr("Changes to “%1” cannot be kept safe until it is saved elsewhere").arg(session->displayName()),
                    tr("Its folder does not take the file that keeps unsaved changes beside it, so a crash would "
                       "lose them."),
                    tr("Save As…")))
                saveAsWithPanel(session, false);
        },
        Qt::QueuedConnection);
    connect(session, &DocumentSession::stateChanged, window,
            [session, window] { window->documentStateChanged(session->displayName(), session->isDocumentEdited()); });
    connect(window, &DocumentWindow::newRequested, this, [this] { openUntitledDocumentAndDisplay(); });
    connect(window, &DocumentWindow::openRequested, this, &DocumentController::openDocumentWithPanel);
    connect(window, &DocumentWindow::openRecentRequested, this, [this](const QString& path) { openDocument(path); });
    connect(window, &DocumentWindow::clearRecentRequested, this, &DocumentController::clearRecentDocuments);
    connect(window, &DocumentWindow::saveRequested, this, [this, session] { saveDocument(session); });
    connect(window, &DocumentWindow::saveAsRequested, this, [this, session] { saveDocumentAs(session); });
    connect(window, &DocumentWindow::quitRequested, this, &DocumentController::terminate);
    // Queued: the window is still inside its close event.
    connect(window, &DocumentWindow::closed, this, [this, session] { windowClosed(session); }, Qt::QueuedConnection);
    window->show();
}

void DocumentController::openDocument(const QString& path, OpenCompletion completion)
{
    const QString file = absolute(path);
    if (DocumentSession* open = documentForPath(file)) {
        if (DocumentWindow* w = windowFor(open)) {
            w->raise();
            w->activateWindow();
        }
        if (completion)
            completion(open);
        return;
    }

    // Made here so that it belongs to this thread; filled on a reader before any window
    // exists, so nothing else touches its Content meanwhile. The destructor waits for the
    // readers, so `this` outlives them.
    DocumentSession* session = newSession();
    m_readers.start([this, session, file, completion] {
        QString error;
        bool ok;
        {
            std::unique_ptr<QMutexLocker<QMutex>> oneAtATime;
            if (!Document::canConcurrentlyReadDocumentsOfType(Document::typeIdentifier))
                oneAtATime = std::make_unique<QMutexLocker<QMutex>>(&g_projectReadLock);
            ok = session->readFromFile(file, &error);
        }
        QMetaObject::invokeMethod(
            this,
            [this, session, file, completion, ok, error] {
                if (!ok) {
                    delete session;
                    qCWarning(lcApp).noquote() << "cannot open" << file << ":" << error;
                    Alerts::current().showAlert(
                        tr("The document “%1” could not be opened.").arg(QFileInfo(file).fileName()),
                        error.isEmpty() ? tr("The file could not be read.") : error);
                    if (!QFileInfo::exists(file)) {
                        QStringList recent = recentDocuments();
                        if (recent.removeAll(file) > 0) {
                            settings().setValue(recentKey, recent);
                            refreshRecentMenus();
                        }
                    }
                    if (completion)
                        completion(nullptr);
                    return;
                }
                // Asked twice before the first read ended: one document, one window.
                if (DocumentSession* open = documentForPath(file)) {
                    delete session;
                    if (completion)
                        completion(open);
                    return;
                }
                if (!lockOrAsk(session, file)) {
                    delete session;
                    if (completion)
                        completion(nullptr);
                    return;
                }
                session->setFilePath(file);
                noteRecentDocument(file);
                adopt(session);
                tellAboutJournal(session);
                if (completion)
                    completion(session);
            },
            Qt::QueuedConnection);
    });
}

void DocumentController::openDocumentWithPanel()
{
    const std::optional<QString> path = FilePanels::current().openFile(tr("Open"), nameFilters());
    if (path)
        openDocument(*path);
}

int DocumentController::restoreRecoveredDocuments()
{
    QDir folder(DocumentSession::recoveryFolder());
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.") + fileExtension}, QDir::Files, QDir::Time | QDir::Reversed);
    int restored = 0;
    for (const QFileInfo& info : files) {
        const QString path = info.absoluteFilePath();
        const bool inUse = std::any_of(m_documents.begin(), m_documents.end(),
                                       [&](const DocumentSession* s) { return s->recoveryPath() == path; });
        if (inUse)
            continue;
        DocumentSession* session = newSession();
        // A file another running instance is still writing is not ours to restore.
        if (!session->adoptRecoveryFile(path)) {
            delete session;
            continue;
        }
        QString error;
        bool ok;
        {
            QMutexLocker oneAtATime(&g_projectReadLock);
            ok = session->readFromFile(path, &error);
        }
        if (!ok) {
            // Left where it is: it may still be worth something to someone with other tools.
            qCWarning(lcApp).noquote() << "cannot restore recovered document" << path << ":" << error;
            delete session;
            continue;
        }
        session->markRecovered();
        session->setUntitledNumber(nextUntitledNumber());
        adopt(session);
        ++restored;
    }
    return restored;
}

void DocumentController::openStartupDocuments(const QStringList& paths, std::function<void()> finished)
{
    const int restored = restoreRecoveredDocuments();
    if (paths.isEmpty()) {
        if (restored == 0)
            openUntitledDocumentAndDisplay();
        if (finished)
            finished();
        return;
    }
    auto remaining = std::make_shared<int>(int(paths.size()));
    for (const QString& path : paths) {
        openDocument(path, [remaining, finished](DocumentSession*) {
            if (--*remaining == 0 && finished)
                finished();
        });
    }
}

bool DocumentController::lockOrAsk(DocumentSession* session, const QString& file)
{
    ProjectLock::Attempt attempt = ProjectLock::take(file);
    if (attempt.lock) {
        session->holdLock(std::move(attempt.lock));
        return true;
    }
    if (!attempt.owner)
        return true; // no lock can be made beside it (a read-only folder): nobody can be told
    const QString owner = attempt.owner->describe();
    qCInfo(lcApp).noquote() << "opening" << file << "which" << owner << "has open";
    switch (m_inUseQuestion ? m_inUseQuestion(QFileInfo(file).fileName(), owner) : ProjectInUseChoice::Cancel) {
    case ProjectInUseChoice::OpenReadOnly:
        session->setReadOnly(true);
        return true;
    case ProjectInUseChoice::OpenAnyway:
        session->setEditedElsewhere();
        return true;
    case ProjectInUseChoice::Cancel:
        break;
    }
    return false;
}

bool DocumentController::mayDropReadOnlyChanges(DocumentSession* session)
{
    // The file is not this document's to write: the changes live nowhere else.
    return Alerts::current().confirmAlert(
        tr("Close “%1” without saving your changes?").arg(session->displayName()),
        tr("It is open read-only while another program edits it. Cancel, then Save As, to keep them in another file."),
        tr("Close Without Saving"), Alerts::DefaultButton::Cancel);
}

bool DocumentController::saveDocument(DocumentSession* session)
{
    if (!session)
        return false;
    if (session->isUntitled() || session->isReadOnly())
        return saveAsWithPanel(session, false);
    if (session->hasChangedFileConflict()) {
        session->takeUnaskedConflict();
        return resolveChangedFile(session, false);
    }
    QPointer<DocumentSession> s(session);
    session->save([this, s](const QString& error) {
        // A change by another program found now is asked about (changedOnDisk), not reported.
        if (s && !error.isEmpty() && !s->hasChangedFileConflict())
            showSaveError(s, error);
    });
    return true;
}

QString DocumentController::keepCopyOfMine(DocumentSession* session)
{
    const QFileInfo file(session->filePath());
    QString base = file.completeBaseName();
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? tr("%1 (my changes).%2").arg(base, fileExtension)
                                    : tr("%1 (my changes %3).%2").arg(base, fileExtension).arg(n);
        const QString path = file.absoluteDir().filePath(name);
        if (QFileInfo::exists(path))
            continue;
        QString error;
        if (writeProjectFile(withoutUnreadableData(session->snapshot()), path, &error))
            return path;
        Alerts::current().showAlert(tr("The document “%1” could not be saved.").arg(name), error);
        return {};
    }
    Alerts::current().showAlert(tr("The document “%1” could not be saved.").arg(session->displayName()),
                                tr("Too many copies of it exist already."));
    return {};
}

bool DocumentController::resolveChangedFile(DocumentSession* session, bool closing)
{
    if (m_askingAboutChange)
        return false;
    const QStringList unreadable = interviewsWithUnreadableData(session->snapshot());
    ChangedOnDiskChoice choice;
    {
        const QScopedValueRollback asking(m_askingAboutChange, true);
        choice = m_changedQuestion ? m_changedQuestion(*session, unreadable) : ChangedOnDiskChoice::Cancel;
    }
    switch (choice) {
    case ChangedOnDiskChoice::Cancel:
        return false;
    case ChangedOnDiskChoice::Merge:
        return unreadable.isEmpty() && mergeWithChangedFile(session);
    case ChangedOnDiskChoice::KeepMine: {
        if (!unreadable.isEmpty())
            return false; // not offered: the recordings it would write are gone
        const QString error = session->saveOverChangedFileAndWait();
        if (!error.isEmpty()) {
            showSaveError(session, error);
            return false;
        }
        return true;
    }
    case ChangedOnDiskChoice::SaveElsewhere:
        return saveAsWithPanel(session, true, !unreadable.isEmpty());
    case ChangedOnDiskChoice::ReloadTheirs: {
        const QString path = session->filePath();
        if (session->hasUnwrittenChanges()) {
            const QString copy = keepCopyOfMine(session);
            if (copy.isEmpty())
                return false;
            Alerts::current().showAlert(
                tr("Your version of “%1” was kept as “%2”.").arg(session->displayName(), QFileInfo(copy).fileName()),
                tr("It is in the same folder as the project."));
        }
        session->setAside();
        if (!closing) {
            if (DocumentWindow* w = windowFor(session))
                w->close();
            openDocument(path);
        }
        return true;
    }
    }
    return false;
}

bool DocumentController::mergeWithChangedFile(DocumentSession* session)
{
    // A transcription fills the newest interview, which the merge may change under it.
    if (DocumentWindow* w = windowFor(session); w && w->isTranscribing()) {
        Alerts::current().showAlert(tr("“%1” cannot be merged while an interview is being transcribed.")
                                        .arg(session->displayName()),
                                    tr("Merge when the transcription has ended."));
        return false;
    }
    QString error;
    std::optional<ProjectMerge> merge = session->mergeWithChangedFile(&error);
    if (!merge) {
        showSaveError(session, error);
        return false;
    }
    // What cannot be made on their version is kept whole in a file of its own before anything
    // changes, and named to the user.
    QString copy;
    if (!merge->unreplayed.isEmpty()) {
        copy = keepCopyOfMine(session);
        if (copy.isEmpty())
            return false;
    }
    const QString saveError = session->saveMergedAndWait(std::move(merge->merged));
    if (!saveError.isEmpty()) {
        showSaveError(session, saveError);
        return false;
    }
    if (!copy.isEmpty()) {
        Alerts::current().showAlert(
            tr("Some of your changes could not be merged into “%1”.").arg(session->displayName()),
            tr("The other version removed what they changed:\n%1\n\nYour whole version was kept as “%2”, in the "
               "same folder.")
                .arg(merge->unreplayed.join(u'\n'), QFileInfo(copy).fileName()));
    }
    return true;
}

bool DocumentController::saveDocumentAs(DocumentSession* session)
{
    return session && saveAsWithPanel(session, false);
}

bool DocumentController::saveAsWithPanel(DocumentSession* session, bool wait, bool dropUnreadable)
{
    std::optional<QString> path =
        FilePanels::current().saveFile(tr("Save As"), session->displayName() + QLatin1Char('.') + fileExtension, nameFilters());
    if (!path || path->isEmpty())
        return false;
    QString file = *path;
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + fileExtension;
    if (DocumentSession* other = documentForPath(absolute(file)); other && other != session) {
        Alerts::current().showAlert(tr("The document “%1” could not be saved.").arg(QFileInfo(file).fileName()),
                                    tr("Another open window shows that file."));
        return false;
    }
    // Recordings another program cut out of the file cannot be copied: the rest can be saved.
    if (dropUnreadable)
        session->content()->setProject(withoutUnreadableData(session->snapshot()));
    if (wait) {
        const QString error = session->saveAsAndWait(file);
        if (!error.isEmpty()) {
            showSaveError(session, error);
            return false;
        }
        noteRecentDocument(session->filePath());
        return true;
    }
    QPointer<DocumentSession> s(session);
    session->saveAs(file, [this, s](const QString& error) {
        if (!s)
            return;
        if (error.isEmpty())
            noteRecentDocument(s->filePath());
        else
            showSaveError(s, error);
    });
    return true;
}

void DocumentController::tellAboutJournal(DocumentSession* session)
{
    using Outcome = EditJournal::Recovery::Outcome;
    const DocumentSession::JournalNotice notice = session->takeJournalNotice();
    const QString when = QLocale().toString(notice.changedAt.toLocalTime(), QLocale::ShortFormat);
    // A change being written when the application stopped is cut off; saying nothing would
    // let the user believe it was kept.
    const QString lost = tr("The last change made before the application stopped could not be recovered.");
    if (notice.outcome == Outcome::None && notice.lastChangeLost) {
        Alerts::current().showAlert(tr("The last unsaved change to “%1” could not be recovered.").arg(session->displayName()),
                                    tr("It was being kept beside the project when the application stopped."));
        return;
    }
    if (notice.outcome != Outcome::Applied && notice.outcome != Outcome::SetAside)
        return;
    if (notice.outcome == Outcome::Applied) {
        const QString kept = tr("They had been kept beside the project when the application stopped before saving them.");
        Alerts::current().showAlert(tr("Unsaved changes to “%1” from %2 were recovered.").arg(session->displayName(), when),
                                    notice.lastChangeLost ? kept + QLatin1Char(' ') + lost : kept);
        return;
    }
    const QString kept = notice.setAsidePath.isEmpty()
                             ? tr("They were left beside the project.")
                             : tr("They were kept in “%1”, beside the project.").arg(QFileInfo(notice.setAsidePath).fileName());
    Alerts::current().showAlert(tr("Unsaved changes to “%1” from %2 could not be recovered.").arg(session->displayName(), when),
                                tr("They do not fit the project as it is now (%1). %2").arg(notice.reason, kept));
}

void DocumentController::showSaveError(DocumentSession* session, const QString& error)
{
    Alerts::current().showAlert(tr("The document “%1” could not be saved.").arg(session->displayName()), error);
}

bool DocumentController::documentShouldClose(DocumentSession* session)
{
    if (m_terminating || session->isSetAside())
        return true;
    const QScopedValueRollback closing(m_closing, true);
    if (session->isReadOnly()) {
        session->waitForWrites();
        return !session->hasUnwrittenChanges() || mayDropReadOnlyChanges(session);
    }
    if (!session->isUntitled()) {
        if (session->hasUnwrittenChanges()) {
            const QString error = session->autosaveAndWait();
            if (session->hasChangedFileConflict()) {
                session->takeUnaskedConflict();
                if (!resolveChangedFile(session, true))
                    return false;
            } else if (!error.isEmpty()) {
                showSaveError(session, error);
                return false;
            }
        }
        session->waitForWrites();
        return true;
    }
    session->waitForWrites();
    if (session->isEmptyUntitled()) {
        session->discardRecovery();
        return true;
    }
    switch (m_keepQuestion ? m_keepQuestion(*session) : KeepChoice::Cancel) {
    case KeepChoice::Cancel:
        return false;
    case KeepChoice::Delete:
        session->discardRecovery();
        return true;
    case KeepChoice::Save:
        return saveAsWithPanel(session, true);
    }
    return false;
}

void DocumentController::windowClosed(DocumentSession* session)
{
    if (!m_documents.contains(session))
        return;
    session->waitForWrites();
    m_documents.removeAll(session);
    for (DocumentWindow* w : session->windows())
        w->deleteLater();
    session->deleteLater();
    if (m_documents.isEmpty() && !m_terminating)
        emit lastWindowClosed();
}

bool DocumentController::stopTranscriptions(bool mayAsk)
{
    QList<QPointer<DocumentWindow>> running;
    for (DocumentSession* session : std::as_const(m_documents)) {
        for (DocumentWindow* w : session->windows()) {
            if (w->isTranscribing())
                running << w;
        }
    }
    if (running.isEmpty())
        return true;
    if (mayAsk) {
        const QString question = running.size() == 1
                                     ? tr("A transcription is running. Stop it and quit?")
                                     : tr("%n transcriptions are running. Stop them and quit?", nullptr, int(running.size()));
        if (!Alerts::current().confirmAlert(question, tr("The tiles received so far stay in the project."),
                                            tr("Stop and Quit")))
            return false;
    }
    qCInfo(lcApp).noquote() << "stopping" << running.size() << "transcription(s) before quitting";
    for (const QPointer<DocumentWindow>& w : std::as_const(running))
        w->stopTranscription();
    // The engines stop within a second; their last tiles come through the event loop. Only the
    // user's input waits, so that nothing starts anew meanwhile.
    const auto stillRunning = [&running] {
        return std::any_of(running.cbegin(), running.cend(), [](const QPointer<DocumentWindow>& w) { return w && w->isTranscribing(); });
    };
    QElapsedTimer waited;
    waited.start();
    // Events rather than a nested loop: this also runs once the application's loop has ended.
    while (stillRunning() && waited.elapsed() < m_transcriptionStopTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(5);
    }
    if (stillRunning())
        qCWarning(lcApp) << "a transcription did not stop in time; its last tiles are lost";
    return true;
}

bool DocumentController::commitData(bool mayAsk)
{
    if (!stopTranscriptions(mayAsk))
        return false;
    for (DocumentSession* session : std::as_const(m_documents)) {
        session->waitForWrites();
        if (session->isSetAside() || session->isEmptyUntitled() || !session->hasUnwrittenChanges())
            continue;
        const QString error = session->autosaveAndWait();
        if (!error.isEmpty())
            qCWarning(lcApp).noquote() << "cannot write" << session->displayName() << "before the session ends:" << error;
    }
    return true;
}

bool DocumentController::terminate()
{
    return endApplication(true);
}

bool DocumentController::terminateWithoutAsking()
{
    return endApplication(false);
}

bool DocumentController::endApplication(bool mayAsk)
{
    if (m_terminating)
        return true;
    // Before anything is written: the tiles the engines still deliver belong in the files.
    if (!stopTranscriptions(mayAsk))
        return false;
    const QScopedValueRollback closing(m_closing, true);
    for (DocumentSession* session : std::as_const(m_documents)) {
        session->waitForWrites();
        if (session->isEmptyUntitled()) {
            session->discardRecovery();
            continue;
        }
        if (session->isSetAside())
            continue;
        if (session->isReadOnly()) {
            if (session->hasUnwrittenChanges() && !mayDropReadOnlyChanges(session))
                return false;
            continue;
        }
        // Untitled work goes to the recovery folder and comes back at the next start.
        if (session->hasUnwrittenChanges() || (session->isUntitled() && !QFileInfo::exists(session->recoveryPath()))) {
            const QString error = session->autosaveAndWait();
            if (session->hasChangedFileConflict()) {
                session->takeUnaskedConflict();
                if (!resolveChangedFile(session, true))
                    return false;
            } else if (!error.isEmpty()) {
                showSaveError(session, error);
                return false;
            }
        }
    }
    m_terminating = true;
    const QList<DocumentSession*> documents = m_documents;
    for (DocumentSession* session : documents) {
        for (DocumentWindow* w : session->windows())
            w->close();
    }
    emit shouldTerminate();
    return true;
}

DocumentSession* DocumentController::documentForPath(const QString& path) const
{
    const QString file = absolute(path);
    for (DocumentSession* s : m_documents) {
        if (!s->isUntitled() && !s->isSetAside() && absolute(s->filePath()) == file)
            return s;
    }
    return nullptr;
}

DocumentWindow* DocumentController::windowFor(DocumentSession* session) const
{
    if (!session)
        return nullptr;
    const QList<DocumentWindow*> windows = session->windows();
    return windows.isEmpty() ? nullptr : windows.constFirst();
}

QStringList DocumentController::recentDocuments() const
{
    return settings().value(recentKey).toStringList();
}

void DocumentController::noteRecentDocument(const QString& path)
{
    const QString file = absolute(path);
    QStringList recent = recentDocuments();
    recent.removeAll(file);
    recent.prepend(file);
    while (recent.size() > maxRecent)
        recent.removeLast();
    settings().setValue(recentKey, recent);
    refreshRecentMenus();
}

void DocumentController::clearRecentDocuments()
{
    settings().remove(recentKey);
    refreshRecentMenus();
}

void DocumentController::refreshRecentMenus()
{
    const QStringList recent = recentDocuments();
    for (DocumentSession* s : std::as_const(m_documents)) {
        for (DocumentWindow* w : s->windows())
            w->setRecentDocuments(recent);
    }
}

} // namespace quorvel
