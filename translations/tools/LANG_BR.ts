<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Setor inicial do bloco atual: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>Setor final do bloco atual: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Tamanho do bloco atual : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
</TS>
