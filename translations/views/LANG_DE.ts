<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AttributeGraph</name>
    <message>
        <source>Graph : </source>
        <translation>Diagramm : </translation>
    </message>
</context>
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>Datenträgerpartitionen</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>Partitionsdetails</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>Keine Partition gefunden</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Fehlerfrei</translation>
    </message>
    <message>
        <source>Not Healthy</source>
        <translation>Fehlerhaft</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> frei von </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> verfügbar</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% frei</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA-Datenträger</translation>
    </message>
    <message>
        <source>(BitLocker)</source>
        <translation>(BitLocker)</translation>
    </message>
</context>
<context>
    <name>DiskStatus</name>
    <message>
        <source>Disk Details</source>
        <translation>Datenträgerdetails</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Datenträgernummer</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Sektoren gesamt</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>Lebensdauer der Festplatte</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>Start-/Stopp-Zähler</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlerhaft</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>Mehr als 1000</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>Platte </translation>
    </message>
</context>
<context>
    <name>SmartAttributes</name>
    <message>
        <source>Raw Read Error Rate</source>
        <translation>Rohlesefehlerrate</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>Anlaufzeit</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>Start-/Stopp-Zähler</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>Neu zugewiesene Sektoren</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>Suchfehlerrate</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>Anlaufwiederholungen</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>Kalibrierungswiederholungen</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>Einschaltvorgänge</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>Notparkvorgänge</translation>
    </message>
    <message>
        <source>Load Cycle Count</source>
        <translation>Lade-/Entladezyklen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Reallocated Event Count</source>
        <translation>Neuzuweisungsereignisse</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>Schwebende Sektoren</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>Offline nicht korrigierbar</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>UDMA-CRC-Fehler</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>Mehrzonen-Fehlerrate</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>Verfügbarer Reservebereich</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>SSD-Programmierfehler</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>SSD-Löschfehler</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>SSD-Verschleißausgleich</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>Unerwartete Stromausfälle</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>Durchsatzleistung</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>Lesekanalreserve</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>Suchzeitleistung</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>Rate weicher Lesefehler</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>Defekte Blöcke im Betrieb</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>End-to-End-Fehler </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>Gemeldete nicht korrigierbare Fehler</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Befehlszeitüberschreitung</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>Schreibvorgänge mit zu hoher Flughöhe</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>Luftstromtemperatur °C</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>G-Sensor-Fehlerrate</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>Per Hardware-ECC korrigiert</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>Schreibfehlerrate</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>Kopfflugstunden</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>Geschriebene LBAs gesamt</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>Gelesene LBAs gesamt</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>Fallsensor</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritische Warnung</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Verfügbare Reserve</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Schwellenwert der verfügbaren Reserve</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Verbrauchter Anteil</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>Gelesene Dateneinheiten</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>Geschriebene Dateneinheiten</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Lesebefehle des Hosts</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Schreibbefehle des Hosts</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Controller-Belegtzeit</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Einschaltzyklen</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Unsichere Abschaltungen</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>Medien- und Datenintegritätsfehler</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>Einträge im Fehlerprotokoll</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Attributname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlerhaft</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Besser</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>Gesamtstatus</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>AttName</source>
        <translation>Attributname</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLER</translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>SMART-Status : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlerhaft</translation>
    </message>
</context>
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlerhaft</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
</context>
</TS>
