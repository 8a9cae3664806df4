<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>क्रम संख्या</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>क्षमता</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>इंटरफ़ेस का प्रकार</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>डिस्क विभाजन</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>विभाजन का विवरण</translation>
    </message>
</context>
<context>
    <name>DiskStatus</name>
    <message>
        <source>Disk Details</source>
        <translation>डिस्क का विवरण</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>डिस्क संख्या</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>मॉडल संख्या</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>फ़र्मवेयर संस्करण</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>इंटरफ़ेस का प्रकार</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>क्रम संख्या</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>कुल सेक्टर</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>हार्ड डिस्क की आयु</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>चालू रहने का समय</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>प्रारंभ/बंद गणना</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>तापमान</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>स्वास्थ्य</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>प्रदर्शन</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>समर्थित नहीं</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>डिस्क </translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>क्रम संख्या</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>क्षमता</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>इंटरफ़ेस का प्रकार</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>SMART स्थिति : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>उत्तीर्ण</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>ग्राफ़</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
</context>
</TS>
