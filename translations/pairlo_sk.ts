<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo vytvára projekt Pairlo. Hraj a zdieľaj zadarmo!</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Podľa klasickej pamäťovej hry pexeso</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Pridaj si vlastné ruby kariet, kategórie a obrázky! Ako na to, nájdeš v návode (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– VIĎ –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>kde je viac sád kariet!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Naspäť</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategórie</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Upraviť kategórie v súbore &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Ako hrať</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – verzia %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Najlepšie hry</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Najlepšie hry</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Úspešnosť &amp;hráča:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Graf úspešnosti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Jeden hráč</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Na čas</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Viac hráčov</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>S počítačom</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Výhra nad súperom: %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Históriu hier sa nepodarilo prečítať: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>zostalo %1 z %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Zatiaľ nie je dohraná žiadna hra jedného hráča.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1 zatiaľ nemá žiadnu hru s úspešnosťou.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Úspešnosť hráča %1, od najstaršej hry: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln karta</numerusform>
            <numerusform>%Ln karty</numerusform>
            <numerusform>%Ln kariet</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: zatiaľ žiadna hra</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % na %Ln pokus</numerusform>
            <numerusform>%L1 % na %Ln pokusy</numerusform>
            <numerusform>%L1 % na %Ln pokusov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln pokus</numerusform>
            <numerusform>%Ln pokusy</numerusform>
            <numerusform>%Ln pokusov</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>výhra o %1 na %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln dvojicu</numerusform>
            <numerusform>%Ln dvojice</numerusform>
            <numerusform>%Ln dvojíc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln pokus</numerusform>
            <numerusform>%Ln pokusy</numerusform>
            <numerusform>%Ln pokusov</numerusform>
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
            <numerusform>Zobrazená %Ln hra. Priemer %L1 %, najlepšia %L2 %, posledná %L3 %.</numerusform>
            <numerusform>Zobrazené %Ln hry, od najstaršej. Priemer %L1 %, najlepšia %L2 %, posledná %L3 %.</numerusform>
            <numerusform>Zobrazených %Ln hier, od najstaršej. Priemer %L1 %, najlepšia %L2 %, posledná %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Túto hru sa nepodarilo pridať k najlepším hrám v PAIRLO.HST (%1). Skôr uložené najlepšie hry tam stále sú.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Hru sa nepodarilo uložiť do PAIRLO.SAV (%1). Môžeš hrať ďalej, ale ak sa hra preruší, „Pokračovať v hre“ ju možno nenadviaže tam, kde skončila.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hracia plocha</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Miešanie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Celá obrazovka</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Ako hrať</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hre</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pauza – stlač P a hraj ďalej</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Na túto hru nie je dosť rôznych obrázkov. Vyber inú kategóriu alebo menšiu plochu.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>nájdená</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>mieša sa</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>NA ČAS – Kategória:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Kategória:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Dvojice:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>RÝCHLO, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Hrá %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Zostáva: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Dvojice: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karta %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>rubom nahor</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Naozaj chceš skončiť?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animácie</translation>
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
            <numerusform>%1: %Ln dvojica</numerusform>
            <numerusform>%1: %Ln dvojice</numerusform>
            <numerusform>%1: %Ln dvojíc</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, práve hrá</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Začiatočník</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Dokonalá pamäť</translation>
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
        <translation>Výrez karty</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Výrez posunieš ťahaním alebo šípkami; koliesko alebo + a - mení veľkosť.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Vyber kartu, uvidíš jej fotku a môžeš posunúť výrez.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>tvoja disková kvóta je vyčerpaná</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>súbor by bol príliš veľký</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk je len na čítanie</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>prístup zamietnutý</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>priečinok alebo súbor neexistuje</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>časť cesty nie je priečinok</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to priečinok</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disk nahlásil chybu vstupu/výstupu</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>názov je príliš dlhý</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>je otvorených príliš veľa súborov</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>nie je to súbor</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>súbor je len na čítanie</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>priečinok sa nedá vytvoriť</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 sa nedá skopírovať</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1 sa nedá prepojiť</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Tvoj herný priečinok %1 sa nepodarilo pripraviť (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Textový editor sa pre %1 nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>V hernom priečinku chýba %1 (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-sk.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Ako hrať Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>POZOR: Zmeny v súbore INI začnú platiť, až keď hru znova spustíš alebo na konci tejto hry zvolíš „Hrať znova“.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>V hernom priečinku chýba PAIRLO.INI a nepodarilo sa ho tam vytvoriť (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Nájdené sady kariet: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Zobrazených je len prvých %1, ostatné boli vynechané.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Hra skráti názov pri prvej bodke, preto boli bodky z názvov odstránené.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Vyber jednotku alebo priečinok so súbormi .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>V tomto priečinku nie sú žiadne súbory sád kariet (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Našli sa súbory sád kariet Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopírujem %1   do   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Mažem starý súbor %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Inštalácia kariet Pairlo – chyba!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Inštalácia kariet Pairlo – informácia</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Súbor sa nepodarilo nahradiť.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Súbor sa nepodarilo skopírovať.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 sa nepodarilo skopírovať do herného priečinka: %2. Nenainštalovala sa žiadna sada; obrázky a PAIRLO.INI v hernom priečinku zostali bez zmeny.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Skopírované obrázky sa nepodarilo zapísať na disk: %1. Nenainštalovala sa žiadna sada; obrázky a PAIRLO.INI v hernom priečinku zostali bez zmeny.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 sa nepodarilo umiestniť do herného priečinka: %2. Obrázky pred ním sa nainštalovali, ostatné nie, a PAIRLO.INI zostal bez zmeny.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI sa nepodarilo aktualizovať: %1. Zostal bez zmeny, takže hra nové kategórie zatiaľ neponúka.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI je uložený v kódovej stránke Windows (Windows-1252), ktorá nevie zapísať názov sady %1. Nič sa nenainštalovalo. Ulož PAIRLO.INI v textovom editore ako UTF-8 alebo daj sade iný názov a inštaluj znova.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Vybraný priečinok je priečinok hry, preto sa žiadne súbory kariet nekopírujú. Kategórie sa zapisujú do súboru INI.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Sady kariet sú skopírované. Kategórie sa zapisujú do PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Kategórie sú zapísané v PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Súbory sú skopírované a kategórie zapísané v PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Inštalácia kariet Pairlo – verzia 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Vytvoriť sadu z fotiek...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Vpravo vyber jednotku a priečinok, kde máš sady kariet. Ak máš CD-ROM, vyber na ňom priečinok Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Ak máš hru z internetu, stiahni si aj štandardný balík kariet (alebo iné sady) a rozbaľ ich do INÉHO priečinka, než kde je hra nainštalovaná. Sady kariet nájdeš tu:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Späť do Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Názov (klikni pre ukážku)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Vybrať riadok %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HORE</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>DOLE</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Ukážka (ak je)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Ukážkový obrázok</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Nainštalovať tieto sady</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (bez použiteľného prefixu: nedá sa nainštalovať)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (nainštaluje sa ako %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Vybrať %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Nevybral si žiadnu sadu.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Tieto sady nemajú v súbore .PLC použiteľný prefix obrázkov, preto sa nedajú nainštalovať: %1. Zruš pri nich začiarknutie.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Sada kariet „%1“ je hotová v %2; je začiarknutá a pripravená na inštaláciu.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Naozaj chceš skončiť?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Inštalácia kariet Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Moje sady</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI v hernom priečinku sa nepodarilo prečítať: %1. Nenainštalovala sa žiadna sada; herný priečinok zostal bez zmeny.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Sada kariet je v %1, ale nenainštalovala sa (pozri vyššie).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Sada kariet je v %1 a je nainštalovaná v hernom priečinku %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Sada kariet je v %1. Ak ju chceš nainštalovať, otvor Inštaláciu kariet Pairlo, klikni na „%2“ a potom na „Nainštalovať tieto sady“ (alebo ju nabudúce vytvor s --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Sada kariet je v %1. Ak ju chceš nainštalovať, otvor Inštaláciu kariet Pairlo, prejdi do priečinka %2 a klikni na „Nainštalovať tieto sady“.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo – chyba!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo – informácia</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Sady kariet z fotiek sa nedajú vytvárať: fotomodul %1 chýba alebo sa nedá načítať (%2). Inštalácia sád kariet funguje ako doteraz.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>súbor je poškodený alebo neúplný</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>nepodarilo sa zmeniť veľkosť</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>nepodarilo sa orezať</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>fotka je príliš veľká (%1 × %2 pixelov; čítajú sa fotky do 200 megapixelov)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>nie je to fotka (JPEG, PNG, WebP, BMP, GIF ani HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>je to fotka HEIC/HEIF, ktorú tento systém nevie prečítať (jeho libvips nepodporuje HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>nedá sa prečítať: knižnica obrázkov sa nespustila</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>nedá sa nájsť</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>odkaz, ktorý nikam nevedie</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>nie je to súbor (rúra, zariadenie alebo priečinok)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>súbor je prázdny</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>nedá sa prečítať (prístup zamietnutý)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nedá sa prečítať (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>je príliš veľký na obrázok BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nedá sa prečítať</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Daj sade názov.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Názov nesmie obsahovať bodku: hra skráti názov pri prvej bodke.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Názov nesmie obsahovať úvodzovky ani zalomenie riadka.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Daj sade prefix.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Prefix sa skladá z malých písmen a až z a číslic a začína písmenom.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Prefix by zahrnul aj ruby kariet (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Prefix „%1“ by zmiešal obrázky tejto sady s obrázkami inej kategórie (prefix „%2“).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>V hernom priečinku už sú obrázky, ktorých názvy sa začínajú na „%1“.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>je rovnaká fotka ako %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Priečinok pre sady kariet %1 sa nedá vytvoriť.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>V priečinku sád kariet už je %1: vyber iný názov.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Knižnica obrázkov (libvips) sa nespustila.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>fotka navyše: sada pojme najviac %1</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Vytvoriť sadu kariet z fotiek</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Vybrať &amp;priečinok...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Vybrať &amp;fotky...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Vyber priečinok s fotkami alebo jednotlivé fotky: JPEG, PNG, WebP, BMP, GIF alebo HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Názov sady:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>P&amp;refix obrázkov:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Ťahaním rámika alebo šípkami posunieš výrez karty; koliesko alebo + a - mení veľkosť.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Automatický výrez</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Vynechané:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Vynechané</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>&amp;Vytvoriť sadu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Vyber priečinok s fotkami</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Vyber fotky</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Fotky (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Vybrané fotky: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Čítam fotky...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Čítanie fotiek bolo zrušené.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Nič: z každej fotky bude karta.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Zatiaľ nie sú vybrané žiadne fotky.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Vytváram sadu kariet...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Vytváranie sady bolo zrušené; nič nevzniklo.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Ruším...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>dala by kartu, na ktorej takmer nič nie je (takmer celá by mala jednu farbu, ako tam, kde je obrázok priehľadný)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>chýba obrázok karty</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>knižnica obrázkov sa nespustila</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>obrázok karty sa nepodarilo odovzdať knižnici libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>zápis GIF zlyhal</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Sadu kariet sa nepodarilo zapísať do %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>nepodarilo sa z nej urobiť obrázok GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Názov smie mať najviac %Ln znak.</numerusform>
            <numerusform>Názov smie mať najviac %Ln znaky.</numerusform>
            <numerusform>Názov smie mať najviac %Ln znakov.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Prefix smie mať najviac %Ln znak: viac hra neprečíta.</numerusform>
            <numerusform>Prefix smie mať najviac %Ln znaky: viac hra neprečíta.</numerusform>
            <numerusform>Prefix smie mať najviac %Ln znakov: viac hra neprečíta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln obrázok: stačí na plochu každej veľkosti.</numerusform>
            <numerusform>%Ln obrázky: stačia na plochu každej veľkosti.</numerusform>
            <numerusform>%Ln obrázkov: stačí na plochu každej veľkosti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln obrázok: stačí na malú (20 kariet) a strednú (30 kariet) plochu; veľká potrebuje %1.</numerusform>
            <numerusform>%Ln obrázky: stačia na malú (20 kariet) a strednú (30 kariet) plochu; veľká potrebuje %1.</numerusform>
            <numerusform>%Ln obrázkov: stačí na malú (20 kariet) a strednú (30 kariet) plochu; veľká potrebuje %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln obrázok: stačí len na malú plochu (20 kariet); stredná potrebuje %1 a veľká %2.</numerusform>
            <numerusform>%Ln obrázky: stačia len na malú plochu (20 kariet); stredná potrebuje %1 a veľká %2.</numerusform>
            <numerusform>%Ln obrázkov: stačí len na malú plochu (20 kariet); stredná potrebuje %1 a veľká %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln obrázok: málo na akúkoľvek plochu; malá potrebuje %1 rôznych obrázkov.</numerusform>
            <numerusform>%Ln obrázky: málo na akúkoľvek plochu; malá potrebuje %1 rôznych obrázkov.</numerusform>
            <numerusform>%Ln obrázkov: málo na akúkoľvek plochu; malá potrebuje %1 rôznych obrázkov.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Výsledky hry:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Hráč:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Dvojice:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Hráč 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Dvojice: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nový rekord pre %Ln kartu!</numerusform>
            <numerusform>Nový rekord pre %Ln karty!</numerusform>
            <numerusform>Nový rekord pre %Ln kariet!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Výsledky hry:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Hráč:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Počet kariet:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Úspešnosť:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Hráč: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Počet kariet: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Úspešnosť: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nový rekord pre %Ln kartu!</numerusform>
            <numerusform>Nový rekord pre %Ln karty!</numerusform>
            <numerusform>Nový rekord pre %Ln kariet!</numerusform>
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
        <translation>Znova</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>Hrať &amp;znova</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Ako hrať</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hre</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Náhodne (všetky)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Táto kategória potrebuje pri tejto veľkosti hry aspoň %1 obrázkov, ktorých názvy sa začínajú na „%2*“.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Táto veľkosť hry potrebuje aspoň %1 obrázkov zo všetkých kategórií spolu.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Počítač %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Chyba programu: RequiredCards nie je 0, 1 ani 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Nenašli sa žiadne obrázky rubov kariet (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Súbor bol odložený ako %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Súbor sa nepodarilo odložiť; odstráň %1 z herného priečinka.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Prerušená hra nemôže pokračovať: jej obrázok %1 už v hernom priečinku nie je. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Prerušenú hru sa nepodarilo prečítať. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Čaká prerušená hra. Začať novú a tú starú zahodiť?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Kategória:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Veľkosť:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Malá – 20 kariet</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Stredná – 30 kariet</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Veľká – 42 kariet</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Na čas</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Hráči:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Meno:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Priebežné miešanie:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Začať hru</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Kategória obrázkov</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Veľkosť hry</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Menej času</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Viac času</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Menej hráčov</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Viac hráčov</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Meno hráča %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Pokračovať v hre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategórie</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Spustiť inštaláciu kariet</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Upraviť súbor &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Ako hrať</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Najlepšie hry...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hre</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>Počítačoví &amp;hráči</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Človek</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Počítač: &amp;začiatočník</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Počítač: &amp;dobrý</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Počítač: dokonalá &amp;pamäť</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Hráč %1 je</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Hráč %1: počítač, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>zap.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Časový limit: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Hráči: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Priebežné miešanie: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Naozaj chceš skončiť?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Inštaláciu kariet Pairlo sa nepodarilo spustiť z %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>V priečinku hry chýba PAIRLO.CFG.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Tvoje nastavenia sa nepodarilo uložiť do PAIRLO.CFG (%1). Hra sa aj tak začne; nabudúce uvidíš naposledy uložené nastavenia.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>V priečinku hry chýba PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>V PAIRLO.INI je neplatný riadok CATEGORY. Táto kategória sa preskočí.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>V PAIRLO.INI nie je žiadny platný riadok CATEGORY.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Teraz sa spustí inštalácia kariet Pairlo. Prevedie ťa inštaláciou sád kariet, ktoré patria k Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Jazyk...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Súbor %1 sa nepodarilo prečítať (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Nastavenia sa nepodarilo prečítať z %1: položka „%2“ nemá hodnotu, ktorej hra rozumie. Oprav ju alebo ju odstráň.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Kategória „%1“ v PAIRLO.INI má prázdny prefix, ktorý by zahrnul všetky obrázky hry. Táto kategória sa preskočí.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Jazyk Pairlo:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Jazyk pracovného prostredia</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Jazyk sa nepodarilo uložiť pre ďalšie spustenie: súbor nastavení sa nedá zapísať.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Táto obrazovka je príliš malá na plochu s %Ln kartou, ktorá potrebuje %1 x %2 pixelov.</numerusform>
            <numerusform>Táto obrazovka je príliš malá na plochu s %Ln kartami, ktorá potrebuje %1 x %2 pixelov.</numerusform>
            <numerusform>Táto obrazovka je príliš malá na plochu s %Ln kartami, ktorá potrebuje %1 x %2 pixelov.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Výsledky hry na čas:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Hráč:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Časový limit:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Dvojice:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Úspešnosť:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Výborne!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Hráč: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Časový limit: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Dvojice: %1 z %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Dvojice na ploche: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Úspešnosť: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nový rekord pre %Ln kartu!</numerusform>
            <numerusform>Nový rekord pre %Ln karty!</numerusform>
            <numerusform>Nový rekord pre %Ln kariet!</numerusform>
        </translation>
    </message>
</context>
</TS>
