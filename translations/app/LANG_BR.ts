<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>Unidade de disco </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   Status do disco</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>Ver o estado de saúde do seu disco rígido</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   Status SMART</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>Status SMART detalhado do disco rígido</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   Partições</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>Ver a descrição das partições do seu disco rígido</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   Verificar disco</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>Verificar setores defeituosos no seu disco rígido</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   Clonar disco</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>Clonar o disco rígido para evitar problemas iminentes</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Salvar gráfico</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Ver a ajuda do Varnel Kestrix</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  Número de série </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>Status SMART</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Selecionar destino</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>Disco de origem:     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>Disco de destino:    </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>O Varnel Kestrix já está em execução. Não é possível iniciar mais de uma instância do aplicativo.</translation>
    </message>
</context>
</TS>
