#include "platform/ReadOnlyFile.h"

#include "platform/SystemCalls.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

ReadOnlyFile::Identity identityFromStat(const struct stat& st)
{
    ReadOnlyFile::Identity id;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    return id;
}

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

} // namespace

ReadOnlyFile::ReadOnlyFile(int fd, QString path, const Identity& identity, Writes writes)
    : m_fd(fd), m_path(std::move(path)), m_identity(identity), m_writes(writes)
{
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::shared_ptr<const ReadOnlyFile> ReadOnlyFile::open(const QString& path, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever. The
    // flag is dropped again once we know this is a regular file.
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        setError(error, systemReason(errno));
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int saved = errno;
        ::close(fd);
        setError(error, systemReason(saved));
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        setError(error, S_ISDIR(st.st_mode) ? QCoreApplication::translate("ReadOnlyFile", "It is a folder.")
                                            : QCoreApplication::translate("ReadOnlyFile", "It is not a regular file."));
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return std::shared_ptr<const ReadOnlyFile>(
        new ReadOnlyFile(fd, QFileInfo(path).absoluteFilePath(), identityFromStat(st)));
}

std::shared_ptr<const ReadOnlyFile> ReadOnlyFile::fromOpenHandle(int fd, const QString& path, Writes writes)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    return std::shared_ptr<const ReadOnlyFile>(new ReadOnlyFile(fd, path, identityFromStat(st), writes));
}

std::optional<ReadOnlyFile::Identity> ReadOnlyFile::identityOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return identityFromStat(st);
}

std::optional<ReadOnlyFile::Identity> ReadOnlyFile::currentIdentity() const
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return std::nullopt;
    return identityFromStat(st);
}

bool ReadOnlyFile::readAt(qint64 offset, char* out, qint64 size, QString* error) const
{
    if (offset < 0 || size < 0) {
        setError(error, QStringLiteral("bad range"));
        return false;
    }
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(m_fd, out + done, size_t(size - done), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setError(error, systemReason(errno));
            return false;
        }
        if (n == 0) {
            setError(error, QCoreApplication::translate("ReadOnlyFile", "The file “%1” changed on disk since it was "
                                                                        "opened: it is shorter than it was.")
                                .arg(QFileInfo(m_path).fileName()));
            return false;
        }
        done += n;
    }
    return true;
}

bool ReadOnlyFile::stillHolds(qint64 offset, qint64 size, QString* error) const
{
    const std::optional<Identity> now = currentIdentity();
    if (!now) {
        setError(error, systemReason(errno));
        return false;
    }
    const QString name = QFileInfo(m_path).fileName();
    if (now->size < offset + size) {
        setError(error, QCoreApplication::translate("ReadOnlyFile", "The file “%1” changed on disk since it was "
                                                                    "opened: it is shorter than it was.")
                            .arg(name));
        return false;
    }
    // What an appending owner wrote stays as it was (it may also cut off a torn end of its own,
    // never a whole record).
    if (m_writes == Writes::AppendOnly)
        return true;
    if (now->size != m_identity.size || now->modifiedNs != m_identity.modifiedNs) {
        setError(error, QCoreApplication::translate("ReadOnlyFile", "Another program wrote to the file “%1” since it "
                                                                    "was opened.")
                            .arg(name));
        return false;
    }
    return true;
}

} // namespace quorvel
