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
</TS>
