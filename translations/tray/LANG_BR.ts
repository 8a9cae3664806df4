<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>tray::HealthWarning</name>
    <message>
        <source>Health Warning</source>
        <translation>Aviso de saúde</translation>
    </message>
    <message>
        <source>Hard disk health is declining and may lead to permanent damage to the disk. To avoid any data loss, it is advisable to clone the disk.</source>
        <translation>A saúde do disco rígido está diminuindo e pode causar danos permanentes ao disco. Para evitar qualquer perda de dados, é recomendável clonar o disco.</translation>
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
        <translation>Não foi possível iniciar o programa %1.</translation>
    </message>
</context>
<context>
    <name>tray::PerformanceWarning</name>
    <message>
        <source>Performance Warning</source>
        <translation>Aviso de desempenho</translation>
    </message>
    <message>
        <source>Hard disk performance is declining and may lead to permanent damage to the disk. To avoid data loss, it is advisable to clone the disk.</source>
        <translation>O desempenho do disco rígido está diminuindo e pode causar danos permanentes ao disco. Para evitar perda de dados, é recomendável clonar o disco.</translation>
    </message>
</context>
<context>
    <name>tray::QTrayMonitorClass</name>
    <message>
        <source>Disk: </source>
        <translation>Disco: </translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Go to Varnel Kestrix</source>
        <translation>Ir para o Varnel Kestrix</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Health: </source>
        <translation>Saúde: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>Desempenho: </translation>
    </message>
    <message>
        <source>Partition: </source>
        <translation>Partição: </translation>
    </message>
</context>
<context>
    <name>tray::ShutDownWarning</name>
    <message>
        <source>Shut Down Warning</source>
        <translation>Aviso de desligamento</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shut down value. It is advisable to shut down the system immediately.</source>
        <translation>A temperatura do disco rígido atingiu o valor de desligamento. É recomendável desligar o sistema imediatamente.</translation>
    </message>
</context>
<context>
    <name>tray::SmartWarning</name>
    <message>
        <source>SMART Warning</source>
        <translation>Aviso SMART</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shut down the system immediately.</source>
        <translation>A temperatura do seu disco rígido ultrapassou o valor limite. Isso pode danificar o disco rígido. É recomendável desligar o sistema imediatamente.</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>To recover data from the failing drive, click the &apos;Recover Data&apos; button.</source>
        <translation>Para recuperar os dados da unidade com falha, clique no botão &apos;Recuperar dados&apos;.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clonar disco</translation>
    </message>
    <message>
        <source>Recover Data</source>
        <translation>Recuperar dados</translation>
    </message>
</context>
</TS>
