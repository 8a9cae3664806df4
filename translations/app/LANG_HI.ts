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
    <message>
        <source>Extended Self-test</source>
        <translation>विस्तृत स्व-परीक्षण</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>लघु स्व-परीक्षण</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>स्व-परीक्षण शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> मिनट</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>उपयोगकर्ता द्वारा परीक्षण रद्द किया गया</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>चल रहा है, कोई समस्या नहीं मिली</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>सफलतापूर्वक पूरा हुआ</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>रीड एलिमेंट में परीक्षण विफल</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>होस्ट द्वारा परीक्षण रद्द किया गया</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>परीक्षण विफल</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>स्कैन रोकें</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>स्व-परीक्षण को वर्तमान चरण से फिर से शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>क्या आप स्व-परीक्षण रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>उपयोगकर्ता द्वारा रद्द</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>रीड एलिमेंट में विफल</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>डिस्क क्लोन करें</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>क्लोन प्रक्रिया चल रही है।</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>बाहर निकलने के लिए कृपया क्लोन प्रक्रिया रोकें।</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>डिस्क स्कैन करें</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>डिस्क स्कैन चल रहा है।</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>बाहर निकलने के लिए कृपया स्कैन प्रक्रिया रोकें।</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>क्लोन चल रहा है।</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>स्कैन चल रहा है।</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>क्लोनिंग रोकें</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>क्लोनिंग को वर्तमान चरण से फिर से शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>क्या आप क्लोनिंग रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>स्कैन को वर्तमान चरण से फिर से शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>क्या आप स्कैन रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA डिस्क</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>कृपया प्रतीक्षा करें। SMART जानकारी प्राप्त की जा रही है...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>कृपया प्रतीक्षा करें। एप्लिकेशन रीफ़्रेश हो रहा है...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>ट्रे मॉनिटर को लॉगऑन पर शुरू होने के लिए सेट नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>ट्रे मॉनिटर को लॉगऑन पर शुरू होने से रोका नहीं जा सका।</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>समर्थित नहीं</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>फ़ाइल सहेजें</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>रिपोर्ट &quot;%1&quot; सहेजी नहीं जा सकी। जाँचें कि फ़ोल्डर में लिखा जा सकता है और उसमें खाली जगह है।</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>छवि &quot;%1&quot; सहेजी नहीं जा सकी। जाँचें कि फ़ोल्डर में लिखा जा सकता है और उसमें खाली जगह है।</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>मॉडल संख्या:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>क्रम संख्या:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>फ़र्मवेयर संस्करण:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>क्षमता:</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>सेक्टर आकार:</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>स्थानीय समय:</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>अधिकतम डेटा स्थानांतरण आकार:</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>SMART स्थिति:</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>वर्तमान तापमान:</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>प्रदर्शन:</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>स्वास्थ्य:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>निर्माता:</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>घूर्णन गति:</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>ATA संस्करण:</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>SATA संस्करण:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>विशेषता नाम</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>मान</translation>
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
        <source>Short Self-test:</source>
        <translation>लघु स्व-परीक्षण:</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>अनुमानित समय:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>लागू नहीं</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>विस्तृत स्व-परीक्षण:</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>अंतिम चलाया गया स्व-परीक्षण:</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>अंतिम स्व-परीक्षण परिणाम:</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>इस रिपोर्ट की जानकारी Varnel Kestrix की जाँच प्रक्रिया द्वारा तैयार की गई है।</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix, Varnel Morrow का उत्पाद है।</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>S.M.A.R.T. रिपोर्ट</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>स्व-परीक्षण विवरण:</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>समर्थित</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>डिस्क जानकारी:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>S.M.A.R.T. विवरण:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>S.M.A.R.T. विवरण</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>अच्छा</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>खराब</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>उत्तीर्ण</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक</translation>
    </message>
</context>
<context>
    <name>QWaitClass</name>
    <message>
        <source>Initializing Varnel Kestrix...</source>
        <translation>Varnel Kestrix प्रारंभ किया जा रहा है...</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>भाषाएँ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Varnel Kestrix सहायता दस्तावेज़ देखें</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  सेटिंग्स</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>लॉग</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>तापमान</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>अधिकतम लॉग आकार (KB)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>तापमान इसमें दिखाएँ</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>चेतावनी तापमान</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>शटडाउन तापमान</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>ट्रे में स्थिति दिखाएँ</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>तापमान अलार्म सक्षम करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>लॉग फ़ाइल सहेजें</translation>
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
