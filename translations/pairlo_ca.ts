<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>D’acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo és obra del projecte Pairlo. Gratis per jugar-hi i compartir-lo.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Basat en el clàssic joc de memòria de parelles</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Afegeix els teus propis reversos, categories i imatges! A les instruccions (F1) t’expliquem com.</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– MIRA –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>per a més jocs de cartes!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Categories</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Edita les categories al fitxer &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Com es juga</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – Versió %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Millors partides</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Millors partides</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Percentatge d’encert del &amp;jugador:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Gràfic del percentatge d’encert</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un jugador</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Contra rellotge</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Diversos jugadors</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Amb l’ordinador</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Victòria contra %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>No s’ha pogut llegir l’historial de partides: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>en sobren %1 de %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Encara no s’ha acabat cap partida d’un jugador.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1 encara no té cap partida amb percentatge.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Percentatges d’encert de %1, de la partida més antiga a la més nova: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln carta</numerusform>
            <numerusform>%Ln cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: encara cap partida</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % en %Ln intent</numerusform>
            <numerusform>%L1 % en %Ln intents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln intent</numerusform>
            <numerusform>%Ln intents</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>%1 d’avantatge en %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln parella</numerusform>
            <numerusform>%Ln parelles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln intent</numerusform>
            <numerusform>%Ln intents</numerusform>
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
            <numerusform>Partides: %Ln. Mitjana %L1 %, millor %L2 %, última %L3 %.</numerusform>
            <numerusform>Partides: %Ln, de la més antiga a la més nova. Mitjana %L1 %, millor %L2 %, última %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Aquesta partida no s’ha pogut afegir a les millors partides de PAIRLO.HST (%1). Les millors partides desades abans hi continuen.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>No s’ha pogut desar la partida a PAIRLO.SAV (%1). Pots continuar jugant, però si la partida s’interromp, potser «Reprèn la partida» no la podrà reprendre on s’havia aturat.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tauler</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Barrejant</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Com es juga</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a Pairlo</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pausa: prem P per continuar</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>No hi ha prou imatges diferents per repartir aquesta partida. Tria una altra categoria o una mida més petita.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trobada</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>s’està barrejant</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>CONTRA RELLOTGE – Categoria:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Categoria:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parelles:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>DE PRESSA, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Et toca, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Parelles: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carta %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca avall</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Segur que vols sortir?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animacions</translation>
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
            <numerusform>%1: %Ln parella</numerusform>
            <numerusform>%1: %Ln parelles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, juga ara</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Principiant</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bo</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Memòria perfecta</translation>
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
        <translation>Retall de la carta</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Arrossega o fes servir les fletxes per moure el retall; la roda o + i - fan zoom.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Tria una carta per veure’n la foto i moure’n el retall.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>el disc és ple</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>s’ha esgotat la teva quota de disc</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>el fitxer seria massa gran</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disc és només de lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permís denegat</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>la carpeta o el fitxer no existeix</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una part del camí no és una carpeta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>és una carpeta</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disc ha donat un error d’entrada/sortida</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nom és massa llarg</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hi ha massa fitxers oberts</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no és un fitxer</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el fitxer és només de lectura</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>no es pot crear la carpeta</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>no es pot copiar %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>no es pot enllaçar %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>No s’ha pogut preparar la teva carpeta del joc %1 (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>No s’ha pogut obrir l’editor de text per a %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>Falta %1 a la carpeta del joc (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-ca.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Com es juga a Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>NOTA: Els canvis a l’INI no tindran efecte fins que tornis a obrir aquest programa o triïs «Juga de nou» al final d’aquesta partida.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>Falta PAIRLO.INI a la carpeta del joc i no s’hi ha pogut crear (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>S’han trobat %1 jocs de cartes.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Només es mostren els primers %1; la resta s’han deixat fora.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  El joc talla un nom al primer punt, per això es treuen els punts dels noms.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Ves a una unitat o carpeta que tingui fitxers .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>En aquesta carpeta no hi ha cap fitxer de joc de cartes (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>S’han trobat fitxers de jocs de cartes de Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Copiant %1   a   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Esborrant el fitxer antic %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Error en instal·lar cartes de Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Informació de la instal·lació de cartes de Pairlo</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Hi ha hagut un error en substituir un fitxer.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Hi ha hagut un error en copiar un fitxer.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>No s’ha pogut copiar %1 a la carpeta del joc: %2. No s’ha instal·lat cap joc de cartes; les imatges i PAIRLO.INI de la carpeta del joc estan com abans.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Les imatges copiades no s’han pogut escriure al disc: %1. No s’ha instal·lat cap joc de cartes; les imatges i PAIRLO.INI de la carpeta del joc estan com abans.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 no s’ha pogut posar al seu lloc a la carpeta del joc: %2. Les imatges d’abans s’han instal·lat, les altres no, i PAIRLO.INI està com abans.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>No s’ha pogut actualitzar PAIRLO.INI: %1. Està com abans, així que el joc encara no ofereix les categories noves.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI està escrit amb la pàgina de codis de Windows (Windows-1252), que no pot contenir el nom del joc de cartes %1. No s’ha instal·lat res. Desa PAIRLO.INI com a UTF-8 amb un editor de text, o posa un altre nom al joc de cartes, i torna’l a instal·lar.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>La carpeta d’origen és la mateixa que la carpeta del joc, així que no es copiarà cap fitxer de cartes. S’actualitza el fitxer INI amb les categories.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Jocs de cartes copiats. S’actualitza PAIRLO.INI amb les categories.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>PAIRLO.INI s’ha actualitzat amb les categories.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Fitxers copiats i PAIRLO.INI actualitzat amb les categories.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Instal·lació de cartes de Pairlo – Versió 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Crea un joc de cartes amb fotos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Ves a la unitat i la carpeta on tens els jocs de cartes. Si tens el CD-ROM, ves a la carpeta Pairlo Install/Cardsets del CD.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Si has baixat el joc d’Internet, també hauries d’haver baixat el paquet de cartes estàndard (o altres jocs de cartes) i descomprimir-lo en una carpeta DIFERENT de la del joc. Trobaràs jocs de cartes a:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Torna a Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Tria</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Nom (clica per veure’n una mostra)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Selecciona la fila %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>AMUNT</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>AVALL</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Mostra (si n’hi ha)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Imatge de mostra</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Instal·la els jocs triats</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unitat</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (cap prefix vàlid: no es pot instal·lar)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (s’instal·la com a %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Selecciona %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>No has triat cap joc de cartes.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Aquests jocs de cartes no donen cap prefix d’imatge vàlid al fitxer .PLC, així que no es poden instal·lar: %1. Desmarca’ls.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>S’ha creat el joc de cartes «%1» a %2; està marcat i a punt per instal·lar.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>No s’ha pogut iniciar Pairlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Segur que vols sortir?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Instal·lació de cartes de Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Els meus jocs de cartes</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>No s’ha pogut llegir PAIRLO.INI a la carpeta del joc: %1. No s’ha instal·lat cap joc de cartes; la carpeta del joc és com era.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>El joc de cartes és a %1, però no s’ha instal·lat (mira més amunt).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>El joc de cartes és a %1 i està instal·lat a la carpeta del joc %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>El joc de cartes és a %1. Per instal·lar-lo, obre «Instal·lació de cartes de Pairlo», fes clic a «%2» i després a «Instal·la els jocs triats» (o la propera vegada fes-lo amb --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>El joc de cartes és a %1. Per instal·lar-lo, obre «Instal·lació de cartes de Pairlo», ves a la carpeta %2 i fes clic a «Instal·la els jocs triats».</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Error de Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Informació de Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>No es poden crear jocs de cartes amb fotos: falta el mòdul de fotos %1 o no es pot carregar (%2). La instal·lació de jocs de cartes funciona com sempre.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>fitxer malmès o incomplet</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>no s’ha pogut escalar</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>no s’ha pogut retallar</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>massa gran (%1 × %2 píxels; es llegeixen fotos de fins a 200 megapíxels)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>no és una foto (JPEG, PNG, WebP, BMP, GIF o HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>és una foto HEIC/HEIF, que aquest sistema no pot llegir (la seva libvips no admet HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>no es pot llegir: la biblioteca d’imatges no s’ha iniciat</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>no es troba</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>enllaç trencat, no porta enlloc</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>no és un fitxer (és una canonada, un dispositiu o una carpeta)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>fitxer buit</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>no es pot llegir (no hi ha permís)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no es pot llegir (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>massa gran per a una imatge BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no es pot llegir</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Posa un nom al joc de cartes.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Un nom no pot tenir cap punt: el joc talla el nom al primer.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Un nom no pot tenir cometes dobles ni salts de línia.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Posa un prefix al joc de cartes.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Un prefix només té lletres minúscules de la a a la z i xifres, i comença amb una lletra.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>El prefix inclouria els reversos de les cartes (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>El prefix «%1» barrejaria les imatges d’aquest joc amb les d’una altra categoria (prefix «%2»).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>La carpeta del joc ja té imatges amb noms que comencen per «%1».</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>és la mateixa foto que %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>No es pot crear la carpeta de jocs de cartes %1.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>La carpeta de jocs de cartes ja té %1: tria un altre nom.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>La biblioteca d’imatges (libvips) no s’ha iniciat.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>és una foto més de les que caben en un joc de cartes (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Crea un joc de cartes amb fotos</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Tria una &amp;carpeta...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Tria &amp;fotos...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Tria una carpeta de fotos, o unes quantes fotos: JPEG, PNG, WebP, BMP, GIF o HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nom del joc de cartes:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Prefix de les imatges:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Arrossega el marc o fes servir les fletxes per moure el retall de la carta; la roda o + i - fan zoom.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Retall automàtic</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Descartades:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Descartades</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>C&amp;ancel·la</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Crea el &amp;joc de cartes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Tria una carpeta de fotos</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Tria fotos</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Fotos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Fotos triades: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>S’estan llegint les fotos...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>S’ha cancel·lat la lectura de les fotos.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Cap: totes les fotos fan una carta.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Encara no has triat cap foto.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>S’està creant el joc de cartes...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>S’ha cancel·lat la creació del joc de cartes; no s’ha creat res.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>S’està cancel·lant...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>donaria una carta gairebé buida (gairebé tota d’un sol color, com on una imatge és transparent)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>no hi ha cap imatge de carta</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>la biblioteca d’imatges no s’ha iniciat</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>no s’ha pogut passar la imatge de la carta a libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>no s’ha pogut escriure el GIF</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>No s’ha pogut desar el joc de cartes a %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>no s’ha pogut convertir en imatge GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Un nom pot tenir com a màxim %Ln caràcter.</numerusform>
            <numerusform>Un nom pot tenir com a màxim %Ln caràcters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Un prefix pot tenir com a màxim %Ln caràcter: el joc no en llegeix més.</numerusform>
            <numerusform>Un prefix pot tenir com a màxim %Ln caràcters: el joc no en llegeix més.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln imatge: prou per a totes les mides de tauler.</numerusform>
            <numerusform>%Ln imatges: prou per a totes les mides de tauler.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln imatge: prou per al tauler petit (20 cartes) i el mitjà (30 cartes); el gran en necessita %1.</numerusform>
            <numerusform>%Ln imatges: prou per al tauler petit (20 cartes) i el mitjà (30 cartes); el gran en necessita %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln imatge: només prou per al tauler petit (20 cartes); el mitjà en necessita %1 i el gran %2.</numerusform>
            <numerusform>%Ln imatges: només prou per al tauler petit (20 cartes); el mitjà en necessita %1 i el gran %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln imatge: massa poc per a qualsevol tauler; el petit necessita %1 imatges diferents.</numerusform>
            <numerusform>%Ln imatges: massa poques per a qualsevol tauler; el petit necessita %1 imatges diferents.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Resultat de la partida:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parelles:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Parelles: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nou rècord amb %Ln carta!</numerusform>
            <numerusform>Nou rècord amb %Ln cartes!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Resultat de la partida:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Cartes:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Encert:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jugador: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Nombre de cartes: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Encert: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nou rècord amb %Ln carta!</numerusform>
            <numerusform>Nou rècord amb %Ln cartes!</numerusform>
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
        <translation>Juga de nou</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Juga de nou</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Com es juga</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Totes barrejades</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Per fer servir aquesta categoria amb aquesta mida de partida calen com a mínim %1 imatges que comencin per «%2*».</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Per jugar una partida d’aquesta mida calen com a mínim %1 imatges [de totes les categories juntes].</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Ordinador %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinador</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Error de programació. RequiredCards no és 0, 1 ni 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>No s’han trobat imatges per als reversos de les cartes (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>S’ha desat a part com a %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>No s’ha pogut desar a part; treu %1 de la carpeta del joc.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>La partida interrompuda no pot continuar: la seva imatge %1 ja no és a la carpeta del joc. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>No s’ha pogut llegir la partida interrompuda. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Hi ha una partida interrompuda esperant. Vols començar una partida nova i descartar-la?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Mida:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Petita – 20 cartes</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Mitjana – 30 cartes</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Gran – 42 cartes</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Amb rellotge</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Jugadors:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Barrejar a estones:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Comença la partida</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Categoria d’imatges</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Mida de la partida</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Menys temps</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Més temps</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Menys jugadors</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Més jugadors</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nom del jugador %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Reprèn la partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Categories</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Instal·la jocs de cartes</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Edita el fitxer INI &amp;directament</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Com es juga</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Millors partides...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a Pairlo</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Jugadors de l’ordinador</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Persona</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Ordinador: p&amp;rincipiant</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Ordinador: &amp;bo</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Ordinador: &amp;memòria perfecta</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>El jugador %1 és</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Jugador %1: l’ordinador, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Temps límit: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Jugadors: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Barrejar a estones: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Segur que vols sortir?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>No s’ha pogut iniciar l’instal·lador de cartes de Pairlo des de %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>No s’ha trobat PAIRLO.CFG a la carpeta actual.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>No s’ha pogut desar la configuració a PAIRLO.CFG (%1). La partida comença igualment; la propera vegada veuràs la configuració desada abans.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>No s’ha trobat PAIRLO.INI a la carpeta actual.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>Hi ha una línia CATEGORY no vàlida a PAIRLO.INI. Aquesta categoria s’ometrà.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>No hi ha cap línia CATEGORY vàlida a PAIRLO.INI.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Ara s’obrirà l’instal·lador de cartes de Pairlo. T’ajudarà a instal·lar els jocs de cartes que vénen amb Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Llengua...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>No s’ha pogut llegir el fitxer %1 (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>No s’ha pogut llegir la configuració de %1: l’element «%2» no té cap valor que el joc pugui fer servir. Corregeix-lo o treu-lo.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>La categoria «%1» de PAIRLO.INI té el prefix buit, que agafaria totes les imatges del joc. Aquesta categoria s’ometrà.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Llengua</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Mostra Pairlo en:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Llengua de l’escriptori</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>No s’ha pogut guardar la llengua per a la propera vegada: no es pot escriure el fitxer de configuració.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Aquesta pantalla és massa petita per al tauler de %Ln carta, que necessita %1 x %2 píxels.</numerusform>
            <numerusform>Aquesta pantalla és massa petita per al tauler de %Ln cartes, que necessita %1 x %2 píxels.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Resultat de la partida contra rellotge:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Temps:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parelles:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Encert:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Enhorabona!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jugador: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Temps límit: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Parelles: %1 de %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Parelles al tauler: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Encert: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nou rècord amb %Ln carta!</numerusform>
            <numerusform>Nou rècord amb %Ln cartes!</numerusform>
        </translation>
    </message>
</context>
</TS>
