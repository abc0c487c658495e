// The setup window: preferences it opens with, its category list, and its buttons and menus.
#include "program_start.h"
#include "setup_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// Counts the player rows, 1 to 4, whose row label, row number, name label and name box are all
// visible. A row with even one of these hidden counts as zero. isVisibleTo(background) asks
// whether the widget would show if background were shown, so the count works even when no window
// is on screen.
int visibleRows(const SetupWindow* form) {
    int rows = 0;
    // The row arrays are read from index 1 to 4, so index 0 is never looked at here.
    for (int row = 1; row <= 4; ++row) {
        const bool shown = form->rowLabels[row]->isVisibleTo(form->background) &&
                           form->rowNumbers[row]->isVisibleTo(form->background) &&
                           form->nameLabels[row]->isVisibleTo(form->background) &&
                           form->nameBoxes[row]->isVisibleTo(form->background);
        // For example, three complete rows plus a fourth whose name box is hidden gives 3.
        rows += shown ? 1 : 0;
    }
    return rows;
}

// What a player sees of the window's settings, as key=value pairs (blanks in names as "_").
QMap<QString, QString> observe(const Game& game) {
    // "ended" is recorded before the form is looked up, so a program that ended while opening
    // still reports it.
    QMap<QString, QString> seen;
    seen["ended"] = game.windows.programEnded() ? "1" : "0";
    const SetupWindow* form = game.intro();
    // With no setup window, the map holds only "ended". expectSeen then fails on any other key it
    // is asked about, naming that key.
    if (!form)
        return seen;
    seen["counter"] = form->playerCountDisplay->text();
    seen["rows"] = QString::number(visibleRows(form));
    seen["timed"] = form->isTimedStateOn() ? "1" : "0";
    seen["timedFlag"] = game.state.timedGame ? "1" : "0";
    seen["plusShown"] = form->playerPlusButton->isVisibleTo(form->background) ? "1" : "0";
    seen["time"] = form->timeLimitDisplay->text();
    seen["shuffle"] = form->shuffleDisplay->text();
    seen["shuffleFlag"] = game.state.intermittentShuffle ? "1" : "0";
    seen["size"] = QString::number(form->sizeList->currentIndex());
    seen["cat"] = QString::number(form->categoryList->currentIndex());
    for (int row = 1; row <= 4; ++row)
        seen[QStringLiteral("name%1").arg(row)] = form->nameBoxes[row]->text().replace(u' ', u'_');
    return seen;
}

// Takes blank-separated key=value pairs and checks only the keys it is given. Any other setting
// the window holds is left unchecked.
void expectSeen(const Game& game, const QString& expected) {
    const QMap<QString, QString> seen = observe(game);
    for (const QString& pair : expected.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = pair.section(u'=', 0, 0);
        // section(u'=', 1) keeps everything after the first '=', so "time=2:45" gives the key
        // "time" and the value "2:45".
        const QString value = pair.section(u'=', 1);
        QVERIFY2(seen.contains(key), qPrintable(key));
        QCOMPARE(seen.value(key), value);
    }
}

// With three categories the category list runs from index 0 to 3, which the rows for catgy=3 and
// catgy=4 rely on.
const QStringList ThreeCategories = categoryItems({"anim", "fish", "bird"});

} // namespace

// Each private slot is one test. A slot ending in _data fills the rows that the slot of the same
// name reads with QFETCH.
class TestIntroForm : public QObject {
    Q_OBJECT
private slots:
    void preferencesSetTheWindow_data();
    void preferencesSetTheWindow();
    void flagsFollowTheToggles();
    void categoryFile_data();
    void categoryFile();
    void installerThatCannotStart();
    void sizeNeedsRoomForItsSmallestBoard_data();
    void sizeNeedsRoomForItsSmallestBoard();
    void listsSoundWhenOpened();
    void timeButtons_data();
    void timeButtons();
    void playerCountButtons();
    void timedToggleKeepsNames();
    void shuffleToggle();
    void exitAsksFirst();
    void installerMenu();
    void editIniShowsNoteBeforeEditor();
    void aboutWindowIsSingleAndIndependent();
    void closingStopsTheSound();
};

void TestIntroForm::preferencesSetTheWindow_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("expected");
    // An empty preference file leaves the window's starting state: one player, untimed, 1:00,
    // shuffle off, and the first size and category.
    QTest::newRow("design state from empty file")
        << QStringList{}
        << "counter=1 rows=1 timed=0 time=1:00 shuffle=off size=0 cat=0 "
           "name1=Player_1";
    QTest::newRow("every key applied")
        << QStringList{"catgy=2", "gsize=1",   "inter=on", "gtime=2:45",
                       "plyrs=3", "plyr1=Ann", "plyr3=Cy"}
        << "cat=2 size=1 shuffle=on shuffleFlag=1 time=2:45 counter=3 rows=3 name1=Ann name3=Cy";
    // A loaded time of 2:50 is shown as 2:00, not as written.
    QTest::newRow("gtime normalised on load") << QStringList{"gtime=2:50"} << "time=2:00";
    // Order matters. Here timed=on comes first, and the later plyrs=3 still gives three rows. The
    // next row reverses the order and ends with one player.
    QTest::newRow("timed then players keeps the rows")
        << QStringList{"timed=on", "plyrs=3"} << "timed=1 timedFlag=1 counter=3 rows=3 plusShown=0";
    QTest::newRow("players then timed leaves one player")
        << QStringList{"plyrs=3", "timed=on"} << "timed=1 counter=1 rows=1 plusShown=0";
    QTest::newRow("a later item overrides an earlier one")
        << QStringList{"plyrs=4", "plyrs=2"} << "counter=2 rows=2";
    // Only a lowercase "on" turns a flag on; "ON" and "On" leave both toggles off. Keys, as the
    // next row shows, match in any case.
    QTest::newRow("value on respects case")
        << QStringList{"inter=ON", "timed=On"} << "shuffle=off shuffleFlag=0 timed=0";
    QTest::newRow("key ignores case") << QStringList{"INTER=on"} << "shuffle=on";
    QTest::newRow("players one ignored") << QStringList{"plyrs=1"} << "counter=1 rows=1";
    // The counter shows 1.5 exactly as written while two rows appear, so the text and the row
    // count come from different handling of the same value.
    QTest::newRow("players 1.5 shown as written, two rows")
        << QStringList{"plyrs=1.5"} << "counter=1.5 rows=2";
    // 4.5 and 2.5 are accepted and round to the even neighbour. 4.6 and 2.6, further down, end the
    // program instead.
    QTest::newRow("players 4.5 rounds to even four")
        << QStringList{"plyrs=4.5"} << "counter=4.5 rows=4 ended=0";
    QTest::newRow("size 2.5 rounds to even large") << QStringList{"gsize=2.5"} << "size=2";
    // Both gsize=3 and gsize=-1 are ignored, so the size stays at index 0.
    QTest::newRow("size out of range ignored") << QStringList{"gsize=3", "gsize=-1"} << "size=0";
    QTest::newRow("category not a number keeps the last")
        << QStringList{"catgy=2", "catgy=x"} << "cat=2";
    // With ThreeCategories, catgy=3 equals the number of categories and selects the last entry.
    // catgy=4 leaves the random entry at index 0.
    QTest::newRow("category equal to count selects the last") << QStringList{"catgy=3"} << "cat=3";
    QTest::newRow("category beyond the list stays on all") << QStringList{"catgy=4"} << "cat=0";
    QTest::newRow("empty name keeps the box") << QStringList{"plyr2="} << "name2=Player_2";
    // Without quoting, the comma splits the line into two items, and both are applied: size 1 and
    // two players.
    QTest::newRow("unquoted pair read as two items")
        << QStringList{"\x01gsize=1,plyrs=2"} << "size=1 counter=2 rows=2";
    // Thirty filler items come first, so plyrs=3 is the thirty-first item and is never read; the
    // counter stays at 1.
    QTest::newRow("items after the thirtieth are not read")
        << (QStringList(30, "note=x") << "plyrs=3") << "counter=1 rows=1";
    // A known key with no '=' ends the program, while the two-character unknown item "ab" is
    // passed over.
    QTest::newRow("key alone ends the program") << QStringList{"plyr1"} << "ended=1";
    QTest::newRow("short unknown item ignored") << QStringList{"ab"} << "ended=0";
    QTest::newRow("size 2.6 ends the program") << QStringList{"gsize=2.6"} << "ended=1";
    QTest::newRow("players 4.6 ends the program") << QStringList{"plyrs=4.6"} << "ended=1";
    QTest::newRow("missing file ends the program") << QStringList{"\x02"} << "ended=1";
}

// Items starting with \x01 are written unquoted; a lone \x02 means no file at all.
void TestIntroForm::preferencesSetTheWindow() {
    QFETCH(QStringList, items);
    QFETCH(QString, expected);
    Game game;
    // The category file is written first so that it loads without trouble and only the preference
    // file decides the outcome.
    game.writeCategories(ThreeCategories);
    // For the lone "\x02" row no preference file is written at all.
    if (items != QStringList{"\x02"}) {
        QByteArray bytes;
        for (const QString& item : items)
            bytes += item.startsWith(u'\x01') ? item.mid(1).toUtf8() + "\r\n" : writeItems({item});
        // The file is written as pairlo.cfg, while the message for a missing file names it
        // PAIRLO.CFG.
        game.writeRaw("pairlo.cfg", bytes);
    }
    game.open();
    expectSeen(game, expected);
    // Every row that ends the program must show exactly one message with an error icon and the
    // title "Pairlo Error!".
    if (game.windows.programEnded()) {
        // "Not found" only for a file that is not there; else the file and the item are named.
        const QString said =
            items == QStringList{"\x02"}
                ? QString("PAIRLO.CFG not found in current directory.")
                : QString("Your settings could not be read from %1: the item \"%2\" has no value "
                          "the game can use. Please correct it or remove it.")
                      .arg(game.path("pairlo.cfg"), items.first());
        QCOMPARE(game.messages.texts(), QStringList{said});
        QCOMPARE(game.messages.entries.first().icon, MessageIcon::Error);
        QCOMPARE(game.messages.entries.first().title, QString("Pairlo Error!"));
    }
}

void TestIntroForm::flagsFollowTheToggles() {
    // A game played timed and shuffled leaves both flags on; a file without those items must not
    // hand them to the next game while the window shows both toggles off.
    Game game;
    game.writePreferences({"plyrs=2"});
    game.writeCategories(ThreeCategories);
    // These flags are set before open() to stand for a finished timed, shuffled game. The
    // preference file holds only plyrs=2, and the expected counter=2 confirms that it was read.
    game.state.timedGame = true;
    game.state.intermittentShuffle = true;
    game.open();
    expectSeen(game, "timed=0 timedFlag=0 shuffle=off shuffleFlag=0 counter=2");
}

namespace {
// The messages are compared whole, so the two blanks after each full stop are part of the expected
// text.
const QString Invalid =
    "Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.";
const QString NoneValid = "No valid CATEGORY statements found in PAIRLO.INI.";
const QString InstallerWillRun = "The Pairlo Card Installer will run.  This program will guide "
                                 "you through installing the cardsets that come with Pairlo.";
} // namespace

// Names and prefixes are '|'-separated in list order. An empty prefixes string skips the prefix
// check. The messages must match in order and in number.
void TestIntroForm::categoryFile_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("prefixes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("installerStarted");

    // The key matches in either case. "comment", which has no '=', is skipped without a message.
    QTest::newRow("names and prefixes in file order")
        << QStringList{"category=Farm Animals.farm", "CATEGORY=Hidden.0hid", "comment"}
        << "Farm Animals|Hidden"
        << "farm|0hid" << QStringList{} << false;
    // A prefix is cut to five characters: "abcdefg" becomes "abcde". A leading 0 is kept on top of
    // the five, so "0abcdefg" becomes "0abcde". The name ends at the first dot, so "D.a.b" gives
    // the name D and the prefix "a.b".
    QTest::newRow("cuts and dots")
        << QStringList{"category=Long.abcdefg", "category=Marked.0abcdefg", "category=D.a.b"}
        << "Long|Marked|D"
        << "abcde|0abcde|a.b" << QStringList{} << false;
    // "CATEGORY=" has nine characters and is passed over in silence. "CATEGORY=x" has ten and is
    // reported as invalid.
    QTest::newRow("nine characters ignored, ten reported")
        << QStringList{"CATEGORY=", "CATEGORY=x", "category=Fish.fish"} << "Fish"
        << "fish" << QStringList{Invalid} << false;
    QTest::newRow("empty name or prefix reported")
        << QStringList{"category=.abc", "category=abc.", "category=Fish.fish"} << "Fish"
        << "fish" << QStringList{Invalid, Invalid} << false;
    // The exclusion marker alone leaves no prefix: every picture, card covers too, would be one.
    QTest::newRow("a prefix of the marker alone refused by name")
        << QStringList{"category=Everything.0", "category=Fish.fish"} << "Fish"
        << "fish"
        << QStringList{"The category \"Everything\" in PAIRLO.INI has an empty prefix, which "
                       "would take in every picture of the game.  This category will be skipped."}
        << false;
    // Two identical statements are not merged; both appear in the list.
    QTest::newRow("same name twice gives two categories")
        << QStringList{"category=Fish.fish", "category=Fish.fish"} << "Fish|Fish"
        << "fish|fish" << QStringList{} << false;
    // Unquoted, the comma cuts the statement short, and one Invalid message is shown for it. Fish
    // is still read.
    QTest::newRow("unquoted comma cuts the statement") << QStringList{"\x01"
                                                                      "category=Big, Cats.cat",
                                                                      "category=Fish.fish"}
                                                       << "Fish"
                                                       << "fish" << QStringList{Invalid} << false;

    // The file gets 55 valid statements, C1.c1 to C55.c55, but only the first 50 names are
    // expected. The prefix column is left empty, so prefixes are not compared here.
    QStringList many;
    QStringList fifty;
    for (int i = 1; i <= 55; ++i) {
        many.append(QStringLiteral("category=C%1.c%1").arg(i));
        if (i <= 50)
            fifty.append(QStringLiteral("C%1").arg(i));
    }
    QTest::newRow("first fifty statements only")
        << many << fifty.join(u'|') << QString() << QStringList{} << false;
    // Two invalid statements come before the 55, and fifty names still load, so the limit of fifty
    // counts valid statements only.
    QTest::newRow("invalid statements do not count to fifty")
        << (QStringList{"category=.x", "category=.y"} + many) << fifty.join(u'|') << QString()
        << QStringList{Invalid, Invalid} << false;

    // With nothing valid, three messages appear in this order, the installer is launched and the
    // setup window does not open.
    QTest::newRow("no valid statement runs the installer")
        << QStringList{"category=.x", "hello"} << QString() << QString()
        << QStringList{Invalid, NoneValid, InstallerWillRun} << true;
    QTest::newRow("missing file ends the program")
        << QStringList{"\x02"} << QString() << QString()
        << QStringList{"PAIRLO.INI not found in current directory."} << false;
}

void TestIntroForm::categoryFile() {
    QFETCH(QStringList, items);
    QFETCH(QString, names);
    QFETCH(QString, prefixes);
    QFETCH(QStringList, messages);
    QFETCH(bool, installerStarted);
    Game game;
    // catgy=0 keeps the preference file valid, so only the category file can decide the outcome.
    game.writePreferences({"catgy=0"});
    if (items != QStringList{"\x02"}) {
        QByteArray bytes;
        for (const QString& item : items)
            bytes += item.startsWith(u'\x01') ? item.mid(1).toUtf8() + "\r\n" : writeItems({item});
        game.writeRaw("pairlo.ini", bytes);
    }
    // form is null whenever the program ended during open().
    SetupWindow* form = game.open();
    QCOMPARE(game.messages.texts(), messages);
    QCOMPARE(game.launcher.starts.size(), installerStarted ? 1 : 0);
    if (installerStarted) {
        QCOMPARE(game.launcher.starts[0].program, game.path("pairlo-card-install"));
        QCOMPARE(game.launcher.starts[0].arguments, QStringList{});
        // The last message, InstallerWillRun, carries the plain title "Pairlo" rather than the
        // error title.
        QCOMPARE(game.messages.entries[messages.size() - 1].title, QString("Pairlo"));
    }
    // An empty names column means the program ended and no window was made, so nothing else is
    // checked.
    if (names.isEmpty()) {
        QVERIFY(game.windows.programEnded());
        QVERIFY(form == nullptr);
        return;
    }
    QVERIFY(!game.windows.programEnded());
    // When the window does open, each skipped-category message uses the error title with an
    // information icon.
    for (const auto& entry : game.messages.entries) {
        QCOMPARE(entry.title, QString("Pairlo Error!"));
        QCOMPARE(entry.icon, MessageIcon::Information);
    }
    const QStringList expectedNames = names.split(u'|');
    QCOMPARE(game.state.categories.size(), expectedNames.size());
    // The list holds one more entry than there are categories, because index 0 is the random
    // entry. List items are therefore 1-based while state.categories is 0-based.
    QCOMPARE(form->categoryList->count(), expectedNames.size() + 1);
    QCOMPARE(form->categoryList->itemText(0), QString(" Random (all categories)"));
    QCOMPARE(AllCategoriesName, QString(" Random (all categories)"));
    for (int i = 1; i <= game.state.categories.size(); ++i) {
        QCOMPARE(form->categoryList->itemText(i), expectedNames[i - 1]);
        QCOMPARE(game.state.categories[i - 1].name, expectedNames[i - 1]);
        if (!prefixes.isEmpty())
            QCOMPARE(game.state.categories[i - 1].prefix, prefixes.split(u'|')[i - 1]);
    }
}

// A category file with no valid statement makes the installer run, but the launcher is told to
// fail. The last of three messages reports this, and the program ends.
void TestIntroForm::installerThatCannotStart() {
    Game game;
    game.writePreferences({});
    game.writeCategories({"nothing here"});
    game.launcher.succeed = false;
    game.open();
    QCOMPARE(game.messages.texts().size(), 3);
    QVERIFY(game.messages.texts().last().contains("could not be started"));
    QVERIFY(game.windows.programEnded());
}

// The board scales down to its window: a size needs only a free area that holds its smallest
// board (cards about 60 pixels wide: 42 cards in about 480 x 340, 30 in 410 x 290, 20 in
// 340 x 240) with the window's frame and menu bar.
void TestIntroForm::sizeNeedsRoomForItsSmallestBoard_data() {
    QTest::addColumn<QSize>("freeArea");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("refused"); // the board the message names, or none
    // On 640 x 480 the large board's 480 x 340 plus frame and menu bar still fits. On 460 x 420
    // the 480 width does not, so medium is used.
    QTest::newRow("large on 800 x 480") << QSize(800, 480) << 2 << 2 << QString();
    QTest::newRow("large on 640 x 480") << QSize(640, 480) << 2 << 2 << QString();
    QTest::newRow("medium on 640 x 480") << QSize(640, 480) << 1 << 1 << QString();
    QTest::newRow("large falls back to medium on a narrow screen")
        << QSize(460, 420) << 2 << 1 << "board of 42 cards";
    // 1280 x 380 is wide enough, but 340 plus the frame and menu bar does not fit in 380 rows.
    QTest::newRow("large falls back to medium on a low screen")
        << QSize(1280, 380) << 2 << 1 << "board of 42 cards";
    // At 400 x 300 even the medium board's 410 width does not fit, so either choice falls back to
    // small, while small is taken even at 200 x 150.
    QTest::newRow("large falls back to small") << QSize(400, 300) << 2 << 0 << "board of 42 cards";
    QTest::newRow("medium falls back to small") << QSize(400, 300) << 1 << 0 << "board of 30 cards";
    QTest::newRow("small always allowed") << QSize(200, 150) << 0 << 0 << QString();
}

void TestIntroForm::sizeNeedsRoomForItsSmallestBoard() {
    QFETCH(QSize, freeArea);
    QFETCH(int, chosen);
    QFETCH(int, position);
    QFETCH(QString, refused);
    // Each row is checked twice: once with the size picked in the list after opening, and once
    // with the size given as gsize in the preference file.
    for (bool fromPreferences : {false, true}) {
        Game game;
        // pixels is the free width and heightPixels the free height.
        game.screen.pixels = freeArea.width();
        game.screen.heightPixels = freeArea.height();
        game.writeCategories(ThreeCategories);
        game.writePreferences(fromPreferences ? QStringList{QStringLiteral("gsize=%1").arg(chosen)}
                                              : QStringList{});
        SetupWindow* form = game.open();
        if (!fromPreferences) {
            game.sound.calls.clear();
            form->sizeList->setCurrentIndex(chosen);
            form->chooseSize();
            // The sound comes after the check.
            QCOMPARE(game.sound.playedNames().last(), QString("click05.wav"));
        }
        QCOMPARE(form->sizeList->currentIndex(), position);
        // The message appears only when the size is refused, and it names the board that was asked
        // for, not the one that was used.
        QCOMPARE(game.messages.texts().size(), refused.isEmpty() ? 0 : 1);
        if (!refused.isEmpty())
            QVERIFY2(game.messages.texts()[0].startsWith("This screen is too small for the " +
                                                         refused + ", which needs "),
                     qPrintable(game.messages.texts()[0]));
        for (const auto& entry : game.messages.entries) {
            QCOMPARE(entry.title, QString("Pairlo Information."));
            QCOMPARE(entry.icon, MessageIcon::Information);
        }
    }
}

void TestIntroForm::listsSoundWhenOpened() {
    Game game;
    game.writeDefaults();
    SetupWindow* form = game.open();
    // Opening and closing either list's popup plays click04 once; the sound is cleared before each
    // list.
    for (DropDownList* list : {form->categoryList, form->sizeList}) {
        game.sound.calls.clear();
        list->showPopup();
        list->hidePopup();
        QCOMPARE(game.sound.playedNames(), QStringList{"click04.wav"});
    }
    game.sound.calls.clear();
    form->categoryList->setCurrentIndex(1);
    // Choosing a category plays click05, the same sound as choosing a size.
    form->chooseCategory();
    QCOMPARE(game.sound.playedNames(), QStringList{"click05.wav"});
}

void TestIntroForm::timeButtons_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("sounds");
    // The time moves in steps of 15 seconds between 0:15 and 5:00. 4:45 plus one step gives 5:00,
    // and 1:00 minus one step gives 0:45. click02 plays only when the value changes.
    QTest::newRow("plus to the top") << "4:45" << true << "5:00" << true;
    QTest::newRow("plus at the top does nothing") << "5:00" << true << "5:00" << false;
    QTest::newRow("minus from a whole minute") << "1:00" << false << "0:45" << true;
    QTest::newRow("minus to the bottom") << "0:30" << false << "0:15" << true;
    QTest::newRow("minus at the bottom does nothing") << "0:15" << false << "0:15" << false;
    // A loaded 5:45 is kept as written, unlike 2:50. Plus then leaves it alone and plays no sound.
    QTest::newRow("above five only goes down") << "5:45" << true << "5:45" << false;
}

void TestIntroForm::timeButtons() {
    QFETCH(QString, start);
    QFETCH(bool, plus);
    QFETCH(QString, expected);
    QFETCH(bool, sounds);
    Game game;
    game.writeDefaults();
    // timed=on is needed because the time buttons are disabled in an untimed game, as
    // timedToggleKeepsNames checks.
    game.writePreferences({"timed=on", "gtime=" + start});
    SetupWindow* form = game.open();
    game.sound.calls.clear();
    QTest::mouseClick(plus ? form->timePlusButton : form->timeMinusButton, Qt::LeftButton);
    QCOMPARE(form->timeLimitDisplay->text(), expected);
    QCOMPARE(game.sound.playedNames(), sounds ? QStringList{"click02.wav"} : QStringList{});
}

void TestIntroForm::playerCountButtons() {
    Game game;
    game.writeDefaults();
    SetupWindow* form = game.open();
    game.sound.calls.clear();
    // Minus at one player changes nothing and plays no sound.
    QTest::mouseClick(form->playerMinusButton, Qt::LeftButton);
    expectSeen(game, "counter=1 rows=1");
    QCOMPARE(game.sound.playedNames(), QStringList{});
    // Starting from one player, four plus clicks reach four. Only three of them change the count,
    // so only three click01 sounds are heard.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(form->playerPlusButton, Qt::LeftButton);
    expectSeen(game, "counter=4 rows=4");
    QCOMPARE(game.sound.playedNames(), QStringList(3, "click01.wav"));
    game.sound.calls.clear();
    QTest::mouseClick(form->playerMinusButton, Qt::LeftButton);
    expectSeen(game, "counter=3 rows=3");
    // Going down to three players hides row 4's name box.
    QVERIFY(!form->nameBoxes[4]->isVisibleTo(form->background));
    QCOMPARE(game.sound.playedNames(), QStringList{"click02.wav"});
}

void TestIntroForm::timedToggleKeepsNames() {
    Game game;
    game.writeDefaults();
    SetupWindow* form = game.open();
    // Two plus clicks make three players before Bea and Cy are typed into rows 2 and 3.
    QTest::mouseClick(form->playerPlusButton, Qt::LeftButton);
    QTest::mouseClick(form->playerPlusButton, Qt::LeftButton);
    form->nameBoxes[2]->setText("Bea");
    form->nameBoxes[3]->setText("Cy");
    game.sound.calls.clear();
    // Turning timed on plays click04, drops to one player, and hides the player controls while
    // showing the time.
    QTest::mouseClick(form->timedGameButton, Qt::LeftButton);
    expectSeen(game, "timed=1 timedFlag=1 counter=1 rows=1 plusShown=0");
    QVERIFY(form->timeLimitDisplay->isVisibleTo(form->background));
    QVERIFY(!form->playersLabel->isVisibleTo(form->background));
    // addPlayer is called directly, bypassing the hidden button, and the count still stays at one.
    form->addPlayer(); // hidden, but the rule holds anyway
    expectSeen(game, "counter=1");
    // Turning timed off plays click05. The count stays at one, but the names typed into the
    // now-hidden rows 2 and 3 are kept.
    QTest::mouseClick(form->timedGameButton, Qt::LeftButton);
    expectSeen(game, "timed=0 timedFlag=0 counter=1 rows=1 plusShown=1 name2=Bea name3=Cy");
    QVERIFY(!form->timeLimitDisplay->isVisibleTo(form->background));
    QVERIFY(!form->timePlusButton->isEnabled());
    QCOMPARE(game.sound.playedNames(), (QStringList{"click04.wav", "click05.wav"}));
}

void TestIntroForm::shuffleToggle() {
    Game game;
    game.writeDefaults();
    SetupWindow* form = game.open();
    game.sound.calls.clear();
    // Shuffle on plays click04 and shuffle off plays click05, the same pair as the timed toggle.
    QTest::mouseClick(form->shuffleButton, Qt::LeftButton);
    expectSeen(game, "shuffle=on shuffleFlag=1");
    QTest::mouseClick(form->shuffleButton, Qt::LeftButton);
    expectSeen(game, "shuffle=off shuffleFlag=0");
    QCOMPARE(game.sound.playedNames(), (QStringList{"click04.wav", "click05.wav"}));
}

void TestIntroForm::exitAsksFirst() {
    Game game;
    game.writeDefaults();
    SetupWindow* form = game.open();
    // The scripted answers are used in order: "no" to the first question and "yes" to the second.
    game.messages.scriptAnswers({false, true});
    form->exitAction->trigger();
    QVERIFY(game.windows.isOpen("SetupWindow"));
    const auto& question = game.messages.entries.last();
    QVERIFY(question.question);
    QCOMPARE(question.text, QString("Are you sure you want to exit?"));
    QCOMPARE(question.title, QString("Pairlo"));
    // The exit question carries no icon, unlike the error and information messages elsewhere.
    QCOMPARE(question.icon, MessageIcon::None);
    form->exitAction->trigger();
    QVERIFY(!game.windows.isOpen("SetupWindow"));
}

void TestIntroForm::installerMenu() {
    // Either way the installer is launched exactly once. On success the setup window closes with
    // no message; on failure it stays open and shows one error.
    for (bool starts : {false, true}) {
        Game game;
        game.writeDefaults();
        game.launcher.succeed = starts;
        SetupWindow* form = game.open();
        form->runInstallerAction->trigger();
        QCOMPARE(game.launcher.starts.size(), 1);
        QCOMPARE(game.launcher.starts[0].program, game.path("pairlo-card-install"));
        QCOMPARE(game.windows.isOpen("SetupWindow"), !starts);
        QCOMPARE(game.messages.entries.size(), starts ? 0 : 1);
        if (!starts)
            QCOMPARE(game.messages.entries[0].icon, MessageIcon::Error);
    }
}

void TestIntroForm::editIniShowsNoteBeforeEditor() {
    const QString note = "NOTE:  INI Changes will not take place until you re-run this program, "
                         "or choose PLAY AGAIN at the end of this game";
    Game game;
    game.writeDefaults();
    game.writeRaw(QStringLiteral("pairlo.txt"), "How to play");
    SetupWindow* form = game.open();
    // Editing the categories shows the note first and then opens pairlo.ini. How to play opens
    // pairlo.txt without any message.
    form->editCategoriesAction->trigger();
    form->howToPlayAction->trigger();
    QCOMPARE(game.messages.texts(), QStringList{note});
    QCOMPARE(game.messages.entries[0].title, QString("Pairlo Information."));
    QCOMPARE(game.messages.entries[0].icon, MessageIcon::Information);
    QCOMPARE(game.messages.editorOpensBefore, QList<qsizetype>{0});
    QCOMPARE(game.launcher.opened, (QStringList{game.path("pairlo.ini"), game.path("pairlo.txt")}));
    // How to play is also reached with F1.
    QCOMPARE(form->howToPlayAction->shortcut(), QKeySequence(Qt::Key_F1));

    // The about window's own menu does the same; an editor that fails is reported, nothing ends.
    game.launcher.succeed = false;
    // The launcher is made to fail before the about window opens. Its edit-categories item then
    // shows the note as the second message and an error as the last, and neither window closes.
    form->aboutAction->trigger();
    auto* about = static_cast<AboutWindow*>(game.windows.find("AboutWindow"));
    QVERIFY(about);
    about->editCategoriesAction->trigger();
    QCOMPARE(game.messages.texts().mid(1, 1), QStringList{note});
    QCOMPARE(game.messages.editorOpensBefore.mid(1, 1), QList<qsizetype>{2});
    QCOMPARE(game.messages.entries.last().icon, MessageIcon::Error);
    QVERIFY(game.windows.isOpen("AboutWindow"));
    QVERIFY(game.windows.isOpen("SetupWindow"));
}

void TestIntroForm::aboutWindowIsSingleAndIndependent() {
    Game game;
    game.writeDefaults();
    SetupWindow* form = game.open();
    form->aboutAction->trigger();
    NamedWindow* about = game.windows.find("AboutWindow");
    // A second trigger brings back the same about window instead of making a new one.
    form->aboutAction->trigger();
    QCOMPARE(game.windows.find("AboutWindow"), about);
    QCOMPARE(game.windows.openNames(), (QStringList{"AboutWindow", "SetupWindow"}));
    // The title is built from programVersion(), so it changes with it.
    QCOMPARE(about->windowTitle(), "Pairlo - Version " + programVersion());
    QCOMPARE(about->centralWidget()->size(), QSize(491, 259));
    // The about window has neither a maximize nor a minimize button.
    QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));

    // Its Exit closes only itself; Back too; it outlives the window that opened it.
    static_cast<AboutWindow*>(about)->exitAction->trigger();
    // settle() lets the close take effect before the open windows are listed.
    game.settle();
    QCOMPARE(game.windows.openNames(), QStringList{"SetupWindow"});
    form->aboutAction->trigger();
    QVERIFY(game.windows.isOpen("AboutWindow"));
    // Closing the setup window leaves the about window open; the back button then closes it,
    // leaving no window at all.
    game.windows.close("SetupWindow");
    game.settle();
    QCOMPARE(game.windows.openNames(), QStringList{"AboutWindow"});
    QTest::mouseClick(static_cast<AboutWindow*>(game.windows.find("AboutWindow"))->backButton,
                      Qt::LeftButton);
    game.settle();
    QCOMPARE(game.windows.openNames(), QStringList{});
}

void TestIntroForm::closingStopsTheSound() {
    Game game;
    game.writeDefaults();
    game.open();
    game.windows.close("SetupWindow");
    QVERIFY(!game.sound.calls.isEmpty());
    // The last sound call after closing has an empty path with SND_ASYNC | SND_NODEFAULT; in
    // PlaySound terms, a call with no sound name stops whatever is playing.
    QCOMPARE(game.sound.calls.last().path, QString());
    QCOMPARE(game.sound.calls.last().flags, SND_ASYNC | SND_NODEFAULT);
}

// QTEST_MAIN builds the application and runs every slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestIntroForm)
#include "test_setup_window.moc"
