// The launchers against a stub that records its arguments, through the real task list and find
// stand-ins: one word whatever the model holds, nothing started while the program runs, and a
// clear message when the program is missing. The stubs carry names of this run's own: a real
// VarnelKestrix of this user, or another test ending every VarnelMorrow, leaves them alone.
#include "TrayFixture.h"
#include "resources/TrayPictures.h"
#include "tray/Launchers.h"
#include "tray/TrayWarnings.h"

#include <QMessageBox>
#include <QProcess>
#include <QtTest>

class TrayLaunchersTest : public QObject {
    Q_OBJECT
    trayfixture::TrayWorld world;
    QTemporaryDir programs;

    QString Record() const { return programs.filePath("record.txt"); }
    // One entry per start: its arguments.
    QList<QStringList> Starts() const {
        QFile f(Record());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QStringList> starts;
        const QList<QByteArray> lines = f.readAll().split('\n');  // the last one stands behind the final line feed
        for (int i = 0; i + 1 < lines.size(); ++i)
            starts << QString::fromUtf8(lines[i]).split(QChar(0x1f), Qt::SkipEmptyParts);
        return starts;
    }
    void Install(const QString& name) const {
        QFile::remove(programs.filePath(name));
        QVERIFY(QFile::copy(VK_BINARY_DIR "/tests/tray_stub_program", programs.filePath(name)));
        QFile(programs.filePath(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    // A stub that runs for a while under `name`, as the task list will show it.
    void Run(QProcess& process, const QString& name) {
        Install(name);
        process.start(programs.filePath(name), QStringList());
        QVERIFY(process.waitForStarted());
    }
    int MessageBoxes() const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<QMessageBox*>(w) && w->isVisible();
        return n;
    }

private slots:
    void initTestCase() {
        VkInitTrayResources();
        qputenv("VARNEL_PROGRAM_DIR", QFile::encodeName(programs.path()));
        qputenv("VARNEL_STUB_RECORD", QFile::encodeName(Record()));
        // The real programs, as the task list names them and as they are started.
        QCOMPARE(tray::MainProgram.taskName, QString("VarnelKestrix.exe"));
        QCOMPARE(tray::ProgramPath(tray::MainProgram), programs.filePath("VarnelKestrix"));
        QCOMPARE(tray::RecoveryProgram.taskName, QString("VarnelMorrow.exe"));
        QCOMPARE(tray::ProgramPath(tray::RecoveryProgram), programs.filePath("VarnelMorrow"));
        // The task list shows a program that is not ours by its file name.
        const QString pid = QString::number(QCoreApplication::applicationPid());
        tray::MainProgram = {"TrayStubMain" + pid + ".exe", "TrayStubMain" + pid + ".exe"};
        tray::RecoveryProgram = {"TrayStubRecovery" + pid + ".exe", "TrayStubRecovery" + pid + ".exe"};
    }
    void init() {
        QFile::remove(Record());
        qputenv("VARNEL_STUB_MS", "0");
        world.Set("SystemTrayLaunch", QString());
        Install(tray::MainProgram.fileName);
        Install(tray::RecoveryProgram.fileName);
        QVERIFY(!tray::IsProgramRunning(tray::MainProgram.taskName));
        QVERIFY(!tray::IsProgramRunning(tray::RecoveryProgram.taskName));
    }

    void cloneModelArrivesAsOneWord() {
        const QString model = "Evil \"Disk\"; touch /tmp/x $(reboot) `id`  Model ";
        tray::HealthWarning dialog;
        dialog.m_DiskModel = model;
        dialog.show();
        dialog.CloneButton->click();
        QVERIFY(!dialog.isVisible());
        QTRY_COMPARE(Starts().size(), 1);
        QCOMPARE(Starts().first(), QStringList{"CloneDisk####" + QString(model).remove(' ')});
        QCOMPARE(dialog.m_DiskModel, QString(model).remove(' '));
        QCOMPARE(world.Get("SystemTrayLaunch").toString(), QString("false"));
    }

    void goToStartsWithoutArguments() {
        tray::LaunchMainProgram();
        QTRY_COMPARE(Starts().size(), 1);
        QCOMPARE(Starts().first(), QStringList());
    }

    void runningProgramIsNotStartedAgain_data() {
        QTest::addColumn<QString>("running");
        QTest::newRow("the main program") << tray::MainProgram.fileName;
        QTest::newRow("a longer name holding its name") << "Old" + tray::MainProgram.fileName;
    }
    void runningProgramIsNotStartedAgain() {
        QFETCH(QString, running);
        qputenv("VARNEL_STUB_MS", "20000");
        QProcess process;
        Run(process, running);
        QTRY_COMPARE(Starts().size(), 1);  // its own start
        QVERIFY(tray::IsProgramRunning(tray::MainProgram.taskName));
        tray::LaunchMainProgram();
        tray::LaunchMainProgramForClone("Torvane HD2000");
        QTest::qWait(300);
        QCOMPARE(Starts().size(), 1);
        QCOMPARE(world.Get("SystemTrayLaunch").toString(), QString());
        process.kill();
        process.waitForFinished();
        QVERIFY(!tray::IsProgramRunning(tray::MainProgram.taskName));
    }

    void recoverDataWhileItRunsOnlyHides() {
        qputenv("VARNEL_STUB_MS", "20000");
        QProcess process;
        Run(process, tray::RecoveryProgram.fileName);
        QTRY_COMPARE(Starts().size(), 1);
        tray::PerformanceWarning dialog;
        dialog.show();
        dialog.RecoverData->click();
        QVERIFY(!dialog.isVisible());
        QTest::qWait(300);
        QCOMPARE(Starts().size(), 1);
        process.kill();
        process.waitForFinished();
    }

    void missingProgramIsNamed() {
        QFile::remove(programs.filePath(tray::RecoveryProgram.fileName));
        QCOMPARE(MessageBoxes(), 0);
        tray::PerformanceWarning dialog;
        dialog.RecoverData->click();  // returns at once: the box is not waited for
        QCOMPARE(MessageBoxes(), 1);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                QVERIFY(box->text().contains(programs.filePath(tray::RecoveryProgram.fileName)));
                box->close();
            }
        QCOMPARE(QDir::currentPath(), programs.path());
    }
};

QTEST_MAIN(TrayLaunchersTest)
#include "tst_TrayLaunchers.moc"
