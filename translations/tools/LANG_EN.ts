<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
