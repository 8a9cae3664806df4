<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>현재 블록의 시작 섹터: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>현재 블록의 끝 섹터: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>현재 블록 크기 : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
</TS>
