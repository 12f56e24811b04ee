<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BusCommand</name>
    <message>
        <location filename="../src/kudorix/logic/BusCommand.cpp" line="+47"/>
        <source>Pause: none</source>
        <translation>Pause: keine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause: until %1</source>
        <translation>Pause: bis %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kudora did not answer: %1</source>
        <translation>Kudora hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Timer: on</source>
        <translation>Zeitgeber: an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer: off</source>
        <translation>Zeitgeber: aus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compliment: none</source>
        <translation>Kompliment: keines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compliment: %1</source>
        <translation>Kompliment: %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Kudora is not running</source>
        <translation>Kudora läuft nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no session bus, so no running Kudora can be reached</source>
        <translation>kein Sitzungsbus, daher ist kein laufendes Kudora erreichbar</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>not a command for the running Kudora</source>
        <translation>kein Befehl für das laufende Kudora</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kudora was asked to quit but is still running</source>
        <translation>Kudora wurde gebeten, sich zu beenden, läuft aber noch</translation>
    </message>
</context>
<context>
    <name>CommandService</name>
    <message>
        <location filename="../src/kudorix/logic/CommandService.cpp" line="+33"/>
        <source>no session bus: %1</source>
        <translation>kein Sitzungsbus: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is taken on the bus</source>
        <translation>%1 ist auf dem Bus schon vergeben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the bus name %1 is another program&apos;s</source>
        <translation>der Busname %1 gehört einem anderen Programm</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Kudora is ending</source>
        <translation>Kudora wird gerade beendet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the timer is off: there is nothing to pause</source>
        <translation>der Zeitgeber ist aus: es gibt nichts anzuhalten</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a pause lasts from 0 to %1 seconds</source>
        <translation>eine Pause dauert 0 bis %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>ComplimentDatabase</name>
    <message>
        <location filename="../src/compliments/DatabaseFaults.cpp" line="+42"/>
        <source>the database keeps a write-ahead log, which needs a writable folder beside it, but it lies on a read-only drive or folder; copy it to a writable folder and run &quot;kudora-db repair&quot; on the copy to make it readable anywhere</source>
        <translation>die Datenbank führt ein Write-Ahead-Log, das einen beschreibbaren Ordner neben ihr braucht, sie liegt aber auf einem schreibgeschützten Laufwerk oder in einem schreibgeschützten Ordner; kopiere sie in einen beschreibbaren Ordner und führe „kudora-db repair“ auf der Kopie aus, damit sie überall lesbar wird</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program is changing the database right now; try again when it is done</source>
        <translation>ein anderes Programm ändert gerade die Datenbank; versuche es noch einmal, wenn es fertig ist</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1-journal beside it is left from a change that was interrupted, and only a program that may write the database can undo that change; run &quot;kudora-db repair %2&quot; where you may write the folder, or delete %1-journal if you are sure it is stale</source>
        <extracomment>%1 is the database&apos;s file name, %2 its whole path; kudora-db repair and -journal are typed as they are.</extracomment>
        <translation>%1-journal daneben stammt von einer unterbrochenen Änderung, und nur ein Programm, das die Datenbank schreiben darf, kann diese Änderung rückgängig machen; führe „kudora-db repair %2“ dort aus, wo du in den Ordner schreiben darfst, oder lösche %1-journal, wenn du sicher bist, dass es veraltet ist</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>checking the file takes longer than %1 seconds</source>
        <translation>das Prüfen der Datei dauert länger als %1 Sekunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reading the view %1 takes longer than %2 seconds; is %1 a view that never ends?</source>
        <translation>das Lesen der Sicht %1 dauert länger als %2 Sekunden; ist %1 eine Sicht ohne Ende?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading the table %1 takes longer than %2 seconds</source>
        <translation>das Lesen der Tabelle %1 dauert länger als %2 Sekunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>checking the file needs more than %1 MB of memory</source>
        <translation>das Prüfen der Datei braucht mehr als %1 MB Speicher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reading the view %1 needs more than %2 MB of memory; is %1 a view that never ends?</source>
        <translation>das Lesen der Sicht %1 braucht mehr als %2 MB Speicher; ist %1 eine Sicht ohne Ende?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading the table %1 needs more than %2 MB of memory</source>
        <translation>das Lesen der Tabelle %1 braucht mehr als %2 MB Speicher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is not a SQLite database</source>
        <translation>die Datei ist keine SQLite-Datenbank</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+147"/>
        <source>the file is damaged (%1)</source>
        <extracomment>%1 is what SQLite&apos;s check found, such as &quot;Page 3: btreeInitPage() returns error&quot;.</extracomment>
        <translation>die Datei ist beschädigt (%1)</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>the file cannot be opened (%1)</source>
        <translation>die Datei lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>it is a folder, not a database file</source>
        <translation>es ist keine Datenbankdatei, sondern ein Ordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a named pipe, not a database file</source>
        <translation>es ist keine Datenbankdatei, sondern eine benannte Pipe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a device, not a database file</source>
        <translation>es ist keine Datenbankdatei, sondern ein Gerät</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a socket, not a database file</source>
        <translation>es ist keine Datenbankdatei, sondern ein Socket</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is something that cannot be examined (%1), not a database file</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>es ist keine Datenbankdatei, sondern etwas, das sich nicht untersuchen lässt (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is not a regular file, not a database file</source>
        <translation>es ist weder eine reguläre Datei noch eine Datenbankdatei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 beside it is a folder, where SQLite keeps its own file; remove or rename it</source>
        <extracomment>%1 is a file name such as comps.va-journal.</extracomment>
        <translation>%1 daneben ist ein Ordner, wo SQLite seine eigene Datei ablegt; entferne ihn oder benenne ihn um</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 beside it is a named pipe, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1 daneben ist eine benannte Pipe, wo SQLite seine eigene Datei ablegt; entferne sie oder benenne sie um</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 beside it is a device, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1 daneben ist ein Gerät, wo SQLite seine eigene Datei ablegt; entferne es oder benenne es um</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 beside it is a socket, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1 daneben ist ein Socket, wo SQLite seine eigene Datei ablegt; entferne ihn oder benenne ihn um</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 beside it is something that cannot be examined (%2), where SQLite keeps its own file; remove or rename it</source>
        <extracomment>%1 is a file name such as comps.va-journal, %2 the system&apos;s reason.</extracomment>
        <translation>%1 daneben ist etwas, das sich nicht untersuchen lässt (%2), wo SQLite seine eigene Datei ablegt; entferne es oder benenne es um</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 beside it is not a regular file, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1 daneben ist keine reguläre Datei, wo SQLite seine eigene Datei ablegt; entferne es oder benenne es um</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the type &quot;%1&quot; has no Type_Designator</source>
        <extracomment>Type_Designator is a column&apos;s name, typed as it is.</extracomment>
        <translation>der Typ „%1“ hat keinen Type_Designator</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the type &quot;%1&quot; has a Type_Designator that is not a whole number from -32768 to 32767</source>
        <translation>der Typ „%1“ hat einen Type_Designator, der keine ganze Zahl von -32768 bis 32767 ist</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>an index does not match its table (%1); make the database again with kudora-db export and build</source>
        <extracomment>%1 is the first thing SQLite&apos;s check found, such as &quot;row 1 missing from index CompsNumber&quot;. kudora-db export and build are commands, typed as they are.</extracomment>
        <translation>ein Index passt nicht zu seiner Tabelle (%1); erstelle die Datenbank mit kudora-db export und build neu</translation>
    </message>
    <message>
        <location filename="../src/compliments/ComplimentDatabase.cpp" line="+98"/>
        <source>the table %1 holds more than %2 compliments</source>
        <translation>die Tabelle %1 enthält mehr als %2 Komplimente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the table %1 holds more than %2 types</source>
        <translation>die Tabelle %1 enthält mehr als %2 Typen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The compliment database &quot;%1&quot; cannot be used: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong with it, a clause of its own such as &quot;the file does not exist&quot;.</extracomment>
        <translation>Die Kompliment-Datenbank „%1“ lässt sich nicht verwenden: %2.</translation>
    </message>
    <message>
        <location filename="../src/compliments/TableLoader.cpp" line="+109"/>
        <source>the table %1 is missing</source>
        <translation>die Tabelle %1 fehlt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the table %1 lacks the columns %2</source>
        <translation>der Tabelle %1 fehlen die Spalten %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the table %1 lacks the column %2</source>
        <translation>der Tabelle %1 fehlt die Spalte %2</translation>
    </message>
    <message>
        <location filename="../src/compliments/DatabaseFaults.cpp" line="-42"/>
        <source>the table Comps holds no compliments</source>
        <translation>die Tabelle Comps enthält keine Komplimente</translation>
    </message>
    <message>
        <location filename="../src/compliments/ComplimentDatabase.cpp" line="-107"/>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>ComplimentFileChooser</name>
    <message>
        <location filename="../src/kudorix/ui/ComplimentFileChooser.cpp" line="+18"/>
        <source>Compliments as text (*.tsv *.txt);;All files (*)</source>
        <extracomment>The kind of file offered in the file dialogs; keep the patterns as they are.</extracomment>
        <translation>Komplimente als Text (*.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import Compliments</source>
        <translation>Komplimente importieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export Compliments</source>
        <translation>Komplimente exportieren</translation>
    </message>
</context>
<context>
    <name>ComplimentText</name>
    <message>
        <location filename="../src/compliments/ComplimentText.cpp" line="+98"/>
        <source>line %1: a type needs a designator and a name, separated by a tab</source>
        <extracomment>A line of the [Types] block: &quot;designator&lt;TAB&gt;name&quot;.</extracomment>
        <translation>Zeile %1: ein Typ braucht eine Kennzahl und einen Namen, getrennt durch einen Tabulator</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: &quot;%2&quot; is not a designator from -32768 to 32767</source>
        <extracomment>%2 is the text found where a type&apos;s number was expected.</extracomment>
        <translation>Zeile %1: „%2“ ist keine Kennzahl von -32768 bis 32767</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1: the type has no name</source>
        <translation>Zeile %1: der Typ hat keinen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: the type &quot;%2&quot; is listed twice</source>
        <translation>Zeile %1: der Typ „%2“ steht doppelt in der Liste</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line %1: a compliment needs genders, types and its text, separated by tabs</source>
        <extracomment>A line of the [Comps] block: &quot;genders&lt;TAB&gt;types&lt;TAB&gt;compliment&quot;.</extracomment>
        <translation>Zeile %1: ein Kompliment braucht Geschlechter, Typen und seinen Text, getrennt durch Tabulatoren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line %1: at most three gender codes</source>
        <extracomment>A compliment lists too many of the codes M, F and B.</extracomment>
        <translation>Zeile %1: höchstens drei Geschlechtscodes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line %1: unknown type &quot;%2&quot;</source>
        <translation>Zeile %1: unbekannter Typ „%2“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1: at most ten types</source>
        <translation>Zeile %1: höchstens zehn Typen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: text before a [Types] or [Comps] heading</source>
        <extracomment>[Types] and [Comps] are the headings of the file, typed as they are.</extracomment>
        <translation>Zeile %1: Text vor einer Überschrift [Types] oder [Comps]</translation>
    </message>
</context>
<context>
    <name>ComplimentTimer</name>
    <message>
        <location filename="../src/kudorix/logic/ComplimentTimer.cpp" line="+12"/>
        <source>Kudora Timer On</source>
        <translation>Kudora-Timer an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kudora Timer Off</source>
        <translation>Kudora-Timer aus</translation>
    </message>
</context>
<context>
    <name>ComplimentTransfer</name>
    <message>
        <location filename="../src/kudorix/logic/ComplimentTransfer.cpp" line="+48"/>
        <source>The compliments cannot be written to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Komplimente können nicht in „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; cannot be imported: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 where and what the fault is (&quot;line 3: ...&quot;).</extracomment>
        <translation>„%1“ kann nicht importiert werden: %2.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseBuilder</name>
    <message>
        <location filename="../src/kudora-db/DatabaseBuilder.cpp" line="+129"/>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the database file, %2 the system&apos;s reason.</extracomment>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>there is no database file at %1</source>
        <translation>unter %1 gibt es keine Datenbankdatei</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the database stays in %1 mode</source>
        <extracomment>%1 is SQLite&apos;s name of a journal mode, such as &quot;wal&quot;.</extracomment>
        <translation>die Datenbank bleibt im Modus %1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>record %1 of Comps (&quot;%2&quot;) has no whole Number and is never shown</source>
        <extracomment>Comps is the table of compliments and Number its column, named as they are. %2 is the compliment&apos;s text.</extracomment>
        <translation>Datensatz %1 von Comps („%2“) hat als Number keine ganze Zahl und wird nie gezeigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the Number %1 of &quot;%2&quot; lies outside 1 to %3, the count of compliments: it is never shown</source>
        <extracomment>Number is the column of the Comps table, named as it is. %2 is the compliment&apos;s text.</extracomment>
        <translation>die Number %1 von „%2“ liegt außerhalb von 1 bis %3, der Zahl der Komplimente: das Kompliment wird nie gezeigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the Number %1 of &quot;%2&quot; is taken by an earlier record: it is never shown</source>
        <extracomment>Number is the column of the Comps table, named as it is. %2 is the compliment&apos;s text.</extracomment>
        <translation>die Number %1 von „%2“ gehört schon einem früheren Datensatz: das Kompliment wird nie gezeigt</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>no compliment has the Number %1 and %n more: a draw of it finds nothing and counts as a try</source>
        <extracomment>Number is the column of the Comps table, named as it is. %1 lists the first numbers (&quot;1, 2, 3&quot;), %n counts the others.</extracomment>
        <translation>
            <numerusform>kein Kompliment hat die Number %1 und %n weitere: wird eine davon gezogen, findet sich nichts, und das zählt als Versuch</numerusform>
            <numerusform>kein Kompliment hat die Number %1 und %n weitere: wird eine davon gezogen, findet sich nichts, und das zählt als Versuch</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no compliment has the Number %1: a draw of it finds nothing and counts as a try</source>
        <extracomment>Number is the column of the Comps table, named as it is. %1 lists the numbers (&quot;1, 2, 3&quot;).</extracomment>
        <translation>kein Kompliment hat die Number %1: wird sie gezogen, findet sich nichts, und das zählt als Versuch</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no type &quot;%1&quot; with designator 0: the default restriction of both programs lists no such type</source>
        <extracomment>%1 is the name of the type that stands for every compliment, as the database holds it.</extracomment>
        <translation>kein Typ „%1“ mit der Kennzahl 0: die voreingestellte Einschränkung beider Programme fehlt in der Typenliste</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>compliment %1 has no text and is never shown</source>
        <translation>Kompliment %1 hat keinen Text und wird nie gezeigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>compliment %1 repeats an earlier text</source>
        <translation>Kompliment %1 wiederholt einen früheren Text</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>compliment %1 has no gender code and is never shown</source>
        <translation>Kompliment %1 hat keinen Geschlechtscode und wird nie gezeigt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>compliment %1 has the gender code &quot;%2&quot;, which matches no choice (codes are M, F and B)</source>
        <extracomment>%2 is the code found; M, F and B are the codes as the database holds them.</extracomment>
        <translation>Kompliment %1 hat den Geschlechtscode „%2“, der zu keiner Auswahl passt (die Codes sind M, F und B)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>compliment %1 has type %2, which Types does not list</source>
        <extracomment>%2 is a type&apos;s number; Types is the table of types, named as it is.</extracomment>
        <translation>Kompliment %1 hat den Typ %2, den Types nicht aufführt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the type &quot;%1&quot; has no compliments: choosing it finds nothing</source>
        <translation>der Typ „%1“ hat keine Komplimente: wird er gewählt, findet sich nichts</translation>
    </message>
</context>
<context>
    <name>DatabaseLocator</name>
    <message>
        <location filename="../src/compliments/DatabaseLocator.cpp" line="+79"/>
        <source>Your own compliments in &quot;%1&quot; cannot be used: %2. The bundled compliments are shown instead.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong with it, such as &quot;the file is damaged&quot;.</extracomment>
        <translation>Ihre eigenen Komplimente in „%1“ können nicht verwendet werden: %2. Stattdessen werden die mitgelieferten Komplimente gezeigt.</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <location filename="../src/kudorix/ui/FontChooser.cpp" line="+15"/>
        <source>Font of the compliment</source>
        <translation>Schriftart des Kompliments</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour of the compliment</source>
        <translation>Farbe des Kompliments</translation>
    </message>
</context>
<context>
    <name>ForWhom</name>
    <message>
        <location filename="../src/kudorix/logic/ForWhom.cpp" line="+46"/>
        <source>A man</source>
        <extracomment>For whom a compliment is.</extracomment>
        <translation>Ein Mann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A woman</source>
        <translation>Eine Frau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anyone</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>HostedSaverLine</name>
    <message>
        <location filename="../src/saver/logic/HostedSaverLine.cpp" line="+62"/>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option, such as -speed.</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a window id</source>
        <extracomment>%1 is what was given after -window-id.</extracomment>
        <translation>„%1“ ist keine Fenster-ID</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>-type takes %1</source>
        <extracomment>-type is typed as it is. %1 is the list of its values, such as &quot;Bounce, Appear or Scroll&quot;.</extracomment>
        <translation>-type nimmt %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>-sex takes M, F or B</source>
        <extracomment>-sex and its values are typed as they are.</extracomment>
        <translation>-sex erwartet M, F oder B</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>-root or -window-id is needed</source>
        <extracomment>The options are typed as they are.</extracomment>
        <translation>-root oder -window-id ist nötig</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 or %2</source>
        <extracomment>The end of a list of choices that are typed as they are: %1 is the choices but the last, such as &quot;Bounce, Appear&quot;, and %2 the last one, such as &quot;Scroll&quot;.</extracomment>
        <translation>%1 oder %2</translation>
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
        <translation>Aufruf:
  kudora-db build SOURCE.tsv DATABASE [--no-index]   eine Datenbank aus Text erstellen
  kudora-db check [--strict] DATABASE                eine Datenbank prüfen (mit --strict
                                                     gelten auch Warnungen als Fehler)
  kudora-db export DATABASE [SOURCE.tsv]             die Textform ausgeben
  kudora-db repair DATABASE                          eine unterbrochene Änderung
                                                     rückgängig machen und den
                                                     Write-Ahead-Log-Modus verlassen
                                                     (braucht Schreibrechte), dann prüfen
</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%n types</source>
        <translation>
            <numerusform>%n Typ</numerusform>
            <numerusform>%n Typen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is a folder, not a text file</source>
        <translation>es ist ein Ordner, keine Textdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a named pipe, not a text file</source>
        <translation>es ist eine benannte Pipe, keine Textdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a device, not a text file</source>
        <translation>es ist ein Gerät, keine Textdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a text file</source>
        <translation>es ist ein Socket, keine Textdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be read.</extracomment>
        <translation>kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot build %1: %2</source>
        <extracomment>%1 is the database file, %2 why it cannot be made.</extracomment>
        <translation>kann %1 nicht erstellen: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Wrote %1: %n compliments, %2.</source>
        <extracomment>%1 is the database file, %2 the number of types (&quot;3 types&quot;).</extracomment>
        <translation>
            <numerusform>%1 geschrieben: %n Kompliment, %2.</numerusform>
            <numerusform>%1 geschrieben: %n Komplimente, %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: error: %2</source>
        <extracomment>%1 is the database file, %2 what is wrong with it.</extracomment>
        <translation>%1: Fehler: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: note: the file is large, so its indexes were not compared with their tables</source>
        <extracomment>%1 is the database file.</extracomment>
        <translation>%1: Hinweis: die Datei ist groß, daher wurden ihre Indizes nicht mit ihren Tabellen verglichen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the database file, %2 what may be wrong with it.</extracomment>
        <translation>%1: Warnung: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: %n warning(s), and --strict</source>
        <extracomment>%1 is the database file; --strict is the option, typed as it is.</extracomment>
        <translation>
            <numerusform>%1: %n Warnung, und --strict ist angegeben</numerusform>
            <numerusform>%1: %n Warnungen, und --strict ist angegeben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1: OK, %n compliments, %2.</source>
        <extracomment>%1 is the database file, %2 the number of types (&quot;3 types&quot;).</extracomment>
        <translation>
            <numerusform>%1: OK, %n Kompliment, %2.</numerusform>
            <numerusform>%1: OK, %n Komplimente, %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: error: cannot repair: %2</source>
        <extracomment>%1 is the database file, %2 why it cannot be repaired.</extracomment>
        <translation>%1: Fehler: Reparatur nicht möglich: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written.</extracomment>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Makes, checks and exports Kudora&apos;s compliment databases (comps.va).

%1
  --help     show this text
  --version  show the version
</source>
        <extracomment>%1 is the usage. comps.va is a file name and the options are typed as they are.</extracomment>
        <translation>Erstellt, prüft und exportiert die Kompliment-Datenbanken von Kudora (comps.va).

%1
  --help     diesen Text zeigen
  --version  die Version zeigen
</translation>
    </message>
</context>
<context>
    <name>KudoraSaver</name>
    <message>
        <location filename="../src/saver/main.cpp" line="+52"/>
        <source>there is no window %1 to draw in</source>
        <extracomment>%1 is the window&apos;s number, such as 0x2a00007.</extracomment>
        <translation>es gibt kein Fenster %1 zum Zeichnen</translation>
    </message>
</context>
<context>
    <name>MainCommandLine</name>
    <message>
        <location filename="../src/kudorix/logic/CommandLine.cpp" line="+104"/>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 und %2 gehen nicht zusammen</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+22"/>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>--timer takes on or off</source>
        <translation>--timer nimmt on oder off</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--pause takes a length of at most 24 hours (such as 1h, 30m, 90s or 1h30m) or tomorrow</source>
        <translation>--pause nimmt eine Dauer von höchstens 24 Stunden (etwa 1h, 30m, 90s oder 1h30m) oder tomorrow</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--sex takes M, F or B</source>
        <translation>--sex erwartet M, F oder B</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--sex and --type go with --tell</source>
        <translation>--sex und --type gehören zu --tell</translation>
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
        <translation>Aufruf: kudorix [--tell [--sex M|F|B] [--type NAME]] [--help] [--version]
       kudorix --show | --tell-now | --pause LENGTH | --resume
       kudorix --timer on|off | --status | --quit

Ohne Optionen öffnet Kudora sein Fenster und zeigt sein Symbol im
Benachrichtigungsbereich.

  --tell         ein Kompliment ausgeben und beenden, gewählt nach der
                 gespeicherten Einschränkung, nie eines der letzten zehn
  --sex M|F|B    mit --tell: Komplimente für einen Mann, eine Frau oder beide
  --type NAME    mit --tell: nur Komplimente dieses Typs
  -h, --help     diesen Text zeigen
  -V, --version  die Version zeigen

An das laufende Kudora:
  --show         das Fenster zurückholen (startet Kudora, wenn es nicht läuft)
  --tell-now     ein neues Kompliment zeigen und vorlesen (startet Kudora
                 wenn nötig)
  --pause LENGTH die Komplimente nach Zeit zurückhalten: 1h, 30m, 90s, 1h30m,
                 Sekunden (höchstens 24 Stunden) oder tomorrow (bis 06:00)
  --resume       eine Pause beenden
  --timer on|off die Komplimente nach Zeit ein- oder ausschalten
  --status       Zeitgeber, Pause und das gezeigte Kompliment ausgeben
  --quit         speichern und beenden, wie Beenden
Die letzten fünf enden mit Status 1, wenn Kudora nicht läuft.
</translation>
    </message>
</context>
<context>
    <name>OwnCompliments</name>
    <message>
        <location filename="../src/compliments/OwnCompliments.cpp" line="+46"/>
        <source>A compliment needs a text.</source>
        <translation>Ein Kompliment braucht einen Text.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A compliment can have at most %1 characters; this one has %2.</source>
        <extracomment>%1 is the most characters a compliment may have, %2 how many this one has.</extracomment>
        <translation>Ein Kompliment kann höchstens %1 Zeichen haben; dieses hat %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A compliment can be for at most %1 genders.</source>
        <translation>Ein Kompliment kann für höchstens %1 Geschlechter sein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The gender code &quot;%1&quot; is none of M, F and B.</source>
        <extracomment>M, F and B are the gender codes as stored, typed as they are.</extracomment>
        <translation>Der Geschlechtscode „%1“ ist weder M noch F noch B.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+209"/>
        <source>A compliment can belong to at most %1 types.</source>
        <translation>Ein Kompliment kann zu höchstens %1 Typen gehören.</translation>
    </message>
    <message>
        <location line="-203"/>
        <source>There can be at most %1 compliments.</source>
        <translation>Es kann höchstens %1 Komplimente geben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The same compliment is there already (number %1).</source>
        <extracomment>%1 is the number of the compliment that has the same text.</extracomment>
        <translation>Dasselbe Kompliment gibt es schon (Nummer %1).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The compliment shown is not among the compliments in force.</source>
        <translation>Das gezeigte Kompliment ist nicht unter den geltenden Komplimenten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+100"/>
        <source>There is no compliment with the number %1.</source>
        <translation>Es gibt kein Kompliment mit der Nummer %1.</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>The last compliment cannot be removed.</source>
        <translation>Das letzte Kompliment kann nicht entfernt werden.</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>A type needs a name.</source>
        <translation>Ein Typ braucht einen Namen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <source>There can be no more types.</source>
        <translation>Es kann keine weiteren Typen geben.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Your own compliments &quot;%1&quot; cannot be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Ihre eigenen Komplimente „%1“ können nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/compliments/OwnDatabaseFile.cpp" line="+37"/>
        <location line="+10"/>
        <source>the drive is full</source>
        <translation>das Laufwerk ist voll</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>its folder cannot be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>in seinen Ordner kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your compliments cannot be saved in &quot;%1&quot;: %2. Nothing was changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a clause such as &quot;the drive is full&quot;.</extracomment>
        <translation>Ihre Komplimente können nicht in „%1“ gespeichert werden: %2. Nichts wurde geändert.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Your own compliments in &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong with it, such as &quot;the file is damaged&quot;.</extracomment>
        <translation>Ihre eigenen Komplimente in „%1“ können nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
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
        <translation>Der Bildschirmschoner konnte nicht gestartet werden:
%1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to remove the Kudora settings from your computer?</source>
        <translation>Willst du die Kudora-Einstellungen wirklich von deinem Computer entfernen?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the session start entry</source>
        <translation>der Autostart-Eintrag</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Removal complete</source>
        <translation>Entfernen abgeschlossen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some Kudora settings could not be removed:
%1</source>
        <translation>Einige Kudora-Einstellungen konnten nicht entfernt werden:
%1</translation>
    </message>
    <message>
        <location filename="../src/kudorix/logic/RemovalAdvice.cpp" line="+74"/>
        <source>Your own compliments are kept in the folder %1; delete it too if you do not want them any more.</source>
        <extracomment>%1 is a folder, such as /home/ann/.local/share/kudora.</extracomment>
        <translation>Ihre eigenen Komplimente liegen im Ordner %1; löschen Sie ihn auch, wenn Sie sie nicht mehr möchten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kudora settings have been removed from your computer.  To remove the program too, remove the package &quot;kudora&quot; with your package manager (for example: sudo apt remove kudora).</source>
        <extracomment>&quot;kudora&quot; and the command are typed as they are.</extracomment>
        <translation>Die Kudora-Einstellungen wurden von deinem Computer entfernt. Um auch das Programm zu entfernen, entferne das Paket „kudora“ mit deiner Paketverwaltung (zum Beispiel: sudo apt remove kudora).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kudora settings have been removed from your computer.  To remove the program too, delete the files listed in install_manifest.txt in the folder where it was built.</source>
        <extracomment>install_manifest.txt is a file&apos;s name, typed as it is.</extracomment>
        <translation>Die Kudora-Einstellungen wurden von deinem Computer entfernt. Um auch das Programm zu entfernen, lösche die Dateien, die in install_manifest.txt im Ordner stehen, in dem es gebaut wurde.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kudora settings have been removed from your computer.  To remove the program too, delete the folder %1.</source>
        <extracomment>%1 is a folder, such as /home/ann/kudora/build.</extracomment>
        <translation>Die Kudora-Einstellungen wurden von deinem Computer entfernt. Um auch das Programm zu entfernen, lösche den Ordner %1.</translation>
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
        <translation>Aufruf: kudora-saver [/s | /c | /p HANDLE | /a HANDLE]
  oder: kudora-saver -root | -window-id ID [OPTION...]

Kudora Saver bewegt Komplimente über den Bildschirm, auf leerem Hintergrund oder
über einem Standbild des Desktops, und kann sie vorlesen.

  /s               den Bildschirmschoner jetzt starten; jede Taste beendet ihn,
                   ebenso der %1. Mausklick und %2 Mausbewegungen in %3 Sekunden
  /c               den Einrichtungsdialog öffnen (auch ohne Argumente)
  /p HANDLE        die Vorschau im Fenster HANDLE zeigen
  /a HANDLE        das Kennwort des Bildschirmschoners ändern, wo das System
                   eines verwaltet

Als Anzeigemodul von XScreenSaver:
  -root            ins Root-Fenster zeichnen
  -window-id ID    ins Fenster ID zeichnen (auch aus $XSCREENSAVER_WINDOW)
  -type TYPE       %4
  -speed N         wie schnell sich das Kompliment bewegt
  -minutes N       Minuten zwischen den Komplimenten
  -sex M|F|B       Komplimente für einen Mann, eine Frau oder beide
  -random-colors, -no-random-colors
                   die Textfarbe wechseln oder nicht
  -voice, -no-voice
                   die Komplimente vorlesen oder nicht
Jede Option kann auch mit zwei Bindestrichen geschrieben werden, wie --root.
Nicht angegebene Optionen behalten die Einstellungen aus dem Einrichtungsdialog.

  -h, --help       diesen Text zeigen
  -V, --version    die Version zeigen
</translation>
    </message>
</context>
<context>
    <name>SaverConsole</name>
    <message>
        <location filename="../src/saver/logic/SaverConsole.cpp" line="+39"/>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 is what was typed, such as --hepl.</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/store/SettingsFile.cpp" line="+27"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>der Ordner %1 lässt sich nicht anlegen (%2)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it is a link to %1, which does not exist</source>
        <translation>es ist ein Link auf das nicht vorhandene Ziel %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+10"/>
        <source>it cannot be read (%1)</source>
        <translation>die Datei lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>another program holds %1</source>
        <translation>%1 ist von einem anderen Programm belegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 lässt sich nicht sperren (%2)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../src/store/SettingsStore.cpp" line="+55"/>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 line %2 cannot be read; it is kept as it is.</source>
        <translation>In %1 ist Zeile %2 nicht lesbar; sie bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 lines %2 cannot be read; they are kept as they are.</source>
        <translation>In %1 sind die Zeilen %2 nicht lesbar; sie bleiben unverändert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings in %1 are not read: %2.</source>
        <translation>Die Einstellungen in %1 werden nicht gelesen: %2.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cannot save the settings to %1: %2.</source>
        <translation>Die Einstellungen lassen sich nicht in %1 speichern: %2.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot remove the settings in %1: %2.</source>
        <translation>Die Einstellungen in %1 lassen sich nicht entfernen: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>ShellOpener</name>
    <message>
        <location filename="../src/platform/ShellOpener.cpp" line="+50"/>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No association for file extension</source>
        <translation>Keine Zuordnung für diese Dateiendung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incomplete or invalid file association</source>
        <translation>Unvollständige oder ungültige Dateizuordnung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ShownComplimentCommands</name>
    <message>
        <location filename="../src/kudorix/logic/ShownComplimentCommands.cpp" line="+15"/>
        <source>Favourites</source>
        <extracomment>The name of the type of compliment that &quot;Keep&quot; puts the compliment shown into.</extracomment>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../src/kudorix/logic/SingleInstance.cpp" line="+35"/>
        <source>cannot make %1: %2</source>
        <translation>kann %1 nicht anlegen: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 ist kein privater Ordner dieses Benutzers</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no lock for a single instance (%1); starting anyway</source>
        <translation>keine Sperre gegen einen zweiten Start (%1); starte trotzdem</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot use the lock %1 (%2); starting anyway</source>
        <translation>kann die Sperre %1 nicht nutzen (%2); starte trotzdem</translation>
    </message>
</context>
<context>
    <name>SpeechAboutDialog</name>
    <message>
        <location filename="../src/speech-ui/SpeechAboutDialog.cpp" line="+24"/>
        <source>none</source>
        <comment>engine</comment>
        <extracomment>In place of a speech engine&apos;s name: there is none.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speech engine: %1

%2</source>
        <extracomment>%1 is the engine&apos;s name (such as &quot;speechd&quot;), %2 why there is no speech.</extracomment>
        <translation>Sprach-Engine: %1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none</source>
        <comment>voice</comment>
        <extracomment>In place of a voice&apos;s name: none is chosen.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speech engine: %1 (Qt Text to Speech)
Language: %2
Voices: %3
Current voice: %4</source>
        <extracomment>%1 is the engine&apos;s name (such as &quot;speechd&quot;), %2 a locale (such as &quot;en_US&quot;), %3 the number of voices, %4 a voice&apos;s name.</extracomment>
        <translation>Sprach-Engine: %1 (Qt Text to Speech)
Sprache: %2
Stimmen: %3
Aktuelle Stimme: %4</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1

The speech service stopped answering %n time(s); speaking went on with the next compliment.</source>
        <extracomment>%1 is the description of the engine above.</extracomment>
        <translation>
            <numerusform>%1

Der Sprachdienst hat %n-mal nicht mehr geantwortet; das Vorlesen ging mit dem nächsten Kompliment weiter.</numerusform>
            <numerusform>%1

Der Sprachdienst hat %n-mal nicht mehr geantwortet; das Vorlesen ging mit dem nächsten Kompliment weiter.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpeechThread</name>
    <message>
        <location filename="../src/speech/SpeechThread.cpp" line="+72"/>
        <source>the speech service does not answer; ending without it</source>
        <extracomment>On the error output as the program ends without waiting any longer for the service.</extracomment>
        <translation>der Sprachdienst antwortet nicht; beende ohne ihn</translation>
    </message>
</context>
<context>
    <name>TellCommand</name>
    <message>
        <location filename="../src/kudorix/logic/TellCommand.cpp" line="+53"/>
        <source>there is no type &quot;%1&quot;. The types are: %2</source>
        <translation>es gibt keinen Typ „%1“. Die Typen sind: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No compliments found for that criteria</source>
        <translation>Keine Komplimente für diese Auswahl gefunden</translation>
    </message>
</context>
<context>
    <name>TimerPause</name>
    <message>
        <location filename="../src/kudorix/logic/TimerPause.cpp" line="+34"/>
        <source>Kudora Timer Paused until </source>
        <translation>Kudora-Timer pausiert bis </translation>
    </message>
</context>
<context>
    <name>VoiceList</name>
    <message>
        <location filename="../src/speech-ui/VoiceList.cpp" line="+40"/>
        <source>Starting speech...</source>
        <extracomment>Shown in the empty voice list while the speech service starts, and when it has no voices.</extracomment>
        <translation>Sprachausgabe startet...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No voices</source>
        <translation>Keine Stimmen</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <location filename="../src/kudorix/ui/WindowMain.cpp" line="+114"/>
        <source>a second start cannot bring this window back</source>
        <translation>ein zweiter Start kann dieses Fenster nicht zurückholen</translation>
    </message>
</context>
<context>
    <name>kudora::AboutBox</name>
    <message>
        <location filename="../src/kudorix/ui/AboutBox.cpp" line="+16"/>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About Kudora</source>
        <translation>Über Kudora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Kudora</source>
        <translation>Kudora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Kudora banner</source>
        <translation>Das Kudora-Banner</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kudora is protected by copyright. You may use it and give away unchanged copies, but copying it in part, selling it or passing it off as your own work without the authors&apos; permission is not allowed.</source>
        <translation>Kudora ist urheberrechtlich geschützt. Du darfst es benutzen und unveränderte Kopien weitergeben; Teile davon zu kopieren, es zu verkaufen oder als dein eigenes Werk auszugeben, ist ohne die Erlaubnis der Autoren aber nicht gestattet.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kudora::ComplimentEditor</name>
    <message>
        <location filename="../src/kudorix/ui/ComplimentEditor.cpp" line="+31"/>
        <source>Edit Compliment</source>
        <translation>Kompliment bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Compliment</source>
        <translation>Kompliment hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compliment &amp;text:</source>
        <translation>Kompliment&amp;text:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For whom</source>
        <translation>Für wen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A &amp;man</source>
        <translation>Ein &amp;Mann</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A &amp;woman</source>
        <translation>Eine &amp;Frau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Anyone</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ty&amp;pes:</source>
        <translation>T&amp;ypen:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Keep the change all the same?</source>
        <translation>Die Änderung trotzdem behalten?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add it all the same?</source>
        <translation>Trotzdem hinzufügen?</translation>
    </message>
</context>
<context>
    <name>kudora::ComplimentListModel</name>
    <message>
        <location filename="../src/kudorix/logic/ComplimentListModel.cpp" line="+70"/>
        <source>Compliment</source>
        <translation>Kompliment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For whom</source>
        <translation>Für wen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Types</source>
        <translation>Typen</translation>
    </message>
</context>
<context>
    <name>kudora::FreedesktopNotifier</name>
    <message>
        <location filename="../src/platform/dbus/FreedesktopNotifier.cpp" line="+93"/>
        <source>Open Kudora</source>
        <translation>Kudora öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Another one</source>
        <translation>Noch eins</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the notification service did not answer within %1 s</source>
        <translation>der Benachrichtigungsdienst hat nicht innerhalb von %1 s geantwortet</translation>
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
        <translation>Das Kudora-Banner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is your compliment!</source>
        <translation>Das ist dein Kompliment!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compliment</source>
        <translation>Kompliment</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Tell Me Now</source>
        <translation>&amp;Sag&apos;s mir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pick a compliment!</source>
        <translation>Hol dir ein Kompliment!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Settings</source>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change settings</source>
        <translation>Auswahl ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minimize this window</source>
        <translation>Dieses Fenster minimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>See ya!</source>
        <translation>Bis bald!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start Screen Saver</source>
        <translation>Bildschirmschoner s&amp;tarten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen Sa&amp;ver Setup...</source>
        <translation>Bildschirmschoner ein&amp;richten...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;My Compliments...</source>
        <translation>Meine &amp;Komplimente...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Visit Web Page...</source>
        <translation>&amp;Webseite besuchen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <translation>&amp;Über Kudora...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About &amp;Speech</source>
        <translation>Über die Sprach&amp;ausgabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;move Kudora</source>
        <translation>Kudora ent&amp;fernen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>
Kudora runs without compliments until the database can be read.</source>
        <translation>
Kudora läuft ohne Komplimente, bis sich die Datenbank lesen lässt.</translation>
    </message>
    <message>
        <location line="+265"/>
        <source>No Hits!</source>
        <translation>Keine Treffer!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No compliments found for that criteria</source>
        <translation>Keine Komplimente für diese Auswahl gefunden</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Kudora is now in the notification area. Start Kudora again to bring it back.</source>
        <translation>Kudora ist jetzt im Infobereich. Starte Kudora noch einmal, um es zurückzuholen.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>About the Speech Engine</source>
        <translation>Über die Sprachausgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Speech Engine</source>
        <translation>Über die Sprach-Engine</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>&amp;Keep</source>
        <translation>Beha&amp;lten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Not This One</source>
        <translation>&amp;Nicht dieses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo Not This One</source>
        <translation>„Nicht dieses“ rückgängi&amp;g</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Kept in %1.</source>
        <translation>In %1 behalten.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Removed from your compliments. %1 puts it back.</source>
        <translation>Aus Ihren Komplimenten entfernt. %1 holt es zurück.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Put back.</source>
        <translation>Zurückgeholt.</translation>
    </message>
</context>
<context>
    <name>kudora::MyComplimentsDialog</name>
    <message>
        <location filename="../src/kudorix/ui/MyComplimentsDialog.cpp" line="+39"/>
        <source>My Compliments</source>
        <translation>Meine Komplimente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show only the compliments with these words in their text or types</source>
        <translation>Nur die Komplimente zeigen, deren Text oder Typen diese Wörter enthalten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compliments</source>
        <translation>Komplimente</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore the &amp;Bundled Compliments...</source>
        <translation>&amp;Mitgelieferte wiederherstellen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a compliment of your own</source>
        <translation>Ein eigenes Kompliment hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the compliments of a text file, as kudora-db writes it</source>
        <translation>Die Komplimente einer Textdatei hinzufügen, wie kudora-db sie schreibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write all these compliments to a text file</source>
        <translation>Alle diese Komplimente in eine Textdatei schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give up your own compliments for those that came with Kudora</source>
        <translation>Die eigenen Komplimente gegen die mit Kudora gelieferten tauschen</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Compliments: %1</source>
        <translation>Komplimente: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown: %1 of %2</source>
        <translation>Gezeigt: %1 von %2</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Remove this compliment?

%1</source>
        <translation>Dieses Kompliment entfernen?

%1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Remove these %n compliments?</source>
        <translation>
            <numerusform>Dieses Kompliment entfernen?</numerusform>
            <numerusform>Diese %n Komplimente entfernen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Compliments added: %1.</source>
        <translation>Hinzugefügte Komplimente: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left out, as they were there already: %1.</source>
        <translation>Ausgelassen, weil schon vorhanden: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Restore the compliments that came with Kudora?

Your own compliments in &quot;%1&quot; are removed; export them first to keep a copy.</source>
        <extracomment>%1 is the path of the user&apos;s own compliment database.</extracomment>
        <translation>Die mit Kudora gelieferten Komplimente wiederherstellen?

Ihre eigenen Komplimente in „%1“ werden entfernt; exportieren Sie sie vorher, um eine Kopie zu behalten.</translation>
    </message>
</context>
<context>
    <name>kudora::PreferencesDialog</name>
    <message>
        <location filename="../src/kudorix/ui/PreferencesDialog.cpp" line="+32"/>
        <source>Kudora Preferences</source>
        <translation>Kudora-Einstellungen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Launch at Startup?</source>
        <translation>Autostart?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start this program when you log in?</source>
        <translation>Dieses Programm beim Anmelden starten?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Minimized?</source>
        <translation>Minimiert starten?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use a minimized window when starting this program?</source>
        <translation>Dieses Programm mit minimiertem Fenster starten?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn timer on?</source>
        <translation>Timer an?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display compliments at timed intervals?</source>
        <translation>Komplimente in festen Abständen zeigen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes between compliments:</source>
        <translation>Abstand in Minuten:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number of minutes between timed compliments (Must be a number between 1 and 480)</source>
        <translation>Minuten zwischen zwei Timer-Komplimenten (eine Zahl von 1 bis 480)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use voice?</source>
        <translation>Vorlesen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the voice synthesizer on/off</source>
        <translation>Sprachausgabe ein- oder ausschalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice:</source>
        <translation>Stimme:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the voice to use</source>
        <translation>Wähle die Stimme aus</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wait while a full-screen window is in front</source>
        <translation>Bei Vollbildfenstern warten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hold timed compliments back during films, games, presentations and screen savers?</source>
        <translation>Timer-Komplimente bei Filmen, Spielen, Präsentationen und Bildschirmschonern zurückhalten?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show timed compliments as a notification</source>
        <translation>Timer-Komplimente als Benachrichtigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show timed compliments as a desktop notification, without bringing the window forward?</source>
        <translation>Timer-Komplimente als Desktop-Benachrichtigung zeigen, ohne das Fenster nach vorne zu holen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change &amp;Font...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>kudora::RemoteCommands</name>
    <message>
        <location filename="../src/kudorix/ui/RemoteCommands.cpp" line="+37"/>
        <source>commands from the command line cannot reach this Kudora (%1)</source>
        <translation>Befehle von der Kommandozeile erreichen dieses Kudora nicht (%1)</translation>
    </message>
</context>
<context>
    <name>kudora::RestrictionDialog</name>
    <message>
        <location filename="../src/kudorix/ui/RestrictionDialog.cpp" line="+22"/>
        <source>Kudora Settings</source>
        <translation>Kudora-Auswahl</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compliment a</source>
        <translation>Kompliment für</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restrict your compliment to a male, female, or either</source>
        <translation>Schränke dein Kompliment auf Mann, Frau oder beide ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pick a compliment for a male, female, or either</source>
        <translation>Wähle ein Kompliment für einen Mann, eine Frau oder beide</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Male</source>
        <translation>Mann</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Female</source>
        <translation>Frau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Either</source>
        <translation>Beide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restrict to:</source>
        <translation>Eingrenzen:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restrict your compliment to certain conditions</source>
        <translation>Schränke dein Kompliment auf bestimmte Bedingungen ein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>kudora::SaverWindow</name>
    <message>
        <location filename="../src/saver/ui/SaverWindow.cpp" line="+38"/>
        <location line="+117"/>
        <source>Kudora Saver</source>
        <translation>Kudora-Bildschirmschoner</translation>
    </message>
</context>
<context>
    <name>kudora::SetupDialog</name>
    <message>
        <location filename="../src/saver/ui/SetupDialog.cpp" line="+92"/>
        <source>Kudora Saver Setup</source>
        <translation>Kudora-Bildschirmschoner einrichten</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Show saver on top of current screen</source>
        <translation>Über dem Desktop zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unchecked will blank the screen</source>
        <translation>Ohne Häkchen wird der Bildschirm leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change the screen background color</source>
        <translation>Hintergrundfarbe des Bildschirms ändern</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change the color of the text</source>
        <translation>Farbe des Textes ändern</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Foreground color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Back&amp;ground color</source>
        <extracomment>The caption beside the background colour&apos;s swatch.</extracomment>
        <translation>Hinter&amp;grundfarbe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;oreground color</source>
        <extracomment>The caption beside the text colour&apos;s swatch.</extracomment>
        <translation>Te&amp;xtfarbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample</source>
        <extracomment>The box that shows the compliment&apos;s colours and font.</extracomment>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a sample of how the compliment will look</source>
        <translation>So wird das Kompliment aussehen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Font...</source>
        <translation>Schriftart...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change colors automatically?</source>
        <translation>Farben automatisch ändern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatically change the foreground color?</source>
        <translation>Die Textfarbe automatisch ändern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use voice?</source>
        <translation>Vorlesen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn voice synthesizer on/off</source>
        <translation>Sprachausgabe ein- oder ausschalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn timer on?</source>
        <translation>Timer an?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the compliment after a set number of minutes?</source>
        <translation>Das Kompliment nach einer festen Anzahl Minuten wechseln?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Voice:</source>
        <extracomment>The label above the list of voices.</extracomment>
        <translation>&amp;Stimme:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;nutes between compliments:</source>
        <translation>Abstand in Mi&amp;nuten:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;How to Show</source>
        <translation>&amp;Darstellung</translation>
    </message>
    <message>
        <location filename="../src/settings/SaverStyles.cpp" line="+16"/>
        <source>&amp;Bounce</source>
        <extracomment>How the compliment moves: off the edges of the screen.</extracomment>
        <translation>&amp;Hüpfen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Disa/Reappear</source>
        <extracomment>How the compliment moves: it disappears and reappears elsewhere (&quot;Disappear/Reappear&quot;).</extracomment>
        <translation>&amp;Auftauchen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Scroll</source>
        <extracomment>How the compliment moves: it scrolls across the screen.</extracomment>
        <translation>&amp;Laufen</translation>
    </message>
    <message>
        <location filename="../src/saver/ui/SetupDialog.cpp" line="+23"/>
        <source>&amp;Compliment a</source>
        <extracomment>The title of the group whose choices are &quot;Male&quot;, &quot;Female&quot; and &quot;Either&quot;.</extracomment>
        <translation>&amp;Kompliment für</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Male</source>
        <extracomment>The choices under &quot;Compliment a&quot;: for a man, for a woman, for either.</extracomment>
        <translation>&amp;Mann</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Female</source>
        <translation>&amp;Frau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Either</source>
        <translation>&amp;Beide</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Restrict to:</source>
        <translation>&amp;Eingrenzen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;peed:</source>
        <extracomment>The label of the box with the compliment&apos;s speed, a number.</extracomment>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Number of minutes between compliments (must be between 1 and 480)</source>
        <translation>Minuten zwischen zwei Komplimenten (von 1 bis 480)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose the voice to use</source>
        <translation>Wähle die Stimme aus</translation>
    </message>
    <message>
        <location filename="../src/settings/SaverStyles.cpp" line="-24"/>
        <source>Compliment &quot;bounces&quot; off the walls</source>
        <translation>Das Kompliment „hüpft“ von Rand zu Rand</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Compliment disappears, then reappears</source>
        <translation>Das Kompliment verschwindet und taucht wieder auf</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compliment scrolls by</source>
        <translation>Das Kompliment läuft durchs Bild</translation>
    </message>
    <message>
        <location filename="../src/saver/ui/SetupDialog.cpp" line="+32"/>
        <source>Restrict your compliment to a male, female, or either</source>
        <translation>Schränke dein Kompliment auf Mann, Frau oder beide ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pick a compliment for a male, female, or either</source>
        <translation>Wähle ein Kompliment für einen Mann, eine Frau oder beide</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restrict your compliment to certain conditions</source>
        <translation>Schränke dein Kompliment auf bestimmte Bedingungen ein</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The higher the number, the faster the speed</source>
        <translation>Je höher die Zahl, desto schneller</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Faster</source>
        <extracomment>The upper arrow beside the speed box, for screen readers.</extracomment>
        <translation>Schneller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slower</source>
        <extracomment>The lower arrow beside the speed box, for screen readers.</extracomment>
        <translation>Langsamer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview</source>
        <extracomment>The button that shows the screen saver now.</extracomment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kudora::Speech</name>
    <message>
        <location filename="../src/speech/Speech.cpp" line="+43"/>
        <source>No speech engine is installed. On Debian, install the packages qt6-speech-speechd-plugin, speech-dispatcher and espeak-ng.</source>
        <extracomment>The names of the packages are typed as they are.</extracomment>
        <translation>Es ist keine Sprach-Engine installiert. Installiere unter Debian die Pakete qt6-speech-speechd-plugin, speech-dispatcher und espeak-ng.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The speech engine &quot;%1&quot; is not available.</source>
        <extracomment>%1 is the engine&apos;s name, such as &quot;speechd&quot;.</extracomment>
        <translation>Die Sprach-Engine „%1“ ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>no answer</source>
        <extracomment>In place of the service&apos;s own error: it did not answer at all.</extracomment>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The speech service could not be reached (%1). Start speech-dispatcher, or install it with espeak-ng.</source>
        <extracomment>%1 is why (the service&apos;s own words, or &quot;no answer&quot;); speech-dispatcher and espeak-ng are the names of programs.</extracomment>
        <translation>Der Sprachdienst ist nicht erreichbar (%1). Starte speech-dispatcher oder installiere ihn zusammen mit espeak-ng.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The speech service does not answer.</source>
        <translation>Der Sprachdienst antwortet nicht.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The speech service is starting.</source>
        <translation>Der Sprachdienst startet gerade.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 %n compliment(s) could not be spoken.</source>
        <extracomment>%1 is why there is no speech, a sentence or two of its own.</extracomment>
        <translation>
            <numerusform>%1 %n Kompliment konnte nicht vorgelesen werden.</numerusform>
            <numerusform>%1 %n Komplimente konnten nicht vorgelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The speech engine offers no voices.</source>
        <translation>Die Sprach-Engine bietet keine Stimmen an.</translation>
    </message>
</context>
<context>
    <name>kudora::TimerMenu</name>
    <message>
        <location filename="../src/kudorix/ui/TimerMenu.cpp" line="+12"/>
        <source>&amp;Timer On</source>
        <translation>Ti&amp;mer an</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For an &amp;hour</source>
        <translation>Für eine &amp;Stunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Until tomorrow</source>
        <translation>&amp;Bis morgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
</context>
<context>
    <name>kudora::TrayController</name>
    <message>
        <location filename="../src/kudorix/ui/TrayController.cpp" line="+27"/>
        <source>Show &amp;Compliment</source>
        <translation>&amp;Kompliment zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Timer On</source>
        <translation>&amp;Timer an</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For an hour</source>
        <translation>Für eine Stunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Until tomorrow</source>
        <translation>Bis morgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start Screen Saver</source>
        <translation>Bildschirmschoner &amp;starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen Sa&amp;ver Setup...</source>
        <translation>Bildschirmschoner ein&amp;richten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;My Compliments...</source>
        <translation>&amp;Meine Komplimente...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
</TS>
