// The SMART Status page's two savings: the PDF report of the disk read last, opened once it is
// complete, and a JPEG image of the page. Both files are written through QSaveFile, so a failed
// save leaves nothing behind and an existing file stays as it was.
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "app/ReportLayout.h"
#include "app/SaveDialog.h"
#include "disk/Health.h"
#include "disk/SmartReport.h"
#include "disk/ToolReport.h"
#include "platform/Documents.h"
#include "ui/UiScale.h"
#include "views/DiskDetails.h"
#include "views/SmartStatus.h"
#include "views/ViewState.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// The selected disk's temperature as the Disk Status page shows it, from the report read last.
QString ReportTemperatureText(const QString& unit) {
    const int celsius = GetCurrentTemperature();
    if (celsius == 0) return MainWindow::tr("Not Supported");
    return TemperatureValueText(celsius, unit == QLatin1String("F") ? unit : QStringLiteral("C"));
}

// Everything the report shows of the report read last; the ATA self-test fields are filled later.
report::ReportInput ReportContent() {
    const QString unit = TemperatureUnit();
    report::ReportInput in;
    in.Nvme = gApp.IsNvmeDisk;
    in.Verdict = ReportVerdict;
    in.Temperature = ReportTemperatureText(unit);
    in.PerformancePercent = DiskPerformancePercent;
    in.PerformanceText = DiskPerformanceText;
    in.HealthPercent = DiskHealthPercent;
    in.ImageTier = CurrentImageTier();
    if (in.Nvme) {
        in.Identity = report::NvmeIdentity(NvmeHealthList.First);
        int n = 0;
        for (const NvmeHealthRecord* r = NvmeHealthList.First; r; r = r->Next)
            in.Rows << report::NvmeTableRow(n++, *r, unit);
    } else {
        in.Identity = report::AtaIdentity(AtaAttributeList.First);
        if (const AtaAttributeRecord* first = AtaAttributeList.First) {
            in.ShortPolling = FixedText(first->ShortSelfTestPollingTime);
            in.ExtendedPolling = FixedText(first->ExtendedSelfTestPollingTime);
        }
        for (const AtaAttributeRecord* r = AtaAttributeList.First; r; r = r->Next)
            in.Rows << report::AtaTableRow(*r, unit);
    }
    return in;
}

QString ReportModelText() {
    if (gApp.IsNvmeDisk) return NvmeHealthList.First ? FixedText(NvmeHealthList.First->Model) : QString();
    return AtaAttributeList.First ? FixedText(AtaAttributeList.First->Model) : QString();
}

// Writes the report into `file`; false when painting cannot begin or end.
bool WriteReport(QSaveFile& file, const report::ReportInput& in) {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 10, 20, 10), QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const QRect area = painter.viewport();
    const bool painted = report::PaintReport(painter, writer, report::LayoutReport(in, area.width(), area.height()));
    return painter.end() && painted;
}

void ShowSaveFailure(const QString& text, const QString& name) {
    gApp.ShowSmallMessage(text.arg(QFileInfo(name).fileName()), 1);
}

}  // namespace

void MainWindow::SavePDFReport() {
    const QString chosen = AskSaveFileName(
        {this, tr("Save File"), QStringLiteral("Varnel Smart Report ") + SafeFileNamePart(ReportModelText()),
         QStringLiteral("*.pdf"), QStringLiteral("pdf")});
    if (chosen.isEmpty()) return;
    const QString name = WithSuffix(chosen, {QStringLiteral(".pdf")});
    const QString failure =
        tr("The report \"%1\" could not be saved. Check that the folder can be written to and has free space.");

    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowSaveFailure(failure, name);
        return;
    }
    report::ReportInput in = ReportContent();
    if (!in.Nvme && !in.Rows.isEmpty()) {
        OnCheckPreviousTestResult();
        in.LastTestType = LastSelfTestType;
        in.LastTestResult = LastSelfTestResult;
    }
    if (!WriteReport(file, in) || !file.commit()) {
        file.cancelWriting();
        ShowSaveFailure(failure, name);
        return;
    }
    platform::OpenLocalDocument(name);
}

void MainWindow::TakeScreenshot() {
    // The whole page from its top-left corner, with its window background and child widgets; a
    // page not laid out yet is laid out first.
    const QImage image = m_pSmartStatus->grab().toImage();

    const QString chosen = AskSaveFileName(
        {nullptr, QStringLiteral("Save File"), SafeFileNamePart(GraphAttributeName), QStringLiteral("JPEG (*.jpg);"),
         QStringLiteral("jpg")});
    if (chosen.isEmpty()) return;
    const QString name = WithSuffix(chosen, {QStringLiteral(".jpg"), QStringLiteral(".jpeg")});
    QSaveFile file(name);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved) {
        QImageWriter writer(&file, "jpeg");
        saved = writer.write(image) && file.commit();
    }
    if (!saved) {
        file.cancelWriting();
        ShowSaveFailure(
            tr("The image \"%1\" could not be saved. Check that the folder can be written to and has free space."), name);
    }
}
