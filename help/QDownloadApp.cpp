/*
 * Downloads the update installer in a worker thread while the dialog shows time and progress, then
 * verifies and starts it. StartDownload clears old files and gives the job to QDownloadThread,
 * whose signals bring the dialog its start, failure or finish. Since the thread only emits
 * signals, the widgets are touched in the dialog's own thread. A timer reads the progress from the
 * size of the download folder, not from the worker. Failures end in Fail, and a started installer
 * ends in QuitApplication.
 */
#include "help/QDownloadApp.h"

#include "app/GlobalApp.h"
#include "help/TitleBand.h"
#include "help/UpdateFiles.h"
#include "platform/ProgramStart.h"
#include "platform/SettingsFile.h"
#include "ui/DialogStyle.h"
#include "ui/UiScale.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QMutexLocker>
#include <QTimer>

using namespace layout;

namespace {
LangRect All(int x, int y, int w, int h) { return {AllLangs, {x, y, w, h}}; }

constexpr quint64 kDefaultUpdateSize = 10485760;

// These texts are only marked for translation here; Fail translates them, so the context "QObject"
// must be the same in both places.
const char kPartialDownload[] = QT_TRANSLATE_NOOP("QObject", "Update failed due to partial download.");
const char kNotVerified[] = QT_TRANSLATE_NOOP("QObject", "The downloaded update could not be verified.");
const char kNoLink[] = QT_TRANSLATE_NOOP("QObject", "No download link is set for the update.");
const char kNotStarted[] = QT_TRANSLATE_NOOP("QObject", "The update installer could not be started.");

// Gives 64 lower-case hex digits, or an empty string when the file cannot be opened or read.
QString FileSha256(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return QString();
    return QString::fromLatin1(hash.result().toHex());
}
}  // namespace

// A replaceable function pointer, so the last step after starting the installer can be exchanged
// without changing the dialog.
void (*QDownloadApp::QuitApplication)() = [] { QCoreApplication::quit(); };

// ---- worker

QDownloadThread::~QDownloadThread() { wait(); }

void QDownloadThread::RequestDownload(const QString& link, const QString& name, quint64 expectedSize) {
    {
        // The inner block releases the mutex before the thread starts. As run holds it for the
        // whole download, a request made meanwhile waits here until that download is over.
        QMutexLocker lock(&m_Mutex);
        m_Link = link;
        m_Name = name;
        m_ExpectedSize = expectedSize;
    }
    start(QThread::LowPriority);
}

void QDownloadThread::run() {
    QMutexLocker lock(&m_Mutex);
    emit OnDownloadStart();
    DownloadInstaller();
}

void QDownloadThread::DownloadInstaller() {
    const QString path = FetchUpdateFile(m_Link, m_Name, 0, UpdateLimits.installerStallMs, 0, -1);
    const quint64 size = path.isEmpty() ? 0 : quint64(QFileInfo(path).size());
    // A failed fetch counts as size 0. StartDownload never passes an expected size of 0, so an
    // empty path always ends here as a failure, and a file that is too short is deleted.
    if (size < m_ExpectedSize) {
        if (!path.isEmpty()) QFile::remove(path);
        emit OnDownloadFailed();
        return;
    }
    emit OnDownloadFinish(path);
}

// ---- dialog

const std::vector<LayoutRow> QDownloadApp::LayoutTable = {
    {"", Size, {All(0, 0, 490, 400)}},
    {"frame", Size, {All(0, 0, 490, 400)}},
    // One size for every language: a 602 x 368 panel would overrun the 490 x 400 window and cover its border.
    {"CentralFrame", Size, {All(0, 0, 490, 358)}},
    {"DownLoadLabel", Geometry | Size, {All(130, 43, 354, 25)}},
    {"DownLoadProgressLabel", Geometry | Size, {All(130, 295, 260, 20)}},
    {"ExeDownLoadProgressBar", Geometry | Size, {All(130, 144, 341, 20)}},
    {"TimeElapsedLabel", Geometry | Size, {All(130, 213, 357, 32)}},
    {"label", Geometry | Size, {All(0, 0, 490, 354)}},
};

QDownloadApp::QDownloadApp(QWidget* parent) : StripDragWindow<QDialog>(parent) {
    setupUi(this);
    ApplyLayout();
    const QString tier = CurrentImageTier();
    PrepareUpdateWindow(this, label, frame);
    ExeDownLoadProgressBar->setStyleSheet(QStringLiteral(
        "QProgressBar:horizontal{border: 1px solid gray; border-radius: 3px; background: white;padding: 0px;}"
        "QProgressBar::chunk:horizontal{background-color: rgb(1,169,26);margin-right: 0px;width: 1px}"));
    ExeDownLoadProgressBar->setTextVisible(false);
    for (QLabel* text : {DownLoadLabel, TimeElapsedLabel, DownLoadProgressLabel}) text->setStyleSheet(DialogStyle::BlackLabel);
    // Starting before the title band exists works because the worker's signals are queued for this
    // thread and arrive only once the event loop runs again.
    StartDownload();
    const TitleBand band = BuildTitleBand(this, DialogStyle::TierPicture(tier, QStringLiteral("img_SmallLogo.png")), tr("Update"), true);
    m_pCaptionLabel = band.caption;
    StackTitleOverCentralFrame(frame, CentralFrame, band.layout);
}

// Destroying the dialog blocks until the worker has ended, so the thread never outlives the
// members it uses.
QDownloadApp::~QDownloadApp() { m_Worker.wait(); }

void QDownloadApp::ApplyLayout() { ApplyRows(this, LayoutTable); }

void QDownloadApp::StartDownload() {
    m_pTimer = nullptr;
    PrepareUpdatePaths();
    // Progress is the size of this folder, so files left from an earlier update would count as
    // downloaded bytes.
    RemoveUpdateFiles(UpdateFolderPath());
    QFile::remove(UpdateInstallerPath);
    QFile::remove(UpdateVersionFilePath);
    const QString link = UpdateBaseLink();
    if (link.isEmpty()) {
        DownLoadLabel->setText(QStringLiteral(" "));
        TimeElapsedLabel->setText(QStringLiteral(" "));
        ExeDownLoadProgressBar->hide();
        // Fail closes the window and opens a modal box; deferring it to the event loop lets the
        // constructor finish first.
        QTimer::singleShot(0, this, [this] { Fail(kNoLink); });
        return;
    }
    m_InstallerName = QLatin1String(kInstallerFileName);
    const platform::SettingsKey key(gApp.SettingsKeyPath);
    bool ok = false;
    m_ExpectedSize = key.value(QStringLiteral("AverageUpdateSize")).toString().trimmed().toULongLong(&ok);
    // A missing, unreadable or zero setting falls back to the default. The value is both the
    // progress bar's maximum and the least size the worker accepts.
    if (!ok || m_ExpectedSize == 0) m_ExpectedSize = kDefaultUpdateSize;
    // The connections come before the request, since the worker may emit its first signal at once.
    connect(&m_Worker, &QDownloadThread::OnDownloadStart, this, &QDownloadApp::OnDownloadStart);
    connect(&m_Worker, &QDownloadThread::OnDownloadFailed, this, &QDownloadApp::OnDownloadFailed);
    connect(&m_Worker, &QDownloadThread::OnDownloadFinish, this, &QDownloadApp::OnDownloadFinish);
    m_Worker.RequestDownload(link + m_InstallerName, m_InstallerName, m_ExpectedSize);
}

// With 65400 ms and 5242880 bytes the untranslated text is "Time Elapsed: 65 sec (5.00 MB copied)
// "; whole seconds are cut off, not rounded.
QString QDownloadApp::ProgressText(qint64 elapsedMs, qint64 bytes) {
    const double megabytes = double(quint32(bytes)) / 1048576.0;
    return tr("Time Elapsed: ") + QString::number(elapsedMs / 1000) + tr(" sec ") + '(' +
           QString::number(megabytes, 'f', 2) + tr(" MB copied) ");
}

void QDownloadApp::OnDownloadStart() {
    m_Clock.restart();
    ExeDownLoadProgressBar->reset();
    ExeDownLoadProgressBar->setMaximum(int(m_ExpectedSize));
    // The timer is created only when the worker reports its start, so the other methods test
    // m_pTimer for null before stopping it.
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QDownloadApp::OnTimerLoadSlot);
    m_pTimer->start(50);
}

void QDownloadApp::OnTimerLoadSlot() {
    const qint64 bytes = GetFolderSize(UpdateFolderPath());
    ExeDownLoadProgressBar->setValue(int(bytes));
    TimeElapsedLabel->setText(ProgressText(m_Clock.elapsed(), bytes));
}

// The reason must be one of the texts marked above. The dialog closes first, and the box has no
// parent, so it does not depend on the closed window.
void QDownloadApp::Fail(const char* reason) {
    if (m_pTimer) m_pTimer->stop();
    close();
    QMessageBox box(QMessageBox::Information, QString(),
                    QCoreApplication::translate("QObject", "Update failed ") + QStringLiteral("\n\n") +
                        QCoreApplication::translate("QObject", reason),
                    QMessageBox::Ok);
    box.exec();
}

void QDownloadApp::OnDownloadFailed() { Fail(kPartialDownload); }

void QDownloadApp::OnDownloadFinish(const QString& path) {
    if (m_pTimer) m_pTimer->stop();
    // Only an installer whose checksum the version file named runs.
    if (OfferedInstallerSha256.isEmpty() || FileSha256(path) != OfferedInstallerSha256) {
        QFile::remove(path);
        return Fail(kNotVerified);
    }
    QFile file(path);
    // The execute right is added to the existing permissions, because a downloaded file may lack
    // it on systems that demand it.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    close();
    QString why;
    if (!platform::StartProgram(QFileInfo(path).absoluteFilePath(), {}, &why)) {
        // An installer that did not start is deleted, and the program keeps running with a
        // message; quitting is reached only after a successful start.
        QFile::remove(path);
        return Fail(kNotStarted);
    }
    QuitApplication();
}

void QDownloadApp::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        // The caption comes from BuildTitleBand and not from the form, so retranslateUi does not
        // reach it.
        m_pCaptionLabel->setText(tr("Update"));
        ApplyLayout();
    }
    QDialog::changeEvent(event);
}
