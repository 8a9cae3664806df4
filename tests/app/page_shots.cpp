// Draws the SMART Status, Disk Partition, Scan Disk and Clone Disk pages and the Settings page
// into PNG files, for looking at them: page_shots <output folder> <VKXTranslation folder> <scale>
// [codes]. Each page stands alone in a frame of the main window's page area at that scale and
// language; a few sample values stand in for a disk's data. The fonts follow the scale as the
// program's start-up arranges (QT_FONT_DPI = scale × 96).
#include "../support/ShotProgram.h"
#include "app/GlobalApp.h"
#include "app/Settings.h"
#include "resources/Pictures.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"
#include "ui/UiScale.h"
#include "views/DiskPartition.h"
#include "views/DonutChart.h"
#include "views/SmartStatus.h"
#include "views/ViewState.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QDir>
#include <QHBoxLayout>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>

namespace {

// The page area of the main window: its 905 × 600 frame inside a one-pixel border, less the
// title, tool, header and bottom rows and two separator lines, less the navigation column and
// its separator (the column is 180 wide in Japanese).
QSize PageArea(bool japanese) {
    const int width = Scaled(905) - 2 - Scaled(japanese ? 180 : 172) - 1;
    const int height = Scaled(600) - 2 - Scaled(29) - Scaled(40) - (Scaled(5) + Scaled(26) + Scaled(5)) - 2 - Scaled(70);
    return QSize(width, height);
}

void Save(QWidget* w, const QString& path) {
    w->show();
    QApplication::processEvents();
    w->grab().save(path);
    w->hide();
}

void SampleSmartStatus(SmartStatus* page) {
    page->SmartResultLabel->setText(QStringLiteral("Passed"));
    page->SmartResultLabel->setStyleSheet(QStringLiteral("QLabel {color : #32CD32;}"));
    page->GraphLabel->setText(QStringLiteral("Graph"));
    const QStringList rows[] = {{"1", "Raw Read Error Rate", "OK", "100", "100", "16", "0"},
                                {"5", "Reallocated Sector Count", "OK", "100", "100", "5", "0"},
                                {"9", "Power On Hours", "OK", "98", "98", "0", "14022"},
                                {"194", "Temperature", "OK", "36", "45", "0", "36"}};
    for (const QStringList& row : rows) new QTreeWidgetItem(page->m_pAttributeTree, row);
    auto* series = new QtCharts::QLineSeries;
    for (int day = 0; day < 10; ++day) series->append(day, 100 - day % 3);
    auto* chart = new QtCharts::QChart;
    chart->addSeries(series);
    chart->createDefaultAxes();
    chart->legend()->hide();
    chart->setBackgroundBrush(QColor(245, 245, 245));
    GraphView->setChart(chart);
}

void SampleDiskPartition(DiskPartition* page) {
    page->SerialNunValueLbl->setText(QStringLiteral("TV2K9F3C7711"));
    page->CapcityValLbl->setText(QStringLiteral("931.51 GB"));
    for (double size : {100.0, 400.0, 431.5}) page->m_pDonutData->AddSlice(size, QString(), QString());
    page->m_pDonutChart->RenderChart();
}

void SampleCloneDisk(CloneDisk* page) {
    page->SourceComboBox->addItem(QStringLiteral("Torvane HD2000"), 128);
    page->DestinationComboBox->addItem(QStringLiteral("Select Destination"));
    page->SerialNuLabel->setText(QStringLiteral("Serial: TV2K9F3C7711"));
}

}  // namespace

int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    QApplication app(argc, argv);
    VkInitResources();
    const QString out = shot.out;
    gApp.UiScale = shot.scale;
    // As start-up sets them: the Settings page's language button with its menu.
    gApp.LanguageMenuEnabled = true;
    for (const LanguageEntry& e : kLanguages) gApp.LanguageAvailable.*e.available = true;
    ForEachShotLanguage(shot, [&](const LanguageEntry& language, const QString& suffix) {
        const bool japanese = language.settingsNumber == 5;

        auto shoot = [&](const char* name, const std::function<QWidget*(QWidget*)>& make) {
            QFrame area;
            area.setFixedSize(PageArea(japanese));
            auto* box = new QHBoxLayout(&area);
            box->setContentsMargins(0, 0, 0, 0);
            box->addWidget(make(&area));
            Save(&area, out + '/' + name + suffix);
        };
        shoot("SmartStatus", [](QWidget* parent) {
            auto* page = new SmartStatus(parent);
            SampleSmartStatus(page);
            return page;
        });
        shoot("DiskPartition", [](QWidget* parent) {
            auto* page = new DiskPartition(parent);
            SampleDiskPartition(page);
            return page;
        });
        shoot("ScanDisk", [](QWidget* parent) { return new ScanDisk(parent); });
        shoot("ScanDiskCounters", [](QWidget* parent) {
            auto* page = new ScanDisk(parent);
            page->frame_2->hide();
            page->TestHeadingLabel->hide();
            page->frame->show();
            page->frame->setStyleSheet(QStringLiteral(".QFrame{background: #E8F0FA;}"));
            page->frame_4->show();
            page->TimeElapsedLbl->setText(QStringLiteral("Time Elapsed"));
            page->TimeReLbl->setText(QStringLiteral("Time Remaining"));
            page->DiskSizeValLbl->setText(QStringLiteral("931.51 GB"));
            page->TotalBlkValLbl->setText(QStringLiteral("1953525168"));
            return page;
        });
        shoot("ScanDiskSelfTest", [](QWidget* parent) {
            auto* page = new ScanDisk(parent);
            page->frame_2->hide();
            page->ScanDiskLbl->hide();
            page->TestHeadingLabel->setText(QStringLiteral("Short Self-test"));
            page->frame_3->show();
            page->ModelVal->setText(QStringLiteral("Torvane HD2000"));
            page->StatusVal->setText(QStringLiteral("In progress"));
            page->progressBar->setValue(40);
            return page;
        });
        shoot("CloneDisk", [](QWidget* parent) {
            auto* page = new CloneDisk(parent);
            SampleCloneDisk(page);
            return page;
        });
        {
            Settings settings;
            Save(&settings, out + "/Settings" + suffix);
        }
    });
    return 0;
}
