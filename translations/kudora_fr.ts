<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BusCommand</name>
    <message>
        <location filename="../src/kudorix/logic/BusCommand.cpp" line="+47"/>
        <source>Pause: none</source>
        <translation>Pause : aucune</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause: until %1</source>
        <translation>Pause : jusqu’à %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kudora did not answer: %1</source>
        <translation>Kudora n’a pas répondu : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Timer: on</source>
        <translation>Minuterie : activée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer: off</source>
        <translation>Minuterie : désactivée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compliment: none</source>
        <translation>Compliment : aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compliment: %1</source>
        <translation>Compliment : %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Kudora is not running</source>
        <translation>Kudora n’est pas lancé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no session bus, so no running Kudora can be reached</source>
        <translation>pas de bus de session : aucun Kudora lancé ne peut être joint</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>not a command for the running Kudora</source>
        <translation>ce n’est pas une commande pour le Kudora lancé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kudora was asked to quit but is still running</source>
        <translation>Kudora a été prié de quitter mais tourne encore</translation>
    </message>
</context>
<context>
    <name>CommandService</name>
    <message>
        <location filename="../src/kudorix/logic/CommandService.cpp" line="+33"/>
        <source>no session bus: %1</source>
        <translation>pas de bus de session : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is taken on the bus</source>
        <translation>%1 est déjà pris sur le bus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the bus name %1 is another program&apos;s</source>
        <translation>le nom de bus %1 appartient à un autre programme</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Kudora is ending</source>
        <translation>Kudora est en train de se terminer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the timer is off: there is nothing to pause</source>
        <translation>la minuterie est désactivée : il n’y a rien à mettre en pause</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a pause lasts from 0 to %1 seconds</source>
        <translation>une pause dure de 0 à %1 secondes</translation>
    </message>
</context>
<context>
    <name>ComplimentDatabase</name>
    <message>
        <location filename="../src/compliments/DatabaseFaults.cpp" line="+42"/>
        <source>the database keeps a write-ahead log, which needs a writable folder beside it, but it lies on a read-only drive or folder; copy it to a writable folder and run &quot;kudora-db repair&quot; on the copy to make it readable anywhere</source>
        <translation>la base de données tient un journal WAL (write-ahead log), qui demande un dossier accessible en écriture à côté d’elle, mais elle se trouve sur un disque ou dans un dossier en lecture seule&#xa0;; copie-la dans un dossier accessible en écriture et lance «&#xa0;kudora-db repair&#xa0;» sur la copie pour la rendre lisible partout</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program is changing the database right now; try again when it is done</source>
        <translation>un autre programme modifie la base de données en ce moment&#xa0;; réessaie quand il aura terminé</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1-journal beside it is left from a change that was interrupted, and only a program that may write the database can undo that change; run &quot;kudora-db repair %2&quot; where you may write the folder, or delete %1-journal if you are sure it is stale</source>
        <extracomment>%1 is the database&apos;s file name, %2 its whole path; kudora-db repair and -journal are typed as they are.</extracomment>
        <translation>le fichier %1-journal à côté reste d’une modification interrompue, et seul un programme autorisé à écrire la base de données peut annuler cette modification&#xa0;; lance «&#xa0;kudora-db repair %2&#xa0;» là où tu peux écrire dans le dossier, ou supprime %1-journal si tu es sûr qu’il est périmé</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>checking the file takes longer than %1 seconds</source>
        <translation>la vérification du fichier prend plus de %1 secondes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reading the view %1 takes longer than %2 seconds; is %1 a view that never ends?</source>
        <translation>la lecture de la vue %1 prend plus de %2 secondes&#xa0;; %1 serait-elle une vue sans fin&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading the table %1 takes longer than %2 seconds</source>
        <translation>la lecture de la table %1 prend plus de %2 secondes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>checking the file needs more than %1 MB of memory</source>
        <translation>la vérification du fichier demande plus de %1 Mo de mémoire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reading the view %1 needs more than %2 MB of memory; is %1 a view that never ends?</source>
        <translation>la lecture de la vue %1 demande plus de %2 Mo de mémoire&#xa0;; %1 serait-elle une vue sans fin&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading the table %1 needs more than %2 MB of memory</source>
        <translation>la lecture de la table %1 demande plus de %2 Mo de mémoire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is not a SQLite database</source>
        <translation>le fichier n’est pas une base de données SQLite</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+147"/>
        <source>the file is damaged (%1)</source>
        <extracomment>%1 is what SQLite&apos;s check found, such as &quot;Page 3: btreeInitPage() returns error&quot;.</extracomment>
        <translation>le fichier est endommagé (%1)</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>the file cannot be opened (%1)</source>
        <translation>impossible d’ouvrir le fichier (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read (%1)</source>
        <translation>impossible de lire le fichier (%1)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>it is a folder, not a database file</source>
        <translation>c’est un dossier, pas un fichier de base de données</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a named pipe, not a database file</source>
        <translation>c’est un tube nommé, pas un fichier de base de données</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a device, not a database file</source>
        <translation>c’est un périphérique, pas un fichier de base de données</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a socket, not a database file</source>
        <translation>c’est un socket, pas un fichier de base de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is something that cannot be examined (%1), not a database file</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>c’est quelque chose d’impossible à examiner (%1), pas un fichier de base de données</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is not a regular file, not a database file</source>
        <translation>ce n’est ni un fichier ordinaire ni un fichier de base de données</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 beside it is a folder, where SQLite keeps its own file; remove or rename it</source>
        <extracomment>%1 is a file name such as comps.va-journal.</extracomment>
        <translation>%1 à côté est un dossier, là où SQLite garde son propre fichier&#xa0;; supprime-le ou renomme-le</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 beside it is a named pipe, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1 à côté est un tube nommé, là où SQLite garde son propre fichier&#xa0;; supprime-le ou renomme-le</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 beside it is a device, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1 à côté est un périphérique, là où SQLite garde son propre fichier&#xa0;; supprime-le ou renomme-le</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 beside it is a socket, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1 à côté est un socket, là où SQLite garde son propre fichier&#xa0;; supprime-le ou renomme-le</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 beside it is something that cannot be examined (%2), where SQLite keeps its own file; remove or rename it</source>
        <extracomment>%1 is a file name such as comps.va-journal, %2 the system&apos;s reason.</extracomment>
        <translation>%1 à côté est quelque chose d’impossible à examiner (%2), là où SQLite garde son propre fichier&#xa0;; supprime-le ou renomme-le</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 beside it is not a regular file, where SQLite keeps its own file; remove or rename it</source>
        <translation>%1 à côté n’est pas un fichier ordinaire, là où SQLite garde son propre fichier&#xa0;; supprime-le ou renomme-le</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the type &quot;%1&quot; has no Type_Designator</source>
        <extracomment>Type_Designator is a column&apos;s name, typed as it is.</extracomment>
        <translation>le type «&#xa0;%1&#xa0;» n’a pas de Type_Designator</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the type &quot;%1&quot; has a Type_Designator that is not a whole number from -32768 to 32767</source>
        <translation>le type «&#xa0;%1&#xa0;» a un Type_Designator qui n’est pas un nombre entier de -32768 à 32767</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>an index does not match its table (%1); make the database again with kudora-db export and build</source>
        <extracomment>%1 is the first thing SQLite&apos;s check found, such as &quot;row 1 missing from index CompsNumber&quot;. kudora-db export and build are commands, typed as they are.</extracomment>
        <translation>un index ne correspond pas à sa table (%1) ; refais la base avec kudora-db export puis build</translation>
    </message>
    <message>
        <location filename="../src/compliments/ComplimentDatabase.cpp" line="+98"/>
        <source>the table %1 holds more than %2 compliments</source>
        <translation>la table %1 contient plus de %2 compliments</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the table %1 holds more than %2 types</source>
        <translation>la table %1 contient plus de %2 types</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The compliment database &quot;%1&quot; cannot be used: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong with it, a clause of its own such as &quot;the file does not exist&quot;.</extracomment>
        <translation>La base de compliments «&#xa0;%1&#xa0;» est inutilisable&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/compliments/TableLoader.cpp" line="+109"/>
        <source>the table %1 is missing</source>
        <translation>la table %1 est absente</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the table %1 lacks the columns %2</source>
        <translation>la table %1 n’a pas les colonnes %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the table %1 lacks the column %2</source>
        <translation>la table %1 n’a pas la colonne %2</translation>
    </message>
    <message>
        <location filename="../src/compliments/DatabaseFaults.cpp" line="-42"/>
        <source>the table Comps holds no compliments</source>
        <translation>la table Comps ne contient aucun compliment</translation>
    </message>
    <message>
        <location filename="../src/compliments/ComplimentDatabase.cpp" line="-107"/>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
</context>
<context>
    <name>ComplimentFileChooser</name>
    <message>
        <location filename="../src/kudorix/ui/ComplimentFileChooser.cpp" line="+18"/>
        <source>Compliments as text (*.tsv *.txt);;All files (*)</source>
        <extracomment>The kind of file offered in the file dialogs; keep the patterns as they are.</extracomment>
        <translation>Compliments en texte (*.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import Compliments</source>
        <translation>Importer des compliments</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export Compliments</source>
        <translation>Exporter les compliments</translation>
    </message>
</context>
<context>
    <name>ComplimentText</name>
    <message>
        <location filename="../src/compliments/ComplimentText.cpp" line="+98"/>
        <source>line %1: a type needs a designator and a name, separated by a tab</source>
        <extracomment>A line of the [Types] block: &quot;designator&lt;TAB&gt;name&quot;.</extracomment>
        <translation>ligne %1&#xa0;: un type demande un désignateur et un nom, séparés par une tabulation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: &quot;%2&quot; is not a designator from -32768 to 32767</source>
        <extracomment>%2 is the text found where a type&apos;s number was expected.</extracomment>
        <translation>ligne %1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un désignateur compris entre -32768 et 32767</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1: the type has no name</source>
        <translation>ligne %1&#xa0;: le type n’a pas de nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: the type &quot;%2&quot; is listed twice</source>
        <translation>ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» figure deux fois</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line %1: a compliment needs genders, types and its text, separated by tabs</source>
        <extracomment>A line of the [Comps] block: &quot;genders&lt;TAB&gt;types&lt;TAB&gt;compliment&quot;.</extracomment>
        <translation>ligne %1&#xa0;: un compliment demande des genres, des types et son texte, séparés par des tabulations</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line %1: at most three gender codes</source>
        <extracomment>A compliment lists too many of the codes M, F and B.</extracomment>
        <translation>ligne %1&#xa0;: trois codes de genre au plus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line %1: unknown type &quot;%2&quot;</source>
        <translation>ligne %1&#xa0;: type «&#xa0;%2&#xa0;» inconnu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1: at most ten types</source>
        <translation>ligne %1&#xa0;: dix types au plus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>line %1: text before a [Types] or [Comps] heading</source>
        <extracomment>[Types] and [Comps] are the headings of the file, typed as they are.</extracomment>
        <translation>ligne %1&#xa0;: texte avant un titre [Types] ou [Comps]</translation>
    </message>
</context>
<context>
    <name>ComplimentTimer</name>
    <message>
        <location filename="../src/kudorix/logic/ComplimentTimer.cpp" line="+12"/>
        <source>Kudora Timer On</source>
        <translation>Minuteur Kudora activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kudora Timer Off</source>
        <translation>Minuteur Kudora désactivé</translation>
    </message>
</context>
<context>
    <name>ComplimentTransfer</name>
    <message>
        <location filename="../src/kudorix/logic/ComplimentTransfer.cpp" line="+48"/>
        <source>The compliments cannot be written to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Les compliments ne peuvent pas être écrits dans « %1 » : %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; cannot be imported: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 where and what the fault is (&quot;line 3: ...&quot;).</extracomment>
        <translation>« %1 » ne peut pas être importé : %2.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>« %1 » ne peut pas être lu : %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseBuilder</name>
    <message>
        <location filename="../src/kudora-db/DatabaseBuilder.cpp" line="+129"/>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the database file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>there is no database file at %1</source>
        <translation>aucun fichier de base de données à l’emplacement %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the database stays in %1 mode</source>
        <extracomment>%1 is SQLite&apos;s name of a journal mode, such as &quot;wal&quot;.</extracomment>
        <translation>la base de données reste en mode %1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>record %1 of Comps (&quot;%2&quot;) has no whole Number and is never shown</source>
        <extracomment>Comps is the table of compliments and Number its column, named as they are. %2 is the compliment&apos;s text.</extracomment>
        <translation>l’enregistrement %1 de Comps («&#xa0;%2&#xa0;») n’a pas de Number entier et n’est jamais affiché</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the Number %1 of &quot;%2&quot; lies outside 1 to %3, the count of compliments: it is never shown</source>
        <extracomment>Number is the column of the Comps table, named as it is. %2 is the compliment&apos;s text.</extracomment>
        <translation>le Number %1 de «&#xa0;%2&#xa0;» n’est pas compris entre 1 et %3, le nombre de compliments&#xa0;: ce compliment n’est jamais affiché</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the Number %1 of &quot;%2&quot; is taken by an earlier record: it is never shown</source>
        <extracomment>Number is the column of the Comps table, named as it is. %2 is the compliment&apos;s text.</extracomment>
        <translation>le Number %1 de «&#xa0;%2&#xa0;» est déjà pris par un enregistrement précédent&#xa0;: ce compliment n’est jamais affiché</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>no compliment has the Number %1 and %n more: a draw of it finds nothing and counts as a try</source>
        <extracomment>Number is the column of the Comps table, named as it is. %1 lists the first numbers (&quot;1, 2, 3&quot;), %n counts the others.</extracomment>
        <translation>
            <numerusform>aucun compliment n’a le Number %1 ni %n autre numéro&#xa0;: un tel tirage ne donne rien et compte comme un essai</numerusform>
            <numerusform>aucun compliment n’a le Number %1 ni %n autres numéros&#xa0;: un tel tirage ne donne rien et compte comme un essai</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no compliment has the Number %1: a draw of it finds nothing and counts as a try</source>
        <extracomment>Number is the column of the Comps table, named as it is. %1 lists the numbers (&quot;1, 2, 3&quot;).</extracomment>
        <translation>aucun compliment n’a le Number %1&#xa0;: un tel tirage ne donne rien et compte comme un essai</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no type &quot;%1&quot; with designator 0: the default restriction of both programs lists no such type</source>
        <extracomment>%1 is the name of the type that stands for every compliment, as the database holds it.</extracomment>
        <translation>aucun type «&#xa0;%1&#xa0;» avec le désignateur 0&#xa0;: la restriction par défaut des deux programmes ne trouve pas ce type</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>compliment %1 has no text and is never shown</source>
        <translation>le compliment %1 n’a pas de texte et n’est jamais affiché</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>compliment %1 repeats an earlier text</source>
        <translation>le compliment %1 reprend un texte précédent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>compliment %1 has no gender code and is never shown</source>
        <translation>le compliment %1 n’a pas de code de genre et n’est jamais affiché</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>compliment %1 has the gender code &quot;%2&quot;, which matches no choice (codes are M, F and B)</source>
        <extracomment>%2 is the code found; M, F and B are the codes as the database holds them.</extracomment>
        <translation>le compliment %1 a le code de genre «&#xa0;%2&#xa0;», qui ne correspond à aucun choix (les codes sont M, F et B)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>compliment %1 has type %2, which Types does not list</source>
        <extracomment>%2 is a type&apos;s number; Types is the table of types, named as it is.</extracomment>
        <translation>le compliment %1 a le type %2, que Types ne contient pas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the type &quot;%1&quot; has no compliments: choosing it finds nothing</source>
        <translation>le type «&#xa0;%1&#xa0;» n’a aucun compliment&#xa0;: le choisir ne donne rien</translation>
    </message>
</context>
<context>
    <name>DatabaseLocator</name>
    <message>
        <location filename="../src/compliments/DatabaseLocator.cpp" line="+79"/>
        <source>Your own compliments in &quot;%1&quot; cannot be used: %2. The bundled compliments are shown instead.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong with it, such as &quot;the file is damaged&quot;.</extracomment>
        <translation>Vos propres compliments dans « %1 » ne peuvent pas être utilisés : %2. Les compliments fournis sont affichés à la place.</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <location filename="../src/kudorix/ui/FontChooser.cpp" line="+15"/>
        <source>Font of the compliment</source>
        <translation>Police du compliment</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour of the compliment</source>
        <translation>Couleur du compliment</translation>
    </message>
</context>
<context>
    <name>ForWhom</name>
    <message>
        <location filename="../src/kudorix/logic/ForWhom.cpp" line="+46"/>
        <source>A man</source>
        <extracomment>For whom a compliment is.</extracomment>
        <translation>Un homme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A woman</source>
        <translation>Une femme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anyone</source>
        <translation>N’importe qui</translation>
    </message>
</context>
<context>
    <name>HostedSaverLine</name>
    <message>
        <location filename="../src/saver/logic/HostedSaverLine.cpp" line="+62"/>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option, such as -speed.</extracomment>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a window id</source>
        <extracomment>%1 is what was given after -window-id.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un identifiant de fenêtre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>-type takes %1</source>
        <extracomment>-type is typed as it is. %1 is the list of its values, such as &quot;Bounce, Appear or Scroll&quot;.</extracomment>
        <translation>-type accepte %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>-sex takes M, F or B</source>
        <extracomment>-sex and its values are typed as they are.</extracomment>
        <translation>-sex accepte M, F ou B</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option «&#xa0;%1&#xa0;» inconnue</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>-root or -window-id is needed</source>
        <extracomment>The options are typed as they are.</extracomment>
        <translation>-root ou -window-id est nécessaire</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 or %2</source>
        <extracomment>The end of a list of choices that are typed as they are: %1 is the choices but the last, such as &quot;Bounce, Appear&quot;, and %2 the last one, such as &quot;Scroll&quot;.</extracomment>
        <translation>%1 ou %2</translation>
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
        <translation>Utilisation&#xa0;:
  kudora-db build SOURCE.tsv DATABASE [--no-index]   crée une base à partir du texte
  kudora-db check [--strict] DATABASE                vérifie une base (--strict&#xa0;: elle
                                                     échoue aussi sur un avertissement)
  kudora-db export DATABASE [SOURCE.tsv]             écrit la forme texte
  kudora-db repair DATABASE                          annule une modification restée
                                                     inachevée et quitte le mode WAL
                                                     (write-ahead log&#xa0;; demande l’accès
                                                     en écriture), puis la vérifie
</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%n types</source>
        <translation>
            <numerusform>%n type</numerusform>
            <numerusform>%n types</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is a folder, not a text file</source>
        <translation>c’est un dossier, pas un fichier texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a named pipe, not a text file</source>
        <translation>c’est un tube nommé, pas un fichier texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a device, not a text file</source>
        <translation>c’est un périphérique, pas un fichier texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a text file</source>
        <translation>c’est une socket, pas un fichier texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be read.</extracomment>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot build %1: %2</source>
        <extracomment>%1 is the database file, %2 why it cannot be made.</extracomment>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Wrote %1: %n compliments, %2.</source>
        <extracomment>%1 is the database file, %2 the number of types (&quot;3 types&quot;).</extracomment>
        <translation>
            <numerusform>%1 écrit&#xa0;: %n compliment, %2.</numerusform>
            <numerusform>%1 écrit&#xa0;: %n compliments, %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: error: %2</source>
        <extracomment>%1 is the database file, %2 what is wrong with it.</extracomment>
        <translation>%1&#xa0;: erreur&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: note: the file is large, so its indexes were not compared with their tables</source>
        <extracomment>%1 is the database file.</extracomment>
        <translation>%1 : remarque : le fichier est gros, ses index n’ont donc pas été comparés à leurs tables</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the database file, %2 what may be wrong with it.</extracomment>
        <translation>%1&#xa0;: avertissement&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: %n warning(s), and --strict</source>
        <extracomment>%1 is the database file; --strict is the option, typed as it is.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n avertissement, et --strict</numerusform>
            <numerusform>%1&#xa0;: %n avertissements, et --strict</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1: OK, %n compliments, %2.</source>
        <extracomment>%1 is the database file, %2 the number of types (&quot;3 types&quot;).</extracomment>
        <translation>
            <numerusform>%1&#xa0;: OK, %n compliment, %2.</numerusform>
            <numerusform>%1&#xa0;: OK, %n compliments, %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: error: cannot repair: %2</source>
        <extracomment>%1 is the database file, %2 why it cannot be repaired.</extracomment>
        <translation>%1&#xa0;: erreur&#xa0;: réparation impossible&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Makes, checks and exports Kudora&apos;s compliment databases (comps.va).

%1
  --help     show this text
  --version  show the version
</source>
        <extracomment>%1 is the usage. comps.va is a file name and the options are typed as they are.</extracomment>
        <translation>Crée, vérifie et exporte les bases de compliments de Kudora (comps.va).

%1
  --help     affiche ce texte
  --version  affiche la version
</translation>
    </message>
</context>
<context>
    <name>KudoraSaver</name>
    <message>
        <location filename="../src/saver/main.cpp" line="+52"/>
        <source>there is no window %1 to draw in</source>
        <extracomment>%1 is the window&apos;s number, such as 0x2a00007.</extracomment>
        <translation>il n’y a pas de fenêtre %1 où dessiner</translation>
    </message>
</context>
<context>
    <name>MainCommandLine</name>
    <message>
        <location filename="../src/kudorix/logic/CommandLine.cpp" line="+104"/>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 et %2 ne vont pas ensemble</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+22"/>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>--timer takes on or off</source>
        <translation>--timer accepte on ou off</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--pause takes a length of at most 24 hours (such as 1h, 30m, 90s or 1h30m) or tomorrow</source>
        <translation>--pause accepte une durée d’au plus 24 heures (comme 1h, 30m, 90s ou 1h30m) ou tomorrow</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--sex takes M, F or B</source>
        <translation>--sex accepte M, F ou B</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option «&#xa0;%1&#xa0;» inconnue</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--sex and --type go with --tell</source>
        <translation>--sex et --type s’utilisent avec --tell</translation>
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
        <translation>Utilisation&#xa0;: kudorix [--tell [--sex M|F|B] [--type NAME]] [--help] [--version]
       kudorix --show | --tell-now | --pause LENGTH | --resume
       kudorix --timer on|off | --status | --quit

Sans option, Kudora ouvre sa fenêtre et affiche son icône dans la zone de
notification.

  --tell         affiche un compliment et quitte&#xa0;; il est choisi selon la
                 restriction enregistrée, jamais parmi les dix derniers montrés
  --sex M|F|B    avec --tell&#xa0;: pour un homme, une femme ou tout le monde
  --type NAME    avec --tell&#xa0;: seulement les compliments de ce type
  -h, --help     affiche ce texte
  -V, --version  affiche la version

Au Kudora lancé :
  --show         ramener la fenêtre (lance Kudora s’il ne tourne pas)
  --tell-now     afficher et dire un nouveau compliment (lance Kudora
                 si besoin)
  --pause LENGTH retenir les compliments minutés : 1h, 30m, 90s, 1h30m,
                 des secondes (24 heures au plus) ou tomorrow (jusqu’à 06:00)
  --resume       finir une pause
  --timer on|off activer ou désactiver les compliments minutés
  --status       afficher la minuterie, la pause et le compliment affiché
  --quit         enregistrer et quitter, comme Quitter
Les cinq dernières finissent avec le statut 1 si Kudora n’est pas lancé.
</translation>
    </message>
</context>
<context>
    <name>OwnCompliments</name>
    <message>
        <location filename="../src/compliments/OwnCompliments.cpp" line="+46"/>
        <source>A compliment needs a text.</source>
        <translation>Un compliment a besoin d’un texte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A compliment can have at most %1 characters; this one has %2.</source>
        <extracomment>%1 is the most characters a compliment may have, %2 how many this one has.</extracomment>
        <translation>Un compliment peut avoir au plus %1 caractères ; celui-ci en a %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A compliment can be for at most %1 genders.</source>
        <translation>Un compliment peut être pour au plus %1 genres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The gender code &quot;%1&quot; is none of M, F and B.</source>
        <extracomment>M, F and B are the gender codes as stored, typed as they are.</extracomment>
        <translation>Le code de genre « %1 » n’est ni M, ni F, ni B.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+209"/>
        <source>A compliment can belong to at most %1 types.</source>
        <translation>Un compliment peut appartenir à au plus %1 types.</translation>
    </message>
    <message>
        <location line="-203"/>
        <source>There can be at most %1 compliments.</source>
        <translation>Il peut y avoir au plus %1 compliments.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The same compliment is there already (number %1).</source>
        <extracomment>%1 is the number of the compliment that has the same text.</extracomment>
        <translation>Le même compliment existe déjà (numéro %1).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The compliment shown is not among the compliments in force.</source>
        <translation>Le compliment affiché ne fait pas partie des compliments en vigueur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+100"/>
        <source>There is no compliment with the number %1.</source>
        <translation>Il n’y a pas de compliment numéro %1.</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>The last compliment cannot be removed.</source>
        <translation>Le dernier compliment ne peut pas être supprimé.</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>A type needs a name.</source>
        <translation>Un type a besoin d’un nom.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <source>There can be no more types.</source>
        <translation>Il ne peut pas y avoir plus de types.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Your own compliments &quot;%1&quot; cannot be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Vos propres compliments « %1 » ne peuvent pas être supprimés : %2.</translation>
    </message>
    <message>
        <location filename="../src/compliments/OwnDatabaseFile.cpp" line="+37"/>
        <location line="+10"/>
        <source>the drive is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>its folder cannot be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>son dossier n’est pas accessible en écriture (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your compliments cannot be saved in &quot;%1&quot;: %2. Nothing was changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a clause such as &quot;the drive is full&quot;.</extracomment>
        <translation>Vos compliments ne peuvent pas être enregistrés dans « %1 » : %2. Rien n’a été modifié.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Your own compliments in &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong with it, such as &quot;the file is damaged&quot;.</extracomment>
        <translation>Vos propres compliments dans « %1 » ne peuvent pas être lus : %2.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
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
        <translation>Impossible de lancer l’économiseur d’écran&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to remove the Kudora settings from your computer?</source>
        <translation>Veux-tu vraiment supprimer les paramètres de Kudora de ton ordinateur&#xa0;?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the session start entry</source>
        <translation>l’entrée de démarrage automatique de la session</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Removal complete</source>
        <translation>Suppression terminée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some Kudora settings could not be removed:
%1</source>
        <translation>Certains paramètres de Kudora n’ont pas pu être supprimés&#xa0;:
%1</translation>
    </message>
    <message>
        <location filename="../src/kudorix/logic/RemovalAdvice.cpp" line="+74"/>
        <source>Your own compliments are kept in the folder %1; delete it too if you do not want them any more.</source>
        <extracomment>%1 is a folder, such as /home/ann/.local/share/kudora.</extracomment>
        <translation>Vos propres compliments sont conservés dans le dossier %1 ; supprimez-le aussi si vous n’en voulez plus.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kudora settings have been removed from your computer.  To remove the program too, remove the package &quot;kudora&quot; with your package manager (for example: sudo apt remove kudora).</source>
        <extracomment>&quot;kudora&quot; and the command are typed as they are.</extracomment>
        <translation>Les paramètres de Kudora ont été supprimés de ton ordinateur. Pour supprimer aussi le programme, supprime le paquet «&#xa0;kudora&#xa0;» avec ton gestionnaire de paquets (par exemple&#xa0;: sudo apt remove kudora).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kudora settings have been removed from your computer.  To remove the program too, delete the files listed in install_manifest.txt in the folder where it was built.</source>
        <extracomment>install_manifest.txt is a file&apos;s name, typed as it is.</extracomment>
        <translation>Les paramètres de Kudora ont été supprimés de ton ordinateur. Pour supprimer aussi le programme, supprime les fichiers listés dans install_manifest.txt, dans le dossier où il a été compilé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kudora settings have been removed from your computer.  To remove the program too, delete the folder %1.</source>
        <extracomment>%1 is a folder, such as /home/ann/kudora/build.</extracomment>
        <translation>Les paramètres de Kudora ont été supprimés de ton ordinateur. Pour supprimer aussi le programme, supprime le dossier %1.</translation>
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
        <translation>Utilisation&#xa0;: kudora-saver [/s | /c | /p HANDLE | /a HANDLE]
         ou&#xa0;: kudora-saver -root | -window-id ID [OPTION...]

Kudora Saver promène des compliments sur l’écran, sur un fond uni ou sur une
image figée du bureau, et peut les dire à voix haute.

  /s               lance l’économiseur d’écran maintenant&#xa0;; toute touche
                   l’arrête, ainsi que le %1e clic et %2 mouvements de la souris
                   en %3 secondes
  /c               ouvre la fenêtre de configuration (aussi sans argument)
  /p HANDLE        affiche l’aperçu dans la fenêtre HANDLE
  /a HANDLE        change le mot de passe de l’économiseur d’écran, là où le
                   système en garde un

En tant que module d’affichage de XScreenSaver&#xa0;:
  -root            dessine sur la fenêtre racine
  -window-id ID    dessine dans la fenêtre ID (ou celle de $XSCREENSAVER_WINDOW)
  -type TYPE       %4
  -speed N         vitesse du compliment
  -minutes N       minutes entre deux compliments
  -sex M|F|B       compliments pour un homme, une femme ou tout le monde
  -random-colors, -no-random-colors
                   fait varier la couleur du texte, ou non
  -voice, -no-voice
                   dit les compliments à voix haute, ou non
Chaque option s’écrit aussi avec deux tirets, comme --root.
Une option absente garde le choix enregistré par la fenêtre de configuration.

  -h, --help       affiche ce texte
  -V, --version    affiche la version
</translation>
    </message>
</context>
<context>
    <name>SaverConsole</name>
    <message>
        <location filename="../src/saver/logic/SaverConsole.cpp" line="+39"/>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 is what was typed, such as --hepl.</extracomment>
        <translation>option «&#xa0;%1&#xa0;» inconnue</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/store/SettingsFile.cpp" line="+27"/>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>impossible de créer le dossier %1 (%2)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it is a link to %1, which does not exist</source>
        <translation>c’est un lien vers %1, qui n’existe pas</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+10"/>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>another program holds %1</source>
        <translation>un autre programme verrouille %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 cannot be opened (%2)</source>
        <translation>impossible d’ouvrir %1 (%2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 cannot be locked (%2)</source>
        <translation>impossible de verrouiller %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../src/store/SettingsStore.cpp" line="+55"/>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 line %2 cannot be read; it is kept as it is.</source>
        <translation>Dans %1, la ligne %2 est illisible&#xa0;; elle est conservée telle quelle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 lines %2 cannot be read; they are kept as they are.</source>
        <translation>Dans %1, les lignes %2 sont illisibles&#xa0;; elles sont conservées telles quelles.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings in %1 are not read: %2.</source>
        <translation>Les paramètres de %1 ne sont pas lus&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cannot save the settings to %1: %2.</source>
        <translation>Impossible d’enregistrer les paramètres dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot remove the settings in %1: %2.</source>
        <translation>Impossible de supprimer les paramètres de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ShellOpener</name>
    <message>
        <location filename="../src/platform/ShellOpener.cpp" line="+50"/>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No association for file extension</source>
        <translation>Aucune application associée à cette extension</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incomplete or invalid file association</source>
        <translation>Association de fichier incomplète ou non valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>ShownComplimentCommands</name>
    <message>
        <location filename="../src/kudorix/logic/ShownComplimentCommands.cpp" line="+15"/>
        <source>Favourites</source>
        <extracomment>The name of the type of compliment that &quot;Keep&quot; puts the compliment shown into.</extracomment>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../src/kudorix/logic/SingleInstance.cpp" line="+35"/>
        <source>cannot make %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 n’est pas un dossier privé de cet utilisateur</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no lock for a single instance (%1); starting anyway</source>
        <translation>pas de verrou d’instance unique (%1)&#xa0;; démarrage quand même</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot use the lock %1 (%2); starting anyway</source>
        <translation>impossible d’utiliser le verrou %1 (%2)&#xa0;; démarrage quand même</translation>
    </message>
</context>
<context>
    <name>SpeechAboutDialog</name>
    <message>
        <location filename="../src/speech-ui/SpeechAboutDialog.cpp" line="+24"/>
        <source>none</source>
        <comment>engine</comment>
        <extracomment>In place of a speech engine&apos;s name: there is none.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speech engine: %1

%2</source>
        <extracomment>%1 is the engine&apos;s name (such as &quot;speechd&quot;), %2 why there is no speech.</extracomment>
        <translation>Moteur de synthèse vocale&#xa0;: %1

%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none</source>
        <comment>voice</comment>
        <extracomment>In place of a voice&apos;s name: none is chosen.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speech engine: %1 (Qt Text to Speech)
Language: %2
Voices: %3
Current voice: %4</source>
        <extracomment>%1 is the engine&apos;s name (such as &quot;speechd&quot;), %2 a locale (such as &quot;en_US&quot;), %3 the number of voices, %4 a voice&apos;s name.</extracomment>
        <translation>Moteur de synthèse vocale&#xa0;: %1 (Qt Text to Speech)
Langue&#xa0;: %2
Nombre de voix&#xa0;: %3
Voix actuelle&#xa0;: %4</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1

The speech service stopped answering %n time(s); speaking went on with the next compliment.</source>
        <extracomment>%1 is the description of the engine above.</extracomment>
        <translation>
            <numerusform>%1

Le service de synthèse vocale a cessé de répondre %n fois&#xa0;; la lecture a continué avec le compliment suivant.</numerusform>
            <numerusform>%1

Le service de synthèse vocale a cessé de répondre %n fois&#xa0;; la lecture a continué avec le compliment suivant.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpeechThread</name>
    <message>
        <location filename="../src/speech/SpeechThread.cpp" line="+72"/>
        <source>the speech service does not answer; ending without it</source>
        <extracomment>On the error output as the program ends without waiting any longer for the service.</extracomment>
        <translation>le service de synthèse vocale ne répond pas&#xa0;; arrêt sans lui</translation>
    </message>
</context>
<context>
    <name>TellCommand</name>
    <message>
        <location filename="../src/kudorix/logic/TellCommand.cpp" line="+53"/>
        <source>there is no type &quot;%1&quot;. The types are: %2</source>
        <translation>il n’y a pas de type «&#xa0;%1&#xa0;». Les types sont&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No compliments found for that criteria</source>
        <translation>Aucun compliment ne correspond à ces critères</translation>
    </message>
</context>
<context>
    <name>TimerPause</name>
    <message>
        <location filename="../src/kudorix/logic/TimerPause.cpp" line="+34"/>
        <source>Kudora Timer Paused until </source>
        <translation>Minuteur Kudora en pause jusqu’à </translation>
    </message>
</context>
<context>
    <name>VoiceList</name>
    <message>
        <location filename="../src/speech-ui/VoiceList.cpp" line="+40"/>
        <source>Starting speech...</source>
        <extracomment>Shown in the empty voice list while the speech service starts, and when it has no voices.</extracomment>
        <translation>Démarrage de la voix...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No voices</source>
        <translation>Aucune voix</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <location filename="../src/kudorix/ui/WindowMain.cpp" line="+114"/>
        <source>a second start cannot bring this window back</source>
        <translation>un second lancement ne peut pas faire revenir cette fenêtre</translation>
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
        <translation>À propos de Kudora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Kudora</source>
        <translation>Kudora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Kudora banner</source>
        <translation>La bannière Kudora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kudora is protected by copyright. You may use it and give away unchanged copies, but copying it in part, selling it or passing it off as your own work without the authors&apos; permission is not allowed.</source>
        <translation>Kudora est protégé par le droit d’auteur. Tu peux l’utiliser et en donner des copies non modifiées, mais il est interdit de le copier en partie, de le vendre ou de le faire passer pour ton propre travail sans l’autorisation de ses auteurs.</translation>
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
        <translation>Modifier le compliment</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Compliment</source>
        <translation>Ajouter un compliment</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compliment &amp;text:</source>
        <translation>&amp;Texte du compliment :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For whom</source>
        <translation>Pour qui</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A &amp;man</source>
        <translation>Un &amp;homme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A &amp;woman</source>
        <translation>Une &amp;femme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Anyone</source>
        <translation>N’importe &amp;qui</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ty&amp;pes:</source>
        <translation>T&amp;ypes :</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Keep the change all the same?</source>
        <translation>Garder quand même la modification ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add it all the same?</source>
        <translation>L’ajouter quand même ?</translation>
    </message>
</context>
<context>
    <name>kudora::ComplimentListModel</name>
    <message>
        <location filename="../src/kudorix/logic/ComplimentListModel.cpp" line="+70"/>
        <source>Compliment</source>
        <translation>Compliment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For whom</source>
        <translation>Pour qui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Types</source>
        <translation>Types</translation>
    </message>
</context>
<context>
    <name>kudora::FreedesktopNotifier</name>
    <message>
        <location filename="../src/platform/dbus/FreedesktopNotifier.cpp" line="+93"/>
        <source>Open Kudora</source>
        <translation>Ouvrir Kudora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Another one</source>
        <translation>Un autre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the notification service did not answer within %1 s</source>
        <translation>le service de notifications n’a pas répondu dans les %1 s</translation>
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
        <translation>La bannière Kudora</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is your compliment!</source>
        <translation>Voici ton compliment&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compliment</source>
        <translation>Compliment</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Tell Me Now</source>
        <translation>&amp;Dis-le-moi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pick a compliment!</source>
        <translation>Pioche un compliment&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change settings</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Minimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minimize this window</source>
        <translation>Réduire cette fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>See ya!</source>
        <translation>À plus&#xa0;!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start Screen Saver</source>
        <translation>&amp;Lancer l’économiseur d’écran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen Sa&amp;ver Setup...</source>
        <translation>&amp;Configurer l’économiseur d’écran...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Preferences...</source>
        <translation>Préférence&amp;s...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;My Compliments...</source>
        <translation>Mes compl&amp;iments...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help Topics</source>
        <translation>Rubriques d’&amp;aide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Visit Web Page...</source>
        <translation>&amp;Visiter le site web...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <translation>À propos de &amp;Kudora...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About &amp;Speech</source>
        <translation>À &amp;propos de la synthèse vocale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;move Kudora</source>
        <translation>Supp&amp;rimer Kudora</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>
Kudora runs without compliments until the database can be read.</source>
        <translation>
Kudora fonctionne sans compliments tant que la base de données ne peut pas être lue.</translation>
    </message>
    <message>
        <location line="+265"/>
        <source>No Hits!</source>
        <translation>Aucun résultat&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No compliments found for that criteria</source>
        <translation>Aucun compliment ne correspond à ces critères</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Kudora is now in the notification area. Start Kudora again to bring it back.</source>
        <translation>Kudora est maintenant dans la zone de notification. Relance Kudora pour le faire revenir.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>About the Speech Engine</source>
        <translation>À propos du moteur de synthèse vocale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Speech Engine</source>
        <translation>À propos du moteur de synthèse vocale</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Not This One</source>
        <translation>Pas cel&amp;ui-ci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo Not This One</source>
        <translation>A&amp;nnuler « Pas celui-ci »</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Kept in %1.</source>
        <translation>Gardé dans %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Removed from your compliments. %1 puts it back.</source>
        <translation>Retiré de vos compliments. %1 le remet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Put back.</source>
        <translation>Remis.</translation>
    </message>
</context>
<context>
    <name>kudora::MyComplimentsDialog</name>
    <message>
        <location filename="../src/kudorix/ui/MyComplimentsDialog.cpp" line="+39"/>
        <source>My Compliments</source>
        <translation>Mes compliments</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Find:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show only the compliments with these words in their text or types</source>
        <translation>N’afficher que les compliments dont le texte ou les types contiennent ces mots</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compliments</source>
        <translation>Compliments</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore the &amp;Bundled Compliments...</source>
        <translation>Rétablir les &amp;originaux...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a compliment of your own</source>
        <translation>Ajouter un compliment à vous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the compliments of a text file, as kudora-db writes it</source>
        <translation>Ajouter les compliments d’un fichier texte, tel que kudora-db l’écrit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write all these compliments to a text file</source>
        <translation>Écrire tous ces compliments dans un fichier texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give up your own compliments for those that came with Kudora</source>
        <translation>Abandonner vos compliments pour ceux fournis avec Kudora</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Compliments: %1</source>
        <translation>Compliments : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown: %1 of %2</source>
        <translation>Affichés : %1 sur %2</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Remove this compliment?

%1</source>
        <translation>Supprimer ce compliment ?

%1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Remove these %n compliments?</source>
        <translation>
            <numerusform>Supprimer ce compliment ?</numerusform>
            <numerusform>Supprimer ces %n compliments ?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Compliments added: %1.</source>
        <translation>Compliments ajoutés : %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left out, as they were there already: %1.</source>
        <translation>Laissés de côté, car déjà présents : %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Restore the compliments that came with Kudora?

Your own compliments in &quot;%1&quot; are removed; export them first to keep a copy.</source>
        <extracomment>%1 is the path of the user&apos;s own compliment database.</extracomment>
        <translation>Rétablir les compliments fournis avec Kudora ?

Vos propres compliments dans « %1 » seront supprimés ; exportez-les d’abord pour en garder une copie.</translation>
    </message>
</context>
<context>
    <name>kudora::PreferencesDialog</name>
    <message>
        <location filename="../src/kudorix/ui/PreferencesDialog.cpp" line="+32"/>
        <source>Kudora Preferences</source>
        <translation>Préférences de Kudora</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Launch at Startup?</source>
        <translation>Lancement auto&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start this program when you log in?</source>
        <translation>Lancer ce programme quand tu ouvres ta session&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Minimized?</source>
        <translation>Démarrer réduit&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use a minimized window when starting this program?</source>
        <translation>Réduire la fenêtre au lancement de ce programme&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn timer on?</source>
        <translation>Minuteur actif&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display compliments at timed intervals?</source>
        <translation>Afficher des compliments à intervalles réguliers&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes between compliments:</source>
        <translation>Minutes entre compliments&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number of minutes between timed compliments (Must be a number between 1 and 480)</source>
        <translation>Nombre de minutes entre deux compliments programmés (un nombre entre 1 et 480)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use voice?</source>
        <translation>Voix active&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the voice synthesizer on/off</source>
        <translation>Activer ou désactiver la synthèse vocale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice:</source>
        <translation>Voix&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the voice to use</source>
        <translation>Choisir la voix à utiliser</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wait while a full-screen window is in front</source>
        <translation>Attendre si une fenêtre plein écran est devant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hold timed compliments back during films, games, presentations and screen savers?</source>
        <translation>Retenir les compliments programmés pendant les films, les jeux, les présentations et les économiseurs d’écran&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show timed compliments as a notification</source>
        <translation>Compliments programmés en notification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show timed compliments as a desktop notification, without bringing the window forward?</source>
        <translation>Afficher les compliments programmés en notification du bureau, sans mettre la fenêtre au premier plan&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change &amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>kudora::RemoteCommands</name>
    <message>
        <location filename="../src/kudorix/ui/RemoteCommands.cpp" line="+37"/>
        <source>commands from the command line cannot reach this Kudora (%1)</source>
        <translation>les commandes de la ligne de commande ne peuvent pas joindre ce Kudora (%1)</translation>
    </message>
</context>
<context>
    <name>kudora::RestrictionDialog</name>
    <message>
        <location filename="../src/kudorix/ui/RestrictionDialog.cpp" line="+22"/>
        <source>Kudora Settings</source>
        <translation>Paramètres de Kudora</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compliment a</source>
        <translation>Compliment pour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restrict your compliment to a male, female, or either</source>
        <translation>Réserve ton compliment à un homme, à une femme ou à tout le monde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pick a compliment for a male, female, or either</source>
        <translation>Choisis un compliment pour un homme, une femme ou tout le monde</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Male</source>
        <translation>Lui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Female</source>
        <translation>Elle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Either</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restrict to:</source>
        <translation>Limiter à&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restrict your compliment to certain conditions</source>
        <translation>Limite ton compliment à certains critères</translation>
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
        <translation>Économiseur d’écran Kudora</translation>
    </message>
</context>
<context>
    <name>kudora::SetupDialog</name>
    <message>
        <location filename="../src/saver/ui/SetupDialog.cpp" line="+92"/>
        <source>Kudora Saver Setup</source>
        <translation>Configurer l’économiseur Kudora</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Show saver on top of current screen</source>
        <translation>Afficher par-dessus l’écran actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unchecked will blank the screen</source>
        <translation>Si décoché, l’écran est masqué par un fond uni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change the screen background color</source>
        <translation>Changer la couleur de fond de l’écran</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change the color of the text</source>
        <translation>Changer la couleur du texte</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Foreground color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Back&amp;ground color</source>
        <extracomment>The caption beside the background colour&apos;s swatch.</extracomment>
        <translation>Couleur de &amp;fond</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;oreground color</source>
        <extracomment>The caption beside the text colour&apos;s swatch.</extracomment>
        <translation>Couleur du te&amp;xte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample</source>
        <extracomment>The box that shows the compliment&apos;s colours and font.</extracomment>
        <translation>Exemple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a sample of how the compliment will look</source>
        <translation>Voici à quoi ressemblera le compliment</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change colors automatically?</source>
        <translation>Varier les couleurs&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatically change the foreground color?</source>
        <translation>Changer automatiquement la couleur du texte&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use voice?</source>
        <translation>Voix active&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn voice synthesizer on/off</source>
        <translation>Activer ou désactiver la synthèse vocale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn timer on?</source>
        <translation>Minuteur actif&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the compliment after a set number of minutes?</source>
        <translation>Changer de compliment au bout d’un nombre de minutes donné&#xa0;?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Voice:</source>
        <extracomment>The label above the list of voices.</extracomment>
        <translation>&amp;Voix :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;nutes between compliments:</source>
        <translation>&amp;Minutes entre compliments :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;How to Show</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <location filename="../src/settings/SaverStyles.cpp" line="+16"/>
        <source>&amp;Bounce</source>
        <extracomment>How the compliment moves: off the edges of the screen.</extracomment>
        <translation>&amp;Rebondir</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Disa/Reappear</source>
        <extracomment>How the compliment moves: it disappears and reappears elsewhere (&quot;Disappear/Reappear&quot;).</extracomment>
        <translation>Réa&amp;pparaître</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Scroll</source>
        <extracomment>How the compliment moves: it scrolls across the screen.</extracomment>
        <translation>&amp;Défiler</translation>
    </message>
    <message>
        <location filename="../src/saver/ui/SetupDialog.cpp" line="+23"/>
        <source>&amp;Compliment a</source>
        <extracomment>The title of the group whose choices are &quot;Male&quot;, &quot;Female&quot; and &quot;Either&quot;.</extracomment>
        <translation>&amp;Compliment pour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Male</source>
        <extracomment>The choices under &quot;Compliment a&quot;: for a man, for a woman, for either.</extracomment>
        <translation>&amp;Lui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Female</source>
        <translation>&amp;Elle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Either</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Restrict to:</source>
        <translation>L&amp;imiter à :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;peed:</source>
        <extracomment>The label of the box with the compliment&apos;s speed, a number.</extracomment>
        <translation>All&amp;ure :</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Number of minutes between compliments (must be between 1 and 480)</source>
        <translation>Nombre de minutes entre deux compliments (entre 1 et 480)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose the voice to use</source>
        <translation>Choisir la voix à utiliser</translation>
    </message>
    <message>
        <location filename="../src/settings/SaverStyles.cpp" line="-24"/>
        <source>Compliment &quot;bounces&quot; off the walls</source>
        <translation>Le compliment «&#xa0;rebondit&#xa0;» sur les bords</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Compliment disappears, then reappears</source>
        <translation>Le compliment disparaît, puis réapparaît ailleurs</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compliment scrolls by</source>
        <translation>Le compliment défile</translation>
    </message>
    <message>
        <location filename="../src/saver/ui/SetupDialog.cpp" line="+32"/>
        <source>Restrict your compliment to a male, female, or either</source>
        <translation>Réserve ton compliment à un homme, à une femme ou à tout le monde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pick a compliment for a male, female, or either</source>
        <translation>Choisis un compliment pour un homme, une femme ou tout le monde</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restrict your compliment to certain conditions</source>
        <translation>Limite ton compliment à certains critères</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The higher the number, the faster the speed</source>
        <translation>Plus le nombre est grand, plus le compliment va vite</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Faster</source>
        <extracomment>The upper arrow beside the speed box, for screen readers.</extracomment>
        <translation>Plus vite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slower</source>
        <extracomment>The lower arrow beside the speed box, for screen readers.</extracomment>
        <translation>Moins vite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview</source>
        <extracomment>The button that shows the screen saver now.</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>kudora::Speech</name>
    <message>
        <location filename="../src/speech/Speech.cpp" line="+43"/>
        <source>No speech engine is installed. On Debian, install the packages qt6-speech-speechd-plugin, speech-dispatcher and espeak-ng.</source>
        <extracomment>The names of the packages are typed as they are.</extracomment>
        <translation>Aucun moteur de synthèse vocale n’est installé. Sous Debian, installe les paquets qt6-speech-speechd-plugin, speech-dispatcher et espeak-ng.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The speech engine &quot;%1&quot; is not available.</source>
        <extracomment>%1 is the engine&apos;s name, such as &quot;speechd&quot;.</extracomment>
        <translation>Le moteur de synthèse vocale «&#xa0;%1&#xa0;» n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>no answer</source>
        <extracomment>In place of the service&apos;s own error: it did not answer at all.</extracomment>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The speech service could not be reached (%1). Start speech-dispatcher, or install it with espeak-ng.</source>
        <extracomment>%1 is why (the service&apos;s own words, or &quot;no answer&quot;); speech-dispatcher and espeak-ng are the names of programs.</extracomment>
        <translation>Impossible de joindre le service de synthèse vocale (%1). Lance speech-dispatcher, ou installe-le avec espeak-ng.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The speech service does not answer.</source>
        <translation>Le service de synthèse vocale ne répond pas.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The speech service is starting.</source>
        <translation>Le service de synthèse vocale démarre.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 %n compliment(s) could not be spoken.</source>
        <extracomment>%1 is why there is no speech, a sentence or two of its own.</extracomment>
        <translation>
            <numerusform>%1 %n compliment n’a pas pu être prononcé.</numerusform>
            <numerusform>%1 %n compliments n’ont pas pu être prononcés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The speech engine offers no voices.</source>
        <translation>Le moteur de synthèse vocale ne propose aucune voix.</translation>
    </message>
</context>
<context>
    <name>kudora::TimerMenu</name>
    <message>
        <location filename="../src/kudorix/ui/TimerMenu.cpp" line="+12"/>
        <source>&amp;Timer On</source>
        <translation>&amp;Minuteur actif</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For an &amp;hour</source>
        <translation>Pendant une &amp;heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Until tomorrow</source>
        <translation>&amp;Jusqu’à demain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
</context>
<context>
    <name>kudora::TrayController</name>
    <message>
        <location filename="../src/kudorix/ui/TrayController.cpp" line="+27"/>
        <source>Show &amp;Compliment</source>
        <translation>&amp;Afficher un compliment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Timer On</source>
        <translation>&amp;Minuteur actif</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For an hour</source>
        <translation>Pendant une heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Until tomorrow</source>
        <translation>Jusqu’à demain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start Screen Saver</source>
        <translation>&amp;Lancer l’économiseur d’écran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen Sa&amp;ver Setup...</source>
        <translation>&amp;Configurer l’économiseur d’écran...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;My Compliments...</source>
        <translation>Mes compl&amp;iments...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
</TS>
