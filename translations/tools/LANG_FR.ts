<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Secteur de début du bloc actuel : </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>Secteur de fin du bloc actuel : </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Taille du bloc actuel : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
</context>
</TS>
