/*
 * Maps a close request, the held page and the running work to one outcome, and leaves carrying it
 * out to the caller. The notice texts are constants, so the pointer in the outcome stays valid;
 * they are only marked for translation, and the caller has to translate them.
 */
#include "app/ExitRules.h"

#include <QtGlobal>

namespace {

const BusyNotice kCloseClone{QT_TRANSLATE_NOOP("MainWindow", "Clone Disk"), QT_TRANSLATE_NOOP("MainWindow", "Cloning process running."),
                             QT_TRANSLATE_NOOP("MainWindow", "Please halt the clone process to exit.")};
const BusyNotice kCloseScan{QT_TRANSLATE_NOOP("MainWindow", "Scan Disk"), QT_TRANSLATE_NOOP("MainWindow", "Disk scan running."),
                            QT_TRANSLATE_NOOP("MainWindow", "Please halt the scan process to exit.")};
const BusyNotice kYesClone{QT_TRANSLATE_NOOP("MainWindow", "Clone Disk"), QT_TRANSLATE_NOOP("MainWindow", "Clone Running."),
                           QT_TRANSLATE_NOOP("MainWindow", "Please halt the clone process to exit.")};
const BusyNotice kYesScan{QT_TRANSLATE_NOOP("MainWindow", "Scan Disk"), QT_TRANSLATE_NOOP("MainWindow", "Scaning Running."),
                          QT_TRANSLATE_NOOP("MainWindow", "Please halt the scan process to exit.")};

// On any other page the outcome keeps its default kind Nothing: the request is held back without a
// notice.
CloseOutcome NoticeFor(HeldPage page, const BusyNotice& clone, const BusyNotice& scan) {
    CloseOutcome outcome;
    if (page == HeldPage::Other) return outcome;
    outcome.kind = CloseOutcome::Notice;
    outcome.notice = page == HeldPage::CloneDisk ? &clone : &scan;
    return outcome;
}

}  // namespace

CloseOutcome DecideClose(CloseRequest request, HeldPage page, bool operationRunning, bool selfTestRunning) {
    if (request == CloseRequest::ExitYes) {
        // A self-test alone does not hold back Yes: with operationRunning false and
        // selfTestRunning true the result is Quit, while the close button would get a notice or
        // nothing.
        if (operationRunning) return NoticeFor(page, kYesClone, kYesScan);
        CloseOutcome quit;
        quit.kind = CloseOutcome::Quit;
        return quit;
    }
    // Kept awake while anything runs, so that a clone runs to its end.
    if (operationRunning || selfTestRunning) return NoticeFor(page, kCloseClone, kCloseScan);
    CloseOutcome prompt;
    prompt.kind = CloseOutcome::ExitPrompt;
    prompt.centrePrompt = request == CloseRequest::CloseButton;
    prompt.releaseKeepAwake = request == CloseRequest::SystemClose;
    return prompt;
}
