#include "export/ExportOutput.h"

#include "platform/LeftoverFiles.h"
#include "platform/SystemCalls.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

// The signature every project file starts with (a binary property list), old format or new.
bool startsLikeAProject(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    char head[8] = {};
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    ::close(fd);
    return n == ssize_t(sizeof head) && std::memcmp(head, "bplist00", sizeof head) == 0;
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("ExportWriter", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("ExportWriter", "a FIFO (named pipe)");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("ExportWriter", "a socket");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("ExportWriter", "a block device");
    return QCoreApplication::translate("ExportWriter", "not a regular file");
}

} // namespace

QString whyNotExportTarget(const QString& path, const QString& projectPath, bool replaceProjects)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat st {};
    // Nothing there (or a folder on the way that is missing): the export's own open says why.
    if (::stat(target.constData(), &st) != 0)
        return {};
    if (S_ISCHR(st.st_mode))
        return {};
    if (!S_ISREG(st.st_mode))
        return QCoreApplication::translate("ExportWriter", "cannot write %1: it is %2, and an export goes to a file").arg(path, kindOf(st.st_mode));
    if (replaceProjects)
        return {};
    struct stat project {};
    if (!projectPath.isEmpty() && ::stat(QFile::encodeName(projectPath).constData(), &project) == 0
        && project.st_dev == st.st_dev && project.st_ino == st.st_ino)
        return QCoreApplication::translate("ExportWriter", "%1 is the project being exported: the export would replace it").arg(path);
    if (startsLikeAProject(target))
        return QCoreApplication::translate("ExportWriter", "%1 is a project file: the export would replace it").arg(path);
    return {};
}

ExportOutput::ExportOutput(const QString& path)
    : m_path(path)
{
}

ExportOutput::~ExportOutput()
{
    cancel();
}

bool ExportOutput::fail(const QString& reason)
{
    if (m_error.isEmpty())
        m_error = reason;
    return false;
}

bool ExportOutput::open()
{
    const QByteArray target = QFile::encodeName(m_path);
    struct stat st {};
    if (::stat(target.constData(), &st) == 0 && S_ISCHR(st.st_mode)) {
        // Into the device itself: renaming a file over /dev/null would replace the node.
        m_device = ::open(target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        return m_device >= 0 || fail(systemReason(errno));
    }
    m_file.emplace(m_path);
    // What killed exports left here; the lock on each live one keeps it from being taken.
    AtomicWriteFile::removeStaleSiblingsIn(QFileInfo(m_file->targetPath()).absolutePath());
    if (!m_file->open()) {
        fail(m_file->errorString());
        m_file.reset();
        return false;
    }
    // Killed from here on, the export leaves its unfinished file in that folder: the
    // application's next start looks there.
    leftovers::noteExportFolder(QFileInfo(m_file->targetPath()).absolutePath());
    return true;
}

bool ExportOutput::write(const char* data, qint64 size)
{
    if (m_file)
        return m_file->write(data, size) || fail(m_file->errorString());
    if (m_device < 0)
        return fail(QStringLiteral("not open"));
    if (!writeAll(m_device, data, size))
        return fail(systemReason(errno));
    m_position += size;
    return true;
}

bool ExportOutput::seek(qint64 offset)
{
    if (m_file)
        return m_file->seek(offset) || fail(m_file->errorString());
    if (m_device < 0)
        return fail(QStringLiteral("not open"));
    // A terminal or a pipe cannot go back: the archive formats fail there, with the reason.
    if (::lseek(m_device, off_t(offset), SEEK_SET) < 0)
        return fail(systemReason(errno));
    m_position = offset;
    return true;
}

qint64 ExportOutput::position() const
{
    return m_file ? m_file->position() : m_position;
}

bool ExportOutput::commit()
{
    if (!m_error.isEmpty()) {
        cancel();
        return false;
    }
    if (m_file) {
        const bool ok = m_file->commit();
        if (!ok)
            fail(m_file->errorString());
        m_file.reset();
        return ok;
    }
    if (m_device < 0)
        return fail(QStringLiteral("not open"));
    const int device = m_device;
    m_device = -1;
    if (::close(device) != 0)
        return fail(systemReason(errno));
    return true;
}

void ExportOutput::cancel()
{
    if (m_file) {
        m_file->cancel();
        m_file.reset();
    }
    if (m_device >= 0) {
        ::close(m_device);
        m_device = -1;
    }
}

QString ExportOutput::errorString() const
{
    return m_error;
}

} // namespace quorvel
