#pragma once
// Keeping the computer from sleeping, as SetThreadExecutionState does for the main program: a
// logind sleep inhibitor over the system bus. Where there is no logind the request is only
// recorded, so that the program behaves the same and the state can still be asked for.
namespace platform {

// Takes the request (once; a second call while it is held does nothing). Returns whether logind
// holds an inhibitor for it; false when the request is only recorded.
bool KeepSystemAwake();

// Gives the request up (nothing when none is held).
void ReleaseSystemAwake();

// Whether the program's keep-awake request is in force, inhibitor or recorded.
bool SystemKeptAwake();

// Whether the request in force is held by logind (an open inhibitor descriptor).
bool SystemSleepInhibited();

}  // namespace platform
