<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo создан проектом Pairlo. Играй и делись бесплатно!</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>По мотивам классической игры на память с парами картинок</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Добавляй свои рубашки, категории и картинки! Как это сделать, написано в инструкции (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>— СМ. —</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>ещё больше наборов!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+Н</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Категории</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Изменить категории в файле &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo — версия %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo — Лучшие игры</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Лучшие игры</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Точность &amp;игрока:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>График точности</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Один игрок</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>На время</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Несколько игроков</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>С компьютером</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Соперник побеждён: %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Не удалось прочитать историю игр: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>осталось %1 из %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Игр для одного игрока ещё не было.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>У игрока %1 ещё нет игр с точностью.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Точность игрока %1, от старых игр к новым: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln карточка</numerusform>
            <numerusform>%Ln карточки</numerusform>
            <numerusform>%Ln карточек</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: игр пока нет</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % за %Ln попытку</numerusform>
            <numerusform>%L1 % за %Ln попытки</numerusform>
            <numerusform>%L1 % за %Ln попыток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln попытка</numerusform>
            <numerusform>%Ln попытки</numerusform>
            <numerusform>%Ln попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>перевес в %1 за %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln пару</numerusform>
            <numerusform>%Ln пары</numerusform>
            <numerusform>%Ln пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln попытку</numerusform>
            <numerusform>%Ln попытки</numerusform>
            <numerusform>%Ln попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3, %4, %5</source>
        <comment>board size, kind of record, figure, players, date</comment>
        <translation>%1, %2: %3, %4, %5</translation>
    </message>
    <message>
        <source>%L1 %</source>
        <comment>a success ratio</comment>
        <translation>%L1 %</translation>
    </message>
    <message numerus="yes">
        <source>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</source>
        <translation>
            <numerusform>Показана %Ln игра, от старых к новым. В среднем %L1 %, лучшая %L2 %, последняя %L3 %.</numerusform>
            <numerusform>Показаны %Ln игры, от старых к новым. В среднем %L1 %, лучшая %L2 %, последняя %L3 %.</numerusform>
            <numerusform>Показано %Ln игр, от старых к новым. В среднем %L1 %, лучшая %L2 %, последняя %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Эту игру не удалось добавить в лучшие игры в PAIRLO.HST (%1). Прежние лучшие игры сохранились.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Не удалось сохранить игру в PAIRLO.SAV (%1). Можно играть дальше, но если игра прервётся, «Продолжить игру» может начать не с того места.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Перемешиваем</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Во весь &amp;экран</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Пауза — нажми P, чтобы продолжить</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Для этой игры не хватает разных картинок. Выбери другую категорию или размер поменьше.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>найдена</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>перемешивается</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>НА ВРЕМЯ. Категория:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Категория:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Пары:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>БЫСТРЕЕ, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Ходи, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Пары: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Карточка %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>рубашкой вверх</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Точно хочешь выйти?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Анимация</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s name and pairs on the board</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln pairs</source>
        <comment>a player&apos;s score</comment>
        <translation>
            <numerusform>%1: %Ln пара</numerusform>
            <numerusform>%1: %Ln пары</numerusform>
            <numerusform>%1: %Ln пар</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, сейчас ходит</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Опытный</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Идеальная память</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>name (strength)</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>pairlo::CropView</name>
    <message>
        <source>Crop of the card</source>
        <translation>Кадр карточки</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Двигай кадр мышью или стрелками; колесо или + и - меняют масштаб.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Выбери карточку, чтобы увидеть её фото и сдвинуть кадр.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>твоя дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>файл стал бы слишком большим</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>нет доступа</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>папки или файла не существует</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>часть пути — не папка</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>диск сообщил об ошибке ввода-вывода</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>слишком длинное имя</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>не удалось создать папку</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>не удалось скопировать %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>не удалось создать ссылку на %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Не удалось подготовить твою игровую папку %1 (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Не удалось открыть %1 в текстовом редакторе.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>В игровой папке нет файла %1 (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-ru.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Как играть в Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>ВНИМАНИЕ: изменения в INI-файле вступят в силу, когда ты снова запустишь игру или выберешь «Играть снова» в конце этой игры.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>В игровой папке нет PAIRLO.INI, и создать его не удалось (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Найдено наборов карточек: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Показаны только первые %1, остальные пропущены.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Игра обрезает название на первой точке, поэтому точки из названий убраны.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Выбери диск или папку с файлами .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>В этой папке нет файлов наборов карточек (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Найдены файлы наборов карточек Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Копируем %1   в   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Удаляем старый файл %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Установка карточек Pairlo — ошибка!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Установка карточек Pairlo — сообщение</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Не удалось заменить файл.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Не удалось скопировать файл.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Не удалось скопировать %1 в игровую папку: %2. Ни один набор не установлен; картинки и PAIRLO.INI в игровой папке остались прежними.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Не удалось записать скопированные картинки на диск: %1. Ни один набор не установлен; картинки и PAIRLO.INI в игровой папке остались прежними.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>Не удалось поместить %1 в игровую папку: %2. Картинки до него установлены, остальные — нет, а PAIRLO.INI остался прежним.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>Не удалось обновить PAIRLO.INI: %1. Файл остался прежним, поэтому новых категорий в игре пока нет.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI записан в кодировке Windows (Windows-1252), в которой нельзя записать название набора %1. Ничего не установлено. Сохрани PAIRLO.INI в текстовом редакторе как UTF-8 или дай набору другое название и установи его снова.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Выбранная папка — это и есть папка игры, поэтому файлы карточек копироваться не будут. Добавляем категории в INI-файл.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Наборы карточек скопированы. Добавляем категории в PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Категории добавлены в PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Файлы скопированы, категории добавлены в PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Установка карточек Pairlo — версия 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Создать набор из фото...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Выбери справа диск и папку, где лежат твои наборы карточек. Если у тебя есть компакт-диск, выбери на нём папку Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Если ты скачал игру из интернета, скачай и стандартный набор карточек (или другие наборы) и распакуй их в ДРУГУЮ папку, не туда, где установлена игра. Наборы карточек можно найти здесь:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Назад в Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Набор (щёлкни — пример)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Выбрать строку %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ВВЕРХ</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>ВНИЗ</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Пример (если есть)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Пример картинки</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Установить эти наборы</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (нет годного префикса: установить нельзя)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (установится как %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Выбрать %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Ни один набор не выбран.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>У этих наборов в файле .PLC нет годного префикса картинок, поэтому их нельзя установить: %1. Сними с них отметку.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Набор карточек «%1» создан в %2; он отмечен и готов к установке.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Не удалось запустить Pairlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Точно хочешь выйти?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Установка карточек Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Мои наборы</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>Не удалось прочитать PAIRLO.INI в игровой папке: %1. Ни один набор не установлен; игровая папка осталась прежней.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Набор карточек лежит в %1, но не установлен (см. выше).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Набор карточек лежит в %1 и установлен в игровую папку %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Набор карточек лежит в %1. Чтобы установить его, открой программу «Установка карточек Pairlo», нажми «%2», а затем «Установить эти наборы» (или в следующий раз создай набор с --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Набор карточек лежит в %1. Чтобы установить его, открой программу «Установка карточек Pairlo», перейди в папку %2 и нажми «Установить эти наборы».</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo — ошибка!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo — сообщение</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Создавать наборы из фото нельзя: фотомодуль %1 не найден или не загружается (%2). Установка наборов карточек работает как прежде.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>файл повреждён или неполон</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>не удалось изменить размер</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>не удалось обрезать</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>слишком большое фото (%1 × %2 пикселей; читаются фото до 200 мегапикселей)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>это не фото (JPEG, PNG, WebP, BMP, GIF или HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>это фото HEIC/HEIF, а система не умеет их читать (её libvips не поддерживает HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>не читается: библиотека картинок не запустилась</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>ссылка в никуда</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>это не файл (канал, устройство или папка)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>файл пустой</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>не читается (нет доступа)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не читается (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>слишком большой для картинки BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Дай набору название.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>В названии не может быть точки: игра обрезает название на первой точке.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>В названии не может быть двойных кавычек и переносов строки.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Дай набору префикс.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Префикс состоит из строчных латинских букв от a до z и цифр и начинается с буквы.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Под такой префикс попали бы рубашки карточек (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>С префиксом «%1» картинки этого набора смешались бы с картинками другой категории (префикс «%2»).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>В игровой папке уже есть картинки, названия которых начинаются на «%1».</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>то же фото, что и %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Не удалось создать папку для наборов карточек %1.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>В папке наборов карточек уже есть %1: выбери другое название.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Библиотека картинок (libvips) не запустилась.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>лишнее фото: в набор помещается не больше %1</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Набор карточек из фото</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Выбрать &amp;папку...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Выбрать &amp;фото...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Выбери папку с фото или отдельные фото: JPEG, PNG, WebP, BMP, GIF или HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Название набора:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>П&amp;рефикс картинок:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Двигай рамку мышью или стрелками, чтобы сдвинуть кадр карточки; колесо или + и - меняют масштаб.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Автокадр</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Пропущены:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Пропущены</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>&amp;Создать набор</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Выбери папку с фото</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Выбери фото</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Фото (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Выбрано фото: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Читаем фото...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Чтение фото отменено.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Ничего: из каждого фото получится карточка.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Фото пока не выбраны.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Создаём набор карточек...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Создание набора отменено; ничего не создано.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отменяем...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>получится карточка, на которой почти ничего нет (почти вся одного цвета, как там, где картинка прозрачная)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>нет картинки для карточки</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>библиотека картинок не запустилась</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>не удалось передать картинку карточки в libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>не удалось записать GIF</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Не удалось записать набор карточек в %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>не удалось превратить в картинку GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Название может быть не длиннее %Ln знака.</numerusform>
            <numerusform>Название может быть не длиннее %Ln знаков.</numerusform>
            <numerusform>Название может быть не длиннее %Ln знаков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Префикс может быть не длиннее %Ln знака: больше игра не читает.</numerusform>
            <numerusform>Префикс может быть не длиннее %Ln знаков: больше игра не читает.</numerusform>
            <numerusform>Префикс может быть не длиннее %Ln знаков: больше игра не читает.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln картинка: хватит для поля любого размера.</numerusform>
            <numerusform>%Ln картинки: хватит для поля любого размера.</numerusform>
            <numerusform>%Ln картинок: хватит для поля любого размера.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln картинка: хватит для маленького (20 карточек) и среднего (30 карточек) поля; большому нужно %1.</numerusform>
            <numerusform>%Ln картинки: хватит для маленького (20 карточек) и среднего (30 карточек) поля; большому нужно %1.</numerusform>
            <numerusform>%Ln картинок: хватит для маленького (20 карточек) и среднего (30 карточек) поля; большому нужно %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln картинка: хватит только для маленького поля (20 карточек); среднему нужно %1, большому — %2.</numerusform>
            <numerusform>%Ln картинки: хватит только для маленького поля (20 карточек); среднему нужно %1, большому — %2.</numerusform>
            <numerusform>%Ln картинок: хватит только для маленького поля (20 карточек); среднему нужно %1, большому — %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln картинка: слишком мало для любого поля; маленькому нужно %1 разных картинок.</numerusform>
            <numerusform>%Ln картинки: слишком мало для любого поля; маленькому нужно %1 разных картинок.</numerusform>
            <numerusform>%Ln картинок: слишком мало для любого поля; маленькому нужно %1 разных картинок.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Итоги игры:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Игрок:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Пары:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Пары: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Новый рекорд на поле из %Ln карточки!</numerusform>
            <numerusform>Новый рекорд на поле из %Ln карточек!</numerusform>
            <numerusform>Новый рекорд на поле из %Ln карточек!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Итоги игры:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Игрок:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Карточек:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Точность:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Игрок: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Карточек: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Точность: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Новый рекорд на поле из %Ln карточки!</numerusform>
            <numerusform>Новый рекорд на поле из %Ln карточек!</numerusform>
            <numerusform>Новый рекорд на поле из %Ln карточек!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::ResultsWindow</name>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Играть снова</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Случайно (все)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Для этой категории при таком размере поля нужно не меньше %1 картинок, названия которых начинаются на «%2*».</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Для поля такого размера нужно не меньше %1 картинок из всех категорий вместе.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Компьютер %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Ошибка в программе: RequiredCards не равно 0, 1 или 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Не найдены картинки рубашек (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Файл отложен под именем %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Отложить файл не удалось; удали %1 из игровой папки.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Прерванную игру нельзя продолжить: её картинки %1 больше нет в игровой папке. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Не удалось прочитать прерванную игру. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Есть прерванная игра. Начать новую, а ту удалить?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Малое — 20 карточек</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Среднее — 30 карточек</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Большое — 42 карточки</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>На время</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Игроки:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Перемешивать:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Начать игру</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Категория картинок</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Размер поля</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Меньше времени</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Больше времени</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Меньше игроков</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Больше игроков</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Имя игрока %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Продолжить игру</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Категории</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Установить наборы карточек</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Открыть файл &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Лучшие игры...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Компьютерные игроки</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Человек</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Компьютер: &amp;новичок</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Компьютер: о&amp;пытный</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Компьютер: &amp;идеальная память</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Игрок %1 —</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Игрок %1: компьютер, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>да</translation>
    </message>
    <message>
        <source>off</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Игроков: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Перемешивать: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Точно хочешь выйти?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Не удалось запустить установку карточек Pairlo из %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>В папке игры нет PAIRLO.CFG.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Не удалось сохранить настройки в PAIRLO.CFG (%1). Игра всё равно начнётся; в следующий раз будут показаны прежние настройки.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>В папке игры нет PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>В PAIRLO.INI есть неверная строка CATEGORY. Эта категория будет пропущена.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>В PAIRLO.INI нет ни одной верной строки CATEGORY.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Сейчас запустится установка карточек Pairlo. Она поможет установить наборы карточек, которые идут с Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Язык...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Не удалось прочитать файл %1 (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Не удалось прочитать настройки из %1: у пункта «%2» нет значения, которое понимает игра. Исправь или удали его.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>У категории «%1» в PAIRLO.INI пустой префикс, под него попали бы все картинки игры. Эта категория будет пропущена.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Язык Pairlo:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Язык рабочего стола</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Не удалось запомнить язык для следующего запуска: файл настроек нельзя записать.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Этот экран слишком мал для поля из %Ln карточки: ему нужно %1 x %2 пикселей.</numerusform>
            <numerusform>Этот экран слишком мал для поля из %Ln карточек: ему нужно %1 x %2 пикселей.</numerusform>
            <numerusform>Этот экран слишком мал для поля из %Ln карточек: ему нужно %1 x %2 пикселей.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Итоги игры на время:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Игрок:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Пары:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>из</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Точность:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Молодец!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Игрок: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Пары: %1 из %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Пар на поле: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Точность: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Новый рекорд на поле из %Ln карточки!</numerusform>
            <numerusform>Новый рекорд на поле из %Ln карточек!</numerusform>
            <numerusform>Новый рекорд на поле из %Ln карточек!</numerusform>
        </translation>
    </message>
</context>
</TS>
