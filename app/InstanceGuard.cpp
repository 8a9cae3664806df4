#include "app/InstanceGuard.h"

#include "platform/Paths.h"
#include "platform/SharedMemory.h"

const char* const InstanceKey = "70c59454-pu16-6u71-16qj-m34650a79c75";

std::unique_ptr<QSharedMemory> AcquireInstanceGuard() {
    // The key file lives in the user's private folder: one segment per user, as a Windows session
    // has, and no other user can take the name first.
    const QString root = platform::UserTempRoot();
    if (root.isEmpty()) {
        // No private folder to be had: the framework's own mapping, in the shared temporary folder.
        auto guard = std::make_unique<QSharedMemory>(QLatin1String(InstanceKey));
        return guard->create(512, QSharedMemory::ReadWrite) ? std::move(guard) : nullptr;
    }
    const QString nativeKey = root + QStringLiteral("qipc_sharedmemory_") + QLatin1String(InstanceKey);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A fresh object each time: one whose create failed cannot create again.
        auto guard = std::make_unique<QSharedMemory>();
        guard->setNativeKey(nativeKey);
        if (guard->create(512, QSharedMemory::ReadWrite)) return guard;
        if (guard->error() != QSharedMemory::AlreadyExists || !platform::RemoveAbandonedSegment(nativeKey))
            return nullptr;
    }
    return nullptr;
}
