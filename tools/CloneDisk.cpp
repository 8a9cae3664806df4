/*
 * Lets the user pick a source and a destination disk for a clone, then shows the worker's progress
 * and its result. A source choice ends in UpdateSourceDetails, which publishes the disk in
 * gApp.CurrentDriveNode, keeps its sector count for the gauge and rebuilds the destination list
 * without it. A destination choice is published in gApp.CloneTargetNode and DestinationIndex,
 * which each new source resets. The worker's signals drive the gauge, the remaining time and one
 * shared result panel, whose OK button brings the disk details back. Building the page has a fixed
 * order: form, sizes, texts and layouts, then worker and connections.
 */
#include "tools/CloneDisk.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "ui/DialogStyle.h"
#include "ui/InfoDialogClass.h"
#include "ui/LayoutRows.h"
#include "ui/LocalizedLayout.h"
#include "ui/QRoundProgressBar.h"
#include "ui/UiScale.h"
#include "disk/DiskInfo.h"
#include "disk/DriveList.h"
#include "disk/SmartReport.h"
#include "disk/ToolReport.h"
#include "tools/CloneCheck.h"
#include "tools/ScanState.h"
#include "tools/ScanTimes.h"
#include "tools/ThreadDriveClone.h"

#include <QCoreApplication>
#include <algorithm>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace layout;

namespace {

// For rows whose rectangle is the same in all languages.
LangRect All(int x, int y, int w, int h) { return {AllLangs, {x, y, w, h}}; }

// Sizes are for a display scale of 1. Rows flagged with Height have a width of 0 here, and rows
// with Size alone have 0, 0 as their position, so those zeros are placeholders. The two block
// captions vary by language because their translated texts need different room: SourceDisk is 110
// wide in English and 170 in Italian. ApplyLayout looks these two up by name, so renaming them in
// the form means renaming them here and there.
const std::vector<LayoutRow> kLayout = {
    {"TargetCpaLbl", Height | Position, {All(0, 70, 0, 20)}},
    {"TargetDiskNoLbl", Height | Position, {All(0, 90, 0, 20)}},
    {"TargetFrmLbl", Height | Position, {All(165, 50, 0, 20)}},
    {"TargetInterfaceLbl", Height | Position, {All(165, 90, 0, 20)}},
    {"TargetModelLbl", Height | Position, {All(0, 50, 0, 20)}},
    {"TargetSLbl", Size | Position, {All(0, 26, 280, 22)}},
    {"TargetSectorLBl", Height | Position, {All(165, 70, 0, 20)}},
    {"SourceComboBox", Size | Position, {All(310, 180, 200, 22)}},
    {"DestinationComboBox", Size, {All(0, 0, 200, 22)}},
    {"DiskDetailLbl", Height | Position, {All(30, 210, 0, 25)}},
    {"CapacityLbl", Height | Position, {All(0, 70, 0, 20)}},
    {"DisknLbl", Height | Position, {All(0, 90, 0, 20)}},
    {"FirmWareLbl", Height | Position, {All(165, 50, 0, 20)}},
    {"InterfaceLBL", Height | Position, {All(165, 90, 0, 20)}},
    {"ModelNLbl", Height | Position, {All(0, 50, 0, 20)}},
    {"SectorLbl", Height | Position, {All(165, 70, 0, 20)}},
    {"SerialNuLabel", Size | Position, {All(0, 26, 280, 22)}},
    {"SourceDisk", Size | Position,
     {{EN | KO | DU | BR | HI, {0, 0, 110, 22}}, {DE, {0, 0, 111, 20}}, {FR, {0, 0, 111, 23}}, {IT, {0, 0, 170, 25}},
      {ES, {0, 0, 140, 20}}, {JA, {0, 0, 111, 25}}, {CN, {0, 0, 171, 22}}}},
    {"TargetDiskLbl", Size,
     {{EN | DU | BR | HI, {0, 0, 110, 26}}, {DE, {0, 0, 111, 26}}, {FR, {0, 0, 111, 29}}, {IT, {0, 0, 170, 26}},
      {ES, {0, 0, 140, 26}}, {JA, {0, 0, 111, 31}}, {CN, {0, 0, 171, 28}}, {KO, {0, 0, 110, 28}}}},
    {"TimeLabel", Size | Position, {All(440, 240, 140, 20)}},
    {"TimeLabel2", Size | Position,
     {{EN | CN | KO | DU | BR | HI, {440, 260, 140, 20}}, {DE | FR | IT | ES | JA, {480, 260, 140, 20}}}},
};

const char kDetailStyle[] = "QLabel {color : #474747;}";

// The two lists' look at `tier` ("96-DPI", "120-DPI" or "144-DPI").
QString ListStyle(const QString& tier) {
    // The 144-DPI sheet has always ended its arrow rule without the semicolon.
    const QString arrowEnd = tier == QLatin1String("144-DPI") ? QStringLiteral(")}") : QStringLiteral(");}");
    // The tier becomes a folder in the arrow picture's path, so an empty tier would give a path
    // that names no picture; InitPage sets no sheet in that case.
    return QStringLiteral(
               "QComboBox {color: #000000;border-radius: 0px;;background: white;selection-background-color: #EBE8EC;}"
               "QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;width: 15px;"
               "border-left-width: 1px;border-left-color: #E0DFE1;border-left-style: solid;"
               "border-top-right-radius: 0px;border-bottom-right-radius: 0px;background: #FFFFFF;}"
               "QComboBox::down-arrow {image: url(:/images/Resources/") +
           tier + QStringLiteral("/img_DownArrow.png") + arrowEnd +
           QStringLiteral("QComboBox QAbstractItemView { background: white; selection-background-color: #616161; }"
                          "QComboBox { border: 1px solid #e0d0e0;}");
}

// Finds the inventory entry by walking the shared DiskInfoList, and returns a pointer into that
// list, not a copy. Id 0 stands for "no disk" and gives null without a search, as does an id that
// no entry has; callers have to handle null.
const DiskInfoNode* InventoryEntry(int itemId) {
    if (!itemId) return nullptr;
    for (const DiskInfoNode* n = DiskInfoList.First; n; n = n->Next)
        if (n->DriveItemId == itemId) return n;
    return nullptr;
}

// The field has a fixed size and may be full to its last unit, so the count stops at the first
// zero or at the end of the field. The counted length is passed on, so the conversion needs no
// terminator.
QString SizeText(const PhysicalDiskRecord& disk) {
    int n = 0;
    while (n < int(sizeof disk.SizeText / sizeof(char16_t)) && disk.SizeText[n]) ++n;
    return QString::fromUtf16(disk.SizeText, n);
}

}  // namespace

// setupUi comes first because the later steps use the widgets it creates. WhiteWindow has to run
// before InitCloneWorker, which hands the page's palette to the gauge. ApplyLayout runs before
// InitPage so that the block captions have their size when their fonts are fitted.
CloneDisk::CloneDisk(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    DialogStyle::WhiteWindow(this);
    ProgressLabel->setFocusPolicy(Qt::NoFocus);
    ProgressLabel->setFixedSize(210, 210);
    ApplyLayout();
    SourceComboBox->setEnabled(true);
    DestinationComboBox->setEnabled(true);
    InitPage();
    InitCloneWorker();
}

// The worker goes first, so no clone is running any more when the panel and, after this body, the
// page's child widgets are destroyed. The gauge is a child of ProgressLabel and is deleted with
// it.
CloneDisk::~CloneDisk() {
    delete m_pCloneThread;   // stops a clone still running and waits for it
    delete m_pInfoDialog;    // a window of its own, without parent
}

// Can be repeated: the constructor calls it once and changeEvent again after each language change,
// as some rectangles depend on the language.
void CloneDisk::ApplyLayout() {
    ApplyEntries(this, kLayout);
    // The two block captions get two unscaled pixels more at 144 DPI and above.
    if (gApp.UiScale >= 1.5f) {
        const UiLang lang = CurrentUiLanguage();
        for (const LayoutRow& row : kLayout) {
            const QLatin1String name(row.widget);
            if (name != QLatin1String("SourceDisk") && name != QLatin1String("TargetDiskLbl")) continue;
            const int h = ValueFor(row, lang).h;
            // Computed from the table's height and not from the widget's present one, so repeated
            // calls don't add up. The cast drops the fraction: at scale 1.5 the English SourceDisk
            // gets 22 * 1.5 + 2 = 35, and the French one 23 * 1.5 + 2 = 36.5, so 36. It comes
            // after ApplyEntries so that this height is the last one set.
            findChild<QWidget*>(name)->setFixedHeight(static_cast<int>(static_cast<float>(h) * gApp.UiScale + 2.0f));
        }
    }
}

void CloneDisk::SetCaptions() {
    DiskDetailLbl->setText(tr("Disk Details"));
    SourceDisk->setText(tr("Source Disk"));
    TargetDiskLbl->setText(tr("Target Disk"));
    TimeLabel2->setText(tr("Remaining Time"));
}

// Meant to run once per page: it installs layouts on the page and on both frames, and Qt refuses a
// second layout on a widget that already has one. The value lines get just their headings here;
// UpdateSourceDetails and OnActivatedDestinationComboBox write them again with the disk's values.
void CloneDisk::InitPage() {
    SetCaptions();
    DiskDetailLbl->setFont(QFont(QStringLiteral("Segoe UI"), 13));
    DiskDetailLbl->setStyleSheet(DialogStyle::BlackLabel);
    DiskDetailLbl->setAlignment(Qt::AlignLeft);
    for (QLabel* caption : {SourceDisk, TargetDiskLbl}) {
        DialogStyle::FitFont(caption, QFont(QStringLiteral("Segoe UI SemiBold"), 10));
        caption->setAlignment(Qt::AlignLeft);
    }
    for (QLabel* serial : {SerialNuLabel, TargetSLbl}) {
        serial->clear();
        serial->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        serial->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        DialogStyle::PlainTextLabel(serial);
    }
    ModelNLbl->setText(tr("Model Number : "));
    FirmWareLbl->setText(tr("Firmware Revision : "));
    CapacityLbl->setText(tr("Capacity           : "));
    SectorLbl->setText(tr("Total Sector\t   : "));
    TargetModelLbl->setText(tr("Model Number : "));
    TargetFrmLbl->setText(tr("Firmware Revision : "));
    TargetCpaLbl->setText(tr("Capacity           :  "));
    TargetSectorLBl->setText(tr("Total Sector\t   : "));
    for (QLabel* line : {ModelNLbl, FirmWareLbl, CapacityLbl, SectorLbl, TargetModelLbl, TargetFrmLbl, TargetCpaLbl,
                         TargetSectorLBl, TimeLabel}) {
        line->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        DialogStyle::PlainTextLabel(line);
    }
    TimeLabel->clear();
    TimeLabel->setAlignment(Qt::AlignRight);
    TimeLabel2->setFont(QFont(QStringLiteral("Segoe UI"), 8));
    // Reaches the labels that exist at this point; the filler labels created further down are not
    // touched. DiskDetailLbl is left out because setStyleSheet would replace the sheet it got
    // above.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label != DiskDetailLbl) label->setStyleSheet(QLatin1String(kDetailStyle));
    }
    const QString tier = CurrentImageTier();
    for (QComboBox* list : {SourceComboBox, DestinationComboBox}) {
        list->setFont(QFont(QStringLiteral("Segoe UI"), 8));
        if (!tier.isEmpty()) list->setStyleSheet(ListStyle(tier));
    }

    // Lays out one disk block: caption and list in a row, the serial below, then a grid with a and
    // b above c and d. The empty label with stretch 1 takes the spare width, which keeps caption
    // and list at the left. Because the column is installed on the frame, Qt makes the widgets
    // children of that frame.
    auto block = [](QFrame* frame, QLabel* caption, QComboBox* list, QLabel* serial, QLabel* a, QLabel* b, QLabel* c,
                    QLabel* d) {
        auto* top = new QHBoxLayout;
        top->addWidget(caption);
        top->addWidget(list);
        top->addWidget(new QLabel(frame), 1);
        auto* serialColumn = new QVBoxLayout;
        serialColumn->setSpacing(Scaled(2));
        serialColumn->addWidget(serial);
        auto* grid = new QGridLayout;
        grid->setSpacing(0);
        grid->addWidget(a, 0, 0);
        grid->addWidget(b, 0, 1);
        grid->addWidget(c, 1, 0);
        grid->addWidget(d, 1, 1);
        auto* column = new QVBoxLayout(frame);
        column->addLayout(top);
        column->addLayout(serialColumn);
        column->addLayout(grid);
    };
    block(SourceFrame, SourceDisk, SourceComboBox, SerialNuLabel, ModelNLbl, FirmWareLbl, CapacityLbl, SectorLbl);
    block(DesitanionFrame, TargetDiskLbl, DestinationComboBox, TargetSLbl, TargetModelLbl, TargetFrmLbl, TargetCpaLbl,
          TargetSectorLBl);

    m_pSpacer = new QLabel(this);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(SourceFrame);
    left->addWidget(m_pSpacer);
    left->addWidget(DesitanionFrame);
    left->addWidget(m_pSpacer, 1);
    // The two outer labels share the stretch equally, so while they are shown the time lines stay
    // in the vertical middle beside the gauge.
    auto* time = new QVBoxLayout;
    time->setSpacing(0);
    time->addWidget(TimeSpaceLbl_2, 1);
    time->addWidget(TimeLabel);
    time->addWidget(TimeLabel2);
    time->addWidget(TimeSpaceLbl, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addLayout(left);
    row->addWidget(ProgressLabel);
    row->addLayout(time);
    auto* page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(Scaled(25), Scaled(15), Scaled(25), Scaled(25));
    auto* gap = new QLabel(this);
    gap->setFixedHeight(Scaled(10));
    page->addWidget(gap);
    page->addWidget(DiskDetailLbl);
    page->addLayout(row);
    // ExtraLbl takes the spare height and so pushes the rest of the page to the top;
    // UpdateSourceDetails shows it again for this reason.
    page->addWidget(ExtraLbl, 1);

    // No target is chosen and no clone runs yet, so these have nothing to show. Hidden labels
    // still accept text, so the slots may fill them before they are shown.
    for (QWidget* hidden : {TimeSpaceLbl_2, TimeSpaceLbl, ProgressLabel, TimeLabel, TimeLabel2, TargetSLbl,
                            TargetModelLbl, TargetFrmLbl, TargetCpaLbl, TargetSectorLBl, DisknLbl, InterfaceLBL,
                            TargetDiskNoLbl, TargetInterfaceLbl})
        hidden->hide();
}

// InitCloneWorker passes it to the worker's constructor, so it has to be set before the page is
// built.
unsigned long CloneDisk::WorkerSettleMs = ThreadDriveClone::kSettleMs;

// Runs last in the constructor, since the slots connected here use the lists, the labels, the
// gauge and the panel.
void CloneDisk::InitCloneWorker() {
    m_pCloneThread = new ThreadDriveClone(nullptr, WorkerSettleMs);
    m_pProgressBar = new QRoundProgressBar(ProgressLabel);
    m_pProgressBar->setFocusPolicy(Qt::NoFocus);
    m_pProgressBar->setPalette(palette());   // the page's white behind the ring
    m_pInfoDialog = new InfoDialogClass;
    m_pInfoDialog->hide();

    // Both signals are needed: activated also fires when the user picks the current row again, and
    // currentIndexChanged also fires when code changes the row. Picking a new row by hand
    // therefore runs the slot twice, so UpdateSourceDetails must give the same result when
    // repeated.
    connect(SourceComboBox, SIGNAL(activated(int)), this, SLOT(OnActivatedSourceComboBox(int)));
    connect(SourceComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(OnActivatedSourceComboBox(int)));
    // Connected to activated alone, which the user's choice fires and code does not. Clearing and
    // refilling this list in FillDestinationList therefore doesn't enter the slot.
    connect(DestinationComboBox, SIGNAL(activated(int)), this, SLOT(OnActivatedDestinationComboBox(int)));
    // With the default connection type, Qt queues a signal emitted in another thread, so these
    // slots run in the page's own thread and may touch widgets. Signals queued from one thread
    // arrive in the order they were emitted.
    connect(m_pCloneThread, &ThreadDriveClone::SetProgressValue, this, &CloneDisk::OnSetProgressValue);
    connect(m_pCloneThread, &ThreadDriveClone::UnreadableSectorsZeroed, this, &CloneDisk::OnUnreadableSectorsZeroed);
    connect(m_pCloneThread, &ThreadDriveClone::OnCloningFinish, this, &CloneDisk::OnDriveCloneFinish);
    connect(m_pCloneThread, &ThreadDriveClone::CloningAbort, this, &CloneDisk::OnCloningAbort);
    connect(m_pCloneThread, &ThreadDriveClone::CloningFailed, this, &CloneDisk::OnCloningFailed);
    connect(m_pInfoDialog->OkButton, &QPushButton::clicked, this, &CloneDisk::OnOk);
}

// Shared by both blocks. With an entry, an empty SMART model or firmware reads "Not Available",
// and an empty SMART serial is replaced by the entry's Model field. Without an entry the serial
// line keeps its heading alone.
void CloneDisk::SetDetailLines(int itemId, QLabel* serial, QLabel* model, QLabel* firmware) {
    const DiskInfoNode* entry = InventoryEntry(itemId);
    // Without an inventory entry nothing is known: no line may keep another disk's values.
    const QString smartSerial = entry ? FixedText(entry->SmartSerial) : QString();
    const QString smartModel = entry ? FixedText(entry->SmartModel) : QString();
    const QString smartFirmware = entry ? FixedText(entry->SmartFirmware) : QString();
    serial->setText(tr("Serial: ") + (!smartSerial.isEmpty() || !entry ? smartSerial : FixedText(entry->Model)));
    model->setText(tr("Model Number\t: ") + (smartModel.isEmpty() ? tr("Not Available") : smartModel));
    firmware->setText(tr("Firmware Revision : ") + (smartFirmware.isEmpty() ? tr("Not Available") : smartFirmware));
}

// Works from the list's current row, so it can be called without a new choice, as changeEvent
// does. With no row selected it takes row 0, and in an empty list the missing item data gives id
// 0: no disk, 0 sectors and blank values.
void CloneDisk::UpdateSourceDetails() {
    const int row = qMax(0, SourceComboBox->currentIndex());
    const int id = SourceComboBox->itemData(row, Qt::UserRole).toInt();
    ScanPageBusy = false;
    ReportSerialNumber.clear();
    ReportFirmwareVersion.clear();
    ReportModelNumber.clear();
    // Removes the base that disk item ids start from; FillDestinationList uses the same number in
    // its "Disk Drive" names.
    SelectedDiskIndex = id - kDiskItemBase;

    DriveListNode* disk = id ? FindDiskNode(id) : nullptr;
    // A list node may have no disk record. Treating it as no disk here keeps the reads of
    // disk->Disk below valid.
    if (disk && !disk->Disk) disk = nullptr;
    gApp.CurrentDriveNode = disk;
    // OnSetProgressValue measures the worker's position against this count.
    m_SourceSectors = disk ? qint64(disk->Disk->SectorCount) : 0;
    SetDetailLines(id, SerialNuLabel, ModelNLbl, FirmWareLbl);
    // The length is bounded by the field's size, so the read ends at the terminator or at the end
    // of the field, whichever comes first.
    CapacityLbl->setText(tr("Capacity\t: ") + (disk ? QString::fromLatin1(disk->CapacityText, int(qstrnlen(disk->CapacityText, sizeof disk->CapacityText))) : QString()));
    SectorLbl->setText(tr("Total Sector\t   : ") + (disk ? QString::number(disk->Disk->SectorCount) : QString()));

    FillDestinationList(id);

    for (QWidget* hidden : std::initializer_list<QWidget*>{TargetSLbl, TargetModelLbl, TargetFrmLbl, TargetCpaLbl,
                                                          TargetSectorLBl, TargetDiskNoLbl, TargetInterfaceLbl,
                                                          ProgressLabel, TimeLabel, TimeLabel2, TimeSpaceLbl,
                                                          TimeSpaceLbl_2, DisknLbl, InterfaceLBL})
        hidden->hide();
    for (QWidget* shown : std::initializer_list<QWidget*>{ExtraLbl, ModelNLbl, FirmWareLbl, CapacityLbl, SectorLbl,
                                                         SourceComboBox, DestinationComboBox})
        shown->show();
    // Rebuilding the list drops the earlier destination: its row may now belong to another disk,
    // or it may itself be the new source. The destination slot doesn't react to setCurrentIndex,
    // so the shared index and node are reset by hand.
    DestinationComboBox->setCurrentIndex(0);
    DestinationIndex = 0;
    gApp.CloneTargetNode = nullptr;
}

// Besides filling the list, this refreshes the display name and capacity text in the shared drive
// nodes, including the source's, because that happens before the source is skipped.
void CloneDisk::FillDestinationList(int sourceId) {
    DestinationComboBox->clear();
    m_TargetDrives.clear();
    SelectDestinationText = tr("Select Destination");
    DestinationComboBox->addItem(SelectDestinationText);
    // The prompt asks for no room in the opened list but is still the text shown while nothing is
    // chosen. It has no user data, so its id reads as 0.
    DestinationComboBox->setItemData(0, QSize(0, 0), Qt::SizeHintRole);

    for (DriveListNode* node = gApp.DriveListHead; node; node = node->Next) {
        const bool fixed = node->Kind == FixedDisk;
        if ((!fixed && node->Kind != RemovableDisk) || !node->Disk) continue;
        const int n = int(node->DriveItemId) - kDiskItemBase;
        const AtaIdentifyRecord* identify = node->Disk->Identify.get();
        const QString ataModel = identify ? FixedText(identify->Model) : QString();
        const QString ataSerial = identify ? FixedText(identify->Serial) : QString();
        const QString name = fixed ? ataModel + QStringLiteral(" (") + ataSerial + QLatin1Char(')') : QStringLiteral("Removable Drive");
        // Counted in char16_t units and cut to the field. The field is zeroed first so that no
        // tail of a longer old name remains. A name that fills the field has no terminator, so
        // DisplayNameBytes carries the length: "Removable Drive" has 15 units, which makes 30
        // bytes if the field holds them all.
        const int units = qMin(name.size(), int(sizeof node->DisplayName / sizeof(char16_t)));
        std::fill(std::begin(node->DisplayName), std::end(node->DisplayName), u'\0');
        std::copy(name.utf16(), name.utf16() + units, node->DisplayName);
        node->DisplayNameBytes = int32_t(units * int(sizeof(char16_t)));
        SetCapacityText(*node, SizeText(*node->Disk));

        const DiskInfoNode* entry = InventoryEntry(node->DriveItemId);
        QString text;
        int data = 0;
        // The first text that isn't empty wins: for a fixed disk the SMART model, the ATA model,
        // then the ATA serial; for a removable one the inventory model. The numbered name is the
        // last resort. Without an entry the text stays empty and data stays 0.
        if (entry) {
            data = node->DriveItemId;
            if (fixed) {
                text = FixedText(entry->SmartModel);
                if (text.isEmpty()) text = ataModel;
                if (text.isEmpty()) text = ataSerial;
            } else {
                text = FixedText(entry->Model);
            }
            if (text.isEmpty()) text = tr("Disk Drive ") + QString::number(n);
        }
        // Compares the row's data, not the node's id. With sourceId 0 this also skips disks
        // without an inventory entry; with another source they stay in the list as rows with data
        // 0, which the destination slot treats as no choice.
        if (data == sourceId) continue;
        // Has to come before addItem: the count at this moment is the row the item is about to
        // get. The prompt is row 0, so the first disk gets row 1.
        m_TargetDrives[DestinationComboBox->count()] = data;
        DestinationComboBox->addItem(text, data);
    }
}

void CloneDisk::OnActivatedSourceComboBox(int row) {
    // Only a choice on the page shown follows the source: filling the list or preselecting a row
    // while the page is away selects nothing, and nothing changes while a clone runs.
    if (SourceComboBox->count() == 0 || row < 0 || !isVisible() || m_Cloning) return;
    // Emitted before the update, so slots connected directly run before UpdateSourceDetails
    // publishes the new disk. That call reads the list's current row and not the argument.
    emit ComboboxIndexChange(row);
    UpdateSourceDetails();
}

// Reads the row from the list and ignores the argument. Row 0 is the prompt, so a disk needs a row
// above 0, an id and a disk record.
void CloneDisk::OnActivatedDestinationComboBox(int) {
    const int row = DestinationComboBox->currentIndex();
    ReportSerialNumber.clear();
    ReportFirmwareVersion.clear();
    ReportModelNumber.clear();
    const int id = DestinationComboBox->itemData(row, Qt::UserRole).toInt();
    DriveListNode* disk = row > 0 && id ? FindDiskNode(id) : nullptr;
    if (disk && !disk->Disk) disk = nullptr;
    // An entry without a disk (no inventory entry, data 0) chooses no destination.
    DestinationIndex = disk ? row : 0;
    // Set before the early returns, so choosing the prompt or a row without a disk also clears the
    // earlier target.
    gApp.CloneTargetNode = disk;
    if (row <= 0) return;
    SelectedDiskIndex = id - kDiskItemBase;
    // From here CurrentDriveNode no longer holds the source disk that UpdateSourceDetails put
    // there; the source list still has its id.
    gApp.CurrentDriveNode = nullptr;
    if (!disk) return;

    SetDetailLines(id, TargetSLbl, TargetModelLbl, TargetFrmLbl);
    const AtaIdentifyRecord* identify = disk->Disk->Identify.get();
    // Replaces lines that SetDetailLines just wrote, so it must follow that call. For a fixed disk
    // with an ATA serial, serial and firmware both come from the identify record, while the model
    // stays as the inventory gave it. A removable disk's firmware reads "Not Available" whatever
    // the inventory holds.
    if (disk->Kind == FixedDisk && identify && identify->Serial[0]) {
        TargetSLbl->setText(tr("Serial: ") + FixedText(identify->Serial));
        TargetFrmLbl->setText(tr("Firmware Revision : ") + FixedText(identify->Firmware));
    } else if (disk->Kind == RemovableDisk) {
        TargetFrmLbl->setText(tr("Firmware Revision : ") + tr("Not Available"));
    }
    TargetCpaLbl->setText(tr("Capacity\t: ") + QString::fromLatin1(disk->CapacityText, int(qstrnlen(disk->CapacityText, sizeof disk->CapacityText))));
    TargetSectorLBl->setText(tr("Total Sector\t   : ") + QString::number(disk->Disk->SectorCount));
    m_pSpacer->show();
    ExtraLbl->show();
}

// The sector is a position in the source, turned into 0 to 100 by m_SourceSectors. repaint draws
// the ring at once instead of waiting for the next paint event.
void CloneDisk::OnSetProgressValue(qlonglong sector, qlonglong remainingMs) {
    const ScanTime left = RemainingCloneTime(remainingMs);
    TimeLabel->setText(QString::number(left.value) + (left.unit == ScanTimeUnit::Hours ? tr(" hours") : tr(" minutes")));
    m_pProgressBar->setValue(CloneGaugeValue(sector, m_SourceSectors));
    m_pProgressBar->repaint();
}

// Each count replaces the one before and is not added to it. OnDriveCloneFinish reads it, so it
// has to arrive before the finish signal.
void CloneDisk::OnUnreadableSectorsZeroed(qlonglong count) { m_ZeroedSectors = count; }

// The int carries a CloneProblem, which picks the two lines of text. m_Cloning stays set here;
// OnDriveCloneFinish clears it.
void CloneDisk::OnCloningFailed(int problem) {
    CenterOnRect(m_pInfoDialog, window()->geometry());
    emit CloningProcesFailed();
    const CloneMessage message = CloneProblemMessage(CloneProblem(problem));
    m_pInfoDialog->HeaderLabel->setText(tr("Cloning Failed"));
    m_pInfoDialog->label->setText(message.line1);
    m_pInfoDialog->label_2->setText(message.line2);
    m_pInfoDialog->show();
}

// Leaves m_Cloning set, as OnDriveCloneFinish clears it. That slot also writes the fuller abort
// text while OperationAbortRequested is set.
void CloneDisk::OnCloningAbort() {
    CenterOnRect(m_pInfoDialog, window()->geometry());
    m_pInfoDialog->HeaderLabel->setText(tr("Abort Clone"));
    m_pInfoDialog->label->setText(tr("Cloning Aborted."));
    m_pInfoDialog->show();
}

// Ends a clone in one of three ways. An abort is tested first and so wins over a failure. After a
// failure without an abort no text is written, which keeps the reason OnCloningFailed put in the
// panel. Otherwise the clone is complete.
void CloneDisk::OnDriveCloneFinish() {
    CenterOnRect(m_pInfoDialog, window()->geometry());
    m_Cloning = false;
    if (OperationAbortRequested) {
        m_pInfoDialog->HeaderLabel->setText(tr("Clone Disk"));
        m_pInfoDialog->label->setText(tr("Cloning aborted."));
        m_pInfoDialog->label_2->setText(tr("Cloning process aborted by the user."));
    } else if (!CloneFailed) {
        TimeLabel->clear();
        m_pInfoDialog->HeaderLabel->setText(tr("Clone Disk"));
        // Set by hand because the last progress signal may have stopped short of 100.
        m_pProgressBar->setValue(100);
        ProgressLabel->repaint();
        m_pInfoDialog->label->setText(tr("Disk Cloning complete."));
        // Sectors the source could not give are zeros on the copy: never a plain success.
        m_pInfoDialog->label_2->setText(m_ZeroedSectors > 0 ? ZeroedSectorsText(m_ZeroedSectors)
                                                            : tr("Disk cloning process completed successfully."));
    }
    m_pInfoDialog->show();
    // show() returns at once, so this goes out while the panel is still open. m_Cloning is already
    // false by then, so a listener may change the source.
    emit OnCloneFinish();
}

// While an operation still runs, OK clears the time text and nothing else, so the gauge stays in
// view. Otherwise the gauge and time give way to the details of both disks, and DiskCloneFinished
// is sent once the page is back in that state.
void CloneDisk::OnOk() {
    TimeLabel->clear();
    if (OperationRunning) return;
    for (QWidget* shown : std::initializer_list<QWidget*>{
             SourceComboBox, DestinationComboBox, TargetDiskLbl, DiskDetailLbl, SourceDisk, SerialNuLabel, ModelNLbl,
             FirmWareLbl, CapacityLbl, SectorLbl, TargetSLbl, TargetFrmLbl, TargetModelLbl, TargetCpaLbl, TargetSectorLBl})
        shown->show();
    for (QWidget* hidden : std::initializer_list<QWidget*>{ProgressLabel, DisknLbl, InterfaceLBL, TimeLabel, TimeLabel2,
                                                          TimeSpaceLbl, TimeSpaceLbl_2, TargetDiskNoLbl,
                                                          TargetInterfaceLbl})
        hidden->hide();
    emit DiskCloneFinished();
}

// The order matters. retranslateUi puts the form's own texts back, so the captions and value lines
// are written after it. UpdateSourceDetails also rebuilds the destination list, because its prompt
// and numbered names are translated, and so returns it to the prompt. The caption fonts are fitted
// last, since ApplyLayout has just given the captions the new language's size.
void CloneDisk::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        SetCaptions();
        SelectDestinationText = tr("Select Destination");
        UpdateSourceDetails();
        ApplyLayout();
        for (QLabel* caption : {SourceDisk, TargetDiskLbl})
            DialogStyle::FitFont(caption, QFont(QStringLiteral("Segoe UI SemiBold"), 10));
    }
    QWidget::changeEvent(event);
}
