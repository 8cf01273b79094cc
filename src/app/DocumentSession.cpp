#include "app/DocumentSession.h"

#include "document/ProjectFile.h"
#include "platform/AtomicWriteFile.h"
#include "platform/Log.h"
#include "ui/DocumentWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QUuid>

namespace quorvel {

namespace {
const QString projectSuffix = QStringLiteral(".quorvel");
// Edits that register no undo step (transcribed tiles, project fields) tell nobody; a slow
// look at the project now and then keeps them from living only in memory.
constexpr int safetyAutosaveMs = 30000;
// A burst of changes (tiles arriving, keys pressed in a field) makes one journal write; a change
// is on disk at most this long plus one sync after it was made.
constexpr int journalDelayMs = 250;
// Writers of their own: a long job elsewhere on the global pool must not hold back a save.
QThreadPool& writerPool()
{
    static QThreadPool pool;
    return pool;
}

class EditTrigger final : public ContentEditObserver {
public:
    explicit EditTrigger(std::function<void()> changed) : m_changed(std::move(changed)) {}
    void projectMayHaveChanged() override { m_changed(); }

private:
    std::function<void()> m_changed;
};

} // namespace

DocumentSession::DocumentSession(QObject* parent) : QObject(parent)
{
    m_recoveryPath = recoveryFolder() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                     + projectSuffix;
    m_lastWritten = snapshot();
    m_undo.setOnChange([this] { undoStateChanged(); });

    m_autosaveTimer.setSingleShot(true);
    m_autosaveTimer.setInterval(m_autosaveDelay);
    connect(&m_autosaveTimer, &QTimer::timeout, this, [this] {
        autosave([](const QString& error) {
            if (!error.isEmpty())
                qCWarning(lcApp).noquote() << "autosave failed:" << error;
        });
    });
    m_safetyTimer.setInterval(safetyAutosaveMs);
    connect(&m_safetyTimer, &QTimer::timeout, this, [this] {
        recordJournal();
        // With the journal keeping every change, the file is rewritten only after a quiet spell:
        // not every few seconds of a transcription that delivers tiles for an hour.
        if (m_journal.isHealthy() && m_sinceLastChange.isValid() && m_sinceLastChange.elapsed() < m_journalledAutosaveDelay)
            return;
        if (!m_writing && !m_changedOnDisk && !m_setAside && hasUnwrittenChanges())
            m_autosaveTimer.start(0);
    });
    m_safetyTimer.start();

    m_journalTimer.setSingleShot(true);
    m_journalTimer.setInterval(journalDelayMs);
    connect(&m_journalTimer, &QTimer::timeout, this, &DocumentSession::recordJournal);
    // From the journal's writer thread; the session (and so the queued call's receiver) outlives
    // the journal's writes, which its destructor waits for.
    m_journal.setFailureHandler([this](const QString& reason) {
        QMetaObject::invokeMethod(this, [this, reason] { journalFailed(reason); }, Qt::QueuedConnection);
    });
    m_editObserver = std::make_shared<EditTrigger>([this] { projectMayHaveChanged(); });
    content()->editObservers().add(m_editObserver);
}

DocumentSession::~DocumentSession()
{
    // A write still running only holds its own copy of the project; its completion is dropped
    // with this object. Callers that care wait first (closing, quitting).
    m_undo.setOnChange({});
    // A journal whose changes never reached the file stays for the next open.
    if (m_journal.isActive())
        recordJournal();
    m_journal.stop(!hasUnwrittenChanges());
}

QString DocumentSession::recoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Recovery");
}

void DocumentSession::makeRecoveryFolder()
{
    const QString folder = recoveryFolder();
    QDir().mkpath(folder);
    // Unsaved interviews are for their owner alone.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void DocumentSession::setFilePath(const QString& path)
{
    m_filePath = QFileInfo(path).absoluteFilePath();
    // Changes replayed from the journal are not in the file yet.
    m_lastWritten = m_readProject ? *std::exchange(m_readProject, std::nullopt) : snapshot();
    if (openedFile())
        m_fileIdentity = openedFile()->identity();
    // Another running program keeps this project's journal: it is left to that one, and this
    // document saves soon after each edit instead.
    m_journalElsewhere = m_editedElsewhere || (m_recovery && m_recovery->outcome == EditJournal::Recovery::Outcome::InUse);
    startJournal(m_recovery ? &*m_recovery : nullptr, snapshot());
    m_recovery.reset();
    emit stateChanged();
}

void DocumentSession::startJournal(EditJournal::Recovery* continued, const Project& base)
{
    if (isUntitled() || !openedFile() || m_setAside || m_journalElsewhere || m_readOnly)
        return;
    m_journal.start(m_filePath, openedFile(), base, continued);
}

void DocumentSession::projectMayHaveChanged()
{
    // Reading a file fills the Content on a reader thread, before there is anything to journal.
    // An untitled document's first change gets its recovery copy, which the journal then keeps.
    if (QThread::currentThread() != thread() || (!m_journal.isActive() && !isUntitled()))
        return;
    if (!m_journalTimer.isActive())
        m_journalTimer.start();
}

void DocumentSession::journalFailed(const QString& reason)
{
    if (m_setAside || std::exchange(m_journalFailureTold, true))
        return;
    // Saved as often as it can be instead, from now on.
    if (hasUnwrittenChanges() && !m_changedOnDisk)
        m_autosaveTimer.start(currentAutosaveDelay());
    emit changesNotKeptSafe(reason);
}

void DocumentSession::recordJournal()
{
    m_journalTimer.stop();
    if (isUntitled() && !m_journal.isActive()) {
        // The journal needs a file to keep changes to: the recovery copy, written now rather
        // than after the autosave's delay. Its end starts the journal and records what came
        // meanwhile.
        if (!m_setAside && !m_writing && m_queue.empty() && !isEmptyUntitled())
            autosave([](const QString& error) {
                if (!error.isEmpty())
                    qCWarning(lcApp).noquote() << "cannot write the recovery copy:" << error;
            });
        return;
    }
    // With what is being typed: a crash before the editor stores it must not lose it.
    if (m_journal.isActive() && !m_setAside && m_journal.record(content()->projectWithDraft()))
        m_sinceLastChange.restart();
}

int DocumentSession::currentAutosaveDelay() const
{
    return m_journal.isHealthy() ? m_journalledAutosaveDelay : m_autosaveDelay;
}

void DocumentSession::setAside()
{
    m_setAside = true;
    m_lock.reset(); // the fresh read takes it
    m_autosaveTimer.stop();
    // The user's version went to a copy of its own (or there was nothing unsaved).
    m_journal.stop(true);
}

void DocumentSession::setUntitledNumber(int number)
{
    m_untitledNumber = std::max(1, number);
    emit stateChanged();
}

QString DocumentSession::displayName() const
{
    if (!m_displayNameOverride.isEmpty())
        return m_displayNameOverride;
    if (!m_filePath.isEmpty()) {
        QString name = QFileInfo(m_filePath).fileName();
        if (name.endsWith(projectSuffix, Qt::CaseInsensitive) && name.size() > projectSuffix.size())
            name.chop(projectSuffix.size());
        return name;
    }
    return m_untitledNumber <= 1 ? tr("Untitled") : tr("Untitled %1").arg(m_untitledNumber);
}

void DocumentSession::setDisplayName(const QString& name)
{
    m_displayNameOverride = name;
    emit stateChanged();
}

bool DocumentSession::isDocumentEdited() const
{
    return m_undo.hasUnsavedChanges() || (isUntitled() && m_recovered) || m_journalRecovered;
}

bool DocumentSession::hasUnwrittenChanges() const
{
    return m_undo.hasUnsavedChanges() || !m_lastWritten || !(*m_lastWritten == snapshot());
}

bool DocumentSession::isEmptyUntitled() const
{
    return isUntitled() && !m_recovered && !m_undo.hasUnsavedChanges() && snapshot() == Project{};
}

bool DocumentSession::readFromFile(const QString& path, QString* error)
{
    if (!Document::readFromFile(path, error))
        return false;
    const QString file = QFileInfo(path).absoluteFilePath();
    if (!openedFile())
        return true;
    m_readProject = snapshot();
    EditJournal::Recovery recovery = EditJournal::recover(file, *openedFile(), *m_readProject, EditJournal::Mode::Take);
    m_journalNotice = {recovery.outcome, recovery.changedAt, recovery.setAsidePath, recovery.reason,
                       recovery.lastChangeLost};
    if (recovery.outcome == EditJournal::Recovery::Outcome::Applied) {
        content()->setProject(*recovery.project);
        recovery.project.reset();
        m_journalRecovered = true;
        qCInfo(lcApp).noquote() << "unsaved changes recovered from the edit journal of" << file;
    }
    m_recovery = std::move(recovery);
    return true;
}

bool DocumentSession::ensureRecoveryLock()
{
    if (m_recoveryLock)
        return true;
    // The lock tells a second running instance that this recovery file is alive, not left over
    // from a crash; a crashed process leaves a stale lock that the next one takes over.
    auto lock = std::make_unique<QLockFile>(m_recoveryPath + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_recoveryLock = std::move(lock);
    return true;
}

bool DocumentSession::adoptRecoveryFile(const QString& path)
{
    const QString previous = m_recoveryPath;
    m_recoveryLock.reset();
    m_recoveryPath = QFileInfo(path).absoluteFilePath();
    if (!ensureRecoveryLock()) {
        m_recoveryPath = previous;
        return false;
    }
    return true;
}

void DocumentSession::discardRecovery()
{
    if (isUntitled())
        m_journal.stop(true);
    if (QFile::exists(m_recoveryPath) && !QFile::remove(m_recoveryPath))
        qCWarning(lcApp).noquote() << "cannot remove recovery file" << m_recoveryPath;
    m_recoveryLock.reset(); // removes the lock file too
    m_recovered = false;
}

void DocumentSession::markRecovered()
{
    m_recovered = true;
    // What the recovery copy holds; changes replayed from its journal are not in it yet.
    m_lastWritten = m_readProject ? *std::exchange(m_readProject, std::nullopt) : snapshot();
    if (openedFile() && !(m_recovery && m_recovery->outcome == EditJournal::Recovery::Outcome::InUse))
        m_journal.start(m_recoveryPath, openedFile(), snapshot(), m_recovery ? &*m_recovery : nullptr);
    m_recovery.reset();
    emit stateChanged();
}

QString DocumentSession::changedOnDiskError()
{
    return tr("another program changed the file since it was opened");
}

bool DocumentSession::fileChangedOnDisk() const
{
    if (m_filePath.isEmpty() || !m_fileIdentity)
        return false;
    const std::optional<ReadOnlyFile::Identity> now = ReadOnlyFile::identityOf(m_filePath);
    return now && *now != *m_fileIdentity;
}

QString DocumentSession::whyItCannotBeSaved() const
{
    return isUntitled() ? QString() : AtomicWriteFile::whyNotWritable(m_filePath);
}

QString DocumentSession::saveOverChangedFileAndWait()
{
    m_autosaveTimer.stop();
    return waitFor(WriteKind::SaveOver, {});
}

std::optional<ProjectMerge> DocumentSession::mergeWithChangedFile(QString* error) const
{
    ProjectReadResult theirs = readProjectFile(m_filePath);
    if (!theirs) {
        *error = theirs.error;
        return std::nullopt;
    }
    // What this document last read or wrote is the version both sides began from.
    const Project base = m_lastWritten.value_or(Project{});
    return ProjectMerge::merge(base, snapshot(), *theirs.project);
}

QString DocumentSession::saveMergedAndWait(Project merged)
{
    m_undo.removeAllActions();
    content()->setProject(std::move(merged));
    for (DocumentWindow* window : windows())
        window->projectReplaced();
    return saveOverChangedFileAndWait();
}

void DocumentSession::save(Completion completion)
{
    enqueue(WriteKind::Save, {}, std::move(completion));
}

void DocumentSession::saveAs(const QString& path, Completion completion)
{
    enqueue(WriteKind::SaveAs, QFileInfo(path).absoluteFilePath(), std::move(completion));
}

void DocumentSession::autosave(Completion completion)
{
    m_autosaveTimer.stop();
    enqueue(WriteKind::Autosave, {}, std::move(completion));
}

QString DocumentSession::saveAndWait()
{
    return waitFor(WriteKind::Save, {});
}

QString DocumentSession::saveAsAndWait(const QString& path)
{
    return waitFor(WriteKind::SaveAs, QFileInfo(path).absoluteFilePath());
}

QString DocumentSession::autosaveAndWait()
{
    m_autosaveTimer.stop();
    return waitFor(WriteKind::Autosave, {});
}

QString DocumentSession::waitFor(WriteKind kind, const QString& path)
{
    auto result = std::make_shared<std::optional<QString>>();
    enqueue(kind, path, [result](const QString& error) { *result = error; });
    QEventLoop loop;
    auto done = connect(this, &DocumentSession::writeFinished, &loop, [&] {
        if (result->has_value())
            loop.quit();
    });
    if (!result->has_value())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(done);
    return result->value_or(QString());
}

void DocumentSession::waitForWrites()
{
    if (!isWriting())
        return;
    QEventLoop loop;
    auto done = connect(this, &DocumentSession::writeFinished, &loop, [&] {
        if (!isWriting())
            loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(done);
}

void DocumentSession::enqueue(WriteKind kind, const QString& path, Completion completion)
{
    // A request like the last one waiting is the same write: it will take its copy when it
    // starts, so it covers both.
    if (!m_queue.empty() && m_queue.back().kind == kind && m_queue.back().path == path) {
        if (completion)
            m_queue.back().completions.push_back(std::move(completion));
        return;
    }
    WriteRequest request{kind, path, {}};
    if (completion)
        request.completions.push_back(std::move(completion));
    m_queue.push_back(std::move(request));
    if (!m_writing)
        startNextWrite();
}

void DocumentSession::startNextWrite()
{
    if (m_writing || m_queue.empty())
        return;
    WriteRequest request = std::move(m_queue.front());
    m_queue.pop_front();

    QString target;
    bool toRecovery = false;
    bool skip = false;
    switch (request.kind) {
    case WriteKind::SaveAs:
        target = request.path;
        break;
    case WriteKind::Save:
    case WriteKind::SaveOver:
        target = m_filePath;
        break;
    case WriteKind::Autosave:
        if (isUntitled()) {
            // An untitled document nobody touched needs no recovery copy.
            if (isEmptyUntitled()) {
                discardRecovery();
                skip = true;
            } else if (!hasUnwrittenChanges() && QFile::exists(m_recoveryPath)) {
                skip = true;
            } else {
                target = m_recoveryPath;
                toRecovery = true;
            }
        } else {
            target = m_filePath;
            // Another program edits the file: changes wait for the user's Save As.
            skip = !hasUnwrittenChanges() || m_readOnly;
        }
        break;
    }

    // Another program's version is never replaced without the user's word: the check is made
    // here, just before the copy is taken, for every write in place but the one that saves over.
    QString refusal;
    if (m_setAside) {
        skip = true;
    } else if (!skip && !toRecovery && !target.isEmpty() && target == m_filePath && request.kind != WriteKind::SaveAs
               && request.kind != WriteKind::SaveOver) {
        if (!m_changedOnDisk && fileChangedOnDisk()) {
            m_changedOnDisk = true;
            m_conflictUnasked = true;
            m_autosaveTimer.stop();
            qCWarning(lcApp).noquote() << "not saved in place: another program changed" << m_filePath;
        }
        if (m_changedOnDisk)
            refusal = changedOnDiskError();
    }

    if (!skip && m_readOnly && (request.kind == WriteKind::Save || request.kind == WriteKind::SaveOver))
        refusal = tr("it is open read-only while another program edits it");

    m_writing = true;
    if (skip || !refusal.isEmpty() || (request.kind == WriteKind::Save && target.isEmpty())) {
        const QString error = skip ? QString() : !refusal.isEmpty() ? refusal : tr("the document has no file yet");
        QMetaObject::invokeMethod(
            this, [this, request, error] { finishWrite(request, {}, false, {}, m_undo.stateMark(), error, {}); },
            Qt::QueuedConnection);
        return;
    }
    if (toRecovery) {
        makeRecoveryFolder();
        ensureRecoveryLock();
    }

    // The copy is taken here, on the main thread; edits made while it is written belong to the
    // next save.
    // What dataOfType says of every write; the encoding itself happens on the writer.
    qCInfo(lcDocument) << "DATA Project" << content()->project().has_value();
    Project copy = snapshot();
    const int changeCount = m_undo.stateMark();
    QPointer<DocumentSession> self(this);
    writerPool().start([self, request, target, toRecovery, copy, changeCount] {
        QString error;
        auto saved = std::make_shared<SavedProjectFile>();
        // Recovery copies hold participants' words for nobody else to read.
        if (!writeProjectFile(copy, target, &error, saved.get(), toRecovery ? 0600 : -1) && error.isEmpty())
            error = tr("cannot write the file");
        // Back to the main thread through the application object, which outlives every
        // document; the document itself may have gone meanwhile.
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [self, request, target, toRecovery, copy, changeCount, error, saved] {
                if (self)
                    self->finishWrite(request, target, toRecovery, copy, changeCount, error, *saved);
            },
            Qt::QueuedConnection);
    });
}

void DocumentSession::finishWrite(const WriteRequest& request, const QString& target, bool toRecovery,
                                  const Project& written, int changeCount, const QString& error,
                                  const SavedProjectFile& saved)
{
    if (!target.isEmpty() && error.isEmpty()) {
        // The audio now lives in the new file too: read it from there, so that neither the old
        // file nor audio held in memory is kept for it.
        Project current = snapshot();
        if (saved.rebase(current))
            content()->setProject(std::move(current));
        m_lastWritten = written;
        saved.rebase(*m_lastWritten);
        if (!toRecovery) {
            setOpenedFile(saved.file);
            if (saved.file)
                m_fileIdentity = saved.file->identity();
            m_changedOnDisk = false;
            m_conflictUnasked = false;
            m_undo.markSavedAt(changeCount);
            const QString previousPath = m_filePath;
            if (request.kind == WriteKind::SaveAs) {
                const bool wasUntitled = isUntitled();
                m_filePath = target;
                m_journalElsewhere = false;
                m_editedElsewhere = false;
                m_readOnly = false;
                // The lock goes with the document to its new file.
                m_lock.reset();
                ProjectLock::Attempt lock = ProjectLock::take(m_filePath);
                m_lock = std::move(lock.lock);
                if (lock.owner)
                    qCWarning(lcApp).noquote() << "saved as" << m_filePath << "which" << lock.owner->describe() << "has open";
                m_displayNameOverride.clear();
                if (wasUntitled)
                    discardRecovery();
            }
            m_recovered = false;
            // The file holds what was written: the journal starts again from there (beside the
            // new file after a Save As; the old file's journal goes, its file is as it was).
            if (m_journal.isActive() && previousPath == m_filePath && saved.file) {
                m_journal.restart(saved.file, *m_lastWritten);
            } else {
                m_journal.stop(true);
                startJournal(nullptr, *m_lastWritten);
            }
            if (request.kind != WriteKind::Autosave)
                m_journalRecovered = false;
            // Edits made while the file was being written.
            recordJournal();
        } else if (saved.file && isUntitled() && target == m_recoveryPath) {
            // The recovery copy is to an untitled document what its file is to a saved one:
            // the journal keeps the changes it does not hold yet.
            if (m_journal.isActive())
                m_journal.restart(saved.file, *m_lastWritten);
            else
                m_journal.start(m_recoveryPath, saved.file, *m_lastWritten);
            recordJournal();
        }
        emit stateChanged();
    } else if (!error.isEmpty()) {
        qCWarning(lcApp).noquote() << "cannot write" << (target.isEmpty() ? displayName() : target) << ":" << error;
    }
    m_writing = false;
    for (const Completion& completion : request.completions)
        completion(error);
    startNextWrite();
    emit writeFinished(error);
    // Once the refused write has ended, so that whoever asks may write at once.
    if (m_changedOnDisk && m_conflictUnasked)
        emit changedOnDisk();
}

void DocumentSession::undoStateChanged()
{
    emit stateChanged();
    projectMayHaveChanged();
    // Debounced: a burst of edits makes one write. Whether there is anything to write is
    // decided when the autosave starts. Not while another program's file waits for the user's
    // word.
    if (!m_changedOnDisk && !m_setAside)
        m_autosaveTimer.start(currentAutosaveDelay());
}

DocumentWindow* DocumentSession::makeWindowControllers(const WindowFactory& factory)
{
    DocumentWindow* window = factory ? factory() : nullptr;
    if (!window) {
        qCWarning(lcApp) << "no document window could be made";
        return nullptr;
    }
    m_windows.append(window);
    window->attachToDocument(&m_undo);
    window->setRepresentedObject(content());
    window->setDocument(this);
    autosave([](const QString& error) { qCInfo(lcApp).noquote() << "ERROR autosave :" << error; });
    window->documentStateChanged(displayName(), isDocumentEdited());
    return window;
}

QList<DocumentWindow*> DocumentSession::windows() const
{
    QList<DocumentWindow*> live;
    for (const auto& w : m_windows) {
        if (w)
            live.append(w.data());
    }
    return live;
}

} // namespace quorvel
