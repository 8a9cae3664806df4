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
<context>
    <name>ThreadDriveClone</name>
    <message>
        <source>Clone Disk</source>
        <translation>Clona disco</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Clonazione non riuscita</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>Selezionare un altro disco di origine.</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>Selezionare un altro disco di destinazione.</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>Il disco di origine non è più disponibile.</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>Il disco di destinazione non è più disponibile.</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>I dischi di origine e di destinazione coincidono.</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>Impossibile leggere la dimensione del disco di origine.</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>Impossibile leggere la dimensione del disco di destinazione.</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>Il disco di destinazione è più piccolo del disco di origine.</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>Il disco di destinazione contiene il volume di sistema.</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>Un volume del disco di destinazione è in uso.</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>Il disco di destinazione è cambiato da quando è stato selezionato.</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>Memoria insufficiente per clonare il disco.</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Chiudere altri programmi e riprovare.</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>Impossibile leggere il disco di origine.</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>Impossibile scrivere sul disco di destinazione.</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>Scegliere un altro disco di destinazione.</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>Clonazione del disco terminata: %1 settori illeggibili sono stati scritti come zeri.</translation>
    </message>
</context>
</TS>
