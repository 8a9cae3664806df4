// The dialogs under the real translators of the program folder: texts and layouts follow a switch.
#include "UiTestSupport.h"
#include "../support/FontScale.h"

#include "app/ExitRules.h"
#include "tools/CloneCheck.h"
#include "tools/ScanResult.h"
#include "ui/CloneWarning.h"
#include "ui/CloseWgt.h"
#include "ui/ConfarmetionClass.h"
#include "ui/DestinitionWarning.h"
#include "ui/Fonts.h"
#include "ui/InfoDialogClass.h"
#include "ui/Languages.h"
#include "ui/QRoundProgressBar.h"
#include "ui/ScanSwitchClass.h"
#include "ui/SelfTestNotSupported.h"
#include "ui/ShutDownWarning.h"
#include "ui/SmallMessageDlg.h"
#include "ui/SmartWarning.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// Opens up members of the gauge that the tests call directly; the using declarations only change
// access, so the gauge's own formatting and font choice are what gets measured.
class Gauge : public QRoundProgressBar {
public:
    QString Text() const { return formatValueText(value()); }
    using QRoundProgressBar::formatValueText;
    using QRoundProgressBar::innerRect;
    using QRoundProgressBar::valueTextFont;
    using QRoundProgressBar::FitsInCircle;
};

// Qt answers a new translator by posting LanguageChange events to the top-level widgets. Emptying
// the queue here means that the caller finds its dialogs already translated and laid out again;
// without it the checks would still read the old texts.
void Switch(int type) {
    SetUiLanguage(type);
    InstallLanguage(type);
    QCoreApplication::sendPostedEvents();
}

// Where `label`'s text stands in its dialog, aligned as the label aligns it (empty without text).
QRect TextArea(const QLabel* label) {
    if (label->text().isEmpty()) return QRect();
    // contentsRect() is in the label's own coordinates; shifting it by the label's origin puts it
    // into the coordinates of the window, where labels with different parents can be compared.
    const QRect c = label->contentsRect().translated(label->mapTo(label->window(), QPoint()));
    const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    // The width is the label's own, so lines break where the label breaks them, while the height
    // of 100000 leaves room for text that is too tall. No alignment is passed, so the rectangle
    // starts at the top.
    QRect text = label->fontMetrics().boundingRect(QRect(c.x(), c.y(), c.width(), 100000), wrap, label->text());
    const Qt::Alignment v = label->alignment() & Qt::AlignVertical_Mask;
    // Top alignment needs no shift; a label with neither top nor bottom is centred. In a label 61
    // high at y = 100, a text 21 high moves to 100 + (61 - 21) / 2 = 120 when centred. At the
    // bottom it moves to 160 - 21 + 1 = 140, the + 1 being needed because QRect::bottom() is the
    // last row inside.
    if (!(v & Qt::AlignTop)) text.moveTop(v & Qt::AlignBottom ? c.bottom() - text.height() + 1 : c.y() + (c.height() - text.height()) / 2);
    return text;
}

// The languages whose texts are long or tall, with their codes for the row names.
const struct { int type; const char* code; } kLongTexts[] = {
    {LanguageEnglish, "EN"}, {LanguageGerman, "DE"}, {LanguageFrench, "FR"}, {LanguageJapanese, "JA"}, {LanguageHindi, "HI"}};

// Builds a dialog that needs no texts from an owner. It takes the language and scale in force at
// the call, so both have to be set first.
template <typename Dialog>
std::unique_ptr<QWidget> Make() { return std::make_unique<Dialog>(); }
// The cast is unchecked: the table row that uses it must name the same class that its make
// function builds.
template <typename Dialog>
void Relayout(QWidget* w) { static_cast<Dialog*>(w)->ApplyLayout(); }

// The information panel with a message of its owners.
std::unique_ptr<QWidget> Info(const QString& header, const QString& line1, const QString& line2) {
    auto info = std::make_unique<InfoDialogClass>();
    info->HeaderLabel->setText(header);
    info->label->setText(line1);
    info->label_2->setText(line2);
    return std::unique_ptr<QWidget>(std::move(info));
}

// The one of `messages` (header, line 1, line 2) with the most characters in its lines.
std::unique_ptr<QWidget> LongestInfo(const QVector<QStringList>& messages) {
    // Only the two lines count, not the header. The measure is characters, not pixels, and with
    // equal lengths the first message wins.
    const auto length = [](const QStringList& m) { return m[1].size() + m[2].size(); };
    // The list must not be empty, since max_element would then return end(), which is dereferenced
    // here.
    const QStringList longest =
        *std::max_element(messages.begin(), messages.end(), [&](const auto& a, const auto& b) { return length(a) < length(b); });
    return Info(longest[0], longest[1], longest[2]);
}

std::unique_ptr<QWidget> ScanResultInfo() {
    QVector<QStringList> messages;
    // An empty source text stays empty without a lookup. The others are translated before the
    // lengths are compared, so another language may pick another message.
    const auto tr = [](const char* text) { return *text ? QCoreApplication::translate("ScanDisk", text) : QString(); };
    for (const ScanResultTexts& t : {ScanResultFor(true, "Pass"), ScanResultFor(false, "Pass"), ScanResultFor(false, "Fail")})
        messages.append({tr(t.header), tr(t.firstLine), tr(t.secondLine)});
    return LongestInfo(messages);
}

std::unique_ptr<QWidget> CloneProblemInfo() {
    QVector<QStringList> messages;
    // Counts through the enumerators as integers, so they must stay consecutive; a problem placed
    // outside these two ends would not be looked at.
    for (int p = int(CloneProblem::NoSource); p <= int(CloneProblem::TargetUnwritable); ++p) {
        const CloneMessage m = CloneProblemMessage(CloneProblem(p));
        messages.append({m.header, m.line1, m.line2});
    }
    return LongestInfo(messages);
}

std::unique_ptr<QWidget> CloneEndingInfo() {  // a worn disk's unreadable sectors
    const auto tr = [](const char* text) { return QCoreApplication::translate("CloneDisk", text); };
    // All three endings compete in the current language, the sector count being formatted into the
    // first.
    return LongestInfo({{tr("Clone Disk"), tr("Disk Cloning complete."), ZeroedSectorsText(524288)},
                        {tr("Clone Disk"), tr("Disk Cloning complete."), tr("Disk cloning process completed successfully.")},
                        {tr("Clone Disk"), tr("Cloning aborted."), tr("Cloning process aborted by the user.")}});
}

std::unique_ptr<QWidget> BusyNoticeInfo() {
    QVector<QStringList> messages;
    const auto tr = [](const char* text) { return QCoreApplication::translate("MainWindow", text); };
    // Two requests on two pages give four candidates.
    for (CloseRequest request : {CloseRequest::SystemClose, CloseRequest::ExitYes})
        for (HeldPage page : {HeldPage::CloneDisk, HeldPage::ScanDisk}) {
            // The notice is read directly, so DecideClose has to return one for each of the four
            // pairs with these flags.
            const BusyNotice* n = DecideClose(request, page, true, false).notice;
            messages.append({tr(n->header), tr(n->line), tr(n->advice)});
        }
    return LongestInfo(messages);
}

// The dialogs whose texts are checked, with the texts their owners fill in before showing them.
const struct {
    // Serves as test row name and as key: the tests carry only this string and find the entry
    // again by comparing it, so names must be unique.
    const char* name;
    // Called anew for each test row, after the language is switched, because the texts are
    // translated while the dialog is being built.
    std::function<std::unique_ptr<QWidget>()> make;
    // Runs the dialog's own ApplyLayout again, which the geometry test needs after it has emptied
    // the labels.
    void (*relayout)(QWidget*);
} kFitDialogs[] = {
    {"CloneWarning", [] {
         auto clone = std::make_unique<CloneWarning>();
         // The blanks at the end belong to the source text. Translations are looked up by the
         // exact string, so dropping one would leave the English text in place.
         clone->SourceNameLbl->setText(QCoreApplication::translate("MainWindow", "Source disk:     ") + "Torvane HD2000 Enterprise");
         clone->DestinationNameLbl->setText(QCoreApplication::translate("MainWindow", "Destination disk:    ") + "Pellmark Portable 1TB");
         return std::unique_ptr<QWidget>(std::move(clone));
     }, Relayout<CloneWarning>},
    {"ConfarmetionClass", [] {  // the main window's question before it stops a clone
         auto stop = std::make_unique<ConfarmetionClass>();
         stop->InfoLbl->setText(QCoreApplication::translate("MainWindow", "Cloning can not be resumed from the current stage."));
         stop->label->setText(QCoreApplication::translate("MainWindow", "Do you wish to abort the cloning?"));
         return std::unique_ptr<QWidget>(std::move(stop));
     }, Relayout<ConfarmetionClass>},
    {"DestinitionWarning", Make<DestinitionWarning>, Relayout<DestinitionWarning>},
    {"ScanSwitchClass", Make<ScanSwitchClass>, Relayout<ScanSwitchClass>},
    {"CloseWgt", Make<CloseWgt>, Relayout<CloseWgt>},
    {"SelfTestNotSupported", Make<SelfTestNotSupported>, Relayout<SelfTestNotSupported>},
    {"ShutDownWarning", Make<ShutDownWarning>, Relayout<ShutDownWarning>},
    {"SmartWarning", Make<SmartWarning>, Relayout<SmartWarning>},
    {"InfoDialogClass scan result", ScanResultInfo, Relayout<InfoDialogClass>},
    {"InfoDialogClass clone problem", CloneProblemInfo, Relayout<InfoDialogClass>},
    {"InfoDialogClass clone ending", CloneEndingInfo, Relayout<InfoDialogClass>},
    {"InfoDialogClass busy notice", BusyNoticeInfo, Relayout<InfoDialogClass>},
};
}  // namespace

// Qt Test runs each private slot as a test, once per row of the matching _data slot. The tests
// share the scale in gApp and the installed language, both of which cleanup() puts back.
class DialogLanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        gApp.UiScale = 1.0f;
        SetUiLanguage(LanguageEnglish);
        LoadLanguageTranslators();
        // An empty translator means that no German texts were loaded. Failing here stops the run
        // with one clear message, as Qt Test runs no test function after a failed initTestCase().
        QVERIFY2(!ProgramTranslator(LanguageGerman).isEmpty(), "the build lays the translations into the program folder");
    }
    // Runs after each data row, also after one whose check failed and returned early, so no row
    // inherits the scale or language of another.
    void cleanup() {
        gApp.UiScale = 1.0f;
        Switch(LanguageEnglish);
    }

    // The dialogs are built once in English and stay alive through all the switches without being
    // shown, so the new texts and sizes can only come from their reaction to the language change.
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
        // The size is part of the switch: 400 x 140 in English, 420 x 150 in German and 400 x 140
        // again in Japanese, which shows that the larger layout is also taken back.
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
        // Nothing sets a value here, so 25.0 is what a new gauge starts with; the word below it
        // has to follow the language.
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

    // Every text line stands whole inside its label, no two texts overlap and none reaches a button,
    // for the layout scales these fonts may meet (run again with the fonts at 144 DPI).
    void textsFit_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("language");
        QTest::addColumn<float>("scale");
        for (const auto& d : kFitDialogs)
            for (const auto& l : kLongTexts)
                for (float scale : LayoutScales())
                    QTest::addRow("%s %s@%g", d.name, l.code, double(scale)) << d.name << l.type << scale;
    }
    void textsFit() {
        QFETCH(QString, dialog);
        QFETCH(int, language);
        QFETCH(float, scale);
        // Scale, language and fonts come before the dialog is made, so that it is built and fitted
        // under the conditions of its row.
        gApp.UiScale = scale;
        Switch(language);
        SubstituteInterfaceFonts(language);
        std::unique_ptr<QWidget> w;
        // The rows come from the same table, so one entry matches and w is set before it is used.
        for (const auto& d : kFitDialogs)
            if (dialog == d.name) w = d.make();
        w->show();
        QVector<QRect> texts;
        for (QLabel* label : w->findChildren<QLabel*>()) {
            const QRect text = TextArea(label);
            // Labels without text have no area to check, and the two title labels are left out of
            // all three checks.
            if (text.isEmpty() || label->objectName() == "HeaderLabel" || label->objectName() == "CenterTitleLabel") continue;
            const QRect inside = label->contentsRect().translated(label->mapTo(w.get(), QPoint()));
            QVERIFY2(inside.contains(text), qPrintable(label->objectName() + " is clipped"));
            // The list holds only the labels already visited, so each pair is compared once and no
            // label with itself.
            for (const QRect& other : texts) QVERIFY2(!other.intersects(text), qPrintable(label->objectName() + " overlaps"));
            // A button's geometry is relative to its parent, which need not be the dialog, so it
            // is mapped through the parent before being compared with the text.
            for (QPushButton* button : w->findChildren<QPushButton*>())
                QVERIFY2(!button->geometry().translated(button->parentWidget()->mapTo(w.get(), QPoint())).intersects(text),
                         qPrintable(label->objectName() + " reaches " + button->objectName()));
            texts << text;
        }
        w->hide();
    }

    // The open panel given new lines (a clone's stop, then its ending) fits them when shown again.
    void openPanelFitsNewLines() {
        Switch(LanguageGerman);
        SubstituteInterfaceFonts(LanguageGerman);
        // Serves only as a source of the German texts; the panel below is the one measured.
        const std::unique_ptr<QWidget> ending = CloneEndingInfo();
        InfoDialogClass panel;
        // One character per line makes the first layout as small as it can be, so a fit kept from
        // it would clip the long texts.
        panel.label->setText(QStringLiteral("1"));
        panel.label_2->setText(QStringLiteral("2"));
        panel.show();
        // The labels are matched by object name, which both panels get from the same class.
        for (QLabel* line : {panel.label, panel.label_2})
            line->setText(ending->findChild<QLabel*>(line->objectName())->text());
        // The panel is still open, with no hide() in between, so this covers an owner that shows
        // it again while the user is looking at it.
        panel.show();
        const QRect text = TextArea(panel.label_2);
        QVERIFY(panel.label_2->contentsRect().translated(panel.label_2->mapTo(&panel, QPoint())).contains(text));
        // bottom() is the last row of the text, so a text ending at row 109 may stand directly
        // above a button starting at 110.
        QVERIFY(text.bottom() < panel.OkButton->mapTo(&panel, QPoint()).y());
        panel.hide();
    }

    // The gauge keeps its unscaled 210 pixels: its centre text, the longest one at 100 %, stays
    // inside the inner disc in every language, at 14 points wherever they fit.
    void gaugeTextFits_data() {
        QTest::addColumn<int>("language");
        for (const auto& l : kLongTexts) QTest::newRow(l.code) << l.type;
    }
    void gaugeTextFits() {
        QFETCH(int, language);
        Switch(language);
        SubstituteInterfaceFonts(language);
        Gauge g;
        g.setDecimals(0);
        g.setGeometry(0, 0, 210, 210);
        // The outer rectangle is the 210 pixel square less one pixel on each side: it starts at 1
        // and ends at 1 + 208 = 209.
        const QRectF inner = g.innerRect(QRectF(1, 1, 208, 208), 210);
        const QString longest = g.formatValueText(100);
        // Only the size of the text block matters for the fit, including its line break, so its
        // position is dropped.
        const auto block = [&](const QFont& f) { return QFontMetricsF(f).boundingRect(inner, Qt::AlignCenter, longest).size(); };
        const QFont font = g.valueTextFont(inner);
        const QFont designed(QStringLiteral("Segoe UI"), 14);
        const auto fits = [&](const QFont& f) { return Gauge::FitsInCircle(block(f), inner.width()); };
        // Checked from both sides: the chosen font must fit, and it must not be smaller than
        // needed. If 14 points fit, exactly 14 is expected; otherwise, had the gauge chosen 11,
        // the same text at 12 would have to be too large.
        QVERIFY(fits(font));
        if (fits(designed)) {
            QCOMPARE(font.pointSize(), 14);
        } else {
            QFont larger = font;
            larger.setPointSize(font.pointSize() + 1);
            QVERIFY(!fits(larger));  // no smaller than it must be
        }
    }

    // At the scale the fonts follow, in every language and with the owners' texts, every widget
    // keeps its table geometry (the one it has without texts), but for a label whose text needs
    // more height than its table gives.
    void matchedScaleKeepsTheTable_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("language");
        // l is both the language passed to Switch and the index into kLanguages, so that table
        // must be in the order of the language numbers.
        for (const auto& d : kFitDialogs)
            for (int l = 0; l < LanguageCount; ++l) QTest::addRow("%s %s", d.name, kLanguages[l].code) << d.name << l;
    }
    void matchedScaleKeepsTheTable() {
        QFETCH(QString, dialog);
        QFETCH(int, language);
        const float scale = FontScale();
        // These three values are exact in binary, so comparing floats with != is reliable here.
        if (scale != 1.0f && scale != 1.25f && scale != 1.5f) QSKIP("the fonts follow no layout scale");
        gApp.UiScale = scale;
        Switch(language);
        SubstituteInterfaceFonts(language);
        for (const auto& d : kFitDialogs) {
            if (dialog != d.name) continue;
            std::unique_ptr<QWidget> w = d.make();
            w->show();
            // This list is kept for the whole test: shown[i] belongs to widgets[i], before and
            // after the layout is run again.
            const QList<QWidget*> widgets = w->findChildren<QWidget*>();
            QVector<QRect> shown;
            QHash<QLabel*, QString> texts;
            for (QWidget* child : widgets) shown << child->geometry();
            for (QLabel* label : w->findChildren<QLabel*>()) texts[label] = label->text();
            w->hide();
            // Empty labels ask for no extra height, so the relayout below yields the bare table to
            // compare with. The texts were stored above because they are needed again for
            // measuring.
            for (QLabel* label : w->findChildren<QLabel*>()) label->clear();
            d.relayout(w.get());
            for (int i = 0; i < widgets.size(); ++i) {
                const QRect table = widgets[i]->geometry();
                if (shown[i] == table) continue;
                // Only a label may differ; for a button or other widget the cast gives null and
                // the test fails with its name.
                QLabel* label = qobject_cast<QLabel*>(widgets[i]);
                QVERIFY2(label, qPrintable(widgets[i]->objectName()));
                label->setText(texts[label]);
                // QLabel measures wrapped text for at least its minimum width, so a minimum left
                // by the layout could give the height for a width other than the table's.
                label->setMinimumSize(0, 0);
                const int needed = label->wordWrap() ? label->heightForWidth(table.width()) : label->sizeHint().height();
                // A differing label must really need more room, keep its top left corner and be
                // exactly as high as its text. With a table height of 22 and a needed height of
                // 34, only 34 passes; 30 would clip and 40 would be too much.
                QVERIFY2(needed > table.height() && shown[i].topLeft() == table.topLeft() && shown[i].height() == needed,
                         qPrintable(label->objectName() + " left its table geometry"));
            }
        }
    }

    // Switching back and forth re-fits from the fonts the code gave: after five switches every
    // widget has the fonts and geometry of one built in the language it ends in.
    void switchesRefitFromTheGivenFonts_data() {
        QTest::addColumn<QString>("dialog");
        for (const auto& d : kFitDialogs) QTest::newRow(d.name) << d.name;
    }
    void switchesRefitFromTheGivenFonts() {
        QFETCH(QString, dialog);
        gApp.UiScale = LayoutScales().first();
        for (const auto& d : kFitDialogs) {
            if (dialog != d.name) continue;
            Switch(LanguageGerman);
            std::unique_ptr<QWidget> switched = d.make();
            for (int i = 0; i < 5; ++i) {
                // i = 0 to 4 gives Japanese, German, Japanese, German, Japanese, so the dialog
                // built after the loop is a Japanese one. Showing it in each round lets a fit that
                // starts from already reduced fonts add up and become visible.
                Switch(i % 2 ? LanguageGerman : LanguageJapanese);
                switched->show();
                switched->hide();
            }
            std::unique_ptr<QWidget> fresh = d.make();  // German, as the last switch
            const QList<QWidget*> a = switched->findChildren<QWidget*>(), b = fresh->findChildren<QWidget*>();
            // Texts set by an owner do not follow a switch, so they are copied over; otherwise the
            // two dialogs would be fitted to different texts.
            for (QLabel* label : fresh->findChildren<QLabel*>())  // the owner fills its lines again
                switched->findChild<QLabel*>(label->objectName())->setText(label->text());
            // Both are shown once more so that the last fit of each works on the same texts.
            for (auto* w : {switched.get(), fresh.get()}) {
                w->show();
                w->hide();
            }
            // The lists are compared by index, which needs equal lengths; a mismatch returns here,
            // before b[i] could run past its end.
            QCOMPARE(a.size(), b.size());
            for (int i = 0; i < a.size(); ++i) {
                QVERIFY2(a[i]->font() == b[i]->font(), qPrintable(a[i]->objectName()));
                QVERIFY2(a[i]->geometry() == b[i]->geometry(), qPrintable(a[i]->objectName()));
            }
        }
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
        // The counterpart: built in English and only then switched, the label keeps 8 points and
        // its place, so the smaller or larger size is decided at construction.
        ScanSwitchClass builtInEnglish;
        Switch(LanguageHindi);
        QCOMPARE(builtInEnglish.label->font().pointSize(), 8);
        QCOMPARE(builtInEnglish.label->geometry(), QRect(90, 77, 311, 22));
        Switch(LanguageEnglish);
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DialogLanguagesTest)
#include "tst_DialogLanguages.moc"
