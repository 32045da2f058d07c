<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ValueNames</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Paddle grows</source>
        <translation>La raquette grandit</translation>
    </message>
    <message>
        <source>Paddle shrinks</source>
        <translation>La raquette rétrécit</translation>
    </message>
    <message>
        <source>Extra life</source>
        <translation>Vie en plus</translation>
    </message>
    <message>
        <source>Extra normal ball</source>
        <translation>Balle normale en plus</translation>
    </message>
    <message>
        <source>Extra piercing ball</source>
        <translation>Balle perçante en plus</translation>
    </message>
    <message>
        <source>Extra crusher ball</source>
        <translation>Balle broyeuse en plus</translation>
    </message>
    <message>
        <source>Extra sideways ball</source>
        <translation>Balle de côté en plus</translation>
    </message>
    <message>
        <source>Extra wandering ball</source>
        <translation>Balle vagabonde en plus</translation>
    </message>
    <message>
        <source>Extra piercing sideways ball</source>
        <translation>Balle perçante de côté en plus</translation>
    </message>
    <message>
        <source>Faster balls</source>
        <translation>Balles plus rapides</translation>
    </message>
    <message>
        <source>Slower balls</source>
        <translation>Balles plus lentes</translation>
    </message>
    <message>
        <source>Safety floor</source>
        <translation>Sol de sécurité</translation>
    </message>
    <message>
        <source>Normal balls become piercing</source>
        <translation>Les balles normales deviennent perçantes</translation>
    </message>
    <message>
        <source>Normal balls become crushers</source>
        <translation>Les balles normales deviennent broyeuses</translation>
    </message>
    <message>
        <source>Normal balls become sideways</source>
        <translation>Les balles normales vont de côté</translation>
    </message>
    <message>
        <source>Normal balls become wandering</source>
        <translation>Les balles normales deviennent vagabondes</translation>
    </message>
    <message>
        <source>Wandering balls become normal</source>
        <translation>Les balles vagabondes redeviennent normales</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lente</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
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
    <message>
        <source>%1 of %2 cleared, %3 ticks, %4 spare balls lost</source>
        <extracomment>%1 runs that cleared the level of %2 runs; %3 the median ticks (50 a second) of those that cleared; %4 spare balls lost per run.</extracomment>
        <translation>%1 sur %2 finis, %3 ticks, %4 balles de réserve perdues</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open a level set</source>
        <translation>Ouvrir un jeu de niveaux</translation>
    </message>
    <message>
        <source>Level files (*.lev);;Level sources (level001.txt)</source>
        <translation>Fichiers de niveaux (*.lev);;Sources de niveaux (level001.txt)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the level set as</source>
        <translation>Enregistrer le jeu de niveaux sous</translation>
    </message>
    <message>
        <source>Level files (*.lev)</source>
        <translation>Fichiers de niveaux (*.lev)</translation>
    </message>
    <message>
        <source>Show &amp;hits</source>
        <translation>Afficher les &amp;coups</translation>
    </message>
    <message>
        <source>&amp;New level</source>
        <translation>&amp;Nouveau niveau</translation>
    </message>
    <message>
        <source>&amp;Clear level</source>
        <translation>&amp;Vider le niveau</translation>
    </message>
    <message>
        <source>&amp;Delete level</source>
        <translation>&amp;Supprimer le niveau</translation>
    </message>
    <message>
        <source>Play the &amp;set</source>
        <translation>Jouer le &amp;jeu de niveaux</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>The level editor&apos;s &amp;guide</source>
        <translation>&amp;Guide de l&apos;éditeur de niveaux</translation>
    </message>
    <message>
        <source>&amp;About the level editor</source>
        <translation>À &amp;propos de l&apos;éditeur de niveaux</translation>
    </message>
    <message>
        <source>Velmora Level Editor %1
Makes and changes level sets of Velmora Ostrany.</source>
        <translation>Éditeur de niveaux Velmora %1
Crée et modifie les jeux de niveaux de Velmora Ostrany.</translation>
    </message>
    <message>
        <source>The level of this set whose layout is most like this one, and how alike the two are, from 0 to 1. Shifting a layout or turning it over does not make it new; at 0.9 or more the two count as the same level.</source>
        <translation>Le niveau de ce jeu dont la disposition ressemble le plus à celle-ci, et à quel point les deux se ressemblent, de 0 à 1. Décaler une disposition ou la retourner ne la rend pas nouvelle ; à 0,9 ou plus, les deux comptent comme le même niveau.</translation>
    </message>
    <message>
        <source>The computer plays the level a few times as the demo&apos;s paddle does: it never misses the ball it follows, but it follows one ball at a time and lets the other balls of a multi-ball fall (they cost no spare ball). It tells whether the level can be cleared: the runs that cleared it, the median ticks they took (50 a second) and the spare balls lost per run.</source>
        <translation>L&apos;ordinateur joue le niveau quelques fois comme la raquette de la démo : il ne manque jamais la balle qu&apos;il suit, mais il ne suit qu&apos;une balle à la fois et laisse tomber les autres balles d&apos;un multi-balle (elles ne coûtent aucune balle de réserve). Cela dit si le niveau peut être fini : les parties qui l&apos;ont fini, la médiane de leurs ticks (50 par seconde) et les balles de réserve perdues par partie.</translation>
    </message>
    <message>
        <source>The computer plays the level as a person might: it sees the balls a moment late, moves the pointer at a limited speed, aims roughly and now and then misjudges a ball. It keeps every ball it can in play. The runs that cleared the level, the median ticks they took (50 a second) and the spare balls lost per run: how hard the level is.</source>
        <translation>L&apos;ordinateur joue le niveau comme une personne pourrait le faire : il voit les balles avec un peu de retard, déplace le pointeur à une vitesse limitée, vise à peu près et se trompe de temps en temps sur une balle. Il garde en jeu toutes les balles qu&apos;il peut. Les parties qui ont fini le niveau, la médiane de leurs ticks (50 par seconde) et les balles de réserve perdues par partie : la difficulté du niveau.</translation>
    </message>
    <message>
        <source>Play the set (Shift+F5)</source>
        <translation>Jouer le jeu de niveaux (Maj+F5)</translation>
    </message>
    <message>
        <source>No brick to break: the game counts this level cleared at its first tick.</source>
        <translation>Aucune brique à casser : le jeu compte ce niveau comme fini dès son premier tick.</translation>
    </message>
    <message>
        <source>The level set cannot be opened:
%1</source>
        <translation>Le jeu de niveaux ne peut pas être ouvert :
%1</translation>
    </message>
    <message>
        <source>A set holds %1 levels: a new level pushes level %1 off its end. Insert a new level anyway? (Undo brings level %1 back.)</source>
        <translation>Un jeu compte %1 niveaux : un nouveau niveau fait sortir le niveau %1 par la fin. Insérer quand même un nouveau niveau ? (Annuler ramène le niveau %1.)</translation>
    </message>
    <message>
        <source>Playing the set from level 1; close the game to come back</source>
        <translation>Partie du jeu de niveaux depuis le niveau 1 ; fermez le jeu pour revenir</translation>
    </message>
    <message>
        <source>The player&apos;s guide is not installed. Its part &quot;Making your own levels&quot; tells how the editor works.</source>
        <translation>Le guide du joueur n&apos;est pas installé. Sa partie « Making your own levels » explique le fonctionnement de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>No program opens the player&apos;s guide here. It is %1, part &quot;Making your own levels&quot;.</source>
        <translation>Aucun programme n&apos;ouvre ici le guide du joueur. Il se trouve dans %1, partie « Making your own levels ».</translation>
    </message>
    <message>
        <source>Not played: the level is over before it begins.</source>
        <translation>Non joué : le niveau est fini avant de commencer.</translation>
    </message>
    <message>
        <source>The perfect player clears this level within %1 seconds: it is over almost at once.</source>
        <translation>Le joueur parfait finit ce niveau en %1 secondes au plus : il est fini presque tout de suite.</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>La copie de récupération n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>The recovery copy of this set cannot be read (%1). It is kept as %2.</source>
        <translation>La copie de récupération de ce jeu ne peut pas être lue (%1). Elle est conservée sous le nom %2.</translation>
    </message>
    <message>
        <source>The editor stopped on %1 with changes to this set that were not saved (levels %2). Restore them?</source>
        <extracomment>%1 the date and time the recovery copy was written; %2 the numbers of the levels it keeps.</extracomment>
        <translation>L&apos;éditeur s&apos;est arrêté le %1 avec des modifications non enregistrées de ce jeu (niveaux %2). Les restaurer ?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Throw away</source>
        <translation>&amp;Jeter</translation>
    </message>
</context>
</TS>
