#include "platform/TemporaryFiles.h"

#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/SystemCalls.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

const char lockName[] = ".lock";
const QString sessionPrefix = QStringLiteral("session-");

// A session folder without its lock file is one whose process died while making it; one that
// is still being made gets this long to lock it.
constexpr qint64 unlockedGraceSeconds = 60;

// The folder that holds the sessions: under $XDG_RUNTIME_DIR when it is a folder of ours, else a
// per-user folder in the system's temporary folder.
QString rootFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        struct stat st{};
        if (::stat(runtime.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
            return QFile::decodeName(runtime) + QStringLiteral("/quorvel");
    }
    return QDir::tempPath() + QStringLiteral("/quorvel-") + QString::number(::getuid());
}

struct Session {
    QString root;
    QString folder;
    int lockFd = -1;
};

std::mutex g_mutex;
Session& g_session = *new Session;
// Every session folder this process made; a normal exit removes them, a crash leaves them to the
// next start. Never destroyed: a thread may still ask for a path while the process exits.
QStringList& g_allSessions = *new QStringList;

void removeOwnSessions()
{
    // A thread busy making a session at exit keeps the lock; the next start cleans up then.
    std::unique_lock lock(g_mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    for (const QString& folder : g_allSessions)
        QDir(folder).removeRecursively();
}

// Another user may have made the shared temporary folder's name ours first; we then take a
// fresh folder of our own beside it. Its sessions are not found again after a crash, but
// nothing of ours is ever put where someone else can read it.
std::optional<QString> usableRoot(const QString& wanted)
{
    QString error;
    if (makePrivateFolder(wanted, &error))
        return wanted;
    const QByteArray pattern = QFile::encodeName(wanted + QStringLiteral("-XXXXXX"));
    QByteArray buffer = pattern;
    if (::mkdtemp(buffer.data()))
        return QFile::decodeName(buffer);
    qCWarning(lcPlatform).noquote() << QStringLiteral("cannot make a private temporary folder at %1: %2").arg(wanted, error);
    return std::nullopt;
}

std::optional<Session> openSession(const QString& wantedRoot)
{
    const auto root = usableRoot(wantedRoot);
    if (!root)
        return std::nullopt;
    QByteArray buffer = QFile::encodeName(*root + QLatin1Char('/') + sessionPrefix + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(buffer.data())) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("cannot make a temporary folder in %1: %2").arg(*root, systemReason(errno));
        return std::nullopt;
    }
    Session session;
    session.root = wantedRoot;
    session.folder = QFile::decodeName(buffer);
    const QByteArray lockPath = buffer + '/' + lockName;
    // Close-on-exec: a child must not keep the session alive after we are gone.
    session.lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (session.lockFd < 0 || ::flock(session.lockFd, LOCK_EX | LOCK_NB) != 0)
        qCWarning(lcPlatform).noquote() << QStringLiteral("cannot lock %1: %2").arg(session.folder, systemReason(errno));
    return session;
}

// A failed removal is only logged: the next start tries again.
void removeFolder(const QString& path)
{
    if (!QDir(path).removeRecursively())
        qCWarning(lcPlatform).noquote() << "cannot remove the stale temporary folder" << path;
}

bool isStale(const QString& sessionFolder)
{
    const QByteArray lockPath = QFile::encodeName(sessionFolder) + '/' + lockName;
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const bool missing = errno == ENOENT;
        const QDateTime made = QFileInfo(sessionFolder).lastModified();
        return missing && made.isValid() && made.secsTo(QDateTime::currentDateTime()) > unlockedGraceSeconds;
    }
    // The lock is the process's own: it goes with the process, however the process ended.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// A new file of ours (0600) filled by `fill`, which writes to the descriptor and says why when it
// fails. A file that could not be filled and closed whole is removed.
template<typename Fill>
TemporaryFileResult makeTemporaryFile(const QString& extension, Fill&& fill)
{
    const QString path = temporaryFilePath(extension);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return {path, systemReason(errno)};
    if (std::optional<QString> error = fill(fd)) {
        ::close(fd);
        QFile::remove(path);
        return {path, error};
    }
    if (::close(fd) != 0) {
        const QString reason = systemReason(errno);
        QFile::remove(path);
        return {path, reason};
    }
    return {path, std::nullopt};
}

} // namespace

bool makePrivateFolder(const QString& path, QString* error)
{
    const QByteArray p = QFile::encodeName(path);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = systemReason(errno);
        return false;
    }
    struct stat st{};
    if (::lstat(p.constData(), &st) != 0) {
        if (error)
            *error = systemReason(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        if (error)
            *error = QCoreApplication::translate("AtomicWriteFile", "it is not a folder of ours");
        return false;
    }
    if ((st.st_mode & 07777) != 0700 && ::chmod(p.constData(), 0700) != 0) {
        if (error)
            *error = systemReason(errno);
        return false;
    }
    return true;
}

QString temporaryFolder()
{
    const QString root = rootFolder();
    std::lock_guard lock(g_mutex);
    // The environment decides the root, and tests change it; a new root gets a session of its own.
    if (g_session.folder.isEmpty() || g_session.root != root || !QFileInfo(g_session.folder).isDir()) {
        if (auto session = openSession(root)) {
            g_session = *session; // an earlier session's lock stays held: its files may still be in use
            if (g_allSessions.isEmpty())
                std::atexit(removeOwnSessions);
            g_allSessions << session->folder;
        } else {
            return root + QStringLiteral("/unavailable");
        }
    }
    return g_session.folder;
}

QString temporaryFilePath(const QString& extension)
{
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QString name = uuid;
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return temporaryFolder() + QLatin1Char('/') + name;
}

TemporaryFileResult writeTemporaryFile(const QString& extension, QByteArrayView bytes)
{
    return makeTemporaryFile(extension, [&](int fd) -> std::optional<QString> {
        if (!writeAll(fd, bytes.data(), bytes.size()))
            return systemReason(errno);
        return std::nullopt;
    });
}

TemporaryFileResult copyToTemporaryFile(const QString& source, const QString& extension)
{
    QFile in;
    QString error;
    if (!openRegularFile(in, source, &error))
        return {QString(), error};
    return makeTemporaryFile(extension, [&](int fd) -> std::optional<QString> {
        char buffer[256 * 1024];
        for (;;) {
            const qint64 n = in.read(buffer, sizeof buffer);
            if (n < 0)
                return in.errorString();
            if (n == 0)
                return std::nullopt;
            if (!writeAll(fd, buffer, n))
                return systemReason(errno);
        }
    });
}

int removeStaleTemporaryFiles()
{
    const QString current = temporaryFolder();
    std::lock_guard lock(g_mutex);
    const QString root = QFileInfo(current).path();
    int removed = 0;
    const QDir dir(root);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (!entry.fileName().startsWith(sessionPrefix) || entry.isSymLink())
            continue;
        const QString folder = entry.absoluteFilePath();
        if (folder == current || folder == g_session.folder)
            continue;
        if (isStale(folder)) {
            removeFolder(folder);
            ++removed;
        }
    }
    return removed;
}

} // namespace quorvel
