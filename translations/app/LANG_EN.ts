<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>Disk Drive </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   Disk Status</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>View the health status of your hard disk</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   SMART Status</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>Detailed SMART status of the hard disk</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   Disk Partition</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>View description of partitions in your hard disk</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   Scan Disk</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>Scan your hard disk for bad sectors</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   Clone Disk</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>Clone hard disk to avoid impending disk issues</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Save Graph</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>View Varnel Kestrix help document</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  Serial Number </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>SMART Status</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Select Destination</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>Source disk:     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>Destination disk:    </translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Extended Self-test</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Short Self-test</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>Self-test could not be started.</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>Test Aborted by User</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>Running, no problems found</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>Successfully Completed</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>Test failed by Read Element</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>Test Aborted by Host</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>Test Failed</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Stop Scan</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>Self-test can not be resumed from the current stage.</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>Do you wish to abort the Self-test?</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>Aborted by User</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>Failed by Read Element</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clone Disk</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>Cloning process running.</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>Please halt the clone process to exit.</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>Scan Disk</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>Disk scan running.</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>Please halt the scan process to exit.</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>Clone Running.</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>Scaning Running.</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>Stop Clone</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>Cloning can not be resumed from the current stage.</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>Do you wish to abort the cloning?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>Scan can not be resumed from the current stage.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>Do you wish to abort the scan?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA Disk</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>Please wait. Getting SMART information...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>Please wait. Application Refreshing...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>The tray monitor could not be set to start at logon.</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>The tray monitor could not be kept from starting at logon.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Not Supported</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>Model Number:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware Version:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacity:</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>Sector Size:</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>Local  Time:</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>Maximum Data Transfer Size:</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>SMART Status:</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>Current Temperature:</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>Performance:</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>Health:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Make:</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>Rotation Rate:</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>ATA Version:</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>SATA Version:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Attribute Name</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Raw Value</translation>
    </message>
    <message>
        <source>Short Self-test:</source>
        <translation>Short Self-test:</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>Estimated Completion Time:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>Extended Self-test:</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>Last Run Self-test:</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>Last Self-Test Result:</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>The information contained in this report has been generated by the Varnel Kestrix profiling process.</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix is a product of Varnel Morrow.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>S.M.A.R.T. Report</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>Self Test Details:</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Supported</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>Disk Information:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>S.M.A.R.T. Details:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>S.M.A.R.T. Details</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QWaitClass</name>
    <message>
        <source>Initializing Varnel Kestrix...</source>
        <translation>Initializing Varnel Kestrix...</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>View Varnel Kestrix help document</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>LOGS</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>Max log size (KB)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>Show Temperature in</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>Warning Temperature</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>Shutdown Temperature</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>Show status in tray</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>Enable Temperature Alarm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Save log file</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>Varnel Kestrix already running. Cannot start more than one instance of the application.</translation>
    </message>
</context>
</TS>
