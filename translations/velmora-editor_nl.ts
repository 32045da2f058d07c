<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ValueNames</name>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Paddle grows</source>
        <translation>Batje groeit</translation>
    </message>
    <message>
        <source>Paddle shrinks</source>
        <translation>Batje krimpt</translation>
    </message>
    <message>
        <source>Extra life</source>
        <translation>Extra leven</translation>
    </message>
    <message>
        <source>Extra normal ball</source>
        <translation>Extra normale bal</translation>
    </message>
    <message>
        <source>Extra piercing ball</source>
        <translation>Extra doorborende bal</translation>
    </message>
    <message>
        <source>Extra crusher ball</source>
        <translation>Extra verbrijzelende bal</translation>
    </message>
    <message>
        <source>Extra sideways ball</source>
        <translation>Extra zijwaartse bal</translation>
    </message>
    <message>
        <source>Extra wandering ball</source>
        <translation>Extra dwalende bal</translation>
    </message>
    <message>
        <source>Extra piercing sideways ball</source>
        <translation>Extra doorborende zijwaartse bal</translation>
    </message>
    <message>
        <source>Faster balls</source>
        <translation>Snellere ballen</translation>
    </message>
    <message>
        <source>Slower balls</source>
        <translation>Langzamere ballen</translation>
    </message>
    <message>
        <source>Safety floor</source>
        <translation>Veiligheidsvloer</translation>
    </message>
    <message>
        <source>Normal balls become piercing</source>
        <translation>Normale ballen worden doorborend</translation>
    </message>
    <message>
        <source>Normal balls become crushers</source>
        <translation>Normale ballen worden verbrijzelaars</translation>
    </message>
    <message>
        <source>Normal balls become sideways</source>
        <translation>Normale ballen worden zijwaarts</translation>
    </message>
    <message>
        <source>Normal balls become wandering</source>
        <translation>Normale ballen worden dwalend</translation>
    </message>
    <message>
        <source>Wandering balls become normal</source>
        <translation>Dwalende ballen worden normaal</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langzaam</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>gemiddeld</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>snel</translation>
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
    <message>
        <source>%1 of %2 cleared, %3 ticks, %4 spare balls lost</source>
        <extracomment>%1 runs that cleared the level of %2 runs; %3 the median ticks (50 a second) of those that cleared; %4 spare balls lost per run.</extracomment>
        <translation>%1 van %2 gehaald, %3 ticks, %4 reserveballen verloren</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Open a level set</source>
        <translation>Een levelset openen</translation>
    </message>
    <message>
        <source>Level files (*.lev);;Level sources (level001.txt)</source>
        <translation>Levelbestanden (*.lev);;Levelbronnen (level001.txt)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Save the level set as</source>
        <translation>De levelset opslaan als</translation>
    </message>
    <message>
        <source>Level files (*.lev)</source>
        <translation>Levelbestanden (*.lev)</translation>
    </message>
    <message>
        <source>Show &amp;hits</source>
        <translation>&amp;Treffers tonen</translation>
    </message>
    <message>
        <source>&amp;New level</source>
        <translation>&amp;Nieuw level</translation>
    </message>
    <message>
        <source>&amp;Clear level</source>
        <translation>Level &amp;leegmaken</translation>
    </message>
    <message>
        <source>&amp;Delete level</source>
        <translation>Level &amp;verwijderen</translation>
    </message>
    <message>
        <source>Play the &amp;set</source>
        <translation>De &amp;set spelen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>The level editor&apos;s &amp;guide</source>
        <translation>&amp;Handleiding van de leveleditor</translation>
    </message>
    <message>
        <source>&amp;About the level editor</source>
        <translation>&amp;Over de leveleditor</translation>
    </message>
    <message>
        <source>Velmora Level Editor %1
Makes and changes level sets of Velmora Ostrany.</source>
        <translation>Velmora-leveleditor %1
Maakt en wijzigt levelsets van Velmora Ostrany.</translation>
    </message>
    <message>
        <source>The level of this set whose layout is most like this one, and how alike the two are, from 0 to 1. Shifting a layout or turning it over does not make it new; at 0.9 or more the two count as the same level.</source>
        <translation>Het level van deze set waarvan de opbouw het meest op deze lijkt, en hoe gelijk de twee zijn, van 0 tot 1. Een verschoven of gespiegelde opbouw is niet nieuw; vanaf 0,9 tellen de twee als hetzelfde level.</translation>
    </message>
    <message>
        <source>The computer plays the level a few times as the demo&apos;s paddle does: it never misses the ball it follows, but it follows one ball at a time and lets the other balls of a multi-ball fall (they cost no spare ball). It tells whether the level can be cleared: the runs that cleared it, the median ticks they took (50 a second) and the spare balls lost per run.</source>
        <translation>De computer speelt het level een paar keer zoals het batje van de demo: het mist nooit de bal die het volgt, maar volgt één bal tegelijk en laat de andere ballen van een multibal vallen (die kosten geen reservebal). Zo blijkt of het level te halen is: de runs die het haalden, de mediaan van hun ticks (50 per seconde) en de verloren reserveballen per run.</translation>
    </message>
    <message>
        <source>The computer plays the level as a person might: it sees the balls a moment late, moves the pointer at a limited speed, aims roughly and now and then misjudges a ball. It keeps every ball it can in play. The runs that cleared the level, the median ticks they took (50 a second) and the spare balls lost per run: how hard the level is.</source>
        <translation>De computer speelt het level zoals een mens zou kunnen: hij ziet de ballen een ogenblik te laat, beweegt de aanwijzer met beperkte snelheid, mikt ruwweg en schat af en toe een bal verkeerd in. Hij houdt elke bal die hij kan in het spel. De runs die het level haalden, de mediaan van hun ticks (50 per seconde) en de verloren reserveballen per run: hoe moeilijk het level is.</translation>
    </message>
    <message>
        <source>Play the set (Shift+F5)</source>
        <translation>De set spelen (Shift+F5)</translation>
    </message>
    <message>
        <source>No brick to break: the game counts this level cleared at its first tick.</source>
        <translation>Geen steen om te breken: het spel telt dit level bij de eerste tick al als gehaald.</translation>
    </message>
    <message>
        <source>The level set cannot be opened:
%1</source>
        <translation>De levelset kan niet worden geopend:
%1</translation>
    </message>
    <message>
        <source>A set holds %1 levels: a new level pushes level %1 off its end. Insert a new level anyway? (Undo brings level %1 back.)</source>
        <translation>Een set heeft %1 levels: een nieuw level duwt level %1 er aan het eind uit. Toch een nieuw level invoegen? (Ongedaan maken haalt level %1 terug.)</translation>
    </message>
    <message>
        <source>Playing the set from level 1; close the game to come back</source>
        <translation>De set wordt vanaf level 1 gespeeld; sluit het spel om terug te keren</translation>
    </message>
    <message>
        <source>The player&apos;s guide is not installed. Its part &quot;Making your own levels&quot; tells how the editor works.</source>
        <translation>De spelershandleiding is niet geïnstalleerd. Het deel &quot;Making your own levels&quot; vertelt hoe de editor werkt.</translation>
    </message>
    <message>
        <source>No program opens the player&apos;s guide here. It is %1, part &quot;Making your own levels&quot;.</source>
        <translation>Hier opent geen programma de spelershandleiding. Die staat in %1, deel &quot;Making your own levels&quot;.</translation>
    </message>
    <message>
        <source>Not played: the level is over before it begins.</source>
        <translation>Niet gespeeld: het level is voorbij voordat het begint.</translation>
    </message>
    <message>
        <source>The perfect player clears this level within %1 seconds: it is over almost at once.</source>
        <translation>De perfecte speler haalt dit level binnen %1 seconden: het is bijna meteen voorbij.</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>De herstelkopie kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The recovery copy of this set cannot be read (%1). It is kept as %2.</source>
        <translation>De herstelkopie van deze set kan niet worden gelezen (%1). Ze wordt bewaard als %2.</translation>
    </message>
    <message>
        <source>The editor stopped on %1 with changes to this set that were not saved (levels %2). Restore them?</source>
        <extracomment>%1 the date and time the recovery copy was written; %2 the numbers of the levels it keeps.</extracomment>
        <translation>De editor stopte op %1 met niet-opgeslagen wijzigingen in deze set (levels %2). Herstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>&amp;Throw away</source>
        <translation>&amp;Weggooien</translation>
    </message>
</context>
</TS>
