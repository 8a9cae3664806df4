<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CloneWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>克隆磁盘</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This action will create a clone of the source drive on the destination drive. Make sure that source and destination disk selection is correct since this operation is irreversible.</source>
        <translation>此操作将在目标驱动器上创建源驱动器的克隆。此操作不可撤销，请确认源磁盘和目标磁盘选择正确。</translation>
    </message>
    <message>
        <source>Existing data on the destination disk will be lost.</source>
        <translation>目标磁盘上的现有数据将会丢失。</translation>
    </message>
</context>
<context>
    <name>CloseWgt</name>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
</context>
<context>
    <name>ConfarmetionClass</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>DestinitionWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>克隆磁盘</translation>
    </message>
    <message>
        <source>Select target disk.</source>
        <translation>请选择目标磁盘。</translation>
    </message>
    <message>
        <source>Select target disk to start cloning process.</source>
        <translation>请选择目标磁盘以开始克隆。</translation>
    </message>
</context>
<context>
    <name>InfoDialogClass</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>QRoundProgressBar</name>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ScanSwitchClass</name>
    <message>
        <source>Scan Disk</source>
        <translation>扫描磁盘</translation>
    </message>
    <message>
        <source>Scan results will be lost if you move away from this screen. </source>
        <translation>如果离开此界面，扫描结果将会丢失。</translation>
    </message>
    <message>
        <source>Do you want to move away from this screen?</source>
        <translation>是否要离开此界面？</translation>
    </message>
</context>
<context>
    <name>SelfTestNotSupported</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Drive Test</source>
        <translation>驱动器测试</translation>
    </message>
    <message>
        <source>Self-test not supported.</source>
        <translation>不支持自检。</translation>
    </message>
    <message>
        <source>Selected disk doesn&apos;t support self test.</source>
        <translation>所选磁盘不支持自检。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>葡萄牙语（巴西）</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
</context>
<context>
    <name>ShutDownWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Shutdown Warning</source>
        <translation>关机警告</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shutdown value.</source>
        <translation>硬盘温度已达到关机值。</translation>
    </message>
    <message>
        <source>It is advisable to shutdown the system immediately.</source>
        <translation>建议立即关闭系统。</translation>
    </message>
</context>
<context>
    <name>SmallMessageDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>SmartWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>SMART Warning</source>
        <translation>SMART 警告</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature exceed the threshold value.</source>
        <translation>硬盘温度超过阈值。</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shutdown the system immediately.</source>
        <translation>硬盘温度已超过阈值，这可能会损坏硬盘。建议立即关闭系统。</translation>
    </message>
</context>
</TS>
