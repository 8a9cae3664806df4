<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Startsektor des aktuellen Blocks: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>Endsektor des aktuellen Blocks: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Aktuelle Blockgröße : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
<context>
    <name>ThreadDriveClone</name>
    <message>
        <source>Clone Disk</source>
        <translation>Datenträger klonen</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Klonen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>Wählen Sie einen anderen Quelldatenträger.</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>Wählen Sie einen anderen Zieldatenträger.</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>Der Quelldatenträger ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>Der Zieldatenträger ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>Quell- und Zieldatenträger sind identisch.</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>Die Größe des Quelldatenträgers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>Die Größe des Zieldatenträgers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>Der Zieldatenträger ist kleiner als der Quelldatenträger.</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>Der Zieldatenträger enthält das Systemvolume.</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>Ein Volume des Zieldatenträgers wird verwendet.</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>Der Zieldatenträger hat sich seit der Auswahl geändert.</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Klonen des Datenträgers.</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>Der Quelldatenträger kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>Auf den Zieldatenträger kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>Wählen Sie einen anderen Zieldatenträger.</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>Klonen des Datenträgers beendet: %1 unlesbare Sektoren wurden als Nullen geschrieben.</translation>
    </message>
</context>
</TS>
