#pragma once
// A disk node of the drive list for the scan worker, and a recorder of the worker's signals in the
// order they were emitted (direct connections, so on the worker's thread).
#include "app/GlobalApp.h"
#include "disk/DriveList.h"
#include "tools/QScanDriveThread.h"
#include "tools/ScanState.h"
#include "tests/tools/SignalRecorder.h"

#include <QMutex>
#include <QStringList>

#include <functional>

#include <memory>

// Makes disk n (of `sectors` sectors) the selected disk for as long as it lives.
struct SelectedDisk {
    DriveListNode node;
    SelectedDisk(int n, quint64 sectors) {
        node.DriveItemId = uint16_t(0x80 + n);
        node.Kind = FixedDisk;
        node.Disk = std::make_unique<PhysicalDiskRecord>();
        node.Disk->DriveId = uint8_t(0x80 + n);
        node.Disk->SectorCount = sectors;
        gApp.CurrentDriveNode = &node;
    }
    ~SelectedDisk() { gApp.CurrentDriveNode = nullptr; }
};

class ScanRecorder : public SignalRecorder {
public:
    explicit ScanRecorder(QScanDriveThread& t) {
        auto c = Qt::DirectConnection;
        QObject::connect(&t, &QScanDriveThread::MaximumBadBlockScanProgress, &t, [this] { Add("max"); }, c);
        QObject::connect(&t, &QScanDriveThread::ScanProgressValue, &t, [this](qlonglong s) { Add("step " + QString::number(s)); }, c);
        QObject::connect(&t, &QScanDriveThread::TotalBlockCount, &t, [this](qlonglong p, qlonglong n, qlonglong s) {
            Add(QStringLiteral("chunk %1/%2/%3").arg(p).arg(n).arg(s));
        }, c);
        QObject::connect(&t, &QScanDriveThread::ExactBadSectorCount, &t, [this](qlonglong n) { Add("bad " + QString::number(n)); }, c);
        QObject::connect(&t, &QScanDriveThread::setRemainingTime, &t, [this](qlonglong d, qlonglong n) {
            Add(QStringLiteral("first %1/%2").arg(d).arg(n));
        }, c);
        QObject::connect(&t, &QScanDriveThread::AllBlockProcessed, &t, [this](qlonglong n) { Add("all " + QString::number(n)); }, c);
        QObject::connect(&t, &QScanDriveThread::OnFinish, &t, [this](const QString& r) { Add("finish " + r); }, c);
    }
};

// The sectors of BadSectorList, head to tail.
inline QList<quint64> ListedBadSectors() {
    QList<quint64> out;
    for (BadSectorNode* n = BadSectorList.head; n; n = n->next) out << n->sector;
    return out;
}
