<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AttributeGraph</name>
    <message>
        <source>Graph : </source>
        <translation>Gráfico : </translation>
    </message>
</context>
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
    <message>
        <source>Partition</source>
        <translation>Partição</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>Nenhuma partição encontrada</translation>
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
        <translation>Íntegro</translation>
    </message>
    <message>
        <source>Not Healthy</source>
        <translation>Com problemas</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> livres de </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> disponíveis</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% livre</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>Disco ATA</translation>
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
    <message>
        <source>Not Available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dias</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> horas</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>Mais de 1000</translation>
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
    <name>SmartAttributes</name>
    <message>
        <source>Raw Read Error Rate</source>
        <translation>Taxa de erros de leitura brutos</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>Tempo de aceleração</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>Contagem de inícios/paradas</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>Contagem de setores realocados</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>Taxa de erros de busca</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>Horas ligado</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>Tentativas de aceleração</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>Tentativas de calibração</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>Contagem de ciclos de energia</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>Recolhimentos ao desligar</translation>
    </message>
    <message>
        <source>Load Cycle Count</source>
        <translation>Ciclos de carga</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reallocated Event Count</source>
        <translation>Eventos de realocação</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>Setores pendentes</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>Incorrigíveis off-line</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>Erros de CRC UDMA</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>Taxa de erros multizona</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>Espaço reservado disponível</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>Falhas de programação do SSD</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>Falhas de apagamento do SSD</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>Nivelamento de desgaste do SSD</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>Perdas de energia inesperadas</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>Desempenho de taxa de transferência</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>Margem do canal de leitura</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>Desempenho do tempo de busca</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>Taxa de erros leves de leitura</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>Blocos defeituosos em execução</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>Erro de ponta a ponta </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>Erros incorrigíveis relatados</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Tempo limite de comando</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>Gravações com altura de voo elevada</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>Temperatura do fluxo de ar °C</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>Taxa de erros do sensor G</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>Recuperados por ECC de hardware</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>Taxa de erros de gravação</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>Horas de voo dos cabeçotes</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>Total de LBAs gravados</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>Total de LBAs lidos</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>Sensor de queda livre</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Aviso crítico</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Reserva disponível</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Limite da reserva disponível</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Porcentagem usada</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>Unidades de dados lidas</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>Unidades de dados gravadas</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Comandos de leitura do host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Comandos de gravação do host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Tempo de ocupação do controlador</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Ciclos de energia</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Desligamentos inseguros</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>Erros de integridade de mídia e dados</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>Entradas do log de erros</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Nome do atributo</translation>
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
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>Status geral</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>AttName</source>
        <translation>Nome do atributo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALHA</translation>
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
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Não suportado</translation>
    </message>
</context>
</TS>
