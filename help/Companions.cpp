/*
 * Starts another program from the program folder and, once it runs, ends this one. LaunchCompanion
 * holds all the steps, and the three named launchers only supply the file name. Each refusal
 * returns before the keep-awake request is released, so the main program carries on unchanged in
 * that respect.
 */
#include "help/Companions.h"

#include "platform/Paths.h"
#include "platform/ProgramStart.h"
#include "tools/ScanState.h"
#include "views/ViewState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

const char kRecoveryExeName[] = "VarnelMorrow.exe";
const char kLumacExeName[] = "VarnelLumac.exe";
const char kPennocExeName[] = "VarnelPennoc.exe";

CompanionOutcome LaunchCompanion(const QString& exeName, QWidget* window, const CompanionHooks& hooks) {
    // Never hand over while a disk is being written or tested.
    if (OperationRunning || SelfTestRunning) {
        if (hooks.showBusyNotice) hooks.showBusyNotice();
        return CompanionOutcome::Busy;
    }
    QString base = exeName;
    // "VarnelMorrow.exe" is cut to "VarnelMorrow", which serves both for building the platform's
    // file name and for the messages.
    if (base.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) base.chop(4);
    const QString folder = platform::ProgramDir();
    const QString path = folder + '/' + platform::ExecutableName(base);
    const QString title = QCoreApplication::translate("Companions", "Varnel Kestrix");
    const QFileInfo program(path);
    if (!program.isFile() || !program.isExecutable()) {
        QMessageBox::information(window, title,
                                 QCoreApplication::translate("Companions", "%1 is not installed in the program folder.").arg(base));
        return CompanionOutcome::NotInstalled;
    }
    // The working directory belongs to the whole process and stays changed even when the start
    // then fails.
    QDir::setCurrent(folder);
    if (!platform::StartProgram(path, {})) {
        QMessageBox::information(window, title, QCoreApplication::translate("Companions", "%1 could not be started.").arg(base));
        return CompanionOutcome::NotStarted;
    }
    // Reached only after a successful start. The hooks are tested first because calling an empty
    // std::function throws.
    if (hooks.releaseKeepAwake) hooks.releaseKeepAwake();
    if (hooks.quit) hooks.quit();
    else QCoreApplication::quit();
    return CompanionOutcome::Started;
}

CompanionOutcome LaunchMorrow(QWidget* window, const CompanionHooks& hooks) {
    return LaunchCompanion(QLatin1String(kRecoveryExeName), window, hooks);
}
CompanionOutcome LaunchLumac(QWidget* window, const CompanionHooks& hooks) {
    return LaunchCompanion(QLatin1String(kLumacExeName), window, hooks);
}
CompanionOutcome LaunchPennoc(QWidget* window, const CompanionHooks& hooks) {
    return LaunchCompanion(QLatin1String(kPennocExeName), window, hooks);
}
