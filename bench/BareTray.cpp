// The reference of the tray benchmark: a bare tray program with a text icon and a menu of the tray
// monitor's shape (four disk submenus of four entries, Go to, Exit), rebuilt every 30 s; no tools.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

QMenu* BuildMenu(int tick) {
    auto* menu = new QMenu();
    for (int disk = 0; disk < 4; ++disk) {
        QMenu* sub = menu->addMenu(QStringLiteral("Disk %1").arg(disk));
        for (const char* entry : {"Temperature: %1", "Health: %1 %", "Performance: %1 %", "Partition: %1"}) {
            sub->addSeparator();
            sub->addAction(QString::fromLatin1(entry).arg(tick));
        }
        menu->addSeparator();
    }
    menu->addSeparator();
    menu->addAction(QStringLiteral("Go to"));
    menu->addSeparator();
    QObject::connect(menu->addAction(QStringLiteral("Exit")), &QAction::triggered, qApp, &QCoreApplication::quit);
    return menu;
}

QIcon TextIcon(const QString& text) {
    QPixmap picture(29, 24);
    picture.fill(QColor(33, 140, 254));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, text);
    painter.end();
    return QIcon(picture);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QSystemTrayIcon icon;
    icon.setIcon(TextIcon(QStringLiteral("33°")));
    icon.setVisible(true);
    QMenu* menu = BuildMenu(0);
    icon.setContextMenu(menu);
    int tick = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        menu->deleteLater();
        menu = BuildMenu(++tick);
        icon.setContextMenu(menu);
        icon.setIcon(TextIcon(QString::number(30 + tick % 10) + QChar(0x00B0)));
    });
    timer.start(30000);
    return app.exec();
}
