#include "platform/HttpClient.h"

#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// A real HTTP server on 127.0.0.1 that answers slowly: headers at once, then the body one
// byte every `trickleMs` (or never, with trickleMs 0).
class SlowServer {
public:
    explicit SlowServer(int trickleMs) : m_trickleMs(trickleMs)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n") || socket->property("answered").toBool())
                        return;
                    socket->setProperty("answered", true);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nContent-Type: text/plain\r\n\r\n");
                    if (m_trickleMs > 0) {
                        auto* t = new QTimer(socket);
                        QObject::connect(t, &QTimer::timeout, socket, [socket] { socket->write("x"); });
                        t->start(m_trickleMs);
                    }
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/file").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
    int m_trickleMs;
};

QNetworkReply::NetworkError finish(QNetworkReply* reply, int limitMs = 20000)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, limitMs));
    const auto error = reply->error();
    reply->deleteLater();
    return error;
}

} // namespace

TEST(HttpClient, RequestsCarryTheConfiguredTransferTimeout)
{
    HttpClient plain;
    EXPECT_EQ(plain.request(QUrl(QStringLiteral("http://127.0.0.1/"))).transferTimeout(), 0);

    HttpClient cloud(launchHTTPConfiguration());
    EXPECT_EQ(cloud.configuration().requestTimeoutMs, 300000);
    EXPECT_EQ(cloud.request(QUrl(QStringLiteral("http://127.0.0.1/"))).transferTimeout(), 300000);
    // A request built elsewhere gets them too when it is sent.
    QNetworkRequest foreign(QUrl(QStringLiteral("http://127.0.0.1/")));
    cloud.applyTimeouts(foreign);
    EXPECT_EQ(foreign.transferTimeout(), 300000);
}

TEST(HttpClient, ASilentServerTimesOut)
{
    SlowServer server(0);
    HttpClient client(HttpClient::Configuration{300, 0});
    const auto error = finish(client.get(QNetworkRequest(server.url())));
    // Qt reports its transfer time-out as an operation it cancelled.
    EXPECT_TRUE(error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) << error;
}

TEST(HttpClient, ATransferThatNeverEndsIsCutAtTheResourceTimeout)
{
    // Bytes keep coming, so the transfer time-out alone would never fire.
    SlowServer server(20);
    HttpClient client(HttpClient::Configuration{2000, 400});
    QNetworkReply* reply = client.post(client.request(server.url()), QByteArray("audio"));
    EXPECT_EQ(finish(reply), QNetworkReply::OperationCanceledError);
}

TEST(HttpClient, TheSharedClientIsReplacedOnce)
{
    replaceSharedHTTPSession(nullptr);
    HttpClient* before = &sharedHTTPSession();
    EXPECT_EQ(&sharedHTTPSession(), before); // made on first use, then kept
    replaceSharedHTTPSession(std::make_unique<HttpClient>(launchHTTPConfiguration()));
    EXPECT_EQ(sharedHTTPSession().request(QUrl(QStringLiteral("http://127.0.0.1/"))).transferTimeout(), 300000);
    replaceSharedHTTPSession(nullptr);
}
