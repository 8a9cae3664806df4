<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Beginsector van huidig blok: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>Eindsector van huidig blok: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Huidige blokgrootte : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
</TS>
