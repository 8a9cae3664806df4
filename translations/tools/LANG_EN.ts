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
    <message>
        <source>Serial: </source>
        <translation>Serial: </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>Model Number	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>Capacity	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>Disk Drive </translation>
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
        <source>Cloning Failed</source>
        <translation>Cloning Failed</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>Abort Clone</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>Cloning Aborted.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clone Disk</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>Cloning aborted.</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>Cloning process aborted by the user.</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>Disk Cloning complete.</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>Disk cloning process completed successfully.</translation>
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
<context>
    <name>ThreadDriveClone</name>
    <message>
        <source>Clone Disk</source>
        <translation>Clone Disk</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Cloning Failed</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>Select different source disk.</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>Select different destination disk.</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>The source disk is no longer available.</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>The destination disk is no longer available.</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>Source and destination disks are same.</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>The size of the source disk could not be read.</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>The size of the destination disk could not be read.</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>Destination disk size is smaller than source disk.</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>The destination disk holds the system volume.</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>A volume of the destination disk is in use.</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>The destination disk has changed since it was selected.</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>Not enough memory to clone the disk.</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Close other programs and try again.</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>Unable to read source disk.</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>Unable to write on destination disk.</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>Select other destination disk.</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>Disk cloning finished: %1 unreadable sectors were written as zeros.</translation>
    </message>
</context>
</TS>
