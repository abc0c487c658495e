// The setup window and an interrupted game: Resume Game follows the file, a damaged file is
// reported and set aside, resuming hands the game on, and Begin Game asks before discarding it.
#include "setup_fixture.h"

#include <QAction>
#include <QPushButton>

#include <sys/stat.h>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// The saved game's file name as a QString, so the tests can join it with ".damaged" and pass it to
// the fixture's path helpers.
const QString SavedName = QString::fromLatin1(SavedGameFileName);

// A timed 20-card game of the folder's pictures: two pairs found, one miss.
SavedGame interruptedGame() {
    // Ten pairs give twenty cards, each picture listed twice in a row, so cards 0 and 1 are
    // anim01.gif, cards 2 and 3 are anim02.gif, and so on; the zero-padded arg turns 7 into
    // "anim07.gif", the picture that the "picture gone" row deletes.
    SavedGame game;
    game.category = QStringLiteral("anim");
    game.pairCount = 10;
    game.cover = QStringLiteral("blank1.gif");
    for (int i = 1; i <= 10; ++i)
        game.faces << QStringLiteral("anim%1.gif").arg(i, 2, 10, QChar(u'0'))
                   << QStringLiteral("anim%1.gif").arg(i, 2, 10, QChar(u'0'));
    game.cardMisses = QList<int>(20, 0);
    // Cards 0 to 3 hold the first two pictures, so clearing their faces stands for the two pairs
    // found, and each of those cards also counts one miss.
    for (int p : {0, 1, 2, 3}) {
        game.faces[p].clear();
        game.cardMisses[p] = 1;
    }
    game.cardMisses[4] = game.cardMisses[6] = 1;
    game.players = {{QStringLiteral("Zoe"), 2, 1}};
    game.timed = true;
    // The limit of 75 seconds equals the 62 left plus the 13 used, and the resume test expects it
    // shown as "1:15".
    game.timeLimitSeconds = 75;
    game.secondsLeft = 62;
    game.secondsUsed = 13;
    game.attemptsSinceShuffle = 3;
    return game;
}

} // namespace

// Each slot is run as a test, and a slot ending in _data supplies the rows for the slot of the
// same name.
class TestInterruptedGame : public QObject {
    Q_OBJECT
private slots:
    void resumeFollowsTheFile_data();
    void resumeFollowsTheFile();
    void resumeHandsTheGameOn();
    void pictureGoneSinceTheWindowOpened();
    void beginGameAsksBeforeDiscarding_data();
    void beginGameAsksBeforeDiscarding();
};

// Each row says what lies at the save file before the window opens, whether Resume Game should
// then be enabled, and the one message expected, with empty meaning none.
void TestInterruptedGame::resumeFollowsTheFile_data() {
    QTest::addColumn<QString>("file"); // what lies at pairlo.sav
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("message");
    QTest::newRow("none") << "" << false << "";
    QTest::newRow("a game") << "game" << true << "";
    QTest::newRow("cut short") << "cut" << false
                               << "The interrupted game could not be read. It has been set aside "
                                  "as pairlo.sav.damaged.";
    QTest::newRow("a picture gone")
        << "picture gone" << false
        << "The interrupted game cannot go on: its picture anim07.gif is no longer in the game "
           "folder. It has been set aside as pairlo.sav.damaged.";
    QTest::newRow("a named pipe") << "pipe" << false
                                  << "The interrupted game could not be read. It has been set "
                                     "aside as pairlo.sav.damaged.";
}

void TestInterruptedGame::resumeFollowsTheFile() {
    QFETCH(QString, file);
    QFETCH(bool, enabled);
    QFETCH(QString, message);
    Game game;
    game.writeDefaults();
    // The bytes are formatted once, so the damaged rows can compare the set-aside file with
    // exactly what was written.
    const QByteArray bytes = formatSavedGame(interruptedGame());
    if (file == u"game" || file == u"picture gone")
        game.writeRaw(SavedName, bytes);
    if (file == u"cut")
        game.writeRaw(SavedName, bytes.chopped(8));
    if (file == u"picture gone")
        QVERIFY(QFile::remove(game.path("anim07.gif")));
    if (file == u"pipe")
        QCOMPARE(::mkfifo(qPrintable(game.path(SavedName)), 0600), 0);
    SetupWindow* form = game.open();
    QVERIFY(form->isVisible() || game.windows.isOpen("SetupWindow"));
    QCOMPARE(form->resumeAction->isEnabled(), enabled);
    QCOMPARE(form->resumeAction->text(), QStringLiteral("&Resume Game"));
    QCOMPARE(game.messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    if (!message.isEmpty()) {
        // Set aside whole, never deleted; the window works as if there had been no file.
        QVERIFY(!QFileInfo::exists(game.path(SavedName)));
        // A pipe has no stored bytes to compare, so only the regular files that were moved aside
        // are checked byte for byte.
        if (file != u"pipe")
            QCOMPARE(game.read(SavedName + ".damaged"), file == u"cut" ? bytes.chopped(8) : bytes);
        QVERIFY(form->beginGameButton->isEnabled());
    }
}

void TestInterruptedGame::resumeHandsTheGameOn() {
    Game game;
    game.writeDefaults();
    // A name of 13 emoji is 13 characters, though UTF-16 takes 26 units for it.
    const QString name = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(13);
    SavedGame saved = interruptedGame();
    saved.players[0].name = name;
    // The save is written through writeSavedGame rather than as raw bytes, and the call must
    // report success before the window opens.
    QVERIFY(writeSavedGame(game.path(SavedName), saved));
    SetupWindow* form = game.open();
    // settle lets the queued work behind the action run before the open windows and the state are
    // checked.
    form->resumeAction->trigger();
    game.settle();
    // Only the board remains open, so the setup window has closed.
    QCOMPARE(game.windows.openNames(), QStringList{"BoardWindow"});
    QVERIFY(game.messages.entries.isEmpty());
    const GameState& state = game.state;
    // The saved game read back must equal the one written, field for field, including the emoji
    // name.
    QCOMPARE(state.resumedGame, saved);
    QCOMPARE(state.playerCount(), 1);
    QCOMPARE(state.players[0].name, name);
    QCOMPARE(state.players[0].matches, 2);
    QCOMPARE(state.currentPlayer, 1);
    QCOMPARE(state.cardCount(), 20);
    // The saved category name "anim" is expected to come back as index 1 in the category list.
    QCOMPARE(state.selectedCategory, 1);
    QVERIFY(state.timedGame);
    QCOMPARE(state.timeLimitText(), QStringLiteral("1:15"));
    QCOMPARE(state.cardMisses, interruptedGame().cardMisses);
    // No start sound and no pause: the board opens as the game was.
    QVERIFY(!game.sound.playedNames().contains("start1.wav"));
}

// The file is sound when the window opens, and the cover picture is deleted only afterwards, so
// the check must also happen when Resume Game is triggered.
void TestInterruptedGame::pictureGoneSinceTheWindowOpened() {
    Game game;
    game.writeDefaults();
    QVERIFY(writeSavedGame(game.path(SavedName), interruptedGame()));
    SetupWindow* form = game.open();
    QVERIFY(form->resumeAction->isEnabled());
    QVERIFY(QFile::remove(game.path("blank1.gif")));
    form->resumeAction->trigger();
    QCOMPARE(game.windows.openNames(), QStringList{"SetupWindow"});
    QCOMPARE(game.messages.entries.size(), 1);
    QVERIFY(game.messages.entries[0].text.contains("blank1.gif"));
    // After the failure the action is disabled, and no resumed game is kept in the state.
    QVERIFY(!form->resumeAction->isEnabled());
    QVERIFY(!game.state.resumedGame);
}

// Each row gives whether a saved game exists, the scripted answers in the order the questions are
// asked, how many questions are expected, and whether the board should open.
void TestInterruptedGame::beginGameAsksBeforeDiscarding_data() {
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("begins");
    QTest::newRow("nothing to discard") << false << QList<bool>{} << 0 << true;
    QTest::newRow("player keeps it") << true << QList<bool>{false} << 1 << false;
    QTest::newRow("player discards it") << true << QList<bool>{true} << 1 << true;
}

void TestInterruptedGame::beginGameAsksBeforeDiscarding() {
    QFETCH(bool, saved);
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    QFETCH(bool, begins);
    Game game;
    game.writeDefaults();
    if (saved)
        QVERIFY(writeSavedGame(game.path(SavedName), interruptedGame()));
    SetupWindow* form = game.open();
    // Answers are scripted before beginGame, so each question box returns them without a person at
    // the keyboard.
    game.messages.scriptAnswers(answers);
    form->beginGame();
    game.timers.runUntilIdle();
    game.settle();
    int asked = 0;
    // Every recorded message must be the discard question, and their count must match the row.
    for (const auto& entry : game.messages.entries) {
        QVERIFY(entry.question);
        QCOMPARE(
            entry.text,
            QStringLiteral("An interrupted game is waiting. Begin a new game and discard it?"));
        ++asked;
    }
    QCOMPARE(asked, questions);
    QCOMPARE(game.windows.isOpen("BoardWindow"), begins);
    // The save file survives only when there was one and the player chose to keep it; discarding
    // removes it.
    QCOMPARE(QFileInfo::exists(game.path(SavedName)), saved && !begins);
    if (!begins)
        QVERIFY(form->resumeAction->isEnabled());
}

// QTEST_MAIN creates an application object, which the windows under test need.
QTEST_MAIN(TestInterruptedGame)
#include "test_interrupted_game.moc"
