<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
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
