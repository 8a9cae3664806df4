<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Beginsector van huidig blok: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>Eindsector van huidig blok: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Huidige blokgrootte : </translation>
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
        <translation>Schijf klonen</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Klonen mislukt</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>Selecteer een andere bronschijf.</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>Selecteer een andere doelschijf.</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>De bronschijf is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>De doelschijf is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>Bron- en doelschijf zijn dezelfde.</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>De grootte van de bronschijf kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>De grootte van de doelschijf kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>De doelschijf is kleiner dan de bronschijf.</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>De doelschijf bevat het systeemvolume.</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>Een volume van de doelschijf is in gebruik.</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>De doelschijf is gewijzigd sinds deze werd geselecteerd.</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>Onvoldoende geheugen om de schijf te klonen.</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Sluit andere programma's en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>Kan de bronschijf niet lezen.</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>Kan niet naar de doelschijf schrijven.</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>Kies een andere doelschijf.</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>Klonen van de schijf voltooid: %1 onleesbare sectoren zijn als nullen geschreven.</translation>
    </message>
</context>
</TS>
