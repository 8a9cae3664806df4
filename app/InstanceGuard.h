#pragma once
// The single-instance guard: a named shared-memory segment whose existence is the lock.
#include <QSharedMemory>

#include <memory>

// The segment's key (it has the form of a GUID but is none).
extern const char* const InstanceKey;

// Creates and holds the 512-byte segment of this user's InstanceKey; null when another instance
// runs or the segment cannot be made. A segment left by a run that ended without giving it up
// (System V segments outlive a crashed process) is reclaimed; one held by a running instance is not.
std::unique_ptr<QSharedMemory> AcquireInstanceGuard();
