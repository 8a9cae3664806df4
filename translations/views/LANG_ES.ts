<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>Particiones del disco</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>Detalles de las particiones</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partición</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>No se encontró ninguna partición</translation>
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
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Not Healthy</source>
        <translation>Con problemas</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> libres de </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> disponibles</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% libre</translation>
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
        <translation>Detalles del disco</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Número de disco</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Sectores totales</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>Vida útil del disco</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>Tiempo de encendido</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>Arranques/paradas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Con errores</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> horas</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>Más de 1000</translation>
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
        <translation>Tasa de errores de lectura sin procesar</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>Tiempo de arranque</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>Arranques/paradas</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>Recuento de sectores reasignados</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>Tasa de errores de búsqueda</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>Horas de encendido</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>Reintentos de arranque</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>Reintentos de calibración</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>Ciclos de encendido</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>Retracciones al apagar</translation>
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
        <translation>Eventos de reasignación</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>Sectores pendientes</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>Incorregibles sin conexión</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>Errores CRC de UDMA</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>Tasa de errores multizona</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>Espacio reservado disponible</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>Fallos de programación de SSD</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>Fallos de borrado de SSD</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>Nivelación de desgaste de SSD</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>Pérdidas de energía inesperadas</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>Rendimiento de transferencia</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>Margen del canal de lectura</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>Rendimiento del tiempo de búsqueda</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>Tasa de errores de lectura leves</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>Bloques defectuosos en ejecución</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>Error de extremo a extremo </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>Errores incorregibles notificados</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Tiempo de espera de comandos</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>Escrituras con altura de vuelo alta</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>Temperatura del flujo de aire °C</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>Tasa de errores del sensor G</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>Recuperados por ECC de hardware</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>Tasa de errores de escritura</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>Horas de vuelo de los cabezales</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>Total de LBA escritos</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>Total de LBA leídos</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>Sensor de caída libre</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>Advertencia crítica</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>Reserva disponible</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>Umbral de reserva disponible</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>Porcentaje usado</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>Unidades de datos leídas</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>Unidades de datos escritas</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>Comandos de lectura del host</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>Comandos de escritura del host</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>Tiempo de ocupación del controlador</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>Ciclos de alimentación</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>Apagados inseguros</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>Errores de integridad de medios y datos</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>Entradas del registro de errores</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Nombre del atributo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Valor sin procesar</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Con errores</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>Estado general</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>AttName</source>
        <translation>Nombre de atributo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>Estado SMART : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Con errores</translation>
    </message>
</context>
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Con errores</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>No compatible</translation>
    </message>
</context>
</TS>
