// The per-disk history files in a temporary folder: the recording sequence over days, pruning to
// ten days, file names from hostile serials, and a replace that cannot finish.
#include "views/SmartAttributes.h"
#include "views/SmartHistory.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QVector<AttributeRow> Rows(const QVector<QPair<QString, QString>>& values) {
    QVector<AttributeRow> rows;
    for (const auto& v : values) {
        AttributeRow row;
        row.HistoryKey = v.first;
        row.HistoryValue = v.second;
        rows << row;
    }
    return rows;
}

QDateTime Day(int day, int month = 12) { return QDateTime(QDate(2026, month, day), QTime(5, 12, 54)); }

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Value(const QString& dayFile, const QString& group, const QString& key) {
    return QSettings(dayFile, QSettings::IniFormat).value(group + '/' + key).toString();
}

QStringList Groups(const QString& dayFile) { return QSettings(dayFile, QSettings::IniFormat).childGroups(); }

void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

}  // namespace

class SmartHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void fileStems_data() {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("stem");
        QTest::newRow("plain") << "VK-D4N_7x" << "VK-D4N_7x";
        QTest::newRow("parent") << "../x" << "%2E%2E%2Fx";
        QTest::newRow("slash") << "a/b" << "a%2Fb";
        QTest::newRow("dot dot") << ".." << "%2E%2E";
        QTest::newRow("dot") << "." << "%2E";
        QTest::newRow("backslash and blank") << "a\\b c" << "a%5Cb%20c";
        QTest::newRow("percent") << "a%2F" << "a%252F";
        QTest::newRow("not ASCII") << QString::fromUtf8("é") << "%C3%A9";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("200 bytes") << QString(200, 'A') << QString(200, 'A');
        QTest::newRow("over 200 bytes") << QString(67, '.') << "";
    }
    void fileStems() {
        QFETCH(QString, serial);
        QFETCH(QString, stem);
        QCOMPARE(HistoryFileStem(serial), stem);
    }

    void recordingSequence() {
        QTemporaryDir dir;
        const HistoryFiles files = HistoryFilesFor(dir.path(), QStringLiteral("S1"));
        QCOMPARE(files.Index, dir.filePath(QStringLiteral("S1Date.txt")));

        // First recording.
        QVERIFY(RecordSmartHistory(dir.path(), QStringLiteral("S1"), Day(1),
                                   Rows({{"Temperature Celsius", "36"}, {"Unknown Attribute", "1"}})));
        QCOMPARE(Contents(files.Index), QByteArray("01-12-2026\n"));
        QCOMPARE(Groups(files.DayFile), QStringList{"01-12-2026"});
        // English names, though the system locale here is German (see main).
        QCOMPARE(Value(files.DayFile, "01-12-2026", "CompleteDate"), QStringLiteral("Tue Dec 1 05:12:54 2026"));
        QCOMPARE(Value(files.DayFile, "01-12-2026", "Temperature Celsius"), QStringLiteral("36"));
        QVERIFY(Contents(files.DayFile).contains("Temperature%20Celsius=36"));

        // Same day again: the index stays, the values are overwritten.
        QVERIFY(RecordSmartHistory(dir.path(), QStringLiteral("S1"), Day(1).addSecs(60),
                                   Rows({{"Temperature Celsius", "38"}})));
        QCOMPARE(Contents(files.Index), QByteArray("01-12-2026\n"));
        QCOMPARE(Value(files.DayFile, "01-12-2026", "Temperature Celsius"), QStringLiteral("38"));
        QCOMPARE(Value(files.DayFile, "01-12-2026", "Unknown Attribute"), QStringLiteral("1"));

        // Days 2 to 10, then the eleventh: the oldest date and its group go, the others stay.
        for (int d = 2; d <= 10; ++d)
            QVERIFY(RecordSmartHistory(dir.path(), QStringLiteral("S1"), Day(d), Rows({{"Temperature Celsius", "3" + QString::number(d)}})));
        QCOMPARE(ReadHistoryDates(files.Index).size(), 10);
        QVERIFY(RecordSmartHistory(dir.path(), QStringLiteral("S1"), Day(11), Rows({{"Temperature Celsius", "40"}})));
        const QStringList dates = ReadHistoryDates(files.Index);
        QCOMPARE(dates.size(), 10);
        QCOMPARE(dates.first(), QStringLiteral("02-12-2026"));
        QCOMPARE(dates.last(), QStringLiteral("11-12-2026"));
        QCOMPARE(Groups(files.DayFile).size(), 10);
        QVERIFY(!Groups(files.DayFile).contains(QStringLiteral("01-12-2026")));
        QCOMPARE(Value(files.DayFile, "05-12-2026", "Temperature Celsius"), QStringLiteral("35"));

        // The clock set back: only the last line is compared, so the earlier date is appended.
        QVERIFY(RecordSmartHistory(dir.path(), QStringLiteral("S1"), Day(10), Rows({{"Temperature Celsius", "41"}})));
        QCOMPARE(ReadHistoryDates(files.Index).last(), QStringLiteral("10-12-2026"));
        QCOMPARE(ReadHistoryDates(files.Index).first(), QStringLiteral("03-12-2026"));
        // Nothing but the two files was left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({files.DayFile.section('/', -1), files.Index.section('/', -1)}));
    }

    // After a clock change the two oldest lines hold one date: both go, 9 remain, its group goes.
    void equalFirstLines() {
        QTemporaryDir dir;
        const QString index = dir.filePath(QStringLiteral("XDate.txt"));
        const QString dayFile = dir.filePath(QStringLiteral("X"));
        QByteArray lines = "01-12-2026\n01-12-2026\n";
        for (int d = 2; d <= 10; ++d) lines += HistoryDateText(QDate(2026, 12, d)).toLatin1() + '\n';
        WriteFile(index, lines);
        WriteFile(dayFile, "[01-12-2026]\nCompleteDate=x\nA=1\n\n[02-12-2026]\nCompleteDate=y\nA=2\n");
        QVERIFY(PruneSmartHistory(index, dayFile));
        QCOMPARE(ReadHistoryDates(index).size(), 9);
        QCOMPARE(ReadHistoryDates(index).first(), QStringLiteral("02-12-2026"));
        QCOMPARE(Contents(dayFile), QByteArray("[02-12-2026]\nCompleteDate=y\nA=2\n"));
    }

    void removeDayKeepsOtherLines() {
        QTemporaryDir dir;
        const QString dayFile = dir.filePath(QStringLiteral("X"));
        WriteFile(dayFile, "; note\n[General]\nk=v\n[01-12-2026]\nA=[01-12-2026]\nB=2\n[02-12-2026]\nA=[x]\nB=3\n");
        QVERIFY(RemoveHistoryDay(QStringLiteral("01-12-2026"), dayFile));
        QCOMPARE(Contents(dayFile), QByteArray("; note\n[General]\nk=v\n[02-12-2026]\nA=[x]\nB=3\n"));
        QVERIFY(!RemoveHistoryDay(QStringLiteral("01-12-2026"), dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
    }

    void appendKeepsLastLineWhole() {
        QTemporaryDir dir;
        const QString index = dir.filePath(QStringLiteral("XDate.txt"));
        WriteFile(index, "01-12-2026");  // cut off before its line end
        QVERIFY(AppendHistoryDate(index, QStringLiteral("02-12-2026")));
        QCOMPARE(Contents(index), QByteArray("01-12-2026\n02-12-2026\n"));
    }

    // An empty serial or one too long for a file name records nothing; hostile serials stay inside
    // the history folder.
    void serialsThatNameNoFileOrAHostileOne() {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("History"));
        QVERIFY(!RecordSmartHistory(folder, QString(), Day(1), Rows({{"A", "1"}})));
        QVERIFY(!RecordSmartHistory(folder, QString(300, 'x'), Day(1), Rows({{"A", "1"}})));
        QVERIFY(!QFileInfo::exists(folder));
        for (const char* serial : {"../x", "a/b", "..", "."})
            QVERIFY(RecordSmartHistory(folder, QString::fromLatin1(serial), Day(1), Rows({{"A", "1"}})));
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"History"});
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 8);
        QCOMPARE(Value(folder + "/%2E%2E%2Fx", "01-12-2026", "A"), QStringLiteral("1"));
    }

    // A replace that cannot be written (here: over the file-size limit, which holds for root too)
    // leaves the old index and day file whole.
    void failedReplaceKeepsOldFiles() {
        QTemporaryDir dir;
        const QString index = dir.filePath(QStringLiteral("XDate.txt"));
        const QString dayFile = dir.filePath(QStringLiteral("X"));
        QByteArray lines;
        for (int d = 1; d <= 11; ++d) lines += HistoryDateText(QDate(2026, 12, d)).toLatin1() + '\n';
        WriteFile(index, lines);
        WriteFile(dayFile, "[01-12-2026]\nA=1\n");
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool pruned = PruneSmartHistory(index, dayFile);
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!pruned);
        QCOMPARE(Contents(index), lines);
        QCOMPARE(Contents(dayFile), QByteArray("[01-12-2026]\nA=1\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

// Runs under a German time locale, whose day and month names must not reach the day file.
int main(int argc, char** argv) {
    qunsetenv("LC_ALL");
    qputenv("LC_TIME", "de_DE.UTF-8");
    QCoreApplication app(argc, argv);
    SmartHistoryTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_smarthistory.moc"
