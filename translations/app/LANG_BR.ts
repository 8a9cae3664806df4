<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>O Varnel Kestrix já está em execução. Não é possível iniciar mais de uma instância do aplicativo.</translation>
    </message>
</context>
</TS>
