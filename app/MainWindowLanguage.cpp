// The main window's half of a language change: its texts, the navigation font, the self-test title,
// the Disk Partition rows and its geometry in the new language, then the tray monitor's restart so
// that it starts in that language too. The pages and dialogs translate themselves.
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "app/MainWindowNavigationTable.h"
#include "app/TrayMonitorControl.h"
#include "disk/SmartReport.h"
#include "tools/ScanDisk.h"
#include "ui/DialogStyle.h"
#include "ui/MyButton.h"
#include "ui/UiScale.h"
#include "views/Verdict.h"
#include "views/ViewState.h"

#include <QAction>
#include <QEvent>

#include <vector>

namespace {

// The header's disk values, which the form's retranslation empties.
struct HeaderValues {
    QString serial, interfaceType, capacity;
    bool verdictShown = false;
};

HeaderValues KeepHeaderValues(const MainWindow& w) {
    return {w.SerialNumValLabel->text(), w.InterfaceTypeLabel->text(), w.CapacityValLabel->text(),
            !w.ResultLabel->text().isEmpty()};
}

void RestoreHeaderValues(MainWindow& w, const HeaderValues& values) {
    w.SerialNumValLabel->setText(values.serial);
    w.InterfaceTypeLabel->setText(values.interfaceType);
    w.CapacityValLabel->setText(values.capacity);
    if (!values.verdictShown) return;
    const VerdictLook verdict = VerdictLookOf(ReportVerdict);
    w.ResultLabel->setStyleSheet(verdict.StyleSheet);
    w.ResultLabel->setText(verdict.Text);
}

}  // namespace

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        const HeaderValues header = KeepHeaderValues(*this);
        retranslateUi(this);
        RestoreHeaderValues(*this, header);

        setWindowTitle(tr("Varnel Kestrix"));
        HeaderLabel->setText(tr("Varnel Kestrix"));
        SerialNumLabel->setText(tr("  Serial Number "));
        SmartStatusLabel->setText(tr("SMART Status"));

        // The font follows the language; the buttons and their column keep the widths of the start.
        const QFont navigationFont(QStringLiteral("Segoe UI"), gApp.UiLanguage.Japanese ? 12 : 13);
        std::vector<QPushButton*> column;
        for (const NavigationButton& nav : kNavigation) {
            MyButton* button = this->*nav.member;
            button->setText(tr(nav.text));
            button->setFont(navigationFont);
            button->setToolTip(tr(nav.tooltip));
            column.push_back(button);
        }
        // The new captions stay whole inside the fixed pictures, as at the start.
        if (!CurrentImageTier().isEmpty()) DialogStyle::FitButtonFonts(column);
        m_pHelpButton->setToolTip(tr("View Varnel Kestrix help document"));

        m_pSettingsAction->setText(tr("Settings"));
        ScreenshotButton->setText(tr("Save Graph"));
        StopTestButton->setText(tr("Stop"));
        m_pAboutAction->setText(tr("About"));
        m_pBackButton->setText(tr("Back"));

        const QString testTitle = ExtendedTestChosen ? tr("Extended Self-test") : tr("Short Self-test");
        m_pScanDisk->TestHeadingLabel->setText(testTitle);
        m_pScanDisk->TestNameVal->setText(testTitle);
        m_pScanDisk->setWindowIconText(testTitle);

        ShowPartitionDetails();
        ApplyLayout();

        if (!gApp.ProductKeyPath.isEmpty()) gApp.SettingsKeyPath = gApp.ProductKeyPath;
        if (TraySwitchOn()) RestartTrayMonitor();
    }
    QMainWindow::changeEvent(event);
}
