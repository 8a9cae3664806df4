<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>Detalles del disco</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>Disco de origen</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>Disco de destino</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Número de modelo : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>Versión de firmware : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>Capacidad           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>Sectores totales	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>Capacidad           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>Seleccionar destino</translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>N.º de serie: </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>Número de modelo	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>Capacidad	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>Unidad de disco </translation>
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
        <translation>Error de clonación</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>Cancelar clonación</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>Clonación cancelada.</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clonar disco</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>Clonación cancelada.</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>El usuario canceló el proceso de clonación.</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>Clonación del disco completada.</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>El disco se clonó correctamente.</translation>
    </message>
</context>
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>Sector inicial del bloque actual: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>Sector final del bloque actual: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>Tamaño del bloque actual : </translation>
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
        <translation>Examinar disco</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Tamaño del disco</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Sectores totales</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Tamaño de bloque</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  Procesados</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  Sectores dañados</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  En proceso</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>Autoprueba corta</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>Autoprueba extendida</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>Realiza un análisis de superficie del disco seleccionado para detectar si tiene sectores dañados.</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>Esta prueba comprueba el rendimiento eléctrico y mecánico del dispositivo y las operaciones de lectura y escritura en una parte del disco. Puede tardar unos minutos.</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>Esta prueba es como la autoprueba corta, pero examina además toda la superficie del disco. Puede tardar varias horas.</translation>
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
        <source>Test Name:</source>
        <translation>Nombre de la prueba:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Transcurrido:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Tiempo transcurrido</translation>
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
        <translation>Examen del disco</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>Examen del disco cancelado.</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>Examen cancelado por el usuario.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Examen completado</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>Examen completado.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Error del examen</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>El examen ha fallado.</translation>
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
        <translation>Error de clonación</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>Seleccione otro disco de origen.</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>Seleccione otro disco de destino.</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>El disco de origen ya no está disponible.</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>El disco de destino ya no está disponible.</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>Los discos de origen y de destino son el mismo.</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>No se pudo leer el tamaño del disco de origen.</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>No se pudo leer el tamaño del disco de destino.</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>El disco de destino es más pequeño que el disco de origen.</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>El disco de destino contiene el volumen del sistema.</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>Un volumen del disco de destino está en uso.</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>El disco de destino ha cambiado desde que se seleccionó.</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>No hay memoria suficiente para clonar el disco.</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>Cierre otros programas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>No se puede leer el disco de origen.</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>No se puede escribir en el disco de destino.</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>Elija otro disco de destino.</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>Clonación del disco finalizada: %1 sectores ilegibles se escribieron como ceros.</translation>
    </message>
</context>
</TS>
