<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AttributeGraph</name>
    <message>
        <source>Graph : </source>
        <translation>ग्राफ़ : </translation>
    </message>
</context>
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
    <message>
        <source>Partition</source>
        <translation>विभाजन</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>कोई विभाजन नहीं मिला</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>स्वस्थ</translation>
    </message>
    <message>
        <source>Not Healthy</source>
        <translation>अस्वस्थ</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> खाली, कुल </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> उपलब्ध</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% खाली</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA डिस्क</translation>
    </message>
    <message>
        <source>(BitLocker)</source>
        <translation>(BitLocker)</translation>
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
    <message>
        <source>Not Available</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source> days</source>
        <translation> दिन</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> घंटे</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>1000 से अधिक</translation>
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
    <name>SmartAttributes</name>
    <message>
        <source>Raw Read Error Rate</source>
        <translation>कच्ची रीड त्रुटि दर</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>स्पिन-अप समय</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>प्रारंभ/रोक गणना</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>पुनः आवंटित सेक्टर गणना</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>सीक त्रुटि दर</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>पावर-ऑन घंटे</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>स्पिन पुनःप्रयास गणना</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>अंशांकन पुनःप्रयास गणना</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>पावर चक्र गणना</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>पावर-ऑफ़ रिट्रैक्ट गणना</translation>
    </message>
    <message>
        <source>Load Cycle Count</source>
        <translation>लोड चक्र गणना</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>तापमान</translation>
    </message>
    <message>
        <source>Reallocated Event Count</source>
        <translation>पुनः आवंटन घटना गणना</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>लंबित सेक्टर गणना</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>ऑफ़लाइन असुधार्य</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>UDMA CRC त्रुटि गणना</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>बहु-क्षेत्र त्रुटि दर</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>उपलब्ध आरक्षित स्थान</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>SSD प्रोग्राम विफलता गणना</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>SSD मिटाने की विफलता गणना</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>SSD वियर लेवलिंग गणना</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>अप्रत्याशित बिजली हानि गणना</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>थ्रूपुट प्रदर्शन</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>रीड चैनल मार्जिन</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>सीक समय प्रदर्शन</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>सॉफ़्ट रीड त्रुटि दर</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>रनटाइम खराब ब्लॉक</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>एंड-टू-एंड त्रुटि </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>रिपोर्ट की गई असुधार्य त्रुटियाँ</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>कमांड टाइमआउट</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>हाई फ़्लाई राइट्स</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>वायुप्रवाह तापमान °C</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>G-सेंस त्रुटि दर</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>हार्डवेयर ECC द्वारा पुनर्प्राप्त</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>राइट त्रुटि दर</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>हेड फ़्लाइंग घंटे</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>कुल लिखे गए LBA</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>कुल पढ़े गए LBA</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>फ़्री फ़ॉल सेंसर</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>गंभीर चेतावनी</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>उपलब्ध अतिरिक्त</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>उपलब्ध अतिरिक्त सीमा</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>प्रयुक्त प्रतिशत</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>पढ़ी गई डेटा इकाइयाँ</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>लिखी गई डेटा इकाइयाँ</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>होस्ट रीड कमांड</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>होस्ट राइट कमांड</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>कंट्रोलर व्यस्त समय</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>पावर चक्र</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>असुरक्षित शटडाउन</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>मीडिया और डेटा अखंडता त्रुटियाँ</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>त्रुटि सूचना लॉग प्रविष्टियाँ</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>विशेषता नाम</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>न्यूनतम</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>सीमा</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>कच्चा मान</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>अद्यतन</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>बेहतर</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>समग्र स्थिति</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>AttName</source>
        <translation>विशेषता नाम</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>विफल</translation>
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
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>उत्तीर्ण</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>समर्थित नहीं</translation>
    </message>
</context>
</TS>
