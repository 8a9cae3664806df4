<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidade</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>Partições do disco</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>Detalhes das partições</translation>
    </message>
</context>
<context>
    <name>DiskStatus</name>
    <message>
        <source>Disk Details</source>
        <translation>Detalhes do disco</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Número do disco</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Total de setores</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>Vida útil do disco</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>Tempo ligado</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>Contagem de partidas/paradas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Não suportado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>Disco </translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidade</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>Status SMART : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
</context>
</TS>
