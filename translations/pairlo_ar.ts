<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>صنع مشروع Pairlo هذه اللعبة. العب بها مجانًا وشاركها مع من تحب.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>مستوحاة من لعبة الذاكرة الكلاسيكية لمطابقة البطاقات</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>أضف ظهورًا للبطاقات وفئات وصورًا من عندك! التفاصيل في طريقة اللعب (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>- زُر -</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>لتجد مجموعات بطاقات أكثر!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;تعديل الفئات</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>تعديل الفئات في ملف &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;طريقة اللعب</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo - الإصدار %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo - أفضل النتائج</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>نسبة نجاح ال&amp;لاعب:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>اللاعب</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>رسم بياني لنسبة النجاح</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>لاعب واحد</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>ضد الساعة</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>عدة لاعبين</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>مع الحاسوب</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>الفوز على %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>تعذّرت قراءة سجل الألعاب: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>بقي %1 من %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>لم تنتهِ أي لعبة للاعب واحد بعد.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>لا توجد نسبة نجاح بعد لأي لعبة لـ%1.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>نسب نجاح %1، الأقدم أولًا: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln بطاقة</numerusform>
            <numerusform>بطاقة واحدة</numerusform>
            <numerusform>بطاقتان</numerusform>
            <numerusform>%Ln بطاقات</numerusform>
            <numerusform>%Ln بطاقة</numerusform>
            <numerusform>%Ln بطاقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1، %2: لا ألعاب بعد</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1٪ في %Ln محاولة</numerusform>
            <numerusform>%L1٪ في محاولة واحدة</numerusform>
            <numerusform>%L1٪ في محاولتين</numerusform>
            <numerusform>%L1٪ في %Ln محاولات</numerusform>
            <numerusform>%L1٪ في %Ln محاولة</numerusform>
            <numerusform>%L1٪ في %Ln محاولة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln محاولة</numerusform>
            <numerusform>محاولة واحدة</numerusform>
            <numerusform>محاولتان</numerusform>
            <numerusform>%Ln محاولات</numerusform>
            <numerusform>%Ln محاولة</numerusform>
            <numerusform>%Ln محاولة</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>الفوز بفارق %1 في %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln زوج</numerusform>
            <numerusform>زوج واحد</numerusform>
            <numerusform>زوجين</numerusform>
            <numerusform>%Ln أزواج</numerusform>
            <numerusform>%Ln زوجًا</numerusform>
            <numerusform>%Ln زوج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>%Ln محاولة</numerusform>
            <numerusform>محاولة واحدة</numerusform>
            <numerusform>محاولتين</numerusform>
            <numerusform>%Ln محاولات</numerusform>
            <numerusform>%Ln محاولة</numerusform>
            <numerusform>%Ln محاولة</numerusform>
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
            <numerusform>الألعاب المعروضة: %Ln، الأقدم أولًا. المتوسط %L1٪، الأفضل %L2٪، الأخيرة %L3٪.</numerusform>
            <numerusform>الألعاب المعروضة: %Ln، الأقدم أولًا. المتوسط %L1٪، الأفضل %L2٪، الأخيرة %L3٪.</numerusform>
            <numerusform>الألعاب المعروضة: %Ln، الأقدم أولًا. المتوسط %L1٪، الأفضل %L2٪، الأخيرة %L3٪.</numerusform>
            <numerusform>الألعاب المعروضة: %Ln، الأقدم أولًا. المتوسط %L1٪، الأفضل %L2٪، الأخيرة %L3٪.</numerusform>
            <numerusform>الألعاب المعروضة: %Ln، الأقدم أولًا. المتوسط %L1٪، الأفضل %L2٪، الأخيرة %L3٪.</numerusform>
            <numerusform>الألعاب المعروضة: %Ln، الأقدم أولًا. المتوسط %L1٪، الأفضل %L2٪، الأخيرة %L3٪.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>تعذّرت إضافة هذه اللعبة إلى أفضل النتائج في PAIRLO.HST ‏(%1). أفضل النتائج المحفوظة من قبل ما زالت موجودة.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>تعذّر حفظ اللعبة في PAIRLO.SAV ‏(%1). يمكنك متابعة اللعب، لكن إذا توقفت اللعبة فجأة فقد لا يستطيع «متابعة اللعبة» أن يكملها من حيث توقفت.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>لوحة اللعب</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>جارٍ الخلط</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;إيقاف مؤقت</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;ملء الشاشة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;طريقة اللعب</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;عن Pairlo</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>إيقاف مؤقت - اضغط P للمتابعة</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>لا توجد صور مختلفة تكفي لتوزيع هذه اللعبة. اختر فئة أخرى أو حجمًا أصغر من فضلك.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>وُجدت</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>يجري خلطها</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>لعبة موقّتة - الفئة:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>الفئة:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>الأزواج:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>أسرِع يا %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>دورك يا %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>الوقت الباقي: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>الأزواج: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>البطاقة %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>مقلوبة</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>هل تريد الخروج حقًا؟</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>ال&amp;رسوم المتحركة</translation>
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
            <numerusform>%1: ولا زوج</numerusform>
            <numerusform>%1: زوج واحد</numerusform>
            <numerusform>%1: زوجان</numerusform>
            <numerusform>%1: %Ln أزواج</numerusform>
            <numerusform>%1: %Ln زوجًا</numerusform>
            <numerusform>%1: %Ln زوج</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1 (الدور الحالي)</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>مبتدئ</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيد</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>ذاكرة مثالية</translation>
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
        <translation>قص البطاقة</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>اسحب أو استخدم مفاتيح الأسهم لتحريك إطار القص؛ وللتكبير والتصغير استخدم العجلة أو + و -.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>اختر بطاقة لترى صورتها الفوتوغرافية وتحرّك إطار القص.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>نفدت حصتك من القرص</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>سيصبح الملف كبيرًا جدًا</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>لا إذن بذلك</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>المجلد أو الملف غير موجود</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>جزء من المسار ليس مجلدًا</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>أبلغ القرص عن خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>الملفات المفتوحة كثيرة جدًا</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>إنه ليس ملفًا</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>الملف للقراءة فقط</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>تعذّر نسخ %1</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>تعذّر ربط %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>تعذّر تجهيز مجلد لعبتك %1 ‏(%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>تعذّر تشغيل محرر النصوص لفتح %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>%1 غير موجود في مجلد اللعبة (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-ar.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>طريقة لعب Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>ملاحظة: لن تسري تغييرات ملف INI حتى تعيد تشغيل البرنامج، أو تختار «العب مرة أخرى» في نهاية هذه اللعبة</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>ملف PAIRLO.INI غير موجود في مجلد اللعبة وتعذّر إنشاؤه هناك (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>مجموعات البطاقات الموجودة: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  عُرضت أول %1 فقط، وتُرك الباقي.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  تقطع اللعبة الاسم عند أول نقطة فيه، لذلك حُذفت النقاط من الأسماء.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>انتقل من فضلك إلى قرص أو مجلد فيه ملفات ‎.PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>لا توجد ملفات مجموعات بطاقات (‎.PLC) في هذا المجلد.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>وُجدت ملفات مجموعات بطاقات Pairlo ‏(‎.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>نسخ %1   إلى   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>حذف %1 الموجود</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>خطأ في مثبّت بطاقات Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>معلومة من مثبّت بطاقات Pairlo</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>حدث خطأ أثناء استبدال ملف.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>حدث خطأ أثناء نسخ ملف.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>تعذّر نسخ %1 إلى مجلد اللعبة: %2. لم تُثبَّت أي مجموعة بطاقات، والصور وPAIRLO.INI في مجلد اللعبة كما كانت.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>تعذّرت كتابة الصور المنسوخة على القرص: %1. لم تُثبَّت أي مجموعة بطاقات، والصور وPAIRLO.INI في مجلد اللعبة كما كانت.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>تعذّر وضع %1 في مكانه في مجلد اللعبة: %2. ثُبّتت الصور التي قبله ولم يُثبَّت الباقي، وPAIRLO.INI كما كان.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>تعذّر تحديث PAIRLO.INI: ‏%1. بقي كما كان، لذلك لا تعرض اللعبة الفئات الجديدة بعد.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>ملف PAIRLO.INI مكتوب بترميز Windows ‏(Windows-1252)، وهو لا يتسع لاسم مجموعة البطاقات %1. لم يُثبَّت شيء. احفظ PAIRLO.INI بترميز UTF-8 في محرر نصوص، أو سمِّ مجموعة البطاقات اسمًا آخر، ثم ثبّت من جديد.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>مجلد المصدر هو نفسه مجلد لعبتك، لذلك لن تُنسخ ملفات البطاقات. جارٍ تحديث ملف INI بالفئات.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>انتهى نسخ مجموعات البطاقات. جارٍ تحديث ملف PAIRLO.INI بالفئات.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>حُدّث PAIRLO.INI بالفئات.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>نُسخت الملفات وحُدّث PAIRLO.INI بالفئات.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>مثبّت بطاقات Pairlo - الإصدار 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>&amp;إنشاء مجموعة بطاقات من صور فوتوغرافية...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>انتقل من فضلك في نافذتي القرص والمجلد إلى مكان مجموعات بطاقاتك. إذا اشتريت القرص المدمج فانتقل إلى المجلد Pairlo Install/Cardsets عليه.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>إذا نزّلت اللعبة من الإنترنت، فنزّل أيضًا حزمة البطاقات القياسية (أو مجموعات بطاقات أخرى) وفُكّ ضغطها في مجلد «غير» المجلد الذي ثُبّتت فيه اللعبة. تجد مجموعات البطاقات في:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>العودة إلى Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>الاسم (انقر لترى مثالًا)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>اختيار الصف %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>مثال (إن وُجد)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>صورة مثال</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>ثبّت هذه المجموعات</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>القرص</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (لا بادئة صالحة: لا يمكن التثبيت)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (تُثبَّت باسم %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>اختيار %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>لم تُختر أي مجموعة بطاقات.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>لا تذكر مجموعات البطاقات هذه بادئة صور صالحة في ملف ‎.PLC الخاص بها، لذلك لا يمكن تثبيتها: %1. أزل علامة الاختيار عنها من فضلك.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>أُنشئت مجموعة البطاقات «%1» في %2؛ وهي مختارة وجاهزة للتثبيت.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>تعذّر تشغيل لعبة Pairlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>هل تريد الخروج حقًا؟</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>مثبّت بطاقات Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>مجموعات بطاقاتي</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>تعذّرت قراءة PAIRLO.INI في مجلد اللعبة: ‏%1. لم تُثبَّت أي مجموعة بطاقات، ومجلد اللعبة كما كان.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>مجموعة البطاقات في %1، لكنها لم تُثبَّت (انظر أعلاه).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>مجموعة البطاقات في %1، وقد ثُبّتت في مجلد اللعبة %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>مجموعة البطاقات في %1. لتثبيتها افتح مثبّت بطاقات Pairlo، وانقر «%2» ثم «ثبّت هذه المجموعات» (أو أنشئها في المرة القادمة مع ‎--install).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>مجموعة البطاقات في %1. لتثبيتها افتح مثبّت بطاقات Pairlo، وانتقل إلى المجلد %2، ثم انقر «ثبّت هذه المجموعات».</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>خطأ في Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>معلومة من Pairlo.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>لا يمكن إنشاء مجموعات بطاقات من الصور الفوتوغرافية: وحدة الصور %1 غير موجودة أو لا يمكن تحميلها (%2). تثبيت مجموعات البطاقات يعمل كما كان.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>تالفة أو ناقصة</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>تعذّر تغيير حجمها</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>تعذّر قصها</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>كبيرة جدًا (%1 × %2 بكسل؛ تُقرأ الصور حتى 200 ميغابكسل)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>ليست صورة فوتوغرافية (JPEG أو PNG أو WebP أو BMP أو GIF أو HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>صورة HEIC/HEIF لا يستطيع هذا النظام قراءتها (مكتبة libvips فيه لا تدعم HEIF)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>لا يمكن قراءتها: لم تبدأ مكتبة الصور</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>غير موجودة</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>رابط لا يشير إلى شيء</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>ليست ملفًا (أنبوب أو جهاز أو مجلد)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>لا يمكن قراءتها (لا إذن بذلك)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>لا يمكن قراءتها (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>كبيرة جدًا على صورة BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>لا يمكن قراءتها</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>أعطِ مجموعة البطاقات اسمًا من فضلك.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>لا يمكن أن يحتوي الاسم على نقطة: تقطع اللعبة الاسم عند أول نقطة.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>لا يمكن أن يحتوي الاسم على علامات تنصيص مزدوجة أو فواصل أسطر.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>أعطِ مجموعة البطاقات بادئة من فضلك.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>تتكون البادئة من الحروف الإنجليزية الصغيرة a إلى z والأرقام، وتبدأ بحرف.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>ستشمل هذه البادئة ظهور البطاقات (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>البادئة «%1» ستخلط صور هذه المجموعة بصور فئة أخرى (البادئة «%2»).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>في مجلد اللعبة صور تبدأ أسماؤها بـ«%1» من قبل.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>هي الصورة الفوتوغرافية نفسها مثل %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>تعذّر إنشاء مجلد مجموعات البطاقات %1.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>يوجد %1 في مجلد مجموعات البطاقات من قبل: اختر اسمًا آخر من فضلك.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>لم تبدأ مكتبة الصور (libvips).</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>صورة فوتوغرافية زائدة عمّا تتسع له مجموعة البطاقات (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>إنشاء مجموعة بطاقات من صور فوتوغرافية</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>اختيار &amp;مجلد...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>اختيار &amp;صور...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>اختر مجلد صور فوتوغرافية، أو بعض الصور: JPEG أو PNG أو WebP أو BMP أو GIF أو HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>ا&amp;سم المجموعة:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;بادئة الصور:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>البطاقات</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>اسحب الإطار أو استخدم مفاتيح الأسهم لتحريك قص البطاقة؛ وللتكبير والتصغير استخدم العجلة أو + و -.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>&amp;قص تلقائي</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>المتروكة:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>المتروكة</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إل&amp;غاء</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>&amp;إنشاء المجموعة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>اختيار مجلد صور فوتوغرافية</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>اختيار صور فوتوغرافية</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>صور فوتوغرافية (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>الصور المختارة: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>جارٍ قراءة الصور...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>أُلغيت قراءة الصور.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>لا شيء: كل صورة تصنع بطاقة.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>لم تُختر صور بعد.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>جارٍ إنشاء مجموعة البطاقات...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>أُلغي إنشاء مجموعة البطاقات؛ لم يُنشأ شيء.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>جارٍ الإلغاء...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: ‏%2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>ستعطي بطاقة لا يكاد يظهر عليها شيء (تكاد تكون كلها بلون واحد، كما في المواضع الشفافة من الصورة)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>لا توجد صورة للبطاقة</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>لم تبدأ مكتبة الصور</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>تعذّر تسليم صورة البطاقة إلى libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>فشلت كتابة GIF</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>تعذّرت كتابة مجموعة البطاقات في %1: ‏%2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>تعذّر تحويلها إلى صورة GIF: ‏%1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>أقصى طول للاسم %Ln حرف.</numerusform>
            <numerusform>أقصى طول للاسم حرف واحد.</numerusform>
            <numerusform>أقصى طول للاسم حرفان.</numerusform>
            <numerusform>أقصى طول للاسم %Ln أحرف.</numerusform>
            <numerusform>أقصى طول للاسم %Ln حرفًا.</numerusform>
            <numerusform>أقصى طول للاسم %Ln حرف.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>أقصى طول للبادئة %Ln حرف: لا تقرأ اللعبة أكثر من ذلك.</numerusform>
            <numerusform>أقصى طول للبادئة حرف واحد: لا تقرأ اللعبة أكثر من ذلك.</numerusform>
            <numerusform>أقصى طول للبادئة حرفان: لا تقرأ اللعبة أكثر من ذلك.</numerusform>
            <numerusform>أقصى طول للبادئة %Ln أحرف: لا تقرأ اللعبة أكثر من ذلك.</numerusform>
            <numerusform>أقصى طول للبادئة %Ln حرفًا: لا تقرأ اللعبة أكثر من ذلك.</numerusform>
            <numerusform>أقصى طول للبادئة %Ln حرف: لا تقرأ اللعبة أكثر من ذلك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln صورة: تكفي لكل أحجام اللوحة.</numerusform>
            <numerusform>صورة واحدة: تكفي لكل أحجام اللوحة.</numerusform>
            <numerusform>صورتان: تكفيان لكل أحجام اللوحة.</numerusform>
            <numerusform>%Ln صور: تكفي لكل أحجام اللوحة.</numerusform>
            <numerusform>%Ln صورة: تكفي لكل أحجام اللوحة.</numerusform>
            <numerusform>%Ln صورة: تكفي لكل أحجام اللوحة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln صورة: تكفي للوحة الصغيرة (20 بطاقة) والمتوسطة (30 بطاقة)؛ اللوحة الكبيرة تحتاج إلى %1.</numerusform>
            <numerusform>صورة واحدة: تكفي للوحة الصغيرة (20 بطاقة) والمتوسطة (30 بطاقة)؛ اللوحة الكبيرة تحتاج إلى %1.</numerusform>
            <numerusform>صورتان: تكفيان للوحة الصغيرة (20 بطاقة) والمتوسطة (30 بطاقة)؛ اللوحة الكبيرة تحتاج إلى %1.</numerusform>
            <numerusform>%Ln صور: تكفي للوحة الصغيرة (20 بطاقة) والمتوسطة (30 بطاقة)؛ اللوحة الكبيرة تحتاج إلى %1.</numerusform>
            <numerusform>%Ln صورة: تكفي للوحة الصغيرة (20 بطاقة) والمتوسطة (30 بطاقة)؛ اللوحة الكبيرة تحتاج إلى %1.</numerusform>
            <numerusform>%Ln صورة: تكفي للوحة الصغيرة (20 بطاقة) والمتوسطة (30 بطاقة)؛ اللوحة الكبيرة تحتاج إلى %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln صورة: تكفي للوحة الصغيرة (20 بطاقة) فقط؛ المتوسطة تحتاج إلى %1 والكبيرة إلى %2.</numerusform>
            <numerusform>صورة واحدة: تكفي للوحة الصغيرة (20 بطاقة) فقط؛ المتوسطة تحتاج إلى %1 والكبيرة إلى %2.</numerusform>
            <numerusform>صورتان: تكفيان للوحة الصغيرة (20 بطاقة) فقط؛ المتوسطة تحتاج إلى %1 والكبيرة إلى %2.</numerusform>
            <numerusform>%Ln صور: تكفي للوحة الصغيرة (20 بطاقة) فقط؛ المتوسطة تحتاج إلى %1 والكبيرة إلى %2.</numerusform>
            <numerusform>%Ln صورة: تكفي للوحة الصغيرة (20 بطاقة) فقط؛ المتوسطة تحتاج إلى %1 والكبيرة إلى %2.</numerusform>
            <numerusform>%Ln صورة: تكفي للوحة الصغيرة (20 بطاقة) فقط؛ المتوسطة تحتاج إلى %1 والكبيرة إلى %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln صورة: لا تكفي لأي لوحة؛ اللوحة الصغيرة تحتاج إلى %1 من الصور المختلفة.</numerusform>
            <numerusform>صورة واحدة: لا تكفي لأي لوحة؛ اللوحة الصغيرة تحتاج إلى %1 من الصور المختلفة.</numerusform>
            <numerusform>صورتان: لا تكفيان لأي لوحة؛ اللوحة الصغيرة تحتاج إلى %1 من الصور المختلفة.</numerusform>
            <numerusform>%Ln صور: لا تكفي لأي لوحة؛ اللوحة الصغيرة تحتاج إلى %1 من الصور المختلفة.</numerusform>
            <numerusform>%Ln صورة: لا تكفي لأي لوحة؛ اللوحة الصغيرة تحتاج إلى %1 من الصور المختلفة.</numerusform>
            <numerusform>%Ln صورة: لا تكفي لأي لوحة؛ اللوحة الصغيرة تحتاج إلى %1 من الصور المختلفة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>نتيجة اللعبة:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>اللاعب:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>الأزواج:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>اللاعب 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>الأزواج: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقة!</numerusform>
            <numerusform>رقم قياسي جديد لبطاقة واحدة!</numerusform>
            <numerusform>رقم قياسي جديد لبطاقتين!</numerusform>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقات!</numerusform>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقة!</numerusform>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقة!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>نتيجة اللعبة:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>اللاعب:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>عدد البطاقات:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>النسبة:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>اللاعب: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>عدد البطاقات: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>النسبة: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقة!</numerusform>
            <numerusform>رقم قياسي جديد لبطاقة واحدة!</numerusform>
            <numerusform>رقم قياسي جديد لبطاقتين!</numerusform>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقات!</numerusform>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقة!</numerusform>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقة!</numerusform>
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
        <translation>العب مرة أخرى</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;العب مرة أخرى</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;طريقة اللعب</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;عن Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> عشوائي (كل الفئات)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>لاستخدام هذه الفئة مع هذا الحجم يلزم ما لا يقل عن %1 من الصور التي تبدأ أسماؤها بـ&apos;%2*&apos;.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>للعب بهذا الحجم يلزم ما لا يقل عن %1 من الصور من كل الفئات معًا.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>اللاعب %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>الحاسوب %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>خطأ برمجي: RequiredCards ليست 0 أو 1 أو 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>لم تُوجد صور لظهر البطاقات (BLANK*.gif).</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>نُقل جانبًا باسم %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>تعذّر نقله جانبًا؛ أزل %1 من مجلد اللعبة من فضلك.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>لا يمكن متابعة اللعبة المتوقفة: صورتها %1 لم تعد في مجلد اللعبة. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>تعذّرت قراءة اللعبة المتوقفة. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>هناك لعبة متوقفة تنتظرك. هل تبدأ لعبة جديدة وتتخلى عنها؟</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>فئة الصور:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>حجم اللعبة:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>صغير - 20 بطاقة</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>متوسط - 30 بطاقة</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>كبير - 42 بطاقة</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>لعبة موقّتة</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>اللاعبون:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>اللاعب</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>خلط من حين لآخر:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>ابدأ اللعب</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>فئة الصور</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>حجم اللعبة</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>وقت أقل</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>وقت أكثر</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>لاعبون أقل</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>لاعبون أكثر</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>اسم اللاعب %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;متابعة اللعبة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;تعديل الفئات</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;تشغيل مثبّت البطاقات</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>تعديل ملف &amp;INI مباشرة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;طريقة اللعب</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>&amp;أفضل النتائج...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;عن Pairlo</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;لاعبو الحاسوب</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;شخص</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>الحاسوب: &amp;مبتدئ</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>الحاسوب: &amp;جيد</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>الحاسوب: &amp;ذاكرة مثالية</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>اللاعب %1 هو</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>اللاعب %1: الحاسوب، %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>off</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>الوقت المحدد: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>اللاعبون: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>خلط من حين لآخر: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>هل تريد الخروج حقًا؟</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>تعذّر تشغيل مثبّت بطاقات Pairlo من %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>لم يُوجد PAIRLO.CFG في مجلد اللعبة.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>تعذّر حفظ إعداداتك في PAIRLO.CFG ‏(%1). ستبدأ اللعبة رغم ذلك؛ وفي المرة القادمة ستظهر الإعدادات المحفوظة من قبل.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>لم يُوجد PAIRLO.INI في مجلد اللعبة.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>في PAIRLO.INI سطر CATEGORY غير صالح. ستُتخطّى هذه الفئة.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>لا يوجد في PAIRLO.INI أي سطر CATEGORY صالح.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>سيعمل الآن مثبّت بطاقات Pairlo. سيرشدك خطوة بخطوة لتثبيت مجموعات البطاقات التي تأتي مع Pairlo.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>ال&amp;لغة...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>تعذّرت قراءة الملف %1 ‏(%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>تعذّرت قراءة إعداداتك من %1: البند «%2» ليست له قيمة تستطيع اللعبة استعمالها. صحّحه أو احذفه من فضلك.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>الفئة «%1» في PAIRLO.INI بادئتها فارغة، فستضم كل صور اللعبة. ستُتخطّى هذه الفئة.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>اعرض Pairlo باللغة:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>لغة سطح المكتب</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>تعذّر حفظ اللغة للتشغيل القادم: لا يمكن الكتابة في ملف الإعدادات.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>هذه الشاشة أصغر من أن تتسع للوحة من %Ln بطاقة، فهي تحتاج إلى %1 × %2 بكسل.</numerusform>
            <numerusform>هذه الشاشة أصغر من أن تتسع للوحة من بطاقة واحدة، فهي تحتاج إلى %1 × %2 بكسل.</numerusform>
            <numerusform>هذه الشاشة أصغر من أن تتسع للوحة من بطاقتين، فهي تحتاج إلى %1 × %2 بكسل.</numerusform>
            <numerusform>هذه الشاشة أصغر من أن تتسع للوحة من %Ln بطاقات، فهي تحتاج إلى %1 × %2 بكسل.</numerusform>
            <numerusform>هذه الشاشة أصغر من أن تتسع للوحة من %Ln بطاقة، فهي تحتاج إلى %1 × %2 بكسل.</numerusform>
            <numerusform>هذه الشاشة أصغر من أن تتسع للوحة من %Ln بطاقة، فهي تحتاج إلى %1 × %2 بكسل.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>نتيجة اللعبة الموقّتة:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>اللاعب:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>الوقت المحدد:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>الأزواج:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>من</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>النسبة:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>أحسنت!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>اللاعب: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>الوقت المحدد: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>الأزواج: %1 من %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>الأزواج في اللعبة: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>النسبة: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقة!</numerusform>
            <numerusform>رقم قياسي جديد لبطاقة واحدة!</numerusform>
            <numerusform>رقم قياسي جديد لبطاقتين!</numerusform>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقات!</numerusform>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقة!</numerusform>
            <numerusform>رقم قياسي جديد لـ%Ln بطاقة!</numerusform>
        </translation>
    </message>
</context>
</TS>
