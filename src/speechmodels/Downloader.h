#pragma once

#include "speechmodels/DownloadTask.h"
#include "speechmodels/DownloaderDelegate.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QThread>

#include <atomic>

class QObject;

namespace quorvel {

// Fetches files over HTTP into a temporary file on a thread of its own, reports progress from
// the byte counts, and moves each finished file to its task's destination. Knows nothing about
// models. `download` and `cancel` are called from one thread (the main thread); the transfers
// and the delegate calls they cause happen on the downloader's thread.
class Downloader {
public:
    Downloader();
    ~Downloader(); // aborts running transfers; no delegate call arrives after it returns
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Held weakly: clear it (or destroy the downloader) before the delegate goes away. Once this
    // returns, no call to the previous delegate is running or will start.
    void setDelegate(DownloaderDelegate* delegate);

    void download(const DownloadTaskPtr& task);
    void cancel(const DownloadTaskPtr& task);

    // The running downloads, keyed by transfer identifier; a snapshot.
    QHash<quint64, DownloadTaskPtr> tasks() const;

private:
    struct Transfer;
    void startTransfer(quint64 id, const QUrl& source, const QString& destination);
    void abortTransfer(quint64 id);
    void bytesWritten(quint64 id, qint64 written, qint64 expected);
    void transferFinished(quint64 id);
    DownloadTaskPtr takeTask(quint64 id);
    template<typename Call> void notify(Call call);

    QThread m_thread;
    QObject* m_context = nullptr; // lives in m_thread; the network objects hang below it
    mutable QMutex m_tasksLock;
    QHash<quint64, DownloadTaskPtr> m_tasks;
    QRecursiveMutex m_delegateLock;
    DownloaderDelegate* m_delegate = nullptr;
    std::atomic<quint64> m_nextId{1};
    QHash<quint64, Transfer*> m_transfers; // touched on m_thread only
};

} // namespace quorvel
