// Saving and loading the Settings page through the main window on described machines: what is
// stored and shown again, the first launch's thresholds, the alarm switch, the tray switch against
// a stand-in tray program, logon entries that cannot be written or removed, and the refusals while
// a scan, clone or self-test is busy.
#include "MainWindowFixture.h"
#include "tests/support/MachineFixture.h"
#include "tests/support/TrayStub.h"

#include "app/Settings.h"
#include "disk/Health.h"
#include "platform/SettingsFile.h"
#include "tools/ScanState.h"
#include "ui/MyButton.h"
#include "ui/SmallMessageDlg.h"
#include "views/DiskDetails.h"
#include "views/DiskStatus.h"
#include "views/SmartStatus.h"
#include "views/ViewState.h"

#include <QAction>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kFixtures = QStringLiteral(VK_FIXTURES_DIR);
const QString kNoTray = QStringLiteral("VkNoTrayMonitor");

platform::SettingsKey Key() { return platform::SettingsKey(gApp.SettingsKeyPath); }

// Writes `values` ("-" leaves a name absent) into an emptied key.
void StoreOnly(const QList<QPair<QString, QString>>& values) {
    QFile::remove(Key().fileName());
    platform::SettingsKey key(gApp.SettingsKeyPath);
    for (const auto& v : values)
        if (v.second != QLatin1String("-")) key.setValue(v.first, v.second);
}

// The texts of the small message boxes shown while `action` runs; each is answered with OK.
QStringList MessagesDuring(const std::function<void()>& action) {
    QStringList texts;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<SmallMessageDlg*>(w);
            if (!box || !box->isVisible()) continue;
            texts << box->textEdit->toPlainText().trimmed();
            box->OkButton->click();
        }
    });
    poll.start();
    action();
    poll.stop();
    return texts;
}

}  // namespace

class SettingsSavingTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QTemporaryDir programDir;
    MachineFixture hddMachine;
    MachineFixture otherMachine;
    std::unique_ptr<MainWindow> window;

    void Use(const MachineFixture& machine) { qputenv("VARNEL_MACHINE", QFile::encodeName(machine.Path())); }

    // A window on `machine` after its start's S.M.A.R.T. read has been shown.
    std::unique_ptr<MainWindow> Start(const MachineFixture& machine) {
        Use(machine);
        auto w = BuildMainWindow(1.0f);
        for (int i = 0; i < 1000 && w->m_SmartThread.isRunning(); ++i) QTest::qWait(10);
        QCoreApplication::processEvents();
        return w;
    }

    Settings* Page() { return window->m_pSettings; }

    void ShowAndSave(int unit, int warning, int shutDown, bool alarm, bool tray) {
        window->OnShowSettings();
        QVERIFY(Page()->isVisible());
        Page()->degreeComboBox->setCurrentIndex(unit);
        Page()->WarningSpinBox->setValue(warning);
        Page()->ShutDownSpinBox->setValue(shutDown);
        Page()->WarningTemp->setChecked(alarm);
        Page()->TrayChkBox->setChecked(tray);
        Page()->OkButton->click();
        QVERIFY(Page()->isHidden());
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid() && programDir.isValid());
        if (!QFile::exists(kFixtures + QStringLiteral("/report-006.txt"))) QSKIP("no smartctl fixtures");
        PrepareMainWindowTests(dir, "1920x1040");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        gApp.ApplicationDir = programDir.path();
        // The HDD boot disk reports 26 °C.
        hddMachine.AddDisk(2097152, {{"scheme", "gpt"}, {"model", "Disk Zero"}, {"serial", "Z0"}, {"mediaType", "HDD"},
                                     {"boot", true}, {"system", true},
                                     {"smartctl", QJsonObject{{"a", kFixtures + "/report-006.txt"}}}});
        otherMachine.AddDisk(2097152, {{"scheme", "gpt"}, {"model", "Disk Zero"}, {"serial", "Z0"}, {"mediaType", "SSD"},
                                       {"boot", true}, {"system", true}});
        QString error;
        QVERIFY2(otherMachine.Start(&error), qPrintable(error));
        QVERIFY2(hddMachine.Start(&error), qPrintable(error));
        StoreOnly({{"ShowTrayIcon", "false"}, {"FirstTimeLaunch", "true"}});
        window = Start(hddMachine);
        QVERIFY(BootDiskIsHdd);
    }
    void cleanupTestCase() {
        OperationRunning = false;
        window.reset();
    }
    void init() {
        if (!window) return;
        OperationRunning = false;
        SelfTestRunning = false;
        SelfTestPanelShown = false;
        Page()->hide();
    }

    // The thresholds a start leaves in the key: written only when "FirstTimeLaunch" reads false,
    // from the stored unit's row for the boot disk's kind.
    void firstLaunch_data() {
        QTest::addColumn<bool>("hdd");
        QTest::addColumn<QString>("firstTimeLaunch");
        QTest::addColumn<QString>("tempValue");
        QTest::addColumn<int>("warning");
        QTest::addColumn<int>("shutDown");
        QTest::newRow("HDD, empty key") << true << "-" << "-" << 50 << 60;
        QTest::newRow("HDD, mark false, F") << true << "false" << "F" << 122 << 140;
        QTest::newRow("HDD, mark 0, lower-case f") << true << "0" << "f" << 50 << 60;
        QTest::newRow("other, empty key") << false << "-" << "-" << 65 << 75;
        QTest::newRow("other, mark empty, F") << false << "" << "F" << 149 << 167;
        QTest::newRow("HDD, launched before: kept") << true << "true" << "F" << 130 << 150;
    }
    void firstLaunch() {
        QFETCH(bool, hdd);
        QFETCH(QString, firstTimeLaunch);
        QFETCH(QString, tempValue);
        QFETCH(int, warning);
        QFETCH(int, shutDown);
        StoreOnly({{"FirstTimeLaunch", firstTimeLaunch}, {"TempValue", tempValue}, {"ShowTrayIcon", "false"}});
        if (firstTimeLaunch == QLatin1String("true")) {
            Key().setValue("WarningValue", 130);
            Key().setValue("ShutDownValue", 150);
        }
        auto w = Start(hdd ? hddMachine : otherMachine);
        QCOMPARE(BootDiskIsHdd, hdd);
        QCOMPARE(Key().ReadInteger("WarningValue"), warning);
        QCOMPARE(Key().ReadInteger("ShutDownValue"), shutDown);
        QVERIFY(Key().ReadBoolean("FirstTimeLaunch"));
        Use(hddMachine);
    }

    // °F, 130 and 150 stored and shown again, also by a second start; the hidden close button
    // saves as OK does.
    void saveAndLoad() {
        StoreOnly({{"ShowTrayIcon", "false"}});
        window = Start(hddMachine);
        QCOMPARE(Key().ReadInteger("WarningValue"), 50);   // the first launch's
        window->move(100, 50);
        window->OnShowSettings();
        QCOMPARE(Page()->pos(), QPoint(100 + (905 - 350) / 2, 50 + (600 - 330) / 2));
        QCOMPARE(Page()->degreeComboBox->currentIndex(), 0);
        QCOMPARE(Page()->WarningSpinBox->value(), 50);
        QCOMPARE(Page()->ShutDownSpinBox->value(), 60);
        Page()->hide();

        ShowAndSave(1, 130, 150, true, false);
        for (const char* name : {"TempValue", "WarningtemValue", "ShutDowntemValue"}) QCOMPARE(Key().ReadText(name), "F");
        QCOMPARE(Key().ReadInteger("WarningValue"), 130);
        QCOMPARE(Key().ReadInteger("ShutDownValue"), 150);
        QCOMPARE(Key().ReadText("LogSavePath"), QDir::homePath() + "/LogFile.txt");
        // The disk's 26 °C in the new unit.
        QCOMPARE(GetCurrentTemperature(), 26);
        QCOMPARE(TemperatureText, QStringLiteral("78°F"));
        QCOMPARE(window->m_pDiskStatus->m_pTemperatureValue->text(), QStringLiteral("78°F"));

        for (int start = 0; start < 2; ++start) {
            if (start == 1) window = Start(hddMachine);
            window->OnShowSettings();
            QCOMPARE(Page()->degreeComboBox->currentIndex(), 1);
            QCOMPARE(Page()->WarningSpinBox->value(), 130);
            QCOMPARE(Page()->ShutDownSpinBox->value(), 150);
            QCOMPARE(Page()->WarningSpinBox->minimum(), 122);
            QCOMPARE(Page()->ShutDownSpinBox->minimum(), 140);
            QCOMPARE(Key().ReadInteger("WarningValue"), 130);
        }

        // Back in °C through the close button, hidden for the whole run.
        QVERIFY(Page()->CloseButton->isHidden());
        Page()->degreeComboBox->setCurrentIndex(0);
        QCOMPARE(Page()->WarningSpinBox->value(), 50);
        Page()->WarningSpinBox->setValue(55);
        Page()->CloseButton->click();
        QVERIFY(Page()->isHidden());
        for (const char* name : {"TempValue", "WarningtemValue", "ShutDowntemValue"}) QCOMPARE(Key().ReadText(name), "C");
        QCOMPARE(Key().ReadInteger("WarningValue"), 55);
        QCOMPARE(Key().ReadInteger("ShutDownValue"), 60);
        QCOMPARE(TemperatureText, QStringLiteral("26°C"));
    }

    // A machine whose boot disk is no HDD: the warning box holds 130 °F at 149.
    void otherBootDiskFahrenheitMinimum() {
        StoreOnly({{"ShowTrayIcon", "false"}, {"FirstTimeLaunch", "true"}});
        window = Start(otherMachine);
        ShowAndSave(1, 130, 130, true, false);
        QCOMPARE(Key().ReadInteger("WarningValue"), 149);
        QCOMPARE(Key().ReadInteger("ShutDownValue"), 167);
        window = Start(hddMachine);
    }

    // Stored values as the page shows them: out of range held at the box's ends, any unit but
    // "F" as °C, the tray switch absent as on, and every control enabled whatever the alarm says.
    void loadHeldAndIgnored_data() {
        QTest::addColumn<QStringList>("stored");   // TempValue, WarningValue, ShutDownValue, ShowTrayIcon, ShowWarning
        QTest::addColumn<QList<int>>("shown");     // unit, warning, shut-down, tray ticked, alarm ticked
        QTest::newRow("45 in C on HDD shows 50") << QStringList{"C", "45", "70", "true", "true"} << QList<int>{0, 50, 70, 1, 1};
        QTest::newRow("above the range held at 200") << QStringList{"F", "500", "999", "false", "false"}
                                                     << QList<int>{1, 200, 200, 0, 0};
        QTest::newRow("lower-case c") << QStringList{"c", "60", "70", "1", "0"} << QList<int>{0, 60, 70, 1, 0};
        QTest::newRow("lower-case f reads C") << QStringList{"f", "150", "160", "true", "true"} << QList<int>{0, 150, 160, 1, 1};
        QTest::newRow("other unit text") << QStringList{"K", "not a number", "-7", "FALSE", "yes"}
                                         << QList<int>{0, 50, 60, 0, 1};
        QTest::newRow("all absent") << QStringList{"-", "-", "-", "-", "-"} << QList<int>{0, 50, 60, 1, 0};
    }
    void loadHeldAndIgnored() {
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, shown);
        StoreOnly({{"TempValue", stored[0]}, {"WarningValue", stored[1]}, {"ShutDownValue", stored[2]},
                   {"ShowTrayIcon", stored[3]}, {"ShowWarning", stored[4]}, {"FirstTimeLaunch", "true"}});
        // What the previous showing left: °F and disabled boxes.
        Page()->degreeComboBox->setCurrentIndex(1);
        Page()->WarningSpinBox->setEnabled(false);
        Page()->TrayChkBox->setEnabled(false);
        window->OnShowSettings();
        Settings* p = Page();
        QCOMPARE(QList<int>({p->degreeComboBox->currentIndex(), p->WarningSpinBox->value(), p->ShutDownSpinBox->value(),
                             int(p->TrayChkBox->isChecked()), int(p->WarningTemp->isChecked())}),
                 shown);
        for (QWidget* control : std::initializer_list<QWidget*>{p->WarningTemp, p->WarningSpinBox, p->ShutDownSpinBox,
                                                                p->degreeComboBox, p->TrayChkBox})
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    }

    // Off stores "ShowWarning" false and "DontShow" true and disables the boxes; on clears a
    // "DontShow" that a warning dialog had set.
    void alarmSwitch() {
        StoreOnly({{"ShowTrayIcon", "false"}, {"FirstTimeLaunch", "true"}});
        ShowAndSave(0, 70, 80, false, false);
        QCOMPARE(Key().ReadText("ShowWarning"), "false");
        QCOMPARE(Key().ReadText("DontShow"), "true");
        QVERIFY(!Page()->WarningSpinBox->isEnabled() && !Page()->ShutDownSpinBox->isEnabled());
        ShowAndSave(0, 70, 80, true, false);
        Key().setValue("DontShow", true);
        ShowAndSave(0, 70, 80, true, false);
        QCOMPARE(Key().ReadText("ShowWarning"), "true");
        QCOMPARE(Key().ReadText("DontShow"), "false");
        QVERIFY(Page()->WarningSpinBox->isEnabled());
    }

    // A warning threshold above the shut-down one is stored and shown as the user left it.
    void warningAboveShutDownKept() {
        StoreOnly({{"ShowTrayIcon", "false"}, {"FirstTimeLaunch", "true"}});
        ShowAndSave(0, 90, 70, true, false);
        QCOMPARE(Key().ReadInteger("WarningValue"), 90);
        QCOMPARE(Key().ReadInteger("ShutDownValue"), 70);
        window->OnShowSettings();
        QCOMPARE(Page()->WarningSpinBox->value(), 90);
        QCOMPARE(Page()->ShutDownSpinBox->value(), 70);
    }

    // On twice: one logon entry and one tray process; off: the entry gone and the process ended.
    void traySwitch() {
        StoreOnly({{"ShowTrayIcon", "false"}, {"FirstTimeLaunch", "true"}});
        TrayStub stub(programDir.path(), "s");
        auto restore = qScopeGuard([] { TrayMonitorProgram = {kNoTray, kNoTray + ".exe"}; });
        const QString autostart = QFileInfo(LogonTaskPath()).absolutePath();
        QStringList messages;

        messages += MessagesDuring([&] { ShowAndSave(0, 70, 80, true, true); });
        QTRY_COMPARE(stub.Starts().size(), 1);
        const qint64 pid = stub.Starts().first();
        QTRY_VERIFY(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == stub.Path());
        messages += MessagesDuring([&] { ShowAndSave(0, 70, 80, true, true); });
        QCOMPARE(QDir(autostart).entryList(QDir::Files), QStringList{QFileInfo(LogonTaskPath()).fileName()});
        QTest::qWait(200);
        QCOMPARE(stub.Starts().size(), 1);
        QVERIFY(Key().ReadBoolean("ShowTrayIcon"));

        window->OnShowSettings();
        QVERIFY(Page()->TrayChkBox->isChecked());
        Page()->TrayChkBox->setChecked(false);
        messages += MessagesDuring([&] { Page()->OkButton->click(); });
        QVERIFY(!QFileInfo::exists(LogonTaskPath()));
        QTRY_VERIFY(!TrayStub::Alive(pid));
        QCOMPARE(Key().ReadText("ShowTrayIcon"), "false");
        QCOMPARE(messages, QStringList());
    }

    // An entry that cannot be written or removed: the values are stored all the same and the
    // user is told once.
    void logonEntryFailures_data() {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QString>("message");
        QTest::newRow("on, autostart folder is a file") << true << "The tray monitor could not be set to start at logon.";
        QTest::newRow("off, entry is a folder") << false << "The tray monitor could not be kept from starting at logon.";
    }
    void logonEntryFailures() {
        QFETCH(bool, tray);
        QFETCH(QString, message);
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config"))); });
        if (tray) {
            QFile file(config.filePath("autostart"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(LogonTaskPath() + "/inside"));
        }
        StoreOnly({{"ShowTrayIcon", tray ? "false" : "true"}, {"FirstTimeLaunch", "true"}});
        const QStringList messages = MessagesDuring([&] { ShowAndSave(1, 140, 160, true, tray); });
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(Key().ReadBoolean("ShowTrayIcon"), tray);
        QCOMPARE(Key().ReadText("TempValue"), "F");
        QCOMPARE(Key().ReadInteger("WarningValue"), 140);
        QCOMPARE(Key().ReadInteger("ShutDownValue"), 160);
    }

    // Saved on the SMART Status page, the disk is read again and its tree shows the new unit.
    void smartStatusRedrawnInNewUnit() {
        StoreOnly({{"ShowTrayIcon", "false"}, {"FirstTimeLaunch", "true"}});
        window->m_pDiskStatusButton->setDown(false);
        window->m_pSmartStatusButton->setDown(true);
        auto restore = qScopeGuard([&] {
            window->m_pSmartStatusButton->setDown(false);
            window->m_pDiskStatusButton->setDown(true);
        });
        ShowAndSave(1, 130, 150, true, false);
        QTreeWidget* tree = window->m_pSmartStatus->m_pAttributeTree;
        QTRY_COMPARE(tree->findItems(QStringLiteral("194"), Qt::MatchExactly, 0).size(), 1);
        QCOMPARE(tree->findItems(QStringLiteral("194"), Qt::MatchExactly, 0).first()->text(6), QStringLiteral("78"));
        QCOMPARE(window->m_pDiskStatus->m_pTemperatureValue->text(), QStringLiteral("78°F"));
    }

    // Busy: the menu entry opens nothing and says nothing; idle it opens the page.
    void refusedWhileBusy_data() {
        QTest::addColumn<QString>("busy");
        QTest::newRow("scan or clone") << "operation";
        QTest::newRow("self-test") << "selftest";
        QTest::newRow("self-test panel") << "panel";
        QTest::newRow("idle") << "";
    }
    void refusedWhileBusy() {
        QFETCH(QString, busy);
        OperationRunning = busy == "operation";
        SelfTestRunning = busy == "selftest";
        SelfTestPanelShown = busy == "panel";
        const QStringList messages = MessagesDuring([&] { window->m_pSettingsAction->trigger(); });
        QCOMPARE(Page()->isVisible(), busy.isEmpty());
        QCOMPARE(messages, QStringList());
    }
};

QTEST_MAIN(SettingsSavingTest)
#include "tst_SettingsSaving.moc"
