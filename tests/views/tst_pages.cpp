// The SMART Status and Disk Partition pages as built: their named widgets and members, their
// rows at the display scale and a language change that lays them out again (the ring chart has
// a test of its own).
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "disk/SmartReport.h"
#include "tests/support/LanguageChange.h"
#include "tests/support/MarkupText.h"
#include "ui/Languages.h"
#include "views/DiskPartition.h"
#include "views/DiskStatus.h"
#include "views/DonutChart.h"
#include "views/PartitionRowFrames.h"
#include "views/SmartStatus.h"
#include "views/ViewState.h"

#include <QChartView>
#include <QHeaderView>
#include <QImage>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Finds a label at any depth below the page by its object name. It is null when no QLabel has that
// name, so the name checks wrap it in QVERIFY2, which prints the missing one.
QLabel* Label(QWidget* page, const char* name) { return page->findChild<QLabel*>(QLatin1String(name)); }

}  // namespace

// The pages read scale, language, disk kind and results from globals, so a test sets the globals,
// builds a page under a frame that is never shown, and often calls ChangeLanguage to have the page
// laid out again. With nothing on screen isVisible() would be false for every child. The tests
// therefore ask isHidden(), which tells a child that was hidden itself from one that merely waits
// for its parent.
class ViewPagesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so a scale or flag set by one row does
    // not reach the next. ReportVerdict is not reset here: a test that depends on it sets it
    // itself.
    void init() {
        gApp.UiScale = 1.0f;
        SetUiLanguage(LanguageEnglish);
        gApp.IsNvmeDisk = false;
        SmartPassed = false;
        NoPartitionData = false;
    }

    void smartStatusHasItsWidgetsAndMembers() {
        QWidget frame;
        // On the heap, so that the page can be deleted while its frame still lives and the state
        // it leaves behind can be checked.
        auto* page = new SmartStatus(&frame);
        QCOMPARE(page->objectName(), QStringLiteral("m_pSmartWgt"));
        for (const char* name : {"SerialNunValueLbl", "SerialNumberLbl", "CapacityLbl", "CapcityValLbl", "InterfaceLbl",
                                 "InterfaceValLbl", "DitaledFrame", "ImageLabel", "TreeStringLbl", "SmartResultLabel",
                                 "GraphLabel", "AttributeNameLabel"})
            QVERIFY2(Label(page, name), name);
        QVERIFY(page->findChild<QPushButton*>(QStringLiteral("SaveReportButton"))->isHidden());
        QVERIFY(page->m_pAttributeTree && page->isAncestorOf(page->m_pAttributeTree));
        // The title belongs to ImageLabel, not directly to the page, so its position is relative
        // to that label.
        QVERIFY(page->m_pTitleLabel && page->m_pTitleLabel->parent() == page->ImageLabel);
        QVERIFY(page->m_pTitleLabel->isHidden());
        QVERIFY(GraphView && page->isAncestorOf(GraphView));
        QCOMPARE(GraphView->size(), QSize(700, 220));
        QCOMPARE(page->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(page->autoFillBackground());
        QCOMPARE(page->TreeStringLbl->text(), QStringLiteral("SMART Status : "));
        delete page;
        // GraphView is a global and outlives the page. It must read null once the page is gone, or
        // the next reader would follow a pointer to a deleted chart.
        QVERIFY(!GraphView);
    }

    void attributeTreeHeaders() {
        QWidget frame;
        SmartStatus page(&frame);
        QTreeWidget* tree = page.m_pAttributeTree;
        QCOMPARE(tree->columnCount(), 12);
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("     ID"));
        QCOMPARE(tree->headerItem()->text(11), QStringLiteral("Overall Status"));
        // Columns 7 to 11 exist and carry headings, as column 11 shows above, but stay hidden: the
        // user sees columns 0 to 6 of the 12.
        for (int c = 7; c <= 11; ++c) QVERIFY(tree->isColumnHidden(c));
        QCOMPARE(tree->header()->sectionSize(1), 150);
        QCOMPARE(tree->header()->height(), 28);
        QCOMPARE(tree->focusPolicy(), Qt::NoFocus);

        // The flag is set on a page that already exists, and the language change then rewrites the
        // headings. The language stays English, so the new heading comes from the flag and not
        // from a translation.
        gApp.IsNvmeDisk = true;
        ChangeLanguage(&page, LanguageEnglish);
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Values"));
    }

    // The sizes are steps, not a multiple of the scale: 14 px at scale 1 would give 28 at 2 and 42
    // at 3, but 25 and 28 are expected. Italian gets one pixel less than German at 1.25, and 1.75
    // has no step at all, which the empty rule stands for.
    void headerFontSizeByScaleAndLanguage_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("rule");
        QTest::newRow("1") << 1.0f << int(LanguageEnglish) << "font-size: 14px";
        QTest::newRow("1.25") << 1.25f << int(LanguageGerman) << "font-size: 18px";
        QTest::newRow("1.25 IT") << 1.25f << int(LanguageItalian) << "font-size: 17px";
        QTest::newRow("1.5 KO") << 1.5f << int(LanguageKorean) << "font-size: 21px";
        QTest::newRow("2") << 2.0f << int(LanguageEnglish) << "font-size: 25px";
        QTest::newRow("3") << 3.0f << int(LanguageEnglish) << "font-size: 28px";
        QTest::newRow("1.75") << 1.75f << int(LanguageEnglish) << "";
    }
    void headerFontSizeByScaleAndLanguage() {
        QFETCH(float, scale);
        QFETCH(int, language);
        QFETCH(QString, rule);
        const QString sheet = AttributeHeaderStyle(scale, UiLang(language));
        QVERIFY(sheet.startsWith(QStringLiteral("QHeaderView::section{color : #000000}")));
        QVERIFY(sheet.endsWith(QStringLiteral(".QTreeWidget{ border: 1px solid #e0d0e0;}")));
        // An empty rule needs its own check, since contains() with an empty string is true for
        // every sheet.
        if (rule.isEmpty())
            QVERIFY(!sheet.contains(QStringLiteral("font-size")));
        else
            QVERIFY2(sheet.contains(rule), qPrintable(sheet));
    }

    // The caption's width by language, at the scale; a language change lays it out again.
    void smartStatusRows_data() {
        // The widths are final pixels for each pair of language and scale. They are listed rather
        // than computed, because the languages do not share one width.
        QTest::addColumn<int>("language");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("captionWidth");
        QTest::newRow("EN 1") << int(LanguageEnglish) << 1.0f << 112;
        QTest::newRow("CN 1") << int(LanguageChinese) << 1.0f << 191;
        QTest::newRow("DU 1.25") << int(LanguageDutch) << 1.25f << 137;
        QTest::newRow("HI 1.5") << int(LanguageHindi) << 1.5f << 165;
    }
    void smartStatusRows() {
        QFETCH(int, language);
        QFETCH(float, scale);
        QFETCH(int, captionWidth);
        gApp.UiScale = scale;
        QWidget frame;
        SmartStatus page(&frame);
        ChangeLanguage(&page, language);
        // Fractions are cut off, not rounded: at 1.25 the caption's height is 21 × 1.25 = 26.25,
        // so 26, and the frame's width is 450 × 1.25 = 562.5, so 562. The sizes are read after
        // ChangeLanguage and so belong to the repeated layout.
        QCOMPARE(page.TreeStringLbl->size(), QSize(captionWidth, int(21 * scale)));
        QCOMPARE(page.SerialNunValueLbl->size(), QSize(int(210 * scale), int(25 * scale)));
        QCOMPARE(page.DitaledFrame->size(), QSize(int(450 * scale), int(96 * scale)));
    }

    // The verdict follows the report's own verdict; the graph caption follows SmartPassed.
    void smartStatusLanguageChangeRetextsVerdict_data() {
        QTest::addColumn<int>("verdict");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("graph");
        QTest::newRow("passed") << int(SmartVerdict::Passed) << true << "Passed" << "#32CD32" << "Graph";
        // The two sources disagree on purpose: the verdict is Failed while SmartPassed is true. A
        // page that took both texts from one of them would fail this row.
        QTest::newRow("failed with a temperature") << int(SmartVerdict::Failed) << true << "Failed" << "#FF0000" << "Graph";
        QTest::newRow("no verdict") << int(SmartVerdict::None) << false << "Not Supported" << "#FF0000" << "";
    }
    void smartStatusLanguageChangeRetextsVerdict() {
        QFETCH(int, verdict);
        QFETCH(bool, passed);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        QFETCH(QString, graph);
        QWidget frame;
        SmartStatus page(&frame);
        // Set after the page is built, so the expected texts have to come from the language change
        // and cannot be left over from the constructor.
        ReportVerdict = SmartVerdict(verdict);
        SmartPassed = passed;
        ChangeLanguage(&page, LanguageEnglish);
        QCOMPARE(page.SmartResultLabel->text(), text);
        QVERIFY(page.SmartResultLabel->styleSheet().contains(colour));
        QCOMPARE(page.GraphLabel->text(), graph);
    }

    // A disk's serial, capacity and interface come from the disk: shown as written, never as markup.
    void identityValuesArePlainText_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");
        for (const char* page : {"SmartStatus", "DiskPartition"})
            for (const char* label : {"SerialNunValueLbl", "CapcityValLbl", "InterfaceValLbl"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(page, label))) << page << label;
        // DiskStatus has label names of its own, so it gets a separate loop. Together the loops
        // make 2 × 3 + 4 = 10 rows.
        for (const char* label : {"ModelNumValLbl", "SerialValLbl", "FrimvareVersValLbl", "InterFaceValLbl"})
            QTest::newRow(qPrintable(QStringLiteral("DiskStatus %1").arg(label))) << "DiskStatus" << label;
    }
    void identityValuesArePlainText() {
        QFETCH(QString, page);
        QFETCH(QString, label);
        QWidget frame;
        // The page classes are used only as QWidget here, because the label is found by name. The
        // frame is the parent and deletes whichever page was made.
        QWidget* shown = nullptr;
        if (page == QLatin1String("SmartStatus")) shown = new SmartStatus(&frame);
        else if (page == QLatin1String("DiskPartition")) shown = new DiskPartition(&frame);
        else shown = new DiskStatus(&frame);
        QVERIFY(ShowsMarkupLiterally(Label(shown, qPrintable(label))));
    }

    void diskPartitionHasItsWidgetsAndMembers() {
        QWidget frame;
        DiskPartition page(&frame);
        QCOMPARE(page.objectName(), QStringLiteral("m_pDiskPartitionWgt"));
        for (const char* name : {"SerialNunValueLbl", "SerialNumberLbl", "CapacityLbl", "CapcityValLbl", "InterfaceLbl",
                                 "InterfaceValLbl", "DitaledFrame", "DiskPartitionLbl", "TreeStringLbl"})
            QVERIFY2(Label(&page, name), name);
        // On this page the interface labels are created, so code may use the members, but they are
        // kept hidden.
        QVERIFY(page.InterfaceLbl->isHidden() && page.InterfaceValLbl->isHidden());
        QVERIFY(page.m_listSliceValues.isEmpty());
        QVERIFY(page.m_pDonutData && page.m_pDonutStyle && page.m_pDonutChart);
        QCOMPARE(page.m_pDonutData->Inset(), 20);
        QVERIFY(page.m_pDonutData->UsePalette());
        QVERIFY(page.m_pDonutStyle->ChartAtLeft());
        QCOMPARE(page.m_pDonutChart->minimumSize(), QSize(300, 143));
        QVERIFY(page.isAncestorOf(page.m_pDonutChart));
        QVERIFY(page.m_pRowsArea && page.m_pRowsArea->widget() == page.m_pRowsWidget);
        // A layout installed on a widget becomes that widget's child. A null parent therefore
        // means m_pRowsLayout is not installed on m_pRowsWidget.
        QVERIFY(page.m_pRowsLayout && !page.m_pRowsLayout->parent());
        QVERIFY(!page.m_pNoPartitionLabel);
        // The first index of m_pRowLabels is the kind of label, 0 to 8, and the second is the row,
        // 0 to 39, the same row index as in m_pRowFrame.
        QCOMPARE(int(std::size(page.m_pRowFrame)), 40);
        QCOMPARE(int(std::size(page.m_pRowLabels)), 9);
        QCOMPARE(int(std::size(page.m_pRowLabels[0])), 40);
        QCOMPARE(page.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(page.DiskPartitionLbl->text(), QStringLiteral("Disk Partition"));
        QCOMPARE(page.TreeStringLbl->text(), QStringLiteral("Partition Details"));
    }

    void diskPartitionRowsAreOneSet_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("EN") << int(LanguageEnglish);
        QTest::newRow("JA") << int(LanguageJapanese);
    }
    // Both languages expect the same sizes, so here only the scale matters: 450 × 1.25 = 562.5
    // gives 562 and 96 × 1.25 gives 120. The serial value stays 25 high at this scale, whereas the
    // SMART page scales it to 31.
    void diskPartitionRowsAreOneSet() {
        QFETCH(int, language);
        gApp.UiScale = 1.25f;
        QWidget frame;
        DiskPartition page(&frame);
        ChangeLanguage(&page, language);
        QCOMPARE(page.DitaledFrame->size(), QSize(562, 120));
        QCOMPARE(page.DiskPartitionLbl->height(), 31);
        QCOMPARE(page.TreeStringLbl->height(), 50);
        QCOMPARE(page.SerialNunValueLbl->height(), 25);
    }

    // More rows than slots: every row is built and shown, the arrays keep the first 40 (a write
    // past m_pRowFrame's end would land in the label arrays behind it).
    void rowsBeyondTheSlots() {
        QWidget frame;
        DiskPartition page(&frame);
        PartitionRows rows;
        // Slots run from 0 to 40, so the last row names the first index that m_pRowFrame does not
        // have.
        for (int i = 0; i < 41; ++i) {
            PartitionRowTexts row;
            row.Name = QStringLiteral("C: (NTFS)");
            row.Slot = i;
            rows.Rows.append(row);
            rows.Slices.append(1000);
        }
        rows.RowCount = 41;
        QList<QWidget*> frames, items;
        int count = 0;
        // The two lists and the count are filled in by the call. The same ones must go into the
        // next call, which removes the widgets built by this one.
        ShowPartitionRows(&page, rows, {frames, items, count});
        QCOMPARE(frames.size(), 41);
        QCOMPARE(count, 41);
        // The arrays are checked at their far corner, row 39 and label kind 8. The forty-first
        // frame can be reached only through the frames list.
        QVERIFY(page.m_pRowFrame[39] == frames[39]);
        QVERIFY(page.m_pRowLabels[0][0] && page.m_pRowLabels[0][0]->parent() == frames[0]);
        QVERIFY(page.m_pRowLabels[8][39] && page.m_pRowLabels[8][39]->parent() == frames[39]);
        // Each row takes 300 pixels at scale 1, and the height counts all 41 rows, not just the 40
        // that have a slot.
        QCOMPARE(page.m_pRowsWidget->minimumHeight(), 41 * 300);
        // An empty set takes everything down again: the frame list is emptied and the slots go
        // back to null, so no pointer to a deleted row remains. The placeholder label is then the
        // single entry in items.
        ShowPartitionRows(&page, PartitionRows(), {frames, items, count});
        QCOMPARE(frames.size(), 0);
        QVERIFY(!page.m_pRowFrame[0] && !page.m_pRowLabels[0][0]);
        QCOMPARE(items.size(), 1);
        QVERIFY(page.m_pNoPartitionLabel == items[0]);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(ViewPagesTest)
#include "tst_pages.moc"
