#pragma once

#include "speechmodels/DownloadError.h"
#include "speechmodels/DownloadTask.h"

namespace quorvel {

class Downloader;

// The observer of a Downloader. `downloadStarted` and `downloadCanceled` arrive on the thread
// that called `download`/`cancel`; every other call arrives on the downloader's own thread, and
// a delegate that touches widgets moves that work to the main thread itself.
class DownloaderDelegate {
public:
    virtual ~DownloaderDelegate() = default;
    virtual void downloadStarted(Downloader& downloader, const DownloadTaskPtr& task) = 0;
    virtual void downloadCanceled(Downloader& downloader, const DownloadTaskPtr& task) = 0;
    virtual void downloadFinished(Downloader& downloader, const DownloadTaskPtr& task) = 0;
    virtual void downloadProgressChanged(Downloader& downloader, const DownloadTaskPtr& task) = 0;
    virtual void downloadError(Downloader& downloader, const DownloadTaskPtr& task, const DownloadError& error) = 0;
};

} // namespace quorvel
