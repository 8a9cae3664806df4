<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>Dettagli del disco</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>Disco di origine</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>Disco di destinazione</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Numero di modello : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>Versione firmware : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>Capacità           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>Settori totali	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>Capacità           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Seleziona destinazione</translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>Numero di serie: </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>Numero di modello	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>Capacità	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>Unità disco </translation>
    </message>
    <message>
        <source> hours</source>
        <translation> ore</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuti</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Clonazione non riuscita</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>Interrompi clonazione</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>Clonazione interrotta.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clona disco</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>Clonazione interrotta.</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>La clonazione è stata interrotta dall&apos;utente.</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>Clonazione del disco completata.</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>Il disco è stato clonato correttamente.</translation>
    </message>
</context>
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
    <name>ScanDisk</name>
    <message>
        <source>Scan Disk</source>
        <translation>Scansione disco</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Dimensione disco</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Settori totali</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Dimensione blocco</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  Elaborati</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  Settori danneggiati</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  In corso</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Autotest breve</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Autotest esteso</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>Esegue una scansione della superficie del disco selezionato per verificare se contiene settori danneggiati.</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>Questo test verifica le prestazioni elettriche e meccaniche del dispositivo e le operazioni di lettura/scrittura su una parte del disco. Può richiedere alcuni minuti.</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>Questo test equivale all&apos;autotest breve con in più l&apos;esame completo della superficie del disco. Può richiedere alcune ore.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>Numero di modello:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Test Name:</source>
        <translation>Nome del test:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Trascorso:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Rimanente:</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> ore</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuti</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Disk Scan</source>
        <translation>Scansione del disco</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>Scansione del disco interrotta.</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>Scansione interrotta dall&apos;utente.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Scansione completata</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>Scansione completata.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Scansione non riuscita</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>La scansione non è riuscita.</translation>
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
