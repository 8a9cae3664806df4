<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>当前块的起始扇区: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>当前块的结束扇区: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>当前块大小 : </translation>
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
        <translation>克隆磁盘</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>克隆失败</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>请选择其他源磁盘。</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>请选择其他目标磁盘。</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>源磁盘已不可用。</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>目标磁盘已不可用。</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>源磁盘和目标磁盘相同。</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>无法读取源磁盘的容量。</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>无法读取目标磁盘的容量。</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>目标磁盘的容量小于源磁盘。</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>目标磁盘包含系统卷。</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>目标磁盘的某个卷正在使用中。</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>目标磁盘在选择后已发生变化。</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>内存不足，无法克隆磁盘。</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>请关闭其他程序后重试。</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>无法读取源磁盘。</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>无法写入目标磁盘。</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>请选择另一个目标磁盘。</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>磁盘克隆已结束：%1 个无法读取的扇区已写为零。</translation>
    </message>
</context>
</TS>
