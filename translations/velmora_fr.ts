<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program and, after it, &quot;[options]&quot;.</extracomment>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the options as given, separated by commas.</extracomment>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;Non</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1</source>
        <extracomment>Said on standard error when --screenshot cannot write its file; %1 is the file.</extracomment>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>L&apos;enregistrement %1 est illisible&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 was recorded with other levels than this game&apos;s %2: it cannot be shown.</source>
        <extracomment>%1 is the recording&apos;s file, %2 this game&apos;s level file.</extracomment>
        <translation>%1 a été enregistré avec d&apos;autres niveaux que ceux de ce jeu (%2)&#xa0;: impossible de le montrer.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>Impossible de montrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: no room for its score table (%2).</source>
        <extracomment>%1 is the recording&apos;s file, %2 why no room could be made.</extracomment>
        <translation>Impossible de montrer %1&#xa0;: pas de place pour son classement (%2).</translation>
    </message>
    <message>
        <source>The score file %1 is in use by %2. Start the game again when that has ended.</source>
        <extracomment>%1 is the score file, %2 who holds it: &quot;another game&quot;, or a program and its process number.</extracomment>
        <translation>Le fichier des scores %1 est utilisé par %2. Relance le jeu quand celui-ci sera terminé.</translation>
    </message>
    <message>
        <source>Level %1 cannot be tried: no room for a score table (%2).</source>
        <extracomment>%1 is the level number, %2 why no room could be made.</extracomment>
        <translation>Impossible d&apos;essayer le niveau %1&#xa0;: pas de place pour un classement (%2).</translation>
    </message>
    <message>
        <source>The score file %1 cannot be kept for this game alone: no lock file can be made as %2 (%3) nor as %4 (%5). The game does not start, so that two games never write over each other&apos;s scores.</source>
        <extracomment>%1 is the score file; %2 and %4 the lock files tried, %3 and %5 the system&apos;s reasons.</extracomment>
        <translation>Le fichier des scores %1 ne peut pas être réservé à cette partie seule : aucun fichier de verrou ne peut être créé ni en %2 (%3) ni en %4 (%5). Le jeu ne démarre pas, pour que deux parties n’écrasent jamais les scores l’une de l’autre.</translation>
    </message>
    <message>
        <source>The level set %1 cannot be read: %2.</source>
        <extracomment>%1 is the level set&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>La série de niveaux %1 ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>%1 The game&apos;s own levels are played.</source>
        <extracomment>Told at a start when the level set chosen last time cannot be played; %1 says why.</extracomment>
        <translation>%1 Les niveaux du jeu sont joués.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it was cut short at line %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 the number of its first line that is not whole.</extracomment>
        <translation>%1 ne peut pas être montré : il s’arrête au milieu de la ligne %2.</translation>
    </message>
</context>
<context>
    <name>vo::app::CommandLine</name>
    <message>
        <source>Start up, write the window as drawn to FILE (PNG) and exit.</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Démarre, enregistre la fenêtre telle qu&apos;elle est dessinée dans FICHIER (PNG) et quitte.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --screenshot and --replay in --help, in capitals.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Show the recording FILE of a game (from the replays folder beside the score file).</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Montre l&apos;enregistrement FICHIER d&apos;une partie (du dossier replays, à côté du fichier des scores).</translation>
    </message>
    <message>
        <source>Displays version and licence information.</source>
        <translation>Affiche la version et la licence.</translation>
    </message>
    <message>
        <source>Velmora Ostrany, a brick-breaking game with 100 levels.</source>
        <extracomment>The first line of --help after the usage line.</extracomment>
        <translation>Velmora Ostrany, un casse-briques de 100 niveaux.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; a recording is shown with --replay FILE.</source>
        <extracomment>%1 is the word given.</extracomment>
        <translation>Argument inattendu «&#xa0;%1&#xa0;»&#xa0;; un enregistrement se montre avec --replay FICHIER.</translation>
    </message>
    <message>
        <source>--screenshot and --replay cannot be given together.</source>
        <translation>--screenshot et --replay ne vont pas ensemble.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <extracomment>%1 is the option&apos;s name: screenshot, replay or levels.</extracomment>
        <translation>--%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>Run with --help for the options.</source>
        <extracomment>Said on standard error after a command line that cannot be used.</extracomment>
        <translation>Voir --help pour les options.</translation>
    </message>
    <message>
        <source>Show every pixel N x N times (1, 2 or 3) in this run.</source>
        <extracomment>Described in --help; N is the option&apos;s value as --help names it.</extracomment>
        <translation>Affiche chaque pixel N x N fois (1, 2 ou 3) pour cette partie.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --zoom in --help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Play full screen in this run.</source>
        <translation>Joue en plein écran pour cette partie.</translation>
    </message>
    <message>
        <source>Start with the sound off (M turns it on).</source>
        <extracomment>M is the key that turns the sound on and off.</extracomment>
        <translation>Démarre sans le son (M le remet).</translation>
    </message>
    <message>
        <source>--zoom takes 1, 2 or 3, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>--zoom prend 1, 2 ou 3, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Play the level set FILE (100 levels, as built by velmora-levels) in place of the game&apos;s own levels; it keeps a score file of its own.</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Joue le jeu de niveaux FICHIER (100 niveaux, tel que velmora-levels le construit) à la place des niveaux du jeu&#xa0;; il a son propre fichier des scores.</translation>
    </message>
    <message>
        <source>Start on level N (1 to 100) of the --levels set in Free Level mode, with a score table of its own that is thrown away at the end.</source>
        <extracomment>Described in --help; N is the option&apos;s value as --help names it.</extracomment>
        <translation>Commence au niveau N (1 à 100) du jeu de --levels en mode Niveau libre, avec son propre classement, jeté à la fin.</translation>
    </message>
    <message>
        <source>--try-level takes a level from 1 to 100, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>--try-level prend un niveau de 1 à 100, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--try-level needs the level set it tries: --levels FILE.</source>
        <translation>--try-level a besoin du jeu de niveaux à essayer&#xa0;: --levels FICHIER.</translation>
    </message>
    <message>
        <source>--try-level and --replay cannot be given together.</source>
        <translation>--try-level et --replay ne vont pas ensemble.</translation>
    </message>
</context>
<context>
    <name>vo::app::CoreTexts</name>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>Congratulations from the Brumfeld team!!!
You are wonderfull !!! :-)</source>
        <extracomment>The message after the last level; the game breaks its lines itself.</extracomment>
        <translation>Félicitations de la part de l&apos;équipe Brumfeld&#xa0;!!!
Tu es formidable&#xa0;!!! :-)</translation>
    </message>
    <message>
        <source>The damaged score file was kept as score.vo2.bak.</source>
        <translation>Le fichier des scores endommagé a été conservé sous le nom score.vo2.bak.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number field of the score file that is no number; %1 is the field as it stands.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Cannot open picture file %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;image %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot decode JPEG file %1: %2</source>
        <extracomment>%1 is the file, %2 the reason given by the JPEG decoder.</extracomment>
        <translation>Impossible de décoder le fichier JPEG %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>JPEG picture %1 is too large: %2 x %3 pixels (at most %4 on each side)</source>
        <extracomment>%1 is the file, %2 x %3 its size, %4 the largest side the game takes.</extracomment>
        <translation>L&apos;image JPEG %1 est trop grande&#xa0;: %2 x %3 pixels (au plus %4 de chaque côté)</translation>
    </message>
    <message>
        <source>another game</source>
        <translation>une autre partie</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>%1 is a program&apos;s name, %2 its process number.</extracomment>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its usual settings and leaves the file as it is.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier des réglages %1 est illisible (%2). Le jeu démarre avec ses réglages habituels et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2). It was kept as %3 and the game starts with its usual settings.</source>
        <extracomment>%1 is the settings file, %2 the line that is wrong and why (in English), %3 the copy kept.</extracomment>
        <translation>Le fichier des réglages %1 est endommagé (%2). Il a été conservé sous le nom %3 et le jeu démarre avec ses réglages habituels.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2) and cannot be kept aside (%3). The game starts with its usual settings and leaves the file as it is.</source>
        <extracomment>%1 is the settings file, %2 the line that is wrong and why (in English), %3 why no copy could be kept.</extracomment>
        <translation>Le fichier des réglages %1 est endommagé (%2) et ne peut pas être mis de côté (%3). Le jeu démarre avec ses réglages habituels et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>The damaged score file was kept as %1.</source>
        <extracomment>The same for the score file of another level set; %1 is the copy&apos;s name.</extracomment>
        <translation>Le fichier des scores endommagé a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written (%2). Your settings hold until the game ends.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier de réglages %1 ne peut pas être écrit (%2). Tes réglages valent jusqu’à la fin du jeu.</translation>
    </message>
</context>
<context>
    <name>vo::app::DisplayCheck</name>
    <message>
        <source>No display to show the game on: DISPLAY is not set.</source>
        <extracomment>Said on standard error when the X11 platform was asked for and DISPLAY is not set.</extracomment>
        <translation>Aucun écran où montrer le jeu : DISPLAY n’est pas défini.</translation>
    </message>
    <message>
        <source>No display to show the game on: WAYLAND_DISPLAY is not set.</source>
        <extracomment>Said on standard error when the Wayland platform was asked for and WAYLAND_DISPLAY is not set.</extracomment>
        <translation>Aucun écran où montrer le jeu : WAYLAND_DISPLAY n’est pas défini.</translation>
    </message>
    <message>
        <source>No display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Said on standard error when there is no display to open at all.</extracomment>
        <translation>Aucun écran où montrer le jeu : ni DISPLAY ni WAYLAND_DISPLAY n’est défini.</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>l’écran X %1</translation>
    </message>
    <message>
        <source>the Wayland display %1</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>l’écran Wayland %1</translation>
    </message>
    <message>
        <source>No display to show the game on: %1 cannot be opened.</source>
        <extracomment>%1 names the displays tried, joined by &quot; / &quot;.</extracomment>
        <translation>Aucun écran où montrer le jeu : impossible d’ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>vo::app::LevelSetMenu</name>
    <message>
        <source>Level set</source>
        <translation>Jeu de niveaux</translation>
    </message>
    <message>
        <source>The game&apos;s own levels</source>
        <translation>Les niveaux du jeu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
</context>
<context>
    <name>vo::app::LevelSets</name>
    <message>
        <source>My levels</source>
        <extracomment>The name of the level set the player makes with the level editor, in the menu and the title.</extracomment>
        <translation>Mes niveaux</translation>
    </message>
    <message>
        <source>%1 is a folder, not a level set.</source>
        <extracomment>%1 is the level set&apos;s file.</extracomment>
        <translation>%1 est un dossier, pas un jeu de niveaux.</translation>
    </message>
    <message>
        <source>The level set %1 cannot be played: level %2 cannot be read (%3).</source>
        <extracomment>%1 is the level set&apos;s file, %2 the level, %3 why it cannot be read.</extracomment>
        <translation>Le jeu de niveaux %1 ne peut pas être joué&#xa0;: le niveau %2 est illisible (%3).</translation>
    </message>
</context>
<context>
    <name>vo::app::MainWindow</name>
    <message>
        <source>%1 - replay of %2</source>
        <extracomment>The caption while a recording is shown: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - relecture de %2</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (ended)</source>
        <extracomment>The caption once a recording has been shown to its end: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - relecture de %2 (terminée)</translation>
    </message>
    <message>
        <source>The recorded score file was damaged. A replay keeps nothing: no copy of it was kept.</source>
        <translation>Le fichier des scores enregistré était endommagé. Une relecture ne garde rien : aucune copie n’en a été conservée.</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (paused)</source>
        <extracomment>The caption while the viewer has paused a recording: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - relecture de %2 (en pause)</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (x%3)</source>
        <extracomment>The caption while a recording is shown faster: %1 is the window&apos;s own caption, %2 the recording&apos;s file, %3 how many times faster (2, 4 or 8).</extracomment>
        <translation>%1 - relecture de %2 (x%3)</translation>
    </message>
    <message>
        <source>Abandon the game in progress?</source>
        <translation>Abandonner la partie en cours ?</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the playfield while the game is paused; at most 340 pixels in the 20-pixel type.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Click or press Space</source>
        <extracomment>Over the playfield while the paddle waits for the next ball; at most 340 pixels in the 20-pixel type.</extracomment>
        <translation>Clique ou appuie sur Espace</translation>
    </message>
    <message>
        <source>The game&apos;s window does not fit this screen with its title bar: the game plays in full screen. F11 shows it in a window.</source>
        <translation>La fenêtre du jeu ne tient pas sur cet écran avec sa barre de titre : le jeu s’affiche en plein écran. F11 l’affiche dans une fenêtre.</translation>
    </message>
    <message>
        <source>A zoom of %1 x does not fit this screen: the window shows the game %2 x.</source>
        <extracomment>%1 is the zoom asked for (2 or 3), %2 the zoom the window shows.</extracomment>
        <translation>Un zoom %1× ne tient pas sur cet écran : la fenêtre montre le jeu à %2×.</translation>
    </message>
    <message>
        <source>The score file %1 was damaged and could not be read. It was kept as %2, and a new table of the best scores starts.</source>
        <extracomment>%1 is the score file, %2 the copy of it that was kept.</extracomment>
        <translation>Le fichier des scores %1 était endommagé et n’a pas pu être lu. Il a été gardé sous le nom %2, et un nouveau tableau des meilleurs scores commence.</translation>
    </message>
    <message>
        <source>The score file was damaged and could not be read.</source>
        <translation>Le fichier des scores était endommagé et n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The best scores are kept for this session only.</source>
        <translation>Les meilleurs scores ne sont gardés que pour cette session.</translation>
    </message>
</context>
<context>
    <name>vo::app::NameDialog</name>
    <message>
        <source>Name</source>
        <extracomment>The caption of the name question.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Your name:</source>
        <extracomment>Asked before a game, for the table of the best scores.</extracomment>
        <translation>Ton nom&#xa0;:</translation>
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
        <translation>Enregistrements...</translation>
    </message>
    <message>
        <source>Make levels...</source>
        <translation>Créer des niveaux...</translation>
    </message>
    <message>
        <source>Level sets (*.lev);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter of &quot;Open...&quot; in the level set menu.</extracomment>
        <translation>Jeux de niveaux (*.lev);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be started.</source>
        <extracomment>%1 is the program that could not be started.</extracomment>
        <translation>%1 ne peut pas être lancé.</translation>
    </message>
    <message>
        <source>The recording of this score is no longer kept.</source>
        <extracomment>A row of the high-score table was clicked whose recording has been deleted (its file is shown below).</extracomment>
        <translation>L&apos;enregistrement de ce score n&apos;est plus conservé.</translation>
    </message>
</context>
<context>
    <name>vo::app::RecordingsDialog</name>
    <message>
        <source>Championship</source>
        <translation>Championnat</translation>
    </message>
    <message>
        <source>Free Level</source>
        <translation>Niveau libre</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>cut short</source>
        <extracomment>A recording cut short before its first level ended: no level, score or length to show.</extracomment>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>Recordings - %1</source>
        <extracomment>The title of the list of recordings; %1 is the game&apos;s name.</extracomment>
        <translation>Enregistrements - %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Delete the recording %1? It cannot be watched again.</source>
        <extracomment>%1 is the recording&apos;s file.</extracomment>
        <translation>Supprimer l&apos;enregistrement %1&#xa0;? Tu ne pourras plus le regarder.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be deleted.</source>
        <extracomment>%1 is the recording&apos;s file.</extracomment>
        <translation>L&apos;enregistrement %1 ne peut pas être supprimé.</translation>
    </message>
</context>
<context>
    <name>vo::app::RunRecorder</name>
    <message>
        <source>Your games cannot be recorded in %1: %2. The game goes on unrecorded.</source>
        <extracomment>%1 is the recordings folder, %2 the reason (often one of the game&apos;s file errors).</extracomment>
        <translation>Tes parties ne peuvent pas être enregistrées dans %1&#xa0;: %2. Le jeu continue sans enregistrement.</translation>
    </message>
</context>
<context>
    <name>vo::app::SessionEnd</name>
    <message>
        <source>The connection to the display was lost (%1).</source>
        <extracomment>Said on standard error when the X server or the compositor went away; %1 is Qt&apos;s own words for it.</extracomment>
        <translation>La connexion à l&apos;affichage a été perdue (%1).</translation>
    </message>
    <message>
        <source>What was played is kept in %1.</source>
        <extracomment>Follows the line above when a recording was written; %1 is its file.</extracomment>
        <translation>Ce qui a été joué est gardé dans %1.</translation>
    </message>
</context>
<context>
    <name>vo::app::SettingsMenu</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>The settings menu&apos;s submenu of the sound&apos;s loudness, in steps.</extracomment>
        <translation>Volume</translation>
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
        <translation>%1×</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Keys and gamepad...</source>
        <translation>Touches et manette…</translation>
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
        <translation>Gauche, Droite (ou A, D) : déplacer la raquette
Espace, Entrée : jouer, continuer
P, Pause, Échap : pause
F2, F3, F4 : Championnat, Niveau libre, Mode démo
Haut, Bas : choisir le niveau (Niveau libre)
M : son activé ou coupé
Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+plus, Ctrl+moins : zoom
F11, Alt+Entrée : plein écran
F1 : cette aide

Manette : le stick gauche ou la croix déplace la raquette,
A joue et continue, B ou Start met en pause.

Pendant une relecture : plus ou Droite plus vite, moins ou Gauche plus lentement
(x1, x2, x4, x8), Espace ou P met en pause.</translation>
    </message>
</context>
<context>
    <name>vo::app::SidePanel</name>
    <message>
        <source>LEVEL</source>
        <extracomment>Beside the level display, right-aligned: at most 51 pixels in the 16-pixel type (the width of &quot;LEVEL&quot;).</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>LIFES</source>
        <extracomment>The lives left, beside their display, right-aligned: at most 44 pixels in the 16-pixel type.</extracomment>
        <translation>Vies</translation>
    </message>
    <message>
        <source>Highest score</source>
        <extracomment>Heading of the table of the ten best scores: at most 77 pixels in the 12-pixel type.</extracomment>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Left mouse button = start</source>
        <extracomment>Mouse help: at most 121 pixels in the 11-pixel type.</extracomment>
        <translation>Clic gauche = jouer</translation>
    </message>
    <message>
        <source>Championship</source>
        <extracomment>Mode button: the levels in order from level 1. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Championnat</translation>
    </message>
    <message>
        <source>Free Level</source>
        <extracomment>Mode button: any level up to the highest reached. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Niveau libre</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <extracomment>Mode button: the computer plays. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Mode démo</translation>
    </message>
    <message>
        <source>Sound off: press M to turn it on</source>
        <extracomment>The tooltip of the small mark in the side panel while the sound is off.</extracomment>
        <translation>Son coupé : appuie sur M pour le remettre</translation>
    </message>
    <message>
        <source>Right = pause, F1 = help</source>
        <extracomment>Mouse help under &quot;Left mouse button = start&quot;: the right button pauses, F1 shows the keys&apos; help. At most 134 pixels in the 11-pixel type.</extracomment>
        <translation>Droit = pause, F1 = aide</translation>
    </message>
</context>
<context>
    <name>vo::app::WindowLook</name>
    <message>
        <source>(%1 levels)</source>
        <extracomment>In the window&apos;s caption, after the game&apos;s name and version; %1 is the number of levels (100).</extracomment>
        <translation>(%1 niveaux)</translation>
    </message>
</context>
</TS>
