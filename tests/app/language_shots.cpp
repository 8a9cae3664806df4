// Draws the main window before and after run-time language switches into PNG files, for looking at
// them: the window starts in English on the Disk Status page of the machine's system disk, then
// each language is chosen through the Settings page's language slots, as the language menu does:
//   language_shots <output folder> <VKXTranslation folder> <scale> [codes]
// For each code: "LanguageSwitch_<code>_<scale>.png" (the whole window after the switch),
// "LanguageSwitchPartition_<code>_<scale>.png" (the Disk Partition page, switched while shown) and
// "HeaderRow_<code>_<scale>.png" (the header row alone, after a read of the disk); English first,
// and last "HeaderRow_EN-long_<scale>.png" with a disk line too long for the row.
// Run it under xvfb-run with a screen large enough for the scale; $VARNEL_MACHINE names the
// machine. The settings go to a temporary file with the tray switch off.
#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "disk/BootDisk.h"
#include "tests/support/LanguageSlots.h"
#include "tests/support/MainWindowTests.h"
#include "tests/support/ShotProgram.h"
#include "tests/support/WindowShots.h"
#include "ui/MyButton.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

void Settle(MainWindow& w) {
    for (int i = 0; i < 250 && (w.m_SmartThread.isRunning() || !w.GifFrame->isHidden()); ++i) QTest::qWait(20);
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

void ShowPage(MainWindow& w, MyButton* button) {
    emit button->OnPressPixmap();
    emit button->OnReleasePixmap();
    Settle(w);
}

}  // namespace

int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    if (argc <= 4) shot.codes = QStringList{"DE", "JA", "HI"};
    // The translators are the program's own, loaded from the folder above the catalogues.
    if (qEnvironmentVariableIsEmpty("VARNEL_PROGRAM_DIR"))
        qputenv("VARNEL_PROGRAM_DIR", QFile::encodeName(QFileInfo(shot.qmDir).absolutePath()));
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    PrepareMainWindowTests(settings.filePath(QStringLiteral("settings.ini")));
    PrepareWindowShots();
    QDir().mkpath(shot.out);

    SetUiLanguage(LanguageEnglish);
    SubstituteInterfaceFonts(LanguageEnglish);
    LoadLanguageTranslators();
    gApp.UiScale = shot.scale;
    BootDiskFound = false;
    auto* window = new MainWindow();
    window->move(0, 0);
    window->show();
    Settle(*window);

    const QString scale = QString::number(shot.scale, 'f', 2);
    auto save = [&](const char* name, const QString& code, const QRect& part = QRect(QPoint(0, 0), QSize(-1, -1))) {
        window->grab(part).save(shot.out + QStringLiteral("/%1_%2_%3.png").arg(QLatin1String(name), code, scale));
    };
    auto saveHeader = [&](const QString& code) {
        const int top = window->ButtonLabel->geometry().bottom() + 1;
        save("HeaderRow", code, QRect(0, top, window->width(), window->line_2->y() - top));
    };
    auto choose = [&](int type) {
        ChooseLanguage(window->m_pSettings, type);
        Settle(*window);
    };
    saveHeader(QStringLiteral("EN"));
    for (const QString& code : shot.codes) {
        int type = LanguageEnglish;
        for (const LanguageEntry& language : kLanguages)
            if (code == QLatin1String(language.code)) type = language.settingsNumber;
        choose(type);
        save("LanguageSwitch", code);
        choose(LanguageEnglish);
        ShowPage(*window, window->m_pDiskPartitionButton);
        choose(type);
        save("LanguageSwitchPartition", code);
        ShowPage(*window, window->m_pDiskStatusButton);
        saveHeader(code);
        choose(LanguageEnglish);
    }
    // A disk line longer than the room beside the drive box: cut with an ellipsis.
    window->SerialNumValLabel->setText(QStringLiteral("WD-WCC4N7KX4J2L0123456 ( SCSI  14901.16 GB )"));
    window->ResultLabel->setText(QStringLiteral("Not Supported"));
    Settle(*window);
    saveHeader(QStringLiteral("EN-long"));
    window->hide();
    return 0;
}
