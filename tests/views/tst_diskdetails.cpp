// The Disk Status details: life and power-on time, the cache a disk update leaves for the language
// change, the texts of both, the temperature text and the verdict.
#include "disk/DiskInfo.h"
#include "tests/support/ProgramLanguage.h"
#include "tests/support/ReportLists.h"
#include "views/DiskDetails.h"
#include "views/Verdict.h"

#include <QtTest>

#include <cstring>

namespace {

// Checks the texts of the disk details without a window: a report's attributes are read into a
// cache, and the cache plus the disk's inputs become fields, once for a disk update and once for a
// language change. The attributes live in a global list that SetAtaRows fills, so it must run
// before ReadDetailCache. It must also run before AtaDisk, which looks at the list when called to
// decide HasAtaAttributes. A field may be unset, which differs from being set to an empty text.
// The remaining tests cover the summary serial, the temperature text and the look of the verdict.
DiskDetailInputs AtaDisk(bool passed = true) {
    DiskDetailInputs in;
    in.DriveFound = true;
    in.SectorCount = 976773168;
    in.CapacityText = QStringLiteral("465.76 GB");
    in.SmartPassed = passed;
    in.HasAtaAttributes = AtaAttributeList.First != nullptr;
    return in;
}

// Model and SmartModel hold different words, so a test can tell which of them reached a field. The
// copies are unchecked, so a serial passed in must fit its array.
DiskInfoNode SummaryNode(const char* serial) {
    DiskInfoNode node{};
    std::strcpy(node.Model, "VKD500A-1XY120");
    std::strcpy(node.InterfaceType, "IDE");
    std::strcpy(node.SmartModel, "VKD500A");
    std::strcpy(node.SmartSerial, serial);
    std::strcpy(node.SmartFirmware, "VK12");
    node.DriveItemId = 129;
    return node;
}

}  // namespace

class DiskDetailsTest : public QObject {
    Q_OBJECT
private slots:
    void lifeAndPowerOn_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("health");
        QTest::addColumn<uint>("days");
        QTest::addColumn<uint>("hoursOfDay");
        QTest::addColumn<uint>("life");
        // 43824 / 24 = 1826 days, one more than the 1825 the estimate starts from. The days are
        // unsigned, so the result must stop at 0 and not wrap round.
        QTest::newRow("1826 days") << "43824" << 100 << 1826u << 0u << 0u;
        QTest::newRow("exactly 1825 days") << "43800" << 100 << 1825u << 0u << 0u;
        // 20000 / 24 = 833 days with 8 hours left over. 1825 - 833 leaves 992 days, which the
        // health of 90 lowers to 803.
        QTest::newRow("20000 h at 90") << "20000" << 90 << 833u << 8u << 803u;
        // The number before the h counts: 5000 / 24 = 208 days and 8 hours, and 1825 - 208 = 1617.
        // Minutes and seconds do not change the result.
        QTest::newRow("hours with minutes and seconds") << "5000h+12m+05.123s" << 100 << 208u << 8u << 1617u;
        QTest::newRow("health 0") << "100" << 0 << 4u << 4u << 0u;
        // 19800 / 24 = 825 and 1825 - 825 = 1000, the first life that the details show as a
        // phrase; the next row is one day below it.
        QTest::newRow("life 1000") << "19800" << 100 << 825u << 0u << 1000u;
        QTest::newRow("life 999") << "19824" << 100 << 826u << 0u << 999u;
        // Unreadable text counts as 0 hours, which leaves the full 1825 days.
        QTest::newRow("not a number") << "n/a" << 100 << 0u << 0u << 1825u;
    }
    void lifeAndPowerOn() {
        QFETCH(QString, raw);
        QFETCH(int, health);
        QFETCH(uint, days);
        QFETCH(uint, hoursOfDay);
        QFETCH(uint, life);
        const PowerOnLife p = PowerOnLifeFromRaw(raw, health);
        QCOMPARE(p.PowerOnDays, days);
        QCOMPARE(p.PowerOnHoursOfDay, hoursOfDay);
        QCOMPARE(p.LifeEstimateDays, life);
    }

    void updateAndLanguageChangeTexts() {
        SetAtaRows({{"Start_Stop_Count", "4412"}, {"Power_On_Hours", "20000"}});
        const DiskDetailCache cache = ReadDetailCache(1, AtaAttributeList.First, 90);
        QCOMPARE(cache.DiskNumber, 1);
        const DiskInfoNode info = SummaryNode("VK50ABCD");
        DiskDetailInputs in = AtaDisk();
        // The inputs keep a pointer to the node, so `info` has to outlive `in`.
        in.Info = &info;
        // The update shows the report's identity, trimmed; the language change the summary's.
        DiskDetailFields f = UpdatedDiskDetails(129, in, cache, QStringLiteral(" VKD500A-R "), QStringLiteral("VK12R "),
                                                QStringLiteral(" VK50REPT"));
        QCOMPARE(*f.DiskNumber, QStringLiteral("1"));
        QCOMPARE(*f.Model, QStringLiteral("VKD500A-R"));
        QCOMPARE(*f.Firmware, QStringLiteral("VK12R"));
        QCOMPARE(*f.Serial, QStringLiteral("VK50REPT"));
        QCOMPARE(*f.Sectors, QStringLiteral("976773168"));
        // The header line takes its serial from the summary even in an update, while the Serial
        // field above shows the report's.
        QCOMPARE(*f.HeaderLine, QStringLiteral("VK50ABCD ( IDE  465.76 GB )"));
        QCOMPARE(*f.Life, QStringLiteral("803 days"));
        QCOMPARE(*f.PowerOnTime, QStringLiteral("833 days, 8 hours"));
        QCOMPARE(*f.StartStop, QStringLiteral("4412"));

        // This call gets no report identity. Model, serial and firmware therefore come from the
        // summary node, with SmartModel and not Model as the model, and the times come from the
        // cache.
        f = RetranslatedDiskDetails(1, in, cache);
        QCOMPARE(*f.PowerOnTime, QStringLiteral("833 days , 8 hours"));
        QCOMPARE(*f.Model, QStringLiteral("VKD500A"));
        QCOMPARE(*f.Serial, QStringLiteral("VK50ABCD"));
        QCOMPARE(*f.Firmware, QStringLiteral("VK12"));
        QCOMPARE(SummarySerialOf(&info), QStringLiteral("VK50ABCD"));

        // Life of 1000 days and more reads as a text, 999 as the number.
        SetAtaRows({{"Power_On_Hours", "19800"}});
        // 19800 hours at health 100 give exactly 1000 days, so the phrase already applies at 1000.
        f = UpdatedDiskDetails(129, in, ReadDetailCache(1, AtaAttributeList.First, 100), {}, {}, {});
        QCOMPARE(*f.Life, QStringLiteral("More than 1000 days"));
        // This attribute name is accepted for the power-on time too, and its raw number is taken
        // as hours: 19824 / 24 = 826 days, leaving 999.
        SetAtaRows({{"Power_On_Half_Minutes", "19824"}});
        f = UpdatedDiskDetails(129, in, ReadDetailCache(1, AtaAttributeList.First, 100), {}, {}, {});
        QCOMPARE(*f.Life, QStringLiteral("999 days"));

        // A report that did not pass: the language change shows Not Available for what it cannot know.
        f = RetranslatedDiskDetails(1, AtaDisk(false), cache);
        // The cache still holds 833 days and 4412 starts from above, but the inputs say the report
        // did not pass, and that outranks the cached values.
        for (const auto& field : {f.Firmware, f.Model, f.Life, f.PowerOnTime, f.StartStop})
            QCOMPARE(*field, QStringLiteral("Not Available"));
    }

    // A disk without the attributes, read after one with them, never shows the first disk's values,
    // also after a language change (German).
    void missingAttributesAfterAnotherDisk() {
        SetAtaRows({{"Start_Stop_Count", "4412"}, {"Power_On_Hours", "20000"}});
        // Fills the page's global cache with a first disk, so that leftovers would be seen after
        // the second read.
        DiskStatusDetails = ReadDetailCache(0, AtaAttributeList.First, 90);
        SetAtaRows({{"Power_On_Minutes", "1200"}, {"Temperature_Celsius", "30"}});
        // The assignment replaces the whole cache. Power_On_Minutes does not count as a power-on
        // time, so both flags must end up false.
        DiskStatusDetails = ReadDetailCache(1, AtaAttributeList.First, 90);
        QVERIFY(!DiskStatusDetails.HasPowerOn && !DiskStatusDetails.HasStartStop);
        // An attribute missing from a list that exists reads Not Available; without a list the
        // field becomes empty, as diskKinds checks.
        DiskDetailFields f = UpdatedDiskDetails(129, AtaDisk(), DiskStatusDetails, {}, {}, {});
        for (const auto& field : {f.Life, f.PowerOnTime, f.StartStop}) QCOMPARE(*field, QStringLiteral("Not Available"));

        {
            // The texts are looked up during the call inside this block; the fields keep the
            // German words after it ends.
            const ScopedProgramLanguage german("DE");
            QVERIFY(german.IsLoaded());
            f = RetranslatedDiskDetails(1, AtaDisk(), DiskStatusDetails);
        }
        for (const auto& field : {f.Life, f.PowerOnTime, f.StartStop})
            QCOMPARE(*field, QStringLiteral("Nicht verfügbar"));

        // Only the start/stop count missing.
        SetAtaRows({{"Power_On_Hours", "48"}});
        f = UpdatedDiskDetails(129, AtaDisk(), ReadDetailCache(1, AtaAttributeList.First, 100), {}, {}, {});
        // 48 / 24 = 2 with nothing left over; the zero hours are still written out.
        QCOMPARE(*f.PowerOnTime, QStringLiteral("2 days, 0 hours"));
        QCOMPARE(*f.StartStop, QStringLiteral("Not Available"));
    }

    void diskKinds() {
        SetAtaRows({{"Power_On_Hours", "48"}});
        const DiskDetailCache cache = ReadDetailCache(2, AtaAttributeList.First, 100);
        DiskDetailInputs nvme = AtaDisk();
        // NVMe has its own wording with a small "available". The comparison is case sensitive, so
        // the two texts are not interchangeable.
        nvme.Nvme = true;
        DiskDetailFields f = UpdatedDiskDetails(130, nvme, cache, {}, {}, {});
        QCOMPARE(*f.Life, QStringLiteral("Not available"));

        // A removable disk without a passed report: its identity is not known either.
        const DiskInfoNode info = SummaryNode("");
        // The empty SmartSerial of this node makes the serial fall back to the summary's Model,
        // even though the report did not pass.
        DiskDetailInputs removable = AtaDisk(false);
        removable.Removable = true;
        removable.Info = &info;
        // "other" stands for a report identity that must not appear in the fields of a removable
        // disk.
        f = UpdatedDiskDetails(130, removable, cache, QStringLiteral("other"), {}, QStringLiteral("other"));
        QCOMPARE(*f.StartStop, QStringLiteral("Not Available"));
        QCOMPARE(*f.Model, QStringLiteral("Not Available"));
        QCOMPARE(*f.Serial, QStringLiteral("VKD500A-1XY120"));  // the summary's model words
        // A passed one shows the summary's model and no firmware, the same after a language
        // change, never the label's firmware of the disk shown before.
        removable.SmartPassed = true;
        f = UpdatedDiskDetails(130, removable, cache, QStringLiteral("other"), QStringLiteral("other"), {});
        QCOMPARE(*f.Model, QStringLiteral("VKD500A"));
        QCOMPARE(*f.Firmware, QString());
        // Without a summary node the firmware is still set to an empty text, so the value passed
        // in does not come through.
        removable.Info = nullptr;
        QCOMPARE(*UpdatedDiskDetails(130, removable, cache, {}, QStringLiteral("other"), {}).Firmware, QString());
        removable.Info = &info;
        f = RetranslatedDiskDetails(2, removable, cache);
        QCOMPARE(*f.Firmware, QString());
        QCOMPARE(*f.Model, QStringLiteral("VKD500A"));

        // No attribute list: the three values are emptied; a disk without nodes keeps the rest.
        AtaAttributeList.Clear();
        // Not built by AtaDisk: no capacity, sector count or summary is filled in, just the passed
        // flag.
        DiskDetailInputs bare;
        bare.SmartPassed = true;
        f = UpdatedDiskDetails(131, bare, cache, {}, {}, {});
        QCOMPARE(*f.Life, QString());
        // These fields are unset, not empty. Life above is set to an empty text, which clears what
        // was shown.
        QVERIFY(!f.Sectors && !f.HeaderLine && !f.InterfaceType);
    }

    void summarySerialOfAbsentDisk() {
        DiskInfoNode info = SummaryNode("VK-1");
        // A list of one node: first and last are the same object on this function's stack.
        DiskInfoList.First = DiskInfoList.Last = &info;
        QCOMPARE(SummarySerialOf(FindDiskInfo(129)), QStringLiteral("VK-1"));
        // A disk that is not in the list gives an empty serial, so the result of the search can be
        // passed on unchecked.
        QCOMPARE(SummarySerialOf(FindDiskInfo(130)), QString());
        // The node dies with this function, so the global list must let go of it before then.
        DiskInfoList.First = DiskInfoList.Last = nullptr;
    }

    void temperatureText_data() {
        QTest::addColumn<int>("celsius");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("C") << 36 << "C" << QString::fromUtf8("36°C");
        QTest::newRow("F 40") << 40 << "F" << QString::fromUtf8("104°F");
        // Zero is left out of the conversion and does not become 32.
        QTest::newRow("F 0 stays 0") << 0 << "F" << QString::fromUtf8("0°F");
        // 37 x 9 / 5 + 32 = 98.6, cut to 98.
        QTest::newRow("F truncates") << 37 << "F" << QString::fromUtf8("98°F");
        QTest::newRow("no unit") << 36 << "" << QString();
        // A unit other than C or F gives an empty text, not a bare number.
        QTest::newRow("other unit") << 36 << "K" << QString();
    }
    void temperatureText() {
        QFETCH(int, celsius);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QCOMPARE(TemperatureValueText(celsius, unit), text);
    }

    // The verdict follows the report's own verdict only: a failed disk with a temperature is red Failed.
    void verdict() {
        QCOMPARE(VerdictLookOf(SmartVerdict::Passed).Text, QStringLiteral("Passed"));
        QCOMPARE(VerdictLookOf(SmartVerdict::Passed).StyleSheet, QStringLiteral("QLabel {color : #32CD32;}"));
        QCOMPARE(VerdictLookOf(SmartVerdict::Failed).Text, QStringLiteral("Failed"));
        QCOMPARE(VerdictLookOf(SmartVerdict::Failed).StyleSheet, QStringLiteral("QLabel {color : #FF0000;}"));
        QCOMPARE(VerdictLookOf(SmartVerdict::None).Text, QStringLiteral("Not Supported"));
        // The same red as Failed; here the text alone tells the two apart.
        QCOMPARE(VerdictLookOf(SmartVerdict::None).StyleSheet, QStringLiteral("QLabel {color : #FF0000;}"));
    }
};

// This main creates a QCoreApplication and no GUI, so a test added here must not create widgets or
// pixmaps.
QTEST_GUILESS_MAIN(DiskDetailsTest)
#include "tst_diskdetails.moc"
