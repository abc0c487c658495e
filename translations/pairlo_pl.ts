<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo tworzy projekt Pairlo. Graj i dziel się za darmo!</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Na podstawie klasycznej gry pamięciowej Memory</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Dodaj własne rewersy, kategorie i obrazki! Jak to zrobić, przeczytasz w instrukcji (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– PATRZ –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>więcej zestawów kart!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Edytuj kategorie w pliku &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – wersja %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Najlepsze gry</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Najlepsze gry</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Celność &amp;gracza:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Wykres celności</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Jeden gracz</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Na czas</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Kilku graczy</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Z komputerem</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Wygrana z: %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Nie udało się odczytać historii gier: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>zostało %1 z %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Nie ukończono jeszcze żadnej gry jednoosobowej.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1 nie ma jeszcze gry z celnością.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Celność gracza %1, od najstarszej gry: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln karta</numerusform>
            <numerusform>%Ln karty</numerusform>
            <numerusform>%Ln kart</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: jeszcze żadnej gry</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 % w %Ln próbie</numerusform>
            <numerusform>%L1 % w %Ln próbach</numerusform>
            <numerusform>%L1 % w %Ln próbach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln próba</numerusform>
            <numerusform>%Ln próby</numerusform>
            <numerusform>%Ln prób</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>wygrana o %1 w %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln parę</numerusform>
            <numerusform>%Ln pary</numerusform>
            <numerusform>%Ln par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln próbie</numerusform>
            <numerusform>%Ln próbach</numerusform>
            <numerusform>%Ln próbach</numerusform>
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
            <numerusform>Pokazano %Ln grę. Średnio %L1 %, najlepsza %L2 %, ostatnia %L3 %.</numerusform>
            <numerusform>Pokazano %Ln gry, od najstarszej. Średnio %L1 %, najlepsza %L2 %, ostatnia %L3 %.</numerusform>
            <numerusform>Pokazano %Ln gier, od najstarszej. Średnio %L1 %, najlepsza %L2 %, ostatnia %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Nie udało się dodać tej gry do najlepszych gier w PAIRLO.HST (%1). Zapisane wcześniej najlepsze gry nadal tam są.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Nie udało się zapisać gry w PAIRLO.SAV (%1). Możesz grać dalej, ale jeśli gra zostanie przerwana, „Wznów grę” może nie podjąć jej tam, gdzie się skończyła.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Tasowanie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Pauza – naciśnij P, aby grać dalej</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Za mało różnych obrazków na tę grę. Wybierz inną kategorię albo mniejszą planszę.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>odkryta</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>tasowana</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>NA CZAS – Kategoria:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Kategoria:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pary:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>SZYBKO, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Twój ruch, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Zostało: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Pary: %1</translation>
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
        <translation>zakryta</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animacje</translation>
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
            <numerusform>%1: %Ln para</numerusform>
            <numerusform>%1: %Ln pary</numerusform>
            <numerusform>%1: %Ln par</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, teraz gra</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Idealna pamięć</translation>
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
        <translation>Kadr karty</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Przesuń kadr myszą albo strzałkami; kółko albo + i - powiększają.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Wybierz kartę, aby zobaczyć jej zdjęcie i przesunąć kadr.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>twój limit miejsca na dysku się wyczerpał</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>plik byłby za duży</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>folder lub plik nie istnieje</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>dysk zgłosił błąd wejścia-wyjścia</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>otwarto za dużo plików</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>nie można skopiować %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>nie można dowiązać %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Nie udało się przygotować folderu gry %1 (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Nie udało się uruchomić edytora tekstu dla %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>W folderze gry brakuje %1 (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-pl.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Jak grać w Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>UWAGA: zmiany w pliku INI zadziałają dopiero po ponownym uruchomieniu gry albo po wybraniu „Jeszcze raz” na końcu tej gry.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>W folderze gry brakuje PAIRLO.INI i nie udało się go tam utworzyć (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Znalezione zestawy kart: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Pokazano tylko pierwsze %1, resztę pominięto.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Gra ucina nazwę na pierwszej kropce, więc kropki usunięto z nazw.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Wybierz dysk lub folder z plikami .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>W tym folderze nie ma plików zestawów kart (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Znaleziono pliki zestawów kart Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopiowanie %1   do   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Usuwanie starego %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Instalator kart Pairlo – błąd!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Instalator kart Pairlo – informacja</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Nie udało się zastąpić pliku.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Nie udało się skopiować pliku.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Nie udało się skopiować %1 do folderu gry: %2. Nie zainstalowano żadnego zestawu; obrazki i PAIRLO.INI w folderze gry są takie jak przedtem.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Nie udało się zapisać skopiowanych obrazków na dysku: %1. Nie zainstalowano żadnego zestawu; obrazki i PAIRLO.INI w folderze gry są takie jak przedtem.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>Nie udało się umieścić %1 w folderze gry: %2. Obrazki przed nim zainstalowano, pozostałych nie, a PAIRLO.INI jest taki jak przedtem.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>Nie udało się zaktualizować PAIRLO.INI: %1. Plik jest taki jak przedtem, więc gra jeszcze nie oferuje nowych kategorii.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI zapisano w stronie kodowej Windows (Windows-1252), w której nie da się zapisać nazwy zestawu %1. Niczego nie zainstalowano. Zapisz PAIRLO.INI jako UTF-8 w edytorze tekstu albo nadaj zestawowi inną nazwę i zainstaluj go ponownie.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Wybrany folder to folder gry, więc pliki kart nie zostaną skopiowane. Kategorie są dopisywane do pliku INI.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Zestawy kart skopiowane. Kategorie są dopisywane do PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Kategorie dopisano do PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Pliki skopiowano, kategorie dopisano do PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Instalator kart Pairlo – wersja 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Utwórz zestaw ze zdjęć...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Wybierz po prawej dysk i folder, w którym są twoje zestawy kart. Jeśli masz płytę CD, wybierz na niej folder Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Jeśli gra jest z internetu, pobierz też standardowy pakiet kart (albo inne zestawy) i rozpakuj go w INNYM folderze niż folder gry. Zestawy kart znajdziesz tutaj:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Wróć do Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybór</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Nazwa (kliknij: przykład)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Wybierz wiersz %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>WYŻEJ</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>NIŻEJ</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Przykład (jeśli jest)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Przykładowy obrazek</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Zainstaluj te zestawy</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (brak dobrego prefiksu: nie da się zainstalować)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (zainstaluje się jako %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Wybierz %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Nie wybrano żadnego zestawu.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Te zestawy nie podają w pliku .PLC dobrego prefiksu obrazków, więc nie da się ich zainstalować: %1. Odznacz je.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Zestaw kart „%1” jest gotowy w %2; jest zaznaczony i czeka na instalację.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Nie udało się uruchomić Pairlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Instalator kart Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Moje zestawy</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>Nie udało się odczytać PAIRLO.INI w folderze gry: %1. Nie zainstalowano żadnego zestawu; folder gry jest taki jak przedtem.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Zestaw kart jest w %1, ale nie został zainstalowany (zobacz wyżej).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Zestaw kart jest w %1 i został zainstalowany w folderze gry %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Zestaw kart jest w %1. Aby go zainstalować, otwórz Instalator kart Pairlo, kliknij „%2”, a potem „Zainstaluj te zestawy” (albo następnym razem utwórz go z opcją --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Zestaw kart jest w %1. Aby go zainstalować, otwórz Instalator kart Pairlo, przejdź do folderu %2 i kliknij „Zainstaluj te zestawy”.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo – błąd!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo – informacja</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Nie da się tworzyć zestawów ze zdjęć: brakuje modułu zdjęć %1 lub nie da się go wczytać (%2). Instalowanie zestawów kart działa jak dotąd.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>plik jest uszkodzony lub niepełny</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>nie udało się przeskalować</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>nie udało się wykadrować</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>zdjęcie jest za duże (%1 × %2 pikseli; czytane są zdjęcia do 200 megapikseli)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>to nie jest zdjęcie (JPEG, PNG, WebP, BMP, GIF ani HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>to zdjęcie HEIC/HEIF, którego ten system nie umie odczytać (jego libvips nie obsługuje HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>nie da się odczytać: biblioteka obrazów się nie uruchomiła</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>nie da się znaleźć</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>dowiązanie do niczego</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>to nie jest plik (potok, urządzenie lub folder)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>nie da się odczytać (brak uprawnień)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nie da się odczytać (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>za duże na obrazek BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie da się odczytać</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Nadaj zestawowi nazwę.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Nazwa nie może zawierać kropki: gra ucina nazwę na pierwszej kropce.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Nazwa nie może zawierać cudzysłowów ani podziałów wiersza.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Nadaj zestawowi prefiks.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Prefiks składa się z małych liter od a do z i cyfr i zaczyna się od litery.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Ten prefiks objąłby rewersy kart (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Prefiks „%1” pomieszałby obrazki tego zestawu z obrazkami innej kategorii (prefiks „%2”).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>W folderze gry są już obrazki, których nazwy zaczynają się od „%1”.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>to samo zdjęcie co %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Nie da się utworzyć folderu zestawów kart %1.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>W folderze zestawów kart jest już %1: wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Biblioteka obrazów (libvips) się nie uruchomiła.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>to o jedno zdjęcie za dużo: zestaw mieści najwyżej %1</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Utwórz zestaw kart ze zdjęć</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Wybierz &amp;folder...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Wybierz &amp;zdjęcia...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Wybierz folder ze zdjęciami albo kilka zdjęć: JPEG, PNG, WebP, BMP, GIF lub HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nazwa zestawu:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Prefiks obrazków:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Przeciągnij ramkę albo użyj strzałek, aby przesunąć kadr karty; kółko albo + i - powiększają.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>Automatyczne &amp;kadrowanie</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Pominięte:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Pominięte</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>&amp;Utwórz zestaw</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Wybierz zdjęcia</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Zdjęcia (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Wybrane zdjęcia: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Czytanie zdjęć...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Czytanie zdjęć anulowano.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Nic: z każdego zdjęcia będzie karta.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Nie wybrano jeszcze zdjęć.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Tworzenie zestawu kart...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Tworzenie zestawu anulowano; nic nie powstało.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>dałoby kartę, na której prawie nic nie widać (prawie cała byłaby w jednym kolorze, jak tam, gdzie obrazek jest przezroczysty)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>brak obrazka karty</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>biblioteka obrazów się nie uruchomiła</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>nie udało się przekazać obrazka karty do libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>zapis GIF się nie powiódł</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Nie udało się zapisać zestawu kart w %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>nie udało się przerobić na obrazek GIF: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Nazwa może mieć najwyżej %Ln znak.</numerusform>
            <numerusform>Nazwa może mieć najwyżej %Ln znaki.</numerusform>
            <numerusform>Nazwa może mieć najwyżej %Ln znaków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Prefiks może mieć najwyżej %Ln znak: więcej gra nie czyta.</numerusform>
            <numerusform>Prefiks może mieć najwyżej %Ln znaki: więcej gra nie czyta.</numerusform>
            <numerusform>Prefiks może mieć najwyżej %Ln znaków: więcej gra nie czyta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln obrazek: wystarczy na każdą planszę.</numerusform>
            <numerusform>%Ln obrazki: wystarczą na każdą planszę.</numerusform>
            <numerusform>%Ln obrazków: wystarczy na każdą planszę.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln obrazek: wystarczy na małą (20 kart) i średnią (30 kart) planszę; duża wymaga %1.</numerusform>
            <numerusform>%Ln obrazki: wystarczą na małą (20 kart) i średnią (30 kart) planszę; duża wymaga %1.</numerusform>
            <numerusform>%Ln obrazków: wystarczy na małą (20 kart) i średnią (30 kart) planszę; duża wymaga %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln obrazek: wystarczy tylko na małą planszę (20 kart); średnia wymaga %1, a duża %2.</numerusform>
            <numerusform>%Ln obrazki: wystarczą tylko na małą planszę (20 kart); średnia wymaga %1, a duża %2.</numerusform>
            <numerusform>%Ln obrazków: wystarczy tylko na małą planszę (20 kart); średnia wymaga %1, a duża %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln obrazek: za mało na każdą planszę; mała wymaga %1 różnych obrazków.</numerusform>
            <numerusform>%Ln obrazki: za mało na każdą planszę; mała wymaga %1 różnych obrazków.</numerusform>
            <numerusform>%Ln obrazków: za mało na każdą planszę; mała wymaga %1 różnych obrazków.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Wynik gry:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Gracz:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pary:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Pary: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nowy rekord na planszy z %Ln karty!</numerusform>
            <numerusform>Nowy rekord na planszy z %Ln kart!</numerusform>
            <numerusform>Nowy rekord na planszy z %Ln kart!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Wynik gry:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Gracz:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Liczba kart:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Celność:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Gracz: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Liczba kart: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Celność: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nowy rekord na planszy z %Ln karty!</numerusform>
            <numerusform>Nowy rekord na planszy z %Ln kart!</numerusform>
            <numerusform>Nowy rekord na planszy z %Ln kart!</numerusform>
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
        <translation>Jeszcze raz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Jeszcze raz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Losowo (wszystkie)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Ta kategoria przy tej wielkości planszy wymaga co najmniej %1 obrazków o nazwach zaczynających się od „%2*”.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Plansza tej wielkości wymaga co najmniej %1 obrazków ze wszystkich kategorii razem.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Komputer %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Błąd programu: RequiredCards nie wynosi 0, 1 ani 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Nie znaleziono obrazków rewersów (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Plik odłożono jako %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Nie udało się odłożyć pliku; usuń %1 z folderu gry.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Przerwanej gry nie da się kontynuować: jej obrazka %1 nie ma już w folderze gry. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Nie udało się odczytać przerwanej gry. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Czeka przerwana gra. Zacząć nową i porzucić tamtą?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Plansza:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Mała – 20 kart</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Średnia – 30 kart</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Duża – 42 karty</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Na czas</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Gracze:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Tasowanie w trakcie:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Zacznij grę</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Kategoria obrazków</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Wielkość planszy</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Mniej czasu</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Więcej czasu</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Mniej graczy</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Więcej graczy</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Imię gracza %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Wznów grę</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Uruchom instalator zestawów</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Edytuj plik &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Najlepsze gry...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Gracze komputerowi</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Człowiek</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Komputer: &amp;początkujący</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Komputer: &amp;dobry</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Komputer: &amp;idealna pamięć</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Gracz %1 to</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Gracz %1: komputer, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Limit czasu: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Gracze: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Tasowanie w trakcie: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Nie udało się uruchomić instalatora kart Pairlo z %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>W folderze gry nie ma PAIRLO.CFG.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Nie udało się zapisać ustawień w PAIRLO.CFG (%1). Gra i tak się zacznie; następnym razem zobaczysz ustawienia zapisane wcześniej.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>W folderze gry nie ma PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>W PAIRLO.INI jest błędny wiersz CATEGORY. Ta kategoria zostanie pominięta.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>W PAIRLO.INI nie ma żadnego poprawnego wiersza CATEGORY.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Teraz uruchomi się instalator kart Pairlo. Pomoże ci zainstalować zestawy kart dołączone do Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Ję&amp;zyk...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Nie udało się odczytać pliku %1 (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Nie udało się odczytać ustawień z %1: pozycja „%2” nie ma wartości, którą gra rozumie. Popraw ją albo usuń.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Kategoria „%1” w PAIRLO.INI ma pusty prefiks, który objąłby wszystkie obrazki gry. Ta kategoria zostanie pominięta.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Język Pairlo:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Język pulpitu</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Nie udało się zapamiętać języka na następne uruchomienie: nie można zapisać pliku ustawień.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Ten ekran jest za mały na planszę z %Ln karty, która potrzebuje %1 x %2 pikseli.</numerusform>
            <numerusform>Ten ekran jest za mały na planszę z %Ln kart, która potrzebuje %1 x %2 pikseli.</numerusform>
            <numerusform>Ten ekran jest za mały na planszę z %Ln kart, która potrzebuje %1 x %2 pikseli.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Wynik gry na czas:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Gracz:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Limit czasu:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Pary:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Celność:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Brawo!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Gracz: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Limit czasu: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Pary: %1 z %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Pary na planszy: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Celność: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Nowy rekord na planszy z %Ln karty!</numerusform>
            <numerusform>Nowy rekord na planszy z %Ln kart!</numerusform>
            <numerusform>Nowy rekord na planszy z %Ln kart!</numerusform>
        </translation>
    </message>
</context>
</TS>
