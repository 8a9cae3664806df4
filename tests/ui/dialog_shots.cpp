// Draws every dialog of the family in a few languages and scales into PNG files, for looking
// at them: dialog_shots <output folder> <VKXTranslation folder> <scale> [codes]. The fonts
// follow the scale as the program's start-up arranges (QT_FONT_DPI = scale × 96).
#include "UiTestSupport.h"
#include "../support/ShotProgram.h"

#include "resources/Pictures.h"
#include "ui/CloneWarning.h"
#include "ui/CloseWgt.h"
#include "ui/ConfarmetionClass.h"
#include "ui/DestinitionWarning.h"
#include "ui/Fonts.h"
#include "ui/InfoDialogClass.h"
#include "ui/QRoundProgressBar.h"
#include "ui/ScanSwitchClass.h"
#include "ui/SelfTestNotSupported.h"
#include "ui/ShutDownWarning.h"
#include "ui/SmallMessageDlg.h"
#include "ui/SmartWarning.h"

#include <QApplication>
#include <QDir>
#include <QTextCursor>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {
void Save(QWidget* w, const QString& path) {
    w->show();
    QApplication::processEvents();
    w->grab().save(path);
    w->hide();
}
}  // namespace

// Builds each dialog once per language and writes one picture of it. Arguments that cannot be read
// end the program with code 2 before the application object is made.
int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    QApplication app(argc, argv);
    // Registers the compiled-in pictures; a dialog built before this would be drawn without them.
    VkInitResources();
    const QString out = shot.out;
    // The body runs once for each requested language, and the suffix keeps the files of one
    // language from overwriting those of another.
    ForEachShotLanguage(shot, [&](const LanguageEntry&, const QString& suffix) {
        {
            // $VK_SHOT_LAYOUT_SCALE: the scale the main window lowered the layouts to, below the fonts' scale.
            const QByteArray lowered = qgetenv("VK_SHOT_LAYOUT_SCALE");
            // An unset or empty variable means the layouts use the same scale as the fonts; with
            // scale 1.5 and "1.25" in the variable, the fonts stay at 1.5 over layouts at 1.25. It
            // is set again for each language because the warnings may raise the shared value
            // themselves, such as 1.1 to 1.25.
            gApp.UiScale = lowered.isEmpty() ? shot.scale : lowered.toFloat();
            // Pairs a file name with a function that builds the dialog. Functions rather than
            // finished dialogs are stored, so each one is built after the scale is set and just
            // before its picture is taken.
            const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> makers[] = {
                {"CloseWgt", [] { return std::make_unique<CloseWgt>(); }},
                {"ConfarmetionClass", [] {
                     auto p = std::make_unique<ConfarmetionClass>();
                     // The heading goes through the translators, while the two lines below are
                     // fixed English text in each language's picture.
                     p->HeaderLabel->setText(QObject::tr("Information"));
                     p->InfoLbl->setText(QStringLiteral("Are you sure you want to stop the scan?"));
                     p->label->setText(QStringLiteral("The scan results found so far stay on screen."));
                     // Moves the pointer into the base type, so that all makers share one return
                     // type.
                     return std::unique_ptr<QWidget>(std::move(p));
                 }},
                {"ScanSwitchClass", [] { return std::make_unique<ScanSwitchClass>(); }},
                {"InfoDialogClass", [] {
                     auto p = std::make_unique<InfoDialogClass>();
                     p->label->setText(QStringLiteral("Scan completed."));
                     p->label_2->setText(QStringLiteral("No bad sectors were found."));
                     return std::unique_ptr<QWidget>(std::move(p));
                 }},
                {"InfoDialogClass_Busy", [] {
                     // The main window's notice while a clone runs, its longest texts.
                     auto p = std::make_unique<InfoDialogClass>();
                     // The context and the source text together are the key into a catalogue, so
                     // both must match the main window's own strings; otherwise the English text
                     // is drawn.
                     p->HeaderLabel->setText(QCoreApplication::translate("MainWindow", "Clone Disk"));
                     p->label->setText(QCoreApplication::translate("MainWindow", "Cloning process running."));
                     p->label_2->setText(QCoreApplication::translate("MainWindow", "Please halt the clone process to exit."));
                     return std::unique_ptr<QWidget>(std::move(p));
                 }},
                {"InfoDialogClass_Ending", [] {
                     // The Clone Disk page's ending after unreadable sectors were written as zeros.
                     auto p = std::make_unique<InfoDialogClass>();
                     p->HeaderLabel->setText(QCoreApplication::translate("CloneDisk", "Clone Disk"));
                     p->label->setText(QCoreApplication::translate("CloneDisk", "Disk Cloning complete."));
                     // The number is put in after the translation, so each language can place it
                     // where its sentence needs it. A six-digit count makes the line long enough
                     // to show whether it fits.
                     p->label_2->setText(QCoreApplication::translate(
                         "ThreadDriveClone", "Disk cloning finished: %1 unreadable sectors were written as zeros.").arg(524288));
                     return std::unique_ptr<QWidget>(std::move(p));
                 }},
                {"CloneWarning", [] {
                     auto p = std::make_unique<CloneWarning>();
                     p->SourceNameLbl->setText(QStringLiteral("Source: Torvane HD2000"));
                     // The label takes plain text, so the picture should show the tags as written
                     // and no bold type.
                     p->DestinationNameLbl->setText(QStringLiteral("Target: <b>Pellmark Portable 1TB</b>"));
                     return std::unique_ptr<QWidget>(std::move(p));
                 }},
                {"DestinitionWarning", [] { return std::make_unique<DestinitionWarning>(); }},
                {"SelfTestNotSupported", [] { return std::make_unique<SelfTestNotSupported>(); }},
                {"ShutDownWarning", [] { return std::make_unique<ShutDownWarning>(); }},
                {"SmartWarning", [] { return std::make_unique<SmartWarning>(); }},
                {"SmallMessageDlg", [] {
                     auto p = std::make_unique<SmallMessageDlg>();
                     QTextCursor c = p->textEdit->textCursor();
                     // Two empty paragraphs push the message down from the top edge of the text
                     // box.
                     c.insertBlock();
                     c.insertBlock();
                     QTextCharFormat f;
                     // The font travels with this inserted text alone. Its size is in points, so
                     // it grows with the font DPI like the other texts.
                     f.setFont(QFont(QStringLiteral("Segoe UI"), 10));
                     c.insertText(QStringLiteral("Your Software has all latest updates installed."), f);
                     return std::unique_ptr<QWidget>(std::move(p));
                 }},
                {"QRoundProgressBar", [] {
                     auto p = std::make_unique<QRoundProgressBar>();
                     // Set up as a full ring: the value is 100, shown without decimals, with the
                     // zero point turned by -135.
                     p->setNullPosition(-135);
                     p->setDecimals(0);
                     p->setValue(100);
                     // This widget is given its size here, and it is the same 210 by 210 at any
                     // scale.
                     p->setGeometry(0, 0, 210, 210);
                     return std::unique_ptr<QWidget>(std::move(p));
                 }},
            };
            for (const auto& m : makers) {
                // Each dialog is destroyed at the end of its round, so only one exists at a time.
                std::unique_ptr<QWidget> w = m.second();
                SaveShot(w.get(), out + '/' + m.first + suffix);
            }
        }
    });
    return 0;
}
