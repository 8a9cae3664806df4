<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CloneWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clonar disco</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>This action will create a clone of the source drive on the destination drive. Make sure that source and destination disk selection is correct since this operation is irreversible.</source>
        <translation>Esta acción creará un clon de la unidad de origen en la unidad de destino. Compruebe que la selección de los discos de origen y destino es correcta, ya que esta operación es irreversible.</translation>
    </message>
    <message>
        <source>Existing data on the destination disk will be lost.</source>
        <translation>Se perderán los datos existentes en el disco de destino.</translation>
    </message>
</context>
<context>
    <name>CloseWgt</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
</context>
<context>
    <name>ConfarmetionClass</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>DestinitionWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>Clonar disco</translation>
    </message>
    <message>
        <source>Select target disk.</source>
        <translation>Seleccione el disco de destino.</translation>
    </message>
    <message>
        <source>Select target disk to start cloning process.</source>
        <translation>Seleccione el disco de destino para iniciar la clonación.</translation>
    </message>
</context>
<context>
    <name>InfoDialogClass</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>QRoundProgressBar</name>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>ScanSwitchClass</name>
    <message>
        <source>Scan Disk</source>
        <translation>Examinar disco</translation>
    </message>
    <message>
        <source>Scan results will be lost if you move away from this screen. </source>
        <translation>Los resultados del examen se perderán si sale de esta pantalla. </translation>
    </message>
    <message>
        <source>Do you want to move away from this screen?</source>
        <translation>¿Desea salir de esta pantalla?</translation>
    </message>
</context>
<context>
    <name>SelfTestNotSupported</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Drive Test</source>
        <translation>Prueba de unidad</translation>
    </message>
    <message>
        <source>Self-test not supported.</source>
        <translation>Autoprueba no admitida.</translation>
    </message>
    <message>
        <source>Selected disk doesn&apos;t support self test.</source>
        <translation>El disco seleccionado no admite la autoprueba.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
</context>
<context>
    <name>ShutDownWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Shutdown Warning</source>
        <translation>Advertencia de apagado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature has reached the shutdown value.</source>
        <translation>La temperatura del disco duro ha alcanzado el valor de apagado.</translation>
    </message>
    <message>
        <source>It is advisable to shutdown the system immediately.</source>
        <translation>Se recomienda apagar el sistema inmediatamente.</translation>
    </message>
</context>
<context>
    <name>SmallMessageDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
</context>
<context>
    <name>SmartWarning</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>SMART Warning</source>
        <translation>Advertencia SMART</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Hard Disk&apos;s temperature exceed the threshold value.</source>
        <translation>La temperatura del disco duro supera el valor umbral.</translation>
    </message>
    <message>
        <source>Your hard disk&apos;s temperature has exceeded threshold value. This may damage hard disk. It is advisable to shutdown the system immediately.</source>
        <translation>La temperatura del disco duro ha superado el valor umbral. Esto puede dañar el disco duro. Se recomienda apagar el sistema inmediatamente.</translation>
    </message>
</context>
</TS>
