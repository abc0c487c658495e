<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo는 Pairlo 프로젝트가 만들었어요. 무료로 즐기고 마음껏 나눠 주세요.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>누구나 아는 짝 맞추기 기억력 게임을 바탕으로 했어요</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>나만의 카드 뒷면, 카테고리, 그림을 추가해 보세요! 자세한 내용은 게임 방법(F1)에 있어요.</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>- 여기에서 -</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>카드 세트를 더 찾아보세요!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>돌아가기</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>카테고리 편집(&amp;E)</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>INI 파일에서 카테고리 편집(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>게임 방법(&amp;H)</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo - 버전 %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - 최고 기록</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>플레이어의 성공률(&amp;P):</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>성공률 그래프</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>혼자 하기</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>시간 제한 게임</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>여럿이 하기</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>컴퓨터와 함께</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>%1에게 승리</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>게임 기록을 읽을 수 없어요: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%2 중 %1 남음</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>아직 끝까지 한 혼자 하기 게임이 없어요.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>%1의 게임에는 아직 성공률이 없어요.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>%1의 성공률, 오래된 게임부터: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>카드 %Ln장</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: 아직 게임 없음</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%Ln번 만에 %L1%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln번</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>%2 만에 %1 차이로 승리</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln짝</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln번</numerusform>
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
        <translation>%L1%</translation>
    </message>
    <message numerus="yes">
        <source>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</source>
        <translation>
            <numerusform>보이는 게임: %Ln개, 오래된 것부터. 평균 %L1%, 최고 %L2%, 최근 %L3%.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>이 게임을 PAIRLO.HST의 최고 기록에 더할 수 없었어요(%1). 전에 저장된 최고 기록은 그대로 있어요.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>게임을 PAIRLO.SAV에 저장할 수 없었어요(%1). 계속할 수는 있지만, 게임이 중간에 끊기면 &apos;게임 이어 하기&apos;로 멈춘 곳부터 다시 하지 못할 수도 있어요.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>게임판</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>섞는 중</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>일시 정지(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>전체 화면(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>게임 방법(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Pairlo 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>일시 정지 - 계속하려면 P를 누르세요</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>이 게임을 할 만큼 서로 다른 그림이 모자라요. 다른 카테고리나 더 작은 크기를 골라 주세요.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>찾음</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>섞는 중</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>시간 제한  카테고리: %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>카테고리: %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>찾은 짝:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>%1, 서둘러요!</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>%1 차례예요</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>남은 시간: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>찾은 짝: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>카드 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>뒤집혀 있음</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>정말 끝낼까요?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>애니메이션(&amp;A)</translation>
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
            <numerusform>%1: %Ln짝</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, 지금 차례</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>초보</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>능숙</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>완벽한 기억력</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>name (strength)</comment>
        <translation>%1(%2)</translation>
    </message>
</context>
<context>
    <name>pairlo::CropView</name>
    <message>
        <source>Crop of the card</source>
        <translation>카드 자르기 영역</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>끌거나 화살표 키로 자르기 영역을 옮기고, 휠이나 + 와 - 로 확대·축소해요.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>카드를 고르면 사진을 보고 자르기 영역을 옮길 수 있어요.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼어요</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>디스크 할당량을 다 썼어요</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>파일이 너무 커져요</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용이에요</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>권한이 없어요</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>폴더나 파일이 없어요</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>경로의 일부가 폴더가 아니에요</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>폴더예요</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>디스크에서 입출력 오류가 났어요</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>이름이 너무 길어요</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>열린 파일이 너무 많아요</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>파일이 아니에요</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>파일이 읽기 전용이에요</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>폴더를 만들 수 없어요</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1을(를) 복사할 수 없어요</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>%1을(를) 연결할 수 없어요</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>게임 폴더 %1을(를) 준비할 수 없었어요(%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>%1을(를) 열 텍스트 편집기를 시작할 수 없었어요.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>게임 폴더에 %1이(가) 없어요(%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-ko.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Pairlo 게임 방법</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>알림: INI 파일을 바꾼 내용은 이 프로그램을 다시 시작하거나, 이번 게임이 끝날 때 &apos;다시 하기&apos;를 골라야 적용돼요</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>게임 폴더에 PAIRLO.INI가 없고 새로 만들 수도 없었어요(%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>카드 세트를 %1개 찾았어요.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  처음 %1개만 보여 주고 나머지는 뺐어요.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  게임은 이름을 첫 마침표에서 끊기 때문에 이름에서 마침표를 뺐어요.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>.PLC 파일이 있는 드라이브나 폴더로 가 주세요.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>이 폴더에는 카드 세트(.PLC) 파일이 없어요.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Pairlo 카드 세트(.PLC) 파일을 찾았어요.</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>%1   →   %2 복사 중</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>있던 %1 지우는 중</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Pairlo 카드 설치 오류!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Pairlo 카드 설치 알림</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>파일을 바꾸다가 오류가 났어요.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>파일을 복사하다가 오류가 났어요.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1을(를) 게임 폴더에 복사할 수 없었어요: %2. 카드 세트는 하나도 설치되지 않았고, 게임 폴더의 그림과 PAIRLO.INI는 그대로예요.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>복사한 그림을 디스크에 쓸 수 없었어요: %1. 카드 세트는 하나도 설치되지 않았고, 게임 폴더의 그림과 PAIRLO.INI는 그대로예요.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1을(를) 게임 폴더의 제자리에 놓을 수 없었어요: %2. 그 앞의 그림은 설치되었고 나머지는 설치되지 않았으며, PAIRLO.INI는 그대로예요.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI를 고칠 수 없었어요: %1. 파일은 그대로라서 게임에 새 카테고리가 아직 나오지 않아요.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI는 Windows 코드 페이지(Windows-1252)로 쓰여 있어서 카드 세트 이름 %1을(를) 담을 수 없어요. 아무것도 설치하지 않았어요. 텍스트 편집기에서 PAIRLO.INI를 UTF-8로 저장하거나 카드 세트 이름을 바꾼 다음 다시 설치해 주세요.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>고른 폴더가 게임 폴더와 같아서 카드 파일은 복사하지 않아요. INI 파일에 카테고리를 적는 중이에요.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>카드 세트를 다 복사했어요. PAIRLO.INI 파일에 카테고리를 적는 중이에요.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>PAIRLO.INI에 카테고리를 적었어요.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>파일을 복사하고 PAIRLO.INI에 카테고리를 적었어요.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Pairlo 카드 설치 - 버전 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>사진으로 카드 세트 만들기(&amp;M)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>드라이브와 폴더 창에서 카드 세트가 있는 곳을 찾아 주세요. CD-ROM을 샀다면 CD의 Pairlo Install/Cardsets 폴더로 가 주세요.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>인터넷에서 내려받았다면 기본 카드 꾸러미(또는 다른 카드 세트)도 내려받아, 게임을 설치한 폴더가 아닌 다른 폴더에 압축을 풀어 두세요. 카드 세트는 여기에 있어요:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Pairlo로 돌아가기</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>이름 (누르면 보기 그림)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>%1번째 줄 선택</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>보기 그림 (있을 때)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>보기 그림</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>이 카드 세트 설치</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (쓸 수 있는 접두어 없음: 설치 불가)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (%1(으)로 설치)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 선택</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>고른 카드 세트가 없어요.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>이 카드 세트들은 .PLC 파일에 쓸 수 있는 그림 접두어가 없어서 설치할 수 없어요: %1. 체크를 풀어 주세요.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>%2에 카드 세트 &quot;%1&quot;을(를) 만들었어요. 체크되어 있으니 바로 설치할 수 있어요.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Pairlo 게임을 시작할 수 없었어요.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>정말 끝낼까요?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Pairlo 카드 설치</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>내 카드 세트</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>게임 폴더의 PAIRLO.INI를 읽을 수 없어요: %1. 카드 세트를 설치하지 않았어요. 게임 폴더는 그대로예요.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>카드 세트는 %1에 있지만 설치되지 않았어요(위를 보세요).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>카드 세트는 %1에 있고 게임 폴더 %2에 설치되었어요.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>카드 세트는 %1에 있어요. 설치하려면 Pairlo 카드 설치를 열고 &quot;%2&quot;을(를) 누른 다음 &quot;이 카드 세트 설치&quot;를 누르세요(다음에는 --install을 붙여서 만들 수도 있어요).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>카드 세트는 %1에 있어요. 설치하려면 Pairlo 카드 설치를 열고 %2 폴더로 가서 &quot;이 카드 세트 설치&quot;를 누르세요.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Pairlo 오류!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Pairlo 알림</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>사진으로 카드 세트를 만들 수 없어요: 사진 모듈 %1이(가) 없거나 불러올 수 없어요(%2). 카드 세트 설치는 그대로 할 수 있어요.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>손상되었거나 불완전해요</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>크기를 바꿀 수 없었어요</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>자를 수 없었어요</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>너무 커요(%1 × %2픽셀, 2억 화소까지의 사진만 읽어요)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>사진이 아니에요(JPEG, PNG, WebP, BMP, GIF, HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>HEIC/HEIF 사진이라 이 시스템에서 읽을 수 없어요(libvips가 HEIF를 지원하지 않아요)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>읽을 수 없어요: 그림 라이브러리가 시작되지 않았어요</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>찾을 수 없어요</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>가리키는 대상이 없는 링크예요</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>파일이 아니에요(파이프, 장치 또는 폴더)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>비어 있어요</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>읽을 수 없어요(권한 없음)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>읽을 수 없어요(%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>BMP 그림으로는 너무 커요</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>읽을 수 없어요</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>카드 세트 이름을 넣어 주세요.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>이름에 마침표를 쓸 수 없어요: 게임은 이름을 첫 마침표에서 끊어요.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>이름에 큰따옴표나 줄 바꿈을 쓸 수 없어요.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>카드 세트 접두어를 넣어 주세요.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>접두어는 영어 소문자 a~z와 숫자로 이루어지고, 영문자로 시작해요.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>이 접두어는 카드 뒷면(blank*.gif)까지 포함하게 돼요.</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>접두어 &quot;%1&quot;을(를) 쓰면 이 세트의 그림이 다른 카테고리(접두어 &quot;%2&quot;)의 그림과 섞여요.</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>게임 폴더에 이름이 &quot;%1&quot;(으)로 시작하는 그림이 이미 있어요.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>%1와(과) 같은 사진이에요</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>카드 세트 폴더 %1을(를) 만들 수 없어요.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>카드 세트 폴더에 이미 %1이(가) 있어요: 다른 이름을 골라 주세요.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>그림 라이브러리(libvips)가 시작되지 않았어요.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>카드 세트에 들어가는 사진(%1장)보다 한 장 더 많아요</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>사진으로 카드 세트 만들기</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>폴더 고르기(&amp;F)...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>사진 고르기(&amp;H)...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>사진 폴더나 사진 몇 장을 골라 주세요: JPEG, PNG, WebP, BMP, GIF, HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>세트 이름(&amp;N):</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>그림 접두어(&amp;P):</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>틀을 끌거나 화살표 키로 카드 자르기 영역을 옮기고, 휠이나 + 와 - 로 확대·축소해요.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>자동 자르기(&amp;A)</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>빠진 사진:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>빠진 사진</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>카드 세트 만들기(&amp;M)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>사진 폴더 고르기</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>사진 고르기</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>사진 (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>고른 사진: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>사진을 읽는 중...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>사진 읽기를 취소했어요.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>없음: 모든 사진이 카드가 돼요.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>아직 고른 사진이 없어요.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>카드 세트를 만드는 중...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>카드 세트 만들기를 취소했어요. 아무것도 만들지 않았어요.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1(libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>거의 아무것도 없는 카드가 돼요(그림이 투명한 곳처럼 거의 전부가 한 가지 색이에요)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>카드 그림이 없어요</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>그림 라이브러리가 시작되지 않았어요</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>카드 그림을 libvips에 넘길 수 없었어요</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>GIF 쓰기에 실패했어요</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>%1에 카드 세트를 쓸 수 없었어요: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>GIF 그림으로 만들 수 없었어요: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>이름은 %Ln자까지 쓸 수 있어요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>접두어는 %Ln자까지 쓸 수 있어요: 게임이 그 이상은 읽지 않아요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>그림 %Ln장: 모든 크기의 게임판에 충분해요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>그림 %Ln장: 작은 게임판(카드 20장)과 중간 게임판(카드 30장)에 충분해요. 큰 게임판에는 %1장이 필요해요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>그림 %Ln장: 작은 게임판(카드 20장)에만 충분해요. 중간 게임판에는 %1장, 큰 게임판에는 %2장이 필요해요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>그림 %Ln장: 어떤 게임판에도 모자라요. 작은 게임판에는 서로 다른 그림이 %1장 필요해요.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>게임 결과:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>플레이어:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>찾은 짝:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>플레이어 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>찾은 짝: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>카드 %Ln장 새 기록!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>게임 결과:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>플레이어:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>카드 수:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>성공률:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>플레이어: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>카드 수: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>성공률: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>카드 %Ln장 새 기록!</numerusform>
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
        <translation>다시 하기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>다시 하기(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>게임 방법(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Pairlo 정보(&amp;A)</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> 무작위 (모든 카테고리)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>이 크기로 이 카테고리를 쓰려면 &apos;%2*&apos;(으)로 시작하는 그림이 %1장 이상 있어야 해요.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>이 크기로 하려면 모든 카테고리를 합쳐 그림이 %1장 이상 있어야 해요.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>플레이어 %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>컴퓨터 %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>프로그램 오류: RequiredCards가 0, 1, 2가 아니에요</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>카드 뒷면 그림(BLANK*.gif)이 없어요.</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>%1(으)로 따로 옮겨 두었어요.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>따로 옮겨 둘 수 없었어요. 게임 폴더에서 %1을(를) 지워 주세요.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>멈춘 게임을 이어 할 수 없어요: 그림 %1이(가) 게임 폴더에 더 이상 없어요. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>멈춘 게임을 읽을 수 없었어요. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>멈춘 게임이 기다리고 있어요. 그 게임을 버리고 새 게임을 시작할까요?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>그림 카테고리:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>게임 크기:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>작음 - 카드 20장</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>중간 - 카드 30장</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>큼 - 카드 42장</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>플레이어:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>중간중간 섞기:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>게임 시작</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>그림 카테고리</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>게임 크기</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>시간 줄이기</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>시간 늘리기</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>플레이어 줄이기</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>플레이어 늘리기</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>플레이어 %1 이름</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>게임 이어 하기(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>카테고리 편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>카드 설치 프로그램 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>INI 파일 직접 편집(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>게임 방법(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>최고 기록(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Pairlo 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>컴퓨터 플레이어(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>사람(&amp;P)</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>컴퓨터: 초보(&amp;B)</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>컴퓨터: 능숙(&amp;G)</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>컴퓨터: 완벽한 기억력(&amp;E)</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>플레이어 %1 담당</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>플레이어 %1: 컴퓨터, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>제한 시간: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>플레이어: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>중간중간 섞기: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>정말 끝낼까요?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>%1에서 Pairlo 카드 설치 프로그램을 시작할 수 없었어요.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>게임 폴더에 PAIRLO.CFG가 없어요.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>설정을 PAIRLO.CFG에 저장할 수 없었어요(%1). 게임은 그대로 시작하지만, 다음 설정 화면에는 전에 저장한 설정이 나와요.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>게임 폴더에 PAIRLO.INI가 없어요.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>PAIRLO.INI에 잘못된 CATEGORY 줄이 있어요. 이 카테고리는 건너뛰어요.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>PAIRLO.INI에 올바른 CATEGORY 줄이 없어요.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>이제 Pairlo 카드 설치 프로그램을 실행해요. Pairlo에 들어 있는 카드 세트를 설치하도록 도와줄 거예요.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>언어(&amp;L)...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>파일 %1을(를) 읽을 수 없었어요(%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>%1에서 설정을 읽을 수 없었어요: 항목 &quot;%2&quot;의 값을 게임에서 쓸 수 없어요. 고치거나 지워 주세요.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>PAIRLO.INI의 카테고리 &quot;%1&quot;의 접두어가 비어 있어서 게임의 모든 그림이 들어가게 돼요. 이 카테고리는 건너뛰어요.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Pairlo 표시 언어:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>데스크톱 언어</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>설정 파일에 쓸 수 없어서 다음에 시작할 때 쓸 언어를 저장하지 못했어요.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>화면이 너무 작아서 카드 %Ln장 게임판을 보여 줄 수 없어요. %1 x %2 픽셀이 필요해요.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>시간 제한 게임 결과:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>플레이어:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>제한 시간:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>찾은 짝:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>성공률:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>축하해요!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>플레이어: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>제한 시간: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>찾은 짝: %1 / %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>게임판의 짝: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>성공률: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>카드 %Ln장 새 기록!</numerusform>
        </translation>
    </message>
</context>
</TS>
