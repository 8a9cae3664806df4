// Draws the Clone Disk flow of the main window on a machine file into PNG files, for looking at it:
//   clone_shots <output folder> <VKXTranslation folder> <scale> <source> <target> [codes]
// the page with both disks chosen, the destination and clone warnings, the running clone and its
// result panel. The clone runs for real on the machine's images: give it a copy of a machine.
// Run it under xvfb-run; $VARNEL_MACHINE names the machine, $CLONE_SHOTS_STOP stops each clone early.
#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "disk/BootDisk.h"
#include "resources/Pictures.h"
#include "tools/CloneDisk.h"
#include "tools/ScanState.h"
#include "tools/ThreadDriveClone.h"
#include "ui/CloneWarning.h"
#include "ui/DestinitionWarning.h"
#include "ui/Fonts.h"
#include "ui/InfoDialogClass.h"
#include "ui/Languages.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

namespace {

void Settle(int rounds = 5) {
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

int RowOf(const QComboBox* list, int disk) {
    for (int row = 0; row < list->count(); ++row)
        if (list->itemData(row, Qt::UserRole).toInt() == 0x80 + disk) return row;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) return 2;
    const float scale = QString::fromLocal8Bit(argv[3]).toFloat();
    qputenv("QT_FONT_DPI", QByteArray::number(int(scale * 96)));
    if (qEnvironmentVariableIsEmpty("VARNEL_PROGRAM_DIR")) qputenv("VARNEL_PROGRAM_DIR", VK_PROGRAM_DIR);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    VkInitResources();
    gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
    CloneDisk::WorkerSettleMs = 100;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString qmDir = QString::fromLocal8Bit(argv[2]);
    const int source = atoi(argv[4]);
    const int target = atoi(argv[5]);
    QDir().mkpath(out);
    const QStringList wanted = QString::fromLocal8Bit(argc > 6 ? argv[6] : "EN,DE,JA,HI").split(',');
    LoadDiskTables();
    for (const LanguageEntry& language : kLanguages) {
        const QString code = QLatin1String(language.code);
        if (!wanted.contains(code)) continue;
        QTranslator translator;
        translator.load(QStringLiteral("LANG_") + code, qmDir + '/' + code);
        app.installTranslator(&translator);
        SetUiLanguage(language.settingsNumber);
        SubstituteInterfaceFonts(language.settingsNumber);
        gApp.UiScale = scale;
        BootDiskFound = false;
        const QString suffix = QStringLiteral("_%1_%2.png").arg(code, QString::number(scale, 'f', 2));
        auto save = [&](QWidget* w, const char* name) { w->grab().save(out + '/' + name + suffix); };

        auto* window = new MainWindow();
        window->move(0, 0);
        window->show();
        CloneDisk* page = window->m_pCloneDisk;
        for (QWidget* p : window->WidgetFrame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) p->setVisible(p == page);
        window->CloneButton->show();
        page->SourceComboBox->setCurrentIndex(RowOf(page->SourceComboBox, source));
        page->UpdateSourceDetails();
        window->OnCloneStart();
        Settle();
        save(window->m_pDestinationWarning, "DestinationWarning");
        window->OnCloseDestinitionWarning();
        const int row = RowOf(page->DestinationComboBox, target);
        page->DestinationComboBox->setCurrentIndex(row);
        page->OnActivatedDestinationComboBox(row);
        window->OnTargetChangeIndex(row);
        Settle();
        save(window, "ClonePage");
        window->OnCloneStart();
        Settle();
        save(window->m_pCloneWarning, "CloneWarning");
        window->OnCloningStart();
        Settle(20);
        page->OnSetProgressValue(page->m_SourceSectors / 3, 5400000);   // a running clone's look
        Settle();
        save(window, "CloneRunning");
        // $CLONE_SHOTS_STOP: stop the clone as the stop confirmation does, for the abort ending.
        if (!qEnvironmentVariableIsEmpty("CLONE_SHOTS_STOP")) OperationAbortRequested = true;
        if (!page->m_pCloneThread->wait(600000)) return 1;
        Settle();
        save(page->m_pInfoDialog, "CloneResult");
        save(window, "CloneEnd");
        page->m_pInfoDialog->OkButton->click();
        Settle();
        delete window;
        app.removeTranslator(&translator);
    }
    return 0;
}
