<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>tray::HealthWarning</name>
    <message>
        <source>Health Warning</source>
        <translation>Gezondheidswaarschuwing</translation>
    </message>
    <message>
        <source>Hard disk health is declining and may lead to permanent damage to the disk. To avoid any data loss, it is advisable to clone the disk.</source>
        <translation>De gezondheid van de harde schijf gaat achteruit, wat tot blijvende schade aan de schijf kan leiden. Om gegevensverlies te voorkomen, is het raadzaam de schijf te klonen.</translation>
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
        <translation>Het programma %1 kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>tray::PerformanceWarning</name>
    <message>
        <source>Performance Warning</source>
        <translation>Prestatiewaarschuwing</translation>
    </message>
    <message>
        <source>Hard disk performance is declining and may lead to permanent damage to the disk. To avoid data loss, it is advisable to clone the disk.</source>
        <translation>De prestaties van de harde schijf gaan achteruit, wat tot blijvende schade aan de schijf kan leiden. Om gegevensverlies te voorkomen, is het raadzaam de schijf te klonen.</translation>
    </message>
</context>
<context>
    <name>tray::QTrayMonitorClass</name>
    <message>
        <source>Disk: </source>
        <translation>Schijf: </translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Go to Varnel Kestrix</source>
        <translation>Naar Varnel Kestrix</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatuur: </translation>
    </message>
    <message>
        <source>Health: </source>
        <translation>Gezondheid: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>Prestaties: </translation>
    </message>
    <message>
        <source>Partition: </source>
        <translation>Partitie: </translation>
    </message>
</context>
<context>
    <name>tray::ShutDownWarning</name>
    <message>
        <source>Shut Down Warning</source>
        <translation>Waarschuwing: afsluiten</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shut down value. It is advisable to shut down the system immediately.</source>
        <translation>De temperatuur van de harde schijf heeft de afsluitwaarde bereikt. Het is raadzaam het systeem onmiddellijk af te sluiten.</translation>
    </message>
</context>
<context>
    <name>tray::SmartWarning</name>
    <message>
        <source>SMART Warning</source>
        <translation>SMART-waarschuwing</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shut down the system immediately.</source>
        <translation>De temperatuur van uw harde schijf heeft de drempelwaarde overschreden. Dit kan de harde schijf beschadigen. Het is raadzaam het systeem onmiddellijk af te sluiten.</translation>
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
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Niet meer tonen</translation>
    </message>
    <message>
        <source>To recover data from the failing drive, click the &apos;Recover Data&apos; button.</source>
        <translation>Klik op de knop &apos;Gegevens herstellen&apos; om gegevens van de falende schijf te herstellen.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Schijf klonen</translation>
    </message>
    <message>
        <source>Recover Data</source>
        <translation>Gegevens herstellen</translation>
    </message>
</context>
</TS>
