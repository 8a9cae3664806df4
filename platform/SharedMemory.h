#pragma once
// System V shared memory outlives a process that ends without giving it up (a crash, a kill);
// on Windows the system frees a named segment with its last holder.
#include <QString>

namespace platform {

// Seconds within which a segment without attachments may still be waiting for its creator.
constexpr int FreshSegmentSeconds = 2;

// Removes the segment behind the framework's native key `nativeKey` (a key file) when no process
// is attached to it and either its creator has ended or it is older than FreshSegmentSeconds.
// True when one was removed.
bool RemoveAbandonedSegment(const QString& nativeKey);

}  // namespace platform
