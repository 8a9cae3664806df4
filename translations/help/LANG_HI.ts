<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>The licence agreement could not be found:
%1</source>
        <translation>लाइसेंस अनुबंध नहीं मिला:
%1</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>%1 is not installed in the program folder.</source>
        <translation>%1 प्रोग्राम फ़ोल्डर में इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 शुरू नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>कोई अपडेट उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The update check could not be completed.</source>
        <translation>अपडेट की जाँच पूरी नहीं हो सकी।</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>बीता समय: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> सेकंड </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB कॉपी हुए) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>अधूरे डाउनलोड के कारण अपडेट विफल रहा।</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified.</source>
        <translation>डाउनलोड किए गए अपडेट का सत्यापन नहीं हो सका।</translation>
    </message>
    <message>
        <source>No download link is set for the update.</source>
        <translation>अपडेट के लिए कोई डाउनलोड लिंक सेट नहीं है।</translation>
    </message>
    <message>
        <source>The update installer could not be started.</source>
        <translation>अपडेट इंस्टॉलर शुरू नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Update failed </source>
        <translation>अपडेट विफल </translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>एक नया छोटा अपडेट </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> उपलब्ध है। आगे बढ़ने के लिए अपडेट पर क्लिक करें।</translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>एक नया प्रमुख संस्करण </translation>
    </message>
</context>
</TS>
