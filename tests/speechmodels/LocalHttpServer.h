#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for tests, running on a thread of its own so that code
// under test may block the main thread while it waits for an answer. Header-only so that the
// CLI tests can use it too.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <memory>

namespace quorvel::test {

class LocalHttpServer {
public:
    struct Route {
        int status = 200;
        QByteArray body;
        bool sendLength = true; // false: no Content-Length, the end of the body is the close
        bool stall = false;     // send the headers and half the body, then hold the line open
        QByteArray location;    // for redirects
        QByteArray contentType = "application/octet-stream";
    };

    LocalHttpServer()
    {
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                m_server = new QTcpServer(m_context);
                m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
                QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                    while (QTcpSocket* socket = m_server->nextPendingConnection())
                        serve(socket);
                });
            },
            Qt::BlockingQueuedConnection);
    }

    ~LocalHttpServer()
    {
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                const QObjectList children = m_context->children();
                qDeleteAll(children);
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        delete m_context;
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void route(const QString& path, const Route& route)
    {
        QMutexLocker lock(&m_lock);
        m_routes.insert(path, route);
    }

    // Scheme, host and port, without a trailing slash.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    QUrl url(const QString& path) const { return QUrl(base() + path); }
    QStringList requests() const
    {
        QMutexLocker lock(&m_lock);
        return m_requests;
    }

private:
    void serve(QTcpSocket* socket)
    {
        socket->setParent(m_context);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine.at(1)) : QString();
            path = path.left(path.indexOf(QLatin1Char('?')) < 0 ? path.size() : path.indexOf(QLatin1Char('?')));
            Route route;
            {
                QMutexLocker lock(&m_lock);
                m_requests << path;
                route = m_routes.value(path, Route{404, "Not found", true, false, {}, "text/plain"});
            }
            respond(socket, route);
        });
    }

    static void respond(QTcpSocket* socket, const Route& route)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason(route.status) + "\r\n";
        head += "Content-Type: " + route.contentType + "\r\n";
        if (route.sendLength || route.stall)
            head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        if (!route.location.isEmpty())
            head += "Location: " + route.location + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (route.stall) {
            socket->write(route.body.left(route.body.size() / 2));
            return; // the client gives up or is cancelled; the line stays open until then
        }
        socket->write(route.body);
        socket->disconnectFromHost();
    }

    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
        }
    }

    QThread m_thread;
    QObject* m_context = nullptr;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_lock;
    QHash<QString, Route> m_routes;
    QStringList m_requests;
};

} // namespace quorvel::test
