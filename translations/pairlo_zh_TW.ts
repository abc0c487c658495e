<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo 由 Pairlo 專案製作，可以免費玩，也可以隨意分享。</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>根據經典的記憶翻牌遊戲改編</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>可以加入你自己的卡背、類別和圖片！詳見玩法說明（F1）。</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>- 請看 -</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>這裡有更多卡片組！</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>編輯類別(&amp;E)</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>在 INI 檔中編輯類別(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo - 版本 %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - 最佳紀錄</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>最佳紀錄</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>玩家的成功率(&amp;P)：</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>成功率圖表</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>單人遊戲</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>計時遊戲</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>多人遊戲</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>和電腦對戰</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>贏了 %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>無法讀取遊戲歷程：%1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>共 %2，剩下 %1</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>還沒有玩完過單人遊戲。</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1 還沒有成功率。</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>%1 的成功率，最早的遊戲在前：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln 張卡片</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1，%2：還沒有遊戲</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%Ln 次，成功率 %L1%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln 次</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>%2，領先 %1獲勝</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln 對</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln 次</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3, %4, %5</source>
        <comment>board size, kind of record, figure, players, date</comment>
        <translation>%1，%2：%3，%4，%5</translation>
    </message>
    <message>
        <source>%L1 %</source>
        <comment>a success ratio</comment>
        <translation>%L1%</translation>
    </message>
    <message numerus="yes">
        <source>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</source>
        <translation>
            <numerusform>顯示的遊戲：%Ln 局，最早的在前。平均 %L1%，最佳 %L2%，最近 %L3%。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>這局遊戲無法加入 PAIRLO.HST 中的最佳紀錄（%1）。以前儲存的最佳紀錄都還在。</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>無法將遊戲儲存到 PAIRLO.SAV（%1）。你可以繼續玩，但如果遊戲中斷，「繼續遊戲」可能無法從中斷的地方接著玩。</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>正在洗牌</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暫停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全螢幕(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於 Pairlo(&amp;A)</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>已暫停 - 按 P 繼續</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>不同的圖片不夠，無法發這局牌。請換一個類別或選小一點的尺寸。</translation>
    </message>
    <message>
        <source>found</source>
        <translation>已找到</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>正在洗牌</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>計時 類別：%1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>類別：%1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>配對：</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>快一點，%1！</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>輪到 %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>剩餘時間：%1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>配對：%1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>卡片 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>背面朝上</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>動畫(&amp;A)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s name and pairs on the board</comment>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln pairs</source>
        <comment>a player&apos;s score</comment>
        <translation>
            <numerusform>%1：%Ln 對</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1（目前回合）</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>新手</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>高手</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>過目不忘</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>name (strength)</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>pairlo::CropView</name>
    <message>
        <source>Crop of the card</source>
        <translation>卡片的裁切</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>拖曳或用方向鍵移動裁切框；用滾輪或 + 和 - 縮放。</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>選一張卡片，查看它的照片並移動裁切框。</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>磁碟配額已用完</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>檔案會太大</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁碟是唯讀的</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>沒有權限</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>資料夾或檔案不存在</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>路徑中有一部分不是資料夾</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>這是一個資料夾</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>磁碟回報了輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名稱太長</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開啟的檔案太多</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>這不是一個檔案</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>檔案是唯讀的</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>無法建立資料夾</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>無法複製 %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>無法連結 %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>無法設定你的遊戲資料夾 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>無法啟動文字編輯器來開啟 %1。</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>遊戲資料夾中缺少 %1（%2）。</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-zh_TW.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Pairlo 玩法說明</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>注意：INI 的變更要等你重新執行本程式，或在這局遊戲結束時選擇「再玩一次」後才會生效</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>遊戲資料夾中沒有 PAIRLO.INI，也無法在那裡建立（%1）：%2。</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>找到 %1 個卡片組。</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>只列出了前 %1 個，其餘的沒有列出。</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>遊戲會在名稱的第一個句點處截斷名稱，所以名稱中的句點已被去掉。</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>請切換到含有 .PLC 檔的磁碟機或目錄。</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>這個目錄中沒有卡片組（.PLC）檔。</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>找到了 Pairlo 卡片組（.PLC）檔。</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>正在把 %1 複製到 %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>正在刪除原有的 %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Pairlo 卡片安裝程式 - 錯誤！</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Pairlo 卡片安裝程式 - 提示</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>取代檔案時發生錯誤。</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>複製檔案時發生錯誤。</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>無法將 %1 複製到遊戲資料夾：%2。沒有安裝任何卡片組；遊戲資料夾中的圖片和 PAIRLO.INI 都保持原樣。</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>複製的圖片無法寫入磁碟：%1。沒有安裝任何卡片組；遊戲資料夾中的圖片和 PAIRLO.INI 都保持原樣。</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 無法放到遊戲資料夾中：%2。它之前的圖片已經安裝，其餘的沒有安裝，PAIRLO.INI 保持原樣。</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>無法更新 PAIRLO.INI：%1。它保持原樣，所以遊戲裡還沒有新的類別。</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI 是用 Windows 字碼頁（Windows-1252）寫的，無法存放卡片組名稱 %1。沒有安裝任何東西。請在文字編輯器中把 PAIRLO.INI 另存為 UTF-8，或給卡片組換個名稱，然後重新安裝。</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>來源目錄就是你的遊戲目錄，所以不會複製卡片檔案。正在把類別寫入 INI 檔。</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>卡片組複製完畢。正在把類別寫入 PAIRLO.INI 檔。</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>類別已寫入 PAIRLO.INI。</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>檔案已複製，類別已寫入 PAIRLO.INI。</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo 卡片安裝程式 - 版本 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>用照片製作卡片組(&amp;M)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>請在磁碟機和目錄視窗中找到卡片組所在的位置。如果你買的是光碟，請切換到光碟上的 Pairlo Install/Cardsets 目錄。</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>如果你是從網路下載的，也應該下載標準卡片包（或其他卡片組），並解壓縮到遊戲安裝目錄「以外」的另一個目錄。卡片組可以在這裡找到：</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>返回 Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>名稱（按一下看範例）</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>選擇第 %1 列</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>範例（如果有）</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>範例圖片</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>安裝這些卡片組</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation>（沒有可用的前綴：無法安裝）</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation>（將安裝為 %1）</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>選擇 %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>還沒有選擇卡片組。</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>這些卡片組的 .PLC 檔中沒有可用的圖片前綴，所以無法安裝：%1。請取消勾選它們。</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>已在 %2 中製作卡片組「%1」；它已勾選，可以安裝了。</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>無法啟動 Pairlo 遊戲。</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo 卡片安裝程式</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>我的卡片組</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>無法讀取遊戲資料夾中的 PAIRLO.INI：%1。沒有安裝任何卡片組，遊戲資料夾保持原樣。</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>卡片組在 %1 中，但沒有安裝（見上文）。</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>卡片組在 %1 中，已安裝到遊戲資料夾 %2。</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>卡片組在 %1 中。要安裝它，請開啟 Pairlo 卡片安裝程式，按一下「%2」，再按一下「安裝這些卡片組」（下次也可以加上 --install 來製作）。</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>卡片組在 %1 中。要安裝它，請開啟 Pairlo 卡片安裝程式，進入資料夾 %2，然後按一下「安裝這些卡片組」。</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo 錯誤！</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo 提示</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>無法用照片製作卡片組：照片模組 %1 不存在或無法載入（%2）。安裝卡片組仍然可以照常使用。</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>已損壞或不完整</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>無法縮放</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>無法裁切</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>太大了（%1 × %2 像素；只能讀取 2 億像素以內的照片）</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>不是照片（JPEG、PNG、WebP、BMP、GIF 或 HEIC）</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>是 HEIC/HEIF 照片，這個系統無法讀取（它的 libvips 不支援 HEIF）</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>無法讀取：圖片程式庫沒有啟動</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>是指向不存在目標的連結</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>不是檔案（是管道、裝置或資料夾）</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>是空的</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>無法讀取（沒有權限）</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>無法讀取（%1）</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>對 BMP 圖片來說太大了</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>請給卡片組取個名稱。</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>名稱中不能有句點：遊戲會在第一個句點處截斷名稱。</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>名稱中不能有雙引號或換行。</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>請給卡片組設定一個前綴。</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>前綴由小寫字母 a 到 z 和數字組成，並以字母開頭。</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>這個前綴會把卡背（blank*.gif）也包括進來。</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>前綴「%1」會讓這個卡片組的圖片和另一個類別（前綴「%2」）的圖片混在一起。</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>遊戲資料夾中已經有名稱以「%1」開頭的圖片。</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>和 %1 是同一張照片</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>無法建立卡片組資料夾 %1。</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>卡片組資料夾中已經有 %1：請換一個名稱。</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>圖片程式庫（libvips）沒有啟動。</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>比一個卡片組能放的照片多了一張（%1）</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>用照片製作卡片組</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>選擇資料夾(&amp;F)...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>選擇照片(&amp;H)...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>選一個照片資料夾，或選幾張照片：JPEG、PNG、WebP、BMP、GIF 或 HEIC。</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>卡片組名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>圖片前綴(&amp;P)：</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>拖曳裁切框或用方向鍵移動卡片的裁切；用滾輪或 + 和 - 縮放。</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>自動裁切(&amp;A)</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>未使用：</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>製作卡片組(&amp;M)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>選擇照片資料夾</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>選擇照片</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>照片 (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>已選照片：%1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>正在讀取照片...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>已取消讀取照片。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>無：每張照片都能做成卡片。</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>還沒有選擇照片。</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>正在製作卡片組...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>已取消製作卡片組，什麼也沒有做出來。</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1（libvips：%2）</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>做出的卡片上幾乎什麼都沒有（幾乎全是一種顏色，就像圖片透明的地方）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>沒有卡片圖片</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>圖片程式庫沒有啟動</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>無法把卡片圖片交給 libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>GIF 寫入失敗</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>無法在 %1 中寫入卡片組：%2。</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>無法做成 GIF 圖片：%1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>名稱最多 %Ln 個字元。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>前綴最多 %Ln 個字元：遊戲不會讀取更多。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln 張圖片：夠所有尺寸的牌桌使用。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln 張圖片：夠小牌桌（20 張卡片）和中牌桌（30 張卡片）使用；大牌桌需要 %1 張。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln 張圖片：只夠小牌桌（20 張卡片）使用；中牌桌需要 %1 張，大牌桌需要 %2 張。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln 張圖片：哪種牌桌都不夠；小牌桌需要 %1 張不同的圖片。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>遊戲結果：</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>玩家：</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>配對：</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>配對：%1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>%Ln 張卡片的新紀錄！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>遊戲結果：</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>玩家：</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>卡片數：</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>成功率：</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>玩家：%1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>卡片數：%1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>成功率：%1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>%Ln 張卡片的新紀錄！</numerusform>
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
        <translation>再玩一次</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>再玩一次(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於 Pairlo(&amp;A)</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> 隨機（所有類別）</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>要在這個尺寸下使用這個類別，至少需要 %1 張以「%2*」開頭的圖片。</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>要玩這個尺寸，所有類別加起來至少需要 %1 張圖片。</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>玩家 %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>電腦 %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>程式錯誤：RequiredCards 不是 0、1 或 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>找不到卡背圖片（BLANK*.gif）。</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>它已另存為 %1。</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>無法把它另存；請從遊戲資料夾中刪除 %1。</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>中斷的遊戲無法繼續：它的圖片 %1 已不在遊戲資料夾中。%2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>無法讀取中斷的遊戲。%1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>有一局中斷的遊戲在等你。要開始新遊戲並放棄它嗎？</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>圖片類別：</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>遊戲尺寸：</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>小 - 20 張卡片</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>中 - 30 張卡片</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>大 - 42 張卡片</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>計時遊戲</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>玩家：</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名字：</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>中途洗牌：</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>開始遊戲</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>圖片類別</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>遊戲尺寸</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>減少時間</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>增加時間</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>減少玩家</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>增加玩家</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>玩家 %1 的名字</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>繼續遊戲(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>編輯類別(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>執行卡片安裝程式(&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>直接編輯 INI 檔(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>最佳紀錄(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於 Pairlo(&amp;A)</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>電腦玩家(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>真人(&amp;P)</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>電腦：新手(&amp;B)</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>電腦：高手(&amp;G)</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>電腦：過目不忘(&amp;E)</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>玩家 %1 是</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>玩家 %1：電腦，%2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>開</translation>
    </message>
    <message>
        <source>off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>時限：%1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>玩家：%1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>中途洗牌：%1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>無法從 %1 啟動 Pairlo 卡片安裝程式。</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>遊戲資料夾中找不到 PAIRLO.CFG。</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>你的設定無法儲存到 PAIRLO.CFG（%1）。遊戲照常開始；下次設定時顯示的是之前儲存的設定。</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>遊戲資料夾中找不到 PAIRLO.INI。</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INI 中有無效的 CATEGORY 敘述。這個類別將被略過。</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INI 中沒有有效的 CATEGORY 敘述。</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>即將執行 Pairlo 卡片安裝程式。它會引導你安裝 Pairlo 附帶的卡片組。</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>語言(&amp;L)...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>無法讀取檔案 %1（%2）。</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>無法從 %1 讀取你的設定：項目「%2」的值遊戲無法使用。請改正或刪除它。</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>PAIRLO.INI 中的類別「%1」前綴是空的，會把遊戲的所有圖片都收進來。這個類別將被略過。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Pairlo 顯示語言：</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>桌面語言</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>無法為下次啟動儲存語言：設定檔無法寫入。</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>螢幕太小，放不下 %Ln 張卡片的牌桌，它需要 %1 x %2 像素。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>計時遊戲結果：</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>玩家：</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>時限：</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>配對：</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>成功率：</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜你！</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>玩家：%1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>時限：%1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>配對：%1 / %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>牌桌上的對數：%1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>成功率：%1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>%Ln 張卡片的新紀錄！</numerusform>
        </translation>
    </message>
</context>
</TS>
