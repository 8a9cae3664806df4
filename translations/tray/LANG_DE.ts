<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>tray::HealthWarning</name>
    <message>
        <source>Health Warning</source>
        <translation>Zustandswarnung</translation>
    </message>
    <message>
        <source>Hard disk health is declining and may lead to permanent damage to the disk. To avoid any data loss, it is advisable to clone the disk.</source>
        <translation>Der Zustand der Festplatte verschlechtert sich, was zu dauerhaften Schäden am Datenträger führen kann. Um Datenverlust zu vermeiden, wird empfohlen, den Datenträger zu klonen.</translation>
    </message>
</context>
<context>
    <name>tray::Launchers</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Das Programm %1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>tray::PerformanceWarning</name>
    <message>
        <source>Performance Warning</source>
        <translation>Leistungswarnung</translation>
    </message>
    <message>
        <source>Hard disk performance is declining and may lead to permanent damage to the disk. To avoid data loss, it is advisable to clone the disk.</source>
        <translation>Die Leistung der Festplatte lässt nach, was zu dauerhaften Schäden am Datenträger führen kann. Um Datenverlust zu vermeiden, wird empfohlen, den Datenträger zu klonen.</translation>
    </message>
</context>
<context>
    <name>tray::QTrayMonitorClass</name>
    <message>
        <source>Disk: </source>
        <translation>Datenträger: </translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Go to Varnel Kestrix</source>
        <translation>Zu Varnel Kestrix</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatur: </translation>
    </message>
    <message>
        <source>Health: </source>
        <translation>Zustand: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>Leistung: </translation>
    </message>
    <message>
        <source>Partition: </source>
        <translation>Partition: </translation>
    </message>
</context>
<context>
    <name>tray::ShutDownWarning</name>
    <message>
        <source>Shut Down Warning</source>
        <translation>Warnung: Herunterfahren</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shut down value. It is advisable to shut down the system immediately.</source>
        <translation>Die Temperatur der Festplatte hat den Wert zum Herunterfahren erreicht. Es wird empfohlen, das System sofort herunterzufahren.</translation>
    </message>
</context>
<context>
    <name>tray::SmartWarning</name>
    <message>
        <source>SMART Warning</source>
        <translation>SMART-Warnung</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shut down the system immediately.</source>
        <translation>Die Temperatur Ihrer Festplatte hat den Schwellenwert überschritten. Dies kann die Festplatte beschädigen. Es wird empfohlen, das System sofort herunterzufahren.</translation>
    </message>
</context>
<context>
    <name>tray::Warnings</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>To recover data from the failing drive, click the &apos;Recover Data&apos; button.</source>
        <translation>Um Daten vom ausfallenden Laufwerk wiederherzustellen, klicken Sie auf „Daten wiederherstellen“.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Datenträger klonen</translation>
    </message>
    <message>
        <source>Recover Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
</context>
</TS>
