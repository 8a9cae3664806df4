<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AttributeGraph</name>
    <message>
        <source>Graph : </source>
        <translation>Grafico : </translation>
    </message>
</context>
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>Partizioni del disco</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>Dettagli delle partizioni</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>Nessuna partizione trovata</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Integro</translation>
    </message>
    <message>
        <source>Not Healthy</source>
        <translation>Non integro</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> liberi su </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> disponibili</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% libero</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>Disco ATA</translation>
    </message>
    <message>
        <source>(BitLocker)</source>
        <translation>(BitLocker)</translation>
    </message>
</context>
<context>
    <name>DiskStatus</name>
    <message>
        <source>Disk Details</source>
        <translation>Dettagli del disco</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Numero del disco</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Settori totali</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>Durata del disco</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>Tempo di accensione</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>Conteggio avvii/arresti</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Integrità</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> ore</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>Più di 1000</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>Disco </translation>
    </message>
</context>
<context>
    <name>SmartAttributes</name>
    <message>
        <source>Raw Read Error Rate</source>
        <translation>Tasso di errori di lettura grezzi</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>Tempo di avvio rotazione</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>Conteggio avvii/arresti</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>Settori riallocati</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>Tasso di errori di posizionamento</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>Ore di accensione</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>Tentativi di avvio rotazione</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>Tentativi di calibrazione</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>Cicli di accensione</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>Ritrazioni allo spegnimento</translation>
    </message>
    <message>
        <source>Load Cycle Count</source>
        <translation>Cicli di caricamento</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reallocated Event Count</source>
        <translation>Eventi di riallocazione</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>Settori in sospeso</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>Non correggibili offline</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>Errori CRC UDMA</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>Tasso di errori multizona</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>Spazio di riserva disponibile</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>Errori di programmazione SSD</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>Errori di cancellazione SSD</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>Livellamento usura SSD</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>Interruzioni di corrente impreviste</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>Prestazioni di throughput</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>Margine del canale di lettura</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>Prestazioni del tempo di posizionamento</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>Tasso di errori di lettura soft</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>Blocchi danneggiati in esecuzione</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>Errore end-to-end </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>Errori non correggibili segnalati</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Timeout dei comandi</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>Scritture ad altezza di volo elevata</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>Temperatura del flusso d&apos;aria °C</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>Tasso di errori del sensore G</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>Recuperati con ECC hardware</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>Tasso di errori di scrittura</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>Ore di volo delle testine</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>LBA scritti totali</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>LBA letti totali</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>Sensore di caduta libera</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Avviso critico</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Riserva disponibile</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Soglia della riserva disponibile</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Percentuale utilizzata</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>Unità di dati lette</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>Unità di dati scritte</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Comandi di lettura dell&apos;host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Comandi di scrittura dell&apos;host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Tempo di occupazione del controller</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Cicli di alimentazione</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Arresti non sicuri</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>Errori di integrità di supporto e dati</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>Voci del registro errori</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Nome attributo</translation>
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
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>Stato complessivo</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>AttName</source>
        <translation>Nome attributo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ERRORE</translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>Stato SMART : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Guasto</translation>
    </message>
</context>
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non supportato</translation>
    </message>
</context>
</TS>
