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
<context>
    <name>ThreadDriveClone</name>
    <message>
        <source>Clone Disk</source>
        <translation>डिस्क क्लोन करें</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>क्लोनिंग विफल</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>कोई दूसरी स्रोत डिस्क चुनें।</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>कोई दूसरी लक्ष्य डिस्क चुनें।</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>स्रोत डिस्क अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>लक्ष्य डिस्क अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>स्रोत और लक्ष्य डिस्क एक ही हैं।</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>स्रोत डिस्क का आकार पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>लक्ष्य डिस्क का आकार पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>लक्ष्य डिस्क स्रोत डिस्क से छोटी है।</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>लक्ष्य डिस्क पर सिस्टम वॉल्यूम है।</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>लक्ष्य डिस्क का एक वॉल्यूम उपयोग में है।</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>चुने जाने के बाद लक्ष्य डिस्क बदल गई है।</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>डिस्क क्लोन करने के लिए पर्याप्त मेमोरी नहीं है।</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>अन्य प्रोग्राम बंद करके फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>स्रोत डिस्क पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>लक्ष्य डिस्क पर लिखा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>कोई अन्य लक्ष्य डिस्क चुनें।</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>डिस्क क्लोनिंग समाप्त: %1 अपठनीय सेक्टर शून्य के रूप में लिखे गए।</translation>
    </message>
</context>
</TS>
