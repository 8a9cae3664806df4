<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Startsektor des aktuellen Blocks: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>Endsektor des aktuellen Blocks: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Aktuelle Blockgröße : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
</TS>
