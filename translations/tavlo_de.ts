<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Calls</name>
    <message>
        <location filename="../src/match/calls.cpp" line="85"/>
        <source>one set</source>
        <translation>ein Satz</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="85"/>
        <source>%1 sets</source>
        <translation>%1 Sätze</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="86"/>
        <source>one leg</source>
        <translation>ein Leg</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="86"/>
        <source>%1 legs</source>
        <translation>%1 Legs</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="93"/>
        <source>nil</source>
        <comment>no legs or sets won: two legs to nil</comment>
        <translation>null</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="95"/>
        <source>%1 wins by %2 to %3</source>
        <translation>%1 gewinnt %2 zu %3</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="97"/>
        <source>%1 all</source>
        <comment>both sides have won as many: two legs all</comment>
        <translation>Je %1</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="99"/>
        <source>%1 leads by %2 to %3</source>
        <translation>%1 führt %2 zu %3</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="105"/>
        <source>double bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="105"/>
        <source>bull</source>
        <translation>Single-Bull</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="109"/>
        <source>treble %1</source>
        <translation>Triple %1</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="111"/>
        <source>double %1</source>
        <translation>Doppel %1</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="130"/>
        <location filename="../src/match/calls.cpp" line="140"/>
        <source>No score</source>
        <translation>Keine Punkte</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="134"/>
        <source>One mark</source>
        <translation>Ein Treffer</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="134"/>
        <source>%1 marks</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="142"/>
        <source>One hundred and eighty!</source>
        <translation>Einhundertachtzig!</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="150"/>
        <source>en</source>
        <comment>The language of the numbers the caller says in words: en (English) or de (German). Translate it as the code of this translation&apos;s language.</comment>
        <translation>de</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="169"/>
        <source>Game shot!</source>
        <translation>Game shot!</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="169"/>
        <source>%1 wins!</source>
        <translation>%1 gewinnt!</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="172"/>
        <source>Game shot, and the leg!</source>
        <translation>Game shot, und das Leg!</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="175"/>
        <source>Game shot, and the set!</source>
        <translation>Game shot, und der Satz!</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="178"/>
        <source>Game shot, and the match!</source>
        <translation>Game shot, und das Match!</translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="185"/>
        <source>You require %1</source>
        <translation>Sie brauchen %1</translation>
    </message>
</context>
<context>
    <name>CheckoutAdvice</name>
    <message>
        <location filename="../src/review/checkoutadvice.cpp" line="129"/>
        <source>From %1: %2 turns on average (%3 darts)</source>
        <translation>Von %1: im Schnitt %2 Aufnahmen (%3 Darts)</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <location filename="../src/review/coach.cpp" line="448"/>
        <source>%1 high</source>
        <translation>%1 oberhalb</translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="449"/>
        <source>%1 low</source>
        <translation>%1 unterhalb</translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="452"/>
        <source>%1 left</source>
        <translation>%1 links</translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="453"/>
        <source>%1 right</source>
        <translation>%1 rechts</translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="456"/>
        <source>On the aim</source>
        <translation>Genau auf dem Ziel</translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="458"/>
        <source>%1 and %2 of the aim</source>
        <translation>%1 und %2 des Ziels</translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="459"/>
        <source>%1 of the aim</source>
        <translation>%1 des Ziels</translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="465"/>
        <source>Too few darts for a drift: %1 of %2.</source>
        <translation>Zu wenige Darts für eine Abweichung: %1 von %2.</translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="468"/>
        <source>From %1 darts.</source>
        <translation>Aus %1 Darts.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/commandline.cpp" line="28"/>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Mit „%1 --help“ erhalten Sie die Optionen.</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="41"/>
        <source>Tavlo! is a darts trainer: throw real darts, mark where they landed on the board, and let Tavlo! score them and keep every dart&apos;s record.</source>
        <translation>Tavlo! ist ein Dart-Trainer: Werfen Sie echte Darts, markieren Sie auf der Scheibe, wo sie gelandet sind, und lassen Sie Tavlo! sie zählen und jeden Dart aufzeichnen.</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="44"/>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="46"/>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="69"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>CorkThrow</name>
    <message>
        <location filename="../src/match/corkthrow.cpp" line="35"/>
        <source>
My dart: %1
Your dart: %2

You go first.
(Click &quot;Ok&quot;)</source>
        <translation>
Mein Dart: %1
Ihr Dart: %2

Sie beginnen.
(Klicken Sie auf „Ok“)</translation>
    </message>
    <message>
        <location filename="../src/match/corkthrow.cpp" line="37"/>
        <source>
My dart: %1
Your dart: %2

I go first
(Click &quot;Ok&quot;)</source>
        <translation>
Mein Dart: %1
Ihr Dart: %2

Ich beginne
(Klicken Sie auf „Ok“)</translation>
    </message>
    <message>
        <location filename="../src/match/corkthrow.cpp" line="42"/>
        <source>
%1&apos;s dart: %2
%3&apos;s dart: %4

%5 goes first.
(Click &quot;Ok&quot;)</source>
        <translation>
Dart von %1: %2
Dart von %3: %4

%5 beginnt.
(Klicken Sie auf „Ok“)</translation>
    </message>
    <message>
        <location filename="../src/match/corkthrow.cpp" line="59"/>
        <source>
%1&apos;s dart: %2
%3&apos;s dart: %4

A tie: %5 goes first, playing at the server.
(Click &quot;Ok&quot;)</source>
        <translation>
Dart von %1: %2
Dart von %3: %4

Gleichstand: %5 spielt am Server und beginnt.
(Klicken Sie auf „Ok“)</translation>
    </message>
    <message>
        <location filename="../src/match/corkthrow.cpp" line="68"/>
        <source>
%1: Throw the cork.  Mark where your dart went on the board, adjust if necessary, and click &quot;Confirm Dart&quot;</source>
        <translation>
%1: Werfen Sie zum Ausbullen.  Markieren Sie, wo Ihr Dart auf der Scheibe gelandet ist, korrigieren Sie ihn bei Bedarf und klicken Sie auf „Dart bestätigen“</translation>
    </message>
</context>
<context>
    <name>CricketGame</name>
    <message>
        <location filename="../src/match/cricketgame.cpp" line="53"/>
        <source>
%1: Throw your darts, mark the board, adjust if necessary, and click &quot;Ok&quot;</source>
        <translation>
%1: Werfen Sie Ihre Darts, markieren Sie sie auf der Scheibe, korrigieren Sie sie bei Bedarf und klicken Sie auf „Ok“</translation>
    </message>
    <message>
        <location filename="../src/match/cricketgame.cpp" line="95"/>
        <source>
%1 threw: %2

Adjust darts if necessary and click &quot;Ok&quot; to continue.</source>
        <translation>
%1 warf: %2

Korrigieren Sie die Darts bei Bedarf und klicken Sie zum Fortfahren auf „Ok“.</translation>
    </message>
    <message>
        <location filename="../src/match/cricketgame.cpp" line="117"/>
        <source>%1 threw no dart this turn.</source>
        <translation>%1 warf in dieser Aufnahme keinen Dart.</translation>
    </message>
    <message>
        <location filename="../src/match/cricketgame.cpp" line="120"/>
        <source>%1 threw: %2 (dart(s) withheld)</source>
        <translation>%1 warf: %2 (Dart(s) zurückgehalten)</translation>
    </message>
    <message>
        <location filename="../src/match/cricketgame.cpp" line="121"/>
        <source>%1 threw: %2</source>
        <translation>%1 warf: %2</translation>
    </message>
</context>
<context>
    <name>DartExport</name>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="37"/>
        <source>1 dart exported to
%1</source>
        <translation>1 Dart exportiert nach
%1</translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="38"/>
        <source>%1 darts exported to
%2</source>
        <translation>%1 Darts exportiert nach
%2</translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="43"/>
        <source>The export was cancelled. No file was written.</source>
        <translation>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="47"/>
        <source>The darts could not be exported to
%1

%2

No file was written.</source>
        <translation>Die Darts konnten nicht exportiert werden nach
%1

%2

Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="64"/>
        <source>Exporting darts to
%1</source>
        <translation>Darts werden exportiert nach
%1</translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="65"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="66"/>
        <location filename="../src/progress/dartexportflow.cpp" line="102"/>
        <source>Export Darts</source>
        <translation>Darts exportieren</translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="106"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="107"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <location filename="../src/store/database.cpp" line="31"/>
        <source>The file is not a Tavlo! statistics database.</source>
        <translation>Die Datei ist keine Statistikdatenbank von Tavlo!.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="32"/>
        <source>The file was written by a newer version of Tavlo!.</source>
        <translation>Die Datei wurde von einer neueren Version von Tavlo! geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="54"/>
        <source>The file is locked by another program. Close that program and try again.</source>
        <translation>Die Datei ist von einem anderen Programm gesperrt. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="57"/>
        <location filename="../src/store/database.cpp" line="203"/>
        <source>The file cannot be written (it is read-only).</source>
        <translation>Die Datei kann nicht geschrieben werden (sie ist schreibgeschützt).</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="59"/>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>Der Datenträger hat beim Lesen oder Schreiben der Datei einen Fehler gemeldet.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="63"/>
        <source>The file is not a database, or it is damaged.</source>
        <translation>Die Datei ist keine Datenbank, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="65"/>
        <source>The disk is full: there is no room left to store more in the file.</source>
        <translation>Der Datenträger ist voll: In der Datei kann nichts mehr gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="68"/>
        <location filename="../src/store/database.cpp" line="257"/>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="95"/>
        <source>Tavlo! cannot open its statistics database
%1

%2</source>
        <translation>Tavlo! kann seine Statistikdatenbank nicht öffnen
%1

%2</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="97"/>
        <source>Tavlo! cannot open its statistics database
%1

%2

The file has not been changed.</source>
        <translation>Tavlo! kann seine Statistikdatenbank nicht öffnen
%1

%2

Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="142"/>
        <source>The path of the folder that holds the file is too long: the database engine opens only files whose whole path has at most %1 bytes, and this one has %2. Move the folder to a place with a shorter path.

Folder: %3</source>
        <translation>Der Pfad des Ordners, der die Datei enthält, ist zu lang: Das Datenbankprogramm öffnet nur Dateien, deren ganzer Pfad höchstens %1 Bytes lang ist, und dieser hat %2. Verschieben Sie den Ordner an einen Ort mit kürzerem Pfad.

Ordner: %3</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="190"/>
        <source>That name belongs to a folder, not a database file.</source>
        <translation>Dieser Name gehört zu einem Ordner, nicht zu einer Datenbankdatei.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="198"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="207"/>
        <source>The folder %1 cannot be written.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="381"/>
        <source>the table %1</source>
        <translation>die Tabelle %1</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="383"/>
        <source>the column %1</source>
        <translation>die Spalte %1</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="384"/>
        <source>The file is damaged: it lacks %1.</source>
        <translation>Die Datei ist beschädigt: Ihr fehlt %1.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="418"/>
        <source>The file could not be brought up to date for this version of Tavlo!: %1</source>
        <translation>Die Datei konnte nicht für diese Version von Tavlo! aktualisiert werden: %1</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="545"/>
        <source>The statistics database could not carry out a request.

%1

File: %2

Nothing of this request was stored.</source>
        <translation>Die Statistikdatenbank konnte eine Anfrage nicht ausführen.

%1

Datei: %2

Von dieser Anfrage wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="548"/>
        <source>The statistics database could not carry out a request.

%1

File: %2</source>
        <translation>Die Statistikdatenbank konnte eine Anfrage nicht ausführen.

%1

Datei: %2</translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="105"/>
        <source>the trigger %1</source>
        <translation>der Trigger %1</translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="107"/>
        <source>the view %1</source>
        <translation>die Sicht %1</translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="108"/>
        <source>the index %1</source>
        <translation>der Index %1</translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="122"/>
        <source>The list of the file&apos;s contents cannot be read: %1</source>
        <translation>Das Inhaltsverzeichnis der Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="142"/>
        <source>The schema of this version of Tavlo! cannot be written to compare the file with: %1</source>
        <translation>Das Schema dieser Version von Tavlo! kann nicht geschrieben werden, um die Datei damit zu vergleichen: %1</translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="172"/>
        <source>The file has been altered by another program: %1 is not as Tavlo! wrote it.</source>
        <translation>Die Datei wurde von einem anderen Programm verändert: %1 ist nicht so, wie Tavlo! es geschrieben hat.</translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="174"/>
        <source>The file has been altered by another program: it holds %1, which Tavlo! did not write.</source>
        <translation>Die Datei wurde von einem anderen Programm verändert: Sie enthält %1, was Tavlo! nicht geschrieben hat.</translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="214"/>
        <source>%1 is not as this version writes it.</source>
        <translation>%1 ist nicht so, wie diese Version es schreibt.</translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="219"/>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <location filename="../src/store/schemasteps.cpp" line="76"/>
        <source>The schema steps built into this program end at version %1, not at version %2.</source>
        <translation>Die in dieses Programm eingebauten Schemaschritte enden bei Version %1, nicht bei Version %2.</translation>
    </message>
    <message>
        <location filename="../src/store/upgradesafety.cpp" line="102"/>
        <source>There is not enough room on the disk to bring the file up to date for this version of Tavlo!: about %1 are needed, and %2 are free. Make room on the disk and start Tavlo! again.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz, um die Datei für diese Version von Tavlo! zu aktualisieren: Benötigt werden etwa %1, frei sind %2. Schaffen Sie Platz auf dem Datenträger und starten Sie Tavlo! erneut.</translation>
    </message>
    <message>
        <location filename="../src/store/upgradesafety.cpp" line="131"/>
        <source>The file is not back as it was yet: its earlier content is in %1 beside it, and is put back the next time Tavlo! opens the file with room on the disk. Do not delete or move either file.</source>
        <translation>Die Datei ist noch nicht wieder wie zuvor: Ihr früherer Inhalt liegt in %1 daneben und wird zurückgeschrieben, sobald Tavlo! die Datei das nächste Mal mit genug Platz auf dem Datenträger öffnet. Löschen oder verschieben Sie keine der beiden Dateien.</translation>
    </message>
    <message>
        <location filename="../src/store/upgradesafety.cpp" line="137"/>
        <source>The file is not exactly as it was before the attempt to bring it up to date.</source>
        <translation>Die Datei ist nicht genau so wie vor dem Versuch, sie zu aktualisieren.</translation>
    </message>
</context>
<context>
    <name>DatabaseLock</name>
    <message>
        <location filename="../src/store/databaselock.cpp" line="38"/>
        <source>Tavlo! is already running with the statistics database
%1

Please use the Tavlo! window that is open, or close it before you start Tavlo! again: one copy of Tavlo! at a time keeps a statistics database.</source>
        <translation>Tavlo! läuft bereits mit der Statistikdatenbank
%1

Bitte verwenden Sie das geöffnete Tavlo!-Fenster, oder schließen Sie es, bevor Sie Tavlo! erneut starten: Eine Statistikdatenbank wird immer nur von einer Kopie von Tavlo! geführt.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../src/match/game.h" line="22"/>
        <source>%1, and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location filename="../src/match/game.h" line="23"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>GameRecorder</name>
    <message>
        <location filename="../src/match/gamerecorder.cpp" line="156"/>
        <source>Virtual %1</source>
        <translation>%1 (virtuell)</translation>
    </message>
</context>
<context>
    <name>GameRecords</name>
    <message>
        <location filename="../src/match/gamerecords.cpp" line="21"/>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <location filename="../src/match/gamerecords.cpp" line="23"/>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <location filename="../src/match/gamerecords.cpp" line="25"/>
        <source>Pro</source>
        <translation>Profi</translation>
    </message>
    <message>
        <location filename="../src/match/gamerecords.cpp" line="39"/>
        <source>vs %1
Won: %2  Lost: %3</source>
        <translation>gegen %1
Gewonnen: %2  Verloren: %3</translation>
    </message>
    <message>
        <location filename="../src/match/gamerecords.cpp" line="41"/>
        <source>vs %1
Won: %2  Lost: %3
Best Leg: %4
Best out: %5</source>
        <translation>gegen %1
Gewonnen: %2  Verloren: %3
Bestes Leg: %4
Höchstes Checkout: %5</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <location filename="../src/board/geometry.cpp" line="84"/>
        <source>Single %1</source>
        <translation>Einfach %1</translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="86"/>
        <source>Double %1</source>
        <translation>Doppel %1</translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="88"/>
        <source>Triple %1</source>
        <translation>Triple %1</translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="217"/>
        <source>Missed board</source>
        <translation>Scheibe verfehlt</translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="220"/>
        <location filename="../src/board/geometry.cpp" line="227"/>
        <source>Bounce-out</source>
        <translation>Abpraller</translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="226"/>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="334"/>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="339"/>
        <source>%1 from bull.</source>
        <translation>%1 vom Bull.</translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="344"/>
        <source>%1 deg.</source>
        <translation>%1 Grad</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/app/language.cpp" line="46"/>
        <source>Tavlo! shows its texts in the language you chose the next time it starts.</source>
        <translation>Tavlo! zeigt seine Texte beim nächsten Start in der gewählten Sprache.</translation>
    </message>
    <message>
        <location filename="../src/app/languagemenu.cpp" line="18"/>
        <source>&amp;Language</source>
        <translation>Spr&amp;ache</translation>
    </message>
    <message>
        <location filename="../src/app/languagemenu.cpp" line="28"/>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
</context>
<context>
    <name>MatchList</name>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="62"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="64"/>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="66"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="68"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="70"/>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="72"/>
        <source>Checkouts</source>
        <translation>Checkouts</translation>
    </message>
</context>
<context>
    <name>MatchScore</name>
    <message>
        <location filename="../src/match/matchscore.cpp" line="92"/>
        <source>Legs %1-%2</source>
        <translation>Legs %1-%2</translation>
    </message>
    <message>
        <location filename="../src/match/matchscore.cpp" line="93"/>
        <source>Sets %1-%2, legs %3-%4</source>
        <translation>Sätze %1-%2, Legs %3-%4</translation>
    </message>
</context>
<context>
    <name>MatchSummary</name>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="40"/>
        <location filename="../src/progress/matchsummary.cpp" line="112"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="73"/>
        <source>Cricket</source>
        <translation>Cricket</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="85"/>
        <source>Single game</source>
        <translation>Einzelspiel</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/matchsummary.cpp" line="87"/>
        <source>First to %n legs</source>
        <translation>
            <numerusform>Erster mit %n Leg</numerusform>
            <numerusform>Erster mit %n Legs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/matchsummary.cpp" line="88"/>
        <source>%n legs</source>
        <translation>
            <numerusform>%n Leg</numerusform>
            <numerusform>%n Legs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/matchsummary.cpp" line="89"/>
        <source>First to %n sets of %1</source>
        <translation>
            <numerusform>Erster mit %n Satz zu je %1</numerusform>
            <numerusform>Erster mit %n Sätzen zu je %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="97"/>
        <source>Under way</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="100"/>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="103"/>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="106"/>
        <source>Abandoned</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="110"/>
        <source>Sets %1-%2</source>
        <translation>Sätze %1-%2</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="111"/>
        <source>Legs %1-%2</source>
        <translation>Legs %1-%2</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="284"/>
        <source>Match of %1 against %2</source>
        <translation>Match von %1 gegen %2</translation>
    </message>
</context>
<context>
    <name>PlayerDialogs</name>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="80"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="83"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PlayerStore</name>
    <message>
        <location filename="../src/store/playerstore.h" line="34"/>
        <source>Please enter at least one letter in the &quot;Name&quot; field</source>
        <translation>Bitte geben Sie im Feld „Name“ mindestens einen Buchstaben ein</translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="38"/>
        <source>Sorry.  That name is already in use.</source>
        <translation>Leider ist dieser Name schon vergeben.</translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="43"/>
        <source>The name was not changed: this player is no longer in the statistics database.</source>
        <translation>Der Name wurde nicht geändert: Dieser Spieler ist nicht mehr in der Statistikdatenbank.</translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="49"/>
        <source>Please use at most 50 characters for a name.</source>
        <translation>Bitte verwenden Sie höchstens 50 Zeichen für einen Namen.</translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="53"/>
        <source>Please use no line breaks, tabs or other control characters in a name.</source>
        <translation>Bitte verwenden Sie in einem Namen keine Zeilenumbrüche, Tabulatoren oder anderen Steuerzeichen.</translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="59"/>
        <source>Please use no invisible characters in a name: no zero-width spaces or joiners, and no marks that change the direction of writing.</source>
        <translation>Bitte verwenden Sie in einem Namen keine unsichtbaren Zeichen: keine Leerzeichen oder Verbinder ohne Breite und keine Zeichen, die die Schreibrichtung ändern.</translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="65"/>
        <source>Please use at least one letter, digit or sign that can be seen in a name.</source>
        <translation>Bitte verwenden Sie in einem Namen mindestens einen sichtbaren Buchstaben, eine Ziffer oder ein Zeichen.</translation>
    </message>
</context>
<context>
    <name>PlayerWrites</name>
    <message>
        <location filename="../src/store/playerwrites.cpp" line="14"/>
        <source>Nothing was stored: this player is no longer in the statistics database. Another copy of Tavlo! that uses the same file has cleared the player&apos;s statistics (Reset Stats) or deleted the player.

Choose a player with Options &gt; Change Player, then try again.</source>
        <translation>Nichts wurde gespeichert: Dieser Spieler ist nicht mehr in der Statistikdatenbank. Eine andere Kopie von Tavlo!, die dieselbe Datei verwendet, hat die Statistik des Spielers gelöscht (Statistik zurücksetzen) oder den Spieler gelöscht.

Wählen Sie mit Optionen &gt; Spieler wechseln einen Spieler und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PracticeDrill</name>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="24"/>
        <source>Any %1</source>
        <translation>Jede %1</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="26"/>
        <source>Double %1</source>
        <translation>Doppel %1</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="28"/>
        <source>Triple %1</source>
        <translation>Triple %1</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="37"/>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="40"/>
        <source>Confirm Darts</source>
        <translation>Darts bestätigen</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="42"/>
        <source>Quit
Count
Down</source>
        <translation>Abwärts
beenden</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="44"/>
        <source>Quit
Count
Up</source>
        <translation>Aufwärts
beenden</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="134"/>
        <location filename="../src/practice/practicedrill.cpp" line="261"/>
        <source>Shoot for %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="202"/>
        <location filename="../src/practice/practicedrill.cpp" line="233"/>
        <source>25 or Bull</source>
        <translation>25 oder Bull</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="208"/>
        <source>Starting countdown with bull</source>
        <translation>Abwärtszählen beginnt mit Bull</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="209"/>
        <source>Starting Countdown</source>
        <translation>Abwärtszählen beginnt</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="218"/>
        <source>Starting count-up with 1</source>
        <translation>Aufwärtszählen beginnt mit 1</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="219"/>
        <source>Starting Count-up</source>
        <translation>Aufwärtszählen beginnt</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="277"/>
        <location filename="../src/practice/trainingflow.cpp" line="278"/>
        <source>Adjust Darts and &quot;Confirm&quot;</source>
        <translation>Darts korrigieren und „Bestätigen“</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="300"/>
        <source>Countdown Complete.</source>
        <translation>Abwärtszählen geschafft.</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="301"/>
        <location filename="../src/practice/practicedrill.cpp" line="308"/>
        <source>Whew!</source>
        <translation>Puh!</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="307"/>
        <source>Count-up Complete.</source>
        <translation>Aufwärtszählen geschafft.</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="314"/>
        <location filename="../src/practice/trainingflow.cpp" line="409"/>
        <source>Darts Confirmed.</source>
        <translation>Darts bestätigt.</translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="319"/>
        <source>Click &quot;Go&quot; to begin</source>
        <translation>Zum Start auf „Los“ klicken</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="43"/>
        <source>Darts needed (fewer is better)</source>
        <translation>Benötigte Darts (weniger ist besser)</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="45"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="47"/>
        <source>Finishes made</source>
        <translation>Geschaffte Finishes</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="49"/>
        <source>Doubles hit</source>
        <translation>Getroffene Doppel</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="51"/>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="58"/>
        <source>25/Bull</source>
        <translation>25/Bull</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="61"/>
        <source>Any %1</source>
        <translation>Jede %1</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="63"/>
        <source>Double %1</source>
        <translation>Doppel %1</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="65"/>
        <source>Triple %1</source>
        <translation>Triple %1</translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="31"/>
        <source>%1, variant %2</source>
        <translation>%1, Variante %2</translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="34"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="72"/>
        <source>Not enough training games to draw this chart yet: it needs at least two finished games of %1.</source>
        <translation>Noch nicht genug Trainingsspiele für dieses Diagramm: Es braucht mindestens zwei beendete Spiele von %1.</translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="76"/>
        <source>Not enough training games to draw this chart yet: it needs at least two finished games of one training game. Choose one under Training game in Practice mode.</source>
        <translation>Noch nicht genug Trainingsspiele für dieses Diagramm: Es braucht mindestens zwei beendete Spiele eines Trainingsspiels. Wählen Sie eines unter Trainingsspiel im Trainingsmodus.</translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="92"/>
        <source>Not enough practice to draw this chart yet: it needs darts from at least two weeks.</source>
        <translation>Noch nicht genug Training für dieses Diagramm: Es braucht Darts aus mindestens zwei Wochen.</translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="96"/>
        <source>1 practice dart without a date is left out of this chart.</source>
        <translation>1 Trainingsdart ohne Datum ist in diesem Diagramm nicht enthalten.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/progressreading.cpp" line="98"/>
        <source>%n practice darts without a date are left out of this chart.</source>
        <translation>
            <numerusform>%n Trainingsdart ohne Datum ist in diesem Diagramm nicht enthalten.</numerusform>
            <numerusform>%n Trainingsdarts ohne Datum sind in diesem Diagramm nicht enthalten.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="118"/>
        <source>Not enough &apos;01 games to draw this chart yet: it needs at least two finished 301 or 501 games.</source>
        <translation>Noch nicht genug &apos;01-Spiele für dieses Diagramm: Es braucht mindestens zwei beendete Spiele 301 oder 501.</translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="123"/>
        <source>Not enough &apos;01 games to draw this chart yet: it needs finished 301 or 501 games in at least two weeks.</source>
        <translation>Noch nicht genug &apos;01-Spiele für dieses Diagramm: Es braucht beendete Spiele 301 oder 501 in mindestens zwei Wochen.</translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="128"/>
        <source>Not enough cricket to draw this chart yet: it needs finished cricket games in at least two weeks.</source>
        <translation>Noch nicht genug Cricket für dieses Diagramm: Es braucht beendete Cricket-Spiele in mindestens zwei Wochen.</translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="133"/>
        <source>1 cricket game recorded before marks were kept is left out of this chart.</source>
        <translation>1 Cricket-Spiel, das vor dem Zählen der Treffer aufgezeichnet wurde, ist in diesem Diagramm nicht enthalten.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/progressreading.cpp" line="135"/>
        <source>%n cricket games recorded before marks were kept are left out of this chart.</source>
        <translation>
            <numerusform>%n Cricket-Spiel, das vor dem Zählen der Treffer aufgezeichnet wurde, ist in diesem Diagramm nicht enthalten.</numerusform>
            <numerusform>%n Cricket-Spiele, die vor dem Zählen der Treffer aufgezeichnet wurden, sind in diesem Diagramm nicht enthalten.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="139"/>
        <source>Not enough &apos;01 legs to draw this chart yet: it needs 301 or 501 legs in at least two weeks. Games kept before matches were leave their first nine and checkouts unknown.</source>
        <translation>Noch nicht genug &apos;01-Legs für dieses Diagramm: Es braucht Legs 301 oder 501 in mindestens zwei Wochen. Bei Spielen aus der Zeit vor den Matches sind First Nine und Checkouts unbekannt.</translation>
    </message>
</context>
<context>
    <name>ReviewFigures</name>
    <message>
        <location filename="../src/review/reviewfigures.cpp" line="50"/>
        <source>25/Bull</source>
        <translation>25/Bull</translation>
    </message>
    <message>
        <location filename="../src/review/reviewfigures.cpp" line="54"/>
        <source>Any</source>
        <translation>Jede</translation>
    </message>
    <message>
        <location filename="../src/review/reviewfigures.cpp" line="57"/>
        <source>Double</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <location filename="../src/review/reviewfigures.cpp" line="60"/>
        <source>Triple</source>
        <translation>Triple</translation>
    </message>
    <message>
        <location filename="../src/review/reviewfigures.cpp" line="239"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>RunningTotals</name>
    <message>
        <location filename="../src/practice/runningtotals.cpp" line="31"/>
        <location filename="../src/practice/runningtotals.cpp" line="58"/>
        <location filename="../src/practice/runningtotals.cpp" line="71"/>
        <location filename="../src/practice/runningtotals.cpp" line="151"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>ScreenCheck</name>
    <message>
        <location filename="../src/app/screencheck.h" line="17"/>
        <source>800 x 600 required</source>
        <translation>800 x 600 erforderlich</translation>
    </message>
    <message>
        <location filename="../src/app/screencheck.h" line="21"/>
        <source>Sorry.

Tavlo! Requires 800x600 screen resolution or higher to work properly.

Please use the Display Settings Control Panel to increase your screen resolution</source>
        <translation>Leider.

Tavlo! braucht eine Bildschirmauflösung von 800x600 oder mehr, um richtig zu funktionieren.

Bitte erhöhen Sie die Bildschirmauflösung in den Anzeigeeinstellungen</translation>
    </message>
</context>
<context>
    <name>TrainingFlow</name>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="26"/>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="29"/>
        <source>Confirm Darts</source>
        <translation>Darts bestätigen</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="31"/>
        <source>Store Score</source>
        <translation>Punkte speichern</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/practice/trainingflow.cpp" line="54"/>
        <source>%n darts</source>
        <translation>
            <numerusform>%n Dart</numerusform>
            <numerusform>%n Darts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/practice/trainingflow.cpp" line="58"/>
        <source>%n finishes</source>
        <translation>
            <numerusform>%n Finish</numerusform>
            <numerusform>%n Finishes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/practice/trainingflow.cpp" line="60"/>
        <source>%n hits</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="86"/>
        <source>Best: none yet</source>
        <translation>Bestwert: noch keiner</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="87"/>
        <source>Best: %1</source>
        <translation>Bestwert: %1</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="136"/>
        <location filename="../src/practice/trainingflow.cpp" line="155"/>
        <source>Click &quot;Go&quot; to begin</source>
        <translation>Zum Start auf „Los“ klicken</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="144"/>
        <source>Game quit: darts kept, no score.</source>
        <translation>Spiel beendet: Darts behalten, keine Punkte.</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="360"/>
        <source>Shoot for %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="421"/>
        <source>The score is not stored yet</source>
        <translation>Die Punkte sind noch nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="429"/>
        <source>Game over: %1.</source>
        <translation>Spiel vorbei: %1.</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="430"/>
        <source>A new personal best!</source>
        <translation>Ein neuer persönlicher Bestwert!</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="430"/>
        <source>The best stays %1.</source>
        <translation>Der Bestwert bleibt %1.</translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="432"/>
        <source>Click &quot;Go&quot; to play again</source>
        <translation>Zum erneuten Spielen auf „Los“ klicken</translation>
    </message>
</context>
<context>
    <name>TrainingGame</name>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="11"/>
        <source>Around the Clock</source>
        <translation>Rund um die Uhr</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="13"/>
        <source>Bob&apos;s 27</source>
        <translation>Bob&apos;s 27</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="15"/>
        <source>Checkout Practice</source>
        <translation>Checkout-Training</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="17"/>
        <source>Doubles</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="26"/>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="27"/>
        <source>Doubles Only</source>
        <translation>Nur Doppel</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="28"/>
        <source>Trebles Only</source>
        <translation>Nur Triple</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="32"/>
        <source>41-60</source>
        <translation>41-60</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="33"/>
        <source>61-100</source>
        <translation>61-100</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="34"/>
        <source>101-170</source>
        <translation>101-170</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="35"/>
        <source>All Finishes</source>
        <translation>Alle Finishes</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="37"/>
        <source>D20 to D1 and Bull</source>
        <translation>D20 bis D1 und Bull</translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="38"/>
        <source>Favourite Doubles</source>
        <translation>Lieblingsdoppel</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/practice/aroundtheclock.cpp" line="91"/>
        <source>Around the clock in %n darts.</source>
        <translation>
            <numerusform>Rund um die Uhr in %n Dart.</numerusform>
            <numerusform>Rund um die Uhr in %n Darts.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/practice/aroundtheclock.cpp" line="93"/>
        <source>Shoot for %1.</source>
        <translation>Ziel: %1.</translation>
    </message>
    <message>
        <location filename="../src/practice/aroundtheclock.cpp" line="94"/>
        <source>Darts so far: %1.</source>
        <translation>Darts bisher: %1.</translation>
    </message>
    <message>
        <location filename="../src/practice/bobs27.cpp" line="67"/>
        <source>Out in round %1 of %2 with %3.</source>
        <translation>Ausgeschieden in Runde %1 von %2 mit %3.</translation>
    </message>
    <message>
        <location filename="../src/practice/bobs27.cpp" line="73"/>
        <source>All %1 rounds with %2.</source>
        <translation>Alle %1 Runden mit %2.</translation>
    </message>
    <message>
        <location filename="../src/practice/bobs27.cpp" line="74"/>
        <source>Round %1 of %2: shoot for %3.</source>
        <translation>Runde %1 von %2: Ziel %3.</translation>
    </message>
    <message>
        <location filename="../src/practice/bobs27.cpp" line="78"/>
        <source>Score: %1.</source>
        <translation>Punkte: %1.</translation>
    </message>
    <message>
        <location filename="../src/practice/checkoutpractice.cpp" line="205"/>
        <source>%1 of %2 finishes made.</source>
        <translation>%1 von %2 Finishes geschafft.</translation>
    </message>
    <message>
        <location filename="../src/practice/checkoutpractice.cpp" line="207"/>
        <source>Finish %1 of %2: %3 left.</source>
        <translation>Finish %1 von %2: Rest %3.</translation>
    </message>
    <message>
        <location filename="../src/practice/checkoutpractice.cpp" line="212"/>
        <source>Turn %1 of %2.</source>
        <translation>Aufnahme %1 von %2.</translation>
    </message>
    <message>
        <location filename="../src/practice/checkoutpractice.cpp" line="213"/>
        <source>Finishes made: %1.</source>
        <translation>Geschaffte Finishes: %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/practice/doublestraining.cpp" line="76"/>
        <source>Hits: %1 of %n darts.</source>
        <translation>
            <numerusform>Treffer: %1 von %n Dart.</numerusform>
            <numerusform>Treffer: %1 von %n Darts.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/practice/doublestraining.cpp" line="79"/>
        <source>All doubles thrown.</source>
        <translation>Alle Doppel geworfen.</translation>
    </message>
    <message>
        <location filename="../src/practice/doublestraining.cpp" line="80"/>
        <source>%1: set %2 of %3.</source>
        <translation>%1: Durchgang %2 von %3.</translation>
    </message>
    <message>
        <location filename="../src/practice/traininggame.cpp" line="61"/>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <location filename="../src/practice/traininggame.cpp" line="62"/>
        <source>Inner Bull</source>
        <translation>Inneres Bull</translation>
    </message>
    <message>
        <location filename="../src/practice/traininggame.cpp" line="68"/>
        <source>Double %1</source>
        <translation>Doppel %1</translation>
    </message>
    <message>
        <location filename="../src/practice/traininggame.cpp" line="70"/>
        <source>Triple %1</source>
        <translation>Triple %1</translation>
    </message>
</context>
<context>
    <name>TypedTurn</name>
    <message>
        <location filename="../src/match/typedturn.cpp" line="146"/>
        <source>Type the points the turn scored.</source>
        <translation>Geben Sie die Punkte der Aufnahme ein.</translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="149"/>
        <source>A turn scores 0 to 180 points.</source>
        <translation>Eine Aufnahme bringt 0 bis 180 Punkte.</translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="151"/>
        <source>Three darts cannot score %1.</source>
        <translation>Drei Darts können nicht %1 Punkte bringen.</translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="157"/>
        <source>Say whether the turn doubled in.</source>
        <translation>Geben Sie an, ob die Aufnahme mit einem Doppel eingestiegen ist.</translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="160"/>
        <source>A turn that did not double in counts nothing: type 0.</source>
        <translation>Eine Aufnahme ohne Double In zählt nichts: Geben Sie 0 ein.</translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="163"/>
        <source>Darts counted from a double cannot score %1.</source>
        <translation>Darts ab einem Doppel können nicht %1 Punkte bringen.</translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="169"/>
        <source>Say whether the last dart was a double.</source>
        <translation>Geben Sie an, ob der letzte Dart ein Doppel war.</translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="173"/>
        <source>Say how many darts the checkout took.</source>
        <translation>Geben Sie an, wie viele Darts das Checkout brauchte.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/match/typedturn.cpp" line="177"/>
        <source>%n dart(s) cannot check out %1.</source>
        <translation>
            <numerusform>%n Dart kann %1 nicht auschecken.</numerusform>
            <numerusform>%n Darts können %1 nicht auschecken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>X01Game</name>
    <message>
        <location filename="../src/match/x01game.cpp" line="70"/>
        <source>
%1: Throw your darts, mark the board, adjust if necessary, and click &quot;Ok&quot;</source>
        <translation>
%1: Werfen Sie Ihre Darts, markieren Sie sie auf der Scheibe, korrigieren Sie sie bei Bedarf und klicken Sie auf „Ok“</translation>
    </message>
    <message>
        <location filename="../src/match/x01game.cpp" line="189"/>
        <source>
%1: Throw your darts, type the points they scored, and click &quot;Ok&quot;</source>
        <translation>
%1: Werfen Sie Ihre Darts, geben Sie die erzielten Punkte ein und klicken Sie auf „Ok“</translation>
    </message>
    <message>
        <location filename="../src/match/x01game.cpp" line="212"/>
        <source>%1 didn&apos;t double in.</source>
        <translation>%1 hat kein Double In geschafft.</translation>
    </message>
    <message>
        <location filename="../src/match/x01game.cpp" line="216"/>
        <source>%1 doubled in!</source>
        <translation>%1 ist mit Double In eingestiegen!</translation>
    </message>
    <message>
        <location filename="../src/match/x01game.cpp" line="235"/>
        <source>%1 busted.</source>
        <translation>%1 hat sich überworfen.</translation>
    </message>
    <message>
        <location filename="../src/match/x01game.cpp" line="273"/>
        <source>%1
Winner!</source>
        <translation>%1
Gewonnen!</translation>
    </message>
</context>
<context>
    <name>X01Rules</name>
    <message numerus="yes">
        <location filename="../src/match/x01rules.cpp" line="91"/>
        <location filename="../src/match/x01rules.cpp" line="153"/>
        <source>%1 threw: %2 for %n points.</source>
        <translation>
            <numerusform>%1 warf: %2 für %n Punkt.</numerusform>
            <numerusform>%1 warf: %2 für %n Punkte.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="94"/>
        <source>Adjust darts if necessary and click &quot;Ok&quot; to continue.</source>
        <translation>Korrigieren Sie die Darts bei Bedarf und klicken Sie zum Fortfahren auf „Ok“.</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="96"/>
        <source>Recommend %1 next.</source>
        <translation>Als Nächstes empfohlen: %1.</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="98"/>
        <source>Game over?</source>
        <translation>Spiel vorbei?</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="100"/>
        <source>No recommendations.</source>
        <translation>Keine Empfehlungen.</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="109"/>
        <source>Best Out: %1</source>
        <translation>Bester Weg: %1</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="111"/>
        <source>Recommend T20 next.</source>
        <translation>Als Nächstes empfohlen: T20.</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="113"/>
        <source>You have not yet doubled in.</source>
        <translation>Sie sind noch nicht mit Double In eingestiegen.</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="120"/>
        <source>Too bad...</source>
        <translation>Schade...</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="120"/>
        <source>Nuts!</source>
        <translation>Mist!</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="121"/>
        <source>Doh!</source>
        <translation>Oh nein!</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="121"/>
        <location filename="../src/match/x01rules.cpp" line="139"/>
        <source>Oh well...</source>
        <translation>Na ja...</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="122"/>
        <source>Ha-ha!</source>
        <translation>Ha-ha!</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="129"/>
        <source>Hooray!</source>
        <translation>Hurra!</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="129"/>
        <source>Great!</source>
        <translation>Super!</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="130"/>
        <source>Faaan-tastic!</source>
        <translation>Fan-tas-tisch!</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="131"/>
        <source>Game on!</source>
        <translation>Weiter geht’s!</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="131"/>
        <source>Yes!</source>
        <translation>Ja!</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="138"/>
        <source>Too bad</source>
        <translation>Schade</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="138"/>
        <source>Rats!</source>
        <translation>Verflixt!</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="139"/>
        <source>NOOO!!!</source>
        <translation>NEEEIN!!!</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="140"/>
        <source>Ugh.</source>
        <translation>Uff.</translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="147"/>
        <source>%1 threw no dart this turn.</source>
        <translation>%1 warf in dieser Aufnahme keinen Dart.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/match/x01rules.cpp" line="152"/>
        <source>%1 threw: %2 for %n points. (dart(s) withheld)</source>
        <translation>
            <numerusform>%1 warf: %2 für %n Punkt. (Dart(s) zurückgehalten)</numerusform>
            <numerusform>%1 warf: %2 für %n Punkte. (Dart(s) zurückgehalten)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>X01Statistics</name>
    <message>
        <location filename="../src/base/legstatistics.cpp" line="68"/>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location filename="../src/base/legstatistics.cpp" line="70"/>
        <source>%1 / %2 (%3%)</source>
        <translation>%1 / %2 (%3 %)</translation>
    </message>
</context>
<context>
    <name>tavlo::AboutDialog</name>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="34"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="49"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="67"/>
        <source>Tavlo! turns the darts you throw at your own board into accuracy figures: mark where each dart landed, and Tavlo! scores it, records it and shows how your aim improves. Practise on chosen targets, play Cricket, 301 or 501, and review every dart you have recorded.</source>
        <translation>Tavlo! macht aus den Darts, die Sie auf Ihre eigene Scheibe werfen, Zahlen zu Ihrer Genauigkeit: Markieren Sie, wo jeder Dart gelandet ist, und Tavlo! zählt ihn, zeichnet ihn auf und zeigt, wie sich Ihr Zielen verbessert. Trainieren Sie auf gewählte Ziele, spielen Sie Cricket, 301 oder 501, und werten Sie jeden aufgezeichneten Dart aus.</translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="73"/>
        <source>Copyright © Quorvane. All rights reserved.</source>
        <translation>Copyright © Quorvane. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="76"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="80"/>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.h" line="40"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>tavlo::AlertBox</name>
    <message>
        <location filename="../src/app/alertbox.cpp" line="37"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tavlo::Application</name>
    <message>
        <location filename="../src/app/application.cpp" line="211"/>
        <source>Bringing the statistics up to date for this version of Tavlo!...</source>
        <translation>Die Statistik wird für diese Version von Tavlo! aktualisiert...</translation>
    </message>
</context>
<context>
    <name>tavlo::BoardInteraction</name>
    <message>
        <location filename="../src/board/boardinteraction.cpp" line="127"/>
        <source>Dart %1: %2</source>
        <translation>Dart %1: %2</translation>
    </message>
    <message>
        <location filename="../src/board/boardinteraction.cpp" line="133"/>
        <source>Target: %1</source>
        <translation>Ziel: %1</translation>
    </message>
</context>
<context>
    <name>tavlo::BoardPicture</name>
    <message>
        <location filename="../src/board/boardpicture.cpp" line="80"/>
        <source>Dartboard</source>
        <translation>Dartscheibe</translation>
    </message>
    <message>
        <location filename="../src/board/boardpicture.cpp" line="94"/>
        <source>Network Connection Active</source>
        <translation>Netzwerkverbindung aktiv</translation>
    </message>
    <message>
        <location filename="../src/board/boardpicture.cpp" line="107"/>
        <source>This Round</source>
        <translation>Diese Runde</translation>
    </message>
    <message>
        <location filename="../src/board/boardpicture.cpp" line="109"/>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>tavlo::Caller</name>
    <message>
        <location filename="../src/sound/caller.cpp" line="42"/>
        <source>No speech engine is installed.</source>
        <translation>Es ist kein Sprachprogramm installiert.</translation>
    </message>
    <message>
        <location filename="../src/sound/caller.cpp" line="119"/>
        <source>The speech engine failed.</source>
        <translation>Das Sprachprogramm ist ausgefallen.</translation>
    </message>
</context>
<context>
    <name>tavlo::CallerVoice</name>
    <message>
        <location filename="../src/app/callervoice.cpp" line="216"/>
        <source>Call &amp;Scores</source>
        <translation>&amp;Punkte ansagen</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="224"/>
        <source>Caller &amp;Voice...</source>
        <translation>S&amp;timme des Ansagers...</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="232"/>
        <source>Sound E&amp;ffects</source>
        <translation>Soun&amp;deffekte</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="260"/>
        <source>(Caller off: %1)</source>
        <translation>(Ansager aus: %1)</translation>
    </message>
</context>
<context>
    <name>tavlo::CallerVoiceDialog</name>
    <message>
        <location filename="../src/app/callervoice.cpp" line="26"/>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="38"/>
        <source>Caller Voice</source>
        <translation>Stimme des Ansagers</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="77"/>
        <source>&amp;Engine:</source>
        <translation>&amp;Programm:</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="78"/>
        <source>&amp;Voice:</source>
        <translation>St&amp;imme:</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="79"/>
        <source>&amp;Rate:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="80"/>
        <source>V&amp;olume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="83"/>
        <source>&amp;Say a Score</source>
        <translation>Punkte &amp;vorsprechen</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="134"/>
        <source>The caller says each turn&apos;s score in &apos;01 games and the marks in cricket.</source>
        <translation>Der Ansager sagt in &apos;01-Spielen die Punkte jeder Aufnahme und in Cricket die Treffer.</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="136"/>
        <source>The caller is off: tick Options &gt; Call Scores to hear it.</source>
        <translation>Der Ansager ist aus: Setzen Sie ein Häkchen bei Optionen &gt; Punkte ansagen, um ihn zu hören.</translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="137"/>
        <source>The caller is off: %1</source>
        <translation>Der Ansager ist aus: %1</translation>
    </message>
</context>
<context>
    <name>tavlo::CoachCheckouts</name>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="43"/>
        <source>Checkouts for Your Darts</source>
        <translation>Checkouts für Ihre Darts</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>Left</source>
        <translation>Rest</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>Chart route</source>
        <translation>Weg des Schemas</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>Your aim</source>
        <translation>Ihr Ziel</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>Finish now</source>
        <translation>Jetzt beenden</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>With chart</source>
        <translation>Mit Schema</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>Turns</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="70"/>
        <source>The score left at the start of a turn</source>
        <translation>Der Rest zu Beginn einer Aufnahme</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="71"/>
        <source>The route of the checkout chart</source>
        <translation>Der Weg des Checkout-Schemas</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="72"/>
        <source>Where your first dart should go, for your darts</source>
        <translation>Wohin Ihr erster Dart gehen sollte, für Ihre Darts</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="73"/>
        <source>Your chance to finish in this turn with the advice</source>
        <translation>Ihre Chance, in dieser Aufnahme mit der Empfehlung zu beenden</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="75"/>
        <source>Your chance to finish in this turn keeping to the chart&apos;s route</source>
        <translation>Ihre Chance, in dieser Aufnahme auf dem Weg des Schemas zu beenden</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="76"/>
        <source>The turns you take on average to finish from here</source>
        <translation>Die Aufnahmen, die Sie von hier im Schnitt bis zum Beenden brauchen</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="86"/>
        <source>Finish now: your chance to finish in this turn with the advice; with chart: keeping to the chart&apos;s route. Turns: the turns you take on average from there. Bold: where the advice leaves the chart.</source>
        <translation>Jetzt beenden: Ihre Chance, in dieser Aufnahme mit der Empfehlung zu beenden; mit Schema: auf dem Weg des Schemas. Aufnahmen: die Aufnahmen, die Sie von dort im Schnitt brauchen. Fett: wo die Empfehlung vom Schema abweicht.</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="107"/>
        <source>Working out your checkouts...</source>
        <translation>Ihre Checkouts werden berechnet...</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="119"/>
        <source>The checkout advice needs 1 more dart.</source>
        <translation>Die Checkout-Empfehlung braucht noch 1 Dart.</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="120"/>
        <source>The checkout advice needs %1 more darts.</source>
        <translation>Die Checkout-Empfehlung braucht noch %1 Darts.</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="135"/>
        <source>Your won leg of 501 took %1 darts.</source>
        <translation>Ihr gewonnenes Leg 501 brauchte %1 Darts.</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="136"/>
        <source>Your %1 won legs of 501 took %2 darts on average.</source>
        <translation>Ihre %1 gewonnenen Legs 501 brauchten im Schnitt %2 Darts.</translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="140"/>
        <source>You have not won a leg of 501 yet.</source>
        <translation>Sie haben noch kein Leg 501 gewonnen.</translation>
    </message>
</context>
<context>
    <name>tavlo::CoachPanel</name>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="26"/>
        <source>%1 per 3 darts</source>
        <translation>%1 pro 3 Darts</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="63"/>
        <source>Where to aim with the spread you have, from every dart you recorded.</source>
        <translation>Wohin Sie mit Ihrer Streuung zielen sollten, aus allen Darts, die Sie aufgezeichnet haben.</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="78"/>
        <source>Where to Aim</source>
        <translation>Wohin zielen</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="85"/>
        <source>Best aim:</source>
        <translation>Bestes Ziel:</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="87"/>
        <source>Expected:</source>
        <translation>Erwartet:</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="89"/>
        <source>At treble 20:</source>
        <translation>Auf Triple 20:</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="95"/>
        <source>per 3 darts</source>
        <translation>pro 3 Darts</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="103"/>
        <source>Your Drift</source>
        <translation>Ihre Drift</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="113"/>
        <source>Spread:</source>
        <translation>Streuung:</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="115"/>
        <source>Wild darts:</source>
        <translation>Ausreißer:</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="121"/>
        <source>The marked point scores most. Aimed there, half your darts land inside the inner ellipse and 19 in 20 inside the outer one.</source>
        <translation>Der markierte Punkt bringt die meisten Punkte. Zielen Sie dorthin, landet die Hälfte Ihrer Darts in der inneren Ellipse und 19 von 20 in der äußeren.</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="127"/>
        <source>Checkouts...</source>
        <translation>Checkouts...</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="165"/>
        <source>The coach needs 1 more dart.</source>
        <translation>Der Trainer braucht noch 1 Dart.</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="165"/>
        <source>The coach needs %1 more darts.</source>
        <translation>Der Trainer braucht noch %1 Darts.</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="173"/>
        <source>Reading your darts...</source>
        <translation>Ihre Darts werden gelesen...</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="189"/>
        <source>Nowhere scores</source>
        <translation>Nirgends gibt es Punkte</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="195"/>
        <source>%1 by %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="198"/>
        <source>From 1 dart.</source>
        <translation>Aus 1 Dart.</translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="198"/>
        <source>From %1 darts.</source>
        <translation>Aus %1 Darts.</translation>
    </message>
    <message>
        <location filename="../src/review/reviewmode.cpp" line="134"/>
        <source>%1: %2 per 3 darts</source>
        <translation>%1: %2 pro 3 Darts</translation>
    </message>
</context>
<context>
    <name>tavlo::DoublesWindow</name>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="26"/>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="26"/>
        <source>D%1</source>
        <translation>D%1</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="103"/>
        <source>Doubles</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="109"/>
        <source>Arrows: mean offset of the darts, drawn %1 times as long.</source>
        <translation>Pfeile: mittlere Abweichung der Darts, %1-fach verlängert.</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Double</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Darts</source>
        <translation>Darts</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Beside</source>
        <translation>Daneben</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Mean offset</source>
        <translation>Mittl. Abweichung</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="117"/>
        <source>Inside, Outside and Beside: the shares of the misses that landed inside the double ring, beyond it, and in the neighbouring numbers.</source>
        <translation>Innen, Außen und Daneben: die Anteile der Fehlwürfe, die innerhalb des Doppelrings, jenseits davon und in den Nachbarzahlen gelandet sind.</translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="140"/>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
</context>
<context>
    <name>tavlo::HelpWindow</name>
    <message>
        <location filename="../src/app/helpwindow.cpp" line="24"/>
        <source>Tavlo! Help</source>
        <translation>Tavlo!-Hilfe</translation>
    </message>
    <message>
        <location filename="../src/app/helpwindow.cpp" line="44"/>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be found. Reinstall Tavlo! to restore it.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden. Installieren Sie Tavlo! neu, um sie wiederherzustellen.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tavlo::MainWindow</name>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="138"/>
        <source>Deleting statistics...</source>
        <translation>Statistik wird gelöscht...</translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="211"/>
        <source>Click &quot;Go&quot; to begin</source>
        <translation>Zum Start auf „Los“ klicken</translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="322"/>
        <source>Take back the last turn confirmed at this board.</source>
        <translation>Die letzte an dieser Scheibe bestätigte Aufnahme zurücknehmen.</translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="326"/>
        <source>Confirm again the turns just taken back.</source>
        <translation>Die eben zurückgenommenen Aufnahmen erneut bestätigen.</translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="396"/>
        <source>Delete All Statistics?</source>
        <translation>Gesamte Statistik löschen?</translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="397"/>
        <source>This action will permanently delete all the statistics collected
for %1 and cannot be undone.  Are you sure you want to do this?</source>
        <translation>Dadurch wird die gesamte für %1 gesammelte Statistik
endgültig gelöscht; das kann nicht rückgängig gemacht werden.  Wollen Sie das wirklich?</translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="417"/>
        <source>All statistics deleted for %1</source>
        <translation>Gesamte Statistik für %1 gelöscht</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="24"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="27"/>
        <source>&amp;Export Darts...</source>
        <translation>Darts &amp;exportieren...</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="29"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="34"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="37"/>
        <source>&amp;Undo Turn</source>
        <translation>Aufnahme &amp;rückgängig</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="41"/>
        <source>&amp;Redo Turn</source>
        <translation>Aufnahme &amp;wiederholen</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="51"/>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="53"/>
        <source>&amp;Practice Mode</source>
        <translation>&amp;Trainingsmodus</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="54"/>
        <source>&amp;Review Mode</source>
        <translation>&amp;Auswertungsmodus</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="55"/>
        <source>P&amp;lay Mode</source>
        <translation>&amp;Spielmodus</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="68"/>
        <source>Pro&amp;gress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="69"/>
        <source>Match &amp;Summary...</source>
        <translation>Match-&amp;Zusammenfassung...</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="74"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="77"/>
        <source>&amp;Change Player...</source>
        <translation>Spieler &amp;wechseln...</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="78"/>
        <source>&amp;Add/Edit Players...</source>
        <translation>Spieler hinzufügen/&amp;bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="81"/>
        <source>Use &amp;Inches</source>
        <translation>&amp;Zoll verwenden</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="83"/>
        <source>Use C&amp;entimeters</source>
        <translation>Z&amp;entimeter verwenden</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="94"/>
        <source>&amp;Reset Stats</source>
        <translation>Statistik zu&amp;rücksetzen</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="99"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="102"/>
        <source>Tavlo! &amp;Help</source>
        <translation>Tavlo!-&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="104"/>
        <source>&amp;About Tavlo!</source>
        <translation>&amp;Über Tavlo!</translation>
    </message>
</context>
<context>
    <name>tavlo::MatchFlow</name>
    <message>
        <location filename="../src/match/matchflow.cpp" line="257"/>
        <source>Quit Game?</source>
        <translation>Spiel beenden?</translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.cpp" line="257"/>
        <source>Quit game in progress?</source>
        <translation>Laufendes Spiel beenden?</translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.cpp" line="258"/>
        <source>Abandon Match?</source>
        <translation>Match abbrechen?</translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.cpp" line="258"/>
        <source>Abandon the match in progress?</source>
        <translation>Laufendes Match abbrechen?</translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.cpp" line="315"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="104"/>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="105"/>
        <source>Confirm Dart</source>
        <translation>Dart bestätigen</translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="106"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="107"/>
        <source>Play Again</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="108"/>
        <source>Next Leg</source>
        <translation>Nächstes Leg</translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="195"/>
        <source>Undo is not available in network games: the other board cannot be told.</source>
        <translation>Rückgängig ist in Netzwerkspielen nicht möglich: Die andere Scheibe kann es nicht erfahren.</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowopponent.cpp" line="38"/>
        <source>
Waiting for %1&apos;s cork dart...</source>
        <translation>
Warten auf den Ausbull-Dart von %1...</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowopponent.cpp" line="87"/>
        <source>
Waiting for %1 to click &quot;Ok&quot;...</source>
        <translation>
Warten, bis %1 auf „Ok“ klickt...</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowopponent.cpp" line="101"/>
        <source>
Waiting for %1&apos;s darts...</source>
        <translation>
Warten auf die Darts von %1...</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowopponent.cpp" line="152"/>
        <source>
%1

(Click &quot;Ok&quot; to continue)</source>
        <translation>
%1

(Klicken Sie zum Fortfahren auf „Ok“)</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="93"/>
        <source>
Stand By...

Waiting for %1 to consent.</source>
        <translation>
Bitte warten...

Warten auf die Zustimmung von %1.</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="158"/>
        <source>
%1 wants to play again.

Click &quot;Play Again&quot; to consent.</source>
        <translation>
%1 möchte noch einmal spielen.

Klicken Sie zum Zustimmen auf „Noch einmal“.</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="165"/>
        <source>
%1 quit the game abruptly.

Set up another game, or use chat to sync up.</source>
        <translation>
%1 hat das Spiel plötzlich beendet.

Richten Sie ein neues Spiel ein, oder stimmen Sie sich im Chat ab.</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="166"/>
        <source>
%1 quit the game abruptly.

Click &quot;OK&quot; and stand by...
(you may use chat)</source>
        <translation>
%1 hat das Spiel plötzlich beendet.

Klicken Sie auf „OK“ und warten Sie...
(Sie können den Chat verwenden)</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="171"/>
        <source>%1 quit!</source>
        <translation>%1 hat das Spiel beendet!</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="179"/>
        <source>%1 disconnected.  Click &quot;Quit Game&quot;.</source>
        <translation>Die Verbindung zu %1 ist getrennt.  Klicken Sie auf „Spiel beenden“.</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="180"/>
        <source>Nothing has come from %1 for a long time: the connection was closed.  Click &quot;Quit Game&quot;.</source>
        <translation>Von %1 kam lange nichts mehr: Die Verbindung wurde geschlossen.  Klicken Sie auf „Spiel beenden“.</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="31"/>
        <source>Leg average</source>
        <translation>Leg-Schnitt</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="31"/>
        <source>Leg marks per round</source>
        <translation>Leg-Treffer pro Runde</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="33"/>
        <source>Match average</source>
        <translation>Match-Schnitt</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="33"/>
        <source>Match marks per round</source>
        <translation>Match-Treffer pro Runde</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="60"/>
        <source>%1 won!</source>
        <translation>%1 hat gewonnen!</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="60"/>
        <source>%1 won the match!</source>
        <translation>%1 hat das Match gewonnen!</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="61"/>
        <source>Good Game!</source>
        <translation>Gutes Spiel!</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="78"/>
        <source>
%1 won leg %2.

%3

Click &quot;Next Leg&quot; or press Enter to throw the next one.</source>
        <translation>
%1 hat Leg %2 gewonnen.

%3

Klicken Sie auf „Nächstes Leg“ oder drücken Sie die Eingabetaste, um das nächste zu werfen.</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="92"/>
        <source>The result of this game could not be stored.

Try again?</source>
        <translation>Das Ergebnis dieses Spiels konnte nicht gespeichert werden.

Erneut versuchen?</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="110"/>
        <source>The figures of this leg could not be stored.

Try again?</source>
        <translation>Die Zahlen dieses Legs konnten nicht gespeichert werden.

Erneut versuchen?</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="124"/>
        <source>The result of this match could not be stored.

Try again?</source>
        <translation>Das Ergebnis dieses Matches konnte nicht gespeichert werden.

Erneut versuchen?</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="129"/>
        <source>
%1 won that one.

Click &quot;Play Again&quot; to play the same game, or &quot;Quit Game&quot; to change options.</source>
        <translation>
%1 hat dieses gewonnen.

Klicken Sie auf „Noch einmal“, um dasselbe Spiel zu spielen, oder auf „Spiel beenden“, um die Optionen zu ändern.</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="133"/>
        <source>
%1 won the match, %2.

Click &quot;Play Again&quot; to play the same match, or &quot;Quit Game&quot; to change options.</source>
        <translation>
%1 hat das Match gewonnen, %2.

Klicken Sie auf „Noch einmal“, um dasselbe Match zu spielen, oder auf „Spiel beenden“, um die Optionen zu ändern.</translation>
    </message>
    <message>
        <location filename="../src/match/matchflowtyped.cpp" line="45"/>
        <source>
%1 typed %2 points.</source>
        <translation>
%1 hat %2 Punkte eingegeben.</translation>
    </message>
</context>
<context>
    <name>tavlo::MatchSummary</name>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="139"/>
        <source>%1 against %2, %3, %4: %5</source>
        <translation>%1 gegen %2, %3, %4: %5</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="142"/>
        <source>Figures of the match</source>
        <translation>Zahlen des Matches</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="145"/>
        <source>Legs of the match</source>
        <translation>Legs des Matches</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="152"/>
        <source>The legs of a game kept before matches were recorded are not known.</source>
        <translation>Die Legs eines Spiels, das gespeichert wurde, bevor Matches aufgezeichnet wurden, sind nicht bekannt.</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="153"/>
        <source>Legs</source>
        <translation>Legs</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="186"/>
        <source>Three-dart average</source>
        <translation>Drei-Dart-Schnitt</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="192"/>
        <source>First-nine average</source>
        <translation>First-Nine-Schnitt</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="196"/>
        <source>Checkouts</source>
        <translation>Checkouts</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="197"/>
        <source>60+</source>
        <translation>60+</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="198"/>
        <source>100+</source>
        <translation>100+</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="199"/>
        <source>140+</source>
        <translation>140+</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="200"/>
        <source>180s</source>
        <translation>180er</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="201"/>
        <source>Highest turn</source>
        <translation>Höchste Aufnahme</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="202"/>
        <source>Highest checkout</source>
        <translation>Höchstes Checkout</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="204"/>
        <source>Best leg</source>
        <translation>Bestes Leg</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="209"/>
        <source>Darts per leg won</source>
        <translation>Darts pro gewonnenem Leg</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="214"/>
        <source>Marks per round</source>
        <translation>Treffer pro Runde</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="219"/>
        <source>Rounds of 5+ marks</source>
        <translation>Runden mit 5+ Treffern</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="246"/>
        <source>darts</source>
        <translation>Darts</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="246"/>
        <source>rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="247"/>
        <source>average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="247"/>
        <source>marks per round</source>
        <translation>Treffer pro Runde</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="249"/>
        <source>Leg</source>
        <translation>Leg</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="249"/>
        <source>Threw first</source>
        <translation>Anwurf</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="249"/>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="250"/>
        <location filename="../src/progress/matchsummary.cpp" line="251"/>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="257"/>
        <source>Set %1, leg %2</source>
        <translation>Satz %1, Leg %2</translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="257"/>
        <source>Leg %1</source>
        <translation>Leg %1</translation>
    </message>
</context>
<context>
    <name>tavlo::ModeSwitch</name>
    <message>
        <location filename="../src/app/modeswitch.cpp" line="74"/>
        <source>Click &quot;Go&quot; to begin</source>
        <translation>Zum Start auf „Los“ klicken</translation>
    </message>
</context>
<context>
    <name>tavlo::NetworkPlay</name>
    <message>
        <location filename="../src/app/networkplay.cpp" line="37"/>
        <source>Close &amp;Net Connection</source>
        <translation>&amp;Netzverbindung schließen</translation>
    </message>
    <message>
        <location filename="../src/app/networkplay.cpp" line="40"/>
        <source>Show C&amp;hat Window</source>
        <translation>C&amp;hatfenster anzeigen</translation>
    </message>
</context>
<context>
    <name>tavlo::NewUserDialog</name>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="112"/>
        <source>New Player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="115"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="117"/>
        <source>Please enter your name name below and click &quot;OK&quot;.  You will not need to do this again.</source>
        <translation>Bitte geben Sie unten Ihren Namen ein und klicken Sie auf „OK“. Das ist nur dieses eine Mal nötig.</translation>
    </message>
</context>
<context>
    <name>tavlo::OpponentNameDialog</name>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="62"/>
        <source>Human Opponent</source>
        <translation>Menschlicher Gegner</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="70"/>
        <source>Enter opponent&apos;s name:</source>
        <translation>Name des Gegners:</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="98"/>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="99"/>
        <source>Network Play</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="117"/>
        <source>Client/Server</source>
        <translation>Client/Server</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="118"/>
        <source>Be Client (&quot;call&quot;)</source>
        <translation>Client sein („anrufen“)</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="119"/>
        <source>Be Server (&quot;answer&quot;)</source>
        <translation>Server sein („annehmen“)</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="131"/>
        <source>Client Settings</source>
        <translation>Client-Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="134"/>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="135"/>
        <location filename="../src/net/opponentdialog.cpp" line="148"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="146"/>
        <source>Server Settings</source>
        <translation>Server-Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="157"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="159"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavlo::PlayAdvice</name>
    <message>
        <location filename="../src/app/playadvice.cpp" line="50"/>
        <source>For your darts: aim %1 (finish now %2, chart route %3)</source>
        <translation>Für Ihre Darts: auf %1 zielen (jetzt beenden %2, mit Schema %3)</translation>
    </message>
</context>
<context>
    <name>tavlo::PlayPanel</name>
    <message>
        <location filename="../src/match/playpanel.cpp" line="50"/>
        <source>
Hey, %1!
Throw a game of darts!

Select your options above, and click &quot;Start Game&quot;.</source>
        <translation>
Hallo, %1!
Werfen Sie eine Partie Darts!

Wählen Sie oben Ihre Optionen und klicken Sie auf „Spiel starten“.</translation>
    </message>
    <message>
        <location filename="../src/match/playpanel.cpp" line="94"/>
        <location filename="../src/match/playpanel.cpp" line="318"/>
        <source>%1 Score</source>
        <translation>Punktestand %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/match/playpanel.cpp" line="117"/>
        <source>%n more samples needed.</source>
        <translation>
            <numerusform>Noch %n Stichprobe nötig.</numerusform>
            <numerusform>Noch %n Stichproben nötig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/match/playpanel.cpp" line="181"/>
        <source>%n marks</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="72"/>
        <source>Play Mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="113"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="116"/>
        <source>Cricket</source>
        <translation>Cricket</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="128"/>
        <source>Cricket Options</source>
        <translation>Cricket-Optionen</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="132"/>
        <source>Simple</source>
        <translation>Vereinfacht</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="133"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="140"/>
        <location filename="../src/match/playpanelbuild.cpp" line="158"/>
        <source>Keep Target Stats</source>
        <translation>Zielstatistik führen</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="150"/>
        <source>&apos;01 Options</source>
        <translation>&apos;01-Optionen</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="153"/>
        <source>Double In</source>
        <translation>Double In</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="154"/>
        <source>Double Out</source>
        <translation>Double Out</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="163"/>
        <source>Type Your Score</source>
        <translation>Eigene Punkte eintippen</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="164"/>
        <source>Type Opponent&apos;s Score</source>
        <translation>Gegnerpunkte eintippen</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="176"/>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="184"/>
        <source>Sets: first to</source>
        <translation>Sätze: Sieg bei</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="190"/>
        <source>First to</source>
        <translation>Sieg bei</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="191"/>
        <source>legs</source>
        <translation>Legs</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="192"/>
        <source>sets</source>
        <translation>Sätzen</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="196"/>
        <source>First to how many legs</source>
        <translation>Sieg bei wie vielen Legs</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="197"/>
        <source>First to how many sets</source>
        <translation>Sieg bei wie vielen Sätzen</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="252"/>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="255"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="256"/>
        <source>Human/Network</source>
        <translation>Mensch/Netzwerk</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="268"/>
        <source>Skill</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="274"/>
        <source>B-Player</source>
        <translation>B-Spieler</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="274"/>
        <source>A-Player</source>
        <translation>A-Spieler</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="275"/>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="275"/>
        <source>&quot;You&quot;</source>
        <translation>„Wie Sie“</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="295"/>
        <source>Not enough samples</source>
        <translation>Zu wenige Stichproben</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="303"/>
        <location filename="../src/match/playpanelbuild.cpp" line="311"/>
        <source>Mood Factor</source>
        <translation>Tagesform</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="322"/>
        <source>Cricket Score</source>
        <translation>Punktestand Cricket</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="335"/>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="351"/>
        <source>Total Pts:</source>
        <translation>Punkte gesamt:</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="365"/>
        <source>301 Score</source>
        <translation>Punktestand 301</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="416"/>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="418"/>
        <source>Quit Game</source>
        <translation>Spiel beenden</translation>
    </message>
</context>
<context>
    <name>tavlo::PracticePanel</name>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="48"/>
        <source>Practice Mode</source>
        <translation>Trainingsmodus</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="54"/>
        <source>Click &quot;Go&quot; To Begin</source>
        <translation>Zum Start auf „Los“ klicken</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="101"/>
        <source>Training Game</source>
        <translation>Trainingsspiel</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="117"/>
        <source>Quit Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="135"/>
        <source>Set Results</source>
        <translation>Ergebnis der Serie</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="141"/>
        <source>Dart %1</source>
        <translation>Dart %1</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="148"/>
        <source>Radial dist:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="149"/>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="150"/>
        <location filename="../src/practice/practicepanel.cpp" line="236"/>
        <source>Score:</source>
        <translation>Feld:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="162"/>
        <source>3-Dart avg. dist:</source>
        <translation>Ø Abstand 3 Darts:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="163"/>
        <source>Geom. Avg. dist:</source>
        <translation>Abstand der Mitte:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="164"/>
        <source>Grouping dist:</source>
        <translation>Gruppierung:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="176"/>
        <source>Running Totals</source>
        <translation>Gesamtwerte</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="186"/>
        <source>Pct. all targets hit:</source>
        <translation>% alle Ziele getroffen:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="187"/>
        <source>Pct. &quot;Anys&quot; hit:</source>
        <translation>% „Beliebig“ getroffen:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="188"/>
        <source>Pct. doubles hit:</source>
        <translation>% Doppel getroffen:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="189"/>
        <source>Pct. triples hit:</source>
        <translation>% Triple getroffen:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="190"/>
        <source>Pct. this target hit:</source>
        <translation>% dieses Ziel getroffen:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="191"/>
        <source>Avg. dist. to any target:</source>
        <translation>Ø Abstand, alle Ziele:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="192"/>
        <source>Avg. dist. to this target:</source>
        <translation>Ø Abstand, dieses Ziel:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="206"/>
        <location filename="../src/practice/practicepanel.cpp" line="300"/>
        <source>Select Target or use &quot;Random&quot;</source>
        <translation>Ziel wählen oder „Zufall“</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="214"/>
        <location filename="../src/practice/practicepanel.cpp" line="225"/>
        <source>-- Random --</source>
        <translation>-- Zufall --</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="215"/>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="216"/>
        <source>Double</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="217"/>
        <source>Triple</source>
        <translation>Triple</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="226"/>
        <source>-- Count Down  --</source>
        <translation>-- Abwärts --</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="227"/>
        <source>-- Count Up --</source>
        <translation>-- Aufwärts --</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="228"/>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="233"/>
        <source>Ring:</source>
        <translation>Ring:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="239"/>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="248"/>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="252"/>
        <source>Game:</source>
        <translation>Spiel:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="258"/>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="300"/>
        <source>Select Training Game</source>
        <translation>Trainingsspiel wählen</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="328"/>
        <source>Route: %1</source>
        <translation>Weg: %1</translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="402"/>
        <source>Hey, %1!</source>
        <translation>Hallo, %1!</translation>
    </message>
</context>
<context>
    <name>tavlo::ProgressWindow</name>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="101"/>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="110"/>
        <source>All areas</source>
        <translation>Alle Bereiche</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="131"/>
        <source>Training game:</source>
        <translation>Trainingsspiel:</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="135"/>
        <source>Training game</source>
        <translation>Trainingsspiel</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="153"/>
        <source>Practice area:</source>
        <translation>Trainingsbereich:</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="157"/>
        <source>Practice area</source>
        <translation>Trainingsbereich</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="169"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="169"/>
        <source>in</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="174"/>
        <source>Practice Hits</source>
        <translation>Trainingstreffer</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="174"/>
        <source>Hits (% of darts)</source>
        <translation>Treffer (% der Darts)</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="175"/>
        <source>Practice Distance</source>
        <translation>Trainingsabstand</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="175"/>
        <source>Average distance to the target (%1)</source>
        <translation>Mittlerer Abstand zum Ziel (%1)</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="176"/>
        <source>&apos;01 Average</source>
        <translation>&apos;01-Schnitt</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="176"/>
        <source>Three-dart average (points)</source>
        <translation>Drei-Dart-Schnitt (Punkte)</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="177"/>
        <source>&apos;01 Games Won</source>
        <translation>&apos;01 gewonnene Spiele</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="177"/>
        <source>Games won (%)</source>
        <translation>Gewonnene Spiele (%)</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="178"/>
        <source>Cricket Marks</source>
        <translation>Cricket-Treffer</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="178"/>
        <source>Marks per round of three darts</source>
        <translation>Treffer pro Runde mit drei Darts</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="179"/>
        <source>&apos;01 First Nine</source>
        <translation>&apos;01 First Nine</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="179"/>
        <source>First-nine average (points)</source>
        <translation>First-Nine-Schnitt (Punkte)</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="180"/>
        <source>&apos;01 Checkouts</source>
        <translation>&apos;01 Checkouts</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="180"/>
        <source>Checkouts (% of darts at a double)</source>
        <translation>Checkouts (% der Darts auf ein Doppel)</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="185"/>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="231"/>
        <source>Matches and games, newest first</source>
        <translation>Matches und Spiele, die neuesten zuerst</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="250"/>
        <source>Cricket, First to 7 sets of 11 legs</source>
        <translation>Cricket, Sieg bei 7 Sätzen zu je 11 Legs</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="251"/>
        <source>Abandoned, Legs 10-10</source>
        <translation>Abgebrochen, Legs 10-10</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="263"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="276"/>
        <source>Matches</source>
        <translation>Matches</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="288"/>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="323"/>
        <location filename="../src/progress/progresswindow.cpp" line="369"/>
        <source>Reading your darts...</source>
        <translation>Ihre Darts werden gelesen...</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="446"/>
        <source>Each game</source>
        <translation>Jedes Spiel</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="446"/>
        <source>Each week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="452"/>
        <source>Moving average over four weeks</source>
        <translation>Gleitender Schnitt über vier Wochen</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="466"/>
        <source>Date of the game</source>
        <translation>Datum des Spiels</translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="466"/>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
</context>
<context>
    <name>tavlo::QtSpeech</name>
    <message>
        <location filename="../src/sound/qtspeech.cpp" line="50"/>
        <source>No speech engine is installed.</source>
        <translation>Es ist keine Sprachausgabe installiert.</translation>
    </message>
    <message>
        <location filename="../src/sound/qtspeech.cpp" line="56"/>
        <source>There is no audio output.</source>
        <translation>Es gibt keine Audioausgabe.</translation>
    </message>
    <message>
        <location filename="../src/sound/qtspeech.cpp" line="61"/>
        <source>The speech engine &quot;%1&quot; could not be started.</source>
        <translation>Die Sprachausgabe „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../src/sound/qtspeech.cpp" line="132"/>
        <source>The speech engine failed.</source>
        <translation>Die Sprachausgabe ist ausgefallen.</translation>
    </message>
</context>
<context>
    <name>tavlo::ReviewBoard</name>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="11"/>
        <source>25/Bull</source>
        <translation>25/Bull</translation>
    </message>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="14"/>
        <source>Single/Any %1</source>
        <translation>Einfach/Beliebig %1</translation>
    </message>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="16"/>
        <source>Double %1</source>
        <translation>Doppel %1</translation>
    </message>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="18"/>
        <source>Triple %1</source>
        <translation>Triple %1</translation>
    </message>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="36"/>
        <source>%1 -- %2 darts.</source>
        <translation>%1 -- %2 Darts.</translation>
    </message>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="36"/>
        <source>%1 -- %2 dart.</source>
        <translation>%1 -- %2 Dart.</translation>
    </message>
</context>
<context>
    <name>tavlo::ReviewMode</name>
    <message>
        <location filename="../src/review/reviewmode.cpp" line="215"/>
        <source>Reading the drift of %1 darts...</source>
        <translation>Die Drift von %1 Darts wird gelesen...</translation>
    </message>
</context>
<context>
    <name>tavlo::ReviewPanel</name>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="50"/>
        <source>Review Mode</source>
        <translation>Auswertungsmodus</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="69"/>
        <source>Select scoring area to view by clicking on the corresponding section of the dartboard image.</source>
        <translation>Wählen Sie einen Bereich, indem Sie auf die entsprechende Stelle der Scheibe klicken.</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="83"/>
        <location filename="../src/review/reviewpanel.cpp" line="192"/>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="95"/>
        <location filename="../src/review/reviewpanel.cpp" line="238"/>
        <source>Scoring Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="104"/>
        <source># darts thrown:</source>
        <translation>Geworfene Darts:</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="105"/>
        <source># Hits:</source>
        <translation>Treffer:</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="106"/>
        <source>Hit Pctg:</source>
        <translation>Trefferquote:</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="107"/>
        <source>Avg. Dist to Target:</source>
        <translation>Ø Abstand zum Ziel:</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="121"/>
        <source>More Info</source>
        <translation>Weitere Angaben</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="133"/>
        <source>Red pips mark darts thrown during game play.</source>
        <translation>Rote Punkte zeigen Darts aus Spielen.</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="134"/>
        <source>Black pips mark darts thrown during practice.</source>
        <translation>Schwarze Punkte zeigen Darts aus dem Training.</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="136"/>
        <source>Your Skill factors</source>
        <translation>Ihr Wurfprofil</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="140"/>
        <source>(nnnnn samples)</source>
        <translation>(nnnnn Stichproben)</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="152"/>
        <source>r%1: </source>
        <translation>r%1: </translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="156"/>
        <source>Wildness: </source>
        <translation>Ausreißer: </translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="167"/>
        <source>Insufficent to create profile.</source>
        <translation>Zu wenig für ein Profil.</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="180"/>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="192"/>
        <source>Scoring Areas</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="209"/>
        <source>(%1 samples)</source>
        <translation>(%1 Stichproben)</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="221"/>
        <source>Practice: %1</source>
        <translation>Training: %1</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="222"/>
        <source>Play: %1</source>
        <translation>Spiel: %1</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="223"/>
        <source>Totals: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="246"/>
        <source>Hey, %1!</source>
        <translation>Hallo, %1!</translation>
    </message>
</context>
<context>
    <name>tavlo::SharedState</name>
    <message>
        <location filename="../src/base/sharedstate.cpp" line="29"/>
        <location filename="../src/base/sharedstate.h" line="34"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../src/base/sharedstate.cpp" line="32"/>
        <location filename="../src/base/sharedstate.h" line="38"/>
        <source>I</source>
        <translation>Ich</translation>
    </message>
    <message>
        <location filename="../src/base/sharedstate.cpp" line="32"/>
        <location filename="../src/base/sharedstate.h" line="38"/>
        <source>You</source>
        <translation>Sie</translation>
    </message>
</context>
<context>
    <name>tavlo::TypedTurnEntry</name>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="56"/>
        <source>Points Scored</source>
        <translation>Erzielte Punkte</translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="68"/>
        <source>Total of the turn:</source>
        <translation>Summe der Aufnahme:</translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="76"/>
        <source>Total of the turn</source>
        <translation>Summe der Aufnahme</translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="81"/>
        <source>Doubled in?</source>
        <translation>Double In geschafft?</translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="83"/>
        <source>Last dart a double?</source>
        <translation>Letzter Dart ein Doppel?</translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="88"/>
        <location filename="../src/match/typedturnentry.cpp" line="92"/>
        <source>Darts used:</source>
        <translation>Benötigte Darts:</translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="121"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="122"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>tavlo::UserEditDialog</name>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="209"/>
        <source>Manage Players</source>
        <translation>Spieler verwalten</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="211"/>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="214"/>
        <location filename="../src/app/playerdialogs.cpp" line="239"/>
        <source>Create Player</source>
        <translation>Spieler anlegen</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="215"/>
        <location filename="../src/app/playerdialogs.cpp" line="245"/>
        <location filename="../src/app/playerdialogs.cpp" line="252"/>
        <source>Delete Player</source>
        <translation>Spieler löschen</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="216"/>
        <location filename="../src/app/playerdialogs.cpp" line="258"/>
        <source>Edit Player Name</source>
        <translation>Spielernamen ändern</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="229"/>
        <source>Select operation to perform from list on left.</source>
        <translation>Wählen Sie links aus der Liste, was Sie tun möchten.</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="234"/>
        <source>Create New Player</source>
        <translation>Neuen Spieler anlegen</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="236"/>
        <source>Enter New Player&apos;s name:</source>
        <translation>Name des neuen Spielers:</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="247"/>
        <source>Select Player to delete from list:</source>
        <translation>Zu löschenden Spieler aus der Liste wählen:</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="260"/>
        <source>Edit current player&apos;s name:</source>
        <translation>Name des aktuellen Spielers:</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="263"/>
        <source>Change Name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="269"/>
        <source>Done / Close Window</source>
        <translation>Fertig / Fenster schließen</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="365"/>
        <source>Player &quot;%1&quot; added.</source>
        <translation>Spieler „%1“ angelegt.</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="378"/>
        <source>Changed name to &quot;%1&quot;.</source>
        <translation>Name in „%1“ geändert.</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="391"/>
        <source>You cannot delete the player you are currently using.

Change to a different player first, and then delete this one.</source>
        <translation>Den Spieler, den Sie gerade verwenden, können Sie nicht löschen.

Wechseln Sie zuerst zu einem anderen Spieler und löschen Sie dann diesen.</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="395"/>
        <source>Delete%1?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="395"/>
        <source>Delete player %1 and all statistics?</source>
        <translation>Spieler %1 und seine ganze Statistik löschen?</translation>
    </message>
</context>
<context>
    <name>tavlo::UserSelectDialog</name>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="153"/>
        <source>Select Player</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="158"/>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="160"/>
        <source>Select the player you wish to use from the list below and click &quot;OK&quot;.</source>
        <translation>Wählen Sie unten aus der Liste den Spieler, den Sie verwenden möchten, und klicken Sie auf „OK“.</translation>
    </message>
</context>
<context>
    <name>tavlo::look</name>
    <message>
        <location filename="../src/base/look.cpp" line="176"/>
        <source>Take Back Dart</source>
        <translation>Dart zurücknehmen</translation>
    </message>
    <message>
        <location filename="../src/base/look.cpp" line="180"/>
        <source>Removes the last dart marked (Backspace)</source>
        <translation>Nimmt den zuletzt markierten Dart zurück (Rücktaste)</translation>
    </message>
</context>
<context>
    <name>tavlo::net::ChatWindow</name>
    <message>
        <location filename="../src/net/chatwindow.cpp" line="33"/>
        <source>Chat Window</source>
        <translation>Chatfenster</translation>
    </message>
    <message>
        <location filename="../src/net/chatwindow.cpp" line="42"/>
        <source>Send Message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <location filename="../src/net/chatwindow.cpp" line="58"/>
        <source>(Earlier lines are no longer shown.)</source>
        <translation>(Frühere Zeilen werden nicht mehr angezeigt.)</translation>
    </message>
</context>
<context>
    <name>tavlo::net::NetConnection</name>
    <message>
        <location filename="../src/net/connection.cpp" line="65"/>
        <source>Establishing Network Connection</source>
        <translation>Netzwerkverbindung wird aufgebaut</translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="68"/>
        <source>Connecting....</source>
        <translation>Verbindung wird hergestellt....</translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="70"/>
        <location filename="../src/net/connection.cpp" line="85"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="97"/>
        <source>The server port &quot;%1&quot; is not a port number: give a number from 1 to 65535.</source>
        <translation>Der Server-Port „%1“ ist keine Portnummer: Geben Sie eine Zahl von 1 bis 65535 an.</translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="109"/>
        <source>Cannot listen on port %1: %2</source>
        <translation>Auf Port %1 kann nicht gewartet werden: %2</translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="124"/>
        <source>Waiting for connection from %1 on port %2</source>
        <translation>Warte auf die Verbindung von %1 an Port %2</translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="133"/>
        <source>The client port &quot;%1&quot; is not a port number: give a number from 1 to 65535.</source>
        <translation>Der Client-Port „%1“ ist keine Portnummer: Geben Sie eine Zahl von 1 bis 65535 an.</translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="139"/>
        <source>The host &quot;%1&quot; is neither a host name nor an address: give a name such as &quot;darts-pc&quot; or an address such as &quot;192.168.1.20&quot;.</source>
        <translation>Der Host „%1“ ist weder ein Hostname noch eine Adresse: Geben Sie einen Namen wie „darts-pc“ oder eine Adresse wie „192.168.1.20“ an.</translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="155"/>
        <source>Connecting to %1 at host %2 on port %3 (attempt #%4)</source>
        <translation>Verbinde mit %1 auf Host %2 an Port %3 (Versuch Nr. %4)</translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="221"/>
        <source>Connection attempt timed out.</source>
        <translation>Der Verbindungsversuch hat zu lange gedauert.</translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="222"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
