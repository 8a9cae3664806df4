<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>ディスク ドライブ </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   ディスク状態</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>ハードディスクの健康状態を表示します</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   SMART状態</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>ハードディスクの詳細なSMART状態</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   パーティション</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>ハードディスクのパーティションの説明を表示します</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   スキャン</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>ハードディスクの不良セクターをスキャンします</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   クローン</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>差し迫ったディスクの問題に備えてハードディスクをクローンします</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>レポート保存</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>グラフ保存</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Varnel Kestrix のヘルプを表示します</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  シリアル番号 </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>SMART状態</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>コピー先を選択</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>ソース ディスク:     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>コピー先ディスク:    </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>Varnel Kestrix は既に実行中です。アプリケーションを複数起動することはできません。</translation>
    </message>
</context>
</TS>
