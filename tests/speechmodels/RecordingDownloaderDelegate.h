#pragma once

#include "speechmodels/Downloader.h"

#include <QMutex>
#include <QStringList>
#include <QThread>

#include <optional>

namespace quorvel::test {

// Notes every delegate call, from whichever thread it comes.
class RecordingDownloaderDelegate final : public DownloaderDelegate {
public:
    struct Event {
        QString name;
        double progress = 0;
        std::optional<DownloadError> error;
        bool onCallerThread = false;
    };

    void downloadStarted(Downloader&, const DownloadTaskPtr& t) override { add(QStringLiteral("started"), t); }
    void downloadCanceled(Downloader&, const DownloadTaskPtr& t) override { add(QStringLiteral("canceled"), t); }
    void downloadFinished(Downloader&, const DownloadTaskPtr& t) override { add(QStringLiteral("finished"), t); }
    void downloadProgressChanged(Downloader&, const DownloadTaskPtr& t) override { add(QStringLiteral("progress"), t); }
    void downloadError(Downloader&, const DownloadTaskPtr& t, const DownloadError& e) override
    {
        add(QStringLiteral("error"), t, e);
    }

    QList<Event> events() const
    {
        QMutexLocker lock(&m_lock);
        return m_events;
    }
    QStringList names() const
    {
        QStringList out;
        for (const Event& e : events())
            out << e.name;
        return out;
    }
    bool ended() const
    {
        const QStringList n = names();
        return n.contains(QStringLiteral("finished")) || n.contains(QStringLiteral("error"));
    }

private:
    void add(const QString& name, const DownloadTaskPtr& task, std::optional<DownloadError> error = std::nullopt)
    {
        QMutexLocker lock(&m_lock);
        m_events.append(Event{name, task->progress, error, QThread::currentThread() == m_caller});
    }

    QThread* m_caller = QThread::currentThread();
    mutable QMutex m_lock;
    QList<Event> m_events;
};

} // namespace quorvel::test
