<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BulletDatabase</name>
    <message>
        <location filename="../src/bullet_data/database.cpp" line="+73"/>
        <source>The calculator works as usual. Looking up bullets, loads and factory cartridges is switched off until the file is mended and Korvane is started again.</source>
        <translation>Калькулятор работает как обычно. Поиск пуль, навесок и заводских патронов отключён, пока файл не исправлен и Korvane не запущен снова.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Korvane uses it read-only: its bullets can be looked up and handed to the calculator, but the grids take no edits.</source>
        <translation>Korvane открывает её только для чтения: пули можно искать и передавать в калькулятор, но таблицы не принимают правок.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the trigger &quot;%1&quot;</source>
        <translation>триггер «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the view &quot;%1&quot;</source>
        <translation>представление «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the index &quot;%1&quot;</source>
        <translation>индекс «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the table &quot;%1&quot;</source>
        <translation>таблицу «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 &quot;%2&quot;</source>
        <translation>объект %1 «%2»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> on %1</source>
        <translation> на %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (not as Korvane makes it)</source>
        <translation> (не такой, как создаёт Korvane)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n more</source>
        <translation>
            <numerusform>ещё %n объект</numerusform>
            <numerusform>ещё %n объекта</numerusform>
            <numerusform>ещё %n объектов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+124"/>
        <source>%1 could not be read</source>
        <translation>не удалось прочитать %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the copy is damaged (%1)</source>
        <translation>копия повреждена (%1)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the copy has no field &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>в копии нет поля «%1» в «%2»</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>another program may have it open</source>
        <translation>возможно, её открыла другая программа</translation>
    </message>
    <message>
        <location line="+87"/>
        <source> (the row whose %1 is %2)</source>
        <translation> (строка, где %1 = %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bullet database %1 holds a value longer than %2 MB, more than Korvane reads in one field, in the field &quot;%3&quot; of the table &quot;%4&quot;%5.</source>
        <translation>База данных пуль %1 содержит в поле «%3» таблицы «%4»%5 значение длиннее %2 МБ — больше, чем Korvane читает в одном поле.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+25"/>
        <source>The bullet database %1 cannot be checked (%2).</source>
        <translation>Не удаётся проверить базу данных пуль %1 (%2).</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>no SQLite handle</source>
        <translation>нет дескриптора SQLite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bullet database %1 is of schema version %2, made by a newer Korvane than this one (which knows up to version %3). %4 Nothing the newer version relies on is changed; update Korvane to edit it.</source>
        <translation>База данных пуль %1 имеет схему версии %2 и создана более новым Korvane, чем этот (он знает версии до %3). %4 Ничего, на что опирается новая версия, не меняется; чтобы править базу, обновите Korvane.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The bullet database %1 carries schema version %2, which no Korvane writes. %3</source>
        <translation>База данных пуль %1 имеет схему версии %2, которую не пишет ни один Korvane. %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The bullet database %1 holds %2, which Korvane did not make. Such objects can change or delete rows whenever a row is written. %3 To edit bullets, use a bullets.mdb made by Korvane.</source>
        <translation>База данных пуль %1 содержит %2 — это создал не Korvane. Такие объекты могут менять или удалять строки при каждой записи. %3 Чтобы править пули, используйте bullets.mdb, созданный Korvane.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The bullet database %1 is of schema version %2 and could not be brought up to date, since no copy of it could be kept first (%3). %4</source>
        <translation>База данных пуль %1 имеет схему версии %2, и её не удалось обновить, так как сначала не удалось сохранить её копию (%3). %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The bullet database %1 was brought up to date for this version of Korvane (schema version %2 to %3); no row was changed. A copy of it as it was is kept as %4.</source>
        <translation>База данных пуль %1 обновлена для этой версии Korvane (схема версии %2 → %3); ни одна строка не изменена. Копия прежнего состояния сохранена как %4.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The bullet database %1 is of schema version %2 and could not be brought up to date (%3); it is as it was, and a copy is kept as %4. %5</source>
        <translation>База данных пуль %1 имеет схему версии %2, и её не удалось обновить (%3); она осталась прежней, копия сохранена как %4. %5</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The bullet database %1 is damaged or is not a bullet database (%2).</source>
        <translation>База данных пуль %1 повреждена или не является базой данных пуль (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The bullet database %1 is held by another program, which has kept it locked for more than %2 seconds.

The calculator works as usual. Korvane tries the file again when you next open the look-up window or choose Find in the coefficient window; close the other program first.</source>
        <translation>База данных пуль %1 занята другой программой, которая держит её заблокированной дольше %2 секунд.

Калькулятор работает как обычно. Korvane попробует снова, когда вы в следующий раз откроете окно поиска или выберете «Найти» в окне коэффициента; сначала закройте другую программу.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The bullet database %1 numbers the rows of the table &quot;%2&quot; up to %3, at or near the largest key SQLite can give, so no new row could be added to it. Korvane counts from 1; another program set this. %4</source>
        <translation>База данных пуль %1 нумерует строки таблицы «%2» до %3 — у самого большого ключа, который может выдать SQLite, или рядом с ним, поэтому новую строку добавить нельзя. Korvane считает с 1; это задала другая программа. %4</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The bullet database %1 cannot be read here: another program left a change to it unfinished, which only a program allowed to write its folder can undo (%2).</source>
        <translation>Базу данных пуль %1 здесь прочитать нельзя: другая программа оставила в ней незавершённое изменение, которое может отменить только программа с правом записи в её папку (%2).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The bullet database %1 has no table named &quot;%2&quot;.</source>
        <translation>В базе данных пуль %1 нет таблицы «%2».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The table &quot;%2&quot; in the bullet database %1 has no field &quot;%3&quot;.</source>
        <translation>В таблице «%2» базы данных пуль %1 нет поля «%3».</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The bullet database %1 was not found.</source>
        <translation>База данных пуль %1 не найдена.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bullet database %1 is not a file.</source>
        <translation>База данных пуль %1 — не файл.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bullet database %1 cannot be read (permission denied).</source>
        <translation>Не удаётся прочитать базу данных пуль %1 (доступ запрещён).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The bullet database %1 cannot be opened (%2).</source>
        <translation>Не удаётся открыть базу данных пуль %1 (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQLite&apos;s defences could not be set</source>
        <translation>не удалось включить защиту SQLite</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The folder of the bullet database %1 cannot be written, so Korvane keeps your rows in a copy of it, %2, but that copy could not be made or used: %3. %4</source>
        <translation>В папку базы данных пуль %1 нельзя писать, поэтому Korvane хранит ваши строки в её копии, %2, но эту копию не удалось создать или использовать: %3. %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the new one was damaged too</source>
        <translation>новая тоже оказалась повреждённой</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Korvane could not make a new copy of %1 in its place (%2), so it kept yours as it is.</source>
        <translation>Korvane не смог создать на её месте новую копию %1 (%2) и оставил вашу как есть.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your copy of the bullet database, %1, was damaged (%2). Korvane made a new one from %3 in its place; the damaged copy is kept as %4.</source>
        <translation>Ваша копия базы данных пуль, %1, была повреждена (%2). Korvane создал на её месте новую из %3; повреждённая копия сохранена как %4.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>the file is read-only.</source>
        <translation>файл только для чтения.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another program kept the file locked for more than %1 seconds.</source>
        <translation>другая программа держала файл заблокированным дольше %1 секунд.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk is full.</source>
        <translation>диск заполнен.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value is longer than the %1 MB Korvane reads or writes in one field.</source>
        <translation>значение длиннее %1 МБ, которые Korvane читает или пишет в одном поле.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a query needed more memory than Korvane lets the bullet database use (%1 MB) and was stopped; the file may hold a view or trigger built to exhaust it.</source>
        <translation>запросу понадобилось больше памяти, чем Korvane отводит базе данных пуль (%1 МБ), и он был остановлен; возможно, в файле есть представление или триггер, созданные, чтобы её исчерпать.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file cannot be opened for writing.</source>
        <translation>файл нельзя открыть для записи.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file could not be written (%1).</source>
        <translation>не удалось записать файл (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is damaged (%1). Put back a copy from a backup, then try again.</source>
        <translation>файл повреждён (%1). Восстановите копию из резервной и попробуйте снова.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a query gave more than %L1 rows and was stopped; the file may hold a view that never ends.</source>
        <translation>запрос выдал больше %L1 строк и был остановлен; возможно, в файле есть бесконечное представление.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a query took longer than %1 seconds and was stopped; the file may hold a view that never ends.</source>
        <translation>запрос выполнялся дольше %1 секунд и был остановлен; возможно, в файле есть бесконечное представление.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loads are recorded for this bullet (delete them first), or the bullet of this load is no longer in the file.</source>
        <translation>для этой пули записаны навески (сначала удалите их), или пули этой навески больше нет в файле.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; must not be empty.</source>
        <translation>поле «%1» не должно быть пустым.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a trigger stored in the file refused it, saying &quot;%1&quot;.</source>
        <translation>триггер, хранящийся в файле, отклонил её с сообщением «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value does not fit its field (text in a number field, an empty caliber or cartridge, or a number out of range).</source>
        <translation>значение не подходит к полю (текст в числовом поле, пустой калибр или патрон либо число вне диапазона).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file now holds %1, which Korvane did not make (another program put it there); such objects can change or delete rows on every write, so Korvane no longer writes to it.</source>
        <translation>теперь файл содержит %1 — это создал не Korvane (это добавила другая программа); такие объекты могут менять или удалять строки при каждой записи, поэтому Korvane больше в него не пишет.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file no longer holds the table &quot;%1&quot;; another program changed it.</source>
        <translation>в файле больше нет таблицы «%1»; его изменила другая программа.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file no longer holds the field &quot;%1&quot;; another program changed it.</source>
        <translation>в файле больше нет поля «%1»; его изменила другая программа.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>it is a link or something else than a file, and Korvane writes through neither</source>
        <translation>это ссылка или что-то иное, чем файл, а Korvane не пишет ни через то, ни через другое</translation>
    </message>
    <message>
        <location line="+110"/>
        <location filename="../src/bullet_data/sqlgridmodel.cpp" line="+22"/>
        <source>the file is missing or cannot be opened</source>
        <translation>файл отсутствует или не открывается</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>The bullet database %1 did not accept the change: %2

Your entry is still in the grid: correct it, or try again by leaving the row.</source>
        <translation>База данных пуль %1 не приняла изменение: %2

Ваша запись осталась в таблице: исправьте её или попробуйте снова, покинув строку.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The bullet database %1 could not be read: %2</source>
        <translation>Не удалось прочитать базу данных пуль %1: %2</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/safefiles.cpp" line="+28"/>
        <source>a link is in its place</source>
        <translation>на её месте ссылка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something that is not a file is in its place</source>
        <translation>на её месте что-то, что не является файлом</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another file is in its place</source>
        <translation>на её месте другой файл</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>it could not be replaced</source>
        <translation>её не удалось заменить</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../src/trajectory_window/export.cpp" line="+69"/>
        <source>Export Table as CSV</source>
        <translation>Экспорт таблицы в CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trajectory</source>
        <translation>траектория</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Export Range Card as PDF</source>
        <translation>Экспорт карточки стрельбы в PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>range card</source>
        <translation>карточка стрельбы</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Файлы PDF (*.pdf);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Range Card as CSV</source>
        <translation>Экспорт карточки стрельбы в CSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Range Card as JSON</source>
        <translation>Экспорт карточки стрельбы в JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Файлы JSON (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Korvane could not write the file
%1
%2

Nothing was saved. Choose another folder or file name.</source>
        <translation>Korvane не смог записать файл
%1
%2

Ничего не сохранено. Выберите другую папку или другое имя файла.</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1.cpp" line="+75"/>
        <source>Trajectory</source>
        <translation>Траектория</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atmosphere</source>
        <translation>Атмосфера</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bullet</source>
        <translation>Пуля</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Bullet never leaves this area when inside the point blank range</source>
        <translation>В пределах прямого выстрела пуля не выходит из этого круга</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Distance  for bullet to cross line of sight</source>
        <translation>Дистанция, на которой пуля пересекает линию прицеливания</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Angle (°)  away from horizontal</source>
        <translation>Угол (°) к горизонту</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>0 = wind from shooter&apos;s back. 90=from shooters left</source>
        <translation>0 = ветер в спину стрелку, 90 = слева</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance from center of barrel to center of sight</source>
        <translation>Расстояние от оси ствола до оси прицела</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print Ballistics Table</source>
        <translation>&amp;Печать баллистической таблицы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Table as &amp;CSV...</source>
        <translation>&amp;Экспорт таблицы в CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;Range Card as PDF...</source>
        <translation>Экспорт &amp;карточки стрельбы в PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Ran&amp;ge Card as CSV...</source>
        <translation>Экспо&amp;рт карточки стрельбы в CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Range Card as &amp;JSON...</source>
        <translation>Экспор&amp;т карточки стрельбы в JSON...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Pre&amp;view...</source>
        <translation>Пред&amp;варительный просмотр...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Rifle...</source>
        <translation>&amp;Открыть винтовку...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save Rifle As...</source>
        <translation>&amp;Сохранить винтовку как...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rifle &amp;Library...</source>
        <translation>&amp;Библиотека винтовок...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Расчёт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate &amp;Trajectory</source>
        <translation>Рассчитать &amp;траекторию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>True to the &amp;range...</source>
        <translation>Калибровка по &amp;стрельбе...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ballistics Coefficient</source>
        <translation>&amp;Коэффициент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up in Table</source>
        <translation>Найти в таблице</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Graph</source>
        <translation>&amp;График</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot Distance form Line of Sight</source>
        <translation>Построить превышение над линией прицеливания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot Drop from Level Fire</source>
        <translation>Построить снижение при горизонтальном выстреле</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redisplay Current Graph</source>
        <translation>Показать текущий график снова</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help on Korvane</source>
        <translation>Справка по Korvane</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit Program</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print Trajectory Table</source>
        <translation>Печать таблицы стрельбы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calculate Bullet Path</source>
        <translation>Рассчитать траекторию пули</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up Ballistics Coefficient in Table</source>
        <translation>Найти баллистический коэффициент в таблице</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calc</source>
        <translation>БК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate Ballistics Coefficient</source>
        <translation>Рассчитать баллистический коэффициент</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1model.cpp" line="+48"/>
        <source>%1 from %2 m/s</source>
        <translation>%1 от %2 м/с</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 from %2 ft/s</source>
        <translation>%1 от %2 фут/с</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Empty: the powder is at the air&apos;s temperature</source>
        <translation>Пусто: порох имеет температуру воздуха</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The powder&apos;s temperature when the muzzle velocity was chronographed</source>
        <translation>Температура пороха, при которой начальная скорость была измерена хронографом</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ft/s per °F, as 1.2, or % of the muzzle velocity per 15 °C, as 0.9%</source>
        <translation>фут/с на °F, например 1.2, или % начальной скорости на 15 °C, например 0.9%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up to ten °F:ft/s pairs, as 20:2650,70:2700,100:2735: the velocity follows the powder&apos;s temperature</source>
        <translation>До десяти пар °F:фут/с, например 20:2650,70:2700,100:2735: скорость следует за температурой пороха</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mach:factor pairs on the drag, set by Calculate &gt; True to the range; empty: untrued</source>
        <translation>Пары Мах:множитель для сопротивления, задаются через Расчёт &gt; Калибровка по стрельбе; пусто: без калибровки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The air&apos;s temperature when the rifle was zeroed; empty: today&apos;s</source>
        <translation>Температура воздуха при пристрелке; пусто: сегодняшняя</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The barometer when the rifle was zeroed; empty: today&apos;s</source>
        <translation>Давление при пристрелке; пусто: сегодняшнее</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The humidity when the rifle was zeroed; empty: today&apos;s</source>
        <translation>Влажность при пристрелке; пусто: сегодняшняя</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Where the rifle was zeroed; empty: today&apos;s elevation. It counts where the barometer is 0, the standard air&apos;s</source>
        <translation>Где была пристрелка; пусто: сегодняшняя высота. Она учитывается, где давление 0 — давление стандартной атмосферы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How far above the aim the zero hit at the sight-in distance; below it: negative</source>
        <translation>Насколько выше точки прицеливания было попадание при пристрелке на её дистанции; ниже: отрицательное</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How far right of the aim the zero hit at the sight-in distance; left of it: negative</source>
        <translation>Насколько правее точки прицеливания было попадание при пристрелке на её дистанции; левее: отрицательное</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/riflefiles.cpp" line="+20"/>
        <source>Rifle files (*.korvane);;Rifle files (*.json);;All files (*)</source>
        <translation>Файлы винтовок (*.korvane);;Файлы винтовок (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rifle files (*.korvane *.json);;All files (*)</source>
        <translation>Файлы винтовок (*.korvane *.json);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>a box holds text that cannot be written</source>
        <translation>в поле текст, который нельзя записать</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The rifle could not be saved to &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить винтовку в «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ReadingMarks</name>
    <message>
        <location filename="../src/toolkit/numberinput.cpp" line="+147"/>
        <source>%1: read as %2</source>
        <translation>%1: прочитано как %2</translation>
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
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit and &amp;Use Data in Selected Record</source>
        <translation>&amp;Использовать данные выбранной записи и выйти</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="+3"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+3"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+3"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Loading Data</source>
        <translation>&amp;Данные снаряжения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View/Edit Loading Data for Selected Bullet</source>
        <translation>&amp;Просмотр и правка данных снаряжения выбранной пули</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="+15"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+9"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+9"/>
        <source>Use</source>
        <translation>Взять</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Selected Record and Exit</source>
        <translation>Использовать выбранную запись и выйти</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="+2"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+2"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+2"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit This Window</source>
        <translation>Закрыть это окно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loads</source>
        <translation>Навески</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View or Edit Loads for Selected Bullet</source>
        <translation>Просмотр и правка навесок выбранной пули</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="-19"/>
        <source>&amp;Use This BC and Exit</source>
        <translation>&amp;Использовать этот БК и выйти</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Расчёт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate &amp;Ballistics Coefficient</source>
        <translation>Рассчитать &amp;баллистический коэффициент</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Commercial Ammo</source>
        <translation>&amp;Заводские патроны</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fi&amp;nd </source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use these data for trajectory Calculations and Exit</source>
        <translation>Использовать эти данные для расчёта траектории и выйти</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+0"/>
        <location filename="../src/bullet_data/frmloads.cpp" line="+0"/>
        <source>Exit this window</source>
        <translation>Закрыть это окно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calc</source>
        <translation>БК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate Balllistics Coefficient</source>
        <translation>Рассчитать баллистический коэффициент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look up data for commercial ammuition</source>
        <translation>Найти данные заводских патронов</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="-13"/>
        <source>&amp;Use Selected Cartridge and Exit</source>
        <translation>&amp;Использовать выбранный патрон и выйти</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use selected data for ballistic coeff calculation</source>
        <translation>Использовать выбранные данные для расчёта БК</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmloads.cpp" line="-13"/>
        <source>&amp;Use Selected Record</source>
        <translation>&amp;Использовать выбранную запись</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use Muzzle Velocity for selected record &amp; Exit</source>
        <translation>Использовать начальную скорость выбранной записи и выйти</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/gridwindow.cpp" line="+41"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help on Korvane</source>
        <translation>Справка по Korvane</translation>
    </message>
</context>
<context>
    <name>bulletdata::FindCoeff</name>
    <message>
        <location filename="../src/bullet_data/findcoeff.cpp" line="+21"/>
        <source>Look up Ballistics Coefficient.....Press F1 for help</source>
        <translation>Поиск баллистического коэффициента..... F1 — справка</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+15"/>
        <source>Select Caliber</source>
        <translation>Калибр</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+17"/>
        <source>Bullet Data</source>
        <translation>Данные пули</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Weights in grains, diameters in inches</source>
        <translation>Вес в гранах, диаметр в дюймах</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No bullets of this caliber yet. Type one on the line marked * (brand, name, caliber, diameter, weight, ballistic coefficient); it is saved when you leave the row.</source>
        <translation>Пуль этого калибра пока нет. Введите пулю в строке, помеченной * (производитель, название, калибр, диаметр, вес, баллистический коэффициент); она сохраняется, когда вы покидаете строку.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>No bullet is selected, so nothing was handed to the calculator.
Choose a caliber and click a bullet in the grid, then choose Use.</source>
        <translation>Пуля не выбрана, поэтому в калькулятор ничего не передано.
Выберите калибр, щёлкните пулю в таблице, затем выберите «Взять».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 has no G7 coefficient in the table, so nothing was handed to the calculator.
Type its maker&apos;s G7 figure into the G7 Coef column, or choose another drag model on the Ballistics Model tab.</source>
        <translation>У %1 нет коэффициента G7 в таблице, поэтому в калькулятор ничего не передано.
Введите значение G7 от производителя в столбец «БК G7» или выберите другую модель сопротивления на вкладке «Баллистическая модель».</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>a new bullet</source>
        <translation>новая пуля</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the bullet %1</source>
        <translation>пуля %1</translation>
    </message>
</context>
<context>
    <name>bulletdata::GridView</name>
    <message>
        <location filename="../src/bullet_data/gridview.cpp" line="+184"/>
        <source>None here. This file is open read-only, so no row can be added; Korvane said why when it opened the file.</source>
        <translation>Здесь пусто. Файл открыт только для чтения, поэтому строку добавить нельзя; Korvane сообщил причину при открытии файла.</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/findcoeff.cpp" line="-390"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="-31"/>
        <source>Brand</source>
        <translation>Марка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caliber</source>
        <translation>Калибр</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+3"/>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bal Coef</source>
        <translation>БК (G1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G7 Coef</source>
        <translation>БК G7</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Number</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="-2"/>
        <source>Cartridge</source>
        <translation>Патрон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muzzle Velocity (Ft/s)</source>
        <translation>V0 (фут/с)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 100 yds</source>
        <translation>V на 100 ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 200 yds</source>
        <translation>V на 200 ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 300 yds</source>
        <translation>V на 300 ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 400 yds</source>
        <translation>V на 400 ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity @ 500 yds</source>
        <translation>V на 500 ярд</translation>
    </message>
    <message>
        <location filename="../src/bullet_data/frmloads.cpp" line="-24"/>
        <source>Powder</source>
        <translation>Порох</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gm Powder</source>
        <translation>Навеска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle Velocity</source>
        <translation>V0, фут/с</translation>
    </message>
</context>
<context>
    <name>bulletdata::GridWindow</name>
    <message>
        <location filename="../src/bullet_data/gridwindow.cpp" line="+47"/>
        <source>Your change to %1 could not be saved: %2</source>
        <translation>Не удалось сохранить ваше изменение (%1): %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit anyway</source>
        <translation>Всё равно выйти</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go back</source>
        <translation>Вернуться</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a row of %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>%1 (read-only)</source>
        <translation>%1 (только чтение)</translation>
    </message>
</context>
<context>
    <name>bulletdata::frmBallCoef</name>
    <message>
        <location filename="../src/bullet_data/frmballcoef.cpp" line="-39"/>
        <source>Muzzle Velocity</source>
        <translation>Начальная скорость (V0)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Final Velocity</source>
        <translation>Конечная скорость</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance, yds</source>
        <translation>Дистанция, ярд</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+44"/>
        <source>Ballistics Coefficient</source>
        <translation>Баллистический коэфф.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Velocities in ft/s, distance in yards</source>
        <translation>Скорости в фут/с, дистанция в ярдах</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Computed for: %1</source>
        <translation>Рассчитано для: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The main window now flies the %1: the coefficient was computed again for it. Choose Use again to hand it over.</source>
        <translation>Главное окно теперь считает по модели: %1; коэффициент пересчитан для неё. Нажмите «Взять» ещё раз, чтобы передать его.</translation>
    </message>
</context>
<context>
    <name>bulletdata::frmCommAmmo</name>
    <message>
        <location filename="../src/bullet_data/frmcommammo.cpp" line="+35"/>
        <source>Commercial Ammunition.............Press F1 for Help</source>
        <translation>Заводские патроны............. F1 — справка</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <source>Select Cartridge:</source>
        <translation>Патрон:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter Cartridge</source>
        <translation>Введите патрон</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+15"/>
        <source>Commercial Ammunition</source>
        <translation>Заводские патроны</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Weights in grains, velocities in ft/s, distances in yards</source>
        <translation>Вес в гранах, скорости в фут/с, дистанции в ярдах</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No factory cartridges recorded here yet. Type one on the line marked *: the brand, cartridge, bullet type and weight, and the velocities printed on the box (ft/s at the muzzle and at 100 to 500 yards). It is saved when you leave the row.</source>
        <translation>Заводских патронов здесь пока нет. Введите патрон в строке, помеченной *: производитель, патрон, тип и вес пули и скорости, напечатанные на коробке (фут/с у дульного среза и на 100–500 ярдах). Он сохраняется, когда вы покидаете строку.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No cartridge is selected, so nothing was handed over.
Choose a cartridge and click its row in the grid (or type one on the line marked *), then choose Use.</source>
        <translation>Патрон не выбран, поэтому ничего не передано.
Выберите патрон и щёлкните его строку в таблице (или введите его в строке, помеченной *), затем выберите «Взять».</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>a new cartridge</source>
        <translation>новый патрон</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the cartridge %1</source>
        <translation>патрон %1</translation>
    </message>
</context>
<context>
    <name>bulletdata::frmLoads</name>
    <message>
        <location filename="../src/bullet_data/frmloads.cpp" line="+40"/>
        <source>Brand</source>
        <translation>Марка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Назв.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caliber</source>
        <translation>Калибр</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight, grains</source>
        <translation>Вес, гран</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loads..........Press F1 for Help</source>
        <translation>Навески.......... F1 — справка</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bullet</source>
        <translation>Пуля</translation>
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
        <translation>Скорости в фут/с, вес и порох в гранах</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loads</source>
        <translation>Навески</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>No bullet chosen. Choose a bullet in the look-up window, then its Loads command, to see or add its loads.</source>
        <translation>Пуля не выбрана. Выберите пулю в окне поиска, затем команду «Навески», чтобы увидеть или добавить её навески.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No loads recorded for this bullet. Type one on the line marked *: powder, charge in grains (gm Powder) and the muzzle velocity you measured. It is saved when you leave the row.</source>
        <translation>Для этой пули навесок нет. Введите навеску в строке, помеченной *: порох, навеску в гранах («Навеска») и измеренную начальную скорость. Она сохраняется, когда вы покидаете строку.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No load is selected, so no muzzle velocity was handed to the calculator.
Click a load in the grid (or type one on the line marked *), then choose Use.</source>
        <translation>Навеска не выбрана, поэтому начальная скорость в калькулятор не передана.
Щёлкните навеску в таблице (или введите её в строке, помеченной *), затем выберите «Взять».</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a new load</source>
        <translation>новая навеска</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the load %1</source>
        <translation>навеска %1</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <location filename="../build/dev/src/toolkit/engine_texts.h" line="+2"/>
        <source>Distance, yds</source>
        <translation>Дистанция, ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance, m</source>
        <translation>Дист., м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval, yds</source>
        <translation>Шаг, ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval, m</source>
        <translation>Шаг, м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle Velocity, ft/s</source>
        <translation>V0, фут/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle Velocity, m/s</source>
        <translation>V0, м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ballistics Coefficient</source>
        <translation>Баллистический коэфф.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet Weight, grains</source>
        <translation>Вес пули, гран</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet Weight, g</source>
        <translation>Вес пули, г</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature, °F</source>
        <translation>Температура, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature, °C</source>
        <translation>Температура, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barometer, in Hg</source>
        <translation>Давление, дюйм рт. ст.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barometer, hPa</source>
        <translation>Давление, гПа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation, ft</source>
        <translation>Высота н. у. м., фут</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation, m</source>
        <translation>Высота н. у. м., м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation Above Sea Level, ft</source>
        <translation>Высота над уровнем моря, фут</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation Above Sea Level, m</source>
        <translation>Высота над уровнем моря, м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diam., in</source>
        <translation>Диам. прямого выстр., дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diam., cm</source>
        <translation>Диам. прямого выстр., см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diameter, in</source>
        <translation>Диаметр прямого выстрела, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Diameter, cm</source>
        <translation>Диаметр прямого выстрела, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Dist, yd</source>
        <translation>Дист. пристрелки, ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Dist, m</source>
        <translation>Дист. пристрелки, м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Distance, yds</source>
        <translation>Дистанция пристрелки, ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight in Distance, m</source>
        <translation>Дистанция пристрелки, м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shooting Angle,°</source>
        <translation>Угол стрельбы, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shooting Angle, °</source>
        <translation>Угол стрельбы, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crosswind, mph</source>
        <translation>Боковой ветер, миль/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crosswind, m/s</source>
        <translation>Боковой ветер, м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross Wind Velocity, mph</source>
        <translation>Боковой ветер, миль/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross Wind Velocity, m/s</source>
        <translation>Боковой ветер, м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crosswind angle, °</source>
        <translation>Направление ветра, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross Wind Angle, °</source>
        <translation>Направление ветра, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight Height, in</source>
        <translation>Высота прицела, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight Height, cm</source>
        <translation>Высота прицела, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site Height, in</source>
        <translation>Высота прицела, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag Model</source>
        <translation>Модель сопротивления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative humidity, %</source>
        <translation>Влажность, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G1 velocity bands</source>
        <translation>Диапазоны скорости G1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Twist, in per turn</source>
        <translation>Шаг нарезов, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Twist direction</source>
        <translation>Направл. нарезов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet diameter, in</source>
        <translation>Диаметр пули, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bullet length, in</source>
        <translation>Длина пули, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude, °</source>
        <translation>Широта, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction of fire, °</source>
        <translation>Азимут стрельбы, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cant, °</source>
        <translation>Завал оружия, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind from, yds</source>
        <translation>2-й ветер от, ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind from, m</source>
        <translation>2-й ветер от, м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind, mph</source>
        <translation>2-й ветер, миль/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind, m/s</source>
        <translation>2-й ветер, м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second wind angle, °</source>
        <translation>Угол 2-го ветра, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind from, yds</source>
        <translation>3-й ветер от, ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind from, m</source>
        <translation>3-й ветер от, м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind, mph</source>
        <translation>3-й ветер, миль/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind, m/s</source>
        <translation>3-й ветер, м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third wind angle, °</source>
        <translation>Угол 3-го ветра, °</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powder temperature, °F</source>
        <translation>Температура пороха, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powder temperature, °C</source>
        <translation>Температура пороха, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity measured at, °F</source>
        <translation>V0 измерена при, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity measured at, °C</source>
        <translation>V0 измерена при, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Powder sensitivity</source>
        <translation>Термочувствительность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity by powder temperature</source>
        <translation>V0 по температуре пороха</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truing factors</source>
        <translation>Калибровочные множители</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero temperature, °F</source>
        <translation>Температура пристрелки, °F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero temperature, °C</source>
        <translation>Температура пристрелки, °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero barometer, in Hg</source>
        <translation>Давл. пристр., дюйм рт. ст.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero barometer, hPa</source>
        <translation>Давление пристрелки, гПа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero humidity, %</source>
        <translation>Влажность пристрелки, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero elevation, ft</source>
        <translation>Высота пристрелки, фут</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero elevation, m</source>
        <translation>Высота пристрелки, м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit above aim, in</source>
        <translation>Пристрелка выше, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit above aim, cm</source>
        <translation>Пристрелка выше, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit right of aim, in</source>
        <translation>Пристрелка правее, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zero hit right of aim, cm</source>
        <translation>Пристрелка правее, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance,   yards</source>
        <translation>Дист.,   ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance,</source>
        <translation>Дист.,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yards</source>
        <translation>ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>========</source>
        <translation>========</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time,    sec</source>
        <translation>Время,    с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time,</source>
        <translation>Время,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sec</source>
        <translation>с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>====</source>
        <translation>====</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time, sec</source>
        <translation>Время, с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity, ft/sec</source>
        <translation>Скорость, фут/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity, m/s</source>
        <translation>Скорость, м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy, ft-lb</source>
        <translation>Энергия, фут-фунт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy,</source>
        <translation>Энергия,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ft-lb</source>
        <translation>фут-фунт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>======</source>
        <translation>======</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy, J</source>
        <translation>Энергия, Дж</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <translation>Дж</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop, inches</source>
        <translation>Сниж., дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop,</source>
        <translation>Сниж.,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>=====</source>
        <translation>=====</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop, cm</source>
        <translation>Сниж., см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dist from Line of Site, in</source>
        <translation>Превышение над ЛП, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dist From Line</source>
        <translation>Превышение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of Sight, in</source>
        <translation>над ЛП, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>==============</source>
        <translation>==============</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dist from Line of Sight, cm</source>
        <translation>Превышение над ЛП, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of Sight, cm</source>
        <translation>над ЛП, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drift, in</source>
        <translation>Снос, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drift,</source>
        <translation>Снос,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drift, cm</source>
        <translation>Снос, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin drift, in</source>
        <translation>Деривация, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin drift, cm</source>
        <translation>Деривация, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis drift, in</source>
        <translation>Кориолис гор., дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis drift, cm</source>
        <translation>Кориолис гор., см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis rise, in</source>
        <translation>Кориолис верт., дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coriolis rise, cm</source>
        <translation>Кориолис верт., см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed form, G1 power law</source>
        <translation>Замкнутая форма (G1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed form</source>
        <translation>Замкн. форма</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G1 drag table</source>
        <translation>Таблица G1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G1 table</source>
        <translation>Таблица G1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G7 drag table</source>
        <translation>Таблица G7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G7 table</source>
        <translation>Таблица G7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured drag curve</source>
        <translation>Измеренная кривая сопротивления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve table</source>
        <translation>Таблица кривой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, trued</source>
        <translation>, с калибровкой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance, yards</source>
        <translation>Дист., ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, in</source>
        <translation>Поправка, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, MOA</source>
        <translation>Поправка, MOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, MIL</source>
        <translation>Поправка, MIL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, clicks</source>
        <translation>Поправка, клики</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, in</source>
        <translation>Ветер, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, MOA</source>
        <translation>Ветер, MOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, MIL</source>
        <translation>Ветер, MIL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, clicks</source>
        <translation>Ветер, клики</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Come-up, cm</source>
        <translation>Поправка, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind hold, cm</source>
        <translation>Ветер, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card ranges, yds</source>
        <translation>Дистанции, ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card ranges, m</source>
        <translation>Дистанции, м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind brackets, mph</source>
        <translation>Ветер, миль/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind brackets, m/s</source>
        <translation>Ветер, м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target speed, mph</source>
        <translation>Скор. цели, миль/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target speed, m/s</source>
        <translation>Скор. цели, м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walking</source>
        <translation>Шагом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running</source>
        <translation>Бегом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-shot group, MOA</source>
        <translation>Группа 5 выстр., MOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity SD, ft/s</source>
        <translation>СКО скорости, фут/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity SD, m/s</source>
        <translation>СКО скорости, м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range SD, yds</source>
        <translation>СКО дистанции, ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range SD, m</source>
        <translation>СКО дистанции, м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind SD, mph</source>
        <translation>СКО ветра, миль/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind SD, m/s</source>
        <translation>СКО ветра, м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target width, in</source>
        <translation>Ширина цели, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target width, cm</source>
        <translation>Ширина цели, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target height, in</source>
        <translation>Высота цели, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target height, cm</source>
        <translation>Высота цели, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target diameter, in</source>
        <translation>Диаметр цели, дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target diameter, cm</source>
        <translation>Диаметр цели, см</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shots drawn</source>
        <translation>Число выстрелов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seed</source>
        <translation>Зерно</translation>
    </message>
</context>
<context>
    <name>graphing::frmGraph</name>
    <message>
        <location filename="../src/graphing/frmgraph.cpp" line="+61"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Graph</source>
        <translation>&amp;График</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Plot to this Grpah</source>
        <translation>Добавить кривую на этот график</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear Graph</source>
        <translation>&amp;Очистить график</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+544"/>
        <source>Drift</source>
        <translation>Снос</translation>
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
        <translation>Высота пули в зависимости от пройденной дистанции</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Distance, yds</source>
        <translation>Дист., ярд</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance, m</source>
        <translation>Дист., м</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>D e v i a t i o n ,  C e n t i m e t r e s </source>
        <translation>О т к л о н е н и е ,  с м </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D e v i a t i o n ,  I n c h e s </source>
        <translation>О т к л о н е н и е ,  д ю й м ы </translation>
    </message>
    <message>
        <location line="+109"/>
        <source>The maximum no. of plots is
four per graph!</source>
        <translation>На графике не больше
четырёх кривых!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The graph holds lines in imperial units; a metric line cannot join them.
Choose Clear Graph in the graph window to plot in metric units.</source>
        <translation>На графике кривые в имперских единицах; метрическую кривую к ним добавить нельзя.
Выберите «Очистить график» в окне графика, чтобы строить в метрических единицах.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The graph holds lines in metric units; an imperial line cannot join them.
Choose Clear Graph in the graph window to plot in imperial units.</source>
        <translation>На графике кривые в метрических единицах; имперскую кривую к ним добавить нельзя.
Выберите «Очистить график» в окне графика, чтобы строить в имперских единицах.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>This line has no heights to draw.</source>
        <translation>У этой кривой нет высот для построения.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This line runs to another final distance than the lines on the graph.
Clear the graph to plot it.</source>
        <translation>Эта кривая идёт до другой конечной дистанции, чем кривые на графике.
Очистите график, чтобы её построить.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This line has heights that cannot be drawn.</source>
        <translation>У этой кривой есть высоты, которые нельзя построить.</translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Korvane could not capture the graph window, so nothing was printed.</source>
        <translation>Korvane не смог снять изображение окна графика, поэтому ничего не напечатано.</translation>
    </message>
</context>
<context>
    <name>toolkit::Menus</name>
    <message>
        <location filename="../src/toolkit/commands.cpp" line="+38"/>
        <source>The help is in English</source>
        <translation>Справка на английском языке</translation>
    </message>
</context>
<context>
    <name>toolkit::Printer</name>
    <message>
        <location filename="../src/toolkit/printer.cpp" line="+116"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Korvane could not print into the file
%1
Check that its folder exists and may be written to.</source>
        <translation>Korvane не смог напечатать в файл
%1
Проверьте, что его папка существует и доступна для записи.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Korvane could not print: no printer is available.
Choose a printer, or printing into a PDF file, in the printer set-up dialog.</source>
        <translation>Korvane не смог напечатать: нет доступного принтера.
Выберите в диалоге настройки печати принтер или печать в файл PDF.</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Korvane could not finish printing the document.</source>
        <translation>Korvane не смог завершить печать документа.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
</context>
<context>
    <name>toolkit::SafeFile</name>
    <message>
        <location filename="../src/toolkit/safefile.cpp" line="+71"/>
        <source>it is a symbolic link, which Korvane does not write through</source>
        <translation>это символическая ссылка, через которую Korvane не пишет</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a file but a folder, a device, a pipe or the like</source>
        <translation>это не файл, а папка, устройство, канал или подобное</translation>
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
        <translation>Файл настроек Korvane
%1
оставлен без изменений: %2.

Этот запуск начинается с настроек по умолчанию, и всё, что он запомнит, будет забыто при выходе. Удалите этот файл, и Korvane создаст новый.</translation>
    </message>
</context>
<context>
    <name>toolkit::UpDown</name>
    <message>
        <location filename="../src/toolkit/updown.cpp" line="+27"/>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::Form1</name>
    <message>
        <location filename="../src/trajectory_window/form1.cpp" line="+156"/>
        <source>External Ballistics ......Press F1 for help</source>
        <translation>Внешняя баллистика ...... F1 — справка</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Fill in the bullet, then press Enter to calculate.</source>
        <translation>Заполните данные пули и нажмите Enter для расчёта.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Bullet Data</source>
        <translation>Пуля</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+127"/>
        <source>Trajectory Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Range Card</source>
        <translation>Карточка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ballistics Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Point Blank Range, yd</source>
        <translation>Прям. выстрел, ярд</translation>
    </message>
    <message>
        <location line="+473"/>
        <source>The graph window holds this distance while it shows its lines. Exit or Clear Graph in the graph window frees it.</source>
        <translation>Окно графика удерживает эту дистанцию, пока показывает свои кривые. «Выход» или «Очистить график» в окне графика освобождают её.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Units</source>
        <translation>&amp;Единицы</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Imperial (yd, ft/s, gr, in)</source>
        <translation>&amp;Имперские (ярд, фут/с, гран, дюйм)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Metric (m, m/s, g, cm)</source>
        <translation>&amp;Метрические (м, м/с, г, см)</translation>
    </message>
    <message>
        <location line="-494"/>
        <source>Point Blank Range, m</source>
        <translation>Прям. выстрел, м</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Rifle and Earth</source>
        <translation>Винтовка и Земля</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Powder</source>
        <translation>Порох</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zero</source>
        <translation>Пристрелка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hit probability</source>
        <translation>Вероятность попадания</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>stable</source>
        <translation>достаточная</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>marginal</source>
        <translation>на грани</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unstable: the bullet will tumble</source>
        <translation>недостаточная: пуля будет кувыркаться</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stability factor: %1, %2</source>
        <translation>Устойчивость: %1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aerodynamic jump, MOA: %1</source>
        <translation>Аэродин. скачок, MOA: %1</translation>
    </message>
    <message>
        <location line="+330"/>
        <source>Trued: Calculate to see the trued table.</source>
        <translation>Откалибровано: нажмите «Рассчитать», чтобы увидеть откалиброванную таблицу.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>%1 m/s</source>
        <translation>%1 м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ft/s</source>
        <translation>%1 фут/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BC %1</source>
        <translation>БК %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to %1 m</source>
        <translation>0–%1 м</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0 to %1 yd</source>
        <translation>0–%1 ярд</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table on show: %1, %2 rows</source>
        <translation>Показанная таблица: %1, строк: %2</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The ballistics coefficient window is not available yet.</source>
        <translation>Окно баллистического коэффициента пока недоступно.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The ballistics coefficient table is not available yet.</source>
        <translation>Таблица баллистических коэффициентов пока недоступна.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plotting graphs is not available yet.</source>
        <translation>Построение графиков пока недоступно.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The graph window is not available yet.</source>
        <translation>Окно графика пока недоступно.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The About window is not available yet.</source>
        <translation>Окно «О программе» пока недоступно.</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1model.cpp" line="+80"/>
        <source>Drag model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load drag curve...</source>
        <translation>Загрузить кривую...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The closed form is Korvane&apos;s own; the drag tables integrate the flight over the standard G1 or G7 drag function, or a bullet&apos;s measured drag curve loaded from a file</source>
        <translation>Замкнутая форма — собственная формула Korvane; таблицы сопротивления интегрируют полёт по стандартной функции сопротивления G1 или G7 или по измеренной кривой сопротивления пули, загруженной из файла</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Relative humidity, %</source>
        <translation>Влажность, %</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1.cpp" line="+95"/>
        <source>There is no %1 to export yet.
Calculate Trajectory first (menu Calculate, or the Path button), then export it.</source>
        <translation>Экспортировать пока нечего (%1).
Сначала рассчитайте траекторию (меню «Расчёт» или кнопка «Путь»), затем экспортируйте.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>table</source>
        <translation>таблица</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>range card</source>
        <translation>карточка стрельбы</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The card&apos;s clicks need a click value: &quot;Click value&quot; must hold %1.</source>
        <translation>Для кликов карточки нужна цена клика: «Цена клика» должна содержать %1.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A %1 g bullet, ballistic coefficient %2</source>
        <translation>Пуля %1 г, баллистический коэффициент %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A %1 grain bullet, ballistic coefficient %2</source>
        <translation>Пуля %1 гран, баллистический коэффициент %2</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1model.cpp" line="-87"/>
        <source>Powder and Truing</source>
        <translation>Порох и калибровка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditions at the Zero</source>
        <translation>Условия пристрелки</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Drag Model</source>
        <translation>Модель сопротивления</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>0 to 100; the drag tables read it, the closed form does not</source>
        <translation>0–100; таблицы сопротивления её учитывают, замкнутая форма — нет</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Own reference</source>
        <translation>Собственный эталон</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fly the measured curve as the bullet&apos;s own: the coefficient is its sectional density, from the weight and the curve&apos;s diameter, and the coefficient box is not read</source>
        <translation>Считать измеренную кривую собственной кривой пули: коэффициент — её поперечная нагрузка по массе и диаметру кривой, поле коэффициента не читается</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bullet from the Table</source>
        <translation>Пуля из таблицы</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Use the velocity bands</source>
        <translation>Использовать диапазоны скорости</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With the G1 drag table the bullet&apos;s bands, with the G7 table a rifle&apos;s own G7 bands: the coefficient of the band that holds the bullet&apos;s velocity instead of the one coefficient</source>
        <translation>С таблицей G1 — диапазоны пули, с таблицей G7 — собственные диапазоны G7 винтовки: коэффициент диапазона, в который попадает скорость пули, вместо одного коэффициента</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Measured: %1</source>
        <translation>Измеренная: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Load Drag Curve</source>
        <translation>Загрузка кривой сопротивления</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drag curves (*.csv *.txt);;All files (*)</source>
        <translation>Кривые сопротивления (*.csv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Look up in Table (the Find button) shows a bullet&apos;s coefficients here.</source>
        <translation>«Найти в таблице» (кнопка «Найти») показывает здесь коэффициенты пули.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none in the table</source>
        <translation>нет в таблице</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G1 coefficient: %1</source>
        <translation>БК G1: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G7 coefficient: %1</source>
        <translation>БК G7: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G7 velocity bands of the rifle: %1</source>
        <translation>Диапазоны скорости G7 винтовки: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>G1 velocity bands: %1</source>
        <translation>Диапазоны скорости G1: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Korvane&apos;s closed form of the G1 drag function: the coefficient is a G1 figure from %1 to 1.</source>
        <translation>Замкнутая форма Korvane для функции сопротивления G1: коэффициент — значение G1 от %1 до 1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The flight is integrated over the standard G1 drag table; the coefficient is a G1 figure.</source>
        <translation>Полёт интегрируется по стандартной таблице сопротивления G1; коэффициент — значение G1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This bullet has no G7 coefficient in the table: type its maker&apos;s G7 figure into &quot;Ballistics Coefficient&quot;.</source>
        <translation>У этой пули нет коэффициента G7 в таблице: введите значение G7 от производителя в поле «Баллистический коэфф.».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The flight is integrated over the standard G7 drag table; the coefficient is a G7 figure.</source>
        <translation>Полёт интегрируется по стандартной таблице сопротивления G7; коэффициент — значение G7.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The flight is integrated over the measured curve &quot;%1&quot; with its own reference: the coefficient is the bullet&apos;s sectional density, its weight over %2 in squared.</source>
        <translation>Полёт интегрируется по измеренной кривой «%1» с собственным эталоном: коэффициент — поперечная нагрузка пули, её масса, делённая на (%2 дюйма)².</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The flight is integrated over the measured curve &quot;%1&quot;; the coefficient scales it, as a G7 figure scales the G7 table.</source>
        <translation>Полёт интегрируется по измеренной кривой «%1»; коэффициент масштабирует её, как значение G7 — таблицу G7.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>sectional density</source>
        <translation>поперечная нагрузка</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1rifle.cpp" line="+35"/>
        <source>Open Rec&amp;ent</source>
        <translation>&amp;Недавние</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Use Rifle</source>
        <translation>&amp;Использовать винтовку</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The library holds no rifle yet</source>
        <translation>В библиотеке пока нет винтовок</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The rifle library is not available.</source>
        <translation>Библиотека винтовок недоступна.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>rifle</source>
        <translation>винтовка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Rifle As</source>
        <translation>Сохранить винтовку как</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Rifle</source>
        <translation>Открыть винтовку</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>&quot;%1&quot; stays %2 while the graph holds lines at that distance; the rifle&apos;s %3 can be typed once the graph is cleared.</source>
        <translation>«%1» остаётся %2, пока на графике есть кривые на эту дистанцию; значение винтовки %3 можно будет ввести после очистки графика.</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/form1earth.cpp" line="+59"/>
        <source>Spin, Earth and Cant</source>
        <translation>Вращение, Земля и завал</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winds Along the Range</source>
        <translation>Ветер по дистанции</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>right</source>
        <translation>пр.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>left</source>
        <translation>лев.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>air at the muzzle only</source>
        <translation>воздух только у дула</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hold the muzzle&apos;s air over the whole flight, as solvers without the air along the path do</source>
        <translation>Считать воздух у дула одинаковым на всём полёте, как калькуляторы без учёта воздуха вдоль траектории</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The closed form ignores these: choose a drag table on the &quot;Ballistics Model&quot; tab to fly them</source>
        <translation>Замкнутая форма их не учитывает: выберите таблицу сопротивления на вкладке «Модель», чтобы их учесть</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::HelpViewer</name>
    <message>
        <location filename="../src/trajectory_window/helpviewer.cpp" line="+232"/>
        <source>Korvane Help</source>
        <translation>Справка Korvane</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Some pictures of this page are not shown: together they hold more pixels than Korvane draws for one page.</source>
        <translation>Некоторые изображения этой страницы не показаны: вместе в них больше пикселей, чем Korvane рисует на одной странице.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The help file cannot be opened:
%1

Korvane looks for its help file, Tavrin.hlp, in the program&apos;s own folder. Reinstall Korvane, or copy Tavrin.hlp back beside the program.</source>
        <translation>Не удаётся открыть файл справки:
%1

Korvane ищет файл справки Tavrin.hlp в папке программы. Переустановите Korvane или скопируйте Tavrin.hlp обратно рядом с программой.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(no help file set)</source>
        <translation>(файл справки не задан)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is larger than %1 MB, far more than any help file of Korvane&apos;s.</source>
        <translation>Он больше %1 МБ — намного больше любого файла справки Korvane.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is not a file but a device, a pipe or the like.</source>
        <translation>Это не файл, а устройство, канал или подобное.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help file cannot be shown:
%1

%2
Reinstall Korvane, or copy Tavrin.hlp back beside the program.</source>
        <translation>Не удаётся показать файл справки:
%1

%2
Переустановите Korvane или скопируйте Tavrin.hlp обратно рядом с программой.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This help file&apos;s markup cannot be laid out in good time (elements nested too deeply, or words too long), so it is shown as plain text.</source>
        <translation>Разметку этого файла справки не удаётся вовремя сверстать (слишком глубокая вложенность или слишком длинные слова), поэтому он показан как простой текст.</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::HitCurve</name>
    <message>
        <location filename="../src/trajectory_window/hittab.cpp" line="+71"/>
        <source>Distance, %1</source>
        <translation>Дистанция, %1</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::HitTab</name>
    <message>
        <location line="+31"/>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Draw Shots</source>
        <translation>Смоделировать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Calculate Trajectory (the Path button) first: the chances are drawn at the rows of its table.</source>
        <translation>Сначала рассчитайте траекторию (кнопка «Путь»): вероятности моделируются для строк её таблицы.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Drawing %1 shots...</source>
        <translation>Моделирование выстрелов: %1...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Cancelled: no chances drawn.</source>
        <translation>Отменено: вероятности не рассчитаны.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yards</source>
        <translation>ярд</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw Shots: the chance at every row.</source>
        <translation>«Смоделировать»: вероятность на каждой строке.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate Trajectory, then Draw Shots.</source>
        <translation>Рассчитайте траекторию, затем нажмите «Смоделировать».</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 shots drawn, seed %2, sigma %3 MOA</source>
        <translation>Выстрелов: %1, зерно %2, σ %3 MOA</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::RangeCardPdf</name>
    <message>
        <location filename="../src/trajectory_window/cardpdf.cpp" line="+91"/>
        <source>Velocity, m/s</source>
        <translation>Скорость, м/с</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velocity, ft/s</source>
        <translation>Скорость, фут/с</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+274"/>
        <source>Range Card</source>
        <translation>Карточка стрельбы</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>Computed %1</source>
        <translation>Рассчитано %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One click: %1.   Come-up: U up, D down.   Wind hold: R right, L left.</source>
        <translation>Один клик: %1.   Поправка: U вверх, D вниз.   Ветер: R вправо, L влево.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Left out to fit the card: the come-up and wind hold in %1, and the velocity.</source>
        <translation>Не поместились на карточку: поправка и ветер в %1, а также скорость.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inches</source>
        <translation>дюймах</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Trajectory table</source>
        <translation>Таблица стрельбы</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Korvane %1</source>
        <translation>Korvane %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Range Card: %1</source>
        <translation>Карточка стрельбы: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The PDF could not be started.</source>
        <translation>Не удалось начать PDF.</translation>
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
        <translation>Каждая строка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 50 yds</source>
        <translation>Каждые 50 ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 50 m</source>
        <translation>Каждые 50 м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 100 yds</source>
        <translation>Каждые 100 ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 100 m</source>
        <translation>Каждые 100 м</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Listed ranges</source>
        <translation>По списку</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The day&apos;s distances in yards, up to 30 in any order, such as 327, 455, 612, 803: each row flown to exactly</source>
        <translation>Дистанции на сегодня в ярдах, до 30 в любом порядке, например 327; 455; 612; 803: каждая строка рассчитана точно на свою дистанцию</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The day&apos;s distances in metres, up to 30 in any order, such as 300, 450, 600: each row flown to exactly</source>
        <translation>Дистанции на сегодня в метрах, до 30 в любом порядке, например 300; 450; 600: каждая строка рассчитана точно на свою дистанцию</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Up to 3 wind speeds in mph: a column of hold for each, for a full-value wind from the right</source>
        <translation>До 3 скоростей ветра в миль/ч: для каждой свой столбец поправки на ветер, при полном боковом ветре справа</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Up to 3 wind speeds in m/s: a column of hold for each, for a full-value wind from the right</source>
        <translation>До 3 скоростей ветра в м/с: для каждой свой столбец поправки на ветер, при полном боковом ветре справа</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A target crossing at right angles, in mph: a column of the lead over the whole time of flight; empty for none</source>
        <translation>Цель, движущаяся под прямым углом, в миль/ч: столбец упреждения на всё время полёта; пусто — без цели</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A target crossing at right angles, in m/s: a column of the lead over the whole time of flight; empty for none</source>
        <translation>Цель, движущаяся под прямым углом, в м/с: столбец упреждения на всё время полёта; пусто — без цели</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Letter (США)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 × 6 in card</source>
        <translation>Карточка 4 × 6 дюйм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A6 card</source>
        <translation>Карточка A6</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Click value</source>
        <translation>Цена клика</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What one click of the turret moves, such as 1/4 MOA or %1 MIL</source>
        <translation>Насколько смещает один клик барабана, например 1/4 MOA или %1 MIL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click unit</source>
        <translation>Единица клика</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Range Card</source>
        <translation>Карточка</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>A %1 target: %2 mph, %3 m/s</source>
        <translation>Цель %1: %2 миль/ч, %3 м/с</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Card rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+118"/>
        <source>The card&apos;s rows: every row of the table, or every 50 or 100 yards whatever the table&apos;s interval</source>
        <translation>Строки карточки: каждая строка таблицы или каждые 50 или 100 ярдов при любом шаге таблицы</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>PDF page</source>
        <translation>Лист PDF</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The page of Export Range Card as PDF: a sheet with the trajectory table, or a card for the pocket</source>
        <translation>Страница для «Экспорт карточки стрельбы в PDF»: лист с таблицей стрельбы или карточка для кармана</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The card&apos;s rows: every row of the table, or every 50 or 100 metres whatever the table&apos;s interval</source>
        <translation>Строки карточки: каждая строка таблицы или каждые 50 или 100 метров при любом шаге таблицы</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>a number from %1 to %2, such as 1/4 or %3</source>
        <translation>число от %1 до %2, например 1/4 или %3</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Calculate Trajectory (the Path button) fills the card from the table.</source>
        <translation>«Рассчитать траекторию» (кнопка «Путь») заполняет карточку по таблице.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 a click; %2</source>
        <translation>%1 на клик; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One click is %1.  Dial U up or D down; dial or hold R right or L left.</source>
        <translation>1 клик — %1.  U вверх, D вниз; R вправо, L влево (ввод или вынос).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The click value must be %1.</source>
        <translation>Цена клика должна быть %1.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Rows at the listed ranges: %1 yds</source>
        <translation>Строки на заданных дистанциях: %1 ярд</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the ranges beyond %1 yds are not reached</source>
        <translation>дистанции дальше %1 ярд не достигаются</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rows: every row of the table (listed ranges need the sight-in on a row)</source>
        <translation>Строки: каждая строка таблицы (для заданных дистанций дистанция пристрелки должна приходиться на строку)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every row shown: %1</source>
        <translation>показана каждая строка: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+53"/>
        <source>Rows: every row of the table</source>
        <translation>Строки: каждая строка таблицы</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+55"/>
        <source>type the ranges to list them</source>
        <translation>введите дистанции для списка</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Rows: every row of the table (rows every %1 yds need a whole sight-in distance)</source>
        <translation>Строки: каждая строка таблицы (для строк через %1 ярд нужна целая дистанция пристрелки)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every row shown: rows every %1 yds need a whole sight-in</source>
        <translation>показана каждая строка: для строк через %1 ярд нужна целая дистанция пристрелки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows every %1 yds</source>
        <translation>Строки через %1 ярд</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows every %1 yds, computed at %2-yd steps (the table&apos;s %3 yds do not divide %1)</source>
        <translation>Строки через %1 ярд, рассчитаны с шагом %2 ярд (шаг таблицы %3 ярд не делит %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rows every %1 yds computed at %2-yd steps</source>
        <translation>строки через %1 ярд рассчитаны с шагом %2 ярд</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rows at the listed ranges: %1 m</source>
        <translation>Строки на заданных дистанциях: %1 м</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rows every %1 m</source>
        <translation>Строки через %1 м</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every row shown: the rows every %1 m could not be computed</source>
        <translation>показана каждая строка: строки через %1 м рассчитать не удалось</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every row shown: the listed ranges could not be computed</source>
        <translation>показана каждая строка: заданные дистанции рассчитать не удалось</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::Report</name>
    <message>
        <location filename="../src/trajectory_window/report.cpp" line="+37"/>
        <source>Point Blank Range, yds</source>
        <translation>Дальность прямого выстрела, ярд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point Blank Range, m</source>
        <translation>Дальность прямого выстрела, м</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::SplashForm</name>
    <message>
        <location filename="../src/trajectory_window/splashform.cpp" line="+131"/>
        <source>Ver %1.%2.%3</source>
        <translation>Версия %1.%2.%3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>About Korvane</source>
        <translation>О программе Korvane</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Korvane: a rifle&apos;s bullet path over a range to a target</source>
        <translation>Korvane: траектория пули винтовки на дистанции до цели</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::TruingWindow</name>
    <message>
        <location filename="../src/trajectory_window/truingwindow.cpp" line="+38"/>
        <source>True to the range</source>
        <translation>Калибровка по стрельбе</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At each distance, the come-up that hit, in the rifle&apos;s conditions of the main window; the velocity there if it was measured.</source>
        <translation>Для каждой дистанции — поправка, с которой было попадание, в условиях винтовки из главного окна; скорость там, если её измеряли.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Fit</source>
        <translation>&amp;Подогнать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Apply to the rifle</source>
        <translation>При&amp;менить</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Distance, m</source>
        <translation>Дист., м</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance, yd</source>
        <translation>Дист., ярд</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Come-up</source>
        <translation>Поправка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity, m/s</source>
        <translation>Скор., м/с</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velocity, ft/s</source>
        <translation>Скор., фут/с</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error before, MOA</source>
        <translation>Откл. до, MOA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error after, MOA</source>
        <translation>Откл. после, MOA</translation>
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
        <translation>см</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&quot;%1&quot; of row %2 must hold a distance.</source>
        <translation>Поле «%1» в строке %2 должно содержать дистанцию.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Come-up&quot; of row %1 must hold the come-up that hit.</source>
        <translation>Поле «Поправка» в строке %1 должно содержать поправку, с которой было попадание.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; of row %2 must hold a velocity, or nothing.</source>
        <translation>Поле «%1» в строке %2 должно содержать скорость или быть пустым.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 m/s</source>
        <translation>%1 м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ft/s</source>
        <translation>%1 фут/с</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 at Mach %2</source>
        <translation>%1 при M %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muzzle velocity: %1 before, %2 after. Drag factors: %3.</source>
        <translation>Начальная скорость: %1 до, %2 после. Множители сопротивления: %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none, every observation at Mach 1.2 or faster</source>
        <translation>нет, все наблюдения при M 1,2 и выше</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>; </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The rifle&apos;s boxes have changed since the fit: press Fit again.</source>
        <translation>Поля винтовки изменились после подгонки: нажмите «Подогнать» ещё раз.</translation>
    </message>
</context>
<context>
    <name>trajectorywindow::frmRifleLibrary</name>
    <message>
        <location filename="../src/trajectory_window/riflelibrary.cpp" line="+43"/>
        <source>Rifle Library</source>
        <translation>Библиотека винтовок</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rifle / load</source>
        <translation>Винтовка / навеска</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bullet</source>
        <translation>Пуля</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Muzzle velocity</source>
        <translation>Начальная скорость (V0)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Use</source>
        <translation>&amp;Использовать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Rifle</source>
        <translation>&amp;Новая винтовка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Load</source>
        <translation>Новая на&amp;веска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;uplicate</source>
        <translation>&amp;Дублировать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>Импо&amp;рт...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Load</source>
        <translation>Навеска</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New rifle</source>
        <translation>Новая винтовка</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>A name is a line of text of at most %1 bytes.</source>
        <translation>Имя — это одна строка текста не длиннее %1 байт.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; already has a load called &quot;%2&quot;.</source>
        <translation>У «%1» уже есть навеска «%2».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The library already holds a rifle called &quot;%1&quot;.</source>
        <translation>В библиотеке уже есть винтовка «%1».</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete the load &quot;%1&quot; of &quot;%2&quot;?</source>
        <translation>Удалить навеску «%1» винтовки «%2»?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the only load of &quot;%2&quot;. Delete the rifle &quot;%2&quot;?</source>
        <translation>«%1» — единственная навеска винтовки «%2». Удалить винтовку «%2»?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete the rifle &quot;%1&quot; and its loads?</source>
        <translation>Удалить винтовку «%1» и её навески?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Rifle</source>
        <translation>Импорт винтовки</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Imported rifle</source>
        <translation>Импортированная винтовка</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>rifle</source>
        <translation>винтовка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Rifle</source>
        <translation>Экспорт винтовки</translation>
    </message>
    <message>
        <location filename="../src/trajectory_window/librarystore.cpp" line="+39"/>
        <source>The rifle library &quot;%1&quot; cannot be read: %2. It was kept as &quot;%3&quot;, and the library starts empty.</source>
        <translation>Библиотеку винтовок «%1» прочитать нельзя: %2. Она сохранена как «%3», а библиотека начинается пустой.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rifle library &quot;%1&quot; cannot be read: %2. It is left as it stands, and nothing is saved over it until Korvane is started again.</source>
        <translation>Библиотеку винтовок «%1» прочитать нельзя: %2. Она остаётся как есть, и до следующего запуска Korvane поверх неё ничего не сохраняется.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it cannot be read</source>
        <translation>её нельзя прочитать</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a name holds text that cannot be written</source>
        <translation>в имени текст, который нельзя записать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the library that stands there could not be read</source>
        <translation>лежащую там библиотеку не удалось прочитать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its folder cannot be made</source>
        <translation>её папку нельзя создать</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The rifle library could not be saved to &quot;%1&quot;: %2. It stays as it was.</source>
        <translation>Не удалось сохранить библиотеку винтовок в «%1»: %2. Она остаётся прежней.</translation>
    </message>
</context>
</TS>
