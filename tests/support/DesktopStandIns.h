#pragma once
// Stand-ins for what the desktop would answer while a test runs: a watcher that closes the modal
// boxes a test runs into and keeps their texts, and a recorder in place of the browser and the
// document viewer.
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

// Closes every modal box that opens while it lives, recording the text each showed.
class ModalWatcher : public QObject {
public:
    ModalWatcher() {
        connect(&m_Timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->isModal() && qobject_cast<QDialog*>(w) && w->inherits("QMessageBox")) modal = w;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (!modal && w->isVisible() && w->inherits("SmallMessageDlg")) modal = w;
            }
            if (!modal) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts << box->text();
                box->accept();
            } else if (modal->inherits("SmallMessageDlg")) {
                texts << modal->findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText().trimmed();
                static_cast<QDialog*>(modal)->accept();
            }
        });
        m_Timer.start(20);
    }
    QStringList texts;

private:
    QTimer m_Timer;
};

// Takes the place of the desktop's browser and document viewer while it lives.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() {
        for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~UrlRecorder() override {
        for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls << url; }
};
