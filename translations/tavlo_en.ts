<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>Calls</name>
    <message>
        <location filename="../src/match/calls.cpp" line="85"/>
        <source>one set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="85"/>
        <source>%1 sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="86"/>
        <source>one leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="86"/>
        <source>%1 legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="93"/>
        <source>nil</source>
        <comment>no legs or sets won: two legs to nil</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="95"/>
        <source>%1 wins by %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="97"/>
        <source>%1 all</source>
        <comment>both sides have won as many: two legs all</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="99"/>
        <source>%1 leads by %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="105"/>
        <source>double bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="105"/>
        <source>bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="109"/>
        <source>treble %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="111"/>
        <source>double %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="130"/>
        <location filename="../src/match/calls.cpp" line="140"/>
        <source>No score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="134"/>
        <source>One mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="134"/>
        <source>%1 marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="142"/>
        <source>One hundred and eighty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="150"/>
        <source>en</source>
        <comment>The language of the numbers the caller says in words: en (English) or de (German). Translate it as the code of this translation&apos;s language.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="169"/>
        <source>Game shot!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="169"/>
        <source>%1 wins!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="172"/>
        <source>Game shot, and the leg!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="175"/>
        <source>Game shot, and the set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="178"/>
        <source>Game shot, and the match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/calls.cpp" line="185"/>
        <source>You require %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckoutAdvice</name>
    <message>
        <location filename="../src/review/checkoutadvice.cpp" line="129"/>
        <source>From %1: %2 turns on average (%3 darts)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <location filename="../src/review/coach.cpp" line="448"/>
        <source>%1 high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="449"/>
        <source>%1 low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="452"/>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="453"/>
        <source>%1 right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="456"/>
        <source>On the aim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="458"/>
        <source>%1 and %2 of the aim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="459"/>
        <source>%1 of the aim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="465"/>
        <source>Too few darts for a drift: %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coach.cpp" line="468"/>
        <source>From %1 darts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/commandline.cpp" line="28"/>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="41"/>
        <source>Tavlo! is a darts trainer: throw real darts, mark where they landed on the board, and let Tavlo! score them and keep every dart&apos;s record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="44"/>
        <source>Shows this help and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="46"/>
        <source>Shows the version and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="69"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/corkthrow.cpp" line="37"/>
        <source>
My dart: %1
Your dart: %2

I go first
(Click &quot;Ok&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/corkthrow.cpp" line="42"/>
        <source>
%1&apos;s dart: %2
%3&apos;s dart: %4

%5 goes first.
(Click &quot;Ok&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/corkthrow.cpp" line="59"/>
        <source>
%1&apos;s dart: %2
%3&apos;s dart: %4

A tie: %5 goes first, playing at the server.
(Click &quot;Ok&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/corkthrow.cpp" line="68"/>
        <source>
%1: Throw the cork.  Mark where your dart went on the board, adjust if necessary, and click &quot;Confirm Dart&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CricketGame</name>
    <message>
        <location filename="../src/match/cricketgame.cpp" line="53"/>
        <source>
%1: Throw your darts, mark the board, adjust if necessary, and click &quot;Ok&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/cricketgame.cpp" line="95"/>
        <source>
%1 threw: %2

Adjust darts if necessary and click &quot;Ok&quot; to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/cricketgame.cpp" line="117"/>
        <source>%1 threw no dart this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/cricketgame.cpp" line="120"/>
        <source>%1 threw: %2 (dart(s) withheld)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/cricketgame.cpp" line="121"/>
        <source>%1 threw: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DartExport</name>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="64"/>
        <source>Exporting darts to
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="65"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="66"/>
        <location filename="../src/progress/dartexportflow.cpp" line="102"/>
        <source>Export Darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="37"/>
        <source>1 dart exported to
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="38"/>
        <source>%1 darts exported to
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="43"/>
        <source>The export was cancelled. No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="47"/>
        <source>The darts could not be exported to
%1

%2

No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="106"/>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/dartexportflow.cpp" line="107"/>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <location filename="../src/store/database.cpp" line="31"/>
        <source>The file is not a Tavlo! statistics database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="32"/>
        <source>The file was written by a newer version of Tavlo!.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="54"/>
        <source>The file is locked by another program. Close that program and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="57"/>
        <location filename="../src/store/database.cpp" line="203"/>
        <source>The file cannot be written (it is read-only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="59"/>
        <source>The disk reported an error while the file was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="63"/>
        <source>The file is not a database, or it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="65"/>
        <source>The disk is full: there is no room left to store more in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="68"/>
        <location filename="../src/store/database.cpp" line="257"/>
        <source>The file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="95"/>
        <source>Tavlo! cannot open its statistics database
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="97"/>
        <source>Tavlo! cannot open its statistics database
%1

%2

The file has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="142"/>
        <source>The path of the folder that holds the file is too long: the database engine opens only files whose whole path has at most %1 bytes, and this one has %2. Move the folder to a place with a shorter path.

Folder: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="190"/>
        <source>That name belongs to a folder, not a database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="198"/>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="207"/>
        <source>The folder %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="381"/>
        <source>the table %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="383"/>
        <source>the column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="384"/>
        <source>The file is damaged: it lacks %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="418"/>
        <source>The file could not be brought up to date for this version of Tavlo!: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="545"/>
        <source>The statistics database could not carry out a request.

%1

File: %2

Nothing of this request was stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/database.cpp" line="548"/>
        <source>The statistics database could not carry out a request.

%1

File: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="105"/>
        <source>the trigger %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="107"/>
        <source>the view %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="108"/>
        <source>the index %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="122"/>
        <source>The list of the file&apos;s contents cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="142"/>
        <source>The schema of this version of Tavlo! cannot be written to compare the file with: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="172"/>
        <source>The file has been altered by another program: %1 is not as Tavlo! wrote it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="174"/>
        <source>The file has been altered by another program: it holds %1, which Tavlo! did not write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="214"/>
        <source>%1 is not as this version writes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/schemacheck.cpp" line="219"/>
        <source>%1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/upgradesafety.cpp" line="102"/>
        <source>There is not enough room on the disk to bring the file up to date for this version of Tavlo!: about %1 are needed, and %2 are free. Make room on the disk and start Tavlo! again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/upgradesafety.cpp" line="131"/>
        <source>The file is not back as it was yet: its earlier content is in %1 beside it, and is put back the next time Tavlo! opens the file with room on the disk. Do not delete or move either file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/upgradesafety.cpp" line="137"/>
        <source>The file is not exactly as it was before the attempt to bring it up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/schemasteps.cpp" line="76"/>
        <source>The schema steps built into this program end at version %1, not at version %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseLock</name>
    <message>
        <location filename="../src/store/databaselock.cpp" line="38"/>
        <source>Tavlo! is already running with the statistics database
%1

Please use the Tavlo! window that is open, or close it before you start Tavlo! again: one copy of Tavlo! at a time keeps a statistics database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../src/match/game.h" line="22"/>
        <source>%1, and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/game.h" line="23"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameRecorder</name>
    <message>
        <location filename="../src/match/gamerecorder.cpp" line="156"/>
        <source>Virtual %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameRecords</name>
    <message>
        <location filename="../src/match/gamerecords.cpp" line="21"/>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/gamerecords.cpp" line="23"/>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/gamerecords.cpp" line="25"/>
        <source>Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/gamerecords.cpp" line="39"/>
        <source>vs %1
Won: %2  Lost: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/gamerecords.cpp" line="41"/>
        <source>vs %1
Won: %2  Lost: %3
Best Leg: %4
Best out: %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <location filename="../src/board/geometry.cpp" line="84"/>
        <source>Single %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="86"/>
        <source>Double %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="88"/>
        <source>Triple %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="217"/>
        <source>Missed board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="220"/>
        <location filename="../src/board/geometry.cpp" line="227"/>
        <source>Bounce-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="226"/>
        <source>Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="334"/>
        <source>%1 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="339"/>
        <source>%1 from bull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/geometry.cpp" line="344"/>
        <source>%1 deg.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/app/language.cpp" line="46"/>
        <source>Tavlo! shows its texts in the language you chose the next time it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/languagemenu.cpp" line="18"/>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/languagemenu.cpp" line="28"/>
        <source>&amp;System Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchList</name>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="62"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="64"/>
        <source>Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="66"/>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="68"/>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="70"/>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="72"/>
        <source>Checkouts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchScore</name>
    <message>
        <location filename="../src/match/matchscore.cpp" line="92"/>
        <source>Legs %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchscore.cpp" line="93"/>
        <source>Sets %1-%2, legs %3-%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchSummary</name>
    <message>
        <location filename="../src/progress/matchlist.cpp" line="40"/>
        <location filename="../src/progress/matchsummary.cpp" line="112"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="73"/>
        <source>Cricket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="85"/>
        <source>Single game</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/matchsummary.cpp" line="87"/>
        <source>First to %n legs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/matchsummary.cpp" line="88"/>
        <source>%n legs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/matchsummary.cpp" line="89"/>
        <source>First to %n sets of %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="97"/>
        <source>Under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="100"/>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="103"/>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="106"/>
        <source>Abandoned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="110"/>
        <source>Sets %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="111"/>
        <source>Legs %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="284"/>
        <source>Match of %1 against %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerDialogs</name>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="80"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="83"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerStore</name>
    <message>
        <location filename="../src/store/playerstore.h" line="34"/>
        <source>Please enter at least one letter in the &quot;Name&quot; field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="38"/>
        <source>Sorry.  That name is already in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="43"/>
        <source>The name was not changed: this player is no longer in the statistics database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="49"/>
        <source>Please use at most 50 characters for a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="53"/>
        <source>Please use no line breaks, tabs or other control characters in a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="59"/>
        <source>Please use no invisible characters in a name: no zero-width spaces or joiners, and no marks that change the direction of writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/playerstore.h" line="65"/>
        <source>Please use at least one letter, digit or sign that can be seen in a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerWrites</name>
    <message>
        <location filename="../src/store/playerwrites.cpp" line="14"/>
        <source>Nothing was stored: this player is no longer in the statistics database. Another copy of Tavlo! that uses the same file has cleared the player&apos;s statistics (Reset Stats) or deleted the player.

Choose a player with Options &gt; Change Player, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeDrill</name>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="24"/>
        <source>Any %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="26"/>
        <source>Double %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="28"/>
        <source>Triple %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="37"/>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="40"/>
        <source>Confirm Darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="42"/>
        <source>Quit
Count
Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="44"/>
        <source>Quit
Count
Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="202"/>
        <location filename="../src/practice/practicedrill.cpp" line="233"/>
        <source>25 or Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="208"/>
        <source>Starting countdown with bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="209"/>
        <source>Starting Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="218"/>
        <source>Starting count-up with 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="219"/>
        <source>Starting Count-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="134"/>
        <location filename="../src/practice/practicedrill.cpp" line="261"/>
        <source>Shoot for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="277"/>
        <location filename="../src/practice/trainingflow.cpp" line="278"/>
        <source>Adjust Darts and &quot;Confirm&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="300"/>
        <source>Countdown Complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="301"/>
        <location filename="../src/practice/practicedrill.cpp" line="308"/>
        <source>Whew!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="307"/>
        <source>Count-up Complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="314"/>
        <location filename="../src/practice/trainingflow.cpp" line="409"/>
        <source>Darts Confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicedrill.cpp" line="319"/>
        <source>Click &quot;Go&quot; to begin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="58"/>
        <source>25/Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="61"/>
        <source>Any %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="63"/>
        <source>Double %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="65"/>
        <source>Triple %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="31"/>
        <source>%1, variant %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="34"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="72"/>
        <source>Not enough training games to draw this chart yet: it needs at least two finished games of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="76"/>
        <source>Not enough training games to draw this chart yet: it needs at least two finished games of one training game. Choose one under Training game in Practice mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="92"/>
        <source>Not enough practice to draw this chart yet: it needs darts from at least two weeks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="96"/>
        <source>1 practice dart without a date is left out of this chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/progressreading.cpp" line="98"/>
        <source>%n practice darts without a date are left out of this chart.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/progressreading.cpp" line="135"/>
        <source>%n cricket games recorded before marks were kept are left out of this chart.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="139"/>
        <source>Not enough &apos;01 legs to draw this chart yet: it needs 301 or 501 legs in at least two weeks. Games kept before matches were leave their first nine and checkouts unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="118"/>
        <source>Not enough &apos;01 games to draw this chart yet: it needs at least two finished 301 or 501 games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="43"/>
        <source>Darts needed (fewer is better)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="45"/>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="47"/>
        <source>Finishes made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="49"/>
        <source>Doubles hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="51"/>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="123"/>
        <source>Not enough &apos;01 games to draw this chart yet: it needs finished 301 or 501 games in at least two weeks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="128"/>
        <source>Not enough cricket to draw this chart yet: it needs finished cricket games in at least two weeks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progressreading.cpp" line="133"/>
        <source>1 cricket game recorded before marks were kept is left out of this chart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewFigures</name>
    <message>
        <location filename="../src/review/reviewfigures.cpp" line="50"/>
        <source>25/Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewfigures.cpp" line="54"/>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewfigures.cpp" line="57"/>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewfigures.cpp" line="60"/>
        <source>Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewfigures.cpp" line="239"/>
        <source>N/A</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenCheck</name>
    <message>
        <location filename="../src/app/screencheck.h" line="17"/>
        <source>800 x 600 required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/screencheck.h" line="21"/>
        <source>Sorry.

Tavlo! Requires 800x600 screen resolution or higher to work properly.

Please use the Display Settings Control Panel to increase your screen resolution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingFlow</name>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="26"/>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="29"/>
        <source>Confirm Darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="31"/>
        <source>Store Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/practice/trainingflow.cpp" line="54"/>
        <source>%n darts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/practice/trainingflow.cpp" line="58"/>
        <source>%n finishes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/practice/trainingflow.cpp" line="60"/>
        <source>%n hits</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="86"/>
        <source>Best: none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="87"/>
        <source>Best: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="136"/>
        <location filename="../src/practice/trainingflow.cpp" line="155"/>
        <source>Click &quot;Go&quot; to begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="144"/>
        <source>Game quit: darts kept, no score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="360"/>
        <source>Shoot for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="421"/>
        <source>The score is not stored yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="429"/>
        <source>Game over: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="430"/>
        <source>A new personal best!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="430"/>
        <source>The best stays %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/trainingflow.cpp" line="432"/>
        <source>Click &quot;Go&quot; to play again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingGame</name>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="11"/>
        <source>Around the Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="13"/>
        <source>Bob&apos;s 27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="15"/>
        <source>Checkout Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="17"/>
        <source>Doubles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="26"/>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="27"/>
        <source>Doubles Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="28"/>
        <source>Trebles Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="32"/>
        <source>41-60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="33"/>
        <source>61-100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="34"/>
        <source>101-170</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="35"/>
        <source>All Finishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="37"/>
        <source>D20 to D1 and Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/trainingkinds.cpp" line="38"/>
        <source>Favourite Doubles</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/practice/aroundtheclock.cpp" line="91"/>
        <source>Around the clock in %n darts.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/practice/aroundtheclock.cpp" line="93"/>
        <source>Shoot for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/aroundtheclock.cpp" line="94"/>
        <source>Darts so far: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/bobs27.cpp" line="67"/>
        <source>Out in round %1 of %2 with %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/bobs27.cpp" line="73"/>
        <source>All %1 rounds with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/bobs27.cpp" line="74"/>
        <source>Round %1 of %2: shoot for %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/bobs27.cpp" line="78"/>
        <source>Score: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/checkoutpractice.cpp" line="205"/>
        <source>%1 of %2 finishes made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/checkoutpractice.cpp" line="207"/>
        <source>Finish %1 of %2: %3 left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/checkoutpractice.cpp" line="212"/>
        <source>Turn %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/checkoutpractice.cpp" line="213"/>
        <source>Finishes made: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/practice/doublestraining.cpp" line="76"/>
        <source>Hits: %1 of %n darts.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/practice/doublestraining.cpp" line="79"/>
        <source>All doubles thrown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublestraining.cpp" line="80"/>
        <source>%1: set %2 of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/traininggame.cpp" line="61"/>
        <source>Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/traininggame.cpp" line="62"/>
        <source>Inner Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/traininggame.cpp" line="68"/>
        <source>Double %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/traininggame.cpp" line="70"/>
        <source>Triple %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypedTurn</name>
    <message>
        <location filename="../src/match/typedturn.cpp" line="146"/>
        <source>Type the points the turn scored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="149"/>
        <source>A turn scores 0 to 180 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="151"/>
        <source>Three darts cannot score %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="157"/>
        <source>Say whether the turn doubled in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="160"/>
        <source>A turn that did not double in counts nothing: type 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="163"/>
        <source>Darts counted from a double cannot score %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="169"/>
        <source>Say whether the last dart was a double.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturn.cpp" line="173"/>
        <source>Say how many darts the checkout took.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/match/typedturn.cpp" line="177"/>
        <source>%n dart(s) cannot check out %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>X01Game</name>
    <message>
        <location filename="../src/match/x01game.cpp" line="70"/>
        <source>
%1: Throw your darts, mark the board, adjust if necessary, and click &quot;Ok&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01game.cpp" line="189"/>
        <source>
%1: Throw your darts, type the points they scored, and click &quot;Ok&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01game.cpp" line="212"/>
        <source>%1 didn&apos;t double in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01game.cpp" line="216"/>
        <source>%1 doubled in!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01game.cpp" line="235"/>
        <source>%1 busted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01game.cpp" line="273"/>
        <source>%1
Winner!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>X01Rules</name>
    <message>
        <location filename="../src/match/x01rules.cpp" line="94"/>
        <source>Adjust darts if necessary and click &quot;Ok&quot; to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="98"/>
        <source>Game over?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="100"/>
        <source>No recommendations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/match/x01rules.cpp" line="91"/>
        <location filename="../src/match/x01rules.cpp" line="153"/>
        <source>%1 threw: %2 for %n points.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="96"/>
        <source>Recommend %1 next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="109"/>
        <source>Best Out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="111"/>
        <source>Recommend T20 next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="113"/>
        <source>You have not yet doubled in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="120"/>
        <source>Too bad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="120"/>
        <source>Nuts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="121"/>
        <source>Doh!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="121"/>
        <location filename="../src/match/x01rules.cpp" line="139"/>
        <source>Oh well...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="122"/>
        <source>Ha-ha!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="129"/>
        <source>Hooray!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="129"/>
        <source>Great!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="130"/>
        <source>Faaan-tastic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="131"/>
        <source>Game on!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="131"/>
        <source>Yes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="138"/>
        <source>Too bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="138"/>
        <source>Rats!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="139"/>
        <source>NOOO!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="140"/>
        <source>Ugh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/x01rules.cpp" line="147"/>
        <source>%1 threw no dart this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/match/x01rules.cpp" line="152"/>
        <source>%1 threw: %2 for %n points. (dart(s) withheld)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>X01Statistics</name>
    <message>
        <location filename="../src/base/legstatistics.cpp" line="68"/>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/legstatistics.cpp" line="70"/>
        <source>%1 / %2 (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::AboutDialog</name>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="34"/>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="49"/>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="67"/>
        <source>Tavlo! turns the darts you throw at your own board into accuracy figures: mark where each dart landed, and Tavlo! scores it, records it and shows how your aim improves. Practise on chosen targets, play Cricket, 301 or 501, and review every dart you have recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="73"/>
        <source>Copyright © Quorvane. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="76"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.cpp" line="80"/>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/aboutdialog.h" line="40"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::AlertBox</name>
    <message>
        <location filename="../src/app/alertbox.cpp" line="37"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::Application</name>
    <message>
        <location filename="../src/app/application.cpp" line="211"/>
        <source>Bringing the statistics up to date for this version of Tavlo!...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::BoardInteraction</name>
    <message>
        <location filename="../src/board/boardinteraction.cpp" line="127"/>
        <source>Dart %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/boardinteraction.cpp" line="133"/>
        <source>Target: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::BoardPicture</name>
    <message>
        <location filename="../src/board/boardpicture.cpp" line="80"/>
        <source>Dartboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/boardpicture.cpp" line="94"/>
        <source>Network Connection Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/boardpicture.cpp" line="107"/>
        <source>This Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/board/boardpicture.cpp" line="109"/>
        <source>Overall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::Caller</name>
    <message>
        <location filename="../src/sound/caller.cpp" line="42"/>
        <source>No speech engine is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sound/caller.cpp" line="119"/>
        <source>The speech engine failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::CallerVoice</name>
    <message>
        <location filename="../src/app/callervoice.cpp" line="216"/>
        <source>Call &amp;Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="224"/>
        <source>Caller &amp;Voice...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="232"/>
        <source>Sound E&amp;ffects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="260"/>
        <source>(Caller off: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::CallerVoiceDialog</name>
    <message>
        <location filename="../src/app/callervoice.cpp" line="26"/>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="38"/>
        <source>Caller Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="77"/>
        <source>&amp;Engine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="78"/>
        <source>&amp;Voice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="79"/>
        <source>&amp;Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="80"/>
        <source>V&amp;olume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="83"/>
        <source>&amp;Say a Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="134"/>
        <source>The caller says each turn&apos;s score in &apos;01 games and the marks in cricket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="136"/>
        <source>The caller is off: tick Options &gt; Call Scores to hear it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/callervoice.cpp" line="137"/>
        <source>The caller is off: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::CoachCheckouts</name>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="43"/>
        <source>Checkouts for Your Darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>Chart route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>Your aim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>Finish now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>With chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="69"/>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="70"/>
        <source>The score left at the start of a turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="71"/>
        <source>The route of the checkout chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="72"/>
        <source>Where your first dart should go, for your darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="73"/>
        <source>Your chance to finish in this turn with the advice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="75"/>
        <source>Your chance to finish in this turn keeping to the chart&apos;s route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="76"/>
        <source>The turns you take on average to finish from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="86"/>
        <source>Finish now: your chance to finish in this turn with the advice; with chart: keeping to the chart&apos;s route. Turns: the turns you take on average from there. Bold: where the advice leaves the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="107"/>
        <source>Working out your checkouts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="119"/>
        <source>The checkout advice needs 1 more dart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="120"/>
        <source>The checkout advice needs %1 more darts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="135"/>
        <source>Your won leg of 501 took %1 darts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="136"/>
        <source>Your %1 won legs of 501 took %2 darts on average.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachcheckouts.cpp" line="140"/>
        <source>You have not won a leg of 501 yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::CoachPanel</name>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="26"/>
        <source>%1 per 3 darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="63"/>
        <source>Where to aim with the spread you have, from every dart you recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="78"/>
        <source>Where to Aim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="85"/>
        <source>Best aim:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="87"/>
        <source>Expected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="89"/>
        <source>At treble 20:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="95"/>
        <source>per 3 darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="103"/>
        <source>Your Drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="113"/>
        <source>Spread:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="115"/>
        <source>Wild darts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="121"/>
        <source>The marked point scores most. Aimed there, half your darts land inside the inner ellipse and 19 in 20 inside the outer one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="127"/>
        <source>Checkouts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="165"/>
        <source>The coach needs 1 more dart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="165"/>
        <source>The coach needs %1 more darts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="173"/>
        <source>Reading your darts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="189"/>
        <source>Nowhere scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="195"/>
        <source>%1 by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="198"/>
        <source>From 1 dart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/coachpanel.cpp" line="198"/>
        <source>From %1 darts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewmode.cpp" line="134"/>
        <source>%1: %2 per 3 darts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::DoublesWindow</name>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="26"/>
        <source>Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="26"/>
        <source>D%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="103"/>
        <source>Doubles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="109"/>
        <source>Arrows: mean offset of the darts, drawn %1 times as long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Beside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="116"/>
        <source>Mean offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="117"/>
        <source>Inside, Outside and Beside: the shares of the misses that landed inside the double ring, beyond it, and in the neighbouring numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/doublespicture.cpp" line="140"/>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::HelpWindow</name>
    <message>
        <location filename="../src/app/helpwindow.cpp" line="24"/>
        <source>Tavlo! Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/helpwindow.cpp" line="44"/>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be found. Reinstall Tavlo! to restore it.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::MainWindow</name>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="138"/>
        <source>Deleting statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="211"/>
        <source>Click &quot;Go&quot; to begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="24"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="27"/>
        <source>&amp;Export Darts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="29"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="34"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="37"/>
        <source>&amp;Undo Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="41"/>
        <source>&amp;Redo Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="51"/>
        <source>&amp;Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="53"/>
        <source>&amp;Practice Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="54"/>
        <source>&amp;Review Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="55"/>
        <source>P&amp;lay Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="68"/>
        <source>Pro&amp;gress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="69"/>
        <source>Match &amp;Summary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="74"/>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="77"/>
        <source>&amp;Change Player...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="78"/>
        <source>&amp;Add/Edit Players...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="81"/>
        <source>Use &amp;Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="83"/>
        <source>Use C&amp;entimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="94"/>
        <source>&amp;Reset Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="99"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="102"/>
        <source>Tavlo! &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainmenus.cpp" line="104"/>
        <source>&amp;About Tavlo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="322"/>
        <source>Take back the last turn confirmed at this board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="326"/>
        <source>Confirm again the turns just taken back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="396"/>
        <source>Delete All Statistics?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="397"/>
        <source>This action will permanently delete all the statistics collected
for %1 and cannot be undone.  Are you sure you want to do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/mainwindow.cpp" line="417"/>
        <source>All statistics deleted for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::MatchFlow</name>
    <message>
        <location filename="../src/match/matchflow.cpp" line="257"/>
        <source>Quit Game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.cpp" line="257"/>
        <source>Quit game in progress?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.cpp" line="258"/>
        <source>Abandon Match?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.cpp" line="258"/>
        <source>Abandon the match in progress?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.cpp" line="315"/>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowopponent.cpp" line="38"/>
        <source>
Waiting for %1&apos;s cork dart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowopponent.cpp" line="87"/>
        <source>
Waiting for %1 to click &quot;Ok&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowopponent.cpp" line="101"/>
        <source>
Waiting for %1&apos;s darts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowopponent.cpp" line="152"/>
        <source>
%1

(Click &quot;Ok&quot; to continue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="61"/>
        <source>Good Game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="60"/>
        <source>%1 won!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="31"/>
        <source>Leg average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="31"/>
        <source>Leg marks per round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="33"/>
        <source>Match average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="33"/>
        <source>Match marks per round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="60"/>
        <source>%1 won the match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="78"/>
        <source>
%1 won leg %2.

%3

Click &quot;Next Leg&quot; or press Enter to throw the next one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="92"/>
        <source>The result of this game could not be stored.

Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="110"/>
        <source>The figures of this leg could not be stored.

Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="124"/>
        <source>The result of this match could not be stored.

Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="129"/>
        <source>
%1 won that one.

Click &quot;Play Again&quot; to play the same game, or &quot;Quit Game&quot; to change options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowlegs.cpp" line="133"/>
        <source>
%1 won the match, %2.

Click &quot;Play Again&quot; to play the same match, or &quot;Quit Game&quot; to change options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="165"/>
        <source>
%1 quit the game abruptly.

Set up another game, or use chat to sync up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="166"/>
        <source>
%1 quit the game abruptly.

Click &quot;OK&quot; and stand by...
(you may use chat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="171"/>
        <source>%1 quit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="179"/>
        <source>%1 disconnected.  Click &quot;Quit Game&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="180"/>
        <source>Nothing has come from %1 for a long time: the connection was closed.  Click &quot;Quit Game&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="93"/>
        <source>
Stand By...

Waiting for %1 to consent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowremote.cpp" line="158"/>
        <source>
%1 wants to play again.

Click &quot;Play Again&quot; to consent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="104"/>
        <source>Start Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="105"/>
        <source>Confirm Dart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="106"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="107"/>
        <source>Play Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="108"/>
        <source>Next Leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflow.h" line="195"/>
        <source>Undo is not available in network games: the other board cannot be told.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/matchflowtyped.cpp" line="45"/>
        <source>
%1 typed %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::MatchSummary</name>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="139"/>
        <source>%1 against %2, %3, %4: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="142"/>
        <source>Figures of the match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="145"/>
        <source>Legs of the match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="152"/>
        <source>The legs of a game kept before matches were recorded are not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="153"/>
        <source>Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="186"/>
        <source>Three-dart average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="192"/>
        <source>First-nine average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="196"/>
        <source>Checkouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="197"/>
        <source>60+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="198"/>
        <source>100+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="199"/>
        <source>140+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="200"/>
        <source>180s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="201"/>
        <source>Highest turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="202"/>
        <source>Highest checkout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="204"/>
        <source>Best leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="209"/>
        <source>Darts per leg won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="214"/>
        <source>Marks per round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="219"/>
        <source>Rounds of 5+ marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="246"/>
        <source>darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="246"/>
        <source>rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="247"/>
        <source>average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="247"/>
        <source>marks per round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="249"/>
        <source>Leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="249"/>
        <source>Threw first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="249"/>
        <source>Winner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="250"/>
        <location filename="../src/progress/matchsummary.cpp" line="251"/>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="257"/>
        <source>Set %1, leg %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/matchsummary.cpp" line="257"/>
        <source>Leg %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ModeSwitch</name>
    <message>
        <location filename="../src/app/modeswitch.cpp" line="74"/>
        <source>Click &quot;Go&quot; to begin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::NetworkPlay</name>
    <message>
        <location filename="../src/app/networkplay.cpp" line="37"/>
        <source>Close &amp;Net Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/networkplay.cpp" line="40"/>
        <source>Show C&amp;hat Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::NewUserDialog</name>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="112"/>
        <source>New Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="115"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="117"/>
        <source>Please enter your name name below and click &quot;OK&quot;.  You will not need to do this again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::OpponentNameDialog</name>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="62"/>
        <source>Human Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="98"/>
        <source>Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="99"/>
        <source>Network Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="117"/>
        <source>Client/Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="118"/>
        <source>Be Client (&quot;call&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="119"/>
        <source>Be Server (&quot;answer&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="131"/>
        <source>Client Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="134"/>
        <source>Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="135"/>
        <location filename="../src/net/opponentdialog.cpp" line="148"/>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="146"/>
        <source>Server Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="70"/>
        <source>Enter opponent&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="157"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/opponentdialog.cpp" line="159"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::PlayAdvice</name>
    <message>
        <location filename="../src/app/playadvice.cpp" line="50"/>
        <source>For your darts: aim %1 (finish now %2, chart route %3)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="72"/>
        <source>Play Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="113"/>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="116"/>
        <source>Cricket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="128"/>
        <source>Cricket Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="132"/>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="133"/>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="140"/>
        <location filename="../src/match/playpanelbuild.cpp" line="158"/>
        <source>Keep Target Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="150"/>
        <source>&apos;01 Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="153"/>
        <source>Double In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="154"/>
        <source>Double Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="163"/>
        <source>Type Your Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="164"/>
        <source>Type Opponent&apos;s Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="176"/>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="184"/>
        <source>Sets: first to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="190"/>
        <source>First to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="191"/>
        <source>legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="192"/>
        <source>sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="196"/>
        <source>First to how many legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="197"/>
        <source>First to how many sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="252"/>
        <source>Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="255"/>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="256"/>
        <source>Human/Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="268"/>
        <source>Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="274"/>
        <source>B-Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="274"/>
        <source>A-Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="275"/>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="275"/>
        <source>&quot;You&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="295"/>
        <source>Not enough samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="303"/>
        <location filename="../src/match/playpanelbuild.cpp" line="311"/>
        <source>Mood Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="322"/>
        <source>Cricket Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="335"/>
        <source>Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="351"/>
        <source>Total Pts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="365"/>
        <source>301 Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="416"/>
        <source>Start Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/playpanelbuild.cpp" line="418"/>
        <source>Quit Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/match/playpanel.cpp" line="117"/>
        <source>%n more samples needed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/match/playpanel.cpp" line="181"/>
        <source>%n marks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/match/playpanel.cpp" line="94"/>
        <location filename="../src/match/playpanel.cpp" line="318"/>
        <source>%1 Score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::PracticePanel</name>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="48"/>
        <source>Practice Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="54"/>
        <source>Click &quot;Go&quot; To Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="101"/>
        <source>Training Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="117"/>
        <source>Quit Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="135"/>
        <source>Set Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="141"/>
        <source>Dart %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="148"/>
        <source>Radial dist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="149"/>
        <source>Angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="150"/>
        <location filename="../src/practice/practicepanel.cpp" line="236"/>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="162"/>
        <source>3-Dart avg. dist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="163"/>
        <source>Geom. Avg. dist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="164"/>
        <source>Grouping dist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="176"/>
        <source>Running Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="186"/>
        <source>Pct. all targets hit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="187"/>
        <source>Pct. &quot;Anys&quot; hit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="188"/>
        <source>Pct. doubles hit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="189"/>
        <source>Pct. triples hit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="190"/>
        <source>Pct. this target hit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="191"/>
        <source>Avg. dist. to any target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="192"/>
        <source>Avg. dist. to this target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="206"/>
        <location filename="../src/practice/practicepanel.cpp" line="300"/>
        <source>Select Target or use &quot;Random&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="214"/>
        <location filename="../src/practice/practicepanel.cpp" line="225"/>
        <source>-- Random --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="215"/>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="216"/>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="217"/>
        <source>Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="226"/>
        <source>-- Count Down  --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="227"/>
        <source>-- Count Up --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="228"/>
        <source>Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="233"/>
        <source>Ring:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="239"/>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="248"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="252"/>
        <source>Game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="258"/>
        <source>Variant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="300"/>
        <source>Select Training Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="328"/>
        <source>Route: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/practice/practicepanel.cpp" line="402"/>
        <source>Hey, %1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ProgressWindow</name>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="101"/>
        <source>Progress of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="153"/>
        <source>Practice area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="157"/>
        <source>Practice area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="169"/>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="169"/>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="174"/>
        <source>Practice Hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="174"/>
        <source>Hits (% of darts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="175"/>
        <source>Practice Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="175"/>
        <source>Average distance to the target (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="176"/>
        <source>&apos;01 Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="176"/>
        <source>Three-dart average (points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="177"/>
        <source>&apos;01 Games Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="177"/>
        <source>Games won (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="178"/>
        <source>Cricket Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="178"/>
        <source>Marks per round of three darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="110"/>
        <source>All areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="131"/>
        <source>Training game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="135"/>
        <source>Training game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="179"/>
        <source>&apos;01 First Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="179"/>
        <source>First-nine average (points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="180"/>
        <source>&apos;01 Checkouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="180"/>
        <source>Checkouts (% of darts at a double)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="185"/>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="231"/>
        <source>Matches and games, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="250"/>
        <source>Cricket, First to 7 sets of 11 legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="251"/>
        <source>Abandoned, Legs 10-10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="263"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="276"/>
        <source>Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="288"/>
        <source>Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="323"/>
        <location filename="../src/progress/progresswindow.cpp" line="369"/>
        <source>Reading your darts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="446"/>
        <source>Each game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="446"/>
        <source>Each week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="452"/>
        <source>Moving average over four weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="466"/>
        <source>Date of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/progress/progresswindow.cpp" line="466"/>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::QtSpeech</name>
    <message>
        <location filename="../src/sound/qtspeech.cpp" line="50"/>
        <source>No speech engine is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sound/qtspeech.cpp" line="56"/>
        <source>There is no audio output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sound/qtspeech.cpp" line="61"/>
        <source>The speech engine &quot;%1&quot; could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sound/qtspeech.cpp" line="132"/>
        <source>The speech engine failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ReviewBoard</name>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="11"/>
        <source>25/Bull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="14"/>
        <source>Single/Any %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="16"/>
        <source>Double %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="18"/>
        <source>Triple %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="36"/>
        <source>%1 -- %2 darts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewboard.cpp" line="36"/>
        <source>%1 -- %2 dart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ReviewMode</name>
    <message>
        <location filename="../src/review/reviewmode.cpp" line="215"/>
        <source>Reading the drift of %1 darts...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ReviewPanel</name>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="50"/>
        <source>Review Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="69"/>
        <source>Select scoring area to view by clicking on the corresponding section of the dartboard image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="95"/>
        <location filename="../src/review/reviewpanel.cpp" line="238"/>
        <source>Scoring Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="104"/>
        <source># darts thrown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="105"/>
        <source># Hits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="106"/>
        <source>Hit Pctg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="107"/>
        <source>Avg. Dist to Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="121"/>
        <source>More Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="133"/>
        <source>Red pips mark darts thrown during game play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="134"/>
        <source>Black pips mark darts thrown during practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="136"/>
        <source>Your Skill factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="140"/>
        <source>(nnnnn samples)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="152"/>
        <source>r%1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="156"/>
        <source>Wildness: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="167"/>
        <source>Insufficent to create profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="180"/>
        <source>Drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="221"/>
        <source>Practice: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="222"/>
        <source>Play: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="223"/>
        <source>Totals: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="83"/>
        <location filename="../src/review/reviewpanel.cpp" line="192"/>
        <source>Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="192"/>
        <source>Scoring Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="209"/>
        <source>(%1 samples)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/review/reviewpanel.cpp" line="246"/>
        <source>Hey, %1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::SharedState</name>
    <message>
        <location filename="../src/base/sharedstate.cpp" line="29"/>
        <location filename="../src/base/sharedstate.h" line="34"/>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/sharedstate.cpp" line="32"/>
        <location filename="../src/base/sharedstate.h" line="38"/>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/sharedstate.cpp" line="32"/>
        <location filename="../src/base/sharedstate.h" line="38"/>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::TypedTurnEntry</name>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="56"/>
        <source>Points Scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="68"/>
        <source>Total of the turn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="76"/>
        <source>Total of the turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="81"/>
        <source>Doubled in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="83"/>
        <source>Last dart a double?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="88"/>
        <location filename="../src/match/typedturnentry.cpp" line="92"/>
        <source>Darts used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="121"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/match/typedturnentry.cpp" line="122"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::UserEditDialog</name>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="209"/>
        <source>Manage Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="211"/>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="214"/>
        <location filename="../src/app/playerdialogs.cpp" line="239"/>
        <source>Create Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="215"/>
        <location filename="../src/app/playerdialogs.cpp" line="245"/>
        <location filename="../src/app/playerdialogs.cpp" line="252"/>
        <source>Delete Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="216"/>
        <location filename="../src/app/playerdialogs.cpp" line="258"/>
        <source>Edit Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="229"/>
        <source>Select operation to perform from list on left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="234"/>
        <source>Create New Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="236"/>
        <source>Enter New Player&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="247"/>
        <source>Select Player to delete from list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="260"/>
        <source>Edit current player&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="263"/>
        <source>Change Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="269"/>
        <source>Done / Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="365"/>
        <source>Player &quot;%1&quot; added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="378"/>
        <source>Changed name to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="391"/>
        <source>You cannot delete the player you are currently using.

Change to a different player first, and then delete this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="395"/>
        <source>Delete%1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="395"/>
        <source>Delete player %1 and all statistics?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::UserSelectDialog</name>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="153"/>
        <source>Select Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="158"/>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/playerdialogs.cpp" line="160"/>
        <source>Select the player you wish to use from the list below and click &quot;OK&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::look</name>
    <message>
        <location filename="../src/base/look.cpp" line="176"/>
        <source>Take Back Dart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/base/look.cpp" line="180"/>
        <source>Removes the last dart marked (Backspace)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::net::ChatWindow</name>
    <message>
        <location filename="../src/net/chatwindow.cpp" line="33"/>
        <source>Chat Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/chatwindow.cpp" line="42"/>
        <source>Send Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/chatwindow.cpp" line="58"/>
        <source>(Earlier lines are no longer shown.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::net::NetConnection</name>
    <message>
        <location filename="../src/net/connection.cpp" line="65"/>
        <source>Establishing Network Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="68"/>
        <source>Connecting....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="70"/>
        <location filename="../src/net/connection.cpp" line="85"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="97"/>
        <source>The server port &quot;%1&quot; is not a port number: give a number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="109"/>
        <source>Cannot listen on port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="124"/>
        <source>Waiting for connection from %1 on port %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="133"/>
        <source>The client port &quot;%1&quot; is not a port number: give a number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="139"/>
        <source>The host &quot;%1&quot; is neither a host name nor an address: give a name such as &quot;darts-pc&quot; or an address such as &quot;192.168.1.20&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="155"/>
        <source>Connecting to %1 at host %2 on port %3 (attempt #%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="221"/>
        <source>Connection attempt timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/connection.cpp" line="222"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
