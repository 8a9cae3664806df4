<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The licence agreement could not be found:
%1</source>
        <translation>No se encontró el contrato de licencia:
%1</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>%1 is not installed in the program folder.</source>
        <translation>%1 no está instalado en la carpeta del programa.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>No se pudo iniciar %1.</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <source>The update check could not be completed.</source>
        <translation>No se pudo completar la búsqueda de actualizaciones.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tiempo transcurrido: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiados) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>La actualización falló porque la descarga está incompleta.</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified.</source>
        <translation>No se pudo verificar la actualización descargada.</translation>
    </message>
    <message>
        <source>No download link is set for the update.</source>
        <translation>No hay ningún enlace de descarga configurado para la actualización.</translation>
    </message>
    <message>
        <source>The update installer could not be started.</source>
        <translation>No se pudo iniciar el instalador de la actualización.</translation>
    </message>
    <message>
        <source>Update failed </source>
        <translation>Error de actualización </translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>Una nueva actualización menor </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> está disponible. Haga clic en Actualizar para continuar.</translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>Una nueva versión principal </translation>
    </message>
</context>
</TS>
