// The drive boxes' rows from the drive list and the inventory, the node fields they write, and
// the boot disk's media type through the powershell stand-in.
#include "app/DriveBoxes.h"
#include "disk/CommandRunner.h"
#include "disk/DriveList.h"
#include "tests/disk/InventoryFixture.h"

#include <QtTest>

#include <cstring>
#include <deque>

namespace {

// A hand-made drive list and inventory: disks by number, in the order added.
class Disks {
public:
    // Frees the inventory nodes that List() allocates; the drive nodes belong to the deque. Next
    // is read before the delete, as the node is gone afterwards.
    ~Disks() {
        for (DiskInfoNode* n = inventory.First; n;) {
            DiskInfoNode* next = n->Next;
            delete n;
            n = next;
        }
    }

    // Appends a drive node and links it behind the previous one, so the list order is the order of
    // the calls. Item ids are 128 + n for disks and 257 + n for volumes.
    DriveListNode* Add(uint8_t kind, int n, const char* ataModel = "", const char* ataSerial = "",
                       const char* size = "465.76 GB") {
        nodes.emplace_back();
        DriveListNode& node = nodes.back();
        node.Kind = kind;
        node.DriveItemId = uint16_t(kind == Volume ? 257 + n : 128 + n);
        if (kind == Volume) {
            node.Volume = std::make_unique<VolumeRecord>();
        } else {
            node.Disk = std::make_unique<PhysicalDiskRecord>();
            const QString text = QString::fromLatin1(size);
            // SizeText holds UTF-16 units, so the byte count is twice the length: "465.76 GB" is 9
            // units and 18 bytes. No terminator is copied.
            std::memcpy(node.Disk->SizeText, text.utf16(), size_t(text.size()) * 2);
            // Only fixed disks get an identify record. A removable disk keeps a null pointer
            // there, and its display name becomes "Removable Drive".
            if (kind == FixedDisk) {
                node.Disk->Identify = std::make_unique<AtaIdentifyRecord>();
                qstrncpy(node.Disk->Identify->Model, ataModel, sizeof node.Disk->Identify->Model);
                qstrncpy(node.Disk->Identify->Serial, ataSerial, sizeof node.Disk->Identify->Serial);
            }
        }
        if (nodes.size() > 1) nodes[nodes.size() - 2].Next = &node;
        return &node;
    }

    // Adds the inventory's entry for disk n, tied to the drive node by the same 128 + n id.
    // Leaving the call out makes a disk the inventory does not know.
    void List(int n, const char* smartModel, const char* smartSerial = "", const char* wmiModel = "") {
        auto* node = new DiskInfoNode{};
        node->Index = n;
        node->DriveItemId = 128 + n;
        qstrncpy(node->SmartModel, smartModel, sizeof node->SmartModel);
        qstrncpy(node->SmartSerial, smartSerial, sizeof node->SmartSerial);
        qstrncpy(node->Model, wmiModel, sizeof node->Model);
        (inventory.Last ? inventory.Last->Next : inventory.First) = node;
        inventory.Last = node;
    }

    DriveListNode* Head() { return nodes.empty() ? nullptr : &nodes.front(); }

    std::deque<DriveListNode> nodes;  // stable addresses
    DiskInfoListHead inventory;
};

// The length is kept in bytes, two per unit. It is passed explicitly because a name that fills the
// field's 64 units has no terminator.
QString DisplayName(const DriveListNode& node) {
    return QString::fromUtf16(node.DisplayName, node.DisplayNameBytes / 2);
}

}  // namespace

class DriveBoxesTest : public QObject {
    Q_OBJECT
private slots:
    // The box text comes from the inventory, the display name from the disk's identify data:
    // "Model Zero" against "ATA0 (SER0)". The removable disk has no tool model, so its other
    // model, "USB Stick", is used, without serial or size. The volume gives no row.
    void twoFixedDisksAndARemovableOneInListOrder() {
        Disks d;
        d.Add(FixedDisk, 0, "ATA0", "SER0", "465.76 GB");
        d.Add(FixedDisk, 1, "ATA1", "SER1", "1.82 TB");
        d.Add(RemovableDisk, 2, "", "", "931.51 GB");
        d.Add(Volume, 0);
        d.List(0, "Model Zero", "Z0");
        d.List(1, "Model One", "Z1");
        d.List(2, "", "", "USB Stick");
        const QVector<DriveBoxRow> rows = DriveBoxRows(d.Head(), d.inventory);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].itemData, 128);
        QCOMPARE(rows[1].itemData, 129);
        QCOMPARE(rows[2].itemData, 130);
        QCOMPARE(rows[2].driveItemId, 130);
        QCOMPARE(rows[0].driveText, QStringLiteral("Model Zero | Z0 | 465.76 GB"));
        QCOMPARE(rows[1].driveText, QStringLiteral("Model One | Z1 | 1.82 TB"));
        QCOMPARE(rows[0].sourceText, QStringLiteral("Model Zero"));
        QCOMPARE(rows[2].driveText, QStringLiteral("USB Stick"));
        QCOMPARE(rows[2].sourceText, QStringLiteral("USB Stick"));
        QCOMPARE(DisplayName(d.nodes[0]), QStringLiteral("ATA0 (SER0)"));
        QCOMPARE(DisplayName(d.nodes[2]), QStringLiteral("Removable Drive"));
        QCOMPARE(QByteArray(d.nodes[1].CapacityText), QByteArray("1.82 TB"));
        QVERIFY(!rows[0].sourceText.isEmpty() && rows[0].fixed && !rows[2].fixed);
    }

    // Each data row empties one more source than the row before, which shows the order: tool
    // model, ATA model, ATA serial, then the disk's number.
    void sourceTextFallsBack_data() {
        QTest::addColumn<QString>("toolModel");
        QTest::addColumn<QString>("ataModel");
        QTest::addColumn<QString>("ataSerial");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tool model") << "Tool M" << "Ata M" << "Ata S" << "Tool M";
        QTest::newRow("ATA model") << "" << "Ata M" << "Ata S" << "Ata M";
        QTest::newRow("ATA serial") << "" << "" << "Ata S" << "Ata S";
        QTest::newRow("disk number") << "" << "" << "" << "Disk Drive 0";
    }
    void sourceTextFallsBack() {
        QFETCH(QString, toolModel);
        QFETCH(QString, ataModel);
        QFETCH(QString, ataSerial);
        QFETCH(QString, expected);
        Disks d;
        d.Add(FixedDisk, 0, ataModel.toLatin1(), ataSerial.toLatin1());
        d.List(0, toolModel.toLatin1());
        // value(0) gives a default row when the list is empty, so a lost row shows up as a failed
        // comparison and not as an index assertion.
        QCOMPARE(DriveBoxRows(d.Head(), d.inventory).value(0).sourceText, expected);
    }

    // The row stays so that the boxes keep step with the row-to-disk table.
    void aDiskTheInventoryLacksKeepsAnEmptyRow() {
        Disks d;
        d.Add(FixedDisk, 0, "A", "B");
        d.Add(FixedDisk, 1, "C", "D");
        // Only disk 1 is listed. Row 0 keeps its id 128 in driveItemId but carries 0 as item data,
        // and disk 1 stays at row 1.
        d.List(1, "Listed");
        const QVector<DriveBoxRow> rows = DriveBoxRows(d.Head(), d.inventory);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].itemData, 0);
        QCOMPARE(rows[0].driveItemId, 128);
        QVERIFY(rows[0].driveText.isEmpty() && rows[0].sourceText.isEmpty() && !rows[0].listed);
        QCOMPARE(rows[1].itemData, 129);
    }

    // A list with nothing but a volume and a null list head both count as no disks.
    void noDisksNoRows() {
        Disks d;
        d.Add(Volume, 0);
        QVERIFY(DriveBoxRows(d.Head(), d.inventory).isEmpty());
        QVERIFY(DriveBoxRows(nullptr, d.inventory).isEmpty());
    }

    // Model and serial come from the disk: shown as they stand, never read as markup or patterns.
    void modelAndSerialArePlainText() {
        // The percent signs would show a text built by chained arg() calls: a "%1" or "%2" inside
        // the model would be replaced by the next value. The tags and "&amp;" must come through
        // unchanged as well.
        Disks d;
        d.Add(FixedDisk, 0, "<b>%1</b>", "%2&amp;");
        d.List(0, "<i>%1 %2</i>", "%n");
        const DriveBoxRow row = DriveBoxRows(d.Head(), d.inventory).value(0);
        QCOMPARE(row.driveText, QStringLiteral("<i>%1 %2</i> | %n | 465.76 GB"));
        QCOMPARE(DisplayName(d.nodes[0]), QStringLiteral("<b>%1</b> (%2&amp;)"));
    }

    void fieldsAreCutToTheirSize() {
        DriveListNode node;
        // 70 characters are cut to the field's 64 units, which is 128 bytes.
        WriteDisplayName(&node, QString(70, QLatin1Char('m')));
        QCOMPARE(node.DisplayNameBytes, 128);
        QCOMPARE(DisplayName(node), QString(64, QLatin1Char('m')));
        // A pair of surrogates across the limit is left out whole.
        WriteDisplayName(&node, QString(63, QLatin1Char('m')) + QString::fromUtf8("\xF0\x9F\x92\xBE"));
        // The character after the 63 letters needs two units and would end at unit 65. Cutting at
        // 64 would keep half of it, so 63 units or 126 bytes remain. The last unit must be zero,
        // not the letter left there by the first write.
        QCOMPARE(node.DisplayNameBytes, 126);
        QCOMPARE(node.DisplayName[63], char16_t(0));
        // 40 digits fill all 32 bytes and leave no room for a terminator, so the comparison gives
        // the length itself. The shorter text that follows must end itself, or the old digits
        // would show behind it.
        WriteCapacityText(&node, QString(40, QLatin1Char('9')));
        QCOMPARE(QByteArray(node.CapacityText, 32), QByteArray(32, '9'));
        WriteCapacityText(&node, QStringLiteral("1.00 GB"));
        QCOMPARE(QByteArray(node.CapacityText), QByteArray("1.00 GB"));
    }

    // The number is pasted unquoted into a PowerShell command, so anything but the digits 0 to 9
    // must give an empty query. The last row is a digit outside ASCII, which QChar::isDigit would
    // accept.
    void onlyDigitsReachTheQuery_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("runs");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("12") << "12" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("script") << "1} ; Remove-Item x ; {" << false;
        QTest::newRow("blank") << " 1" << false;
        QTest::newRow("other digits") << QString::fromUtf8("\xD9\xA1") << false;
    }
    void onlyDigitsReachTheQuery() {
        QFETCH(QString, number);
        QFETCH(bool, runs);
        const QString query = MediaTypeQuery(number);
        QCOMPARE(!query.isEmpty(), runs);
        if (runs)
            QCOMPARE(query, "Get-PhysicalDisk | Where-Object {$_.DeviceID -eq " + number + "} | Select-Object MediaType");
    }

    // The type counts only below a "MediaType" heading, and the dashed line between them may be
    // absent. An empty or "Unspecified" report leaves the flag alone. Where a change is expected,
    // the flag starts with the opposite value.
    void mediaTypeReport_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("SSD") << "\nMediaType\n---------\nSSD\n" << true << false;
        QTest::newRow("HDD") << "\nMediaType\n---------\nHDD\n" << false << true;
        QTest::newRow("empty") << "" << true << true;
        QTest::newRow("Unspecified") << "\nMediaType\n---------\nUnspecified\n" << true << true;
        QTest::newRow("no heading") << "HDD\n" << false << false;
        QTest::newRow("two headings, the last wins") << "MediaType\nHDD\nMediaType\nSSD\n" << true << false;
    }
    void mediaTypeReport() {
        QFETCH(QString, report);
        QFETCH(bool, before);
        QFETCH(bool, after);
        // The flag is passed in and out, so its value before the call is also the answer when the
        // report says nothing.
        bool isHdd = before;
        ReadMediaTypeReport(report.split(QLatin1Char('\n')), &isHdd);
        QCOMPARE(isHdd, after);
    }

    // The real stand-in answers from the machine file; a number that is not digits runs nothing.
    void queryThroughTheStandIn_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("disk 1 HDD") << "1" << false << true;
        QTest::newRow("disk 0 SSD") << "0" << true << false;
        QTest::newRow("disk 3 HDD") << "3" << false << true;
        QTest::newRow("no such disk") << "9" << true << true;
        // Disk 1 is an HDD, so a query that dropped the blank would turn the flag to true; it has
        // to stay false.
        QTest::newRow("not digits") << "1 " << false << false;
    }
    void queryThroughTheStandIn() {
        QFETCH(QString, number);
        QFETCH(bool, before);
        QFETCH(bool, after);
        QTemporaryDir dir;
        fixture::UseMachine(dir, fixture::DemoLike());
        gApp.SystemDir = fixture::RealSystemDir();
        bool isHdd = before;
        QueryBootDiskMediaType(number, &isHdd);
        QCOMPARE(isHdd, after);
        // The report file must be gone after every row, whether the query ran or was refused.
        QVERIFY(!QFile::exists(ReportPath(QStringLiteral("BootDiskType.txt"))));
    }

    void unspecifiedMediaKeepsTheValue() {
        QTemporaryDir dir;
        QJsonObject machine = fixture::DemoLike();
        // toArray() gives a copy, so the changed array has to be inserted into the machine again
        // before use.
        QJsonArray disks = machine.value("disks").toArray();
        disks[0] = fixture::Disk("Odd", "IDE", "Unspecified", "gpt", true);
        machine.insert("disks", disks);
        fixture::UseMachine(dir, machine);
        gApp.SystemDir = fixture::RealSystemDir();
        // Both starting values are tried, because with just one an answer that happened to match
        // would pass unnoticed.
        for (bool before : {false, true}) {
            bool isHdd = before;
            QueryBootDiskMediaType(QStringLiteral("0"), &isHdd);
            QCOMPARE(isHdd, before);
        }
    }
};

// Needs no QApplication: the rows, texts and queries are plain data, without widgets.
QTEST_GUILESS_MAIN(DriveBoxesTest)
#include "tst_DriveBoxes.moc"
