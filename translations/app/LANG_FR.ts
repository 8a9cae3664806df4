<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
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
