<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>Disque </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   État du disque</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>Afficher l&apos;état de santé de votre disque dur</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   État SMART</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>État SMART détaillé du disque dur</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   Partitions</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>Afficher la description des partitions de votre disque dur</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   Analyser le disque</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>Rechercher les secteurs défectueux de votre disque dur</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   Cloner le disque</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>Cloner le disque dur pour prévenir des problèmes imminents</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Afficher l&apos;aide de Varnel Kestrix</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  Numéro de série </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>État SMART</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Sélectionner la destination</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>Disque source :     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>Disque de destination :    </translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Autotest étendu</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Autotest court</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>Impossible de démarrer l&apos;autotest.</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>Test interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>En cours, aucun problème détecté</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>Terminé avec succès</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>Échec du test sur l&apos;élément de lecture</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>Test interrompu par l&apos;hôte</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>Échec du test</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Arrêter l&apos;analyse</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>L&apos;autotest ne pourra pas reprendre à l&apos;étape actuelle.</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>Voulez-vous interrompre l&apos;autotest ?</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>Interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>Échec sur l&apos;élément de lecture</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Cloner le disque</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>Le clonage est en cours.</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>Veuillez arrêter le clonage pour quitter.</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>Analyser le disque</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>L&apos;analyse du disque est en cours.</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>Veuillez arrêter l&apos;analyse pour quitter.</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>Clonage en cours.</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>Analyse en cours.</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>Arrêter le clonage</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>Le clonage ne pourra pas reprendre à partir de cette étape.</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>Voulez-vous interrompre le clonage ?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>L&apos;analyse ne pourra pas reprendre à partir de cette étape.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>Voulez-vous interrompre l&apos;analyse ?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>Disque ATA</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>Veuillez patienter. Lecture des informations SMART...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>Veuillez patienter. Actualisation de l&apos;application...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>Le moniteur de la barre des tâches n&apos;a pas pu être configuré pour démarrer à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>Le démarrage du moniteur de la barre des tâches à l&apos;ouverture de session n&apos;a pas pu être empêché.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>Impossible d’enregistrer le rapport « %1 ». Vérifiez que le dossier est accessible en écriture et dispose d’espace libre.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>Impossible d’enregistrer l’image « %1 ». Vérifiez que le dossier est accessible en écriture et dispose d’espace libre.</translation>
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
        <source>Firmware Version:</source>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacité :</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>Taille de secteur :</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>Heure locale :</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>Taille maximale de transfert :</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>État SMART :</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>Température actuelle :</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>Performances :</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>Santé :</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>Vitesse de rotation :</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>Version ATA :</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>Version SATA :</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Nom de l’attribut</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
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
        <source>Short Self-test:</source>
        <translation>Autotest court :</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>Durée estimée :</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>Autotest étendu :</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>Dernier autotest exécuté :</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>Résultat du dernier autotest :</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>Les informations de ce rapport ont été générées par l’analyse de Varnel Kestrix.</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix est un produit de Varnel Morrow.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>Rapport S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>Détails des autotests :</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Pris en charge</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>Informations sur le disque :</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>Détails S.M.A.R.T. :</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>Détails S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Mauvais</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Défaillant</translation>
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
        <translation>Initialisation de Varnel Kestrix...</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Afficher l&apos;aide de Varnel Kestrix</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>JOURNAUX</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>Taille max. du journal (Ko)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>Afficher la température en</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>Température d&apos;alerte</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>Température d&apos;arrêt</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>Afficher l&apos;état dans la zone de notification</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>Activer l&apos;alarme de température</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Enregistrer le fichier journal</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>Varnel Kestrix est déjà en cours d&apos;exécution. Impossible de lancer plus d&apos;une instance de l&apos;application.</translation>
    </message>
</context>
</TS>
