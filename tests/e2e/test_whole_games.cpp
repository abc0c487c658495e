// Whole games played through the real windows, from the setup window to the results and back.
#include "whole_game.h"

#include "items.h"

using namespace pairlo;
using namespace pairlo::testing;

namespace {

const QStringList MissSounds = {"card5.wav", "card6.wav", "card4.wav"};
const QStringList MatchSounds = {"card5.wav", "card6.wav", "match2.wav", "snd1.wav"};

// Returns `times` copies of `name` in a row, or an empty list when `times` is zero or less.
QStringList repeated(const QString& name, int times) {
    QStringList names;
    for (int i = 0; i < times; ++i)
        names.append(name);
    return names;
}

// Positions that hold a card, and every picture on them exactly twice.
bool boardHoldsWholePairs(const WholeGame& game, int* cards) {
    // Counts the visible cards into `*cards` and accepts only if each visible picture occurs
    // exactly twice. It stops with false at the first card with an empty face, leaving `*cards`
    // partly counted. An empty board gives true with zero cards.
    QMap<QString, int> seen;
    *cards = 0;
    // Board positions run from 1 to `cardCount()`, while `cardMisses` is indexed from 0.
    for (int p = 1; p <= game.state.cardCount(); ++p) {
        if (!game.onBoard(p))
            continue;
        ++*cards;
        const QString face = game.board()->cardFace(p);
        if (face.isEmpty())
            return false;
        ++seen[face];
    }
    for (int count : std::as_const(seen))
        if (count != 2)
            return false;
    return true;
}

} // namespace

// QtTest runs each private slot as its own test, and each test builds its own `WholeGame`. The
// `_data` slot supplies the rows for the slot of the same name.
class WholeGamesTest : public QObject {
    Q_OBJECT
private slots:
    void onePlayerGameEndsWithItsRatio();
    void threePlayersAreRankedAndTheTurnCarriesOver();
    void timedGameRunsOut();
    void largeBoardReshufflesEveryTenthAttempt();
    void gameAgainstTheComputer_data();
    void gameAgainstTheComputer();
};

void WholeGamesTest::onePlayerGameEndsWithItsRatio() {
    WholeGame game;
    QVERIFY(game.copied);
    SetupWindow* intro = game.start();
    QVERIFY(intro);
    QCOMPARE(game.windows.openNames(), QStringList{"SetupWindow"});
    WholeGame::typeInto(intro->nameBoxes[1], QStringLiteral("Ada"));

    // The mark is the number of sounds played so far. `soundsSince` returns only what came after
    // it, so each exact comparison covers just one step.
    qsizetype mark = game.soundMark();
    BoardWindow* board = game.beginGame();
    QVERIFY(board);
    QCOMPARE(game.windows.openNames(), QStringList{"BoardWindow"});
    QCOMPARE(game.soundsSince(mark), QStringList{"start1.wav"});
    // Beginning the game has already written the typed name into pairlo.cfg.
    QVERIFY(readItems(decodeText(game.read("pairlo.cfg"))).contains("plyr1=Ada"));

    mark = game.soundMark();
    game.deal();
    // One card4.wav per dealt card means the default board holds 20 cards. chng1.wav follows the
    // last card.
    QCOMPARE(game.soundsSince(mark), repeated("card4.wav", 20) << "chng1.wav");
    QCOMPARE(board->categoryCaption->text(), QStringLiteral("Category:   Random (all categories)"));
    QCOMPARE(board->turnPrompt->text(), QStringLiteral("Go, Ada"));
    QVERIFY(board->clockDisplay->isHidden());

    // One card missed twice with two different partners: 20 cards over 21 misses counted.
    const auto [first, second] = game.findMiss();
    mark = game.soundMark();
    game.attempt(first, second);
    QCOMPARE(game.soundsSince(mark), MissSounds);
    // Passing `first` keeps the same first card, and passing `second` excludes the earlier
    // partner. The first card therefore misses a second time against a different card, so its
    // 0-based entry reaches 2.
    const auto [again, third] = game.findMiss(first, second);
    game.attempt(again, third);
    QCOMPARE(game.state.cardMisses[first - 1], 2);

    // Nine pairs here and the tenth below: only the last pair of the 20-card board adds win1.wav.
    for (int pair = 1; pair <= 9; ++pair) {
        mark = game.soundMark();
        game.matchPair();
        QCOMPARE(game.soundsSince(mark), MatchSounds);
        QCOMPARE(board->matchCount->text(), QString::number(pair));
    }
    mark = game.soundMark();
    game.matchPair();
    QCOMPARE(game.soundsSince(mark), QStringList(MatchSounds) << "win1.wav");
    // Closed windows are deleted only by deferred delete. This runs it so that the registry no
    // longer lists the board.
    WholeGame::flush();
    QCOMPARE(game.windows.openNames(), QStringList{"RatioWindow"});
    auto* results = game.window<RatioWindow>("RatioWindow");
    QCOMPARE(results->playerValue->text(), QStringLiteral("Ada"));
    QCOMPARE(results->scoreValue->text(), QStringLiteral("20"));
    // Worked number: 20 / 21 is 0.952, shown as 95 %.
    QCOMPARE(results->ratioValue->text(), QStringLiteral("95 %"));
    QVERIFY(game.messages.entries.isEmpty());

    WholeGame::click(results->exitButton);
    WholeGame::flush();
    QVERIFY(game.windows.openNames().isEmpty());
}

void WholeGamesTest::threePlayersAreRankedAndTheTurnCarriesOver() {
    WholeGame game;
    QVERIFY(game.copied);
    SetupWindow* intro = game.start();
    QVERIFY(intro);
    // Two clicks take the count from one player to three.
    WholeGame::click(intro->playerPlusButton);
    WholeGame::click(intro->playerPlusButton);
    QCOMPARE(intro->playerCountDisplay->text(), QStringLiteral("3"));
    const QStringList names = {"Ann", "Bob", "Cy"};
    for (int row = 1; row <= 3; ++row)
        WholeGame::typeInto(intro->nameBoxes[row], names[row - 1]);
    WholeGame::chooseEntry(intro->sizeList, 1);
    QCOMPARE(intro->sizeList->currentIndex(), 1);

    BoardWindow* board = game.beginGame();
    QVERIFY(board);
    game.deal();
    QCOMPARE(board->turnPrompt->text(), QStringLiteral("Go, Ann"));

    // Each turn: pairs found, then a miss that passes the turn. Bob finds the last pair.
    struct Turn {
        const char* player;
        int pairs;
        bool miss;
    };
    const Turn turns[] = {
        {"Ann", 4, true}, {"Bob", 2, true}, {"Cy", 6, true}, {"Ann", 0, true}, {"Bob", 3, false}};
    for (const Turn& turn : turns) {
        QCOMPARE(board->turnPrompt->text(), QStringLiteral("Go, ") + turn.player);
        for (int pair = 0; pair < turn.pairs; ++pair)
            game.matchPair();
        if (turn.miss) {
            const qsizetype mark = game.soundMark();
            game.missPair();
            // Unlike the one-player game, a miss here ends with chng1.wav, because the turn passes
            // to the next player.
            QCOMPARE(game.soundsSince(mark), QStringList(MissSounds) << "chng1.wav");
        }
    }
    WholeGame::flush();
    QCOMPARE(game.windows.openNames(), QStringList{"RankingWindow"});
    QCOMPARE(game.sound.playedNames().last(), QStringLiteral("win1.wav"));
    auto* stats = game.window<RankingWindow>("RankingWindow");
    const QStringList ranking = {"Cy", "Bob", "Ann"};
    const QStringList scores = {"6", "5", "4"};
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(stats->placeNames[row]->text(), ranking[row - 1]);
        QCOMPARE(stats->placeScores[row]->text(), scores[row - 1]);
        QVERIFY(!stats->placeNames[row]->isHidden());
    }
    // Rows are numbered from 1; rows past the player count stay hidden.
    QVERIFY(stats->placeNames[4]->isHidden());
    // Player 2 is Bob, whose match ended the game.
    QCOMPARE(game.state.currentPlayer, 2);

    // Play Again: a fresh setup window reads back what the first game saved.
    WholeGame::click(stats->playAgainButton);
    WholeGame::flush();
    QCOMPARE(game.windows.openNames(), QStringList{"SetupWindow"});
    intro = game.intro();
    QCOMPARE(intro->playerCountDisplay->text(), QStringLiteral("3"));
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(intro->nameBoxes[row]->text(), names[row - 1]);
        QVERIFY(!intro->nameBoxes[row]->isHidden());
    }
    QVERIFY(intro->nameBoxes[4]->isHidden());
    QCOMPARE(intro->sizeList->currentIndex(), 1);

    // The game ended in Bob's turn, so the next game of three begins with Cy.
    board = game.beginGame();
    QVERIFY(board);
    game.deal();
    QCOMPARE(game.state.currentPlayer, 3);
    QCOMPARE(board->turnPrompt->text(), QStringLiteral("Go, Cy"));

    // Answers yes to the exit confirmation in advance, so the board closes without waiting for
    // input.
    game.messages.scriptAnswers({true});
    board->exitAction->trigger();
    WholeGame::flush();
    QCOMPARE(game.messages.texts(), QStringList{"Are you sure you want to exit?"});
    QVERIFY(game.windows.openNames().isEmpty());
    // No timer is left armed after the board exits.
    QVERIFY(!game.timers.hasArmedTimers());
}

void WholeGamesTest::timedGameRunsOut() {
    WholeGame game;
    QVERIFY(game.copied);
    SetupWindow* intro = game.start();
    QVERIFY(intro);
    WholeGame::click(intro->timedGameButton);
    for (int step = 0; step < 3; ++step)
        WholeGame::click(intro->timeMinusButton);
    QCOMPARE(intro->timeLimitDisplay->text(), QStringLiteral("0:15"));

    BoardWindow* board = game.beginGame();
    QVERIFY(board);
    game.deal();
    QCOMPARE(board->categoryCaption->text(),
             QStringLiteral("TIMED Category:   Random (all categories)"));
    QCOMPARE(board->turnPrompt->text(), QStringLiteral("HURRY, Player 1"));
    QCOMPARE(board->clockDisplay->text(), QStringLiteral("0:15"));
    // Later waits are computed from this virtual time, so the time used by the two matches is
    // absorbed. For example, `clockStart + 5000 - now` lands exactly 5 s after the deal.
    const qint64 clockStart = game.timers.nowMs();

    game.matchPair();
    game.matchPair();
    qsizetype mark = game.soundMark();
    game.timers.advance(clockStart + 5000 - game.timers.nowMs());
    // 15 s minus 5 s leaves 0:10, and warn1.wav plays at that moment.
    QCOMPARE(board->clockDisplay->text(), QStringLiteral("0:10"));
    QCOMPARE(game.soundsSince(mark), QStringList{"warn1.wav"});

    // A missed pair still face up when the time runs out stays face up.
    game.timers.advance(clockStart + 14'500 - game.timers.nowMs());
    const auto [a, b] = game.findMiss();
    WholeGame::click(board->cards[a]);
    WholeGame::click(board->cards[b]);
    mark = game.soundMark();
    game.timers.advance(500);
    QCOMPARE(board->clockDisplay->text(), QStringLiteral("0:00"));
    QCOMPARE(game.soundsSince(mark), QStringList{"timeout1.wav"});
    for (int p = 1; p <= game.state.cardCount(); ++p)
        QVERIFY(!board->cards[p]->isEnabled());
    // The board stays open until `pause::TimeUp` has passed. One millisecond short of it, the
    // board is still there and card `a` still shows its face.
    game.timers.advance(pause::TimeUp - 1);
    QVERIFY(game.board());
    QCOMPARE(board->cards[a]->pictureName(), board->cardFace(a));
    game.timers.advance(1);
    WholeGame::flush();
    QCOMPARE(game.windows.openNames(), QStringList{"TimedResultsWindow"});
    QCOMPARE(game.sound.playedNames().last(), QStringLiteral("win1.wav"));

    auto* results = game.window<TimedResultsWindow>("TimedResultsWindow");
    QCOMPARE(results->playerValue->text(), QStringLiteral("Player 1"));
    QCOMPARE(results->timeLimitValue->text(), QStringLiteral("0:15"));
    // The score is the two matched pairs; the total is the 10 pairs of the default board.
    QCOMPARE(results->scoreValue->text(), QStringLiteral("2"));
    QCOMPARE(results->totalValue->text(), QStringLiteral("10"));
    QVERIFY(results->ratioValue->isHidden());
    QVERIFY(results->congratulations->isHidden());

    // The next setup opens timed, with the limit of this game.
    WholeGame::click(results->playAgainButton);
    WholeGame::flush();
    intro = game.intro();
    QVERIFY(intro);
    // Play Again reopens the setup in timed mode with the same limit.
    QVERIFY(intro->isTimedStateOn());
    QCOMPARE(intro->timeLimitDisplay->text(), QStringLiteral("0:15"));
    QVERIFY(game.messages.entries.isEmpty());
    QVERIFY(!game.timers.hasArmedTimers());
}

void WholeGamesTest::largeBoardReshufflesEveryTenthAttempt() {
    WholeGame game;
    QVERIFY(game.copied);
    SetupWindow* intro = game.start();
    QVERIFY(intro);
    WholeGame::click(intro->shuffleButton);
    QCOMPARE(intro->shuffleDisplay->text(), QStringLiteral("on"));
    WholeGame::chooseEntry(intro->sizeList, 2);
    QCOMPARE(intro->sizeList->currentIndex(), 2);
    QVERIFY(game.messages.entries.isEmpty()); // 1280 pixels are wide enough

    BoardWindow* board = game.beginGame();
    QVERIFY(board);
    game.deal();
    QCOMPARE(game.state.cardCount(), 42);

    // These nine misses are attempts one to nine, so no reshuffle has happened yet.
    for (int miss = 0; miss < 9; ++miss)
        game.missPair();
    QVERIFY(board->reshuffleNotice->isHidden());
    // A copy of the miss counts from before the tenth attempt, for comparison after the reshuffle.
    const auto misses = game.state.cardMisses;

    // The tenth attempt finds a pair; 900 ms after the pair leaves, the rest is lifted.
    const auto [a, b] = game.findPair();
    // The cards are clicked directly instead of through `attempt()`, because `settle()` would run
    // through the whole reshuffle. The mark is taken after the clicks, so only the sounds of the
    // timed pauses remain.
    WholeGame::click(board->cards[a]);
    WholeGame::click(board->cards[b]);
    const qsizetype mark = game.soundMark();
    game.timers.advance(pause::RemovePair + pause::AfterMatchReshuffle);
    QCOMPARE(game.soundsSince(mark), (QStringList{"snd1.wav", "reshuff1.wav"}));
    QVERIFY(!board->reshuffleNotice->isHidden());
    // During the reshuffle, every position is lifted off the board.
    for (int p = 1; p <= 42; ++p)
        QVERIFY(!game.onBoard(p));

    // Runs the remaining steps until the turn timer stops. This leaves 40 cards, all in whole
    // pairs.
    game.settle();
    QVERIFY(board->reshuffleNotice->isHidden());
    int cards = 0;
    QVERIFY(boardHoldsWholePairs(game, &cards));
    QCOMPARE(cards, 40);
    // The reshuffle keeps every position's miss count. The two positions just matched read back at
    // least 1, so a count of 0 becomes 1.
    for (int p = 1; p <= 42; ++p)
        QCOMPARE(game.state.cardMisses[p - 1],
                 p == a || p == b ? std::max(misses[p - 1], 1) : misses[p - 1]);

    // Twenty more pairs: the tenth reshuffles again, the twentieth is the last and does not.
    for (int pair = 0; pair < 20; ++pair)
        game.matchPair();
    WholeGame::flush();
    // The 20th and 30th attempts are the tenth and twentieth of this series. Only the 20th
    // reshuffles, giving two in all.
    QCOMPARE(game.sound.playedNames().count("reshuff1.wav"), 2);
    QCOMPARE(game.windows.openNames(), QStringList{"RatioWindow"});
    auto* results = game.window<RatioWindow>("RatioWindow");
    QCOMPARE(results->scoreValue->text(), QStringLiteral("42"));
    QVERIFY(results->ratioCaption->isHidden());
    QVERIFY(results->ratioValue->isHidden());
}

// A person against the computer at each strength, from the setup window to the results: the
// person misses once in a while, the computer plays its turns on its own at its pace.
void WholeGamesTest::gameAgainstTheComputer_data() {
    // `strength` indexes the seat's choices and is cast to `ComputerStrength`. `shown` is the name
    // expected on the ranking.
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("shown");
    QTest::newRow("beginner") << 1 << "Computer (Beginner)";
    QTest::newRow("good") << 2 << "Computer (Good)";
    QTest::newRow("perfect memory") << 3 << "Computer (Perfect memory)";
}

void WholeGamesTest::gameAgainstTheComputer() {
    QFETCH(int, strength);
    QFETCH(QString, shown);
    WholeGame game;
    QVERIFY(game.copied);
    SetupWindow* intro = game.start();
    QVERIFY(intro);
    WholeGame::click(intro->playerPlusButton);
    WholeGame::typeInto(intro->nameBoxes[1], QStringLiteral("Ada"));
    // Makes seat 2, the second player added by the plus click, a computer of the given strength.
    intro->seatChoices[2][strength]->trigger();
    BoardWindow* board = game.beginGame();
    QVERIFY(board);
    game.deal();
    QCOMPARE(board->turnPrompt->text(), QStringLiteral("Go, Ada"));

    int computerTurns = 0;
    bool wasComputer = false;
    // The loop ends when the board window closes. `game.board()` is checked before the local
    // `board` is used, and 2000 steps bound a game that never ends.
    for (int step = 0; step < 2000 && game.board(); ++step) {
        // Only a change from a human turn to a computer turn is counted. The 50 ms waits let the
        // computer's timed steps run.
        if (board->isComputerTurn()) {
            computerTurns += wasComputer ? 0 : 1;
            wasComputer = true;
            QCOMPARE(board->turnPrompt->text(), QStringLiteral("Go, Computer"));
            game.timers.advance(50);
            continue;
        }
        wasComputer = false;
        // A human turn with cards disabled, or with a step still pending, is waited out instead of
        // clicked.
        const bool stepPending = board->turnTimer.isEnabled() && board->turnTimer.interval() > 0;
        if (!board->game().cardsEnabled || stepPending) {
            game.timers.advance(50);
            continue;
        }
        // Every fourth step tries a miss, if two different faces remain; otherwise it matches. A
        // `first` of 0 means no miss is possible.
        if (step % 4 == 0 && game.findMiss().first != 0)
            game.missPair();
        else
            game.matchPair();
    }
    WholeGame::flush();
    QCOMPARE(game.windows.openNames(), QStringList{"RankingWindow"});
    QVERIFY(computerTurns > 0);
    auto* results = game.window<RankingWindow>("RankingWindow");
    QStringList names;
    for (int place = 1; place <= 2; ++place)
        names.append(results->placeNames[place]->text());
    QVERIFY(names.contains(QStringLiteral("Ada")));
    // On failure, QVERIFY2 prints the names found, separated by bars.
    QVERIFY2(names.contains(shown), qPrintable(names.join(u'|')));
    // The history keeps who took the seats.
    const QList<FinishedGame> history = readHistory(game.read(QLatin1String(HistoryFileName)));
    QCOMPARE(history.size(), 1);
    QVERIFY(!history[0].players[0].computer);
    QVERIFY(history[0].players[1].computer == ComputerStrength(strength));
    QVERIFY(readItems(decodeText(game.read("pairlo.cfg")))
                .contains(QStringLiteral("seat2=") + strengthKey(ComputerStrength(strength))));
}

// QTEST_MAIN supplies `main`. The moc include is needed because `Q_OBJECT` is declared in this
// .cpp.
QTEST_MAIN(WholeGamesTest)
#include "test_whole_games.moc"
