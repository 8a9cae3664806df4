/*
 * Shows a splash window and leads start-up through two timers and a loader thread. OnTimerLoadSlot
 * raises the opacity tick by tick and then starts the loader, whose OnLoadingDevices signal brings
 * OnInitialize and the fade-out; OnTimerSlot ends that by hiding the splash and making the main
 * window. m_pFadeOutTimer stays null until the loader is about to start, and both early slots test
 * it. The same object passes device events on, holding them back while OperationRunning is set.
 */
#include "app/WaitClass.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "platform/KeepAwake.h"
#include "tools/ScanState.h"
#include "ui/LocalizedLayout.h"
#include "ui/UiScale.h"

#include <QMouseEvent>
#include <QMovie>
#include <QTimer>

namespace {

constexpr int kFadeTickMs = 50;
constexpr int kDroppedEventCheckMs = 1000;

QString SplashPicture(const QString& tier, const char* file) {
    return tier.isEmpty() ? QString() : QStringLiteral(":/images/Resources/") + tier + QLatin1Char('/') + QLatin1String(file);
}

void FixScaled(QWidget* widget, const QRect& form) {
    widget->setFixedSize(Scaled(form.width()), Scaled(form.height()));
    widget->move(Scaled(form.x()), Scaled(form.y()));
}

}  // namespace

QWaitClass::QWaitClass(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    WaitClassInstance = this;

    QPalette pal = palette();
    // Each colour group has its own brush; with Active alone the background could change when the
    // window loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(pal);
    setAutoFillBackground(true);

    gApp.UiScale = SnapUiScale(DisplayScale);
    const QString tier = CurrentImageTier();
    if (!tier.isEmpty()) label_3->setPixmap(QPixmap(SplashPicture(tier, "img_SideImage.png")));

    setFixedSize(Scaled(450), Scaled(270));
    FixScaled(ProgressLabel, {1, 208, 448, 16});
    FixScaled(label_3, {0, 0, 450, 270});
    FixScaled(InitTextLabel, {1, 230, 448, 20});

    InitTextLabel->setText(tr("Initializing Varnel Kestrix..."));
    InitTextLabel->setStyleSheet(QStringLiteral("QLabel { color : black;}"));
    InitTextLabel->setFont(QFont(QStringLiteral("Segoe UI"), 10));

    m_pFadeInTimer = new QTimer(this);
    setWindowFlags(Qt::SplashScreen);
    setWindowOpacity(0.0);

    platform::KeepSystemAwake();

    // Starting before the connect below loses no tick, since timeouts are delivered only by the
    // event loop.
    m_pFadeInTimer->start(kFadeTickMs);
    connect(&m_DevicesLoader, SIGNAL(OnLoadingDevices()), this, SLOT(OnInitialize()));
    connect(m_pFadeInTimer, SIGNAL(timeout()), this, SLOT(OnTimerLoadSlot()));

    m_pDroppedEventTimer = new QTimer(this);
    m_pDroppedEventTimer->setInterval(kDroppedEventCheckMs);
    connect(m_pDroppedEventTimer, SIGNAL(timeout()), this, SLOT(OnDroppedEventCheck()));
    m_pDeviceWatcher = new platform::DeviceWatcher(this);
    connect(m_pDeviceWatcher, &platform::DeviceWatcher::DeviceChanged, this, &QWaitClass::OnDeviceChange);
}

// The level grows by 0.1 every 50 ms and Qt caps the opacity at 1.0. The fade thus takes about
// half a second, and the splash stays fully visible until the level reaches 4.0, about two seconds
// after the start.
void QWaitClass::OnTimerLoadSlot() {
    setWindowOpacity(m_FadeInLevel);
    m_FadeInLevel = float(double(m_FadeInLevel) + 0.1);
    if (m_FadeInLevel < 4.0f || m_pFadeOutTimer) return;

    const QString tier = CurrentImageTier();
    if (!tier.isEmpty()) {
        m_pProgressMovie = new QMovie(SplashPicture(tier, "img_InitProgress.gif"));
        ProgressLabel->setMovie(m_pProgressMovie);
        m_pProgressMovie->start();
    }
    m_FadeOutLevel = 3.0f;
    // Must exist before the loader starts, because OnInitialize gives up without it.
    m_pFadeOutTimer = new QTimer(this);
    m_pFadeInTimer->stop();
    m_DevicesLoader.start(QThread::InheritPriority);
}

void QWaitClass::OnInitialize() {
    if (m_pProgressMovie) m_pProgressMovie->stop();
    if (!m_pFadeOutTimer) return;
    m_pFadeOutTimer->start(kFadeTickMs);
    // A repeated loader signal must not connect the slot twice, or each tick would lower the level
    // by 0.2.
    connect(m_pFadeOutTimer, SIGNAL(timeout()), this, SLOT(OnTimerSlot()), Qt::UniqueConnection);
}

// The level starts at 3.0, so about 20 ticks (one second) still show full opacity and only the
// last ten or so fade.
void QWaitClass::OnTimerSlot() {
    setWindowOpacity(m_FadeOutLevel);
    m_FadeOutLevel = float(double(m_FadeOutLevel) - 0.1);
    if (m_FadeOutLevel > 0.0f) return;

    // Taken before hiding, as the main window is centred on this place.
    SplashGeometry = geometry();
    hide();
    if (!MainWindowCreated) {
        m_pMainWindow = CreateMainWindow();
        if (m_pMainWindow) {
            CenterOnRect(m_pMainWindow, SplashGeometry);
            m_pMainWindow->raise();
        }
        // Set even when CreateMainWindow() returned null, so a later fade-out does not try again.
        MainWindowCreated = true;
        if (m_pMainWindow) m_pMainWindow->show();
    }
    m_FadeOutLevel = 0.0f;
    if (m_pFadeOutTimer) m_pFadeOutTimer->stop();
}

QWidget* QWaitClass::CreateMainWindow() { return new MainWindow(); }

void QWaitClass::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The grab point within the frame: a press at (520, 340) on a frame at (500, 300) gives (20,
    // 40), and moving the mouse to (530, 340) puts the window at (510, 300).
    m_DragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void QWaitClass::mouseMoveEvent(QMouseEvent* event) {
    // Move events carry no single button, so the set of held buttons is tested.
    if (!(event->buttons() & Qt::LeftButton)) return;
    move(event->globalPos() - m_DragOffset);
    event->accept();
}

bool QWaitClass::nativeEvent(const QByteArray&, void*, long*) { return false; }

void QWaitClass::OnDeviceChange(platform::DeviceEvent event) {
    if (event == platform::DeviceEvent::Other) return;
    if (OperationRunning) {
        // Not lost: the lists are refreshed once the scan or clone has ended.
        m_DroppedDeviceEvent = true;
        // Starting a running timer would reset its interval, and a steady run of events could keep
        // putting the check off.
        if (!m_pDroppedEventTimer->isActive()) m_pDroppedEventTimer->start();
        return;
    }
    if (event == platform::DeviceEvent::VolumeArrival) emit DriveArrived();
    else emit DriveRemoved();
}

// However many events were dropped, and of whichever kind, one DriveArrived() stands for them all.
void QWaitClass::OnDroppedEventCheck() {
    if (OperationRunning) return;
    m_pDroppedEventTimer->stop();
    if (!m_DroppedDeviceEvent) return;
    // Cleared before the signal, so an event dropped while the receivers work is kept for another
    // round.
    m_DroppedDeviceEvent = false;
    emit DriveArrived();
}
