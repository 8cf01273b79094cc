#include "platform/LeftoverFiles.h"

#include "platform/AtomicWriteFile.h"

#include <QDir>
#include <QSettings>

namespace quorvel::leftovers {

namespace {

const QString exportFoldersKey = QStringLiteral("exportFolders");
constexpr qsizetype maxExportFolders = 30;

QSettings settings()
{
    return QSettings(QStringLiteral("Quorvel"), QStringLiteral("Quorvel"));
}

} // namespace

void noteExportFolder(const QString& folder)
{
    const QString absolute = QDir(folder).absolutePath();
    QSettings s = settings();
    QStringList folders = s.value(exportFoldersKey).toStringList();
    folders.removeAll(absolute);
    folders.prepend(absolute);
    while (folders.size() > maxExportFolders)
        folders.removeLast();
    s.setValue(exportFoldersKey, folders);
}

QStringList exportFolders()
{
    return settings().value(exportFoldersKey).toStringList();
}

int sweep(const QStringList& folders)
{
    QStringList seen;
    int removed = 0;
    for (const QString& folder : folders) {
        const QString absolute = QDir(folder).absolutePath();
        if (folder.isEmpty() || seen.contains(absolute))
            continue;
        seen << absolute;
        removed += AtomicWriteFile::removeStaleSiblingsIn(absolute);
    }
    return removed;
}

} // namespace quorvel::leftovers
