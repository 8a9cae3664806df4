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
    <message>
        <source>Extended Self-test</source>
        <translation>Autoteste estendido</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Autoteste curto</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>Não foi possível iniciar o autoteste.</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>Teste cancelado pelo usuário</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>Em execução, nenhum problema encontrado</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>Concluído com sucesso</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>Teste falhou no elemento de leitura</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>Teste cancelado pelo host</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>Teste falhou</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Parar verificação</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>O autoteste não poderá ser retomado a partir da etapa atual.</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>Deseja cancelar o autoteste?</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>Cancelado pelo usuário</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>Falha no elemento de leitura</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clonar disco</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>O processo de clonagem está em andamento.</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>Interrompa o processo de clonagem para sair.</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>Verificar disco</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>A verificação do disco está em andamento.</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>Interrompa a verificação para sair.</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>Clonagem em andamento.</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>Verificação em andamento.</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>Parar clonagem</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>A clonagem não poderá ser retomada a partir desta etapa.</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>Deseja interromper a clonagem?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>A verificação não poderá ser retomada a partir desta etapa.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>Deseja interromper a verificação?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>Disco ATA</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>Aguarde. Obtendo as informações SMART...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>Aguarde. Atualizando o aplicativo...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>Não foi possível configurar o monitor da bandeja para iniciar no logon.</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>Não foi possível impedir que o monitor da bandeja inicie no logon.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Não suportado</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>Não foi possível salvar o relatório &quot;%1&quot;. Verifique se a pasta permite gravação e tem espaço livre.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>Não foi possível salvar a imagem &quot;%1&quot;. Verifique se a pasta permite gravação e tem espaço livre.</translation>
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
        <source>Firmware Version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacidade:</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>Tamanho do setor:</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>Hora local:</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>Tamanho máximo de transferência:</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>Status SMART:</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>Temperatura atual:</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>Desempenho:</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>Saúde:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>Velocidade de rotação:</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>Versão ATA:</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>Versão SATA:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Nome do atributo</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Valor bruto</translation>
    </message>
    <message>
        <source>Short Self-test:</source>
        <translation>Autoteste curto:</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>Tempo estimado:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>Autoteste estendido:</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>Último autoteste executado:</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>Resultado do último autoteste:</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>As informações deste relatório foram geradas pela análise do Varnel Kestrix.</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix é um produto da Varnel Morrow.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>Relatório S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>Detalhes do autoteste:</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Suportado</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>Informações do disco:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>Detalhes S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>Detalhes S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QWaitClass</name>
    <message>
        <source>Initializing Varnel Kestrix...</source>
        <translation>Inicializando o Varnel Kestrix...</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Ver a ajuda do Varnel Kestrix</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>LOGS</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>Tamanho máx. do log (KB)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>Mostrar temperatura em</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>Temperatura de aviso</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>Temp. de desligamento</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>Mostrar status na bandeja</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>Ativar alarme de temperatura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Salvar arquivo de log</translation>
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
