<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>tray::HealthWarning</name>
    <message>
        <source>Health Warning</source>
        <translation>健康状態の警告</translation>
    </message>
    <message>
        <source>Hard disk health is declining and may lead to permanent damage to the disk. To avoid any data loss, it is advisable to clone the disk.</source>
        <translation>ハードディスクの健康状態が低下しており、ディスクに恒久的な損傷が生じるおそれがあります。データの損失を防ぐため、ディスクのクローンを作成することをお勧めします。</translation>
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
        <translation>プログラム %1 を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>tray::PerformanceWarning</name>
    <message>
        <source>Performance Warning</source>
        <translation>パフォーマンスの警告</translation>
    </message>
    <message>
        <source>Hard disk performance is declining and may lead to permanent damage to the disk. To avoid data loss, it is advisable to clone the disk.</source>
        <translation>ハードディスクのパフォーマンスが低下しており、ディスクに恒久的な損傷が生じるおそれがあります。データの損失を防ぐため、ディスクのクローンを作成することをお勧めします。</translation>
    </message>
</context>
<context>
    <name>tray::QTrayMonitorClass</name>
    <message>
        <source>Disk: </source>
        <translation>ディスク: </translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Go to Varnel Kestrix</source>
        <translation>Varnel Kestrix を開く</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>温度: </translation>
    </message>
    <message>
        <source>Health: </source>
        <translation>健康状態: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>パフォーマンス: </translation>
    </message>
    <message>
        <source>Partition: </source>
        <translation>パーティション: </translation>
    </message>
</context>
<context>
    <name>tray::ShutDownWarning</name>
    <message>
        <source>Shut Down Warning</source>
        <translation>シャットダウン警告</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shut down value. It is advisable to shut down the system immediately.</source>
        <translation>ハードディスクの温度がシャットダウン値に達しました。ただちにシステムをシャットダウンすることをお勧めします。</translation>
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
        <translation>ハードディスクの温度がしきい値を超えました。ハードディスクが損傷するおそれがあります。ただちにシステムをシャットダウンすることをお勧めします。</translation>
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
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>To recover data from the failing drive, click the &apos;Recover Data&apos; button.</source>
        <translation>故障しかけているドライブからデータを復元するには、[データの復元] ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>ディスクのクローン</translation>
    </message>
    <message>
        <source>Recover Data</source>
        <translation>データの復元</translation>
    </message>
</context>
</TS>
