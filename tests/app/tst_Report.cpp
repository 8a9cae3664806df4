// The SMART Status page's PDF report and page image: the report's cells, the report of each demo
// disk as poppler-utils read it (pages, A4, every row once, nothing below the bottom rule but the
// footer, the translated labels), the page image at three scales, and the failed and cancelled
// saves.
#include "app/MainWindow.h"
#include "app/ReportLayout.h"
#include "app/SaveDialog.h"
#include "disk/Health.h"
#include "disk/DriveList.h"
#include "disk/SmartReport.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/DesktopStandIns.h"
#include "tests/support/MachineFixture.h"
#include "tests/support/ProgramLanguage.h"
#include "tests/support/ReportLists.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"
#include "ui/MyButton.h"
#include "views/SmartStatus.h"
#include "views/ViewState.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <sys/mount.h>

#include <cstring>
#include <memory>

namespace {

// Gives the text of the demo report for disk n, for example disk3-a.txt for disk 3. VK_SOURCE_DIR
// has to be a string literal, because it is joined to the path while compiling.
QString DemoReport(int disk) { return QStringLiteral(VK_SOURCE_DIR "/demo/machine/reports/disk%1-a.txt").arg(disk); }

// The values double as machine disk numbers and as the numbers in the report file names.
// initTestCase adds the disks in this same order, so a change of order here needs the same change
// there.
enum DemoDisk { Ssd, Worn, Nvme, FailedUsb };

// Looks the text up in the MainWindow context at the moment of the call, so the result follows the
// translation loaded then. Without a translation the English text comes back unchanged, which
// translatedReports has to rule out itself.
QString Tr(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// The PDF tests read their output back through these two tools. They skip rather than fail on a
// machine that lacks either one.
bool HavePoppler() {
    for (const char* tool : {"pdftotext", "pdfinfo"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) return false;
    return true;
}

// Waits at most 30 seconds and hands back standard output alone. The exit code is not looked at: a
// tool that cannot start yields an empty string, and the callers notice by the content they miss.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Pages count from 1. The box is in points from the page's top-left corner with y growing
// downwards, the same direction as the report's device units, so PointsX and PointsY can be
// compared with it directly.
struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

// Every word of the PDF with its box in points, as pdftotext -bbox gives it.
QVector<Word> WordsOf(const QString& pdf) {
    // The final "-" sends the result to standard output, where Run picks it up, instead of to a
    // file beside the PDF.
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVector<Word> words;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // The piece before the first "<page " is the document's head. Starting the loop at 1 skips it
    // and makes the index equal to the page number.
    const QStringList pages = html.split(QStringLiteral("<page "));
    for (int p = 1; p < pages.size(); ++p) {
        for (auto it = word.globalMatch(pages[p]); it.hasNext();) {
            const auto m = it.next();
            // Ligatures ("fi") read as their letters.
            QString text = m.captured(5).normalized(QString::NormalizationForm_KC);
            text.replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&lt;"), QLatin1String("<"));
            words.append({p, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                          m.captured(4).toDouble(), text});
        }
    }
    return words;
}

// Device units of the writer (1/1200 inch from the printable area's top-left) in page points.
double PointsX(int x) { return 20 + x * 72.0 / 1200; }
// The 10 is the top margin in points, as the 20 above is the left one. One unit is 0.06 points, so
// y 13380 lies at 10 + 802.8 = 812.8 points.
double PointsY(int y) { return 10 + y * 72.0 / 1200; }

// A save dialog that answers with `answer` and keeps what it was asked.
struct DialogAnswer {
    // An empty answer stands for a cancelled dialog.
    QString answer;
    QList<SaveQuestion> asked;
    // Initialised before the constructor body replaces the global function, so it holds the
    // function that was in place earlier.
    std::function<QString(const SaveQuestion&)> previous = AskSaveFileName;
    // The function installed here captures this object's address. The object must therefore stay
    // where it is and live until the save under test has asked its question.
    explicit DialogAnswer(const QString& name) : answer(name) {
        AskSaveFileName = [this](const SaveQuestion& q) {
            asked << q;
            return answer;
        };
    }
    // Puts the earlier function back even when a failed check leaves the test early, so the next
    // test does not call into a dead object.
    ~DialogAnswer() { AskSaveFileName = previous; }
};

// Hidden entries count too, so a temporary file left behind by a save shows up in the comparison
// made by saves().
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

// Lets a QVector of these records be a test data column. It has to stand at global scope and
// before the first use of the type in addColumn and QFETCH.
Q_DECLARE_METATYPE(AtaAttributeRecord)

class ReportTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Declared before the window, so the machine outlives it: cleanupTestCase drops the window
    // first, and members are destroyed in reverse order in any case.
    std::unique_ptr<MachineFixture> machine;
    std::unique_ptr<MainWindow> w;

    // Waits up to 10 seconds for the SMART thread to end, then runs the event loop three times so
    // that queued results, and events they queue in turn, reach the page. A timeout is recorded as
    // a failure but returns from this helper alone; the caller goes on.
    static void Settle(MainWindow& window) {
        QTRY_VERIFY_WITH_TIMEOUT(!window.m_SmartThread.isRunning(), 10000);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Emits the button's press and release signals directly, which needs neither a visible window
    // nor mouse events, and then waits for the reading this may start.
    static void ShowSmartPage(MainWindow& window) {
        emit window.m_pSmartStatusButton->OnPressPixmap();
        emit window.m_pSmartStatusButton->OnReleasePixmap();
        Settle(window);
    }
    // The box's items carry kDiskItemBase plus the disk number as their data, so the row is found
    // by disk and not by position.
    static void Choose(MainWindow& window, int disk) {
        const int row = window.DriveCombobox->findData(kDiskItemBase + disk);
        window.DriveCombobox->setCurrentIndex(row);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user. It is
        // emitted by hand so that the window reacts as to a real choice.
        emit window.DriveCombobox->activated(row);
        Settle(window);
    }
    // Saves the report of `disk` as `name` in the test's folder and returns the file the viewer
    // was asked to open.
    QString SaveReport(int disk, const QString& name) {
        Choose(*w, disk);
        SmartPassed = false;  // the report is made whatever the flag says
        DialogAnswer answer(dir.filePath(name));
        UrlRecorder viewer;
        w->SavePDFReport();
        // Anything but exactly one opened file gives an empty string, which then fails the
        // caller's comparison with the expected path.
        return viewer.urls.size() == 1 ? viewer.urls[0].toLocalFile() : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        PrepareMainWindowTests(dir, "2560x1400");
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false"));
        // Sends application data into the test's temporary folder instead of the home directory of
        // whoever runs the test.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        // demoReports expects its temperatures in °C, so the unit is fixed in the settings before
        // the window is built.
        platform::SettingsKey(gApp.SettingsKeyPath).setValue(QStringLiteral("TempValue"), QStringLiteral("C"));
        machine = std::make_unique<MachineFixture>();
        // The number n selects the report file only. AddDisk is given no number, so the calls
        // below must come in the order of DemoDisk for disk and report to match.
        auto disk = [&](int n, QJsonObject entry) {
            entry["smartctl"] = QJsonObject{{"a", DemoReport(n)}};
            machine->AddDisk(2048, entry);
        };
        // This is the system disk. Its 33 °C is what demoReports later expects still to find in
        // TemperatureText while it saves the reports of other disks.
        disk(Ssd, {{"model", "Halvard SSD S512"}, {"interface", "IDE"}, {"system", true}, {"boot", true}});
        disk(Worn, {{"model", "Torvane HD2000"}, {"interface", "IDE"}, {"selfTestResult", "read failure"}});
        disk(Nvme, {{"model", "Quillon NV1 1TB"}, {"interface", "SCSI"}});
        disk(FailedUsb, {{"model", "Pellmark Portable 1TB"}, {"interface", "USB"}});
        QString error;
        // The simulated machine has to run before the window is built, since the window's drive
        // list is taken from it.
        QVERIFY2(machine->Start(&error), qPrintable(error));
        SubstituteInterfaceFonts(LanguageEnglish);
        w = BuildMainWindow(1.0f);
        Settle(*w);
        // The shared window is left on the SMART page, so later tests only have to choose a disk.
        ShowSmartPage(*w);
    }
    void cleanupTestCase() { w.reset(); }

    // The cells of the table and the coloured words.
    void cells_data() {
        // A row fills either the ATA records or the one NVMe entry, given as name and value; the
        // nvme flag tells cells() which to use. The colours run parallel to the cells, one for
        // each.
        QTest::addColumn<bool>("nvme");
        QTest::addColumn<QVector<AtaAttributeRecord>>("ata");
        QTest::addColumn<QStringList>("nvmeEntry");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QList<QStringList>>("cells");
        QTest::addColumn<QList<QVector<int>>>("colours");
        // The seven ATA cells are ID, name, status, value, worst, threshold and raw value.
        const QVector<int> black7(7, Qt::black);
        // In a failed row the status word itself stays black; the four numbers after it turn red.
        const QVector<int> redAfterStatus = {Qt::black, Qt::black, Qt::black, Qt::red, Qt::red, Qt::red, Qt::red};
        const auto temperature = AtaRecord(194, "Temperature_Celsius", 35, 45, 0, "35");
        // The numbers are converted by C * 9 / 5 + 32: value and raw 35 become 95, worst 45
        // becomes 113, and the threshold 0 becomes 32 as well.
        QTest::newRow("194 in F") << false << QVector<AtaAttributeRecord>{temperature} << QStringList() << "F"
                                  << QList<QStringList>{{"194", "Temperature", "OK", "95", "113", "32", "95"}}
                                  << QList<QVector<int>>{black7};
        QTest::newRow("194 in C") << false << QVector<AtaAttributeRecord>{temperature} << QStringList() << "C"
                                  << QList<QStringList>{{"194", "Temperature", "OK", "35", "45", "0", "35"}}
                                  << QList<QVector<int>>{black7};
        // The threshold is 0, so comparing 50 with it could not fail the row; the temperature
        // itself does. The second record shows that red does not carry over into the row after it.
        QTest::newRow("194 hot, red row, next row black")
            << false
            << QVector<AtaAttributeRecord>{AtaRecord(194, "Temperature_Celsius", 50, 50, 0, "50"),
                                           AtaRecord(9, "Power_On_Hours", 90, 90, 0, "1200")}
            << QStringList() << "C"
            << QList<QStringList>{{"194", "Temperature", "Failed", "50", "50", "0", "50"},
                                  {"9", "Power On Hours", "OK", "90", "90", "0", "1200"}}
            << QList<QVector<int>>{redAfterStatus, black7};
        // Both numbers are 97. A plain "less than" would report OK here, so this row pins the
        // boundary.
        QTest::newRow("VALUE equal to THRESH is the tree's FAILED")
            << false << QVector<AtaAttributeRecord>{AtaRecord(10, "Spin_Retry_Count", 97, 97, 97, "0")} << QStringList()
            << "C" << QList<QStringList>{{"10", "Spin Retry Count", "Failed", "97", "97", "97", "0"}}
            << QList<QVector<int>>{redAfterStatus};
        QVector<int> rawRed = black7;
        rawRed[6] = Qt::red;
        // A raw count of 24 colours just its own cell: the value 100 is above the threshold 0, so
        // the status stays OK. The reallocated count of 0 in the second record stays black, so
        // zero is not flagged.
        QTest::newRow("pending sectors: raw red, status OK")
            << false
            << QVector<AtaAttributeRecord>{AtaRecord(197, "Current_Pending_Sector", 100, 100, 0, "24"),
                                           AtaRecord(5, "Reallocated_Sector_Ct", 100, 100, 10, "0")}
            << QStringList() << "C"
            << QList<QStringList>{{"197", "Current Pending Sector Count", "OK", "100", "100", "0", "24"},
                                  {"5", "Reallocated Sector Count", "OK", "100", "100", "10", "0"}}
            << QList<QVector<int>>{rawRed, black7};
        const QVector<int> black3(3, Qt::black);
        // NVMe rows have three cells: running number, name and value. "35 Celsius" loses its unit
        // word and is converted to 95.
        QTest::newRow("NVMe temperature in F") << true << QVector<AtaAttributeRecord>{}
                                               << QStringList{"Temperature", "35 Celsius"} << "F"
                                               << QList<QStringList>{{"0", "Temperature", "95"}}
                                               << QList<QVector<int>>{black3};
        // The numbered sensor is listed under the plain name "Temperature" and loses its unit word
        // in the same way.
        QTest::newRow("NVMe temperature in C") << true << QVector<AtaAttributeRecord>{}
                                               << QStringList{"Temperature Sensor 1", "35 Celsius"} << "C"
                                               << QList<QStringList>{{"0", "Temperature", "35"}}
                                               << QList<QVector<int>>{black3};
        // The unit is F here to show that an entry which is no temperature passes through
        // untouched, with its commas and brackets.
        QTest::newRow("NVMe counter as reported") << true << QVector<AtaAttributeRecord>{}
                                                  << QStringList{"Data Units Read", "19,406,713 [9.93 TB]"} << "F"
                                                  << QList<QStringList>{{"0", "Data Units Read", "19,406,713 [9.93 TB]"}}
                                                  << QList<QVector<int>>{black3};
    }
    void cells() {
        QFETCH(bool, nvme);
        QFETCH(QVector<AtaAttributeRecord>, ata);
        QFETCH(QStringList, nvmeEntry);
        QFETCH(QString, unit);
        QFETCH(QList<QStringList>, cells);
        QFETCH(QList<QVector<int>>, colours);
        QList<report::TableRow> rows;
        if (nvme) {
            // The record starts zeroed and strncpy copies at most one byte less than the array
            // holds, so both strings stay terminated even when a text is cut.
            NvmeHealthRecord r{};
            std::strncpy(r.Name, qPrintable(nvmeEntry[0]), sizeof r.Name - 1);
            std::strncpy(r.Value, qPrintable(nvmeEntry[1]), sizeof r.Value - 1);
            rows << report::NvmeTableRow(0, r, unit);
        } else {
            for (const AtaAttributeRecord& r : ata) rows << report::AtaTableRow(r, unit);
        }
        // Compared before the loop, because a mismatch returns here and so keeps the indexing of
        // cells and colours within range.
        QCOMPARE(rows.size(), cells.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].Cells, cells[i]);
            QCOMPARE(rows[i].Colours, colours[i]);
        }
    }

    // Health and performance: 40 counts as good; the verdict as the page shows it.
    void words() {
        // The rows sit on both sides of the limit: 39 is the last bad value and 40 the first good
        // one. Performance must take its colour from the same limit as health.
        const struct {
            int percent;
            const char* health;
            int colour;
        } rows[] = {{39, "Bad", Qt::red}, {40, "Good", Qt::darkGreen}, {41, "Good", Qt::darkGreen}};
        for (const auto& row : rows) {
            QCOMPARE(report::HealthWord(row.percent).Text, QLatin1String(row.health));
            QCOMPARE(report::HealthWord(row.percent).Colour, row.colour);
            QCOMPARE(report::PerformanceValue(row.percent, QStringLiteral("%1%").arg(row.percent)).Colour, row.colour);
        }
        QCOMPARE(report::VerdictValue(SmartVerdict::Passed).Colour, int(Qt::darkGreen));
        QCOMPARE(report::VerdictValue(SmartVerdict::Failed).Text, QStringLiteral("Failed"));
        // A disk without a verdict gets its own words but shares the red colour with a failed one.
        QCOMPARE(report::VerdictValue(SmartVerdict::None).Text, QStringLiteral("Not Supported"));
        QCOMPARE(report::VerdictValue(SmartVerdict::None).Colour, int(Qt::red));
        // The slash, the control character and the tab each become one underscore. The literal is
        // split after \x01 because the following c would otherwise be read as a further hex digit.
        QCOMPARE(SafeFileNamePart(QStringLiteral("a/b\x01" "c\td")), QStringLiteral("a_b_c_d"));
        // The suffix is compared without regard to case, so nothing is appended here.
        QCOMPARE(WithSuffix(QStringLiteral("r.PDF"), {QStringLiteral(".pdf")}), QStringLiteral("r.PDF"));
        // Only the end of the name counts: a .pdf in the middle does not stop the suffix from
        // being added.
        QCOMPARE(WithSuffix(QStringLiteral("r.pdf.txt"), {QStringLiteral(".pdf")}), QStringLiteral("r.pdf.txt.pdf"));
    }

    // Each demo disk's report as poppler reads it: the worn disk's 24 attributes on two A4
    // pages, every ID once and no word below the bottom rule but the footer's; the NVMe disk's
    // entries on one page; the failing USB disk "Failed" on its SMART Status row.
    void demoReports_data() {
        QTest::addColumn<int>("disk");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("identity");
        // The Disk Status page showed the system disk's 33 °C last: each report has its own disk's.
        QTest::newRow("worn ATA") << int(Worn) << 2
                                  << QStringList{"Torvane HD2000", "TV2K9F3C7711", "TV01A0", "7200 rpm", "36°C"};
        QTest::newRow("NVMe") << int(Nvme) << 1
                              << QStringList{"Quillon NV1 1TB", "QNV1T0000A5521", "QN1.2.0", "128 Pages", "41°C"};
        QTest::newRow("failing USB") << int(FailedUsb) << 1 << QStringList{"Pellmark Portable 1TB", "PMK1T88C0042", "38°C"};
    }
    void demoReports() {
        if (!HavePoppler()) QSKIP("poppler-utils are not installed");
        QFETCH(int, disk);
        QFETCH(int, pages);
        QFETCH(QStringList, identity);
        // The name is given without a suffix, so the next check also covers its being added: disk
        // 1 is asked for as "demo1" and has to open as "demo1.pdf".
        const QString pdf = SaveReport(disk, QStringLiteral("demo%1").arg(disk));
        QCOMPARE(pdf, dir.filePath(QStringLiteral("demo%1.pdf").arg(disk)));
        QVERIFY(QFile::exists(pdf));

        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        // The newline in the pattern ends the number, so an expected count of 1 does not match 12.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
        QVERIFY2(info.contains(QLatin1String("(A4)")), qPrintable(info));

        // The -layout option keeps a label and its value on one line of text. The checks on the
        // status and self-test lines rely on that.
        const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QCOMPARE(TemperatureText, QStringLiteral("33°C"));
        for (const QString& value : identity) QVERIFY2(text.contains(value), qPrintable(value));
        // value(0) gives an empty string when no line has the label, so a missing row ends in a
        // failed check and not in an index out of range.
        const QString status = text.split(QLatin1Char('\n')).filter(QStringLiteral("SMART Status:")).value(0);
        QVERIFY2(status.contains(disk == FailedUsb ? QLatin1String("Failed") : QLatin1String("Passed")), qPrintable(status));
        // Both ATA disks logged a short test that ended in a read failure last.
        if (disk != Nvme) {
            auto line = [&](const char* label) { return text.split(QLatin1Char('\n')).filter(QLatin1String(label)).value(0); };
            QVERIFY2(line("Last Run Self-test:").contains(QLatin1String("Short Self-test")), qPrintable(text));
            QVERIFY2(line("Last Self-Test Result:").contains(QLatin1String("Failed by Read Element")), qPrintable(text));
        }

        // The rows' numbers in the ID column, each once, in list order.
        QStringList expected;
        // The lists hold the disk that SaveReport chose last, so they are read after the save.
        // NVMe records are numbered from 0 in list order, while ATA records bring their own ID.
        if (disk == Nvme) {
            int n = 0;
            for (const NvmeHealthRecord* r = NvmeHealthList.First; r; r = r->Next) expected << QString::number(n++);
        } else {
            for (const AtaAttributeRecord* r = AtaAttributeList.First; r; r = r->Next) expected << QString::number(r->Id);
        }
        // Fixes the number of rows, since two empty lists would also compare equal further down.
        if (disk == Worn) QCOMPARE(expected.size(), 24);
        const QVector<Word> words = WordsOf(pdf);
        QStringList ids;
        // Holds the words of the translated footer lines. Membership is all that is checked, so it
        // does not matter where the lines break.
        QSet<QString> footer;
        for (const char* line : {"The information contained in this report has been generated by the Varnel Kestrix "
                                 "profiling process.",
                                 "Varnel Kestrix is a product of Varnel Morrow."})
            for (const QString& part : Tr(line).split(QLatin1Char(' '))) footer << part;
        for (const Word& word : words) {
            bool number = false;
            word.text.toInt(&number);
            // The ID column is told apart by position: x 500 is 20 + 30 = 50 points, and numbers
            // that start further right belong to other columns.
            if (number && word.xMin < PointsX(500)) ids << word.text;
            // An A4 page measures 595.28 by 841.89 points; the limits are rounded up slightly.
            QVERIFY2(word.yMax <= 841.9 && word.xMax <= 595.3, qPrintable(word.text));
            // A word that reaches below the rule must belong to the footer, whose text starts at y
            // 13380, or 812.8 points, with one point of tolerance. A table row running past the
            // rule would fail here.
            if (word.yMax > PointsY(report::kBottomRuleY))
                QVERIFY2(word.yMin >= PointsY(13380) - 1 && footer.contains(word.text), qPrintable(word.text));
        }
        // Comparing the whole lists covers missing, doubled and reordered rows at once, across the
        // page break too.
        QCOMPARE(ids, expected);
        // The last page has to carry text, so a blank page at the end would fail.
        QCOMPARE(words.last().page, pages);
    }

    // The German, Japanese and Hindi reports carry their labels.
    void translatedReports_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("labels");
        const QStringList labels = {"Serial Number:", "Self Test Details:", "Attribute Name", "Threshold"};
        QTest::newRow("DE") << "DE" << int(LanguageGerman) << labels;
        QTest::newRow("JA") << "JA" << int(LanguageJapanese) << labels;
        // The writer gives Devanagari conjuncts and vowel signs written before their consonant no
        // text of their own, so pdftotext finds only words without them.
        QTest::newRow("HI") << "HI" << int(LanguageHindi) << QStringList{"Threshold", "Value", "Bad"};
    }
    void translatedReports() {
        if (!HavePoppler()) QSKIP("poppler-utils are not installed");
        QFETCH(QString, code);
        QFETCH(int, language);
        QFETCH(QStringList, labels);
        // Keeps the translation loaded until the end of the test; Tr and the report both need it.
        ScopedProgramLanguage texts(qPrintable(code));
        QVERIFY(texts.IsLoaded());
        SetUiLanguage(language);
        SubstituteInterfaceFonts(language);
        // Runs on an early return as well, so a failed check does not leave the shared window's
        // language and fonts changed for later tests. Being declared after texts, it runs before
        // the translation object is destroyed.
        auto english = qScopeGuard([] {
            SetUiLanguage(LanguageEnglish);
            SubstituteInterfaceFonts(LanguageEnglish);
        });
        const QString pdf = SaveReport(Worn, QStringLiteral("worn_%1.pdf").arg(code));
        QCOMPARE(pdf, dir.filePath(QStringLiteral("worn_%1.pdf").arg(code)));
        // Spaces are taken out here and from the labels, because the extracted text may split or
        // join words differently from the source string.
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).remove(QLatin1Char(' '));
        for (const QString& label : labels) {
            const QString translated = Tr(qPrintable(label)).remove(QLatin1Char(' '));
            // A label left in English would be found in an untranslated report too, so the
            // translation must first differ from its source.
            QVERIFY2(translated != QString(label).remove(QLatin1Char(' ')), qPrintable(label));
            QVERIFY2(text.contains(translated), qPrintable(translated));
        }
        // The serial number is data from the disk and must come through unchanged in any language.
        QVERIFY(text.contains(QLatin1String("TV2K9F3C7711")));
    }

    // The page image: JPEG bytes of the page's size at each scale, under the graph's attribute name.
    void pageImage_data() {
        QTest::addColumn<float>("scale");
        QTest::newRow("1.0") << 1.0f;
        QTest::newRow("1.25") << 1.25f;
        QTest::newRow("1.5") << 1.5f;
    }
    void pageImage() {
        QFETCH(float, scale);
        // Each scale gets a window of its own; the shared one stays at 1.0.
        auto window = BuildMainWindow(scale);
        window->show();
        Settle(*window);
        ShowSmartPage(*window);
        Choose(*window, Worn);
        // The name has no JPEG suffix. At scale 1.25 it is "page_1.25", which must become
        // "page_1.25.jpg": the ".25" may not pass for a suffix.
        const QString path = dir.filePath(QStringLiteral("page_%1").arg(double(scale)));
        DialogAnswer answer(path);
        UrlRecorder viewer;
        SmartPassed = false;  // the image is saved whatever the flag says
        window->TakeScreenshot();
        QCOMPARE(answer.asked.size(), 1);
        // The image's dialog is asked for without a parent, whereas the report's has the window as
        // parent, as saves() checks.
        QVERIFY(!answer.asked[0].Parent);
        QCOMPARE(answer.asked[0].Caption, QStringLiteral("Save File"));
        QCOMPARE(answer.asked[0].SuggestedName, GraphAttributeName);
        QCOMPARE(answer.asked[0].Filter, QStringLiteral("JPEG (*.jpg);"));
        QFile file(path + QStringLiteral(".jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // JPEG data starts with these three bytes, so the content is checked and not just the
        // file's name.
        QVERIFY(file.read(3) == QByteArray("\xFF\xD8\xFF"));
        const QImage image(file.fileName(), "JPEG");
        QCOMPARE(image.size(), window->m_pSmartStatus->size());
        // Unlike a saved report, a saved image is not opened afterwards.
        QVERIFY(viewer.urls.isEmpty());
        // The scale is global, so the 1.0 of the shared window is put back for the tests that
        // follow.
        gApp.UiScale = 1.0f;
    }

    // Saves that fail or are cancelled leave no file and open nothing; a name without the
    // suffix gets it (".jpeg" is a JPEG name too); the dialog's caption, name and filter.
    void saves_data() {
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("failure");
        for (bool image : {false, true}) {
            const char* kind = image ? "image" : "report";
            const QString suffix = image ? QStringLiteral(".jpg") : QStringLiteral(".pdf");
            // The tag is also used as the name of the row's folder in saves(), so tags have to be
            // unique and free of slashes.
            QTest::addRow("%s cancelled", kind) << image << "plain" << "" << "" << false;
            QTest::addRow("%s without suffix", kind) << image << "plain" << "saved" << "saved" + suffix << false;
            QTest::addRow("%s upper-case suffix", kind) << image << "plain" << "SAVED" + suffix.toUpper()
                                                        << "SAVED" + suffix.toUpper() << false;
            if (image) QTest::addRow("image .jpeg suffix") << image << "plain" << "saved.jpeg" << "saved.jpeg" << false;
            // The parent "folder" of this name is a regular file, so the target cannot even be
            // created.
            QTest::addRow("%s under a regular file", kind) << image << "file" << "a-file/saved" + suffix << "" << true;
            // On this tiny file system the failure comes from lack of room for the data. The empty
            // written name means that no partial file may remain.
            QTest::addRow("%s full file system", kind) << image << "tmpfs" << "saved" + suffix << "" << true;
        }
    }
    void saves() {
        QFETCH(bool, image);
        QFETCH(QString, where);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(bool, failure);
        // A folder for each row keeps files saved by one case out of the listing of another.
        const QString folder = dir.filePath(QStringLiteral("saves/%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        if (where == QLatin1String("file")) {
            QFile plain(folder + QStringLiteral("/a-file"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        // Set up before the mount, so it covers all ways out of the test. When nothing was
        // mounted, umount merely returns an error that is ignored.
        auto unmount = qScopeGuard([&] {
            if (where == QLatin1String("tmpfs")) umount(QFile::encodeName(folder).constData());
        });
        if (where == QLatin1String("tmpfs") &&
            mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=4k") != 0)
            QSKIP("no tmpfs can be mounted here (not root)");
        // Taken after the mount and after a-file was made, so the listing shows the place the save
        // will really write to, with the test's own file counted in.
        const QStringList before = Entries(folder);

        Choose(*w, Worn);
        DialogAnswer dialog(answer.isEmpty() ? QString() : folder + QLatin1Char('/') + answer);
        UrlRecorder viewer;
        ModalWatcher messages;
        if (image)
            w->TakeScreenshot();
        else
            w->SavePDFReport();
        // Keeps events running for up to two seconds until the expected message has appeared.
        QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), failure ? 1 : 0, 2000);

        // One question per save: a failed save must not ask for another name.
        QCOMPARE(dialog.asked.size(), 1);
        if (!image) {
            QVERIFY(dialog.asked[0].Parent == w.get());
            QCOMPARE(dialog.asked[0].Caption, Tr("Save File"));
            QCOMPARE(dialog.asked[0].SuggestedName, QStringLiteral("Varnel Smart Report Torvane HD2000"));
            QCOMPARE(dialog.asked[0].Filter, QStringLiteral("*.pdf"));
        }
        // The suffix goes to the dialog without its dot, unlike the entries given to WithSuffix.
        QCOMPARE(dialog.asked[0].DefaultSuffix, image ? QStringLiteral("jpg") : QStringLiteral("pdf"));
        QStringList expected = before;
        if (!written.isEmpty()) expected << written;
        // The full listing is compared, so a partial or temporary file left behind fails the test
        // just as a missing result does.
        QCOMPARE(Entries(folder), expected);
        if (failure) {
            // The message has to quote the file name without its folder, for example "saved.pdf"
            // for the answer "a-file/saved.pdf".
            const QString name = QFileInfo(answer).fileName();
            QVERIFY2(messages.texts[0].contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(messages.texts[0]));
        }
        const bool opened = !image && !written.isEmpty();
        QCOMPARE(viewer.urls, opened ? QList<QUrl>{QUrl::fromLocalFile(folder + QLatin1Char('/') + written)} : QList<QUrl>{});
    }

    // The framework's dialog is modal, asks to save and adds the suffix to a name typed without
    // one, so that its question before replacing a file covers the file really written.
    void saveDialog() {
        const QString typed = dir.filePath(QStringLiteral("typed"));
        QString seen;
        QTimer answer;
        // AskSaveFileName blocks in the dialog's own event loop, so the dialog is answered from
        // this timer. Ticks that come before the dialog is up find no modal file dialog and
        // return.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Stopped first, so that events run while the dialog is being filled in cannot start a
            // second answer.
            answer.stop();
            // The first arg call fills in the three strings together, and the second adds the save
            // mode, which reads as 1 when true. The text is compared after the dialog has closed,
            // outside the callback.
            seen = QStringLiteral("%1|%2|%3|%4").arg(dialog->windowTitle(), dialog->nameFilters().join(QLatin1Char(';')),
                                                     dialog->defaultSuffix())
                       .arg(dialog->acceptMode() == QFileDialog::AcceptSave);
            dialog->setDirectory(dir.path());
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("typed"));
            // accept is protected in QFileDialog, so it is invoked by name through the
            // meta-object. It takes the same path as the Save button, including the handling of
            // the suffix.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        answer.start(20);
        const QString chosen = AskSaveFileName({w.get(), QStringLiteral("Save File"), QStringLiteral("Report"),
                                                QStringLiteral("*.pdf"), QStringLiteral("pdf")});
        QCOMPARE(seen, QStringLiteral("Save File|*.pdf|pdf|1"));
        QCOMPARE(chosen, typed + QStringLiteral(".pdf"));
    }

    // A disk's value longer than the page ends at the printable area's right edge, a table cell
    // before the next column.
    void longValueStaysOnThePage() {
        if (!HavePoppler()) QSKIP("poppler-utils are not installed");
        report::ReportInput in;
        // The first identity value stays empty and the second is 300 wide letters, far more than
        // fits on one line.
        in.Identity = QStringList{QString(), QStringLiteral("W").repeated(300)};
        in.Rows << report::TableRow{{QStringLiteral("1"), QStringLiteral("V").repeated(300), QStringLiteral("OK")},
                                    {Qt::black, Qt::black, Qt::black}};
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        {
            // The inner block ends the painter and then the writer, so the PDF is complete before
            // pdftotext reads it.
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            // The same margins of 20 and 10 points on which PointsX and PointsY are based; a
            // change here would shift the limits checked below.
            writer.setPageMargins(QMarginsF(20, 10, 20, 10), QPageLayout::Point);
            QPainter painter(&writer);
            const QRect area = painter.viewport();
            QVERIFY(report::PaintReport(painter, writer, report::LayoutReport(in, area.width(), area.height())));
        }
        // Both long texts must be met in the PDF, or the limits in the loop would hold simply
        // because there was nothing to check.
        bool seen = false, name = false;
        for (const Word& word : WordsOf(pdf)) {
            seen = seen || word.text.startsWith(QLatin1String("WWW"));
            // The right limit is 595.28 - 20 + 0.5 = 575.78 points: page width less the right
            // margin, with half a point of tolerance.
            QVERIFY2(word.xMax <= 595.28 - 20 + 0.5, qPrintable(word.text));
            // A table cell ends before the next column.
            if (word.text.startsWith(QLatin1String("VVV"))) {
                name = true;
                // x 3100 is 20 + 186 = 206 points, where the column after the name begins.
                QVERIFY2(word.xMax < PointsX(3100), qPrintable(word.text));
            }
        }
        QVERIFY(seen && name);
    }

    // An empty list gives one page with the watermark alone; ATA rows past the bottom rule go
    // on from y 1750 below headings at 1500 on the next page, with the frame again; without an
    // image tier the pictures of the tiers are left out.
    void layout() {
        report::ReportInput in;
        in.ImageTier = QStringLiteral("96-DPI");
        // 9254 by 13698 is the printable area of A4 in device units: (595.28 - 40) * 1200 / 72 and
        // (841.89 - 20) * 1200 / 72, without the fractions.
        QVector<report::Page> pages = report::LayoutReport(in, 9254, 13698);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].size(), 1);
        QCOMPARE(pages[0][0].Kind, report::Item::Picture);
        for (int i = 0; i < 70; ++i) in.Rows << report::TableRow{{QString::number(i)}, {Qt::black}};
        pages = report::LayoutReport(in, 9254, 13698);
        QCOMPARE(pages.size(), 3);  // 23 + 45 + 2
        // Collects the y of the first cell of each table row, recognised by x 0, plain 8 point
        // type and a height of 200. Bold headings are left out.
        auto rowYs = [](const report::Page& page) {
            QList<int> ys;
            for (const report::Item& item : page)
                if (item.Kind == report::Item::Words && !item.Bold && item.PointSize == 8 && item.Rect.x() == 0 &&
                    item.Rect.height() == 200)
                    ys << item.Rect.y();
            return ys;
        };
        QCOMPARE(rowYs(pages[0]).size(), 23);
        // Row 23 stands at 12750 and ends at 12950. A further row at 13000 would end at 13200,
        // past the rule at 13150, so it moves to the next page.
        QCOMPARE(rowYs(pages[0]).last(), 7250 + 22 * 250);
        // From 1750 in steps of 250, the 45th row is at 1750 + 44 * 250 = 12750, the same last
        // position as on the first page. That leaves 70 - 68 = 2 rows for the third.
        QCOMPARE(rowYs(pages[1]).size(), 45);
        QCOMPARE(rowYs(pages[1]).first(), 1750);
        for (const report::Page& page : pages)
            for (const report::Item& item : page)
                if (item.Kind == report::Item::Words && item.Rect.y() < 13150)
                    QVERIFY(item.Rect.y() + std::min(item.Rect.height(), 200) <= 13150);
        // Counted on the last page, to show that continuation pages get the watermark once and not
        // just the first page.
        int watermarks = 0;
        for (const report::Item& item : pages[2]) watermarks += item.Text.contains(QLatin1String("WaterMark"));
        QCOMPARE(watermarks, 1);
        // The watermark sits higher behind the NVMe report's shorter body.
        for (bool nvme : {false, true}) {
            in.Nvme = nvme;
            // Copied, because the list of pages is a temporary. The watermark must be the very
            // first item, ahead of the text it lies behind.
            const report::Item mark = report::LayoutReport(in, 9254, 13698)[0][0];
            QVERIFY(mark.Text.contains(QLatin1String("WaterMark")));
            QCOMPARE(mark.Source, QRect(0, 0, 250, 300));
            // 4627 and 6849 are half the area's width and height. The top edge is at 6849 - 2600 =
            // 4249 for ATA and 6849 - 3000 = 3849 for NVMe.
            QCOMPARE(mark.Rect, QRect(4627 - 1500, 6849 - (nvme ? 3000 : 2600), 3500, 4500));
        }
        in.Nvme = false;
        // A scale outside the three image tiers: no watermark and no logo, the icon alone.
        in.ImageTier.clear();
        QStringList pictures;
        pages = report::LayoutReport(in, 9254, 13698);
        for (const report::Item& item : pages[0])
            if (item.Kind == report::Item::Picture) pictures << item.Text;
        // The whole list is compared, so any additional picture would fail, not just a watermark
        // or logo.
        QCOMPARE(pictures, QStringList{":/images/Kestrix48.png"});
    }
};

// Supplies a main with the application object that the widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ReportTest)
#include "tst_Report.moc"
