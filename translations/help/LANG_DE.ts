<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The licence agreement could not be found:
%1</source>
        <translation>Die Lizenzvereinbarung wurde nicht gefunden:
%1</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>%1 is not installed in the program folder.</source>
        <translation>%1 ist im Programmordner nicht installiert.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>Keine Aktualisierung verfügbar.</translation>
    </message>
    <message>
        <source>The update check could not be completed.</source>
        <translation>Die Suche nach Aktualisierungen konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Verstrichene Zeit: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB kopiert) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen, weil der Download unvollständig ist.</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified.</source>
        <translation>Die heruntergeladene Aktualisierung konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>No download link is set for the update.</source>
        <translation>Für die Aktualisierung ist kein Download-Link festgelegt.</translation>
    </message>
    <message>
        <source>The update installer could not be started.</source>
        <translation>Das Installationsprogramm der Aktualisierung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Update failed </source>
        <translation>Aktualisierung fehlgeschlagen </translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>Eine neue kleinere Aktualisierung </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> ist verfügbar. Klicken Sie auf „Aktualisieren“, um fortzufahren.</translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>Eine neue Hauptversion </translation>
    </message>
</context>
</TS>
