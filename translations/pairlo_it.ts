<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo è fatto dal progetto Pairlo. Gratis da giocare e da condividere.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Ispirato al classico gioco di memoria</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Aggiungi i tuoi dorsi, le tue categorie e le tue immagini! Le istruzioni (F1) spiegano come.</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– VEDI –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>per altri set di carte!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Categorie</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Modifica le categorie nel file &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – versione %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - Partite migliori</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Partite migliori</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un giocatore</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Contro il tempo</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Più giocatori</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Percentuale di successo del &amp;giocatore:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Grafico della percentuale di successo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Non è stato possibile leggere la cronologia delle partite: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 rimasti su %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Nessuna partita a un giocatore è stata ancora finita.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Nessuna partita di %1 ha ancora una percentuale.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Percentuali di successo di %1, la partita più vecchia per prima: %2.</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Contro il computer</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Vinte contro %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln carta</numerusform>
            <numerusform>%Ln carte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: ancora nessuna partita</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % in %Ln tentativo</numerusform>
            <numerusform>%L1 % in %Ln tentativi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln tentativo</numerusform>
            <numerusform>%Ln tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>vinta di %1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln coppia</numerusform>
            <numerusform>%Ln coppie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln tentativo</numerusform>
            <numerusform>%Ln tentativi</numerusform>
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
            <numerusform>Partite mostrate: %Ln. Media %L1 %, migliore %L2 %, ultima %L3 %.</numerusform>
            <numerusform>Partite mostrate: %Ln, la più vecchia per prima. Media %L1 %, migliore %L2 %, ultima %L3 %.</numerusform>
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
        <translation>Tavolo da gioco</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Si mescola</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lettore dei suoni</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trovata</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>in mescolamento</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tempo rimasto: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Coppie: %1</translation>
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
        <translation>coperta</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>A TEMPO – Categoria:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Categoria:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Coppie:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>PRESTO, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Tocca a te, %1</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Schermo &amp;intero</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pausa – premi P per continuare</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Non ci sono abbastanza immagini diverse per questa partita. Scegli un&apos;altra categoria o una misura più piccola.</translation>
    </message>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Non è stato possibile aggiungere questa partita alle partite migliori in PAIRLO.HST (%1). Le partite migliori salvate prima sono ancora lì.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Non è stato possibile salvare la partita in PAIRLO.SAV (%1). Puoi continuare a giocare, ma se la partita viene interrotta, «Riprendi partita» potrebbe non riprenderla da dove si era fermata.</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animazioni</translation>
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
            <numerusform>%1: %Ln coppia</numerusform>
            <numerusform>%1: %Ln coppie</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, tocca ora</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Memoria perfetta</translation>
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
        <translation>Ritaglio della carta</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Trascina o usa le frecce per spostare il ritaglio; la rotellina o + e - fanno lo zoom.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Scegli una carta per vederne la foto e spostarne il ritaglio.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>la tua quota disco è esaurita</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>il file sarebbe troppo grande</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>la cartella o il file non esiste</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>il disco ha segnalato un errore di input/output</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>ci sono troppi file aperti</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Non è stato possibile preparare la tua cartella di gioco %1 (%2).</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>impossibile creare la cartella</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>impossibile copiare %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>impossibile collegare %1</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Non è stato possibile avviare l&apos;editor di testo per %1.</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-it.txt</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>Attenzione: le modifiche al file INI valgono solo quando riapri il gioco o scegli «Gioca ancora» alla fine di questa partita.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>PAIRLO.INI manca nella cartella del gioco e non è stato possibile crearlo lì (%1): %2.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 manca nella cartella del gioco (%2).</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Come si gioca a Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Trovati %1 set di carte.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Sono elencati solo i primi %1; gli altri sono stati tralasciati.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Scegli un&apos;unità o una cartella con file .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Nessun file di set di carte (.PLC) in questa cartella.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Trovati file di set di carte Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Installa carte Pairlo – versione 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Scegli a destra l&apos;unità e la cartella dove si trovano i tuoi set di carte. Se hai il CD-ROM, vai alla cartella Pairlo Install/Cardsets del CD.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Se hai scaricato il gioco da Internet, scarica anche il pacchetto di carte standard (o altri set di carte) ed estrailo in una cartella DIVERSA da quella del gioco. Trovi altri set di carte qui:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Torna a Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Nome (clicca per un esempio)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Scegli la riga %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>SU</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>GIÙ</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Esempio (se c&apos;è)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Immagine di esempio</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Installa questi set di carte</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (nessun prefisso valido: non installabile)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Scegli %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Non hai spuntato nessun set di carte.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Questi set di carte non indicano un prefisso di immagine valido nel loro file .PLC, quindi non si possono installare: %1. Togli la spunta, per favore.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Non è stato possibile avviare Pairlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Installa carte Pairlo</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Eliminazione del file precedente: %1</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Copia di %1   in   %2</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Errore nell&apos;installazione di carte Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Informazioni sull&apos;installazione di carte Pairlo</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Si è verificato un errore sostituendo un file.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Si è verificato un errore copiando un file.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>La cartella scelta è quella del gioco, quindi non verrà copiato nessun file di carte. Le categorie vengono aggiunte al file INI.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Set di carte copiati. Le categorie vengono aggiunte a PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Le categorie sono ora in PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>File copiati; le categorie sono ora in PAIRLO.INI.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Il gioco tronca un nome al primo punto, quindi i punti vengono tolti dai nomi.</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (si installa come %1)</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Non è stato possibile copiare %1 nella cartella del gioco: %2. Nessun set di carte è stato installato; le immagini e PAIRLO.INI nella cartella del gioco sono come prima.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Non è stato possibile scrivere sul disco le immagini copiate: %1. Nessun set di carte è stato installato; le immagini e PAIRLO.INI nella cartella del gioco sono come prima.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 non ha potuto prendere il suo posto nella cartella del gioco: %2. Le immagini precedenti sono state installate, le altre no, e PAIRLO.INI è come prima.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>Non è stato possibile aggiornare PAIRLO.INI: %1. È come prima, quindi il gioco non offre ancora le nuove categorie.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI è scritto nella tabella codici di Windows (Windows-1252), che non può contenere il nome del set di carte %1. Non è stato installato nulla. Salva PAIRLO.INI come UTF-8 in un editor di testo, oppure dai un altro nome al set di carte, e installa di nuovo.</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>Crea mazzo dalle &amp;foto...</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Il mazzo «%1» è stato creato in %2; è spuntato, pronto da installare.</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>I miei set di carte</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>Non è stato possibile leggere PAIRLO.INI nella cartella del gioco: %1. Nessun set di carte è stato installato; la cartella del gioco è rimasta com&apos;era.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Il mazzo è in %1, ma non è stato installato (vedi sopra).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Il mazzo è in %1 ed è installato nella cartella del gioco %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Il mazzo è in %1. Per installarlo, apri «Installa carte Pairlo», clicca su «%2» e poi su «Installa questi set di carte» (oppure, la prossima volta, crealo con --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Il mazzo è in %1. Per installarlo, apri «Installa carte Pairlo», vai alla cartella %2 e clicca su «Installa questi set di carte».</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Errore di Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Informazioni su Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Non si possono creare mazzi di carte dalle foto: il modulo foto %1 manca o non può essere caricato (%2). L&apos;installazione dei mazzi di carte funziona come prima.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Crea un mazzo di carte dalle foto</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Scegli una &amp;cartella...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Scegli le &amp;foto...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Scegli una cartella di foto o alcune foto: JPEG, PNG, WebP, BMP, GIF o HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nome del mazzo:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Prefisso delle immagini:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Trascina la cornice o usa le frecce per spostare il ritaglio della carta; la rotellina o + e - fanno lo zoom.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>Ritaglio &amp;automatico</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Tralasciate:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Tralasciate</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>C&amp;rea il mazzo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Scegli una cartella di foto</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Scegli le foto</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Foto (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Foto scelte: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Lettura delle foto...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>La lettura delle foto è stata annullata.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Niente: ogni foto diventa una carta.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Nessuna foto scelta finora.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Creazione del mazzo...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>La creazione del mazzo è stata annullata; non è stato creato nulla.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento...</translation>
    </message>
    <message>
        <source>is damaged or incomplete</source>
        <translation>è danneggiata o incompleta</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>non si è potuta ritagliare</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>non si è potuta scalare</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>è troppo grande (%1 × %2 pixel; si leggono foto fino a 200 megapixel)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>non è una foto (JPEG, PNG, WebP, BMP, GIF o HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>è una foto HEIC/HEIF che questo sistema non sa leggere (la sua libvips non ha HEIF)</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>non si trova</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>è un collegamento a nulla</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>non è un file (una pipe, un dispositivo o una cartella)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>non si può leggere (nessun permesso)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>non si può leggere (%1)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>non si può leggere: la libreria di immagini non è partita</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>è troppo grande per un’immagine BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non si può leggere</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Dai un nome al mazzo.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Un nome non può contenere un punto: il gioco tronca il nome al primo.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Un nome non può contenere virgolette doppie né a capo.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Dai un prefisso al mazzo.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Un prefisso è fatto di lettere minuscole dalla a alla z e cifre, e inizia con una lettera.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Il prefisso comprenderebbe i dorsi delle carte (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Il prefisso «%1» mescolerebbe le immagini di questo mazzo con quelle di un’altra categoria (prefisso «%2»).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>La cartella del gioco ha già immagini il cui nome inizia con «%1».</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>è la stessa foto di %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Non si può creare la cartella dei mazzi %1.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>La cartella dei mazzi contiene già %1: scegli un altro nome.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>La libreria di immagini (libvips) non è partita.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>è una foto in più di quante ne contenga un mazzo (%1)</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>darebbe una carta quasi vuota (quasi tutta di un solo colore, come dove un&apos;immagine è trasparente)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>non c&apos;è nessuna immagine della carta</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>la libreria di immagini non è partita</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>non è stato possibile passare l&apos;immagine della carta a libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>la scrittura del GIF non è riuscita</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Non è stato possibile scrivere il mazzo in %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>non si è potuta trasformare in immagine GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Un nome può avere al massimo %Ln carattere.</numerusform>
            <numerusform>Un nome può avere al massimo %Ln caratteri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Un prefisso può avere al massimo %Ln carattere: il gioco non ne legge di più.</numerusform>
            <numerusform>Un prefisso può avere al massimo %Ln caratteri: il gioco non ne legge di più.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln immagine: abbastanza per ogni dimensione.</numerusform>
            <numerusform>%Ln immagini: abbastanza per ogni dimensione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln immagine: abbastanza per il gioco piccolo (20 carte) e medio (30 carte); il grande ne richiede %1.</numerusform>
            <numerusform>%Ln immagini: abbastanza per il gioco piccolo (20 carte) e medio (30 carte); il grande ne richiede %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln immagine: abbastanza solo per il gioco piccolo (20 carte); il medio ne richiede %1 e il grande %2.</numerusform>
            <numerusform>%Ln immagini: abbastanza solo per il gioco piccolo (20 carte); il medio ne richiede %1 e il grande %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln immagine: troppo poco per qualsiasi gioco; il piccolo ne richiede %1 diverse.</numerusform>
            <numerusform>%Ln immagini: troppo poche per qualsiasi gioco; il piccolo ne richiede %1 diverse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Risultati della partita:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Coppie:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Coppie: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nuovo record con %Ln carta!</numerusform>
            <numerusform>Nuovo record con %Ln carte!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Risultati della partita:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Carte:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Successo:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Giocatore: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Numero di carte: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Successo: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nuovo record con %Ln carta!</numerusform>
            <numerusform>Nuovo record con %Ln carte!</numerusform>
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
        <translation>Gioca ancora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lettore dei suoni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Gioca ancora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> A caso (tutte)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Errore del programma: RequiredCards non è 0, 1 o 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Nessuna immagine per il dorso delle carte (BLANK*.gif).</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Servono almeno %1 immagini che iniziano con &apos;%2*&apos; per usare questa categoria con questa dimensione.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Servono almeno %1 immagini fra tutte le categorie per giocare con questa dimensione.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG non si trova nella cartella del gioco.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Non è stato possibile salvare le tue impostazioni in PAIRLO.CFG (%1). La partita inizia lo stesso; la prossima volta vedrai le impostazioni salvate prima.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI non si trova nella cartella del gioco.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INI contiene una riga CATEGORY non valida. Questa categoria viene saltata.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INI non contiene nessuna riga CATEGORY valida.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Ora si apre l&apos;installatore di carte. Ti aiuterà a installare i set di carte che arrivano con Pairlo.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Non è stato possibile avviare l&apos;installatore di carte da %1.</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Immagini:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Piccola – 20 carte</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Media – 30 carte</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Grande – 42 carte</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>A tempo</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Giocatori:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Mescola ogni tanto:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Categoria di immagini</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Dimensione della partita</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Meno tempo</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Più tempo</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Meno giocatori</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Più giocatori</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lettore dei suoni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Categorie</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Installa set di carte</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>&amp;Modifica il file INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Giocatori: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Mescola ogni tanto: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>È stata messa da parte come %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Non è stato possibile metterla da parte; togli %1 dalla cartella del gioco.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>La partita interrotta non può continuare: la sua immagine %1 non è più nella cartella del gioco. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Non è stato possibile leggere la partita interrotta. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>C&apos;è una partita interrotta in attesa. Iniziare una nuova partita e buttarla via?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Riprendi partita</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Partite migliori...</translation>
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
        <translation>&amp;Giocatori computer</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Persona</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Computer: p&amp;rincipiante</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Computer: &amp;bravo</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Computer: memoria per&amp;fetta</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Il giocatore %1 è</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Giocatore %1: il computer, %2</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Lingua...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Non è stato possibile leggere il file %1 (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Non è stato possibile leggere le tue impostazioni da %1: la voce «%2» non ha un valore che il gioco possa usare. Correggila o toglila, per favore.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>La categoria «%1» in PAIRLO.INI ha un prefisso vuoto, che prenderebbe tutte le immagini del gioco. Questa categoria viene saltata.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Mostra Pairlo in:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Lingua del desktop</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Non è stato possibile ricordare la lingua per il prossimo avvio: il file delle impostazioni non si può scrivere.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Questo schermo è troppo piccolo per il tavolo da %Ln carta, che richiede %1 x %2 pixel.</numerusform>
            <numerusform>Questo schermo è troppo piccolo per il tavolo da %Ln carte, che richiede %1 x %2 pixel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Risultati della partita a tempo:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Coppie:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>su</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Complimenti!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Giocatore: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Coppie: %1 su %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Coppie sul tavolo: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Successo: %1</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Successo:</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nuovo record con %Ln carta!</numerusform>
            <numerusform>Nuovo record con %Ln carte!</numerusform>
        </translation>
    </message>
</context>
</TS>
