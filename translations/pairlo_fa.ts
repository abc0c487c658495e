<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;خیر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Pairlo را پروژهٔ Pairlo ساخته است. رایگان بازی کنید و آن را با دیگران به اشتراک بگذارید.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>برگرفته از بازی قدیمی حافظه و جفت‌کردن کارت‌ها</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>پشت کارت، دسته و تصویرهای خودتان را اضافه کنید! جزئیات در راهنمای بازی (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>- ببینید -</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>برای مجموعه کارت‌های بیشتر!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;ویرایش دسته‌ها</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>ویرایش دسته‌ها در پروندهٔ &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;طرز بازی</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo - نسخهٔ %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - بهترین بازی‌ها</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>بهترین بازی‌ها</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>درصد موفقیت &amp;بازیکن:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>بازیکن</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>نمودار درصد موفقیت</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ب&amp;ستن</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>یک بازیکن</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>بازی زمان‌دار</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>چند بازیکن</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>با رایانه</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>برد در برابر %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>تاریخچهٔ بازی‌ها خوانده نشد: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 مانده از %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>هنوز هیچ بازی یک‌نفره‌ای تمام نشده است.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>هنوز هیچ بازی‌ای از %1 درصد موفقیت ندارد.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>درصد موفقیت %1، از قدیمی‌ترین بازی: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln کارت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1، %2: هنوز بازی‌ای نیست</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1٪ در %Ln تلاش</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln تلاش</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>برد با %1 اختلاف در %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln جفت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln تلاش</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3, %4, %5</source>
        <comment>board size, kind of record, figure, players, date</comment>
        <translation>%1، %2: %3، %4، %5</translation>
    </message>
    <message>
        <source>%L1 %</source>
        <comment>a success ratio</comment>
        <translation>%L1٪</translation>
    </message>
    <message numerus="yes">
        <source>Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.</source>
        <translation>
            <numerusform>بازی‌های نمایش‌داده‌شده: %Ln، قدیمی‌ترین اول. میانگین %L1٪، بهترین %L2٪، آخرین %L3٪.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>این بازی به بهترین بازی‌ها در PAIRLO.HST اضافه نشد (%1). بهترین بازی‌هایی که قبلاً ذخیره شده‌اند هنوز سر جایشان هستند.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>بازی در PAIRLO.SAV ذخیره نشد (%1). می‌توانید ادامه دهید، اما اگر بازی نیمه‌کاره بماند، شاید «ادامهٔ بازی» نتواند آن را از همان جا ادامه دهد.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>صفحهٔ بازی</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>در حال بر زدن</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;مکث</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;تمام‌صفحه</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;طرز بازی</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;دربارهٔ Pairlo</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>مکث - برای ادامه P را بزنید</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>صدا</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>تصویرهای گوناگون برای چیدن این بازی کافی نیست. لطفاً دستهٔ دیگری یا اندازهٔ کوچک‌تری انتخاب کنید.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>پیدا شده</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>در حال بر زدن</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>بازی زمان‌دار - دسته:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>دسته:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>جفت‌ها:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>عجله کن، %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>نوبت %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>زمان باقی‌مانده: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>جفت‌ها: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>کارت %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>رو به پایین</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>واقعاً می‌خواهید خارج شوید؟</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;پویانمایی</translation>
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
            <numerusform>%1: %Ln جفت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1، نوبت اوست</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>تازه‌کار</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ماهر</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>حافظهٔ کامل</translation>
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
        <translation>برش کارت</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>برای جابه‌جا کردن برش بکشید یا از کلیدهای جهت استفاده کنید؛ با چرخ ماوس یا + و - بزرگ‌نمایی کنید.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>یک کارت انتخاب کنید تا عکسش را ببینید و برشش را جابه‌جا کنید.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>دیسک پر است</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>سهمیهٔ دیسک شما تمام شده است</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>پرونده بیش از حد بزرگ می‌شود</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>دیسک فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>اجازهٔ دسترسی نیست</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>پوشه یا پرونده وجود ندارد</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>بخشی از مسیر پوشه نیست</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>این یک پوشه است</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>دیسک خطای ورودی/خروجی گزارش داد</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>نام بیش از حد بلند است</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>پرونده‌های باز بیش از حد زیاد است</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>این پرونده نیست</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>پرونده فقط‌خواندنی است</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>پوشه ساخته نمی‌شود</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>%1 کپی نمی‌شود</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>برای %1 پیوند ساخته نمی‌شود</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>پوشهٔ بازی شما %1 آماده نشد (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>ویرایشگر متن برای باز کردن %1 اجرا نشد.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 در پوشهٔ بازی نیست (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-fa.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>طرز بازی Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>توجه: تغییرات INI تا وقتی این برنامه را دوباره اجرا نکنید یا در پایان این بازی «بازی دوباره» را نزنید، اعمال نمی‌شود</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>PAIRLO.INI در پوشهٔ بازی نیست و نمی‌شود آن را آنجا ساخت (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>%1 مجموعه کارت پیدا شد.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  فقط %1 تای اول فهرست شده‌اند؛ بقیه کنار گذاشته شدند.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  بازی نام را در اولین نقطه قطع می‌کند، برای همین نقطه‌ها از نام‌ها برداشته شدند.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>لطفاً به درایو یا پوشه‌ای بروید که پرونده‌های ‎.PLC دارد.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>در این پوشه هیچ پروندهٔ مجموعه کارت (‎.PLC) نیست.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>پرونده‌های مجموعه کارت Pairlo (‎.PLC) پیدا شد.</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>کپی %1   به   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>حذف %1 موجود</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>خطای نصب کارت‌های Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>پیام نصب کارت‌های Pairlo</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>هنگام جایگزین کردن یک پرونده خطایی پیش آمد.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>هنگام کپی کردن یک پرونده خطایی پیش آمد.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>%1 در پوشهٔ بازی کپی نشد: %2. هیچ مجموعه کارتی نصب نشد؛ تصویرها و PAIRLO.INI در پوشهٔ بازی همان‌طور که بودند مانده‌اند.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>تصویرهای کپی‌شده روی دیسک نوشته نشدند: %1. هیچ مجموعه کارتی نصب نشد؛ تصویرها و PAIRLO.INI در پوشهٔ بازی همان‌طور که بودند مانده‌اند.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>%1 در جای خودش در پوشهٔ بازی قرار نگرفت: %2. تصویرهای پیش از آن نصب شدند و بقیه نه، و PAIRLO.INI همان‌طور که بود مانده است.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>PAIRLO.INI به‌روز نشد: %1. همان‌طور که بود مانده است، پس بازی هنوز دسته‌های تازه را نشان نمی‌دهد.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>PAIRLO.INI با کدگذاری ویندوز (Windows-1252) نوشته شده که نام مجموعه کارت %1 در آن جا نمی‌شود. چیزی نصب نشد. PAIRLO.INI را در یک ویرایشگر متن با UTF-8 ذخیره کنید، یا نام دیگری به مجموعه کارت بدهید، و دوباره نصب کنید.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>پوشهٔ مبدأ همان پوشهٔ بازی شماست، پس هیچ پروندهٔ کارتی کپی نمی‌شود. در حال به‌روز کردن پروندهٔ INI با دسته‌ها.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>کپی مجموعه کارت‌ها تمام شد. در حال به‌روز کردن پروندهٔ PAIRLO.INI با دسته‌ها.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>PAIRLO.INI با دسته‌ها به‌روز شد.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>پرونده‌ها کپی شدند و PAIRLO.INI با دسته‌ها به‌روز شد.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>نصب کارت‌های Pairlo - نسخهٔ ۱٫۰۰</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;ساختن مجموعه کارت از عکس‌ها...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>لطفاً در پنجره‌های درایو و پوشه به جایی بروید که مجموعه کارت‌هایتان آنجاست. اگر لوح فشرده را خریده‌اید، به پوشهٔ Pairlo Install/Cardsets روی آن بروید.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>اگر بازی را از اینترنت گرفته‌اید، بستهٔ کارت‌های استاندارد (یا مجموعه کارت‌های دیگر) را هم بگیرید و در پوشه‌ای «غیر از» پوشه‌ای که بازی در آن نصب شده از حالت فشرده خارج کنید. مجموعه کارت‌ها را اینجا پیدا می‌کنید:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>بازگشت به Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>انتخاب</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>نام (برای دیدن نمونه کلیک کنید)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>انتخاب ردیف %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>نمونه (اگر باشد)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>تصویر نمونه</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>نصب این مجموعه‌ها</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>درایو</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (پیشوند قابل استفاده ندارد: نصب نمی‌شود)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (با نام %1 نصب می‌شود)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>انتخاب %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>هیچ مجموعه کارتی انتخاب نشده است.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>این مجموعه کارت‌ها در پروندهٔ ‎.PLC خود پیشوند تصویر قابل استفاده‌ای ندارند، پس نصب نمی‌شوند: %1. لطفاً تیکشان را بردارید.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>مجموعه کارت «%1» در %2 ساخته شد؛ تیک خورده و آمادهٔ نصب است.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>بازی Pairlo اجرا نشد.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>واقعاً می‌خواهید خارج شوید؟</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>نصب کارت‌های Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>مجموعه کارت‌های من</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>PAIRLO.INI در پوشهٔ بازی خوانده نشد: %1. هیچ مجموعه کارتی نصب نشد؛ پوشهٔ بازی همان‌طور که بود مانده است.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>مجموعه کارت در %1 است، اما نصب نشد (بالا را ببینید).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>مجموعه کارت در %1 است و در پوشهٔ بازی %2 نصب شد.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>مجموعه کارت در %1 است. برای نصب آن، نصب کارت‌های Pairlo را باز کنید، روی «%2» و سپس روی «نصب این مجموعه‌ها» کلیک کنید (یا دفعهٔ بعد آن را با ‎--install بسازید).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>مجموعه کارت در %1 است. برای نصب آن، نصب کارت‌های Pairlo را باز کنید، به پوشهٔ %2 بروید و روی «نصب این مجموعه‌ها» کلیک کنید.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>خطای Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>پیام Pairlo.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>از عکس‌ها نمی‌شود مجموعه کارت ساخت: ماژول عکس %1 نیست یا بار نمی‌شود (%2). نصب مجموعه کارت‌ها مثل قبل کار می‌کند.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>خراب یا ناقص است</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>اندازه‌اش تغییر نکرد</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>برش نخورد</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>بیش از حد بزرگ است (%1 × %2 پیکسل؛ عکس‌ها تا ۲۰۰ مگاپیکسل خوانده می‌شوند)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>عکس نیست (JPEG، PNG، WebP، BMP، GIF یا HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>عکس HEIC/HEIF است که این سیستم نمی‌تواند بخواند (libvips آن از HEIF پشتیبانی نمی‌کند)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>خوانده نمی‌شود: کتابخانهٔ تصویر راه نیفتاد</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>پیدا نمی‌شود</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>پیوندی به هیچ‌جاست</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>پرونده نیست (لوله، دستگاه یا پوشه است)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>خالی است</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>خوانده نمی‌شود (اجازهٔ دسترسی نیست)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>برای تصویر BMP بیش از حد بزرگ است</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>لطفاً برای مجموعه کارت نامی بگذارید.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>نام نمی‌تواند نقطه داشته باشد: بازی نام را در اولین نقطه قطع می‌کند.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>نام نمی‌تواند گیومهٔ دوتایی یا شکست خط داشته باشد.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>لطفاً برای مجموعه کارت پیشوندی بگذارید.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>پیشوند از حروف کوچک انگلیسی a تا z و رقم‌ها ساخته می‌شود و با یک حرف شروع می‌شود.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>این پیشوند پشت کارت‌ها (blank*.gif) را هم در بر می‌گیرد.</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>پیشوند «%1» تصویرهای این مجموعه را با تصویرهای دستهٔ دیگری (پیشوند «%2») قاطی می‌کند.</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>در پوشهٔ بازی از قبل تصویرهایی هست که نامشان با «%1» شروع می‌شود.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>همان عکس %1 است</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>پوشهٔ مجموعه کارت‌ها %1 ساخته نمی‌شود.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>پوشهٔ مجموعه کارت‌ها از قبل %1 را دارد: لطفاً نام دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>کتابخانهٔ تصویر (libvips) راه نیفتاد.</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>یک عکس بیشتر از گنجایش یک مجموعه کارت است (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>ساختن مجموعه کارت از عکس‌ها</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>انتخاب &amp;پوشه...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>انتخاب &amp;عکس‌ها...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>یک پوشهٔ عکس یا چند عکس انتخاب کنید: JPEG، PNG، WebP، BMP، GIF یا HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;نام مجموعه:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>پیشوند &amp;تصویرها:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>کارت‌ها</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>برای جابه‌جا کردن برش کارت، قاب را بکشید یا از کلیدهای جهت استفاده کنید؛ با چرخ ماوس یا + و - بزرگ‌نمایی کنید.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;برش خودکار</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>کنار گذاشته‌ها:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>کنار گذاشته‌ها</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;لغو</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>&amp;ساختن مجموعه کارت</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>انتخاب پوشهٔ عکس‌ها</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>انتخاب عکس‌ها</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>عکس‌ها (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;همهٔ پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>عکس‌های انتخاب‌شده: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>در حال خواندن عکس‌ها...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>خواندن عکس‌ها لغو شد.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>هیچ: از هر عکس یک کارت ساخته می‌شود.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>هنوز عکسی انتخاب نشده است.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>در حال ساختن مجموعه کارت...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>ساختن مجموعه کارت لغو شد؛ چیزی ساخته نشد.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>در حال لغو...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>کارتی می‌دهد که تقریباً چیزی رویش نیست (تقریباً همه‌اش یک رنگ است، مثل جاهایی که تصویر شفاف است)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>تصویر کارتی نیست</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>کتابخانهٔ تصویر راه نیفتاد</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>تصویر کارت به libvips داده نشد</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>نوشتن GIF ناموفق بود</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>مجموعه کارت در %1 نوشته نشد: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>به تصویر GIF تبدیل نشد: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>نام حداکثر %Ln نویسه می‌تواند داشته باشد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>پیشوند حداکثر %Ln نویسه می‌تواند داشته باشد: بازی بیشتر از آن را نمی‌خواند.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln تصویر: برای همهٔ اندازه‌های صفحهٔ بازی کافی است.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln تصویر: برای صفحهٔ کوچک (۲۰ کارت) و متوسط (۳۰ کارت) کافی است؛ صفحهٔ بزرگ %1 تصویر لازم دارد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln تصویر: فقط برای صفحهٔ کوچک (۲۰ کارت) کافی است؛ صفحهٔ متوسط %1 و بزرگ %2 تصویر لازم دارد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln تصویر: برای هیچ صفحه‌ای کافی نیست؛ صفحهٔ کوچک %1 تصویر گوناگون لازم دارد.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>نتیجهٔ بازی:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>بازیکن:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>جفت‌ها:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>بازیکن ۱</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>جفت‌ها: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>رکورد تازه برای %Ln کارت!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>نتیجهٔ بازی:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>بازیکن:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>تعداد کارت‌ها:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>درصد موفقیت:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>بازیکن: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>تعداد کارت‌ها: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>درصد موفقیت: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>رکورد تازه برای %Ln کارت!</numerusform>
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
        <translation>بازی دوباره</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>صدا</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;بازی دوباره</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;طرز بازی</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;دربارهٔ Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> تصادفی (همهٔ دسته‌ها)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>برای بازی با این دسته در این اندازه، دست‌کم %1 تصویر لازم است که نامشان با &apos;%2*&apos; شروع شود.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>برای بازی در این اندازه، دست‌کم %1 تصویر از همهٔ دسته‌ها روی هم لازم است.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>بازیکن %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>رایانه %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>رایانه</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>خطای برنامه: RequiredCards نه 0 است، نه 1 و نه 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>هیچ تصویری برای پشت کارت (BLANK*.gif) پیدا نشد.</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>با نام %1 کنار گذاشته شد.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>کنار گذاشته نشد؛ لطفاً %1 را از پوشهٔ بازی بردارید.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>بازی نیمه‌کاره نمی‌تواند ادامه پیدا کند: تصویر %1 آن دیگر در پوشهٔ بازی نیست. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>بازی نیمه‌کاره خوانده نشد. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>یک بازی نیمه‌کاره منتظر است. بازی تازه‌ای شروع شود و آن کنار گذاشته شود؟</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>دستهٔ تصویرها:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>اندازهٔ بازی:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>کوچک - ۲۰ کارت</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>متوسط - ۳۰ کارت</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>بزرگ - ۴۲ کارت</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>بازی زمان‌دار</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>بازیکن‌ها:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>بازیکن</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>بر زدن گاه‌به‌گاه:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>شروع بازی</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>دستهٔ تصویرها</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>اندازهٔ بازی</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>زمان کمتر</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>زمان بیشتر</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>بازیکن کمتر</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>بازیکن بیشتر</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>نام بازیکن %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>صدا</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;ادامهٔ بازی</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;ویرایش دسته‌ها</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;اجرای نصب کارت‌ها</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>ویرایش مستقیم پروندهٔ &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;طرز بازی</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;بهترین بازی‌ها...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;دربارهٔ Pairlo</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>بازیکنان &amp;رایانه</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;انسان</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>رایانه: &amp;تازه‌کار</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>رایانه: &amp;ماهر</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>رایانه: &amp;حافظهٔ کامل</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>بازیکن %1:</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>بازیکن %1: رایانه، %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>off</source>
        <translation>نه</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>مهلت زمانی: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>بازیکن‌ها: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>بر زدن گاه‌به‌گاه: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>واقعاً می‌خواهید خارج شوید؟</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>نصب کارت‌های Pairlo از %1 اجرا نشد.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>PAIRLO.CFG در پوشهٔ بازی پیدا نشد.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>تنظیمات شما در PAIRLO.CFG ذخیره نشد (%1). بازی با این حال شروع می‌شود؛ دفعهٔ بعد تنظیماتی که قبلاً ذخیره شده بود نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>PAIRLO.INI در پوشهٔ بازی پیدا نشد.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>در PAIRLO.INI یک سطر CATEGORY نادرست هست. این دسته نادیده گرفته می‌شود.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>در PAIRLO.INI هیچ سطر CATEGORY درستی نیست.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>نصب کارت‌های Pairlo اجرا می‌شود. این برنامه قدم به قدم کمکتان می‌کند مجموعه کارت‌هایی را که همراه Pairlo آمده‌اند نصب کنید.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;زبان...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>پروندهٔ %1 خوانده نشد (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>تنظیمات شما از %1 خوانده نشد: گزینهٔ «%2» مقداری ندارد که بازی بتواند به کار ببرد. لطفاً آن را درست کنید یا بردارید.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>دستهٔ «%1» در PAIRLO.INI پیشوند خالی دارد و همهٔ تصویرهای بازی را در بر می‌گیرد. این دسته نادیده گرفته می‌شود.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>نمایش Pairlo به زبان:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>زبان میز کار</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>زبان برای اجرای بعدی نگه داشته نشد: پروندهٔ تنظیمات نوشته نمی‌شود.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>این صفحه‌نمایش برای صفحهٔ بازی با %Ln کارت خیلی کوچک است؛ این صفحهٔ بازی %1 × %2 پیکسل جا لازم دارد.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>نتیجهٔ بازی زمان‌دار:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>بازیکن:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>مهلت زمانی:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>جفت‌ها:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>از</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>درصد موفقیت:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>آفرین!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>بازیکن: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>مهلت زمانی: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>جفت‌ها: %1 از %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>جفت‌های بازی: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>درصد موفقیت: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>رکورد تازه برای %Ln کارت!</numerusform>
        </translation>
    </message>
</context>
</TS>
