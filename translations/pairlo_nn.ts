<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo er laga av Pairlo-prosjektet. Gratis å spele og dele.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Bygd på det klassiske memoryspelet</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Lag dine eigne baksider, kategoriar og bilete! Sjå korleis i rettleiinga (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– SJÅ –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>for fleire kortsett!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategoriar</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Rediger kategoriane i &amp;INI-fila</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Slik spelar du</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – versjon %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Beste spel</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Beste spel</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Treffprosent for &amp;spelar:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelar</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Diagram over treffprosenten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Éin spelar</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Mot klokka</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Fleire spelarar</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Med datamaskinen</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Vann mot %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Spelhistorikken kunne ikkje lesast: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 att av %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Ingen spel med éin spelar er fullførte enno.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1 har ikkje noko spel med treffprosent enno.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Treffprosentane til %1, det eldste spelet først: %2.</translation>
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
        <translation>%1, %2: ingen spel enno</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % på %Ln forsøk</numerusform>
            <numerusform>%L1 % på %Ln forsøk</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln forsøk</numerusform>
            <numerusform>%Ln forsøk</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>vann med %1 på %2</translation>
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
            <numerusform>%Ln forsøk</numerusform>
            <numerusform>%Ln forsøk</numerusform>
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
            <numerusform>Vist spel: %Ln. Snitt %L1 %, beste %L2 %, siste %L3 %.</numerusform>
            <numerusform>Viste spel: %Ln, det eldste først. Snitt %L1 %, beste %L2 %, siste %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Dette spelet kunne ikkje leggjast til dei beste spela i PAIRLO.HST (%1). Dei beste spela som var lagra før, er der framleis.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Spelet kunne ikkje lagrast i PAIRLO.SAV (%1). Du kan spele vidare, men om spelet blir avbrote, kan det hende at «Hald fram med spelet» ikkje tek det opp der det slutta.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Stokkar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Fullskjerm</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Slik spelar du</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Pairlo</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pause – trykk P for å halde fram</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lydar</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Det er ikkje nok ulike bilete til dette spelet. Vel ein annan kategori eller eit mindre spel.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>funne</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>blir stokka</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>MOT KLOKKA – Kategori:  %1</translation>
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
        <translation>SKUND DEG, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Din tur, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tid att: %1</translation>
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
        <translation>med baksida opp</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vil du verkeleg avslutte?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>A&amp;nimasjonar</translation>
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
        <translation>%1, speler no</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Nybyrjar</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Perfekt minne</translation>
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
        <translation>Utsnittet av kortet</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Dra eller bruk piltastane for å flytte utsnittet; hjulet eller + og - zoomar.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Vel eit kort for å sjå fotoet og flytte utsnittet.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>disken er full</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>diskkvoten din er brukt opp</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>fila ville blitt for stor</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disken er skriveverna</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>tilgang nekta</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>mappa eller fila finst ikkje</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein del av stien er ikkje ei mappe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det er ei mappe</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disken melde ein inn/ut-feil</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>namnet er for langt</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>for mange filer er opne</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>det er ikkje ei fil</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>fila er skriveverna</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>mappa kan ikkje lagast</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 kan ikkje kopierast</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1 kan ikkje lenkjast</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Spelmappa di %1 kunne ikkje gjerast klar (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Tekstredigeringsprogrammet kunne ikkje startast for %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 manglar i spelmappa (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-nn.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Slik spelar du Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>MERK: Endringar i INI-fila gjeld først når du startar programmet på nytt eller vel «Spel igjen» på slutten av dette spelet.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>PAIRLO.INI manglar i spelmappa og kunne ikkje lagast der (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Fann %1 kortsett.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Berre dei første %1 er viste; resten er utelatne.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Spelet sluttar eit namn ved det første punktumet, så punktum blir tekne ut av namna.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Gå til ein stasjon eller ei mappe med .PLC-filer.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Det finst ingen kortsettfiler (.PLC) i denne mappa.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Fann Pairlo-kortsettfiler (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopierer %1   til   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Slettar den gamle %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Feil ved installering av Pairlo-kort!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Informasjon om installering av Pairlo-kort</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Det oppstod ein feil då ei fil skulle bytast ut.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Det oppstod ein feil då ei fil skulle kopierast.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 kunne ikkje kopierast til spelmappa: %2. Ingen kortsett vart installerte; bileta og PAIRLO.INI i spelmappa er som før.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Dei kopierte bileta kunne ikkje skrivast til disken: %1. Ingen kortsett vart installerte; bileta og PAIRLO.INI i spelmappa er som før.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 kunne ikkje kome på plass i spelmappa: %2. Bileta før vart installerte, dei andre ikkje, og PAIRLO.INI er som før.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI kunne ikkje oppdaterast: %1. Fila er som før, så spelet tilbyd ikkje dei nye kategoriane enno.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI er skriven med Windows-teiknsettet (Windows-1252), som ikkje kan halde kortsettnamnet %1. Ingenting vart installert. Lagra PAIRLO.INI som UTF-8 i eit tekstredigeringsprogram, eller gje kortsettet eit anna namn, og installer på nytt.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Kjeldemappa er den same som spelmappa, så ingen kortfiler blir kopierte. INI-fila blir oppdatert med kategoriane.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Kortsetta er kopierte. PAIRLO.INI blir oppdatert med kategoriane.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>PAIRLO.INI er oppdatert med kategoriane.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Filene er kopierte, og PAIRLO.INI er oppdatert med kategoriane.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo-kortinstallering – versjon 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Lag kortsett av foto...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Gå til stasjonen og mappa der kortsetta dine ligg. Om du har kjøpt CD-en, gå til mappa Pairlo Install/Cardsets på CD-en.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Om du lasta dette ned frå Internett, burde du òg ha lasta ned standardkortpakken (eller andre kortsett) og pakka han ut i ei ANNA mappe enn der spelet er installert. Kortsett finn du her:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Tilbake til Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vel</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Namn (klikk for å sjå eit døme)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Vel rad %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>OPP</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>NED</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Døme (om det finst)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Dømebilete</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Installer desse kortsetta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (ikkje noko brukande prefiks: kan ikkje installerast)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (blir installert som %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Vel %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Du har ikkje valt noko kortsett.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Desse kortsetta har ikkje noko brukande biletprefiks i .PLC-fila, så dei kan ikkje installerast: %1. Ta bort haka ved dei.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Kortsettet «%1» er laga i %2; det er haka av og klart til å installerast.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo kunne ikkje startast.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vil du verkeleg avslutte?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo-kortinstallering</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Mine kortsett</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI i spelmappa kunne ikkje lesast: %1. Ingen kortsett vart installerte; spelmappa er som før.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Kortsettet ligg i %1, men det vart ikkje installert (sjå ovanfor).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Kortsettet ligg i %1 og er installert i spelmappa %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Kortsettet ligg i %1. For å installere det opnar du «Pairlo-kortinstallering», klikkar på «%2» og så på «Installer desse kortsetta» (eller lag det med --install neste gong).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Kortsettet ligg i %1. For å installere det opnar du «Pairlo-kortinstallering», går til mappa %2 og klikkar på «Installer desse kortsetta».</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo-feil!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo-informasjon</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Kortsett kan ikkje lagast av foto: fotomodulen %1 manglar eller kan ikkje lastast (%2). Installering av kortsett verkar som før.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>er skadd eller ufullstendig</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>kunne ikkje skalerast</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>kunne ikkje klippast til</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>er for stor (%1 × %2 pikslar; foto på opptil 200 megapikslar blir lesne)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>er ikkje eit foto (JPEG, PNG, WebP, BMP, GIF eller HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>er eit HEIC/HEIF-foto, som dette systemet ikkje kan lese (libvips her har ikkje HEIF-støtte)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>kan ikkje lesast: biletbiblioteket starta ikkje</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>finst ikkje</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>er ei lenkje som ikkje peikar nokon stad</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>er ikkje ei fil (men eit røyr, ei eining eller ei mappe)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>er tom</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>kan ikkje lesast (manglar løyve)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kan ikkje lesast (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>er for stor til eit BMP-bilete</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan ikkje lesast</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Gje kortsettet eit namn.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Eit namn kan ikkje ha punktum: spelet sluttar namnet ved det første.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Eit namn kan ikkje ha doble hermeteikn eller linjeskift.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Gje kortsettet eit prefiks.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Eit prefiks består av dei små bokstavane a til z og siffer, og byrjar med ein bokstav.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Prefikset ville teke med baksidene til korta (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Prefikset «%1» ville blanda bileta i dette settet med bileta i ein annan kategori (prefiks «%2»).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>Spelmappa har alt bilete med namn som byrjar på «%1».</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>er det same fotoet som %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Mappa for kortsett %1 kan ikkje lagast.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>Mappa for kortsett har alt %1: vel eit anna namn.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Biletbiblioteket (libvips) starta ikkje.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>er eitt foto meir enn eit kortsett kan halde (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Lag eit kortsett av foto</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Vel &amp;mappe...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Vel &amp;foto...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Vel ei mappe med foto, eller nokre enkeltfoto: JPEG, PNG, WebP, BMP, GIF eller HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Namn på settet:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>Bilete&amp;prefiks:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Dra ramma eller bruk piltastane for å flytte utsnittet av kortet; hjulet eller + og - zoomar.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Automatisk utsnitt</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Hoppa over:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Hoppa over</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Avb&amp;ryt</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Lag &amp;kortsett</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Vel ei mappe med foto</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Vel foto</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Foto (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Valde foto: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Les fotoa...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Lesinga av fotoa vart avbroten.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Ingen: kvart foto blir eit kort.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Ingen foto valde enno.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Lagar kortsettet...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Laginga av kortsettet vart avbroten; ingenting vart laga.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Stansar...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>ville gje eit kort med nesten ingenting på (nesten alt i éin farge, som der eit bilete er gjennomsiktig)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>det finst ikkje noko kortbilete</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>biletbiblioteket starta ikkje</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>kortbiletet kunne ikkje sendast vidare til libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>skrivinga av GIF-fila gjekk gale</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Kortsettet kunne ikkje lagrast i %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>kunne ikkje gjerast om til eit GIF-bilete: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Eit namn kan ha høgst %Ln teikn.</numerusform>
            <numerusform>Eit namn kan ha høgst %Ln teikn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Eit prefiks kan ha høgst %Ln teikn: spelet les ikkje meir.</numerusform>
            <numerusform>Eit prefiks kan ha høgst %Ln teikn: spelet les ikkje meir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln bilete: nok til alle storleikar av brett.</numerusform>
            <numerusform>%Ln bilete: nok til alle storleikar av brett.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln bilete: nok til det vesle brettet (20 kort) og det mellomstore (30 kort); det store treng %1.</numerusform>
            <numerusform>%Ln bilete: nok til det vesle brettet (20 kort) og det mellomstore (30 kort); det store treng %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln bilete: berre nok til det vesle brettet (20 kort); det mellomstore treng %1 og det store %2.</numerusform>
            <numerusform>%Ln bilete: berre nok til det vesle brettet (20 kort); det mellomstore treng %1 og det store %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln bilete: for få til noko brett; det vesle treng %1 ulike bilete.</numerusform>
            <numerusform>%Ln bilete: for få til noko brett; det vesle treng %1 ulike bilete.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Slik gjekk spelet:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spelar:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spelar 1</translation>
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
        <translation>Slik gjekk spelet:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spelar:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Kort:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Prosent:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spelar: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Tal på kort: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Treffprosent: %1</translation>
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
        <translation>Spel igjen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lydar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Spel igjen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Slik spelar du</translation>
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
        <translation> Blanda (alle kategoriar)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Du treng minst %1 bilete som byrjar med «%2*» for å bruke denne kategorien i eit spel av denne storleiken.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Du treng minst %1 bilete [frå alle kategoriane til saman] for å spele eit spel av denne storleiken.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spelar %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Datamaskin %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Datamaskin</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Programfeil. RequiredCards er ikkje 0, 1 eller 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Fann ingen bilete til baksida av korta (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Det er lagt til side som %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Det kunne ikkje leggjast til side; ta %1 ut av spelmappa.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Det avbrotne spelet kan ikkje halde fram: biletet %1 er ikkje lenger i spelmappa. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Det avbrotne spelet kunne ikkje lesast. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Eit avbrote spel ventar. Vil du starte eit nytt spel og kaste det gamle?</translation>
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
        <translation>Storleik:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Lite – 20 kort</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Middels – 30 kort</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Stort – 42 kort</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Mot klokka</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spelarar:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelar</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Stokk undervegs:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Start spelet</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Biletkategori</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Storleiken på spelet</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Mindre tid</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Meir tid</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Færre spelarar</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Fleire spelarar</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Namnet til spelar %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lydar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Hald fram med spelet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategoriar</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Installer kortsett</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>&amp;Rediger INI-fila direkte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Slik spelar du</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Beste spel...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Pairlo</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Datamaskinspelarar</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Menneske</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Datamaskin: &amp;nybyrjar</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Datamaskin: &amp;god</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Datamaskin: &amp;perfekt minne</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Spelar %1 er</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Spelar %1: datamaskinen, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>på</translation>
    </message>
    <message>
        <source>off</source>
        <translation>av</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tidsgrense: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Spelarar: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Stokk undervegs: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vil du verkeleg avslutte?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Pairlo-kortinstalleringa kunne ikkje startast frå %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>Fann ikkje PAIRLO.CFG i den gjeldande mappa.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Innstillingane dine kunne ikkje lagrast i PAIRLO.CFG (%1). Spelet startar likevel; neste gong ser du innstillingane som vart lagra før.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>Fann ikkje PAIRLO.INI i den gjeldande mappa.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>Ugyldig CATEGORY-linje i PAIRLO.INI. Denne kategorien blir hoppa over.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>Fann ingen gyldige CATEGORY-linjer i PAIRLO.INI.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>No startar Pairlo-kortinstalleringa. Ho hjelper deg å installere kortsetta som følgjer med Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>S&amp;pråk...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Fila %1 kunne ikkje lesast (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Innstillingane dine kunne ikkje lesast frå %1: punktet «%2» har ingen verdi som spelet kan bruke. Rett det eller ta det bort.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Kategorien «%1» i PAIRLO.INI har eit tomt prefiks, som ville ta med alle bileta i spelet. Denne kategorien blir hoppa over.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Vis Pairlo på:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Språket til skrivebordet</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Språket kunne ikkje hugsast til neste start: innstillingsfila kan ikkje skrivast.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Denne skjermen er for liten til brettet med %Ln kort, som treng %1 x %2 pikslar.</numerusform>
            <numerusform>Denne skjermen er for liten til brettet med %Ln kort, som treng %1 x %2 pikslar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Slik gjekk spelet mot klokka:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spelar:</translation>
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
        <translation>av</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Prosent:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulerer!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spelar: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tidsgrense: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Par: %1 av %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Par på brettet: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Treffprosent: %1</translation>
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
