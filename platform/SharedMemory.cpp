#include "platform/SharedMemory.h"

#include <QFile>

#include <cerrno>
#include <ctime>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform {

bool RemoveAbandonedSegment(const QString& nativeKey) {
    // The framework derives its System V key from the key file with the project id 'Q'.
    const key_t key = ftok(QFile::encodeName(nativeKey).constData(), 'Q');
    if (key == -1) return false;
    const int id = shmget(key, 0, 0);
    if (id == -1) return false;
    shmid_ds info{};
    if (shmctl(id, IPC_STAT, &info) != 0 || info.shm_nattch != 0) return false;
    // A fresh segment's creator attaches to it at once; an older one without attachments is
    // abandoned even when its creator's process number now belongs to another process.
    const bool fresh = std::time(nullptr) - info.shm_ctime < FreshSegmentSeconds;
    if (fresh && (kill(info.shm_cpid, 0) == 0 || errno == EPERM)) return false;
    return shmctl(id, IPC_RMID, nullptr) == 0;
}

}  // namespace platform
