/*
 * Checks the size, child geometry, pictures, texts and key handling of ten dialogs against fixed
 * expected values. A test sets the shared scale and language first and then builds the dialog,
 * because the layout is worked out in construction from both. A change of language on a living
 * dialog is played by setting the language and sending it a LanguageChange event by hand. The
 * language goes back to English before every test, but the scale does not, so each test that
 * builds a dialog sets its own.
 */
#include "UiTestSupport.h"

#include "ui/CloneWarning.h"
#include "ui/CloseWgt.h"
#include "ui/ConfarmetionClass.h"
#include "ui/DestinitionWarning.h"
#include "ui/InfoDialogClass.h"
#include "ui/ReusedDialog.h"
#include "ui/ScanSwitchClass.h"
#include "ui/SelfTestNotSupported.h"
#include "ui/ShutDownWarning.h"
#include "ui/SmallMessageDlg.h"
#include "ui/SmartWarning.h"

#include <QApplication>
#include <QtTest>

#include <memory>

using namespace layout;

namespace {
// Builds one dialog of the family by name.
std::unique_ptr<QWidget> Make(const QString& name) {
    if (name == "CloseWgt") return std::make_unique<CloseWgt>();
    if (name == "ConfarmetionClass") return std::make_unique<ConfarmetionClass>();
    if (name == "ScanSwitchClass") return std::make_unique<ScanSwitchClass>();
    if (name == "InfoDialogClass") return std::make_unique<InfoDialogClass>();
    if (name == "CloneWarning") return std::make_unique<CloneWarning>();
    if (name == "DestinitionWarning") return std::make_unique<DestinitionWarning>();
    if (name == "SelfTestNotSupported") return std::make_unique<SelfTestNotSupported>();
    if (name == "ShutDownWarning") return std::make_unique<ShutDownWarning>();
    if (name == "SmartWarning") return std::make_unique<SmartWarning>();
    // Any name not listed above ends here, so a misspelt name in a table gives the message box and
    // not a null pointer.
    return std::make_unique<SmallMessageDlg>();
}

// Applies the layout of `w`, one of the family, again.
template <typename... Dialogs>
void Relayout(QWidget* w) {
    (void)std::initializer_list<int>{(dynamic_cast<Dialogs*>(w) ? (static_cast<Dialogs*>(w)->ApplyLayout(), 0) : 0)...};
}

// Looks the child up by object name. The name must exist in the dialog, since the result is used
// without a check.
QRect Geo(QWidget* w, const char* child) { return w->findChild<QWidget*>(child)->geometry(); }
}  // namespace

// The data-driven tests name their dialogs as text and build them through Make(); the others
// construct the class they need directly.
class DialogGeometryTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so a language chosen in one cannot leak into the
    // next.
    void init() { SetLanguage(EN); }

    void windowSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("expected");
        // The scaled sizes are written out and not computed, because fractions are cut: 321 × 1.25
        // = 401.25 gives 401, 191 × 1.25 = 238.75 gives 238, and 397 × 1.5 = 595.5 gives 595.
        const struct { const char* name; QSize at1, at125, at15; } rows[] = {
            {"CloseWgt", {400, 140}, {500, 175}, {600, 210}},
            {"ConfarmetionClass", {400, 140}, {500, 175}, {600, 210}},
            {"ScanSwitchClass", {400, 140}, {500, 175}, {600, 210}},
            {"InfoDialogClass", {400, 140}, {500, 175}, {600, 210}},
            {"CloneWarning", {636, 321}, {795, 401}, {954, 481}},
            {"DestinitionWarning", {400, 140}, {500, 175}, {600, 210}},
            {"SelfTestNotSupported", {400, 140}, {500, 175}, {600, 210}},
            {"ShutDownWarning", {680, 321}, {850, 401}, {1020, 481}},
            {"SmartWarning", {636, 321}, {795, 401}, {954, 481}},
            {"SmallMessageDlg", {397, 191}, {496, 238}, {595, 286}},
        };
        for (const auto& r : rows) {
            QTest::addRow("%s@1", r.name) << r.name << 1.0f << r.at1;
            QTest::addRow("%s@1.25", r.name) << r.name << 1.25f << r.at125;
            QTest::addRow("%s@1.5", r.name) << r.name << 1.5f << r.at15;
        }
    }
    void windowSizes() {
        QFETCH(QString, name);
        QFETCH(float, scale);
        QFETCH(QSize, expected);
        // Has to come before Make(), because the dialog reads the scale while it is being built.
        gApp.UiScale = scale;
        auto w = Make(name);
        QCOMPARE(w->size(), expected);
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(w->minimumSize(), expected);
        QCOMPARE(w->maximumSize(), expected);
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    }

    // The destination warning widens for six languages; a language change re-lays it.
    void destinationWarningByLanguage() {
        gApp.UiScale = 1.0f;
        // The two lists together cover eleven languages; one that moves between the wide and the
        // narrow layout has to move between them too.
        const Lang wide[] = {DE, FR, IT, ES, DU, BR};
        const Lang narrow[] = {EN, JA, CN, KO, HI};
        for (Lang l : wide) {
            SetLanguage(l);
            DestinitionWarning d;
            QCOMPARE(d.size(), QSize(420, 150));
            QCOMPARE(Geo(&d, "CloseButton"), QRect(326, 112, 80, 26));
            QCOMPARE(Geo(&d, "WarningTxtLbl_2"), QRect(86, 77, 337, 30));
        }
        for (Lang l : narrow) {
            SetLanguage(l);
            DestinitionWarning d;
            QCOMPARE(d.size(), QSize(400, 140));
            // Among the narrow languages, Hindi alone gets a taller second line, 25 pixels against
            // 20.
            QCOMPARE(Geo(&d, "WarningTxtLbl_2").height(), l == HI ? 25 : 20);
        }
        SetLanguage(EN);
        DestinitionWarning d;
        // Changing the language does not touch the existing dialog by itself; it is laid out again
        // when the event below arrives. No translator is installed here, so the event has to be
        // sent by hand.
        SetLanguage(FR);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&d, &change);
        QCOMPARE(d.size(), QSize(420, 150));
        QCoreApplication::sendEvent(&d, &change);  // applied twice: same geometry
        QCOMPARE(d.size(), QSize(420, 150));
    }

    // Per-language rows of the panels and warnings, at 1 and scaled.
    void languageRows_data() {
        QTest::addColumn<QString>("name");
        // The language travels as an int and is cast back in the test. It holds the single bit of
        // the Lang value, not the index of the language.
        QTest::addColumn<int>("lang");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("stop EN line1") << "ConfarmetionClass" << int(EN) << 1.0f << "InfoLbl" << QRect(86, 36, 311, 37);
        // Hindi has a row of its own here: the same line starts 6 pixels further left than in
        // English and is narrower and taller.
        QTest::newRow("stop HI line1") << "ConfarmetionClass" << int(HI) << 1.0f << "InfoLbl" << QRect(80, 36, 290, 40);
        QTest::newRow("stop ES line2") << "ConfarmetionClass" << int(ES) << 1.0f << "label" << QRect(80, 77, 317, 20);
        QTest::newRow("stop picture@1.5") << "ConfarmetionClass" << int(EN) << 1.5f << "label_2" << QRect(12, 51, 100, 100);
        QTest::newRow("switch JA line1") << "ScanSwitchClass" << int(JA) << 1.0f << "InfoLbl" << QRect(90, 42, 311, 40);
        QTest::newRow("switch HI line2") << "ScanSwitchClass" << int(HI) << 1.0f << "label" << QRect(90, 77, 311, 22);
        QTest::newRow("info HI ok") << "InfoDialogClass" << int(HI) << 1.0f << "OkButton" << QRect(309, 105, 80, 26);
        // The button's 100 by 32 is the 80 by 26 of the row above times 1.25, with 32.5 cut to 32.
        QTest::newRow("info DE ok@1.25") << "InfoDialogClass" << int(DE) << 1.25f << "OkButton" << QRect(383, 128, 100, 32);
        QTest::newRow("clone DU text") << "CloneWarning" << int(DU) << 1.0f << "WarningTxtLbl" << QRect(155, 160, 456, 85);
        QTest::newRow("clone FR warning@1.25") << "CloneWarning" << int(FR) << 1.25f << "WarningLbl" << QRect(193, 66, 268, 62);
        // 360 + 300 = 660 stays within the 680 of this dialog, which is wider than the other
        // warnings.
        QTest::newRow("shutdown FR text") << "ShutDownWarning" << int(FR) << 1.0f << "WarningTxtLbl" << QRect(360, 100, 300, 61);
        QTest::newRow("smart CN dont-show") << "SmartWarning" << int(CN) << 1.0f << "DontShowButton" << QRect(8, 280, 150, 32);
        QTest::newRow("smart KO text@1.5") << "SmartWarning" << int(KO) << 1.5f << "WarningTxtLbl" << QRect(294, 150, 550, 75);
        QTest::newRow("small text@1.25") << "SmallMessageDlg" << int(EN) << 1.25f << "textEdit" << QRect(111, 50, 376, 125);
    }
    // Builds the dialog in the row's scale and language, empties its labels, applies the layout a
    // second time and then compares one child.
    void languageRows() {
        QFETCH(QString, name);
        QFETCH(int, lang);
        QFETCH(float, scale);
        QFETCH(QString, child);
        QFETCH(QRect, expected);
        gApp.UiScale = scale;
        SetLanguage(Lang(lang));
        auto w = Make(name);
        // The table itself: without texts nothing is fitted (this program's English texts may not
        // fit another language's boxes, where the texts fit in the language's own).
        for (QLabel* label : w->findChildren<QLabel*>()) label->clear();
        // Each listed type is tried with a dynamic_cast, and ApplyLayout() runs on the one that
        // matches. A dialog class missing from this list would keep the geometry it was built
        // with, fitted to its texts.
        Relayout<CloseWgt, ConfarmetionClass, ScanSwitchClass, InfoDialogClass, CloneWarning, DestinitionWarning,
                 SelfTestNotSupported, ShutDownWarning, SmartWarning, SmallMessageDlg>(w.get());
        QCOMPARE(w->findChild<QWidget*>(child)->geometry(), expected);
    }

    // Pictures and faces by image tier; without a tier only the caption colours remain.
    void imageTiers() {
        // Goes through three scales: 1.25 takes the 120-DPI pictures, 1 the 96-DPI ones, and 0.75
        // lies below the lowest tier and has none. The inner blocks destroy the dialogs of one
        // scale before the next is set.
        gApp.UiScale = 1.25f;
        {
            CloseWgt panel;
            QVERIFY(panel.YesButton->styleSheet().contains(":/images/Resources/120-DPI/img_BigButtonActive.png"));
            DestinitionWarning d;
            // Only the start is compared, because the caption colour follows the picture rule in
            // the same style sheet.
            QVERIFY(d.CloseButton->styleSheet().startsWith("QPushButton{border-image: url(:/images/Resources/120-DPI/img_BigButton.png)}"));
        }
        gApp.UiScale = 1.0f;
        {
            CloneWarning c;
            // At scale 1 the dialogs use different folders: this one the 96-DPI folder, the
            // information panel below the plain images folder.
            QVERIFY(c.StartButton->styleSheet().startsWith(
                "QPushButton{border-image: url(:/images/Resources/96-DPI/img_ButtonActive.png);width: 75px; height:32px}"));
            InfoDialogClass info;
            QVERIFY(info.OkButton->styleSheet().startsWith("QPushButton{border-image: url(:/images/img_BigButton.png)}"));
        }
        gApp.UiScale = 0.75f;
        {
            CloneWarning c;
            // With no picture the first part of the style sheet is empty, and what remains is the
            // joining space and the colour rule. The comparison is exact, so a change in spacing
            // fails here.
            QCOMPARE(c.StartButton->styleSheet(), QStringLiteral(" QPushButton {color : #ffffff;}"));
            // This button has no colour rule either, so the space is all that is left.
            QCOMPARE(c.CancelButton->styleSheet(), QStringLiteral(" "));
            // Returned by value, a missing picture is a null pixmap and needs no pointer check.
            QVERIFY(c.ImageLbl->pixmap(Qt::ReturnByValue).isNull());
            SelfTestNotSupported s;
            QCOMPARE(s.CloseButton->styleSheet(), QStringLiteral(" QPushButton {color : #000000;}"));
            ConfarmetionClass stop;
            QCOMPARE(stop.YesButton->styleSheet(), QStringLiteral(" QPushButton {color : #000000;}"));
            QVERIFY(stop.label_2->pixmap(Qt::ReturnByValue).isNull());
            SmallMessageDlg box;
            // The message box differs from the others: its button has no style sheet at all, not
            // even the space.
            QVERIFY(box.OkButton->styleSheet().isEmpty());
        }
    }

    // The warnings snap the scale again: a value between tiers moves up, snapped values stay.
    void resnap() {
        // Building the dialog changes the shared scale itself. 1.1 goes up to 1.25 and 1.3 to 1.5,
        // while 0.9 below the tiers and 2.0 above them stay as they are.
        const struct { float before, after; } rows[] = {{1.1f, 1.25f}, {1.3f, 1.5f}, {1.0f, 1.0f}, {1.25f, 1.25f}, {0.9f, 0.9f}, {2.0f, 2.0f}};
        for (const auto& r : rows) {
            gApp.UiScale = r.before;
            SelfTestNotSupported s;
            QCOMPARE(gApp.UiScale, r.after);
        }
    }

    // Texts that panels set themselves follow a language change; owner-set texts are cleared.
    void languageChangeTexts() {
        gApp.UiScale = 1.0f;
        CloseWgt exit;
        ConfarmetionClass stop;
        CloneWarning clone;
        // These stand for the texts an owner fills in after construction, which the dialog cannot
        // translate by itself.
        stop.HeaderLabel->setText("Stop Scan");
        stop.InfoLbl->setText("line");
        clone.SourceNameLbl->setText("Source: disk");
        QCOMPARE(exit.HeaderLabel->text(), QStringLiteral("Exit"));
        QEvent change(QEvent::LanguageChange);
        // The casts give the braced list a single element type for the three classes.
        for (QWidget* w : {static_cast<QWidget*>(&exit), static_cast<QWidget*>(&stop), static_cast<QWidget*>(&clone)})
            QCoreApplication::sendEvent(w, &change);
        QCOMPARE(exit.label->text(), QStringLiteral("Are you sure you want to exit?"));
        // Cleared and not kept, so an owner has to set its texts again after a change of language,
        // or the panel shows empty lines.
        QVERIFY(stop.HeaderLabel->text().isEmpty());
        QVERIFY(stop.InfoLbl->text().isEmpty());
        QVERIFY(clone.SourceNameLbl->text().isEmpty());
        QCOMPARE(clone.WarningLbl->text(), QStringLiteral("Warning"));
    }

    // A drive's model or serial is shown as it stands, never as markup or a link.
    void diskNamesArePlainText() {
        gApp.UiScale = 1.0f;
        CloneWarning clone;
        SmartWarning warning;
        // Covers the three labels that take a drive's name from outside the program.
        for (QLabel* label : {clone.SourceNameLbl, clone.DestinationNameLbl, warning.MediaNameLbl}) {
            label->setText("<a href=\"file:///etc\">X</a>");
            // With the default format, Qt would guess from the tags that this is rich text and
            // show a link. Plain text has to be set explicitly for the tags to appear as written.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->openExternalLinks());
        }
    }

    // The big warning word is never clipped, whatever font stands in for the design font.
    void warningWordFits() {
        // Tried at two scales, since box and font grow separately and rounding may differ between
        // them.
        for (float scale : {1.0f, 1.5f}) {
            gApp.UiScale = scale;
            CloneWarning clone;
            ShutDownWarning shutDown;
            SmartWarning smart;
            for (QLabel* word : {clone.WarningLbl, shutDown.WarningLbl, smart.WarningLbl}) {
                // Measures the word in the font the label really ended up with, so a wider
                // substitute font has to be shrunk until the word fits the box.
                QVERIFY(word->fontMetrics().horizontalAdvance(word->text()) <= word->width());
                // Shrinking stops at 6 points. A font sized in pixels would report -1 and fail
                // here too.
                QVERIFY(word->font().pointSize() >= 6);
            }
        }
    }

    // A label that the table places past the right border wraps inside the dialog.
    void labelsStayInside() {
        gApp.UiScale = 1.0f;
        SetLanguage(FR);
        SmartWarning smart;
        // 356 + 300 = 656 reaches past the 636 of the dialog. The box keeps this place, and only
        // the area for the text inside it is narrowed.
        QCOMPARE(smart.WarningTxtLbl->geometry(), QRect(356, 100, 300, 61));
        // contentsRect() is relative to the label, so it is moved by the label's position to
        // compare it with the dialog.
        const QRect text = smart.WarningTxtLbl->contentsRect().translated(smart.WarningTxtLbl->pos());
        // right() is the last pixel column inside the rectangle. With a width of 636 it must be
        // below 635, which keeps the text off the border column.
        QVERIFY(text.right() < smart.width() - 1);
        SetLanguage(EN);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&smart, &change);
        // The margin added for French must be gone again, or the English text would wrap too
        // early.
        QCOMPARE(smart.WarningTxtLbl->contentsMargins(), QMargins());
    }

    // The panels take their scaled size after their layout: their labels, all inside at the
    // design size, keep their whole width at every scale (header centred, question unclipped).
    void panelLabelsKeepTheirWidth_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("scale");
        // Four panels at three scales make twelve rows.
        for (const char* name : {"CloseWgt", "ConfarmetionClass", "ScanSwitchClass", "InfoDialogClass"})
            for (float scale : {1.0f, 1.25f, 1.5f}) QTest::addRow("%s@%g", name, double(scale)) << name << scale;
    }
    void panelLabelsKeepTheirWidth() {
        QFETCH(QString, name);
        QFETCH(float, scale);
        gApp.UiScale = scale;
        auto w = Make(name);
        // A contents width equal to the full width means that no margin was added. Only direct
        // children are checked, not labels nested inside other widgets.
        for (QLabel* label : w->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            QCOMPARE(label->contentsRect().width(), label->width());
        QLabel* header = w->findChild<QLabel*>("HeaderLabel");
        // QRect::center() works on inclusive edges: at width 400 it gives (0 + 399) / 2 = 199, one
        // less than half. An odd width such as 397 gives (0 + 396) / 2 = 198, which is half of it
        // as cut, hence the two cases.
        QCOMPARE(header->geometry().center().x(), w->width() / 2 - (w->width() % 2 ? 0 : 1));
    }

    // Escape: the panels have no key handling and stay; the warning dialogs are rejected the
    // framework's way, with no button clicked. (The small message box: tst_SmallMessage.)
    void escapePerDialog_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("staysOpen");
        // The four panels must stay open on Escape, while the five warnings below must close.
        for (const char* name : {"CloseWgt", "ConfarmetionClass", "ScanSwitchClass", "InfoDialogClass"})
            QTest::newRow(name) << name << true;
        for (const char* name : {"CloneWarning", "DestinitionWarning", "SelfTestNotSupported", "ShutDownWarning", "SmartWarning"})
            QTest::newRow(name) << name << false;
    }
    void escapePerDialog() {
        QFETCH(QString, name);
        QFETCH(bool, staysOpen);
        gApp.UiScale = 1.0f;
        auto w = Make(name);
        int clicks = 0;
        // Counts the clicks of every button, to tell a plain rejection from Escape setting off a
        // button and whatever hangs on it.
        for (QPushButton* b : w->findChildren<QPushButton*>())
            connect(b, &QPushButton::clicked, [&] { ++clicks; });
        w->show();
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QCOMPARE(w->isVisible(), staysOpen);
        QCOMPARE(clicks, 0);
    }

    // OK hides the panel by itself, without an owner connected to it. While open, it blocks the
    // other windows of the program.
    void infoPanelOkHides() {
        gApp.UiScale = 1.0f;
        InfoDialogClass info;
        info.show();
        QTest::mouseClick(info.OkButton, Qt::LeftButton);
        QVERIFY(info.isHidden());
        QCOMPARE(info.windowModality(), Qt::ApplicationModal);
    }

    // An owner's repeated use shows the same dialog again instead of leaving hidden windows.
    void warningsAreReused() {
        // Shows and hides two dialogs three times. Hidden windows still count as top-level
        // widgets, so a new dialog for each use would add six instead of two.
        gApp.UiScale = 1.0f;
        // Both pointers start out null; the first call fills them in and later calls find the same
        // dialog through them.
        DestinitionWarning* destination = nullptr;
        SelfTestNotSupported* selfTest = nullptr;
        // Counted beforehand, since other top-level widgets may already exist.
        const int before = QApplication::topLevelWidgets().size();
        for (int i = 0; i < 3; ++i) {
            ReusedDialog(destination)->show();
            destination->hide();
            ReusedDialog(selfTest)->show();
            selfTest->hide();
        }
        QCOMPARE(QApplication::topLevelWidgets().size(), before + 2);
        QVERIFY(destination->isModal());
        // The dialogs outlive the loop and belong to the holder of the pointers, here the test.
        delete destination;
        delete selfTest;
    }
};

QTEST_MAIN(DialogGeometryTest)
#include "tst_DialogGeometry.moc"
