#include "document/ProjectLock.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>

namespace quorvel {

QString ProjectLock::Owner::describe() const
{
    const QString program = application.isEmpty() ? QCoreApplication::translate("ProjectLock", "another program") : application;
    if (host.isEmpty())
        return QCoreApplication::translate("ProjectLock", "%1 (process %2)").arg(program).arg(pid);
    return QCoreApplication::translate("ProjectLock", "%1 (process %2 on %3)").arg(program).arg(pid).arg(host);
}

ProjectLock::ProjectLock(std::unique_ptr<QLockFile> file) : m_file(std::move(file)) {}

ProjectLock::~ProjectLock() = default; // QLockFile removes its file

ProjectLock::Attempt ProjectLock::take(const QString& projectPath)
{
    Attempt attempt;
    auto file = std::make_unique<QLockFile>(pathFor(projectPath));
    // Staleness is decided by the owner's process alone, not by the lock's age: an editing
    // session lasts for hours.
    file->setStaleLockTime(0);
    if (file->tryLock(0)) {
        attempt.lock.reset(new ProjectLock(std::move(file)));
        return attempt;
    }
    if (file->error() == QLockFile::LockFailedError) {
        Owner owner;
        if (file->getLockInfo(&owner.pid, &owner.host, &owner.application))
            attempt.owner = owner;
        else
            attempt.owner = Owner{};
        return attempt;
    }
    qCWarning(lcDocument).noquote() << "cannot lock" << projectPath << "(error" << int(file->error()) << ")";
    return attempt;
}

std::optional<ProjectLock::Owner> ProjectLock::ownerOf(const QString& projectPath)
{
    Attempt attempt = take(projectPath);
    return attempt.owner;
}

void ProjectLock::removeStale(const QString& projectPath)
{
    // The guard first: taking over the lock itself goes through it.
    for (const QString& path : {pathFor(projectPath) + QStringLiteral(".rmlock"), pathFor(projectPath)}) {
        if (!QFileInfo::exists(path))
            continue;
        QLockFile file(path);
        file.setStaleLockTime(0);
        if (file.tryLock(0))
            file.unlock(); // removes the file
    }
}

} // namespace quorvel
