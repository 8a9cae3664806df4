<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>Détails du disque</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>Disque source</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>Disque cible</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Numéro de modèle : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>Version du micrologiciel : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>Capacité           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>Total des secteurs	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>Capacité           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Choisir la destination</translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>N° de série : </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>Numéro de modèle	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>Capacité	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>Disque </translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Échec du clonage</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>Annuler le clonage</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>Clonage annulé.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Cloner le disque</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>Clonage annulé.</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>Le clonage a été annulé par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>Clonage du disque terminé.</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>Le disque a été cloné avec succès.</translation>
    </message>
</context>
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
<context>
    <name>ScanDisk</name>
    <message>
        <source>Scan Disk</source>
        <translation>Analyser le disque</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Taille du disque</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Nombre total de secteurs</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Taille de bloc</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  Traités</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  Secteurs défectueux</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  En cours</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Autotest court</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Autotest étendu</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>Effectue une analyse de surface du disque sélectionné pour déterminer s&apos;il comporte des secteurs défectueux.</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>Ce test vérifie les performances électriques et mécaniques de l&apos;appareil ainsi que les lectures et écritures sur une partie du disque. Il peut durer quelques minutes.</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>Ce test reprend l&apos;autotest court et examine en plus toute la surface du disque. Il peut durer plusieurs heures.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>Numéro de modèle :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Test Name:</source>
        <translation>Nom du test :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Écoulé :</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Restant :</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>Disk Scan</source>
        <translation>Analyse du disque</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>Analyse du disque interrompue.</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>Analyse interrompue par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Analyse terminée</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>Analyse terminée.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>L&apos;analyse a échoué.</translation>
    </message>
</context>
<context>
    <name>ThreadDriveClone</name>
    <message>
        <source>Clone Disk</source>
        <translation>Cloner le disque</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Échec du clonage</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>Sélectionnez un autre disque source.</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>Sélectionnez un autre disque de destination.</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>Le disque source n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>Le disque de destination n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>Les disques source et de destination sont identiques.</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>La taille du disque source n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>La taille du disque de destination n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>Le disque de destination est plus petit que le disque source.</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>Le disque de destination contient le volume système.</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>Un volume du disque de destination est en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>Le disque de destination a changé depuis sa sélection.</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>Mémoire insuffisante pour cloner le disque.</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Fermez d&apos;autres programmes et réessayez.</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>Impossible de lire le disque source.</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>Impossible d&apos;écrire sur le disque de destination.</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>Choisissez un autre disque de destination.</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>Clonage du disque terminé : %1 secteurs illisibles ont été écrits sous forme de zéros.</translation>
    </message>
</context>
</TS>
