<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>용량</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>디스크 파티션</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>파티션 세부 정보</translation>
    </message>
</context>
<context>
    <name>DiskStatus</name>
    <message>
        <source>Disk Details</source>
        <translation>디스크 세부 정보</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>디스크 번호</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>총 섹터 수</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>하드 디스크 수명</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>전원 켜짐 시간</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>시작/중지 횟수</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>지원되지 않음</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>디스크 </translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>용량</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>SMART 상태 : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>통과</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
</context>
</TS>
