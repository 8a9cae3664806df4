<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>डिस्क ड्राइव </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   डिस्क स्थिति</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>अपनी हार्ड डिस्क की स्वास्थ्य स्थिति देखें</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   SMART स्थिति</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>हार्ड डिस्क की विस्तृत SMART स्थिति</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   डिस्क विभाजन</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>अपनी हार्ड डिस्क के विभाजनों का विवरण देखें</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   डिस्क स्कैन करें</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>अपनी हार्ड डिस्क में खराब सेक्टर खोजें</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   डिस्क क्लोन करें</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>आने वाली डिस्क समस्याओं से बचने के लिए हार्ड डिस्क क्लोन करें</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>रिपोर्ट सहेजें</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>ग्राफ़ सहेजें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Varnel Kestrix सहायता दस्तावेज़ देखें</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  क्रम संख्या </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>SMART स्थिति</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>गंतव्य चुनें</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>स्रोत डिस्क:     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>गंतव्य डिस्क:    </translation>
    </message>
</context>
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
