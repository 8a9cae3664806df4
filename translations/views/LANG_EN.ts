<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AttributeGraph</name>
    <message>
        <source>Graph : </source>
        <translation>Graph : </translation>
    </message>
</context>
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
        <translation>Space</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>No Partition Found</translation>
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
        <translation>Healthy</translation>
    </message>
    <message>
        <source>Not Healthy</source>
        <translation>Not Healthy</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> Free of </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> Available</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% Free</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA Disk</translation>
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
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source> days</source>
        <translation> days</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> hours</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>More than 1000</translation>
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
    <name>SmartAttributes</name>
    <message>
        <source>Raw Read Error Rate</source>
        <translation>Raw Read Error Rate</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>Spin Up Time</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>Start Stop Count</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>Reallocated Sector Count</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>Seek Error Rate</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>Power On Hours</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>Spin Retry Count</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>Calibration Retry Count</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>Power Cycle Count</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>Power-Off Retract Count</translation>
    </message>
    <message>
        <source>Load Cycle Count</source>
        <translation>Load Cycle Count</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Reallocated Event Count</source>
        <translation>Reallocated Event Count</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>Current Pending Sector Count</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>Offline Uncorrectable</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>UDMA CRC Error Count</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>Multi Zone Error Rate</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>Available Reserved Space</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>SSD Program Fail Count</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>SSD Erase Fail Count</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>SSD Wear Leveling Count</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>Unexpected power loss count</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>Throughput Performance</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>Read Channel Margin</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>Seek Time Performance</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>Soft Read Error Rate</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>Runtime Bad Block</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>End-to-End Error </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>Reported Uncorrect</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Command Timeout</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>High Fly Writes</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>Airflow Temperature Cel</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>G-Sense Error Rate</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>Hardware ECC Recovered</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>Write Error Rate</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>Head Flying Hours</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>Total LBAs Written</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>Total LBAs Read</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>Free Fall Sensor</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Critical Warning</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Available Spare</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Available Spare Threshold</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Percentage Used</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>Data Units Read</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>Data Units Written</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Host Read Commands</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Host Write Commands</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Controller Busy Time</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Power Cycles</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Unsafe Shutdowns</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>Media and Data Integrity Errors</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>Error Information Log Entries</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Attribute Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Raw Value</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Better</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>Overall Status</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>AttName</source>
        <translation>AttName</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FAILED</translation>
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
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Not Supported</translation>
    </message>
</context>
</TS>
