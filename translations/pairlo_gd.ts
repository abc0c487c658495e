<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ceart ma-thà</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Sguir dheth</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tha</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Chan eil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Dùin</translation>
    </message>
</context>
<context>
    <name>pairlo::AboutWindow</name>
    <message>
        <source>Pairlo is made by the Pairlo project. Free to play and share.</source>
        <translation>Tha Pairlo ’ga dhèanamh leis a’ phròiseact Pairlo. Saor ’ga chluich is ’ga cho-roinneadh.</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Stèidhichte air a’ gheama chuimhne chlasaigeach</translation>
    </message>
    <message>
        <source>Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) for details.</source>
        <translation>Cuir ris na cùlaibh, na roinnean-seòrsa is na dealbhan agad fhèin! Chì thu mar a nì thu e san stiùireadh (F1).</translation>
    </message>
    <message>
        <source>- SEE -</source>
        <translation>– FAIC –</translation>
    </message>
    <message>
        <source>for more cardsets!</source>
        <translation>airson barrachd chairtean!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Air ais</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <comment>access key of Back</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Faidhle</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Fà&amp;g</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Roinnean-seòrsa</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Deasaich na roinnean-seòrsa san fhaidhle &amp;INI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>C&amp;obhair</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Mar a chluicheas tu</translation>
    </message>
    <message>
        <source>Pairlo - Version %1</source>
        <translation>Pairlo – Tionndadh %1</translation>
    </message>
</context>
<context>
    <name>pairlo::BestGamesWindow</name>
    <message>
        <source>Pairlo - Best Games</source>
        <translation>Pairlo – Na geamannan as fheàrr</translation>
    </message>
    <message>
        <source>Best Games</source>
        <translation>Na geamannan as fheàrr</translation>
    </message>
    <message>
        <source>Success ratio of &amp;player:</source>
        <translation>Soirbheas a’ &amp;chluicheadair:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Cluicheadair</translation>
    </message>
    <message>
        <source>Chart of the success ratio</source>
        <translation>Graf an t-soirbheis</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Dùin</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Aon chluicheadair</translation>
    </message>
    <message>
        <source>Against the clock</source>
        <translation>An aghaidh a’ chleoc</translation>
    </message>
    <message>
        <source>Several players</source>
        <translation>Iomadh cluicheadair</translation>
    </message>
    <message>
        <source>With the computer</source>
        <translation>Leis a’ choimpiutair</translation>
    </message>
    <message>
        <source>Won against %1</source>
        <translation>Buaidh an aghaidh %1</translation>
    </message>
    <message>
        <source>The history of games could not be read: %1</source>
        <translation>Cha b’ urrainn dhuinn eachdraidh nan geamannan a leughadh: %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 air fhàgail de %2</translation>
    </message>
    <message>
        <source>No one-player game has been finished yet.</source>
        <translation>Cha deach geama aon chluicheadair a chrìochnachadh fhathast.</translation>
    </message>
    <message>
        <source>No game of %1 has a ratio yet.</source>
        <translation>Chan eil soirbheas aig geama sam bith aig %1 fhathast.</translation>
    </message>
    <message>
        <source>Success ratios of %1, oldest game first: %2.</source>
        <translation>Soirbheas %1, an geama as sine an toiseach: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cards</source>
        <translation>
            <numerusform>%Ln chairt</numerusform>
            <numerusform>%Ln chairt</numerusform>
            <numerusform>%Ln cairtean</numerusform>
            <numerusform>%Ln cairt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: no game yet</source>
        <comment>board size, kind of record</comment>
        <translation>%1, %2: gun gheama fhathast</translation>
    </message>
    <message numerus="yes">
        <source>%L1 % in %Ln attempts</source>
        <translation>
            <numerusform>%L1% le %Ln oidhirp</numerusform>
            <numerusform>%L1% le %Ln oidhirp</numerusform>
            <numerusform>%L1% le %Ln oidhirpean</numerusform>
            <numerusform>%L1% le %Ln oidhirp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <translation>
            <numerusform>%Ln oidhirp</numerusform>
            <numerusform>%Ln oidhirp</numerusform>
            <numerusform>%Ln oidhirpean</numerusform>
            <numerusform>%Ln oidhirp</numerusform>
        </translation>
    </message>
    <message>
        <source>won by %1 in %2</source>
        <comment>pairs ahead, attempts</comment>
        <translation>buaidh le %1 a bharrachd, %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pairs</source>
        <comment>won by ...</comment>
        <translation>
            <numerusform>%Ln phaidhir</numerusform>
            <numerusform>%Ln phaidhir</numerusform>
            <numerusform>%Ln paidhrichean</numerusform>
            <numerusform>%Ln paidhir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts</source>
        <comment>won by ... in</comment>
        <translation>
            <numerusform>le %Ln oidhirp</numerusform>
            <numerusform>le %Ln oidhirp</numerusform>
            <numerusform>le %Ln oidhirpean</numerusform>
            <numerusform>le %Ln oidhirp</numerusform>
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
            <numerusform>Geamannan: %Ln, an fheadhainn as sine an toiseach. Cuibheas %L1%, as fheàrr %L2%, as ùire %L3%.</numerusform>
            <numerusform>Geamannan: %Ln, an fheadhainn as sine an toiseach. Cuibheas %L1%, as fheàrr %L2%, as ùire %L3%.</numerusform>
            <numerusform>Geamannan: %Ln, an fheadhainn as sine an toiseach. Cuibheas %L1%, as fheàrr %L2%, as ùire %L3%.</numerusform>
            <numerusform>Geamannan: %Ln, an fheadhainn as sine an toiseach. Cuibheas %L1%, as fheàrr %L2%, as ùire %L3%.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::BoardWindow</name>
    <message>
        <source>This game could not be added to the best games in PAIRLO.HST (%1). The best games kept before are still there.</source>
        <translation>Cha b’ urrainn dhuinn an geama seo a chur ris na geamannan as fheàrr ann am PAIRLO.HST (%1). Tha na geamannan as fheàrr a chaidh a shàbhaladh roimhe ann fhathast.</translation>
    </message>
    <message>
        <source>The game could not be saved in PAIRLO.SAV (%1). You can play on, but should the game be interrupted, Resume Game may not take it up where it stopped.</source>
        <translation>Cha b’ urrainn dhuinn an geama a shàbhaladh ann am PAIRLO.SAV (%1). ’S urrainn dhut cumail a’ dol, ach ma thèid stad a chur air a’ gheama, dh’fhaoidte nach tog “Lean air a’ gheama” e far an do stad e.</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bòrd</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Measgachadh</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Faidhle</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Cuir na stad</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Làn-sgrìn</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Fà&amp;g</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>C&amp;obhair</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Mar a chluicheas tu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Mu &amp;Pairlo</translation>
    </message>
    <message>
        <source>Paused - press P to go on</source>
        <translation>Na stad – brùth P airson leantainn air</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Fuaimean</translation>
    </message>
    <message>
        <source>Not enough different pictures to deal this game. Please choose another category or a smaller size.</source>
        <translation>Chan eil dealbhan eadar-dhealaichte gu leòr ann airson a’ gheama seo. Tagh roinn-seòrsa eile no geama nas lugha.</translation>
    </message>
    <message>
        <source>found</source>
        <translation>air a lorg</translation>
    </message>
    <message>
        <source>being reshuffled</source>
        <translation>’ga measgachadh</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>AN AGHAIDH A’ CHLEOC – Roinn-seòrsa:  %1</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Roinn-seòrsa:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paidhir:</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>GREAS ORT, %1</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Do chothrom, %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Ùine air fhàgail: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paidhrichean: %1</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Cairt %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>card and its state</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>an comhair a h-aghaidh</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>A bheil thu cinnteach gu bheil thu airson fàgail?</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Beòthachadh</translation>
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
            <numerusform>%1: %Ln phaidhir</numerusform>
            <numerusform>%1: %Ln phaidhir</numerusform>
            <numerusform>%1: %Ln paidhrichean</numerusform>
            <numerusform>%1: %Ln paidhir</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <comment>a player&apos;s score</comment>
        <translation>%1, a’ cluich an-dràsta</translation>
    </message>
</context>
<context>
    <name>pairlo::ComputerPlayer</name>
    <message>
        <source>Beginner</source>
        <translation>Neach-tòiseachaidh</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Math</translation>
    </message>
    <message>
        <source>Perfect memory</source>
        <translation>Cuimhne fhoirfe</translation>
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
        <translation>Bearradh na cairte</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to move the crop; the wheel or + and - zoom.</source>
        <translation>Slaod no cleachd na saighdean airson am bearradh a ghluasad; sùm leis a’ chuibhle no le + is -.</translation>
    </message>
    <message>
        <source>Choose a card to see its photo and move its crop.</source>
        <translation>Tagh cairt airson an dealbh aice fhaicinn is am bearradh a ghluasad.</translation>
    </message>
</context>
<context>
    <name>pairlo::Files</name>
    <message>
        <source>the disk is full</source>
        <translation>tha an diosg làn</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>chaidh an cuota diosg agad a chleachdadh</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>bhiodh am faidhle ro mhòr</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>chan urrainn dhut sgrìobhadh air an diosg</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>chaidh cead a dhiùltadh</translation>
    </message>
    <message>
        <source>the folder or file does not exist</source>
        <translation>chan eil am pasgan no am faidhle ann</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>chan e pasgan a th’ ann am pàirt dhen t-slighe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>’s e pasgan a th’ ann</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>dh’innis an diosg gun do thachair mearachd ion-chur/às-chur</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>tha an t-ainm ro fhada</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>tha cus fhaidhlichean fosgailte</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>chan e faidhle a th’ ann</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>chan urrainn dhut sgrìobhadh san fhaidhle</translation>
    </message>
</context>
<context>
    <name>pairlo::GameFolder</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>cha ghabh am pasgan a chruthachadh</translation>
    </message>
    <message>
        <source>%1 cannot be copied</source>
        <translation>cha ghabh %1 lethbhreacadh</translation>
    </message>
    <message>
        <source>%1 cannot be linked</source>
        <translation>cha ghabh ceangal a dhèanamh ri %1</translation>
    </message>
    <message>
        <source>Your game folder %1 could not be set up (%2).</source>
        <translation>Cha b’ urrainn dhuinn pasgan a’ gheama agad %1 a dhèanamh deiseil (%2).</translation>
    </message>
</context>
<context>
    <name>pairlo::HelpCommands</name>
    <message>
        <source>The text editor could not be started for %1.</source>
        <translation>Cha b’ urrainn dhuinn an deasaiche teacsa a thòiseachadh airson %1.</translation>
    </message>
    <message>
        <source>%1 is missing from the game folder (%2).</source>
        <translation>Tha %1 a dhìth ann am pasgan a’ gheama (%2).</translation>
    </message>
    <message>
        <source>pairlo.txt</source>
        <comment>the instructions file in this language</comment>
        <translation>pairlo-gd.txt</translation>
    </message>
    <message>
        <source>How to Play Pairlo</source>
        <translation>Mar a chluicheas tu Pairlo</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>AN AIRE: Cha tig atharraichean san INI gu buil gus an tòisich thu am prògram seo às ùr no gus an tagh thu “A-rithist” aig deireadh a’ gheama seo.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is missing from the game folder and could not be made there (%1): %2.</source>
        <translation>Tha PAIRLO.INI a dhìth ann am pasgan a’ gheama agus cha b’ urrainn dhuinn a chruthachadh ann (%1): %2.</translation>
    </message>
</context>
<context>
    <name>pairlo::InstallerWindow</name>
    <message>
        <source>Found %1 Cardsets.</source>
        <translation>Seataichean chairtean a lorg sinn: %1.</translation>
    </message>
    <message>
        <source>  Only the first %1 are listed; the rest were left out.</source>
        <translation>  Chan fhaic thu ach a’ chiad %1 dhiubh; chaidh an còrr fhàgail às.</translation>
    </message>
    <message>
        <source>  The game ends a name at its first full stop, so full stops are taken out of names.</source>
        <translation>  Cuiridh an geama crìoch air ainm aig a’ chiad stad-phuing, mar sin thèid stadan-puinge a thoirt à ainmean.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .PLC files.</source>
        <translation>Rach gu draibh no pasgan sa bheil faidhlichean .PLC.</translation>
    </message>
    <message>
        <source>No Cardset (.PLC) files found in this directory.</source>
        <translation>Chan eil faidhle seata chairtean (.PLC) sam bith sa phasgan seo.</translation>
    </message>
    <message>
        <source>Found Pairlo Cardset (.PLC) files.</source>
        <translation>Lorg sinn faidhlichean seata chairtean Pairlo (.PLC).</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>A’ lethbhreacadh %1   gu   %2</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>A’ sguabadh às an t-seann %1</translation>
    </message>
    <message>
        <source>Pairlo Card Install Error!</source>
        <translation>Mearachd le stàladh chairtean Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Card Install Information</source>
        <translation>Fiosrachadh mu stàladh chairtean Pairlo</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Thachair mearachd le cur faidhle an àite fear eile.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Thachair mearachd le lethbhreacadh faidhle.</translation>
    </message>
    <message>
        <source>%1 could not be copied into the game folder: %2. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Cha b’ urrainn dhuinn lethbhreac de %1 a chur ann am pasgan a’ gheama: %2. Cha deach seata chairtean sam bith a stàladh; tha na dealbhan is PAIRLO.INI ann am pasgan a’ gheama mar a bha iad.</translation>
    </message>
    <message>
        <source>The copied pictures could not be written to the disk: %1. No cardset was installed; the pictures and PAIRLO.INI in the game folder are as they were.</source>
        <translation>Cha b’ urrainn dhuinn na dealbhan a chaidh a lethbhreacadh a sgrìobhadh air an diosg: %1. Cha deach seata chairtean sam bith a stàladh; tha na dealbhan is PAIRLO.INI ann am pasgan a’ gheama mar a bha iad.</translation>
    </message>
    <message>
        <source>%1 could not take its place in the game folder: %2. The pictures before it were installed, the others were not, and PAIRLO.INI is as it was.</source>
        <translation>Cha b’ urrainn dhuinn %1 a chur na àite ann am pasgan a’ gheama: %2. Chaidh na dealbhan roimhe a stàladh, cha deach an fheadhainn eile, agus tha PAIRLO.INI mar a bha e.</translation>
    </message>
    <message>
        <source>PAIRLO.INI could not be updated: %1. It is as it was, so the game does not offer the new categories yet.</source>
        <translation>Cha b’ urrainn dhuinn PAIRLO.INI ùrachadh: %1. Tha e mar a bha e, mar sin chan eil an geama a’ tairgsinn nan roinnean-seòrsa ùra fhathast.</translation>
    </message>
    <message>
        <source>PAIRLO.INI is written in the Windows code page (Windows-1252), which cannot hold the cardset name %1. Nothing was installed. Save PAIRLO.INI as UTF-8 in a text editor, or give the cardset another name, and install again.</source>
        <translation>Chaidh PAIRLO.INI a sgrìobhadh le còd-duilleag Windows (Windows-1252) nach urrainn ainm an t-seata chairtean %1 a chumail. Cha deach dad a stàladh. Sàbhail PAIRLO.INI mar UTF-8 ann an deasaiche teacsa no thoir ainm eile air an t-seata chairtean, is stàlaich a-rithist.</translation>
    </message>
    <message>
        <source>The Source Directory is the same as your Game directory, so no card files will be copied.  Updating INI file with categories.</source>
        <translation>’S e pasgan a’ gheama agad fhèin am pasgan tùsail, mar sin cha dèid faidhle cairte sam bith a lethbhreacadh. A’ cur nan roinnean-seòrsa san fhaidhle INI.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating PAIRLO.INI file with categories.</source>
        <translation>Chaidh na seataichean chairtean a lethbhreacadh. A’ cur nan roinnean-seòrsa ann am PAIRLO.INI.</translation>
    </message>
    <message>
        <source>PAIRLO.INI updated with categories.</source>
        <translation>Chaidh na roinnean-seòrsa a chur ann am PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Files copied and PAIRLO.INI updated with categories.</source>
        <translation>Chaidh na faidhlichean a lethbhreacadh is na roinnean-seòrsa a chur ann am PAIRLO.INI.</translation>
    </message>
    <message>
        <source>Pairlo Card Install - Version 1.00</source>
        <translation>Stàladh chairtean Pairlo – Tionndadh 1.00</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Faidhle</translation>
    </message>
    <message>
        <source>&amp;Make Card Set from Photos...</source>
        <translation>Dèan seata chairtean à &amp;dealbhan...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Fà&amp;g</translation>
    </message>
    <message>
        <source>Please navigate the drive and directory windows to the location of your cardsets.  If you purchased the CD-Rom, navigate to the Pairlo Install/Cardsets directory on the CD.</source>
        <translation>Rach dhan draibh is dhan phasgan far a bheil na seataichean chairtean agad. Ma cheannaich thu an CD-ROM, rach gu pasgan Pairlo Install/Cardsets air an CD.</translation>
    </message>
    <message>
        <source>If you downloaded this from the Internet, you should have also downloaded the standard cards package (or other cardsets), and unzipped them in a directory OTHER THAN where your game is installed.  Cardsets can be found at:</source>
        <translation>Ma luchdaich thu seo a-nuas on eadar-lìon, bu chòir dhut pasgan nan cairtean bunasach (no seataichean chairtean eile) a luchdadh a-nuas cuideachd agus an dì-dhùmhlachadh ann am pasgan EILE seach am fear far a bheil an geama. Gheibh thu seataichean chairtean an-seo:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fàg</translation>
    </message>
    <message>
        <source>Return to Pairlo</source>
        <translation>Till gu Pairlo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Tagh</translation>
    </message>
    <message>
        <source>Game Title (click to see sample)</source>
        <translation>Ainm (briog airson eisimpleir)</translation>
    </message>
    <message>
        <source>Select row %1</source>
        <translation>Tagh loidhne %1</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>SUAS</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>SÌOS</translation>
    </message>
    <message>
        <source>Sample (if available)</source>
        <translation>Ball-eisimpleir (ma tha fear ann)</translation>
    </message>
    <message>
        <source>Sample picture</source>
        <translation>Dealbh eisimpleir</translation>
    </message>
    <message>
        <source>Install These CardSets</source>
        <translation>Stàlaich na seataichean seo</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Draibh</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasgan</translation>
    </message>
    <message>
        <source> (no usable prefix: cannot install)</source>
        <translation> (gun ro-leasachan feumail: cha ghabh a stàladh)</translation>
    </message>
    <message>
        <source> (installs as %1)</source>
        <translation> (thèid a stàladh mar %1)</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Tagh %1</translation>
    </message>
    <message>
        <source>No cardsets have been selected.</source>
        <translation>Cha do thagh thu seata chairtean sam bith.</translation>
    </message>
    <message>
        <source>These cardsets give no usable picture prefix in their .PLC file, so they cannot be installed: %1.  Please untick them.</source>
        <translation>Chan eil ro-leasachan dhealbhan feumail sna faidhlichean .PLC aig na seataichean chairtean seo, mar sin cha ghabh an stàladh: %1. Thoir a’ chromag bhuapa.</translation>
    </message>
    <message>
        <source>Made the card set &quot;%1&quot; in %2; it is ticked, ready to install.</source>
        <translation>Chaidh an seata chairtean “%1” a dhèanamh ann an %2; tha cromag ris is e deiseil airson a stàladh.</translation>
    </message>
    <message>
        <source>Pairlo Game could not be started.</source>
        <translation>Cha b’ urrainn dhuinn Pairlo a thòiseachadh.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>A bheil thu cinnteach gu bheil thu airson fàgail?</translation>
    </message>
    <message>
        <source>Pairlo Card Install</source>
        <translation>Stàladh chairtean Pairlo</translation>
    </message>
    <message>
        <source>My Card Sets</source>
        <translation>Na seataichean agam</translation>
    </message>
    <message>
        <source>PAIRLO.INI in the game folder could not be read: %1. No cardset was installed; the game folder is as it was.</source>
        <translation>Cha b’ urrainn dhuinn PAIRLO.INI ann am pasgan a’ gheama a leughadh: %1. Cha deach seata chairtean sam bith a stàladh; tha pasgan a’ gheama mar a bha e.</translation>
    </message>
</context>
<context>
    <name>pairlo::MakeSetCommand</name>
    <message>
        <source>The card set is in %1, but it was not installed (see above).</source>
        <translation>Tha an seata chairtean ann an %1, ach cha deach a stàladh (faic gu h-àrd).</translation>
    </message>
    <message>
        <source>The card set is in %1 and is installed in the game folder %2.</source>
        <translation>Tha an seata chairtean ann an %1 agus chaidh a stàladh ann am pasgan a’ gheama %2.</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, click &quot;%2&quot; and then &quot;Install These CardSets&quot; (or make it with --install next time).</source>
        <translation>Tha an seata chairtean ann an %1. Airson a stàladh, fosgail Stàladh chairtean Pairlo, briog air “%2” agus an uairsin air “Stàlaich na seataichean seo” (no dèan e le --install an ath thuras).</translation>
    </message>
    <message>
        <source>The card set is in %1. To install it, open Pairlo Card Install, go to the folder %2 and click &quot;Install These CardSets&quot;.</source>
        <translation>Tha an seata chairtean ann an %1. Airson a stàladh, fosgail Stàladh chairtean Pairlo, rach dhan phasgan %2 agus briog air “Stàlaich na seataichean seo”.</translation>
    </message>
</context>
<context>
    <name>pairlo::Messages</name>
    <message>
        <source>Pairlo Error!</source>
        <translation>Mearachd Pairlo!</translation>
    </message>
    <message>
        <source>Pairlo Information.</source>
        <translation>Fiosrachadh Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoModule</name>
    <message>
        <source>Card sets cannot be made from photos: the photo module %1 is missing or cannot be loaded (%2). Installing card sets works as before.</source>
        <translation>Cha ghabh seataichean chairtean a dhèanamh à dealbhan: tha am mòideal dhealbhan %1 a dhìth no cha ghabh a luchdadh (%2). Obraichidh stàladh sheataichean chairtean mar a b’ àbhaist.</translation>
    </message>
</context>
<context>
    <name>pairlo::PhotoSetWindow</name>
    <message>
        <source>is damaged or incomplete</source>
        <translation>millte no neo-choileanta</translation>
    </message>
    <message>
        <source>could not be scaled</source>
        <translation>cha b’ urrainn dhuinn a sgèileadh</translation>
    </message>
    <message>
        <source>could not be cropped</source>
        <translation>cha b’ urrainn dhuinn a bhearradh</translation>
    </message>
    <message>
        <source>is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)</source>
        <translation>ro mhòr (%1 × %2 piogsail; leughaidh sinn dealbhan suas ri 200 megapiogsail)</translation>
    </message>
    <message>
        <source>is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)</source>
        <translation>chan e dealbh a th’ ann (JPEG, PNG, WebP, BMP, GIF no HEIC)</translation>
    </message>
    <message>
        <source>is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF support)</source>
        <translation>dealbh HEIC/HEIF nach urrainn dhan t-siostam seo leughadh (chan eil taic HEIF aig an libvips aige)</translation>
    </message>
    <message>
        <source>cannot be read: the picture library did not start</source>
        <translation>cha ghabh a leughadh: cha do thòisich leabharlann nan dealbhan</translation>
    </message>
    <message>
        <source>cannot be found</source>
        <translation>cha ghabh a lorg</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>ceangal gun cheann-uidhe</translation>
    </message>
    <message>
        <source>is not a file (a pipe, device or folder)</source>
        <translation>chan e faidhle a th’ ann (ach pìob, uidheam no pasgan)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>falamh</translation>
    </message>
    <message>
        <source>cannot be read (no permission)</source>
        <translation>cha ghabh a leughadh (gun chead)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>cha ghabh a leughadh (%1)</translation>
    </message>
    <message>
        <source>is too large for a BMP picture</source>
        <translation>ro mhòr airson dealbh BMP</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>cha ghabh a leughadh</translation>
    </message>
    <message>
        <source>Please give the card set a name.</source>
        <translation>Thoir ainm air an t-seata chairtean.</translation>
    </message>
    <message>
        <source>A name cannot hold a full stop: the game ends a name at its first one.</source>
        <translation>Chan fhaod stad-phuing a bhith ann an ainm: cuiridh an geama crìoch air an ainm aig a’ chiad tè.</translation>
    </message>
    <message>
        <source>A name cannot hold double quotes or line breaks.</source>
        <translation>Chan fhaod comharran-labhairt dùbailte no brisidhean-loidhne a bhith ann an ainm.</translation>
    </message>
    <message>
        <source>Please give the card set a prefix.</source>
        <translation>Thoir ro-leasachan dhan t-seata chairtean.</translation>
    </message>
    <message>
        <source>A prefix is made of the small letters a to z and digits, and begins with a letter.</source>
        <translation>Chan eil ann an ro-leasachan ach litrichean beaga a gu z is àireamhan, agus tòisichidh e le litir.</translation>
    </message>
    <message>
        <source>The prefix would take in the card covers (blank*.gif).</source>
        <translation>Ghabhadh an ro-leasachan a-steach cùlaibh nan cairtean (blank*.gif).</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; would mix this set&apos;s pictures with those of another category (prefix &quot;%2&quot;).</source>
        <translation>Mheasgaicheadh an ro-leasachan “%1” dealbhan an t-seata seo le dealbhan roinn-seòrsa eile (ro-leasachan “%2”).</translation>
    </message>
    <message>
        <source>The game folder already has pictures whose names begin with &quot;%1&quot;.</source>
        <translation>Tha dealbhan ann am pasgan a’ gheama mu thràth a tha an ainm a’ tòiseachadh le “%1”.</translation>
    </message>
    <message>
        <source>is the same photo as %1</source>
        <translation>an aon dealbh ri %1</translation>
    </message>
    <message>
        <source>The card sets folder %1 cannot be made.</source>
        <translation>Cha ghabh pasgan nan seataichean chairtean %1 a chruthachadh.</translation>
    </message>
    <message>
        <source>The card sets folder already holds %1: please choose another name.</source>
        <translation>Tha %1 ann am pasgan nan seataichean chairtean mu thràth: tagh ainm eile.</translation>
    </message>
    <message>
        <source>The picture library (libvips) did not start.</source>
        <translation>Cha do thòisich leabharlann nan dealbhan (libvips).</translation>
    </message>
    <message>
        <source>is one photo more than a card set holds (%1)</source>
        <translation>aon dealbh a bharrachd air na chumas seata chairtean (%1)</translation>
    </message>
    <message>
        <source>Make a Card Set from Photos</source>
        <translation>Dèan seata chairtean à dealbhan</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Tagh &amp;pasgan...</translation>
    </message>
    <message>
        <source>Choose P&amp;hotos...</source>
        <translation>Tagh &amp;dealbhan...</translation>
    </message>
    <message>
        <source>Choose a folder of photos, or some photos: JPEG, PNG, WebP, BMP, GIF or HEIC.</source>
        <translation>Tagh pasgan dhealbhan no dealbhan fa leth: JPEG, PNG, WebP, BMP, GIF no HEIC.</translation>
    </message>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Ainm an t-seata:</translation>
    </message>
    <message>
        <source>Picture &amp;prefix:</source>
        <translation>&amp;Ro-leasachan nan dealbhan:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cairtean</translation>
    </message>
    <message>
        <source>Drag the frame or use the arrow keys to move the card&apos;s crop; the wheel or + and - zoom.</source>
        <translation>Slaod am frèam no cleachd na saighdean airson bearradh na cairte a ghluasad; sùm leis a’ chuibhle no le + is -.</translation>
    </message>
    <message>
        <source>&amp;Automatic Crop</source>
        <translation>Bearradh &amp;fèin-obrachail</translation>
    </message>
    <message>
        <source>Passed over:</source>
        <translation>Air am fàgail às:</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Air am fàgail às</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
    <message>
        <source>&amp;Make Card Set</source>
        <translation>Dèan seata &amp;chairtean</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Dùin</translation>
    </message>
    <message>
        <source>Choose a Folder of Photos</source>
        <translation>Tagh pasgan dhealbhan</translation>
    </message>
    <message>
        <source>Choose Photos</source>
        <translation>Tagh dealbhan</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;All files (*)</source>
        <translation>Dealbhan (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic *.heif);;Gach faidhle (*)</translation>
    </message>
    <message>
        <source>Photos chosen: %1</source>
        <translation>Dealbhan a thagh thu: %1</translation>
    </message>
    <message>
        <source>Reading the photos...</source>
        <translation>A’ leughadh nan dealbhan...</translation>
    </message>
    <message>
        <source>Reading the photos was cancelled.</source>
        <translation>Sguireadh de leughadh nan dealbhan.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing: every photo makes a card.</source>
        <translation>Chan eil gin: nì gach dealbh cairt.</translation>
    </message>
    <message>
        <source>No photos chosen yet.</source>
        <translation>Cha do thagh thu dealbh sam bith fhathast.</translation>
    </message>
    <message>
        <source>Making the card set...</source>
        <translation>A’ dèanamh an t-seata chairtean...</translation>
    </message>
    <message>
        <source>Making the card set was cancelled; nothing was made.</source>
        <translation>Sguireadh de dhèanamh an t-seata chairtean; cha deach dad a dhèanamh.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A’ sgur dheth...</translation>
    </message>
    <message>
        <source>%1 (libvips: %2)</source>
        <translation>%1 (libvips: %2)</translation>
    </message>
    <message>
        <source>would give a card with nearly nothing on it (nearly all of it one colour, as where a picture is transparent)</source>
        <translation>dhèanadh e cairt air nach biodh cha mhòr dad (cha mhòr gu lèir san aon dath, mar far a bheil dealbh trìd-shoilleir)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>there is no card picture</source>
        <translation>chan eil dealbh cairte ann</translation>
    </message>
    <message>
        <source>the picture library did not start</source>
        <translation>cha do thòisich leabharlann nan dealbhan</translation>
    </message>
    <message>
        <source>the card picture could not be handed to libvips</source>
        <translation>cha b’ urrainn dhuinn dealbh na cairte a thoirt do libvips</translation>
    </message>
    <message>
        <source>the GIF writer failed</source>
        <translation>dh’fhàillig sgrìobhadh an GIF</translation>
    </message>
    <message>
        <source>The card set could not be written in %1: %2.</source>
        <translation>Cha b’ urrainn dhuinn an seata chairtean a shàbhaladh ann an %1: %2.</translation>
    </message>
    <message>
        <source>could not be made into a GIF picture: %1</source>
        <translation>cha b’ urrainn dhuinn dealbh GIF a dhèanamh dheth: %1</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %Ln characters.</source>
        <translation>
            <numerusform>Chan fhaod barrachd air %Ln charactar a bhith ann an ainm.</numerusform>
            <numerusform>Chan fhaod barrachd air %Ln charactar a bhith ann an ainm.</numerusform>
            <numerusform>Chan fhaod barrachd air %Ln caractaran a bhith ann an ainm.</numerusform>
            <numerusform>Chan fhaod barrachd air %Ln caractar a bhith ann an ainm.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A prefix can have at most %Ln characters: the game reads no more.</source>
        <translation>
            <numerusform>Chan fhaod barrachd air %Ln charactar a bhith ann an ro-leasachan: cha leugh an geama barrachd.</numerusform>
            <numerusform>Chan fhaod barrachd air %Ln charactar a bhith ann an ro-leasachan: cha leugh an geama barrachd.</numerusform>
            <numerusform>Chan fhaod barrachd air %Ln caractaran a bhith ann an ro-leasachan: cha leugh an geama barrachd.</numerusform>
            <numerusform>Chan fhaod barrachd air %Ln caractar a bhith ann an ro-leasachan: cha leugh an geama barrachd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for every board size.</source>
        <translation>
            <numerusform>%Ln dealbh – gu leòr airson gach meud bùird.</numerusform>
            <numerusform>%Ln dhealbh – gu leòr airson gach meud bùird.</numerusform>
            <numerusform>%Ln dealbhan – gu leòr airson gach meud bùird.</numerusform>
            <numerusform>%Ln dealbh – gu leòr airson gach meud bùird.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small (20 cards) and medium (30 cards) boards; the large board needs %1.</source>
        <translation>
            <numerusform>%Ln dealbh – gu leòr airson a’ bhùird bhig (20 cairt) is a’ bhùird mheadhanaich (30 cairt); feumaidh am bòrd mòr %1.</numerusform>
            <numerusform>%Ln dhealbh – gu leòr airson a’ bhùird bhig (20 cairt) is a’ bhùird mheadhanaich (30 cairt); feumaidh am bòrd mòr %1.</numerusform>
            <numerusform>%Ln dealbhan – gu leòr airson a’ bhùird bhig (20 cairt) is a’ bhùird mheadhanaich (30 cairt); feumaidh am bòrd mòr %1.</numerusform>
            <numerusform>%Ln dealbh – gu leòr airson a’ bhùird bhig (20 cairt) is a’ bhùird mheadhanaich (30 cairt); feumaidh am bòrd mòr %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: enough for the small board (20 cards) only; the medium board needs %1 and the large %2.</source>
        <translation>
            <numerusform>%Ln dealbh – gu leòr airson a’ bhùird bhig (20 cairt) a-mhàin; feumaidh am bòrd meadhanach %1 agus am bòrd mòr %2.</numerusform>
            <numerusform>%Ln dhealbh – gu leòr airson a’ bhùird bhig (20 cairt) a-mhàin; feumaidh am bòrd meadhanach %1 agus am bòrd mòr %2.</numerusform>
            <numerusform>%Ln dealbhan – gu leòr airson a’ bhùird bhig (20 cairt) a-mhàin; feumaidh am bòrd meadhanach %1 agus am bòrd mòr %2.</numerusform>
            <numerusform>%Ln dealbh – gu leòr airson a’ bhùird bhig (20 cairt) a-mhàin; feumaidh am bòrd meadhanach %1 agus am bòrd mòr %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures: too few for any board; the small board needs %1 different pictures.</source>
        <translation>
            <numerusform>%Ln dealbh – cus ro bheag airson bòrd sam bith; feumaidh am bòrd beag %1 dealbhan eadar-dhealaichte.</numerusform>
            <numerusform>%Ln dhealbh – cus ro bheag airson bòrd sam bith; feumaidh am bòrd beag %1 dealbhan eadar-dhealaichte.</numerusform>
            <numerusform>%Ln dealbhan – cus ro bheag airson bòrd sam bith; feumaidh am bòrd beag %1 dealbhan eadar-dhealaichte.</numerusform>
            <numerusform>%Ln dealbh – cus ro bheag airson bòrd sam bith; feumaidh am bòrd beag %1 dealbhan eadar-dhealaichte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RankingWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Toradh a’ gheama:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Ainm:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paidhir:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Cluicheadair 1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paidhrichean: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Toradh ùr as fheàrr le %Ln chairt!</numerusform>
            <numerusform>Toradh ùr as fheàrr le %Ln chairt!</numerusform>
            <numerusform>Toradh ùr as fheàrr le %Ln cairtean!</numerusform>
            <numerusform>Toradh ùr as fheàrr le %Ln cairt!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::RatioWindow</name>
    <message>
        <source>Game Statistics:</source>
        <translation>Toradh a’ gheama:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Ainm:</translation>
    </message>
    <message>
        <source># of Cards:</source>
        <translation>Cairtean:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Soirbheas:</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Cluicheadair: %1</translation>
    </message>
    <message>
        <source>Number of cards: %1</source>
        <translation>Cairtean: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Soirbheas: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Toradh ùr as fheàrr le %Ln chairt!</numerusform>
            <numerusform>Toradh ùr as fheàrr le %Ln chairt!</numerusform>
            <numerusform>Toradh ùr as fheàrr le %Ln cairtean!</numerusform>
            <numerusform>Toradh ùr as fheàrr le %Ln cairt!</numerusform>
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
        <translation>A-rithist</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fàg</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Fuaimean</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Faidhle</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Cluich a-rithist</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Fà&amp;g</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>C&amp;obhair</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Mar a chluicheas tu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Mu &amp;Pairlo</translation>
    </message>
</context>
<context>
    <name>pairlo::SetupWindow</name>
    <message>
        <source> Random (all categories)</source>
        <translation> Air thuaiream (a h-uile)</translation>
    </message>
    <message>
        <source>Need at least %1 pics starting with &apos;%2*&apos; to use this category with this size game.</source>
        <translation>Feumaidh tu %1 dealbhan air a char as lugha a tha a’ tòiseachadh le “%2*” airson an roinn-seòrsa seo a chleachdadh le geama dhen mheud seo.</translation>
    </message>
    <message>
        <source>Need at least %1 pics in [all categories combined] to play this size game.</source>
        <translation>Feumaidh tu %1 dealbhan air a char as lugha [às gach roinn-seòrsa còmhla] airson geama dhen mheud seo a chluich.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Cluicheadair %1</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Coimpiutair %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Coimpiutair</translation>
    </message>
    <message>
        <source>Coding Error.  RequiredCards not 0, 1, or 2</source>
        <translation>Mearachd còd. Chan eil RequiredCards 0, 1 no 2</translation>
    </message>
    <message>
        <source>No card cover pics (BLANK*.gif) found.</source>
        <translation>Cha deach dealbh sam bith airson cùlaibh nan cairtean (BLANK*.gif) a lorg.</translation>
    </message>
    <message>
        <source>It has been set aside as %1.</source>
        <translation>Chaidh a chur an dàrna taobh mar %1.</translation>
    </message>
    <message>
        <source>It could not be set aside; please remove %1 from the game folder.</source>
        <translation>Cha b’ urrainn dhuinn a chur an dàrna taobh; thoir %1 à pasgan a’ gheama.</translation>
    </message>
    <message>
        <source>The interrupted game cannot go on: its picture %1 is no longer in the game folder. %2</source>
        <translation>Chan urrainn dhan gheama a chaidh a bhriseadh leantainn air: chan eil an dealbh aige %1 ann am pasgan a’ gheama tuilleadh. %2</translation>
    </message>
    <message>
        <source>The interrupted game could not be read. %1</source>
        <translation>Cha b’ urrainn dhuinn an geama a chaidh a bhriseadh a leughadh. %1</translation>
    </message>
    <message>
        <source>An interrupted game is waiting. Begin a new game and discard it?</source>
        <translation>Tha geama a chaidh a bhriseadh a’ feitheamh. An tòisich thu geama ùr is an tilg thu an seann fhear air falbh?</translation>
    </message>
    <message>
        <source>Pairlo</source>
        <translation>Pairlo</translation>
    </message>
    <message>
        <source>Picture Category:</source>
        <translation>Roinn-seòrsa:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Meud:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Beag – 20 cairt</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Meadhanach – 30 cairt</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Mòr – 42 cairt</translation>
    </message>
    <message>
        <source>Time Game</source>
        <translation>Geama ùine</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Àireamh:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Neach</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ainm:</translation>
    </message>
    <message>
        <source>Intermittent Shuffle:</source>
        <translation>Measgaich uaireannan:</translation>
    </message>
    <message>
        <source>Begin Game</source>
        <translation>Tòisich an geama</translation>
    </message>
    <message>
        <source>Picture category</source>
        <translation>Roinn-seòrsa nan dealbhan</translation>
    </message>
    <message>
        <source>Game size</source>
        <translation>Meud a’ gheama</translation>
    </message>
    <message>
        <source>Less time</source>
        <translation>Nas lugha de dh’ùine</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Barrachd ùine</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Nas lugha de chluicheadairean</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Barrachd chluicheadairean</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Ainm cluicheadair %1</translation>
    </message>
    <message>
        <source>Sound player</source>
        <translation>Fuaimean</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Faidhle</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Lean air a’ gheama</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Fà&amp;g</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Roinnean-seòrsa</translation>
    </message>
    <message>
        <source>&amp;Run Cardset Installer</source>
        <translation>&amp;Stàlaich seataichean chairtean</translation>
    </message>
    <message>
        <source>Edit &amp;INI File Directly</source>
        <translation>Deasaich am faidhle &amp;INI fhèin</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>C&amp;obhair</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Mar a chluicheas tu</translation>
    </message>
    <message>
        <source>&amp;Best Games...</source>
        <translation>Na geamannan as &amp;fheàrr...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Mu &amp;Pairlo</translation>
    </message>
    <message>
        <source>Computer &amp;Players</source>
        <translation>&amp;Cluicheadairean coimpiutair</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Duine</translation>
    </message>
    <message>
        <source>Computer: &amp;Beginner</source>
        <translation>Coimpiutair: &amp;neach-tòiseachaidh</translation>
    </message>
    <message>
        <source>Computer: &amp;Good</source>
        <translation>Coimpiutair: &amp;math</translation>
    </message>
    <message>
        <source>Computer: P&amp;erfect memory</source>
        <translation>Coimpiutair: cuimhne &amp;fhoirfe</translation>
    </message>
    <message>
        <source>Player %1 is</source>
        <translation>Cò th’ ann an cluicheadair %1</translation>
    </message>
    <message>
        <source>Player %1: the computer, %2</source>
        <translation>Cluicheadair %1: an coimpiutair, %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>air</translation>
    </message>
    <message>
        <source>off</source>
        <translation>às</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Crìoch-ama: %1</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>Cluicheadairean: %1</translation>
    </message>
    <message>
        <source>Intermittent shuffle: %1</source>
        <translation>Measgaich uaireannan: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>A bheil thu cinnteach gu bheil thu airson fàgail?</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer could not be started from %1.</source>
        <translation>Cha b’ urrainn dhuinn stàladh chairtean Pairlo a thòiseachadh à %1.</translation>
    </message>
    <message>
        <source>PAIRLO.CFG not found in current directory.</source>
        <translation>Cha deach PAIRLO.CFG a lorg sa phasgan làithreach.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in PAIRLO.CFG (%1). The game starts all the same; the next setup shows the settings saved before.</source>
        <translation>Cha b’ urrainn dhuinn na roghainnean agad a shàbhaladh ann am PAIRLO.CFG (%1). Tòisichidh an geama co-dhiù; an ath thuras, chì thu na roghainnean a chaidh a shàbhaladh roimhe.</translation>
    </message>
    <message>
        <source>PAIRLO.INI not found in current directory.</source>
        <translation>Cha deach PAIRLO.INI a lorg sa phasgan làithreach.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.</source>
        <translation>Tha loidhne CATEGORY mhì-dhligheach ann am PAIRLO.INI. Thèid an roinn-seòrsa seo a leigeil seachad.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in PAIRLO.INI.</source>
        <translation>Chan eil loidhne CATEGORY dhligheach sam bith ann am PAIRLO.INI.</translation>
    </message>
    <message>
        <source>The Pairlo Card Installer will run.  This program will guide you through installing the cardsets that come with Pairlo.</source>
        <translation>Tòisichidh stàladh chairtean Pairlo a-nis. Cuidichidh e thu gus na seataichean chairtean a thig le Pairlo a stàladh.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Cànan...</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>Cha b’ urrainn dhuinn am faidhle %1 a leughadh (%2).</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1: the item &quot;%2&quot; has no value the game can use. Please correct it or remove it.</source>
        <translation>Cha b’ urrainn dhuinn na roghainnean agad a leughadh à %1: chan eil luach aig “%2” as urrainn dhan gheama a chleachdadh. Ceartaich e no thoir air falbh e.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; in PAIRLO.INI has an empty prefix, which would take in every picture of the game.  This category will be skipped.</source>
        <translation>Tha ro-leasachan falamh aig an roinn-seòrsa “%1” ann am PAIRLO.INI, agus ghabhadh e a-steach gach dealbh sa gheama. Thèid an roinn-seòrsa seo a leigeil seachad.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Cànan</translation>
    </message>
    <message>
        <source>Show Pairlo in:</source>
        <translation>Seall Pairlo sa chànan seo:</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Cànan an deasga</translation>
    </message>
    <message>
        <source>The language could not be kept for the next start: the settings file cannot be written.</source>
        <translation>Cha b’ urrainn dhuinn an cànan a chumail airson an ath thuras: cha ghabh faidhle nan roghainnean a sgrìobhadh.</translation>
    </message>
    <message numerus="yes">
        <source>This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.</source>
        <translation>
            <numerusform>Tha an sgrìn seo ro bheag airson a’ bhùird le %Ln chairt: feumaidh e %1 x %2 piogsail.</numerusform>
            <numerusform>Tha an sgrìn seo ro bheag airson a’ bhùird le %Ln chairt: feumaidh e %1 x %2 piogsail.</numerusform>
            <numerusform>Tha an sgrìn seo ro bheag airson a’ bhùird le %Ln cairtean: feumaidh e %1 x %2 piogsail.</numerusform>
            <numerusform>Tha an sgrìn seo ro bheag airson a’ bhùird le %Ln cairt: feumaidh e %1 x %2 piogsail.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlo::TimedResultsWindow</name>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Toradh a’ gheama an aghaidh a’ chleoc:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Ainm:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Ùine:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paidhir:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Soirbheas:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Meal do naidheachd!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Cluicheadair: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Crìoch-ama: %1</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Paidhrichean: %1 à %2</translation>
    </message>
    <message>
        <source>Pairs on the board: %1</source>
        <translation>Paidhrichean air a’ bhòrd: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Soirbheas: %1</translation>
    </message>
    <message numerus="yes">
        <source>New best for %Ln cards!</source>
        <translation>
            <numerusform>Toradh ùr as fheàrr le %Ln chairt!</numerusform>
            <numerusform>Toradh ùr as fheàrr le %Ln chairt!</numerusform>
            <numerusform>Toradh ùr as fheàrr le %Ln cairtean!</numerusform>
            <numerusform>Toradh ùr as fheàrr le %Ln cairt!</numerusform>
        </translation>
    </message>
</context>
</TS>
