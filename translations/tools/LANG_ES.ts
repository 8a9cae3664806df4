<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
