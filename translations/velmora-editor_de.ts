<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>%1 of %2 cleared, %3 ticks, %4 balls lost</source>
        <translation>%1 von %2 geschafft, %3 Ticks, %4 Bälle verloren</translation>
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
        <source>none</source>
        <translation>keiner</translation>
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
</context>
</TS>
