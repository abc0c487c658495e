<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo vytváří projekt Pairlo. Hraj a sdílej zdarma!</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Podle klasického pexesa</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Přidej vlastní ruby karet, kategorie a obrázky! Jak na to, najdeš v návodu (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– VIZ –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>kde je víc sad karet!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+Z</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Upravit kategorie v souboru &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak hrát</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – verze %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Nejlepší hry</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Nejlepší hry</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Úspěšnost &amp;hráče:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Graf úspěšnosti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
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
        <translation>Více hráčů</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>S počítačem</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Výhra nad soupeřem: %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Historii her se nepodařilo přečíst: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>zbylo %1 z %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Zatím není dohraná žádná hra jednoho hráče.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1 zatím nemá žádnou hru s úspěšností.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Úspěšnost hráče %1, od nejstarší hry: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln karta</numerusform>
            <numerusform>%Ln karty</numerusform>
            <numerusform>%Ln karet</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: zatím žádná hra</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % za %Ln pokus</numerusform>
            <numerusform>%L1 % za %Ln pokusy</numerusform>
            <numerusform>%L1 % za %Ln pokusů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln pokus</numerusform>
            <numerusform>%Ln pokusy</numerusform>
            <numerusform>%Ln pokusů</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>výhra o %1 za %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln dvojici</numerusform>
            <numerusform>%Ln dvojice</numerusform>
            <numerusform>%Ln dvojic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln pokus</numerusform>
            <numerusform>%Ln pokusy</numerusform>
            <numerusform>%Ln pokusů</numerusform>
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
            <numerusform>Zobrazena %Ln hra, od nejstarší. Průměr %L1 %, nejlepší %L2 %, poslední %L3 %.</numerusform>
            <numerusform>Zobrazeny %Ln hry, od nejstarší. Průměr %L1 %, nejlepší %L2 %, poslední %L3 %.</numerusform>
            <numerusform>Zobrazeno %Ln her, od nejstarší. Průměr %L1 %, nejlepší %L2 %, poslední %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Tuto hru se nepodařilo přidat k nejlepším hrám v PAIRLO.HST (%1). Dříve uložené nejlepší hry tam stále jsou.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Hru se nepodařilo uložit do PAIRLO.SAV (%1). Můžeš hrát dál, ale kdyby se hra přerušila, „Pokračovat ve hře“ ji možná nenaváže tam, kde skončila.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Míchání</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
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
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak hrát</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hře</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pauza – stiskni P a hraj dál</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Na tuto hru není dost různých obrázků. Vyber jinou kategorii nebo menší plochu.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>nalezená</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>míchá se</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>NA ČAS – Kategorie:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Kategorie:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Dvojice:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>RYCHLE, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Hraje %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Zbývá: %1</translation>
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
        <translation>rubem nahoru</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Opravdu chceš skončit?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animace</translation>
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
            <numerusform>%1: %Ln dvojice</numerusform>
            <numerusform>%1: %Ln dvojice</numerusform>
            <numerusform>%1: %Ln dvojic</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, teď hraje</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Začátečník</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Dokonalá paměť</translation>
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
        <translation>Výřez karty</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Výřez posuneš tažením nebo šipkami; kolečko nebo + a - mění velikost.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Vyber kartu, uvidíš její fotku a můžeš posunout výřez.</translation>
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
        <translation>tvoje disková kvóta je vyčerpaná</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>soubor by byl příliš velký</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk je jen pro čtení</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>přístup odepřen</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>složka nebo soubor neexistuje</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>část cesty není složka</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disk nahlásil chybu vstupu/výstupu</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>název je příliš dlouhý</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>je otevřeno příliš mnoho souborů</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>není to soubor</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>soubor je jen pro čtení</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>složku nelze vytvořit</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 nelze zkopírovat</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1 nelze propojit</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Tvou herní složku %1 se nepodařilo připravit (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Textový editor se pro %1 nepodařilo spustit.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>V herní složce chybí %1 (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-cs.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Jak hrát Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>POZOR: Změny v souboru INI začnou platit, až hru znovu spustíš nebo na konci této hry zvolíš „Hrát znovu“.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>V herní složce chybí PAIRLO.INI a nepodařilo se ho tam vytvořit (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Nalezené sady karet: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Zobrazeno je jen prvních %1, ostatní byly vynechány.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Hra zkrátí název u první tečky, proto byly tečky z názvů odstraněny.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Vyber jednotku nebo složku se soubory .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>V této složce nejsou žádné soubory sad karet (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Nalezeny soubory sad karet Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopíruji %1   do   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Mažu starý soubor %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Instalace karet Pairlo – chyba!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Instalace karet Pairlo – informace</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Soubor se nepodařilo nahradit.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Soubor se nepodařilo zkopírovat.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 se nepodařilo zkopírovat do herní složky: %2. Žádná sada nebyla nainstalována; obrázky a PAIRLO.INI v herní složce zůstaly beze změny.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Zkopírované obrázky se nepodařilo zapsat na disk: %1. Žádná sada nebyla nainstalována; obrázky a PAIRLO.INI v herní složce zůstaly beze změny.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 se nepodařilo umístit do herní složky: %2. Obrázky před ním se nainstalovaly, ostatní ne, a PAIRLO.INI zůstal beze změny.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI se nepodařilo aktualizovat: %1. Zůstal beze změny, takže hra nové kategorie zatím nenabízí.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI je uložen v kódové stránce Windows (Windows-1252), která neumí zapsat název sady %1. Nic nebylo nainstalováno. Ulož PAIRLO.INI v textovém editoru jako UTF-8, nebo dej sadě jiný název, a instaluj znovu.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Vybraná složka je složka hry, proto se žádné soubory karet nekopírují. Kategorie se zapisují do souboru INI.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Sady karet jsou zkopírované. Kategorie se zapisují do PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Kategorie jsou zapsané v PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Soubory jsou zkopírované a kategorie zapsané v PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Instalace karet Pairlo – verze 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Vytvořit sadu z fotek...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Vpravo vyber jednotku a složku, kde máš sady karet. Pokud máš CD-ROM, vyber na něm složku Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Pokud máš hru z internetu, stáhni si i standardní balíček karet (nebo jiné sady) a rozbal je do JINÉ složky, než kde je hra nainstalovaná. Sady karet najdeš tady:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Zpět do Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Název (klikni pro ukázku)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Vybrat řádek %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>VÝŠ</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>NÍŽ</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Ukázka (pokud je)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Ukázkový obrázek</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Nainstalovat tyto sady</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (bez použitelného prefixu: nelze nainstalovat)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (nainstaluje se jako %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Vybrat %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Nevybral jsi žádnou sadu.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Tyto sady nemají v souboru .PLC použitelný prefix obrázků, proto je nelze nainstalovat: %1. Zruš u nich zaškrtnutí.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Sada karet „%1“ je hotová v %2; je zaškrtnutá a připravená k instalaci.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Opravdu chceš skončit?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Instalace karet Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Moje sady karet</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI v herní složce se nepodařilo přečíst: %1. Žádná sada nebyla nainstalována; herní složka zůstala beze změny.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Sada karet je v %1, ale nebyla nainstalována (viz výše).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Sada karet je v %1 a je nainstalovaná v herní složce %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Sada karet je v %1. Nainstaluješ ji tak, že otevřeš Instalaci karet Pairlo, klikneš na „%2“ a pak na „Nainstalovat tyto sady“ (nebo ji příště vytvoř s --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Sada karet je v %1. Nainstaluješ ji tak, že otevřeš Instalaci karet Pairlo, přejdeš do složky %2 a klikneš na „Nainstalovat tyto sady“.</translation>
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
        <translation>Pairlo – informace</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Sady karet z fotek nelze vytvářet: fotomodul %1 chybí nebo ho nelze načíst (%2). Instalace sad karet funguje jako dřív.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>soubor je poškozený nebo neúplný</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>nepodařilo se změnit velikost</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>nepodařilo se oříznout</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>fotka je příliš velká (%1 × %2 pixelů; čtou se fotky do 200 megapixelů)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>není to fotka (JPEG, PNG, WebP, BMP, GIF ani HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>je to fotka HEIC/HEIF, kterou tento systém neumí přečíst (jeho libvips nepodporuje HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>nelze přečíst: knihovna obrázků se nespustila</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>nelze najít</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>odkaz, který nikam nevede</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>není to soubor (roura, zařízení nebo složka)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>nelze přečíst (přístup odepřen)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nelze přečíst (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>je příliš velký na obrázek BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nelze přečíst</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Dej sadě název.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Název nesmí obsahovat tečku: hra zkrátí název u první tečky.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Název nesmí obsahovat uvozovky ani zalomení řádku.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Dej sadě prefix.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Prefix se skládá z malých písmen a až z a číslic a začíná písmenem.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Prefix by zahrnul i ruby karet (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Prefix „%1“ by smíchal obrázky této sady s obrázky jiné kategorie (prefix „%2“).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>V herní složce už jsou obrázky, jejichž názvy začínají na „%1“.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>je stejná fotka jako %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Složku pro sady karet %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>Ve složce sad karet už je %1: vyber jiný název.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Knihovna obrázků (libvips) se nespustila.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>fotka navíc: sada pojme nejvýš %1</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Vytvořit sadu karet z fotek</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Vybrat &amp;složku...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Vybrat &amp;fotky...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Vyber složku s fotkami, nebo jednotlivé fotky: JPEG, PNG, WebP, BMP, GIF nebo HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Název sady:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Prefix obrázků:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Tažením rámečku nebo šipkami posuneš výřez karty; kolečko nebo + a - mění velikost.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Automatický výřez</translation>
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
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>&amp;Vytvořit sadu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Vyber složku s fotkami</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Vyber fotky</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Fotky (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Vybrané fotky: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Čtu fotky...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Čtení fotek bylo zrušeno.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Nic: z každé fotky bude karta.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Zatím nejsou vybrané žádné fotky.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Vytvářím sadu karet...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Vytváření sady bylo zrušeno; nic nevzniklo.</translation>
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
        <translation>dala by kartu, na které skoro nic není (skoro celá je jedné barvy, jako tam, kde je obrázek průhledný)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>chybí obrázek karty</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>knihovna obrázků se nespustila</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>obrázek karty se nepodařilo předat knihovně libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>zápis GIF selhal</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Sadu karet se nepodařilo zapsat do %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>nepodařilo se převést na obrázek GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Název smí mít nejvýš %Ln znak.</numerusform>
            <numerusform>Název smí mít nejvýš %Ln znaky.</numerusform>
            <numerusform>Název smí mít nejvýš %Ln znaků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Prefix smí mít nejvýš %Ln znak: víc hra nepřečte.</numerusform>
            <numerusform>Prefix smí mít nejvýš %Ln znaky: víc hra nepřečte.</numerusform>
            <numerusform>Prefix smí mít nejvýš %Ln znaků: víc hra nepřečte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln obrázek: stačí na plochu každé velikosti.</numerusform>
            <numerusform>%Ln obrázky: stačí na plochu každé velikosti.</numerusform>
            <numerusform>%Ln obrázků: stačí na plochu každé velikosti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln obrázek: stačí na malou (20 karet) a střední (30 karet) plochu; velká potřebuje %1.</numerusform>
            <numerusform>%Ln obrázky: stačí na malou (20 karet) a střední (30 karet) plochu; velká potřebuje %1.</numerusform>
            <numerusform>%Ln obrázků: stačí na malou (20 karet) a střední (30 karet) plochu; velká potřebuje %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln obrázek: stačí jen na malou plochu (20 karet); střední potřebuje %1 a velká %2.</numerusform>
            <numerusform>%Ln obrázky: stačí jen na malou plochu (20 karet); střední potřebuje %1 a velká %2.</numerusform>
            <numerusform>%Ln obrázků: stačí jen na malou plochu (20 karet); střední potřebuje %1 a velká %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln obrázek: málo na jakoukoli plochu; malá potřebuje %1 různých obrázků.</numerusform>
            <numerusform>%Ln obrázky: málo na jakoukoli plochu; malá potřebuje %1 různých obrázků.</numerusform>
            <numerusform>%Ln obrázků: málo na jakoukoli plochu; malá potřebuje %1 různých obrázků.</numerusform>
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
            <numerusform>Nový rekord pro %Ln kartu!</numerusform>
            <numerusform>Nový rekord pro %Ln karty!</numerusform>
            <numerusform>Nový rekord pro %Ln karet!</numerusform>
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
        <translation>Počet karet:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Úspěšnost:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Hráč: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Počet karet: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Úspěšnost: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nový rekord pro %Ln kartu!</numerusform>
            <numerusform>Nový rekord pro %Ln karty!</numerusform>
            <numerusform>Nový rekord pro %Ln karet!</numerusform>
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
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>Hrát &amp;znovu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak hrát</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hře</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Náhodně (všechny)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Tato kategorie potřebuje pro tuto velikost hry aspoň %1 obrázků, jejichž názvy začínají na „%2*“.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Tato velikost hry potřebuje aspoň %1 obrázků ze všech kategorií dohromady.</translation>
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
        <translation>Chyba programu: RequiredCards není 0, 1 ani 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Nenalezeny žádné obrázky rubů karet (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Soubor byl odložen jako %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Soubor se nepodařilo odložit; odstraň %1 z herní složky.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Přerušená hra nemůže pokračovat: její obrázek %1 už v herní složce není. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Přerušenou hru se nepodařilo přečíst. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Čeká přerušená hra. Začít novou a tu starou zahodit?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Malá – 20 karet</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Střední – 30 karet</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Velká – 42 karet</translation>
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
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Průběžné míchání:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Začít hru</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Kategorie obrázků</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Velikost hry</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Méně času</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Více času</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Méně hráčů</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Více hráčů</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Jméno hráče %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Pokračovat ve hře</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Spustit instalaci karet</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Upravit soubor &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak hrát</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Nejlepší hry...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hře</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>Počítačoví &amp;hráči</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Člověk</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Počítač: &amp;začátečník</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Počítač: &amp;dobrý</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Počítač: dokonalá &amp;paměť</translation>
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
        <translation>Průběžné míchání: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Opravdu chceš skončit?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Instalaci karet Pairlo se nepodařilo spustit z %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>Ve složce hry chybí PAIRLO.CFG.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Tvoje nastavení se nepodařilo uložit do PAIRLO.CFG (%1). Hra přesto začne; příště uvidíš naposledy uložené nastavení.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>Ve složce hry chybí PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>V PAIRLO.INI je neplatný řádek CATEGORY. Tato kategorie se přeskočí.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>V PAIRLO.INI není žádný platný řádek CATEGORY.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Teď se spustí instalace karet Pairlo. Provede tě instalací sad karet, které k Pairlo patří.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Ja&amp;zyk...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Soubor %1 se nepodařilo přečíst (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Nastavení se nepodařilo přečíst z %1: položka „%2“ nemá hodnotu, které hra rozumí. Oprav ji, nebo ji odstraň.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Kategorie „%1“ v PAIRLO.INI má prázdný prefix, který by zahrnul všechny obrázky hry. Tato kategorie se přeskočí.</translation>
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
        <translation>Jazyk pracovního prostředí</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Jazyk se nepodařilo uložit pro příští spuštění: soubor nastavení nelze zapsat.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Tato obrazovka je příliš malá pro plochu s %Ln kartou, která potřebuje %1 x %2 pixelů.</numerusform>
            <numerusform>Tato obrazovka je příliš malá pro plochu s %Ln kartami, která potřebuje %1 x %2 pixelů.</numerusform>
            <numerusform>Tato obrazovka je příliš malá pro plochu s %Ln kartami, která potřebuje %1 x %2 pixelů.</numerusform>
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
        <translation>Úspěšnost:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Výborně!</translation>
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
        <translation>Dvojice na ploše: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Úspěšnost: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nový rekord pro %Ln kartu!</numerusform>
            <numerusform>Nový rekord pro %Ln karty!</numerusform>
            <numerusform>Nový rekord pro %Ln karet!</numerusform>
        </translation>
    </message>
</context>
</TS>
