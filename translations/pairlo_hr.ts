<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo izrađuje projekt Pairlo. Igraj i dijeli besplatno!</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Prema klasičnoj igri pamćenja s parovima slika</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Dodaj svoje poleđine, kategorije i slike! Kako se to radi, piše u uputama (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– VIDI –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>ondje ima još kompleta karata!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorije</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Uredi kategorije u datoteci &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoć</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Kako se igra</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – verzija %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Najbolje igre</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Najbolje igre</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Uspješnost &amp;igrača:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Igrač</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Grafikon uspješnosti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Jedan igrač</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Na vrijeme</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Više igrača</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>S računalom</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Pobjeda protiv: %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Povijest igara nije se mogla pročitati: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>preostalo %1 od %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Još nije završena nijedna igra za jednog igrača.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1 još nema igru s uspješnošću.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Uspješnost igrača %1, od najstarije igre: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln karta</numerusform>
            <numerusform>%Ln karte</numerusform>
            <numerusform>%Ln karata</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: još nema igre</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % u %Ln pokušaju</numerusform>
            <numerusform>%L1 % u %Ln pokušaja</numerusform>
            <numerusform>%L1 % u %Ln pokušaja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln pokušaj</numerusform>
            <numerusform>%Ln pokušaja</numerusform>
            <numerusform>%Ln pokušaja</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>pobjeda za %1 u %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln par</numerusform>
            <numerusform>%Ln para</numerusform>
            <numerusform>%Ln parova</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln pokušaju</numerusform>
            <numerusform>%Ln pokušaja</numerusform>
            <numerusform>%Ln pokušaja</numerusform>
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
            <numerusform>Prikazana je %Ln igra, od najstarije. Prosjek %L1 %, najbolja %L2 %, posljednja %L3 %.</numerusform>
            <numerusform>Prikazane su %Ln igre, od najstarije. Prosjek %L1 %, najbolja %L2 %, posljednja %L3 %.</numerusform>
            <numerusform>Prikazano je %Ln igara, od najstarije. Prosjek %L1 %, najbolja %L2 %, posljednja %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Ova se igra nije mogla dodati najboljim igrama u PAIRLO.HST (%1). Prije spremljene najbolje igre još su ondje.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Igra se nije mogla spremiti u PAIRLO.SAV (%1). Možeš igrati dalje, ali ako se igra prekine, „Nastavi igru“ možda je neće nastaviti ondje gdje je stala.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ploča</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Miješanje</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Cijeli zaslon</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoć</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Kako se igra</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O igri</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pauza – pritisni P za nastavak</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Zvukovi</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Nema dovoljno različitih slika za ovu igru. Odaberi drugu kategoriju ili manju ploču.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>pronađena</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>miješa se</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>NA VRIJEME – Kategorija:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Kategorija:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parovi:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>BRŽE, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Na redu je %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Preostalo: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Parovi: %1</translation>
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
        <translation>okrenuta licem dolje</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Želiš li stvarno izaći?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animacije</translation>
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
            <numerusform>%1: %Ln par</numerusform>
            <numerusform>%1: %Ln para</numerusform>
            <numerusform>%1: %Ln parova</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, sada igra</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Početnik</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Znalac</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Savršeno pamćenje</translation>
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
        <translation>Izrez karte</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Izrez pomiči povlačenjem ili strelicama; kotačić ili + i - mijenjaju veličinu.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Odaberi kartu da vidiš njezinu fotografiju i pomakneš izrez.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>disk je pun</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>tvoja je diskovna kvota potrošena</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>datoteka bi bila prevelika</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk je samo za čitanje</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>pristup odbijen</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>mapa ili datoteka ne postoji</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>dio putanje nije mapa</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to je mapa</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disk je javio ulazno-izlaznu pogrešku</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>naziv je predug</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>otvoreno je previše datoteka</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nije datoteka</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>datoteka je samo za čitanje</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>mapa se ne može stvoriti</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 se ne može kopirati</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1 se ne može povezati</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Tvoja mapa igre %1 nije se mogla pripremiti (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Uređivač teksta nije se mogao pokrenuti za %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 nedostaje u mapi igre (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-hr.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Kako se igra Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>PAŽNJA: Promjene u datoteci INI vrijede tek kad ponovno pokreneš igru ili na kraju ove igre odabereš „Igraj opet“.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>PAIRLO.INI nedostaje u mapi igre i nije se mogao ondje stvoriti (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Pronađeni kompleti karata: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Prikazano je samo prvih %1, ostali su izostavljeni.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Igra skraćuje naziv na prvoj točki, pa su točke uklonjene iz naziva.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Odaberi pogon ili mapu s datotekama .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>U ovoj mapi nema datoteka kompleta karata (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Pronađene su datoteke kompleta karata za Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopiram %1   u   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Brišem stari %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Instalacija karata za Pairlo – pogreška!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Instalacija karata za Pairlo – obavijest</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Pri zamjeni datoteke dogodila se pogreška.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Pri kopiranju datoteke dogodila se pogreška.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 se nije mogao kopirati u mapu igre: %2. Nijedan komplet nije instaliran; slike i PAIRLO.INI u mapi igre ostali su kakvi su bili.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Kopirane slike nisu se mogle zapisati na disk: %1. Nijedan komplet nije instaliran; slike i PAIRLO.INI u mapi igre ostali su kakvi su bili.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 nije mogao doći na svoje mjesto u mapi igre: %2. Slike prije njega su instalirane, ostale nisu, a PAIRLO.INI je ostao kakav je bio.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI nije se mogao ažurirati: %1. Ostao je kakav je bio, pa igra još ne nudi nove kategorije.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI je zapisan u kodnoj stranici sustava Windows (Windows-1252), u kojoj se ne može zapisati naziv kompleta %1. Ništa nije instalirano. Spremi PAIRLO.INI u uređivaču teksta kao UTF-8 ili daj kompletu drugi naziv pa instaliraj ponovno.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Odabrana mapa je mapa igre, pa se datoteke karata neće kopirati. Kategorije se upisuju u datoteku INI.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Kompleti karata su kopirani. Kategorije se upisuju u PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Kategorije su upisane u PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Datoteke su kopirane, a kategorije upisane u PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Instalacija karata za Pairlo – verzija 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Napravi komplet od fotografija...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Desno odaberi pogon i mapu u kojoj su tvoji kompleti karata. Ako imaš CD-ROM, odaberi na njemu mapu Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Ako si igru preuzeo s interneta, preuzmi i standardni paket karata (ili druge komplete) i raspakiraj ga u DRUGU mapu, ne onu u kojoj je igra. Komplete karata naći ćeš ovdje:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Natrag u Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Odabir</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Naziv (klikni za primjer)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Odaberi redak %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>GORE</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>DOLJE</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Primjer (ako postoji)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Primjer slike</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Instaliraj ove komplete</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Pogon</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (nema valjanog prefiksa: ne može se instalirati)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (instalirat će se kao %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Odaberi %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Nisi odabrao nijedan komplet.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Ovi kompleti u svojoj datoteci .PLC nemaju valjan prefiks slika, pa se ne mogu instalirati: %1. Makni im kvačice.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Komplet karata „%1“ napravljen je u %2; označen je i spreman za instalaciju.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo se nije mogao pokrenuti.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Želiš li stvarno izaći?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Instalacija karata za Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Moji kompleti</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI u mapi igre nije se mogao pročitati: %1. Nijedan komplet nije instaliran; mapa igre ostala je kakva je bila.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Komplet karata nalazi se u %1, ali nije instaliran (vidi gore).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Komplet karata nalazi se u %1 i instaliran je u mapu igre %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Komplet karata nalazi se u %1. Da ga instaliraš, otvori Instalaciju karata za Pairlo, klikni „%2“, a zatim „Instaliraj ove komplete“ (ili ga sljedeći put napravi s --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Komplet karata nalazi se u %1. Da ga instaliraš, otvori Instalaciju karata za Pairlo, idi u mapu %2 i klikni „Instaliraj ove komplete“.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo – pogreška!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo – obavijest</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Kompleti karata ne mogu se raditi od fotografija: modul za fotografije %1 nedostaje ili se ne može učitati (%2). Instaliranje kompleta karata radi kao i prije.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>datoteka je oštećena ili nepotpuna</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>nije se mogla promijeniti veličina</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>nije se mogla izrezati</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>fotografija je prevelika (%1 × %2 piksela; čitaju se fotografije do 200 megapiksela)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>to nije fotografija (JPEG, PNG, WebP, BMP, GIF ili HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>to je fotografija HEIC/HEIF koju ovaj sustav ne može čitati (njegov libvips ne podržava HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>ne može se pročitati: biblioteka slika nije se pokrenula</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>ne može se pronaći</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>poveznica koja nikamo ne vodi</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>to nije datoteka (cijev, uređaj ili mapa)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>datoteka je prazna</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>ne može se pročitati (nema dopuštenja)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne može se pročitati (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>prevelika je za sliku BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne može se pročitati</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Daj kompletu naziv.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Naziv ne smije sadržavati točku: igra skraćuje naziv na prvoj točki.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Naziv ne smije sadržavati dvostruke navodnike ni prijelome retka.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Daj kompletu prefiks.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Prefiks se sastoji od malih slova od a do z i znamenki, a počinje slovom.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Taj bi prefiks obuhvatio i poleđine karata (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Prefiks „%1“ pomiješao bi slike ovog kompleta sa slikama druge kategorije (prefiks „%2“).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>U mapi igre već ima slika čiji nazivi počinju s „%1“.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>ista je fotografija kao %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Mapa za komplete karata %1 ne može se stvoriti.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>U mapi kompleta karata već postoji %1: odaberi drugi naziv.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Biblioteka slika (libvips) nije se pokrenula.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>fotografija viška: komplet prima najviše %1</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Napravi komplet karata od fotografija</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Odaberi &amp;mapu...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Odaberi &amp;fotografije...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Odaberi mapu s fotografijama ili nekoliko fotografija: JPEG, PNG, WebP, BMP, GIF ili HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Naziv kompleta:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Prefiks slika:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Povuci okvir ili upotrijebi strelice da pomakneš izrez karte; kotačić ili + i - mijenjaju veličinu.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Automatski izrez</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Preskočeno:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Preskočeno</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>O&amp;dustani</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Napravi &amp;komplet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Odaberi mapu s fotografijama</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Odaberi fotografije</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Fotografije (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Odabrane fotografije: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Čitam fotografije...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Čitanje fotografija je prekinuto.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Ništa: svaka fotografija postaje karta.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Još nisu odabrane fotografije.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Izrađujem komplet karata...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Izrada kompleta je prekinuta; ništa nije napravljeno.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Prekidam...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>dala bi kartu na kojoj gotovo ništa nema (gotovo je cijela jedne boje, kao ondje gdje je slika prozirna)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>nema slike karte</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>biblioteka slika nije se pokrenula</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>slika karte nije se mogla predati biblioteci libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>zapisivanje GIF-a nije uspjelo</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Komplet karata nije se mogao zapisati u %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>nije se mogla pretvoriti u sliku GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Naziv smije imati najviše %Ln znak.</numerusform>
            <numerusform>Naziv smije imati najviše %Ln znaka.</numerusform>
            <numerusform>Naziv smije imati najviše %Ln znakova.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Prefiks smije imati najviše %Ln znak: više igra ne čita.</numerusform>
            <numerusform>Prefiks smije imati najviše %Ln znaka: više igra ne čita.</numerusform>
            <numerusform>Prefiks smije imati najviše %Ln znakova: više igra ne čita.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln slika. Dovoljno za ploču svake veličine.</numerusform>
            <numerusform>%Ln slike. Dovoljno za ploču svake veličine.</numerusform>
            <numerusform>%Ln slika. Dovoljno za ploču svake veličine.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln slika. Dovoljno za malu (20 karata) i srednju (30 karata) ploču; velikoj treba %1.</numerusform>
            <numerusform>%Ln slike. Dovoljno za malu (20 karata) i srednju (30 karata) ploču; velikoj treba %1.</numerusform>
            <numerusform>%Ln slika. Dovoljno za malu (20 karata) i srednju (30 karata) ploču; velikoj treba %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln slika. Dovoljno samo za malu ploču (20 karata); srednjoj treba %1, a velikoj %2.</numerusform>
            <numerusform>%Ln slike. Dovoljno samo za malu ploču (20 karata); srednjoj treba %1, a velikoj %2.</numerusform>
            <numerusform>%Ln slika. Dovoljno samo za malu ploču (20 karata); srednjoj treba %1, a velikoj %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln slika. Premalo za bilo koju ploču; maloj treba %1 različitih slika.</numerusform>
            <numerusform>%Ln slike. Premalo za bilo koju ploču; maloj treba %1 različitih slika.</numerusform>
            <numerusform>%Ln slika. Premalo za bilo koju ploču; maloj treba %1 različitih slika.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Rezultati igre:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Igrač:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parovi:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Igrač 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Parovi: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Novi rekord za %Ln kartu!</numerusform>
            <numerusform>Novi rekord za %Ln karte!</numerusform>
            <numerusform>Novi rekord za %Ln karata!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Rezultati igre:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Igrač:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Broj karata:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Uspješnost:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Igrač: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Broj karata: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Uspješnost: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Novi rekord za %Ln kartu!</numerusform>
            <numerusform>Novi rekord za %Ln karte!</numerusform>
            <numerusform>Novi rekord za %Ln karata!</numerusform>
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
        <translation>Ponovno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Zvukovi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>Igraj &amp;opet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoć</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Kako se igra</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O igri</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Nasumično (sve)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Za ovu kategoriju i ovu veličinu igre treba barem %1 slika čiji nazivi počinju s „%2*“.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Za ovu veličinu igre treba barem %1 slika iz svih kategorija zajedno.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Igrač %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Računalo %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računalo</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Pogreška u programu: RequiredCards nije 0, 1 ni 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Nema slika poleđina karata (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Datoteka je odložena kao %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Datoteka se nije mogla odložiti; ukloni %1 iz mape igre.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Prekinuta igra ne može se nastaviti: njezine slike %1 više nema u mapi igre. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Prekinuta igra nije se mogla pročitati. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Čeka prekinuta igra. Započeti novu i odbaciti staru?</translation>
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
        <translation>Veličina:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Mala – 20 karata</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Srednja – 30 karata</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Velika – 42 karte</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Na vrijeme</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Igrači:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Igrač</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ime:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Miješanje usput:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Započni igru</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Kategorija slika</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Veličina igre</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Manje vremena</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Više vremena</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Manje igrača</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Više igrača</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Ime igrača %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Zvukovi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Nastavi igru</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorije</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Pokreni instalaciju karata</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Uredi datoteku &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoć</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Kako se igra</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Najbolje igre...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O igri</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Računalni igrači</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Čovjek</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Računalo: &amp;početnik</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Računalo: &amp;znalac</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Računalo: &amp;savršeno pamćenje</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Igrač %1 je</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Igrač %1: računalo, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>uklj.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>isklj.</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Vrijeme: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Igrači: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Miješanje usput: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Želiš li stvarno izaći?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Instalacija karata za Pairlo nije se mogla pokrenuti iz %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG nedostaje u mapi igre.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Tvoje postavke nisu se mogle spremiti u PAIRLO.CFG (%1). Igra ipak počinje; sljedeći put vidjet ćeš prije spremljene postavke.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI nedostaje u mapi igre.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>U PAIRLO.INI je neispravan redak CATEGORY. Ta će se kategorija preskočiti.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>U PAIRLO.INI nema nijednog ispravnog retka CATEGORY.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Sada će se pokrenuti instalacija karata za Pairlo. Pomoći će ti da instaliraš komplete karata koji dolaze s Pairlom.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Jezik...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Datoteka %1 nije se mogla pročitati (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Postavke se nisu mogle pročitati iz %1: stavka „%2“ nema vrijednost koju igra razumije. Ispravi je ili je ukloni.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Kategorija „%1“ u PAIRLO.INI ima prazan prefiks, koji bi obuhvatio sve slike igre. Ta će se kategorija preskočiti.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Jezik igre Pairlo:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Jezik radne površine</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Jezik se nije mogao zapamtiti za sljedeće pokretanje: datoteka s postavkama ne može se zapisati.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Ovaj je zaslon premalen za ploču od %Ln karte, koja treba %1 x %2 piksela.</numerusform>
            <numerusform>Ovaj je zaslon premalen za ploču od %Ln karte, koja treba %1 x %2 piksela.</numerusform>
            <numerusform>Ovaj je zaslon premalen za ploču od %Ln karata, koja treba %1 x %2 piksela.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Rezultati igre na vrijeme:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Igrač:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Vrijeme:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parovi:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>od</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Uspješnost:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Bravo!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Igrač: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Vrijeme: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Parovi: %1 od %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Parovi na ploči: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Uspješnost: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Novi rekord za %Ln kartu!</numerusform>
            <numerusform>Novi rekord za %Ln karte!</numerusform>
            <numerusform>Novi rekord za %Ln karata!</numerusform>
        </translation>
    </message>
</context>
</TS>
