#pragma once
// The single-instance guard: a named shared-memory segment whose existence is the lock.
class QSharedMemory;

// The segment's key (it has the form of a GUID but is none).
extern const char* const InstanceKey;

// Points `guard` at this user's segment of InstanceKey.
void SetInstanceKey(QSharedMemory& guard);

// Creates the 512-byte segment. A segment left by a run that ended without giving it up (System V
// segments outlive a crashed process) is reclaimed; one held by a running instance is not.
// False when another instance runs or the segment cannot be made.
bool AcquireInstanceGuard(QSharedMemory& guard);
