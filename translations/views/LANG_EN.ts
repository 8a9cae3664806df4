<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Interface Type</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>Disk Partition</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>Partition Details</translation>
    </message>
</context>
<context>
    <name>DiskStatus</name>
    <message>
        <source>Disk Details</source>
        <translation>Disk Details</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Disk Number</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Model Number</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware Revision</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Interface Type</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Total Sectors</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>Hard Disk Life</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>Power-on Time</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>Start/Stop Count</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Not Supported</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>Disk </translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Interface Type</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>SMART Status : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
</TS>
