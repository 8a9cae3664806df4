<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>डिस्क का विवरण</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>स्रोत डिस्क</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>लक्ष्य डिस्क</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>शेष समय</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>मॉडल संख्या : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>फ़र्मवेयर संस्करण : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>क्षमता           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>कुल सेक्टर	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>क्षमता           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>गंतव्य चुनें</translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>सीरियल: </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>मॉडल संख्या	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>क्षमता	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>डिस्क ड्राइव </translation>
    </message>
    <message>
        <source> hours</source>
        <translation> घंटे</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> मिनट</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>क्लोनिंग विफल</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>क्लोनिंग रद्द करें</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>क्लोनिंग रद्द की गई।</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>डिस्क क्लोन करें</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>क्लोनिंग रद्द की गई।</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>क्लोनिंग प्रक्रिया उपयोगकर्ता द्वारा रद्द की गई।</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>डिस्क क्लोनिंग पूर्ण।</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>डिस्क क्लोनिंग प्रक्रिया सफलतापूर्वक पूर्ण हुई।</translation>
    </message>
</context>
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
    <name>ScanDisk</name>
    <message>
        <source>Scan Disk</source>
        <translation>डिस्क स्कैन करें</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>डिस्क आकार</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>कुल सेक्टर</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>ब्लॉक आकार</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  संसाधित</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  खराब सेक्टर</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  प्रगति में</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>लघु स्व-परीक्षण</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>विस्तृत स्व-परीक्षण</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>चयनित डिस्क की सतह की जाँच करके पता लगाता है कि डिस्क में खराब सेक्टर हैं या नहीं।</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>यह परीक्षण डिवाइस के विद्युत और यांत्रिक प्रदर्शन तथा डिस्क के एक भाग पर पढ़ने/लिखने की जाँच करता है। इसमें कुछ मिनट लग सकते हैं।</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>यह लघु स्व-परीक्षण जैसा ही है, साथ में पूरी डिस्क सतह की जाँच होती है। इसमें कुछ घंटे लग सकते हैं।</translation>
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
        <source>Test Name:</source>
        <translation>परीक्षण का नाम:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>स्थिति:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>व्यतीत:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>शेष:</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>शेष समय</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>बीता समय</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> घंटे</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> मिनट</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> सेकंड</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Disk Scan</source>
        <translation>डिस्क स्कैन</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>डिस्क स्कैन रोक दिया गया।</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>उपयोगकर्ता ने डिस्क स्कैन रोक दिया।</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>स्कैन पूरा हुआ</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>स्कैन पूरा हो गया।</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>स्कैन विफल</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>स्कैन विफल हो गया।</translation>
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
