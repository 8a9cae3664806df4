<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type d'interface</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>Partitions du disque</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>Détails des partitions</translation>
    </message>
</context>
<context>
    <name>DiskStatus</name>
    <message>
        <source>Disk Details</source>
        <translation>Détails du disque</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Numéro du disque</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numéro de modèle</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type d&apos;interface</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Nombre total de secteurs</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>Durée de vie du disque</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>Nombre de démarrages/arrêts</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Défaillant</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>Disque </translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type d'interface</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>État SMART : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Défaillant</translation>
    </message>
</context>
</TS>
