// The Disk Status page: its per-language layout at the display scale, and the gauges that the
// health and performance derivations write.
#include "app/GlobalApp.h"
#include "disk/Health.h"
#include "tests/support/ReportLists.h"
#include "ui/UiScale.h"
#include "views/DiskStatus.h"
#include "views/HealthGauges.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QtTest>

#ifdef VK_HAVE_RESOURCES
// Builds real Disk Status pages and checks label sizes, gauge pictures and gauge texts. The page
// and the derivations read globals: gApp for scale, language and disk kind, and SmartPassed,
// ReportVerdict and the attribute list for the report. A test therefore sets these first, then
// constructs the page or calls CalculateDiskHealth or CalculateDiskPerformance, and finally reads
// the labels and the stored results. The globals outlive a test, so a new one should set what it
// depends on.
void VkInitResources();
#endif

namespace {
// The languages are separate flags, so all are cleared first; otherwise German could stay set
// beside English.
void SelectLanguage(bool german) {
    gApp.UiLanguage = UiLanguageFlags();
    if (german)
        gApp.UiLanguage.German = true;
    else
        gApp.UiLanguage.English = true;
}

// Reads the path stored on the label as a dynamic property, so pictures can be compared by name. A
// label without the property gives an empty text.
QString Picture(QLabel* gauge) { return gauge->property("picturePath").toString(); }
}  // namespace

class DiskStatusTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other tests, so the resources are registered before a page looks for
    // its pictures.
    void initTestCase() {
#ifdef VK_HAVE_RESOURCES
        VkInitResources();
#endif
    }

    void gaugePicturesPerTier_data() {
        QTest::addColumn<int>("health");
        QTest::addColumn<QString>("file");
        // The limits are inclusive on the middle picture: 65 to 75 is average, 76 is already good
        // and 64 already poor.
        QTest::newRow("76") << 76 << "img_Health.png";
        QTest::newRow("75") << 75 << "img_HealthAverage.png";
        QTest::newRow("65") << 65 << "img_HealthAverage.png";
        QTest::newRow("64") << 64 << "img_HealthHigh.png";
        QTest::newRow("0") << 0 << "img_HealthHigh.png";
    }
    void gaugePicturesPerTier() {
        QFETCH(int, health);
        QFETCH(QString, file);
        // The 96-DPI set lies directly under the images folder; the other two have a folder named
        // after the tier.
        QCOMPARE(HealthPicturePath(health, QStringLiteral("96-DPI")), ":/images/" + file);
        QCOMPARE(HealthPicturePath(health, QStringLiteral("120-DPI")), ":/images/Resources/120-DPI/" + file);
        QCOMPARE(HealthPicturePath(health, QStringLiteral("144-DPI")), ":/images/Resources/144-DPI/" + file);
        // A scale without an image set has an empty tier, and this gives an empty path and not a
        // path to a missing file.
        QCOMPARE(HealthPicturePath(health, QString()), QString());
    }

    void performanceAndTemperaturePictures() {
        QCOMPARE(PerformancePicturePath(100, QStringLiteral("96-DPI")), QStringLiteral(":/images/img_Performance.png"));
        QCOMPARE(PerformancePicturePath(50, QStringLiteral("144-DPI")),
                 QStringLiteral(":/images/Resources/144-DPI/img_PerformanceHigh.png"));
        // Temperature runs the other way from health: up to 49 is the normal picture, 50 to 65 the
        // middle one, and from 66 the hot one.
        QCOMPARE(TemperaturePicturePath(49, QStringLiteral("96-DPI")), QStringLiteral(":/images/img_temprature.png"));
        QCOMPARE(TemperaturePicturePath(50, QStringLiteral("120-DPI")),
                 QStringLiteral(":/images/Resources/120-DPI/img_temAverage.png"));
        QCOMPARE(TemperaturePicturePath(65, QStringLiteral("120-DPI")),
                 QStringLiteral(":/images/Resources/120-DPI/img_temAverage.png"));
        QCOMPARE(TemperaturePicturePath(66, QStringLiteral("144-DPI")),
                 QStringLiteral(":/images/Resources/144-DPI/img_HighTemp96.png"));
    }

    void layoutAtScaleAndLanguage() {
        SelectLanguage(false);
        // Scale and language must be set before the page is constructed, because its first layout
        // already uses them.
        gApp.UiScale = 1.0f;
        DiskStatus page;
        QCOMPARE(page.HelthLable->size(), QSize(218, 96));
        QCOMPARE(page.DiskLifeString->size(), QSize(120, 20));
        QCOMPARE(page.detailedLbl->height(), 32);
        QCOMPARE(Picture(page.HelthLable), QStringLiteral(":/images/img_Health.png"));

        SelectLanguage(true);
        gApp.UiScale = 1.25f;
        // Changing the globals does not move an existing page; the layout has to be applied again.
        page.ApplyLayout();
        // 218 x 1.25 = 272.5, cut to 272; 96 x 1.25 is exactly 120.
        QCOMPARE(page.HelthLable->size(), QSize(272, 120));
        QCOMPARE(page.DiskLifeString->size(), QSize(231, 25));  // 185 x 1.25 = 231.25
        QCOMPARE(page.m_pPerformanceCaption->height(), 31);    // 25 x 1.25
        QCOMPARE(page.PowerOnTimeString->size(), QSize(162, 25));
        // Rewritten, not accumulated.
        page.ApplyLayout();
        // Scaling the current size instead of the base size would give 231 x 1.25 = 288 here.
        QCOMPARE(page.DiskLifeString->size(), QSize(231, 25));
        SelectLanguage(false);
    }

    void healthGaugeWriting() {
        SelectLanguage(false);
        gApp.UiScale = 1.25f;
        DiskStatus page;
        // `passed` and `verdict` are separate because they can disagree. `stored` is the number
        // kept in DiskHealthPercent and `text` what the label shows; for an unsupported report
        // these are 100 and "Not Supported".
        struct Case {
            bool passed;
            SmartVerdict verdict;
            std::vector<ReportRow> rows;
            int stored;
            const char* text;
            const char* picture;
        };
        // 35 reallocated sectors store 100 - 35 = 65, but 71 store 30 and not 29. The order
        // matters at the end: the last row leaves the poor picture on the gauge, which the check
        // after the loop relies on.
        const std::vector<Case> cases = {
            {true, SmartVerdict::Passed, {{"Reallocated_Sector_Ct", "0"}}, 100, "100%", "img_Health.png"},
            {true, SmartVerdict::Passed, {{"Reallocated_Sector_Ct", "35"}}, 65, "65%", "img_HealthAverage.png"},
            {true, SmartVerdict::Passed, {{"Reallocated_Sector_Ct", "71"}}, 30, "30%", "img_HealthHigh.png"},
            {false, SmartVerdict::None, {{"Reallocated_Sector_Ct", "71"}}, 100, "Not Supported", "img_Health.png"},
            // The page marks a report passed when it gave a temperature; a FAILED verdict still shows.
            {true, SmartVerdict::Failed, {{"Reallocated_Sector_Ct", "0"}}, 0, "Failed", "img_HealthHigh.png"},
            {false, SmartVerdict::Failed, {{"Reallocated_Sector_Ct", "0"}}, 0, "Failed", "img_HealthHigh.png"},
        };
        for (const Case& c : cases) {
            // All inputs are set again in each round, as the page and the globals carry over from
            // the round before.
            gApp.IsNvmeDisk = false;
            SmartPassed = c.passed;
            ReportVerdict = c.verdict;
            SetAtaRows(c.rows);
            CalculateDiskHealth(&page);
            QCOMPARE(DiskHealthPercent, c.stored);
            QCOMPARE(page.m_pHealthValue->text(), QString::fromLatin1(c.text));
            QCOMPARE(Picture(page.HelthLable), ":/images/Resources/120-DPI/" + QString::fromLatin1(c.picture));
        }
        QCOMPARE(page.m_pHealthCaption->text(), QStringLiteral("Health"));
        QCOMPARE(page.m_pHealthValue->font().pointSize(), 15);
        QVERIFY(page.m_pHealthValue->font().italic());

        // Outside the three tiers the picture stays as it was.
        gApp.UiScale = 1.1f;
        // These inputs mean full health, so the picture would change if scale 1.1 had an image
        // set.
        SmartPassed = true;
        ReportVerdict = SmartVerdict::Passed;
        SetAtaRows({{"Reallocated_Sector_Ct", "0"}});
        CalculateDiskHealth(&page);
        // Still the picture and folder from the last case at scale 1.25.
        QCOMPARE(Picture(page.HelthLable), QStringLiteral(":/images/Resources/120-DPI/img_HealthHigh.png"));
    }

    void performanceGaugeWriting() {
        gApp.UiScale = 1.5f;
        DiskStatus page;
        gApp.IsNvmeDisk = false;
        SmartPassed = true;
        ReportVerdict = SmartVerdict::Passed;
        // This ATA version yields the 50 percent expected below.
        ReportAtaVersion = QStringLiteral("ATA2");
        CalculateDiskPerformance(&page);
        QCOMPARE(DiskPerformancePercent, 50);
        QCOMPARE(DiskPerformanceText, QStringLiteral("50%"));
        QCOMPARE(page.m_pPerformanceValue->text(), QStringLiteral("50%"));
        QCOMPARE(Picture(page.PerformanceLbl), QStringLiteral(":/images/Resources/144-DPI/img_PerformanceHigh.png"));
        SmartPassed = false;
        CalculateDiskPerformance(&page);
        // The stored text goes back to 100% while the label says Not Supported, so the stored
        // value cannot tell whether the disk is supported.
        QCOMPARE(DiskPerformanceText, QStringLiteral("100%"));
        QCOMPARE(page.m_pPerformanceValue->text(), QStringLiteral("Not Supported"));
        QCOMPARE(Picture(page.PerformanceLbl), QStringLiteral(":/images/Resources/144-DPI/img_Performance.png"));
    }

    void languageChangeKeepsGaugesAndVerdict() {
        gApp.UiScale = 1.0f;
        DiskStatus page;
        // A plain pixmap stands in for a drawn gauge; the language change must not clear it.
        page.HelthLable->setPixmap(QPixmap(8, 8));
        SmartPassed = true;
        ReportVerdict = SmartVerdict::Failed;
        // A placeholder, to prove that the event rewrites the text.
        page.m_pHealthValue->setText(QStringLiteral("x"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers before it returns, so the labels can be checked at once and the event
        // may live on the stack.
        QApplication::sendEvent(&page, &change);
        QVERIFY(!page.HelthLable->pixmap(Qt::ReturnByValue).isNull());
        // The verdict text is worked out again from ReportVerdict, although SmartPassed is true.
        QCOMPARE(page.m_pHealthValue->text(), QStringLiteral("Failed"));
        QCOMPARE(page.m_pHealthCaption->text(), QStringLiteral("Health"));
        QCOMPARE(page.detailedLbl->text(), QStringLiteral("Disk Details"));

        // A report that did not pass: the three values fall back to "Not Supported".
        SmartPassed = false;
        ReportVerdict = SmartVerdict::None;
        // A value from an earlier disk, which the change has to replace.
        page.m_pPerformanceValue->setText(QStringLiteral("100%"));
        QApplication::sendEvent(&page, &change);
        for (QLabel* value : {page.m_pHealthValue, page.m_pPerformanceValue, page.m_pTemperatureValue})
            QCOMPARE(value->text(), QStringLiteral("Not Supported"));
    }
};

// Widgets and pixmaps need a full QApplication, which this main creates.
QTEST_MAIN(DiskStatusTest)
#include "tst_diskstatus.moc"
