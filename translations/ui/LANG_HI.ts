<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>CloneWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>डिस्क क्लोन करें</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>This action will create a clone of the source drive on the destination drive. Make sure that source and destination disk selection is correct since this operation is irreversible.</source>
        <translation>यह क्रिया स्रोत ड्राइव का एक क्लोन गंतव्य ड्राइव पर बनाएगी। सुनिश्चित करें कि स्रोत और गंतव्य डिस्क का चयन सही है, क्योंकि इस प्रक्रिया को पलटा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Existing data on the destination disk will be lost.</source>
        <translation>गंतव्य डिस्क पर मौजूद डेटा नष्ट हो जाएगा।</translation>
    </message>
</context>
<context>
    <name>CloseWgt</name>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>ConfarmetionClass</name>
    <message>
        <source>Information</source>
        <translation>जानकारी</translation>
    </message>
</context>
<context>
    <name>DestinitionWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>डिस्क क्लोन करें</translation>
    </message>
    <message>
        <source>Select target disk.</source>
        <translation>लक्ष्य डिस्क चुनें।</translation>
    </message>
    <message>
        <source>Select target disk to start cloning process.</source>
        <translation>क्लोनिंग प्रक्रिया शुरू करने के लिए लक्ष्य डिस्क चुनें।</translation>
    </message>
</context>
<context>
    <name>InfoDialogClass</name>
    <message>
        <source>Information</source>
        <translation>जानकारी</translation>
    </message>
</context>
<context>
    <name>QRoundProgressBar</name>
    <message>
        <source>Complete</source>
        <translation>पूर्ण</translation>
    </message>
</context>
<context>
    <name>ScanSwitchClass</name>
    <message>
        <source>Scan Disk</source>
        <translation>डिस्क स्कैन करें</translation>
    </message>
    <message>
        <source>Scan results will be lost if you move away from this screen. </source>
        <translation>इस स्क्रीन से हटने पर स्कैन के परिणाम खो जाएँगे। </translation>
    </message>
    <message>
        <source>Do you want to move away from this screen?</source>
        <translation>क्या आप इस स्क्रीन से हटना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>SelfTestNotSupported</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Drive Test</source>
        <translation>ड्राइव परीक्षण</translation>
    </message>
    <message>
        <source>Self-test not supported.</source>
        <translation>स्व-परीक्षण समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>Selected disk doesn&apos;t support self test.</source>
        <translation>चयनित डिस्क स्व-परीक्षण का समर्थन नहीं करती।</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>इतालवी</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>स्पेनिश</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>चीनी</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>डच</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>पुर्तगाली (ब्राज़ील)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
</context>
<context>
    <name>ShutDownWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Shutdown Warning</source>
        <translation>शटडाउन चेतावनी</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shutdown value.</source>
        <translation>हार्ड डिस्क का तापमान शटडाउन मान तक पहुँच गया है।</translation>
    </message>
    <message>
        <source>It is advisable to shutdown the system immediately.</source>
        <translation>सिस्टम को तुरंत बंद करने की सलाह दी जाती है।</translation>
    </message>
</context>
<context>
    <name>SmallMessageDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
</context>
<context>
    <name>SmartWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>SMART Warning</source>
        <translation>SMART चेतावनी</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature exceed the threshold value.</source>
        <translation>हार्ड डिस्क का तापमान सीमा मान से अधिक हो गया है।</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shutdown the system immediately.</source>
        <translation>आपकी हार्ड डिस्क का तापमान सीमा मान से अधिक हो गया है। इससे हार्ड डिस्क को नुकसान हो सकता है। सिस्टम को तुरंत बंद करने की सलाह दी जाती है।</translation>
    </message>
</context>
</TS>
