<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>tray::HealthWarning</name>
    <message>
        <source>Health Warning</source>
        <translation>स्वास्थ्य चेतावनी</translation>
    </message>
    <message>
        <source>Hard disk health is declining and may lead to permanent damage to the disk. To avoid any data loss, it is advisable to clone the disk.</source>
        <translation>हार्ड डिस्क का स्वास्थ्य घट रहा है और इससे डिस्क को स्थायी नुकसान हो सकता है। किसी भी डेटा हानि से बचने के लिए डिस्क को क्लोन करने की सलाह दी जाती है।</translation>
    </message>
</context>
<context>
    <name>tray::Launchers</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>प्रोग्राम %1 शुरू नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>tray::PerformanceWarning</name>
    <message>
        <source>Performance Warning</source>
        <translation>प्रदर्शन चेतावनी</translation>
    </message>
    <message>
        <source>Hard disk performance is declining and may lead to permanent damage to the disk. To avoid data loss, it is advisable to clone the disk.</source>
        <translation>हार्ड डिस्क का प्रदर्शन घट रहा है और इससे डिस्क को स्थायी नुकसान हो सकता है। डेटा हानि से बचने के लिए डिस्क को क्लोन करने की सलाह दी जाती है।</translation>
    </message>
</context>
<context>
    <name>tray::QTrayMonitorClass</name>
    <message>
        <source>Disk: </source>
        <translation>डिस्क: </translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Go to Varnel Kestrix</source>
        <translation>Varnel Kestrix पर जाएँ</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>तापमान: </translation>
    </message>
    <message>
        <source>Health: </source>
        <translation>स्वास्थ्य: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>प्रदर्शन: </translation>
    </message>
    <message>
        <source>Partition: </source>
        <translation>पार्टीशन: </translation>
    </message>
</context>
<context>
    <name>tray::ShutDownWarning</name>
    <message>
        <source>Shut Down Warning</source>
        <translation>शट डाउन चेतावनी</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shut down value. It is advisable to shut down the system immediately.</source>
        <translation>हार्ड डिस्क का तापमान शट डाउन मान तक पहुँच गया है। सिस्टम को तुरंत शट डाउन करने की सलाह दी जाती है।</translation>
    </message>
</context>
<context>
    <name>tray::SmartWarning</name>
    <message>
        <source>SMART Warning</source>
        <translation>SMART चेतावनी</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shut down the system immediately.</source>
        <translation>आपकी हार्ड डिस्क का तापमान सीमा मान से अधिक हो गया है। इससे हार्ड डिस्क को नुकसान हो सकता है। सिस्टम को तुरंत शट डाउन करने की सलाह दी जाती है।</translation>
    </message>
</context>
<context>
    <name>tray::Warnings</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>इसे फिर से न दिखाएँ</translation>
    </message>
    <message>
        <source>To recover data from the failing drive, click the &apos;Recover Data&apos; button.</source>
        <translation>विफल हो रही ड्राइव से डेटा पुनर्प्राप्त करने के लिए &apos;डेटा पुनर्प्राप्त करें&apos; बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>डिस्क क्लोन करें</translation>
    </message>
    <message>
        <source>Recover Data</source>
        <translation>डेटा पुनर्प्राप्त करें</translation>
    </message>
</context>
</TS>
