<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CloneWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Cloner le disque</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>This action will create a clone of the source drive on the destination drive. Make sure that source and destination disk selection is correct since this operation is irreversible.</source>
        <translation>Cette action va créer un clone du disque source sur le disque de destination. Vérifiez que les disques source et de destination sont bien sélectionnés, car cette opération est irréversible.</translation>
    </message>
    <message>
        <source>Existing data on the destination disk will be lost.</source>
        <translation>Les données existantes sur le disque de destination seront perdues.</translation>
    </message>
</context>
<context>
    <name>CloseWgt</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
</context>
<context>
    <name>ConfarmetionClass</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>DestinitionWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Cloner le disque</translation>
    </message>
    <message>
        <source>Select target disk.</source>
        <translation>Sélectionnez le disque cible.</translation>
    </message>
    <message>
        <source>Select target disk to start cloning process.</source>
        <translation>Sélectionnez le disque cible pour lancer le clonage.</translation>
    </message>
</context>
<context>
    <name>InfoDialogClass</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>QRoundProgressBar</name>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ScanSwitchClass</name>
    <message>
        <source>Scan Disk</source>
        <translation>Analyser le disque</translation>
    </message>
    <message>
        <source>Scan results will be lost if you move away from this screen. </source>
        <translation>Les résultats de l&apos;analyse seront perdus si vous quittez cet écran. </translation>
    </message>
    <message>
        <source>Do you want to move away from this screen?</source>
        <translation>Voulez-vous quitter cet écran ?</translation>
    </message>
</context>
<context>
    <name>SelfTestNotSupported</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Drive Test</source>
        <translation>Test du disque</translation>
    </message>
    <message>
        <source>Self-test not supported.</source>
        <translation>Autotest non pris en charge.</translation>
    </message>
    <message>
        <source>Selected disk doesn&apos;t support self test.</source>
        <translation>Le disque sélectionné ne prend pas en charge l&apos;autotest.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
</context>
<context>
    <name>ShutDownWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Shutdown Warning</source>
        <translation>Avertissement d&apos;arrêt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shutdown value.</source>
        <translation>La température du disque dur a atteint la valeur d&apos;arrêt.</translation>
    </message>
    <message>
        <source>It is advisable to shutdown the system immediately.</source>
        <translation>Il est conseillé d&apos;arrêter le système immédiatement.</translation>
    </message>
</context>
<context>
    <name>SmallMessageDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
<context>
    <name>SmartWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>SMART Warning</source>
        <translation>Avertissement SMART</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature exceed the threshold value.</source>
        <translation>La température du disque dur dépasse la valeur seuil.</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shutdown the system immediately.</source>
        <translation>La température de votre disque dur a dépassé la valeur seuil. Cela peut endommager le disque dur. Il est conseillé d&apos;arrêter le système immédiatement.</translation>
    </message>
</context>
</TS>
