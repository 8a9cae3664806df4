<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AttributeGraph</name>
    <message>
        <source>Graph : </source>
        <translation>Graphique : </translation>
    </message>
</context>
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type d&apos;interface</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>Partitions du disque</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>Détails des partitions</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>Aucune partition trouvée</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> To</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Sain</translation>
    </message>
    <message>
        <source>Not Healthy</source>
        <translation>Défaillant</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> libres sur </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> disponibles</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% libre</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>Disque ATA</translation>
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
        <translation>Détails du disque</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Numéro du disque</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numéro de modèle</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type d&apos;interface</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Nombre total de secteurs</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>Durée de vie du disque</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>Démarrages/arrêts</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Défaillant</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>Plus de 1000</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>Disque </translation>
    </message>
</context>
<context>
    <name>SmartAttributes</name>
    <message>
        <source>Raw Read Error Rate</source>
        <translation>Taux d&apos;erreurs de lecture brutes</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>Temps de démarrage</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>Démarrages/arrêts</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>Nombre de secteurs réalloués</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>Taux d&apos;erreurs de positionnement</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>Heures de fonctionnement</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>Nombre de tentatives de démarrage</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>Nombre de tentatives de calibrage</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>Nombre de cycles d&apos;alimentation</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>Nombre de rétractations à la mise hors tension</translation>
    </message>
    <message>
        <source>Load Cycle Count</source>
        <translation>Nombre de cycles de chargement</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Reallocated Event Count</source>
        <translation>Nombre d&apos;événements de réallocation</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>Nombre de secteurs en attente</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>Non corrigibles hors ligne</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>Nombre d&apos;erreurs CRC UDMA</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>Taux d&apos;erreurs multizone</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>Espace de réserve disponible</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>Nombre d&apos;échecs de programmation SSD</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>Nombre d&apos;échecs d&apos;effacement SSD</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>Compteur d&apos;usure SSD</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>Nombre de coupures de courant inattendues</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>Performances de débit</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>Marge du canal de lecture</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>Performances du temps de positionnement</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>Taux d&apos;erreurs de lecture logicielles</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>Blocs défectueux en fonctionnement</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>Erreur de bout en bout </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>Erreurs non corrigées signalées</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Expiration de commande</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>Écritures en vol haut</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>Température du flux d&apos;air °C</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>Taux d&apos;erreurs du capteur G</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>Récupérés par ECC matériel</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>Taux d&apos;erreurs d&apos;écriture</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>Heures de vol des têtes</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>Total des LBA écrits</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>Total des LBA lus</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>Capteur de chute libre</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Avertissement critique</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Réserve disponible</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Seuil de réserve disponible</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Pourcentage utilisé</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>Unités de données lues</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>Unités de données écrites</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Commandes de lecture de l&apos;hôte</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Commandes d&apos;écriture de l&apos;hôte</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Temps d&apos;occupation du contrôleur</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Cycles d&apos;alimentation</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Arrêts non sécurisés</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>Erreurs d&apos;intégrité du support et des données</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>Entrées du journal des erreurs</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Nom de l&apos;attribut</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Valeur brute</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Défaillant</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>État général</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>AttName</source>
        <translation>Nom d&apos;attribut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ÉCHEC</translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Type d&apos;interface</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>État SMART : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Défaillant</translation>
    </message>
</context>
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Défaillant</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non pris en charge</translation>
    </message>
</context>
</TS>
