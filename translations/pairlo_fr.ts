<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo est fait par le projet Pairlo. Libre de jouer et de partager.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>D&apos;après le grand classique du jeu de mémoire</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Ajoute tes propres dos de cartes, catégories et images&#xa0;! Tout est expliqué dans les instructions (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– VOIR –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>pour d&apos;autres jeux de cartes&#xa0;!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Catégories</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Modifier les catégories dans le fichier &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+R</translation>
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
        <translation>Pairlo - Meilleures parties</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Meilleures parties</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un joueur</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Contre la montre</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Plusieurs joueurs</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Taux de réussite du &amp;joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Graphique du taux de réussite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>L&apos;historique des parties n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 restant sur %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Aucune partie à un joueur n&apos;a encore été terminée.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Aucune partie de %1 n&apos;a encore de taux.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Taux de réussite de %1, la partie la plus ancienne d&apos;abord&#xa0;: %2.</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Gagnées contre %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln carte</numerusform>
            <numerusform>%Ln cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2&#xa0;: pas encore de partie</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % en %Ln essai</numerusform>
            <numerusform>%L1 % en %Ln essais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln essai</numerusform>
            <numerusform>%Ln essais</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>gagnée de %1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln paire</numerusform>
            <numerusform>%Ln paires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln essai</numerusform>
            <numerusform>%Ln essais</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3, %4, %5</source>
        <comment>board size, kind of record, figure, players, date</comment>
        <translation>%1, %2&#xa0;: %3, %4, %5</translation>
    </message>
    <message>
        <source>%L1 %</source>
        <comment>a success ratio</comment>
        <translation>%L1 %</translation>
    </message>
    <message numerus="yes">
        <source>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</source>
        <translation>
            <numerusform>Partie affichée&#xa0;: %Ln. Moyenne %L1 %, meilleure %L2 %, dernière %L3 %.</numerusform>
            <numerusform>Parties affichées&#xa0;: %Ln, la plus ancienne d&apos;abord. Moyenne %L1 %, meilleure %L2 %, dernière %L3 %.</numerusform>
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
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>On mélange</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lecteur de sons</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trouvée</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>en cours de mélange</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paires&#xa0;: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carte %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tu veux vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>CHRONO – Catégorie&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Catégorie&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paires&#xa0;:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>VITE, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>À toi, %1</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pause – appuie sur P pour continuer</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Il n&apos;y a pas assez d&apos;images différentes pour cette partie. Choisis une autre catégorie ou une taille plus petite.</translation>
    </message>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Cette partie n&apos;a pas pu être ajoutée aux meilleures parties dans PAIRLO.HST (%1). Les meilleures parties enregistrées avant sont toujours là.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>La partie n&apos;a pas pu être enregistrée dans PAIRLO.SAV (%1). Tu peux continuer à jouer, mais si la partie est interrompue, « Reprendre la partie » risque de ne pas la reprendre là où elle s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animations</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s name and pairs on the board</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln pairs</source>
        <comment>a player&apos;s score</comment>
        <translation>
            <numerusform>%1&#xa0;: %Ln paire</numerusform>
            <numerusform>%1&#xa0;: %Ln paires</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, joue maintenant</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Mémoire parfaite</translation>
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
        <translation>Cadrage de la carte</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Faites glisser ou utilisez les flèches pour déplacer le cadrage ; la molette ou + et - zooment.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Choisissez une carte pour voir sa photo et déplacer son cadrage.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>ton quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>le fichier serait trop gros</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>le dossier ou le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Votre dossier de jeu %1 n’a pas pu être préparé (%2).</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 ne peut pas être copié</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1 ne peut pas être lié</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>L&apos;éditeur de texte n&apos;a pas pu être lancé pour %1.</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-fr.txt</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>Attention&#xa0;: les modifications du fichier INI ne comptent qu&apos;au prochain lancement du jeu, ou quand tu choisis «&#xa0;Rejouer&#xa0;» à la fin de cette partie.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>PAIRLO.INI manque dans le dossier du jeu et n&apos;a pas pu y être créé (%1) : %2.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 est absent du dossier du jeu (%2).</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Comment jouer à Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>%1 jeux de cartes trouvés.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Seuls les %1 premiers sont affichés, les autres ont été laissés de côté.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Choisis un lecteur ou un dossier qui contient des fichiers .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Aucun fichier de jeu de cartes (.PLC) dans ce dossier.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Fichiers de jeux de cartes Pairlo (.PLC) trouvés.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Installation de cartes Pairlo – version 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Choisis à droite le lecteur et le dossier où se trouvent tes jeux de cartes. Si tu as le CD-ROM, va dans le dossier Pairlo Install/Cardsets du CD.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Si tu as téléchargé le jeu sur Internet, télécharge aussi le paquet de cartes standard (ou d&apos;autres jeux de cartes) et décompresse-le dans un AUTRE dossier que celui du jeu. Tu trouveras des jeux de cartes ici&#xa0;:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Retour à Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Nom (clique pour un exemple)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Choisir la ligne %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HAUT</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAS</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Exemple (s&apos;il y en a un)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Image d&apos;exemple</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Installer ces jeux de cartes</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (pas de préfixe utilisable&#xa0;: impossible à installer)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Tu n&apos;as coché aucun jeu de cartes.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Ces jeux de cartes n&apos;indiquent aucun préfixe d&apos;image utilisable dans leur fichier .PLC et ne peuvent donc pas être installés&#xa0;: %1. Décoche-les, s&apos;il te plaît.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tu veux vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Installation de cartes Pairlo</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Suppression de l&apos;ancien fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Copie de %1   vers   %2</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Erreur de l&apos;installation de cartes Pairlo&#xa0;!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Information de l&apos;installation de cartes Pairlo</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Une erreur est survenue en remplaçant un fichier.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Une erreur est survenue en copiant un fichier.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Le dossier choisi est celui du jeu, donc aucun fichier de cartes ne sera copié. Les catégories sont ajoutées au fichier INI.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Les jeux de cartes sont copiés. Les catégories sont ajoutées à PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Les catégories sont dans PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Fichiers copiés, les catégories sont dans PAIRLO.INI.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Le jeu coupe un nom à son premier point, donc les points sont retirés des noms.</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (installé sous le nom %1)</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 n&apos;a pas pu être copié dans le dossier du jeu : %2. Aucun jeu de cartes n&apos;a été installé ; les images et PAIRLO.INI du dossier du jeu sont restés tels quels.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Les images copiées n&apos;ont pas pu être écrites sur le disque : %1. Aucun jeu de cartes n&apos;a été installé ; les images et PAIRLO.INI du dossier du jeu sont restés tels quels.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 n&apos;a pas pu prendre sa place dans le dossier du jeu : %2. Les images d&apos;avant ont été installées, les autres non, et PAIRLO.INI est resté tel quel.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI n&apos;a pas pu être mis à jour : %1. Le fichier est resté tel quel, donc le jeu ne propose pas encore les nouvelles catégories.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI est écrit dans la page de codes Windows (Windows-1252), qui ne peut pas contenir le nom de jeu de cartes %1. Rien n&apos;a été installé. Enregistre PAIRLO.INI en UTF-8 dans un éditeur de texte, ou donne un autre nom au jeu de cartes, puis installe à nouveau.</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>Créer un jeu à partir de &amp;photos...</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Le jeu de cartes « %1 » a été créé dans %2 ; il est coché, prêt à installer.</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Mes jeux de cartes</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI n&apos;a pas pu être lu dans le dossier du jeu&#xa0;: %1. Aucun jeu de cartes n&apos;a été installé&#xa0;; le dossier du jeu est resté tel quel.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Le jeu de cartes est dans %1, mais il n&apos;a pas été installé (voir plus haut).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Le jeu de cartes est dans %1 et il est installé dans le dossier du jeu %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Le jeu de cartes est dans %1. Pour l&apos;installer, ouvre «&#xa0;Installation de cartes Pairlo&#xa0;», clique sur «&#xa0;%2&#xa0;» puis sur «&#xa0;Installer ces jeux de cartes&#xa0;» (ou, la prochaine fois, crée-le avec --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Le jeu de cartes est dans %1. Pour l&apos;installer, ouvre «&#xa0;Installation de cartes Pairlo&#xa0;», va dans le dossier %2 et clique sur «&#xa0;Installer ces jeux de cartes&#xa0;».</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Erreur de Pairlo&#xa0;!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Information de Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Impossible de faire des jeux de cartes à partir de photos : le module photo %1 est absent ou ne peut pas être chargé (%2). L&apos;installation des jeux de cartes fonctionne comme avant.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Créer un jeu de cartes à partir de photos</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Choisir un &amp;dossier...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Choisir des p&amp;hotos...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Choisissez un dossier de photos, ou quelques photos : JPEG, PNG, WebP, BMP, GIF ou HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nom du jeu :</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Préfixe des images :</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Faites glisser le cadre ou utilisez les flèches pour déplacer le cadrage de la carte ; la molette ou + et - zooment.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>Cadrage &amp;automatique</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Laissés de côté :</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Laissés de côté</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>&amp;Créer le jeu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Choisir un dossier de photos</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Choisir des photos</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Photos choisies : %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Lecture des photos...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>La lecture des photos a été annulée.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Rien : chaque photo donne une carte.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Aucune photo choisie pour l’instant.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Création du jeu de cartes...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>La création du jeu a été annulée ; rien n’a été créé.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>is damaged or incomplete</source>
        <translation>est endommagée ou incomplète</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>n’a pas pu être recadrée</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>n’a pas pu être mise à l’échelle</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>est trop grande (%1 × %2 pixels ; les photos jusqu’à 200 mégapixels sont lues)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>n’est pas une photo (JPEG, PNG, WebP, BMP, GIF ou HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>est une photo HEIC/HEIF que ce système ne sait pas lire (sa libvips n’a pas HEIF)</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>est introuvable</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>est un lien vers rien</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>n’est pas un fichier (un tube, un périphérique ou un dossier)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>ne peut pas être lu (pas d’autorisation)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>ne peut pas être lu : la bibliothèque d’images n’a pas démarré</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>est trop grande pour une image BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Veuillez donner un nom au jeu de cartes.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Un nom ne peut pas contenir de point : le jeu coupe le nom au premier.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Un nom ne peut contenir ni guillemets droits ni sauts de ligne.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Veuillez donner un préfixe au jeu de cartes.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Un préfixe est fait des minuscules a à z et de chiffres, et commence par une lettre.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Le préfixe engloberait les dos de cartes (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Le préfixe « %1 » mélangerait les images de ce jeu avec celles d’une autre catégorie (préfixe « %2 »).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>Le dossier du jeu contient déjà des images dont le nom commence par « %1 ».</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>est la même photo que %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Le dossier des jeux de cartes %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>Le dossier des jeux de cartes contient déjà %1 : veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>La bibliothèque d’images (libvips) n’a pas démarré.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>est une photo de plus que ce qu’un jeu peut contenir (%1)</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips&#xa0;: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>donnerait une carte presque vide (presque toute d&apos;une seule couleur, comme là où une image est transparente)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>il n&apos;y a pas d&apos;image de carte</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>la bibliothèque d&apos;images n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>l&apos;image de la carte n&apos;a pas pu être transmise à libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>l&apos;écriture du GIF a échoué</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Le jeu de cartes n&apos;a pas pu être écrit dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>n&apos;a pas pu être convertie en image GIF&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Un nom peut avoir au plus %Ln caractère.</numerusform>
            <numerusform>Un nom peut avoir au plus %Ln caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Un préfixe peut avoir au plus %Ln caractère : le jeu n’en lit pas plus.</numerusform>
            <numerusform>Un préfixe peut avoir au plus %Ln caractères : le jeu n’en lit pas plus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln image : assez pour toutes les tailles de jeu.</numerusform>
            <numerusform>%Ln images : assez pour toutes les tailles de jeu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln image : assez pour le petit (20 cartes) et le moyen jeu (30 cartes) ; le grand en demande %1.</numerusform>
            <numerusform>%Ln images : assez pour le petit (20 cartes) et le moyen jeu (30 cartes) ; le grand en demande %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln image : assez pour le petit jeu (20 cartes) seulement ; le moyen en demande %1 et le grand %2.</numerusform>
            <numerusform>%Ln images : assez pour le petit jeu (20 cartes) seulement ; le moyen en demande %1 et le grand %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln image : trop peu pour tout jeu ; le petit en demande %1 différentes.</numerusform>
            <numerusform>%Ln images : trop peu pour tout jeu ; le petit en demande %1 différentes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Résultats de la partie&#xa0;:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paires&#xa0;:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paires&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nouveau record pour %Ln carte&#xa0;!</numerusform>
            <numerusform>Nouveau record pour %Ln cartes&#xa0;!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Résultats de la partie&#xa0;:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur&#xa0;:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Cartes&#xa0;:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Réussite&#xa0;:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Joueur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Nombre de cartes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Réussite&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nouveau record pour %Ln carte&#xa0;!</numerusform>
            <numerusform>Nouveau record pour %Ln cartes&#xa0;!</numerusform>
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
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lecteur de sons</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Au hasard (toutes)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Erreur de programme&#xa0;: RequiredCards ne vaut pas 0, 1 ou 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Aucune image de dos de carte (BLANK*.gif) trouvée.</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Il faut au moins %1 images commençant par &apos;%2*&apos; pour jouer avec cette catégorie à cette taille.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Il faut au moins %1 images dans toutes les catégories réunies pour jouer à cette taille.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG est introuvable dans le dossier du jeu.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Tes réglages n&apos;ont pas pu être enregistrés dans PAIRLO.CFG (%1). La partie commence quand même ; la prochaine fois, tu verras les réglages enregistrés avant.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI est introuvable dans le dossier du jeu.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INI contient une ligne CATEGORY non valable. Cette catégorie est laissée de côté.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INI ne contient aucune ligne CATEGORY valable.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>L&apos;installation de cartes va démarrer. Elle t&apos;aide à installer les jeux de cartes fournis avec Pairlo.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>L&apos;installation de cartes n&apos;a pas pu être lancée depuis %1.</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Images&#xa0;:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Petite – 20 cartes</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Moyenne – 30 cartes</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Grande – 42 cartes</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Mélanger en cours de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Catégorie d&apos;images</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Taille de la partie</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Moins de temps</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Plus de temps</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Moins de joueurs</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Plus de joueurs</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Lecteur de sons</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Catégories</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Lancer l&apos;installation de cartes</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Modifier le fichier &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>on</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>off</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Joueurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Mélanger en cours de jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tu veux vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Elle a été mise de côté sous le nom %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Impossible de la mettre de côté ; enlève %1 du dossier du jeu.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>La partie interrompue ne peut pas continuer : son image %1 n&apos;est plus dans le dossier du jeu. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Impossible de lire la partie interrompue. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Une partie interrompue t&apos;attend. Commencer une nouvelle partie et abandonner l&apos;ancienne ?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Reprendre la partie</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Meilleures parties...</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Ordinateur %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Joueurs ordinateur</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Personne</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Ordinateur&#xa0;: &amp;débutant</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Ordinateur&#xa0;: &amp;bon</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Ordinateur&#xa0;: mémoire p&amp;arfaite</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Le joueur %1 est</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Joueur %1&#xa0;: l&apos;ordinateur, %2</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Tes réglages n&apos;ont pas pu être lus dans %1&#xa0;: l&apos;élément «&#xa0;%2&#xa0;» n&apos;a pas de valeur que le jeu peut utiliser. Corrige-le ou enlève-le, s&apos;il te plaît.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>La catégorie «&#xa0;%1&#xa0;» de PAIRLO.INI a un préfixe vide, qui prendrait toutes les images du jeu. Cette catégorie est laissée de côté.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Afficher Pairlo en&#xa0;:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>La langue n&apos;a pas pu être gardée pour le prochain lancement&#xa0;: le fichier de réglages ne peut pas être écrit.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Cet écran est trop petit pour la table de %Ln carte, qui demande %1 x %2 pixels.</numerusform>
            <numerusform>Cet écran est trop petit pour la table de %Ln cartes, qui demande %1 x %2 pixels.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Résultats de la partie chronométrée&#xa0;:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paires&#xa0;:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Joueur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Paires&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Paires en jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Réussite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Réussite&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nouveau record pour %Ln carte&#xa0;!</numerusform>
            <numerusform>Nouveau record pour %Ln cartes&#xa0;!</numerusform>
        </translation>
    </message>
</context>
</TS>
