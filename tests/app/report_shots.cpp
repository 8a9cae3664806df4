// Saves the SMART Status page's PDF report of every disk and the page image of the first two
// disks, per language, for looking at them (pdftoppm turns the reports into PNG files):
//   report_shots <output folder> <VKXTranslation folder> <scale> [codes]
// Run it under xvfb-run; $VARNEL_MACHINE names the machine (the demo machine has disks that
// pass, wear and fail). The desktop's viewer is not asked to open the reports.
#include "app/MainWindow.h"
#include "app/SaveDialog.h"
#include "disk/BootDisk.h"
#include "disk/DriveList.h"
#include "tests/support/DesktopStandIns.h"
#include "tests/support/ShotProgram.h"
#include "tests/support/WindowShots.h"
#include "ui/MyButton.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    PrepareWindowShots();
    UrlRecorder viewer;  // in place of the document viewer
    QString answer;
    AskSaveFileName = [&](const SaveQuestion&) { return answer; };
    ForEachShotLanguage(shot, [&](const LanguageEntry& language, const QString& suffix) {
        gApp.UiScale = shot.scale;
        BootDiskFound = false;
        auto* window = new MainWindow();
        window->move(0, 0);
        window->show();
        SettleShots(*window);
        emit window->m_pSmartStatusButton->OnPressPixmap();
        emit window->m_pSmartStatusButton->OnReleasePixmap();
        SettleShots(*window);
        const QString base = QString(suffix).remove(QStringLiteral(".png"));
        for (int row = 0; row < window->DriveCombobox->count(); ++row) {
            window->DriveCombobox->setCurrentIndex(row);
            emit window->DriveCombobox->activated(row);
            SettleShots(*window);
            const int disk = window->DriveCombobox->itemData(row).toInt() - kDiskItemBase;
            answer = shot.out + QStringLiteral("/Report_disk%1").arg(disk) + base + QStringLiteral(".pdf");
            window->SavePDFReport();
            if (row < 2) {
                answer = shot.out + QStringLiteral("/PageImage_disk%1").arg(disk) + base + QStringLiteral(".jpg");
                window->TakeScreenshot();
            }
        }
        Q_UNUSED(language);
        window->hide();
        window->deleteLater();
        QApplication::processEvents();
    });
    return 0;
}
