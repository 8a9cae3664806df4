// The controller on described machines, its slots fired directly: which warnings a reading raises,
// the menu after many ticks (also while it is open and from inside one of its entries), the icon,
// one shut-down request per click, and Exit.
#include "TrayFixture.h"
#include "app/AppState.h"
#include "disk/CommandRunner.h"
#include "platform/Paths.h"
#include "resources/TrayPictures.h"
#include "tray/QTrayMonitorClass.h"
#include "tray/TrayWarnings.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {

using trayfixture::AtaReport;

// The field order is also the order of the four digits in the warnings table, so "0100" means that
// the temperature dialog alone is up.
struct Shown {
    bool shutDown, smart, health, performance;
};

// The braces fill Shown by position, so the order here has to follow its fields; two bools swapped
// would compile without a word.
Shown Visible(const tray::QTrayMonitorClass& m) {
    return {m.m_pShutDownWarning->isVisible(), m.m_pSmartWarning->isVisible(), m.m_pHealthWarning->isVisible(),
            m.m_pPerformanceWarning->isVisible()};
}

// The dialogs live for the run by design; a test ends them with their controller.
void Finish(tray::QTrayMonitorClass* m) {
    // The dialogs and the menu are reached through the controller's own pointers, so the
    // controller goes last.
    delete m->m_pSmartWarning;
    delete m->m_pShutDownWarning;
    delete m->m_pHealthWarning;
    delete m->m_pPerformanceWarning;
    delete m->m_pTrayMenu;
    delete m;
    // Objects given to deleteLater wait for an event loop, and a test function runs none of its
    // own. Flushing them here keeps menus left by one test out of the widget count in
    // menuAfterManyTicks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// QObject::receivers for a test's count of connections (reached through a cast the sanitizer's
// type check would refuse: the object is not of this type, only the protected member is wanted).
struct Receivers : QObject {
    // The signal must come from the SIGNAL macro, since receivers expects the macro's leading code
    // character and not a bare signature.
    __attribute__((no_sanitize("vptr"))) static int Of(const QObject* o, const char* signal) { return static_cast<const Receivers*>(o)->receivers(signal); }
};

// Gives one entry per non-empty line. A file that cannot be opened gives an empty list, so a
// request that was never recorded fails the comparison in the test.
QStringList ShutDownRecord() {
    QFile f(platform::UserTempRoot() + QStringLiteral("shutdown-requests.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

Q_DECLARE_METATYPE(QByteArray)

class TrayMonitorTest : public QObject {
    Q_OBJECT
    trayfixture::TrayWorld world;

private slots:
    void initTestCase() { VkInitTrayResources(); }
    // Qt Test calls this before each test function and again before each data row. The mute flag
    // is a global and the settings outlive a row, so without the reset the row with DontShow=true
    // would silence the ones after it.
    void init() {
        tray::TemperatureWarningMute = false;
        world.UseMachine(0);
        // The settings are overwritten with a null string, not removed; the row with absent
        // thresholds runs on just that state.
        for (const char* name : {"TempValue", "WarningValue", "ShutDownValue", "ShowWarning", "DontShow",
                                 "ShutDownDontShow", "HealthDontShow", "PerformanceDontShow"})
            world.Set(name, QString());
    }

    // AtaReport takes the verdict, the reallocated sectors, the temperature and, where given, the
    // ATA versions; -1 leaves that attribute out. A setting that a row does not name keeps the
    // null string from init().
    void warnings_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QStringList>("settings");  // name=value pairs
        QTest::addColumn<bool>("mute");
        QTest::addColumn<QString>("shown");  // shut-down, temperature, health, performance as 0/1
        const QStringList on{"ShowWarning=true", "WarningValue=55", "ShutDownValue=70"};
        // 50 x 9 / 5 + 32 = 122 equals WarningValue, so reaching the limit is enough to warn; the
        // shut-down limit of 200 stays far off.
        QTest::newRow("F: 50 C is 122 F") << AtaReport("PASSED", 0, 50) << QStringList{"ShowWarning=true", "TempValue=F", "WarningValue=122", "ShutDownValue=200"} << false << "0100";
        // 49 C is 120.2 F, shown as 120 and below 122: one degree Celsius less and nothing shows.
        QTest::newRow("F: 49 C is 120 F") << AtaReport("PASSED", 0, 49) << QStringList{"ShowWarning=true", "TempValue=F", "WarningValue=122", "ShutDownValue=200"} << false << "0000";
        QTest::newRow("C: past both") << AtaReport("PASSED", 0, 72) << on << false << "1100";
        // A missing reading counts as 0. If an empty threshold were also taken as a plain 0, the
        // limit would seem reached and both temperature dialogs would open.
        QTest::newRow("absent thresholds, no reading") << AtaReport("PASSED", 0, -1) << QStringList{"ShowWarning=true"} << false << "0000";
        // This line has four fields, for which TemperatureField returns the whole line instead of
        // a number, so it has to end as no reading and not as 30.
        QTest::newRow("odd temperature line, no reading")
            << AtaReport("PASSED", 0, -1) + "Current Temperature: 30 C\n" << QStringList{"ShowWarning=true"} << false << "0000";
        // ShowWarning is left empty here and gates all four dialogs: 90 C is past both limits, and
        // 61 reallocated sectors already bring health under 40.
        QTest::newRow("ShowWarning false") << AtaReport("PASSED", 90, 90) << QStringList{"WarningValue=55", "ShutDownValue=70"} << false << "0000";
        // The limit for health lies between this row and the next: 61 reallocated sectors give 100
        // - 61 = 39 and warn, 60 give 40 and do not.
        QTest::newRow("health 39") << AtaReport("PASSED", 61, 30) << on << false << "0010";
        QTest::newRow("health 40") << AtaReport("PASSED", 60, 30) << on << false << "0000";
        QTest::newRow("health silenced") << AtaReport("PASSED", 61, 30) << (on + QStringList{"HealthDontShow=true"}) << false << "0000";
        QTest::newRow("old ATA: performance 50, no warning") << AtaReport("PASSED", 0, 30, "ATA2") << on << false << "0000";
        // A FAILED verdict sets health to 0 whatever the attributes say, which is below 40.
        QTest::newRow("FAILED boot disk") << AtaReport("FAILED!", 0, 30) << on << false << "0010";
        // With a verdict, 80 reallocated sectors would give health 30 and a warning; without one
        // the disk raises nothing.
        QTest::newRow("no verdict: nothing") << AtaReport("", 80, 30) << on << false << "0000";
        // 72 is past both limits, as in the row "C: past both", but the mute flag holds back the
        // temperature dialog alone.
        QTest::newRow("muted: the shut-down warning still shows") << AtaReport("PASSED", 0, 72) << on << true << "1000";
        QTest::newRow("temperature silenced") << AtaReport("PASSED", 0, 60) << (on + QStringList{"DontShow=true"}) << false << "0000";
    }
    // The report, the settings and the mute flag must be in place before the controller is built,
    // because its constructor already takes a reading and may open dialogs. A second reading is
    // then fired by hand and has to raise the same temperature warnings.
    void warnings() {
        QFETCH(QByteArray, report);
        QFETCH(QStringList, settings);
        QFETCH(bool, mute);
        QFETCH(QString, shown);
        world.UseMachine(0, 1);
        world.WriteReport(0, report);
        // The value is everything behind the first equals sign, so it may hold further ones.
        for (const QString& pair : settings) world.Set(pair.section('=', 0, 0), pair.section('=', 1));
        tray::TemperatureWarningMute = mute;
        auto* monitor = new tray::QTrayMonitorClass();
        // A failing QVERIFY2 returns from the lambda only: the failure is recorded with its moment
        // and the digits found, and the test goes on.
        auto check = [&](const char* when) {
            const Shown s = Visible(*monitor);
            const QString got = QString("%1%2%3%4").arg(int(s.shutDown)).arg(int(s.smart)).arg(int(s.health)).arg(int(s.performance));
            QVERIFY2(got == shown, qPrintable(QString("%1: %2").arg(when, got)));
        };
        check("at start");
        // Both are hidden so that the next reading has to open them again; left open from the
        // start they would pass without it. The health and performance dialogs are not hidden,
        // hence only the first two digits are compared below.
        for (QDialog* d : {static_cast<QDialog*>(monitor->m_pSmartWarning), static_cast<QDialog*>(monitor->m_pShutDownWarning)}) d->hide();
        monitor->GetSmartTemprature();
        const Shown s = Visible(*monitor);
        QCOMPARE(QString("%1%2").arg(int(s.shutDown)).arg(int(s.smart)), shown.left(2));
        if (shown.at(1) == '1')
            QVERIFY(monitor->m_pSmartWarning->MediaNameLabel->text().startsWith("Disk: Halvard SSD S512"));
        // The blank at the end belongs to the model as the probe returns it.
        if (shown.at(2) == '1') QCOMPARE(monitor->m_pHealthWarning->m_DiskModel, QString("Halvard SSD S512 ATA Device "));
        Finish(monitor);
    }

    void iconAndTooltip() {
        world.UseMachine(0, 1);
        world.WriteReport(0, AtaReport("PASSED", 0, 41));
        auto* monitor = new tray::QTrayMonitorClass();
        QVERIFY(monitor->m_pTrayIcon);
        QCOMPARE(tray::TempText, QString::fromUtf8("41°"));
        QCOMPARE(monitor->m_pTrayIcon->toolTip(), QString::fromUtf8("Varnel Kestrix\n41°"));
        // value(0) gives an invalid size when the icon holds no picture, so a picture that failed
        // to load fails the comparison instead of reading past the list.
        QCOMPARE(monitor->m_pTrayIcon->icon().availableSizes().value(0), QSize(29, 24));
        // No reading: "--", in the icon and, in Fahrenheit, in the menu (not 32).
        world.WriteReport(0, AtaReport("PASSED", 0, -1));
        world.Set("TempValue", "F");
        monitor->GetSmartTemprature();
        QCOMPARE(monitor->m_pTrayIcon->toolTip(), QString("Varnel Kestrix\n--"));
        QCOMPARE(monitor->m_pTemperatureAction->text(), QString("Temperature: --"));
        Finish(monitor);
    }

    // Without a boot disk the start reads the first disk; the tick reads no disk at all.
    void noBootDiskStartReadsTheFirstDisk() {
        // -1 describes a machine on which no boot disk is found. TempText is a global, and no
        // earlier test here leaves 44 in it, so the text must come from this start.
        world.UseMachine(-1, 1);
        world.WriteReport(0, AtaReport("PASSED", 0, 44));
        auto* monitor = new tray::QTrayMonitorClass();
        QCOMPARE(tray::TempText, QString::fromUtf8("44°"));
        Finish(monitor);
    }

    // The demo machine and one whose boot disk is worn: one submenu per disk that reports a verdict.
    void menuAfterManyTicks_data() {
        QTest::addColumn<int>("boot");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("bootHealth");
        const QStringList all{"Halvard SSD S512 ATA Device ", "Torvane HD2000 ATA Device ", "Quillon NV1 1TB ATA Device ",
                              "Pellmark Portable 1TB USB Device "};
        // Both rows expect the same four submenus; only the boot disk moves. Disk 1 is the worn
        // one, whose health of 24 is worked out in tst_TrayProbes.cpp.
        QTest::newRow("demo machine") << 0 << all << "Health: 100 %";
        QTest::newRow("worn boot disk") << 1 << all << "Health: 24 %";
    }
    void menuAfterManyTicks() {
        QFETCH(int, boot);
        QFETCH(QStringList, titles);
        QFETCH(QString, bootHealth);
        world.UseMachine(boot);
        world.Set("TempValue", "F");
        auto* monitor = new tray::QTrayMonitorClass();
        // Counted after the first reading, so whatever a later tick adds to the controller without
        // removing its predecessor shows as a surplus.
        const int children = monitor->children().size();
        for (int tick = 0; tick < 6; ++tick) monitor->GetSmartTemprature();
        // Discarded objects still count as children and widgets until their deferred deletion is
        // delivered, so this comes before both counts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(monitor->children().size(), children);
        int menus = 0;
        // allWidgets also finds hidden menus and those without a parent. One tray menu and four
        // submenus make 5; had the start and six ticks each left theirs behind, there would be 35.
        for (QWidget* w : QApplication::allWidgets()) menus += qobject_cast<QMenu*>(w) ? 1 : 0;
        QCOMPARE(menus, 1 + titles.size());

        QStringList seen, fixed;
        QMenu* bootMenu = nullptr;
        QMenu* failing = nullptr;
        for (QAction* a : monitor->m_pTrayMenu->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu()) {
                seen << a->text();
                // Submenus stand in disk order, so the boot disk's is number boot + 1: with boot 1
                // it is the second title seen.
                if (seen.size() == boot + 1) bootMenu = a->menu();
                if (a->text().startsWith("Pellmark")) failing = a->menu();
            } else {
                fixed << a->text();
            }
        }
        QCOMPARE(seen, titles);
        QCOMPARE(fixed, (QStringList{"Go to Varnel Kestrix", "Exit"}));
        // The menu's own connection and ours.
        QCOMPARE(Receivers::Of(monitor->m_pExitAction, SIGNAL(triggered(bool))), 2);
        QCOMPARE(Receivers::Of(monitor->m_pGoToAction, SIGNAL(triggered(bool))), 2);
        // The dialog outlives the ticks, so a connection made at each reading would pile up here,
        // and one click would then ask for several shut-downs.
        QCOMPARE(Receivers::Of(monitor->m_pShutDownWarning->ShutDownButton, SIGNAL(clicked(bool))), 1);
        QStringList entries;
        for (QAction* a : bootMenu->actions())
            if (!a->isSeparator()) entries << a->text();
        QCOMPARE(entries.value(1), bootHealth);
        QVERIFY(entries.value(0).startsWith("Temperature: ") && entries.value(0).endsWith(QString::fromUtf8("°F")));
        // The FAILED disk keeps its submenu, at health 0; its drive letter is G.
        QStringList failingEntries;
        for (QAction* a : failing->actions())
            if (!a->isSeparator()) failingEntries << a->text();
        QCOMPARE(failingEntries, (QStringList{QString::fromUtf8("Temperature: 100°F"), "Health: 0 %", "Performance: 100 %", "Partition: G: "}));
        Finish(monitor);
    }

    void tickWhileOpenAndFromAnEntry() {
        world.UseMachine(0, 1);
        auto* monitor = new tray::QTrayMonitorClass();
        // popup() returns at once, where exec() would wait for the menu to close, so the tick
        // below meets an open menu.
        monitor->m_pTrayMenu->popup(QPoint(10, 10));
        monitor->GetSmartTemprature();  // the open menu is replaced
        QCoreApplication::processEvents();
        // Fetched after the tick, since the rebuilt menu has a new action and an older pointer
        // would belong to the discarded one.
        QAction* entry = monitor->m_pTemperatureAction;
        QVERIFY(entry);
        int ticks = 0;
        connect(entry, &QAction::triggered, monitor, [&] {
            ++ticks;
            // trigger() is still running inside this action. Deleting it on the spot would return
            // into freed memory, so the old menu has to outlive the signal; the second call does
            // the same to the menu just built, with the first still waiting.
            monitor->GetSmartTemprature();  // discards the menu whose entry is emitting
            monitor->GetSmartTemprature();
        });
        entry->trigger();
        QCOMPARE(ticks, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The fixed entries alone are two, so more than two proves that the disk's submenu came
        // back as well.
        QVERIFY(monitor->m_pTrayMenu->actions().size() > 2);
        Finish(monitor);
    }

    void oneShutDownPerClickAfterManyTicks() {
        // The record is a file that requests are added to, so one left by an earlier run would
        // spoil the counts.
        QFile::remove(platform::UserTempRoot() + QStringLiteral("shutdown-requests.txt"));
        world.UseMachine(0, 1);
        auto* monitor = new tray::QTrayMonitorClass();
        for (int tick = 0; tick < 4; ++tick) monitor->GetSmartTemprature();
        monitor->m_pShutDownWarning->ShutDownButton->click();
        QCOMPARE(ShutDownRecord(), QStringList{"/s"});
        // The temperature dialog has its own shut-down button; its click must add exactly one
        // entry to the first.
        monitor->m_pSmartWarning->ShutDownButton->click();
        QCOMPARE(ShutDownRecord(), (QStringList{"/s", "/s"}));
        Finish(monitor);
    }

    void exitRecordsTheSwitch() {
        // Set to true first, so the false read below can only have been written by Exit.
        world.Set("ShowTrayIcon", true);
        world.UseMachine(0, 1);
        auto* monitor = new tray::QTrayMonitorClass();
        monitor->m_pExitAction->trigger();
        QCOMPARE(world.Get("ShowTrayIcon").toBool(), false);
        QCOMPARE(world.Get("FirstTimeLaunch").toBool(), true);
        QVERIFY(!monitor->m_pTrayIcon->isVisible());
        Finish(monitor);
    }
};

// Dialogs, menus and the tray icon need a full QApplication, which this macro creates.
QTEST_MAIN(TrayMonitorTest)
#include "tst_TrayMonitor.moc"
