<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>Unità disco </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   Stato del disco</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>Visualizza lo stato di salute del disco rigido</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   Stato SMART</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>Stato SMART dettagliato del disco rigido</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   Partizioni</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>Visualizza la descrizione delle partizioni del disco rigido</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   Scansione disco</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>Cerca i settori danneggiati del disco rigido</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   Clona disco</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>Clona il disco rigido per evitare problemi imminenti</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Salva grafico</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Visualizza la guida di Varnel Kestrix</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  Numero di serie </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>Stato SMART</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Seleziona destinazione</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>Disco di origine:     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>Disco di destinazione:    </translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Autotest esteso</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Autotest breve</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>Impossibile avviare l&apos;autotest.</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuti</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>Test interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>In corso, nessun problema rilevato</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>Completato correttamente</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>Test non riuscito sull&apos;elemento di lettura</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>Test interrotto dall&apos;host</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>Test non riuscito</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Interrompi scansione</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>L&apos;autotest non potrà riprendere dalla fase attuale.</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>Interrompere l&apos;autotest?</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>Interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>Non riuscito sull&apos;elemento di lettura</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clona disco</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>Clonazione in corso.</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>Interrompere la clonazione per uscire.</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>Scansione disco</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>Scansione del disco in corso.</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>Interrompere la scansione per uscire.</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>Clonazione in corso.</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>Scansione in corso.</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>Interrompi clonazione</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>La clonazione non potrà riprendere da questa fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>Interrompere la clonazione?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>La scansione non potrà riprendere da questa fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>Interrompere la scansione?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>Disco ATA</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>Attendere. Lettura delle informazioni SMART...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>Attendere. Aggiornamento dell&apos;applicazione...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>Non è stato possibile impostare l&apos;avvio del monitor della barra delle applicazioni all&apos;accesso.</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>Non è stato possibile impedire l&apos;avvio del monitor della barra delle applicazioni all&apos;accesso.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>Impossibile salvare il rapporto &quot;%1&quot;. Verificare che la cartella sia scrivibile e abbia spazio libero.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>Impossibile salvare l’immagine &quot;%1&quot;. Verificare che la cartella sia scrivibile e abbia spazio libero.</translation>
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
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacità:</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>Dimensione settore:</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>Ora locale:</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>Dimensione massima di trasferimento:</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>Stato SMART:</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>Temperatura attuale:</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>Prestazioni:</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>Integrità:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>Velocità di rotazione:</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>Versione ATA:</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>Versione SATA:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Nome attributo</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peggiore</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Valore grezzo</translation>
    </message>
    <message>
        <source>Short Self-test:</source>
        <translation>Autotest breve:</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>Durata stimata:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>Autotest esteso:</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>Ultimo autotest eseguito:</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>Risultato dell’ultimo autotest:</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>Le informazioni di questo rapporto sono state generate dall’analisi di Varnel Kestrix.</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix è un prodotto di Varnel Morrow.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>Rapporto S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>Dettagli autotest:</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Supportato</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>Informazioni sul disco:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>Dettagli S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>Dettagli S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Scarso</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Guasto</translation>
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
        <translation>Inizializzazione di Varnel Kestrix...</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Visualizza la guida di Varnel Kestrix</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>REGISTRI</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>Dimensione max registro (KB)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>Mostra temperatura in</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>Temperatura di avviso</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>Temperatura di arresto</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>Mostra lo stato nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>Attiva allarme temperatura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Salva file di registro</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>Varnel Kestrix è già in esecuzione. Non è possibile avviare più di un&apos;istanza dell&apos;applicazione.</translation>
    </message>
</context>
</TS>
