<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo kommt vom Pairlo-Projekt. Kostenlos spielen und weitergeben!</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Nach dem bekannten Gedächtnisspiel mit Bildpaaren</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Mach eigene Kartenrücken, Kategorien und Bilder! Wie das geht, steht in der Anleitung (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– SIEHE –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>für noch mehr Kartensätze!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorien</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Kategorien in der &amp;INI-Datei ändern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;So wird gespielt</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+Z</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – Version %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - Beste Spiele</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Beste Spiele</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Ein Spieler</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Gegen die Uhr</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Mehrere Spieler</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Trefferquote von &amp;Spieler:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Diagramm der Trefferquote</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Der Spielverlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 übrig von %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Noch kein Spiel allein ist zu Ende gespielt.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Noch kein Spiel von %1 hat eine Quote.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Trefferquoten von %1, das älteste Spiel zuerst: %2.</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Gewonnen gegen %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln Karte</numerusform>
            <numerusform>%Ln Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: noch kein Spiel</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % in %Ln Versuch</numerusform>
            <numerusform>%L1 % in %Ln Versuchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln Versuch</numerusform>
            <numerusform>%Ln Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>mit %1 Vorsprung in %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln Paar</numerusform>
            <numerusform>%Ln Paaren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln Versuch</numerusform>
            <numerusform>%Ln Versuchen</numerusform>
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
            <numerusform>Gezeigtes Spiel: %Ln. Durchschnitt %L1 %, bestes %L2 %, letztes %L3 %.</numerusform>
            <numerusform>Gezeigte Spiele: %Ln, das älteste zuerst. Durchschnitt %L1 %, bestes %L2 %, letztes %L3 %.</numerusform>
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
        <translation>Spieltisch</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Wird gemischt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;So wird gespielt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Pairlo</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>wird gemischt</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paare: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchtest du wirklich aufhören?</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>AUF ZEIT – Kategorie:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Kategorie:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paare:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>SCHNELL, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Los, %1</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pause – drück P, dann geht es weiter</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Es gibt nicht genug verschiedene Bilder für dieses Spiel. Bitte wähle eine andere Kategorie oder ein kleineres Spiel.</translation>
    </message>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Dieses Spiel ließ sich nicht zu den besten Spielen in PAIRLO.HST hinzufügen (%1). Die bisher gespeicherten besten Spiele sind noch da.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Das Spiel ließ sich nicht in PAIRLO.SAV speichern (%1). Du kannst weiterspielen, aber wird das Spiel unterbrochen, setzt „Spiel fortsetzen“ es vielleicht nicht dort fort, wo es aufgehört hat.</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animationen</translation>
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
            <numerusform>%1: %Ln Paar</numerusform>
            <numerusform>%1: %Ln Paare</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, ist gerade dran</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Perfektes Gedächtnis</translation>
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
        <translation>Ausschnitt der Karte</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Ziehen oder Pfeiltasten verschieben den Ausschnitt; Mausrad oder + und - zoomen.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Wähle eine Karte, um ihr Foto zu sehen und den Ausschnitt zu verschieben.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>die Festplatte ist voll</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>dein Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>die Datei würde zu groß werden</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>die Festplatte ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>der Ordner oder die Datei existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>die Festplatte hat einen Ein-/Ausgabefehler gemeldet</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Ihr Spielordner %1 konnte nicht eingerichtet werden (%2).</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1 kann nicht verknüpft werden</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Der Texteditor für %1 ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-de.txt</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>Achtung: Änderungen an der INI-Datei gelten erst, wenn du das Spiel neu startest oder am Ende dieses Spiels „Noch einmal“ wählst.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>PAIRLO.INI fehlt im Ordner des Spiels und ließ sich dort nicht anlegen (%1): %2.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 fehlt im Spielordner (%2).</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>So wird Pairlo gespielt</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>%1 Kartensätze gefunden.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Nur die ersten %1 stehen in der Liste, die übrigen wurden weggelassen.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Bitte wähle ein Laufwerk oder einen Ordner mit .PLC-Dateien.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>In diesem Ordner gibt es keine Kartensatz-Dateien (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Pairlo-Kartensatz-Dateien (.PLC) gefunden.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo-Kartensätze installieren – Version 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Wähle rechts das Laufwerk und den Ordner, in dem deine Kartensätze liegen. Wenn du die CD-ROM hast, wähle dort den Ordner Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Wenn du das Spiel aus dem Internet hast, lade auch das Standard-Kartenpaket (oder andere Kartensätze) herunter und entpacke es in einen ANDEREN Ordner als den des Spiels. Kartensätze gibt es hier:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Zurück zu Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Name (Klick zeigt ein Beispiel)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Zeile %1 auswählen</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>RUNTER</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Beispielbild (falls vorhanden)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Beispielbild</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Diese Kartensätze installieren</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (kein brauchbares Präfix: nicht installierbar)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Du hast noch keinen Kartensatz angekreuzt.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Diese Kartensätze nennen in ihrer .PLC-Datei kein brauchbares Bild-Präfix und lassen sich deshalb nicht installieren: %1. Bitte nimm die Häkchen weg.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchtest du wirklich aufhören?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo-Kartensätze installieren</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Alte Datei wird gelöscht: %1</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopiere %1   nach   %2</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Pairlo-Kartensätze – Fehler!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Pairlo-Kartensätze – Hinweis</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Beim Ersetzen einer Datei ist ein Fehler passiert.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Beim Kopieren einer Datei ist ein Fehler passiert.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Der gewählte Ordner ist der Ordner des Spiels, darum werden keine Kartendateien kopiert. Die Kategorien werden in die INI-Datei eingetragen.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Kartensätze fertig kopiert. Die Kategorien werden in PAIRLO.INI eingetragen.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Die Kategorien stehen jetzt in PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Dateien kopiert, die Kategorien stehen jetzt in PAIRLO.INI.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Das Spiel schneidet einen Namen beim ersten Punkt ab, darum werden Punkte aus Namen entfernt.</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (wird als %1 installiert)</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 ließ sich nicht in den Spielordner kopieren: %2. Es wurde kein Kartensatz installiert; die Bilder und PAIRLO.INI im Spielordner sind wie vorher.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Die kopierten Bilder ließen sich nicht auf die Festplatte schreiben: %1. Es wurde kein Kartensatz installiert; die Bilder und PAIRLO.INI im Spielordner sind wie vorher.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 ließ sich im Spielordner nicht an seinen Platz bringen: %2. Die Bilder davor wurden installiert, die übrigen nicht, und PAIRLO.INI ist wie vorher.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI ließ sich nicht aktualisieren: %1. Die Datei ist wie vorher, daher bietet das Spiel die neuen Kategorien noch nicht an.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI ist in der Windows-Codepage (Windows-1252) geschrieben, die den Kartensatznamen %1 nicht darstellen kann. Es wurde nichts installiert. Speichere PAIRLO.INI in einem Texteditor als UTF-8 oder gib dem Kartensatz einen anderen Namen, und installiere noch einmal.</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>Kartensatz aus &amp;Fotos machen...</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Der Kartensatz „%1“ ist in %2 fertig; er ist angekreuzt und bereit zum Installieren.</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Meine Kartensätze</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI im Ordner des Spiels ließ sich nicht lesen: %1. Es wurde kein Kartensatz installiert; der Ordner des Spiels ist unverändert.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Der Kartensatz liegt in %1, wurde aber nicht installiert (siehe oben).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Der Kartensatz liegt in %1 und ist im Ordner des Spiels %2 installiert.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Der Kartensatz liegt in %1. Zum Installieren öffne „Pairlo-Kartensätze installieren“, klicke auf „%2“ und dann auf „Diese Kartensätze installieren“ (oder erstelle ihn nächstes Mal mit --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Der Kartensatz liegt in %1. Zum Installieren öffne „Pairlo-Kartensätze installieren“, gehe in den Ordner %2 und klicke auf „Diese Kartensätze installieren“.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo – Fehler!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo – Hinweis</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Aus Fotos lassen sich keine Kartensätze machen: Das Fotomodul %1 fehlt oder lässt sich nicht laden (%2). Kartensätze installieren geht wie bisher.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Kartensatz aus Fotos machen</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>&amp;Ordner wählen...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>&amp;Fotos wählen...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Wähle einen Ordner mit Fotos oder einzelne Fotos: JPEG, PNG, WebP, BMP, GIF oder HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Name des Satzes:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Präfix der Bilder:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Ziehe den Rahmen oder nimm die Pfeiltasten, um den Ausschnitt der Karte zu verschieben; Mausrad oder + und - zoomen.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Automatischer Ausschnitt</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Übergangen:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Übergangen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Kartensatz &amp;machen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Ordner mit Fotos wählen</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Fotos wählen</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Fotos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Gewählte Fotos: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Die Fotos werden gelesen...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Das Lesen der Fotos wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Nichts: Jedes Foto wird eine Karte.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Noch keine Fotos gewählt.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Der Kartensatz wird gemacht...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Das Machen des Kartensatzes wurde abgebrochen; es ist nichts entstanden.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>is damaged or incomplete</source>
        <translation>ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>ließ sich nicht zuschneiden</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>ließ sich nicht skalieren</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>ist zu groß (%1 × %2 Pixel; gelesen werden Fotos bis 200 Megapixel)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>ist kein Foto (JPEG, PNG, WebP, BMP, GIF oder HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>ist ein HEIC/HEIF-Foto, das dieses System nicht lesen kann (seiner libvips fehlt HEIF)</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>ist nicht zu finden</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>ist ein Verweis ins Leere</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>ist keine Datei (eine Pipe, ein Gerät oder ein Ordner)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>lässt sich nicht lesen (keine Berechtigung)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>lässt sich nicht lesen: die Bildbibliothek ist nicht gestartet</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>ist zu groß für ein BMP-Bild</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Bitte gib dem Kartensatz einen Namen.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Ein Name darf keinen Punkt enthalten: Das Spiel schneidet ihn beim ersten Punkt ab.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Ein Name darf keine Anführungszeichen oder Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Bitte gib dem Kartensatz ein Präfix.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Ein Präfix besteht aus den Kleinbuchstaben a bis z und Ziffern und beginnt mit einem Buchstaben.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Das Präfix würde die Kartenrücken (blank*.gif) mitnehmen.</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Das Präfix „%1“ würde die Bilder dieses Satzes mit denen einer anderen Kategorie (Präfix „%2“) vermischen.</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>Im Ordner des Spiels gibt es schon Bilder, deren Namen mit „%1“ beginnen.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>ist dasselbe Foto wie %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Der Ordner für Kartensätze %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>Im Ordner der Kartensätze gibt es %1 schon: Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Die Bildbibliothek (libvips) ist nicht gestartet.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>ist ein Foto mehr, als ein Kartensatz fasst (%1)</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>ergäbe eine Karte, auf der fast nichts zu sehen ist (fast alles in einer Farbe, wie bei einem durchsichtigen Bild)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>es gibt kein Kartenbild</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>die Bildbibliothek ist nicht gestartet</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>das Kartenbild ließ sich nicht an libvips übergeben</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>das Schreiben als GIF ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Der Kartensatz ließ sich nicht in %1 schreiben: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>ließ sich nicht in ein GIF-Bild umwandeln: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Ein Name darf höchstens %Ln Zeichen haben.</numerusform>
            <numerusform>Ein Name darf höchstens %Ln Zeichen haben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Ein Präfix darf höchstens %Ln Zeichen haben: Mehr liest das Spiel nicht.</numerusform>
            <numerusform>Ein Präfix darf höchstens %Ln Zeichen haben: Mehr liest das Spiel nicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln Bild: genug für jede Spielgröße.</numerusform>
            <numerusform>%Ln Bilder: genug für jede Spielgröße.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln Bild: genug für das kleine (20 Karten) und das mittlere Spiel (30 Karten); das große braucht %1.</numerusform>
            <numerusform>%Ln Bilder: genug für das kleine (20 Karten) und das mittlere Spiel (30 Karten); das große braucht %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln Bild: nur genug für das kleine Spiel (20 Karten); das mittlere braucht %1, das große %2.</numerusform>
            <numerusform>%Ln Bilder: nur genug für das kleine Spiel (20 Karten); das mittlere braucht %1, das große %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln Bild: zu wenig für jedes Spiel; das kleine braucht %1 verschiedene Bilder.</numerusform>
            <numerusform>%Ln Bilder: zu wenige für jedes Spiel; das kleine braucht %1 verschiedene Bilder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>So ist das Spiel ausgegangen:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paare:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paare: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Neuer Rekord bei %Ln Karte!</numerusform>
            <numerusform>Neuer Rekord bei %Ln Karten!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>So ist das Spiel ausgegangen:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Karten:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Quote:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spieler: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Anzahl der Karten: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Quote: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Neuer Rekord bei %Ln Karte!</numerusform>
            <numerusform>Neuer Rekord bei %Ln Karten!</numerusform>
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
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;So wird gespielt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Zufall (alle Kategorien)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Programmfehler: RequiredCards ist nicht 0, 1 oder 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Es gibt keine Bilder für die Kartenrücken (BLANK*.gif).</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Für diese Kategorie bei dieser Spielgröße braucht es mindestens %1 Bilder, die mit &apos;%2*&apos; anfangen.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Für diese Spielgröße braucht es mindestens %1 Bilder aus allen Kategorien zusammen.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG fehlt im Ordner des Spiels.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Deine Einstellungen ließen sich nicht in PAIRLO.CFG speichern (%1). Das Spiel startet trotzdem; beim nächsten Mal siehst du die zuletzt gespeicherten Einstellungen.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI fehlt im Ordner des Spiels.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>In PAIRLO.INI steht eine ungültige CATEGORY-Zeile. Diese Kategorie wird übersprungen.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>In PAIRLO.INI steht keine gültige CATEGORY-Zeile.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Jetzt startet der Kartensatz-Installer. Er hilft dir, die Kartensätze zu installieren, die bei Pairlo dabei sind.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Der Kartensatz-Installer ließ sich nicht aus %1 starten.</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Spielgröße:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Klein – 20 Karten</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Mittel – 30 Karten</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Groß – 42 Karten</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Gegen die Uhr</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Zwischendurch mischen:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Bilderkategorie</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Spielgröße</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Weniger Zeit</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Mehr Zeit</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Weniger Spieler</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Mehr Spieler</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorien</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>Kartensätze &amp;installieren</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>INI-Datei &amp;direkt bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;So wird gespielt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Pairlo</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Spieler: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Zwischendurch mischen: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchtest du wirklich aufhören?</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Es wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Es ließ sich nicht beiseitelegen; bitte nimm %1 aus dem Ordner des Spiels.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Das unterbrochene Spiel kann nicht weitergehen: Sein Bild %1 ist nicht mehr im Ordner des Spiels. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Das unterbrochene Spiel ließ sich nicht lesen. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Ein unterbrochenes Spiel wartet noch. Neues Spiel starten und das alte wegwerfen?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>Bes&amp;te Spiele...</translation>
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
        <translation>Computer&amp;spieler</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Mensch</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Computer: &amp;Anfänger</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Computer: &amp;Gut</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Computer: &amp;Perfektes Gedächtnis</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Spieler %1 ist</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Spieler %1: der Computer, %2</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>S&amp;prache...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Die Datei %1 ließ sich nicht lesen (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Deine Einstellungen ließen sich nicht aus %1 lesen: Der Eintrag „%2“ hat keinen Wert, mit dem das Spiel etwas anfangen kann. Bitte korrigiere ihn oder nimm ihn heraus.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Die Kategorie „%1“ in PAIRLO.INI hat ein leeres Präfix, das jedes Bild des Spiels erfassen würde. Diese Kategorie wird übersprungen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Pairlo spricht:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Die Sprache ließ sich nicht für den nächsten Start merken: Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Dieser Bildschirm ist zu klein für den Tisch mit %Ln Karte; er braucht %1 x %2 Pixel.</numerusform>
            <numerusform>Dieser Bildschirm ist zu klein für den Tisch mit %Ln Karten; er braucht %1 x %2 Pixel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Ergebnis des Spiels gegen die Uhr:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paare:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Super gemacht!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spieler: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Paare: %1 von %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Paare im Spiel: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Quote: %1</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Quote:</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Neuer Rekord bei %Ln Karte!</numerusform>
            <numerusform>Neuer Rekord bei %Ln Karten!</numerusform>
        </translation>
    </message>
</context>
</TS>
