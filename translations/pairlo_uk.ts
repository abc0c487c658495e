<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo створено проєктом Pairlo. Грай і ділися безплатно!</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>За мотивами класичної гри на пам’ять із парами картинок</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Додавай свої сорочки, категорії та картинки! Як це зробити, написано в інструкції (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>— ДИВ. —</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>ще більше наборів!</translation>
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
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Категорії</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Змінити категорії у файлі &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Як грати</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo — версія %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo — Найкращі ігри</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Найкращі ігри</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Влучність &amp;гравця:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Графік влучності</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Один гравець</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>На час</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Кілька гравців</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>З комп’ютером</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Суперника переможено: %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Не вдалося прочитати історію ігор: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>залишилося %1 з %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Ігор для одного гравця ще не було.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>У гравця %1 ще немає ігор із влучністю.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Влучність гравця %1, від старих ігор до нових: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln картка</numerusform>
            <numerusform>%Ln картки</numerusform>
            <numerusform>%Ln карток</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: ігор ще немає</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % за %Ln спробу</numerusform>
            <numerusform>%L1 % за %Ln спроби</numerusform>
            <numerusform>%L1 % за %Ln спроб</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln спроба</numerusform>
            <numerusform>%Ln спроби</numerusform>
            <numerusform>%Ln спроб</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>перевага в %1 за %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln пару</numerusform>
            <numerusform>%Ln пари</numerusform>
            <numerusform>%Ln пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln спробу</numerusform>
            <numerusform>%Ln спроби</numerusform>
            <numerusform>%Ln спроб</numerusform>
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
            <numerusform>Показано %Ln гру, від старих до нових. У середньому %L1 %, найкраща %L2 %, остання %L3 %.</numerusform>
            <numerusform>Показано %Ln гри, від старих до нових. У середньому %L1 %, найкраща %L2 %, остання %L3 %.</numerusform>
            <numerusform>Показано %Ln ігор, від старих до нових. У середньому %L1 %, найкраща %L2 %, остання %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Цю гру не вдалося додати до найкращих ігор у PAIRLO.HST (%1). Попередні найкращі ігри збереглися.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Не вдалося зберегти гру в PAIRLO.SAV (%1). Можна грати далі, але якщо гру буде перервано, «Продовжити гру» може почати не з того місця.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Перемішуємо</translation>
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
        <translation>На весь &amp;екран</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Як грати</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Пауза — натисни P, щоб продовжити</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Для цієї гри бракує різних картинок. Вибери іншу категорію або менший розмір.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>знайдена</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>перемішується</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>НА ЧАС. Категорія:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Категорія:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Пари:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>ШВИДШЕ, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Ходи, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Залишилося: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Пари: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Картка %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>сорочкою догори</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Справді хочеш вийти?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Анімація</translation>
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
            <numerusform>%1: %Ln пари</numerusform>
            <numerusform>%1: %Ln пар</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, зараз ходить</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Новачок</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Досвідчений</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Ідеальна пам’ять</translation>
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
        <translation>Кадр картки</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Пересувай кадр мишею або стрілками; коліщатко або + і - змінюють масштаб.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Вибери картку, щоб побачити її фото й пересунути кадр.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>диск заповнено</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>твою дискову квоту вичерпано</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>файл став би завеликим</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступний лише для читання</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>немає доступу</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>теки або файлу не існує</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>частина шляху — не тека</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>диск повідомив про помилку введення-виведення</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>задовга назва</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>відкрито забагато файлів</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступний лише для читання</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>не вдалося створити теку</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>не вдалося скопіювати %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>не вдалося створити посилання на %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Не вдалося підготувати твою ігрову теку %1 (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Не вдалося відкрити %1 у текстовому редакторі.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>В ігровій теці немає файлу %1 (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-uk.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Як грати в Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>УВАГА: зміни в INI-файлі запрацюють, коли ти знову запустиш гру або вибереш «Грати знову» наприкінці цієї гри.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>В ігровій теці немає PAIRLO.INI, і створити його не вдалося (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Знайдено наборів карток: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Показано лише перші %1, решту пропущено.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Гра обрізає назву на першій крапці, тому крапки з назв прибрано.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Вибери диск або теку з файлами .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>У цій теці немає файлів наборів карток (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Знайдено файли наборів карток Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Копіюємо %1   до   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Видаляємо старий файл %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Установлення карток Pairlo — помилка!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Установлення карток Pairlo — повідомлення</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Не вдалося замінити файл.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Не вдалося скопіювати файл.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Не вдалося скопіювати %1 до ігрової теки: %2. Жодного набору не встановлено; картинки й PAIRLO.INI в ігровій теці лишилися такими, як були.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Не вдалося записати скопійовані картинки на диск: %1. Жодного набору не встановлено; картинки й PAIRLO.INI в ігровій теці лишилися такими, як були.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>Не вдалося помістити %1 до ігрової теки: %2. Картинки перед ним установлено, решту — ні, а PAIRLO.INI лишився таким, як був.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>Не вдалося оновити PAIRLO.INI: %1. Файл лишився таким, як був, тому нових категорій у грі ще немає.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI записано в кодуванні Windows (Windows-1252), у якому не можна записати назву набору %1. Нічого не встановлено. Збережи PAIRLO.INI в текстовому редакторі як UTF-8 або дай набору іншу назву й установи його знову.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Вибрана тека — це і є тека гри, тому файли карток не копіюватимуться. Додаємо категорії до INI-файлу.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Набори карток скопійовано. Додаємо категорії до PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Категорії додано до PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Файли скопійовано, категорії додано до PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Установлення карток Pairlo — версія 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Створити набір із фото...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Вибери праворуч диск і теку, де лежать твої набори карток. Якщо в тебе є компакт-диск, вибери на ньому теку Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Якщо ти завантажив гру з інтернету, завантаж і стандартний набір карток (або інші набори) та розпакуй їх в ІНШУ теку, не туди, де встановлено гру. Набори карток можна знайти тут:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Назад до Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибір</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Набір (клацни — зразок)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Вибрати рядок %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ВГОРУ</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>ВНИЗ</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Зразок (якщо є)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Зразок картинки</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Установити ці набори</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (немає придатного префікса: установити не можна)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (установиться як %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Вибрати %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Не вибрано жодного набору.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>У цих наборів у файлі .PLC немає придатного префікса картинок, тому їх не можна встановити: %1. Зніми з них позначку.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Набір карток «%1» створено в %2; його позначено, і він готовий до встановлення.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Не вдалося запустити Pairlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Справді хочеш вийти?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Установлення карток Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Мої набори</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>Не вдалося прочитати PAIRLO.INI в ігровій теці: %1. Жодного набору не встановлено; ігрова тека лишилася такою, як була.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Набір карток лежить у %1, але його не встановлено (див. вище).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Набір карток лежить у %1, його встановлено в ігрову теку %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Набір карток лежить у %1. Щоб установити його, відкрий «Установлення карток Pairlo», натисни «%2», а потім «Установити ці набори» (або наступного разу створи набір із --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Набір карток лежить у %1. Щоб установити його, відкрий «Установлення карток Pairlo», перейди до теки %2 і натисни «Установити ці набори».</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo — помилка!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo — повідомлення</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Створювати набори з фото не можна: фотомодуль %1 не знайдено або він не завантажується (%2). Установлення наборів карток працює, як і раніше.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>файл пошкоджений або неповний</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>не вдалося змінити розмір</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>не вдалося обрізати</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>завелике фото (%1 × %2 пікселів; читаються фото до 200 мегапікселів)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>це не фото (JPEG, PNG, WebP, BMP, GIF або HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>це фото HEIC/HEIF, а система не вміє їх читати (її libvips не підтримує HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>не читається: бібліотека картинок не запустилася</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>не знайдено</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>посилання в нікуди</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>це не файл (канал, пристрій або тека)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>не читається (немає доступу)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не читається (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>завеликий для картинки BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читається</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Дай набору назву.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>У назві не може бути крапки: гра обрізає назву на першій крапці.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>У назві не може бути подвійних лапок і розривів рядка.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Дай набору префікс.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Префікс складається з малих латинських літер від a до z і цифр та починається з літери.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Під такий префікс потрапили б сорочки карток (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>З префіксом «%1» картинки цього набору змішалися б із картинками іншої категорії (префікс «%2»).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>В ігровій теці вже є картинки, назви яких починаються на «%1».</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>те саме фото, що й %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Не вдалося створити теку для наборів карток %1.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>У теці наборів карток уже є %1: вибери іншу назву.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Бібліотека картинок (libvips) не запустилася.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>зайве фото: у набір уміщається не більше %1</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Набір карток із фото</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Вибрати &amp;теку...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Вибрати &amp;фото...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Вибери теку з фото або окремі фото: JPEG, PNG, WebP, BMP, GIF або HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Назва набору:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>П&amp;рефікс картинок:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Картки</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Пересувай рамку мишею або стрілками, щоб пересунути кадр картки; коліщатко або + і - змінюють масштаб.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Автокадр</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Пропущено:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Ст&amp;ворити набір</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Вибери теку з фото</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Вибери фото</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Фото (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Вибрано фото: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Читаємо фото...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Читання фото скасовано.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Нічого: з кожного фото вийде картка.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Фото ще не вибрано.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Створюємо набір карток...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Створення набору скасовано; нічого не створено.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасовуємо...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>вийде картка, на якій майже нічого немає (майже вся одного кольору, як там, де картинка прозора)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>немає картинки для картки</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>бібліотека картинок не запустилася</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>не вдалося передати картинку картки в libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>не вдалося записати GIF</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Не вдалося записати набір карток у %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>не вдалося перетворити на картинку GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Назва може мати не більше %Ln знака.</numerusform>
            <numerusform>Назва може мати не більше %Ln знаків.</numerusform>
            <numerusform>Назва може мати не більше %Ln знаків.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Префікс може мати не більше %Ln знака: більше гра не читає.</numerusform>
            <numerusform>Префікс може мати не більше %Ln знаків: більше гра не читає.</numerusform>
            <numerusform>Префікс може мати не більше %Ln знаків: більше гра не читає.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln картинка: вистачить для поля будь-якого розміру.</numerusform>
            <numerusform>%Ln картинки: вистачить для поля будь-якого розміру.</numerusform>
            <numerusform>%Ln картинок: вистачить для поля будь-якого розміру.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln картинка: вистачить для малого (20 карток) і середнього (30 карток) поля; великому потрібно %1.</numerusform>
            <numerusform>%Ln картинки: вистачить для малого (20 карток) і середнього (30 карток) поля; великому потрібно %1.</numerusform>
            <numerusform>%Ln картинок: вистачить для малого (20 карток) і середнього (30 карток) поля; великому потрібно %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln картинка: вистачить лише для малого поля (20 карток); середньому потрібно %1, великому — %2.</numerusform>
            <numerusform>%Ln картинки: вистачить лише для малого поля (20 карток); середньому потрібно %1, великому — %2.</numerusform>
            <numerusform>%Ln картинок: вистачить лише для малого поля (20 карток); середньому потрібно %1, великому — %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln картинка: замало для будь-якого поля; малому потрібно %1 різних картинок.</numerusform>
            <numerusform>%Ln картинки: замало для будь-якого поля; малому потрібно %1 різних картинок.</numerusform>
            <numerusform>%Ln картинок: замало для будь-якого поля; малому потрібно %1 різних картинок.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Підсумки гри:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Гравець:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Пари:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Гравець 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Пари: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Новий рекорд на полі з %Ln картки!</numerusform>
            <numerusform>Новий рекорд на полі з %Ln карток!</numerusform>
            <numerusform>Новий рекорд на полі з %Ln карток!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Підсумки гри:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Гравець:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Карток:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Влучність:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Гравець: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Карток: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Влучність: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Новий рекорд на полі з %Ln картки!</numerusform>
            <numerusform>Новий рекорд на полі з %Ln карток!</numerusform>
            <numerusform>Новий рекорд на полі з %Ln карток!</numerusform>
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
        <translation>Ще раз</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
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
        <translation>&amp;Грати знову</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Як грати</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Випадково (усі)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Для цієї категорії на такому полі потрібно щонайменше %1 картинок, назви яких починаються на «%2*».</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Для поля такого розміру потрібно щонайменше %1 картинок з усіх категорій разом.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Гравець %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Комп’ютер %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Помилка в програмі: RequiredCards не дорівнює 0, 1 або 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Не знайдено картинок сорочок (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Файл відкладено під назвою %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Відкласти файл не вдалося; видали %1 з ігрової теки.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Перервану гру не можна продовжити: її картинки %1 уже немає в ігровій теці. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Не вдалося прочитати перервану гру. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Є перервана гра. Почати нову, а ту видалити?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Категорія:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Мале — 20 карток</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Середнє — 30 карток</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Велике — 42 картки</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>На час</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Гравці:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Перемішувати:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Почати гру</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Категорія картинок</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Розмір поля</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Менше часу</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Більше часу</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Менше гравців</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Більше гравців</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Ім’я гравця %1</translation>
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
        <translation>&amp;Продовжити гру</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Категорії</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Установити набори карток</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Відкрити файл &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Як грати</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Найкращі ігри...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Комп’ютерні гравці</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Людина</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Комп’ютер: &amp;новачок</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Комп’ютер: &amp;досвідчений</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Комп’ютер: &amp;ідеальна пам’ять</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Гравець %1 —</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Гравець %1: комп’ютер, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>так</translation>
    </message>
    <message>
        <source>off</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Час: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Гравців: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Перемішувати: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Справді хочеш вийти?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Не вдалося запустити встановлення карток Pairlo з %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>У теці гри немає PAIRLO.CFG.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Не вдалося зберегти налаштування в PAIRLO.CFG (%1). Гра все одно почнеться; наступного разу буде показано попередні налаштування.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>У теці гри немає PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>У PAIRLO.INI є неправильний рядок CATEGORY. Цю категорію буде пропущено.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>У PAIRLO.INI немає жодного правильного рядка CATEGORY.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Зараз запуститься встановлення карток Pairlo. Воно допоможе встановити набори карток, що йдуть разом із Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Мова...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Не вдалося прочитати файл %1 (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Не вдалося прочитати налаштування з %1: пункт «%2» не має значення, яке розуміє гра. Виправ або видали його.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Категорія «%1» у PAIRLO.INI має порожній префікс, під який потрапили б усі картинки гри. Цю категорію буде пропущено.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Мова Pairlo:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Мова робочого столу</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Не вдалося запам’ятати мову для наступного запуску: файл налаштувань не можна записати.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Цей екран замалий для поля з %Ln картки: йому потрібно %1 x %2 пікселів.</numerusform>
            <numerusform>Цей екран замалий для поля з %Ln карток: йому потрібно %1 x %2 пікселів.</numerusform>
            <numerusform>Цей екран замалий для поля з %Ln карток: йому потрібно %1 x %2 пікселів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Підсумки гри на час:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Гравець:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Пари:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>з</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Влучність:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Молодець!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Гравець: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Час: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Пари: %1 з %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Пар на полі: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Влучність: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Новий рекорд на полі з %Ln картки!</numerusform>
            <numerusform>Новий рекорд на полі з %Ln карток!</numerusform>
            <numerusform>Новий рекорд на полі з %Ln карток!</numerusform>
        </translation>
    </message>
</context>
</TS>
