<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BulletDatabase</name>
    <message>
        <location filename="../src/bullet_data/database.cpp" line="+73"/>
        <source>The calculator works as usual. Looking up bullets, loads and factory cartridges is switched off until the file is mended and Korvane is started again.</source>
        <translation>Der Rechner arbeitet wie gewohnt. Das Nachschlagen von Geschossen, Ladungen und Fabrikpatronen bleibt abgeschaltet, bis die Datei repariert und Korvane neu gestartet ist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Korvane uses it read-only: its bullets can be looked up and handed to the calculator, but the grids take no edits.</source>
        <translation>Korvane liest sie nur: Ihre Geschosse lassen sich nachschlagen und an den Rechner übergeben, aber die Tabellen nehmen keine Änderungen an.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the trigger &quot;%1&quot;</source>
        <translation>den Trigger „%1“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the view &quot;%1&quot;</source>
        <translation>die Sicht „%1“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the index &quot;%1&quot;</source>
        <translation>den Index „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the table &quot;%1&quot;</source>
        <translation>die Tabelle „%1“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 &quot;%2&quot;</source>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> on %1</source>
        <translation> auf %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (not as Korvane makes it)</source>
        <translation> (anders, als Korvane es anlegt)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n more</source>
        <translation>
            <numerusform>%n weiteres</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+124"/>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the copy is damaged (%1)</source>
        <translation>die Kopie ist beschädigt (%1)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the copy has no field &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>der Kopie fehlt das Feld „%1“ in „%2“</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>another program may have it open</source>
        <translation>ein anderes Programm hat sie vielleicht geöffnet</translation>
    </message>
    <message>
        <location line="+87"/>
        <source> (the row whose %1 is %2)</source>
        <translation> (die Zeile mit %1 = %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bullet database %1 holds a value longer than %2 MB, more than Korvane reads in one field, in the field &quot;%3&quot; of the table &quot;%4&quot;%5.</source>
        <translation>Die Geschossdatenbank %1 enthält im Feld „%3“ der Tabelle „%4“%5 einen Wert von mehr als %2 MB, mehr als Korvane in einem Feld liest.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+25"/>
        <source>The bullet database %1 cannot be checked (%2).</source>
        <translation>Die Geschossdatenbank %1 kann nicht geprüft werden (%2).</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>no SQLite handle</source>
        <translation>kein SQLite-Handle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bullet database %1 is of schema version %2, made by a newer Korvane than this one (which knows up to version %3). %4 Nothing the newer version relies on is changed; update Korvane to edit it.</source>
        <translation>Die Geschossdatenbank %1 hat die Schemaversion %2 und stammt von einem neueren Korvane als diesem (es kennt Versionen bis %3). %4 Nichts, worauf die neuere Version angewiesen ist, wird geändert; aktualisieren Sie Korvane, um sie zu bearbeiten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The bullet database %1 carries schema version %2, which no Korvane writes. %3</source>
        <translation>Die Geschossdatenbank %1 trägt die Schemaversion %2, die kein Korvane schreibt. %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The bullet database %1 holds %2, which Korvane did not make. Such objects can change or delete rows whenever a row is written. %3 To edit bullets, use a bullets.mdb made by Korvane.</source>
        <translation>Die Geschossdatenbank %1 enthält %2, was nicht von Korvane stammt. Solche Objekte können bei jedem Schreiben einer Zeile Zeilen ändern oder löschen. %3 Um Geschosse zu bearbeiten, verwenden Sie eine von Korvane angelegte bullets.mdb.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The bullet database %1 is of schema version %2 and could not be brought up to date, since no copy of it could be kept first (%3). %4</source>
        <translation>Die Geschossdatenbank %1 hat die Schemaversion %2 und konnte nicht aktualisiert werden, weil vorher keine Kopie von ihr angelegt werden konnte (%3). %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The bullet database %1 was brought up to date for this version of Korvane (schema version %2 to %3); no row was changed. A copy of it as it was is kept as %4.</source>
        <translation>Die Geschossdatenbank %1 wurde für diese Version von Korvane aktualisiert (Schemaversion %2 auf %3); keine Zeile wurde geändert. Eine Kopie des alten Stands liegt unter %4.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The bullet database %1 is of schema version %2 and could not be brought up to date (%3); it is as it was, and a copy is kept as %4. %5</source>
        <translation>Die Geschossdatenbank %1 hat die Schemaversion %2 und konnte nicht aktualisiert werden (%3); sie ist unverändert, und eine Kopie liegt unter %4. %5</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The bullet database %1 is damaged or is not a bullet database (%2).</source>
        <translation>Die Geschossdatenbank %1 ist beschädigt oder keine Geschossdatenbank (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The bullet database %1 is held by another program, which has kept it locked for more than %2 seconds.

The calculator works as usual. Korvane tries the file again when you next open the look-up window or choose Find in the coefficient window; close the other program first.</source>
        <translation>Die Geschossdatenbank %1 wird von einem anderen Programm gehalten, das sie seit mehr als %2 Sekunden sperrt.

Der Rechner arbeitet wie gewohnt. Korvane versucht es erneut, wenn Sie das nächste Mal das Nachschlagefenster öffnen oder im Koeffizientenfenster Suchen wählen; schließen Sie vorher das andere Programm.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The bullet database %1 numbers the rows of the table &quot;%2&quot; up to %3, at or near the largest key SQLite can give, so no new row could be added to it. Korvane counts from 1; another program set this. %4</source>
        <translation>Die Geschossdatenbank %1 nummeriert die Zeilen der Tabelle „%2“ bis %3, am oder nahe dem größten Schlüssel, den SQLite vergeben kann; daher kann keine neue Zeile hinzugefügt werden. Korvane zählt ab 1; ein anderes Programm hat das so gesetzt. %4</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The bullet database %1 cannot be read here: another program left a change to it unfinished, which only a program allowed to write its folder can undo (%2).</source>
        <translation>Die Geschossdatenbank %1 kann hier nicht gelesen werden: Ein anderes Programm hat eine Änderung unvollendet hinterlassen, die nur ein Programm mit Schreibrecht auf ihren Ordner rückgängig machen kann (%2).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The bullet database %1 has no table named &quot;%2&quot;.</source>
        <translation>Die Geschossdatenbank %1 hat keine Tabelle namens „%2“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The table &quot;%2&quot; in the bullet database %1 has no field &quot;%3&quot;.</source>
        <translation>Die Tabelle „%2“ der Geschossdatenbank %1 hat kein Feld „%3“.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The bullet database %1 was not found.</source>
        <translation>Die Geschossdatenbank %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bullet database %1 is not a file.</source>
        <translation>Die Geschossdatenbank %1 ist keine Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bullet database %1 cannot be read (permission denied).</source>
        <translation>Die Geschossdatenbank %1 kann nicht gelesen werden (Zugriff verweigert).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The bullet database %1 cannot be opened (%2).</source>
        <translation>Die Geschossdatenbank %1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQLite&apos;s defences could not be set</source>
        <translation>die Schutzeinstellungen von SQLite ließen sich nicht setzen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The folder of the bullet database %1 cannot be written, so Korvane keeps your rows in a copy of it, %2, but that copy could not be made or used: %3. %4</source>
        <translation>In den Ordner der Geschossdatenbank %1 kann nicht geschrieben werden; deshalb hält Korvane Ihre Zeilen in einer Kopie, %2, aber diese Kopie ließ sich nicht anlegen oder verwenden: %3. %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the new one was damaged too</source>
        <translation>die neue war ebenfalls beschädigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Korvane could not make a new copy of %1 in its place (%2), so it kept yours as it is.</source>
        <translation>Korvane konnte an ihrer Stelle keine neue Kopie von %1 anlegen (%2) und hat Ihre unverändert behalten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your copy of the bullet database, %1, was damaged (%2). Korvane made a new one from %3 in its place; the damaged copy is kept as %4.</source>
        <translation>Ihre Kopie der Geschossdatenbank, %1, war beschädigt (%2). Korvane hat an ihrer Stelle eine neue aus %3 angelegt; die beschädigte Kopie liegt unter %4.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>the file is read-only.</source>
        <translation>die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another program kept the file locked for more than %1 seconds.</source>
        <translation>ein anderes Programm hat die Datei länger als %1 Sekunden gesperrt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk is full.</source>
        <translation>der Datenträger ist voll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value is longer than the %1 MB Korvane reads or writes in one field.</source>
        <translation>ein Wert ist länger als die %1 MB, die Korvane in einem Feld liest oder schreibt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a query needed more memory than Korvane lets the bullet database use (%1 MB) and was stopped; the file may hold a view or trigger built to exhaust it.</source>
        <translation>eine Abfrage brauchte mehr Speicher, als Korvane der Geschossdatenbank zugesteht (%1 MB), und wurde abgebrochen; die Datei enthält vielleicht eine Sicht oder einen Trigger, die ihn erschöpfen sollen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be opened for writing.</source>
        <translation>die Datei kann nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file could not be written (%1).</source>
        <translation>die Datei konnte nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is damaged (%1). Put back a copy from a backup, then try again.</source>
        <translation>die Datei ist beschädigt (%1). Spielen Sie eine Kopie aus einer Sicherung zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a query gave more than %L1 rows and was stopped; the file may hold a view that never ends.</source>
        <translation>eine Abfrage lieferte mehr als %L1 Zeilen und wurde abgebrochen; die Datei enthält vielleicht eine Sicht ohne Ende.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a query took longer than %1 seconds and was stopped; the file may hold a view that never ends.</source>
        <translation>eine Abfrage dauerte länger als %1 Sekunden und wurde abgebrochen; die Datei enthält vielleicht eine Sicht ohne Ende.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loads are recorded for this bullet (delete them first), or the bullet of this load is no longer in the file.</source>
        <translation>für dieses Geschoss sind Ladungen erfasst (löschen Sie diese zuerst), oder das Geschoss dieser Ladung ist nicht mehr in der Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; must not be empty.</source>
        <translation>das Feld „%1“ darf nicht leer sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a trigger stored in the file refused it, saying &quot;%1&quot;.</source>
        <translation>ein in der Datei gespeicherter Trigger hat sie abgelehnt mit „%1“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value does not fit its field (text in a number field, an empty caliber or cartridge, or a number out of range).</source>
        <translation>ein Wert passt nicht in sein Feld (Text in einem Zahlenfeld, ein leeres Kaliber oder eine leere Patrone, oder eine Zahl außerhalb des Bereichs).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file now holds %1, which Korvane did not make (another program put it there); such objects can change or delete rows on every write, so Korvane no longer writes to it.</source>
        <translation>die Datei enthält jetzt %1, was nicht von Korvane stammt (ein anderes Programm hat es angelegt); solche Objekte können bei jedem Schreiben Zeilen ändern oder löschen, daher schreibt Korvane nicht mehr in sie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file no longer holds the table &quot;%1&quot;; another program changed it.</source>
        <translation>die Datei enthält die Tabelle „%1“ nicht mehr; ein anderes Programm hat sie geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file no longer holds the field &quot;%1&quot;; another program changed it.</source>
        <translation>die Datei enthält das Feld „%1“ nicht mehr; ein anderes Programm hat sie geändert.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>it is a link or something else than a file, and Korvane writes through neither</source>
        <translation>dort steht eine Verknüpfung oder etwas anderes als eine Datei, und Korvane schreibt durch keins von beiden</translation>
    </message>
    <message>
        <location line="+110"/>
        <location filename="../src/bullet_data/sqlgridmodel.cpp" line="+22"/>
        <source>the file is missing or cannot be opened</source>
        <translation>die Datei fehlt oder kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>The bullet database %1 did not accept the change: %2

Your entry is still in the grid: correct it, or try again by leaving the row.</source>
        <translation>Die Geschossdatenbank %1 hat die Änderung nicht angenommen: %2

Ihre Eingabe steht noch in der Tabelle: Berichtigen Sie sie, oder versuchen Sie es erneut, indem Sie die Zeile verlassen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The bullet database %1 could not be read: %2</source>
        <translation>Die Geschossdatenbank %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/safefiles.cpp" line="+28"/>
        <source>a link is in its place</source>
        <translation>an ihrer Stelle steht eine Verknüpfung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something that is not a file is in its place</source>
        <translation>an ihrer Stelle steht etwas, das keine Datei ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another file is in its place</source>
        <translation>an ihrer Stelle steht eine andere Datei</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>it could not be replaced</source>
        <translation>sie konnte nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../src/trajectory_window/export.cpp" line="+69"/>
        <source>Export Table as CSV</source>
        <translation>Tabelle als CSV exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trajectory</source>
        <translation>Flugbahn</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Export Range Card as PDF</source>
        <translation>Schusskarte als PDF exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>range card</source>
        <translation>Schusskarte</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Range Card as CSV</source>
        <translation>Schusskarte als CSV exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Range Card as JSON</source>
        <translation>Schusskarte als JSON exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Korvane could not write the file
%1
%2

Nothing was saved. Choose another folder or file name.</source>
        <translation>Korvane konnte die Datei
%1
nicht schreiben: %2

Es wurde nichts gespeichert. Wählen Sie einen anderen Ordner oder Dateinamen.</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1.cpp" line="+75"/>
        <source>Trajectory</source>
        <translation>Flugbahn</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atmosphere</source>
        <translation>Atmosphäre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bullet</source>
        <translation>Geschoss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Bullet never leaves this area when inside the point blank range</source>
        <translation>Innerhalb der Fleckschussentfernung verlässt das Geschoss diesen Kreis nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Distance  for bullet to cross line of sight</source>
        <translation>Entfernung, auf der das Geschoss die Visierlinie kreuzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Angle (°)  away from horizontal</source>
        <translation>Winkel (°) zur Waagrechten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>0 = wind from shooter&apos;s back. 90=from shooters left</source>
        <translation>0 = Wind von hinten, 90 = von links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance from center of barrel to center of sight</source>
        <translation>Abstand von Laufmitte zu Visiermitte</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print Ballistics Table</source>
        <translation>Ballistiktabelle &amp;drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Table as &amp;CSV...</source>
        <translation>Tabelle als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;Range Card as PDF...</source>
        <translation>&amp;Schusskarte als PDF exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Ran&amp;ge Card as CSV...</source>
        <translation>Schusska&amp;rte als CSV exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Range Card as &amp;JSON...</source>
        <translation>Schusskarte als &amp;JSON exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Rifle...</source>
        <translation>Gewehr ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save Rifle As...</source>
        <translation>Gewehr speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rifle &amp;Library...</source>
        <translation>Gewehrbib&amp;liothek...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate &amp;Trajectory</source>
        <translation>&amp;Flugbahn berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>True to the &amp;range...</source>
        <translation>Am Schießstand &amp;abgleichen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ballistics Coefficient</source>
        <translation>Ballistischer &amp;Koeffizient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up in Table</source>
        <translation>In Tabelle nachschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Graph</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot Distance form Line of Sight</source>
        <translation>Abstand zur Visierlinie zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot Drop from Level Fire</source>
        <translation>Fall beim waagrechten Schuss zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redisplay Current Graph</source>
        <translation>Aktuelle Grafik wieder zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help on Korvane</source>
        <translation>Hilfe zu Korvane</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print Trajectory Table</source>
        <translation>Flugbahntabelle drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calculate Bullet Path</source>
        <translation>Geschossbahn berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up Ballistics Coefficient in Table</source>
        <translation>Ballistischen Koeffizienten in der Tabelle nachschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calc</source>
        <translation>BK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate Ballistics Coefficient</source>
        <translation>Ballistischen Koeffizienten berechnen</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1model.cpp" line="+48"/>
        <source>%1 from %2 m/s</source>
        <translation>%1 ab %2 m/s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 from %2 ft/s</source>
        <translation>%1 ab %2 ft/s</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Empty: the powder is at the air&apos;s temperature</source>
        <translation>Leer: Das Pulver hat die Lufttemperatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The powder&apos;s temperature when the muzzle velocity was chronographed</source>
        <translation>Die Pulvertemperatur, bei der die Mündungsgeschwindigkeit mit dem Chronographen gemessen wurde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ft/s per °F, as 1.2, or % of the muzzle velocity per 15 °C, as 0.9%</source>
        <translation>ft/s je °F, etwa 1.2, oder % der Mündungsgeschwindigkeit je 15 °C, etwa 0.9%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up to ten °F:ft/s pairs, as 20:2650,70:2700,100:2735: the velocity follows the powder&apos;s temperature</source>
        <translation>Bis zu zehn Paare °F:ft/s, etwa 20:2650,70:2700,100:2735: Die Geschwindigkeit folgt der Pulvertemperatur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mach:factor pairs on the drag, set by Calculate &gt; True to the range; empty: untrued</source>
        <translation>Paare Mach:Faktor auf den Luftwiderstand, gesetzt von Berechnen &gt; Am Schießstand abgleichen; leer: nicht abgeglichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The air&apos;s temperature when the rifle was zeroed; empty: today&apos;s</source>
        <translation>Die Lufttemperatur beim Einschießen; leer: die heutige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The barometer when the rifle was zeroed; empty: today&apos;s</source>
        <translation>Der Luftdruck beim Einschießen; leer: der heutige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The humidity when the rifle was zeroed; empty: today&apos;s</source>
        <translation>Die Luftfeuchte beim Einschießen; leer: die heutige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Where the rifle was zeroed; empty: today&apos;s elevation. It counts where the barometer is 0, the standard air&apos;s</source>
        <translation>Wo eingeschossen wurde; leer: die heutige Höhe. Sie zählt, wo der Luftdruck 0 ist, der der Standardatmosphäre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How far above the aim the zero hit at the sight-in distance; below it: negative</source>
        <translation>Wie weit über dem Haltepunkt der Einschuss auf der Einschießentfernung traf; darunter: negativ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How far right of the aim the zero hit at the sight-in distance; left of it: negative</source>
        <translation>Wie weit rechts vom Haltepunkt der Einschuss auf der Einschießentfernung traf; links davon: negativ</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/riflefiles.cpp" line="+20"/>
        <source>Rifle files (*.korvane);;Rifle files (*.json);;All files (*)</source>
        <translation>Gewehrdateien (*.korvane);;Gewehrdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rifle files (*.korvane *.json);;All files (*)</source>
        <translation>Gewehrdateien (*.korvane *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>a box holds text that cannot be written</source>
        <translation>ein Feld enthält Text, der sich nicht schreiben lässt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The rifle could not be saved to &quot;%1&quot;: %2</source>
        <translation>Das Gewehr konnte nicht unter „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>ReadingMarks</name>
    <message>
        <location filename="../src/toolkit/numberinput.cpp" line="+147"/>
        <source>%1: read as %2</source>
        <translation>%1: gelesen als %2</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit and &amp;Use Data in Selected Record</source>
        <translation>Daten des gewählten Eintrags &amp;übernehmen und beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="+3"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+3"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Loading Data</source>
        <translation>&amp;Ladedaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View/Edit Loading Data for Selected Bullet</source>
        <translation>Ladedaten des gewählten Geschosses &amp;anzeigen/bearbeiten</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="+15"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+9"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+9"/>
        <source>Use</source>
        <translation>Übern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Selected Record and Exit</source>
        <translation>Gewählten Eintrag übernehmen und beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="+2"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+2"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+2"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit This Window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loads</source>
        <translation>Ladungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View or Edit Loads for Selected Bullet</source>
        <translation>Ladungen des gewählten Geschosses anzeigen oder bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="-19"/>
        <source>&amp;Use This BC and Exit</source>
        <translation>Diesen BK &amp;übernehmen und beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate &amp;Ballistics Coefficient</source>
        <translation>&amp;Ballistischen Koeffizienten berechnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Commercial Ammo</source>
        <translation>&amp;Fabrikmunition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fi&amp;nd </source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use these data for trajectory Calculations and Exit</source>
        <translation>Diese Daten für die Flugbahnberechnung übernehmen und beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+0"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+0"/>
        <source>Exit this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calc</source>
        <translation>BK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate Balllistics Coefficient</source>
        <translation>Ballistischen Koeffizienten berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up data for commercial ammuition</source>
        <translation>Daten von Fabrikmunition nachschlagen</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="-13"/>
        <source>&amp;Use Selected Cartridge and Exit</source>
        <translation>Gewählte Patrone &amp;übernehmen und beenden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use selected data for ballistic coeff calculation</source>
        <translation>Gewählte Daten zur Berechnung des BK übernehmen</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmloads.cpp" line="-13"/>
        <source>&amp;Use Selected Record</source>
        <translation>Gewählten Eintrag &amp;übernehmen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use Muzzle Velocity for selected record &amp; Exit</source>
        <translation>Mündungsgeschwindigkeit des gewählten Eintrags übernehmen und beenden</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/gridwindow.cpp" line="+41"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help on Korvane</source>
        <translation>Hilfe zu Korvane</translation>
    </message>
</context>
<context>
    <name>bulletdata::FindCoeff</name>
    <message>
        <location filename="../src/bullet_data/findcoeff.cpp" line="+21"/>
        <source>Look up Ballistics Coefficient.....Press F1 for help</source>
        <translation>Ballistischen Koeffizienten nachschlagen ..... F1 für Hilfe</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+15"/>
        <source>Select Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+17"/>
        <source>Bullet Data</source>
        <translation>Geschossdaten</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Weights in grains, diameters in inches</source>
        <translation>Gewichte in grain, Durchmesser in Zoll</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No bullets of this caliber yet. Type one on the line marked * (brand, name, caliber, diameter, weight, ballistic coefficient); it is saved when you leave the row.</source>
        <translation>Noch keine Geschosse dieses Kalibers. Tragen Sie eines in die mit * markierte Zeile ein (Hersteller, Bezeichnung, Kaliber, Durchmesser, Gewicht, ballistischer Koeffizient); es wird gespeichert, wenn Sie die Zeile verlassen.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>No bullet is selected, so nothing was handed to the calculator.
Choose a caliber and click a bullet in the grid, then choose Use.</source>
        <translation>Es ist kein Geschoss gewählt, daher wurde nichts an den Rechner übergeben.
Wählen Sie ein Kaliber, klicken Sie ein Geschoss in der Tabelle an und wählen Sie dann Übernehmen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 has no G7 coefficient in the table, so nothing was handed to the calculator.
Type its maker&apos;s G7 figure into the G7 Coef column, or choose another drag model on the Ballistics Model tab.</source>
        <translation>%1 hat in der Tabelle keinen G7-Koeffizienten, daher wurde nichts an den Rechner übergeben.
Tragen Sie den G7-Wert des Herstellers in die Spalte G7-BK ein, oder wählen Sie auf der Registerkarte Ballistikmodell ein anderes Widerstandsmodell.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>a new bullet</source>
        <translation>ein neues Geschoss</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the bullet %1</source>
        <translation>das Geschoss %1</translation>
    </message>
</context>
<context>
    <name>bulletdata::GridView</name>
    <message>
        <location filename="../src/bullet_data/gridview.cpp" line="+184"/>
        <source>None here. This file is open read-only, so no row can be added; Korvane said why when it opened the file.</source>
        <translation>Hier ist nichts. Diese Datei ist nur zum Lesen geöffnet, daher kann keine Zeile hinzugefügt werden; Korvane hat beim Öffnen gesagt, warum.</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/findcoeff.cpp" line="-390"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="-31"/>
        <source>Brand</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+3"/>
        <source>Weight</source>
        <translation>Gew.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bal Coef</source>
        <translation>BK (G1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G7 Coef</source>
        <translation>G7-BK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="-2"/>
        <source>Cartridge</source>
        <translation>Patrone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muzzle Velocity (Ft/s)</source>
        <translation>v0 (ft/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 100 yds</source>
        <translation>v auf 100 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 200 yds</source>
        <translation>v auf 200 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 300 yds</source>
        <translation>v auf 300 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 400 yds</source>
        <translation>v auf 400 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 500 yds</source>
        <translation>v auf 500 yd</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmloads.cpp" line="-24"/>
        <source>Powder</source>
        <translation>Pulver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gm Powder</source>
        <translation>Ladung gr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle Velocity</source>
        <translation>v0, ft/s</translation>
    </message>
</context>
<context>
    <name>bulletdata::GridWindow</name>
    <message>
        <location filename="../src/bullet_data/gridwindow.cpp" line="+47"/>
        <source>Your change to %1 could not be saved: %2</source>
        <translation>Ihre Änderung an %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a row of %1</source>
        <translation>eine Zeile von %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>%1 (read-only)</source>
        <translation>%1 (schreibgeschützt)</translation>
    </message>
</context>
<context>
    <name>bulletdata::frmBallCoef</name>
    <message>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="-39"/>
        <source>Muzzle Velocity</source>
        <translation>Mündungsgeschw. (v0)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Final Velocity</source>
        <translation>Endgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance, yds</source>
        <translation>Entfernung, yd</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+44"/>
        <source>Ballistics Coefficient</source>
        <translation>Ballistischer Koeffizient</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Velocities in ft/s, distance in yards</source>
        <translation>Geschw. in ft/s, Entfernung in Yards</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Computed for: %1</source>
        <translation>Berechnet für: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The main window now flies the %1: the coefficient was computed again for it. Choose Use again to hand it over.</source>
        <translation>Das Hauptfenster rechnet jetzt mit: %1; der Koeffizient wurde dafür neu berechnet. Wählen Sie erneut Übern., um ihn zu übergeben.</translation>
    </message>
</context>
<context>
    <name>bulletdata::frmCommAmmo</name>
    <message>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+35"/>
        <source>Commercial Ammunition.............Press F1 for Help</source>
        <translation>Fabrikmunition ............. F1 für Hilfe</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <source>Select Cartridge:</source>
        <translation>Patrone wählen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter Cartridge</source>
        <translation>Patrone eingeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+15"/>
        <source>Commercial Ammunition</source>
        <translation>Fabrikmunition</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Weights in grains, velocities in ft/s, distances in yards</source>
        <translation>Gewichte in grain, Geschwindigkeiten in ft/s, Entfernungen in Yards</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No factory cartridges recorded here yet. Type one on the line marked *: the brand, cartridge, bullet type and weight, and the velocities printed on the box (ft/s at the muzzle and at 100 to 500 yards). It is saved when you leave the row.</source>
        <translation>Hier sind noch keine Fabrikpatronen erfasst. Tragen Sie eine in die mit * markierte Zeile ein: Hersteller, Patrone, Geschosstyp und -gewicht und die auf der Schachtel gedruckten Geschwindigkeiten (ft/s an der Mündung und auf 100 bis 500 Yards). Sie wird gespeichert, wenn Sie die Zeile verlassen.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No cartridge is selected, so nothing was handed over.
Choose a cartridge and click its row in the grid (or type one on the line marked *), then choose Use.</source>
        <translation>Es ist keine Patrone gewählt, daher wurde nichts übergeben.
Wählen Sie eine Patrone und klicken Sie ihre Zeile in der Tabelle an (oder tragen Sie eine in die mit * markierte Zeile ein), und wählen Sie dann Übernehmen.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>a new cartridge</source>
        <translation>eine neue Patrone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the cartridge %1</source>
        <translation>die Patrone %1</translation>
    </message>
</context>
<context>
    <name>bulletdata::frmLoads</name>
    <message>
        <location filename="../src/bullet_data/frmloads.cpp" line="+40"/>
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight, grains</source>
        <translation>Gewicht, grain</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loads..........Press F1 for Help</source>
        <translation>Ladungen .......... F1 für Hilfe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bullet</source>
        <translation>Geschoss</translation>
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
        <translation>Geschwindigkeiten in ft/s, Gewichte und Pulver in grain</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loads</source>
        <translation>Ladungen</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>No bullet chosen. Choose a bullet in the look-up window, then its Loads command, to see or add its loads.</source>
        <translation>Kein Geschoss gewählt. Wählen Sie im Nachschlagefenster ein Geschoss und dann dessen Befehl Ladungen, um seine Ladungen zu sehen oder hinzuzufügen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No loads recorded for this bullet. Type one on the line marked *: powder, charge in grains (gm Powder) and the muzzle velocity you measured. It is saved when you leave the row.</source>
        <translation>Für dieses Geschoss sind keine Ladungen erfasst. Tragen Sie eine in die mit * markierte Zeile ein: Pulver, Ladung in grain (Ladung) und die gemessene Mündungsgeschwindigkeit. Sie wird gespeichert, wenn Sie die Zeile verlassen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No load is selected, so no muzzle velocity was handed to the calculator.
Click a load in the grid (or type one on the line marked *), then choose Use.</source>
        <translation>Es ist keine Ladung gewählt, daher wurde keine Mündungsgeschwindigkeit an den Rechner übergeben.
Klicken Sie eine Ladung in der Tabelle an (oder tragen Sie eine in die mit * markierte Zeile ein), und wählen Sie dann Übernehmen.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a new load</source>
        <translation>eine neue Ladung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the load %1</source>
        <translation>die Ladung %1</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <location filename="../build/dev/src/toolkit/engine_texts.h" line="+2"/>
        <source>Distance, yds</source>
        <translation>Distanz, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance, m</source>
        <translation>Distanz, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval, yds</source>
        <translation>Schrittweite, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval, m</source>
        <translation>Schrittweite, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle Velocity, ft/s</source>
        <translation>v0, ft/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle Velocity, m/s</source>
        <translation>v0, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ballistics Coefficient</source>
        <translation>Ballist. Koeffizient (BK)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet Weight, grains</source>
        <translation>Geschossgewicht, grain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet Weight, g</source>
        <translation>Geschossgewicht, g</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature, °F</source>
        <translation>Temperatur, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature, °C</source>
        <translation>Temperatur, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barometer, in Hg</source>
        <translation>Luftdruck, inHg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barometer, hPa</source>
        <translation>Luftdruck, hPa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation, ft</source>
        <translation>Höhe ü. NN, ft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation, m</source>
        <translation>Höhe ü. NN, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation Above Sea Level, ft</source>
        <translation>Höhe über NN, ft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation Above Sea Level, m</source>
        <translation>Höhe über NN, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diam., in</source>
        <translation>Fleckdurchm., in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diam., cm</source>
        <translation>Fleckdurchm., cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diameter, in</source>
        <translation>Fleckdurchmesser, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diameter, cm</source>
        <translation>Fleckdurchmesser, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Dist, yd</source>
        <translation>Einschießentf., yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Dist, m</source>
        <translation>Einschießentf., m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Distance, yds</source>
        <translation>Einschießentfernung, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Distance, m</source>
        <translation>Einschießentfernung, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shooting Angle,°</source>
        <translation>Schusswinkel, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shooting Angle, °</source>
        <translation>Schusswinkel, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crosswind, mph</source>
        <translation>Seitenwind, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crosswind, m/s</source>
        <translation>Seitenwind, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross Wind Velocity, mph</source>
        <translation>Seitenwind, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross Wind Velocity, m/s</source>
        <translation>Seitenwind, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crosswind angle, °</source>
        <translation>Windrichtung, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross Wind Angle, °</source>
        <translation>Windrichtung, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight Height, in</source>
        <translation>Visierhöhe, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight Height, cm</source>
        <translation>Visierhöhe, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site Height, in</source>
        <translation>Visierhöhe, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag model</source>
        <translation>Widerstandsmodell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag Model</source>
        <translation>Widerstandsmodell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative humidity, %</source>
        <translation>Rel. Luftfeuchte, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G1 velocity bands</source>
        <translation>G1-Geschwindigkeitsbereiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Twist, in per turn</source>
        <translation>Dralllänge, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Twist direction</source>
        <translation>Drallrichtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet diameter, in</source>
        <translation>Geschossdurchm., in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet length, in</source>
        <translation>Geschosslänge, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude, °</source>
        <translation>Breitengrad, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction of fire, °</source>
        <translation>Schussrichtung, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cant, °</source>
        <translation>Verkantung, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind from, yds</source>
        <translation>2. Wind ab, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind from, m</source>
        <translation>2. Wind ab, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind, mph</source>
        <translation>2. Wind, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind, m/s</source>
        <translation>2. Wind, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind angle, °</source>
        <translation>2. Windrichtung, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind from, yds</source>
        <translation>3. Wind ab, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind from, m</source>
        <translation>3. Wind ab, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind, mph</source>
        <translation>3. Wind, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind, m/s</source>
        <translation>3. Wind, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind angle, °</source>
        <translation>3. Windrichtung, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powder temperature, °F</source>
        <translation>Pulvertemperatur, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powder temperature, °C</source>
        <translation>Pulvertemperatur, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity measured at, °F</source>
        <translation>v0 gemessen bei, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity measured at, °C</source>
        <translation>v0 gemessen bei, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powder sensitivity</source>
        <translation>Temperaturempfindlichkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity by powder temperature</source>
        <translation>v0 nach Pulvertemperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truing factors</source>
        <translation>Abgleichfaktoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero temperature, °F</source>
        <translation>Temperatur Einschuss, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero temperature, °C</source>
        <translation>Temperatur Einschuss, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero barometer, in Hg</source>
        <translation>Luftdruck Einschuss, inHg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero barometer, hPa</source>
        <translation>Luftdruck Einschuss, hPa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero humidity, %</source>
        <translation>Luftfeuchte Einschuss, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero elevation, ft</source>
        <translation>Höhe ü. NN Einschuss, ft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero elevation, m</source>
        <translation>Höhe ü. NN Einschuss, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit above aim, in</source>
        <translation>Einschuss hoch, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit above aim, cm</source>
        <translation>Einschuss hoch, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit right of aim, in</source>
        <translation>Einschuss rechts, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit right of aim, cm</source>
        <translation>Einschuss rechts, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance,   yards</source>
        <translation>Distanz,   yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance,</source>
        <translation>Distanz,</translation>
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
        <translation>Zeit,    s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time,</source>
        <translation>Zeit,</translation>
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
        <translation>Zeit, s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity, ft/sec</source>
        <translation>Geschw., ft/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity, m/s</source>
        <translation>Geschw., m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy, ft-lb</source>
        <translation>Energie, ft-lb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy,</source>
        <translation>Energie,</translation>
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
        <translation>Energie, J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop, inches</source>
        <translation>Fall, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop,</source>
        <translation>Fall,</translation>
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
        <translation>Fall, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dist from Line of Site, in</source>
        <translation>Abstand z. Visierlinie, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dist From Line</source>
        <translation>Abstand zur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of Sight, in</source>
        <translation>Visierlinie, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>==============</source>
        <translation>==============</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dist from Line of Sight, cm</source>
        <translation>Abstand z. Visierlinie, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of Sight, cm</source>
        <translation>Visierlinie, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drift, in</source>
        <translation>Abdrift, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drift,</source>
        <translation>Abdrift,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drift, cm</source>
        <translation>Abdrift, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin drift, in</source>
        <translation>Drallabdrift, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin drift, cm</source>
        <translation>Drallabdrift, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis drift, in</source>
        <translation>Coriolis seitlich, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis drift, cm</source>
        <translation>Coriolis seitlich, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis rise, in</source>
        <translation>Coriolis vertikal, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis rise, cm</source>
        <translation>Coriolis vertikal, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed form, G1 power law</source>
        <translation>Geschlossene Form (G1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed form</source>
        <translation>Geschl. Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G1 drag table</source>
        <translation>G1-Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G1 table</source>
        <translation>G1-Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G7 drag table</source>
        <translation>G7-Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G7 table</source>
        <translation>G7-Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured drag curve</source>
        <translation>Gemessene Widerstandskurve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve table</source>
        <translation>Kurventabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, trued</source>
        <translation>, abgeglichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance, yards</source>
        <translation>Distanz, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, in</source>
        <translation>Höhe, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, MOA</source>
        <translation>Höhe, MOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, MIL</source>
        <translation>Höhe, MIL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, clicks</source>
        <translation>Höhe, Klicks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, in</source>
        <translation>Wind, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, MOA</source>
        <translation>Wind, MOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, MIL</source>
        <translation>Wind, MIL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, clicks</source>
        <translation>Wind, Klicks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, cm</source>
        <translation>Höhe, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, cm</source>
        <translation>Wind, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card ranges, yds</source>
        <translation>Entfernungen, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card ranges, m</source>
        <translation>Entfernungen, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind brackets, mph</source>
        <translation>Windstufen, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind brackets, m/s</source>
        <translation>Windstufen, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target speed, mph</source>
        <translation>Zielgeschw., mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target speed, m/s</source>
        <translation>Zielgeschw., m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walking</source>
        <translation>Gehend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running</source>
        <translation>Laufend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-shot group, MOA</source>
        <translation>5-Schuss-Gruppe, MOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity SD, ft/s</source>
        <translation>SD v0, ft/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity SD, m/s</source>
        <translation>SD v0, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range SD, yds</source>
        <translation>SD Entfernung, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range SD, m</source>
        <translation>SD Entfernung, m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind SD, mph</source>
        <translation>SD Wind, mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind SD, m/s</source>
        <translation>SD Wind, m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target width, in</source>
        <translation>Zielbreite, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target width, cm</source>
        <translation>Zielbreite, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target height, in</source>
        <translation>Zielhöhe, in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target height, cm</source>
        <translation>Zielhöhe, cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target diameter, in</source>
        <translation>Zieldurchm., in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target diameter, cm</source>
        <translation>Zieldurchm., cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shots drawn</source>
        <translation>Simulierte Schüsse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
</context>
<context>
    <name>graphing::frmGraph</name>
    <message>
        <location filename="../src/graphing/frmgraph.cpp" line="+61"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Graph</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Plot to this Grpah</source>
        <translation>Kurve zu dieser Grafik hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear Graph</source>
        <translation>Grafik &amp;leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+544"/>
        <source>Drift</source>
        <translation>Abdrift</translation>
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
        <translation>Geschosshöhe über der Entfernung</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Distance, yds</source>
        <translation>Distanz, yd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance, m</source>
        <translation>Distanz, m</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>D e v i a t i o n ,  C e n t i m e t r e s </source>
        <translation>A b w e i c h u n g ,  Z e n t i m e t e r </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D e v i a t i o n ,  I n c h e s </source>
        <translation>A b w e i c h u n g ,  Z o l l </translation>
    </message>
    <message>
        <location line="+109"/>
        <source>The maximum no. of plots is
four per graph!</source>
        <translation>Eine Grafik fasst
höchstens vier Kurven!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The graph holds lines in imperial units; a metric line cannot join them.
Choose Clear Graph in the graph window to plot in metric units.</source>
        <translation>Die Grafik enthält Kurven in imperialen Einheiten; eine metrische Kurve kann nicht dazukommen.
Wählen Sie im Grafikfenster Grafik leeren, um metrisch zu zeichnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The graph holds lines in metric units; an imperial line cannot join them.
Choose Clear Graph in the graph window to plot in imperial units.</source>
        <translation>Die Grafik enthält Kurven in metrischen Einheiten; eine imperiale Kurve kann nicht dazukommen.
Wählen Sie im Grafikfenster Grafik leeren, um imperial zu zeichnen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>This line has no heights to draw.</source>
        <translation>Diese Kurve hat keine Höhen zum Zeichnen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This line runs to another final distance than the lines on the graph.
Clear the graph to plot it.</source>
        <translation>Diese Kurve reicht bis zu einer anderen Endentfernung als die Kurven der Grafik.
Leeren Sie die Grafik, um sie zu zeichnen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This line has heights that cannot be drawn.</source>
        <translation>Diese Kurve hat Höhen, die sich nicht zeichnen lassen.</translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Korvane could not capture the graph window, so nothing was printed.</source>
        <translation>Korvane konnte das Grafikfenster nicht erfassen, daher wurde nichts gedruckt.</translation>
    </message>
</context>
<context>
    <name>toolkit::Menus</name>
    <message>
        <location filename="../src/toolkit/commands.cpp" line="+38"/>
        <source>The help is in English</source>
        <translation>Die Hilfe ist auf Englisch</translation>
    </message>
</context>
<context>
    <name>toolkit::Printer</name>
    <message>
        <location filename="../src/toolkit/printer.cpp" line="+116"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Korvane could not print into the file
%1
Check that its folder exists and may be written to.</source>
        <translation>Korvane konnte nicht in die Datei
%1
drucken. Prüfen Sie, ob ihr Ordner existiert und beschrieben werden darf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Korvane could not print: no printer is available.
Choose a printer, or printing into a PDF file, in the printer set-up dialog.</source>
        <translation>Korvane konnte nicht drucken: Es ist kein Drucker verfügbar.
Wählen Sie im Druckerdialog einen Drucker oder den Druck in eine PDF-Datei.</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Korvane could not finish printing the document.</source>
        <translation>Korvane konnte den Druck des Dokuments nicht abschließen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>toolkit::SafeFile</name>
    <message>
        <location filename="../src/toolkit/safefile.cpp" line="+71"/>
        <source>it is a symbolic link, which Korvane does not write through</source>
        <translation>sie ist eine symbolische Verknüpfung, durch die Korvane nicht schreibt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a file but a folder, a device, a pipe or the like</source>
        <translation>sie ist keine Datei, sondern ein Ordner, ein Gerät, eine Pipe oder dergleichen</translation>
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
        <translation>Die Einstellungsdatei von Korvane
%1
bleibt unberührt: %2.

Dieser Lauf beginnt mit den Voreinstellungen, und was er sich merkt, ist nach seinem Ende vergessen. Entfernen Sie die Datei, dann legt Korvane eine neue an.</translation>
    </message>
</context>
<context>
    <name>toolkit::UpDown</name>
    <message>
        <location filename="../src/toolkit/updown.cpp" line="+27"/>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::Form1</name>
    <message>
        <location filename="../src/trajectory_window/form1.cpp" line="+156"/>
        <source>External Ballistics ......Press F1 for help</source>
        <translation>Außenballistik ...... F1 für Hilfe</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Fill in the bullet, then press Enter to calculate.</source>
        <translation>Geschoss eintragen, dann mit der Eingabetaste berechnen.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Bullet Data</source>
        <translation>Geschoss</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+127"/>
        <source>Trajectory Table</source>
        <translation>Schusstafel</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Range Card</source>
        <translation>Schusskarte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ballistics Model</source>
        <translation>Ballistikmodell</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Point Blank Range, yd</source>
        <translation>Fleckschussentf., yd</translation>
    </message>
    <message>
        <location line="+473"/>
        <source>The graph window holds this distance while it shows its lines. Exit or Clear Graph in the graph window frees it.</source>
        <translation>Das Grafikfenster hält diese Entfernung fest, solange es Kurven zeigt. Beenden oder Grafik leeren im Grafikfenster gibt sie frei.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Units</source>
        <translation>&amp;Einheiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Imperial (yd, ft/s, gr, in)</source>
        <translation>&amp;Imperial (yd, ft/s, gr, in)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Metric (m, m/s, g, cm)</source>
        <translation>&amp;Metrisch (m, m/s, g, cm)</translation>
    </message>
    <message>
        <location line="-494"/>
        <source>Point Blank Range, m</source>
        <translation>Fleckschussentf., m</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Rifle and Earth</source>
        <translation>Gewehr und Erde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Powder</source>
        <translation>Pulver</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zero</source>
        <translation>Einschuss</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hit probability</source>
        <translation>Trefferchance</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>stable</source>
        <translation>stabil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>marginal</source>
        <translation>grenzwertig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unstable: the bullet will tumble</source>
        <translation>instabil: Das Geschoss überschlägt sich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stability factor: %1, %2</source>
        <translation>Stabilitätsfaktor: %1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aerodynamic jump, MOA: %1</source>
        <translation>Aerodynamischer Sprung, MOA: %1</translation>
    </message>
    <message>
        <location line="+330"/>
        <source>Trued: Calculate to see the trued table.</source>
        <translation>Abgeglichen: Berechnen zeigt die abgeglichene Tabelle.</translation>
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
        <translation>BK %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to %1 m</source>
        <translation>0 bis %1 m</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0 to %1 yd</source>
        <translation>0 bis %1 yd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table on show: %1, %2 rows</source>
        <translation>Die gezeigte Tabelle: %1, %2 Zeilen</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The ballistics coefficient window is not available yet.</source>
        <translation>Das Fenster für den ballistischen Koeffizienten ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The ballistics coefficient table is not available yet.</source>
        <translation>Die Tabelle der ballistischen Koeffizienten ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plotting graphs is not available yet.</source>
        <translation>Das Zeichnen von Grafiken ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The graph window is not available yet.</source>
        <translation>Das Grafikfenster ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The About window is not available yet.</source>
        <translation>Das Info-Fenster ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1model.cpp" line="+80"/>
        <source>Drag model</source>
        <translation>Widerstandsmodell</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load drag curve...</source>
        <translation>Widerstandskurve laden...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The closed form is Korvane&apos;s own; the drag tables integrate the flight over the standard G1 or G7 drag function, or a bullet&apos;s measured drag curve loaded from a file</source>
        <translation>Die geschlossene Form ist Korvanes eigene; die Widerstandstabellen integrieren den Flug über die Standard-Widerstandsfunktion G1 oder G7 oder über die gemessene Widerstandskurve eines Geschosses aus einer Datei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Relative humidity, %</source>
        <translation>Rel. Luftfeuchte, %</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1.cpp" line="+95"/>
        <source>There is no %1 to export yet.
Calculate Trajectory first (menu Calculate, or the Path button), then export it.</source>
        <translation>Es gibt noch nichts zu exportieren (%1).
Berechnen Sie zuerst die Flugbahn (Menü Berechnen oder Schaltfläche Bahn) und exportieren Sie dann.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>range card</source>
        <translation>Schusskarte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The card&apos;s clicks need a click value: &quot;Click value&quot; must hold %1.</source>
        <translation>Die Klicks der Karte brauchen einen Klickwert: „Klickwert“ muss %1 enthalten.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A %1 g bullet, ballistic coefficient %2</source>
        <translation>Ein Geschoss von %1 g, ballistischer Koeffizient %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A %1 grain bullet, ballistic coefficient %2</source>
        <translation>Ein Geschoss von %1 grain, ballistischer Koeffizient %2</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1model.cpp" line="-87"/>
        <source>Powder and Truing</source>
        <translation>Pulver und Abgleich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditions at the Zero</source>
        <translation>Bedingungen beim Einschießen</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Drag Model</source>
        <translation>Widerstandsmodell</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>0 to 100; the drag tables read it, the closed form does not</source>
        <translation>0 bis 100; die Widerstandstabellen lesen sie, die geschlossene Form nicht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Own reference</source>
        <translation>Eigene Referenz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fly the measured curve as the bullet&apos;s own: the coefficient is its sectional density, from the weight and the curve&apos;s diameter, and the coefficient box is not read</source>
        <translation>Die gemessene Kurve als die des Geschosses selbst rechnen: Der Koeffizient ist seine Querschnittsbelastung aus dem Gewicht und dem Durchmesser der Kurve, das Koeffizientenfeld wird nicht gelesen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bullet from the Table</source>
        <translation>Geschoss aus der Tabelle</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Use the velocity bands</source>
        <translation>Geschwindigkeitsbereiche verwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With the G1 drag table the bullet&apos;s bands, with the G7 table a rifle&apos;s own G7 bands: the coefficient of the band that holds the bullet&apos;s velocity instead of the one coefficient</source>
        <translation>Mit der G1-Widerstandstabelle die Bereiche des Geschosses, mit der G7-Tabelle die eigenen G7-Bereiche eines Gewehrs: der Koeffizient des Bereichs, in dem die Geschossgeschwindigkeit liegt, statt des einen Koeffizienten</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Measured: %1</source>
        <translation>Gemessen: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Load Drag Curve</source>
        <translation>Widerstandskurve laden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drag curves (*.csv *.txt);;All files (*)</source>
        <translation>Widerstandskurven (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Look up in Table (the Find button) shows a bullet&apos;s coefficients here.</source>
        <translation>In Tabelle nachschlagen (Schaltfläche Suchen) zeigt hier die Koeffizienten eines Geschosses.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none in the table</source>
        <translation>nicht in Tabelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G1 coefficient: %1</source>
        <translation>G1-BK: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G7 coefficient: %1</source>
        <translation>G7-BK: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G7 velocity bands of the rifle: %1</source>
        <translation>G7-Bereiche des Gewehrs: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>G1 velocity bands: %1</source>
        <translation>G1-Bereiche: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Korvane&apos;s closed form of the G1 drag function: the coefficient is a G1 figure from %1 to 1.</source>
        <translation>Korvanes geschlossene Form der G1-Widerstandsfunktion: Der Koeffizient ist ein G1-Wert von %1 bis 1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The flight is integrated over the standard G1 drag table; the coefficient is a G1 figure.</source>
        <translation>Der Flug wird über die Standard-G1-Widerstandstabelle integriert; der Koeffizient ist ein G1-Wert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This bullet has no G7 coefficient in the table: type its maker&apos;s G7 figure into &quot;Ballistics Coefficient&quot;.</source>
        <translation>Dieses Geschoss hat in der Tabelle keinen G7-Koeffizienten: Tragen Sie den G7-Wert des Herstellers in „Ballist. Koeffizient (BK)“ ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The flight is integrated over the standard G7 drag table; the coefficient is a G7 figure.</source>
        <translation>Der Flug wird über die Standard-G7-Widerstandstabelle integriert; der Koeffizient ist ein G7-Wert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The flight is integrated over the measured curve &quot;%1&quot; with its own reference: the coefficient is the bullet&apos;s sectional density, its weight over %2 in squared.</source>
        <translation>Der Flug wird über die gemessene Kurve „%1“ mit eigener Referenz integriert: Der Koeffizient ist die Querschnittsbelastung des Geschosses, sein Gewicht durch (%2 in)².</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The flight is integrated over the measured curve &quot;%1&quot;; the coefficient scales it, as a G7 figure scales the G7 table.</source>
        <translation>Der Flug wird über die gemessene Kurve „%1“ integriert; der Koeffizient skaliert sie, wie ein G7-Wert die G7-Tabelle skaliert.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>sectional density</source>
        <translation>Querschnittsbelastung</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1rifle.cpp" line="+35"/>
        <source>Open Rec&amp;ent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Use Rifle</source>
        <translation>Gewehr ver&amp;wenden</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The library holds no rifle yet</source>
        <translation>Die Bibliothek enthält noch kein Gewehr</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The rifle library is not available.</source>
        <translation>Die Gewehrbibliothek ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>rifle</source>
        <translation>Gewehr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Rifle As</source>
        <translation>Gewehr speichern unter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Rifle</source>
        <translation>Gewehr öffnen</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>&quot;%1&quot; stays %2 while the graph holds lines at that distance; the rifle&apos;s %3 can be typed once the graph is cleared.</source>
        <translation>„%1“ bleibt %2, solange die Grafik Kurven auf diese Entfernung enthält; die %3 des Gewehrs lassen sich eintragen, sobald die Grafik geleert ist.</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1earth.cpp" line="+59"/>
        <source>Spin, Earth and Cant</source>
        <translation>Drall, Erde und Verkantung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winds Along the Range</source>
        <translation>Winde entlang der Strecke</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>right</source>
        <translation>re.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>left</source>
        <translation>li.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>air at the muzzle only</source>
        <translation>Luft nur an der Mündung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hold the muzzle&apos;s air over the whole flight, as solvers without the air along the path do</source>
        <translation>Die Luft an der Mündung über den ganzen Flug beibehalten, wie es Rechner ohne Luft entlang der Bahn tun</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The closed form ignores these: choose a drag table on the &quot;Ballistics Model&quot; tab to fly them</source>
        <translation>Die geschlossene Form berücksichtigt diese nicht: Wählen Sie auf der Registerkarte „Ballistikmodell“ eine Widerstandstabelle, um sie mitzurechnen</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::HelpViewer</name>
    <message>
        <location filename="../src/trajectory_window/helpviewer.cpp" line="+232"/>
        <source>Korvane Help</source>
        <translation>Korvane-Hilfe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Some pictures of this page are not shown: together they hold more pixels than Korvane draws for one page.</source>
        <translation>Einige Bilder dieser Seite werden nicht gezeigt: Zusammen haben sie mehr Pixel, als Korvane für eine Seite zeichnet.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The help file cannot be opened:
%1

Korvane looks for its help file, Tavrin.hlp, in the program&apos;s own folder. Reinstall Korvane, or copy Tavrin.hlp back beside the program.</source>
        <translation>Die Hilfedatei kann nicht geöffnet werden:
%1

Korvane sucht seine Hilfedatei, Tavrin.hlp, im Ordner des Programms. Installieren Sie Korvane neu, oder kopieren Sie Tavrin.hlp wieder neben das Programm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(no help file set)</source>
        <translation>(keine Hilfedatei festgelegt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is larger than %1 MB, far more than any help file of Korvane&apos;s.</source>
        <translation>Sie ist größer als %1 MB, weit mehr als jede Hilfedatei von Korvane.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a file but a device, a pipe or the like.</source>
        <translation>Sie ist keine Datei, sondern ein Gerät, eine Pipe oder dergleichen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help file cannot be shown:
%1

%2
Reinstall Korvane, or copy Tavrin.hlp back beside the program.</source>
        <translation>Die Hilfedatei kann nicht gezeigt werden:
%1

%2
Installieren Sie Korvane neu, oder kopieren Sie Tavrin.hlp wieder neben das Programm.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This help file&apos;s markup cannot be laid out in good time (elements nested too deeply, or words too long), so it is shown as plain text.</source>
        <translation>Das Markup dieser Hilfedatei lässt sich nicht in angemessener Zeit setzen (zu tief verschachtelte Elemente oder zu lange Wörter), daher wird sie als reiner Text gezeigt.</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::HitCurve</name>
    <message>
        <location filename="../src/trajectory_window/hittab.cpp" line="+71"/>
        <source>Distance, %1</source>
        <translation>Entfernung, %1</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::HitTab</name>
    <message>
        <location line="+31"/>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Draw Shots</source>
        <translation>Schüsse simulieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Calculate Trajectory (the Path button) first: the chances are drawn at the rows of its table.</source>
        <translation>Zuerst Flugbahn berechnen (Schaltfläche Bahn): Die Trefferchancen werden für die Zeilen ihrer Tabelle simuliert.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Drawing %1 shots...</source>
        <translation>%1 Schüsse werden simuliert...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Cancelled: no chances drawn.</source>
        <translation>Abgebrochen: keine Trefferchancen simuliert.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yards</source>
        <translation>yd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw Shots: the chance at every row.</source>
        <translation>Schüsse simulieren: die Trefferchance auf jeder Zeile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate Trajectory, then Draw Shots.</source>
        <translation>Flugbahn berechnen, dann Schüsse simulieren.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 shots drawn, seed %2, sigma %3 MOA</source>
        <translation>%1 Schüsse, Startwert %2, σ %3 MOA</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::RangeCardPdf</name>
    <message>
        <location filename="../src/trajectory_window/cardpdf.cpp" line="+91"/>
        <source>Velocity, m/s</source>
        <translation>Geschw., m/s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velocity, ft/s</source>
        <translation>Geschw., ft/s</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+274"/>
        <source>Range Card</source>
        <translation>Schusskarte</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>Computed %1</source>
        <translation>Berechnet %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One click: %1.   Come-up: U up, D down.   Wind hold: R right, L left.</source>
        <translation>Ein Klick: %1.   Höhe: U hoch, D tief.   Wind: R rechts, L links.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Left out to fit the card: the come-up and wind hold in %1, and the velocity.</source>
        <translation>Aus Platzgründen weggelassen: Höhe und Wind in %1 sowie die Geschwindigkeit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Trajectory table</source>
        <translation>Flugbahntabelle</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Korvane %1</source>
        <translation>Korvane %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Range Card: %1</source>
        <translation>Schusskarte: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The PDF could not be started.</source>
        <translation>Die PDF-Datei konnte nicht begonnen werden.</translation>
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
        <translation>Jede Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 50 yds</source>
        <translation>Alle 50 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 50 m</source>
        <translation>Alle 50 m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 100 yds</source>
        <translation>Alle 100 yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 100 m</source>
        <translation>Alle 100 m</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Listed ranges</source>
        <translation>Nach Liste</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The day&apos;s distances in yards, up to 30 in any order, such as 327, 455, 612, 803: each row flown to exactly</source>
        <translation>Die Entfernungen des Tages in Yards, bis zu 30 in beliebiger Reihenfolge, etwa 327; 455; 612; 803: jede Zeile genau auf ihre Entfernung gerechnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The day&apos;s distances in metres, up to 30 in any order, such as 300, 450, 600: each row flown to exactly</source>
        <translation>Die Entfernungen des Tages in Metern, bis zu 30 in beliebiger Reihenfolge, etwa 300; 450; 600: jede Zeile genau auf ihre Entfernung gerechnet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Up to 3 wind speeds in mph: a column of hold for each, for a full-value wind from the right</source>
        <translation>Bis zu 3 Windgeschwindigkeiten in mph: je eine Spalte Wind, für vollen Seitenwind von rechts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Up to 3 wind speeds in m/s: a column of hold for each, for a full-value wind from the right</source>
        <translation>Bis zu 3 Windgeschwindigkeiten in m/s: je eine Spalte Wind, für vollen Seitenwind von rechts</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A target crossing at right angles, in mph: a column of the lead over the whole time of flight; empty for none</source>
        <translation>Ein Ziel, das im rechten Winkel quert, in mph: eine Spalte Vorhalt über die ganze Flugzeit; leer für keines</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A target crossing at right angles, in m/s: a column of the lead over the whole time of flight; empty for none</source>
        <translation>Ein Ziel, das im rechten Winkel quert, in m/s: eine Spalte Vorhalt über die ganze Flugzeit; leer für keines</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>US-Letter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 × 6 in card</source>
        <translation>Karte 4 × 6 in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A6 card</source>
        <translation>Karte A6</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Click value</source>
        <translation>Klickwert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What one click of the turret moves, such as 1/4 MOA or %1 MIL</source>
        <translation>Was ein Klick des Turms verstellt, etwa 1/4 MOA oder %1 MIL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click unit</source>
        <translation>Klickeinheit</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Range Card</source>
        <translation>Schusskarte</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>A %1 target: %2 mph, %3 m/s</source>
        <translation>Ziel, %1: %2 mph, %3 m/s</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Card rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+118"/>
        <source>The card&apos;s rows: every row of the table, or every 50 or 100 yards whatever the table&apos;s interval</source>
        <translation>Die Zeilen der Karte: jede Zeile der Tabelle, oder alle 50 oder 100 Yards, gleich welche Schrittweite die Tabelle hat</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>PDF page</source>
        <translation>PDF-Seite</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The page of Export Range Card as PDF: a sheet with the trajectory table, or a card for the pocket</source>
        <translation>Die Seite für Schusskarte als PDF exportieren: ein Blatt mit der Flugbahntabelle oder eine Karte für die Tasche</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The card&apos;s rows: every row of the table, or every 50 or 100 metres whatever the table&apos;s interval</source>
        <translation>Die Zeilen der Karte: jede Zeile der Tabelle, oder alle 50 oder 100 Meter, gleich welche Schrittweite die Tabelle hat</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>a number from %1 to %2, such as 1/4 or %3</source>
        <translation>eine Zahl von %1 bis %2, etwa 1/4 oder %3</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Calculate Trajectory (the Path button) fills the card from the table.</source>
        <translation>Flugbahn berechnen (Schaltfläche Bahn) füllt die Karte aus der Tabelle.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 a click; %2</source>
        <translation>%1 je Klick; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One click is %1.  Dial U up or D down; dial or hold R right or L left.</source>
        <translation>Ein Klick: %1.  U hoch, D tief drehen; R rechts, L links drehen/halten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The click value must be %1.</source>
        <translation>Der Klickwert muss %1 sein.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Rows at the listed ranges: %1 yds</source>
        <translation>Zeilen der Entfernungsliste: %1 yd</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the ranges beyond %1 yds are not reached</source>
        <translation>die Entfernungen über %1 yd werden nicht erreicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rows: every row of the table (listed ranges need the sight-in on a row)</source>
        <translation>Zeilen: jede Zeile der Tabelle (die Entfernungsliste braucht die Einschießentfernung auf einer Zeile)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every row shown: %1</source>
        <translation>jede Zeile gezeigt: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+53"/>
        <source>Rows: every row of the table</source>
        <translation>Zeilen: jede Zeile der Tabelle</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+55"/>
        <source>type the ranges to list them</source>
        <translation>Entfernungen eintragen, um sie aufzulisten</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Rows: every row of the table (rows every %1 yds need a whole sight-in distance)</source>
        <translation>Zeilen: jede Zeile der Tabelle (Zeilen alle %1 yd brauchen eine ganze Einschießentfernung)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every row shown: rows every %1 yds need a whole sight-in</source>
        <translation>jede Zeile gezeigt: Zeilen alle %1 yd brauchen eine ganze Einschießentfernung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows every %1 yds</source>
        <translation>Zeilen alle %1 yd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows every %1 yds, computed at %2-yd steps (the table&apos;s %3 yds do not divide %1)</source>
        <translation>Zeilen alle %1 yd, in Schritten von %2 yd berechnet (die %3 yd der Tabelle teilen %1 nicht)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rows every %1 yds computed at %2-yd steps</source>
        <translation>Zeilen alle %1 yd, in Schritten von %2 yd berechnet</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rows at the listed ranges: %1 m</source>
        <translation>Zeilen der Entfernungsliste: %1 m</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rows every %1 m</source>
        <translation>Zeilen alle %1 m</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every row shown: the rows every %1 m could not be computed</source>
        <translation>jede Zeile gezeigt: Die Zeilen alle %1 m ließen sich nicht berechnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every row shown: the listed ranges could not be computed</source>
        <translation>jede Zeile gezeigt: Die Entfernungsliste ließ sich nicht berechnen</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::Report</name>
    <message>
        <location filename="../src/trajectory_window/report.cpp" line="+37"/>
        <source>Point Blank Range, yds</source>
        <translation>Fleckschussentfernung, yd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Range, m</source>
        <translation>Fleckschussentfernung, m</translation>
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
        <translation>Über Korvane</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Korvane: a rifle&apos;s bullet path over a range to a target</source>
        <translation>Korvane: die Geschossbahn eines Gewehrs über die Entfernung zum Ziel</translation>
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
        <translation>Am Schießstand abgleichen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At each distance, the come-up that hit, in the rifle&apos;s conditions of the main window; the velocity there if it was measured.</source>
        <translation>Für jede Entfernung die Höhe, mit der getroffen wurde, unter den Bedingungen des Gewehrs im Hauptfenster; dazu die Geschwindigkeit dort, falls sie gemessen wurde.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Fit</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Apply to the rifle</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Distance, m</source>
        <translation>Distanz, m</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance, yd</source>
        <translation>Distanz, yd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Come-up</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity, m/s</source>
        <translation>Geschw., m/s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velocity, ft/s</source>
        <translation>Geschw., ft/s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error before, MOA</source>
        <translation>Abw. vorher, MOA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error after, MOA</source>
        <translation>Abw. danach, MOA</translation>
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
        <translation>„%1“ in Zeile %2 muss eine Entfernung enthalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Come-up&quot; of row %1 must hold the come-up that hit.</source>
        <translation>„Höhe“ in Zeile %1 muss die Höhe enthalten, mit der getroffen wurde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; of row %2 must hold a velocity, or nothing.</source>
        <translation>„%1“ in Zeile %2 muss eine Geschwindigkeit enthalten oder leer sein.</translation>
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
        <translation>%1 bei Mach %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle velocity: %1 before, %2 after. Drag factors: %3.</source>
        <translation>Mündungsgeschwindigkeit: %1 vorher, %2 nachher. Widerstandsfaktoren: %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none, every observation at Mach 1.2 or faster</source>
        <translation>keine, jede Beobachtung bei Mach 1,2 oder schneller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>; </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The rifle&apos;s boxes have changed since the fit: press Fit again.</source>
        <translation>Die Felder des Gewehrs haben sich seit der Anpassung geändert: Drücken Sie erneut Anpassen.</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::frmRifleLibrary</name>
    <message>
        <location filename="../src/trajectory_window/riflelibrary.cpp" line="+43"/>
        <source>Rifle Library</source>
        <translation>Gewehrbibliothek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rifle / load</source>
        <translation>Gewehr / Ladung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bullet</source>
        <translation>Geschoss</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Muzzle velocity</source>
        <translation>Mündungsgeschw. (v0)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Rifle</source>
        <translation>Neues &amp;Gewehr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Load</source>
        <translation>Neue &amp;Ladung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;uplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Load</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New rifle</source>
        <translation>Neues Gewehr</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>A name is a line of text of at most %1 bytes.</source>
        <translation>Ein Name ist eine Textzeile von höchstens %1 Bytes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; already has a load called &quot;%2&quot;.</source>
        <translation>„%1“ hat schon eine Ladung namens „%2“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The library already holds a rifle called &quot;%1&quot;.</source>
        <translation>Die Bibliothek enthält schon ein Gewehr namens „%1“.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete the load &quot;%1&quot; of &quot;%2&quot;?</source>
        <translation>Die Ladung „%1“ von „%2“ löschen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the only load of &quot;%2&quot;. Delete the rifle &quot;%2&quot;?</source>
        <translation>„%1“ ist die einzige Ladung von „%2“. Das Gewehr „%2“ löschen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete the rifle &quot;%1&quot; and its loads?</source>
        <translation>Das Gewehr „%1“ und seine Ladungen löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Rifle</source>
        <translation>Gewehr importieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Imported rifle</source>
        <translation>Importiertes Gewehr</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>rifle</source>
        <translation>Gewehr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Rifle</source>
        <translation>Gewehr exportieren</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/librarystore.cpp" line="+39"/>
        <source>The rifle library &quot;%1&quot; cannot be read: %2. It was kept as &quot;%3&quot;, and the library starts empty.</source>
        <translation>Die Gewehrbibliothek „%1“ kann nicht gelesen werden: %2. Sie wurde als „%3“ aufbewahrt, und die Bibliothek beginnt leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rifle library &quot;%1&quot; cannot be read: %2. It is left as it stands, and nothing is saved over it until Korvane is started again.</source>
        <translation>Die Gewehrbibliothek „%1“ kann nicht gelesen werden: %2. Sie bleibt, wie sie ist, und bis zum nächsten Start von Korvane wird nichts über sie gespeichert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it cannot be read</source>
        <translation>sie lässt sich nicht lesen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a name holds text that cannot be written</source>
        <translation>ein Name enthält Text, der sich nicht schreiben lässt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the library that stands there could not be read</source>
        <translation>die dort vorhandene Bibliothek ließ sich nicht lesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The rifle library could not be saved to &quot;%1&quot;: %2. It stays as it was.</source>
        <translation>Die Gewehrbibliothek konnte nicht unter „%1“ gespeichert werden: %2. Sie bleibt, wie sie war.</translation>
    </message>
</context>
</TS>
