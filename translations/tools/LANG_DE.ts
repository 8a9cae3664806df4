<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>Datenträgerdetails</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>Quelldatenträger</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>Zieldatenträger</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Modellnummer : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>Firmware-Version : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>Kapazität           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>Sektoren gesamt	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>Kapazität           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Ziel auswählen</translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>Seriennummer: </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>Modellnummer	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>Kapazität	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>Laufwerk </translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Klonen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>Klonen abbrechen</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>Klonen abgebrochen.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Datenträger klonen</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>Klonen abgebrochen.</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>Der Klonvorgang wurde vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>Klonen des Laufwerks abgeschlossen.</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>Das Laufwerk wurde erfolgreich geklont.</translation>
    </message>
</context>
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
    <name>ScanDisk</name>
    <message>
        <source>Scan Disk</source>
        <translation>Datenträger prüfen</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Datenträgergröße</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Sektoren gesamt</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Blockgröße</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  Verarbeitet</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  Defekte Sektoren</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  In Arbeit</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Kurzer Selbsttest</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Erweiterter Selbsttest</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>Führt einen Oberflächenscan des gewählten Datenträgers durch, um festzustellen, ob er defekte Sektoren hat.</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>Dieser Test prüft die elektrische und mechanische Leistung des Geräts sowie Lese- und Schreibvorgänge auf einem Teil des Datenträgers. Er kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>Dieser Test entspricht dem kurzen Selbsttest und prüft zusätzlich die gesamte Oberfläche des Datenträgers. Er kann bis zu einigen Stunden dauern.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>Modellnummer:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Test Name:</source>
        <translation>Testname:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Vergangen:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Verbleibend:</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Vergangene Zeit</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Disk Scan</source>
        <translation>Datenträgerprüfung</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>Datenträgerprüfung abgebrochen.</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>Die Prüfung wurde vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Prüfung abgeschlossen</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>Prüfung abgeschlossen.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>Die Prüfung ist fehlgeschlagen.</translation>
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
