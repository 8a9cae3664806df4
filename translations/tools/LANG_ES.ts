<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Sector inicial del bloque actual: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>Sector final del bloque actual: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Tamaño del bloque actual : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
</TS>
