<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>The licence agreement could not be found:
%1</source>
        <translation>The licence agreement could not be found:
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
        <translation>%1 is not installed in the program folder.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 could not be started.</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>No update available.</translation>
    </message>
    <message>
        <source>The update check could not be completed.</source>
        <translation>The update check could not be completed.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Time Elapsed: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> sec </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copied) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>Update failed due to partial download.</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified.</source>
        <translation>The downloaded update could not be verified.</translation>
    </message>
    <message>
        <source>No download link is set for the update.</source>
        <translation>No download link is set for the update.</translation>
    </message>
    <message>
        <source>The update installer could not be started.</source>
        <translation>The update installer could not be started.</translation>
    </message>
    <message>
        <source>Update failed </source>
        <translation>Update failed </translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>A new minor update </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> is available. Click Update to proceed further.</translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>A new major release </translation>
    </message>
</context>
</TS>
