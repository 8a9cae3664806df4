<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>Schijfstation </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   Schijfstatus</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>De gezondheid van uw harde schijf bekijken</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   SMART-status</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>Uitgebreide SMART-status van de harde schijf</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   Partities</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>Beschrijving van de partities op uw harde schijf bekijken</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   Schijf scannen</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>Uw harde schijf scannen op slechte sectoren</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   Schijf klonen</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>Harde schijf klonen om dreigende schijfproblemen te voorkomen</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Rapport opslaan</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Grafiek opslaan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Help van Varnel Kestrix bekijken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  Serienummer </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>SMART-status</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Doel selecteren</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>Bronschijf:     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>Doelschijf:    </translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Uitgebreide zelftest</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Korte zelftest</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>De zelftest kon niet worden gestart.</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuten</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>Test afgebroken door gebruiker</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>Bezig, geen problemen gevonden</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>Met succes voltooid</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>Test mislukt op het leesonderdeel</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>Test afgebroken door host</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>Test mislukt</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Scan stoppen</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>De zelftest kan niet vanaf dit punt worden hervat.</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>Wilt u de zelftest afbreken?</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>Afgebroken door gebruiker</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>Mislukt op het leesonderdeel</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Schijf klonen</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>Het klonen is bezig.</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>Stop het klonen om af te sluiten.</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>Schijf scannen</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>De schijfscan is bezig.</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>Stop de scan om af te sluiten.</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>Klonen bezig.</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>Scan bezig.</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>Klonen stoppen</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>Het klonen kan niet vanaf dit punt worden hervat.</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>Wilt u het klonen afbreken?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>De scan kan niet vanaf dit punt worden hervat.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>Wilt u de scan afbreken?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA-schijf</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>Even geduld. SMART-gegevens worden opgehaald...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>Even geduld. De toepassing wordt vernieuwd...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>De systeemvakmonitor kon niet worden ingesteld om bij het aanmelden te starten.</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>Er kon niet worden voorkomen dat de systeemvakmonitor bij het aanmelden start.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>Het rapport &quot;%1&quot; kon niet worden opgeslagen. Controleer of er naar de map kan worden geschreven en of er vrije ruimte is.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>De afbeelding &quot;%1&quot; kon niet worden opgeslagen. Controleer of er naar de map kan worden geschreven en of er vrije ruimte is.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>Modelnummer:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capaciteit:</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>Sectorgrootte:</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>Lokale tijd:</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>Maximale overdrachtsgrootte:</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>SMART-status:</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>Huidige temperatuur:</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>Prestaties:</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>Gezondheid:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Fabrikant:</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>Toerental:</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>ATA-versie:</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>SATA-versie:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Kenmerknaam</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Slechtste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Ruwe waarde</translation>
    </message>
    <message>
        <source>Short Self-test:</source>
        <translation>Korte zelftest:</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>Geschatte duur:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>Uitgebreide zelftest:</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>Laatst uitgevoerde zelftest:</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>Resultaat van de laatste zelftest:</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>De informatie in dit rapport is gegenereerd door het analyseproces van Varnel Kestrix.</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix is een product van Varnel Morrow.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>S.M.A.R.T.-rapport</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>Zelftestdetails:</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Ondersteund</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>Schijfinformatie:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>S.M.A.R.T.-details:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>S.M.A.R.T.-details</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Slecht</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Defect</translation>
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
        <translation>Varnel Kestrix wordt geïnitialiseerd...</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Help van Varnel Kestrix bekijken</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>LOGBOEKEN</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>Max. logboekgrootte (KB)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>Temperatuur tonen in</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>Alarmtemperatuur</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>Uitschakeltemperatuur</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>Status tonen in systeemvak</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>Temperatuuralarm inschakelen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Logbestand opslaan</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>Varnel Kestrix is al actief. Er kan niet meer dan één exemplaar van de toepassing worden gestart.</translation>
    </message>
</context>
</TS>
