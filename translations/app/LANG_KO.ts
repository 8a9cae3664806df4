<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>디스크 드라이브 </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   디스크 상태</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>하드 디스크의 상태를 확인합니다</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   SMART 상태</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>하드 디스크의 자세한 SMART 상태</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   디스크 파티션</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>하드 디스크의 파티션 설명을 확인합니다</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   디스크 검사</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>하드 디스크의 불량 섹터를 검사합니다</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   디스크 복제</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>임박한 디스크 문제에 대비해 하드 디스크를 복제합니다</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>보고서 저장</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>그래프 저장</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Varnel Kestrix 도움말 보기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  일련 번호 </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>SMART 상태</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>대상 선택</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>원본 디스크:     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>대상 디스크:    </translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>확장 자체 테스트</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>짧은 자체 테스트</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>자체 테스트를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>사용자가 테스트를 중단함</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>실행 중, 문제 없음</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>성공적으로 완료됨</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>읽기 요소에서 테스트 실패</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>호스트가 테스트를 중단함</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>테스트 실패</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>검사 중지</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>자체 테스트는 현재 단계에서 다시 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>자체 테스트를 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>사용자가 중단함</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>읽기 요소에서 실패</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>디스크 복제</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>복제 작업이 진행 중입니다.</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>종료하려면 복제 작업을 중지하십시오.</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>디스크 검사</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>디스크 검사가 진행 중입니다.</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>종료하려면 검사를 중지하십시오.</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>복제 진행 중입니다.</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>검사 진행 중입니다.</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>복제 중지</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>현재 단계에서는 복제를 재개할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>복제를 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>현재 단계에서는 검사를 재개할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>검사를 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA 디스크</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>잠시 기다려 주십시오. SMART 정보를 가져오는 중...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>잠시 기다려 주십시오. 애플리케이션을 새로 고치는 중...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>트레이 모니터를 로그온할 때 시작되도록 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>트레이 모니터가 로그온할 때 시작되지 않도록 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>지원되지 않음</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>보고서 &quot;%1&quot;을(를) 저장할 수 없습니다. 폴더에 쓸 수 있고 여유 공간이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>이미지 &quot;%1&quot;을(를) 저장할 수 없습니다. 폴더에 쓸 수 있고 여유 공간이 있는지 확인하십시오.</translation>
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
        <source>Firmware Version:</source>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>용량:</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>섹터 크기:</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>현지 시간:</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>최대 데이터 전송 크기:</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>SMART 상태:</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>현재 온도:</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>성능:</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>제조사:</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>회전 속도:</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>ATA 버전:</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>SATA 버전:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>특성 이름</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>값</translation>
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
        <source>Short Self-test:</source>
        <translation>짧은 자체 테스트:</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>예상 소요 시간:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>확장 자체 테스트:</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>마지막으로 실행한 자체 테스트:</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>마지막 자체 테스트 결과:</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>이 보고서의 정보는 Varnel Kestrix 진단 과정에서 생성되었습니다.</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix는 Varnel Morrow의 제품입니다.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>S.M.A.R.T. 보고서</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>자체 테스트 세부 정보:</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>지원됨</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>디스크 정보:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>S.M.A.R.T. 세부 정보:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>S.M.A.R.T. 세부 정보</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>불량</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>통과</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>정상</translation>
    </message>
</context>
<context>
    <name>QWaitClass</name>
    <message>
        <source>Initializing Varnel Kestrix...</source>
        <translation>Varnel Kestrix 초기화 중...</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Varnel Kestrix 도움말 보기</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>최대 로그 크기(KB)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>온도 표시 단위</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>경고 온도</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>종료 온도</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>트레이에 상태 표시</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>온도 경보 사용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>로그 파일 저장</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>Varnel Kestrix가 이미 실행 중입니다. 응용 프로그램을 두 개 이상 실행할 수 없습니다.</translation>
    </message>
</context>
</TS>
