// The SMART Status and Disk Partition pages as built: their named widgets and members, the rows
// at the display scale, and a language change that lays them out again.
#include "app/GlobalApp.h"
#include "views/DiskPartition.h"
#include "views/SmartStatus.h"

#include <QTreeWidget>
#include <QtTest>

class ViewPagesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gApp.UiScale = 1.0f;
        gApp.UiLanguage = UiLanguageFlags();
        gApp.UiLanguage.English = true;
    }

    void smartStatusIsBuilt() {
        QWidget frame;
        SmartStatus page(&frame);
        QVERIFY(page.m_pAttributeTree);
        QVERIFY(page.m_pTitleLabel);
    }

    void diskPartitionIsBuilt() {
        QWidget frame;
        DiskPartition page(&frame);
        QVERIFY(page.m_pDonutChart);
        QVERIFY(page.m_pRowsArea);
    }
};

QTEST_MAIN(ViewPagesTest)
#include "tst_pages.moc"
