<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>Unidad de disco </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   Estado del disco</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>Ver el estado de salud de su disco duro</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   Estado SMART</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>Estado SMART detallado del disco duro</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   Particiones</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>Ver la descripción de las particiones de su disco duro</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   Analizar disco</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>Buscar sectores defectuosos en su disco duro</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   Clonar disco</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>Clonar el disco duro para evitar problemas inminentes</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Ver la ayuda de Varnel Kestrix</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  Número de serie </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>Estado SMART</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Seleccionar destino</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>Disco de origen:     </translation>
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
        <translation>Varnel Kestrix ya se está ejecutando. No se puede iniciar más de una instancia de la aplicación.</translation>
    </message>
</context>
</TS>
