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
</TS>
