<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo 由 Pairlo 项目制作，可以免费玩，也可以随意分享。</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>根据经典的记忆翻牌游戏改编</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>可以添加你自己的卡背、类别和图片！详见玩法说明（F1）。</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>- 请看 -</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>这里有更多卡片组！</translation>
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
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>编辑类别(&amp;E)</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>在 INI 文件中编辑类别(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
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
        <translation>Pairlo - 最佳纪录</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>最佳纪录</translation>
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
        <translation>成功率图表</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>单人游戏</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>计时游戏</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>多人游戏</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>和电脑对战</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>战胜 %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>无法读取游戏记录：%1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>共 %2，剩余 %1</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>还没有玩完过单人游戏。</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1 还没有成功率。</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>%1 的成功率，最早的游戏在前：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln 张卡片</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1，%2：还没有游戏</translation>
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
        <translation>%2，领先 %1获胜</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln 对</numerusform>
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
            <numerusform>显示的游戏：%Ln 局，最早的在前。平均 %L1%，最佳 %L2%，最近 %L3%。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>这局游戏无法加入 PAIRLO.HST 中的最佳纪录（%1）。以前保存的最佳纪录都还在。</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>无法将游戏保存到 PAIRLO.SAV（%1）。你可以继续玩，但如果游戏中断，“继续游戏”可能无法从中断的地方接着玩。</translation>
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
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于 Pairlo(&amp;A)</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>已暂停 - 按 P 继续</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>不同的图片不够，无法发这局牌。请换一个类别或选小一点的尺寸。</translation>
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
        <translation>计时 类别：%1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>类别：%1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>配对：</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>快点，%1！</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>轮到 %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>剩余时间：%1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>配对：%1</translation>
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
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>动画(&amp;A)</translation>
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
            <numerusform>%1：%Ln 对</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1（当前回合）</translation>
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
        <translation>过目不忘</translation>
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
        <translation>卡片的裁剪</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>拖动或用方向键移动裁剪框；用滚轮或 + 和 - 缩放。</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>选择一张卡片，查看它的照片并移动裁剪框。</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>磁盘配额已用完</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>文件会太大</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘是只读的</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>文件夹或文件不存在</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>路径中有一部分不是文件夹</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>磁盘报告了输入/输出错误</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名称太长</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>打开的文件太多</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>这不是一个文件</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>文件是只读的</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>无法复制 %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>无法链接 %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>无法设置你的游戏文件夹 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>无法启动文本编辑器来打开 %1。</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>游戏文件夹中缺少 %1（%2）。</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-zh_CN.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Pairlo 玩法说明</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>注意：INI 的更改要等你重新运行本程序，或在这局游戏结束时选择“再玩一次”后才会生效</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>游戏文件夹中没有 PAIRLO.INI，也无法在那里创建（%1）：%2。</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>找到 %1 个卡片组。</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>只列出了前 %1 个，其余的没有列出。</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>游戏会在名称的第一个句点处截断名称，所以名称中的句点已被去掉。</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>请转到含有 .PLC 文件的驱动器或目录。</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>这个目录中没有卡片组（.PLC）文件。</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>找到了 Pairlo 卡片组（.PLC）文件。</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>正在把 %1 复制到 %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>正在删除原有的 %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Pairlo 卡片安装程序 - 错误！</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Pairlo 卡片安装程序 - 提示</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>替换文件时出错。</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>复制文件时出错。</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>无法将 %1 复制到游戏文件夹：%2。没有安装任何卡片组；游戏文件夹中的图片和 PAIRLO.INI 都保持原样。</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>复制的图片无法写入磁盘：%1。没有安装任何卡片组；游戏文件夹中的图片和 PAIRLO.INI 都保持原样。</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 无法放到游戏文件夹中：%2。它之前的图片已经安装，其余的没有安装，PAIRLO.INI 保持原样。</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>无法更新 PAIRLO.INI：%1。它保持原样，所以游戏里还没有新的类别。</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI 使用 Windows 代码页（Windows-1252）编写，无法存放卡片组名称 %1。没有安装任何东西。请在文本编辑器中把 PAIRLO.INI 另存为 UTF-8，或给卡片组换个名称，然后重新安装。</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>源目录就是你的游戏目录，所以不会复制卡片文件。正在把类别写入 INI 文件。</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>卡片组复制完毕。正在把类别写入 PAIRLO.INI 文件。</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>类别已写入 PAIRLO.INI。</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>文件已复制，类别已写入 PAIRLO.INI。</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo 卡片安装程序 - 版本 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>用照片制作卡片组(&amp;M)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>请在驱动器和目录窗口中找到卡片组所在的位置。如果你买的是光盘，请转到光盘上的 Pairlo Install/Cardsets 目录。</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>如果你是从网上下载的，还应该下载标准卡片包（或其他卡片组），并解压到游戏安装目录以外的另一个目录。卡片组可以在这里找到：</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>返回 Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>名称（点击查看样图）</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>选择第 %1 行</translation>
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
        <translation>样图（如果有）</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>样图</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>安装这些卡片组</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation>（没有可用的前缀：无法安装）</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation>（将安装为 %1）</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>选择 %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>还没有选择卡片组。</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>这些卡片组的 .PLC 文件中没有可用的图片前缀，所以无法安装：%1。请取消勾选它们。</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>已在 %2 中制作卡片组“%1”；它已勾选，可以安装了。</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>无法启动 Pairlo 游戏。</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo 卡片安装程序</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>我的卡片组</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>无法读取游戏文件夹中的 PAIRLO.INI：%1。没有安装任何卡片组，游戏文件夹保持原样。</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>卡片组在 %1 中，但没有安装（见上文）。</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>卡片组在 %1 中，已安装到游戏文件夹 %2。</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>卡片组在 %1 中。要安装它，请打开 Pairlo 卡片安装程序，点击“%2”，再点击“安装这些卡片组”（下次也可以加上 --install 来制作）。</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>卡片组在 %1 中。要安装它，请打开 Pairlo 卡片安装程序，进入文件夹 %2，然后点击“安装这些卡片组”。</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo 错误！</translation>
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
        <translation>无法用照片制作卡片组：照片模块 %1 不存在或无法加载（%2）。安装卡片组仍然可以照常使用。</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>已损坏或不完整</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>无法缩放</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>无法裁剪</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>太大了（%1 × %2 像素；只能读取 2 亿像素以内的照片）</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>不是照片（JPEG、PNG、WebP、BMP、GIF 或 HEIC）</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>是 HEIC/HEIF 照片，这个系统无法读取（它的 libvips 不支持 HEIF）</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>无法读取：图片库没有启动</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>是指向不存在目标的链接</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>不是文件（是管道、设备或文件夹）</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>是空的</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>无法读取（没有权限）</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>对 BMP 图片来说太大了</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>请给卡片组起个名称。</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>名称中不能有句点：游戏会在第一个句点处截断名称。</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>名称中不能有双引号或换行。</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>请给卡片组设置一个前缀。</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>前缀由小写字母 a 到 z 和数字组成，并以字母开头。</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>这个前缀会把卡背（blank*.gif）也包括进来。</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>前缀“%1”会让这个卡片组的图片和另一个类别（前缀“%2”）的图片混在一起。</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>游戏文件夹中已经有名称以“%1”开头的图片。</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>和 %1 是同一张照片</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>无法创建卡片组文件夹 %1。</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>卡片组文件夹中已经有 %1：请换一个名称。</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>图片库（libvips）没有启动。</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>比一个卡片组能放的照片多了一张（%1）</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>用照片制作卡片组</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>选择文件夹(&amp;F)...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>选择照片(&amp;H)...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>选择一个照片文件夹，或选几张照片：JPEG、PNG、WebP、BMP、GIF 或 HEIC。</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>卡片组名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>图片前缀(&amp;P)：</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>拖动裁剪框或用方向键移动卡片的裁剪；用滚轮或 + 和 - 缩放。</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>自动裁剪(&amp;A)</translation>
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
        <translation>制作卡片组(&amp;M)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>选择照片文件夹</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>选择照片</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>照片 (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>已选照片：%1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>正在读取照片...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>已取消读取照片。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>无：每张照片都能做成卡片。</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>还没有选择照片。</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>正在制作卡片组...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>已取消制作卡片组，什么也没有做出来。</translation>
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
        <translation>做出的卡片上几乎什么都没有（几乎全是一种颜色，就像图片透明的地方）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>没有卡片图片</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>图片库没有启动</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>无法把卡片图片交给 libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>GIF 写入失败</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>无法在 %1 中写入卡片组：%2。</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>无法做成 GIF 图片：%1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>名称最多 %Ln 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>前缀最多 %Ln 个字符：游戏不会读取更多。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln 张图片：够所有尺寸的牌桌使用。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln 张图片：够小牌桌（20 张卡片）和中牌桌（30 张卡片）使用；大牌桌需要 %1 张。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln 张图片：只够小牌桌（20 张卡片）使用；中牌桌需要 %1 张，大牌桌需要 %2 张。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln 张图片：哪种牌桌都不够；小牌桌需要 %1 张不同的图片。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>游戏结果：</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>玩家：</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>配对：</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>配对：%1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>%Ln 张卡片的新纪录！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>游戏结果：</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>玩家：</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>卡片数：</translation>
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
        <translation>卡片数：%1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>成功率：%1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>%Ln 张卡片的新纪录！</numerusform>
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
        <translation>退出</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>再玩一次(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于 Pairlo(&amp;A)</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> 随机（所有类别）</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>要在这个尺寸下使用这个类别，至少需要 %1 张以“%2*”开头的图片。</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>要玩这个尺寸，所有类别加起来至少需要 %1 张图片。</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>玩家 %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>电脑 %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>程序错误：RequiredCards 不是 0、1 或 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>找不到卡背图片（BLANK*.gif）。</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>它已另存为 %1。</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>无法把它另存；请从游戏文件夹中删除 %1。</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>中断的游戏无法继续：它的图片 %1 已不在游戏文件夹中。%2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>无法读取中断的游戏。%1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>有一局中断的游戏在等你。要开始新游戏并放弃它吗？</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>图片类别：</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>游戏尺寸：</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>小 - 20 张卡片</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>中 - 30 张卡片</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>大 - 42 张卡片</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>计时游戏</translation>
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
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>图片类别</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>游戏尺寸</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>减少时间</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>增加时间</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>减少玩家</translation>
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
        <translation>声音</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>继续游戏(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>编辑类别(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>运行卡片安装程序(&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>直接编辑 INI 文件(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>最佳纪录(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于 Pairlo(&amp;A)</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>电脑玩家(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>真人(&amp;P)</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>电脑：新手(&amp;B)</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>电脑：高手(&amp;G)</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>电脑：过目不忘(&amp;E)</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>玩家 %1 是</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>玩家 %1：电脑，%2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>时限：%1</translation>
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
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>无法从 %1 启动 Pairlo 卡片安装程序。</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>游戏文件夹中找不到 PAIRLO.CFG。</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>你的设置无法保存到 PAIRLO.CFG（%1）。游戏照常开始；下次设置时显示的是之前保存的设置。</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>游戏文件夹中找不到 PAIRLO.INI。</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INI 中有无效的 CATEGORY 语句。这个类别将被跳过。</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INI 中没有有效的 CATEGORY 语句。</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>即将运行 Pairlo 卡片安装程序。它会引导你安装 Pairlo 自带的卡片组。</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>语言(&amp;L)...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>无法读取文件 %1（%2）。</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>无法从 %1 读取你的设置：项目“%2”的值游戏无法使用。请改正或删除它。</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>PAIRLO.INI 中的类别“%1”前缀为空，会把游戏的所有图片都收进来。这个类别将被跳过。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Pairlo 显示语言：</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>桌面语言</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>无法为下次启动保存语言：设置文件无法写入。</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>屏幕太小，放不下 %Ln 张卡片的牌桌，它需要 %1 x %2 像素。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>计时游戏结果：</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>玩家：</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>时限：</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>配对：</translation>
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
        <translation>时限：%1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>配对：%1 / %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>牌桌上的对数：%1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>成功率：%1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>%Ln 张卡片的新纪录！</numerusform>
        </translation>
    </message>
</context>
</TS>
