<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>A Pairlót a Pairlo projekt készíti. Ingyen játszhatod és továbbadhatod.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>A klasszikus memóriajáték alapján</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Készíts saját hátlapokat, kategóriákat és képeket! Hogy hogyan, azt az útmutatóban (F1) találod.</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– LÁSD –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>még több kártyacsomagért!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategóriák</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Kategóriák szerkesztése az &amp;INI-fájlban</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Játékszabály</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – %1-s verzió</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Legjobb játékok</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Legjobb játékok</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>&amp;Játékos találati aránya:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Játékos</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>A találati arány grafikonja</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Egy játékos</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Időre</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Több játékos</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>A gép ellen</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Győzelem – ellenfél: %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>A játékok előzményei nem olvashatók: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 maradt / %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Még nincs befejezett egyjátékos játék.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Még nincs találati arány ehhez a játékoshoz: %1.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>%1 találati arányai, a legrégebbi játék elöl: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln kártya</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: még nincs játék</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1%, %Ln próbálkozás</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln próbálkozás</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>%1 előnnyel, %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln pár</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln próbálkozással</numerusform>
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
        <translation>%L1%</translation>
    </message>
    <message numerus="yes">
        <source>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</source>
        <translation>
            <numerusform>Megjelenített játékok: %Ln, a legrégebbi elöl. Átlag %L1%, legjobb %L2%, legutóbbi %L3%.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Ezt a játékot nem sikerült felvenni a legjobb játékok közé a PAIRLO.HST fájlban (%1). A korábban mentett legjobb játékok megvannak.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>A játékot nem sikerült menteni a PAIRLO.SAV fájlba (%1). Játszhatsz tovább, de ha a játék megszakad, a „Játék folytatása” talán nem onnan folytatja, ahol abbahagytad.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Keverés</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Szünet</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Teljes képernyő</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Játékszabály</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Szünet – a folytatáshoz nyomd meg a P-t</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Hangok</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Nincs elég különböző kép ehhez a játékhoz. Válassz másik kategóriát vagy kisebb méretet.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>megtalálva</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>keverés alatt</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>IDŐRE – Kategória:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Kategória:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Párok:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>SIESS, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Te jössz, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Hátralévő idő: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Párok: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>%1. kártya</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>lefordítva</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Biztosan ki akarsz lépni?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animációk</translation>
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
            <numerusform>%1: %Ln pár</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, most következik</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Kezdő</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Tökéletes memória</translation>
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
        <translation>A kártya kivágása</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Húzással vagy a nyílbillentyűkkel mozgathatod a kivágást; a görgő vagy a + és - nagyít.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Válassz egy kártyát, hogy lásd a fotóját, és mozgasd a kivágását.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>a lemez megtelt</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>elfogyott a lemezkvótád</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>a fájl túl nagy lenne</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>a lemez csak olvasható</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>a mappa vagy a fájl nem létezik</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>az útvonal egy része nem mappa</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>ez egy mappa</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>a lemez be- vagy kimeneti hibát jelzett</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>a név túl hosszú</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>túl sok fájl van megnyitva</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ez nem fájl</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>a fájl csak olvasható</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>a mappa nem hozható létre</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>nem másolható: %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>nem hozható létre hivatkozás: %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>A játékmappád (%1) nem állítható be (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>A szövegszerkesztő nem indítható el ehhez: %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>A játékmappából hiányzik: %1 (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-hu.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>A Pairlo játékszabálya</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>FIGYELEM: Az INI-fájl változásai csak akkor lépnek életbe, ha újraindítod a programot, vagy a játék végén a „Még egyszer” gombot választod.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>A PAIRLO.INI hiányzik a játékmappából, és nem sikerült létrehozni (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Talált kártyacsomagok: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Csak az első %1 látszik a listában, a többi kimaradt.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  A játék az első pontnál levágja a nevet, ezért a pontok kikerülnek a nevekből.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Lépj egy olyan meghajtóra vagy mappába, ahol .PLC-fájlok vannak.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Ebben a mappában nincs kártyacsomag-fájl (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Pairlo kártyacsomag-fájlok (.PLC) találhatók itt.</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Másolás: %1   ide:   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>A régi fájl törlése: %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Hiba a Pairlo kártyák telepítésekor!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Pairlo kártyatelepítő – tájékoztatás</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Hiba történt egy fájl cseréjekor.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Hiba történt egy fájl másolásakor.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Nem sikerült a játékmappába másolni: %1 (%2). Egy kártyacsomag sem települt; a játékmappa képei és a PAIRLO.INI változatlanok.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>A másolt képeket nem sikerült a lemezre írni: %1. Egy kártyacsomag sem települt; a játékmappa képei és a PAIRLO.INI változatlanok.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>Nem sikerült a helyére tenni a játékmappában: %1 (%2). Az előtte lévő képek települtek, a többiek nem, a PAIRLO.INI pedig változatlan.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>A PAIRLO.INI nem frissíthető: %1. Változatlan maradt, ezért a játék még nem kínálja fel az új kategóriákat.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>A PAIRLO.INI a Windows kódlapjával (Windows-1252) készült, amely nem tudja tárolni ezt a kártyacsomagnevet: %1. Semmi sem települt. Mentsd el a PAIRLO.INI-t UTF-8 kódolással egy szövegszerkesztőben, vagy adj más nevet a kártyacsomagnak, és telepítsd újra.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>A forrásmappa ugyanaz, mint a játékmappa, ezért nem másolódnak kártyafájlok. Az INI-fájl frissül a kategóriákkal.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>A kártyacsomagok átmásolva. A PAIRLO.INI frissül a kategóriákkal.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>A PAIRLO.INI frissült a kategóriákkal.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>A fájlok átmásolva, a PAIRLO.INI frissült a kategóriákkal.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo kártyatelepítő – 1.00-s verzió</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>Kártyacsomag készítése &amp;fotókból...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Lépj a meghajtó- és mappalistában oda, ahol a kártyacsomagjaid vannak. Ha megvetted a CD-t, lépj a CD-n a Pairlo Install/Cardsets mappába.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Ha az internetről töltötted le, a szokásos kártyacsomagot (vagy más kártyacsomagokat) is le kellett töltened, és egy MÁSIK mappába kibontanod, mint ahová a játék telepítve van. Kártyacsomagokat itt találsz:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Vissza a Pairlóhoz</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Jelölés</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Név (kattints a mintáért)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>%1. sor kijelölése</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>FEL</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>LE</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Minta (ha van)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Mintakép</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Ezek telepítése</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (nincs használható előtag: nem telepíthető)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (ezen a néven települ: %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 kijelölése</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Nem jelöltél ki kártyacsomagot.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Ezeknek a kártyacsomagoknak a .PLC-fájljában nincs használható képelőtag, ezért nem telepíthetők: %1. Vedd ki mellőlük a pipát.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>A(z) „%1” kártyacsomag elkészült itt: %2. Ki van jelölve, telepíthető.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>A Pairlo nem indítható el.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Biztosan ki akarsz lépni?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo kártyatelepítő</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Saját kártyacsomagok</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>A játékmappa PAIRLO.INI fájlja nem olvasható: %1. Egy kártyacsomag sem települt; a játékmappa változatlan.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>A kártyacsomag itt van: %1, de nem települt (lásd fent).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>A kártyacsomag itt van: %1, és települt a játékmappába (%2).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>A kártyacsomag itt van: %1. A telepítéséhez nyisd meg a Pairlo kártyatelepítőt, kattints a „%2”, majd az „Ezek telepítése” gombra (vagy legközelebb készítsd a --install kapcsolóval).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>A kártyacsomag itt van: %1. A telepítéséhez nyisd meg a Pairlo kártyatelepítőt, lépj be a mappába (%2), és kattints az „Ezek telepítése” gombra.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo – hiba!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo – tájékoztatás</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Fotókból nem készíthető kártyacsomag: a fotómodul (%1) hiányzik, vagy nem tölthető be (%2). A kártyacsomagok telepítése ugyanúgy működik.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>sérült vagy hiányos</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>nem méretezhető át</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>nem vágható ki</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>túl nagy (%1 × %2 képpont; legfeljebb 200 megapixeles fotók olvashatók)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>nem fotó (JPEG, PNG, WebP, BMP, GIF vagy HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>HEIC/HEIF fotó, amelyet ez a rendszer nem tud olvasni (a libvips-e nem támogatja a HEIF-et)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>nem olvasható: a képkönyvtár nem indult el</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>nem található</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>sehová sem mutató hivatkozás</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>nem fájl (hanem cső, eszköz vagy mappa)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>nem olvasható (nincs jogosultság)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nem olvasható (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>túl nagy egy BMP-képhez</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nem olvasható</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Adj nevet a kártyacsomagnak.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>A névben nem lehet pont: a játék az elsőnél levágja a nevet.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>A névben nem lehet idézőjel vagy sortörés.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Adj előtagot a kártyacsomagnak.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Az előtag az a–z kisbetűkből és számjegyekből áll, és betűvel kezdődik.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Az előtag a kártyák hátlapjait is magába foglalná (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>A(z) „%1” előtag összekeverné ennek a csomagnak a képeit egy másik kategória képeivel (előtag: „%2”).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>A játékmappában már vannak képek, amelyek neve így kezdődik: „%1”.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>ugyanaz a fotó, mint ez: %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>A kártyacsomagok mappája (%1) nem hozható létre.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>A kártyacsomagok mappájában már van ilyen: %1. Válassz másik nevet.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>A képkönyvtár (libvips) nem indult el.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>eggyel több fotó, mint amennyi egy kártyacsomagba fér (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Kártyacsomag készítése fotókból</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>&amp;Mappa választása...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>&amp;Fotók választása...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Válassz egy fotókat tartalmazó mappát vagy néhány fotót: JPEG, PNG, WebP, BMP, GIF vagy HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>Csomag &amp;neve:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>Képek &amp;előtagja:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kártyák</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>A keret húzásával vagy a nyílbillentyűkkel mozgathatod a kártya kivágását; a görgő vagy a + és - nagyít.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Automatikus kivágás</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Kihagyva:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Kihagyva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Még&amp;se</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Kártyacsomag &amp;készítése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Válassz egy mappát fotókkal</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Válassz fotókat</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Fotók (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Kiválasztott fotók: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>A fotók beolvasása...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>A fotók beolvasása megszakítva.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Semmi: minden fotóból kártya lesz.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Még nincs kiválasztott fotó.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>A kártyacsomag készül...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>A kártyacsomag készítése megszakítva; semmi sem készült el.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Megszakítás...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>szinte üres kártya lenne belőle (majdnem teljesen egyszínű, mint ahol a kép átlátszó)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>nincs kártyakép</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>a képkönyvtár nem indult el</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>a kártyaképet nem sikerült átadni a libvips könyvtárnak</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>a GIF-kép írása nem sikerült</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>A kártyacsomagot nem sikerült ide menteni: %1 (%2).</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>nem készíthető belőle GIF-kép: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>A név legfeljebb %Ln karakter lehet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Az előtag legfeljebb %Ln karakter lehet: a játék ennél többet nem olvas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln kép: minden táblamérethez elég.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln kép: elég a kis (20 kártya) és a közepes (30 kártya) táblához; a nagyhoz %1 kell.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln kép: csak a kis táblához (20 kártya) elég; a közepeshez %1, a nagyhoz %2 kell.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln kép: egyik táblához sem elég; a kicsihez %1 különböző kép kell.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>A játék eredménye:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Játékos:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Párok:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>1. játékos</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Párok: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Új csúcs %Ln kártyával!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>A játék eredménye:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Játékos:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Kártyák:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Arány:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Játékos: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Kártyák száma: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Találati arány: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Új csúcs %Ln kártyával!</numerusform>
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
        <translation>Még egyszer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Hangok</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Még egyszer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Játékszabály</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Vegyes (összes)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Ehhez a kategóriához ekkora játékban legalább %1 olyan kép kell, amelynek a neve így kezdődik: „%2*”.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Ekkora játékhoz legalább %1 kép kell [az összes kategóriából együtt].</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>%1. játékos</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>%1. gép</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Gép</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Programhiba. A RequiredCards nem 0, 1 vagy 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Nincsenek képek a kártyák hátlapjához (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Félretettük ezen a néven: %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Nem sikerült félretenni; vedd ki a játékmappából: %1.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>A megszakított játék nem folytatható: a képe (%1) már nincs a játékmappában. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>A megszakított játék nem olvasható. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Egy megszakított játék vár. Kezdesz új játékot, és elveted a régit?</translation>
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
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Kicsi – 20 kártya</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Közepes – 30 kártya</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Nagy – 42 kártya</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Időre</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Játékosok:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Játékos</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Közbeni keverés:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Kezdjük!</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Képkategória</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>A játék mérete</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Kevesebb idő</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Több idő</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Kevesebb játékos</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Több játékos</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>%1. játékos neve</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Hangok</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Játék folytatása</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategóriák</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>Kártyacsomagok &amp;telepítése</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Az &amp;INI-fájl közvetlen szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Játékszabály</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Legjobb játékok...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Gépi játékosok</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Ember</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Gép: &amp;kezdő</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Gép: &amp;jó</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Gép: &amp;tökéletes memória</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Ki legyen a %1. játékos?</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>%1. játékos: a gép, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>be</translation>
    </message>
    <message>
        <source>off</source>
        <translation>ki</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Időkorlát: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Játékosok: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Közbeni keverés: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Biztosan ki akarsz lépni?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>A Pairlo kártyatelepítője nem indítható el innen: %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>A PAIRLO.CFG nem található az aktuális mappában.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>A beállításaidat nem sikerült menteni a PAIRLO.CFG fájlba (%1). A játék így is elindul; legközelebb a korábban mentett beállításokat látod.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>A PAIRLO.INI nem található az aktuális mappában.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>Érvénytelen CATEGORY sor a PAIRLO.INI fájlban. Ez a kategória kimarad.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>A PAIRLO.INI fájlban nincs érvényes CATEGORY sor.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Elindul a Pairlo kártyatelepítője. Segít telepíteni a Pairlóhoz mellékelt kártyacsomagokat.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>N&amp;yelv...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Nem olvasható a fájl: %1 (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>A beállításaid nem olvashatók be innen: %1. Ennek az elemnek nincs a játék számára használható értéke: „%2”. Javítsd ki vagy töröld.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>A PAIRLO.INI „%1” kategóriájának üres az előtagja, így a játék összes képét magába foglalná. Ez a kategória kimarad.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>A Pairlo nyelve:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Az asztali környezet nyelve</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>A nyelvet nem sikerült megjegyezni a következő indításra: a beállításfájl nem írható.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Ez a képernyő túl kicsi a %Ln kártyás táblához, amelynek %1 x %2 képpont kell.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Az időre játszott játék eredménye:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Játékos:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Időkorlát:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Párok:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Arány:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulálunk!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Játékos: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Időkorlát: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Párok: %1 / %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Párok a táblán: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Találati arány: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Új csúcs %Ln kártyával!</numerusform>
        </translation>
    </message>
</context>
</TS>
