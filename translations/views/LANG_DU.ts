<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AttributeGraph</name>
    <message>
        <source>Graph : </source>
        <translation>Grafiek : </translation>
    </message>
</context>
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capaciteit</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type interface</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>Schijfpartities</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>Partitiegegevens</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partitie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>Geen partitie gevonden</translation>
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
        <translation>Gezond</translation>
    </message>
    <message>
        <source>Not Healthy</source>
        <translation>Niet gezond</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> vrij van </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> beschikbaar</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% vrij</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA-schijf</translation>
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
        <translation>Schijfgegevens</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Schijfnummer</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modelnummer</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type interface</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Totaal aantal sectoren</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>Levensduur van de schijf</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>Inschakeltijd</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>Aantal starts/stops</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gezondheid</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestaties</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dagen</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> uur</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>Meer dan 1000</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>Schijf </translation>
    </message>
</context>
<context>
    <name>SmartAttributes</name>
    <message>
        <source>Raw Read Error Rate</source>
        <translation>Ruwe leesfoutfrequentie</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>Opstarttijd</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>Aantal starts/stops</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>Aantal opnieuw toegewezen sectoren</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>Zoekfoutfrequentie</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>Aan-uren</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>Aantal opstartpogingen</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>Aantal kalibratiepogingen</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>Aantal aan/uit-cycli</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>Aantal terugtrekkingen bij uitschakelen</translation>
    </message>
    <message>
        <source>Load Cycle Count</source>
        <translation>Aantal laadcycli</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Reallocated Event Count</source>
        <translation>Aantal hertoewijzingen</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>Aantal sectoren in behandeling</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>Offline niet te corrigeren</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>Aantal UDMA-CRC-fouten</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>Meerzone-foutfrequentie</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>Beschikbare reserveruimte</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>Aantal SSD-programmeerfouten</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>Aantal SSD-wisfouten</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>SSD-slijtageniveau</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>Aantal onverwachte stroomonderbrekingen</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>Doorvoerprestaties</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>Leeskanaalmarge</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>Zoektijdprestaties</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>Zachte leesfoutfrequentie</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>Slechte blokken tijdens gebruik</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>End-to-end-fout </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>Gemelde niet-corrigeerbare fouten</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Opdrachttime-out</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>Schrijfacties met te hoge vlieghoogte</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>Luchtstroomtemperatuur °C</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>G-sensorfoutfrequentie</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>Hersteld door hardware-ECC</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>Schrijffoutfrequentie</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>Vlieguren van de kop</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>Totaal geschreven LBA&apos;s</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>Totaal gelezen LBA&apos;s</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>Valsensor</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Kritieke waarschuwing</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Beschikbare reserve</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Drempel beschikbare reserve</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Percentage gebruikt</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>Gelezen gegevenseenheden</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>Geschreven gegevenseenheden</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Leesopdrachten van host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Schrijfopdrachten van host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Bezettijd van controller</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Aan/uit-cycli</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Onveilige uitschakelingen</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>Fouten in media- en gegevensintegriteit</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>Vermeldingen in foutenlogboek</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Kenmerknaam</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Slechtste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Ruwe waarde</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Beter</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>Algehele status</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>AttName</source>
        <translation>Kenmerknaam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>MISLUKT</translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capaciteit</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type interface</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>SMART-status : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Defect</translation>
    </message>
</context>
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Niet ondersteund</translation>
    </message>
</context>
</TS>
