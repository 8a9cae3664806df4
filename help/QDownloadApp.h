#pragma once
// The download of the offered installer: a worker fetches it, the dialog shows the time and the
// megabytes received, and at the end the verified installer starts and the program ends, or the
// failure box says why not.
#include "ui/FramelessDrag.h"
#include "ui/LayoutRows.h"
#include "ui_DownloadUpdate.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

class QLabel;
class QTimer;

class QDownloadThread : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;
    ~QDownloadThread() override;

    // Stores the request and starts the worker at low priority; once per worker.
    void RequestDownload(const QString& link, const QString& name, quint64 expectedSize);

signals:
    void OnDownloadStart();
    void OnDownloadFailed();
    void OnDownloadFinish(const QString& path);

protected:
    void run() override;

private:
    void DownloadInstaller();

    quint64 m_ExpectedSize = 0;
    QMutex m_Mutex;
    QString m_Link;
    QString m_Name;
};

class QDownloadApp : public StripDragWindow<QDialog>, public Ui::DownloadUpdate {
    Q_OBJECT
public:
    explicit QDownloadApp(QWidget* parent);
    ~QDownloadApp() override;

    static const std::vector<layout::LayoutRow> LayoutTable;

    // The elapsed-time line for `elapsedMs` and `bytes` received.
    static QString ProgressText(qint64 elapsedMs, qint64 bytes);

    // Ends the program once the installer has started; tests record the call instead.
    static void (*QuitApplication)();

public slots:
    void OnDownloadStart();
    void OnDownloadFailed();
    void OnDownloadFinish(const QString& path);
    void OnTimerLoadSlot();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyLayout();
    void StartDownload();
    // Closes the dialog and shows the failure box with `reason` (a text of the plain context).
    void Fail(const char* reason);

    QLabel* m_pCaptionLabel = nullptr;
    QDownloadThread m_Worker;
    QElapsedTimer m_Clock;
    QTimer* m_pTimer = nullptr;
    quint64 m_ExpectedSize = 0;
    QString m_InstallerName;
};
