<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>The licence agreement could not be found:
%1</source>
        <translation>O contrato de licença não foi encontrado:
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
        <translation>%1 não está instalado na pasta do programa.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Não foi possível iniciar %1.</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>Nenhuma atualização disponível.</translation>
    </message>
    <message>
        <source>The update check could not be completed.</source>
        <translation>Não foi possível concluir a verificação de atualizações.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tempo decorrido: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiados) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>A atualização falhou porque o download está incompleto.</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified.</source>
        <translation>Não foi possível verificar a atualização baixada.</translation>
    </message>
    <message>
        <source>No download link is set for the update.</source>
        <translation>Nenhum link de download está definido para a atualização.</translation>
    </message>
    <message>
        <source>The update installer could not be started.</source>
        <translation>Não foi possível iniciar o instalador da atualização.</translation>
    </message>
    <message>
        <source>Update failed </source>
        <translation>Falha na atualização </translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>Uma nova atualização secundária </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> está disponível. Clique em Atualizar para continuar.</translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>Uma nova versão principal </translation>
    </message>
</context>
</TS>
