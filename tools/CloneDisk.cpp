#include "tools/CloneDisk.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "ui/DialogStyle.h"
#include "ui/InfoDialogClass.h"
#include "ui/LayoutRows.h"
#include "ui/UiScale.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace layout;

namespace {

LangRect All(int x, int y, int w, int h) { return {AllLangs, {x, y, w, h}}; }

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

}  // namespace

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

CloneDisk::~CloneDisk() { delete m_pInfoDialog; }  // a window of its own, without parent

void CloneDisk::ApplyLayout() {
    ApplyEntries(this, kLayout);
    // The two block captions get two unscaled pixels more at 144 DPI and above.
    if (gApp.UiScale >= 1.5f) {
        const UiLang lang = CurrentUiLanguage();
        for (const LayoutRow& row : kLayout) {
            const QLatin1String name(row.widget);
            if (name != QLatin1String("SourceDisk") && name != QLatin1String("TargetDiskLbl")) continue;
            const int h = ValueFor(row, lang).h;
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
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label != DiskDetailLbl) label->setStyleSheet(QLatin1String(kDetailStyle));
    }
    const QString tier = CurrentImageTier();
    for (QComboBox* list : {SourceComboBox, DestinationComboBox}) {
        list->setFont(QFont(QStringLiteral("Segoe UI"), 8));
        if (!tier.isEmpty()) list->setStyleSheet(ListStyle(tier));
    }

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
    page->addWidget(ExtraLbl, 1);

    for (QWidget* hidden : {TimeSpaceLbl_2, TimeSpaceLbl, ProgressLabel, TimeLabel, TimeLabel2, TargetSLbl,
                            TargetModelLbl, TargetFrmLbl, TargetCpaLbl, TargetSectorLBl, DisknLbl, InterfaceLBL,
                            TargetDiskNoLbl, TargetInterfaceLbl})
        hidden->hide();
}

void CloneDisk::InitCloneWorker() {
    connect(SourceComboBox, SIGNAL(activated(int)), this, SLOT(OnActivatedSourceComboBox(int)));
    connect(SourceComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(OnActivatedSourceComboBox(int)));
    connect(DestinationComboBox, SIGNAL(activated(int)), this, SLOT(OnActivatedDestinationComboBox(int)));
    m_pInfoDialog = new InfoDialogClass;
    m_pInfoDialog->hide();
    connect(m_pInfoDialog->OkButton, &QPushButton::clicked, this, &CloneDisk::OnOk);
}

void CloneDisk::UpdateSourceDetails() {}
void CloneDisk::FillDestinationList(int) {}

void CloneDisk::OnActivatedSourceComboBox(int) {}
void CloneDisk::OnActivatedDestinationComboBox(int) {}
void CloneDisk::OnSetProgressValue(qlonglong, qlonglong) {}
void CloneDisk::OnDriveCloneFinish() {}
void CloneDisk::OnCloningFailed() {}
void CloneDisk::OnCloningAbort() {}
void CloneDisk::OnOk() {}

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
