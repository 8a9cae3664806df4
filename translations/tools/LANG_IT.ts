<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Settore iniziale del blocco corrente: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>Settore finale del blocco corrente: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Dimensione del blocco corrente : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
</TS>
