<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>%1 of %2 cleared, %3 ticks, %4 balls lost</source>
        <translation>%1 sur %2 réussis, %3 tics, %4 balles perdues</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Éditeur de niveaux Velmora</translation>
    </message>
    <message>
        <source>The level set cannot be opened:
%1</source>
        <translation>Impossible d&apos;ouvrir le jeu de niveaux :
%1</translation>
    </message>
    <message>
        <source>You have no level set of your own yet. Start one as a copy of the game&apos;s levels?</source>
        <translation>Vous n&apos;avez pas encore de jeu de niveaux à vous. En commencer un à partir d&apos;une copie des niveaux du jeu ?</translation>
    </message>
    <message>
        <source>Start my set</source>
        <translation>Commencer mon jeu</translation>
    </message>
    <message>
        <source>Open another set...</source>
        <translation>Ouvrir un autre jeu...</translation>
    </message>
    <message>
        <source>Your level set could not be started:
%1</source>
        <translation>Votre jeu de niveaux n&apos;a pas pu être créé :
%1</translation>
    </message>
    <message>
        <source>Level files (*.lev);;Level sources (level001.txt)</source>
        <translation>Fichiers de niveaux (*.lev);;Sources de niveaux (level001.txt)</translation>
    </message>
</context>
<context>
    <name>vo::editor::EditorWindow</name>
    <message>
        <source>Playing the level...</source>
        <translation>Partie du niveau en cours...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy selection</source>
        <translation>&amp;Copier la sélection</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>&amp;Miroir gauche-droite</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Décaler à &amp;gauche</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Décaler à d&amp;roite</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Décaler vers le &amp;haut</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Décaler vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Paint</source>
        <translation>&amp;Peindre</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Fill &amp;rectangle</source>
        <translation>&amp;Remplir un rectangle</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Ligne</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Sélectionner</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Show invisible bricks and &amp;bonuses</source>
        <translation>Montrer les briques invisibles et les &amp;bonus</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Play it</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Brique</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Paddle width</source>
        <translation>Largeur de la raquette</translation>
    </message>
    <message>
        <source>Ball speed</source>
        <translation>Vitesse de la balle</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Plancher</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Vérifications</translation>
    </message>
    <message>
        <source>Nearest twin</source>
        <translation>Jumeau le plus proche</translation>
    </message>
    <message>
        <source>Perfect player</source>
        <translation>Joueur parfait</translation>
    </message>
    <message>
        <source>Human-like player</source>
        <translation>Joueur humain</translation>
    </message>
    <message>
        <source>Play it (F5)</source>
        <translation>Jouer (F5)</translation>
    </message>
    <message>
        <source> (%1 pixels)</source>
        <translation> (%1 pixels)</translation>
    </message>
    <message>
        <source> (%1 ticks)</source>
        <translation> (%1 tics)</translation>
    </message>
    <message>
        <source>%1%2 - level %3 - Velmora Level Editor</source>
        <translation>%1%2 - niveau %3 - Éditeur de niveaux Velmora</translation>
    </message>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Éditeur de niveaux Velmora</translation>
    </message>
    <message>
        <source>The level set could not be saved:
%1</source>
        <translation>Le jeu de niveaux n&apos;a pas pu être enregistré :
%1</translation>
    </message>
    <message>
        <source>Saved the sources in %1 and built %2</source>
        <translation>Sources enregistrées dans %1 et %2 construit</translation>
    </message>
    <message>
        <source>Copied %1 x %2 cells</source>
        <translation>%1 x %2 cases copiées</translation>
    </message>
    <message>
        <source>The level could not be handed to the game:
%1</source>
        <translation>Le niveau n&apos;a pas pu être transmis au jeu :
%1</translation>
    </message>
    <message>
        <source>Back from the game</source>
        <translation>Retour du jeu</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Le jeu n&apos;a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>Playing level %1; close the game to come back</source>
        <translation>Partie du niveau %1 ; fermez le jeu pour revenir</translation>
    </message>
    <message>
        <source>level %1, %2 alike%3</source>
        <translation>niveau %1, ressemblance %2%3</translation>
    </message>
    <message>
        <source> (too close)</source>
        <translation> (trop proche)</translation>
    </message>
    <message>
        <source>The perfect player cannot clear this level.</source>
        <translation>Le joueur parfait ne peut pas finir ce niveau.</translation>
    </message>
    <message>
        <source>The perfect player clears this level.</source>
        <translation>Le joueur parfait finit ce niveau.</translation>
    </message>
    <message>
        <source>The level set has changes that are not saved. Save them?</source>
        <translation>Le jeu de niveaux a des modifications non enregistrées. Les enregistrer ?</translation>
    </message>
</context>
</TS>
