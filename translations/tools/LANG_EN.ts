<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>Disk Details</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>Source Disk</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>Target Disk</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>Remaining Time</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Model Number : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>Firmware Revision : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>Capacity           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>Total Sector	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>Capacity           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Select Destination</translation>
    </message>
</context>
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Start Sector of current block: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>End Sector of current block: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Current Block Size : </translation>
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
        <translation>Scan Disk</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Disk Size</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Total Sectors</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Block Size</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  Processed</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  Bad Sectors</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  Processing</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Short Self-test</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Extended Self-test</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>Model Number:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>Test Name:</source>
        <translation>Test Name:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Elapsed:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Time Remaining</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Time Elapsed</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> hours</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconds</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Disk Scan</source>
        <translation>Disk Scan</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>Disk scan aborted.</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>Disk scan aborted by user.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Scan Completed</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>Scan Completed.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Scan Failed</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>Scan Failed.</translation>
    </message>
</context>
</TS>
