#pragma once

#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>
#include <optional>

namespace quorvel {

// One download, shared between its starter, the downloader and the delegate. The downloader's
// thread writes `progress` while the main thread reads it, hence the atomic.
class DownloadTask {
public:
    DownloadTask(const QString& dID, const QUrl& source, const QString& destination, const QString& desc)
        : dID(dID), source(source), destination(destination), desc(desc)
    {
    }
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    std::optional<QString> dID;
    std::optional<QUrl> source;
    std::optional<QString> destination; // local path of the finished file
    std::optional<QString> desc;
    std::atomic<double> progress{0.0};
    // The downloader's identifier of the running transfer; none until `download` starts it.
    std::optional<quint64> download;
};

using DownloadTaskPtr = std::shared_ptr<DownloadTask>;

} // namespace quorvel
