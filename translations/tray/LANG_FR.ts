<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>tray::HealthWarning</name>
    <message>
        <source>Health Warning</source>
        <translation>Avertissement de santé</translation>
    </message>
    <message>
        <source>Hard disk health is declining and may lead to permanent damage to the disk. To avoid any data loss, it is advisable to clone the disk.</source>
        <translation>La santé du disque dur se dégrade, ce qui peut endommager le disque de façon permanente. Pour éviter toute perte de données, il est conseillé de cloner le disque.</translation>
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
        <translation>Le programme %1 n&apos;a pas pu être démarré.</translation>
    </message>
</context>
<context>
    <name>tray::PerformanceWarning</name>
    <message>
        <source>Performance Warning</source>
        <translation>Avertissement de performances</translation>
    </message>
    <message>
        <source>Hard disk performance is declining and may lead to permanent damage to the disk. To avoid data loss, it is advisable to clone the disk.</source>
        <translation>Les performances du disque dur se dégradent, ce qui peut endommager le disque de façon permanente. Pour éviter une perte de données, il est conseillé de cloner le disque.</translation>
    </message>
</context>
<context>
    <name>tray::QTrayMonitorClass</name>
    <message>
        <source>Disk: </source>
        <translation>Disque : </translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Go to Varnel Kestrix</source>
        <translation>Ouvrir Varnel Kestrix</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Température : </translation>
    </message>
    <message>
        <source>Health: </source>
        <translation>Santé : </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>Performances : </translation>
    </message>
    <message>
        <source>Partition: </source>
        <translation>Partition : </translation>
    </message>
</context>
<context>
    <name>tray::ShutDownWarning</name>
    <message>
        <source>Shut Down Warning</source>
        <translation>Avertissement d&apos;arrêt</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shut down value. It is advisable to shut down the system immediately.</source>
        <translation>La température du disque dur a atteint la valeur d&apos;arrêt. Il est conseillé d&apos;arrêter le système immédiatement.</translation>
    </message>
</context>
<context>
    <name>tray::SmartWarning</name>
    <message>
        <source>SMART Warning</source>
        <translation>Avertissement SMART</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shut down the system immediately.</source>
        <translation>La température de votre disque dur a dépassé le seuil. Cela peut endommager le disque dur. Il est conseillé d&apos;arrêter le système immédiatement.</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>To recover data from the failing drive, click the &apos;Recover Data&apos; button.</source>
        <translation>Pour récupérer les données du disque défaillant, cliquez sur le bouton « Récupérer les données ».</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Cloner le disque</translation>
    </message>
    <message>
        <source>Recover Data</source>
        <translation>Récupérer les données</translation>
    </message>
</context>
</TS>
