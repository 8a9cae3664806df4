<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>भाषाएँ</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>Varnel Kestrix पहले से चल रहा है। एप्लिकेशन का एक से अधिक इंस्टेंस प्रारंभ नहीं किया जा सकता।</translation>
    </message>
</context>
</TS>
