#include "platform/AtomicWriteFile.h"

#include "platform/Log.h"
#include "platform/ReadOnlyFile.h"
#include "platform/SystemCalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace quorvel {

namespace {

// A sibling older than this process cannot be one it is writing: with the lock, what tells a
// leftover from a writer that has just created its file.
const struct timespec processStart = [] {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

bool olderThanThisProcess(const struct stat& st)
{
    return st.st_mtim.tv_sec < processStart.tv_sec
        || (st.st_mtim.tv_sec == processStart.tv_sec && st.st_mtim.tv_nsec < processStart.tv_nsec);
}

const QString siblingInfix = QStringLiteral(".saving-");
constexpr int randomLength = 6;

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString randomSuffix()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    for (int i = 0; i < randomLength; ++i)
        s += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return s;
}

bool isSiblingName(const QString& name, const QString& prefix)
{
    if (name.size() != prefix.size() + randomLength || !name.startsWith(prefix))
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

// The file a save replaces: the target of a link, so that the link survives the save.
QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

bool syncFolderOf(const QString& path)
{
    const int dir = ::open(encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool ok = ::fsync(dir) == 0;
    ::close(dir);
    return ok;
}

} // namespace

AtomicWriteFile::AtomicWriteFile(const QString& path) : m_target(resolvedTarget(path)) {}

AtomicWriteFile::~AtomicWriteFile()
{
    if (!m_committed_ok)
        cancel();
}

bool AtomicWriteFile::fail(const QString& reason)
{
    if (m_error.isEmpty())
        m_error = reason;
    return false;
}

QString AtomicWriteFile::whyNotWritable(const QString& path)
{
    const QString target = resolvedTarget(path);
    const QByteArray file = encoded(target);
    if (::access(file.constData(), F_OK) == 0 && ::access(file.constData(), W_OK) != 0)
        return errno == EACCES ? QCoreApplication::translate("AtomicWriteFile", "the file is read-only") : systemReason(errno);
    if (::access(encoded(QFileInfo(target).absolutePath()).constData(), W_OK | X_OK) != 0)
        return errno == EACCES ? QCoreApplication::translate("AtomicWriteFile", "its folder is read-only") : systemReason(errno);
    return {};
}

bool AtomicWriteFile::open()
{
    if (const QString reason = whyNotWritable(m_target); !reason.isEmpty())
        return fail(reason);
    removeStaleSiblings(m_target);
    struct stat old {};
    const bool replacing = ::stat(encoded(m_target).constData(), &old) == 0;
    const QString prefix = m_target + siblingInfix;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        const QString candidate = prefix + randomSuffix();
        // Research data: a new file is the owner's alone (0600, whatever the umask); a replaced
        // one keeps the permissions its owner gave it.
        const int fd = ::open(encoded(candidate).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return fail(systemReason(errno));
        }
        // The lock tells removeStaleSiblings that this one is alive. Between the creation and
        // the lock a cleaner may have taken it for a leftover: then start again.
        struct stat mine {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &mine) != 0
            || ::stat(encoded(candidate).constData(), &named) != 0 || mine.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        // The sibling stays 0600 while it is written (a killed writer leaves the recordings to
        // nobody else); the final permissions are given just before it takes the name.
        if (m_forcedMode >= 0)
            m_finalMode = m_forcedMode;
        else if (replacing)
            m_finalMode = int(old.st_mode & 07777);
        m_fd = fd;
        m_sibling = candidate;
    }
    if (m_fd < 0)
        return fail(QCoreApplication::translate("AtomicWriteFile", "cannot create a temporary file beside %1").arg(m_target));
    return true;
}

bool AtomicWriteFile::write(const char* data, qint64 size)
{
    if (m_fd < 0)
        return fail(QStringLiteral("not open"));
    if (!writeAll(m_fd, data, size))
        return fail(systemReason(errno));
    m_position += size;
    m_written = std::max(m_written, m_position);
    startWriteback();
    return true;
}

bool AtomicWriteFile::seek(qint64 offset)
{
    if (m_fd < 0)
        return fail(QStringLiteral("not open"));
    if (::lseek(m_fd, off_t(offset), SEEK_SET) < 0)
        return fail(systemReason(errno));
    m_position = offset;
    return true;
}

bool AtomicWriteFile::copyThroughMemory(const ReadOnlyFile& source, qint64 offset, qint64 size)
{
    constexpr qint64 chunk = qint64(1) << 20;
    QByteArray buffer(qsizetype(std::min(chunk, size)), Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        const qint64 n = std::min<qint64>(buffer.size(), size - done);
        QString reason;
        if (!source.readAt(offset + done, buffer.data(), n, &reason))
            return fail(reason);
        if (!write(buffer.constData(), n))
            return false;
        done += n;
    }
    return true;
}

bool AtomicWriteFile::copyFrom(const ReadOnlyFile& source, qint64 offset, qint64 size)
{
    if (m_fd < 0)
        return fail(QStringLiteral("not open"));
    loff_t in = offset;
    qint64 left = size;
    while (left > 0) {
        const ssize_t n = ::copy_file_range(source.handle(), &in, m_fd, nullptr, size_t(left), 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Across file systems, or where the system has no such call: the ordinary way.
            if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF) {
                const qint64 done = size - left;
                m_position += done;
                m_written = std::max(m_written, m_position);
                return copyThroughMemory(source, offset + done, left);
            }
            return fail(systemReason(errno));
        }
        if (n == 0) {
            // The source ends before the range does: it was shortened since it was opened.
            QString reason;
            char probe;
            source.readAt(in, &probe, 1, &reason);
            return fail(reason.isEmpty() ? QCoreApplication::translate("AtomicWriteFile", "the file changed on disk") : reason);
        }
        left -= n;
    }
    m_position += size;
    m_written = std::max(m_written, m_position);
    startWriteback();
    return true;
}

void AtomicWriteFile::startWriteback()
{
    // A project is mostly audio copied inside the kernel; left alone, all of it reaches the disk
    // only at the final fsync. Asking for the writeback as the file grows lets the disk work while
    // the rest is still being copied and serialised, so the fsync has little left to wait for.
    constexpr qint64 batch = qint64(8) << 20;
    if (m_written - m_writebackStarted < batch)
        return;
    ::sync_file_range(m_fd, m_writebackStarted, m_written - m_writebackStarted, SYNC_FILE_RANGE_WRITE);
    m_writebackStarted = m_written;
}

bool AtomicWriteFile::commit()
{
    if (m_fd < 0)
        return fail(QStringLiteral("not open"));
    if (!m_error.isEmpty()) {
        cancel();
        return false;
    }
    if ((m_finalMode >= 0 && m_finalMode != 0600 && ::fchmod(m_fd, mode_t(m_finalMode)) != 0) || ::fsync(m_fd) != 0) {
        fail(systemReason(errno));
        cancel();
        return false;
    }
    // Opened before the rename, so that it is this file and not whatever another program puts
    // under the name afterwards.
    const int readFd = ::open(encoded(m_sibling).constData(), O_RDONLY | O_CLOEXEC);
    if (::rename(encoded(m_sibling).constData(), encoded(m_target).constData()) != 0) {
        fail(systemReason(errno));
        if (readFd >= 0)
            ::close(readFd);
        cancel();
        return false;
    }
    m_committed_ok = true;
    if (!syncFolderOf(m_target))
        qCWarning(lcPlatform).noquote() << "cannot sync the folder of" << m_target;
    ::close(m_fd); // releases the lock
    m_fd = -1;
    m_committed = ReadOnlyFile::fromOpenHandle(readFd, m_target);
    return true;
}

void AtomicWriteFile::cancel()
{
    if (m_fd >= 0) {
        ::unlink(encoded(m_sibling).constData());
        ::close(m_fd);
        m_fd = -1;
    }
}

namespace {

// Removes `sibling` when it is a leftover of a writer of ours: a regular file of this user's, not
// written since this process started, whose lock no live writer holds.
bool removeIfStale(const QString& sibling)
{
    const int fd = ::open(encoded(sibling).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool removed = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && olderThanThisProcess(st)
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(encoded(sibling).constData()) == 0) {
        removed = true;
        qCInfo(lcPlatform).noquote() << "removed the unfinished save" << sibling;
    }
    ::close(fd);
    return removed;
}

} // namespace

int AtomicWriteFile::removeStaleSiblings(const QString& path)
{
    const QString target = resolvedTarget(path);
    const QFileInfo info(target);
    const QString prefix = info.fileName() + siblingInfix;
    const QStringList names = QDir(info.absolutePath()).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    int removed = 0;
    for (const QString& name : names) {
        if (isSiblingName(name, prefix) && removeIfStale(info.absolutePath() + QLatin1Char('/') + name))
            ++removed;
    }
    return removed;
}

int AtomicWriteFile::removeStaleSiblingsIn(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({QLatin1Char('*') + siblingInfix + QLatin1Char('*')},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString& name : names) {
        const qsizetype infix = name.lastIndexOf(siblingInfix);
        if (infix > 0 && isSiblingName(name, name.left(infix) + siblingInfix)
            && removeIfStale(QDir(folder).filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace quorvel
