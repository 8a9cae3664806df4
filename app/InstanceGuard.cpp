#include "app/InstanceGuard.h"

#include <QSharedMemory>

#include "platform/Paths.h"

const char* const InstanceKey = "70c59454-pu16-6u71-16qj-m34650a79c75";

void SetInstanceKey(QSharedMemory& guard) {
    // The key file lives in the user's private folder: one segment per user, as a Windows session
    // has, and no other user can take the name first.
    guard.setNativeKey(platform::UserTempRoot() + QStringLiteral("qipc_sharedmemory_") + QLatin1String(InstanceKey));
}

bool AcquireInstanceGuard(QSharedMemory& guard) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (guard.create(512, QSharedMemory::ReadWrite)) return true;
        if (guard.error() != QSharedMemory::AlreadyExists) return false;
        // The last detach removes a segment nobody else holds; a live instance keeps it attached.
        if (guard.attach(QSharedMemory::ReadOnly)) guard.detach();
    }
    return false;
}
