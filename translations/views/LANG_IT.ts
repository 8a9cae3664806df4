<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>Partizioni del disco</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>Dettagli delle partizioni</translation>
    </message>
</context>
<context>
    <name>DiskStatus</name>
    <message>
        <source>Disk Details</source>
        <translation>Dettagli del disco</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Numero del disco</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Settori totali</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>Durata del disco</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>Tempo di accensione</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>Conteggio avvii/arresti</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Integrità</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Guasto</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>Disco </translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>Stato SMART : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Guasto</translation>
    </message>
</context>
</TS>
