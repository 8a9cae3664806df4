<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>Schijfgegevens</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>Bronschijf</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>Doelschijf</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Modelnummer : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>Firmwareversie : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>Capaciteit           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>Totaal sectoren	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>Capaciteit           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Doel kiezen</translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>Serienummer: </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>Modelnummer	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>Capaciteit	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>Schijfstation </translation>
    </message>
    <message>
        <source> hours</source>
        <translation> uur</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuten</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Klonen mislukt</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>Klonen afbreken</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>Klonen afgebroken.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Schijf klonen</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>Klonen afgebroken.</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>Het klonen is door de gebruiker afgebroken.</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>Klonen van de schijf voltooid.</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>De schijf is met succes gekloond.</translation>
    </message>
</context>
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
    <name>ScanDisk</name>
    <message>
        <source>Scan Disk</source>
        <translation>Schijf scannen</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Schijfgrootte</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Totaal aantal sectoren</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Blokgrootte</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  Verwerkt</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  Slechte sectoren</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  Bezig</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Korte zelftest</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Uitgebreide zelftest</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>Voert een oppervlaktescan uit op de gekozen schijf om na te gaan of de schijf slechte sectoren heeft.</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>Deze test controleert de elektrische en mechanische prestaties van het apparaat en het lezen en schrijven op een deel van de schijf. De test kan enkele minuten duren.</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>Deze test is gelijk aan de korte zelftest, met daarnaast een controle van het volledige schijfoppervlak. De test kan enkele uren duren.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>Modelnummer:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Test Name:</source>
        <translation>Testnaam:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Verstreken:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Resterend:</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Verstreken tijd</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> uur</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuten</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconden</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Disk Scan</source>
        <translation>Schijfscan</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>Schijfscan afgebroken.</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>Scan afgebroken door de gebruiker.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Scan voltooid</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>Scan voltooid.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Scan mislukt</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>De scan is mislukt.</translation>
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
        <translation>Sluit andere programma&apos;s en probeer het opnieuw.</translation>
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
