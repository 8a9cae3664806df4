/*
 * Answers HTTP requests from replies that a test lists per path. The constructor starts the thread
 * and returns once run() has tried to listen, so Base() has its port by then. From there the
 * thread's event loop hands incoming bytes to Serve(), which picks the reply and counts the
 * request. The mutex guards the routes and counters, which the test's thread and the server's
 * thread share.
 */
#pragma once
// A small HTTP server on a loopback address for tests, on a thread of its own so that a caller
// blocked in a fetch or waiting for a child process is still answered. Each path answers its
// listed replies in turn (the last one repeats); unknown paths answer 404. It stops with the
// object, or by itself after `lifetimeMs`.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

class LocalHttpServer : public QThread {
public:
    struct Reply {
        Reply(int status = 200, const QByteArray& body = {}, const QByteArray& location = {}, bool stall = false)
            : status(status), body(body), location(location), stall(stall) {}
        int status;
        QByteArray body;
        QByteArray location;  // a Location header
        bool stall;           // headers only, then silence
    };

    explicit LocalHttpServer(const QHostAddress& address = QHostAddress(QStringLiteral("127.0.0.1")), int lifetimeMs = 60000)
        : m_Address(address), m_LifetimeMs(lifetimeMs) {
        start();
        // Blocks until run() has set m_Port, which is why later reads of the port need no lock.
        m_Ready.acquire();
    }
    ~LocalHttpServer() override {
        quit();
        // The thread uses the members, so it must end before they are destroyed.
        wait();
    }

    // Tells whether listening succeeded at the start; the port stays set after the lifetime runs
    // out.
    bool Listening() const { return m_Port != 0; }
    QString Base() const { return QStringLiteral("http://%1:%2/").arg(m_Address.toString()).arg(m_Port); }

    // Paths are matched exactly, with their leading slash and any query. The list needs at least
    // one reply, and setting a path again restarts its count.
    void Route(const QByteArray& path, const QList<Reply>& replies) {
        QMutexLocker lock(&m_Mutex);
        m_Routes[path] = replies;
        m_Served[path] = 0;
    }
    // Paths without a route are not counted and give 0.
    int Requests(const QByteArray& path) const {
        QMutexLocker lock(&m_Mutex);
        return m_Served.value(path);
    }
    int Connections() const {
        QMutexLocker lock(&m_Mutex);
        return m_Connections;
    }

protected:
    void run() override {
        // Created here rather than as a member so that it belongs to this thread and its signals
        // run in exec() below.
        QTcpServer server;
        if (server.listen(m_Address, 0)) m_Port = server.serverPort();
        m_Ready.release();
        QTimer::singleShot(m_LifetimeMs, &server, [this] { quit(); });
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                {
                    QMutexLocker lock(&m_Mutex);
                    ++m_Connections;
                }
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        exec();
    }

private:
    void Serve(QTcpSocket* socket) {
        // A request may arrive in pieces, so the bytes are gathered on the socket until the blank
        // line ends the headers.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n")) return;
        const QByteArray path = request.split(' ').value(1);
        Reply reply;
        {
            QMutexLocker lock(&m_Mutex);
            if (!m_Routes.contains(path)) {
                reply.status = 404;
            } else {
                const QList<Reply>& replies = m_Routes[path];
                // With two replies, requests 1, 2 and 3 take indexes 0, 1 and 1.
                reply = replies.at(qMin(m_Served[path], replies.size() - 1));
                ++m_Served[path];
            }
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Test\r\nConnection: close\r\n";
        // A stalled reply promises a body that never comes and leaves the connection open, so the
        // client keeps waiting.
        head += "Content-Length: " + QByteArray::number(reply.stall ? 1000000 : reply.body.size()) + "\r\n";
        if (!reply.location.isEmpty()) head += "Location: " + reply.location + "\r\n";
        socket->write(head + "\r\n");
        if (reply.stall) return;
        socket->write(reply.body);
        socket->disconnectFromHost();
    }

    QHostAddress m_Address;
    int m_LifetimeMs;
    quint16 m_Port = 0;
    QSemaphore m_Ready;
    mutable QMutex m_Mutex;
    QHash<QByteArray, QList<Reply>> m_Routes;
    QHash<QByteArray, int> m_Served;
    int m_Connections = 0;
};
