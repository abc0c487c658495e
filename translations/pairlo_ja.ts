<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo は Pairlo プロジェクトが作ったゲームです。無料で遊べて、自由に配れます。</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>おなじみの「神経衰弱」をもとにしたゲーム</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>自分だけのカードの裏、カテゴリー、絵を追加できます！ くわしくは遊び方（F1）を見てください。</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>― こちらで ―</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>カードセットがもっと見つかります！</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>カテゴリーの編集(&amp;E)</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>INIファイルでカテゴリーを編集(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>遊び方(&amp;H)</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo - バージョン %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - ベスト記録</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>ベスト記録</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>プレイヤーの正解率(&amp;P)：</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>正解率のグラフ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>1人プレイ</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>タイムゲーム</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>複数人プレイ</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>コンピューターと対戦</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>%1に勝利</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>ゲームの記録を読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%2のうち残り%1</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>1人プレイで最後まで遊んだゲームはまだありません。</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1の正解率はまだありません。</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>%1の正解率（古いゲームから順に）：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>カード%Ln枚</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1、%2：まだ記録なし</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%Ln回で%L1%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln回</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>%2で%1差の勝ち</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Lnペア</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln回</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3, %4, %5</source>
        <comment>board size, kind of record, figure, players, date</comment>
        <translation>%1、%2：%3、%4、%5</translation>
    </message>
    <message>
        <source>%L1 %</source>
        <comment>a success ratio</comment>
        <translation>%L1%</translation>
    </message>
    <message numerus="yes">
        <source>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</source>
        <translation>
            <numerusform>表示したゲーム：%Ln（古い順）。平均%L1%、最高%L2%、最新%L3%。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>このゲームをPAIRLO.HSTのベスト記録に追加できませんでした（%1）。これまでのベスト記録はそのまま残っています。</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>ゲームをPAIRLO.SAVに保存できませんでした（%1）。このまま遊べますが、ゲームが途中で終わると、「ゲームの再開」で続きから始められないことがあります。</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>シャッフル中</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>遊び方(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Pairlo について(&amp;A)</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>一時停止中 ― Pキーで再開</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>このゲームに使える絵が足りません。ほかのカテゴリーか、小さいサイズを選んでください。</translation>
    </message>
    <message>
        <source>found</source>
        <translation>そろった</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>シャッフル中</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>タイムゲーム&#x3000;カテゴリー：%1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>カテゴリー：%1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>ペア：</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>%1、いそいで！</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>%1の番です</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>残り時間：%1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>ペア：%1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>カード%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>裏向き</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>本当に終了しますか？</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>アニメーション(&amp;A)</translation>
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
            <numerusform>%1：%Lnペア</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1（プレイ中）</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>初心者</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>上手</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>完ぺきな記憶力</translation>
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
        <translation>カードの切り抜き</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>ドラッグか矢印キーで切り抜く位置を動かします。ホイールか + と - で拡大・縮小します。</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>カードを選ぶと、その写真が表示され、切り抜く位置を動かせます。</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>ディスクの使用量が上限に達しました</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>ファイルが大きくなりすぎます</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>フォルダーまたはファイルがありません</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>パスの一部がフォルダーではありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>ディスクが入出力エラーを報告しました</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>フォルダーを作れません</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1をコピーできません</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1のリンクを作れません</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>ゲームフォルダー%1を準備できませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>%1を開くテキストエディターを起動できませんでした。</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>ゲームフォルダーに%1がありません（%2）。</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-ja.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Pairlo の遊び方</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>注意：INIファイルの変更は、このプログラムを起動し直すか、このゲームの最後で「もう一度遊ぶ」を選ぶまで反映されません</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>ゲームフォルダーにPAIRLO.INIがなく、作ることもできませんでした（%1）：%2。</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>カードセットが%1個見つかりました。</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>最初の%1個だけを表示しています。残りは省きました。</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>ゲームは名前を最初のピリオドで区切るので、名前からピリオドを取り除きました。</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>.PLCファイルのあるドライブかフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>このフォルダーにはカードセット（.PLC）ファイルがありません。</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Pairlo のカードセット（.PLC）ファイルが見つかりました。</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>%1 を %2 にコピーしています</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>前の%1を削除しています</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Pairlo カードインストーラー：エラー！</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Pairlo カードインストーラー：お知らせ</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>ファイルの置き換え中にエラーが起きました。</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>ファイルのコピー中にエラーが起きました。</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1をゲームフォルダーにコピーできませんでした：%2。カードセットはインストールされていません。ゲームフォルダーの絵とPAIRLO.INIは元のままです。</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>コピーした絵をディスクに書き込めませんでした：%1。カードセットはインストールされていません。ゲームフォルダーの絵とPAIRLO.INIは元のままです。</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1をゲームフォルダーに置けませんでした：%2。それより前の絵はインストールされましたが、残りはされていません。PAIRLO.INIは元のままです。</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INIを更新できませんでした：%1。ファイルは元のままなので、新しいカテゴリーはまだゲームに出てきません。</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INIはWindowsのコードページ（Windows-1252）で書かれていて、カードセット名%1を書き込めません。何もインストールしていません。テキストエディターでPAIRLO.INIをUTF-8で保存し直すか、カードセットに別の名前を付けてから、もう一度インストールしてください。</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>選んだフォルダーがゲームフォルダーと同じなので、カードのファイルはコピーしません。INIファイルにカテゴリーを書き込んでいます。</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>カードセットのコピーが終わりました。PAIRLO.INIにカテゴリーを書き込んでいます。</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>PAIRLO.INIにカテゴリーを書き込みました。</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>ファイルをコピーし、PAIRLO.INIにカテゴリーを書き込みました。</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo カードインストーラー - バージョン 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>写真からカードセットを作る(&amp;M)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>ドライブとフォルダーの欄で、カードセットのある場所を選んでください。CD-ROMをお持ちなら、CDの Pairlo Install/Cardsets フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>インターネットからダウンロードした場合は、標準カードパック（またはほかのカードセット）もダウンロードして、ゲームをインストールしたフォルダー「以外」の場所に展開してください。カードセットはここで手に入ります：</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Pairlo に戻る</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>名前（クリックで見本を表示）</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>%1行目を選択</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>見本（あれば）</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>見本の絵</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>セットをインストール</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation>（使える接頭辞がないのでインストールできません）</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation>（%1としてインストール）</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1を選択</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>カードセットが選ばれていません。</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>これらのカードセットは.PLCファイルに使える絵の接頭辞がないので、インストールできません：%1。チェックを外してください。</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>カードセット「%1」を%2に作りました。チェック済みなので、すぐにインストールできます。</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo を起動できませんでした。</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>本当に終了しますか？</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo カードインストーラー</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>マイカードセット</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>ゲームフォルダーのPAIRLO.INIを読み込めませんでした：%1。カードセットはインストールされていません。ゲームフォルダーは元のままです。</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>カードセットは%1にありますが、インストールされていません（上を見てください）。</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>カードセットは%1にあり、ゲームフォルダー%2にインストールされました。</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>カードセットは%1にあります。インストールするには、Pairlo カードインストーラーを開いて「%2」をクリックし、次に「セットをインストール」をクリックしてください（次からは --install を付けて作ることもできます）。</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>カードセットは%1にあります。インストールするには、Pairlo カードインストーラーを開いてフォルダー%2に移動し、「セットをインストール」をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo：エラー！</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo：お知らせ</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>写真からカードセットを作れません：写真モジュール%1がないか、読み込めません（%2）。カードセットのインストールはこれまでどおりできます。</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>壊れているか、途中で切れています</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>縮小できませんでした</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>切り抜けませんでした</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>大きすぎます（%1 × %2ピクセル。読み込めるのは2億画素までの写真です）</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>写真ではありません（JPEG、PNG、WebP、BMP、GIF、HEIC）</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>HEIC/HEIFの写真で、このシステムでは読み込めません（libvipsがHEIFに対応していません）</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>読み込めません：画像ライブラリーが起動しませんでした</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>リンク先がありません</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>ファイルではありません（パイプ、デバイス、フォルダー）</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>読み込めません（アクセス権がありません）</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>読み込めません（%1）</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>BMPの絵にするには大きすぎます</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>カードセットの名前を入れてください。</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>名前にピリオドは使えません：ゲームは名前を最初のピリオドで区切ります。</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>名前に二重引用符や改行は使えません。</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>カードセットの接頭辞を入れてください。</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>接頭辞は小文字のaからzと数字でできていて、英字で始まります。</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>この接頭辞ではカードの裏（blank*.gif）まで含まれてしまいます。</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>接頭辞「%1」では、このセットの絵がほかのカテゴリー（接頭辞「%2」）の絵と混ざってしまいます。</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>ゲームフォルダーには、名前が「%1」で始まる絵がすでにあります。</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>%1と同じ写真です</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>カードセットのフォルダー%1を作れません。</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>カードセットのフォルダーにはすでに%1があります：別の名前を選んでください。</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>画像ライブラリー（libvips）が起動しませんでした。</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>カードセットに入る枚数（%1）より1枚多い写真です</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>写真からカードセットを作る</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>フォルダーを選ぶ(&amp;F)...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>写真を選ぶ(&amp;H)...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>写真のフォルダーか、写真を何枚か選んでください：JPEG、PNG、WebP、BMP、GIF、HEIC。</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>セットの名前(&amp;N)：</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>絵の接頭辞(&amp;P)：</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>枠をドラッグするか矢印キーで、カードの切り抜く位置を動かします。ホイールか + と - で拡大・縮小します。</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>自動で切り抜く(&amp;A)</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>使わなかった写真：</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>使わなかった写真</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>カードセットを作る(&amp;M)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>写真のフォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>写真を選ぶ</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>写真 (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>選んだ写真：%1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>写真を読み込んでいます...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>写真の読み込みをキャンセルしました。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>なし：どの写真もカードになります。</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>まだ写真を選んでいません。</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>カードセットを作っています...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>カードセット作りをキャンセルしました。何も作られていません。</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1（libvips：%2）</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>ほとんど何もないカードになってしまいます（絵が透明なところのように、ほぼ全体が一色です）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>カードの絵がありません</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>画像ライブラリーが起動しませんでした</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>カードの絵をlibvipsに渡せませんでした</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>GIFの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>%1にカードセットを書き込めませんでした：%2。</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>GIFの絵にできませんでした：%1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>名前は%Ln文字までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>接頭辞は%Ln文字までです：ゲームはそれ以上読みません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>絵%Ln枚：どのサイズのボードでも遊べます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>絵%Ln枚：小（カード20枚）と中（カード30枚）のボードで遊べます。大のボードには%1枚必要です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>絵%Ln枚：小のボード（カード20枚）だけで遊べます。中には%1枚、大には%2枚必要です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>絵%Ln枚：どのボードにも足りません。小のボードには違う絵が%1枚必要です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>ゲームの結果：</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>ペア：</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>プレイヤー1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>ペア：%1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>カード%Ln枚の新記録！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>ゲームの結果：</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>カードの数：</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>正解率：</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>プレイヤー：%1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>カードの数：%1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>正解率：%1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>カード%Ln枚の新記録！</numerusform>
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
        <translation>もう一度遊ぶ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>もう一度遊ぶ(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>遊び方(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Pairlo について(&amp;A)</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> ランダム（全カテゴリー）</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>このサイズでこのカテゴリーを使うには、「%2*」で始まる絵が%1枚以上必要です。</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>このサイズで遊ぶには、全カテゴリー合わせて%1枚以上の絵が必要です。</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>プレイヤー%1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>コンピューター%1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>プログラムのエラー：RequiredCardsが0、1、2のどれでもありません</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>カードの裏の絵（BLANK*.gif）が見つかりません。</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>%1として別に保管しました。</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>別に保管できませんでした。ゲームフォルダーから%1を取り除いてください。</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>中断したゲームは続けられません：絵%1がゲームフォルダーにもうありません。%2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>中断したゲームを読み込めませんでした。%1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>中断したゲームがあります。それを捨てて、新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>絵のカテゴリー：</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>ゲームサイズ：</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>小 ― カード20枚</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>中 ― カード30枚</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>大 ― カード42枚</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>タイムゲーム</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>人数：</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>ときどきシャッフル：</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>ゲーム開始</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>絵のカテゴリー</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>ゲームサイズ</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>時間を減らす</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>時間を増やす</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>人数を減らす</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>人数を増やす</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>プレイヤー%1の名前</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>ゲームの再開(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>カテゴリーの編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>カードインストーラーを起動(&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>INIファイルを直接編集(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>遊び方(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>ベスト記録(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Pairlo について(&amp;A)</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>コンピューターの参加(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>人間(&amp;P)</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>コンピューター：初心者(&amp;B)</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>コンピューター：上手(&amp;G)</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>コンピューター：完ぺきな記憶力(&amp;E)</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>プレイヤー%1は</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>プレイヤー%1：コンピューター（%2）</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>制限時間：%1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>人数：%1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>ときどきシャッフル：%1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>本当に終了しますか？</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>%1からPairlo カードインストーラーを起動できませんでした。</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>ゲームフォルダーにPAIRLO.CFGが見つかりません。</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>設定をPAIRLO.CFGに保存できませんでした（%1）。ゲームはそのまま始まりますが、次の設定画面には前に保存した設定が表示されます。</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>ゲームフォルダーにPAIRLO.INIが見つかりません。</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INIに正しくないCATEGORY行があります。このカテゴリーは飛ばします。</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INIに正しいCATEGORY行がありません。</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Pairlo カードインストーラーを起動します。Pairlo についているカードセットのインストールを案内します。</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>言語(&amp;L)...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>ファイル%1を読み込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>%1から設定を読み込めませんでした：項目「%2」の値が使えません。直すか、消してください。</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>PAIRLO.INIのカテゴリー「%1」は接頭辞が空なので、ゲームのすべての絵が入ってしまいます。このカテゴリーは飛ばします。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Pairlo の表示言語：</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>デスクトップの言語</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>設定ファイルに書き込めないため、次に起動するときのために言語を保存できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>この画面はカード%Ln枚のボードには小さすぎます。%1 x %2ピクセルが必要です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>タイムゲームの結果：</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>制限時間：</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>ペア：</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>正解率：</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>おめでとう！</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>プレイヤー：%1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>制限時間：%1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>ペア：%1 / %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>ボードのペア：%1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>正解率：%1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>カード%Ln枚の新記録！</numerusform>
        </translation>
    </message>
</context>
</TS>
