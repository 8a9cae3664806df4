/*
 * Runs the Scan Disk page: it builds the panels, starts a surface scan and turns the worker's
 * signals into the block map, the counters and the times. StartSurfaceScan prepares the range,
 * hands it to the worker and starts it; the worker's signals then come back through the GUI
 * thread's event loop into the On... and Scan...ForDisk slots, and OnScanFinish shows the result
 * and emits OnScanFinished. A 2000 ms timer refreshes the times in between. Page and worker share
 * globals such as OperationRunning, OperationAbortRequested and the scan range, while
 * gApp.CurrentDriveNode names the disk and may be null.
 */
#include "tools/ScanDisk.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "disk/DriveList.h"
#include "tools/QGridView.h"
#include "tools/QScanDriveThread.h"
#include "tools/ScanRange.h"
#include "tools/ScanResult.h"
#include "tools/ScanState.h"
#include "tools/ScanTimes.h"
#include "ui/DialogStyle.h"
#include "ui/InfoDialogClass.h"
#include "ui/LayoutRows.h"
#include "ui/LocalizedLayout.h"
#include "ui/UiScale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

using namespace layout;

namespace {

// Languages are bits of a mask, so one entry of a row can serve several of them, as DE | ES does.
constexpr unsigned kAllButEN = AllLangs & ~EN;

// One rectangle for all languages. In rows that also have entries for single languages it stands
// last, behind those exceptions.
LangRect All(int x, int y, int w, int h) { return {AllLangs, {x, y, w, h}}; }

// Each row holds a widget's name, the part of the rectangle that counts for it, and the rectangles
// by language. Size rows leave x and y at 0, and Height rows the width too. The names follow the
// form's members letter by letter, uneven spellings such as ProcesClrLl and RedClrLBl included.
// Widths vary by language because the captions do.
const std::vector<LayoutRow> kLayout = {
    {"BadBlkLbl", Size,
     {{EN, {0, 0, 90, 22}}, {DE | ES, {0, 0, 122, 22}}, {FR, {0, 0, 115, 22}}, {IT, {0, 0, 110, 22}},
      {JA | CN | KO | HI, {0, 0, 80, 22}}, {DU, {0, 0, 105, 22}}, {BR, {0, 0, 130, 22}}}},
    {"BadBlkValLbl", Geometry,
     {{EN, {230, 190, 90, 22}}, {BR, {240, 190, 70, 22}}, {HI, {230, 185, 70, 22}}, All(230, 190, 70, 22)}},
    {"BlockBlank", Size, {All(0, 0, 16, 22)}},
    {"BlockSizeBlkLbl", Size, {All(0, 0, 16, 22)}},
    {"BlockSizeLbl", Size,
     {{EN, {0, 0, 90, 22}}, {DE | FR | DU, {0, 0, 110, 22}}, {IT | ES, {0, 0, 122, 22}}, {JA | CN | KO, {0, 0, 70, 22}},
      {BR, {0, 0, 115, 22}}, {HI, {0, 0, 100, 22}}}},
    {"BlockSizeValLbl", Size, {All(0, 0, 70, 22)}},
    {"BlueClrLbl", Size, {All(0, 0, 12, 12)}},
    {"DiskBlank", Size, {All(0, 0, 16, 22)}},
    {"DiskSizeLbl", Size,
     {{EN, {0, 0, 90, 22}}, {DE | IT | ES, {0, 0, 110, 22}}, {FR, {0, 0, 100, 22}}, {JA | CN | KO, {0, 0, 70, 22}},
      {DU, {0, 0, 80, 22}}, {BR, {0, 0, 112, 22}}, {HI, {0, 0, 65, 22}}}},
    {"DiskSizeValLbl", Size, {{EN, {0, 0, 90, 22}}, {kAllButEN, {0, 0, 70, 22}}}},
    {"ElapsedValLbl", Size, {All(0, 0, 150, 22)}},
    {"ProcesClrLl", Size, {All(0, 0, 12, 12)}},
    {"ProcessBlankLbl", Size, {{EN, {0, 0, 90, 22}}, {kAllButEN, {0, 0, 70, 22}}}},
    {"ProcessNameLbl", Size,
     {{EN | DE | IT | BR, {0, 0, 90, 22}}, {FR | JA | CN | KO | HI, {0, 0, 70, 22}}, {ES | DU, {0, 0, 80, 22}}}},
    {"ProcessedVal", Size, {{EN, {0, 0, 90, 22}}, {kAllButEN, {0, 0, 70, 22}}}},
    {"ProcessesLbl", Size,
     {{EN | DE | IT, {0, 0, 90, 22}}, {FR | JA | CN | KO | DU | HI, {0, 0, 70, 22}}, {ES | BR, {0, 0, 80, 22}}}},
    {"RedClrLBl", Size, {All(0, 0, 12, 12)}},
    {"RemTimeValLbl", Size, {All(0, 0, 150, 22)}},
    {"ScanDiskLbl", Height, {All(0, 0, 0, 25)}},
    {"TimeElapsedLbl", Size,
     {{EN, {0, 0, 178, 22}}, {DE | ES, {0, 0, 194, 22}}, {FR, {0, 0, 188, 22}}, {IT, {0, 0, 195, 22}},
      {JA | CN | KO | DU | BR | HI, {0, 0, 150, 22}}}},
    {"TimeReLbl", Size, {{EN, {0, 0, 178, 22}}, {kAllButEN, {0, 0, 150, 22}}}},
    {"TotalBlkLbl", Size,
     {{EN, {0, 0, 90, 22}}, {DE, {0, 0, 125, 22}}, {FR, {0, 0, 110, 22}}, {IT | ES, {0, 0, 122, 22}},
      {JA | CN | KO | DU | BR | HI, {0, 0, 80, 22}}}},
    {"TotalBlkValLbl", Size, {All(0, 0, 73, 22)}},
    {"frame_2", Size, {All(0, 0, 650, 487)}},
    {"radioButton", Geometry, {{ES, {10, 10, 250, 25}}, All(10, 10, 200, 25)}},
    {"radioButton_2", Geometry, {{ES, {10, 115, 250, 25}}, All(10, 115, 200, 25)}},
    {"radioButton_3", Geometry, {{ES, {10, 215, 250, 25}}, All(10, 215, 200, 25)}},
    {"label", Geometry, {All(50, 45, 600, 60)}},
    {"label_2", Geometry, {All(50, 150, 600, 60)}},
    {"label_3", Geometry, {All(50, 250, 600, 60)}},
    {"TestHeadingLabel", Height, {All(0, 0, 0, 25)}},
    {"frame_3", Geometry, {All(10, 10, 501, 487)}},
    {"ModelStr", Geometry, {All(30, 20, 180, 30)}},
    {"ModelVal", Geometry, {All(220, 20, 420, 30)}},
    {"SerialNumStr", Geometry, {All(30, 50, 180, 30)}},
    {"SerialNumVal", Geometry, {All(220, 50, 420, 30)}},
    {"TestNameStr", Geometry, {All(30, 80, 180, 30)}},
    {"TestNameVal", Geometry, {All(220, 80, 420, 30)}},
    {"StatusStr", Geometry, {All(30, 110, 180, 30)}},
    {"StatusVal", Geometry, {{FR | ES, {220, 110, 280, 30}}, All(220, 110, 260, 30)}},
    // The caption reaches to where its value starts in the widest language.
    {"Elapsedtime", Geometry, {All(30, 260, 100, 30)}},
    {"ElapsedtimeVal", Geometry,
     {{EN | IT | JA | CN | HI, {95, 260, 75, 30}}, {DE | DU, {110, 260, 75, 30}}, {FR, {130, 260, 75, 30}},
      {ES, {115, 260, 75, 30}}, {KO, {90, 260, 75, 30}}, {BR, {100, 260, 75, 30}}}},
    {"RemainingTime", Geometry,
     {{EN | DE | IT | CN | DU, {470, 260, 150, 30}}, {FR, {490, 260, 150, 30}}, {ES, {485, 260, 150, 30}},
      {JA, {515, 260, 150, 30}}, {KO, {508, 260, 150, 30}}, {BR, {480, 260, 150, 30}}, {HI, {535, 260, 150, 30}}}},
    {"RemainingtimeVal", Geometry,
     {{EN | DE | FR | IT | ES | CN, {555, 260, 100, 30}}, {JA, {585, 260, 100, 30}}, {KO, {582, 260, 100, 30}},
      {DU, {552, 260, 100, 30}}, {BR, {550, 260, 100, 30}}, {HI, {570, 260, 100, 30}}}},
    {"progressBar", Geometry, {All(30, 300, 620, 18)}},
};

const char kCounterStyle[] = "QLabel {color : #474747;}";
const char kBlackStyle[] = "QLabel {color : #000000;}";

// A text of one of this file's tables, in the page's context.
QString Tr(const char* text) { return QCoreApplication::translate("ScanDisk", text); }

// The units of the shown times, by ScanTimeUnit.
const char* const kTimeUnits[] = {QT_TRANSLATE_NOOP("ScanDisk", " hours"), QT_TRANSLATE_NOOP("ScanDisk", " minutes"),
                                  QT_TRANSLATE_NOOP("ScanDisk", " seconds")};

// CapacityText is a fixed array of bytes: qstrnlen stops at the terminator or at the array's end,
// so a text that fills the array is not read past it. The sizeof bound holds only while the member
// stays an array; on a pointer it would give the pointer's size. Without a node the text is empty.
QString CapacityTextOf(const DriveListNode* node) {
    return node ? QString::fromLatin1(node->CapacityText, int(qstrnlen(node->CapacityText, sizeof node->CapacityText)))
                : QString();
}

// Gives "0" both without a node and for a node that has no Disk, where CapacityTextOf gives an
// empty text for a missing node.
QString SectorCountOf(const DriveListNode* node) {
    return QString::number(node && node->Disk ? node->Disk->SectorCount : 0);
}

// The full-size font of the counters. Fitting is handed this font rather than the label's present
// one, so a label that was made smaller once is not the starting point of the next fit.
const QFont CounterFont() { return QFont(QStringLiteral("Segoe UI"), 10); }

// A counter's value; its font is lowered where a longer number no longer fits the label (ten
// digits of a sector count are wider than the label at some scales).
void SetCounter(QLabel* label, const QString& text) {
    // Compared before setText replaces the old text. Only a text with more characters is fitted
    // again, which spares the work on most updates: the processed count goes from "0" to "16384"
    // and is fitted, stays at five digits up to "98304", and is fitted again at "114688".
    const bool longer = text.size() > label->text().size();
    label->setText(text);
    if (longer) DialogStyle::FitFont(label, CounterFont());
}

// An empty label used as a spacer. A height alone fixes just the height; a width counts only
// together with a height, so Blank(p, 5) fixes nothing. The sizes are taken as they come, and a
// caller that wants them scaled passes Scaled().
QLabel* Blank(QWidget* parent, int w = -1, int h = -1) {
    auto* label = new QLabel(parent);
    if (w >= 0 && h >= 0) label->setFixedSize(w, h);
    else if (h >= 0) label->setFixedHeight(h);
    return label;
}

}  // namespace

// The order matters: setupUi creates the widgets that all later steps use, ApplyLayout gives the
// labels their sizes, and SetTexts fills them before FitCaptions measures text against label. The
// map and the result panel exist before the worker's signals are connected, since the slots use
// them without a null check.
ScanDisk::ScanDisk(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    DialogStyle::WhiteWindow(this);
    frame->setFixedSize(Scaled(501), Scaled(321));
    ApplyLayout();

    for (QLabel* counter : {DiskSizeLbl, DiskSizeValLbl, TotalBlkLbl, TotalBlkValLbl, BlockSizeLbl, BlockSizeValLbl,
                            ProcessesLbl, ProcessedVal, BadBlkLbl, BadBlkValLbl, ProcessNameLbl, TimeElapsedLbl,
                            ElapsedValLbl, TimeReLbl, RemTimeValLbl}) {
        counter->setFont(CounterFont());
        counter->setStyleSheet(QLatin1String(kCounterStyle));
    }
    for (QLabel* black : {ScanDiskLbl, TestHeadingLabel, label, label_2, label_3, ModelVal, SerialNumVal, TestNameVal,
                          StatusVal, ElapsedtimeVal, RemainingtimeVal, ModelStr, SerialNumStr, TestNameStr, StatusStr,
                          Elapsedtime, RemainingTime})
        black->setStyleSheet(QLatin1String(kBlackStyle));
    // The legend pictures stand in the captions' cell, left of their text.
    for (QLabel* legendCaption : {ProcessesLbl, BadBlkLbl, ProcessNameLbl})
        legendCaption->setContentsMargins(Scaled(14), 0, 0, 0);
    ScanDiskLbl->setFont(QFont(QStringLiteral("Segoe UI"), 13));
    TestHeadingLabel->setFont(QFont(QStringLiteral("Segoe UI"), 13));
    // Black like the rest of the page: the main window's frame hands its grey border colour down
    // as the text colour of every child without a colour of its own, which reads as disabled.
    for (QRadioButton* choice : {radioButton, radioButton_2, radioButton_3}) {
        // Changes a copy of the button's own font, so that family and weight stay as they are and
        // only the size becomes 13 points.
        QFont font = choice->font();
        font.setPointSize(13);
        choice->setFont(font);
        choice->setStyleSheet(QStringLiteral("QRadioButton {color : #000000;}"));
    }
    for (QLabel* caption : {ModelStr, SerialNumStr, TestNameStr, StatusStr, Elapsedtime, RemainingTime})
        caption->setFont(QFont(QStringLiteral("Segoe UI SemiBold"), 10));
    // A QLabel by default shows text that looks like HTML as rich text; model and serial number
    // are to appear character by character.
    for (QLabel* identity : {ModelVal, SerialNumVal}) DialogStyle::PlainTextLabel(identity);
    SetTexts();
    FitCaptions();
    BlockSizeValLbl->setText(QStringLiteral("0"));
    ProcessedVal->setText(QStringLiteral("0"));
    BadBlkValLbl->setText(QStringLiteral("0"));
    for (QLabel* value : {DiskSizeValLbl, TotalBlkValLbl, ElapsedValLbl, RemTimeValLbl, ProcessBlankLbl})
        value->setText(QStringLiteral(" "));
    SetLegendPictures();
    BuildLayouts();

    m_pGridView = new QGridView(frame);
    m_pInfoDialog = new InfoDialogClass;
    m_pInfoDialog->hide();

    // As a child of the page the worker is deleted with it. Its destructor requests a stop and
    // waits for the run, so closing the page during a scan blocks until the worker has left its
    // loop.
    m_pScanThread = new QScanDriveThread(this);
    // The signals are emitted inside run, on the worker's thread, while the page lives on the GUI
    // thread. The default connection therefore queues them: the slots may touch widgets, and they
    // run in the order of emission, with OnFinish last.
    connect(m_pScanThread, &QScanDriveThread::MaximumBadBlockScanProgress, this, &ScanDisk::ScanMaxProgressForDisk);
    connect(m_pScanThread, &QScanDriveThread::ScanProgressValue, this, &ScanDisk::ScanProgValForDisk);
    connect(m_pScanThread, &QScanDriveThread::TotalBlockCount, this, &ScanDisk::OnTotalBlockCount);
    connect(m_pScanThread, &QScanDriveThread::OnFinish, this, &ScanDisk::OnScanFinish);
    connect(m_pScanThread, &QScanDriveThread::ExactBadSectorCount, this, &ScanDisk::OnExactBadSectorCount);
    connect(m_pScanThread, &QScanDriveThread::setRemainingTime, this, &ScanDisk::OnSetRemainingTime);
    connect(m_pScanThread, &QScanDriveThread::AllBlockProcessed, this, &ScanDisk::OnAllBlockProcessed);
}

ScanDisk::~ScanDisk() {
    // Null until the first scan has been started.
    if (m_pScanTimer) m_pScanTimer->stop();
    delete m_pInfoDialog;  // a window of its own, without parent
}

// Runs in the constructor and again at each language change, because the rectangles in kLayout
// depend on the language.
void ScanDisk::ApplyLayout() { ApplyEntries(this, kLayout); }

// Leaves out TimeElapsedLbl and TimeReLbl, which carry a caption only during a scan:
// StartSurfaceScan sets them, OnScanFinish empties them, and changeEvent restores them while a
// scan runs. TestHeadingLabel is not set here either, as its text comes from the main window.
void ScanDisk::SetTexts() {
    ScanDiskLbl->setText(tr("Scan Disk"));
    DiskSizeLbl->setText(tr("Disk Size"));
    TotalBlkLbl->setText(tr("Total Sectors"));
    BlockSizeLbl->setText(tr("Block Size"));
    // The two leading spaces are part of the source text by which the translation is found;
    // without them the lookup would miss.
    ProcessesLbl->setText(tr("  Processed"));
    BadBlkLbl->setText(tr("  Bad Sectors"));
    ProcessNameLbl->setText(tr("  Processing"));
    radioButton->setText(tr("Scan Disk"));
    radioButton_2->setText(tr("Short Self-test"));
    radioButton_3->setText(tr("Extended Self-test"));
    label->setText(tr("Perform a surface scan on the selected disk to identify if the disk has bad sectors."));
    label_2->setText(tr("Run this test to check the electrical and mechanical performance of a device along with the "
                        "read/write operations on a portion of the disk. This test may take few minutes to complete."));
    label_3->setText(tr("This test is same as a short self-test with a complete disk surface examination. This test "
                        "may take up to few hours to complete."));
    ModelStr->setText(tr("Model Number:"));
    SerialNumStr->setText(tr("Serial Number:"));
    TestNameStr->setText(tr("Test Name:"));
    StatusStr->setText(tr("Status:"));
    Elapsedtime->setText(tr("Elapsed:"));
    RemainingTime->setText(tr("Remaining:"));
}

// A QLabel holds either a text or a picture, so the setText calls of a retranslation drop the
// pictures. This must therefore run after retranslateUi.
void ScanDisk::SetLegendPictures() {
    BlueClrLbl->setPixmap(QPixmap(QStringLiteral(":/images/Resources/96-DPI/img_BlueLegend.png")));
    RedClrLBl->setPixmap(QPixmap(QStringLiteral(":/images/Resources/96-DPI/img_RedLegend.png")));
    ProcesClrLl->setPixmap(QPixmap(QStringLiteral(":/images/Resources/96-DPI/img_GrayLegend.png")));
}

// Measures the texts and label sizes of the moment, so it belongs after both SetTexts and
// ApplyLayout.
void ScanDisk::FitCaptions() {
    for (QLabel* caption : {DiskSizeLbl, TotalBlkLbl, BlockSizeLbl, ProcessesLbl, BadBlkLbl, ProcessNameLbl,
                            TimeElapsedLbl, TimeReLbl})
        DialogStyle::FitFont(caption, CounterFont());
}

// Runs once, from the constructor. The inner layouts are made without a parent and get their owner
// when addLayout takes them in. The block map is in none of them: it is a plain child of frame.
void ScanDisk::BuildLayouts() {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(DiskBlank, 0, 0);
    grid->addWidget(DiskSizeLbl, 0, 1);
    grid->addWidget(DiskSizeValLbl, 0, 2);
    grid->addWidget(BlockBlank, 1, 0);
    grid->addWidget(TotalBlkLbl, 1, 1);
    grid->addWidget(TotalBlkValLbl, 1, 2);
    grid->addWidget(BlockSizeBlkLbl, 2, 0);
    grid->addWidget(BlockSizeLbl, 2, 1);
    grid->addWidget(BlockSizeValLbl, 2, 2);
    // A row of empty labels that separates the disk's figures from the legend below.
    for (int c = 0; c < 3; ++c) grid->addWidget(Blank(frame_4), 3, c);
    // Picture and caption share one grid cell. The picture is 12 wide and the caption's left
    // margin 14, both before scaling, which leaves 2 between picture and text; a wider picture
    // needs a wider margin in the constructor.
    grid->addWidget(BlueClrLbl, 4, 1, Qt::AlignVCenter);
    grid->addWidget(ProcessesLbl, 4, 1);
    grid->addWidget(ProcessedVal, 4, 2);
    grid->addWidget(RedClrLBl, 5, 1, Qt::AlignVCenter);
    grid->addWidget(BadBlkLbl, 5, 1);
    grid->addWidget(BadBlkValLbl, 5, 2);
    grid->addWidget(ProcesClrLl, 6, 1, Qt::AlignVCenter);
    grid->addWidget(ProcessNameLbl, 6, 1);
    grid->addWidget(ProcessBlankLbl, 6, 2);

    auto* times = new QVBoxLayout;
    times->setSpacing(1);
    times->addWidget(TimeElapsedLbl);
    times->addWidget(ElapsedValLbl);
    times->addWidget(Blank(frame_4, -1, 20));
    times->addWidget(TimeReLbl);
    times->addWidget(RemTimeValLbl);
    auto* timeRow = new QHBoxLayout;
    timeRow->setSpacing(0);
    timeRow->addWidget(Blank(frame_4, 18, 18));
    timeRow->addLayout(times);

    auto* counters = new QVBoxLayout(frame_4);
    counters->setSpacing(Scaled(20));
    counters->setContentsMargins(0, 0, 0, Scaled(60));
    counters->addWidget(Blank(frame_4, 1, 1));
    counters->addLayout(grid);
    counters->addLayout(timeRow);

    auto* panels = new QHBoxLayout;
    panels->setSpacing(0);
    // A hidden widget takes no room in a box layout, so the page begins with frame_2 alone at the
    // left. Showing or hiding the others swaps panels without touching the layout; shown together,
    // frame with the block map stands left of frame_4 with the counters.
    panels->addWidget(frame_2);
    panels->addWidget(frame);
    panels->addWidget(frame_3);
    panels->addWidget(frame_4);
    frame->hide();
    frame_3->hide();
    frame_4->hide();

    auto* page = new QVBoxLayout(this);
    // 10 rather than 20 on the left: the block map and the widest counters then fit the main
    // window's page area in every language.
    page->setContentsMargins(Scaled(10), Scaled(15), 0, 0);
    page->addWidget(Blank(this, -1, Scaled(4)));
    page->addWidget(ScanDiskLbl);
    page->addWidget(TestHeadingLabel);
    page->addLayout(panels);
}

void ScanDisk::ShowScanDiskInfo() {
    const DriveListNode* node = gApp.CurrentDriveNode;
    DiskSizeValLbl->setText(CapacityTextOf(node));
    TotalBlkValLbl->setText(SectorCountOf(node));
    FitDiskValues();
    // OnScanFinish reads this global when it fills the map after a complete scan.
    GridTotalSectors = CurrentDiskSectors();
    ResetBlockMap();
    ElapsedValLbl->clear();
    m_pGridView->SetProgress(0);
}

// Leaves the range in ScanStartSector and ScanEndSector, from where StartSurfaceScan passes it to
// the worker.
void ScanDisk::PrepareScanRange() {
    // The drive box's handler has just written the disk's values.
    FitDiskValues();
    ::PrepareScanRange(*m_pGridView, CurrentDiskSectors());
}

// Has to follow every new text in either label, since the fit is made for the text present at the
// call.
void ScanDisk::FitDiskValues() {
    for (QLabel* value : {DiskSizeValLbl, TotalBlkValLbl}) DialogStyle::FitFont(value, CounterFont());
}

// The :: is needed here and in PrepareScanRange: inside the class the plain name finds the member,
// which takes no arguments and hides the free function.
void ScanDisk::ResetBlockMap() { ::ResetBlockMap(*m_pGridView); }

void ScanDisk::StartSurfaceScan() {
    RemTimeValLbl->clear();
    ElapsedValLbl->clear();
    // 0 means that there is no estimate yet: OnUpdateTime leaves the remaining time empty until
    // the first chunk has been read.
    ScanEstimateChunk = 0;
    // Made and connected once. A second connection would run OnUpdateTime twice per tick. The
    // timer goes on ticking after a scan, when OnUpdateTime returns before it writes any label.
    if (!m_pScanTimer) {
        m_pScanTimer = new QTimer(this);
        m_pScanTimer->setInterval(2000);
        connect(m_pScanTimer, &QTimer::timeout, this, &ScanDisk::OnUpdateTime);
    }
    m_pScanTimer->start();
    m_ScanTime.start();
    m_Scanning = true;
    TimeReLbl->setText(tr("Time Remaining"));
    TimeElapsedLbl->setText(tr("Time Elapsed"));

    PrepareScanRange();
    // SetScanRange locks the mutex that run holds for the whole scan, so during a scan this call
    // would block the GUI thread. It has to come before StartScan, because the new run takes its
    // start and end from what is stored here.
    m_pScanThread->SetScanRange(ScanStartSector, ScanEndSector);
    // Empties BadSectorList once no run of the worker can be appending to it.
    m_pScanThread->StartScan();
    // Back to the designed font with the short values of a new scan.
    for (QLabel* value : {BadBlkValLbl, ProcessedVal, BlockSizeValLbl}) value->setFont(CounterFont());
    // Resetting after the start overwrites nothing of the new scan: its signals wait in the event
    // queue until this method has returned. The short "0" also makes the next longer number count
    // as longer in SetCounter, so it is fitted.
    BadBlkValLbl->setText(QStringLiteral("0"));
    m_ShownElapsedMs = 0;
}

// The unit is the index into kTimeUnits, so the table must keep the order of the enumeration. The
// space is part of the unit's text: value 5 with index 1 gives "5 minutes".
QString ScanDisk::TimeText(const ScanTime& time) const {
    return QString::number(time.value) + Tr(kTimeUnits[int(time.unit)]);
}

// The first signal of a run, sent before the drive is opened. It is not sent when the chunk buffer
// could not be allocated; m_RanToEnd then keeps its old value, and the result "Failed" decides in
// OnScanFinish.
void ScanDisk::ScanMaxProgressForDisk() {
    m_RanToEnd = false;
    m_pGridView->ResetProgress(0);
    m_pGridView->show();
}

// Converts the worker's step into sectors. The step is at least 1, so the map shows progress from
// the first chunk on, and a scan that was not stopped closes with its last step plus 2: after 398
// comes 400, as many as the map has cells.
void ScanDisk::ScanProgValForDisk(qlonglong step) { m_pGridView->SetProgress(step * qint64(SectorsPerCell)); }

// The position is where the chunk about to be read begins, so the count shows what was done before
// it: 0, then 16384, then 32768. OnAllBlockProcessed supplies the final figure.
void ScanDisk::OnTotalBlockCount(qlonglong position, qlonglong, qlonglong sectorsPerStep) {
    SetCounter(BlockSizeValLbl, QString::number(BlockSizeMb(sectorsPerStep)) + tr(" MB"));
    SetCounter(ProcessedVal, QString::number(position));
}

// Replaces the start of the last chunk by the disk's full count: for 40000 sectors the counter
// goes 0, 16384, 32768, 40000. The worker also sends this when the drive could not be opened, so
// m_RanToEnd alone does not mean success.
void ScanDisk::OnAllBlockProcessed(qlonglong sectors) {
    m_RanToEnd = true;
    SetCounter(ProcessedVal, QString::number(sectors));
}

// Receives the running total, not an increment, and once more the final total at the end of the
// scan.
void ScanDisk::OnExactBadSectorCount(qlonglong count) { SetCounter(BadBlkValLbl, QString::number(count)); }

// Comes once per scan, after the first chunk, so the whole estimate rests on the time of that one
// read, measured from StartSurfaceScan. Storing the chunk's size, which is above 0, is what lets
// OnUpdateTime show a remaining time.
void ScanDisk::OnSetRemainingTime(qlonglong done, qlonglong total) {
    m_ElapsedMs = int(m_ScanTime.elapsed());
    ScanEstimateChunk = quint64(done);
    ScanEstimatedMs = quint64(EstimateScanMs(m_ElapsedMs, total, done));
}

void ScanDisk::OnUpdateTime() {
    // elapsed() is undefined on a QElapsedTimer that was never started, hence the check.
    const qint64 elapsed = m_ScanTime.isValid() ? m_ScanTime.elapsed() : 0;
    m_ElapsedMs = int(elapsed);
    // The worker clears OperationRunning only after its result: a tick in between must not
    // write the times again once the result has emptied them.
    if (!OperationRunning || !m_Scanning) return;
    // The estimated total stays fixed during the scan; only the elapsed time changes from tick to
    // tick.
    if (ScanEstimateChunk > 0) RemTimeValLbl->setText(TimeText(RemainingScanTime(qint64(ScanEstimatedMs), m_ElapsedMs)));
    m_ShownElapsedMs = elapsed;
    ElapsedValLbl->setText(TimeText(ElapsedScanTime(elapsed)));
}

// Ends every run, whether complete, stopped or failed. The page's own state is cleared before
// OnScanFinished goes out, so its receivers find no scan marked as running in m_Scanning.
void ScanDisk::OnScanFinish(QString result) {
    m_Scanning = false;
    for (QLabel* time : {ElapsedValLbl, RemTimeValLbl, TimeElapsedLbl, TimeReLbl}) time->clear();
    // The final step of a small disk leaves the last cells white: a scan that read every sector
    // shows every cell read.
    const bool stopped = OperationAbortRequested;
    // All three conditions count: a stopped scan also reports "Pass", a failed open also sets
    // m_RanToEnd, and a stop requested after the last chunk still counts as stopped.
    if (m_RanToEnd && !stopped && result == QLatin1String("Pass")) m_pGridView->SetProgress(GridTotalSectors);
    const ScanResultTexts texts = ScanResultFor(stopped, result);
    m_pInfoDialog->HeaderLabel->setText(Tr(texts.header));
    m_pInfoDialog->label->setText(Tr(texts.firstLine));
    // Looks at the first character, so an unused second line must be an empty string and not a
    // null pointer. It clears the text left by an earlier result.
    m_pInfoDialog->label_2->setText(*texts.secondLine ? Tr(texts.secondLine) : QString());
    // The panel has no parent, so it is placed over the page's top-level window explicitly.
    CenterOnRect(m_pInfoDialog, window()->geometry());
    m_pInfoDialog->show();
    ScanEstimateChunk = 0;
    ScanEstimatedMs = 0;
    emit OnScanFinished();
}

// Acts on a language change only. The order counts: save the values, retranslate, put values,
// pictures and captions back, then apply the new language's sizes, and fit the fonts last, when
// both text and label size are final.
void ScanDisk::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The form's retranslation empties every label. The values shown stay: the self-test panel's
        // (its title and test name the main window's, already in the new language), the counters of
        // the last scan and the times; the legend pictures are set again.
        QLabel* const values[] = {TestHeadingLabel, ModelVal,        SerialNumVal,  TestNameVal,  StatusVal,
                                  ElapsedtimeVal,   RemainingtimeVal, BlockSizeValLbl, ProcessedVal, BadBlkValLbl,
                                  ElapsedValLbl,    RemTimeValLbl,    ProcessBlankLbl};
        // Filled in the order of values, because the loop after retranslateUi pairs the two by
        // index. A label whose present text must survive a language change has to be added to that
        // array.
        QStringList shown;
        for (const QLabel* value : values) shown << value->text();
        retranslateUi(this);
        for (int i = 0; i < shown.size(); ++i) values[i]->setText(shown[i]);
        SetLegendPictures();
        SetTexts();
        // Outside a scan the two time captions stay empty, as retranslateUi left them.
        if (OperationRunning) {
            TimeReLbl->setText(tr("Time Remaining"));
            TimeElapsedLbl->setText(tr("Time Elapsed"));
        }
        // The node is looked up anew by drive number, the index plus 128, so index 0 looks for
        // 128. Capacity and sector count are written from it, which is why their labels are
        // missing from the saved values.
        DriveListNode* node = FindDiskNode(SelectedDiskIndex + 128);
        gApp.CurrentDriveNode = node;
        DiskSizeValLbl->setText(CapacityTextOf(node));
        TotalBlkValLbl->setText(SectorCountOf(node));
        ApplyLayout();
        FitCaptions();
        FitDiskValues();
    }
    QWidget::changeEvent(event);
}
