<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>Detalhes do disco</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>Disco de origem</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>Disco de destino</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Número do modelo : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>Versão do firmware : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>Capacidade           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>Total de setores	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>Capacidade           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Selecionar destino</translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>Número de série: </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>Número do modelo	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>Capacidade	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>Unidade de disco </translation>
    </message>
    <message>
        <source> hours</source>
        <translation> horas</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Falha na clonagem</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>Cancelar clonagem</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>Clonagem cancelada.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clonar disco</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>Clonagem cancelada.</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>A clonagem foi cancelada pelo usuário.</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>Clonagem do disco concluída.</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>O disco foi clonado com sucesso.</translation>
    </message>
</context>
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Setor inicial do bloco atual: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>Setor final do bloco atual: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Tamanho do bloco atual : </translation>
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
        <translation>Verificar disco</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Tamanho do disco</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Total de setores</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Tamanho do bloco</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  Processados</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  Setores defeituosos</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  Em processo</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Autoteste curto</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Autoteste estendido</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>Executa uma verificação de superfície no disco selecionado para identificar se ele tem setores defeituosos.</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>Este teste verifica o desempenho elétrico e mecânico do dispositivo e as operações de leitura e gravação em uma parte do disco. Pode levar alguns minutos.</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>Este teste é igual ao autoteste curto, com um exame completo da superfície do disco. Pode levar algumas horas.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>Número do modelo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>Test Name:</source>
        <translation>Nome do teste:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Decorrido:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Tempo decorrido</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> horas</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Disk Scan</source>
        <translation>Verificação de disco</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>Verificação de disco interrompida.</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>Verificação interrompida pelo usuário.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Verificação concluída</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>Verificação concluída.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Falha na verificação</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>A verificação falhou.</translation>
    </message>
</context>
<context>
    <name>ThreadDriveClone</name>
    <message>
        <source>Clone Disk</source>
        <translation>Clonar disco</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>Falha na clonagem</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>Selecione outro disco de origem.</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>Selecione outro disco de destino.</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>O disco de origem não está mais disponível.</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>O disco de destino não está mais disponível.</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>Os discos de origem e de destino são o mesmo.</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>Não foi possível ler o tamanho do disco de origem.</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>Não foi possível ler o tamanho do disco de destino.</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>O disco de destino é menor que o disco de origem.</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>O disco de destino contém o volume do sistema.</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>Um volume do disco de destino está em uso.</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>O disco de destino mudou desde que foi selecionado.</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>Memória insuficiente para clonar o disco.</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Feche outros programas e tente novamente.</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>Não foi possível ler o disco de origem.</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>Não foi possível gravar no disco de destino.</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>Escolha outro disco de destino.</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>Clonagem do disco concluída: %1 setores ilegíveis foram gravados como zeros.</translation>
    </message>
</context>
</TS>
