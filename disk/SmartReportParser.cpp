/*
 * Parses the text report of smartctl into the global record lists, the pass flag, the verdict and
 * the identity strings. A report is walked twice: one pass takes the identity strings, the other,
 * chosen by gApp.IsNvmeDisk, collects header values and then appends one record per table row.
 * Each record copies the header as read so far, so the header lines must stand before the table. A
 * missing or empty report clears all of this state, while a normal parse refills just the list of
 * its own kind.
 */
#include "disk/SmartReportParser.h"

#include "app/GlobalApp.h"
#include "disk/CommandRunner.h"
#include "disk/SmartReport.h"
#include "disk/SmartReportText.h"

#include <QRegularExpression>
#include <QStringList>

#include <initializer_list>

// The lists own their records and the next parse of the same kind deletes them, so a pointer taken
// from First must not be kept across a parse.
RecordList<AtaAttributeRecord> AtaAttributeList;
RecordList<NvmeHealthRecord> NvmeHealthList;
bool SmartPassed = false;
SmartVerdict ReportVerdict = SmartVerdict::None;
QString ReportModelNumber;
QString ReportSerialNumber;
QString ReportFirmwareVersion;
QString ReportAtaVersion;

namespace {

const QLatin1String kReadDataSection("START OF READ SMART DATA SECTION");
// Stops after "NVMe Log", so the heading matches whatever log number follows.
const QLatin1String kNvmeHealthHeading("SMART/Health Information (NVMe Log");
const QLatin1String kOverallHealth("SMART overall-health self-assessment test result:");
const QLatin1String kLocalTime("Local Time is:");

// The last piece of `line` split at `separator` (empty pieces dropped), trimmed.
QString LastPiece(const QString& line, const QString& separator) {
    // With separator "[", "500,107,862,016 bytes [500 GB]" gives "500 GB]", and the caller removes
    // the bracket. A line without the separator comes back whole; one that is nothing but
    // separators gives an empty text.
    const QStringList pieces = line.split(separator, Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.last().trimmed();
}

// Removes every occurrence of each text, in the order given.
QString RemoveAll(QString text, std::initializer_list<const char*> parts) {
    // Order matters: "(   " has to go before "(", or the blanks behind the bracket would stay. "(
    // 2) minutes." then becomes "2 minutes".
    for (const char* part : parts) text.remove(QLatin1String(part));
    return text;
}

quint32 UnsignedOrZero(const QString& text) {
    bool ok = false;
    // The table pads its numbers with zeros, so "067" must read as 67. Base 10 ensures that; base
    // 0 would take the leading zero as octal.
    const uint v = text.toUInt(&ok, 10);
    return ok ? v : 0;
}

// The overall-health line gives the report's own verdict.
void TakeVerdict(const QString& line) {
    // Any other line, or a result with another wording, leaves the verdict as it was, which is
    // None at the start of a parse.
    const int at = line.indexOf(kOverallHealth);
    if (at < 0) return;
    const QString verdict = line.mid(at + kOverallHealth.size()).trimmed();
    // Compared by prefix because the result can carry more text, as in "FAILED!".
    if (verdict.startsWith(QLatin1String("PASSED")))
        ReportVerdict = SmartVerdict::Passed;
    else if (verdict.startsWith(QLatin1String("FAILED")))
        ReportVerdict = SmartVerdict::Failed;
}

void ClearIdentity() {
    ReportModelNumber.clear();
    ReportSerialNumber.clear();
    ReportFirmwareVersion.clear();
    ReportAtaVersion.clear();
}

void IdentityPass(const QStringList& lines) {
    for (const QString& line : lines) {
        // Stops at the data section so that later text containing one of these keys cannot replace
        // the identity.
        if (line.contains(kReadDataSection)) break;
        if (line.contains(QLatin1String("Device Model:")) || line.contains(QLatin1String("Model Number:"))) {
            ReportModelNumber = SmartLineValue(line);
        } else if (line.contains(QLatin1String("Serial Number:"))) {
            ReportSerialNumber = SmartLineValue(line);
        } else if (line.contains(QLatin1String("Firmware Version:"))) {
            ReportFirmwareVersion = SmartLineValue(line);
        } else if (line.contains(QLatin1String("ATA Version is:"))) {  // a "SATA Version is:" line too
            ReportAtaVersion = SmartLineValue(line);
            // Ending here keeps the "SATA Version is:" line, which follows in the report and
            // contains the same key, from overwriting the ATA version.
            break;
        }
    }
}

// Values gathered while the report is walked. A key that does not occur leaves its field empty,
// and so the matching field of the records.
struct AtaHeader {
    QString modelFamily, model, serial, wwn, firmware, userCapacity, sectorSize, rotationRate,
        ataVersion, sataVersion, localTime, smartSupport, offlineStatus, selfTestStatus, offlineTime,
        shortPolling, extendedPolling, conveyancePolling;
};

// The first matching branch takes the line, so the order of the tests is part of the logic.
// pollingLines belongs to the caller and must start at 0 for each report and survive between
// calls.
void ReadAtaHeaderLine(const QString& line, AtaHeader& h, int& pollingLines) {
    auto has = [&line](const char* key) { return line.contains(QLatin1String(key)); };
    if (has("Model Family:")) {
        h.modelFamily = SmartLineValue(line);
    } else if (has("Device Model:") || has("Model Number:")) {
        h.model = SmartLineValue(line);
    } else if (has("Serial Number:")) {
        h.serial = SmartLineValue(line);
    } else if (has("LU WWN Device Id:")) {
        h.wwn = SmartLineValue(line);
    } else if (has("Firmware Version:")) {
        h.firmware = SmartLineValue(line);
    } else if (has("User Capacity:")) {
        h.userCapacity = LastPiece(line, QStringLiteral("[")).remove(QLatin1Char(']'));
    } else if (has("Sector Size:") || has("Sector Sizes:")) {
        // From "512 bytes logical, 4096 bytes physical" the part before the comma is kept, and
        // without "logical" it reads "512 bytes ", trailing blank included.
        const QStringList pieces = SmartLineValue(line).split(QLatin1Char(','), Qt::SkipEmptyParts);
        h.sectorSize = pieces.isEmpty() ? QString() : pieces.first();
        h.sectorSize.remove(QLatin1String("logical"));
        qCDebug(lcSmart) << h.sectorSize;
    } else if (has("Rotation Rate:")) {
        h.rotationRate = SmartLineValue(line);
    } else if (line.startsWith(QLatin1String("ATA Version is:"))) {
        // Tested at the start of the line, unlike in the identity pass: "SATA Version is:"
        // contains this key and would otherwise land here.
        h.ataVersion = SmartLineValue(line);
    } else if (line.startsWith(QLatin1String("SATA Version is:"))) {
        h.sataVersion = SmartLineValue(line).remove(QLatin1Char(')'));
    } else if (line.startsWith(kLocalTime)) {
        h.localTime = LastPiece(line, kLocalTime);
    } else if (has("SMART support is:")) {
        h.smartSupport = SmartLineValue(line);
    } else if (has("Self-test supported.") || has("Offline data collection status:")) {
        // the status itself is on the lines that follow
    } else if (has("was never started.")) {
        h.offlineStatus = QStringLiteral("Never Started");
    } else if (has("was completed without error.")) {
        h.offlineStatus = QStringLiteral("Successfully Completed");
    } else if (has("Self-test execution status:")) {
        // A status line without "completed" leaves the field empty; an interrupted test is not
        // reported as a status of its own.
        if (SmartLineValue(line).contains(QLatin1String("completed")))
            h.selfTestStatus = QStringLiteral("Successfully Completed");
    } else if (has("data collection:")) {
        // "data collection: (  120) seconds." gives "120 seconds".
        h.offlineTime = RemoveAll(LastPiece(line, QStringLiteral("data collection:")), {"(  ", ")", "."});
    } else if (has("recommended polling time:")) {
        const QString t = SmartLineValue(line);
        // The report uses the same words for all three self-tests, so the position tells them
        // apart: first short, second extended, third conveyance. Further lines are counted but
        // ignored.
        ++pollingLines;
        if (pollingLines == 1)
            h.shortPolling = RemoveAll(t, {"(   ", "(  ", "( ", "(", ")", "."});
        else if (pollingLines == 2)
            h.extendedPolling = RemoveAll(t, {"(  ", "( ", "(", ")", "."});
        else if (pollingLines == 3)
            h.conveyancePolling = RemoveAll(t, {"(   ", ")", "."});
    }
}

void AppendAtaRecord(const AtaHeader& h, const QStringList& pieces) {
    auto* r = new AtaAttributeRecord();  // zero-filled
    CopyTextField(r->ModelFamily, h.modelFamily);
    CopyTextField(r->Model, h.model);
    CopyTextField(r->SerialNumber, h.serial);
    CopyTextField(r->LuWwnDeviceId, h.wwn);
    CopyTextField(r->FirmwareVersion, h.firmware);
    CopyTextField(r->UserCapacity, h.userCapacity);
    CopyTextField(r->SectorSize, h.sectorSize);
    CopyTextField(r->RotationRate, h.rotationRate);
    CopyTextField(r->AtaVersion, h.ataVersion);
    CopyTextField(r->SataVersion, h.sataVersion);
    CopyTextField(r->LocalTime, h.localTime);
    CopyTextField(r->SmartSupport, h.smartSupport);
    CopyTextField(r->OfflineCollectionStatus, h.offlineStatus);
    CopyTextField(r->SelfTestExecutionStatus, h.selfTestStatus);
    CopyTextField(r->OfflineCollectionTime, h.offlineTime);
    CopyTextField(r->ShortSelfTestPollingTime, h.shortPolling);
    CopyTextField(r->ExtendedSelfTestPollingTime, h.extendedPolling);
    CopyTextField(r->ConveyanceSelfTestPollingTime, h.conveyancePolling);
    // A named empty text, because the lambda returns a reference; a temporary would be gone before
    // the caller reads it.
    const QString none;
    // A row with fewer than ten pieces is still recorded: the absent texts become empty and the
    // absent numbers 0.
    auto piece = [&pieces, &none](int i) -> const QString& { return i < pieces.size() ? pieces.at(i) : none; };
    // Pieces follow the table's columns. "5 Reallocated_Sector_Ct 0x0033 100 100 010 Pre-fail
    // Always - 0" gives Id 5, Value 100, Worst 100, Threshold 10 and RawValue "0".
    r->Id = UnsignedOrZero(piece(0));
    CopyTextField(r->AttributeName, piece(1));
    CopyTextField(r->Flag, piece(2));
    r->Value = UnsignedOrZero(piece(3));
    r->Worst = UnsignedOrZero(piece(4));
    r->Threshold = UnsignedOrZero(piece(5));
    CopyTextField(r->Type, piece(6));
    CopyTextField(r->Updated, piece(7));
    CopyTextField(r->WhenFailed, piece(8));
    // A raw such as "35 (Min/Max 20/45)" is thereby kept as "35", which the temperature and health
    // code can read as a number.
    CopyTextField(r->RawValue, piece(9));  // words after the tenth piece are dropped
    // The list takes ownership here; its Clear deletes the record.
    AtaAttributeList.Append(r);
}

void AtaPass(const QStringList& lines) {
    // Deletes the previous rows before anything is read, so a report without a table leaves the
    // list empty.
    AtaAttributeList.Clear();
    AtaHeader header;
    bool inTable = false;
    int pollingLines = 0;
    // Static, so the pattern is built once and not for each report.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    for (const QString& line : lines) {
        qCDebug(lcSmart).noquote() << line;
        ReadAtaHeaderLine(line, header, pollingLines);
        // Checked before the heading test below, so the heading line switches the table on without
        // becoming a record itself.
        if (inTable) {
            // The first empty line ends the table and the whole pass, so the logs printed after it
            // are not read.
            if (line.isEmpty()) break;
            const QStringList pieces = line.split(blanks, Qt::SkipEmptyParts);
            // A line of nothing but blanks is not empty and does not end the table; it yields no
            // pieces and is skipped.
            if (!pieces.isEmpty()) AppendAtaRecord(header, pieces);
        }
        // Any one of the column titles starts the table. The comparison is case-sensitive, so
        // ordinary prose with "value" or "flag" does not.
        if (line.contains(QLatin1String("ID#")) || line.contains(QLatin1String("ATTRIBUTE_NAME")) ||
            line.contains(QLatin1String("FLAG")) || line.contains(QLatin1String("VALUE"))) {
            inTable = true;
        } else if (!inTable && !line.isEmpty()) {
            // Looser than the verdict: PASSED in any line before the table sets the flag, while
            // TakeVerdict wants the overall-health line. Rows are excluded, so their text cannot
            // set it.
            if (line.contains(QLatin1String("PASSED"))) SmartPassed = true;
            TakeVerdict(line);
        }
    }
}

struct NvmeHeader {
    QString model, serial, firmware, capacity, lbaSize, localTime, maxTransfer;
};

void ReadNvmeHeaderLine(const QString& line, NvmeHeader& h) {
    auto has = [&line](const char* key) { return line.contains(QLatin1String(key)); };
    // When a key occurs more than once, as with several namespaces, the last value read before a
    // record is appended is the one it gets.
    if (has("Model Number:"))
        h.model = SmartLineValue(line);
    else if (has("Serial Number:"))
        h.serial = SmartLineValue(line);
    else if (has("Firmware Version:"))
        h.firmware = SmartLineValue(line);
    else if (has("Size/Capacity:"))
        h.capacity = LastPiece(line, QStringLiteral("[")).remove(QLatin1Char(']'));
    else if (has("Formatted LBA Size:"))
        h.lbaSize = SmartLineValue(line) + QStringLiteral(" bytes");
    else if (line.startsWith(kLocalTime))
        h.localTime = LastPiece(line, kLocalTime);
    else if (has("Maximum Data Transfer Size:"))
        h.maxTransfer = SmartLineValue(line);
}

// Needs at least one piece, which the caller checks; at(0) on an empty list is out of range.
void AppendNvmeRecord(const NvmeHeader& h, const QStringList& pieces) {
    auto* r = new NvmeHealthRecord();  // zero-filled
    CopyTextField(r->Model, h.model);
    CopyTextField(r->SerialNumber, h.serial);
    CopyTextField(r->FirmwareVersion, h.firmware);
    CopyTextField(r->Capacity, h.capacity);
    CopyTextField(r->FormattedLbaSize, h.lbaSize);
    CopyTextField(r->LocalTime, h.localTime);
    CopyTextField(r->MaximumDataTransferSize, h.maxTransfer);
    CopyTextField(r->Name, pieces.at(0).trimmed());
    // "Percentage Used: 3%" gives the name "Percentage Used" and the value "3%". A line with
    // nothing behind the colon gets an empty value.
    CopyTextField(r->Value, pieces.size() > 1 ? pieces.at(1).trimmed() : QString());
    NvmeHealthList.Append(r);
}

void NvmePass(const QStringList& lines) {
    NvmeHealthList.Clear();
    NvmeHeader header;
    bool inSection = false;
    for (const QString& line : lines) {
        ReadNvmeHeaderLine(line, header);
        // Same order as in the ATA pass: the heading is recognised after this block, so records
        // start with the line below it.
        if (inSection) {
            // The health section ends at its first empty line, and nothing after it is read.
            if (line.isEmpty()) break;
            const QStringList pieces = line.split(QLatin1Char(':'), Qt::SkipEmptyParts);
            if (!pieces.isEmpty()) AppendNvmeRecord(header, pieces);  // text after a second colon is dropped
        }
        if (line.contains(kNvmeHealthHeading)) {
            inSection = true;
        } else if (!inSection && !line.isEmpty()) {
            if (line.contains(QLatin1String("PASSED"))) SmartPassed = true;
            TakeVerdict(line);
        }
    }
}

// What no disk's report can show: used for a missing or empty report.
void ClearEverything() {
    // Clears both lists, where a normal parse clears one, so neither kind keeps rows of an earlier
    // disk.
    ClearAtaAttributeList();
    ClearNvmeHealthList();
    SmartPassed = false;
    ReportVerdict = SmartVerdict::None;
    ClearIdentity();
}

}  // namespace

// Frees the records alone; the pass flag, the verdict and the identity strings stay as they are.
void ClearAtaAttributeList() { AtaAttributeList.Clear(); }
void ClearNvmeHealthList() { NvmeHealthList.Clear(); }

void ParseSmartReport(const QString& reportPath) {
    QStringList lines;
    if (!ReadReportLines(reportPath, &lines)) {
        // A report that could not be read must not leave the previous disk's values on show. This
        // path returns before the deletion below.
        ClearEverything();
        return;
    }
    ParseSmartReportLines(lines);
    // Deleted only after parsing, so a report file serves one parse.
    DeleteReport(reportPath);
}

// gApp.IsNvmeDisk must already describe the disk of these lines: it selects the pass, and the
// wrong one would look for a table the report does not have.
void ParseSmartReportLines(const QStringList& lines) {
    if (lines.isEmpty()) {
        ClearEverything();
        return;
    }
    // A report without identity lines (the tool's error text) must not keep the previous disk's.
    ClearIdentity();
    IdentityPass(lines);
    // Reset before the pass because the passes can set the flag but not unset it; otherwise a disk
    // that passed earlier would vouch for this one.
    SmartPassed = false;
    ReportVerdict = SmartVerdict::None;
    if (gApp.IsNvmeDisk)
        NvmePass(lines);
    else
        AtaPass(lines);
}
