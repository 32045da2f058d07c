<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program and, after it, &quot;[options]&quot;.</extracomment>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opties van de opdrachtregel.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Toont hulp, ook bij de opties van Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the options as given, separated by commas.</extracomment>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Er ontbreekt een waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1</source>
        <extracomment>Said on standard error when --screenshot cannot write its file; %1 is the file.</extracomment>
        <translation>kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>De opname %1 kan niet gelezen worden: %2.</translation>
    </message>
    <message>
        <source>%1 was recorded with other levels than this game&apos;s %2: it cannot be shown.</source>
        <extracomment>%1 is the recording&apos;s file, %2 this game&apos;s level file.</extracomment>
        <translation>%1 is opgenomen met andere levels dan die van dit spel (%2) en kan niet getoond worden.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>%1 kan niet getoond worden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: no room for its score table (%2).</source>
        <extracomment>%1 is the recording&apos;s file, %2 why no room could be made.</extracomment>
        <translation>%1 kan niet getoond worden: geen ruimte voor de scorelijst van de opname (%2).</translation>
    </message>
    <message>
        <source>The score file %1 is in use by %2. Start the game again when that has ended.</source>
        <extracomment>%1 is the score file, %2 who holds it: &quot;another game&quot;, or a program and its process number.</extracomment>
        <translation>Het scorebestand %1 is in gebruik door %2. Start het spel opnieuw wanneer dat is afgelopen.</translation>
    </message>
    <message>
        <source>Level %1 cannot be tried: no room for a score table (%2).</source>
        <extracomment>%1 is the level number, %2 why no room could be made.</extracomment>
        <translation>Level %1 kan niet geprobeerd worden: geen ruimte voor een scorelijst (%2).</translation>
    </message>
    <message>
        <source>The score file %1 cannot be kept for this game alone: no lock file can be made as %2 (%3) nor as %4 (%5). The game does not start, so that two games never write over each other&apos;s scores.</source>
        <extracomment>%1 is the score file; %2 and %4 the lock files tried, %3 and %5 the system&apos;s reasons.</extracomment>
        <translation>Het scorebestand %1 kan niet voor dit spel alleen worden vastgehouden: er kan geen vergrendelbestand worden gemaakt als %2 (%3) of als %4 (%5). Het spel start niet, zodat twee spellen nooit elkaars scores overschrijven.</translation>
    </message>
    <message>
        <source>The level set %1 cannot be read: %2.</source>
        <extracomment>%1 is the level set&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>De levelreeks %1 kan niet gelezen worden: %2.</translation>
    </message>
    <message>
        <source>%1 The game&apos;s own levels are played.</source>
        <extracomment>Told at a start when the level set chosen last time cannot be played; %1 says why.</extracomment>
        <translation>%1 De levels van het spel worden gespeeld.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it was cut short at line %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 the number of its first line that is not whole.</extracomment>
        <translation>%1 kan niet getoond worden: hij houdt halverwege regel %2 op.</translation>
    </message>
</context>
<context>
    <name>vo::app::CommandLine</name>
    <message>
        <source>Start up, write the window as drawn to FILE (PNG) and exit.</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Start op, schrijft het venster zoals het getekend is naar BESTAND (PNG) en stopt.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --screenshot and --replay in --help, in capitals.</extracomment>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>Show the recording FILE of a game (from the replays folder beside the score file).</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Toont de opname BESTAND van een spel (uit de map replays naast het scorebestand).</translation>
    </message>
    <message>
        <source>Displays version and licence information.</source>
        <translation>Toont de versie en de licentie.</translation>
    </message>
    <message>
        <source>Velmora Ostrany, a brick-breaking game with 100 levels.</source>
        <extracomment>The first line of --help after the usage line.</extracomment>
        <translation>Velmora Ostrany, een breakout-spel met 100 levels.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; a recording is shown with --replay FILE.</source>
        <extracomment>%1 is the word given.</extracomment>
        <translation>Onverwacht argument &apos;%1&apos;; een opname toon je met --replay BESTAND.</translation>
    </message>
    <message>
        <source>--screenshot and --replay cannot be given together.</source>
        <translation>--screenshot en --replay gaan niet samen.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <extracomment>%1 is the option&apos;s name: screenshot, replay or levels.</extracomment>
        <translation>--%1 heeft een bestandsnaam nodig.</translation>
    </message>
    <message>
        <source>Run with --help for the options.</source>
        <extracomment>Said on standard error after a command line that cannot be used.</extracomment>
        <translation>Zie --help voor de opties.</translation>
    </message>
    <message>
        <source>Show every pixel N x N times (1, 2 or 3) in this run.</source>
        <extracomment>Described in --help; N is the option&apos;s value as --help names it.</extracomment>
        <translation>Toont in deze sessie elke pixel N x N keer (1, 2 of 3).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --zoom in --help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Play full screen in this run.</source>
        <translation>Speelt in deze sessie op volledig scherm.</translation>
    </message>
    <message>
        <source>Start with the sound off (M turns it on).</source>
        <extracomment>M is the key that turns the sound on and off.</extracomment>
        <translation>Start zonder geluid (M zet het aan).</translation>
    </message>
    <message>
        <source>--zoom takes 1, 2 or 3, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>--zoom neemt 1, 2 of 3, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Play the level set FILE (100 levels, as built by velmora-levels) in place of the game&apos;s own levels; it keeps a score file of its own.</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Speelt de levelset BESTAND (100 levels, zoals velmora-levels die bouwt) in plaats van de eigen levels van het spel; die houdt een eigen scorebestand bij.</translation>
    </message>
    <message>
        <source>Start on level N (1 to 100) of the --levels set in Free Level mode, with a score table of its own that is thrown away at the end.</source>
        <extracomment>Described in --help; N is the option&apos;s value as --help names it.</extracomment>
        <translation>Begint op level N (1 tot 100) van de set van --levels in de modus Vrij level, met een eigen scorelijst die aan het eind wordt weggegooid.</translation>
    </message>
    <message>
        <source>--try-level takes a level from 1 to 100, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>--try-level neemt een level van 1 tot 100, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--try-level needs the level set it tries: --levels FILE.</source>
        <translation>--try-level heeft de levelset nodig waaruit het een level probeert: --levels BESTAND.</translation>
    </message>
    <message>
        <source>--try-level and --replay cannot be given together.</source>
        <translation>--try-level en --replay gaan niet samen.</translation>
    </message>
</context>
<context>
    <name>vo::app::CoreTexts</name>
    <message>
        <source>GAME OVER</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>Congratulations from the Brumfeld team!!!
You are wonderfull !!! :-)</source>
        <extracomment>The message after the last level; the game breaks its lines itself.</extracomment>
        <translation>Gefeliciteerd namens het Brumfeld-team!!!
Je bent geweldig!!! :-)</translation>
    </message>
    <message>
        <source>The damaged score file was kept as score.vo2.bak.</source>
        <translation>Het beschadigde scorebestand is bewaard als score.vo2.bak.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot het bestand geweigerd</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lezen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ongeldige numerieke invoer</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation>I/O-fout %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number field of the score file that is no number; %1 is the field as it stands.</extracomment>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Cannot open picture file %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Kan het afbeeldingsbestand %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot decode JPEG file %1: %2</source>
        <extracomment>%1 is the file, %2 the reason given by the JPEG decoder.</extracomment>
        <translation>Kan het JPEG-bestand %1 niet decoderen: %2</translation>
    </message>
    <message>
        <source>JPEG picture %1 is too large: %2 x %3 pixels (at most %4 on each side)</source>
        <extracomment>%1 is the file, %2 x %3 its size, %4 the largest side the game takes.</extracomment>
        <translation>De JPEG-afbeelding %1 is te groot: %2 x %3 pixels (hoogstens %4 per zijde)</translation>
    </message>
    <message>
        <source>another game</source>
        <translation>een ander spel</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>%1 is a program&apos;s name, %2 its process number.</extracomment>
        <translation>%1 (proces %2)</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its usual settings and leaves the file as it is.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>Het instellingenbestand %1 kan niet gelezen worden (%2). Het spel start met de gewone instellingen en laat het bestand zoals het is.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2). It was kept as %3 and the game starts with its usual settings.</source>
        <extracomment>%1 is the settings file, %2 the line that is wrong and why (in English), %3 the copy kept.</extracomment>
        <translation>Het instellingenbestand %1 is beschadigd (%2). Het is bewaard als %3 en het spel start met de gewone instellingen.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2) and cannot be kept aside (%3). The game starts with its usual settings and leaves the file as it is.</source>
        <extracomment>%1 is the settings file, %2 the line that is wrong and why (in English), %3 why no copy could be kept.</extracomment>
        <translation>Het instellingenbestand %1 is beschadigd (%2) en kan niet apart bewaard worden (%3). Het spel start met de gewone instellingen en laat het bestand zoals het is.</translation>
    </message>
    <message>
        <source>The damaged score file was kept as %1.</source>
        <extracomment>The same for the score file of another level set; %1 is the copy&apos;s name.</extracomment>
        <translation>Het beschadigde scorebestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written (%2). Your settings hold until the game ends.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>Het instellingenbestand %1 kan niet geschreven worden (%2). Je instellingen gelden tot het spel eindigt.</translation>
    </message>
</context>
<context>
    <name>vo::app::DisplayCheck</name>
    <message>
        <source>No display to show the game on: DISPLAY is not set.</source>
        <extracomment>Said on standard error when the X11 platform was asked for and DISPLAY is not set.</extracomment>
        <translation>Geen scherm om het spel op te tonen: DISPLAY is niet gezet.</translation>
    </message>
    <message>
        <source>No display to show the game on: WAYLAND_DISPLAY is not set.</source>
        <extracomment>Said on standard error when the Wayland platform was asked for and WAYLAND_DISPLAY is not set.</extracomment>
        <translation>Geen scherm om het spel op te tonen: WAYLAND_DISPLAY is niet gezet.</translation>
    </message>
    <message>
        <source>No display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Said on standard error when there is no display to open at all.</extracomment>
        <translation>Geen scherm om het spel op te tonen: DISPLAY noch WAYLAND_DISPLAY is gezet.</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>het X-scherm %1</translation>
    </message>
    <message>
        <source>the Wayland display %1</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>het Wayland-scherm %1</translation>
    </message>
    <message>
        <source>No display to show the game on: %1 cannot be opened.</source>
        <extracomment>%1 names the displays tried, joined by &quot; / &quot;.</extracomment>
        <translation>Geen scherm om het spel op te tonen: %1 kan niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>vo::app::LevelSetMenu</name>
    <message>
        <source>Level set</source>
        <translation>Levelset</translation>
    </message>
    <message>
        <source>The game&apos;s own levels</source>
        <translation>De levels van het spel</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
</context>
<context>
    <name>vo::app::LevelSets</name>
    <message>
        <source>My levels</source>
        <extracomment>The name of the level set the player makes with the level editor, in the menu and the title.</extracomment>
        <translation>Mijn levels</translation>
    </message>
    <message>
        <source>%1 is a folder, not a level set.</source>
        <extracomment>%1 is the level set&apos;s file.</extracomment>
        <translation>%1 is een map, geen levelset.</translation>
    </message>
    <message>
        <source>The level set %1 cannot be played: level %2 cannot be read (%3).</source>
        <extracomment>%1 is the level set&apos;s file, %2 the level, %3 why it cannot be read.</extracomment>
        <translation>De levelset %1 kan niet gespeeld worden: level %2 is niet te lezen (%3).</translation>
    </message>
</context>
<context>
    <name>vo::app::MainWindow</name>
    <message>
        <source>%1 - replay of %2</source>
        <extracomment>The caption while a recording is shown: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - herhaling van %2</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (ended)</source>
        <extracomment>The caption once a recording has been shown to its end: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - herhaling van %2 (afgelopen)</translation>
    </message>
    <message>
        <source>The recorded score file was damaged. A replay keeps nothing: no copy of it was kept.</source>
        <translation>Het opgenomen scorebestand was beschadigd. Een herhaling bewaart niets: er is geen kopie van bewaard.</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (paused)</source>
        <extracomment>The caption while the viewer has paused a recording: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - herhaling van %2 (gepauzeerd)</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (x%3)</source>
        <extracomment>The caption while a recording is shown faster: %1 is the window&apos;s own caption, %2 the recording&apos;s file, %3 how many times faster (2, 4 or 8).</extracomment>
        <translation>%1 - herhaling van %2 (x%3)</translation>
    </message>
    <message>
        <source>Abandon the game in progress?</source>
        <translation>Het lopende spel opgeven?</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the playfield while the game is paused; at most 340 pixels in the 20-pixel type.</extracomment>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Click or press Space</source>
        <extracomment>Over the playfield while the paddle waits for the next ball; at most 340 pixels in the 20-pixel type.</extracomment>
        <translation>Klik of druk op Spatie</translation>
    </message>
    <message>
        <source>The game&apos;s window does not fit this screen with its title bar: the game plays in full screen. F11 shows it in a window.</source>
        <translation>Het venster van het spel past met zijn titelbalk niet op dit scherm: het spel draait op volledig scherm. F11 toont het in een venster.</translation>
    </message>
    <message>
        <source>A zoom of %1 x does not fit this screen: the window shows the game %2 x.</source>
        <extracomment>%1 is the zoom asked for (2 or 3), %2 the zoom the window shows.</extracomment>
        <translation>Een zoom van %1× past niet op dit scherm: het venster toont het spel %2×.</translation>
    </message>
    <message>
        <source>The score file %1 was damaged and could not be read. It was kept as %2, and a new table of the best scores starts.</source>
        <extracomment>%1 is the score file, %2 the copy of it that was kept.</extracomment>
        <translation>Het scorebestand %1 was beschadigd en kon niet gelezen worden. Het is bewaard als %2, en een nieuwe lijst van de beste scores begint.</translation>
    </message>
    <message>
        <source>The score file was damaged and could not be read.</source>
        <translation>Het scorebestand was beschadigd en kon niet gelezen worden.</translation>
    </message>
    <message>
        <source>The best scores are kept for this session only.</source>
        <translation>De beste scores worden alleen voor deze sessie bewaard.</translation>
    </message>
</context>
<context>
    <name>vo::app::NameDialog</name>
    <message>
        <source>Name</source>
        <extracomment>The caption of the name question.</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Your name:</source>
        <extracomment>Asked before a game, for the table of the best scores.</extracomment>
        <translation>Je naam:</translation>
    </message>
</context>
<context>
    <name>vo::app::PlayerLibrary</name>
    <message>
        <source>%1 - %2</source>
        <extracomment>The caption while another level set than the game&apos;s own is played: %1 is the window&apos;s own caption, %2 the set&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Recordings...</source>
        <translation>Opnames...</translation>
    </message>
    <message>
        <source>Make levels...</source>
        <translation>Levels maken...</translation>
    </message>
    <message>
        <source>Level sets (*.lev);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter of &quot;Open...&quot; in the level set menu.</extracomment>
        <translation>Levelsets (*.lev);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 cannot be started.</source>
        <extracomment>%1 is the program that could not be started.</extracomment>
        <translation>%1 kan niet gestart worden.</translation>
    </message>
    <message>
        <source>The recording of this score is no longer kept.</source>
        <extracomment>A row of the high-score table was clicked whose recording has been deleted (its file is shown below).</extracomment>
        <translation>De opname van deze score is er niet meer.</translation>
    </message>
</context>
<context>
    <name>vo::app::RecordingsDialog</name>
    <message>
        <source>Championship</source>
        <translation>Kampioenschap</translation>
    </message>
    <message>
        <source>Free Level</source>
        <translation>Vrij level</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>cut short</source>
        <extracomment>A recording cut short before its first level ended: no level, score or length to show.</extracomment>
        <translation>afgebroken</translation>
    </message>
    <message>
        <source>Recordings - %1</source>
        <extracomment>The title of the list of recordings; %1 is the game&apos;s name.</extracomment>
        <translation>Opnames - %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Verwijderen...</translation>
    </message>
    <message>
        <source>Delete the recording %1? It cannot be watched again.</source>
        <extracomment>%1 is the recording&apos;s file.</extracomment>
        <translation>De opname %1 verwijderen? Je kunt hem daarna niet meer bekijken.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be deleted.</source>
        <extracomment>%1 is the recording&apos;s file.</extracomment>
        <translation>De opname %1 kan niet verwijderd worden.</translation>
    </message>
</context>
<context>
    <name>vo::app::RunRecorder</name>
    <message>
        <source>Your games cannot be recorded in %1: %2. The game goes on unrecorded.</source>
        <extracomment>%1 is the recordings folder, %2 the reason (often one of the game&apos;s file errors).</extracomment>
        <translation>Je spellen kunnen niet worden opgenomen in %1: %2. Het spel gaat door zonder opname.</translation>
    </message>
</context>
<context>
    <name>vo::app::SessionEnd</name>
    <message>
        <source>The connection to the display was lost (%1).</source>
        <extracomment>Said on standard error when the X server or the compositor went away; %1 is Qt&apos;s own words for it.</extracomment>
        <translation>De verbinding met het beeldscherm is verbroken (%1).</translation>
    </message>
    <message>
        <source>What was played is kept in %1.</source>
        <extracomment>Follows the line above when a recording was written; %1 is its file.</extracomment>
        <translation>Wat er gespeeld is, staat in %1.</translation>
    </message>
</context>
<context>
    <name>vo::app::SettingsMenu</name>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>The settings menu&apos;s submenu of the sound&apos;s loudness, in steps.</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A step of the sound&apos;s volume in the settings menu; %1 is a whole number of per cent (20 to 100).</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 x</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Keys and gamepad...</source>
        <translation>Toetsen en gamepad…</translation>
    </message>
    <message>
        <source>Left, Right (or A, D): move the paddle
Space, Return: start, go on
P, Pause, Escape: pause
F2, F3, F4: Championship, Free Level, Demo mode
Up, Down: choose the level (Free Level)
M: sound on or off
Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+plus, Ctrl+minus: zoom
F11, Alt+Return: full screen
F1: this help

Gamepad: left stick or D-pad moves the paddle,
A starts and goes on, B or Start pauses.

In a replay: plus or Right faster, minus or Left slower
(x1, x2, x4, x8), Space or P pauses.</source>
        <translation>Links, Rechts (of A, D): batje bewegen
Spatie, Enter: starten, verder spelen
P, Pause, Escape: pauze
F2, F3, F4: Kampioenschap, Vrij level, Demomodus
Omhoog, Omlaag: level kiezen (Vrij level)
M: geluid aan of uit
Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+plus, Ctrl+min: zoom
F11, Alt+Enter: volledig scherm
F1: deze hulp

Gamepad: linkerstick of richtingspad beweegt het batje,
A start en speelt verder, B of Start pauzeert.

Bij een herhaling: plus of Rechts sneller, min of Links langzamer
(x1, x2, x4, x8), Spatie of P pauzeert.</translation>
    </message>
</context>
<context>
    <name>vo::app::SidePanel</name>
    <message>
        <source>LEVEL</source>
        <extracomment>Beside the level display, right-aligned: at most 51 pixels in the 16-pixel type (the width of &quot;LEVEL&quot;).</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>LIFES</source>
        <extracomment>The lives left, beside their display, right-aligned: at most 44 pixels in the 16-pixel type.</extracomment>
        <translation>Leven</translation>
    </message>
    <message>
        <source>Highest score</source>
        <extracomment>Heading of the table of the ten best scores: at most 77 pixels in the 12-pixel type.</extracomment>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Left mouse button = start</source>
        <extracomment>Mouse help: at most 121 pixels in the 11-pixel type.</extracomment>
        <translation>Linkermuisknop = start</translation>
    </message>
    <message>
        <source>Championship</source>
        <extracomment>Mode button: the levels in order from level 1. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Kampioenschap</translation>
    </message>
    <message>
        <source>Free Level</source>
        <extracomment>Mode button: any level up to the highest reached. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Vrij level</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <extracomment>Mode button: the computer plays. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>Sound off: press M to turn it on</source>
        <extracomment>The tooltip of the small mark in the side panel while the sound is off.</extracomment>
        <translation>Geluid uit: druk op M om het aan te zetten</translation>
    </message>
    <message>
        <source>Right = pause, F1 = help</source>
        <extracomment>Mouse help under &quot;Left mouse button = start&quot;: the right button pauses, F1 shows the keys&apos; help. At most 134 pixels in the 11-pixel type.</extracomment>
        <translation>Rechts = pauze, F1 = hulp</translation>
    </message>
</context>
<context>
    <name>vo::app::WindowLook</name>
    <message>
        <source>(%1 levels)</source>
        <extracomment>In the window&apos;s caption, after the game&apos;s name and version; %1 is the number of levels (100).</extracomment>
        <translation>(%1 levels)</translation>
    </message>
</context>
</TS>
