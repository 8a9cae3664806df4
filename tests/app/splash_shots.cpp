// Draws the splash in a few languages at one scale into PNG files, for looking at it:
// splash_shots <output folder> <VKXTranslation folder> <scale> [codes]. The picture is taken once
// the splash is fully opaque with its progress animation running.
#include "../support/ShotProgram.h"

#include "app/AppState.h"
#include "app/ProgramEnd.h"
#include "app/WaitClass.h"
#include "resources/Pictures.h"

#include <QApplication>

namespace {
// A splash that makes no main window.
class ShotSplash : public QWaitClass {
    QWidget* CreateMainWindow() override { return nullptr; }
};
}  // namespace

int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    QApplication app(argc, argv);
    VkInitResources();
    ForEachShotLanguage(shot, [&](const LanguageEntry&, const QString& suffix) {
        DisplayScale = shot.scale;
        // Kept to the end of the process: its loader waits and is never let loose on the disks.
        ShotSplash* splash = new ShotSplash;
        splash->m_DevicesLoader.m_SettleMs = 3600000;
        splash->show();
        for (int tick = 0; tick < 41; ++tick) splash->OnTimerLoadSlot();
        QApplication::processEvents();
        splash->grab().save(shot.out + QStringLiteral("/Splash") + suffix);
        splash->hide();
    });
    EndProcess(0);
}
