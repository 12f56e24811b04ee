<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BusCommand</name>
    <message>
        <location filename="../src/kudorix/logic/BusCommand.cpp" line="+47"/>
        <source>Pause: none</source>
        <translation>Pausa: ninguna</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause: until %1</source>
        <translation>Pausa: hasta %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kudora did not answer: %1</source>
        <translation>Kudora no ha respondido: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Timer: on</source>
        <translation>Temporizador: activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer: off</source>
        <translation>Temporizador: desactivado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compliment: none</source>
        <translation>Cumplido: ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compliment: %1</source>
        <translation>Cumplido: %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Kudora is not running</source>
        <translation>Kudora no está en marcha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no session bus, so no running Kudora can be reached</source>
        <translation>no hay bus de sesión, así que no se puede llegar a ningún Kudora en marcha</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>not a command for the running Kudora</source>
        <translation>no es una orden para el Kudora en marcha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kudora was asked to quit but is still running</source>
        <translation>Se pidió a Kudora que saliera, pero sigue en marcha</translation>
    </message>
</context>
<context>
    <name>CommandService</name>
    <message>
        <location filename="../src/kudorix/logic/CommandService.cpp" line="+33"/>
        <source>no session bus: %1</source>
        <translation>no hay bus de sesión: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is taken on the bus</source>
        <translation>%1 ya está ocupado en el bus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the bus name %1 is another program&apos;s</source>
        <translation>el nombre de bus %1 es de otro programa</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Kudora is ending</source>
        <translation>Kudora se está cerrando</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the timer is off: there is nothing to pause</source>
        <translation>el temporizador está desactivado: no hay nada que pausar</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a pause lasts from 0 to %1 seconds</source>
        <translation>una pausa dura de 0 a %1 segundos</translation>
    </message>
</context>
<context>
    <name>ComplimentDatabase</name>
    <message>
        <location filename="../src/compliments/DatabaseFaults.cpp" line="+42"/>
        <source>the database keeps a write-ahead log, which needs a writable folder beside it, but it lies on a read-only drive or folder; copy it to a writable folder and run &quot;kudora-db repair&quot; on the copy to make it readable anywhere</source>
        <translation>la base de datos lleva un registro de escritura anticipada (write-ahead log), que necesita a su lado una carpeta con permiso de escritura, pero está en una unidad o carpeta de solo lectura; cópiala a una carpeta con permiso de escritura y ejecuta «kudora-db repair» sobre la copia para que se pueda leer en cualquier sitio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program is changing the database right now; try again when it is done</source>
        <translation>otro programa está modificando la base de datos en este momento; vuelve a intentarlo cuando termine</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1-journal beside it is left from a change that was interrupted, and only a program that may write the database can undo that change; run &quot;kudora-db repair %2&quot; where you may write the folder, or delete %1-journal if you are sure it is stale</source>
        <extracomment>%1 is the database&apos;s file name, %2 its whole path; kudora-db repair and -journal are typed as they are.</extracomment>
        <translation>el archivo %1-journal que tiene al lado quedó de un cambio interrumpido, y solo un programa que pueda escribir la base de datos puede deshacer ese cambio; ejecuta «kudora-db repair %2» donde puedas escribir en la carpeta, o borra %1-journal si estás seguro de que está obsoleto</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>checking the file takes longer than %1 seconds</source>
        <translation>comprobar el archivo tarda más de %1 segundos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reading the view %1 takes longer than %2 seconds; is %1 a view that never ends?</source>
        <translation>leer la vista %1 tarda más de %2 segundos; ¿es %1 una vista que no termina nunca?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading the table %1 takes longer than %2 seconds</source>
        <translation>leer la tabla %1 tarda más de %2 segundos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>checking the file needs more than %1 MB of memory</source>
        <translation>comprobar el archivo requiere más de %1 MB de memoria</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reading the view %1 needs more than %2 MB of memory; is %1 a view that never ends?</source>
        <translation>leer la vista %1 requiere más de %2 MB de memoria; ¿es %1 una vista que no termina nunca?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading the table %1 needs more than %2 MB of memory</source>
        <translation>leer la tabla %1 requiere más de %2 MB de memoria</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is not a SQLite database</source>
        <translation>el archivo no es una base de datos SQLite</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+147"/>
        <source>the file is damaged (%1)</source>
        <extracomment>%1 is what SQLite&apos;s check found, such as &quot;Page 3: btreeInitPage() returns error&quot;.</extracomment>
        <translation>el archivo está dañado (%1)</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>the file cannot be opened (%1)</source>
        <translation>no se puede abrir el archivo (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read (%1)</source>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>it is a folder, not a database file</source>
        <translation>es una carpeta, no un archivo de base de datos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a named pipe, not a database file</source>
        <translation>es una tubería con nombre, no un archivo de base de datos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a device, not a database file</source>
        <translation>es un dispositivo, no un archivo de base de datos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a socket, not a database file</source>
        <translation>es un socket, no un archivo de base de datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is something that cannot be examined (%1), not a database file</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>es algo que no se puede examinar (%1), no un archivo de base de datos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is not a regular file, not a database file</source>
        <translation>no es un archivo normal ni un archivo de base de datos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 beside it is a folder, where SQLite keeps its own file; remove or rename it</source>
        <extracomment>%1 is a file name such as comps.va-journal.</extracomment>
        <translation>%1, a su lado, es una carpeta, donde SQLite guarda su propio archivo; quítala o cámbiale el nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 beside it is a named pipe, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1, a su lado, es una tubería con nombre, donde SQLite guarda su propio archivo; quítala o cámbiale el nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 beside it is a device, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1, a su lado, es un dispositivo, donde SQLite guarda su propio archivo; quítalo o cámbiale el nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 beside it is a socket, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1, a su lado, es un socket, donde SQLite guarda su propio archivo; quítalo o cámbiale el nombre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 beside it is something that cannot be examined (%2), where SQLite keeps its own file; remove or rename it</source>
        <extracomment>%1 is a file name such as comps.va-journal, %2 the system&apos;s reason.</extracomment>
        <translation>%1, a su lado, es algo que no se puede examinar (%2), donde SQLite guarda su propio archivo; quítalo o cámbiale el nombre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 beside it is not a regular file, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1, a su lado, no es un archivo normal, donde SQLite guarda su propio archivo; quítalo o cámbiale el nombre</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the type &quot;%1&quot; has no Type_Designator</source>
        <extracomment>Type_Designator is a column&apos;s name, typed as it is.</extracomment>
        <translation>el tipo «%1» no tiene Type_Designator</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the type &quot;%1&quot; has a Type_Designator that is not a whole number from -32768 to 32767</source>
        <translation>el tipo «%1» tiene un Type_Designator que no es un número entero de -32768 a 32767</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>an index does not match its table (%1); make the database again with kudora-db export and build</source>
        <extracomment>%1 is the first thing SQLite&apos;s check found, such as &quot;row 1 missing from index CompsNumber&quot;. kudora-db export and build are commands, typed as they are.</extracomment>
        <translation>un índice no coincide con su tabla (%1); vuelve a crear la base de datos con kudora-db export y build</translation>
    </message>
    <message>
        <location filename="../src/compliments/ComplimentDatabase.cpp" line="+98"/>
        <source>the table %1 holds more than %2 compliments</source>
        <translation>la tabla %1 contiene más de %2 cumplidos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the table %1 holds more than %2 types</source>
        <translation>la tabla %1 contiene más de %2 tipos</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The compliment database &quot;%1&quot; cannot be used: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong with it, a clause of its own such as &quot;the file does not exist&quot;.</extracomment>
        <translation>No se puede usar la base de datos de cumplidos «%1»: %2.</translation>
    </message>
    <message>
        <location filename="../src/compliments/TableLoader.cpp" line="+109"/>
        <source>the table %1 is missing</source>
        <translation>falta la tabla %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the table %1 lacks the columns %2</source>
        <translation>a la tabla %1 le faltan las columnas %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the table %1 lacks the column %2</source>
        <translation>a la tabla %1 le falta la columna %2</translation>
    </message>
    <message>
        <location filename="../src/compliments/DatabaseFaults.cpp" line="-42"/>
        <source>the table Comps holds no compliments</source>
        <translation>la tabla Comps no contiene ningún cumplido</translation>
    </message>
    <message>
        <location filename="../src/compliments/ComplimentDatabase.cpp" line="-107"/>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
</context>
<context>
    <name>ComplimentFileChooser</name>
    <message>
        <location filename="../src/kudorix/ui/ComplimentFileChooser.cpp" line="+18"/>
        <source>Compliments as text (*.tsv *.txt);;All files (*)</source>
        <extracomment>The kind of file offered in the file dialogs; keep the patterns as they are.</extracomment>
        <translation>Cumplidos como texto (*.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import Compliments</source>
        <translation>Importar cumplidos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export Compliments</source>
        <translation>Exportar cumplidos</translation>
    </message>
</context>
<context>
    <name>ComplimentText</name>
    <message>
        <location filename="../src/compliments/ComplimentText.cpp" line="+98"/>
        <source>line %1: a type needs a designator and a name, separated by a tab</source>
        <extracomment>A line of the [Types] block: &quot;designator&lt;TAB&gt;name&quot;.</extracomment>
        <translation>línea %1: un tipo necesita un designador y un nombre, separados por un tabulador</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: &quot;%2&quot; is not a designator from -32768 to 32767</source>
        <extracomment>%2 is the text found where a type&apos;s number was expected.</extracomment>
        <translation>línea %1: «%2» no es un designador entre -32768 y 32767</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1: the type has no name</source>
        <translation>línea %1: el tipo no tiene nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: the type &quot;%2&quot; is listed twice</source>
        <translation>línea %1: el tipo «%2» aparece dos veces</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line %1: a compliment needs genders, types and its text, separated by tabs</source>
        <extracomment>A line of the [Comps] block: &quot;genders&lt;TAB&gt;types&lt;TAB&gt;compliment&quot;.</extracomment>
        <translation>línea %1: un cumplido necesita géneros, tipos y su texto, separados por tabuladores</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line %1: at most three gender codes</source>
        <extracomment>A compliment lists too many of the codes M, F and B.</extracomment>
        <translation>línea %1: como máximo tres códigos de género</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line %1: unknown type &quot;%2&quot;</source>
        <translation>línea %1: tipo desconocido «%2»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1: at most ten types</source>
        <translation>línea %1: como máximo diez tipos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: text before a [Types] or [Comps] heading</source>
        <extracomment>[Types] and [Comps] are the headings of the file, typed as they are.</extracomment>
        <translation>línea %1: texto antes de un encabezado [Types] o [Comps]</translation>
    </message>
</context>
<context>
    <name>ComplimentTimer</name>
    <message>
        <location filename="../src/kudorix/logic/ComplimentTimer.cpp" line="+12"/>
        <source>Kudora Timer On</source>
        <translation>Temporizador de Kudora activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kudora Timer Off</source>
        <translation>Temporizador de Kudora desactivado</translation>
    </message>
</context>
<context>
    <name>ComplimentTransfer</name>
    <message>
        <location filename="../src/kudorix/logic/ComplimentTransfer.cpp" line="+48"/>
        <source>The compliments cannot be written to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Los cumplidos no se pueden escribir en «%1»: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; cannot be imported: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 where and what the fault is (&quot;line 3: ...&quot;).</extracomment>
        <translation>«%1» no se puede importar: %2.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>«%1» no se puede leer: %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseBuilder</name>
    <message>
        <location filename="../src/kudora-db/DatabaseBuilder.cpp" line="+129"/>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the database file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>there is no database file at %1</source>
        <translation>no hay ningún archivo de base de datos en %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the database stays in %1 mode</source>
        <extracomment>%1 is SQLite&apos;s name of a journal mode, such as &quot;wal&quot;.</extracomment>
        <translation>la base de datos sigue en modo %1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>record %1 of Comps (&quot;%2&quot;) has no whole Number and is never shown</source>
        <extracomment>Comps is the table of compliments and Number its column, named as they are. %2 is the compliment&apos;s text.</extracomment>
        <translation>el registro %1 de Comps («%2») no tiene un Number entero y nunca se muestra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the Number %1 of &quot;%2&quot; lies outside 1 to %3, the count of compliments: it is never shown</source>
        <extracomment>Number is the column of the Comps table, named as it is. %2 is the compliment&apos;s text.</extracomment>
        <translation>el Number %1 de «%2» está fuera del intervalo de 1 a %3, el número de cumplidos: nunca se muestra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the Number %1 of &quot;%2&quot; is taken by an earlier record: it is never shown</source>
        <extracomment>Number is the column of the Comps table, named as it is. %2 is the compliment&apos;s text.</extracomment>
        <translation>el Number %1 de «%2» ya lo usa un registro anterior: nunca se muestra</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>no compliment has the Number %1 and %n more: a draw of it finds nothing and counts as a try</source>
        <extracomment>Number is the column of the Comps table, named as it is. %1 lists the first numbers (&quot;1, 2, 3&quot;), %n counts the others.</extracomment>
        <translation>
            <numerusform>ningún cumplido tiene el Number %1 ni %n más: si el sorteo lo elige, no encuentra nada y cuenta como un intento</numerusform>
            <numerusform>ningún cumplido tiene el Number %1 ni %n más: si el sorteo lo elige, no encuentra nada y cuenta como un intento</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no compliment has the Number %1: a draw of it finds nothing and counts as a try</source>
        <extracomment>Number is the column of the Comps table, named as it is. %1 lists the numbers (&quot;1, 2, 3&quot;).</extracomment>
        <translation>ningún cumplido tiene el Number %1: si el sorteo lo elige, no encuentra nada y cuenta como un intento</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no type &quot;%1&quot; with designator 0: the default restriction of both programs lists no such type</source>
        <extracomment>%1 is the name of the type that stands for every compliment, as the database holds it.</extracomment>
        <translation>no hay ningún tipo «%1» con designador 0: la restricción predeterminada de ambos programas no incluye ese tipo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>compliment %1 has no text and is never shown</source>
        <translation>el cumplido %1 no tiene texto y nunca se muestra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>compliment %1 repeats an earlier text</source>
        <translation>el cumplido %1 repite un texto anterior</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>compliment %1 has no gender code and is never shown</source>
        <translation>el cumplido %1 no tiene código de género y nunca se muestra</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>compliment %1 has the gender code &quot;%2&quot;, which matches no choice (codes are M, F and B)</source>
        <extracomment>%2 is the code found; M, F and B are the codes as the database holds them.</extracomment>
        <translation>el cumplido %1 tiene el código de género «%2», que no corresponde a ninguna opción (los códigos son M, F y B)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>compliment %1 has type %2, which Types does not list</source>
        <extracomment>%2 is a type&apos;s number; Types is the table of types, named as it is.</extracomment>
        <translation>el cumplido %1 tiene el tipo %2, que no figura en Types</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the type &quot;%1&quot; has no compliments: choosing it finds nothing</source>
        <translation>el tipo «%1» no tiene cumplidos: si lo eliges, no se encuentra nada</translation>
    </message>
</context>
<context>
    <name>DatabaseLocator</name>
    <message>
        <location filename="../src/compliments/DatabaseLocator.cpp" line="+79"/>
        <source>Your own compliments in &quot;%1&quot; cannot be used: %2. The bundled compliments are shown instead.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong with it, such as &quot;the file is damaged&quot;.</extracomment>
        <translation>Sus propios cumplidos en «%1» no se pueden usar: %2. En su lugar se muestran los cumplidos incluidos.</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <location filename="../src/kudorix/ui/FontChooser.cpp" line="+15"/>
        <source>Font of the compliment</source>
        <translation>Fuente del cumplido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour of the compliment</source>
        <translation>Color del cumplido</translation>
    </message>
</context>
<context>
    <name>ForWhom</name>
    <message>
        <location filename="../src/kudorix/logic/ForWhom.cpp" line="+46"/>
        <source>A man</source>
        <extracomment>For whom a compliment is.</extracomment>
        <translation>Un hombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A woman</source>
        <translation>Una mujer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anyone</source>
        <translation>Cualquiera</translation>
    </message>
</context>
<context>
    <name>HostedSaverLine</name>
    <message>
        <location filename="../src/saver/logic/HostedSaverLine.cpp" line="+62"/>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option, such as -speed.</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a window id</source>
        <extracomment>%1 is what was given after -window-id.</extracomment>
        <translation>«%1» no es un identificador de ventana</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>-type takes %1</source>
        <extracomment>-type is typed as it is. %1 is the list of its values, such as &quot;Bounce, Appear or Scroll&quot;.</extracomment>
        <translation>-type admite %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>-sex takes M, F or B</source>
        <extracomment>-sex and its values are typed as they are.</extracomment>
        <translation>-sex admite M, F o B</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>-root or -window-id is needed</source>
        <extracomment>The options are typed as they are.</extracomment>
        <translation>hace falta -root o -window-id</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 or %2</source>
        <extracomment>The end of a list of choices that are typed as they are: %1 is the choices but the last, such as &quot;Bounce, Appear&quot;, and %2 the last one, such as &quot;Scroll&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>KudoraDb</name>
    <message>
        <location filename="../src/kudora-db/main.cpp" line="+38"/>
        <source>Usage:
  kudora-db build SOURCE.tsv DATABASE [--no-index]   make a database from text
  kudora-db check [--strict] DATABASE                check a database (--strict:
                                                     warnings fail it too)
  kudora-db export DATABASE [SOURCE.tsv]              write the text form
  kudora-db repair DATABASE                          undo a change left interrupted and
                                                     leave write-ahead-log mode (needs
                                                     write access), then check it
</source>
        <extracomment>The command names, options and upper-case placeholders are typed as they are; keep the explanations in their column.</extracomment>
        <translation>Uso:
  kudora-db build SOURCE.tsv DATABASE [--no-index]   crea una base de datos desde texto
  kudora-db check [--strict] DATABASE                comprueba una base de datos
                                                     (--strict: los avisos también
                                                     la hacen fallar)
  kudora-db export DATABASE [SOURCE.tsv]             escribe su forma de texto
  kudora-db repair DATABASE                          deshace un cambio que quedó
                                                     interrumpido y sale del modo
                                                     write-ahead-log (necesita permiso
                                                     de escritura); después la comprueba
</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%n types</source>
        <translation>
            <numerusform>%n tipo</numerusform>
            <numerusform>%n tipos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is a folder, not a text file</source>
        <translation>es una carpeta, no un archivo de texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a named pipe, not a text file</source>
        <translation>es una tubería con nombre, no un archivo de texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a device, not a text file</source>
        <translation>es un dispositivo, no un archivo de texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a text file</source>
        <translation>es un socket, no un archivo de texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be read.</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot build %1: %2</source>
        <extracomment>%1 is the database file, %2 why it cannot be made.</extracomment>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Wrote %1: %n compliments, %2.</source>
        <extracomment>%1 is the database file, %2 the number of types (&quot;3 types&quot;).</extracomment>
        <translation>
            <numerusform>Se ha escrito %1: %n cumplido, %2.</numerusform>
            <numerusform>Se ha escrito %1: %n cumplidos, %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: error: %2</source>
        <extracomment>%1 is the database file, %2 what is wrong with it.</extracomment>
        <translation>%1: error: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: note: the file is large, so its indexes were not compared with their tables</source>
        <extracomment>%1 is the database file.</extracomment>
        <translation>%1: nota: el archivo es grande, así que sus índices no se compararon con sus tablas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the database file, %2 what may be wrong with it.</extracomment>
        <translation>%1: aviso: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: %n warning(s), and --strict</source>
        <extracomment>%1 is the database file; --strict is the option, typed as it is.</extracomment>
        <translation>
            <numerusform>%1: %n aviso, con --strict</numerusform>
            <numerusform>%1: %n avisos, con --strict</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1: OK, %n compliments, %2.</source>
        <extracomment>%1 is the database file, %2 the number of types (&quot;3 types&quot;).</extracomment>
        <translation>
            <numerusform>%1: correcta, %n cumplido, %2.</numerusform>
            <numerusform>%1: correcta, %n cumplidos, %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: error: cannot repair: %2</source>
        <extracomment>%1 is the database file, %2 why it cannot be repaired.</extracomment>
        <translation>%1: error: no se puede reparar: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Makes, checks and exports Kudora&apos;s compliment databases (comps.va).

%1
  --help     show this text
  --version  show the version
</source>
        <extracomment>%1 is the usage. comps.va is a file name and the options are typed as they are.</extracomment>
        <translation>Crea, comprueba y exporta las bases de datos de cumplidos de Kudora (comps.va).

%1
  --help     muestra este texto
  --version  muestra la versión
</translation>
    </message>
</context>
<context>
    <name>KudoraSaver</name>
    <message>
        <location filename="../src/saver/main.cpp" line="+52"/>
        <source>there is no window %1 to draw in</source>
        <extracomment>%1 is the window&apos;s number, such as 0x2a00007.</extracomment>
        <translation>no existe ninguna ventana %1 en la que dibujar</translation>
    </message>
</context>
<context>
    <name>MainCommandLine</name>
    <message>
        <location filename="../src/kudorix/logic/CommandLine.cpp" line="+104"/>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 y %2 no pueden ir juntos</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+22"/>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>--timer takes on or off</source>
        <translation>--timer admite on u off</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--pause takes a length of at most 24 hours (such as 1h, 30m, 90s or 1h30m) or tomorrow</source>
        <translation>--pause admite una duración de 24 horas como máximo (como 1h, 30m, 90s o 1h30m) o tomorrow</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--sex takes M, F or B</source>
        <translation>--sex admite M, F o B</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--sex and --type go with --tell</source>
        <translation>--sex y --type solo se usan con --tell</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Usage: kudorix [--tell [--sex M|F|B] [--type NAME]] [--help] [--version]
       kudorix --show | --tell-now | --pause LENGTH | --resume
       kudorix --timer on|off | --status | --quit

Without options, Kudora opens its window and its icon in the notification area.

  --tell         print one compliment and exit, chosen under the stored
                 restriction and never one of the ten shown last
  --sex M|F|B    with --tell: compliments for a man, a woman, or either
  --type NAME    with --tell: only compliments of this type
  -h, --help     show this text
  -V, --version  show the version

To the running Kudora:
  --show         bring the window back (starts Kudora if it is not running)
  --tell-now     show and speak a new compliment (starts Kudora if needed)
  --pause LENGTH hold the timed compliments back: 1h, 30m, 90s, 1h30m, plain
                 seconds (at most 24 hours), or tomorrow (until 06:00)
  --resume       end a pause
  --timer on|off turn the timed compliments on or off
  --status       print the timer, the pause and the compliment shown
  --quit         save and end, as Exit does
The last five end with status 1 when Kudora is not running.
</source>
        <translation>Uso: kudorix [--tell [--sex M|F|B] [--type NAME]] [--help] [--version]
       kudorix --show | --tell-now | --pause LENGTH | --resume
       kudorix --timer on|off | --status | --quit

Sin opciones, Kudora abre su ventana y su icono en el área de notificación.

  --tell         escribe un cumplido y termina; lo elige según la restricción
                 guardada y nunca entre los diez últimos mostrados
  --sex M|F|B    con --tell: cumplidos para un hombre, una mujer o ambos
  --type NAME    con --tell: solo cumplidos de este tipo
  -h, --help     muestra este texto
  -V, --version  muestra la versión

Al Kudora en marcha:
  --show         traer de vuelta la ventana (inicia Kudora si no está en marcha)
  --tell-now     mostrar y decir un cumplido nuevo (inicia Kudora si hace falta)
  --pause LENGTH retener los cumplidos temporizados: 1h, 30m, 90s, 1h30m,
                 segundos (24 horas como máximo) o tomorrow (hasta las 06:00)
  --resume       terminar una pausa
  --timer on|off activar o desactivar los cumplidos temporizados
  --status       mostrar el temporizador, la pausa y el cumplido mostrado
  --quit         guardar y salir, como Salir
Las cinco últimas terminan con estado 1 si Kudora no está en marcha.
</translation>
    </message>
</context>
<context>
    <name>OwnCompliments</name>
    <message>
        <location filename="../src/compliments/OwnCompliments.cpp" line="+46"/>
        <source>A compliment needs a text.</source>
        <translation>Un cumplido necesita un texto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A compliment can have at most %1 characters; this one has %2.</source>
        <extracomment>%1 is the most characters a compliment may have, %2 how many this one has.</extracomment>
        <translation>Un cumplido puede tener como máximo %1 caracteres; este tiene %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A compliment can be for at most %1 genders.</source>
        <translation>Un cumplido puede ser para %1 géneros como máximo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The gender code &quot;%1&quot; is none of M, F and B.</source>
        <extracomment>M, F and B are the gender codes as stored, typed as they are.</extracomment>
        <translation>El código de género «%1» no es ni M, ni F, ni B.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+209"/>
        <source>A compliment can belong to at most %1 types.</source>
        <translation>Un cumplido puede pertenecer a %1 tipos como máximo.</translation>
    </message>
    <message>
        <location line="-203"/>
        <source>There can be at most %1 compliments.</source>
        <translation>Puede haber como máximo %1 cumplidos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The same compliment is there already (number %1).</source>
        <extracomment>%1 is the number of the compliment that has the same text.</extracomment>
        <translation>El mismo cumplido ya existe (número %1).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The compliment shown is not among the compliments in force.</source>
        <translation>El cumplido mostrado no está entre los cumplidos en uso.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+100"/>
        <source>There is no compliment with the number %1.</source>
        <translation>No hay ningún cumplido con el número %1.</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>The last compliment cannot be removed.</source>
        <translation>El último cumplido no se puede quitar.</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>A type needs a name.</source>
        <translation>Un tipo necesita un nombre.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <source>There can be no more types.</source>
        <translation>No puede haber más tipos.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Your own compliments &quot;%1&quot; cannot be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Sus propios cumplidos «%1» no se pueden quitar: %2.</translation>
    </message>
    <message>
        <location filename="../src/compliments/OwnDatabaseFile.cpp" line="+37"/>
        <location line="+10"/>
        <source>the drive is full</source>
        <translation>la unidad está llena</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>its folder cannot be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>no se puede escribir en su carpeta (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your compliments cannot be saved in &quot;%1&quot;: %2. Nothing was changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a clause such as &quot;the drive is full&quot;.</extracomment>
        <translation>Sus cumplidos no se pueden guardar en «%1»: %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Your own compliments in &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong with it, such as &quot;the file is damaged&quot;.</extracomment>
        <translation>Sus propios cumplidos en «%1» no se pueden leer: %2.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
</context>
<context>
    <name>ProgramCommands</name>
    <message>
        <location filename="../src/kudorix/ui/ProgramCommands.cpp" line="+38"/>
        <location line="+28"/>
        <location line="+44"/>
        <source>Kudora</source>
        <translation>Kudora</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>The screen saver could not be started:
%1</source>
        <translation>No se ha podido iniciar el salvapantallas:
%1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to remove the Kudora settings from your computer?</source>
        <translation>¿Seguro que quieres eliminar los ajustes de Kudora de tu equipo?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the session start entry</source>
        <translation>la entrada de inicio automático de la sesión</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Removal complete</source>
        <translation>Eliminación completada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some Kudora settings could not be removed:
%1</source>
        <translation>No se han podido eliminar algunos ajustes de Kudora:
%1</translation>
    </message>
    <message>
        <location filename="../src/kudorix/logic/RemovalAdvice.cpp" line="+74"/>
        <source>Your own compliments are kept in the folder %1; delete it too if you do not want them any more.</source>
        <extracomment>%1 is a folder, such as /home/ann/.local/share/kudora.</extracomment>
        <translation>Sus propios cumplidos se guardan en la carpeta %1; bórrela también si ya no los quiere.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kudora settings have been removed from your computer.  To remove the program too, remove the package &quot;kudora&quot; with your package manager (for example: sudo apt remove kudora).</source>
        <extracomment>&quot;kudora&quot; and the command are typed as they are.</extracomment>
        <translation>Los ajustes de Kudora se han eliminado de tu equipo.  Para quitar también el programa, quita el paquete «kudora» con tu gestor de paquetes (por ejemplo: sudo apt remove kudora).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kudora settings have been removed from your computer.  To remove the program too, delete the files listed in install_manifest.txt in the folder where it was built.</source>
        <extracomment>install_manifest.txt is a file&apos;s name, typed as it is.</extracomment>
        <translation>Los ajustes de Kudora se han eliminado de tu equipo.  Para quitar también el programa, borra los archivos que enumera install_manifest.txt en la carpeta donde se compiló.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kudora settings have been removed from your computer.  To remove the program too, delete the folder %1.</source>
        <extracomment>%1 is a folder, such as /home/ann/kudora/build.</extracomment>
        <translation>Los ajustes de Kudora se han eliminado de tu equipo.  Para quitar también el programa, borra la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>SaverCommandLine</name>
    <message>
        <location filename="../src/saver/logic/SaverCommandLine.cpp" line="+90"/>
        <source>Usage: kudora-saver [/s | /c | /p HANDLE | /a HANDLE]
  or:  kudora-saver -root | -window-id ID [OPTION...]

Kudora Saver moves compliments about the screen, over a blank screen or a still
picture of the desktop, and can speak them.

  /s               run the screen saver now; any key ends it, and so do the %1th
                   mouse click and %2 mouse movements within %3 seconds
  /c               open the setup dialog (also with no arguments)
  /p HANDLE        show the preview inside the window HANDLE
  /a HANDLE        change the screen saver password, where the system keeps one

As a display module of XScreenSaver:
  -root            draw on the root window
  -window-id ID    draw in the window ID (also from $XSCREENSAVER_WINDOW)
  -type TYPE       %4
  -speed N         how fast the compliment moves
  -minutes N       minutes between compliments
  -sex M|F|B       compliments for a man, a woman, or either
  -random-colors, -no-random-colors
                   cycle the text colour, or not
  -voice, -no-voice
                   speak the compliments, or not
Each option may also be written with two dashes, as in --root. Options not
given keep the choices stored by the setup dialog.

  -h, --help       show this text
  -V, --version    show the version
</source>
        <extracomment>The program&apos;s name, the options and their values (such as M|F|B) and the upper-case placeholders are typed as they are; keep the explanations in their column. %1 is the number of the mouse click that ends the saver (4), %2 how many mouse movements end it (50) and %3 within how many seconds (10); %4 is the list of motion styles, such as &quot;Bounce, Appear or Scroll&quot;.</extracomment>
        <translation>Uso: kudora-saver [/s | /c | /p HANDLE | /a HANDLE]
  o: kudora-saver -root | -window-id ID [OPTION...]

Kudora Saver mueve cumplidos por la pantalla, sobre una pantalla vacía o una
imagen fija del escritorio, y puede leerlos en voz alta.

  /s               inicia ahora el salvapantallas; cualquier tecla lo termina, y
                   también el %1.º clic o %2 movimientos del ratón en %3 segundos
  /c               abre el diálogo de configuración (también sin argumentos)
  /p HANDLE        muestra la vista previa dentro de la ventana HANDLE
  /a HANDLE        cambia la contraseña del salvapantallas, si el sistema
                   guarda una

Como módulo de visualización de XScreenSaver:
  -root            dibuja en la ventana raíz
  -window-id ID    dibuja en la ventana ID (también desde $XSCREENSAVER_WINDOW)
  -type TYPE       %4
  -speed N         lo rápido que se mueve el cumplido
  -minutes N       minutos entre cumplidos
  -sex M|F|B       cumplidos para un hombre, una mujer o ambos
  -random-colors, -no-random-colors
                   va cambiando el color del texto, o no
  -voice, -no-voice
                   lee los cumplidos en voz alta, o no
Cada opción puede escribirse también con dos guiones, como --root.
Las opciones no indicadas conservan lo elegido en el diálogo de configuración.

  -h, --help       muestra este texto
  -V, --version    muestra la versión
</translation>
    </message>
</context>
<context>
    <name>SaverConsole</name>
    <message>
        <location filename="../src/saver/logic/SaverConsole.cpp" line="+39"/>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 is what was typed, such as --hepl.</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/store/SettingsFile.cpp" line="+27"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>no se puede crear la carpeta %1 (%2)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it is a link to %1, which does not exist</source>
        <translation>es un enlace a %1, que no existe</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+10"/>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>another program holds %1</source>
        <translation>otro programa está usando %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 cannot be opened (%2)</source>
        <translation>no se puede abrir %1 (%2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 cannot be locked (%2)</source>
        <translation>no se puede bloquear %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../src/store/SettingsStore.cpp" line="+55"/>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 line %2 cannot be read; it is kept as it is.</source>
        <translation>No se puede leer la línea %2 de %1; se conserva tal cual.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 lines %2 cannot be read; they are kept as they are.</source>
        <translation>No se pueden leer las líneas %2 de %1; se conservan tal cual.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings in %1 are not read: %2.</source>
        <translation>No se han leído los ajustes de %1: %2.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cannot save the settings to %1: %2.</source>
        <translation>No se pueden guardar los ajustes en %1: %2.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot remove the settings in %1: %2.</source>
        <translation>No se pueden eliminar los ajustes de %1: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ShellOpener</name>
    <message>
        <location filename="../src/platform/ShellOpener.cpp" line="+50"/>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found</source>
        <translation>No se encuentra la ruta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No association for file extension</source>
        <translation>Ningún programa asociado a la extensión del archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incomplete or invalid file association</source>
        <translation>Asociación de archivo incompleta o no válida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>ShownComplimentCommands</name>
    <message>
        <location filename="../src/kudorix/logic/ShownComplimentCommands.cpp" line="+15"/>
        <source>Favourites</source>
        <extracomment>The name of the type of compliment that &quot;Keep&quot; puts the compliment shown into.</extracomment>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../src/kudorix/logic/SingleInstance.cpp" line="+35"/>
        <source>cannot make %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 no es una carpeta privada de este usuario</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no lock for a single instance (%1); starting anyway</source>
        <translation>no hay bloqueo de instancia única (%1); se inicia de todos modos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot use the lock %1 (%2); starting anyway</source>
        <translation>no se puede usar el bloqueo %1 (%2); se inicia de todos modos</translation>
    </message>
</context>
<context>
    <name>SpeechAboutDialog</name>
    <message>
        <location filename="../src/speech-ui/SpeechAboutDialog.cpp" line="+24"/>
        <source>none</source>
        <comment>engine</comment>
        <extracomment>In place of a speech engine&apos;s name: there is none.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speech engine: %1

%2</source>
        <extracomment>%1 is the engine&apos;s name (such as &quot;speechd&quot;), %2 why there is no speech.</extracomment>
        <translation>Motor de voz: %1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none</source>
        <comment>voice</comment>
        <extracomment>In place of a voice&apos;s name: none is chosen.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speech engine: %1 (Qt Text to Speech)
Language: %2
Voices: %3
Current voice: %4</source>
        <extracomment>%1 is the engine&apos;s name (such as &quot;speechd&quot;), %2 a locale (such as &quot;en_US&quot;), %3 the number of voices, %4 a voice&apos;s name.</extracomment>
        <translation>Motor de voz: %1 (Qt Text to Speech)
Idioma: %2
Voces: %3
Voz actual: %4</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1

The speech service stopped answering %n time(s); speaking went on with the next compliment.</source>
        <extracomment>%1 is the description of the engine above.</extracomment>
        <translation>
            <numerusform>%1

El servicio de voz dejó de responder %n vez; la lectura siguió con el siguiente cumplido.</numerusform>
            <numerusform>%1

El servicio de voz dejó de responder %n veces; la lectura siguió con el siguiente cumplido.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpeechThread</name>
    <message>
        <location filename="../src/speech/SpeechThread.cpp" line="+72"/>
        <source>the speech service does not answer; ending without it</source>
        <extracomment>On the error output as the program ends without waiting any longer for the service.</extracomment>
        <translation>el servicio de voz no responde; se termina sin él</translation>
    </message>
</context>
<context>
    <name>TellCommand</name>
    <message>
        <location filename="../src/kudorix/logic/TellCommand.cpp" line="+53"/>
        <source>there is no type &quot;%1&quot;. The types are: %2</source>
        <translation>no existe el tipo «%1». Los tipos son: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No compliments found for that criteria</source>
        <translation>No se han encontrado cumplidos con esos criterios</translation>
    </message>
</context>
<context>
    <name>TimerPause</name>
    <message>
        <location filename="../src/kudorix/logic/TimerPause.cpp" line="+34"/>
        <source>Kudora Timer Paused until </source>
        <translation>Temporizador de Kudora en pausa hasta las </translation>
    </message>
</context>
<context>
    <name>VoiceList</name>
    <message>
        <location filename="../src/speech-ui/VoiceList.cpp" line="+40"/>
        <source>Starting speech...</source>
        <extracomment>Shown in the empty voice list while the speech service starts, and when it has no voices.</extracomment>
        <translation>Iniciando la voz...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No voices</source>
        <translation>No hay voces</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <location filename="../src/kudorix/ui/WindowMain.cpp" line="+114"/>
        <source>a second start cannot bring this window back</source>
        <translation>si se vuelve a iniciar, no podrá traer de vuelta esta ventana</translation>
    </message>
</context>
<context>
    <name>kudora::AboutBox</name>
    <message>
        <location filename="../src/kudorix/ui/AboutBox.cpp" line="+16"/>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About Kudora</source>
        <translation>Acerca de Kudora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Kudora</source>
        <translation>Kudora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Kudora banner</source>
        <translation>El banner de Kudora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kudora is protected by copyright. You may use it and give away unchanged copies, but copying it in part, selling it or passing it off as your own work without the authors&apos; permission is not allowed.</source>
        <translation>Kudora está protegido por derechos de autor. Puedes usarlo y regalar copias sin modificar, pero no está permitido copiarlo en parte, venderlo ni hacerlo pasar por obra tuya sin el permiso de sus autores.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>kudora::ComplimentEditor</name>
    <message>
        <location filename="../src/kudorix/ui/ComplimentEditor.cpp" line="+31"/>
        <source>Edit Compliment</source>
        <translation>Editar cumplido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Compliment</source>
        <translation>Añadir cumplido</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compliment &amp;text:</source>
        <translation>&amp;Texto del cumplido:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For whom</source>
        <translation>Para quién</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A &amp;man</source>
        <translation>Un &amp;hombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A &amp;woman</source>
        <translation>Una &amp;mujer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Anyone</source>
        <translation>&amp;Cualquiera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ty&amp;pes:</source>
        <translation>T&amp;ipos:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Keep the change all the same?</source>
        <translation>¿Conservar el cambio de todos modos?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add it all the same?</source>
        <translation>¿Añadirlo de todos modos?</translation>
    </message>
</context>
<context>
    <name>kudora::ComplimentListModel</name>
    <message>
        <location filename="../src/kudorix/logic/ComplimentListModel.cpp" line="+70"/>
        <source>Compliment</source>
        <translation>Cumplido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For whom</source>
        <translation>Para quién</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Types</source>
        <translation>Tipos</translation>
    </message>
</context>
<context>
    <name>kudora::FreedesktopNotifier</name>
    <message>
        <location filename="../src/platform/dbus/FreedesktopNotifier.cpp" line="+93"/>
        <source>Open Kudora</source>
        <translation>Abrir Kudora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Another one</source>
        <translation>Otro más</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the notification service did not answer within %1 s</source>
        <translation>el servicio de notificaciones no respondió en %1 s</translation>
    </message>
</context>
<context>
    <name>kudora::MainForm</name>
    <message>
        <location filename="../src/kudorix/ui/MainForm.cpp" line="+96"/>
        <location line="+10"/>
        <location line="+681"/>
        <source>Kudora</source>
        <translation>Kudora</translation>
    </message>
    <message>
        <location line="-680"/>
        <source>The Kudora banner</source>
        <translation>El banner de Kudora</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is your compliment!</source>
        <translation>¡Este es tu cumplido!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compliment</source>
        <translation>Cumplido</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Tell Me Now</source>
        <translation>&amp;Dímelo ya</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pick a compliment!</source>
        <translation>¡Pide un cumplido!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Settings</source>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change settings</source>
        <translation>Cambiar los ajustes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minimize this window</source>
        <translation>Minimizar esta ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>See ya!</source>
        <translation>¡Hasta luego!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start Screen Saver</source>
        <translation>&amp;Iniciar salvapantallas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen Sa&amp;ver Setup...</source>
        <translation>Configurar sal&amp;vapantallas...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;My Compliments...</source>
        <translation>Mis cump&amp;lidos...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help Topics</source>
        <translation>Temas de a&amp;yuda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Visit Web Page...</source>
        <translation>&amp;Visitar la página web...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <translation>A&amp;cerca de...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About &amp;Speech</source>
        <translation>Acerca de la vo&amp;z</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;move Kudora</source>
        <translation>Eli&amp;minar Kudora</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>
Kudora runs without compliments until the database can be read.</source>
        <translation>
Kudora funciona sin cumplidos hasta que pueda leer la base de datos.</translation>
    </message>
    <message>
        <location line="+265"/>
        <source>No Hits!</source>
        <translation>¡Sin resultados!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No compliments found for that criteria</source>
        <translation>No se han encontrado cumplidos con esos criterios</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Kudora is now in the notification area. Start Kudora again to bring it back.</source>
        <translation>Kudora está ahora en el área de notificación. Vuelve a iniciar Kudora para recuperarlo.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>About the Speech Engine</source>
        <translation>Acerca del motor de voz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Speech Engine</source>
        <translation>Acerca del motor de voz</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>&amp;Keep</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Not This One</source>
        <translation>&amp;Este no</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo Not This One</source>
        <translation>Des&amp;hacer «Este no»</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Kept in %1.</source>
        <translation>Guardado en %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Removed from your compliments. %1 puts it back.</source>
        <translation>Quitado de sus cumplidos. %1 lo devuelve.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Put back.</source>
        <translation>Devuelto.</translation>
    </message>
</context>
<context>
    <name>kudora::MyComplimentsDialog</name>
    <message>
        <location filename="../src/kudorix/ui/MyComplimentsDialog.cpp" line="+39"/>
        <source>My Compliments</source>
        <translation>Mis cumplidos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show only the compliments with these words in their text or types</source>
        <translation>Mostrar solo los cumplidos con estas palabras en su texto o sus tipos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compliments</source>
        <translation>Cumplidos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore the &amp;Bundled Compliments...</source>
        <translation>Restaurar los &amp;originales...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a compliment of your own</source>
        <translation>Añadir un cumplido propio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the compliments of a text file, as kudora-db writes it</source>
        <translation>Añadir los cumplidos de un archivo de texto, como lo escribe kudora-db</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write all these compliments to a text file</source>
        <translation>Escribir todos estos cumplidos en un archivo de texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give up your own compliments for those that came with Kudora</source>
        <translation>Dejar sus propios cumplidos por los que venían con Kudora</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Compliments: %1</source>
        <translation>Cumplidos: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown: %1 of %2</source>
        <translation>Mostrados: %1 de %2</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Remove this compliment?

%1</source>
        <translation>¿Quitar este cumplido?

%1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Remove these %n compliments?</source>
        <translation>
            <numerusform>¿Quitar este cumplido?</numerusform>
            <numerusform>¿Quitar estos %n cumplidos?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Compliments added: %1.</source>
        <translation>Cumplidos añadidos: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left out, as they were there already: %1.</source>
        <translation>Omitidos por estar ya: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Restore the compliments that came with Kudora?

Your own compliments in &quot;%1&quot; are removed; export them first to keep a copy.</source>
        <extracomment>%1 is the path of the user&apos;s own compliment database.</extracomment>
        <translation>¿Restaurar los cumplidos que venían con Kudora?

Sus propios cumplidos en «%1» se quitarán; expórtelos antes para guardar una copia.</translation>
    </message>
</context>
<context>
    <name>kudora::PreferencesDialog</name>
    <message>
        <location filename="../src/kudorix/ui/PreferencesDialog.cpp" line="+32"/>
        <source>Kudora Preferences</source>
        <translation>Preferencias de Kudora</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Launch at Startup?</source>
        <translation>¿Abrir al iniciar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start this program when you log in?</source>
        <translation>¿Abrir este programa al iniciar sesión?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Minimized?</source>
        <translation>¿Abrir minimizado?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use a minimized window when starting this program?</source>
        <translation>¿Minimizar la ventana al abrir este programa?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn timer on?</source>
        <translation>¿Temporizador?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display compliments at timed intervals?</source>
        <translation>¿Mostrar cumplidos a intervalos regulares?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes between compliments:</source>
        <translation>Minutos entre cumplidos:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number of minutes between timed compliments (Must be a number between 1 and 480)</source>
        <translation>Número de minutos entre cumplidos periódicos (debe ser un número entre 1 y 480)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use voice?</source>
        <translation>¿Usar voz?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the voice synthesizer on/off</source>
        <translation>Activa o desactiva el sintetizador de voz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice:</source>
        <translation>Voz:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the voice to use</source>
        <translation>Elige la voz que quieres usar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wait while a full-screen window is in front</source>
        <translation>Esperar si hay una ventana a pantalla completa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hold timed compliments back during films, games, presentations and screen savers?</source>
        <translation>¿Retener los cumplidos periódicos durante películas, juegos, presentaciones y salvapantallas?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show timed compliments as a notification</source>
        <translation>Mostrar cumplidos periódicos como notificación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show timed compliments as a desktop notification, without bringing the window forward?</source>
        <translation>¿Mostrar los cumplidos periódicos como notificación del escritorio, sin traer la ventana al frente?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change &amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>kudora::RemoteCommands</name>
    <message>
        <location filename="../src/kudorix/ui/RemoteCommands.cpp" line="+37"/>
        <source>commands from the command line cannot reach this Kudora (%1)</source>
        <translation>las órdenes de la línea de órdenes no pueden llegar a este Kudora (%1)</translation>
    </message>
</context>
<context>
    <name>kudora::RestrictionDialog</name>
    <message>
        <location filename="../src/kudorix/ui/RestrictionDialog.cpp" line="+22"/>
        <source>Kudora Settings</source>
        <translation>Ajustes de Kudora</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compliment a</source>
        <translation>Cumplido para</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restrict your compliment to a male, female, or either</source>
        <translation>Limita tu cumplido a hombre, mujer o ambos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pick a compliment for a male, female, or either</source>
        <translation>Elige un cumplido para hombre, mujer o ambos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Either</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restrict to:</source>
        <translation>Limitar a:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restrict your compliment to certain conditions</source>
        <translation>Limita tu cumplido a ciertas condiciones</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>kudora::SaverWindow</name>
    <message>
        <location filename="../src/saver/ui/SaverWindow.cpp" line="+38"/>
        <location line="+117"/>
        <source>Kudora Saver</source>
        <translation>Salvapantallas Kudora</translation>
    </message>
</context>
<context>
    <name>kudora::SetupDialog</name>
    <message>
        <location filename="../src/saver/ui/SetupDialog.cpp" line="+92"/>
        <source>Kudora Saver Setup</source>
        <translation>Configurar el salvapantallas Kudora</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Show saver on top of current screen</source>
        <translation>Mostrar sobre la pantalla actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unchecked will blank the screen</source>
        <translation>Sin marcar, la pantalla queda vacía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change the screen background color</source>
        <translation>Cambia el color de fondo de la pantalla</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change the color of the text</source>
        <translation>Cambia el color del texto</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Foreground color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Back&amp;ground color</source>
        <extracomment>The caption beside the background colour&apos;s swatch.</extracomment>
        <translation>Color de &amp;fondo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;oreground color</source>
        <extracomment>The caption beside the text colour&apos;s swatch.</extracomment>
        <translation>Color del &amp;texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample</source>
        <extracomment>The box that shows the compliment&apos;s colours and font.</extracomment>
        <translation>Muestra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a sample of how the compliment will look</source>
        <translation>Así se verá el cumplido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change colors automatically?</source>
        <translation>¿Colores automáticos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatically change the foreground color?</source>
        <translation>¿Cambiar automáticamente el color del texto?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use voice?</source>
        <translation>¿Usar voz?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn voice synthesizer on/off</source>
        <translation>Activa o desactiva el sintetizador de voz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn timer on?</source>
        <translation>¿Usar temporizador?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the compliment after a set number of minutes?</source>
        <translation>¿Cambiar el cumplido cada cierto número de minutos?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Voice:</source>
        <extracomment>The label above the list of voices.</extracomment>
        <translation>&amp;Voz:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;nutes between compliments:</source>
        <translation>Mi&amp;nutos entre cumplidos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;How to Show</source>
        <translation>&amp;Cómo mostrar</translation>
    </message>
    <message>
        <location filename="../src/settings/SaverStyles.cpp" line="+16"/>
        <source>&amp;Bounce</source>
        <extracomment>How the compliment moves: off the edges of the screen.</extracomment>
        <translation>&amp;Rebotar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Disa/Reappear</source>
        <extracomment>How the compliment moves: it disappears and reappears elsewhere (&quot;Disappear/Reappear&quot;).</extracomment>
        <translation>&amp;Aparecer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Scroll</source>
        <extracomment>How the compliment moves: it scrolls across the screen.</extracomment>
        <translation>&amp;Desplazar</translation>
    </message>
    <message>
        <location filename="../src/saver/ui/SetupDialog.cpp" line="+23"/>
        <source>&amp;Compliment a</source>
        <extracomment>The title of the group whose choices are &quot;Male&quot;, &quot;Female&quot; and &quot;Either&quot;.</extracomment>
        <translation>Cumplido &amp;para</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Male</source>
        <extracomment>The choices under &quot;Compliment a&quot;: for a man, for a woman, for either.</extracomment>
        <translation>&amp;Hombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Female</source>
        <translation>&amp;Mujer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Either</source>
        <translation>Am&amp;bos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Restrict to:</source>
        <translation>&amp;Limitar a:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;peed:</source>
        <extracomment>The label of the box with the compliment&apos;s speed, a number.</extracomment>
        <translation>V&amp;eloc.:</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Number of minutes between compliments (must be between 1 and 480)</source>
        <translation>Número de minutos entre cumplidos (debe estar entre 1 y 480)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose the voice to use</source>
        <translation>Elige la voz que quieres usar</translation>
    </message>
    <message>
        <location filename="../src/settings/SaverStyles.cpp" line="-24"/>
        <source>Compliment &quot;bounces&quot; off the walls</source>
        <translation>El cumplido «rebota» contra las paredes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Compliment disappears, then reappears</source>
        <translation>El cumplido desaparece y vuelve a aparecer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compliment scrolls by</source>
        <translation>El cumplido se desplaza por la pantalla</translation>
    </message>
    <message>
        <location filename="../src/saver/ui/SetupDialog.cpp" line="+32"/>
        <source>Restrict your compliment to a male, female, or either</source>
        <translation>Limita tu cumplido a hombre, mujer o ambos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pick a compliment for a male, female, or either</source>
        <translation>Elige un cumplido para hombre, mujer o ambos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restrict your compliment to certain conditions</source>
        <translation>Limita tu cumplido a ciertas condiciones</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The higher the number, the faster the speed</source>
        <translation>Cuanto mayor es el número, más rápido se mueve</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Faster</source>
        <extracomment>The upper arrow beside the speed box, for screen readers.</extracomment>
        <translation>Más rápido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slower</source>
        <extracomment>The lower arrow beside the speed box, for screen readers.</extracomment>
        <translation>Más lento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview</source>
        <extracomment>The button that shows the screen saver now.</extracomment>
        <translation>Probar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kudora::Speech</name>
    <message>
        <location filename="../src/speech/Speech.cpp" line="+43"/>
        <source>No speech engine is installed. On Debian, install the packages qt6-speech-speechd-plugin, speech-dispatcher and espeak-ng.</source>
        <extracomment>The names of the packages are typed as they are.</extracomment>
        <translation>No hay ningún motor de voz instalado. En Debian, instala los paquetes qt6-speech-speechd-plugin, speech-dispatcher y espeak-ng.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The speech engine &quot;%1&quot; is not available.</source>
        <extracomment>%1 is the engine&apos;s name, such as &quot;speechd&quot;.</extracomment>
        <translation>El motor de voz «%1» no está disponible.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>no answer</source>
        <extracomment>In place of the service&apos;s own error: it did not answer at all.</extracomment>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The speech service could not be reached (%1). Start speech-dispatcher, or install it with espeak-ng.</source>
        <extracomment>%1 is why (the service&apos;s own words, or &quot;no answer&quot;); speech-dispatcher and espeak-ng are the names of programs.</extracomment>
        <translation>No se ha podido contactar con el servicio de voz (%1). Inicia speech-dispatcher, o instálalo junto con espeak-ng.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The speech service does not answer.</source>
        <translation>El servicio de voz no responde.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The speech service is starting.</source>
        <translation>El servicio de voz se está iniciando.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 %n compliment(s) could not be spoken.</source>
        <extracomment>%1 is why there is no speech, a sentence or two of its own.</extracomment>
        <translation>
            <numerusform>%1 No se ha podido leer en voz alta %n cumplido.</numerusform>
            <numerusform>%1 No se han podido leer en voz alta %n cumplidos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The speech engine offers no voices.</source>
        <translation>El motor de voz no ofrece ninguna voz.</translation>
    </message>
</context>
<context>
    <name>kudora::TimerMenu</name>
    <message>
        <location filename="../src/kudorix/ui/TimerMenu.cpp" line="+12"/>
        <source>&amp;Timer On</source>
        <translation>&amp;Temporizador activado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>P&amp;ause</source>
        <translation>P&amp;ausar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For an &amp;hour</source>
        <translation>Durante una &amp;hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Until tomorrow</source>
        <translation>Hasta &amp;mañana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
</context>
<context>
    <name>kudora::TrayController</name>
    <message>
        <location filename="../src/kudorix/ui/TrayController.cpp" line="+27"/>
        <source>Show &amp;Compliment</source>
        <translation>&amp;Mostrar cumplido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Timer On</source>
        <translation>&amp;Temporizador activado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For an hour</source>
        <translation>Durante una hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Until tomorrow</source>
        <translation>Hasta mañana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start Screen Saver</source>
        <translation>&amp;Iniciar salvapantallas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen Sa&amp;ver Setup...</source>
        <translation>Configurar sal&amp;vapantallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;My Compliments...</source>
        <translation>Mis cump&amp;lidos...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
</TS>
