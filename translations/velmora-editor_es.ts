<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>%1 of %2 cleared, %3 ticks, %4 balls lost</source>
        <translation>%1 de %2 superados, %3 tics, %4 bolas perdidas</translation>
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
        <source>none</source>
        <translation>ninguna</translation>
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
</context>
</TS>
