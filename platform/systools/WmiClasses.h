#pragma once
// The instances of the WMI classes that the disk queries ask for, as property -> value text.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

struct WmiClass {
    QStringList properties;                 // canonical names ("Index", "InterfaceType", ...)
    QStringList numeric;                    // those PowerShell shows right-aligned
    QVector<QHash<QString, QString>> rows;  // one per instance
    // The canonical spelling of a property name given in any letter case; empty when unknown.
    QString Canonical(const QString& name) const;
};

// "Win32_DiskDrive" (WMIC alias "diskdrive"), "Win32_LogicalDisk" ("logicaldisk"),
// "Win32_DiskPartition" ("partition"). False for any other class.
bool LoadWmiClass(const QString& className, WmiClass* out);
