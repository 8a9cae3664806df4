#pragma once
// What a close request does: the exit prompt, a notice that a running operation must be halted
// first, or the end of the program; and what becomes of the keep-awake request.
#include <QtGlobal>

// The close request that reached the main window: the system's (Alt+F4, the taskbar's close),
// the window's own close button, or Yes of the exit prompt.
enum class CloseRequest { SystemClose, CloseButton, ExitYes };

// The page whose navigation button is held down, as far as the notices tell them apart.
enum class HeldPage { CloneDisk, ScanDisk, Other };

// The texts of one busy notice (context "MainWindow"), for the information panel's header and two lines.
struct BusyNotice {
    const char* header;
    const char* line;
    const char* advice;
};

struct CloseOutcome {
    enum Kind { ExitPrompt, Notice, Nothing, Quit } kind = Nothing;
    const BusyNotice* notice = nullptr;   // with Notice
    bool centrePrompt = false;            // with ExitPrompt: moved to the window's centre first
    bool releaseKeepAwake = false;        // the exit prompt of a system close gives the request up
};

// A system close or the close button is held back while a scan, clone or self-test runs; Yes only
// while a scan or clone runs. A notice is shown for the Clone Disk and Scan Disk pages alone.
CloseOutcome DecideClose(CloseRequest request, HeldPage page, bool operationRunning, bool selfTestRunning);
