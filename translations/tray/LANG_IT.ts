<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>tray::HealthWarning</name>
    <message>
        <source>Health Warning</source>
        <translation>Avviso di integrità</translation>
    </message>
    <message>
        <source>Hard disk health is declining and may lead to permanent damage to the disk. To avoid any data loss, it is advisable to clone the disk.</source>
        <translation>L&apos;integrità del disco rigido sta peggiorando e può portare a danni permanenti al disco. Per evitare qualsiasi perdita di dati, si consiglia di clonare il disco.</translation>
    </message>
</context>
<context>
    <name>tray::Launchers</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Impossibile avviare il programma %1.</translation>
    </message>
</context>
<context>
    <name>tray::PerformanceWarning</name>
    <message>
        <source>Performance Warning</source>
        <translation>Avviso sulle prestazioni</translation>
    </message>
    <message>
        <source>Hard disk performance is declining and may lead to permanent damage to the disk. To avoid data loss, it is advisable to clone the disk.</source>
        <translation>Le prestazioni del disco rigido stanno peggiorando e possono portare a danni permanenti al disco. Per evitare la perdita di dati, si consiglia di clonare il disco.</translation>
    </message>
</context>
<context>
    <name>tray::QTrayMonitorClass</name>
    <message>
        <source>Disk: </source>
        <translation>Disco: </translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Go to Varnel Kestrix</source>
        <translation>Vai a Varnel Kestrix</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Health: </source>
        <translation>Integrità: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>Prestazioni: </translation>
    </message>
    <message>
        <source>Partition: </source>
        <translation>Partizione: </translation>
    </message>
</context>
<context>
    <name>tray::ShutDownWarning</name>
    <message>
        <source>Shut Down Warning</source>
        <translation>Avviso di arresto</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shut down value. It is advisable to shut down the system immediately.</source>
        <translation>La temperatura del disco rigido ha raggiunto il valore di arresto. Si consiglia di arrestare subito il sistema.</translation>
    </message>
</context>
<context>
    <name>tray::SmartWarning</name>
    <message>
        <source>SMART Warning</source>
        <translation>Avviso SMART</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shut down the system immediately.</source>
        <translation>La temperatura del disco rigido ha superato il valore di soglia. Ciò può danneggiare il disco rigido. Si consiglia di arrestare subito il sistema.</translation>
    </message>
</context>
<context>
    <name>tray::Warnings</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>To recover data from the failing drive, click the &apos;Recover Data&apos; button.</source>
        <translation>Per recuperare i dati dall&apos;unità che si sta guastando, fare clic sul pulsante &apos;Recupera dati&apos;.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clona disco</translation>
    </message>
    <message>
        <source>Recover Data</source>
        <translation>Recupera dati</translation>
    </message>
</context>
</TS>
