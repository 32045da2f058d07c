<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ValueNames</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Paddle grows</source>
        <translation>La pala crece</translation>
    </message>
    <message>
        <source>Paddle shrinks</source>
        <translation>La pala encoge</translation>
    </message>
    <message>
        <source>Extra life</source>
        <translation>Vida extra</translation>
    </message>
    <message>
        <source>Extra normal ball</source>
        <translation>Bola normal extra</translation>
    </message>
    <message>
        <source>Extra piercing ball</source>
        <translation>Bola perforadora extra</translation>
    </message>
    <message>
        <source>Extra crusher ball</source>
        <translation>Bola trituradora extra</translation>
    </message>
    <message>
        <source>Extra sideways ball</source>
        <translation>Bola lateral extra</translation>
    </message>
    <message>
        <source>Extra wandering ball</source>
        <translation>Bola errante extra</translation>
    </message>
    <message>
        <source>Extra piercing sideways ball</source>
        <translation>Bola perforadora lateral extra</translation>
    </message>
    <message>
        <source>Faster balls</source>
        <translation>Bolas más rápidas</translation>
    </message>
    <message>
        <source>Slower balls</source>
        <translation>Bolas más lentas</translation>
    </message>
    <message>
        <source>Safety floor</source>
        <translation>Suelo de seguridad</translation>
    </message>
    <message>
        <source>Normal balls become piercing</source>
        <translation>Las bolas normales se vuelven perforadoras</translation>
    </message>
    <message>
        <source>Normal balls become crushers</source>
        <translation>Las bolas normales se vuelven trituradoras</translation>
    </message>
    <message>
        <source>Normal balls become sideways</source>
        <translation>Las bolas normales se vuelven laterales</translation>
    </message>
    <message>
        <source>Normal balls become wandering</source>
        <translation>Las bolas normales se vuelven errantes</translation>
    </message>
    <message>
        <source>Wandering balls become normal</source>
        <translation>Las bolas errantes vuelven a ser normales</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>media</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Editor de niveles de Velmora</translation>
    </message>
    <message>
        <source>The level set cannot be opened:
%1</source>
        <translation>No se puede abrir el conjunto de niveles:
%1</translation>
    </message>
    <message>
        <source>You have no level set of your own yet. Start one as a copy of the game&apos;s levels?</source>
        <translation>Aún no tienes un conjunto de niveles propio. ¿Empezar uno como copia de los niveles del juego?</translation>
    </message>
    <message>
        <source>Start my set</source>
        <translation>Empezar mi conjunto</translation>
    </message>
    <message>
        <source>Open another set...</source>
        <translation>Abrir otro conjunto...</translation>
    </message>
    <message>
        <source>Your level set could not be started:
%1</source>
        <translation>No se pudo empezar tu conjunto de niveles:
%1</translation>
    </message>
    <message>
        <source>Level files (*.lev);;Level sources (level001.txt)</source>
        <translation>Archivos de niveles (*.lev);;Fuentes de niveles (level001.txt)</translation>
    </message>
</context>
<context>
    <name>vo::editor::EditorWindow</name>
    <message>
        <source>Playing the level...</source>
        <translation>Jugando el nivel...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy selection</source>
        <translation>&amp;Copiar la selección</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>&amp;Reflejar de izquierda a derecha</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Mover a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Mover a la d&amp;erecha</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Mover hacia &amp;arriba</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Mover hacia a&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Paint</source>
        <translation>&amp;Pintar</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Fill &amp;rectangle</source>
        <translation>&amp;Rellenar rectángulo</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Línea</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>Show invisible bricks and &amp;bonuses</source>
        <translation>Mostrar ladrillos invisibles y &amp;bonificaciones</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Play it</source>
        <translation>&amp;Jugarlo</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Ladrillo</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Golpes</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Paddle width</source>
        <translation>Ancho de la paleta</translation>
    </message>
    <message>
        <source>Ball speed</source>
        <translation>Velocidad de la bola</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Nearest twin</source>
        <translation>Gemelo más cercano</translation>
    </message>
    <message>
        <source>Perfect player</source>
        <translation>Jugador perfecto</translation>
    </message>
    <message>
        <source>Human-like player</source>
        <translation>Jugador humano</translation>
    </message>
    <message>
        <source>Play it (F5)</source>
        <translation>Jugarlo (F5)</translation>
    </message>
    <message>
        <source> (%1 pixels)</source>
        <translation> (%1 píxeles)</translation>
    </message>
    <message>
        <source> (%1 ticks)</source>
        <translation> (%1 tics)</translation>
    </message>
    <message>
        <source>%1%2 - level %3 - Velmora Level Editor</source>
        <translation>%1%2 - nivel %3 - Editor de niveles de Velmora</translation>
    </message>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Editor de niveles de Velmora</translation>
    </message>
    <message>
        <source>The level set could not be saved:
%1</source>
        <translation>No se pudo guardar el conjunto de niveles:
%1</translation>
    </message>
    <message>
        <source>Saved the sources in %1 and built %2</source>
        <translation>Fuentes guardadas en %1 y %2 construido</translation>
    </message>
    <message>
        <source>Copied %1 x %2 cells</source>
        <translation>%1 x %2 celdas copiadas</translation>
    </message>
    <message>
        <source>The level could not be handed to the game:
%1</source>
        <translation>No se pudo pasar el nivel al juego:
%1</translation>
    </message>
    <message>
        <source>Back from the game</source>
        <translation>De vuelta del juego</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>No se pudo iniciar el juego: %1</translation>
    </message>
    <message>
        <source>Playing level %1; close the game to come back</source>
        <translation>Jugando el nivel %1; cierra el juego para volver</translation>
    </message>
    <message>
        <source>level %1, %2 alike%3</source>
        <translation>nivel %1, parecido %2%3</translation>
    </message>
    <message>
        <source> (too close)</source>
        <translation> (demasiado parecido)</translation>
    </message>
    <message>
        <source>The perfect player cannot clear this level.</source>
        <translation>El jugador perfecto no puede superar este nivel.</translation>
    </message>
    <message>
        <source>The perfect player clears this level.</source>
        <translation>El jugador perfecto supera este nivel.</translation>
    </message>
    <message>
        <source>The level set has changes that are not saved. Save them?</source>
        <translation>El conjunto de niveles tiene cambios sin guardar. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>%1 of %2 cleared, %3 ticks, %4 spare balls lost</source>
        <extracomment>%1 runs that cleared the level of %2 runs; %3 the median ticks (50 a second) of those that cleared; %4 spare balls lost per run.</extracomment>
        <translation>%1 de %2 superados, %3 ticks, %4 bolas de reserva perdidas</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open a level set</source>
        <translation>Abrir un conjunto de niveles</translation>
    </message>
    <message>
        <source>Level files (*.lev);;Level sources (level001.txt)</source>
        <translation>Archivos de niveles (*.lev);;Fuentes de niveles (level001.txt)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the level set as</source>
        <translation>Guardar el conjunto de niveles como</translation>
    </message>
    <message>
        <source>Level files (*.lev)</source>
        <translation>Archivos de niveles (*.lev)</translation>
    </message>
    <message>
        <source>Show &amp;hits</source>
        <translation>Mostrar los &amp;golpes</translation>
    </message>
    <message>
        <source>&amp;New level</source>
        <translation>&amp;Nuevo nivel</translation>
    </message>
    <message>
        <source>&amp;Clear level</source>
        <translation>&amp;Vaciar el nivel</translation>
    </message>
    <message>
        <source>&amp;Delete level</source>
        <translation>&amp;Borrar el nivel</translation>
    </message>
    <message>
        <source>Play the &amp;set</source>
        <translation>Jugar el &amp;conjunto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>The level editor&apos;s &amp;guide</source>
        <translation>&amp;Guía del editor de niveles</translation>
    </message>
    <message>
        <source>&amp;About the level editor</source>
        <translation>&amp;Acerca del editor de niveles</translation>
    </message>
    <message>
        <source>Velmora Level Editor %1
Makes and changes level sets of Velmora Ostrany.</source>
        <translation>Editor de niveles de Velmora %1
Crea y cambia conjuntos de niveles de Velmora Ostrany.</translation>
    </message>
    <message>
        <source>The level of this set whose layout is most like this one, and how alike the two are, from 0 to 1. Shifting a layout or turning it over does not make it new; at 0.9 or more the two count as the same level.</source>
        <translation>El nivel de este conjunto cuya disposición más se parece a esta, y cuánto se parecen, de 0 a 1. Desplazar una disposición o darle la vuelta no la hace nueva; a partir de 0,9 los dos cuentan como el mismo nivel.</translation>
    </message>
    <message>
        <source>The computer plays the level a few times as the demo&apos;s paddle does: it never misses the ball it follows, but it follows one ball at a time and lets the other balls of a multi-ball fall (they cost no spare ball). It tells whether the level can be cleared: the runs that cleared it, the median ticks they took (50 a second) and the spare balls lost per run.</source>
        <translation>El ordenador juega el nivel unas cuantas veces como la pala de la demo: nunca falla la bola que sigue, pero sigue una bola a la vez y deja caer las demás bolas de una multibola (no cuestan ninguna bola de reserva). Dice si el nivel se puede superar: las partidas que lo superaron, la mediana de sus ticks (50 por segundo) y las bolas de reserva perdidas por partida.</translation>
    </message>
    <message>
        <source>The computer plays the level as a person might: it sees the balls a moment late, moves the pointer at a limited speed, aims roughly and now and then misjudges a ball. It keeps every ball it can in play. The runs that cleared the level, the median ticks they took (50 a second) and the spare balls lost per run: how hard the level is.</source>
        <translation>El ordenador juega el nivel como podría hacerlo una persona: ve las bolas con un instante de retraso, mueve el puntero a una velocidad limitada, apunta de forma aproximada y de vez en cuando calcula mal una bola. Mantiene en juego todas las bolas que puede. Las partidas que superaron el nivel, la mediana de sus ticks (50 por segundo) y las bolas de reserva perdidas por partida: lo difícil que es el nivel.</translation>
    </message>
    <message>
        <source>Play the set (Shift+F5)</source>
        <translation>Jugar el conjunto (Mayús+F5)</translation>
    </message>
    <message>
        <source>No brick to break: the game counts this level cleared at its first tick.</source>
        <translation>Ningún ladrillo que romper: el juego da este nivel por superado en su primer tick.</translation>
    </message>
    <message>
        <source>The level set cannot be opened:
%1</source>
        <translation>No se puede abrir el conjunto de niveles:
%1</translation>
    </message>
    <message>
        <source>A set holds %1 levels: a new level pushes level %1 off its end. Insert a new level anyway? (Undo brings level %1 back.)</source>
        <translation>Un conjunto tiene %1 niveles: un nivel nuevo saca el nivel %1 por el final. ¿Insertar un nivel nuevo de todos modos? (Deshacer recupera el nivel %1.)</translation>
    </message>
    <message>
        <source>Playing the set from level 1; close the game to come back</source>
        <translation>Jugando el conjunto desde el nivel 1; cierra el juego para volver</translation>
    </message>
    <message>
        <source>The player&apos;s guide is not installed. Its part &quot;Making your own levels&quot; tells how the editor works.</source>
        <translation>La guía del jugador no está instalada. Su parte «Making your own levels» explica cómo funciona el editor.</translation>
    </message>
    <message>
        <source>No program opens the player&apos;s guide here. It is %1, part &quot;Making your own levels&quot;.</source>
        <translation>Aquí ningún programa abre la guía del jugador. Está en %1, parte «Making your own levels».</translation>
    </message>
    <message>
        <source>Not played: the level is over before it begins.</source>
        <translation>No jugado: el nivel termina antes de empezar.</translation>
    </message>
    <message>
        <source>The perfect player clears this level within %1 seconds: it is over almost at once.</source>
        <translation>El jugador perfecto supera este nivel en %1 segundos como mucho: termina casi enseguida.</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>No se pudo escribir la copia de recuperación: %1</translation>
    </message>
    <message>
        <source>The recovery copy of this set cannot be read (%1). It is kept as %2.</source>
        <translation>No se puede leer la copia de recuperación de este conjunto (%1). Se guarda como %2.</translation>
    </message>
    <message>
        <source>The editor stopped on %1 with changes to this set that were not saved (levels %2). Restore them?</source>
        <extracomment>%1 the date and time the recovery copy was written; %2 the numbers of the levels it keeps.</extracomment>
        <translation>El editor se detuvo el %1 con cambios sin guardar en este conjunto (niveles %2). ¿Restaurarlos?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Throw away</source>
        <translation>&amp;Desechar</translation>
    </message>
</context>
</TS>
