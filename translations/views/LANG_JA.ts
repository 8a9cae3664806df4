<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェイスの種類</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>ディスクのパーティション</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>パーティションの詳細</translation>
    </message>
</context>
<context>
    <name>DiskStatus</name>
    <message>
        <source>Disk Details</source>
        <translation>ディスクの詳細</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>ディスク番号</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>モデル番号</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェイスの種類</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>総セクター数</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>ディスクの寿命</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>通電時間</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>起動/停止回数</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康状態</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>異常</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>ディスク </translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェイスの種類</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>SMART 状態 : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>異常</translation>
    </message>
</context>
</TS>
