#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for tests, running on a thread of its own so that code
// under test may block the main thread while it waits for an answer. Header-only so that the
// CLI tests can use it too.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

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
        bool hangUp = false; // close the connection without a byte of answer
        int delayMs = 0;     // wait this long before answering
        bool slowUpload = false; // take the request's body in small bites, as over a slow uplink
    };

    // One request as it arrived: the header lines keep their order and spelling.
    struct Request {
        QByteArray method;
        QString path;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray& name) const
        {
            for (const auto& [n, v] : headers)
                if (n.compare(name, Qt::CaseInsensitive) == 0)
                    return v;
            return {};
        }
        bool hasHeader(const QByteArray& name) const
        {
            for (const auto& h : headers)
                if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        }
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
    // The whole requests, once their bodies have arrived.
    QList<Request> received() const
    {
        QMutexLocker lock(&m_lock);
        return m_received;
    }
    // The paths of the requests whose headers have arrived, bodies complete or not.
    QStringList started() const
    {
        QMutexLocker lock(&m_lock);
        return m_started;
    }
    // Connections that neither side has closed yet.
    int openConnections() const { return m_open.load(); }

private:
    void serve(QTcpSocket* socket)
    {
        socket->setParent(m_context);
        ++m_open;
        QObject::connect(socket, &QObject::destroyed, [this] { --m_open; });
        auto buffer = std::make_shared<QByteArray>();
        auto started = std::make_shared<bool>(false);
        auto slow = std::make_shared<bool>(false);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto take = std::make_shared<std::function<void(const QByteArray&)>>();
        *take = [this, socket, buffer, started, slow, take](const QByteArray& bytes) {
            buffer->append(bytes);
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            if (!*started) {
                // Headers in: the request has started, whether or not its body ever arrives.
                *started = true;
                const QByteArray target = buffer->left(buffer->indexOf('\n')).trimmed().split(' ').value(1);
                const QString path = QString::fromUtf8(target.left(target.contains('?') ? target.indexOf('?') : target.size()));
                bool slowRoute;
                {
                    QMutexLocker lock(&m_lock);
                    m_started << path;
                    slowRoute = m_routes.value(path).slowUpload;
                }
                if (slowRoute) {
                    // Qt stops reading from the line once its buffer is full: the sender waits.
                    *slow = true;
                    socket->setReadBufferSize(64 * 1024);
                    auto* bites = new QTimer(socket);
                    std::weak_ptr<std::function<void(const QByteArray&)>> weakTake = take;
                    QObject::connect(bites, &QTimer::timeout, socket, [socket, weakTake] {
                        if (auto t = weakTake.lock())
                            (*t)(socket->read(64 * 1024));
                    });
                    bites->start(10);
                }
            }
            Request request;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            qsizetype length = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).chopped(lines.at(i).endsWith('\r') ? 1 : 0);
                const qsizetype colon = line.indexOf(':');
                if (colon < 0)
                    continue;
                request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
                if (request.headers.last().first.compare("Content-Length", Qt::CaseInsensitive) == 0)
                    length = request.headers.last().second.toLongLong();
            }
            // Answer only once the whole body is in, as a real server would.
            if (buffer->size() < end + 4 + length)
                return;
            request.body = buffer->mid(end + 4, length);
            buffer->clear();
            request.method = requestLine.value(0);
            QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine.at(1)) : QString();
            path = path.left(path.indexOf(QLatin1Char('?')) < 0 ? path.size() : path.indexOf(QLatin1Char('?')));
            request.path = path;
            Route route;
            {
                QMutexLocker lock(&m_lock);
                m_requests << path;
                m_received << request;
                route = m_routes.value(path, Route{404, "Not found", true, false, {}, "text/plain"});
            }
            if (route.delayMs > 0) {
                QPointer<QTcpSocket> guarded(socket);
                QTimer::singleShot(route.delayMs, socket, [guarded, route] {
                    if (guarded)
                        respond(guarded, route);
                });
                return;
            }
            respond(socket, route);
        };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, slow, take] {
            if (!*slow)
                (*take)(socket->readAll());
        });
        // The handler holds itself through its connections; it goes with the socket.
        QObject::connect(socket, &QObject::destroyed, [take] { *take = nullptr; });
    }

    static void respond(QTcpSocket* socket, const Route& route)
    {
        if (route.hangUp) {
            socket->disconnectFromHost();
            return;
        }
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
    std::atomic<int> m_open{0};
    QHash<QString, Route> m_routes;
    QStringList m_started;
    QStringList m_requests;
    QList<Request> m_received;
};

} // namespace quorvel::test
