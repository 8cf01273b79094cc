#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace quorvel {

HttpClient::HttpClient() : HttpClient(Configuration{}) {}

HttpClient::HttpClient(Configuration configuration)
    : m_configuration(configuration), m_manager(std::make_unique<QNetworkAccessManager>())
{
    if (m_configuration.requestTimeoutMs > 0)
        m_manager->setTransferTimeout(m_configuration.requestTimeoutMs);
}

HttpClient::~HttpClient() = default;

QNetworkRequest HttpClient::request(const QUrl& url) const
{
    QNetworkRequest r(url);
    applyTimeouts(r);
    return r;
}

void HttpClient::applyTimeouts(QNetworkRequest& request) const
{
    if (m_configuration.requestTimeoutMs > 0)
        request.setTransferTimeout(m_configuration.requestTimeoutMs);
}

QNetworkReply* HttpClient::get(QNetworkRequest request)
{
    applyTimeouts(request);
    return track(m_manager->get(request));
}

QNetworkReply* HttpClient::post(QNetworkRequest request, const QByteArray& body)
{
    applyTimeouts(request);
    return track(m_manager->post(request, body));
}

QNetworkReply* HttpClient::post(QNetworkRequest request, QHttpMultiPart* multiPart)
{
    applyTimeouts(request);
    return track(m_manager->post(request, multiPart));
}

QNetworkReply* HttpClient::track(QNetworkReply* reply)
{
    // Qt's own time-out only watches for silence; a server that trickles bytes forever would
    // keep a transfer alive, so the whole transfer gets a deadline of its own.
    if (reply && m_configuration.resourceTimeoutMs > 0) {
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
            if (reply->isRunning())
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
        deadline->start(m_configuration.resourceTimeoutMs);
    }
    return reply;
}

namespace {
std::unique_ptr<HttpClient>& sharedSlot()
{
    static std::unique_ptr<HttpClient> client;
    return client;
}
} // namespace

HttpClient& sharedHTTPSession()
{
    auto& slot = sharedSlot();
    if (!slot) {
        slot = std::make_unique<HttpClient>();
        // Network objects go before the application object. Left to the static's destructor,
        // after it, the manager's transfer thread can end with objects it never deleted.
        qAddPostRoutine([] { sharedSlot().reset(); });
    }
    return *slot;
}

void replaceSharedHTTPSession(std::unique_ptr<HttpClient> client)
{
    sharedSlot() = std::move(client);
}

HttpClient::Configuration launchHTTPConfiguration()
{
    return HttpClient::Configuration{300000, 300000};
}

} // namespace quorvel
