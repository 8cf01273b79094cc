#include "speechmodels/Downloader.h"

#include "platform/Log.h"
#include "platform/TemporaryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

namespace quorvel {

struct Downloader::Transfer {
    QNetworkReply* reply = nullptr;
    QFile file;
    QString writeError;
};

namespace {

// Next to the destination when its folder exists, so the final move is a rename on one file
// system (model files run to gigabytes); the system's temporary folder otherwise.
QString temporaryPathFor(const QString& destination)
{
    const QFileInfo info(destination);
    if (QFileInfo(info.absolutePath()).isDir())
        return info.absolutePath() + QStringLiteral("/.")
               + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".part");
    return temporaryFilePath(QStringLiteral("part"));
}

bool removeAnything(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace

Downloader::Downloader()
{
    m_thread.setObjectName(QStringLiteral("Downloader"));
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

Downloader::~Downloader()
{
    setDelegate(nullptr);
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            for (quint64 id : m_transfers.keys())
                abortTransfer(id);
            // The access manager and anything else created on this thread go with it.
            const QObjectList children = m_context->children();
            qDeleteAll(children);
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_context;
}

void Downloader::setDelegate(DownloaderDelegate* delegate)
{
    QMutexLocker lock(&m_delegateLock);
    m_delegate = delegate;
}

template<typename Call> void Downloader::notify(Call call)
{
    QMutexLocker lock(&m_delegateLock);
    if (m_delegate)
        call(*m_delegate);
}

QHash<quint64, DownloadTaskPtr> Downloader::tasks() const
{
    QMutexLocker lock(&m_tasksLock);
    return m_tasks;
}

DownloadTaskPtr Downloader::takeTask(quint64 id)
{
    QMutexLocker lock(&m_tasksLock);
    return m_tasks.take(id);
}

void Downloader::download(const DownloadTaskPtr& task)
{
    if (!task || !task->source || !task->destination) {
        qCWarning(lcModels) << "download without source or destination";
        return;
    }
    const quint64 id = m_nextId++;
    task->download = id;
    {
        QMutexLocker lock(&m_tasksLock);
        m_tasks.insert(id, task);
    }
    const QUrl source = *task->source;
    const QString destination = *task->destination;
    QMetaObject::invokeMethod(m_context, [this, id, source, destination] { startTransfer(id, source, destination); });
    notify([&](DownloaderDelegate& d) { d.downloadStarted(*this, task); });
}

void Downloader::cancel(const DownloadTaskPtr& task)
{
    if (!task || !task->download)
        return;
    const quint64 id = *task->download;
    {
        QMutexLocker lock(&m_tasksLock);
        m_tasks.remove(id);
    }
    QMetaObject::invokeMethod(m_context, [this, id] { abortTransfer(id); });
    notify([&](DownloaderDelegate& d) { d.downloadCanceled(*this, task); });
}

void Downloader::startTransfer(quint64 id, const QUrl& source, const QString& destination)
{
    {
        QMutexLocker lock(&m_tasksLock);
        if (!m_tasks.contains(id))
            return; // cancelled before it got going
    }
    auto* manager = m_context->findChild<QNetworkAccessManager*>();
    if (!manager)
        manager = new QNetworkAccessManager(m_context);

    auto* transfer = new Transfer;
    transfer->file.setFileName(temporaryPathFor(destination));
    if (!transfer->file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        transfer->writeError = transfer->file.errorString();
    QNetworkRequest request(source);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The length the server announces must be the length of the bytes we write.
    request.setRawHeader("Accept-Encoding", "identity");
    transfer->reply = manager->get(request);
    m_transfers.insert(id, transfer);

    QNetworkReply* reply = transfer->reply;
    // Progress comes from the bytes written against the announced length. Qt's own progress
    // signal is throttled and invents a total at the end when none was announced.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, id, transfer] {
        const QByteArray chunk = transfer->reply->readAll();
        if (!transfer->writeError.isEmpty())
            return;
        if (transfer->file.write(chunk) != chunk.size()) {
            transfer->writeError = transfer->file.errorString();
            return;
        }
        const QVariant length = transfer->reply->header(QNetworkRequest::ContentLengthHeader);
        bytesWritten(id, transfer->file.size(), length.isValid() ? length.toLongLong() : -1);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id] { transferFinished(id); });
}

void Downloader::abortTransfer(quint64 id)
{
    if (Transfer* transfer = m_transfers.value(id))
        transfer->reply->abort(); // finishes it at once; transferFinished cleans up
}

void Downloader::bytesWritten(quint64 id, qint64 written, qint64 expected)
{
    if (expected <= 0)
        return;
    DownloadTaskPtr task;
    {
        QMutexLocker lock(&m_tasksLock);
        task = m_tasks.value(id);
    }
    if (!task)
        return;
    task->progress = static_cast<double>(written) / static_cast<double>(expected);
    notify([&](DownloaderDelegate& d) { d.downloadProgressChanged(*this, task); });
}

void Downloader::transferFinished(quint64 id)
{
    Transfer* transfer = m_transfers.take(id);
    if (!transfer)
        return;
    QNetworkReply* reply = transfer->reply;
    // What arrived after the last readyRead.
    if (transfer->writeError.isEmpty() && reply->bytesAvailable() > 0) {
        const QByteArray rest = reply->readAll();
        if (transfer->file.write(rest) != rest.size())
            transfer->writeError = transfer->file.errorString();
    }
    if (transfer->writeError.isEmpty() && !transfer->file.flush())
        transfer->writeError = transfer->file.errorString();
    transfer->file.close();
    const QString temporary = transfer->file.fileName();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError networkError = reply->error();
    const QString networkMessage = reply->errorString();
    const QString writeError = transfer->writeError;
    reply->deleteLater();
    delete transfer;

    const DownloadTaskPtr task = takeTask(id);
    if (!task) {
        QFile::remove(temporary); // cancelled
        return;
    }

    std::optional<DownloadError> error;
    if (status != 0 && status != 200)
        error = DownloadError{QStringLiteral("http"), status, QCoreApplication::translate("Downloader", "HTTP status %1").arg(status)};
    else if (networkError != QNetworkReply::NoError)
        error = DownloadError{QStringLiteral("network"), int(networkError), networkMessage};
    else if (!writeError.isEmpty())
        error = DownloadError{QStringLiteral("file"), 0, QCoreApplication::translate("Downloader", "cannot write %1: %2").arg(temporary, writeError)};
    if (error) {
        QFile::remove(temporary);
        notify([&](DownloaderDelegate& d) { d.downloadError(*this, task, *error); });
        return;
    }

    const QString destination = *task->destination;
    removeAnything(destination); // nothing there is fine
    QFile moved(temporary);
    if (!moved.rename(destination)) {
        const DownloadError moveError{QStringLiteral("file"), int(moved.error()),
                                      QCoreApplication::translate("Downloader", "cannot move the download to %1: %2").arg(destination, moved.errorString())};
        QFile::remove(temporary);
        notify([&](DownloaderDelegate& d) { d.downloadError(*this, task, moveError); });
        return;
    }
    task->progress = 1.0;
    notify([&](DownloaderDelegate& d) { d.downloadProgressChanged(*this, task); });
    notify([&](DownloaderDelegate& d) { d.downloadFinished(*this, task); });
}

} // namespace quorvel
