<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlon tekee Pairlo-projekti. Ilmainen pelata ja jakaa.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Perustuu klassiseen muistipeliin</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Tee omat kortin selät, aiheet ja kuvat! Ohjeista (F1) näet, miten.</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– KATSO –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>lisää korttisarjoja!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Palaa</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Aiheet</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Muokkaa aiheita &amp;INI-tiedostossa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Näin pelataan</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – versio %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Parhaat pelit</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Parhaat pelit</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Pelaajan &amp;osumaprosentti:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Pelaaja</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Osumaprosentin kaavio</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Yksi pelaaja</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Aikaa vastaan</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Monta pelaajaa</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Tietokonetta vastaan</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Voitto, vastassa %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Pelihistoriaa ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 jäljellä / %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Yhtään yhden pelaajan peliä ei ole vielä pelattu loppuun.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Pelaajalla %1 ei ole vielä osumaprosenttia.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Pelaajan %1 osumaprosentit, vanhin peli ensin: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln kortti</numerusform>
            <numerusform>%Ln korttia</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: ei vielä pelejä</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1 %, %Ln yritys</numerusform>
            <numerusform>%L1 %, %Ln yritystä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln yritys</numerusform>
            <numerusform>%Ln yritystä</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>voitto %1 erolla %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln parin</numerusform>
            <numerusform>%Ln parin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln yrityksellä</numerusform>
            <numerusform>%Ln yrityksellä</numerusform>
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
            <numerusform>Näytetty peli: %Ln. Keskiarvo %L1 %, paras %L2 %, viimeisin %L3 %.</numerusform>
            <numerusform>Näytetyt pelit: %Ln, vanhin ensin. Keskiarvo %L1 %, paras %L2 %, viimeisin %L3 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Tätä peliä ei voitu lisätä parhaisiin peleihin tiedostoon PAIRLO.HST (%1). Aiemmin tallennetut parhaat pelit ovat yhä tallessa.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Peliä ei voitu tallentaa tiedostoon PAIRLO.SAV (%1). Voit pelata eteenpäin, mutta jos peli keskeytyy, ”Jatka peliä” ei ehkä pääse jatkamaan siitä, mihin jäit.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Pelilauta</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Sekoitetaan</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Tauko</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Koko näyttö</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Näin pelataan</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja Pairlosta</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Tauko – jatka painamalla P</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Äänet</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Erilaisia kuvia ei ole tarpeeksi tähän peliin. Valitse toinen aihe tai pienempi peli.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>löydetty</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>sekoitetaan</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>AIKAPELI – Aihe:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Aihe:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parit:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>KIIREHDI, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Sinun vuorosi, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Aikaa jäljellä: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Parit: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Kortti %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>kuva alaspäin</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Haluatko varmasti lopettaa?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animaatiot</translation>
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
            <numerusform>%1: %Ln pari</numerusform>
            <numerusform>%1: %Ln paria</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, vuorossa nyt</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Aloittelija</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Täydellinen muisti</translation>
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
        <translation>Kortin rajaus</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Siirrä rajausta vetämällä tai nuolinäppäimillä; rulla tai + ja - zoomaavat.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Valitse kortti, niin näet sen kuvan ja voit siirtää rajausta.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>levy on täynnä</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>levykiintiösi on käytetty loppuun</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>tiedostosta tulisi liian suuri</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>levy on vain luku -tilassa</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>ei käyttöoikeutta</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>kansiota tai tiedostoa ei ole</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>osa polusta ei ole kansio</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>se on kansio</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>levy ilmoitti luku- tai kirjoitusvirheestä</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nimi on liian pitkä</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>liian monta tiedostoa on auki</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>se ei ole tiedosto</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>tiedosto on vain luku -tilassa</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>kansiota ei voi luoda</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>tiedostoa %1 ei voi kopioida</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>tiedostoon %1 ei voi tehdä linkkiä</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Pelikansiotasi %1 ei voitu ottaa käyttöön (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Tekstieditoria ei voitu käynnistää tiedostolle %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>Pelikansiosta puuttuu %1 (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-fi.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Näin Pairloa pelataan</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>HUOM: INI-tiedoston muutokset tulevat voimaan vasta, kun käynnistät ohjelman uudelleen tai valitset pelin lopussa ”Uusi peli”.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>Pelikansiosta puuttuu PAIRLO.INI, eikä sitä voitu luoda sinne (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Löytyi %1 korttisarjaa.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Vain %1 ensimmäistä näytetään, loput jätettiin pois.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Peli katkaisee nimen ensimmäiseen pisteeseen, joten pisteet poistetaan nimistä.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Siirry asemaan tai kansioon, jossa on .PLC-tiedostoja.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Tässä kansiossa ei ole korttisarjatiedostoja (.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Pairlon korttisarjatiedostoja (.PLC) löytyi.</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopioidaan %1   →   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Poistetaan vanha %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Pairlon korttiasennuksen virhe!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Pairlon korttiasennuksen tiedote</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Tiedoston korvaamisessa tapahtui virhe.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Tiedoston kopioinnissa tapahtui virhe.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Tiedostoa %1 ei voitu kopioida pelikansioon: %2. Yhtään korttisarjaa ei asennettu; pelikansion kuvat ja PAIRLO.INI ovat ennallaan.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Kopioituja kuvia ei voitu kirjoittaa levylle: %1. Yhtään korttisarjaa ei asennettu; pelikansion kuvat ja PAIRLO.INI ovat ennallaan.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>Tiedostoa %1 ei saatu paikalleen pelikansioon: %2. Sitä edeltävät kuvat asennettiin, muut eivät, ja PAIRLO.INI on ennallaan.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI-tiedostoa ei voitu päivittää: %1. Se on ennallaan, joten peli ei vielä tarjoa uusia aiheita.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI on kirjoitettu Windowsin merkistöllä (Windows-1252), johon korttisarjan nimi %1 ei mahdu. Mitään ei asennettu. Tallenna PAIRLO.INI tekstieditorissa UTF-8-muodossa tai anna korttisarjalle toinen nimi, ja asenna uudelleen.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Lähdekansio on sama kuin pelikansio, joten korttitiedostoja ei kopioida. Aiheet lisätään INI-tiedostoon.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Korttisarjat on kopioitu. Aiheet lisätään PAIRLO.INI-tiedostoon.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Aiheet on lisätty PAIRLO.INI-tiedostoon.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Tiedostot on kopioitu ja aiheet lisätty PAIRLO.INI-tiedostoon.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlon korttiasennus – versio 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>Tee korttisarja &amp;valokuvista...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Siirry asema- ja kansioluettelossa kansioon, jossa korttisarjasi ovat. Jos ostit CD-levyn, siirry levyn kansioon Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Jos latasit pelin internetistä, lataa myös vakiokorttipaketti (tai muita korttisarjoja) ja pura se MUUHUN kansioon kuin siihen, johon peli on asennettu. Korttisarjoja löytyy osoitteesta:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Takaisin Pairloon</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Nimi (esimerkki napsauttamalla)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Valitse rivi %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>YLÖS</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>ALAS</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Esimerkki (jos on)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Esimerkkikuva</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Asenna nämä korttisarjat</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Asema</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (ei kelvollista etuliitettä: ei voi asentaa)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (asennetaan nimellä %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Valitse %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Et ole valinnut yhtään korttisarjaa.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Näiden korttisarjojen .PLC-tiedostossa ei ole kelvollista kuvien etuliitettä, joten niitä ei voi asentaa: %1. Poista niiden valinta.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Korttisarja ”%1” on tehty kansioon %2; se on valittu ja valmis asennettavaksi.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairloa ei voitu käynnistää.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Haluatko varmasti lopettaa?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlon korttiasennus</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Omat korttisarjat</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>Pelikansion PAIRLO.INI-tiedostoa ei voitu lukea: %1. Yhtään korttisarjaa ei asennettu; pelikansio on ennallaan.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Korttisarja on kansiossa %1, mutta sitä ei asennettu (katso yllä).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Korttisarja on kansiossa %1, ja se on asennettu pelikansioon %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Korttisarja on kansiossa %1. Asenna se avaamalla Pairlon korttiasennus ja napsauttamalla ensin ”%2” ja sitten ”Asenna nämä korttisarjat” (tai tee se ensi kerralla valinnalla --install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Korttisarja on kansiossa %1. Asenna se avaamalla Pairlon korttiasennus, siirtymällä kansioon %2 ja napsauttamalla ”Asenna nämä korttisarjat”.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo-virhe!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo-tiedote</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Korttisarjoja ei voi tehdä valokuvista: kuvamoduuli %1 puuttuu tai sitä ei voi ladata (%2). Korttisarjojen asennus toimii kuten ennenkin.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>vioittunut tai vajaa</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>skaalaus ei onnistunut</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>rajaus ei onnistunut</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>liian suuri (%1 × %2 pikseliä; luettavan kuvan koko on enintään 200 megapikseliä)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>ei ole valokuva (JPEG, PNG, WebP, BMP, GIF tai HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>HEIC/HEIF-kuva, jota tämä järjestelmä ei osaa lukea (sen libvips ei tue HEIF-muotoa)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>ei voi lukea: kuvakirjasto ei käynnistynyt</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>ei löydy</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>linkki, joka ei osoita mihinkään</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>ei ole tiedosto (vaan putki, laite tai kansio)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>ei voi lukea (ei lukuoikeutta)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ei voi lukea (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>liian suuri BMP-kuvaksi</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ei voi lukea</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Anna korttisarjalle nimi.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Nimessä ei saa olla pistettä: peli katkaisee nimen ensimmäiseen pisteeseen.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Nimessä ei saa olla lainausmerkkejä eikä rivinvaihtoja.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Anna korttisarjalle etuliite.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Etuliitteessä on vain pieniä kirjaimia a–z ja numeroita, ja se alkaa kirjaimella.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Etuliite ottaisi mukaan myös kortin selät (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Etuliite ”%1” sekoittaisi tämän sarjan kuvat toisen aiheen kuviin (etuliite ”%2”).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>Pelikansiossa on jo kuvia, joiden nimi alkaa ”%1”.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>sama valokuva kuin %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Korttisarjojen kansiota %1 ei voi luoda.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>Korttisarjojen kansiossa on jo %1: valitse toinen nimi.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Kuvakirjasto (libvips) ei käynnistynyt.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>yksi kuva enemmän kuin korttisarjaan mahtuu (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Tee korttisarja valokuvista</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Valitse &amp;kansio...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Valitse &amp;valokuvat...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Valitse kansio, jossa on valokuvia, tai yksittäisiä kuvia: JPEG, PNG, WebP, BMP, GIF tai HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>Sarjan &amp;nimi:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>Kuvien &amp;etuliite:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kortit</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Siirrä kortin rajausta vetämällä kehystä tai nuolinäppäimillä; rulla tai + ja - zoomaavat.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Automaattinen rajaus</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Ohitettu:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Ohitettu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>&amp;Tee korttisarja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Valitse valokuvien kansio</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Valitse valokuvat</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Valokuvat (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Valittuja kuvia: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Luetaan kuvia...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Kuvien lukeminen peruttiin.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Ei mitään: jokaisesta kuvasta tulee kortti.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Kuvia ei ole vielä valittu.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Tehdään korttisarjaa...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Korttisarjan teko peruttiin; mitään ei tehty.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Perutaan...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>kortista tulisi lähes tyhjä (lähes kokonaan yhtä väriä, kuten kuvan läpinäkyvissä kohdissa)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>kortin kuvaa ei ole</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>kuvakirjasto ei käynnistynyt</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>kortin kuvaa ei voitu antaa libvips-kirjastolle</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>GIF-tallennus epäonnistui</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Korttisarjaa ei voitu tallentaa kansioon %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>GIF-kuvan teko ei onnistunut: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Nimessä saa olla enintään %Ln merkki.</numerusform>
            <numerusform>Nimessä saa olla enintään %Ln merkkiä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Etuliitteessä saa olla enintään %Ln merkki: peli ei lue enempää.</numerusform>
            <numerusform>Etuliitteessä saa olla enintään %Ln merkkiä: peli ei lue enempää.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln kuva: riittää kaikkiin pelilaudan kokoihin.</numerusform>
            <numerusform>%Ln kuvaa: riittää kaikkiin pelilaudan kokoihin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln kuva: riittää pieneen (20 korttia) ja keskikokoiseen (30 korttia) pelilautaan; suureen tarvitaan %1.</numerusform>
            <numerusform>%Ln kuvaa: riittää pieneen (20 korttia) ja keskikokoiseen (30 korttia) pelilautaan; suureen tarvitaan %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln kuva: riittää vain pieneen pelilautaan (20 korttia); keskikokoiseen tarvitaan %1 ja suureen %2.</numerusform>
            <numerusform>%Ln kuvaa: riittää vain pieneen pelilautaan (20 korttia); keskikokoiseen tarvitaan %1 ja suureen %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln kuva: liian vähän mihinkään pelilautaan; pieneen tarvitaan %1 erilaista kuvaa.</numerusform>
            <numerusform>%Ln kuvaa: liian vähän mihinkään pelilautaan; pieneen tarvitaan %1 erilaista kuvaa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Pelin tulokset:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Pelaaja:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parit:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Pelaaja 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Parit: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Uusi ennätys: %Ln kortti!</numerusform>
            <numerusform>Uusi ennätys: %Ln korttia!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Pelin tulokset:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Pelaaja:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Kortteja:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Osumat:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Pelaaja: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Kortteja: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Osumaprosentti: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Uusi ennätys: %Ln kortti!</numerusform>
            <numerusform>Uusi ennätys: %Ln korttia!</numerusform>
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
        <translation>Uusi peli</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Äänet</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Uusi peli</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Näin pelataan</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja Pairlosta</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Kaikki aiheet sekaisin</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Tällä aiheella ja tämän kokoisella pelillä tarvitaan vähintään %1 kuvaa, joiden nimi alkaa ”%2*”.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Tämän kokoiseen peliin tarvitaan vähintään %1 kuvaa [kaikista aiheista yhteensä].</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Pelaaja %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Tietokone %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Tietokone</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Ohjelmointivirhe. RequiredCards ei ole 0, 1 eikä 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Kortin selkien kuvia (BLANK*.gif) ei löytynyt.</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Se on siirretty sivuun nimellä %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Sitä ei voitu siirtää sivuun; poista %1 pelikansiosta.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Keskeytettyä peliä ei voi jatkaa: sen kuva %1 ei ole enää pelikansiossa. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Keskeytettyä peliä ei voitu lukea. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Keskeytetty peli odottaa. Aloitetaanko uusi peli ja hylätään vanha?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Aihe:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Koko:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Pieni – 20 korttia</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Keski – 30 korttia</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Suuri – 42 korttia</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Aikapeli</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Pelaajat:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Pelaaja</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Välisekoitus:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Aloita peli</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Kuvien aihe</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Pelin koko</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Vähemmän aikaa</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Enemmän aikaa</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Vähemmän pelaajia</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Enemmän pelaajia</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Pelaajan %1 nimi</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Äänet</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Jatka peliä</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Aiheet</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Asenna korttisarjoja</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Muokkaa &amp;INI-tiedostoa suoraan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Näin pelataan</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;Parhaat pelit...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja Pairlosta</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Tietokonepelaajat</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Ihminen</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Tietokone: &amp;aloittelija</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Tietokone: &amp;hyvä</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Tietokone: &amp;täydellinen muisti</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Pelaaja %1 on</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Pelaaja %1: tietokone, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>päällä</translation>
    </message>
    <message>
        <source>off</source>
        <translation>pois</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Aikaraja: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Pelaajia: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Välisekoitus: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Haluatko varmasti lopettaa?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Pairlon korttiasennusta ei voitu käynnistää kansiosta %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG-tiedostoa ei löytynyt nykyisestä kansiosta.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Asetuksiasi ei voitu tallentaa tiedostoon PAIRLO.CFG (%1). Peli alkaa silti; seuraavalla kerralla näet aiemmin tallennetut asetukset.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI-tiedostoa ei löytynyt nykyisestä kansiosta.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INI-tiedostossa on virheellinen CATEGORY-rivi. Tämä aihe ohitetaan.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INI-tiedostossa ei ole yhtään kelvollista CATEGORY-riviä.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Nyt käynnistyy Pairlon korttiasennus. Se auttaa sinua asentamaan Pairlon mukana tulevat korttisarjat.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Kieli...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Tiedostoa %1 ei voitu lukea (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Asetuksiasi ei voitu lukea tiedostosta %1: kohdan ”%2” arvoa peli ei voi käyttää. Korjaa kohta tai poista se.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>PAIRLO.INI-tiedoston aiheen ”%1” etuliite on tyhjä, joten aiheeseen kuuluisivat kaikki pelin kuvat. Tämä aihe ohitetaan.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Pairlon kieli:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Työpöydän kieli</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Kieltä ei voitu tallentaa seuraavaa käynnistystä varten: asetustiedostoon ei voi kirjoittaa.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Näyttö on liian pieni %Ln kortin pelilaudalle, joka tarvitsee %1 x %2 pikseliä.</numerusform>
            <numerusform>Näyttö on liian pieni %Ln kortin pelilaudalle, joka tarvitsee %1 x %2 pikseliä.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Aikapelin tulokset:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Pelaaja:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Aikaraja:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parit:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Osumat:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Onneksi olkoon!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Pelaaja: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Aikaraja: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Parit: %1 / %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Pareja laudalla: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Osumaprosentti: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Uusi ennätys: %Ln kortti!</numerusform>
            <numerusform>Uusi ennätys: %Ln korttia!</numerusform>
        </translation>
    </message>
</context>
</TS>
