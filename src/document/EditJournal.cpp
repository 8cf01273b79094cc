#include "document/EditJournal.h"

#include "document/ProjectDelta.h"
#include "platform/Log.h"
#include "platform/ReadOnlyFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void syncFolderOf(const QString& path)
{
    const int dir = ::open(encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

QDateTime modifiedAt(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

// "<project>.journal-20261213-214501", a free name beside it.
QString setAsideName(const QString& journalPath, const QDateTime& when)
{
    const QString base = journalPath + u'-' + when.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

// A journal being made is written under "<journal>.new" and renamed into place; one that a kill
// left unfinished holds no change yet (the header comes first) and no live writer's lock.
void removeUnfinished(const QString& journalPath)
{
    const QByteArray name = encoded(journalPath + QStringLiteral(".new"));
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(name.constData());
    ::close(fd);
}

} // namespace

// What the writer thread owns. Changed only by tasks on that thread, in order.
struct EditJournal::Sink {
    QString path;
    std::shared_ptr<const ReadOnlyFile> projectFile;
    int fd = -1;
    std::atomic<bool> failed{false};
    std::atomic<qint64> size{0};
    // Set before the first write is queued, read on the writer thread only.
    std::function<void(const QString&)> onFailure;

    ~Sink() { close(false); }

    void fail(const QString& what, const QString& reason)
    {
        if (failed.exchange(true))
            return;
        qCWarning(lcDocument).noquote() << "edit journal" << path << what << "failed:" << reason;
        if (onFailure)
            onFailure(reason);
    }

    // The journal is made whole under another name and renamed into place, so that a kill
    // while it is made never leaves a journal without its header.
    bool create()
    {
        QString error;
        if (!projectFile) {
            fail(QStringLiteral("create"), QStringLiteral("no project file"));
            return false;
        }
        const std::optional<journal::FileIdentity> identity = journal::FileIdentity::of(*projectFile, &error);
        if (!identity) {
            fail(QStringLiteral("identity"), error);
            return false;
        }
        const QString temporary = path + QStringLiteral(".new");
        const int made = ::open(encoded(temporary).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (made < 0) {
            fail(QStringLiteral("create"), systemError());
            return false;
        }
        ::flock(made, LOCK_EX | LOCK_NB);
        const journal::OutgoingRecord header{journal::RecordType::Header, journal::headerBody(*identity), {}};
        bool ok = ::write(made, journal::signature, journal::signatureSize) == journal::signatureSize;
        if (!ok)
            error = systemError();
        ok = ok && journal::writeRecord(made, header, &error);
        if (ok && ::fdatasync(made) != 0) {
            ok = false;
            error = systemError();
        }
        if (ok && ::rename(encoded(temporary).constData(), encoded(path).constData()) != 0) {
            ok = false;
            error = systemError();
        }
        if (!ok) {
            ::close(made);
            ::unlink(encoded(temporary).constData());
            fail(QStringLiteral("create"), error);
            return false;
        }
        syncFolderOf(path);
        fd = made;
        size = 0;
        return true;
    }

    void append(const std::vector<journal::OutgoingRecord>& records)
    {
        if (failed || (fd < 0 && !create()))
            return;
        QString error;
        const off_t before = ::lseek(fd, 0, SEEK_END);
        for (const journal::OutgoingRecord& record : records) {
            if (!journal::writeRecord(fd, record, &error)) {
                // What was written of it is a torn record the reader stops at; cut it off so
                // that nothing written after it is lost behind it.
                if (before >= 0 && ::ftruncate(fd, before) != 0)
                    qCWarning(lcDocument).noquote() << "edit journal" << path << "cannot be cut after its last change";
                fail(QStringLiteral("write"), error);
                return;
            }
        }
        if (::fdatasync(fd) != 0) {
            fail(QStringLiteral("sync"), systemError());
            return;
        }
        const off_t end = ::lseek(fd, 0, SEEK_END);
        size = qint64(end);
    }

    // Removes the journal under our name, if it is still ours.
    void close(bool remove)
    {
        if (fd < 0)
            return;
        struct stat mine {}, named {};
        if (remove && ::fstat(fd, &mine) == 0 && ::stat(encoded(path).constData(), &named) == 0
            && mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
            ::unlink(encoded(path).constData());
        ::close(fd);
        fd = -1;
        size = 0;
    }
};

EditJournal::Recovery::Recovery(Recovery&& other) noexcept
    : outcome(other.outcome), changedAt(other.changedAt), setAsidePath(std::move(other.setAsidePath)),
      reason(std::move(other.reason)), lastChangeLost(other.lastChangeLost), project(std::move(other.project)),
      fd(std::exchange(other.fd, -1)),
      validEnd(other.validEnd)
{
}

EditJournal::Recovery& EditJournal::Recovery::operator=(Recovery&& other) noexcept
{
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        outcome = other.outcome;
        changedAt = other.changedAt;
        setAsidePath = std::move(other.setAsidePath);
        reason = std::move(other.reason);
        lastChangeLost = other.lastChangeLost;
        project = std::move(other.project);
        fd = std::exchange(other.fd, -1);
        validEnd = other.validEnd;
    }
    return *this;
}

EditJournal::Recovery::~Recovery()
{
    if (fd >= 0)
        ::close(fd);
}

EditJournal::Recovery EditJournal::recover(const QString& projectPath, const ReadOnlyFile& projectFile,
                                           const Project& project, Mode mode)
{
    Recovery result;
    const QString path = pathFor(projectPath);
    if (mode == Mode::Take)
        removeUnfinished(path);
    const int fd = ::open(encoded(path).constData(), (mode == Mode::Take ? O_RDWR | O_APPEND : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return result;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return result;
    }
    // A writer holds an exclusive lock for as long as it keeps the journal. A look needs none:
    // records are only appended, and one being written fails its checksum and is left out.
    if (mode == Mode::Take && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        result.outcome = Recovery::Outcome::InUse;
        return result;
    }
    result.changedAt = modifiedAt(fd);
    const int readFd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    // Its writer only ever appends: what the records hold now stays theirs.
    std::shared_ptr<const ReadOnlyFile> file =
        readFd >= 0 ? ReadOnlyFile::fromOpenHandle(readFd, path, ReadOnlyFile::Writes::AppendOnly) : nullptr;

    auto setAside = [&](const QString& reason) {
        result.outcome = Recovery::Outcome::SetAside;
        result.reason = reason;
        if (mode == Mode::Take) {
            const QString aside = setAsideName(path, result.changedAt);
            if (::rename(encoded(path).constData(), encoded(aside).constData()) == 0)
                result.setAsidePath = aside;
            else
                qCWarning(lcDocument).noquote() << "cannot set the edit journal" << path << "aside:" << systemError();
        }
        ::close(fd);
        return std::move(result);
    };

    journal::ReadJournal read;
    QString error;
    if (!file || !journal::readRecords(*file, &read, &error))
        return setAside(error.isEmpty() ? QCoreApplication::translate("EditJournal", "it cannot be read") : error);
    std::optional<journal::FileIdentity> identity;
    if (!read.records.empty() && read.records.front().type == journal::RecordType::Header)
        identity = journal::identityFromHeader(read.records.front().head);
    if (!identity)
        return setAside(QCoreApplication::translate("EditJournal", "it cannot be read"));
    const std::optional<journal::FileIdentity> now = journal::FileIdentity::of(projectFile, &error);
    if (!now || !identity->matches(*now))
        return setAside(QCoreApplication::translate("EditJournal", "the file was changed since"));
    ProjectDelta replay(project, file);
    for (std::size_t i = 1; i < read.records.size(); ++i) {
        if (!replay.apply(read.records[i], &error))
            return setAside(error);
    }
    if (read.torn) {
        qCInfo(lcDocument).noquote() << "edit journal" << path << "ends in an unfinished change, left out";
        // Read-only, the end may be a change its live writer is still appending.
        result.lastChangeLost = mode == Mode::Take;
    }

    const bool changes = !(replay.project() == project);
    if (mode == Mode::ReadOnly) {
        ::close(fd);
        if (changes) {
            result.outcome = Recovery::Outcome::Applied;
            result.project = replay.project();
        }
        return result;
    }
    if (!changes) {
        // Edits undone before the end, or a journal of changes that were saved after all.
        ::unlink(encoded(path).constData());
        ::close(fd);
        return result;
    }
    // Appends go on after the last whole record.
    if (read.torn && ::ftruncate(fd, read.validEnd) != 0)
        qCWarning(lcDocument).noquote() << "edit journal" << path << "cannot be cut after its last change:" << systemError();
    result.outcome = Recovery::Outcome::Applied;
    result.project = replay.project();
    result.fd = fd;
    result.validEnd = read.validEnd;
    return result;
}

void EditJournal::discard(Recovery& recovery, const QString& projectPath)
{
    if (recovery.fd < 0)
        return;
    ::unlink(encoded(pathFor(projectPath)).constData());
    ::close(recovery.fd);
    recovery.fd = -1;
}

EditJournal::EditJournal() : m_sink(std::make_shared<Sink>())
{
    // One writer: records reach the file in the order they were made.
    m_writer.setMaxThreadCount(1);
}

EditJournal::~EditJournal()
{
    m_writer.waitForDone();
}

void EditJournal::setFailureHandler(std::function<void(const QString&)> handler)
{
    waitForWrites();
    m_sink->onFailure = std::move(handler);
}

bool EditJournal::isHealthy() const
{
    return m_active && !m_sink->failed.load();
}

qint64 EditJournal::size() const
{
    return m_sink->size.load();
}

void EditJournal::start(const QString& projectPath, std::shared_ptr<const ReadOnlyFile> file, const Project& base,
                        Recovery* continued)
{
    waitForWrites();
    m_sink->close(false);
    m_sink->failed = false;
    m_sink->path = pathFor(projectPath);
    m_sink->projectFile = std::move(file);
    if (continued && continued->fd >= 0) {
        m_sink->fd = std::exchange(continued->fd, -1);
        m_sink->size = continued->validEnd;
    }
    m_base = base;
    m_active = true;
}

bool EditJournal::record(const Project& current)
{
    if (!m_active)
        return false;
    std::vector<journal::OutgoingRecord> records = ProjectDelta::between(m_base, current);
    if (records.empty())
        return false;
    m_base = current;
    m_writer.start([sink = m_sink, records = std::move(records)] { sink->append(records); });
    return true;
}

void EditJournal::restart(std::shared_ptr<const ReadOnlyFile> file, const Project& base)
{
    if (!m_active)
        return;
    m_base = base;
    // Here and now, not on the writer: whoever looks beside the file once the save has ended
    // finds no journal of changes the file already holds.
    waitForWrites();
    m_sink->close(true);
    m_sink->projectFile = std::move(file);
    m_sink->failed = false;
}

void EditJournal::stop(bool removeFile)
{
    if (!m_active)
        return;
    m_active = false;
    waitForWrites();
    m_sink->close(removeFile);
}

} // namespace quorvel
