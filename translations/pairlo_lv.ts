<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jā</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nē</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo veido projekts Pairlo. Spēlē un dalies bez maksas!</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Pēc klasiskās atmiņas spēles ar attēlu pāriem</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Pievieno savas kāršu muguras, kategorijas un attēlus! Kā to izdarīt, lasi instrukcijā (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– SKAT –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>tur ir vēl kāršu komplekti!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorijas</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Rediģēt kategorijas &amp;INI failā</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Kā spēlēt</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – versija %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Labākās spēles</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Labākās spēles</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Spēlētāja &amp;trāpīgums:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spēlētājs</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Trāpīguma diagramma</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Aizvērt</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Viens spēlētājs</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Uz laiku</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Vairāki spēlētāji</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Ar datoru</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Uzvara pret: %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Spēļu vēsturi neizdevās nolasīt: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>atlika %1 no %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Vēl nav pabeigta neviena spēle vienam spēlētājam.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Spēlētājam %1 vēl nav spēles ar trāpīgumu.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Spēlētāja %1 trāpīgums, no vecākās spēles: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln kārts</numerusform>
            <numerusform>%Ln kārtis</numerusform>
            <numerusform>%Ln kāršu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: vēl nav spēļu</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % ar %Ln mēģinājumu</numerusform>
            <numerusform>%L1 % ar %Ln mēģinājumiem</numerusform>
            <numerusform>%L1 % ar %Ln mēģinājumiem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln mēģinājums</numerusform>
            <numerusform>%Ln mēģinājumi</numerusform>
            <numerusform>%Ln mēģinājumu</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>uzvara ar %1 vairāk %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln pāri</numerusform>
            <numerusform>%Ln pāriem</numerusform>
            <numerusform>%Ln pāriem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln mēģinājumā</numerusform>
            <numerusform>%Ln mēģinājumos</numerusform>
            <numerusform>%Ln mēģinājumos</numerusform>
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
            <numerusform>Parādīta %Ln spēle, no vecākās. Vidēji %L1 %, labākā %L2 %, pēdējā %L3 %.</numerusform>
            <numerusform>Parādītas %Ln spēles, no vecākās. Vidēji %L1 %, labākā %L2 %, pēdējā %L3 %.</numerusform>
            <numerusform>Parādītas spēles: %Ln, no vecākās. Vidēji %L1 %, labākā %L2 %, pēdējā %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Šo spēli neizdevās pievienot labākajām spēlēm failā PAIRLO.HST (%1). Agrāk saglabātās labākās spēles joprojām ir tur.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Spēli neizdevās saglabāt failā PAIRLO.SAV (%1). Vari spēlēt tālāk, bet, ja spēle tiks pārtraukta, „Turpināt spēli“ varbūt neturpinās to no vietas, kur tā apstājās.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spēles laukums</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Sajaucam</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pilnekrāna &amp;režīms</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Kā spēlēt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Par spēli</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pauze – spied P, lai turpinātu</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Skaņas</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Šai spēlei nepietiek dažādu attēlu. Izvēlies citu kategoriju vai mazāku laukumu.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>atrasta</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>tiek sajaukta</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>UZ LAIKU – Kategorija:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Kategorija:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pāri:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>ĀTRĀK, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Tavs gājiens, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Atlicis: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Pāri: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Kārts %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>ar muguru uz augšu</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vai tiešām gribi iziet?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animācijas</translation>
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
            <numerusform>%1: %Ln pāris</numerusform>
            <numerusform>%1: %Ln pāri</numerusform>
            <numerusform>%1: %Ln pāru</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, tagad spēlē</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Iesācējs</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Labs</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Perfekta atmiņa</translation>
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
        <translation>Kārts kadrs</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Pārvieto kadru, velkot ar peli vai ar bultiņām; ritenītis vai + un - maina mērogu.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Izvēlies kārti, lai redzētu tās foto un pārvietotu kadru.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>disks ir pilns</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>tava diska kvota ir izlietota</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>fails būtu par lielu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disks ir tikai lasāms</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>nav atļaujas</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>mape vai fails neeksistē</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>daļa no ceļa nav mape</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>tā ir mape</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disks ziņoja par ievades/izvades kļūdu</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nosaukums ir par garu</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>atvērts par daudz failu</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>tas nav fails</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>fails ir tikai lasāms</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>mapi nevar izveidot</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 nevar nokopēt</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1 nevar saistīt</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Tavu spēles mapi %1 neizdevās sagatavot (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Teksta redaktoru neizdevās palaist failam %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>Spēles mapē trūkst %1 (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-lv.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Kā spēlēt Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>UZMANĪBU: INI faila izmaiņas stāsies spēkā, kad atkal palaidīsi spēli vai šīs spēles beigās izvēlēsies „Spēlēt vēlreiz“.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>Spēles mapē trūkst PAIRLO.INI, un to neizdevās tur izveidot (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Atrasti kāršu komplekti: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Parādīti tikai pirmie %1, pārējie izlaisti.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Spēle nogriež nosaukumu pie pirmā punkta, tāpēc punkti no nosaukumiem ir izņemti.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Izvēlies disku vai mapi ar .PLC failiem.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Šajā mapē nav kāršu komplektu failu (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Atrasti Pairlo kāršu komplektu faili (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopē %1   uz   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Dzēš veco %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Pairlo kāršu instalēšana – kļūda!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Pairlo kāršu instalēšana – ziņa</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Aizstājot failu, radās kļūda.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Kopējot failu, radās kļūda.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 neizdevās nokopēt spēles mapē: %2. Neviens komplekts nav instalēts; attēli un PAIRLO.INI spēles mapē ir tādi paši kā iepriekš.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Nokopētos attēlus neizdevās ierakstīt diskā: %1. Neviens komplekts nav instalēts; attēli un PAIRLO.INI spēles mapē ir tādi paši kā iepriekš.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 neizdevās novietot spēles mapē: %2. Attēli pirms tā ir instalēti, pārējie nav, un PAIRLO.INI ir tāds pats kā iepriekš.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI neizdevās atjaunināt: %1. Tas ir tāds pats kā iepriekš, tāpēc spēle jaunās kategorijas vēl nepiedāvā.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI ir ierakstīts Windows kodu lapā (Windows-1252), kurā nevar ierakstīt komplekta nosaukumu %1. Nekas nav instalēts. Saglabā PAIRLO.INI teksta redaktorā kā UTF-8 vai dod komplektam citu nosaukumu un instalē vēlreiz.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Izvēlētā mape ir spēles mape, tāpēc kāršu faili netiks kopēti. Kategorijas tiek ierakstītas INI failā.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Kāršu komplekti nokopēti. Kategorijas tiek ierakstītas PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Kategorijas ierakstītas PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Faili nokopēti, kategorijas ierakstītas PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo kāršu instalēšana – versija 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>Izveidot komplektu no &amp;foto...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Izvēlies labajā pusē disku un mapi, kurā ir tavi kāršu komplekti. Ja tev ir kompaktdisks, izvēlies tajā mapi Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Ja spēli lejupielādēji no interneta, lejupielādē arī standarta kāršu paku (vai citus komplektus) un atarhivē to CITĀ mapē, ne tajā, kur ir spēle. Kāršu komplekti atrodami šeit:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Atpakaļ uz Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Izvēle</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Nosaukums (klikšķini)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Izvēlēties %1. rindu</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>AUGŠĀ</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>LEJĀ</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Paraugs (ja ir)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Attēla paraugs</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Instalēt šos komplektus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (nav derīga prefiksa: nevar instalēt)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (tiks instalēts kā %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Izvēlēties %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Nav izvēlēts neviens komplekts.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Šiem komplektiem .PLC failā nav derīga attēlu prefiksa, tāpēc tos nevar instalēt: %1. Lūdzu, noņem tiem ķeksīšus.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Kāršu komplekts „%1“ ir izveidots mapē %2; tas ir atzīmēts un gatavs instalēšanai.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo neizdevās palaist.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vai tiešām gribi iziet?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo kāršu instalēšana</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Mani komplekti</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI spēles mapē neizdevās nolasīt: %1. Neviens komplekts nav instalēts; spēles mape ir tāda pati kā iepriekš.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Kāršu komplekts ir mapē %1, bet tas netika instalēts (skat. augstāk).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Kāršu komplekts ir mapē %1 un ir instalēts spēles mapē %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Kāršu komplekts ir mapē %1. Lai to instalētu, atver Pairlo kāršu instalēšanu, klikšķini „%2“ un pēc tam „Instalēt šos komplektus“ (vai nākamreiz izveido to ar --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Kāršu komplekts ir mapē %1. Lai to instalētu, atver Pairlo kāršu instalēšanu, ej uz mapi %2 un klikšķini „Instalēt šos komplektus“.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo – kļūda!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo – ziņa</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>No foto nevar veidot kāršu komplektus: foto modulis %1 trūkst vai to nevar ielādēt (%2). Kāršu komplektu instalēšana darbojas kā iepriekš.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>fails ir bojāts vai nepilnīgs</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>neizdevās mainīt izmēru</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>neizdevās apgriezt</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>foto ir par lielu (%1 × %2 pikseļi; tiek lasīti foto līdz 200 megapikseļiem)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>tas nav foto (JPEG, PNG, WebP, BMP, GIF vai HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>tas ir HEIC/HEIF foto, ko šī sistēma nespēj nolasīt (tās libvips neatbalsta HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>nevar nolasīt: attēlu bibliotēka nepalaidās</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>nevar atrast</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>saite uz neko</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>tas nav fails (kanāls, ierīce vai mape)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>fails ir tukšs</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>nevar nolasīt (nav atļaujas)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nevar nolasīt (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>par lielu BMP attēlam</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nevar nolasīt</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Lūdzu, dod komplektam nosaukumu.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Nosaukumā nedrīkst būt punkta: spēle nogriež nosaukumu pie pirmā punkta.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Nosaukumā nedrīkst būt dubultpēdiņu vai rindu pārnesumu.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Lūdzu, dod komplektam prefiksu.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Prefikss sastāv no mazajiem burtiem no a līdz z un cipariem un sākas ar burtu.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Šis prefikss aptvertu arī kāršu muguras (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Prefikss „%1“ sajauktu šī komplekta attēlus ar citas kategorijas attēliem (prefikss „%2“).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>Spēles mapē jau ir attēli, kuru nosaukumi sākas ar „%1“.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>tas pats foto, kas %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Kāršu komplektu mapi %1 nevar izveidot.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>Kāršu komplektu mapē jau ir %1: lūdzu, izvēlies citu nosaukumu.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Attēlu bibliotēka (libvips) nepalaidās.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>lieks foto: komplektā ietilpst ne vairāk kā %1</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Izveidot kāršu komplektu no foto</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Izvēlēties &amp;mapi...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Izvēlēties &amp;foto...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Izvēlies mapi ar foto vai dažus foto: JPEG, PNG, WebP, BMP, GIF vai HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>Komplekta &amp;nosaukums:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>Attēlu &amp;prefikss:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kārtis</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Velc rāmi vai izmanto bultiņas, lai pārvietotu kārts kadru; ritenītis vai + un - maina mērogu.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>Automātiski &amp;kadrēt</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Izlaisti:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Izlaisti</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Atcelt</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>&amp;Izveidot komplektu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Izvēlies mapi ar foto</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Izvēlies foto</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Foto (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Visi faili (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Izvēlēti foto: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Lasa foto...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Foto lasīšana atcelta.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Nekas: no katra foto iznāk kārts.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Vēl nav izvēlēts neviens foto.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Veido kāršu komplektu...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Komplekta veidošana atcelta; nekas nav izveidots.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Atceļ...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>dotu kārti, uz kuras gandrīz nekā nav (gandrīz visa ir vienā krāsā, kā tur, kur attēls ir caurspīdīgs)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>nav kārts attēla</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>attēlu bibliotēka nepalaidās</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>kārts attēlu neizdevās nodot bibliotēkai libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>GIF ierakstīšana neizdevās</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Kāršu komplektu neizdevās ierakstīt mapē %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>neizdevās pārveidot par GIF attēlu: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Nosaukumā drīkst būt ne vairāk kā %Ln rakstzīme.</numerusform>
            <numerusform>Nosaukumā drīkst būt ne vairāk kā %Ln rakstzīmes.</numerusform>
            <numerusform>Nosaukumā drīkst būt ne vairāk kā %Ln rakstzīmju.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Prefiksā drīkst būt ne vairāk kā %Ln rakstzīme: vairāk spēle nenolasa.</numerusform>
            <numerusform>Prefiksā drīkst būt ne vairāk kā %Ln rakstzīmes: vairāk spēle nenolasa.</numerusform>
            <numerusform>Prefiksā drīkst būt ne vairāk kā %Ln rakstzīmju: vairāk spēle nenolasa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln attēls. Pietiek jebkura izmēra laukumam.</numerusform>
            <numerusform>%Ln attēli. Pietiek jebkura izmēra laukumam.</numerusform>
            <numerusform>%Ln attēlu. Pietiek jebkura izmēra laukumam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln attēls. Pietiek mazajam (20 kārtis) un vidējam (30 kārtis) laukumam; lielajam vajag %1.</numerusform>
            <numerusform>%Ln attēli. Pietiek mazajam (20 kārtis) un vidējam (30 kārtis) laukumam; lielajam vajag %1.</numerusform>
            <numerusform>%Ln attēlu. Pietiek mazajam (20 kārtis) un vidējam (30 kārtis) laukumam; lielajam vajag %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln attēls. Pietiek tikai mazajam laukumam (20 kārtis); vidējam vajag %1, lielajam %2.</numerusform>
            <numerusform>%Ln attēli. Pietiek tikai mazajam laukumam (20 kārtis); vidējam vajag %1, lielajam %2.</numerusform>
            <numerusform>%Ln attēlu. Pietiek tikai mazajam laukumam (20 kārtis); vidējam vajag %1, lielajam %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln attēls. Par maz jebkuram laukumam; mazajam vajag %1 dažādus attēlus.</numerusform>
            <numerusform>%Ln attēli. Par maz jebkuram laukumam; mazajam vajag %1 dažādus attēlus.</numerusform>
            <numerusform>%Ln attēlu. Par maz jebkuram laukumam; mazajam vajag %1 dažādus attēlus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Spēles rezultāti:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spēlētājs:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pāri:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spēlētājs 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Pāri: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Jauns rekords ar %Ln kārti!</numerusform>
            <numerusform>Jauns rekords ar %Ln kārtīm!</numerusform>
            <numerusform>Jauns rekords ar %Ln kārtīm!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Spēles rezultāti:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spēlētājs:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Kāršu skaits:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Trāpīgums:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spēlētājs: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Kāršu skaits: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Trāpīgums: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Jauns rekords ar %Ln kārti!</numerusform>
            <numerusform>Jauns rekords ar %Ln kārtīm!</numerusform>
            <numerusform>Jauns rekords ar %Ln kārtīm!</numerusform>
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
        <translation>Vēlreiz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Skaņas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>Spēlēt &amp;vēlreiz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Kā spēlēt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Par spēli</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Nejauši (visas)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Šai kategorijai šāda izmēra spēlē vajag vismaz %1 attēlus, kuru nosaukumi sākas ar „%2*“.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Šāda izmēra spēlei vajag vismaz %1 attēlus no visām kategorijām kopā.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spēlētājs %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Dators %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dators</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Programmas kļūda: RequiredCards nav 0, 1 vai 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Nav atrasti kāršu muguru attēli (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Fails nolikts malā ar nosaukumu %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Failu neizdevās nolikt malā; lūdzu, izņem %1 no spēles mapes.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Pārtraukto spēli nevar turpināt: tās attēla %1 vairs nav spēles mapē. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Pārtraukto spēli neizdevās nolasīt. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Gaida pārtraukta spēle. Sākt jaunu un atmest veco?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Kategorija:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Izmērs:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Maza – 20 kārtis</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Vidēja – 30 kārtis</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Liela – 42 kārtis</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Uz laiku</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spēlētāji:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spēlētājs</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Vārds:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Sajaukt starplaikā:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Sākt spēli</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Attēlu kategorija</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Spēles izmērs</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Mazāk laika</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Vairāk laika</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Mazāk spēlētāju</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Vairāk spēlētāju</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Spēlētāja %1 vārds</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Skaņas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Turpināt spēli</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorijas</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Palaist kāršu instalēšanu</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Rediģēt &amp;INI failu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Kā spēlēt</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Labākās spēles...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Par spēli</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Datorspēlētāji</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Cilvēks</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Dators: &amp;iesācējs</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Dators: &amp;labs</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Dators: &amp;perfekta atmiņa</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Spēlētājs %1 ir</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Spēlētājs %1: dators, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>jā</translation>
    </message>
    <message>
        <source>off</source>
        <translation>nē</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Laika limits: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Spēlētāji: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Sajaukt starplaikā: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vai tiešām gribi iziet?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Pairlo kāršu instalēšanu neizdevās palaist no %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>Spēles mapē nav PAIRLO.CFG.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Tavus iestatījumus neizdevās saglabāt PAIRLO.CFG (%1). Spēle tik un tā sākas; nākamreiz redzēsi iepriekš saglabātos iestatījumus.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>Spēles mapē nav PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INI ir nederīga CATEGORY rinda. Šī kategorija tiks izlaista.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INI nav nevienas derīgas CATEGORY rindas.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Tagad palaidīsies Pairlo kāršu instalēšana. Tā palīdzēs tev instalēt kāršu komplektus, kas nāk līdzi Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Valoda...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Failu %1 neizdevās nolasīt (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Iestatījumus no %1 neizdevās nolasīt: vienumam „%2“ nav vērtības, ko spēle saprot. Lūdzu, izlabo vai izdzēs to.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Kategorijai „%1“ failā PAIRLO.INI ir tukšs prefikss, kas aptvertu visus spēles attēlus. Šī kategorija tiks izlaista.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Pairlo valoda:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Darbvirsmas valoda</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Valodu neizdevās saglabāt nākamajai palaišanai: iestatījumu failā nevar ierakstīt.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Šis ekrāns ir par mazu laukumam ar %Ln kārti: tam vajag %1 x %2 pikseļus.</numerusform>
            <numerusform>Šis ekrāns ir par mazu laukumam ar %Ln kārtīm: tam vajag %1 x %2 pikseļus.</numerusform>
            <numerusform>Šis ekrāns ir par mazu laukumam ar %Ln kārtīm: tam vajag %1 x %2 pikseļus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Spēles uz laiku rezultāti:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spēlētājs:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Laika limits:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pāri:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Trāpīgums:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Apsveicu!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spēlētājs: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Laika limits: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Pāri: %1 no %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Pāri laukumā: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Trāpīgums: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Jauns rekords ar %Ln kārti!</numerusform>
            <numerusform>Jauns rekords ar %Ln kārtīm!</numerusform>
            <numerusform>Jauns rekords ar %Ln kārtīm!</numerusform>
        </translation>
    </message>
</context>
</TS>
