<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AttributeGraph</name>
    <message>
        <source>Graph : </source>
        <translation>그래프 : </translation>
    </message>
</context>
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
    <message>
        <source>Partition</source>
        <translation>파티션</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>공간</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>파티션을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Not Healthy</source>
        <translation>비정상</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> 여유 / 전체 </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> 사용 가능</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% 여유</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA 디스크</translation>
    </message>
    <message>
        <source>(BitLocker)</source>
        <translation>(BitLocker)</translation>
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
    <message>
        <source>Not Available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 일</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>최소 1000</translation>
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
    <name>SmartAttributes</name>
    <message>
        <source>Raw Read Error Rate</source>
        <translation>원시 읽기 오류율</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>스핀업 시간</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>시작/정지 횟수</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>재할당된 섹터 수</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>탐색 오류율</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>전원 켜짐 시간</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>스핀 재시도 횟수</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>보정 재시도 횟수</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>전원 주기 횟수</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>전원 차단 시 헤드 복귀 횟수</translation>
    </message>
    <message>
        <source>Load Cycle Count</source>
        <translation>로드 주기 횟수</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Reallocated Event Count</source>
        <translation>재할당 이벤트 수</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>보류 중인 섹터 수</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>오프라인 수정 불가</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>UDMA CRC 오류 수</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>다중 영역 오류율</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>사용 가능한 예비 공간</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>SSD 프로그램 실패 횟수</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>SSD 지우기 실패 횟수</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>SSD 웨어 레벨링 횟수</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>예기치 않은 전원 손실 횟수</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>처리량 성능</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>읽기 채널 여유</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>탐색 시간 성능</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>소프트 읽기 오류율</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>런타임 불량 블록</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>종단 간 오류 </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>보고된 수정 불가 오류</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>명령 시간 초과</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>높은 부상 쓰기</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>공기 흐름 온도(°C)</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>G-센서 오류율</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>하드웨어 ECC 복구</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>쓰기 오류율</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>헤드 비행 시간</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>총 기록 LBA</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>총 읽기 LBA</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>자유 낙하 센서</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>심각한 경고</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>사용 가능한 예비 용량</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>사용 가능한 예비 용량 임계값</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>사용률</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>읽은 데이터 단위</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>기록한 데이터 단위</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>호스트 읽기 명령</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>호스트 쓰기 명령</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>컨트롤러 사용 시간</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>전원 주기</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>비정상 종료</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>미디어 및 데이터 무결성 오류</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>오류 정보 로그 항목</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>특성 이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>최저값</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>원시 값</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>더 좋음</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>전체 상태</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>값</translation>
    </message>
    <message>
        <source>AttName</source>
        <translation>특성 이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>실패</translation>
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
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>통과</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>지원되지 않음</translation>
    </message>
</context>
</TS>
