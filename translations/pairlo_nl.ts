<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo is gemaakt door het Pairlo-project. Gratis spelen en delen.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Naar het bekende geheugenspel met plaatjesparen</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Maak je eigen kaartruggen, categorieën en plaatjes! Hoe dat gaat, staat in de uitleg (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– ZIE –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>voor nog meer kaartensets!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Categorieën</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Categorieën in het &amp;INI-bestand bewerken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Zo speel je</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – versie %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - Beste spellen</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Beste spellen</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Eén speler</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Tegen de klok</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Meerdere spelers</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Slagingspercentage van &amp;speler:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Grafiek van het slagingspercentage</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>De spelgeschiedenis kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 over van %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Er is nog geen spel met één speler uitgespeeld.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Nog geen spel van %1 heeft een percentage.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Slagingspercentages van %1, het oudste spel eerst: %2.</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Tegen de computer</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Gewonnen van %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln kaart</numerusform>
            <numerusform>%Ln kaarten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: nog geen spel</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % in %Ln poging</numerusform>
            <numerusform>%L1 % in %Ln pogingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln poging</numerusform>
            <numerusform>%Ln pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>gewonnen met %1 verschil in %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln paar</numerusform>
            <numerusform>%Ln paren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln poging</numerusform>
            <numerusform>%Ln pogingen</numerusform>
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
            <numerusform>Getoond spel: %Ln. Gemiddeld %L1 %, beste %L2 %, laatste %L3 %.</numerusform>
            <numerusform>Getoonde spellen: %Ln, het oudste eerst. Gemiddeld %L1 %, beste %L2 %, laatste %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speeltafel</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Schudden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Zo speel je</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Pairlo</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Geluidsspeler</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gevonden</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>wordt geschud</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Resterende tijd: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paren: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Kaart %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>dicht</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet je zeker dat je wilt stoppen?</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>OP TIJD – Categorie:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Categorie:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paren:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>SNEL, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Jouw beurt, %1</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pauze – druk op P om verder te gaan</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Er zijn niet genoeg verschillende plaatjes voor dit spel. Kies een andere categorie of een kleiner spel.</translation>
    </message>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Dit spel kon niet aan de beste spellen in PAIRLO.HST worden toegevoegd (%1). De beste spellen van daarvoor zijn er nog.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Het spel kon niet in PAIRLO.SAV worden bewaard (%1). Je kunt doorspelen, maar als het spel wordt onderbroken, gaat ‘Spel hervatten’ misschien niet verder waar het stopte.</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animaties</translation>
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
            <numerusform>%1: %Ln paar</numerusform>
            <numerusform>%1: %Ln paren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, is nu aan de beurt</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Perfect geheugen</translation>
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
        <translation>Uitsnede van de kaart</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Sleep of gebruik de pijltjestoetsen om de uitsnede te verschuiven; het wieltje of + en - zoomen.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Kies een kaart om de foto te zien en de uitsnede te verschuiven.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>je schijfquotum is op</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>het bestand zou te groot worden</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>geen toestemming</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>de map of het bestand bestaat niet</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>de schijf meldde een invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>de naam is te lang</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>er zijn te veel bestanden open</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Je spelmap %1 kon niet worden ingericht (%2).</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>de map kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 kan niet worden gekopieerd</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1 kan niet worden gekoppeld</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>De teksteditor kon niet worden gestart voor %1.</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-nl.txt</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>Let op: wijzigingen in het INI-bestand tellen pas als je het spel opnieuw start of aan het eind van dit spel voor „Nog een keer” kiest.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>PAIRLO.INI ontbreekt in de map van het spel en kon daar niet worden gemaakt (%1): %2.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 ontbreekt in de spelmap (%2).</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Zo speel je Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>%1 kaartensets gevonden.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Alleen de eerste %1 staan in de lijst; de rest is weggelaten.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Kies een station of een map met .PLC-bestanden.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Geen kaartenset-bestanden (.PLC) in deze map.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Pairlo-kaartensetbestanden (.PLC) gevonden.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo-kaarten installeren – versie 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Kies rechts het station en de map waarin je kaartensets staan. Heb je de cd-rom, ga dan naar de map Pairlo Install/Cardsets op de cd.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Heb je het spel van internet gehaald, download dan ook het standaard kaartenpakket (of andere kaartensets) en pak het uit in een ANDERE map dan die van het spel. Kaartensets vind je hier:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Terug naar Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kies</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Naam (klik voor een voorbeeld)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Regel %1 kiezen</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>NEER</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Voorbeeld (als het er is)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Voorbeeldplaatje</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Deze kaartensets installeren</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (geen bruikbaar voorvoegsel: kan niet worden geïnstalleerd)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 kiezen</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Je hebt nog geen kaartenset aangevinkt.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Deze kaartensets noemen in hun .PLC-bestand geen bruikbaar voorvoegsel voor de plaatjes en kunnen dus niet worden geïnstalleerd: %1. Vink ze alsjeblieft uit.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet je zeker dat je wilt stoppen?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo-kaarten installeren</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Oud bestand wordt verwijderd: %1</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopiëren: %1   naar   %2</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Pairlo-kaarten installeren – fout!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Pairlo-kaarten installeren – mededeling</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Er ging iets mis bij het vervangen van een bestand.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Er ging iets mis bij het kopiëren van een bestand.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>De gekozen map is de map van het spel, dus er worden geen kaartbestanden gekopieerd. De categorieën worden in het INI-bestand gezet.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Kaartensets gekopieerd. De categorieën worden in PAIRLO.INI gezet.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>De categorieën staan nu in PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Bestanden gekopieerd; de categorieën staan nu in PAIRLO.INI.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Het spel breekt een naam af bij de eerste punt, dus punten worden uit namen gehaald.</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (wordt geïnstalleerd als %1)</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 kon niet naar de spelmap worden gekopieerd: %2. Er is geen kaartenset geïnstalleerd; de afbeeldingen en PAIRLO.INI in de spelmap zijn zoals ze waren.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>De gekopieerde afbeeldingen konden niet naar de schijf worden geschreven: %1. Er is geen kaartenset geïnstalleerd; de afbeeldingen en PAIRLO.INI in de spelmap zijn zoals ze waren.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 kon in de spelmap niet op zijn plaats worden gezet: %2. De afbeeldingen ervoor zijn geïnstalleerd, de andere niet, en PAIRLO.INI is zoals het was.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI kon niet worden bijgewerkt: %1. Het is zoals het was, dus het spel biedt de nieuwe categorieën nog niet aan.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI is geschreven in de Windows-codetabel (Windows-1252), die de naam van de kaartenset %1 niet kan bevatten. Er is niets geïnstalleerd. Bewaar PAIRLO.INI als UTF-8 in een teksteditor, of geef de kaartenset een andere naam, en installeer opnieuw.</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>Kaartenset van &amp;foto’s maken...</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>De kaartenset “%1” is gemaakt in %2; hij is aangevinkt, klaar om te installeren.</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Mijn kaartensets</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI in de map van het spel kon niet worden gelezen: %1. Er is geen kaartenset geïnstalleerd; de map van het spel is niet veranderd.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>De kaartenset staat in %1, maar is niet geïnstalleerd (zie hierboven).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>De kaartenset staat in %1 en is geïnstalleerd in de map van het spel %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>De kaartenset staat in %1. Om hem te installeren open je “Pairlo-kaarten installeren”, klik je op “%2” en dan op “Deze kaartensets installeren” (of maak hem de volgende keer met --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>De kaartenset staat in %1. Om hem te installeren open je “Pairlo-kaarten installeren”, ga je naar de map %2 en klik je op “Deze kaartensets installeren”.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo – fout!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo – mededeling</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Kaartsets maken van foto&apos;s kan niet: de fotomodule %1 ontbreekt of kan niet worden geladen (%2). Kaartsets installeren werkt zoals voorheen.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Kaartenset maken van foto’s</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>&amp;Map kiezen...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>&amp;Foto’s kiezen...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Kies een map met foto’s of losse foto’s: JPEG, PNG, WebP, BMP, GIF of HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Naam van de set:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Prefix van de plaatjes:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Sleep het kader of gebruik de pijltjestoetsen om de uitsnede van de kaart te verschuiven; het wieltje of + en - zoomen.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Automatische uitsnede</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Overgeslagen:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Set &amp;maken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Kies een map met foto’s</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Foto’s kiezen</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Foto’s (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Gekozen foto’s: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>De foto’s worden gelezen...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Het lezen van de foto’s is afgebroken.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Niets: elke foto wordt een kaart.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Nog geen foto’s gekozen.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>De kaartenset wordt gemaakt...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Het maken van de set is afgebroken; er is niets gemaakt.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wordt afgebroken...</translation>
    </message>
    <message>
        <source>is damaged or incomplete</source>
        <translation>is beschadigd of onvolledig</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>kon niet worden bijgesneden</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>kon niet worden geschaald</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>is te groot (%1 × %2 pixels; foto’s tot 200 megapixel worden gelezen)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>is geen foto (JPEG, PNG, WebP, BMP, GIF of HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>is een HEIC/HEIF-foto die dit systeem niet kan lezen (zijn libvips kent geen HEIF)</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>is niet te vinden</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>is een koppeling naar niets</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>is geen bestand (een pipe, apparaat of map)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is leeg</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>kan niet worden gelezen (geen toestemming)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>kan niet worden gelezen: de beeldbibliotheek is niet gestart</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>is te groot voor een BMP-plaatje</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Geef de kaartenset een naam.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Een naam mag geen punt bevatten: het spel kapt de naam af bij de eerste.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Een naam mag geen dubbele aanhalingstekens of regeleinden bevatten.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Geef de kaartenset een prefix.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Een prefix bestaat uit de kleine letters a tot z en cijfers, en begint met een letter.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Het prefix zou de kaartruggen (blank*.gif) meenemen.</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Het prefix “%1” zou de plaatjes van deze set mengen met die van een andere categorie (prefix “%2”).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>De map van het spel heeft al plaatjes waarvan de naam begint met “%1”.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>is dezelfde foto als %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>De map voor kaartensets %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>De map met kaartensets bevat al %1: kies een andere naam.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>De beeldbibliotheek (libvips) is niet gestart.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>is een foto meer dan een set kan bevatten (%1)</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>zou een kaart geven waar bijna niets op staat (bijna helemaal één kleur, zoals waar een plaatje doorzichtig is)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>er is geen kaartplaatje</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>de beeldbibliotheek is niet gestart</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>het kaartplaatje kon niet aan libvips worden doorgegeven</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>het schrijven van de GIF is mislukt</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>De kaartenset kon niet in %1 worden geschreven: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>kon niet tot een GIF-plaatje worden gemaakt: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Een naam mag hoogstens %Ln teken hebben.</numerusform>
            <numerusform>Een naam mag hoogstens %Ln tekens hebben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Een prefix mag hoogstens %Ln teken hebben: meer leest het spel niet.</numerusform>
            <numerusform>Een prefix mag hoogstens %Ln tekens hebben: meer leest het spel niet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln plaatje: genoeg voor elke grootte.</numerusform>
            <numerusform>%Ln plaatjes: genoeg voor elke grootte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln plaatje: genoeg voor het kleine (20 kaarten) en middelste spel (30 kaarten); het grote heeft er %1 nodig.</numerusform>
            <numerusform>%Ln plaatjes: genoeg voor het kleine (20 kaarten) en middelste spel (30 kaarten); het grote heeft er %1 nodig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln plaatje: alleen genoeg voor het kleine spel (20 kaarten); het middelste heeft er %1 nodig en het grote %2.</numerusform>
            <numerusform>%Ln plaatjes: alleen genoeg voor het kleine spel (20 kaarten); het middelste heeft er %1 nodig en het grote %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln plaatje: te weinig voor elk spel; het kleine heeft %1 verschillende plaatjes nodig.</numerusform>
            <numerusform>%Ln plaatjes: te weinig voor elk spel; het kleine heeft %1 verschillende plaatjes nodig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Zo is het spel afgelopen:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Speler:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paren:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paren: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nieuw record voor %Ln kaart!</numerusform>
            <numerusform>Nieuw record voor %Ln kaarten!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Zo is het spel afgelopen:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Speler:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Kaarten:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Speler: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Aantal kaarten: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nieuw record voor %Ln kaart!</numerusform>
            <numerusform>Nieuw record voor %Ln kaarten!</numerusform>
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
        <translation>Nog een keer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Geluidsspeler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Nog een keer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Zo speel je</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Willekeurig (alle)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Programmafout: RequiredCards is niet 0, 1 of 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Geen plaatjes voor de achterkant van de kaarten (BLANK*.gif) gevonden.</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Voor deze categorie bij deze grootte zijn minstens %1 plaatjes nodig die met &apos;%2*&apos; beginnen.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Voor deze grootte zijn minstens %1 plaatjes uit alle categorieën samen nodig.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG ontbreekt in de map van het spel.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Je instellingen konden niet in PAIRLO.CFG worden bewaard (%1). Het spel begint toch; de volgende keer zie je de instellingen van daarvoor.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI ontbreekt in de map van het spel.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INI bevat een ongeldige CATEGORY-regel. Die categorie wordt overgeslagen.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INI bevat geen geldige CATEGORY-regel.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Nu start het installatieprogramma voor kaarten. Het helpt je de kaartensets te installeren die bij Pairlo horen.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Het installatieprogramma voor kaarten kon niet worden gestart vanuit %1.</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Plaatjes:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Klein – 20 kaarten</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Middel – 30 kaarten</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Groot – 42 kaarten</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Tegen de klok</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spelers:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Tussendoor schudden:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Categorie plaatjes</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Grootte van het spel</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Minder tijd</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Meer tijd</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Minder spelers</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Meer spelers</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Naam van speler %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Geluidsspeler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Categorieën</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Kaartensets installeren</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>&amp;INI-bestand bewerken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Zo speel je</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Pairlo</translation>
    </message>
    <message>
        <source>on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tijd: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Spelers: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Tussendoor schudden: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet je zeker dat je wilt stoppen?</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Het is apart gezet als %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Het kon niet apart worden gezet; haal %1 uit de map van het spel.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Het onderbroken spel kan niet verder: het plaatje %1 staat niet meer in de map van het spel. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Het onderbroken spel kon niet worden gelezen. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Er wacht nog een onderbroken spel. Een nieuw spel beginnen en het oude weggooien?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>Spel &amp;hervatten</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Beste spellen...</translation>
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
        <source>Computer &amp;Players</source>
        <translation>&amp;Computerspelers</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Mens</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Computer: &amp;beginner</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Computer: &amp;goed</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Computer: &amp;perfect geheugen</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Speler %1 is</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Speler %1: de computer, %2</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Taal...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Het bestand %1 kon niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Je instellingen konden niet uit %1 worden gelezen: het onderdeel “%2” heeft geen waarde waar het spel iets mee kan. Verbeter het of haal het weg.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>De categorie “%1” in PAIRLO.INI heeft een leeg voorvoegsel, dat alle plaatjes van het spel zou pakken. Die categorie wordt overgeslagen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Pairlo tonen in:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Taal van het bureaublad</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>De taal kon niet worden onthouden voor de volgende keer: het instellingenbestand kan niet worden geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Dit scherm is te klein voor de tafel met %Ln kaart; die heeft %1 x %2 pixels nodig.</numerusform>
            <numerusform>Dit scherm is te klein voor de tafel met %Ln kaarten; die heeft %1 x %2 pixels nodig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Uitslag van het spel tegen de klok:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Speler:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paren:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>van</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Speler: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tijd: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Paren: %1 van %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Paren in het spel: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Score:</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nieuw record voor %Ln kaart!</numerusform>
            <numerusform>Nieuw record voor %Ln kaarten!</numerusform>
        </translation>
    </message>
</context>
</TS>
