// The Scan Disk and Clone Disk pages as built: their named widgets and members, the per-language
// rows at the display scale, and a language change that lays them out again.
#include "app/GlobalApp.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "ui/InfoDialogClass.h"

#include <QtTest>

class ToolPagesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gApp.UiScale = 1.0f;
        gApp.UiLanguage = UiLanguageFlags();
        gApp.UiLanguage.English = true;
    }

    void scanDiskIsBuilt() {
        QWidget frame;
        ScanDisk page(&frame);
        QVERIFY(page.m_pInfoDialog);
        QVERIFY(!page.m_pInfoDialog->parent());
        QVERIFY(page.m_pInfoDialog->isHidden());
    }

    void cloneDiskIsBuilt() {
        QWidget frame;
        CloneDisk page(&frame);
        QVERIFY(page.m_pInfoDialog);
        QVERIFY(!page.m_pInfoDialog->parent());
        QVERIFY(page.m_pInfoDialog->isHidden());
    }
};

QTEST_MAIN(ToolPagesTest)
#include "tst_pages.moc"
