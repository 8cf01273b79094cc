/*
 * Starts model downloads into a models folder and finishes them afterwards. startModelDownloadInto
 * takes the destination file name from the link's last path segment, builds a DownloadTask under
 * the fixed model download ID and hands it to the Downloader. Once the transfer has finished,
 * completeModelDownload unpacks a ZIP destination next to itself through extractZipArchive and
 * deletes the archive. startModelDownload does the same into the standard models folder.
 */
#include "speechmodels/ModelDownloads.h"

#include "platform/Log.h"
#include "speechmodels/Downloader.h"
#include "speechmodels/ModelsFolder.h"
#include "speechmodels/ZipExtractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvel {

DownloadTaskPtr startModelDownload(Downloader& downloader, const QUrl& link)
{
    return startModelDownloadInto(downloader, link, modelsFolderPath());
}

DownloadTaskPtr startModelDownloadInto(Downloader& downloader, const QUrl& link, const QString& folder)
{
    // A folder that cannot be created is only logged; the download is still started.
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder))
        qCWarning(lcModels).noquote() << "cannot create the models folder" << folder;
    // Decoded fully, an escaped slash cannot smuggle a folder into the name; an empty, "." or
    // ".." name would make the destination the models folder or its parent, which the
    // download would then replace.
    const QString path = link.path(QUrl::FullyDecoded);
    // lastIndexOf gives -1 when there is no slash, so +1 takes the whole path, and a path ending
    // in '/' gives an empty name. E.g. "/r/resolve/main/ggml-base.bin" gives "ggml-base.bin".
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        qCWarning(lcModels).noquote() << "download link names no file:" << link.toDisplayString();
        return nullptr;
    }
    auto task = std::make_shared<DownloadTask>(QString(modelDownloadID), link, folder + QLatin1Char('/') + name,
                                               QString(modelDownloadDesc));
    downloader.download(task);
    return task;
}

bool completeModelDownload(const DownloadTask& task, QString* error)
{
    // A task with no destination has no file to finish, and that counts as success.
    if (!task.destination)
        return true;
    const QString archive = *task.destination;
    // Other files are left as they are, and so is a .zip destination that is not a regular file
    // (missing, or a folder).
    if (!archive.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) || !QFileInfo(archive).isFile())
        return true;
    qCInfo(lcModels) << "TASK ZIP";
    const ZipExtractResult result = extractZipArchive(archive, QFileInfo(archive).absolutePath());
    QString why = result.error;
    // The archive is removed only after a successful unpack. A failed removal fills the otherwise
    // empty reason, so the call still returns false.
    if (result.ok && !QFile::remove(archive))
        why = QCoreApplication::translate("Downloader", "cannot remove %1").arg(archive);
    if (why.isEmpty())
        return true;
    qCWarning(lcModels).noquote() << "error unzip" << why;
    if (error)
        *error = why;
    return false;
}

} // namespace quorvel
