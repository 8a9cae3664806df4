<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>Laufwerk </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   Datenträgerstatus</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>Den Gesundheitszustand Ihrer Festplatte anzeigen</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   SMART-Status</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>Ausführlicher SMART-Status der Festplatte</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   Partitionen</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>Die Partitionen Ihrer Festplatte anzeigen</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   Laufwerk prüfen</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>Ihre Festplatte auf fehlerhafte Sektoren prüfen</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   Laufwerk klonen</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>Festplatte klonen, um drohenden Datenträgerproblemen vorzubeugen</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Grafik speichern</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Hilfe zu Varnel Kestrix anzeigen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  Seriennummer </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>SMART-Status</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Ziel auswählen</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>Quelldatenträger:     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>Zieldatenträger:    </translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Erweiterter Selbsttest</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Kurzer Selbsttest</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>Der Selbsttest konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>Test vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>Läuft, keine Probleme gefunden</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>Erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>Test am Leseelement fehlgeschlagen</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>Test vom Host abgebrochen</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>Test fehlgeschlagen</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Prüfung beenden</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>Der Selbsttest kann an dieser Stelle nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>Möchten Sie den Selbsttest abbrechen?</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>Vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>Am Leseelement fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Laufwerk klonen</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>Der Klonvorgang läuft.</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>Zum Beenden bitte den Klonvorgang anhalten.</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>Laufwerk prüfen</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>Die Laufwerksprüfung läuft.</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>Zum Beenden bitte die Prüfung anhalten.</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>Klonen läuft.</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>Prüfung läuft.</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>Klonen beenden</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>Das Klonen kann an dieser Stelle nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>Möchten Sie das Klonen abbrechen?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>Die Prüfung kann an dieser Stelle nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>Möchten Sie die Prüfung abbrechen?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA-Datenträger</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>Bitte warten. SMART-Informationen werden abgerufen...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>Bitte warten. Die Anwendung wird aktualisiert...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>Die Taskleistenüberwachung konnte nicht für den Start bei der Anmeldung eingerichtet werden.</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>Der Start der Taskleistenüberwachung bei der Anmeldung konnte nicht verhindert werden.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>Der Bericht „%1“ konnte nicht gespeichert werden. Prüfen Sie, ob der Ordner beschreibbar ist und genügend freien Speicher hat.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>Das Bild „%1“ konnte nicht gespeichert werden. Prüfen Sie, ob der Ordner beschreibbar ist und genügend freien Speicher hat.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>Modellnummer:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>Sektorgröße:</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>Ortszeit:</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>Maximale Datenübertragungsgröße:</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>SMART-Status:</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>Aktuelle Temperatur:</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>Drehzahl:</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>ATA-Version:</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>SATA-Version:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Attributname</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>Short Self-test:</source>
        <translation>Kurzer Selbsttest:</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>Geschätzte Dauer:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>Erweiterter Selbsttest:</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>Zuletzt ausgeführter Selbsttest:</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>Ergebnis des letzten Selbsttests:</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>Die Angaben in diesem Bericht wurden vom Prüfverfahren von Varnel Kestrix erstellt.</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix ist ein Produkt von Varnel Morrow.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>S.M.A.R.T.-Bericht</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>Selbsttest-Details:</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>Datenträgerinformationen:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>S.M.A.R.T.-Details:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>S.M.A.R.T.-Details</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlerhaft</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QWaitClass</name>
    <message>
        <source>Initializing Varnel Kestrix...</source>
        <translation>Varnel Kestrix wird initialisiert...</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Hilfe zu Varnel Kestrix anzeigen</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>PROTOKOLLE</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>Max. Protokollgröße (KB)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>Temperatur anzeigen in</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>Warntemperatur</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>Abschalttemperatur</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>Status im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>Temperaturalarm aktivieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Protokolldatei speichern</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>Varnel Kestrix wird bereits ausgeführt. Es kann nicht mehr als eine Instanz der Anwendung gestartet werden.</translation>
    </message>
</context>
</TS>
