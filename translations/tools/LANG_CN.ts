<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>磁盘详细信息</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>源磁盘</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>目标磁盘</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>型号 : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>固件版本 : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>容量           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>总扇区数	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>容量           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>选择目标</translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>序列号: </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>型号	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>容量	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>磁盘驱动器 </translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>克隆失败</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>中止克隆</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>克隆已中止。</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>克隆磁盘</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>克隆已中止。</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>克隆过程已被用户中止。</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>磁盘克隆已完成。</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>磁盘克隆过程已成功完成。</translation>
    </message>
</context>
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
    <name>ScanDisk</name>
    <message>
        <source>Scan Disk</source>
        <translation>扫描磁盘</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>磁盘大小</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>扇区总数</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>块大小</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  已处理</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  坏扇区</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  正在处理</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>简短自检</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>扩展自检</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>对所选磁盘执行表面扫描，检查磁盘是否有坏扇区。</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>检查设备的电气和机械性能，以及磁盘部分区域的读写操作。此测试可能需要几分钟才能完成。</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>与简短自检相同，并检查整个磁盘表面。此测试可能需要几个小时才能完成。</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>型号:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Test Name:</source>
        <translation>测试名称:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>已用时间:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>剩余时间:</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Disk Scan</source>
        <translation>磁盘扫描</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>磁盘扫描已中止。</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>用户中止了磁盘扫描。</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>扫描已完成。</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>扫描失败</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>扫描失败。</translation>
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
