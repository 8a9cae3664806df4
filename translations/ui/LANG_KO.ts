<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CloneWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>디스크 복제</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>This action will create a clone of the source drive on the destination drive. Make sure that source and destination disk selection is correct since this operation is irreversible.</source>
        <translation>이 작업은 원본 드라이브의 복제본을 대상 드라이브에 만듭니다. 이 작업은 되돌릴 수 없으므로 원본 및 대상 디스크를 올바르게 선택했는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Existing data on the destination disk will be lost.</source>
        <translation>대상 디스크의 기존 데이터는 손실됩니다.</translation>
    </message>
</context>
<context>
    <name>CloseWgt</name>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ConfarmetionClass</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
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
        <translation>디스크 복제</translation>
    </message>
    <message>
        <source>Select target disk.</source>
        <translation>대상 디스크를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select target disk to start cloning process.</source>
        <translation>복제를 시작하려면 대상 디스크를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>InfoDialogClass</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>QRoundProgressBar</name>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>ScanSwitchClass</name>
    <message>
        <source>Scan Disk</source>
        <translation>디스크 검사</translation>
    </message>
    <message>
        <source>Scan results will be lost if you move away from this screen. </source>
        <translation>이 화면에서 나가면 검사 결과가 손실됩니다. </translation>
    </message>
    <message>
        <source>Do you want to move away from this screen?</source>
        <translation>이 화면에서 나가시겠습니까?</translation>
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
        <translation>드라이브 테스트</translation>
    </message>
    <message>
        <source>Self-test not supported.</source>
        <translation>자체 테스트가 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Selected disk doesn&apos;t support self test.</source>
        <translation>선택한 디스크는 자체 테스트를 지원하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>포르투갈어(브라질)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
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
        <translation>시스템 종료 경고</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shutdown value.</source>
        <translation>하드 디스크 온도가 시스템 종료 값에 도달했습니다.</translation>
    </message>
    <message>
        <source>It is advisable to shutdown the system immediately.</source>
        <translation>즉시 시스템을 종료하는 것이 좋습니다.</translation>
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
        <translation>업데이트</translation>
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
        <translation>SMART 경고</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature exceed the threshold value.</source>
        <translation>하드 디스크 온도가 임계값을 초과했습니다.</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shutdown the system immediately.</source>
        <translation>하드 디스크 온도가 임계값을 초과했습니다. 하드 디스크가 손상될 수 있습니다. 즉시 시스템을 종료하는 것이 좋습니다.</translation>
    </message>
</context>
</TS>
