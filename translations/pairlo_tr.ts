<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo, Pairlo projesi tarafından yapılır. Oynaması ve paylaşması ücretsiz.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Klasik hafıza oyunundan esinlenmiştir</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Kendi kart arkalarını, kategorilerini ve resimlerini ekle! Nasıl yapılacağı talimatlarda (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– BAK –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>daha fazla kart seti için!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategoriler</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Kategorileri &amp;INI dosyasında düzenle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Nasıl oynanır</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – Sürüm %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – En iyi oyunlar</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>En iyi oyunlar</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>&amp;Oyuncunun başarı oranı:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Başarı oranı grafiği</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Tek oyuncu</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>Zamana karşı</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Birkaç oyuncu</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Bilgisayarla</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Yenilen rakip: %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Oyun geçmişi okunamadı: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 kaldı / %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Henüz bitirilmiş tek oyunculu oyun yok.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Bu oyuncunun henüz başarı oranı olan bir oyunu yok: %1.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Başarı oranları (%1), en eski oyun önce: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln kart</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: henüz oyun yok</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>yüzde %L1, %Ln deneme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln deneme</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>%1 farkla, %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln çift</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln deneme</numerusform>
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
        <translation>yüzde %L1</translation>
    </message>
    <message numerus="yes">
        <source>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</source>
        <translation>
            <numerusform>Gösterilen oyunlar: %Ln, en eskisi önce. Ortalama yüzde %L1, en iyi yüzde %L2, en son yüzde %L3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Bu oyun PAIRLO.HST içindeki en iyi oyunlara eklenemedi (%1). Daha önce kaydedilen en iyi oyunlar yerinde duruyor.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Oyun PAIRLO.SAV dosyasına kaydedilemedi (%1). Oynamaya devam edebilirsin, ama oyun yarıda kesilirse “Oyuna devam et” kaldığın yerden devam edemeyebilir.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Karıştırılıyor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Duraklat</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tam ekran</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Nasıl oynanır</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Duraklatıldı – devam etmek için P’ye bas</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Bu oyunu dağıtmak için yeterince farklı resim yok. Lütfen başka bir kategori ya da daha küçük bir boyut seç.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>bulundu</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>karıştırılıyor</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>ZAMANA KARŞI – Kategori:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Kategori:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Çiftler:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>ACELE ET, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Sıra sende, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Kalan süre: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Çiftler: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Kart %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Çıkmak istediğinden emin misin?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animasyonlar</translation>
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
            <numerusform>%1: %Ln çift</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, şimdi oynuyor</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Acemi</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Mükemmel hafıza</translation>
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
        <translation>Kartın kırpması</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Kırpmayı taşımak için sürükle ya da ok tuşlarını kullan; tekerlek ya da + ve - yakınlaştırır.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Fotoğrafını görmek ve kırpmasını taşımak için bir kart seç.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>disk kotan doldu</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>dosya çok büyük olurdu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk salt okunur</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>izin verilmedi</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>klasör ya da dosya yok</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>yolun bir kısmı klasör değil</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>bu bir klasör</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disk bir giriş/çıkış hatası bildirdi</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>ad çok uzun</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>çok fazla dosya açık</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>bu bir dosya değil</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>dosya salt okunur</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>kopyalanamıyor: %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>bağlantı oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Oyun klasörün hazırlanamadı: %1 (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Metin düzenleyici açılamadı: %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>Oyun klasöründe eksik: %1 (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-tr.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Pairlo nasıl oynanır</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>NOT: INI değişiklikleri, programı yeniden başlatana ya da bu oyunun sonunda “Tekrar oyna”yı seçene kadar geçerli olmaz.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>PAIRLO.INI oyun klasöründe yok ve orada oluşturulamadı (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Bulunan kart seti: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Yalnızca ilk %1 tanesi listelendi; gerisi dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Oyun bir adı ilk noktada keser, bu yüzden adlardaki noktalar çıkarılır.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Lütfen .PLC dosyaları olan bir sürücüye ya da klasöre git.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Bu klasörde kart seti (.PLC) dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Pairlo kart seti (.PLC) dosyaları bulundu.</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopyalanıyor: %1   →   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Eski dosya siliniyor: %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Pairlo kart yükleme hatası!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Pairlo kart yükleme bilgisi</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Bir dosya değiştirilirken hata oluştu.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Bir dosya kopyalanırken hata oluştu.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Oyun klasörüne kopyalanamadı: %1 (%2). Hiçbir kart seti yüklenmedi; oyun klasöründeki resimler ve PAIRLO.INI eskisi gibi.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Kopyalanan resimler diske yazılamadı: %1. Hiçbir kart seti yüklenmedi; oyun klasöründeki resimler ve PAIRLO.INI eskisi gibi.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>Oyun klasöründe yerine konamadı: %1 (%2). Ondan önceki resimler yüklendi, diğerleri yüklenmedi; PAIRLO.INI eskisi gibi.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI güncellenemedi: %1. Dosya eskisi gibi, bu yüzden oyun yeni kategorileri henüz sunmuyor.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI, Windows kod sayfasıyla (Windows-1252) yazılmış ve bu kod sayfası şu kart seti adını tutamıyor: %1. Hiçbir şey yüklenmedi. PAIRLO.INI’yi bir metin düzenleyicide UTF-8 olarak kaydet ya da kart setine başka bir ad ver ve yeniden yükle.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>Kaynak klasör oyun klasörünle aynı, bu yüzden kart dosyası kopyalanmayacak. INI dosyası kategorilerle güncelleniyor.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Kart setleri kopyalandı. PAIRLO.INI kategorilerle güncelleniyor.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>PAIRLO.INI kategorilerle güncellendi.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Dosyalar kopyalandı ve PAIRLO.INI kategorilerle güncellendi.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo Kart Yükleyici – Sürüm 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;Fotoğraflardan kart seti yap...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Lütfen sürücü ve klasör listelerinden kart setlerinin bulunduğu yere git. CD-ROM’u satın aldıysan CD’deki Pairlo Install/Cardsets klasörüne git.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Bunu internetten indirdiysen standart kart paketini (ya da başka kart setlerini) de indirmiş ve oyunun kurulu olduğu klasörden FARKLI bir klasöre açmış olmalısın. Kart setlerini şurada bulabilirsin:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Pairlo’ya dön</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Ad (örnek için tıkla)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>%1. satırı seç</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>YUKARI</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>AŞAĞI</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Örnek (varsa)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Örnek resim</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Bu kart setlerini yükle</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (kullanılabilir önek yok: yüklenemez)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (şu adla yüklenir: %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seç: %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Hiç kart seti seçmedin.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Bu kart setlerinin .PLC dosyasında kullanılabilir bir resim öneki yok, bu yüzden yüklenemezler: %1. Lütfen işaretlerini kaldır.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>“%1” kart seti şurada yapıldı: %2. İşaretli ve yüklenmeye hazır.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo başlatılamadı.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Çıkmak istediğinden emin misin?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo Kart Yükleyici</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Kart setlerim</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>Oyun klasöründeki PAIRLO.INI okunamadı: %1. Hiçbir kart seti yüklenmedi; oyun klasörü olduğu gibi duruyor.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Kart seti şurada: %1. Ama yüklenmedi (yukarıya bak).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Kart seti şurada: %1. Şu oyun klasörüne de yüklendi: %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Kart seti şurada: %1. Yüklemek için Pairlo Kart Yükleyici’yi aç, “%2” düğmesine, sonra “Bu kart setlerini yükle” düğmesine tıkla (ya da bir dahaki sefere seti --install ile yap).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Kart seti şurada: %1. Yüklemek için Pairlo Kart Yükleyici’yi aç, şu klasöre git: %2. Sonra “Bu kart setlerini yükle” düğmesine tıkla.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo hatası!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo bilgisi</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Fotoğraflardan kart seti yapılamıyor: fotoğraf modülü eksik ya da yüklenemiyor: %1 (%2). Kart seti yükleme eskisi gibi çalışıyor.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>bozuk ya da eksik</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>ölçeklenemedi</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>kırpılamadı</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>çok büyük (%1 × %2 piksel; en çok 200 megapiksellik fotoğraflar okunur)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>fotoğraf değil (JPEG, PNG, WebP, BMP, GIF ya da HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>bu sistemin okuyamadığı bir HEIC/HEIF fotoğrafı (buradaki libvips HEIF desteklemiyor)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>okunamıyor: resim kitaplığı başlamadı</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>bulunamıyor</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>hiçbir yeri göstermeyen bir bağlantı</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>dosya değil (boru, aygıt ya da klasör)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>okunamıyor (izin yok)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>okunamıyor (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>bir BMP resmi için çok büyük</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Lütfen kart setine bir ad ver.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Bir adda nokta olamaz: oyun adı ilk noktada keser.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Bir adda çift tırnak ya da satır sonu olamaz.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Lütfen kart setine bir önek ver.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Önek a’dan z’ye küçük harflerden ve rakamlardan oluşur ve bir harfle başlar.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Bu önek kart arkalarını da kapsardı (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>“%1” öneki bu setin resimlerini başka bir kategorinin resimleriyle karıştırırdı (önek “%2”).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>Oyun klasöründe adı “%1” ile başlayan resimler zaten var.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>şununla aynı fotoğraf: %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Kart setleri klasörü oluşturulamıyor: %1.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>Kart setleri klasöründe zaten var: %1. Lütfen başka bir ad seç.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Resim kitaplığı (libvips) başlamadı.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>bir kart setinin alabileceğinden bir fotoğraf fazla (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Fotoğraflardan kart seti yap</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>&amp;Klasör seç...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>&amp;Fotoğraf seç...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Bir fotoğraf klasörü ya da birkaç fotoğraf seç: JPEG, PNG, WebP, BMP, GIF ya da HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>Set &amp;adı:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>Resim ö&amp;neki:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kartlar</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Kartın kırpmasını taşımak için çerçeveyi sürükle ya da ok tuşlarını kullan; tekerlek ya da + ve - yakınlaştırır.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;Otomatik kırpma</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Atlananlar:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Atlananlar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Kart seti &amp;yap</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Bir fotoğraf klasörü seç</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Fotoğraf seç</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Fotoğraflar (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Seçilen fotoğraflar: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>Fotoğraflar okunuyor...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Fotoğrafların okunması iptal edildi.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Hiçbiri: her fotoğraf bir kart olur.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Henüz fotoğraf seçilmedi.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>Kart seti yapılıyor...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Kart seti yapma işi iptal edildi; hiçbir şey yapılmadı.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>İptal ediliyor...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>neredeyse boş bir kart verir (neredeyse tamamı tek renk, resmin saydam olduğu yerlerdeki gibi)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>kart resmi yok</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>resim kitaplığı başlamadı</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>kart resmi libvips’e verilemedi</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>GIF yazıcısı başarısız oldu</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Kart seti şuraya yazılamadı: %1. Sebebi: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>GIF resmine dönüştürülemedi: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Bir ad en çok %Ln karakter olabilir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Bir önek en çok %Ln karakter olabilir: oyun daha fazlasını okumaz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln resim: her tahta boyutu için yeterli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln resim: küçük (20 kart) ve orta (30 kart) tahta için yeterli; büyük tahta için %1 gerekir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln resim: yalnızca küçük tahta (20 kart) için yeterli; orta tahta için %1, büyük tahta için %2 gerekir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln resim: hiçbir tahta için yetmez; küçük tahta için %1 farklı resim gerekir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Oyunun sonucu:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Oyuncu:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Çiftler:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Oyuncu 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Çiftler: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>%Ln kartta yeni rekor!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Oyunun sonucu:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Oyuncu:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Kart sayısı:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Başarı:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Oyuncu: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Kart sayısı: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Başarı oranı: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>%Ln kartta yeni rekor!</numerusform>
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
        <translation>Tekrar oyna</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Tekrar oyna</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Nasıl oynanır</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Rastgele (tümü)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Bu kategoriyi bu boyutta bir oyunda kullanmak için “%2*” ile başlayan en az %1 resim gerekir.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Bu boyutta bir oyun oynamak için [tüm kategorilerde toplam] en az %1 resim gerekir.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Oyuncu %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Bilgisayar %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Kod hatası. RequiredCards 0, 1 ya da 2 değil</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Kart arkası resmi (BLANK*.gif) bulunamadı.</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Şu adla kenara kondu: %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Kenara konamadı; lütfen oyun klasöründen kaldır: %1.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Yarıda kalan oyun sürdürülemiyor: resmi (%1) artık oyun klasöründe değil. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Yarıda kalan oyun okunamadı. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Yarıda kalmış bir oyun bekliyor. Yeni bir oyun başlatıp onu silmek istiyor musun?</translation>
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
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Küçük – 20 kart</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Orta – 30 kart</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Büyük – 42 kart</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Zamana karşı</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Oyuncular:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Arada karıştır:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Oyunu başlat</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Resim kategorisi</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Oyun boyutu</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Daha az süre</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Daha çok süre</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Daha az oyuncu</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Daha çok oyuncu</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>%1. oyuncunun adı</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Oyuna devam et</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategoriler</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>Kart setlerini &amp;yükle</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>&amp;INI dosyasını doğrudan düzenle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Nasıl oynanır</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;En iyi oyunlar...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Bilgisayar oyuncuları</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Kişi</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Bilgisayar: &amp;acemi</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Bilgisayar: &amp;iyi</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Bilgisayar: mükemmel &amp;hafıza</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Oyuncu %1 kim?</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Oyuncu %1: bilgisayar, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>off</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Süre sınırı: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Oyuncular: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Arada karıştır: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Çıkmak istediğinden emin misin?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Pairlo Kart Yükleyici şuradan başlatılamadı: %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG geçerli klasörde bulunamadı.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Ayarların PAIRLO.CFG dosyasına kaydedilemedi (%1). Oyun yine de başlıyor; bir dahaki sefere önceden kaydedilmiş ayarları göreceksin.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI geçerli klasörde bulunamadı.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INI içinde geçersiz bir CATEGORY satırı var. Bu kategori atlanacak.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INI içinde geçerli CATEGORY satırı yok.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Şimdi Pairlo Kart Yükleyici açılacak. Pairlo ile gelen kart setlerini yüklemene yardım edecek.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Dil...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Şu dosya okunamadı: %1 (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Ayarların şuradan okunamadı: %1. “%2” öğesinin değerini oyun kullanamıyor. Lütfen düzelt ya da o öğeyi sil.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>PAIRLO.INI içindeki “%1” kategorisinin öneki boş; bu, oyunun bütün resimlerini içine alırdı. Bu kategori atlanacak.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Pairlo’nun dili:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Masaüstünün dili</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Dil bir sonraki açılış için saklanamadı: ayar dosyasına yazılamıyor.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Bu ekran %Ln kartlık oyun tahtası için çok küçük; tahta %1 x %2 piksel istiyor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Zamana karşı oyunun sonucu:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Oyuncu:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Çiftler:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Başarı:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Tebrikler!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Oyuncu: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Süre sınırı: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Çiftler: %1 / %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Tahtadaki çiftler: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Başarı oranı: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>%Ln kartta yeni rekor!</numerusform>
        </translation>
    </message>
</context>
</TS>
