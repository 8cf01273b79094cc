#pragma once

#include "speechmodels/DownloadTask.h"

#include <QString>
#include <QUrl>

namespace quorvel {

class Downloader;

inline constexpr QLatin1StringView modelDownloadID{"GGML_1"};
inline constexpr QLatin1StringView modelDownloadDesc{"GGML Download"};

// Starts the download of one catalogue link into the models folder (created when missing),
// under the link's own file name. Returns the task, or nullptr when the link names no file.
DownloadTaskPtr startModelDownload(Downloader& downloader, const QUrl& link);
DownloadTaskPtr startModelDownloadInto(Downloader& downloader, const QUrl& link, const QString& folder);

// The file part of a finished model download: a ZIP archive (a zipped encoder) is unpacked
// next to itself and then removed; any other file stays as it is. False, with "error unzip"
// logged and the archive left in place, when unpacking or removal fails.
bool completeModelDownload(const DownloadTask& task, QString* error = nullptr);

} // namespace quorvel
