#pragma once
// A private X server for a test: Xvfb on a free display, ended with the object.
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

class XvfbServer {
public:
    // Starts Xvfb at `dpi`; Display() is empty when Xvfb is missing or did not come up.
    explicit XvfbServer(int dpi = 96, const QString& screen = QStringLiteral("1920x1080x24")) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return;
        // -displayfd picks a free display and reports its number on standard output.
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), screen, QStringLiteral("-dpi"), QString::number(dpi),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                              // each client opens and closes its own connection: no reset in between
                              QStringLiteral("-noreset")});
        if (!m_server.waitForStarted()) return;
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        while (!number.endsWith('\n') && m_server.state() == QProcess::Running && clock.elapsed() < 10000) {
            m_server.waitForReadyRead(200);
            number += m_server.readAllStandardOutput();
        }
        if (number.endsWith('\n') && m_server.state() == QProcess::Running)
            m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~XvfbServer() {
        if (m_server.state() == QProcess::NotRunning) return;
        m_server.terminate();
        m_server.waitForFinished();
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    QString Display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};
