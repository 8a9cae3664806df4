#pragma once
// System V shared memory outlives a process that ends without giving it up (a crash, a kill);
// on Windows the system frees a named segment with its last holder.
#include <QString>

namespace platform {

// Removes the segment behind the framework's native key `nativeKey` (a key file) when no process
// is attached to it and the process that created it has ended. True when one was removed.
bool RemoveAbandonedSegment(const QString& nativeKey);

}  // namespace platform
