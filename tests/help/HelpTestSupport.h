#pragma once
// Shared set-up of the help tests: a settings file and temporary folder of their own, and a
// watcher that answers the modal boxes a test runs into and keeps their texts.
#include "../ui/UiTestSupport.h"

#include "app/GlobalApp.h"
#include "platform/SettingsFile.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

inline const char* const kTestKeyPath = "HKEY_LOCAL_MACHINE\\Software\\Varnel Morrow\\Varnel Kestrix Help Test";

// Points the settings key at a file in `dir` and the private temporary folder below it.
inline void UseTestSettings(const QTemporaryDir& dir) {
    qputenv("VARNEL_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", QByteArray());
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", dir.filePath(QStringLiteral("tmp")).toUtf8());
    QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
    gApp.SettingsKeyPath = QString::fromLatin1(kTestKeyPath);
    gApp.UiScale = 1.0f;
}

inline void SetValue(const QString& name, const QVariant& value) { platform::SettingsKey(gApp.SettingsKeyPath).setValue(name, value); }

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

#include <QDesktopServices>
#include <QUrl>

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
