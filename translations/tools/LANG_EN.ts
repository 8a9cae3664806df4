<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Start Sector of current block: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>End Sector of current block: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Current Block Size : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
</TS>
