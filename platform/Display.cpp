#include "platform/Display.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

namespace platform {

int PrimaryMonitorDpi() {
    bool ok = false;
    const int dpi = qEnvironmentVariable("VARNEL_DPI").toInt(&ok);
    return ok && dpi > 0 ? dpi : 96;
}

QRect PrimaryWorkArea() {
    const QString env = qEnvironmentVariable("VARNEL_WORKAREA");
    const QRegularExpression four(QStringLiteral("^(-?\\d+),(-?\\d+),(\\d+),(\\d+)$"));
    const QRegularExpression two(QStringLiteral("^(\\d+)x(\\d+)$"));
    auto m = four.match(env);
    if (m.hasMatch())
        return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    m = two.match(env);
    if (m.hasMatch()) return QRect(0, 0, m.captured(1).toInt(), m.captured(2).toInt());
    return QRect();
}

}  // namespace platform
