<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>वर्तमान ब्लॉक का प्रारंभिक सेक्टर: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>वर्तमान ब्लॉक का अंतिम सेक्टर: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>वर्तमान ब्लॉक का आकार : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
</TS>
