<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo er lavet af Pairlo-projektet. Gratis at spille og dele.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Bygger på det klassiske vendespil med billedpar</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Lav dine egne bagsider, kategorier og billeder! Se hvordan i vejledningen (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– SE –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>for flere kortsæt!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorier</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Rediger kategorierne i &amp;INI-filen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Sådan spiller du</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – version %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Bedste spil</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Bedste spil</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Træfprocent for &amp;spiller:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spiller</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Diagram over træfprocenten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Én spiller</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Mod uret</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Flere spillere</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Med computeren</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Vundet mod %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Historikken over spil kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 tilbage af %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Der er endnu ikke spillet et spil med én spiller færdigt.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1 har endnu ikke et spil med træfprocent.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Træfprocenter for %1, det ældste spil først: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln kort</numerusform>
            <numerusform>%Ln kort</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: intet spil endnu</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % på %Ln forsøg</numerusform>
            <numerusform>%L1 % på %Ln forsøg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln forsøg</numerusform>
            <numerusform>%Ln forsøg</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>vundet med %1 på %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln par</numerusform>
            <numerusform>%Ln par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln forsøg</numerusform>
            <numerusform>%Ln forsøg</numerusform>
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
            <numerusform>Vist spil: %Ln. Gennemsnit %L1 %, bedste %L2 %, seneste %L3 %.</numerusform>
            <numerusform>Viste spil: %Ln, det ældste først. Gennemsnit %L1 %, bedste %L2 %, seneste %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Dette spil kunne ikke føjes til de bedste spil i PAIRLO.HST (%1). De bedste spil, der var gemt før, er der stadig.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Spillet kunne ikke gemmes i PAIRLO.SAV (%1). Du kan spille videre, men hvis spillet bliver afbrudt, kan »Fortsæt spil« måske ikke tage det op, hvor det slap.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bræt</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Blander</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Fuld skærm</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Sådan spiller du</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Pairlo</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pause – tryk P for at fortsætte</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lyde</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Der er ikke nok forskellige billeder til dette spil. Vælg en anden kategori eller et mindre spil.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>fundet</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>bliver blandet</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>MOD URET – Kategori:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Kategori:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>SKYND DIG, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Din tur, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tid tilbage: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Par: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Kort %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>med bagsiden op</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vil du virkelig afslutte?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>A&amp;nimationer</translation>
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
            <numerusform>%1: %Ln par</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, spiller nu</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Begynder</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Perfekt hukommelse</translation>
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
        <translation>Kortets udsnit</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Træk eller brug piletasterne for at flytte udsnittet; musehjulet eller + og - zoomer.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Vælg et kort for at se dets foto og flytte udsnittet.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>disken er fuld</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>din diskkvote er brugt op</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>filen ville blive for stor</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disken er skrivebeskyttet</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>adgang nægtet</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>mappen eller filen findes ikke</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>en del af stien er ikke en mappe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det er en mappe</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disken meldte en ind/ud-fejl</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>navnet er for langt</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>for mange filer er åbne</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>det er ikke en fil</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>filen er skrivebeskyttet</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>mappen kan ikke oprettes</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 kan ikke kopieres</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1 kan ikke linkes</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Din spilmappe %1 kunne ikke gøres klar (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Teksteditoren kunne ikke startes til %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 mangler i spilmappen (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-da.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Sådan spiller du Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>BEMÆRK: Ændringer i INI-filen gælder først, når du starter programmet igen eller vælger »Spil igen« i slutningen af dette spil.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>PAIRLO.INI mangler i spilmappen og kunne ikke oprettes der (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Fandt %1 kortsæt.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Kun de første %1 vises; resten er udeladt.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Spillet afslutter et navn ved dets første punktum, så punktummer fjernes fra navne.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Gå til et drev eller en mappe med .PLC-filer.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Der er ingen kortsætfiler (.PLC) i denne mappe.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Fandt Pairlo-kortsætfiler (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopierer %1   til   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Sletter den gamle %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Fejl ved installation af Pairlo-kort!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Oplysning om installation af Pairlo-kort</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Der opstod en fejl, da en fil skulle erstattes.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Der opstod en fejl, da en fil skulle kopieres.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 kunne ikke kopieres til spilmappen: %2. Der blev ikke installeret noget kortsæt; billederne og PAIRLO.INI i spilmappen er som før.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>De kopierede billeder kunne ikke skrives til disken: %1. Der blev ikke installeret noget kortsæt; billederne og PAIRLO.INI i spilmappen er som før.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 kunne ikke komme på plads i spilmappen: %2. Billederne før den blev installeret, de andre ikke, og PAIRLO.INI er som før.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI kunne ikke opdateres: %1. Den er som før, så spillet tilbyder ikke de nye kategorier endnu.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI er skrevet med Windows-tegnsættet (Windows-1252), som ikke kan rumme kortsættets navn %1. Intet blev installeret. Gem PAIRLO.INI som UTF-8 i en teksteditor, eller giv kortsættet et andet navn, og installer igen.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Kildemappen er den samme som spilmappen, så ingen kortfiler bliver kopieret. INI-filen opdateres med kategorierne.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Kortsættene er kopieret. PAIRLO.INI opdateres med kategorierne.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>PAIRLO.INI er opdateret med kategorierne.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Filerne er kopieret, og PAIRLO.INI er opdateret med kategorierne.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo-kortinstallation – version 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Lav kortsæt af fotos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Gå til det drev og den mappe, hvor dine kortsæt ligger. Hvis du har købt cd’en, så gå til mappen Pairlo Install/Cardsets på cd’en.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Hvis du har hentet spillet fra internettet, skal du også have hentet standardkortpakken (eller andre kortsæt) og pakket den ud i en ANDEN mappe end den, spillet er installeret i. Kortsæt finder du her:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Tilbage til Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Navn (klik for at se et eksempel)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Vælg række %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>NED</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Eksempel (hvis der er et)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Eksempelbillede</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Installer disse kortsæt</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drev</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (intet brugbart præfiks: kan ikke installeres)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (installeres som %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Vælg %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Du har ikke valgt noget kortsæt.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Disse kortsæt har intet brugbart billedpræfiks i deres .PLC-fil og kan derfor ikke installeres: %1. Fjern fluebenet ved dem.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Kortsættet »%1« er lavet i %2; det er afkrydset og klar til at blive installeret.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo kunne ikke startes.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vil du virkelig afslutte?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo-kortinstallation</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Mine kortsæt</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI i spilmappen kunne ikke læses: %1. Der blev ikke installeret noget kortsæt; spilmappen er som før.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Kortsættet ligger i %1, men det blev ikke installeret (se ovenfor).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Kortsættet ligger i %1 og er installeret i spilmappen %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Kortsættet ligger i %1. Du installerer det ved at åbne Pairlo-kortinstallation og klikke på »%2« og derefter på »Installer disse kortsæt« (eller lav det med --install næste gang).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Kortsættet ligger i %1. Du installerer det ved at åbne Pairlo-kortinstallation, gå til mappen %2 og klikke på »Installer disse kortsæt«.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo-fejl!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo-oplysning</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Der kan ikke laves kortsæt af fotos: fotomodulet %1 mangler eller kan ikke indlæses (%2). Installation af kortsæt virker som før.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>er beskadiget eller ufuldstændig</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>kunne ikke skaleres</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>kunne ikke beskæres</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>er for stor (%1 × %2 pixel; der læses fotos på op til 200 megapixel)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>er ikke et foto (JPEG, PNG, WebP, BMP, GIF eller HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>er et HEIC/HEIF-foto, som dette system ikke kan læse (dets libvips kan ikke HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>kan ikke læses: billedbiblioteket startede ikke</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>kan ikke findes</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>er et link, der ikke fører nogen steder hen</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>er ikke en fil (men en pipe, en enhed eller en mappe)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>er tom</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>kan ikke læses (ingen adgang)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kan ikke læses (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>er for stor til et BMP-billede</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan ikke læses</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Giv kortsættet et navn.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Et navn må ikke indeholde punktum: spillet afslutter navnet ved det første.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Et navn må ikke indeholde dobbelte anførselstegn eller linjeskift.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Giv kortsættet et præfiks.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Et præfiks består af de små bogstaver a til z og cifre og begynder med et bogstav.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Præfikset ville også tage kortenes bagsider med (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Præfikset »%1« ville blande dette sæts billeder med billederne fra en anden kategori (præfiks »%2«).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>Spilmappen har allerede billeder, hvis navne begynder med »%1«.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>er det samme foto som %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Mappen til kortsæt %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>Mappen til kortsæt har allerede %1: vælg et andet navn.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Billedbiblioteket (libvips) startede ikke.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>er ét foto mere, end et kortsæt kan rumme (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Lav et kortsæt af fotos</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Vælg &amp;mappe...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Vælg &amp;fotos...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Vælg en mappe med fotos eller nogle enkelte fotos: JPEG, PNG, WebP, BMP, GIF eller HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>Sættets &amp;navn:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>Billed&amp;præfiks:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Træk rammen eller brug piletasterne for at flytte kortets udsnit; musehjulet eller + og - zoomer.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Automatisk udsnit</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Sprunget over:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Sprunget over</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Lav &amp;kortsæt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Vælg en mappe med fotos</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Vælg fotos</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Fotos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Valgte fotos: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Læser fotoene...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Indlæsningen af fotoene blev annulleret.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Ingen: hvert foto bliver til et kort.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Ingen fotos valgt endnu.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Laver kortsættet...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Oprettelsen af kortsættet blev annulleret; der er ikke lavet noget.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullerer...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>ville give et kort med næsten intet på (næsten det hele i én farve, som hvor et billede er gennemsigtigt)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>der er intet kortbillede</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>billedbiblioteket startede ikke</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>kortbilledet kunne ikke gives videre til libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>GIF-skrivningen mislykkedes</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Kortsættet kunne ikke gemmes i %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>kunne ikke laves om til et GIF-billede: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Et navn må højst have %Ln tegn.</numerusform>
            <numerusform>Et navn må højst have %Ln tegn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Et præfiks må højst have %Ln tegn: spillet læser ikke flere.</numerusform>
            <numerusform>Et præfiks må højst have %Ln tegn: spillet læser ikke flere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln billede: nok til alle størrelser af bræt.</numerusform>
            <numerusform>%Ln billeder: nok til alle størrelser af bræt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln billede: nok til det lille bræt (20 kort) og det mellemste (30 kort); det store skal bruge %1.</numerusform>
            <numerusform>%Ln billeder: nok til det lille bræt (20 kort) og det mellemste (30 kort); det store skal bruge %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln billede: kun nok til det lille bræt (20 kort); det mellemste skal bruge %1 og det store %2.</numerusform>
            <numerusform>%Ln billeder: kun nok til det lille bræt (20 kort); det mellemste skal bruge %1 og det store %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln billede: for få til noget bræt; det lille skal bruge %1 forskellige billeder.</numerusform>
            <numerusform>%Ln billeder: for få til noget bræt; det lille skal bruge %1 forskellige billeder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Sådan gik spillet:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spiller:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spiller 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Par: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Ny rekord med %Ln kort!</numerusform>
            <numerusform>Ny rekord med %Ln kort!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Sådan gik spillet:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spiller:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Antal kort:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Procent:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spiller: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Antal kort: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Træfprocent: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Ny rekord med %Ln kort!</numerusform>
            <numerusform>Ny rekord med %Ln kort!</numerusform>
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
        <translation>Spil igen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lyde</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Spil igen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Sådan spiller du</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Blandet (alle kategorier)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Der skal mindst %1 billeder, der begynder med »%2*«, til for at bruge denne kategori i et spil af denne størrelse.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Der skal mindst %1 billeder [fra alle kategorier tilsammen] til for at spille et spil af denne størrelse.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spiller %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Programfejl. RequiredCards er ikke 0, 1 eller 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Der er ingen billeder til kortenes bagside (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Den er lagt til side som %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Den kunne ikke lægges til side; fjern %1 fra spilmappen.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Det afbrudte spil kan ikke fortsætte: dets billede %1 er ikke længere i spilmappen. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Det afbrudte spil kunne ikke læses. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Et afbrudt spil venter. Vil du starte et nyt spil og kassere det?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Kategori:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Lille – 20 kort</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Mellem – 30 kort</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Stor – 42 kort</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Mod uret</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spillere:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spiller</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Bland undervejs:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Start spillet</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Billedkategori</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Spillets størrelse</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Mindre tid</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Mere tid</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Færre spillere</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Flere spillere</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Navn på spiller %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lyde</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Fortsæt spil</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorier</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Installer kortsæt</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>&amp;Rediger INI-filen direkte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Sådan spiller du</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Bedste spil...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Pairlo</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Computerspillere</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Menneske</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Computer: &amp;begynder</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Computer: &amp;god</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Computer: &amp;perfekt hukommelse</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Spiller %1 er</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Spiller %1: computeren, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>til</translation>
    </message>
    <message>
        <source>off</source>
        <translation>fra</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tidsgrænse: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Spillere: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Bland undervejs: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vil du virkelig afslutte?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Pairlos kortinstallation kunne ikke startes fra %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG findes ikke i den aktuelle mappe.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Dine indstillinger kunne ikke gemmes i PAIRLO.CFG (%1). Spillet starter alligevel; næste gang ser du de indstillinger, der blev gemt før.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI findes ikke i den aktuelle mappe.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>Ugyldig CATEGORY-linje i PAIRLO.INI. Denne kategori springes over.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>Der er ingen gyldige CATEGORY-linjer i PAIRLO.INI.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Nu starter Pairlos kortinstallation. Den hjælper dig med at installere de kortsæt, der følger med Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>S&amp;prog...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Filen %1 kunne ikke læses (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Dine indstillinger kunne ikke læses fra %1: punktet »%2« har ingen værdi, som spillet kan bruge. Ret det, eller fjern det.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Kategorien »%1« i PAIRLO.INI har et tomt præfiks, som ville tage alle spillets billeder med. Denne kategori springes over.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Vis Pairlo på:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Skrivebordets sprog</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Sproget kunne ikke gemmes til næste start: indstillingsfilen kan ikke skrives.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Skærmen er for lille til brættet med %Ln kort, som kræver %1 x %2 pixel.</numerusform>
            <numerusform>Skærmen er for lille til brættet med %Ln kort, som kræver %1 x %2 pixel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Sådan gik spillet mod uret:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spiller:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Tid:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>af</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Procent:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Flot klaret!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spiller: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tidsgrænse: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Par: %1 af %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Par på brættet: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Træfprocent: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Ny rekord med %Ln kort!</numerusform>
            <numerusform>Ny rekord med %Ln kort!</numerusform>
        </translation>
    </message>
</context>
</TS>
