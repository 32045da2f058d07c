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
        <source>Left, Right (or A, D): move the paddle
Space, Return: start, go on
P, Pause, Escape: pause
F2, F3, F4: Championship, Free Level, Demo mode
Up, Down: choose the level (Free Level)
M: sound on or off
Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+plus, Ctrl+minus: zoom
F11, Alt+Return: full screen

Gamepad: left stick or D-pad moves the paddle,
A starts and goes on, B or Start pauses.</source>
        <translation>Links, Rechts (oder A, D): Schläger bewegen
Leertaste, Eingabe: starten, weiterspielen
P, Pause, Escape: Pause
F2, F3, F4: Meisterschaft, Freies Level, Demomodus
Hoch, Runter: Level wählen (Freies Level)
M: Ton an oder aus
Strg+1, Strg+2, Strg+3, Strg+Plus, Strg+Minus: Zoom
F11, Alt+Eingabe: Vollbild

Gamepad: linker Stick oder Steuerkreuz bewegt den Schläger,
A startet und spielt weiter, B oder Start pausiert.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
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
        <source>The recorded score file was damaged. A replay keeps nothing: no copy of it was kept.</source>
        <translation>Die aufgezeichnete Datei der Bestenliste war beschädigt. Eine Wiedergabe behält nichts: Es wurde keine Kopie davon aufbewahrt.</translation>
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
    <name>vo::app::RunRecorder</name>
    <message>
        <source>Your games cannot be recorded in %1: %2. The game goes on unrecorded.</source>
        <extracomment>%1 is the recordings folder, %2 the reason (often one of the game&apos;s file errors).</extracomment>
        <translation>Deine Spiele können nicht in %1 aufgezeichnet werden: %2. Das Spiel geht ohne Aufzeichnung weiter.</translation>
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
        <source>Right mouse button = pause</source>
        <extracomment>Mouse help: at most 134 pixels in the 11-pixel type.</extracomment>
        <translation>Rechte Maustaste = Pause</translation>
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
