// Version lines against the installed version, and the reading of a fetched version file.
#include "help/VersionFile.h"

#include <QtTest>

// QVariant can only carry VersionHit once it is declared here, and the test tables store each cell
// as a QVariant. The declaration stands at global scope, ahead of the addColumn and QFETCH calls
// that use the type.
Q_DECLARE_METATYPE(VersionHit)

class VersionFileTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before compare(), which Qt Test then calls again for each row added here.
    void compare_data() {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<VersionHit>("hit");
        const struct { const char* installed; const char* line; VersionHit hit; } cases[] = {
            {"9.5.0.0", "10.0.0.0", VersionHit::Major},     // one- and two-digit majors compared as numbers
            {"10.2.0.0", "10.2.0.0", VersionHit::None},     // equal
            {"10.2.0.0", "10.2.0.1", VersionHit::Minor},
            {"10.2.0.0", "10.3.0.0", VersionHit::Minor},
            {"10.2.0.0", "11.0.0.0", VersionHit::Major},
            {"10.2.0.0", "10.2.0.0 beta", VersionHit::None}, // cut to 8 characters
            {"10.2.0.0", "10.2.0.1 beta", VersionHit::Minor},
            {"10.2.0.0", "10.1.5.0", VersionHit::None},     // downgrades: the first differing number decides
            {"10.2.0.0", "9.5.0.0", VersionHit::None},
            {"10.2.0.0", "9.9.9.9", VersionHit::None},
            {"10.2.0.0", "100.0.0.0", VersionHit::None},    // three-digit major
            {"10.2.0.0", "", VersionHit::None},
            {"10.2.0.0", "10.2.x.1", VersionHit::None},     // not four numbers
            {"10.2.0.0", "10.3.0", VersionHit::None},
            {"10.2.0.0", "10..3.0.0", VersionHit::None},
            {"10.2.0.0", "abc", VersionHit::None},
            {"", "10.3.0.0", VersionHit::None},             // no installed version
            {"ten", "10.3.0.0", VersionHit::None},
        };
        for (const auto& c : cases)
            QTest::addRow("%s vs %s", c.installed, c.line) << QString(c.installed) << QString(c.line) << c.hit;
    }
    void compare() {
        QFETCH(QString, installed);
        QFETCH(QString, line);
        QFETCH(VersionHit, hit);
        // The line goes first and the installed version second, the reverse of the columns. Both
        // are QString, so a swap would compile and turn upgrades into downgrades.
        QCOMPARE(CompareVersionLine(line, installed), hit);
    }

    void readFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("sha");
        const QByteArray sha(64, 'A');
        QTest::newRow("two lines") << QByteArray("10.3.0.0\n11.0.0.0\n") << true << "10.3.0.0" << "11.0.0.0" << "";
        // The blank after the mark also ends the \xBF escape, which would otherwise swallow the
        // digits 10 as further hex digits.
        QTest::newRow("byte-order mark and CRLF") << QByteArray("\xEF\xBB\xBF 10.3.0.0 \r\n11.0.0.0\r\n") << true << "10.3.0.0"
                                                  << "11.0.0.0" << "";
        QTest::newRow("one line") << QByteArray("10.3.0.0") << true << "10.3.0.0" << "" << "";
        // The empty second line keeps the checksum on the third. Upper-case digits are expected
        // back in lower case.
        QTest::newRow("checksum") << QByteArray("10.3.0.0\n\nSHA256: " + sha + "\r\n") << true << "10.3.0.0" << ""
                                  << QString(64, 'a');
        // A digest of 63 digits is dropped, while the file still counts as read.
        QTest::newRow("short checksum") << QByteArray("10.3.0.0\n\nSHA256: " + sha.left(63)) << true << "10.3.0.0" << "" << "";
        // The first line and its newline take 9 bytes, so the padding brings the total to exactly
        // 4096, the largest size accepted.
        QTest::newRow("4096 bytes") << (QByteArray("10.3.0.0\n") + QByteArray(4096 - 9, ' ')) << true << "10.3.0.0" << "" << "";
        QTest::newRow("4097 bytes") << (QByteArray("10.3.0.0\n") + QByteArray(4097 - 9, ' ')) << false << "" << "" << "";
        // The explicit length of 12 (9 + 3) is needed because the constructor would otherwise stop
        // at the zero byte.
        QTest::newRow("binary") << QByteArray("10.3.0.0\n\x00\x01\x02", 12) << false << "" << "" << "";
        QTest::newRow("not UTF-8") << QByteArray("10.3.0.0\n\xff\xfe") << false << "" << "" << "";
    }
    void readFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        VersionFile file;
        QString why;
        // A refused file must come with a reason, and its fields are not compared.
        QCOMPARE(ReadVersionFile(bytes, &file, &why), read);
        if (!read) {
            QVERIFY(!why.isEmpty());
            return;
        }
        QTEST(file.line1, "line1");
        QTEST(file.line2, "line2");
        QTEST(file.sha256, "sha");
    }
};

QTEST_APPLESS_MAIN(VersionFileTest)
#include "tst_versionfile.moc"
