// "Begin Game": names and counts handed on, picture checks, preferences saved, then the board.
#include "setup_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointingDevice>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace pairlo;
using namespace pairlo::testing;

class TestGameStart : public QObject {
    Q_OBJECT
private slots:
    void namesAndCountsHandedOn();
    void quotedNamesReadBackWhole();
    void pictureSupply_data();
    void pictureSupply();
    void missingCoverEndsTheProgram();
    void pauseThenBoard();
    void preferencesWritten_data();
    void preferencesWritten();
    void unwritablePreferencesStillStart();
    void preferencesKeptInTheirOwnForm_data();
    void preferencesKeptInTheirOwnForm();
    void timeTextsOnlyForTimedGames();
    void computerSeats();
    void longPressOpensSeatMenu();
};

void TestGameStart::namesAndCountsHandedOn() {
    const QString thirty = "Abcdefghijklmnopqrstuvwxyz1234";
    Game game;
    game.writeDefaults();
    game.writeCategories(categoryItems({"fish", "anim"}));
    game.writePreferences({"catgy=2", "plyrs=4", "plyr1=", "plyr2=   ", "plyr4=" + thirty});
    game.state.players = {{"Old", 5}, {"Old", 5}};
    SetupWindow* form = game.open();
    // A box left empty in the file shows its design text; the player clears boxes 1 and 3.
    QCOMPARE(form->nameBoxes[1]->text(), QString("Player 1"));
    form->nameBoxes[1]->clear();
    form->nameBoxes[3]->clear();
    QTest::mouseClick(form->beginGameButton, Qt::LeftButton);
    game.timers.runUntilIdle();

    const GameState& state = game.state;
    QCOMPARE(state.playerCount(), 4);
    QCOMPARE(state.players[0].name, QString("Player 1"));
    QCOMPARE(state.players[1].name, QString("   "));
    QCOMPARE(state.players[2].name, QString("Player 3"));
    QCOMPARE(state.players[3].name, thirty.left(25));
    for (const Player& player : state.players)
        QCOMPARE(player.matches, 0);
    QCOMPARE(state.selectedCategory, 2);
    QCOMPARE(state.pairCount, 10);
    QCOMPARE(state.cardCount(), 20);
    // The file keeps what was typed, whole.
    QVERIFY(game.read("pairlo.cfg").contains(("\"plyr4=" + thirty + "\"\r\n").toUtf8()));
    QVERIFY(game.read("pairlo.cfg").contains("\"plyr1=\"\r\n"));
}

// The file has no escape for a quote and a comma in one name: typed or pasted quotes become
// typographic, so every name the boxes take is saved and read back whole.
void TestGameStart::quotedNamesReadBackWhole() {
    const QString first = QString::fromUtf8("Joe “Ace” Smith, Jr.");
    const QString second = QString::fromUtf8("“Bo”, Jr.");
    Game game;
    game.writeDefaults();
    SetupWindow* form = game.open();
    form->nameBoxes[1]->clear();
    QTest::keyClicks(form->nameBoxes[1], "Joe \"Ace\" Smith, Jr.");
    QGuiApplication::clipboard()->setText("\"Bo\", Jr.");
    form->nameBoxes[2]->clear();
    form->nameBoxes[2]->paste();
    QCOMPARE(form->nameBoxes[1]->text(), first);
    QCOMPARE(form->nameBoxes[2]->text(), second);
    QTest::mouseClick(form->beginGameButton, Qt::LeftButton);
    game.timers.runUntilIdle();
    game.settle();
    QCOMPARE(game.state.players.value(0).name, first);

    form = game.open();
    QVERIFY(form);
    QCOMPARE(form->nameBoxes[1]->text(), first);
    QCOMPARE(form->nameBoxes[2]->text(), second);
}

void TestGameStart::pictureSupply_data() {
    QTest::addColumn<QStringList>("prefixes");
    QTest::addColumn<QStringList>("pictures"); // file prefix and count, as "anim:21"
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("message"); // empty: the game starts
    const QString single = "to use this category with this size game.";
    QTest::newRow("exactly enough for a large game")
        << QStringList{"anim"} << QStringList{"anim:21"} << 1 << 2 << QString();
    QTest::newRow("one short for a large game")
        << QStringList{"anim"} << QStringList{"anim:20"} << 1 << 2
        << "Need at least 21 pics starting with 'ANIM*' " + single;
    QTest::newRow("marked prefix counts without its marker")
        << QStringList{"0abc"} << QStringList{"abc:10"} << 1 << 0 << QString();
    QTest::newRow("marked prefix shortage names the file prefix")
        << QStringList{"0abc"} << QStringList{"abc:9"} << 1 << 0
        << "Need at least 10 pics starting with 'ABC*' " + single;
    QTest::newRow("combined adds up the categories")
        << QStringList{"anim", "fish"} << QStringList{"anim:8", "fish:7"} << 0 << 1 << QString();
    QTest::newRow("combined leaves marked categories out")
        << QStringList{"anim", "0abc"} << QStringList{"anim:5", "abc:30"} << 0 << 0
        << "Need at least 10 pics in [all categories combined] to play this size game.";
    QTest::newRow("combined counts a picture of two prefixes once")
        << QStringList{"an", "anim"} << QStringList{"anim:6", "anx:3"} << 0 << 0
        << "Need at least 10 pics in [all categories combined] to play this size game.";
}

void TestGameStart::pictureSupply() {
    QFETCH(QStringList, prefixes);
    QFETCH(QStringList, pictures);
    QFETCH(int, category);
    QFETCH(int, size);
    QFETCH(QString, message);
    Game game;
    game.writeRaw("blank1.gif", {});
    game.writeCategories(categoryItems(prefixes));
    for (const QString& picture : pictures)
        game.addPictures(picture.section(u':', 0, 0), picture.section(u':', 1).toInt());
    game.writePreferences(
        {QStringLiteral("catgy=%1").arg(category), QStringLiteral("gsize=%1").arg(size)});
    const QByteArray before = game.read("pairlo.cfg");
    SetupWindow* form = game.open();
    game.sound.calls.clear();
    form->beginGame();
    game.timers.runUntilIdle();
    game.settle();

    QCOMPARE(game.messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(game.windows.isOpen("BoardWindow"), message.isEmpty());
    QCOMPARE(game.windows.isOpen("SetupWindow"), !message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(game.messages.entries[0].title, QString("Pairlo Error!"));
        QCOMPARE(game.messages.entries[0].icon, MessageIcon::Error);
        QCOMPARE(game.read("pairlo.cfg"), before);
        QCOMPARE(game.sound.playedNames(), QStringList{});
    }
}

void TestGameStart::missingCoverEndsTheProgram() {
    Game game;
    game.writeDefaults();
    QVERIFY(QFile::remove(game.path("blank1.gif")));
    game.writePreferences({"gsize=0", "catgy=1"});
    QVERIFY(QFile::remove(game.path("anim21.gif")));
    game.writeRaw("blanket", {}); // not a picture: no cover
    const QByteArray before = game.read("pairlo.cfg");
    SetupWindow* form = game.open();
    form->sizeList->setCurrentIndex(2);
    form->beginGame();

    // A shortage and the missing cover are both reported, in that order.
    QCOMPARE(game.messages.texts(),
             (QStringList{"Need at least 21 pics starting with 'ANIM*' to use this category "
                          "with this size game.",
                          "No card cover pics (BLANK*.gif) found."}));
    QVERIFY(game.windows.programEnded());
    QCOMPARE(game.read("pairlo.cfg"), before);
    QVERIFY(!game.windows.isOpen("BoardWindow"));
}

void TestGameStart::pauseThenBoard() {
    Game game;
    game.writeDefaults();
    SetupWindow* form = game.open();
    form->beginGame();
    QCOMPARE(game.sound.playedNames().last(), QString("start1.wav"));
    QVERIFY(form->isStarting());

    // The window takes no input and cannot be closed while the start sound has its moment.
    QTest::mouseClick(form->playerPlusButton, Qt::LeftButton);
    QCOMPARE(form->playerCountDisplay->text(), QString("1"));
    QVERIFY(!form->close());
    form->beginGame();
    QCOMPARE(game.sound.playedNames().count("start1.wav"), 1);

    game.timers.advance(800);
    QVERIFY(!game.windows.isOpen("BoardWindow"));
    QVERIFY(game.windows.isOpen("SetupWindow"));
    game.timers.advance(1);
    QVERIFY(game.windows.isOpen("BoardWindow"));
    game.settle();
    QCOMPARE(game.windows.openNames(), QStringList{"BoardWindow"});
    QCOMPARE(game.sound.calls.last().path, QString()); // the setup window stopped its sound
}

void TestGameStart::preferencesWritten_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    // A name box left at its default keeps the empty name stored, so that the default follows
    // the player's language.
    QTest::newRow("known keys rewritten in lower case, others kept in place")
        << writeItems({"CATGY=1", "my, note", "Gsize=0", "inter=off", "TIMED=off", "gtime=2:50",
                       "plyrs=2", "plyr1=Ann", "plyr2="})
        << QStringList{"catgy=1",    "my, note", "gsize=0",   "inter=off", "timed=off",
                       "gtime=2:00", "plyrs=2",  "plyr1=Ann", "plyr2="};
    QTest::newRow("no item added for a key the file lacks")
        << writeItems({"plyr1=Ann"}) << QStringList{"plyr1=Ann"};
    QTest::newRow("empty file stays empty") << QByteArray() << QStringList{};
    QTest::newRow("unquoted pair written on two lines")
        << QByteArray("gsize=0,plyrs=1\r\n") << QStringList{"gsize=0", "plyrs=1"};
    QStringList many;
    for (int i = 1; i <= 35; ++i)
        many.append(QStringLiteral("n=%1").arg(i));
    many[32] = QStringLiteral("GSIZE=2");
    QTest::newRow("items past the thirtieth kept as they stand") << writeItems(many) << many;
}

void TestGameStart::preferencesWritten() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    Game game;
    game.writeDefaults();
    game.writeRaw("pairlo.cfg", file);
    SetupWindow* form = game.open();
    form->beginGame();
    QCOMPARE(game.read("pairlo.cfg"), writeItems(expected));
}

// A note of the player's that begins like a seat item neither stops the game nor is rewritten, and
// a file saved on Windows stays in its code page: where nothing changed, Begin Game writes back
// every byte of a file the game wrote.
void TestGameStart::preferencesKeptInTheirOwnForm_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown"); // player 1's name in the window
    QTest::addColumn<QString>("typed"); // player 1's name typed over it; empty: left alone
    QTest::addColumn<QByteArray>("written");
    const QByteArray seats = "\"SEAT2\"\r\n\"plyrs=2\"\r\n\"Seat3 notes here\"\r\n\"seat4\"\r\n";
    QTest::newRow("seat keys alone") << seats << "Player 1" << QString() << seats;
    const QByteArray windows = "\"plyr1=Jos\xE9\"\r\n\"note=caf\xE9\"\r\n";
    QTest::newRow("Windows-1252 unchanged")
        << windows << QString::fromUtf8("José") << QString() << windows;
    QTest::newRow("Windows-1252 with a new name")
        << windows << QString::fromUtf8("José") << QString::fromUtf8("Zoë")
        << QByteArray("\"plyr1=Zo\xEB\"\r\n\"note=caf\xE9\"\r\n");
}

void TestGameStart::preferencesKeptInTheirOwnForm() {
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    Game game;
    game.writeDefaults();
    game.writeRaw(QStringLiteral("pairlo.cfg"), file);
    SetupWindow* form = game.open();
    QVERIFY(form);
    QVERIFY(!game.windows.programEnded());
    QVERIFY(game.messages.entries.isEmpty());
    QCOMPARE(form->nameBoxes[1]->text(), shown);
    if (!typed.isEmpty()) {
        // Inserted as typed (QTest types only ASCII).
        form->nameBoxes[1]->clear();
        form->nameBoxes[1]->insert(typed);
    }
    QTest::mouseClick(form->beginGameButton, Qt::LeftButton);
    game.timers.runUntilIdle();
    QVERIFY(game.windows.isOpen(QStringLiteral("BoardWindow")));
    QCOMPARE(game.read(QStringLiteral("pairlo.cfg")), written);
}

void TestGameStart::unwritablePreferencesStillStart() {
    Game game;
    game.writeDefaults();
    game.writePreferences({"plyrs=1", "plyr1=Old"});
    const QByteArray before = game.read("pairlo.cfg");
    QVERIFY(QFile::setPermissions(game.path("pairlo.cfg"),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    SetupWindow* form = game.open();
    form->nameBoxes[1]->setText("New");
    form->beginGame();
    QCOMPARE(game.messages.entries.size(), 1);
    QVERIFY(game.messages.texts()[0].contains("could not be saved"));
    QCOMPARE(game.messages.entries[0].icon, MessageIcon::Error);
    QCOMPARE(game.read("pairlo.cfg"), before);
    game.timers.runUntilIdle();
    QVERIFY(game.windows.isOpen("BoardWindow"));
    QCOMPARE(game.state.players[0].name, QString("New"));
}

void TestGameStart::timeTextsOnlyForTimedGames() {
    for (bool timed : {false, true}) {
        Game game;
        game.writeDefaults();
        game.writePreferences({timed ? "timed=on" : "timed=off", "gtime=2:30"});
        game.state.timeLimitSeconds = 45;
        game.open()->beginGame();
        const QString expected = timed ? "2:30" : "0:45";
        QCOMPARE(game.state.timedGame, timed);
        QCOMPARE(game.state.timeLimitText(), expected);
    }
}

// Seats 2 to 4 can be the computer's: chosen from the File menu (or a name box's own menu),
// shown plainly on the row, saved in items of their own beside the people's names, and handed on
// to the game; a timed game stays one person's.
void TestGameStart::computerSeats() {
    Game game;
    game.writeDefaults();
    game.writePreferences({"plyrs=3", "plyr2=Bea", "plyr3=Cy", "seat3=perfect", "gsize=0"});
    SetupWindow* form = game.open();
    QCOMPARE(form->nameBoxes[2]->text(), QString("Bea"));
    QVERIFY(!form->nameBoxes[2]->isReadOnly());
    QCOMPARE(form->nameBoxes[3]->text(), QString("Computer (Perfect memory)"));
    QVERIFY(form->nameBoxes[3]->isReadOnly());
    QCOMPARE(form->nameBoxes[3]->accessibleName(),
             QString("Player 3: the computer, Perfect memory"));
    QVERIFY(form->seatChoices[3][3]->isChecked());
    // Only the rows in play can be given to the computer.
    QVERIFY(form->seatMenus[3]->isEnabled());
    QVERIFY(!form->seatMenus[4]->isEnabled());

    // Seat 2 to the computer and back: the person's name comes back.
    form->seatChoices[2][2]->trigger();
    QCOMPARE(form->nameBoxes[2]->text(), QString("Computer 2 (Good)"));
    QCOMPARE(form->nameBoxes[3]->text(), QString("Computer 3 (Perfect memory)"));
    QCOMPARE(form->nameBoxes[2]->accessibleName(), QString("Player 2: the computer, Good"));
    form->seatChoices[2][0]->trigger();
    QCOMPARE(form->nameBoxes[2]->text(), QString("Bea"));
    QCOMPARE(form->nameBoxes[3]->text(), QString("Computer (Perfect memory)"));
    QVERIFY(!form->nameBoxes[2]->isReadOnly());
    form->seatChoices[2][1]->trigger();

    QTest::mouseClick(form->beginGameButton, Qt::LeftButton);
    game.timers.runUntilIdle();
    const GameState& state = game.state;
    QCOMPARE(state.playerCount(), 3);
    QVERIFY(!state.players[0].computer);
    QCOMPARE(state.players[1].name, QString("Computer 2"));
    QVERIFY(state.players[1].computer == ComputerStrength::Forgetful);
    QCOMPARE(state.players[2].name, QString("Computer 3"));
    QVERIFY(state.players[2].computer == ComputerStrength::Perfect);
    // The names stay the people's; the seats are items of their own.
    QCOMPARE(game.read("pairlo.cfg"),
             QByteArray("\"plyrs=3\"\r\n\"plyr2=Bea\"\r\n\"plyr3=Cy\"\r\n\"seat3=perfect\"\r\n"
                        "\"gsize=0\"\r\n\"seat2=forgetful\"\r\n"));

    // The next setup shows the same seats; the timed state takes the choice away.
    form = game.open();
    QCOMPARE(form->nameBoxes[2]->text(), QString("Computer 2 (Beginner)"));
    QTest::mouseClick(form->timedGameButton, Qt::LeftButton);
    QVERIFY(!form->seatsMenu->isEnabled());
    QTest::mouseClick(form->beginGameButton, Qt::LeftButton);
    game.timers.runUntilIdle();
    QCOMPARE(game.state.playerCount(), 1);
    QVERIFY(!game.state.players[0].computer);
}

// On a touch screen a finger held on a name box opens the box's menu with its seat choices, as
// the right mouse button does; a short tap only puts the cursor in the box.
void TestGameStart::longPressOpensSeatMenu() {
    Game game;
    game.writeDefaults();
    game.writePreferences({"plyrs=2", "gsize=0"});
    SetupWindow* form = game.open();
    QLineEdit* box = form->nameBoxes[2];
    const QPoint centre = box->mapTo(form, box->rect().center());
    QPointingDevice* finger = QTest::createTouchDevice();
    // The menu that opens within `ms` of now, closed again; the texts of its items.
    const auto menuWithin = [form](int ms) {
        auto offered = std::make_shared<QStringList>();
        QTimer::singleShot(ms, form, [offered] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    *offered << action->text();
                menu->close();
            }
        });
        return offered;
    };

    std::shared_ptr<QStringList> offered = menuWithin(1000);
    QTest::touchEvent(form->windowHandle(), finger).press(0, centre);
    QTest::qWait(80);
    QTest::touchEvent(form->windowHandle(), finger).release(0, centre);
    QTest::qWait(1200);
    QVERIFY2(offered->isEmpty(), qPrintable(offered->join(u'|')));
    QVERIFY(box->hasFocus());

    offered = menuWithin(900);
    QTest::touchEvent(form->windowHandle(), finger).press(0, centre);
    QTest::qWait(1200);
    QTest::touchEvent(form->windowHandle(), finger).release(0, centre);
    QVERIFY2(offered->contains(QStringLiteral("Player 2 is")), qPrintable(offered->join(u'|')));
}

QTEST_MAIN(TestGameStart)
#include "test_game_start.moc"
