#pragma once
// Handing over to one of the maker's companion programs in the program folder: it is started,
// the keep-awake request is given up and the main program ends. A companion that is missing
// or does not start is named in a message and the main program stays; while a scan, clone or
// self-test runs the frame's busy notice is shown instead and nothing starts.
#include <QString>

#include <functional>

class QWidget;

// What the frame lends a launcher.
struct CompanionHooks {
    std::function<void()> showBusyNotice;    // the frame's notice that an operation must be halted
    std::function<void()> releaseKeepAwake;  // gives up the frame's keep-awake request
    std::function<void()> quit;              // ends the event loop; QCoreApplication::quit when empty
};

enum class CompanionOutcome { Started, Busy, NotInstalled, NotStarted };

// The companion `exeName` ("VarnelMorrow.exe": the platform's executable of that base name).
CompanionOutcome LaunchCompanion(const QString& exeName, QWidget* window, const CompanionHooks& hooks);

// The three companions of the "More Tools" menu.
extern const char kRecoveryExeName[];  // "VarnelMorrow.exe"
extern const char kLumacExeName[];     // "VarnelLumac.exe"
extern const char kPennocExeName[];    // "VarnelPennoc.exe"
CompanionOutcome LaunchMorrow(QWidget* window, const CompanionHooks& hooks);
CompanionOutcome LaunchLumac(QWidget* window, const CompanionHooks& hooks);
CompanionOutcome LaunchPennoc(QWidget* window, const CompanionHooks& hooks);
