// The scan's time estimate and the hours, minutes and seconds the Scan Disk page shows.
#include "tools/ScanTimes.h"

#include <QtTest>

// ScanTime is a column of the times table, and QTest carries column values in QVariant, so the
// type has to be known to Qt's meta-type system before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(ScanTime)

class ScanTimesTest : public QObject {
    Q_OBJECT

private slots:
    void estimateFromTheFirstChunk() {
        // 4000 ms for 16384 of 1953525168 sectors scales to 476934855.47 ms, expected here without
        // its fraction.
        QCOMPARE(EstimateScanMs(4000, 1953525168, 16384), qint64(476934855));
        // A first chunk of no sectors yields 0 instead of a division by zero.
        QCOMPARE(EstimateScanMs(4000, 1953525168, 0), qint64(0));
        // A first chunk after a day of a huge disk stays within 64 bits.
        QCOMPARE(EstimateScanMs(86400000, 8000000000LL, 16384), qint64(42187500000000LL));
    }

    // Both directions drop fractions of the shown unit, so 3 h 59 min reads as 3 hours. They
    // differ below a minute: elapsed time changes to seconds, while remaining time stays in
    // minutes and shows 0, also when the elapsed time has passed the estimate (5000 - 9000 ms).
    void times_data() {
        QTest::addColumn<bool>("remaining");
        QTest::addColumn<qint64>("estimated");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<ScanTime>("shown");
        const auto h = ScanTimeUnit::Hours, m = ScanTimeUnit::Minutes, s = ScanTimeUnit::Seconds;
        QTest::newRow("remaining 132 hours") << true << qint64(476934855) << qint64(10000) << ScanTime{132, h};
        QTest::newRow("remaining just under an hour") << true << qint64(3599999) << qint64(0) << ScanTime{59, m};
        QTest::newRow("remaining an hour") << true << qint64(3600000) << qint64(0) << ScanTime{1, h};
        QTest::newRow("remaining under a minute") << true << qint64(59999) << qint64(0) << ScanTime{0, m};
        QTest::newRow("estimate exceeded") << true << qint64(5000) << qint64(9000) << ScanTime{0, m};
        QTest::newRow("elapsed 59 s") << false << qint64(0) << qint64(59000) << ScanTime{59, s};
        QTest::newRow("elapsed 61 s") << false << qint64(0) << qint64(61000) << ScanTime{1, m};
        QTest::newRow("elapsed 3 h 59 min") << false << qint64(0) << qint64((3 * 60 + 59) * 60000LL) << ScanTime{3, h};
        QTest::newRow("elapsed 25 h") << false << qint64(0) << qint64(25 * 3600000LL) << ScanTime{25, h};
    }
    // Rows for elapsed time carry an estimate of 0, which is not passed on.
    void times() {
        QFETCH(bool, remaining);
        QFETCH(qint64, estimated);
        QFETCH(qint64, elapsed);
        QFETCH(ScanTime, shown);
        const ScanTime t = remaining ? RemainingScanTime(estimated, elapsed) : ElapsedScanTime(elapsed);
        QCOMPARE(t.value, shown.value);
        QVERIFY(t.unit == shown.unit);
    }
};

QTEST_GUILESS_MAIN(ScanTimesTest)
#include "tst_ScanTimes.moc"
