<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>tray::HealthWarning</name>
    <message>
        <source>Health Warning</source>
        <translation>상태 경고</translation>
    </message>
    <message>
        <source>Hard disk health is declining and may lead to permanent damage to the disk. To avoid any data loss, it is advisable to clone the disk.</source>
        <translation>하드 디스크 상태가 나빠지고 있어 디스크가 영구적으로 손상될 수 있습니다. 데이터 손실을 막으려면 디스크를 복제하는 것이 좋습니다.</translation>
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
        <translation>프로그램 %1을(를) 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>tray::PerformanceWarning</name>
    <message>
        <source>Performance Warning</source>
        <translation>성능 경고</translation>
    </message>
    <message>
        <source>Hard disk performance is declining and may lead to permanent damage to the disk. To avoid data loss, it is advisable to clone the disk.</source>
        <translation>하드 디스크 성능이 떨어지고 있어 디스크가 영구적으로 손상될 수 있습니다. 데이터 손실을 막으려면 디스크를 복제하는 것이 좋습니다.</translation>
    </message>
</context>
<context>
    <name>tray::QTrayMonitorClass</name>
    <message>
        <source>Disk: </source>
        <translation>디스크: </translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Go to Varnel Kestrix</source>
        <translation>Varnel Kestrix 열기</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>온도: </translation>
    </message>
    <message>
        <source>Health: </source>
        <translation>상태: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>성능: </translation>
    </message>
    <message>
        <source>Partition: </source>
        <translation>파티션: </translation>
    </message>
</context>
<context>
    <name>tray::ShutDownWarning</name>
    <message>
        <source>Shut Down Warning</source>
        <translation>시스템 종료 경고</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shut down value. It is advisable to shut down the system immediately.</source>
        <translation>하드 디스크 온도가 시스템 종료 값에 도달했습니다. 즉시 시스템을 종료하는 것이 좋습니다.</translation>
    </message>
</context>
<context>
    <name>tray::SmartWarning</name>
    <message>
        <source>SMART Warning</source>
        <translation>SMART 경고</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shut down the system immediately.</source>
        <translation>하드 디스크 온도가 임계값을 초과했습니다. 하드 디스크가 손상될 수 있습니다. 즉시 시스템을 종료하는 것이 좋습니다.</translation>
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
        <translation>경고</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>To recover data from the failing drive, click the &apos;Recover Data&apos; button.</source>
        <translation>고장 나고 있는 드라이브에서 데이터를 복구하려면 &apos;데이터 복구&apos; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>디스크 복제</translation>
    </message>
    <message>
        <source>Recover Data</source>
        <translation>데이터 복구</translation>
    </message>
</context>
</TS>
