/*
 * Builds a page of three gauges above a grid of disk details and keeps both in step with the
 * language. The constructor creates the gauge labels, sizes the widgets from a per-language table
 * and then styles and places them. Detail texts arrive as a DiskDetailFields value, and
 * ShowDetails writes those that are set. On a language change the page sets captions and sizes
 * again and rebuilds the details from the shared DiskStatusDetails cache, SelectedDiskIndex and
 * the disk lists, so the cache has to describe the disk on show by then.
 */
#include "views/DiskStatus.h"

#include "app/AppState.h"
#include "disk/DriveList.h"
#include "disk/SmartReport.h"
#include "ui/DialogStyle.h"
#include "ui/UiScale.h"
#include "views/DiskDetails.h"
#include "views/HealthGauges.h"
#include "views/ViewState.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char kTitleStyle[] = "QLabel {color : #000000;}";
const char kDetailStyle[] = "QLabel {color : #474747;}";

void StyleCaption(QLabel* label, const QString& text) {
    label->setAlignment(Qt::AlignLeft);
    label->setText(text);
    label->setFont(QFont(QStringLiteral("Segoe UI SemiBold"), 10));
    label->setStyleSheet(QLatin1String(kDetailStyle));
}

void StyleValue(QLabel* label, const QString& text) {
    label->setAlignment(Qt::AlignLeft);
    label->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    label->setStyleSheet(QLatin1String(kDetailStyle));
    DialogStyle::PlainTextLabel(label);
    label->setText(text);
}

LayoutRect Size(int w, int h) { return LayoutRect{0, 0, w, h}; }

// Widths of the life, power-on and start/stop captions, in "LanguageType" order.
struct CaptionWidths {
    int diskLife, powerOnTime, startStop;
};
// The row is picked by the numeric value of UiLang, so a new language needs its row at the same
// position; a value past 10 would read beyond the array.
const CaptionWidths kCaptionWidths[11] = {
    {120, 120, 120},  // English
    {185, 130, 130},  // German
    {180, 180, 180},  // French
    {140, 140, 170},  // Italian
    {140, 140, 200},  // Spanish
    {120, 120, 120},  // Japanese
    {120, 120, 120},  // Chinese
    {120, 120, 120},  // Korean
    {160, 130, 130},  // Dutch
    {160, 150, 175},  // Brazil
    {120, 120, 120},  // Hindi
};

}  // namespace

DiskStatus::DiskStatus(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    // The gauge frames come from setupUi, and ApplyLayout already sizes m_pPerformanceCaption, so
    // these labels have to be created between the two.
    m_pHealthCaption = new QLabel(HelthLable);
    m_pHealthValue = new QLabel(HelthLable);
    m_pPerformanceCaption = new QLabel(PerformanceLbl);
    m_pPerformanceValue = new QLabel(PerformanceLbl);
    m_pTemperatureCaption = new QLabel(tempratureLbl);
    m_pTemperatureValue = new QLabel(tempratureLbl);
    ApplyLayout();
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, Qt::white);
    setPalette(pal);
    // Without this Qt does not fill a child widget's background from its palette, and the white
    // brush would have no effect.
    setAutoFillBackground(true);
    InitPage();
}

DiskStatus::LayoutTable DiskStatus::FillLayoutTable(UiLang language) {
    LayoutTable t;
    t.DetailHeight = Size(0, 20);
    t.DetailedLblHeight = Size(0, 32);
    t.GaugeSize = Size(218, 96);
    t.PerformanceCaptionHeight = Size(0, language == UiLang::German ? 25 : 20);
    t.DiskLifeValue = Size(190, 20);
    t.StartStopValue = Size(140, 20);
    t.PowerOnTimeValue = Size(language == UiLang::French ? 145 : 140, 20);
    // German gives 185, 130 and 130 here and the taller performance caption of 25 above; French
    // gives 180 three times and the wider power-on value of 145.
    const CaptionWidths& w = kCaptionWidths[static_cast<int>(language)];
    t.DiskLifeString = Size(w.diskLife, 20);
    t.PowerOnTimeString = Size(w.powerOnTime, 20);
    t.StartStopString = Size(w.startStop, 20);
    return t;
}

void DiskStatus::ApplyLayout() {
    // The language is asked for on each call, so it has to be switched before the LanguageChange
    // event arrives, or the old widths are applied again.
    m_LayoutTable = FillLayoutTable(CurrentUiLanguage());
    const LayoutTable& t = m_LayoutTable;
    for (QLabel* label : {DisknumberLbl, DisknumberValLbl, FrimvareVersValLbl, FrimvareVersionLbl, InterFaceLbl,
                          InterFaceValLbl, ModelNumberLbl, ModelNumValLbl, SectorLbl, SectorValLbl, Seriallbl,
                          SerialValLbl})
        ApplyHeight(label, t.DetailHeight);
    ApplyHeight(detailedLbl, t.DetailedLblHeight);
    for (QLabel* gauge : {tempratureLbl, HelthLable, PerformanceLbl}) ApplySize(gauge, t.GaugeSize);
    ApplyHeight(m_pPerformanceCaption, t.PerformanceCaptionHeight);
    ApplySize(DiskLifeString, t.DiskLifeString);
    ApplySize(DiskLifeValue, t.DiskLifeValue);
    ApplySize(PowerOnTimeString, t.PowerOnTimeString);
    ApplySize(PowerOnTimeValue, t.PowerOnTimeValue);
    ApplySize(StartStopString, t.StartStopString);
    ApplySize(StartStopValue, t.StartStopValue);
}

void DiskStatus::InitPage() {
    detailedLbl->setAlignment(Qt::AlignLeft);
    detailedLbl->setText(tr("Disk Details"));
    detailedLbl->setFont(QFont(QStringLiteral("Segoe UI"), 13));
    detailedLbl->setStyleSheet(QLatin1String(kTitleStyle));

    StyleCaption(DisknumberLbl, tr("Disk Number"));
    StyleValue(DisknumberValLbl, QStringLiteral("0"));
    StyleCaption(ModelNumberLbl, tr("Model Number"));
    StyleValue(ModelNumValLbl, QString());
    StyleCaption(FrimvareVersionLbl, tr("Firmware Revision"));
    StyleValue(FrimvareVersValLbl, QString());
    StyleCaption(InterFaceLbl, tr("Interface Type"));
    StyleValue(InterFaceValLbl, QString());
    StyleCaption(Seriallbl, tr("Serial Number"));
    StyleValue(SerialValLbl, QString());
    StyleCaption(SectorLbl, tr("Total Sectors"));
    StyleValue(SectorValLbl, QString());
    StyleCaption(DiskLifeString, tr("Hard Disk Life"));
    StyleValue(DiskLifeValue, QStringLiteral(" "));
    StyleCaption(PowerOnTimeString, tr("Power-on Time"));
    StyleValue(PowerOnTimeValue, QStringLiteral(" "));
    StyleCaption(StartStopString, tr("Start/Stop Count"));
    StyleValue(StartStopValue, QStringLiteral(" "));

    const QString tier = CurrentImageTier();
    SetGaugePicture(tempratureLbl, TieredImagePath(tier, QStringLiteral("img_temprature.png")));
    SetGaugePicture(PerformanceLbl, TieredImagePath(tier, QStringLiteral("img_Performance.png")));
    SetGaugePicture(HelthLable, TieredImagePath(tier, QStringLiteral("img_Health.png")));

    auto gaugeBox = [](QLabel* frame, QLabel* caption, QLabel* value) {
        auto* box = new QVBoxLayout(frame);
        box->setSpacing(0);
        // At scale 1 a gauge is 96 high and these margins leave 66, enough for the performance
        // labels of 22 and 28 and the health labels of 20 and 28 set below.
        box->setContentsMargins(Scaled(10), Scaled(10), 0, Scaled(20));
        box->addWidget(caption);
        box->addWidget(value);
    };
    gaugeBox(tempratureLbl, m_pTemperatureCaption, m_pTemperatureValue);
    gaugeBox(PerformanceLbl, m_pPerformanceCaption, m_pPerformanceValue);
    gaugeBox(HelthLable, m_pHealthCaption, m_pHealthValue);
    m_pTemperatureValue->setAlignment(Qt::AlignVCenter);
    m_pHealthValue->setAlignment(Qt::AlignVCenter);
    m_pPerformanceValue->setAlignment(Qt::AlignVCenter);
    m_pPerformanceValue->setAlignment(Qt::AlignLeft);
    m_pPerformanceCaption->setFixedHeight(Scaled(22));
    m_pPerformanceValue->setFixedHeight(Scaled(28));
    m_pHealthCaption->setFixedHeight(Scaled(20));
    m_pHealthValue->setFixedHeight(Scaled(28));

    auto* gauges = new QHBoxLayout;
    gauges->setSpacing(Scaled(30));
    gauges->addWidget(tempratureLbl);
    gauges->addWidget(PerformanceLbl);
    gauges->addWidget(HelthLable);

    // These four are left out of the grid, and hiding them keeps them from showing outside the
    // page's layout. ShowDetails and changeEvent still write to them.
    for (QLabel* hidden : {DisknumberLbl, DisknumberValLbl, InterFaceLbl, InterFaceValLbl}) hidden->hide();
    auto* grid = new QGridLayout;
    grid->setSpacing(5);
    grid->addWidget(ModelNumberLbl, 0, 0);
    grid->addWidget(ModelNumValLbl, 0, 1);
    // Column 2 stays empty and parts the two caption and value pairs of a row.
    grid->addWidget(Seriallbl, 0, 3);
    grid->addWidget(SerialValLbl, 0, 4);
    grid->addWidget(FrimvareVersionLbl, 1, 0);
    grid->addWidget(FrimvareVersValLbl, 1, 1);
    grid->addWidget(SectorLbl, 1, 3);
    grid->addWidget(SectorValLbl, 1, 4);
    grid->addWidget(DiskLifeString, 2, 0);
    grid->addWidget(DiskLifeValue, 2, 1);
    grid->addWidget(PowerOnTimeString, 2, 3);
    grid->addWidget(PowerOnTimeValue, 2, 4);
    grid->addWidget(StartStopString, 3, 0);
    grid->addWidget(StartStopValue, 3, 1);

    auto* details = new QVBoxLayout;
    details->addWidget(detailedLbl);
    details->addLayout(grid);

    auto* column = new QVBoxLayout;
    column->addLayout(gauges);
    auto* gap = new QLabel(this);
    // The space under the gauges depends on the picture tier: 35 for "96-DPI", 6 for another named
    // tier, and the label's natural height when the tier is empty.
    if (tier == QLatin1String("96-DPI"))
        gap->setFixedHeight(Scaled(35));
    else if (!tier.isEmpty())
        gap->setFixedHeight(Scaled(6));
    column->addWidget(gap);
    column->addLayout(details);
    auto* bottom = new QLabel(this);
    bottom->setFixedHeight(Scaled(88));
    column->addWidget(bottom);

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(Scaled(25), Scaled(15), Scaled(25), Scaled(25));
    page->addLayout(column);
}

void DiskStatus::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // This has to run first, because it resets the form's texts and would overwrite the
        // captions set below.
        retranslateUi(this);
        detailedLbl->setText(tr("Disk Details"));
        DisknumberLbl->setText(tr("Disk Number"));
        ModelNumberLbl->setText(tr("Model Number"));
        FrimvareVersionLbl->setText(tr("Firmware Revision"));
        InterFaceLbl->setText(tr("Interface Type"));
        Seriallbl->setText(tr("Serial Number"));
        SectorLbl->setText(tr("Total Sectors"));
        m_pTemperatureCaption->setText(tr("Temperature"));
        m_pHealthCaption->setText(tr("Health"));
        m_pPerformanceCaption->setText(tr("Performance"));
        // The failed verdict is tested after this block so that it replaces "Not Supported" in the
        // health gauge; performance and temperature keep that text.
        if (!SmartPassed) {
            m_pHealthValue->setText(tr("Not Supported"));
            m_pPerformanceValue->setText(tr("Not Supported"));
            m_pTemperatureValue->setText(tr("Not Supported"));
        }
        // A failing disk keeps its verdict in the health gauge, whatever SmartPassed says.
        if (ReportVerdict == SmartVerdict::Failed) m_pHealthValue->setText(tr("Failed"));
        DiskLifeString->setText(tr("Hard Disk Life"));
        PowerOnTimeString->setText(tr("Power-on Time"));
        StartStopString->setText(tr("Start/Stop Count"));
        // Caption widths follow the language: from English to Spanish the start/stop caption grows
        // from 120 to 200.
        ApplyLayout();
        RetranslateDetails();
    }
    QWidget::changeEvent(event);
}

void DiskStatus::ShowDetails(const DiskDetailFields& f) {
    // Pairs each field with its label by address, so no text is copied and the table is good for
    // this call alone. HeaderLine has no entry, as it belongs to the main window.
    const std::pair<const std::optional<QString>*, QLabel*> cells[] = {
        {&f.DiskNumber, DisknumberValLbl}, {&f.Model, ModelNumValLbl},      {&f.Firmware, FrimvareVersValLbl},
        {&f.InterfaceType, InterFaceValLbl}, {&f.Serial, SerialValLbl},    {&f.Sectors, SectorValLbl},
        {&f.Life, DiskLifeValue},          {&f.PowerOnTime, PowerOnTimeValue}, {&f.StartStop, StartStopValue}};
    for (const auto& [value, label] : cells) {
        // The first star reaches the optional and the second its text. An unset field leaves its
        // label alone, while a set but empty text clears it.
        if (*value) label->setText(**value);
    }
}

void DiskStatus::RetranslateDetails() {
    // Disk keys start at 128, so cached disk 2 is looked up as 130. A cache that was never filled
    // holds 0 and leads to 128.
    const int key = DiskStatusDetails.DiskNumber + 128;
    // The node only feeds the details: the current disk stays the drive box's, which a scan or a
    // clone started after the language change reads.
    const DiskDetailInputs in = CurrentDetailInputs(key, FindDiskNode(key));
    // in.Info is null when the summary list has no such disk; SummarySerial then becomes empty and
    // does not keep another disk's serial.
    SummarySerial = SummarySerialOf(in.Info);
    ShowDetails(RetranslatedDiskDetails(SelectedDiskIndex, in, DiskStatusDetails));
}
