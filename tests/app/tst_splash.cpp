// The splash and start-up loading: fade ticks, the hand-over to one main window, the loader on a
// machine file, the tool copy, dragging, and the device-change handling with its busy rule.
#include "../ui/UiTestSupport.h"
#include "../support/MachineFixture.h"

#include "app/AppState.h"
#include "app/DevicesLoadThread.h"
#include "app/GlobalApp.h"
#include "app/WaitClass.h"
#include "disk/DriveList.h"
#include "platform/KeepAwake.h"
#include "platform/Paths.h"
#include "resources/Pictures.h"
#include "tools/ScanState.h"

#include <QJsonArray>
#include <QMovie>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A splash whose main window is a plain window, counted.
class CountingSplash : public QWaitClass {
public:
    // Counts the hand-overs, so that a test can tell one main window from two.
    int made = 0;
    // Stands in for the real main window with a bare widget. Its 905 by 600 size goes into the
    // centring sum of fadeOutMakesOneMainWindow. The widget has no parent, so the tests that
    // create one delete it through m_pMainWindow.
    QWidget* CreateMainWindow() override {
        ++made;
        auto* w = new QWidget();
        w->resize(905, 600);
        return w;
    }
    using QWaitClass::nativeEvent;
};

// The offscreen platform has no window opacity; it says so at every fade tick.
QtMessageHandler previousHandler = nullptr;
// Drops a message only when its whole text matches, so other warnings still reach the log.
// previousHandler must be set for those; initTestCase fills it from the return value of
// qInstallMessageHandler.
void QuietOpacity(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support setting window opacity")) return;
    previousHandler(type, context, text);
}

// Calls the slot directly through a member pointer. The fade then advances by an exact number of
// ticks and does not depend on timer time.
void Tick(CountingSplash& s, void (QWaitClass::*slot)(), int times) {
    for (int i = 0; i < times; ++i) (s.*slot)();
}

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with text that is not empty.
QByteArray Content(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing truncates an existing file in place. The execute bit is set because the tool
// copy is expected to be executable by its owner; a short write or a refused permission change
// gives false.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() &&
           f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Uses lstat, which looks at a link itself and not at its target. An unchanged number is the sign
// that a file was left alone instead of being replaced by a new one; 0 means that nothing could be
// read.
ino_t Inode(const QString& path) {
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// Drives the splash mostly by calling its slots, and once by letting its own timers run. The tests
// share process-wide state such as MainWindowCreated, OperationRunning and gApp, which init puts
// back before each test and data row.
class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        VkInitResources();
        previousHandler = qInstallMessageHandler(QuietOpacity);
    }
    // These globals outlive a single test. One that ends with MainWindowCreated true, or fails
    // while OperationRunning is set, would otherwise change the result of the next.
    void init() {
        MainWindowCreated = false;
        DisplayScale = 1.0f;
        OperationRunning = false;
        SetLanguage(layout::EN);
        gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
    }
    // Runs after a failed test too, so the keep-awake state that fadeInTicks finds right after
    // construction does not last beyond the test.
    void cleanup() { platform::ReleaseSystemAwake(); }

    void fadeInTicks() {
        // Declared before the splash and therefore destroyed after it: the loader is a member of
        // the splash and must be gone before its machine file.
        MachineFixture machine;
        QVERIFY(machine.Start());
        CountingSplash s;
        s.m_DevicesLoader.m_SettleMs = 0;
        QVERIFY(platform::SystemKeptAwake());
        QCOMPARE(s.windowOpacity(), 0.0);
        QVERIFY(s.m_pFadeInTimer->isActive());
        // No event loop runs between these checks, so the active timer adds no ticks of its own.
        // Eleven ticks reach full opacity; the next 29 only bring the count to 40.
        Tick(s, &QWaitClass::OnTimerLoadSlot, 11);
        QCOMPARE(s.windowOpacity(), 1.0);
        Tick(s, &QWaitClass::OnTimerLoadSlot, 29);
        QVERIFY(!s.m_DevicesLoader.isRunning() && !s.m_DevicesLoader.isFinished());
        QVERIFY(!s.m_pFadeOutTimer && !s.m_pProgressMovie);
        s.OnTimerLoadSlot();   // the 41st
        // With a settle time of 0 the loader may already have ended here, so either state proves
        // the start. Before the 41st tick both had to be false.
        QVERIFY(s.m_DevicesLoader.isRunning() || s.m_DevicesLoader.isFinished());
        QVERIFY(!s.m_pFadeInTimer->isActive());
        QVERIFY(s.m_pFadeOutTimer && !s.m_pFadeOutTimer->isActive());
        QVERIFY(s.m_pProgressMovie && s.m_pProgressMovie->state() == QMovie::Running);
        QCOMPARE(s.m_FadeOutLevel, 3.0f);
        // The splash goes out of scope next, and destroying a QThread that is still running aborts
        // the program.
        QVERIFY(s.m_DevicesLoader.wait(10000));
    }

    void fadeOutMakesOneMainWindow() {
        CountingSplash s;
        s.show();
        // Set by hand because this test skips the fade-in, which leaves the level at 3.0 as
        // fadeInTicks checks. No loader or machine file is needed.
        s.m_FadeOutLevel = 3.0f;
        Tick(s, &QWaitClass::OnTimerSlot, 30);
        QCOMPARE(s.made, 0);
        QVERIFY(s.isVisible());
        s.OnTimerSlot();   // the 31st
        QCOMPARE(s.made, 1);
        QVERIFY(MainWindowCreated && !s.isVisible());
        QCOMPARE(SplashGeometry, s.geometry());
        QVERIFY(s.m_pMainWindow->isVisible());
        // The window is centred on the splash. At scale 1.0 the splash is 450 by 270, so the
        // offsets are (450 - 905) / 2 = -227 and (270 - 600) / 2 = -165: the larger window starts
        // above and to the left.
        QCOMPARE(s.m_pMainWindow->pos(), SplashGeometry.topLeft() + QPoint((SplashGeometry.width() - 905) / 2,
                                                                           (SplashGeometry.height() - 600) / 2));
        // A second fade-out makes no second window.
        s.m_FadeOutLevel = 3.0f;
        Tick(s, &QWaitClass::OnTimerSlot, 31);
        QCOMPARE(s.made, 1);
        delete s.m_pMainWindow;
    }

    // The whole road on a machine file: fade-in, loader, fade-out, main window, tables filled.
    void startUpOnAMachine() {
        MachineFixture machine;
        machine.AddDisk(204800, QJsonObject{{"model", "Fixture Disk"}, {"serial", "S1"}, {"boot", true}, {"system", true}});
        QVERIFY(machine.Start());
        CountingSplash s;
        s.m_DevicesLoader.m_SettleMs = 0;
        // Only the fade-in is sped up. The fade-out timer does not exist until the 41st tick, so
        // it keeps its own pace within the 20 seconds allowed below.
        for (QTimer* t : {s.m_pFadeInTimer}) t->setInterval(1);
        s.show();
        QTRY_VERIFY_WITH_TIMEOUT(MainWindowCreated, 20000);
        QCOMPARE(s.made, 1);
        QVERIFY(s.m_DevicesLoader.wait(5000));
        QCOMPARE(gApp.SmartctlTempPath, platform::TempDir() + "smartctl64Bit");
        QVERIFY(gApp.DriveListHead);
        QVERIFY(s.m_pProgressMovie && s.m_pProgressMovie->state() != QMovie::Running);
        delete s.m_pMainWindow;
        CCreateDiskDriveList empty;   // frees the list before the machine goes
    }

    // The size is 450 by 270 times the UI scale with the fraction dropped: 1.25 gives 562.5 by
    // 337.5, hence 562 by 337. Scales of 1.1 and 1.3 go up to the next listed step.
    void scaleAndPictures_data() {
        QTest::addColumn<float>("display");
        QTest::addColumn<float>("ui");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1.0") << 1.0f << 1.0f << QSize(450, 270);
        QTest::newRow("1.1 -> 1.25") << 1.1f << 1.25f << QSize(562, 337);
        QTest::newRow("1.3 -> 1.5") << 1.3f << 1.5f << QSize(675, 405);
        QTest::newRow("1.75 stays") << 1.75f << 1.75f << QSize(787, 472);
    }
    void scaleAndPictures() {
        QFETCH(float, display);
        QFETCH(float, ui);
        QFETCH(QSize, size);
        // Must be set before the splash is built, since its scale and size are checked straight
        // after construction.
        DisplayScale = display;
        CountingSplash s;
        QCOMPARE(gApp.UiScale, ui);
        QCOMPARE(s.size(), size);
        QCOMPARE(s.label_3->size(), size);
        QVERIFY(s.label_3->pixmap() && !s.label_3->pixmap()->isNull());
        QCOMPARE(s.InitTextLabel->text(), QStringLiteral("Initializing Varnel Kestrix..."));
        QCOMPARE(s.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
    }

    void dragsWithTheLeftButton() {
        CountingSplash s;
        s.show();
        QCOMPARE(Drag(&s, {40, 40}, {25, 10}), QPoint(25, 10));
        QCOMPARE(Drag(&s, {40, 40}, {25, 10}, Qt::RightButton), QPoint(0, 0));
    }

    void deviceEvents_data() {
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("arrived");
        QTest::addColumn<int>("removed");
        QTest::newRow("arrival") << int(platform::DeviceEvent::VolumeArrival) << 1 << 0;
        QTest::newRow("removal") << int(platform::DeviceEvent::VolumeRemoval) << 0 << 1;
        QTest::newRow("other") << int(platform::DeviceEvent::Other) << 0 << 0;
    }
    void deviceEvents() {
        QFETCH(int, event);
        QFETCH(int, arrived);
        QFETCH(int, removed);
        CountingSplash s;
        QSignalSpy arrivals(&s, &QWaitClass::DriveArrived), removals(&s, &QWaitClass::DriveRemoved);
        s.OnDeviceChange(platform::DeviceEvent(event));
        QCOMPARE(arrivals.size(), arrived);
        QCOMPARE(removals.size(), removed);
        void* none = nullptr;
        // An arbitrary mark: if nativeEvent wrote a result, the 7 would be gone. The message
        // pointer is null, so the call must also manage without a message.
        long result = 7;
        QVERIFY(!s.nativeEvent("windows_generic_MSG", none, &result));
        QCOMPARE(result, 7L);
    }

    // Events while a scan or clone runs refresh nothing then, and once after it has ended.
    void eventsDuringAnOperation() {
        // The watcher follows a machine file here, never the host's mounts, which other tests
        // running at the same time change.
        MachineFixture machine;
        machine.AddDisk(204800);
        QVERIFY(machine.Start());
        CountingSplash s;
        QSignalSpy arrivals(&s, &QWaitClass::DriveArrived), removals(&s, &QWaitClass::DriveRemoved);
        OperationRunning = true;
        s.OnDeviceChange(platform::DeviceEvent::VolumeArrival);
        s.OnDeviceChange(platform::DeviceEvent::VolumeRemoval);
        s.OnDeviceChange(platform::DeviceEvent::Other);
        // Runs the event loop while the operation is still on, so a refresh that was merely
        // delayed would show up here.
        QTest::qWait(1100);
        QCOMPARE(arrivals.size() + removals.size(), 0);
        OperationRunning = false;
        // The three events held back, a removal among them, come out as a single arrival signal.
        // The wait after it shows that the signal is not repeated.
        QTRY_COMPARE_WITH_TIMEOUT(arrivals.size(), 1, 3000);
        QTest::qWait(1200);
        QCOMPARE(arrivals.size(), 1);
        QCOMPARE(removals.size(), 0);
    }

    void volumeAddedToTheMachineFile() {
        MachineFixture machine;
        machine.AddDisk(204800);
        machine.AddVolume(QJsonObject{{"letter", "C"}, {"disk", 0}, {"startSector", 2048}, {"sectors", 100000}, {"fileSystem", "NTFS"}});
        QVERIFY(machine.Start());
        CountingSplash s;
        QSignalSpy arrivals(&s, &QWaitClass::DriveArrived);
        QFile f(machine.Path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
        f.close();
        QJsonArray volumes = root["volumes"].toArray();
        volumes.append(QJsonObject{{"letter", "E"}, {"disk", 0}, {"startSector", 120000}, {"sectors", 50000}, {"fileSystem", "FAT32"}});
        root["volumes"] = volumes;
        QVERIFY(Write(machine.Path(), QJsonDocument(root).toJson()));
        QVERIFY(arrivals.wait(3000));
        // Write truncates the file before filling it, so one save could be noticed twice. The
        // extra time lets a second signal arrive and fail the count.
        QTest::qWait(600);
        QCOMPARE(arrivals.size(), 1);
    }

    // The copy comes from the program folder: a differing copy is replaced, an equal one left.
    void toolCopy() {
        QTemporaryDir programDir;
        qputenv("VARNEL_PROGRAM_DIR", QFile::encodeName(programDir.path()));
        const QString source = programDir.filePath("smartctl64Bit");
        const QString target = platform::TempDir() + "smartctl64Bit";
        // An earlier test or run may have left a copy here, and the first call has to meet an
        // absent target.
        QFile::remove(target);
        QVERIFY(Write(source, "wrapper v2"));

        QVERIFY(CopySmartctlTool());   // absent: copied
        QCOMPARE(gApp.SmartctlTempPath, target);
        QCOMPARE(Content(target), QByteArray("wrapper v2"));
        // Qt reports the current user's rights beside the owner's, so owner-only access shows as
        // two sets of bits. The mask also covers group and others, which must have none.
        QCOMPARE(QFile::permissions(target) & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser | QFileDevice::ExeUser);

        const ino_t equal = Inode(target);
        QVERIFY(CopySmartctlTool());   // equal: left
        QCOMPARE(Inode(target), equal);

        QVERIFY(Write(target, "wrapper v1, older"));
        QVERIFY(CopySmartctlTool());   // differing: replaced
        QCOMPARE(Content(target), QByteArray("wrapper v2"));

        QFile::remove(target);
        // The link points at a file that does not exist. Writing through it would create that file
        // in the program folder, which the check on "elsewhere" would catch.
        QVERIFY(QFile::link(programDir.filePath("elsewhere"), target));
        QVERIFY(CopySmartctlTool());   // a link is replaced, not followed
        QVERIFY(!QFileInfo(target).isSymLink());
        QVERIFY(!QFileInfo::exists(programDir.filePath("elsewhere")));

        QFile::remove(source);
        gApp.SmartctlTempPath.clear();
        QVERIFY(!CopySmartctlTool());   // no tool: the path is set all the same
        QCOMPARE(gApp.SmartctlTempPath, target);
        QVERIFY(!QFileInfo::exists(target + ".part"));
        QFile::remove(target);
        qputenv("VARNEL_PROGRAM_DIR", VK_PROGRAM_DIR);
    }
};

// Creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(SplashTest)
#include "tst_splash.moc"
