<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BulletDatabase</name>
    <message>
        <location filename="../src/bullet_data/database.cpp" line="+73"/>
        <source>The calculator works as usual. Looking up bullets, loads and factory cartridges is switched off until the file is mended and Korvane is started again.</source>
        <translation>Le calculateur fonctionne comme d’habitude. La recherche des balles, des charges et des cartouches du commerce reste désactivée jusqu’à ce que le fichier soit réparé et Korvane redémarré.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Korvane uses it read-only: its bullets can be looked up and handed to the calculator, but the grids take no edits.</source>
        <translation>Korvane l’utilise en lecture seule&#xa0;: ses balles peuvent être recherchées et transmises au calculateur, mais les grilles n’acceptent aucune modification.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the trigger &quot;%1&quot;</source>
        <translation>le déclencheur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the view &quot;%1&quot;</source>
        <translation>la vue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the index &quot;%1&quot;</source>
        <translation>l’index «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the table &quot;%1&quot;</source>
        <translation>la table «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 &quot;%2&quot;</source>
        <translation>l’objet %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> on %1</source>
        <translation> sur %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (not as Korvane makes it)</source>
        <translation> (autrement que Korvane ne le crée)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n more</source>
        <translation>
            <numerusform>%n autre</numerusform>
            <numerusform>%n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+124"/>
        <source>%1 could not be read</source>
        <translation>%1 n’a pas pu être lu</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the copy is damaged (%1)</source>
        <translation>la copie est endommagée (%1)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the copy has no field &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>la copie n’a pas de champ «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>another program may have it open</source>
        <translation>un autre programme l’a peut-être ouvert</translation>
    </message>
    <message>
        <location line="+87"/>
        <source> (the row whose %1 is %2)</source>
        <translation> (la ligne dont %1 vaut %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bullet database %1 holds a value longer than %2 MB, more than Korvane reads in one field, in the field &quot;%3&quot; of the table &quot;%4&quot;%5.</source>
        <translation>La base de données des balles %1 contient, dans le champ «&#xa0;%3&#xa0;» de la table «&#xa0;%4&#xa0;»%5, une valeur de plus de %2 Mo, plus que Korvane ne lit dans un champ.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+25"/>
        <source>The bullet database %1 cannot be checked (%2).</source>
        <translation>La base de données des balles %1 ne peut pas être vérifiée (%2).</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>no SQLite handle</source>
        <translation>aucun accès SQLite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bullet database %1 is of schema version %2, made by a newer Korvane than this one (which knows up to version %3). %4 Nothing the newer version relies on is changed; update Korvane to edit it.</source>
        <translation>La base de données des balles %1 est au schéma version %2, créée par un Korvane plus récent que celui-ci (qui connaît jusqu’à la version %3). %4 Rien de ce dont la version plus récente a besoin n’est modifié&#xa0;; mettez Korvane à jour pour la modifier.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The bullet database %1 carries schema version %2, which no Korvane writes. %3</source>
        <translation>La base de données des balles %1 porte le schéma version %2, qu’aucun Korvane n’écrit. %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The bullet database %1 holds %2, which Korvane did not make. Such objects can change or delete rows whenever a row is written. %3 To edit bullets, use a bullets.mdb made by Korvane.</source>
        <translation>La base de données des balles %1 contient %2, que Korvane n’a pas créé. De tels objets peuvent modifier ou supprimer des lignes à chaque écriture. %3 Pour modifier les balles, utilisez un bullets.mdb créé par Korvane.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The bullet database %1 is of schema version %2 and could not be brought up to date, since no copy of it could be kept first (%3). %4</source>
        <translation>La base de données des balles %1 est au schéma version %2 et n’a pas pu être mise à jour, faute d’avoir pu en garder d’abord une copie (%3). %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The bullet database %1 was brought up to date for this version of Korvane (schema version %2 to %3); no row was changed. A copy of it as it was is kept as %4.</source>
        <translation>La base de données des balles %1 a été mise à jour pour cette version de Korvane (schéma version %2 à %3)&#xa0;; aucune ligne n’a été modifiée. Une copie de l’ancien état est gardée sous %4.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The bullet database %1 is of schema version %2 and could not be brought up to date (%3); it is as it was, and a copy is kept as %4. %5</source>
        <translation>La base de données des balles %1 est au schéma version %2 et n’a pas pu être mise à jour (%3)&#xa0;; elle est restée telle quelle, et une copie est gardée sous %4. %5</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The bullet database %1 is damaged or is not a bullet database (%2).</source>
        <translation>La base de données des balles %1 est endommagée ou n’est pas une base de données de balles (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The bullet database %1 is held by another program, which has kept it locked for more than %2 seconds.

The calculator works as usual. Korvane tries the file again when you next open the look-up window or choose Find in the coefficient window; close the other program first.</source>
        <translation>La base de données des balles %1 est tenue par un autre programme, qui la verrouille depuis plus de %2 secondes.

Le calculateur fonctionne comme d’habitude. Korvane réessaie quand vous ouvrez de nouveau la fenêtre de recherche ou choisissez Chercher dans la fenêtre du coefficient&#xa0;; fermez d’abord l’autre programme.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The bullet database %1 numbers the rows of the table &quot;%2&quot; up to %3, at or near the largest key SQLite can give, so no new row could be added to it. Korvane counts from 1; another program set this. %4</source>
        <translation>La base de données des balles %1 numérote les lignes de la table «&#xa0;%2&#xa0;» jusqu’à %3, à ou près de la plus grande clé que SQLite puisse donner&#xa0;; aucune ligne ne peut donc y être ajoutée. Korvane compte à partir de 1&#xa0;; un autre programme a fixé cela. %4</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The bullet database %1 cannot be read here: another program left a change to it unfinished, which only a program allowed to write its folder can undo (%2).</source>
        <translation>La base de données des balles %1 ne peut pas être lue ici&#xa0;: un autre programme y a laissé une modification inachevée, que seul un programme autorisé à écrire dans son dossier peut annuler (%2).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The bullet database %1 has no table named &quot;%2&quot;.</source>
        <translation>La base de données des balles %1 n’a pas de table nommée «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The table &quot;%2&quot; in the bullet database %1 has no field &quot;%3&quot;.</source>
        <translation>La table «&#xa0;%2&#xa0;» de la base de données des balles %1 n’a pas de champ «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The bullet database %1 was not found.</source>
        <translation>La base de données des balles %1 est introuvable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bullet database %1 is not a file.</source>
        <translation>La base de données des balles %1 n’est pas un fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bullet database %1 cannot be read (permission denied).</source>
        <translation>La base de données des balles %1 ne peut pas être lue (permission refusée).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The bullet database %1 cannot be opened (%2).</source>
        <translation>La base de données des balles %1 ne peut pas être ouverte (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQLite&apos;s defences could not be set</source>
        <translation>les protections de SQLite n’ont pas pu être mises en place</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The folder of the bullet database %1 cannot be written, so Korvane keeps your rows in a copy of it, %2, but that copy could not be made or used: %3. %4</source>
        <translation>Le dossier de la base de données des balles %1 n’est pas accessible en écriture&#xa0;; Korvane garde donc vos lignes dans une copie, %2, mais cette copie n’a pas pu être créée ou utilisée&#xa0;: %3. %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the new one was damaged too</source>
        <translation>la nouvelle était endommagée elle aussi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Korvane could not make a new copy of %1 in its place (%2), so it kept yours as it is.</source>
        <translation>Korvane n’a pas pu créer de nouvelle copie de %1 à sa place (%2)&#xa0;; il a donc gardé la vôtre telle quelle.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your copy of the bullet database, %1, was damaged (%2). Korvane made a new one from %3 in its place; the damaged copy is kept as %4.</source>
        <translation>Votre copie de la base de données des balles, %1, était endommagée (%2). Korvane en a créé une nouvelle à partir de %3 à sa place&#xa0;; la copie endommagée est gardée sous %4.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>the file is read-only.</source>
        <translation>le fichier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another program kept the file locked for more than %1 seconds.</source>
        <translation>un autre programme a verrouillé le fichier plus de %1 secondes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk is full.</source>
        <translation>le disque est plein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value is longer than the %1 MB Korvane reads or writes in one field.</source>
        <translation>une valeur dépasse les %1 Mo que Korvane lit ou écrit dans un champ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a query needed more memory than Korvane lets the bullet database use (%1 MB) and was stopped; the file may hold a view or trigger built to exhaust it.</source>
        <translation>une requête demandait plus de mémoire que Korvane n’en accorde à la base de données des balles (%1 Mo) et a été arrêtée&#xa0;; le fichier contient peut-être une vue ou un déclencheur faits pour l’épuiser.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be opened for writing.</source>
        <translation>le fichier ne peut pas être ouvert en écriture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file could not be written (%1).</source>
        <translation>le fichier n’a pas pu être écrit (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is damaged (%1). Put back a copy from a backup, then try again.</source>
        <translation>le fichier est endommagé (%1). Remettez une copie de sauvegarde, puis réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a query gave more than %L1 rows and was stopped; the file may hold a view that never ends.</source>
        <translation>une requête a donné plus de %L1 lignes et a été arrêtée&#xa0;; le fichier contient peut-être une vue sans fin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a query took longer than %1 seconds and was stopped; the file may hold a view that never ends.</source>
        <translation>une requête a duré plus de %1 secondes et a été arrêtée&#xa0;; le fichier contient peut-être une vue sans fin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loads are recorded for this bullet (delete them first), or the bullet of this load is no longer in the file.</source>
        <translation>des charges sont enregistrées pour cette balle (supprimez-les d’abord), ou la balle de cette charge n’est plus dans le fichier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; must not be empty.</source>
        <translation>le champ «&#xa0;%1&#xa0;» ne doit pas être vide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a trigger stored in the file refused it, saying &quot;%1&quot;.</source>
        <translation>un déclencheur enregistré dans le fichier l’a refusée en disant «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value does not fit its field (text in a number field, an empty caliber or cartridge, or a number out of range).</source>
        <translation>une valeur ne convient pas à son champ (du texte dans un champ numérique, un calibre ou une cartouche vide, ou un nombre hors limites).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file now holds %1, which Korvane did not make (another program put it there); such objects can change or delete rows on every write, so Korvane no longer writes to it.</source>
        <translation>le fichier contient maintenant %1, que Korvane n’a pas créé (un autre programme l’y a mis)&#xa0;; de tels objets peuvent modifier ou supprimer des lignes à chaque écriture, Korvane n’y écrit donc plus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file no longer holds the table &quot;%1&quot;; another program changed it.</source>
        <translation>le fichier ne contient plus la table «&#xa0;%1&#xa0;»&#xa0;; un autre programme l’a modifié.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file no longer holds the field &quot;%1&quot;; another program changed it.</source>
        <translation>le fichier ne contient plus le champ «&#xa0;%1&#xa0;»&#xa0;; un autre programme l’a modifié.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>it is a link or something else than a file, and Korvane writes through neither</source>
        <translation>c’est un lien ou autre chose qu’un fichier, et Korvane n’écrit à travers ni l’un ni l’autre</translation>
    </message>
    <message>
        <location line="+110"/>
        <location filename="../src/bullet_data/sqlgridmodel.cpp" line="+22"/>
        <source>the file is missing or cannot be opened</source>
        <translation>le fichier est absent ou ne peut pas être ouvert</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>The bullet database %1 did not accept the change: %2

Your entry is still in the grid: correct it, or try again by leaving the row.</source>
        <translation>La base de données des balles %1 n’a pas accepté la modification&#xa0;: %2

Votre saisie est toujours dans la grille&#xa0;: corrigez-la, ou réessayez en quittant la ligne.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The bullet database %1 could not be read: %2</source>
        <translation>La base de données des balles %1 n’a pas pu être lue&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/safefiles.cpp" line="+28"/>
        <source>a link is in its place</source>
        <translation>un lien se trouve à sa place</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something that is not a file is in its place</source>
        <translation>quelque chose qui n’est pas un fichier se trouve à sa place</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another file is in its place</source>
        <translation>un autre fichier se trouve à sa place</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>it could not be replaced</source>
        <translation>il n’a pas pu être remplacé</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../src/trajectory_window/export.cpp" line="+69"/>
        <source>Export Table as CSV</source>
        <translation>Exporter la table en CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trajectory</source>
        <translation>trajectoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Export Range Card as PDF</source>
        <translation>Exporter la fiche de tir en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>range card</source>
        <translation>fiche de tir</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Range Card as CSV</source>
        <translation>Exporter la fiche de tir en CSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Range Card as JSON</source>
        <translation>Exporter la fiche de tir en JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Korvane could not write the file
%1
%2

Nothing was saved. Choose another folder or file name.</source>
        <translation>Korvane n’a pas pu écrire le fichier
%1
%2

Rien n’a été enregistré. Choisissez un autre dossier ou un autre nom de fichier.</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1.cpp" line="+75"/>
        <source>Trajectory</source>
        <translation>Trajectoire</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atmosphere</source>
        <translation>Atmosphère</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bullet</source>
        <translation>Balle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Bullet never leaves this area when inside the point blank range</source>
        <translation>Dans la portée de but en blanc, la balle ne sort jamais de ce cercle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Distance  for bullet to cross line of sight</source>
        <translation>Distance à laquelle la balle croise la ligne de visée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Angle (°)  away from horizontal</source>
        <translation>Angle (°) par rapport à l’horizontale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>0 = wind from shooter&apos;s back. 90=from shooters left</source>
        <translation>0 = vent dans le dos du tireur, 90 = venant de sa gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance from center of barrel to center of sight</source>
        <translation>Distance de l’axe du canon à l’axe de la lunette</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print Ballistics Table</source>
        <translation>&amp;Imprimer la table balistique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Table as &amp;CSV...</source>
        <translation>Exporter la table en &amp;CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;Range Card as PDF...</source>
        <translation>Exporter la &amp;fiche de tir en PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Ran&amp;ge Card as CSV...</source>
        <translation>Exporter la fiche de tir en CS&amp;V...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Range Card as &amp;JSON...</source>
        <translation>Exporter la fiche de tir en &amp;JSON...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Rifle...</source>
        <translation>&amp;Ouvrir une arme...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save Rifle As...</source>
        <translation>&amp;Enregistrer l’arme sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rifle &amp;Library...</source>
        <translation>&amp;Bibliothèque d’armes...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate &amp;Trajectory</source>
        <translation>Calculer la &amp;trajectoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>True to the &amp;range...</source>
        <translation>&amp;Étalonner au stand...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ballistics Coefficient</source>
        <translation>Coefficient &amp;balistique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up in Table</source>
        <translation>Chercher dans la table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot Distance form Line of Sight</source>
        <translation>Tracer l’écart à la ligne de visée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot Drop from Level Fire</source>
        <translation>Tracer la chute en tir horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redisplay Current Graph</source>
        <translation>Réafficher le graphique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help on Korvane</source>
        <translation>Aide de Korvane</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print Trajectory Table</source>
        <translation>Imprimer la table de tir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path</source>
        <translation>Trajet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calculate Bullet Path</source>
        <translation>Calculer la trajectoire de la balle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up Ballistics Coefficient in Table</source>
        <translation>Chercher le coefficient balistique dans la table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calc</source>
        <translation>CB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate Ballistics Coefficient</source>
        <translation>Calculer le coefficient balistique</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1model.cpp" line="+48"/>
        <source>%1 from %2 m/s</source>
        <translation>%1 dès %2 m/s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 from %2 ft/s</source>
        <translation>%1 dès %2 ft/s</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Empty: the powder is at the air&apos;s temperature</source>
        <translation>Vide&#xa0;: la poudre est à la température de l’air</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The powder&apos;s temperature when the muzzle velocity was chronographed</source>
        <translation>La température de la poudre lors de la mesure de la vitesse initiale au chronographe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ft/s per °F, as 1.2, or % of the muzzle velocity per 15 °C, as 0.9%</source>
        <translation>ft/s par °F, par exemple 1.2, ou % de la vitesse initiale par 15 °C, par exemple 0.9%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up to ten °F:ft/s pairs, as 20:2650,70:2700,100:2735: the velocity follows the powder&apos;s temperature</source>
        <translation>Jusqu’à dix couples °F:ft/s, par exemple 20:2650,70:2700,100:2735&#xa0;: la vitesse suit la température de la poudre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mach:factor pairs on the drag, set by Calculate &gt; True to the range; empty: untrued</source>
        <translation>Couples Mach:facteur sur la traînée, fixés par Calcul &gt; Étalonner au stand&#xa0;; vide&#xa0;: non étalonné</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The air&apos;s temperature when the rifle was zeroed; empty: today&apos;s</source>
        <translation>La température de l’air lors du zéro&#xa0;; vide&#xa0;: celle du jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The barometer when the rifle was zeroed; empty: today&apos;s</source>
        <translation>La pression lors du zéro&#xa0;; vide&#xa0;: celle du jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The humidity when the rifle was zeroed; empty: today&apos;s</source>
        <translation>L’humidité lors du zéro&#xa0;; vide&#xa0;: celle du jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Where the rifle was zeroed; empty: today&apos;s elevation. It counts where the barometer is 0, the standard air&apos;s</source>
        <translation>Où le zéro a été fait&#xa0;; vide&#xa0;: l’altitude du jour. Elle compte là où la pression vaut 0, celle de l’air standard</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How far above the aim the zero hit at the sight-in distance; below it: negative</source>
        <translation>De combien au-dessus du point visé le zéro a touché à la distance de zéro&#xa0;; en dessous&#xa0;: négatif</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How far right of the aim the zero hit at the sight-in distance; left of it: negative</source>
        <translation>De combien à droite du point visé le zéro a touché à la distance de zéro&#xa0;; à gauche&#xa0;: négatif</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/riflefiles.cpp" line="+20"/>
        <source>Rifle files (*.korvane);;Rifle files (*.json);;All files (*)</source>
        <translation>Fichiers d’arme (*.korvane);;Fichiers d’arme (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rifle files (*.korvane *.json);;All files (*)</source>
        <translation>Fichiers d’arme (*.korvane *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>a box holds text that cannot be written</source>
        <translation>une case contient du texte qui ne peut pas être écrit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The rifle could not be saved to &quot;%1&quot;: %2</source>
        <translation>L’arme n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ReadingMarks</name>
    <message>
        <location filename="../src/toolkit/numberinput.cpp" line="+147"/>
        <source>%1: read as %2</source>
        <translation>%1&#xa0;: lu comme %2</translation>
    </message>
</context>
<context>
    <name>bulletdata</name>
    <message>
        <location filename="../src/bullet_data/findcoeff.cpp" line="+67"/>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="+56"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+52"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+43"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit and &amp;Use Data in Selected Record</source>
        <translation>&amp;Utiliser les données de la ligne choisie et quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="+3"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+3"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Loading Data</source>
        <translation>&amp;Données de rechargement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View/Edit Loading Data for Selected Bullet</source>
        <translation>&amp;Voir/modifier les données de rechargement de la balle choisie</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="+15"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+9"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+9"/>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Selected Record and Exit</source>
        <translation>Utiliser la ligne choisie et quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="+2"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+2"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+2"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit This Window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loads</source>
        <translation>Charges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View or Edit Loads for Selected Bullet</source>
        <translation>Voir ou modifier les charges de la balle choisie</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="-19"/>
        <source>&amp;Use This BC and Exit</source>
        <translation>&amp;Utiliser ce CB et quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate &amp;Ballistics Coefficient</source>
        <translation>Calculer le coefficient &amp;balistique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Commercial Ammo</source>
        <translation>&amp;Munitions du commerce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fi&amp;nd </source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use these data for trajectory Calculations and Exit</source>
        <translation>Utiliser ces données pour le calcul de trajectoire et quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+0"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+0"/>
        <source>Exit this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calc</source>
        <translation>CB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate Balllistics Coefficient</source>
        <translation>Calculer le coefficient balistique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up data for commercial ammuition</source>
        <translation>Chercher les données des munitions du commerce</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="-13"/>
        <source>&amp;Use Selected Cartridge and Exit</source>
        <translation>&amp;Utiliser la cartouche choisie et quitter</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use selected data for ballistic coeff calculation</source>
        <translation>Utiliser les données choisies pour le calcul du coefficient balistique</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmloads.cpp" line="-13"/>
        <source>&amp;Use Selected Record</source>
        <translation>&amp;Utiliser la ligne choisie</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use Muzzle Velocity for selected record &amp; Exit</source>
        <translation>Utiliser la vitesse initiale de la ligne choisie et quitter</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/gridwindow.cpp" line="+41"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help on Korvane</source>
        <translation>Aide de Korvane</translation>
    </message>
</context>
<context>
    <name>bulletdata::FindCoeff</name>
    <message>
        <location filename="../src/bullet_data/findcoeff.cpp" line="+21"/>
        <source>Look up Ballistics Coefficient.....Press F1 for help</source>
        <translation>Recherche du coefficient balistique..... F1 pour l’aide</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+15"/>
        <source>Select Caliber</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+17"/>
        <source>Bullet Data</source>
        <translation>Données de la balle</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Weights in grains, diameters in inches</source>
        <translation>Poids en grains, diamètres en pouces</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No bullets of this caliber yet. Type one on the line marked * (brand, name, caliber, diameter, weight, ballistic coefficient); it is saved when you leave the row.</source>
        <translation>Pas encore de balle de ce calibre. Saisissez-en une sur la ligne marquée * (marque, nom, calibre, diamètre, poids, coefficient balistique)&#xa0;; elle est enregistrée quand vous quittez la ligne.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>No bullet is selected, so nothing was handed to the calculator.
Choose a caliber and click a bullet in the grid, then choose Use.</source>
        <translation>Aucune balle n’est choisie&#xa0;; rien n’a donc été transmis au calculateur.
Choisissez un calibre, cliquez sur une balle dans la grille, puis choisissez Utiliser.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 has no G7 coefficient in the table, so nothing was handed to the calculator.
Type its maker&apos;s G7 figure into the G7 Coef column, or choose another drag model on the Ballistics Model tab.</source>
        <translation>%1 n’a pas de coefficient G7 dans la table&#xa0;; rien n’a donc été transmis au calculateur.
Saisissez la valeur G7 du fabricant dans la colonne CB G7, ou choisissez un autre modèle de traînée dans l’onglet Modèle balistique.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>a new bullet</source>
        <translation>une nouvelle balle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the bullet %1</source>
        <translation>la balle %1</translation>
    </message>
</context>
<context>
    <name>bulletdata::GridView</name>
    <message>
        <location filename="../src/bullet_data/gridview.cpp" line="+184"/>
        <source>None here. This file is open read-only, so no row can be added; Korvane said why when it opened the file.</source>
        <translation>Rien ici. Ce fichier est ouvert en lecture seule, aucune ligne ne peut donc être ajoutée&#xa0;; Korvane a dit pourquoi en ouvrant le fichier.</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/findcoeff.cpp" line="-390"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="-31"/>
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caliber</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+3"/>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bal Coef</source>
        <translation>CB (G1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G7 Coef</source>
        <translation>CB G7</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Number</source>
        <translation>Référence</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="-2"/>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muzzle Velocity (Ft/s)</source>
        <translation>V0 (ft/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 100 yds</source>
        <translation>V à 100 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 200 yds</source>
        <translation>V à 200 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 300 yds</source>
        <translation>V à 300 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 400 yds</source>
        <translation>V à 400 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 500 yds</source>
        <translation>V à 500 yd</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmloads.cpp" line="-24"/>
        <source>Powder</source>
        <translation>Poudre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gm Powder</source>
        <translation>Charge gr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle Velocity</source>
        <translation>V0, ft/s</translation>
    </message>
</context>
<context>
    <name>bulletdata::GridWindow</name>
    <message>
        <location filename="../src/bullet_data/gridwindow.cpp" line="+47"/>
        <source>Your change to %1 could not be saved: %2</source>
        <translation>Votre modification de %1 n’a pas pu être enregistrée&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a row of %1</source>
        <translation>une ligne de %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>%1 (read-only)</source>
        <translation>%1 (lecture seule)</translation>
    </message>
</context>
<context>
    <name>bulletdata::frmBallCoef</name>
    <message>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="-39"/>
        <source>Muzzle Velocity</source>
        <translation>Vitesse initiale (V0)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Final Velocity</source>
        <translation>Vitesse finale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance, yds</source>
        <translation>Distance, yd</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+44"/>
        <source>Ballistics Coefficient</source>
        <translation>Coefficient balistique</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Velocities in ft/s, distance in yards</source>
        <translation>Vitesses en ft/s, distance en yards</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Computed for: %1</source>
        <translation>Calculé pour&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The main window now flies the %1: the coefficient was computed again for it. Choose Use again to hand it over.</source>
        <translation>La fenêtre principale utilise maintenant&#xa0;: %1&#xa0;; le coefficient a été recalculé pour elle. Choisissez de nouveau Utiliser pour le transmettre.</translation>
    </message>
</context>
<context>
    <name>bulletdata::frmCommAmmo</name>
    <message>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+35"/>
        <source>Commercial Ammunition.............Press F1 for Help</source>
        <translation>Munitions du commerce............. F1 pour l’aide</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <source>Select Cartridge:</source>
        <translation>Cartouche&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter Cartridge</source>
        <translation>Saisir la cartouche</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+15"/>
        <source>Commercial Ammunition</source>
        <translation>Munitions du commerce</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Weights in grains, velocities in ft/s, distances in yards</source>
        <translation>Poids en grains, vitesses en ft/s, distances en yards</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No factory cartridges recorded here yet. Type one on the line marked *: the brand, cartridge, bullet type and weight, and the velocities printed on the box (ft/s at the muzzle and at 100 to 500 yards). It is saved when you leave the row.</source>
        <translation>Pas encore de cartouche du commerce ici. Saisissez-en une sur la ligne marquée *&#xa0;: la marque, la cartouche, le type et le poids de la balle, et les vitesses imprimées sur la boîte (ft/s à la bouche et de 100 à 500 yards). Elle est enregistrée quand vous quittez la ligne.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No cartridge is selected, so nothing was handed over.
Choose a cartridge and click its row in the grid (or type one on the line marked *), then choose Use.</source>
        <translation>Aucune cartouche n’est choisie&#xa0;; rien n’a donc été transmis.
Choisissez une cartouche et cliquez sur sa ligne dans la grille (ou saisissez-en une sur la ligne marquée *), puis choisissez Utiliser.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>a new cartridge</source>
        <translation>une nouvelle cartouche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the cartridge %1</source>
        <translation>la cartouche %1</translation>
    </message>
</context>
<context>
    <name>bulletdata::frmLoads</name>
    <message>
        <location filename="../src/bullet_data/frmloads.cpp" line="+40"/>
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caliber</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight, grains</source>
        <translation>Poids, grains</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loads..........Press F1 for Help</source>
        <translation>Charges.......... F1 pour l’aide</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bullet</source>
        <translation>Balle</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+15"/>
        <source>Text1</source>
        <translation>Text1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Velocities in ft/s, weights and powder in grains</source>
        <translation>Vitesses en ft/s, poids et poudre en grains</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loads</source>
        <translation>Charges</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>No bullet chosen. Choose a bullet in the look-up window, then its Loads command, to see or add its loads.</source>
        <translation>Aucune balle choisie. Choisissez une balle dans la fenêtre de recherche, puis sa commande Charges, pour voir ou ajouter ses charges.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No loads recorded for this bullet. Type one on the line marked *: powder, charge in grains (gm Powder) and the muzzle velocity you measured. It is saved when you leave the row.</source>
        <translation>Aucune charge enregistrée pour cette balle. Saisissez-en une sur la ligne marquée *&#xa0;: la poudre, la charge en grains (Charge) et la vitesse initiale mesurée. Elle est enregistrée quand vous quittez la ligne.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No load is selected, so no muzzle velocity was handed to the calculator.
Click a load in the grid (or type one on the line marked *), then choose Use.</source>
        <translation>Aucune charge n’est choisie&#xa0;; aucune vitesse initiale n’a donc été transmise au calculateur.
Cliquez sur une charge dans la grille (ou saisissez-en une sur la ligne marquée *), puis choisissez Utiliser.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a new load</source>
        <translation>une nouvelle charge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the load %1</source>
        <translation>la charge %1</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <location filename="../build/dev/src/toolkit/engine_texts.h" line="+2"/>
        <source>Distance, yds</source>
        <translation>Distance, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance, m</source>
        <translation>Distance, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval, yds</source>
        <translation>Pas, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval, m</source>
        <translation>Pas, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle Velocity, ft/s</source>
        <translation>V0, ft/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle Velocity, m/s</source>
        <translation>V0, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ballistics Coefficient</source>
        <translation>Coefficient balistique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet Weight, grains</source>
        <translation>Poids de la balle, gr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet Weight, g</source>
        <translation>Poids de la balle, g</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature, °F</source>
        <translation>Température, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature, °C</source>
        <translation>Température, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barometer, in Hg</source>
        <translation>Pression, inHg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barometer, hPa</source>
        <translation>Pression, hPa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation, ft</source>
        <translation>Altitude, ft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation, m</source>
        <translation>Altitude, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation Above Sea Level, ft</source>
        <translation>Altitude, ft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation Above Sea Level, m</source>
        <translation>Altitude, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diam., in</source>
        <translation>Diam. but en blanc, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diam., cm</source>
        <translation>Diam. but en blanc, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diameter, in</source>
        <translation>Diamètre de but en blanc, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diameter, cm</source>
        <translation>Diamètre de but en blanc, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Dist, yd</source>
        <translation>Distance de zéro, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Dist, m</source>
        <translation>Distance de zéro, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Distance, yds</source>
        <translation>Distance de zéro, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Distance, m</source>
        <translation>Distance de zéro, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shooting Angle,°</source>
        <translation>Angle de tir, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shooting Angle, °</source>
        <translation>Angle de tir, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crosswind, mph</source>
        <translation>Vent latéral, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crosswind, m/s</source>
        <translation>Vent latéral, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross Wind Velocity, mph</source>
        <translation>Vent latéral, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross Wind Velocity, m/s</source>
        <translation>Vent latéral, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crosswind angle, °</source>
        <translation>Angle du vent, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross Wind Angle, °</source>
        <translation>Angle du vent, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight Height, in</source>
        <translation>Hauteur de visée, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight Height, cm</source>
        <translation>Hauteur de visée, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site Height, in</source>
        <translation>Hauteur de visée, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag model</source>
        <translation>Modèle de traînée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag Model</source>
        <translation>Modèle de traînée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative humidity, %</source>
        <translation>Humidité relative, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G1 velocity bands</source>
        <translation>Plages de vitesse G1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Twist, in per turn</source>
        <translation>Pas de rayure, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Twist direction</source>
        <translation>Sens des rayures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet diameter, in</source>
        <translation>Diamètre balle, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet length, in</source>
        <translation>Longueur balle, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude, °</source>
        <translation>Latitude, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction of fire, °</source>
        <translation>Azimut de tir, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cant, °</source>
        <translation>Dévers, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind from, yds</source>
        <translation>2e vent dès, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind from, m</source>
        <translation>2e vent dès, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind, mph</source>
        <translation>2e vent, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind, m/s</source>
        <translation>2e vent, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind angle, °</source>
        <translation>Angle 2e vent, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind from, yds</source>
        <translation>3e vent dès, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind from, m</source>
        <translation>3e vent dès, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind, mph</source>
        <translation>3e vent, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind, m/s</source>
        <translation>3e vent, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind angle, °</source>
        <translation>Angle 3e vent, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powder temperature, °F</source>
        <translation>Température poudre, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powder temperature, °C</source>
        <translation>Température poudre, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity measured at, °F</source>
        <translation>V0 mesurée à, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity measured at, °C</source>
        <translation>V0 mesurée à, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powder sensitivity</source>
        <translation>Sensibilité de la poudre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity by powder temperature</source>
        <translation>V0 selon température poudre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truing factors</source>
        <translation>Facteurs d’étalonnage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero temperature, °F</source>
        <translation>Température du zéro, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero temperature, °C</source>
        <translation>Température du zéro, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero barometer, in Hg</source>
        <translation>Pression du zéro, inHg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero barometer, hPa</source>
        <translation>Pression du zéro, hPa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero humidity, %</source>
        <translation>Humidité du zéro, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero elevation, ft</source>
        <translation>Altitude du zéro, ft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero elevation, m</source>
        <translation>Altitude du zéro, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit above aim, in</source>
        <translation>Zéro haut, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit above aim, cm</source>
        <translation>Zéro haut, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit right of aim, in</source>
        <translation>Zéro à droite, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit right of aim, cm</source>
        <translation>Zéro à droite, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance,   yards</source>
        <translation>Distance,   yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance,</source>
        <translation>Distance,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yards</source>
        <translation>yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>========</source>
        <translation>========</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time,    sec</source>
        <translation>Temps,    s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time,</source>
        <translation>Temps,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>====</source>
        <translation>====</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time, sec</source>
        <translation>Temps, s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity, ft/sec</source>
        <translation>Vitesse, ft/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity, m/s</source>
        <translation>Vitesse, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy, ft-lb</source>
        <translation>Énergie, ft-lb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy,</source>
        <translation>Énergie,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ft-lb</source>
        <translation>ft-lb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>======</source>
        <translation>======</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy, J</source>
        <translation>Énergie, J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop, inches</source>
        <translation>Chute, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop,</source>
        <translation>Chute,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>=====</source>
        <translation>=====</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop, cm</source>
        <translation>Chute, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dist from Line of Site, in</source>
        <translation>Écart / ligne de visée, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dist From Line</source>
        <translation>Écart / ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of Sight, in</source>
        <translation>de visée, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>==============</source>
        <translation>==============</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dist from Line of Sight, cm</source>
        <translation>Écart / ligne de visée, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of Sight, cm</source>
        <translation>de visée, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drift, in</source>
        <translation>Dérive, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drift,</source>
        <translation>Dérive,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drift, cm</source>
        <translation>Dérive, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin drift, in</source>
        <translation>Dérive gyro., in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin drift, cm</source>
        <translation>Dérive gyro., cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis drift, in</source>
        <translation>Dérive Coriolis, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis drift, cm</source>
        <translation>Dérive Coriolis, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis rise, in</source>
        <translation>Coriolis vertical, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis rise, cm</source>
        <translation>Coriolis vertical, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed form, G1 power law</source>
        <translation>Forme fermée (G1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed form</source>
        <translation>Forme fermée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G1 drag table</source>
        <translation>Table G1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G1 table</source>
        <translation>Table G1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G7 drag table</source>
        <translation>Table G7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G7 table</source>
        <translation>Table G7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured drag curve</source>
        <translation>Courbe de traînée mesurée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve table</source>
        <translation>Table de courbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, trued</source>
        <translation>, étalonnée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance, yards</source>
        <translation>Distance, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, in</source>
        <translation>Hausse, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, MOA</source>
        <translation>Hausse, MOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, MIL</source>
        <translation>Hausse, MIL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, clicks</source>
        <translation>Hausse, clics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, in</source>
        <translation>Dérive, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, MOA</source>
        <translation>Dérive, MOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, MIL</source>
        <translation>Dérive, MIL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, clicks</source>
        <translation>Dérive, clics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, cm</source>
        <translation>Hausse, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, cm</source>
        <translation>Dérive, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card ranges, yds</source>
        <translation>Distances, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card ranges, m</source>
        <translation>Distances, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind brackets, mph</source>
        <translation>Paliers de vent, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind brackets, m/s</source>
        <translation>Paliers de vent, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target speed, mph</source>
        <translation>Vitesse cible, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target speed, m/s</source>
        <translation>Vitesse cible, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walking</source>
        <translation>Marche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running</source>
        <translation>Course</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-shot group, MOA</source>
        <translation>Groupement 5 coups, MOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity SD, ft/s</source>
        <translation>Écart-type V0, ft/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity SD, m/s</source>
        <translation>Écart-type V0, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range SD, yds</source>
        <translation>Écart-type distance, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range SD, m</source>
        <translation>Écart-type distance, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind SD, mph</source>
        <translation>Écart-type vent, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind SD, m/s</source>
        <translation>Écart-type vent, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target width, in</source>
        <translation>Largeur cible, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target width, cm</source>
        <translation>Largeur cible, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target height, in</source>
        <translation>Hauteur cible, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target height, cm</source>
        <translation>Hauteur cible, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target diameter, in</source>
        <translation>Diamètre cible, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target diameter, cm</source>
        <translation>Diamètre cible, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shots drawn</source>
        <translation>Tirs simulés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
</context>
<context>
    <name>graphing::frmGraph</name>
    <message>
        <location filename="../src/graphing/frmgraph.cpp" line="+61"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Plot to this Grpah</source>
        <translation>Ajouter une courbe à ce graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear Graph</source>
        <translation>&amp;Effacer le graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+544"/>
        <source>Drift</source>
        <translation>Dérive</translation>
    </message>
    <message>
        <location line="-477"/>
        <source>Form2</source>
        <translation>Form2</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+26"/>
        <source>Bullet Height vs Distance Traveled</source>
        <translation>Hauteur de la balle selon la distance parcourue</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Distance, yds</source>
        <translation>Distance, yd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance, m</source>
        <translation>Distance, m</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>D e v i a t i o n ,  C e n t i m e t r e s </source>
        <translation>É c a r t ,  c e n t i m è t r e s </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D e v i a t i o n ,  I n c h e s </source>
        <translation>É c a r t ,  p o u c e s </translation>
    </message>
    <message>
        <location line="+109"/>
        <source>The maximum no. of plots is
four per graph!</source>
        <translation>Un graphique contient
au plus quatre courbes&#xa0;!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The graph holds lines in imperial units; a metric line cannot join them.
Choose Clear Graph in the graph window to plot in metric units.</source>
        <translation>Le graphique contient des courbes en unités impériales&#xa0;; une courbe métrique ne peut pas s’y ajouter.
Choisissez Effacer le graphique dans la fenêtre du graphique pour tracer en unités métriques.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The graph holds lines in metric units; an imperial line cannot join them.
Choose Clear Graph in the graph window to plot in imperial units.</source>
        <translation>Le graphique contient des courbes en unités métriques&#xa0;; une courbe impériale ne peut pas s’y ajouter.
Choisissez Effacer le graphique dans la fenêtre du graphique pour tracer en unités impériales.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>This line has no heights to draw.</source>
        <translation>Cette courbe n’a aucune hauteur à tracer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This line runs to another final distance than the lines on the graph.
Clear the graph to plot it.</source>
        <translation>Cette courbe va jusqu’à une autre distance finale que les courbes du graphique.
Effacez le graphique pour la tracer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This line has heights that cannot be drawn.</source>
        <translation>Cette courbe a des hauteurs qui ne peuvent pas être tracées.</translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Korvane could not capture the graph window, so nothing was printed.</source>
        <translation>Korvane n’a pas pu capturer la fenêtre du graphique&#xa0;; rien n’a donc été imprimé.</translation>
    </message>
</context>
<context>
    <name>toolkit::Menus</name>
    <message>
        <location filename="../src/toolkit/commands.cpp" line="+38"/>
        <source>The help is in English</source>
        <translation>L’aide est en anglais</translation>
    </message>
</context>
<context>
    <name>toolkit::Printer</name>
    <message>
        <location filename="../src/toolkit/printer.cpp" line="+116"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Korvane could not print into the file
%1
Check that its folder exists and may be written to.</source>
        <translation>Korvane n’a pas pu imprimer dans le fichier
%1
Vérifiez que son dossier existe et est accessible en écriture.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Korvane could not print: no printer is available.
Choose a printer, or printing into a PDF file, in the printer set-up dialog.</source>
        <translation>Korvane n’a pas pu imprimer&#xa0;: aucune imprimante n’est disponible.
Choisissez une imprimante, ou l’impression dans un fichier PDF, dans la boîte de configuration de l’impression.</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Korvane could not finish printing the document.</source>
        <translation>Korvane n’a pas pu terminer l’impression du document.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>toolkit::SafeFile</name>
    <message>
        <location filename="../src/toolkit/safefile.cpp" line="+71"/>
        <source>it is a symbolic link, which Korvane does not write through</source>
        <translation>c’est un lien symbolique, à travers lequel Korvane n’écrit pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a file but a folder, a device, a pipe or the like</source>
        <translation>ce n’est pas un fichier mais un dossier, un périphérique, un tube ou autre</translation>
    </message>
</context>
<context>
    <name>toolkit::Settings</name>
    <message>
        <location filename="../src/toolkit/settings.cpp" line="+162"/>
        <source>Korvane&apos;s settings file
%1
is left alone: %2.

This run starts with the defaults, and what it remembers is forgotten when it ends. Remove that file, and Korvane makes a new one.</source>
        <translation>Le fichier de réglages de Korvane
%1
n’est pas touché&#xa0;: %2.

Cette session démarre avec les réglages par défaut, et ce qu’elle retient est oublié à la fin. Supprimez ce fichier, et Korvane en crée un nouveau.</translation>
    </message>
</context>
<context>
    <name>toolkit::UpDown</name>
    <message>
        <location filename="../src/toolkit/updown.cpp" line="+27"/>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::Form1</name>
    <message>
        <location filename="../src/trajectory_window/form1.cpp" line="+156"/>
        <source>External Ballistics ......Press F1 for help</source>
        <translation>Balistique extérieure ...... F1 pour l’aide</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Fill in the bullet, then press Enter to calculate.</source>
        <translation>Renseignez la balle, puis appuyez sur Entrée pour calculer.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Bullet Data</source>
        <translation>Balle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+127"/>
        <source>Trajectory Table</source>
        <translation>Table de tir</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Range Card</source>
        <translation>Fiche de tir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ballistics Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Point Blank Range, yd</source>
        <translation>But en blanc, yd</translation>
    </message>
    <message>
        <location line="+473"/>
        <source>The graph window holds this distance while it shows its lines. Exit or Clear Graph in the graph window frees it.</source>
        <translation>La fenêtre du graphique garde cette distance tant qu’elle montre ses courbes. Quitter ou Effacer le graphique dans la fenêtre du graphique la libère.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Units</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Imperial (yd, ft/s, gr, in)</source>
        <translation>&amp;Impériales (yd, ft/s, gr, in)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Metric (m, m/s, g, cm)</source>
        <translation>&amp;Métriques (m, m/s, g, cm)</translation>
    </message>
    <message>
        <location line="-494"/>
        <source>Point Blank Range, m</source>
        <translation>But en blanc, m</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Rifle and Earth</source>
        <translation>Arme et Terre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Powder</source>
        <translation>Poudre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hit probability</source>
        <translation>Probabilité de toucher</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>stable</source>
        <translation>stable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>marginal</source>
        <translation>limite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unstable: the bullet will tumble</source>
        <translation>instable&#xa0;: la balle va basculer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stability factor: %1, %2</source>
        <translation>Facteur de stabilité&#xa0;: %1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aerodynamic jump, MOA: %1</source>
        <translation>Saut aérodynamique, MOA&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+330"/>
        <source>Trued: Calculate to see the trued table.</source>
        <translation>Étalonné&#xa0;: Calculer affiche la table étalonnée.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>%1 m/s</source>
        <translation>%1 m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ft/s</source>
        <translation>%1 ft/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BC %1</source>
        <translation>CB %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to %1 m</source>
        <translation>0 à %1 m</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0 to %1 yd</source>
        <translation>0 à %1 yd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table on show: %1, %2 rows</source>
        <translation>La table affichée&#xa0;: %1, %2 lignes</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The ballistics coefficient window is not available yet.</source>
        <translation>La fenêtre du coefficient balistique n’est pas encore disponible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The ballistics coefficient table is not available yet.</source>
        <translation>La table des coefficients balistiques n’est pas encore disponible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plotting graphs is not available yet.</source>
        <translation>Le tracé de graphiques n’est pas encore disponible.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The graph window is not available yet.</source>
        <translation>La fenêtre du graphique n’est pas encore disponible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The About window is not available yet.</source>
        <translation>La fenêtre À propos n’est pas encore disponible.</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1model.cpp" line="+80"/>
        <source>Drag model</source>
        <translation>Modèle de traînée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load drag curve...</source>
        <translation>Charger une courbe de traînée...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The closed form is Korvane&apos;s own; the drag tables integrate the flight over the standard G1 or G7 drag function, or a bullet&apos;s measured drag curve loaded from a file</source>
        <translation>La forme fermée est propre à Korvane&#xa0;; les tables de traînée intègrent le vol sur la fonction de traînée standard G1 ou G7, ou sur la courbe de traînée mesurée d’une balle, chargée depuis un fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Relative humidity, %</source>
        <translation>Humidité relative, %</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1.cpp" line="+95"/>
        <source>There is no %1 to export yet.
Calculate Trajectory first (menu Calculate, or the Path button), then export it.</source>
        <translation>Il n’y a pas encore de %1 à exporter.
Calculez d’abord la trajectoire (menu Calcul, ou le bouton Trajet), puis exportez-la.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>table</source>
        <translation>table</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>range card</source>
        <translation>fiche de tir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The card&apos;s clicks need a click value: &quot;Click value&quot; must hold %1.</source>
        <translation>Les clics de la fiche demandent une valeur de clic&#xa0;: «&#xa0;Valeur du clic&#xa0;» doit contenir %1.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A %1 g bullet, ballistic coefficient %2</source>
        <translation>Une balle de %1 g, coefficient balistique %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A %1 grain bullet, ballistic coefficient %2</source>
        <translation>Une balle de %1 grains, coefficient balistique %2</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1model.cpp" line="-87"/>
        <source>Powder and Truing</source>
        <translation>Poudre et étalonnage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditions at the Zero</source>
        <translation>Conditions du zéro</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Drag Model</source>
        <translation>Modèle de traînée</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>0 to 100; the drag tables read it, the closed form does not</source>
        <translation>0 à 100&#xa0;; les tables de traînée la lisent, la forme fermée non</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Own reference</source>
        <translation>Référence propre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fly the measured curve as the bullet&apos;s own: the coefficient is its sectional density, from the weight and the curve&apos;s diameter, and the coefficient box is not read</source>
        <translation>Utiliser la courbe mesurée comme celle de la balle elle-même&#xa0;: le coefficient est sa densité sectionnelle, tirée du poids et du diamètre de la courbe, et la case du coefficient n’est pas lue</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bullet from the Table</source>
        <translation>Balle de la table</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Use the velocity bands</source>
        <translation>Utiliser les plages de vitesse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With the G1 drag table the bullet&apos;s bands, with the G7 table a rifle&apos;s own G7 bands: the coefficient of the band that holds the bullet&apos;s velocity instead of the one coefficient</source>
        <translation>Avec la table de traînée G1, les plages de la balle&#xa0;; avec la table G7, les plages G7 propres à une arme&#xa0;: le coefficient de la plage où se trouve la vitesse de la balle au lieu du coefficient unique</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Measured: %1</source>
        <translation>Mesurée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Load Drag Curve</source>
        <translation>Charger une courbe de traînée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drag curves (*.csv *.txt);;All files (*)</source>
        <translation>Courbes de traînée (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Look up in Table (the Find button) shows a bullet&apos;s coefficients here.</source>
        <translation>Chercher dans la table (le bouton Chercher) montre ici les coefficients d’une balle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none in the table</source>
        <translation>absent de la table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G1 coefficient: %1</source>
        <translation>CB G1&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G7 coefficient: %1</source>
        <translation>CB G7&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G7 velocity bands of the rifle: %1</source>
        <translation>Plages de vitesse G7 de l’arme&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>G1 velocity bands: %1</source>
        <translation>Plages de vitesse G1&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Korvane&apos;s closed form of the G1 drag function: the coefficient is a G1 figure from %1 to 1.</source>
        <translation>La forme fermée de Korvane de la fonction de traînée G1&#xa0;: le coefficient est une valeur G1 de %1 à 1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The flight is integrated over the standard G1 drag table; the coefficient is a G1 figure.</source>
        <translation>Le vol est intégré sur la table de traînée standard G1&#xa0;; le coefficient est une valeur G1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This bullet has no G7 coefficient in the table: type its maker&apos;s G7 figure into &quot;Ballistics Coefficient&quot;.</source>
        <translation>Cette balle n’a pas de coefficient G7 dans la table&#xa0;: saisissez la valeur G7 du fabricant dans «&#xa0;Coefficient balistique&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The flight is integrated over the standard G7 drag table; the coefficient is a G7 figure.</source>
        <translation>Le vol est intégré sur la table de traînée standard G7&#xa0;; le coefficient est une valeur G7.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The flight is integrated over the measured curve &quot;%1&quot; with its own reference: the coefficient is the bullet&apos;s sectional density, its weight over %2 in squared.</source>
        <translation>Le vol est intégré sur la courbe mesurée «&#xa0;%1&#xa0;» avec sa propre référence&#xa0;: le coefficient est la densité sectionnelle de la balle, son poids divisé par (%2 in)².</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The flight is integrated over the measured curve &quot;%1&quot;; the coefficient scales it, as a G7 figure scales the G7 table.</source>
        <translation>Le vol est intégré sur la courbe mesurée «&#xa0;%1&#xa0;»&#xa0;; le coefficient la met à l’échelle, comme une valeur G7 la table G7.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>sectional density</source>
        <translation>densité sectionnelle</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1rifle.cpp" line="+35"/>
        <source>Open Rec&amp;ent</source>
        <translation>Ouvrir &amp;récent</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Use Rifle</source>
        <translation>&amp;Utiliser une arme</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The library holds no rifle yet</source>
        <translation>La bibliothèque ne contient encore aucune arme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The rifle library is not available.</source>
        <translation>La bibliothèque d’armes n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>rifle</source>
        <translation>arme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Rifle As</source>
        <translation>Enregistrer l’arme sous</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Rifle</source>
        <translation>Ouvrir une arme</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>&quot;%1&quot; stays %2 while the graph holds lines at that distance; the rifle&apos;s %3 can be typed once the graph is cleared.</source>
        <translation>«&#xa0;%1&#xa0;» reste %2 tant que le graphique contient des courbes à cette distance&#xa0;; la valeur %3 de l’arme pourra être saisie une fois le graphique effacé.</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1earth.cpp" line="+59"/>
        <source>Spin, Earth and Cant</source>
        <translation>Rotation, Terre et dévers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winds Along the Range</source>
        <translation>Vents le long du tir</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>right</source>
        <translation>dr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>left</source>
        <translation>g.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>air at the muzzle only</source>
        <translation>air à la bouche seulement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hold the muzzle&apos;s air over the whole flight, as solvers without the air along the path do</source>
        <translation>Garder l’air de la bouche sur tout le vol, comme les calculateurs sans air le long de la trajectoire</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The closed form ignores these: choose a drag table on the &quot;Ballistics Model&quot; tab to fly them</source>
        <translation>La forme fermée les ignore&#xa0;: choisissez une table de traînée dans l’onglet «&#xa0;Modèle&#xa0;» pour les prendre en compte</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::HelpViewer</name>
    <message>
        <location filename="../src/trajectory_window/helpviewer.cpp" line="+232"/>
        <source>Korvane Help</source>
        <translation>Aide de Korvane</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Some pictures of this page are not shown: together they hold more pixels than Korvane draws for one page.</source>
        <translation>Certaines images de cette page ne sont pas affichées&#xa0;: ensemble, elles comptent plus de pixels que Korvane n’en dessine pour une page.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The help file cannot be opened:
%1

Korvane looks for its help file, Tavrin.hlp, in the program&apos;s own folder. Reinstall Korvane, or copy Tavrin.hlp back beside the program.</source>
        <translation>Le fichier d’aide ne peut pas être ouvert&#xa0;:
%1

Korvane cherche son fichier d’aide, Tavrin.hlp, dans le dossier du programme. Réinstallez Korvane, ou recopiez Tavrin.hlp à côté du programme.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(no help file set)</source>
        <translation>(aucun fichier d’aide défini)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is larger than %1 MB, far more than any help file of Korvane&apos;s.</source>
        <translation>Il dépasse %1 Mo, bien plus que tout fichier d’aide de Korvane.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a file but a device, a pipe or the like.</source>
        <translation>Ce n’est pas un fichier mais un périphérique, un tube ou autre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help file cannot be shown:
%1

%2
Reinstall Korvane, or copy Tavrin.hlp back beside the program.</source>
        <translation>Le fichier d’aide ne peut pas être affiché&#xa0;:
%1

%2
Réinstallez Korvane, ou recopiez Tavrin.hlp à côté du programme.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This help file&apos;s markup cannot be laid out in good time (elements nested too deeply, or words too long), so it is shown as plain text.</source>
        <translation>Le balisage de ce fichier d’aide ne peut pas être mis en page en un temps raisonnable (éléments trop imbriqués ou mots trop longs)&#xa0;; il est donc affiché en texte brut.</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::HitCurve</name>
    <message>
        <location filename="../src/trajectory_window/hittab.cpp" line="+71"/>
        <source>Distance, %1</source>
        <translation>Distance, %1</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::HitTab</name>
    <message>
        <location line="+31"/>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Draw Shots</source>
        <translation>Simuler les tirs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Calculate Trajectory (the Path button) first: the chances are drawn at the rows of its table.</source>
        <translation>Calculez d’abord la trajectoire (le bouton Trajet)&#xa0;: les probabilités sont simulées aux lignes de sa table.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Drawing %1 shots...</source>
        <translation>Simulation de %1 tirs...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Cancelled: no chances drawn.</source>
        <translation>Annulé&#xa0;: aucune probabilité simulée.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yards</source>
        <translation>yards</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw Shots: the chance at every row.</source>
        <translation>Simuler les tirs&#xa0;: la probabilité à chaque ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate Trajectory, then Draw Shots.</source>
        <translation>Calculer la trajectoire, puis Simuler les tirs.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 shots drawn, seed %2, sigma %3 MOA</source>
        <translation>%1 tirs simulés, graine %2, sigma %3 MOA</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::RangeCardPdf</name>
    <message>
        <location filename="../src/trajectory_window/cardpdf.cpp" line="+91"/>
        <source>Velocity, m/s</source>
        <translation>Vitesse, m/s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velocity, ft/s</source>
        <translation>Vitesse, ft/s</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+274"/>
        <source>Range Card</source>
        <translation>Fiche de tir</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>Computed %1</source>
        <translation>Calculée le %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One click: %1.   Come-up: U up, D down.   Wind hold: R right, L left.</source>
        <translation>Un clic&#xa0;: %1.   Hausse&#xa0;: U haut, D bas.   Dérive&#xa0;: R droite, L gauche.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Left out to fit the card: the come-up and wind hold in %1, and the velocity.</source>
        <translation>Omis faute de place&#xa0;: la hausse et la dérive en %1, et la vitesse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Trajectory table</source>
        <translation>Table de tir</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Korvane %1</source>
        <translation>Korvane %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Range Card: %1</source>
        <translation>Fiche de tir&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The PDF could not be started.</source>
        <translation>Le PDF n’a pas pu être commencé.</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::RangeCardTab</name>
    <message>
        <location filename="../src/trajectory_window/cardtab.cpp" line="+58"/>
        <source>MOA</source>
        <translation>MOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIL</source>
        <translation>MIL</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Every row</source>
        <translation>Chaque ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 50 yds</source>
        <translation>Tous les 50 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 50 m</source>
        <translation>Tous les 50 m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 100 yds</source>
        <translation>Tous les 100 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 100 m</source>
        <translation>Tous les 100 m</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Listed ranges</source>
        <translation>Distances</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The day&apos;s distances in yards, up to 30 in any order, such as 327, 455, 612, 803: each row flown to exactly</source>
        <translation>Les distances du jour en yards, jusqu’à 30 dans n’importe quel ordre, par exemple 327; 455; 612; 803&#xa0;: chaque ligne calculée exactement à sa distance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The day&apos;s distances in metres, up to 30 in any order, such as 300, 450, 600: each row flown to exactly</source>
        <translation>Les distances du jour en mètres, jusqu’à 30 dans n’importe quel ordre, par exemple 300; 450; 600&#xa0;: chaque ligne calculée exactement à sa distance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Up to 3 wind speeds in mph: a column of hold for each, for a full-value wind from the right</source>
        <translation>Jusqu’à 3 vitesses de vent en mph&#xa0;: une colonne de dérive pour chacune, pour un vent plein travers venant de la droite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Up to 3 wind speeds in m/s: a column of hold for each, for a full-value wind from the right</source>
        <translation>Jusqu’à 3 vitesses de vent en m/s&#xa0;: une colonne de dérive pour chacune, pour un vent plein travers venant de la droite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A target crossing at right angles, in mph: a column of the lead over the whole time of flight; empty for none</source>
        <translation>Une cible qui traverse à angle droit, en mph&#xa0;: une colonne d’avance sur tout le temps de vol&#xa0;; vide pour aucune</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A target crossing at right angles, in m/s: a column of the lead over the whole time of flight; empty for none</source>
        <translation>Une cible qui traverse à angle droit, en m/s&#xa0;: une colonne d’avance sur tout le temps de vol&#xa0;; vide pour aucune</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 × 6 in card</source>
        <translation>Fiche 4 × 6 in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A6 card</source>
        <translation>Fiche A6</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Click value</source>
        <translation>Val. clic</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What one click of the turret moves, such as 1/4 MOA or %1 MIL</source>
        <translation>Ce que déplace un clic de la tourelle, par exemple 1/4 MOA ou %1 MIL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click unit</source>
        <translation>Unité du clic</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Range Card</source>
        <translation>Fiche de tir</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>A %1 target: %2 mph, %3 m/s</source>
        <translation>Cible, %1&#xa0;: %2 mph, %3 m/s</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Card rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+118"/>
        <source>The card&apos;s rows: every row of the table, or every 50 or 100 yards whatever the table&apos;s interval</source>
        <translation>Les lignes de la fiche&#xa0;: chaque ligne de la table, ou tous les 50 ou 100 yards quel que soit le pas de la table</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>PDF page</source>
        <translation>Page PDF</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The page of Export Range Card as PDF: a sheet with the trajectory table, or a card for the pocket</source>
        <translation>La page d’Exporter la fiche de tir en PDF&#xa0;: une feuille avec la table de tir, ou une fiche de poche</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The card&apos;s rows: every row of the table, or every 50 or 100 metres whatever the table&apos;s interval</source>
        <translation>Les lignes de la fiche&#xa0;: chaque ligne de la table, ou tous les 50 ou 100 mètres quel que soit le pas de la table</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>a number from %1 to %2, such as 1/4 or %3</source>
        <translation>un nombre de %1 à %2, par exemple 1/4 ou %3</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Calculate Trajectory (the Path button) fills the card from the table.</source>
        <translation>Calculer la trajectoire (le bouton Trajet) remplit la fiche à partir de la table.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 a click; %2</source>
        <translation>%1 par clic&#xa0;; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One click is %1.  Dial U up or D down; dial or hold R right or L left.</source>
        <translation>Un clic&#xa0;: %1.  U haut, D bas&#xa0;; R droite, L gauche (tourner ou viser).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The click value must be %1.</source>
        <translation>La valeur du clic doit être %1.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Rows at the listed ranges: %1 yds</source>
        <translation>Lignes aux distances listées&#xa0;: %1 yd</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the ranges beyond %1 yds are not reached</source>
        <translation>les distances au-delà de %1 yd ne sont pas atteintes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rows: every row of the table (listed ranges need the sight-in on a row)</source>
        <translation>Lignes&#xa0;: chaque ligne de la table (les distances listées demandent la distance de zéro sur une ligne)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every row shown: %1</source>
        <translation>chaque ligne affichée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+53"/>
        <source>Rows: every row of the table</source>
        <translation>Lignes&#xa0;: chaque ligne de la table</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+55"/>
        <source>type the ranges to list them</source>
        <translation>saisissez les distances pour les lister</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Rows: every row of the table (rows every %1 yds need a whole sight-in distance)</source>
        <translation>Lignes&#xa0;: chaque ligne de la table (des lignes tous les %1 yd demandent une distance de zéro entière)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every row shown: rows every %1 yds need a whole sight-in</source>
        <translation>chaque ligne affichée&#xa0;: des lignes tous les %1 yd demandent une distance de zéro entière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows every %1 yds</source>
        <translation>Lignes tous les %1 yd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows every %1 yds, computed at %2-yd steps (the table&apos;s %3 yds do not divide %1)</source>
        <translation>Lignes tous les %1 yd, calculées par pas de %2 yd (les %3 yd de la table ne divisent pas %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rows every %1 yds computed at %2-yd steps</source>
        <translation>lignes tous les %1 yd calculées par pas de %2 yd</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rows at the listed ranges: %1 m</source>
        <translation>Lignes aux distances listées&#xa0;: %1 m</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rows every %1 m</source>
        <translation>Lignes tous les %1 m</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every row shown: the rows every %1 m could not be computed</source>
        <translation>chaque ligne affichée&#xa0;: les lignes tous les %1 m n’ont pas pu être calculées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every row shown: the listed ranges could not be computed</source>
        <translation>chaque ligne affichée&#xa0;: les distances listées n’ont pas pu être calculées</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::Report</name>
    <message>
        <location filename="../src/trajectory_window/report.cpp" line="+37"/>
        <source>Point Blank Range, yds</source>
        <translation>Portée de but en blanc, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Range, m</source>
        <translation>Portée de but en blanc, m</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::SplashForm</name>
    <message>
        <location filename="../src/trajectory_window/splashform.cpp" line="+131"/>
        <source>Ver %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>About Korvane</source>
        <translation>À propos de Korvane</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Korvane: a rifle&apos;s bullet path over a range to a target</source>
        <translation>Korvane&#xa0;: la trajectoire de la balle d’une carabine jusqu’à la cible</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::TruingWindow</name>
    <message>
        <location filename="../src/trajectory_window/truingwindow.cpp" line="+38"/>
        <source>True to the range</source>
        <translation>Étalonner au stand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At each distance, the come-up that hit, in the rifle&apos;s conditions of the main window; the velocity there if it was measured.</source>
        <translation>À chaque distance, la hausse qui a touché, dans les conditions de l’arme de la fenêtre principale&#xa0;; la vitesse à cette distance si elle a été mesurée.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Apply to the rifle</source>
        <translation>&amp;Appliquer à l’arme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Distance, m</source>
        <translation>Distance, m</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance, yd</source>
        <translation>Distance, yd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Come-up</source>
        <translation>Hausse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity, m/s</source>
        <translation>Vitesse, m/s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velocity, ft/s</source>
        <translation>Vitesse, ft/s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error before, MOA</source>
        <translation>Écart avant, MOA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error after, MOA</source>
        <translation>Écart après, MOA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MOA</source>
        <translation>MOA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MIL</source>
        <translation>MIL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&quot;%1&quot; of row %2 must hold a distance.</source>
        <translation>«&#xa0;%1&#xa0;» de la ligne %2 doit contenir une distance.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Come-up&quot; of row %1 must hold the come-up that hit.</source>
        <translation>«&#xa0;Hausse&#xa0;» de la ligne %1 doit contenir la hausse qui a touché.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; of row %2 must hold a velocity, or nothing.</source>
        <translation>«&#xa0;%1&#xa0;» de la ligne %2 doit contenir une vitesse, ou rien.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 m/s</source>
        <translation>%1 m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ft/s</source>
        <translation>%1 ft/s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 at Mach %2</source>
        <translation>%1 à Mach %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle velocity: %1 before, %2 after. Drag factors: %3.</source>
        <translation>Vitesse initiale&#xa0;: %1 avant, %2 après. Facteurs de traînée&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none, every observation at Mach 1.2 or faster</source>
        <translation>aucun, chaque observation à Mach 1,2 ou plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The rifle&apos;s boxes have changed since the fit: press Fit again.</source>
        <translation>Les cases de l’arme ont changé depuis l’ajustement&#xa0;: appuyez de nouveau sur Ajuster.</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::frmRifleLibrary</name>
    <message>
        <location filename="../src/trajectory_window/riflelibrary.cpp" line="+43"/>
        <source>Rifle Library</source>
        <translation>Bibliothèque d’armes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rifle / load</source>
        <translation>Arme / charge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bullet</source>
        <translation>Balle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Muzzle velocity</source>
        <translation>Vitesse initiale (V0)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Rifle</source>
        <translation>&amp;Nouvelle arme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Load</source>
        <translation>Nouvelle &amp;charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;uplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New rifle</source>
        <translation>Nouvelle arme</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>A name is a line of text of at most %1 bytes.</source>
        <translation>Un nom est une ligne de texte d’au plus %1 octets.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; already has a load called &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» a déjà une charge nommée «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The library already holds a rifle called &quot;%1&quot;.</source>
        <translation>La bibliothèque contient déjà une arme nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete the load &quot;%1&quot; of &quot;%2&quot;?</source>
        <translation>Supprimer la charge «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the only load of &quot;%2&quot;. Delete the rifle &quot;%2&quot;?</source>
        <translation>«&#xa0;%1&#xa0;» est la seule charge de «&#xa0;%2&#xa0;». Supprimer l’arme «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete the rifle &quot;%1&quot; and its loads?</source>
        <translation>Supprimer l’arme «&#xa0;%1&#xa0;» et ses charges&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Rifle</source>
        <translation>Importer une arme</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Imported rifle</source>
        <translation>Arme importée</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>rifle</source>
        <translation>arme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Rifle</source>
        <translation>Exporter une arme</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/librarystore.cpp" line="+39"/>
        <source>The rifle library &quot;%1&quot; cannot be read: %2. It was kept as &quot;%3&quot;, and the library starts empty.</source>
        <translation>La bibliothèque d’armes «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: %2. Elle a été conservée sous «&#xa0;%3&#xa0;», et la bibliothèque repart vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rifle library &quot;%1&quot; cannot be read: %2. It is left as it stands, and nothing is saved over it until Korvane is started again.</source>
        <translation>La bibliothèque d’armes «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: %2. Elle reste telle quelle, et rien n’est enregistré par-dessus jusqu’au prochain démarrage de Korvane.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it cannot be read</source>
        <translation>elle ne peut pas être lue</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a name holds text that cannot be written</source>
        <translation>un nom contient du texte qui ne peut pas être écrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the library that stands there could not be read</source>
        <translation>la bibliothèque qui s’y trouve n’a pas pu être lue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The rifle library could not be saved to &quot;%1&quot;: %2. It stays as it was.</source>
        <translation>La bibliothèque d’armes n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2. Elle reste telle qu’elle était.</translation>
    </message>
</context>
</TS>
