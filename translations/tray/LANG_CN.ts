<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>tray::HealthWarning</name>
    <message>
        <source>Health Warning</source>
        <translation>健康度警告</translation>
    </message>
    <message>
        <source>Hard disk health is declining and may lead to permanent damage to the disk. To avoid any data loss, it is advisable to clone the disk.</source>
        <translation>硬盘健康度正在下降，可能导致磁盘永久损坏。为避免任何数据丢失，建议克隆该磁盘。</translation>
    </message>
</context>
<context>
    <name>tray::Launchers</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>无法启动程序 %1。</translation>
    </message>
</context>
<context>
    <name>tray::PerformanceWarning</name>
    <message>
        <source>Performance Warning</source>
        <translation>性能警告</translation>
    </message>
    <message>
        <source>Hard disk performance is declining and may lead to permanent damage to the disk. To avoid data loss, it is advisable to clone the disk.</source>
        <translation>硬盘性能正在下降，可能导致磁盘永久损坏。为避免数据丢失，建议克隆该磁盘。</translation>
    </message>
</context>
<context>
    <name>tray::QTrayMonitorClass</name>
    <message>
        <source>Disk: </source>
        <translation>磁盘：</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Go to Varnel Kestrix</source>
        <translation>打开 Varnel Kestrix</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>温度：</translation>
    </message>
    <message>
        <source>Health: </source>
        <translation>健康度：</translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>性能：</translation>
    </message>
    <message>
        <source>Partition: </source>
        <translation>分区：</translation>
    </message>
</context>
<context>
    <name>tray::ShutDownWarning</name>
    <message>
        <source>Shut Down Warning</source>
        <translation>关机警告</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shut down value. It is advisable to shut down the system immediately.</source>
        <translation>硬盘温度已达到关机值。建议立即关闭系统。</translation>
    </message>
</context>
<context>
    <name>tray::SmartWarning</name>
    <message>
        <source>SMART Warning</source>
        <translation>SMART 警告</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shut down the system immediately.</source>
        <translation>硬盘温度已超过阈值。这可能会损坏硬盘。建议立即关闭系统。</translation>
    </message>
</context>
<context>
    <name>tray::Warnings</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>To recover data from the failing drive, click the &apos;Recover Data&apos; button.</source>
        <translation>要从故障驱动器恢复数据，请单击“恢复数据”按钮。</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>克隆磁盘</translation>
    </message>
    <message>
        <source>Recover Data</source>
        <translation>恢复数据</translation>
    </message>
</context>
</TS>
