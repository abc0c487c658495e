<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>את Pairlo יצר מיזם Pairlo. חינם לשחק ולשתף.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>מבוסס על משחק הזיכרון הקלאסי</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>אפשר להוסיף גבי קלפים, קטגוריות ותמונות משלכם! פרטים בהוראות המשחק (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>- בקרו ב -</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>ותמצאו עוד ערכות קלפים!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;עריכת קטגוריות</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>עריכת קטגוריות בקובץ &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;איך משחקים</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo - גרסה %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - שיאים</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>שיאים</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>אחוז ההצלחה של ה&amp;שחקן:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>שחקן</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>תרשים אחוז ההצלחה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>שחקן אחד</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>נגד השעון</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>כמה שחקנים</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>עם המחשב</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>ניצחון על %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>לא ניתן לקרוא את היסטוריית המשחקים: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>נותרו %1 מתוך %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>עדיין לא הסתיים אף משחק של שחקן אחד.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>לאף משחק של %1 אין עדיין אחוז הצלחה.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>אחוזי ההצלחה של %1, מהמשחק הישן ביותר: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>קלף אחד</numerusform>
            <numerusform>%Ln קלפים</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: עדיין אין משחק</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1% בניסיון אחד</numerusform>
            <numerusform>%L1% ב־%Ln ניסיונות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>ניסיון אחד</numerusform>
            <numerusform>%Ln ניסיונות</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>ניצחון בהפרש %1 תוך %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>זוג אחד</numerusform>
            <numerusform>%Ln זוגות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>ניסיון אחד</numerusform>
            <numerusform>%Ln ניסיונות</numerusform>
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
            <numerusform>משחקים מוצגים: %Ln, הישן ביותר ראשון. ממוצע %L1%, הטוב ביותר %L2%, האחרון %L3%.</numerusform>
            <numerusform>משחקים מוצגים: %Ln, הישן ביותר ראשון. ממוצע %L1%, הטוב ביותר %L2%, האחרון %L3%.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>לא ניתן להוסיף את המשחק הזה לשיאים ב־PAIRLO.HST ‏(%1). השיאים שנשמרו קודם עדיין שם.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>לא ניתן לשמור את המשחק ב־PAIRLO.SAV ‏(%1). אפשר להמשיך לשחק, אבל אם המשחק ייקטע, ייתכן ש&quot;חזרה למשחק&quot; לא תמשיך אותו מהמקום שבו נעצר.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>לוח המשחק</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>מערבבים</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;השהיה</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;מסך מלא</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;איך משחקים</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;על Pairlo</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>מושהה - לחצו P כדי להמשיך</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>צלילים</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>אין מספיק תמונות שונות כדי לחלק את המשחק הזה. נא לבחור קטגוריה אחרת או גודל קטן יותר.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>נמצא</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>בערבוב</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>נגד השעון - קטגוריה:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>קטגוריה:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>זוגות:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>מהר, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>תורך, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>זמן שנותר: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>זוגות: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>קלף %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>הפוך</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>לצאת באמת?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>ה&amp;נפשות</translation>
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
            <numerusform>%1: זוג אחד</numerusform>
            <numerusform>%1: %Ln זוגות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1 (התור הנוכחי)</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>מתחיל</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>טוב</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>זיכרון מושלם</translation>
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
        <translation>החיתוך של הקלף</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>גוררים או משתמשים במקשי החצים כדי להזיז את החיתוך; הגלגלת או + ו־- מגדילים ומקטינים.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>בחרו קלף כדי לראות את התצלום שלו ולהזיז את החיתוך.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>מכסת הדיסק שלך נוצלה</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>הקובץ יהיה גדול מדי</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>הדיסק לקריאה בלבד</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>אין הרשאה</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>התיקייה או הקובץ לא קיימים</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>חלק מהנתיב אינו תיקייה</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>זו תיקייה</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>הדיסק דיווח על שגיאת קלט/פלט</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>השם ארוך מדי</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>פתוחים יותר מדי קבצים</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>זה לא קובץ</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>הקובץ לקריאה בלבד</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>לא ניתן ליצור את התיקייה</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>לא ניתן להעתיק את %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>לא ניתן לקשר את %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>לא ניתן להכין את תיקיית המשחק שלך %1 ‏(%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>לא ניתן להפעיל את עורך הטקסט עבור %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 חסר בתיקיית המשחק (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-he.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>איך משחקים Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>שימו לב: שינויים בקובץ INI ייכנסו לתוקף רק כשתפעילו את התוכנה מחדש, או כשתבחרו &quot;משחק נוסף&quot; בסוף המשחק הזה</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>הקובץ PAIRLO.INI חסר בתיקיית המשחק ולא ניתן ליצור אותו שם (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>נמצאו %1 ערכות קלפים.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  רק %1 הראשונות מוצגות; השאר הושמטו.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  המשחק קוטע שם בנקודה הראשונה שבו, ולכן הנקודות הוסרו מהשמות.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>נא לעבור לכונן או לתיקייה שיש בהם קובצי ‎.PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>אין בתיקייה הזו קובצי ערכות קלפים (‎.PLC).</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>נמצאו קובצי ערכות קלפים של Pairlo ‏(‎.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>מעתיקים את %1   אל   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>מוחקים את %1 הקיים</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>שגיאה במתקין הקלפים של Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>הודעה ממתקין הקלפים של Pairlo</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>אירעה שגיאה בהחלפת קובץ.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>אירעה שגיאה בהעתקת קובץ.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>לא ניתן להעתיק את %1 לתיקיית המשחק: %2. לא הותקנה אף ערכת קלפים; התמונות ו־PAIRLO.INI בתיקיית המשחק נשארו כמו שהיו.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>לא ניתן לכתוב לדיסק את התמונות שהועתקו: %1. לא הותקנה אף ערכת קלפים; התמונות ו־PAIRLO.INI בתיקיית המשחק נשארו כמו שהיו.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>לא ניתן להעביר את %1 למקומו בתיקיית המשחק: %2. התמונות שלפניו הותקנו, האחרות לא, ו־PAIRLO.INI נשאר כמו שהיה.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>לא ניתן לעדכן את PAIRLO.INI: ‏%1. הוא נשאר כמו שהיה, ולכן המשחק עדיין לא מציע את הקטגוריות החדשות.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>הקובץ PAIRLO.INI כתוב בקידוד של Windows ‏(Windows-1252), שלא יכול להכיל את שם ערכת הקלפים %1. שום דבר לא הותקן. יש לשמור את PAIRLO.INI בקידוד UTF-8 בעורך טקסט, או לתת לערכת הקלפים שם אחר, ולהתקין שוב.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>תיקיית המקור היא תיקיית המשחק שלך, ולכן לא יועתקו קובצי קלפים. מעדכנים את קובץ INI בקטגוריות.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>העתקת ערכות הקלפים הסתיימה. מעדכנים את הקובץ PAIRLO.INI בקטגוריות.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>הקובץ PAIRLO.INI עודכן בקטגוריות.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>הקבצים הועתקו והקובץ PAIRLO.INI עודכן בקטגוריות.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>מתקין הקלפים של Pairlo - גרסה 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>י&amp;צירת ערכת קלפים מתצלומים...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>נא לעבור בחלונות הכונן והתיקייה אל המקום שבו נמצאות ערכות הקלפים שלך. אם קניתם את התקליטור, עברו בו לתיקייה Pairlo Install/Cardsets.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>אם הורדתם את המשחק מהאינטרנט, הורידו גם את חבילת הקלפים הרגילה (או ערכות קלפים אחרות) ופרסו אותה בתיקייה &quot;אחרת&quot; מזו שבה מותקן המשחק. ערכות קלפים אפשר למצוא כאן:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>חזרה ל־Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>שם (לחיצה מציגה דוגמה)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>בחירת שורה %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>דוגמה (אם יש)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>תמונת דוגמה</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>התקנת הערכות האלה</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (אין קידומת שמישה: אי אפשר להתקין)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (תותקן בשם %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>בחירת %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>לא נבחרה אף ערכת קלפים.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>לערכות הקלפים האלה אין בקובץ ‎.PLC קידומת תמונות שמישה, ולכן אי אפשר להתקין אותן: %1. נא לבטל את הסימון שלהן.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>ערכת הקלפים &quot;%1&quot; נוצרה ב־%2; היא מסומנת ומוכנה להתקנה.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>לא ניתן להפעיל את המשחק Pairlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>לצאת באמת?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>מתקין הקלפים של Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>ערכות הקלפים שלי</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>לא ניתן לקרוא את PAIRLO.INI שבתיקיית המשחק: ‏%1. לא הותקנה אף ערכת קלפים; תיקיית המשחק נשארה כמו שהייתה.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>ערכת הקלפים נמצאת ב־%1, אבל היא לא הותקנה (ראו למעלה).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>ערכת הקלפים נמצאת ב־%1 והותקנה בתיקיית המשחק %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>ערכת הקלפים נמצאת ב־%1. כדי להתקין אותה, פתחו את מתקין הקלפים של Pairlo, לחצו על &quot;%2&quot; ואז על &quot;התקנת הערכות האלה&quot; (או בפעם הבאה צרו אותה עם ‎--install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>ערכת הקלפים נמצאת ב־%1. כדי להתקין אותה, פתחו את מתקין הקלפים של Pairlo, עברו לתיקייה %2 ולחצו על &quot;התקנת הערכות האלה&quot;.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>שגיאה ב־Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>הודעה מ־Pairlo.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>אי אפשר ליצור ערכות קלפים מתצלומים: מודול התצלומים %1 חסר או שלא ניתן לטעון אותו (%2). התקנת ערכות קלפים עובדת כרגיל.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>פגום או חלקי</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>לא ניתן לשנות את גודלו</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>לא ניתן לחתוך אותו</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>גדול מדי (%1 × %2 פיקסלים; נקראים תצלומים של עד 200 מגה־פיקסל)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>אינו תצלום (JPEG,‏ PNG,‏ WebP,‏ BMP,‏ GIF או HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>הוא תצלום HEIC/HEIF, שהמערכת הזו לא יכולה לקרוא (ל־libvips שלה אין תמיכה ב־HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>לא ניתן לקרוא אותו: ספריית התמונות לא הופעלה</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>לא נמצא</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>הוא קישור שלא מוביל לשום מקום</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>אינו קובץ (צינור, התקן או תיקייה)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ריק</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>לא ניתן לקרוא אותו (אין הרשאה)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>לא ניתן לקרוא אותו (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>גדול מדי לתמונת BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>לא ניתן לקרוא אותו</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>נא לתת שם לערכת הקלפים.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>שם לא יכול להכיל נקודה: המשחק קוטע את השם בנקודה הראשונה.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>שם לא יכול להכיל מירכאות כפולות או מעברי שורה.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>נא לתת קידומת לערכת הקלפים.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>קידומת בנויה מאותיות לטיניות קטנות a עד z ומספרות, ומתחילה באות.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>הקידומת הזו תכלול גם את גבי הקלפים (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>הקידומת &quot;%1&quot; תערבב את התמונות של הערכה הזו עם אלה של קטגוריה אחרת (קידומת &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>בתיקיית המשחק כבר יש תמונות ששמן מתחיל ב־&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>הוא אותו תצלום כמו %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>לא ניתן ליצור את תיקיית ערכות הקלפים %1.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>בתיקיית ערכות הקלפים כבר יש %1: נא לבחור שם אחר.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>ספריית התמונות (libvips) לא הופעלה.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>הוא תצלום אחד יותר ממה שערכת קלפים מכילה (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>יצירת ערכת קלפים מתצלומים</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>בחירת &amp;תיקייה...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>בחירת ת&amp;צלומים...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>אפשר לבחור תיקיית תצלומים, או כמה תצלומים: JPEG,‏ PNG,‏ WebP,‏ BMP,‏ GIF או HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;שם הערכה:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;קידומת התמונות:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>קלפים</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>גוררים את המסגרת או משתמשים במקשי החצים כדי להזיז את החיתוך של הקלף; הגלגלת או + ו־- מגדילים ומקטינים.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>חיתוך &amp;אוטומטי</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>לא נכללו:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>לא נכללו</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>&amp;יצירת ערכת קלפים</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>בחירת תיקיית תצלומים</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>בחירת תצלומים</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>תצלומים (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>תצלומים שנבחרו: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>קוראים את התצלומים...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>קריאת התצלומים בוטלה.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>אין: כל תצלום נעשה לקלף.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>עדיין לא נבחרו תצלומים.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>יוצרים את ערכת הקלפים...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>יצירת ערכת הקלפים בוטלה; שום דבר לא נוצר.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>מבטלים...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: ‏%2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>ייתן קלף שכמעט אין עליו כלום (כמעט כולו בצבע אחד, כמו במקום שבו התמונה שקופה)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>אין תמונת קלף</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>ספריית התמונות לא הופעלה</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>לא ניתן להעביר את תמונת הקלף ל־libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>כתיבת ה־GIF נכשלה</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>לא ניתן לכתוב את ערכת הקלפים ב־%1: ‏%2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>לא ניתן להפוך אותו לתמונת GIF: ‏%1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>שם יכול להכיל עד תו אחד.</numerusform>
            <numerusform>שם יכול להכיל עד %Ln תווים.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>קידומת יכולה להכיל עד תו אחד: המשחק לא קורא יותר מזה.</numerusform>
            <numerusform>קידומת יכולה להכיל עד %Ln תווים: המשחק לא קורא יותר מזה.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>תמונה אחת: מספיקה לכל גודל לוח.</numerusform>
            <numerusform>%Ln תמונות: מספיק לכל גודל לוח.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>תמונה אחת: מספיקה ללוח הקטן (20 קלפים) ולבינוני (30 קלפים); הלוח הגדול צריך %1.</numerusform>
            <numerusform>%Ln תמונות: מספיק ללוח הקטן (20 קלפים) ולבינוני (30 קלפים); הלוח הגדול צריך %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>תמונה אחת: מספיקה רק ללוח הקטן (20 קלפים); הבינוני צריך %1 והגדול %2.</numerusform>
            <numerusform>%Ln תמונות: מספיק רק ללוח הקטן (20 קלפים); הבינוני צריך %1 והגדול %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>תמונה אחת: מעט מדי לכל לוח; הלוח הקטן צריך %1 תמונות שונות.</numerusform>
            <numerusform>%Ln תמונות: מעט מדי לכל לוח; הלוח הקטן צריך %1 תמונות שונות.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>תוצאות המשחק:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>שחקן:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>זוגות:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>שחקן 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>זוגות: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>שיא חדש לקלף אחד!</numerusform>
            <numerusform>שיא חדש ל־%Ln קלפים!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>תוצאות המשחק:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>שחקן:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>מספר קלפים:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>אחוז הצלחה:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>שחקן: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>מספר קלפים: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>אחוז הצלחה: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>שיא חדש לקלף אחד!</numerusform>
            <numerusform>שיא חדש ל־%Ln קלפים!</numerusform>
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
        <translation>משחק נוסף</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>צלילים</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;משחק נוסף</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;איך משחקים</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;על Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> אקראי (כל הקטגוריות)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>כדי לשחק בקטגוריה הזו בגודל הזה צריך לפחות %1 תמונות ששמן מתחיל ב־&apos;%2*&apos;.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>כדי לשחק בגודל הזה צריך לפחות %1 תמונות מכל הקטגוריות יחד.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>שחקן %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>מחשב %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>מחשב</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>שגיאת תכנות: RequiredCards אינו 0, 1 או 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>לא נמצאו תמונות לגב הקלפים (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>הוא הועבר הצידה בשם %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>לא ניתן להעביר אותו הצידה; נא להוציא את %1 מתיקיית המשחק.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>אי אפשר להמשיך את המשחק שנקטע: התמונה שלו %1 כבר לא נמצאת בתיקיית המשחק. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>לא ניתן לקרוא את המשחק שנקטע. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>משחק שנקטע מחכה. להתחיל משחק חדש ולוותר עליו?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>קטגוריית תמונות:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>גודל המשחק:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>קטן - 20 קלפים</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>בינוני - 30 קלפים</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>גדול - 42 קלפים</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>נגד השעון</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>שחקנים:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>שחקן</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>ערבוב מדי פעם:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>התחלת משחק</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>קטגוריית תמונות</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>גודל המשחק</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>פחות זמן</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>יותר זמן</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>פחות שחקנים</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>יותר שחקנים</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>השם של שחקן %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>צלילים</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;חזרה למשחק</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;עריכת קטגוריות</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;הפעלת מתקין הקלפים</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>עריכה ישירה של קובץ &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;איך משחקים</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;שיאים...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;על Pairlo</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>שחקני &amp;מחשב</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;אדם</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>מחשב: &amp;מתחיל</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>מחשב: &amp;טוב</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>מחשב: &amp;זיכרון מושלם</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>שחקן %1 הוא</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>שחקן %1: המחשב, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>off</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>מגבלת זמן: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>שחקנים: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>ערבוב מדי פעם: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>לצאת באמת?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>לא ניתן להפעיל את מתקין הקלפים של Pairlo מתוך %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>הקובץ PAIRLO.CFG לא נמצא בתיקיית המשחק.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>לא ניתן לשמור את ההגדרות שלך ב־PAIRLO.CFG ‏(%1). המשחק מתחיל בכל זאת; בפעם הבאה יוצגו ההגדרות שנשמרו קודם.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>הקובץ PAIRLO.INI לא נמצא בתיקיית המשחק.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>נמצאה ב־PAIRLO.INI שורת CATEGORY לא תקינה. מדלגים על הקטגוריה הזו.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>לא נמצאה ב־PAIRLO.INI אף שורת CATEGORY תקינה.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>מתקין הקלפים של Pairlo יופעל עכשיו. הוא ידריך אתכם בהתקנת ערכות הקלפים שמגיעות עם Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>ש&amp;פה...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>לא ניתן לקרוא את הקובץ %1 ‏(%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>לא ניתן לקרוא את ההגדרות שלכם מתוך %1: לפריט &quot;%2&quot; אין ערך שהמשחק יכול להשתמש בו. אפשר לתקן אותו או להסיר אותו.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>לקטגוריה &quot;%1&quot; ב־PAIRLO.INI יש קידומת ריקה, שהייתה מכניסה את כל התמונות של המשחק. מדלגים על הקטגוריה הזו.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>שפת התצוגה של Pairlo:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>שפת שולחן העבודה</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>לא ניתן לשמור את השפה להפעלה הבאה: אי אפשר לכתוב לקובץ ההגדרות.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>המסך הזה קטן מדי ללוח של קלף אחד, שצריך %1 x %2 פיקסלים.</numerusform>
            <numerusform>המסך הזה קטן מדי ללוח של %Ln קלפים, שצריך %1 x %2 פיקסלים.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>תוצאות המשחק נגד השעון:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>שחקן:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>מגבלת זמן:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>זוגות:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>מתוך</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>אחוז הצלחה:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>כל הכבוד!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>שחקן: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>מגבלת זמן: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>זוגות: %1 מתוך %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>זוגות במשחק: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>אחוז הצלחה: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>שיא חדש לקלף אחד!</numerusform>
            <numerusform>שיא חדש ל־%Ln קלפים!</numerusform>
        </translation>
    </message>
</context>
</TS>
