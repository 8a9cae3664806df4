<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>現在のブロックの開始セクター: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>現在のブロックの終了セクター: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>現在のブロック サイズ : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
</TS>
