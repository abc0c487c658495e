<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo е създадена от проекта Pairlo. Играй и споделяй безплатно!</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>По класическата игра за памет с двойки картинки</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Добави свои гърбове, категории и картинки! Как става, пише в упътването (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– ВИЖ –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>още комплекти карти!</translation>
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
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Категории</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Промени категориите във файла &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как се играе</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – версия %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Най-добри игри</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Най-добри игри</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Точност на &amp;играч:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Играч</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Графика на точността</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Един играч</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>На време</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Няколко играчи</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>С компютъра</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Победа срещу %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Историята на игрите не може да се прочете: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>остават %1 от %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Още няма завършена игра за един играч.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1 още няма игра с точност.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Точност на %1, от най-старата игра: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln карта</numerusform>
            <numerusform>%Ln карти</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: още няма игра</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % с %Ln опит</numerusform>
            <numerusform>%L1 % с %Ln опита</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln опит</numerusform>
            <numerusform>%Ln опита</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>победа с %1 за %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln двойка</numerusform>
            <numerusform>%Ln двойки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln опит</numerusform>
            <numerusform>%Ln опита</numerusform>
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
            <numerusform>Показана е %Ln игра. Средно %L1 %, най-добра %L2 %, последна %L3 %.</numerusform>
            <numerusform>Показани са %Ln игри, от най-старата. Средно %L1 %, най-добра %L2 %, последна %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Тази игра не можа да се добави към най-добрите игри в PAIRLO.HST (%1). Досегашните най-добри игри са си там.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Играта не можа да се запише в PAIRLO.SAV (%1). Може да играеш нататък, но ако играта бъде прекъсната, „Продължи играта“ може да не я продължи оттам, докъдето е стигнала.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Игрално поле</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Разбъркване</translation>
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
        <translation>На &amp;цял екран</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как се играе</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;За играта</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Пауза – натисни P, за да продължиш</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Звуци</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Няма достатъчно различни картинки за тази игра. Избери друга категория или по-малко поле.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>открита</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>разбърква се</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>НА ВРЕМЕ – Категория:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Категория:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Двойки:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>БЪРЗО, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Твой ред, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Остава: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Двойки: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Карта %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>с лицето надолу</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Наистина ли искаш да излезеш?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Анимации</translation>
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
            <numerusform>%1: %Ln двойка</numerusform>
            <numerusform>%1: %Ln двойки</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, играе сега</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Начинаещ</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Опитен</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Перфектна памет</translation>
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
        <translation>Кадър на картата</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Мести кадъра с мишката или стрелките; колелцето или + и - го увеличават и намаляват.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Избери карта, за да видиш снимката ѝ и да преместиш кадъра.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>дискът е пълен</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>дисковата ти квота е изчерпана</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>файлът би станал твърде голям</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>дискът е само за четене</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>нямаш права за достъп</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>папката или файлът не съществува</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>част от пътя не е папка</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>това е папка</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>дискът съобщи за входно-изходна грешка</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>името е твърде дълго</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>отворени са твърде много файлове</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>това не е файл</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файлът е само за четене</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>папката не може да се създаде</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 не може да се копира</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1 не може да се свърже</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Папката на играта %1 не можа да се подготви (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Текстовият редактор не можа да се стартира за %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 липсва в папката на играта (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-bg.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Как се играе Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>ВНИМАНИЕ: Промените в INI файла важат, след като пуснеш играта отново или избереш „Играй отново“ в края на тази игра.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>PAIRLO.INI липсва в папката на играта и не можа да се създаде там (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Намерени комплекти карти: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Показани са само първите %1, останалите са пропуснати.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Играта отрязва името при първата точка, затова точките са махнати от имената.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Избери диск или папка с файлове .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>В тази папка няма файлове с комплекти карти (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Намерени са файлове с комплекти карти на Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Копиране на %1   в   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Изтриване на стария %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Инсталиране на карти за Pairlo – грешка!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Инсталиране на карти за Pairlo – съобщение</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Файлът не можа да се замени.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Файлът не можа да се копира.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 не можа да се копира в папката на играта: %2. Не е инсталиран нито един комплект; картинките и PAIRLO.INI в папката на играта са както преди.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Копираните картинки не можаха да се запишат на диска: %1. Не е инсталиран нито един комплект; картинките и PAIRLO.INI в папката на играта са както преди.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 не можа да застане на мястото си в папката на играта: %2. Картинките преди него са инсталирани, останалите не са, а PAIRLO.INI е както преди.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI не можа да се обнови: %1. Файлът е както преди, затова играта още не предлага новите категории.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI е записан в кодовата таблица на Windows (Windows-1252), която не може да съдържа името на комплекта %1. Нищо не е инсталирано. Запиши PAIRLO.INI като UTF-8 в текстов редактор или дай друго име на комплекта и инсталирай отново.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Избраната папка е самата папка на играта, затова няма да се копират файлове с карти. Категориите се добавят в INI файла.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Комплектите карти са копирани. Категориите се добавят в PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Категориите са добавени в PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Файловете са копирани, категориите са добавени в PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Инсталиране на карти за Pairlo – версия 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Създай комплект от снимки...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Избери вдясно диска и папката, където са твоите комплекти карти. Ако имаш компактдиска, избери на него папката Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Ако си изтеглил играта от интернет, изтегли и стандартния пакет карти (или други комплекти) и го разархивирай в ДРУГА папка, не в тази на играта. Комплекти карти има тук:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Обратно в Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Избор</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Име (щракни за пример)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Избери ред %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ГОРЕ</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>ДОЛУ</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Пример (ако има)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Примерна картинка</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Инсталирай тези комплекти</translation>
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
        <translation> (няма годен префикс: не може да се инсталира)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (ще се инсталира като %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Избери %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Не е избран нито един комплект.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Тези комплекти нямат годен префикс на картинките във файла си .PLC и не могат да се инсталират: %1. Махни отметките им.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Комплектът карти „%1“ е създаден в %2; отметнат е и е готов за инсталиране.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo не можа да се стартира.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Наистина ли искаш да излезеш?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Инсталиране на карти за Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Моите комплекти</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI в папката на играта не можа да се прочете: %1. Не е инсталиран нито един комплект; папката на играта е както преди.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Комплектът карти е в %1, но не е инсталиран (виж по-горе).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Комплектът карти е в %1 и е инсталиран в папката на играта %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Комплектът карти е в %1. За да го инсталираш, отвори „Инсталиране на карти за Pairlo“, щракни „%2“ и след това „Инсталирай тези комплекти“ (или следващия път го направи с --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Комплектът карти е в %1. За да го инсталираш, отвори „Инсталиране на карти за Pairlo“, отиди в папката %2 и щракни „Инсталирай тези комплекти“.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo – грешка!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo – съобщение</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>От снимки не могат да се правят комплекти карти: модулът за снимки %1 липсва или не може да се зареди (%2). Инсталирането на комплекти карти работи както преди.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>е повредена или непълна</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>не можа да се мащабира</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>не можа да се изреже</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>е твърде голяма (%1 × %2 пиксела; четат се снимки до 200 мегапиксела)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>не е снимка (JPEG, PNG, WebP, BMP, GIF или HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>е снимка HEIC/HEIF, която тази система не може да чете (нейният libvips няма поддръжка за HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>не може да се прочете: библиотеката за картинки не се стартира</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>не може да се намери</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>е връзка към нищо</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>не е файл (а канал, устройство или папка)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>е празна</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>не може да се прочете (няма права)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не може да се прочете (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>е твърде голяма за картинка BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не може да се прочете</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Дай име на комплекта.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Името не може да съдържа точка: играта отрязва името при първата точка.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Името не може да съдържа двойни кавички или нови редове.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Дай префикс на комплекта.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Префиксът е от малките латински букви от a до z и цифри и започва с буква.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Префиксът би обхванал и гърбовете на картите (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>С префикса „%1“ картинките от този комплект биха се смесили с тези от друга категория (префикс „%2“).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>В папката на играта вече има картинки, чиито имена започват с „%1“.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>е същата снимка като %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Папката за комплекти карти %1 не може да се създаде.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>В папката за комплекти карти вече има %1: избери друго име.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Библиотеката за картинки (libvips) не се стартира.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>е една снимка повече, отколкото побира комплект (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Създай комплект карти от снимки</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Избери &amp;папка...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Избери &amp;снимки...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Избери папка със снимки или няколко снимки: JPEG, PNG, WebP, BMP, GIF или HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Име на комплекта:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>П&amp;рефикс на картинките:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карти</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Влачи рамката или мести кадъра на картата със стрелките; колелцето или + и - го увеличават и намаляват.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Автоматичен кадър</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Пропуснати:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Пропуснати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Създай &amp;комплект</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Избери папка със снимки</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Избери снимки</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Снимки (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Всички файлове (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Избрани снимки: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Снимките се четат...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Четенето на снимките е прекъснато.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Нищо: от всяка снимка става карта.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Още няма избрани снимки.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Комплектът карти се създава...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Създаването на комплекта е прекъснато; нищо не е създадено.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Прекъсване...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>би дала карта, на която почти нищо няма (почти цялата е в един цвят, както там, където картинката е прозрачна)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>няма картинка на картата</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>библиотеката за картинки не се стартира</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>картинката на картата не можа да се предаде на libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>записът като GIF не успя</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Комплектът карти не можа да се запише в %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>не можа да се превърне в картинка GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Името може да е най-много %Ln знак.</numerusform>
            <numerusform>Името може да е най-много %Ln знака.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Префиксът може да е най-много %Ln знак: повече играта не чете.</numerusform>
            <numerusform>Префиксът може да е най-много %Ln знака: повече играта не чете.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln картинка: стига за всеки размер на полето.</numerusform>
            <numerusform>%Ln картинки: стигат за всеки размер на полето.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln картинка: стига за малкото (20 карти) и средното (30 карти) поле; голямото иска %1.</numerusform>
            <numerusform>%Ln картинки: стигат за малкото (20 карти) и средното (30 карти) поле; голямото иска %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln картинка: стига само за малкото поле (20 карти); средното иска %1, а голямото %2.</numerusform>
            <numerusform>%Ln картинки: стигат само за малкото поле (20 карти); средното иска %1, а голямото %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln картинка: твърде малко за всяко поле; малкото иска %1 различни картинки.</numerusform>
            <numerusform>%Ln картинки: твърде малко за всяко поле; малкото иска %1 различни картинки.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Резултат от играта:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Играч:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Двойки:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Играч 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Двойки: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Нов рекорд при %Ln карта!</numerusform>
            <numerusform>Нов рекорд при %Ln карти!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Резултат от играта:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Играч:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Брой карти:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Точност:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Играч: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Брой карти: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Точност: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Нов рекорд при %Ln карта!</numerusform>
            <numerusform>Нов рекорд при %Ln карти!</numerusform>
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
        <translation>Играй отново</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Звуци</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>Играй &amp;отново</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как се играе</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;За играта</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Случайни (всички)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>За тази категория при този размер трябват поне %1 картинки, чиито имена започват с „%2*“.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>За този размер трябват поне %1 картинки от всички категории заедно.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Играч %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Компютър %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютър</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Грешка в програмата: RequiredCards не е 0, 1 или 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Няма картинки за гърбовете на картите (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Файлът е оставен настрана като %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Файлът не можа да се остави настрана; махни %1 от папката на играта.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Прекъснатата игра не може да продължи: картинката ѝ %1 вече я няма в папката на играта. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Прекъснатата игра не можа да се прочете. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Има прекъсната игра. Да започне ли нова игра, а старата да се изхвърли?</translation>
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
        <translation>Малко – 20 карти</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Средно – 30 карти</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Голямо – 42 карти</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>На време</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Играчи:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Играч</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Разбъркване:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Започни играта</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Категория картинки</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Размер на полето</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>По-малко време</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Повече време</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>По-малко играчи</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Повече играчи</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Име на играч %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Звуци</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Продължи играта</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Категории</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Пусни инсталатора на карти</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Отвори &amp;INI файла</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как се играе</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Най-добри игри...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;За играта</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Компютърни играчи</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Човек</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Компютър: &amp;начинаещ</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Компютър: &amp;опитен</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Компютър: &amp;перфектна памет</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Играч %1 е</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Играч %1: компютърът, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>изкл.</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Време: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Играчи: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Разбъркване: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Наистина ли искаш да излезеш?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Инсталаторът на карти за Pairlo не можа да се стартира от %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG липсва в папката на играта.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Настройките ти не можаха да се запишат в PAIRLO.CFG (%1). Играта все пак започва; следващия път ще видиш последно записаните настройки.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI липсва в папката на играта.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>В PAIRLO.INI има невалиден ред CATEGORY. Тази категория ще бъде пропусната.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>В PAIRLO.INI няма нито един валиден ред CATEGORY.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Сега ще се пусне инсталаторът на карти за Pairlo. Той ще ти помогне да инсталираш комплектите карти, които идват с Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Език...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Файлът %1 не можа да се прочете (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Настройките не можаха да се прочетат от %1: елементът „%2“ няма стойност, която играта разбира. Поправи го или го махни.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Категорията „%1“ в PAIRLO.INI има празен префикс, който би обхванал всички картинки на играта. Тази категория ще бъде пропусната.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Език на Pairlo:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Езикът на работния плот</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Езикът не можа да се запомни за следващото пускане: файлът с настройки не може да се запише.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Този екран е твърде малък за поле с %Ln карта, за което трябват %1 x %2 пиксела.</numerusform>
            <numerusform>Този екран е твърде малък за поле с %Ln карти, за което трябват %1 x %2 пиксела.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Резултат от играта на време:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Играч:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Време:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Двойки:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>от</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Точност:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Браво!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Играч: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Време: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Двойки: %1 от %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Двойки на полето: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Точност: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Нов рекорд при %Ln карта!</numerusform>
            <numerusform>Нов рекорд при %Ln карти!</numerusform>
        </translation>
    </message>
</context>
</TS>
