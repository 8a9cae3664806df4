<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>Schijf </translation>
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
</TS>
