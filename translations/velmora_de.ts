<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program and, after it, &quot;[options]&quot;.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Optionen der Befehlszeile an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Optionen von Qt an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the options as given, separated by commas.</extracomment>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Unerwarteter Wert nach „%1“.</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;Nein</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1</source>
        <extracomment>Said on standard error when --screenshot cannot write its file; %1 is the file.</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Aufzeichnung %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 was recorded with other levels than this game&apos;s %2: it cannot be shown.</source>
        <extracomment>%1 is the recording&apos;s file, %2 this game&apos;s level file.</extracomment>
        <translation>%1 wurde mit anderen Levels aufgezeichnet als denen dieses Spiels (%2) und kann nicht gezeigt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>%1 kann nicht gezeigt werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: no room for its score table (%2).</source>
        <extracomment>%1 is the recording&apos;s file, %2 why no room could be made.</extracomment>
        <translation>%1 kann nicht gezeigt werden: kein Platz für die Bestenliste der Aufzeichnung (%2).</translation>
    </message>
    <message>
        <source>The score file %1 is in use by %2. Start the game again when that has ended.</source>
        <extracomment>%1 is the score file, %2 who holds it: &quot;another game&quot;, or a program and its process number.</extracomment>
        <translation>Die Datei %1 der Bestenliste ist belegt: %2. Starte das Spiel erneut, sobald dieses beendet ist.</translation>
    </message>
    <message>
        <source>Level %1 cannot be tried: no room for a score table (%2).</source>
        <extracomment>%1 is the level number, %2 why no room could be made.</extracomment>
        <translation>Level %1 kann nicht ausprobiert werden: kein Platz für eine Bestenliste (%2).</translation>
    </message>
    <message>
        <source>The score file %1 cannot be kept for this game alone: no lock file can be made as %2 (%3) nor as %4 (%5). The game does not start, so that two games never write over each other&apos;s scores.</source>
        <extracomment>%1 is the score file; %2 and %4 the lock files tried, %3 and %5 the system&apos;s reasons.</extracomment>
        <translation>Die Datei %1 der Bestenliste lässt sich nicht für dieses Spiel allein halten: Weder %2 (%3) noch %4 (%5) lässt sich als Sperrdatei anlegen. Das Spiel startet nicht, damit nie zwei Spiele einander die Punkte überschreiben.</translation>
    </message>
    <message>
        <source>The level set %1 cannot be read: %2.</source>
        <extracomment>%1 is the level set&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Levelsammlung %1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>%1 The game&apos;s own levels are played.</source>
        <extracomment>Told at a start when the level set chosen last time cannot be played; %1 says why.</extracomment>
        <translation>%1 Es werden die Level des Spiels gespielt.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it was cut short at line %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 the number of its first line that is not whole.</extracomment>
        <translation>%1 lässt sich nicht zeigen: Die Aufzeichnung bricht in Zeile %2 ab.</translation>
    </message>
</context>
<context>
    <name>vo::app::CommandLine</name>
    <message>
        <source>Start up, write the window as drawn to FILE (PNG) and exit.</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Startet, schreibt das Fenster, wie es gezeichnet ist, in DATEI (PNG) und endet.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --screenshot and --replay in --help, in capitals.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Show the recording FILE of a game (from the replays folder beside the score file).</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Zeigt die Aufzeichnung DATEI eines Spiels (aus dem Ordner replays neben der Datei der Bestenliste).</translation>
    </message>
    <message>
        <source>Displays version and licence information.</source>
        <translation>Zeigt Version und Lizenz an.</translation>
    </message>
    <message>
        <source>Velmora Ostrany, a brick-breaking game with 100 levels.</source>
        <extracomment>The first line of --help after the usage line.</extracomment>
        <translation>Velmora Ostrany, ein Breakout-Spiel mit 100 Levels.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; a recording is shown with --replay FILE.</source>
        <extracomment>%1 is the word given.</extracomment>
        <translation>Unerwartetes Argument „%1“; eine Aufzeichnung zeigt --replay DATEI.</translation>
    </message>
    <message>
        <source>--screenshot and --replay cannot be given together.</source>
        <translation>--screenshot und --replay gehen nicht zusammen.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <extracomment>%1 is the option&apos;s name: screenshot, replay or levels.</extracomment>
        <translation>--%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>Run with --help for the options.</source>
        <extracomment>Said on standard error after a command line that cannot be used.</extracomment>
        <translation>Die Optionen nennt --help.</translation>
    </message>
    <message>
        <source>Show every pixel N x N times (1, 2 or 3) in this run.</source>
        <extracomment>Described in --help; N is the option&apos;s value as --help names it.</extracomment>
        <translation>Zeigt in diesem Lauf jedes Pixel N x N-mal (1, 2 oder 3).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --zoom in --help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Play full screen in this run.</source>
        <translation>Spielt in diesem Lauf im Vollbild.</translation>
    </message>
    <message>
        <source>Start with the sound off (M turns it on).</source>
        <extracomment>M is the key that turns the sound on and off.</extracomment>
        <translation>Startet ohne Ton (M schaltet ihn ein).</translation>
    </message>
    <message>
        <source>--zoom takes 1, 2 or 3, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>--zoom nimmt 1, 2 oder 3, nicht „%1“.</translation>
    </message>
    <message>
        <source>Play the level set FILE (100 levels, as built by velmora-levels) in place of the game&apos;s own levels; it keeps a score file of its own.</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Spielt die Levelsammlung DATEI (100 Level, wie velmora-levels sie baut) statt der eigenen Level des Spiels; sie hat eine eigene Datei der Bestenliste.</translation>
    </message>
    <message>
        <source>Start on level N (1 to 100) of the --levels set in Free Level mode, with a score table of its own that is thrown away at the end.</source>
        <extracomment>Described in --help; N is the option&apos;s value as --help names it.</extracomment>
        <translation>Beginnt mit Level N (1 bis 100) der Sammlung aus --levels im Modus Freies Level, mit einer eigenen Bestenliste, die am Ende verworfen wird.</translation>
    </message>
    <message>
        <source>--try-level takes a level from 1 to 100, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>--try-level nimmt ein Level von 1 bis 100, nicht „%1“.</translation>
    </message>
    <message>
        <source>--try-level needs the level set it tries: --levels FILE.</source>
        <translation>--try-level braucht die Levelsammlung, aus der es ein Level probiert: --levels DATEI.</translation>
    </message>
    <message>
        <source>--try-level and --replay cannot be given together.</source>
        <translation>--try-level und --replay gehen nicht zusammen.</translation>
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
        <translation>Herzlichen Glückwunsch vom Brumfeld-Team!!!
Du bist wunderbar!!! :-)</translation>
    </message>
    <message>
        <source>The damaged score file was kept as score.vo2.bak.</source>
        <translation>Die beschädigte Datei der Bestenliste wurde als score.vo2.bak aufbewahrt.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number field of the score file that is no number; %1 is the field as it stands.</extracomment>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>Cannot open picture file %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Bilddatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot decode JPEG file %1: %2</source>
        <extracomment>%1 is the file, %2 the reason given by the JPEG decoder.</extracomment>
        <translation>Die JPEG-Datei %1 kann nicht dekodiert werden: %2</translation>
    </message>
    <message>
        <source>JPEG picture %1 is too large: %2 x %3 pixels (at most %4 on each side)</source>
        <extracomment>%1 is the file, %2 x %3 its size, %4 the largest side the game takes.</extracomment>
        <translation>Das JPEG-Bild %1 ist zu groß: %2 x %3 Pixel (höchstens %4 je Seite)</translation>
    </message>
    <message>
        <source>another game</source>
        <translation>ein anderes Spiel</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>%1 is a program&apos;s name, %2 its process number.</extracomment>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its usual settings and leaves the file as it is.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden (%2). Das Spiel startet mit seinen üblichen Einstellungen und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2). It was kept as %3 and the game starts with its usual settings.</source>
        <extracomment>%1 is the settings file, %2 the line that is wrong and why (in English), %3 the copy kept.</extracomment>
        <translation>Die Einstellungsdatei %1 ist beschädigt (%2). Sie wurde als %3 aufbewahrt, und das Spiel startet mit seinen üblichen Einstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2) and cannot be kept aside (%3). The game starts with its usual settings and leaves the file as it is.</source>
        <extracomment>%1 is the settings file, %2 the line that is wrong and why (in English), %3 why no copy could be kept.</extracomment>
        <translation>Die Einstellungsdatei %1 ist beschädigt (%2) und kann nicht beiseitegelegt werden (%3). Das Spiel startet mit seinen üblichen Einstellungen und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>The damaged score file was kept as %1.</source>
        <extracomment>The same for the score file of another level set; %1 is the copy&apos;s name.</extracomment>
        <translation>Die beschädigte Datei der Bestenliste wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written (%2). Your settings hold until the game ends.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Einstellungsdatei %1 lässt sich nicht schreiben (%2). Deine Einstellungen gelten, bis das Spiel endet.</translation>
    </message>
</context>
<context>
    <name>vo::app::DisplayCheck</name>
    <message>
        <source>No display to show the game on: DISPLAY is not set.</source>
        <extracomment>Said on standard error when the X11 platform was asked for and DISPLAY is not set.</extracomment>
        <translation>Kein Bildschirm, um das Spiel zu zeigen: DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>No display to show the game on: WAYLAND_DISPLAY is not set.</source>
        <extracomment>Said on standard error when the Wayland platform was asked for and WAYLAND_DISPLAY is not set.</extracomment>
        <translation>Kein Bildschirm, um das Spiel zu zeigen: WAYLAND_DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>No display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Said on standard error when there is no display to open at all.</extracomment>
        <translation>Kein Bildschirm, um das Spiel zu zeigen: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>der X-Bildschirm %1</translation>
    </message>
    <message>
        <source>the Wayland display %1</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>der Wayland-Bildschirm %1</translation>
    </message>
    <message>
        <source>No display to show the game on: %1 cannot be opened.</source>
        <extracomment>%1 names the displays tried, joined by &quot; / &quot;.</extracomment>
        <translation>Kein Bildschirm, um das Spiel zu zeigen: %1 lässt sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>vo::app::LevelSetMenu</name>
    <message>
        <source>Level set</source>
        <translation>Levelsammlung</translation>
    </message>
    <message>
        <source>The game&apos;s own levels</source>
        <translation>Die Level des Spiels</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
</context>
<context>
    <name>vo::app::LevelSets</name>
    <message>
        <source>My levels</source>
        <extracomment>The name of the level set the player makes with the level editor, in the menu and the title.</extracomment>
        <translation>Meine Level</translation>
    </message>
    <message>
        <source>%1 is a folder, not a level set.</source>
        <extracomment>%1 is the level set&apos;s file.</extracomment>
        <translation>%1 ist ein Ordner, keine Levelsammlung.</translation>
    </message>
    <message>
        <source>The level set %1 cannot be played: level %2 cannot be read (%3).</source>
        <extracomment>%1 is the level set&apos;s file, %2 the level, %3 why it cannot be read.</extracomment>
        <translation>Die Levelsammlung %1 kann nicht gespielt werden: Level %2 ist nicht lesbar (%3).</translation>
    </message>
</context>
<context>
    <name>vo::app::MainWindow</name>
    <message>
        <source>%1 - replay of %2</source>
        <extracomment>The caption while a recording is shown: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - Wiedergabe von %2</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (ended)</source>
        <extracomment>The caption once a recording has been shown to its end: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - Wiedergabe von %2 (beendet)</translation>
    </message>
    <message>
        <source>The recorded score file was damaged. A replay keeps nothing: no copy of it was kept.</source>
        <translation>Die aufgezeichnete Datei der Bestenliste war beschädigt. Eine Wiedergabe behält nichts: Es wurde keine Kopie davon aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (paused)</source>
        <extracomment>The caption while the viewer has paused a recording: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - Wiedergabe von %2 (angehalten)</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (x%3)</source>
        <extracomment>The caption while a recording is shown faster: %1 is the window&apos;s own caption, %2 the recording&apos;s file, %3 how many times faster (2, 4 or 8).</extracomment>
        <translation>%1 - Wiedergabe von %2 (x%3)</translation>
    </message>
    <message>
        <source>Abandon the game in progress?</source>
        <translation>Das laufende Spiel aufgeben?</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the playfield while the game is paused; at most 340 pixels in the 20-pixel type.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Click or press Space</source>
        <extracomment>Over the playfield while the paddle waits for the next ball; at most 340 pixels in the 20-pixel type.</extracomment>
        <translation>Klicken oder Leertaste drücken</translation>
    </message>
    <message>
        <source>The game&apos;s window does not fit this screen with its title bar: the game plays in full screen. F11 shows it in a window.</source>
        <translation>Das Fenster des Spiels passt mit seiner Titelleiste nicht auf diesen Bildschirm: Das Spiel läuft im Vollbild. F11 zeigt es in einem Fenster.</translation>
    </message>
    <message>
        <source>A zoom of %1 x does not fit this screen: the window shows the game %2 x.</source>
        <extracomment>%1 is the zoom asked for (2 or 3), %2 the zoom the window shows.</extracomment>
        <translation>Ein Zoom von %1-fach passt nicht auf diesen Bildschirm: Das Fenster zeigt das Spiel %2-fach.</translation>
    </message>
    <message>
        <source>The score file %1 was damaged and could not be read. It was kept as %2, and a new table of the best scores starts.</source>
        <extracomment>%1 is the score file, %2 the copy of it that was kept.</extracomment>
        <translation>Die Datei %1 der Bestenliste war beschädigt und ließ sich nicht lesen. Sie wurde als %2 aufbewahrt, und eine neue Bestenliste beginnt.</translation>
    </message>
    <message>
        <source>The score file was damaged and could not be read.</source>
        <translation>Die Datei der Bestenliste war beschädigt und ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>The best scores are kept for this session only.</source>
        <translation>Die Bestenliste gilt nur für diese Sitzung.</translation>
    </message>
</context>
<context>
    <name>vo::app::NameDialog</name>
    <message>
        <source>Name</source>
        <extracomment>The caption of the name question.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Your name:</source>
        <extracomment>Asked before a game, for the table of the best scores.</extracomment>
        <translation>Dein Name:</translation>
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
        <translation>Aufzeichnungen...</translation>
    </message>
    <message>
        <source>Make levels...</source>
        <translation>Level bauen...</translation>
    </message>
    <message>
        <source>Level sets (*.lev);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter of &quot;Open...&quot; in the level set menu.</extracomment>
        <translation>Levelsammlungen (*.lev);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be started.</source>
        <extracomment>%1 is the program that could not be started.</extracomment>
        <translation>%1 kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The recording of this score is no longer kept.</source>
        <extracomment>A row of the high-score table was clicked whose recording has been deleted (its file is shown below).</extracomment>
        <translation>Die Aufzeichnung dieser Punktzahl gibt es nicht mehr.</translation>
    </message>
</context>
<context>
    <name>vo::app::RecordingsDialog</name>
    <message>
        <source>Championship</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>Free Level</source>
        <translation>Freies Level</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>cut short</source>
        <extracomment>A recording cut short before its first level ended: no level, score or length to show.</extracomment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Recordings - %1</source>
        <extracomment>The title of the list of recordings; %1 is the game&apos;s name.</extracomment>
        <translation>Aufzeichnungen - %1</translation>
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
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Delete the recording %1? It cannot be watched again.</source>
        <extracomment>%1 is the recording&apos;s file.</extracomment>
        <translation>Die Aufzeichnung %1 löschen? Sie lässt sich dann nicht mehr ansehen.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be deleted.</source>
        <extracomment>%1 is the recording&apos;s file.</extracomment>
        <translation>Die Aufzeichnung %1 kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>vo::app::RunRecorder</name>
    <message>
        <source>Your games cannot be recorded in %1: %2. The game goes on unrecorded.</source>
        <extracomment>%1 is the recordings folder, %2 the reason (often one of the game&apos;s file errors).</extracomment>
        <translation>Deine Spiele können nicht in %1 aufgezeichnet werden: %2. Das Spiel geht ohne Aufzeichnung weiter.</translation>
    </message>
</context>
<context>
    <name>vo::app::SessionEnd</name>
    <message>
        <source>The connection to the display was lost (%1).</source>
        <extracomment>Said on standard error when the X server or the compositor went away; %1 is Qt&apos;s own words for it.</extracomment>
        <translation>Die Verbindung zur Anzeige ist abgerissen (%1).</translation>
    </message>
    <message>
        <source>What was played is kept in %1.</source>
        <extracomment>Follows the line above when a recording was written; %1 is its file.</extracomment>
        <translation>Was gespielt wurde, ist in %1 gesichert.</translation>
    </message>
</context>
<context>
    <name>vo::app::SettingsMenu</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>The settings menu&apos;s submenu of the sound&apos;s loudness, in steps.</extracomment>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A step of the sound&apos;s volume in the settings menu; %1 is a whole number of per cent (20 to 100).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 x</source>
        <translation>%1-fach</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Keys and gamepad...</source>
        <translation>Tasten und Gamepad …</translation>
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
        <translation>Links, Rechts (oder A, D): Schläger bewegen
Leertaste, Eingabe: starten, weiterspielen
P, Pause, Escape: Pause
F2, F3, F4: Meisterschaft, Freies Level, Demomodus
Hoch, Runter: Level wählen (Freies Level)
M: Ton an oder aus
Strg+1, Strg+2, Strg+3, Strg+Plus, Strg+Minus: Zoom
F11, Alt+Eingabe: Vollbild
F1: diese Hilfe

Gamepad: linker Stick oder Steuerkreuz bewegt den Schläger,
A startet und spielt weiter, B oder Start pausiert.

Bei einer Wiedergabe: Plus oder Rechts schneller, Minus oder Links langsamer
(x1, x2, x4, x8), Leertaste oder P pausiert.</translation>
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
        <translation>Leben</translation>
    </message>
    <message>
        <source>Highest score</source>
        <extracomment>Heading of the table of the ten best scores: at most 77 pixels in the 12-pixel type.</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Left mouse button = start</source>
        <extracomment>Mouse help: at most 121 pixels in the 11-pixel type.</extracomment>
        <translation>Linke Maustaste = Start</translation>
    </message>
    <message>
        <source>Championship</source>
        <extracomment>Mode button: the levels in order from level 1. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>Free Level</source>
        <extracomment>Mode button: any level up to the highest reached. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Freies Level</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <extracomment>Mode button: the computer plays. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>Sound off: press M to turn it on</source>
        <extracomment>The tooltip of the small mark in the side panel while the sound is off.</extracomment>
        <translation>Ton aus: M schaltet ihn ein</translation>
    </message>
    <message>
        <source>Right = pause, F1 = help</source>
        <extracomment>Mouse help under &quot;Left mouse button = start&quot;: the right button pauses, F1 shows the keys&apos; help. At most 134 pixels in the 11-pixel type.</extracomment>
        <translation>Rechts = Pause, F1 = Hilfe</translation>
    </message>
</context>
<context>
    <name>vo::app::WindowLook</name>
    <message>
        <source>(%1 levels)</source>
        <extracomment>In the window&apos;s caption, after the game&apos;s name and version; %1 is the number of levels (100).</extracomment>
        <translation>(%1 Levels)</translation>
    </message>
</context>
</TS>
