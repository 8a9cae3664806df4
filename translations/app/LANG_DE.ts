<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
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
