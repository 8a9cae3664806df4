<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>The licence agreement could not be found:
%1</source>
        <translation>사용권 계약서를 찾을 수 없습니다:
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
        <translation>%1이(가) 프로그램 폴더에 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1을(를) 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>사용 가능한 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>The update check could not be completed.</source>
        <translation>업데이트 확인을 완료할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>경과 시간: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> 초 </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB 복사됨) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>다운로드가 완료되지 않아 업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified.</source>
        <translation>다운로드한 업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>No download link is set for the update.</source>
        <translation>업데이트 다운로드 링크가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The update installer could not be started.</source>
        <translation>업데이트 설치 프로그램을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Update failed </source>
        <translation>업데이트 실패 </translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>새 마이너 업데이트 </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation>을(를) 사용할 수 있습니다. 계속하려면 [업데이트]를 클릭하십시오.</translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>새 메이저 릴리스 </translation>
    </message>
</context>
</TS>
