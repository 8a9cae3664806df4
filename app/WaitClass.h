#pragma once
// The splash: keeps the computer awake, fades in, runs the start-up loader, fades out and hands
// over to the one main window. Hidden, it stays for the whole run as the receiver of volume
// arrival and removal, which it passes on as DriveArrived() and DriveRemoved().
#include "app/DevicesLoadThread.h"
#include "platform/DeviceWatcher.h"
#include "ui_WaitDlg.h"

#include <QDialog>
#include <QPoint>

class QMovie;
class QTimer;

class QWaitClass : public QDialog, public Ui_WaitDlg {
    Q_OBJECT
public:
    explicit QWaitClass(QWidget* parent = nullptr);

    QThreadDevicesLoad m_DevicesLoader;
    QWidget* m_pMainWindow = nullptr;     // the MainWindow, without parent, never deleted
    QMovie* m_pProgressMovie = nullptr;   // without parent, never deleted
    QPoint m_DragOffset;
    QTimer* m_pFadeOutTimer = nullptr;
    QTimer* m_pFadeInTimer = nullptr;
    float m_FadeOutLevel = 0.0f;
    float m_FadeInLevel = 0.0f;

    platform::DeviceWatcher* m_pDeviceWatcher = nullptr;
    // A volume event dropped while a scan or clone ran; announced once when it has ended.
    bool m_DroppedDeviceEvent = false;
    QTimer* m_pDroppedEventTimer = nullptr;

signals:
    void DriveArrived();
    void DriveRemoved();

public slots:
    void OnInitialize();
    void OnTimerSlot();
    void OnTimerLoadSlot();
    // The device-change handling: what the native event of a volume's arrival or removal does.
    void OnDeviceChange(platform::DeviceEvent event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Device changes come through the platform's watcher; nothing native is handled here.
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

    // Makes the main window at the end of the fade-out; tests put a window of their own.
    virtual QWidget* CreateMainWindow();

private slots:
    void OnDroppedEventCheck();
};
