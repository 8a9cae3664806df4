<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>현재 블록의 시작 섹터: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>현재 블록의 끝 섹터: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>현재 블록 크기 : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
<context>
    <name>ThreadDriveClone</name>
    <message>
        <source>Clone Disk</source>
        <translation>디스크 복제</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>복제 실패</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>다른 원본 디스크를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>다른 대상 디스크를 선택하십시오.</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>원본 디스크를 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>대상 디스크를 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>원본 디스크와 대상 디스크가 같습니다.</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>원본 디스크의 크기를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>대상 디스크의 크기를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>대상 디스크가 원본 디스크보다 작습니다.</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>대상 디스크에 시스템 볼륨이 있습니다.</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>대상 디스크의 볼륨이 사용 중입니다.</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>대상 디스크가 선택된 후 변경되었습니다.</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>디스크를 복제할 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>다른 프로그램을 닫고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>원본 디스크를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>대상 디스크에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>다른 대상 디스크를 선택하십시오.</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>디스크 복제가 끝났습니다. 읽을 수 없는 섹터 %1개는 0으로 기록되었습니다.</translation>
    </message>
</context>
</TS>
