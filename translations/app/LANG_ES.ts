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
    <message>
        <source>Extended Self-test</source>
        <translation>Autoprueba extendida</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Autoprueba corta</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>No se pudo iniciar la autoprueba.</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>Prueba cancelada por el usuario</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>En curso, no se han encontrado problemas</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>Completado correctamente</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>Prueba fallida en el elemento de lectura</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>Prueba cancelada por el host</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>Prueba fallida</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Detener análisis</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>La autoprueba no se podrá reanudar desde la fase actual.</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>¿Desea cancelar la autoprueba?</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>Cancelado por el usuario</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>Fallo en el elemento de lectura</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clonar disco</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>El proceso de clonación está en curso.</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>Detenga el proceso de clonación para salir.</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>Analizar disco</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>El análisis del disco está en curso.</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>Detenga el análisis para salir.</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>Clonación en curso.</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>Análisis en curso.</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>Detener clonación</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>La clonación no se podrá reanudar desde esta fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>¿Desea cancelar la clonación?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>El análisis no se podrá reanudar desde esta fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>¿Desea cancelar el análisis?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>Disco ATA</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>Espere, por favor. Obteniendo la información SMART...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>Espere, por favor. Actualizando la aplicación...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>No se pudo configurar el monitor de la bandeja para que se inicie al iniciar sesión.</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>No se pudo impedir que el monitor de la bandeja se inicie al iniciar sesión.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>No se pudo guardar el informe &quot;%1&quot;. Compruebe que se puede escribir en la carpeta y que tiene espacio libre.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>No se pudo guardar la imagen &quot;%1&quot;. Compruebe que se puede escribir en la carpeta y que tiene espacio libre.</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>Número de modelo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacidad:</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>Tamaño de sector:</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>Hora local:</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>Tamaño máximo de transferencia:</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>Estado SMART:</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>Temperatura actual:</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>Rendimiento:</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>Estado de salud:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>Velocidad de rotación:</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>Versión ATA:</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>Versión SATA:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Nombre del atributo</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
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
        <source>Short Self-test:</source>
        <translation>Autoprueba corta:</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>Duración estimada:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>Autoprueba extendida:</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>Última autoprueba realizada:</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>Resultado de la última autoprueba:</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>La información de este informe ha sido generada por el análisis de Varnel Kestrix.</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix es un producto de Varnel Morrow.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>Informe S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>Detalles de las autopruebas:</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>Información del disco:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>Detalles S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>Detalles S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Malo</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Con errores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
    </message>
</context>
<context>
    <name>QWaitClass</name>
    <message>
        <source>Initializing Varnel Kestrix...</source>
        <translation>Inicializando Varnel Kestrix...</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Ver la ayuda de Varnel Kestrix</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>REGISTROS</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>Tamaño máx. del registro (KB)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>Mostrar temperatura en</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>Temperatura de aviso</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>Temperatura de apagado</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>Mostrar estado en la bandeja</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>Activar alarma de temperatura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Guardar archivo de registro</translation>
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
