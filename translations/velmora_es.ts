<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program and, after it, &quot;[options]&quot;.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the options as given, separated by commas.</extracomment>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>Valor inesperado después de «%1».</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>The &apos;&amp;&apos; marks the key that presses the button with Alt.</extracomment>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1</source>
        <extracomment>Said on standard error when --screenshot cannot write its file; %1 is the file.</extracomment>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>The recording %1 cannot be read: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer la grabación %1: %2.</translation>
    </message>
    <message>
        <source>%1 was recorded with other levels than this game&apos;s %2: it cannot be shown.</source>
        <extracomment>%1 is the recording&apos;s file, %2 this game&apos;s level file.</extracomment>
        <translation>%1 se grabó con niveles distintos de los de este juego (%2): no se puede mostrar.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>No se puede mostrar %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: no room for its score table (%2).</source>
        <extracomment>%1 is the recording&apos;s file, %2 why no room could be made.</extracomment>
        <translation>No se puede mostrar %1: no hay sitio para su tabla de puntuaciones (%2).</translation>
    </message>
    <message>
        <source>The score file %1 is in use by %2. Start the game again when that has ended.</source>
        <extracomment>%1 is the score file, %2 who holds it: &quot;another game&quot;, or a program and its process number.</extracomment>
        <translation>El archivo de puntuaciones %1 lo está usando %2. Vuelve a iniciar el juego cuando haya terminado.</translation>
    </message>
    <message>
        <source>Level %1 cannot be tried: no room for a score table (%2).</source>
        <extracomment>%1 is the level number, %2 why no room could be made.</extracomment>
        <translation>No se puede probar el nivel %1: no hay sitio para una tabla de puntuaciones (%2).</translation>
    </message>
    <message>
        <source>The score file %1 cannot be kept for this game alone: no lock file can be made as %2 (%3) nor as %4 (%5). The game does not start, so that two games never write over each other&apos;s scores.</source>
        <extracomment>%1 is the score file; %2 and %4 the lock files tried, %3 and %5 the system&apos;s reasons.</extracomment>
        <translation>El archivo de puntuaciones %1 no puede reservarse solo para esta partida: no se puede crear ningún archivo de bloqueo ni como %2 (%3) ni como %4 (%5). El juego no empieza, para que dos partidas nunca sobrescriban las puntuaciones de la otra.</translation>
    </message>
    <message>
        <source>The level set %1 cannot be read: %2.</source>
        <extracomment>%1 is the level set&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>La serie de niveles %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>%1 The game&apos;s own levels are played.</source>
        <extracomment>Told at a start when the level set chosen last time cannot be played; %1 says why.</extracomment>
        <translation>%1 Se juegan los niveles del juego.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it was cut short at line %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 the number of its first line that is not whole.</extracomment>
        <translation>%1 no se puede mostrar: se corta en la línea %2.</translation>
    </message>
</context>
<context>
    <name>vo::app::CommandLine</name>
    <message>
        <source>Start up, write the window as drawn to FILE (PNG) and exit.</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Arranca, guarda la ventana tal como se dibuja en ARCHIVO (PNG) y termina.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --screenshot and --replay in --help, in capitals.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Show the recording FILE of a game (from the replays folder beside the score file).</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Muestra la grabación ARCHIVO de una partida (de la carpeta replays, junto al archivo de puntuaciones).</translation>
    </message>
    <message>
        <source>Displays version and licence information.</source>
        <translation>Muestra la versión y la licencia.</translation>
    </message>
    <message>
        <source>Velmora Ostrany, a brick-breaking game with 100 levels.</source>
        <extracomment>The first line of --help after the usage line.</extracomment>
        <translation>Velmora Ostrany, un juego rompeladrillos con 100 niveles.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; a recording is shown with --replay FILE.</source>
        <extracomment>%1 is the word given.</extracomment>
        <translation>Argumento inesperado «%1»; una grabación se muestra con --replay ARCHIVO.</translation>
    </message>
    <message>
        <source>--screenshot and --replay cannot be given together.</source>
        <translation>--screenshot y --replay no pueden ir juntos.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <extracomment>%1 is the option&apos;s name: screenshot, replay or levels.</extracomment>
        <translation>--%1 necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>Run with --help for the options.</source>
        <extracomment>Said on standard error after a command line that cannot be used.</extracomment>
        <translation>Consulta las opciones con --help.</translation>
    </message>
    <message>
        <source>Show every pixel N x N times (1, 2 or 3) in this run.</source>
        <extracomment>Described in --help; N is the option&apos;s value as --help names it.</extracomment>
        <translation>Muestra cada píxel N x N veces (1, 2 o 3) en esta sesión.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --zoom in --help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Play full screen in this run.</source>
        <translation>Juega a pantalla completa en esta sesión.</translation>
    </message>
    <message>
        <source>Start with the sound off (M turns it on).</source>
        <extracomment>M is the key that turns the sound on and off.</extracomment>
        <translation>Empieza sin sonido (M lo activa).</translation>
    </message>
    <message>
        <source>--zoom takes 1, 2 or 3, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>--zoom admite 1, 2 o 3, no «%1».</translation>
    </message>
    <message>
        <source>Play the level set FILE (100 levels, as built by velmora-levels) in place of the game&apos;s own levels; it keeps a score file of its own.</source>
        <extracomment>Described in --help; FILE is the option&apos;s value as --help names it.</extracomment>
        <translation>Juega el conjunto de niveles ARCHIVO (100 niveles, como lo construye velmora-levels) en lugar de los niveles propios del juego; tiene su propio archivo de puntuaciones.</translation>
    </message>
    <message>
        <source>Start on level N (1 to 100) of the --levels set in Free Level mode, with a score table of its own that is thrown away at the end.</source>
        <extracomment>Described in --help; N is the option&apos;s value as --help names it.</extracomment>
        <translation>Empieza en el nivel N (1 a 100) del conjunto de --levels en el modo Nivel libre, con su propia tabla de puntuaciones, que se descarta al final.</translation>
    </message>
    <message>
        <source>--try-level takes a level from 1 to 100, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>--try-level admite un nivel de 1 a 100, no «%1».</translation>
    </message>
    <message>
        <source>--try-level needs the level set it tries: --levels FILE.</source>
        <translation>--try-level necesita el conjunto de niveles que prueba: --levels ARCHIVO.</translation>
    </message>
    <message>
        <source>--try-level and --replay cannot be given together.</source>
        <translation>--try-level y --replay no pueden ir juntos.</translation>
    </message>
</context>
<context>
    <name>vo::app::CoreTexts</name>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>Congratulations from the Brumfeld team!!!
You are wonderfull !!! :-)</source>
        <extracomment>The message after the last level; the game breaks its lines itself.</extracomment>
        <translation>¡¡¡Enhorabuena de parte del equipo Brumfeld!!!
¡¡¡Eres genial!!! :-)</translation>
    </message>
    <message>
        <source>The damaged score file was kept as score.vo2.bak.</source>
        <translation>El archivo de puntuaciones dañado se ha guardado como score.vo2.bak.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number field of the score file that is no number; %1 is the field as it stands.</extracomment>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>Cannot open picture file %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede abrir el archivo de imagen %1: %2</translation>
    </message>
    <message>
        <source>Cannot decode JPEG file %1: %2</source>
        <extracomment>%1 is the file, %2 the reason given by the JPEG decoder.</extracomment>
        <translation>No se puede descodificar el archivo JPEG %1: %2</translation>
    </message>
    <message>
        <source>JPEG picture %1 is too large: %2 x %3 pixels (at most %4 on each side)</source>
        <extracomment>%1 is the file, %2 x %3 its size, %4 the largest side the game takes.</extracomment>
        <translation>La imagen JPEG %1 es demasiado grande: %2 x %3 píxeles (como mucho %4 por lado)</translation>
    </message>
    <message>
        <source>another game</source>
        <translation>otra partida</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>%1 is a program&apos;s name, %2 its process number.</extracomment>
        <translation>%1 (proceso %2)</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its usual settings and leaves the file as it is.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer el archivo de ajustes %1 (%2). El juego empieza con sus ajustes habituales y deja el archivo como está.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2). It was kept as %3 and the game starts with its usual settings.</source>
        <extracomment>%1 is the settings file, %2 the line that is wrong and why (in English), %3 the copy kept.</extracomment>
        <translation>El archivo de ajustes %1 está dañado (%2). Se ha guardado como %3 y el juego empieza con sus ajustes habituales.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2) and cannot be kept aside (%3). The game starts with its usual settings and leaves the file as it is.</source>
        <extracomment>%1 is the settings file, %2 the line that is wrong and why (in English), %3 why no copy could be kept.</extracomment>
        <translation>El archivo de ajustes %1 está dañado (%2) y no se puede apartar (%3). El juego empieza con sus ajustes habituales y deja el archivo como está.</translation>
    </message>
    <message>
        <source>The damaged score file was kept as %1.</source>
        <extracomment>The same for the score file of another level set; %1 is the copy&apos;s name.</extracomment>
        <translation>El archivo de puntuaciones dañado se ha guardado como %1.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written (%2). Your settings hold until the game ends.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>El archivo de ajustes %1 no se puede escribir (%2). Tus ajustes valen hasta que termine el juego.</translation>
    </message>
</context>
<context>
    <name>vo::app::DisplayCheck</name>
    <message>
        <source>No display to show the game on: DISPLAY is not set.</source>
        <extracomment>Said on standard error when the X11 platform was asked for and DISPLAY is not set.</extracomment>
        <translation>No hay pantalla donde mostrar el juego: DISPLAY no está definido.</translation>
    </message>
    <message>
        <source>No display to show the game on: WAYLAND_DISPLAY is not set.</source>
        <extracomment>Said on standard error when the Wayland platform was asked for and WAYLAND_DISPLAY is not set.</extracomment>
        <translation>No hay pantalla donde mostrar el juego: WAYLAND_DISPLAY no está definido.</translation>
    </message>
    <message>
        <source>No display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <extracomment>Said on standard error when there is no display to open at all.</extracomment>
        <translation>No hay pantalla donde mostrar el juego: no están definidos ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>la pantalla X %1</translation>
    </message>
    <message>
        <source>the Wayland display %1</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>No display to show the game on: %1 cannot be opened.</source>
        <extracomment>%1 names the displays tried, joined by &quot; / &quot;.</extracomment>
        <translation>No hay pantalla donde mostrar el juego: no se puede abrir %1.</translation>
    </message>
</context>
<context>
    <name>vo::app::LevelSetMenu</name>
    <message>
        <source>Level set</source>
        <translation>Conjunto de niveles</translation>
    </message>
    <message>
        <source>The game&apos;s own levels</source>
        <translation>Los niveles del juego</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
</context>
<context>
    <name>vo::app::LevelSets</name>
    <message>
        <source>My levels</source>
        <extracomment>The name of the level set the player makes with the level editor, in the menu and the title.</extracomment>
        <translation>Mis niveles</translation>
    </message>
    <message>
        <source>%1 is a folder, not a level set.</source>
        <extracomment>%1 is the level set&apos;s file.</extracomment>
        <translation>%1 es una carpeta, no un conjunto de niveles.</translation>
    </message>
    <message>
        <source>The level set %1 cannot be played: level %2 cannot be read (%3).</source>
        <extracomment>%1 is the level set&apos;s file, %2 the level, %3 why it cannot be read.</extracomment>
        <translation>El conjunto de niveles %1 no se puede jugar: el nivel %2 no se puede leer (%3).</translation>
    </message>
</context>
<context>
    <name>vo::app::MainWindow</name>
    <message>
        <source>%1 - replay of %2</source>
        <extracomment>The caption while a recording is shown: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - repetición de %2</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (ended)</source>
        <extracomment>The caption once a recording has been shown to its end: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - repetición de %2 (terminada)</translation>
    </message>
    <message>
        <source>The recorded score file was damaged. A replay keeps nothing: no copy of it was kept.</source>
        <translation>El archivo de puntuaciones grabado estaba dañado. Una repetición no guarda nada: no se ha guardado ninguna copia.</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (paused)</source>
        <extracomment>The caption while the viewer has paused a recording: %1 is the window&apos;s own caption, %2 the recording&apos;s file.</extracomment>
        <translation>%1 - repetición de %2 (en pausa)</translation>
    </message>
    <message>
        <source>%1 - replay of %2 (x%3)</source>
        <extracomment>The caption while a recording is shown faster: %1 is the window&apos;s own caption, %2 the recording&apos;s file, %3 how many times faster (2, 4 or 8).</extracomment>
        <translation>%1 - repetición de %2 (x%3)</translation>
    </message>
    <message>
        <source>Abandon the game in progress?</source>
        <translation>¿Abandonar la partida en curso?</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the playfield while the game is paused; at most 340 pixels in the 20-pixel type.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Click or press Space</source>
        <extracomment>Over the playfield while the paddle waits for the next ball; at most 340 pixels in the 20-pixel type.</extracomment>
        <translation>Haz clic o pulsa Espacio</translation>
    </message>
    <message>
        <source>The game&apos;s window does not fit this screen with its title bar: the game plays in full screen. F11 shows it in a window.</source>
        <translation>La ventana del juego no cabe en esta pantalla con su barra de título: el juego se muestra a pantalla completa. F11 lo muestra en una ventana.</translation>
    </message>
    <message>
        <source>A zoom of %1 x does not fit this screen: the window shows the game %2 x.</source>
        <extracomment>%1 is the zoom asked for (2 or 3), %2 the zoom the window shows.</extracomment>
        <translation>Un zoom de %1× no cabe en esta pantalla: la ventana muestra el juego a %2×.</translation>
    </message>
    <message>
        <source>The score file %1 was damaged and could not be read. It was kept as %2, and a new table of the best scores starts.</source>
        <extracomment>%1 is the score file, %2 the copy of it that was kept.</extracomment>
        <translation>El archivo de puntuaciones %1 estaba dañado y no se pudo leer. Se guardó como %2, y empieza una nueva tabla de las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>The score file was damaged and could not be read.</source>
        <translation>El archivo de puntuaciones estaba dañado y no se pudo leer.</translation>
    </message>
    <message>
        <source>The best scores are kept for this session only.</source>
        <translation>Las mejores puntuaciones se guardan solo para esta sesión.</translation>
    </message>
</context>
<context>
    <name>vo::app::NameDialog</name>
    <message>
        <source>Name</source>
        <extracomment>The caption of the name question.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Your name:</source>
        <extracomment>Asked before a game, for the table of the best scores.</extracomment>
        <translation>Tu nombre:</translation>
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
        <translation>Grabaciones...</translation>
    </message>
    <message>
        <source>Make levels...</source>
        <translation>Crear niveles...</translation>
    </message>
    <message>
        <source>Level sets (*.lev);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter of &quot;Open...&quot; in the level set menu.</extracomment>
        <translation>Conjuntos de niveles (*.lev);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be started.</source>
        <extracomment>%1 is the program that could not be started.</extracomment>
        <translation>No se puede iniciar %1.</translation>
    </message>
    <message>
        <source>The recording of this score is no longer kept.</source>
        <extracomment>A row of the high-score table was clicked whose recording has been deleted (its file is shown below).</extracomment>
        <translation>La grabación de esta puntuación ya no se conserva.</translation>
    </message>
</context>
<context>
    <name>vo::app::RecordingsDialog</name>
    <message>
        <source>Championship</source>
        <translation>Campeonato</translation>
    </message>
    <message>
        <source>Free Level</source>
        <translation>Nivel libre</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>cut short</source>
        <extracomment>A recording cut short before its first level ended: no level, score or length to show.</extracomment>
        <translation>interrumpida</translation>
    </message>
    <message>
        <source>Recordings - %1</source>
        <extracomment>The title of the list of recordings; %1 is the game&apos;s name.</extracomment>
        <translation>Grabaciones - %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Delete the recording %1? It cannot be watched again.</source>
        <extracomment>%1 is the recording&apos;s file.</extracomment>
        <translation>¿Eliminar la grabación %1? No se podrá volver a ver.</translation>
    </message>
    <message>
        <source>The recording %1 cannot be deleted.</source>
        <extracomment>%1 is the recording&apos;s file.</extracomment>
        <translation>La grabación %1 no se puede eliminar.</translation>
    </message>
</context>
<context>
    <name>vo::app::RunRecorder</name>
    <message>
        <source>Your games cannot be recorded in %1: %2. The game goes on unrecorded.</source>
        <extracomment>%1 is the recordings folder, %2 the reason (often one of the game&apos;s file errors).</extracomment>
        <translation>Tus partidas no se pueden grabar en %1: %2. El juego sigue sin grabar.</translation>
    </message>
</context>
<context>
    <name>vo::app::SessionEnd</name>
    <message>
        <source>The connection to the display was lost (%1).</source>
        <extracomment>Said on standard error when the X server or the compositor went away; %1 is Qt&apos;s own words for it.</extracomment>
        <translation>Se perdió la conexión con la pantalla (%1).</translation>
    </message>
    <message>
        <source>What was played is kept in %1.</source>
        <extracomment>Follows the line above when a recording was written; %1 is its file.</extracomment>
        <translation>Lo jugado se guarda en %1.</translation>
    </message>
</context>
<context>
    <name>vo::app::SettingsMenu</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>The settings menu&apos;s submenu of the sound&apos;s loudness, in steps.</extracomment>
        <translation>Volumen</translation>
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
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Keys and gamepad...</source>
        <translation>Teclas y mando…</translation>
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
        <translation>Izquierda, Derecha (o A, D): mover la pala
Espacio, Intro: jugar, continuar
P, Pausa, Escape: pausa
F2, F3, F4: Campeonato, Nivel libre, Modo demo
Arriba, Abajo: elegir el nivel (Nivel libre)
M: sonido sí o no
Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+más, Ctrl+menos: zoom
F11, Alt+Intro: pantalla completa
F1: esta ayuda

Mando: el stick izquierdo o la cruceta mueve la pala,
A juega y continúa, B o Start pausa.

En una repetición: más o Derecha más rápido, menos o Izquierda más lento
(x1, x2, x4, x8), Espacio o P pausa.</translation>
    </message>
</context>
<context>
    <name>vo::app::SidePanel</name>
    <message>
        <source>LEVEL</source>
        <extracomment>Beside the level display, right-aligned: at most 51 pixels in the 16-pixel type (the width of &quot;LEVEL&quot;).</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>LIFES</source>
        <extracomment>The lives left, beside their display, right-aligned: at most 44 pixels in the 16-pixel type.</extracomment>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>Highest score</source>
        <extracomment>Heading of the table of the ten best scores: at most 77 pixels in the 12-pixel type.</extracomment>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Left mouse button = start</source>
        <extracomment>Mouse help: at most 121 pixels in the 11-pixel type.</extracomment>
        <translation>Botón izquierdo = jugar</translation>
    </message>
    <message>
        <source>Championship</source>
        <extracomment>Mode button: the levels in order from level 1. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Campeonato</translation>
    </message>
    <message>
        <source>Free Level</source>
        <extracomment>Mode button: any level up to the highest reached. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Nivel libre</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <extracomment>Mode button: the computer plays. At most 100 pixels in the 12-pixel type.</extracomment>
        <translation>Modo demo</translation>
    </message>
    <message>
        <source>Sound off: press M to turn it on</source>
        <extracomment>The tooltip of the small mark in the side panel while the sound is off.</extracomment>
        <translation>Sonido apagado: pulsa M para activarlo</translation>
    </message>
    <message>
        <source>Right = pause, F1 = help</source>
        <extracomment>Mouse help under &quot;Left mouse button = start&quot;: the right button pauses, F1 shows the keys&apos; help. At most 134 pixels in the 11-pixel type.</extracomment>
        <translation>Derecho: pausa, F1: ayuda</translation>
    </message>
</context>
<context>
    <name>vo::app::WindowLook</name>
    <message>
        <source>(%1 levels)</source>
        <extracomment>In the window&apos;s caption, after the game&apos;s name and version; %1 is the number of levels (100).</extracomment>
        <translation>(%1 niveles)</translation>
    </message>
</context>
</TS>
