<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QObject</name>
    <message>
        <source>%1 of %2 cleared, %3 ticks, %4 balls lost</source>
        <translation>%1 van %2 gehaald, %3 ticks, %4 ballen verloren</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Velmora-leveleditor</translation>
    </message>
    <message>
        <source>The level set cannot be opened:
%1</source>
        <translation>De levelset kan niet worden geopend:
%1</translation>
    </message>
    <message>
        <source>You have no level set of your own yet. Start one as a copy of the game&apos;s levels?</source>
        <translation>Je hebt nog geen eigen levelset. Er een beginnen als kopie van de levels van het spel?</translation>
    </message>
    <message>
        <source>Start my set</source>
        <translation>Mijn set beginnen</translation>
    </message>
    <message>
        <source>Open another set...</source>
        <translation>Andere set openen...</translation>
    </message>
    <message>
        <source>Your level set could not be started:
%1</source>
        <translation>Je levelset kon niet worden begonnen:
%1</translation>
    </message>
    <message>
        <source>Level files (*.lev);;Level sources (level001.txt)</source>
        <translation>Levelbestanden (*.lev);;Levelbronnen (level001.txt)</translation>
    </message>
</context>
<context>
    <name>vo::editor::EditorWindow</name>
    <message>
        <source>Playing the level...</source>
        <translation>Het level wordt gespeeld...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
    </message>
    <message>
        <source>&amp;Copy selection</source>
        <translation>Selectie &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>Links en rechts &amp;spiegelen</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Naar &amp;links schuiven</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Naar &amp;rechts schuiven</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Naar &amp;boven schuiven</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Naar &amp;onder schuiven</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Gereedschap</translation>
    </message>
    <message>
        <source>&amp;Paint</source>
        <translation>&amp;Schilderen</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Fill &amp;rectangle</source>
        <translation>&amp;Rechthoek vullen</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Lijn</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Se&amp;lecteren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Show invisible bricks and &amp;bonuses</source>
        <translation>Onzichtbare stenen en &amp;bonussen tonen</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Play it</source>
        <translation>&amp;Spelen</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Steen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffers</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Onzichtbaar</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Paddle width</source>
        <translation>Batjesbreedte</translation>
    </message>
    <message>
        <source>Ball speed</source>
        <translation>Balsnelheid</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Nearest twin</source>
        <translation>Dichtste tweeling</translation>
    </message>
    <message>
        <source>Perfect player</source>
        <translation>Perfecte speler</translation>
    </message>
    <message>
        <source>Human-like player</source>
        <translation>Mensachtige speler</translation>
    </message>
    <message>
        <source>Play it (F5)</source>
        <translation>Spelen (F5)</translation>
    </message>
    <message>
        <source> (%1 pixels)</source>
        <translation> (%1 pixels)</translation>
    </message>
    <message>
        <source> (%1 ticks)</source>
        <translation> (%1 ticks)</translation>
    </message>
    <message>
        <source>%1%2 - level %3 - Velmora Level Editor</source>
        <translation>%1%2 - level %3 - Velmora-leveleditor</translation>
    </message>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Velmora-leveleditor</translation>
    </message>
    <message>
        <source>The level set could not be saved:
%1</source>
        <translation>De levelset kon niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>Saved the sources in %1 and built %2</source>
        <translation>Bronnen in %1 opgeslagen en %2 gebouwd</translation>
    </message>
    <message>
        <source>Copied %1 x %2 cells</source>
        <translation>%1 x %2 cellen gekopieerd</translation>
    </message>
    <message>
        <source>The level could not be handed to the game:
%1</source>
        <translation>Het level kon niet aan het spel worden doorgegeven:
%1</translation>
    </message>
    <message>
        <source>Back from the game</source>
        <translation>Terug van het spel</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Het spel kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>Playing level %1; close the game to come back</source>
        <translation>Level %1 wordt gespeeld; sluit het spel om terug te keren</translation>
    </message>
    <message>
        <source>level %1, %2 alike%3</source>
        <translation>level %1, %2 gelijk%3</translation>
    </message>
    <message>
        <source> (too close)</source>
        <translation> (te gelijk)</translation>
    </message>
    <message>
        <source>The perfect player cannot clear this level.</source>
        <translation>De perfecte speler haalt dit level niet.</translation>
    </message>
    <message>
        <source>The perfect player clears this level.</source>
        <translation>De perfecte speler haalt dit level.</translation>
    </message>
    <message>
        <source>The level set has changes that are not saved. Save them?</source>
        <translation>De levelset heeft wijzigingen die niet zijn opgeslagen. Opslaan?</translation>
    </message>
</context>
</TS>
