<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ValueNames</name>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Paddle grows</source>
        <translation>Schläger wächst</translation>
    </message>
    <message>
        <source>Paddle shrinks</source>
        <translation>Schläger schrumpft</translation>
    </message>
    <message>
        <source>Extra life</source>
        <translation>Extraleben</translation>
    </message>
    <message>
        <source>Extra normal ball</source>
        <translation>Zusätzlicher normaler Ball</translation>
    </message>
    <message>
        <source>Extra piercing ball</source>
        <translation>Zusätzlicher Durchschlagball</translation>
    </message>
    <message>
        <source>Extra crusher ball</source>
        <translation>Zusätzlicher Brecherball</translation>
    </message>
    <message>
        <source>Extra sideways ball</source>
        <translation>Zusätzlicher Seitwärtsball</translation>
    </message>
    <message>
        <source>Extra wandering ball</source>
        <translation>Zusätzlicher Wanderball</translation>
    </message>
    <message>
        <source>Extra piercing sideways ball</source>
        <translation>Zusätzlicher seitwärts durchschlagender Ball</translation>
    </message>
    <message>
        <source>Faster balls</source>
        <translation>Schnellere Bälle</translation>
    </message>
    <message>
        <source>Slower balls</source>
        <translation>Langsamere Bälle</translation>
    </message>
    <message>
        <source>Safety floor</source>
        <translation>Sicherheitsboden</translation>
    </message>
    <message>
        <source>Normal balls become piercing</source>
        <translation>Normale Bälle werden Durchschlagbälle</translation>
    </message>
    <message>
        <source>Normal balls become crushers</source>
        <translation>Normale Bälle werden Brecherbälle</translation>
    </message>
    <message>
        <source>Normal balls become sideways</source>
        <translation>Normale Bälle werden Seitwärtsbälle</translation>
    </message>
    <message>
        <source>Normal balls become wandering</source>
        <translation>Normale Bälle werden Wanderbälle</translation>
    </message>
    <message>
        <source>Wandering balls become normal</source>
        <translation>Wanderbälle werden normal</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Velmora-Level-Editor</translation>
    </message>
    <message>
        <source>The level set cannot be opened:
%1</source>
        <translation>Der Level-Satz lässt sich nicht öffnen:
%1</translation>
    </message>
    <message>
        <source>You have no level set of your own yet. Start one as a copy of the game&apos;s levels?</source>
        <translation>Du hast noch keinen eigenen Level-Satz. Einen als Kopie der Level des Spiels anlegen?</translation>
    </message>
    <message>
        <source>Start my set</source>
        <translation>Meinen Satz anlegen</translation>
    </message>
    <message>
        <source>Open another set...</source>
        <translation>Anderen Satz öffnen...</translation>
    </message>
    <message>
        <source>Your level set could not be started:
%1</source>
        <translation>Dein Level-Satz konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Level files (*.lev);;Level sources (level001.txt)</source>
        <translation>Level-Dateien (*.lev);;Level-Quellen (level001.txt)</translation>
    </message>
</context>
<context>
    <name>vo::editor::EditorWindow</name>
    <message>
        <source>Playing the level...</source>
        <translation>Das Level wird gespielt...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy selection</source>
        <translation>Auswahl &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>Links und rechts &amp;spiegeln</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Nach &amp;links schieben</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Nach &amp;rechts schieben</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Paint</source>
        <translation>&amp;Malen</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Radieren</translation>
    </message>
    <message>
        <source>Fill &amp;rectangle</source>
        <translation>Rechteck &amp;füllen</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Show invisible bricks and &amp;bonuses</source>
        <translation>Unsichtbare Steine und &amp;Boni zeigen</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Play it</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Unsichtbar</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Paddle width</source>
        <translation>Schlägerbreite</translation>
    </message>
    <message>
        <source>Ball speed</source>
        <translation>Ballgeschwindigkeit</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Nearest twin</source>
        <translation>Nächster Zwilling</translation>
    </message>
    <message>
        <source>Perfect player</source>
        <translation>Perfekter Spieler</translation>
    </message>
    <message>
        <source>Human-like player</source>
        <translation>Menschenähnlicher Spieler</translation>
    </message>
    <message>
        <source>Play it (F5)</source>
        <translation>Spielen (F5)</translation>
    </message>
    <message>
        <source> (%1 pixels)</source>
        <translation> (%1 Pixel)</translation>
    </message>
    <message>
        <source> (%1 ticks)</source>
        <translation> (%1 Ticks)</translation>
    </message>
    <message>
        <source>%1%2 - level %3 - Velmora Level Editor</source>
        <translation>%1%2 - Level %3 - Velmora-Level-Editor</translation>
    </message>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Velmora-Level-Editor</translation>
    </message>
    <message>
        <source>The level set could not be saved:
%1</source>
        <translation>Der Level-Satz konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Saved the sources in %1 and built %2</source>
        <translation>Quellen in %1 gespeichert und %2 erstellt</translation>
    </message>
    <message>
        <source>Copied %1 x %2 cells</source>
        <translation>%1 x %2 Felder kopiert</translation>
    </message>
    <message>
        <source>The level could not be handed to the game:
%1</source>
        <translation>Das Level konnte dem Spiel nicht übergeben werden:
%1</translation>
    </message>
    <message>
        <source>Back from the game</source>
        <translation>Zurück vom Spiel</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Das Spiel konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Playing level %1; close the game to come back</source>
        <translation>Level %1 wird gespielt; schließe das Spiel, um zurückzukehren</translation>
    </message>
    <message>
        <source>level %1, %2 alike%3</source>
        <translation>Level %1, %2 ähnlich%3</translation>
    </message>
    <message>
        <source> (too close)</source>
        <translation> (zu ähnlich)</translation>
    </message>
    <message>
        <source>The perfect player cannot clear this level.</source>
        <translation>Der perfekte Spieler schafft dieses Level nicht.</translation>
    </message>
    <message>
        <source>The perfect player clears this level.</source>
        <translation>Der perfekte Spieler schafft dieses Level.</translation>
    </message>
    <message>
        <source>The level set has changes that are not saved. Save them?</source>
        <translation>Der Level-Satz hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>%1 of %2 cleared, %3 ticks, %4 spare balls lost</source>
        <extracomment>%1 runs that cleared the level of %2 runs; %3 the median ticks (50 a second) of those that cleared; %4 spare balls lost per run.</extracomment>
        <translation>%1 von %2 geschafft, %3 Ticks, %4 Ersatzbälle verloren</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a level set</source>
        <translation>Einen Level-Satz öffnen</translation>
    </message>
    <message>
        <source>Level files (*.lev);;Level sources (level001.txt)</source>
        <translation>Level-Dateien (*.lev);;Level-Quellen (level001.txt)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the level set as</source>
        <translation>Den Level-Satz speichern unter</translation>
    </message>
    <message>
        <source>Level files (*.lev)</source>
        <translation>Level-Dateien (*.lev)</translation>
    </message>
    <message>
        <source>Show &amp;hits</source>
        <translation>&amp;Treffer zeigen</translation>
    </message>
    <message>
        <source>&amp;New level</source>
        <translation>&amp;Neues Level</translation>
    </message>
    <message>
        <source>&amp;Clear level</source>
        <translation>Level &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Delete level</source>
        <translation>Level l&amp;öschen</translation>
    </message>
    <message>
        <source>Play the &amp;set</source>
        <translation>Den &amp;Satz spielen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>The level editor&apos;s &amp;guide</source>
        <translation>&amp;Anleitung zum Level-Editor</translation>
    </message>
    <message>
        <source>&amp;About the level editor</source>
        <translation>Ü&amp;ber den Level-Editor</translation>
    </message>
    <message>
        <source>Velmora Level Editor %1
Makes and changes level sets of Velmora Ostrany.</source>
        <translation>Velmora-Level-Editor %1
Erstellt und ändert Level-Sätze von Velmora Ostrany.</translation>
    </message>
    <message>
        <source>The level of this set whose layout is most like this one, and how alike the two are, from 0 to 1. Shifting a layout or turning it over does not make it new; at 0.9 or more the two count as the same level.</source>
        <translation>Das Level dieses Satzes, dessen Aufbau diesem am ähnlichsten ist, und wie ähnlich die beiden sind, von 0 bis 1. Ein verschobener oder gespiegelter Aufbau ist nicht neu; ab 0,9 gelten die beiden als dasselbe Level.</translation>
    </message>
    <message>
        <source>The computer plays the level a few times as the demo&apos;s paddle does: it never misses the ball it follows, but it follows one ball at a time and lets the other balls of a multi-ball fall (they cost no spare ball). It tells whether the level can be cleared: the runs that cleared it, the median ticks they took (50 a second) and the spare balls lost per run.</source>
        <translation>Der Computer spielt das Level einige Male so, wie der Schläger der Demo spielt: Er verfehlt nie den Ball, dem er folgt, folgt aber immer nur einem Ball und lässt die anderen Bälle eines Mehrfachballs fallen (sie kosten keinen Ersatzball). Das zeigt, ob sich das Level schaffen lässt: die Läufe, die es geschafft haben, der Median ihrer Ticks (50 pro Sekunde) und die verlorenen Ersatzbälle pro Lauf.</translation>
    </message>
    <message>
        <source>The computer plays the level as a person might: it sees the balls a moment late, moves the pointer at a limited speed, aims roughly and now and then misjudges a ball. It keeps every ball it can in play. The runs that cleared the level, the median ticks they took (50 a second) and the spare balls lost per run: how hard the level is.</source>
        <translation>Der Computer spielt das Level, wie ein Mensch es könnte: Er sieht die Bälle einen Augenblick zu spät, bewegt den Zeiger nur begrenzt schnell, zielt ungefähr und verschätzt sich ab und zu bei einem Ball. Er hält jeden Ball im Spiel, den er kann. Die Läufe, die das Level geschafft haben, der Median ihrer Ticks (50 pro Sekunde) und die verlorenen Ersatzbälle pro Lauf: wie schwer das Level ist.</translation>
    </message>
    <message>
        <source>Play the set (Shift+F5)</source>
        <translation>Den Satz spielen (Umschalt+F5)</translation>
    </message>
    <message>
        <source>No brick to break: the game counts this level cleared at its first tick.</source>
        <translation>Kein Stein zum Zerschlagen: Das Spiel zählt dieses Level schon beim ersten Tick als geschafft.</translation>
    </message>
    <message>
        <source>The level set cannot be opened:
%1</source>
        <translation>Der Level-Satz lässt sich nicht öffnen:
%1</translation>
    </message>
    <message>
        <source>A set holds %1 levels: a new level pushes level %1 off its end. Insert a new level anyway? (Undo brings level %1 back.)</source>
        <translation>Ein Satz hat %1 Level: Ein neues Level schiebt Level %1 hinten hinaus. Trotzdem ein neues Level einfügen? (Rückgängig holt Level %1 zurück.)</translation>
    </message>
    <message>
        <source>Playing the set from level 1; close the game to come back</source>
        <translation>Der Satz wird ab Level 1 gespielt; schließe das Spiel, um zurückzukehren</translation>
    </message>
    <message>
        <source>The player&apos;s guide is not installed. Its part &quot;Making your own levels&quot; tells how the editor works.</source>
        <translation>Die Spielanleitung ist nicht installiert. Ihr Teil „Making your own levels“ erklärt, wie der Editor arbeitet.</translation>
    </message>
    <message>
        <source>No program opens the player&apos;s guide here. It is %1, part &quot;Making your own levels&quot;.</source>
        <translation>Hier öffnet kein Programm die Spielanleitung. Sie ist %1, Teil „Making your own levels“.</translation>
    </message>
    <message>
        <source>Not played: the level is over before it begins.</source>
        <translation>Nicht gespielt: Das Level ist vorbei, bevor es beginnt.</translation>
    </message>
    <message>
        <source>The perfect player clears this level within %1 seconds: it is over almost at once.</source>
        <translation>Der perfekte Spieler schafft dieses Level in höchstens %1 Sekunden: Es ist fast sofort vorbei.</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>Die Wiederherstellungskopie konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The recovery copy of this set cannot be read (%1). It is kept as %2.</source>
        <translation>Die Wiederherstellungskopie dieses Satzes lässt sich nicht lesen (%1). Sie wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The editor stopped on %1 with changes to this set that were not saved (levels %2). Restore them?</source>
        <extracomment>%1 the date and time the recovery copy was written; %2 the numbers of the levels it keeps.</extracomment>
        <translation>Der Editor wurde am %1 mit ungespeicherten Änderungen an diesem Satz beendet (Level %2). Wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Throw away</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
</TS>
