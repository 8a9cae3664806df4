<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CloneWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Schijf klonen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>This action will create a clone of the source drive on the destination drive. Make sure that source and destination disk selection is correct since this operation is irreversible.</source>
        <translation>Met deze actie wordt de bronschijf gekloond naar de doelschijf. Controleer of de bron- en doelschijf juist zijn geselecteerd, want deze bewerking kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Existing data on the destination disk will be lost.</source>
        <translation>Bestaande gegevens op de doelschijf gaan verloren.</translation>
    </message>
</context>
<context>
    <name>CloseWgt</name>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>ConfarmetionClass</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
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
        <translation>Schijf klonen</translation>
    </message>
    <message>
        <source>Select target disk.</source>
        <translation>Selecteer de doelschijf.</translation>
    </message>
    <message>
        <source>Select target disk to start cloning process.</source>
        <translation>Selecteer de doelschijf om het klonen te starten.</translation>
    </message>
</context>
<context>
    <name>InfoDialogClass</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>QRoundProgressBar</name>
    <message>
        <source>Complete</source>
        <translation>Voltooid</translation>
    </message>
</context>
<context>
    <name>ScanSwitchClass</name>
    <message>
        <source>Scan Disk</source>
        <translation>Schijf scannen</translation>
    </message>
    <message>
        <source>Scan results will be lost if you move away from this screen. </source>
        <translation>De scanresultaten gaan verloren als u dit scherm verlaat. </translation>
    </message>
    <message>
        <source>Do you want to move away from this screen?</source>
        <translation>Wilt u dit scherm verlaten?</translation>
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
        <translation>Schijftest</translation>
    </message>
    <message>
        <source>Self-test not supported.</source>
        <translation>Zelftest niet ondersteund.</translation>
    </message>
    <message>
        <source>Selected disk doesn&apos;t support self test.</source>
        <translation>De geselecteerde schijf ondersteunt geen zelftest.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugees (Brazilië)</translation>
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
        <translation>Waarschuwing: afsluiten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shutdown value.</source>
        <translation>De temperatuur van de harde schijf heeft de uitschakelwaarde bereikt.</translation>
    </message>
    <message>
        <source>It is advisable to shutdown the system immediately.</source>
        <translation>Het is raadzaam het systeem onmiddellijk af te sluiten.</translation>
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
        <translation>Update</translation>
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
        <translation>SMART-waarschuwing</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature exceed the threshold value.</source>
        <translation>De temperatuur van de harde schijf overschrijdt de drempelwaarde.</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shutdown the system immediately.</source>
        <translation>De temperatuur van uw harde schijf heeft de drempelwaarde overschreden. Dit kan de harde schijf beschadigen. Het is raadzaam het systeem onmiddellijk af te sluiten.</translation>
    </message>
</context>
</TS>
