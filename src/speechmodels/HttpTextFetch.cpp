#include "speechmodels/HttpTextFetch.h"

#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace quorvel {

HttpTextResult fetchTextBlocking(const QUrl& url, int timeoutMs)
{
    HttpTextResult result;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = sharedHTTPSession().get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    // The transfer time-out only counts silence; this bounds the whole exchange.
    QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
    guard.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool timedOut = !guard.isActive();
    guard.stop();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError && result.status == 0) {
        result.error = timedOut ? QCoreApplication::translate("Downloader", "no answer from %1 within %2 s").arg(url.host()).arg(timeoutMs / 1000)
                                : reply->errorString();
    } else if (result.status >= 400) {
        result.error = QCoreApplication::translate("Downloader", "HTTP status %1 for %2").arg(result.status).arg(url.toDisplayString());
    } else {
        result.ok = true;
        result.body = reply->readAll();
    }
    delete reply;
    return result;
}

} // namespace quorvel
