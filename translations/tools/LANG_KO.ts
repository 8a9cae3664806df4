<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>디스크 세부 정보</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>원본 디스크</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>대상 디스크</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>모델 번호 : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>펌웨어 버전 : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>용량           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>총 섹터 수	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>용량           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>대상 선택</translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>일련 번호: </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>모델 번호	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>용량	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>디스크 드라이브 </translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>복제 실패</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>복제 중단</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>복제가 중단되었습니다.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>디스크 복제</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>복제가 중단되었습니다.</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>사용자가 복제 작업을 중단했습니다.</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>디스크 복제가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>디스크 복제 작업이 완료되었습니다.</translation>
    </message>
</context>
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
    <name>ScanDisk</name>
    <message>
        <source>Scan Disk</source>
        <translation>디스크 검사</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>디스크 크기</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>총 섹터 수</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>블록 크기</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  처리됨</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  배드 섹터</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  처리 중</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>짧은 자체 테스트</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>확장 자체 테스트</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>선택한 디스크의 표면을 검사하여 배드 섹터가 있는지 확인합니다.</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>장치의 전기적·기계적 성능과 디스크 일부의 읽기/쓰기 동작을 확인합니다. 완료하는 데 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>짧은 자체 테스트에 디스크 표면 전체 검사가 더해진 테스트입니다. 완료하는 데 몇 시간이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>모델 번호:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>일련 번호:</translation>
    </message>
    <message>
        <source>Test Name:</source>
        <translation>테스트 이름:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>경과:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>남음:</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>경과 시간</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 분</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Disk Scan</source>
        <translation>디스크 검사</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>디스크 검사가 중단되었습니다.</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>사용자가 검사를 중단했습니다.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>검사 완료</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>검사가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>검사 실패</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>검사에 실패했습니다.</translation>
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
