// The dialogs under the real translators of the program folder: texts and layouts follow a switch.
#include "UiTestSupport.h"

#include "ui/CloseWgt.h"
#include "ui/ConfarmetionClass.h"
#include "ui/DestinitionWarning.h"
#include "ui/InfoDialogClass.h"
#include "ui/Languages.h"
#include "ui/QRoundProgressBar.h"
#include "ui/ScanSwitchClass.h"
#include "ui/SmallMessageDlg.h"
#include "ui/SmartWarning.h"

#include <QtTest>

namespace {
class Gauge : public QRoundProgressBar {
public:
    QString Text() const { return formatValueText(value()); }
};

void Switch(int type) {
    SetUiLanguage(type);
    InstallLanguage(type);
    QCoreApplication::sendPostedEvents();
}
}  // namespace

class DialogLanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        gApp.UiScale = 1.0f;
        SetUiLanguage(LanguageEnglish);
        LoadLanguageTranslators();
        QVERIFY2(!ProgramTranslator(LanguageGerman).isEmpty(), "the build lays the translations into the program folder");
    }

    void textsAndLayoutsFollowTheSwitch() {
        Switch(LanguageEnglish);
        CloseWgt exit;
        ConfarmetionClass stop;
        DestinitionWarning destination;
        SmartWarning smart;
        SmallMessageDlg box;
        Gauge gauge;
        stop.HeaderLabel->setText(QStringLiteral("Stop"));
        QCOMPARE(exit.HeaderLabel->text(), QStringLiteral("Exit"));
        QCOMPARE(destination.size(), QSize(400, 140));

        Switch(LanguageGerman);
        QCOMPARE(exit.HeaderLabel->text(), QStringLiteral("Beenden"));
        QCOMPARE(exit.YesButton->text(), QStringLiteral("Ja"));
        QCOMPARE(destination.size(), QSize(420, 150));
        QCOMPARE(destination.WarningTxtLbl->text(), QStringLiteral("Zieldatenträger auswählen."));
        QCOMPARE(smart.DontShowButton->text(), QStringLiteral("Nicht mehr anzeigen"));
        QCOMPARE(smart.WarningLbl->text(), QStringLiteral("Warnung"));
        QCOMPARE(box.CaptionLabel()->text(), QStringLiteral("Aktualisierung"));
        QCOMPARE(box.OkButton->text(), QStringLiteral("OK"));
        QCOMPARE(gauge.Text(), QStringLiteral("25.0%\nAbgeschlossen"));
        QVERIFY(stop.HeaderLabel->text().isEmpty());  // the owner sets it again before showing

        Switch(LanguageJapanese);
        QCOMPARE(exit.label->text(), QStringLiteral("終了してもよろしいですか？"));
        QCOMPARE(destination.size(), QSize(400, 140));
        QCOMPARE(smart.WarningLbl->geometry(), QRect(117, 100, 68, 61));

        Switch(LanguageEnglish);
        QCOMPARE(exit.HeaderLabel->text(), QStringLiteral("Exit"));
        QCOMPARE(smart.WarningLbl->text(), QStringLiteral("Warning"));
    }

    // Line 2 takes 9 points when the panel is built in Hindi; a later switch keeps the size.
    void hindiSecondLine() {
        Switch(LanguageHindi);
        ScanSwitchClass builtInHindi;
        InfoDialogClass infoInHindi;
        QCOMPARE(builtInHindi.label->font().pointSize(), 9);
        QCOMPARE(infoInHindi.label_2->font().pointSize(), 9);
        QCOMPARE(builtInHindi.HeaderLabel->text(), QStringLiteral("डिस्क स्कैन करें"));
        Switch(LanguageEnglish);
        ScanSwitchClass builtInEnglish;
        Switch(LanguageHindi);
        QCOMPARE(builtInEnglish.label->font().pointSize(), 8);
        QCOMPARE(builtInEnglish.label->geometry(), QRect(90, 77, 311, 22));
        Switch(LanguageEnglish);
    }
};

QTEST_MAIN(DialogLanguagesTest)
#include "tst_DialogLanguages.moc"
