// The board window played through card clicks on virtual time.
#include "board_fixture.h"

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void layoutBySize_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("lastCard");
        QTest::addColumn<QPoint>("label2");
        QTest::addColumn<int>("delay");
        QTest::newRow("20 cards in 4 rows of 5")
            << 10 << QSize(635, 448) << QPoint(520, 320) << QPoint(8, 408) << 60;
        QTest::newRow("30 cards in 5 rows of 6")
            << 15 << QSize(770, 548) << QPoint(648, 416) << QPoint(80, 512) << 45;
        QTest::newRow("42 cards in 6 rows of 7")
            << 21 << QSize(900, 640) << QPoint(776, 512) << QPoint(96, 600) << 30;
    }
    // The deal lays every card face down one by one, a card sound each, at the size's pace,
    // and play opens 100 ms after the last card's pause.
    void layoutBySize() {
        QFETCH(int, pairs);
        QFETCH(int, delay);
        Board board(Choice{.pairs = pairs});
        BoardWindow* form = board.open();
        QVERIFY(form);
        QCOMPARE(form->surface->size(), column<QSize>("client"));
        const int cards = 2 * pairs;
        QCOMPARE(form->cards[cards]->pos(), column<QPoint>("lastCard"));
        QCOMPARE(form->cards[cards]->size(), QSize(113, 81));
        QCOMPARE(form->turnPrompt->pos(), column<QPoint>("label2"));
        QCOMPARE(form->matchCount->y(), form->turnPrompt->y());
        for (int p = 1; p <= MaxCards; ++p)
            QVERIFY(!form->cards[p]->hasPicture());

        board.timers.advance(pause::DealStart);
        QList<int> order;
        for (int step = 0; step < cards; ++step) {
            for (int p = 1; p <= cards; ++p)
                if (form->cards[p]->hasPicture() && !order.contains(p))
                    order.append(p);
            QCOMPARE(order.size(), step + 1);
            board.timers.advance(delay);
        }
        bool known = false;
        for (int k = 1; k <= DealOrderCount; ++k)
            known = known || order == dealOrder(cards, k);
        QVERIFY(known);
        QCOMPARE(board.sound.playedNames(), QStringList(cards, "card4.wav"));
        for (int p = cards + 1; p <= MaxCards; ++p)
            QVERIFY(!form->cards[p]->hasPicture() && !form->cards[p]->isEnabled());

        // Nothing opens before the start of play; clicks meanwhile do nothing.
        QVERIFY(form->categoryCaption->text().isEmpty());
        board.click(1);
        QCOMPARE(form->game().firstCard, 0);
        board.timers.advance(pause::StartPlay);
        QCOMPARE(form->categoryCaption->text(), QStringLiteral("Category:  Pictures"));
        QCOMPARE(form->matchesCaption->text(), QStringLiteral("Matches:"));
        QCOMPARE(form->turnPrompt->text(), QStringLiteral("Go, Player1"));
        QCOMPARE(form->matchCount->text(), QStringLiteral("0"));
        QVERIFY(form->clockDisplay->isHidden());
        QVERIFY(!form->clockTimer.isEnabled());
        QVERIFY(board.cardsEnabled());
        QCOMPARE(board.sound.playedNames().last(), QStringLiteral("chng1.wav"));
        for (int p = 1; p <= cards; ++p)
            QVERIFY(!form->cardFace(p).isEmpty());
    }

    void loadResetsMissesAndDealsPairs() {
        Board board(Choice{.pairs = 15});
        BoardWindow* form = board.open();
        QHash<QString, int> count;
        for (int p = 1; p <= 30; ++p) {
            QCOMPARE(board.state.cardMisses[p - 1], 0);
            ++count[form->cardFace(p)];
        }
        QCOMPARE(count.size(), 15);
        for (int n : count)
            QCOMPARE(n, 2);
        QCOMPARE(form->game().coverFileName, QStringLiteral("blank1.gif"));
    }

    // Sounds, pauses and counts of one attempt, from the second click on.
    void attempt_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("match");
        QTest::addColumn<int>("faceDownAt"); // 0: never turned back
        QTest::addColumn<int>("goneAt");     // 0: stays on the board
        QTest::addColumn<int>("freeAt");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("miss, one player") << 1 << false << 800 << 0 << 851 << "Go, Player1"
                                          << QStringList{"card5.wav", "card6.wav", "card4.wav"};
        QTest::newRow("miss, two players: turn passes at 1000 ms")
            << 2 << false << 800 << 0 << 1600 << "Go, Player2"
            << QStringList{"card5.wav", "card6.wav", "card4.wav", "chng1.wav"};
        QTest::newRow("match keeps the turn")
            << 2 << true << 0 << 400 << 701 << "Go, Player1"
            << QStringList{"card5.wav", "card6.wav", "match2.wav", "snd1.wav"};
    }
    void attempt() {
        QFETCH(int, players);
        QFETCH(bool, match);
        QFETCH(int, faceDownAt);
        QFETCH(int, goneAt);
        QFETCH(int, freeAt);
        Board board(Choice{.players = players});
        BoardWindow* form = board.start();
        const auto [a, b] = match ? board.pair() : board.miss();
        const qsizetype before = board.sound.playedNames().size();

        board.click(a);
        QCOMPARE(form->cards[a]->pictureName(), form->cardFace(a));
        board.click(a); // the first card again: nothing
        QCOMPARE(form->game().attemptsSinceShuffle, 0);
        QCOMPARE(board.soundsSince(before).size(), 1);
        board.click(b);
        QCOMPARE(form->game().attemptsSinceShuffle, 1);
        QCOMPARE(board.faceUpCount(), 2);
        QVERIFY(!form->cards[a]->isEnabled());
        QCOMPARE(form->matchCount->text(),
                 QStringLiteral("0")); // the count shows when the pair goes

        const int step = 1;
        for (int t = step; t <= freeAt; t += step) {
            board.timers.advance(step);
            if (t == faceDownAt - 1 || t == goneAt - 1)
                QCOMPARE(board.faceUpCount(), 2);
            if (faceDownAt && t == faceDownAt)
                QCOMPARE(board.faceUpCount(), 0);
            if (goneAt && t == goneAt) {
                QVERIFY(form->cards[a]->isHidden() && form->cards[b]->isHidden());
                QCOMPARE(form->matchCount->text(), QStringLiteral("1"));
            }
            if (players == 2 && !match && t == 999)
                QCOMPARE(form->turnPrompt->text(), QStringLiteral("Go, Player1"));
            QCOMPARE(board.cardsEnabled(), t == freeAt);
        }
        QCOMPARE(form->turnPrompt->text(), column<QString>("prompt"));
        QCOMPARE(board.soundsSince(before), column<QStringList>("sounds"));
        QVERIFY(!form->turnTimer.isEnabled());
        QCOMPARE(form->game().firstCard, 0);
        QCOMPARE(form->game().secondCard, 0);
        QCOMPARE(board.state.cardMisses[a - 1], 1);
        QCOMPARE(board.state.cardMisses[b - 1], 1);
        QCOMPARE(board.state.players[0].matches, match ? 1 : 0);
    }

    // The last pair shows the results window of the game and closes the board, leaving the
    // results window's sound alone.
    void endOfGame_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("results");
        QTest::newRow("one player") << 1 << false << "RatioWindow";
        QTest::newRow("two players") << 2 << false << "RankingWindow";
        QTest::newRow("four players") << 4 << false << "RankingWindow";
        QTest::newRow("timed") << 1 << true << "TimedResultsWindow";
    }
    void endOfGame() {
        QFETCH(int, players);
        QFETCH(bool, timed);
        QFETCH(QString, results);
        Board board(Choice{.players = players, .timed = timed});
        BoardWindow* form = board.start();
        for (int i = 1; i < 10; ++i)
            board.findPair();
        const auto [a, b] = board.pair();
        board.click(a);
        board.click(b);
        // A timed game's clock stops on this click and keeps the time left.
        const QString left = form->clockDisplay->text();
        QCOMPARE(form->clockTimer.isEnabled(), false);
        board.timers.advance(999);
        QCOMPARE(form->clockDisplay->text(), left);
        QVERIFY(board.windows.isOpen("BoardWindow"));
        QVERIFY(!board.windows.isOpen(results));
        board.timers.advance(1);
        QVERIFY(board.windows.isOpen(results));
        QVERIFY(!board.windows.isOpen("BoardWindow"));
        QCOMPARE(board.windows.openNames().size(), 1);
        for (const auto& call : board.sound.calls)
            QVERIFY2(!call.path.isEmpty(), "the board stopped the sound");
        int found = 0;
        for (const Player& player : board.state.players)
            found += player.matches;
        QCOMPARE(found, 10);
        if (players == 1) {
            for (int p = 1; p <= 20; ++p)
                QCOMPARE(board.state.cardMisses[p - 1], 1);
        }
    }

    // The board saves the game each time the cards come back; a board opened on the saved game
    // shows the same faces where the cards were, without a deal, and plays to the end, which
    // removes the saved game, files the game in the history and tells a record.
    void savedGameResumesOnTheBoard() {
        Board board(Choice{.players = 2});
        BoardWindow* form = board.start();
        board.missPair();
        board.findPair();
        form->waitForFiles();
        const QString savedPath = board.platform.path("pairlo.sav");
        QByteArray bytes;
        QVERIFY(readFileBytes(savedPath, bytes));
        const SavedGameReading reading = readSavedGame(bytes, [](const QString&) { return true; });
        QVERIFY(reading.game);
        QCOMPARE(reading.game->attempts(), 2);
        QStringList faces;
        for (int p = 1; p <= 20; ++p)
            faces.append(form->cards[p]->isHidden() ? QString() : form->cardFace(p));
        QCOMPARE(reading.game->faces, faces);
        const QString prompt = form->turnPrompt->text();
        board.windows.close("BoardWindow");

        board.state.resumedGame = reading.game;
        const qsizetype sounds = board.sound.calls.size();
        form = board.open();
        QVERIFY(board.cardsEnabled());
        QCOMPARE(board.visibleCards(), 18);
        for (int p = 1; p <= 20; ++p) {
            QCOMPARE(form->cards[p]->isHidden(), faces[p - 1].isEmpty());
            if (!faces[p - 1].isEmpty()) {
                QCOMPARE(form->cardFace(p), faces[p - 1]);
                QCOMPARE(form->cards[p]->pictureName(), form->game().coverFileName);
            }
        }
        QCOMPARE(form->turnPrompt->text(), prompt);
        QVERIFY(!board.soundsSince(sounds).contains("card4.wav"));

        for (int i = 0; i < 9 && board.windows.isOpen("BoardWindow"); ++i)
            board.findPair();
        board.timers.advance(3000);
        QVERIFY(board.windows.isOpen("RankingWindow"));
        QVERIFY(!QFileInfo::exists(savedPath));
        QVERIFY(readFileBytes(board.platform.path("pairlo.hst"), bytes));
        const QList<FinishedGame> history = readHistory(bytes);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history[0].attempts, 11);
        QCOMPARE(history[0].players[0].misses + history[0].players[1].misses, 1);
        QVERIFY(!board.state.newRecord); // the first game of its kind beats nothing

        // A second game without a miss beats it.
        board.windows.close("RankingWindow");
        for (Player& player : board.state.players)
            player = {player.name, 0, 0};
        board.start();
        for (int i = 0; i < 10 && board.windows.isOpen("BoardWindow"); ++i)
            board.findPair();
        board.timers.advance(3000);
        QVERIFY(board.state.newRecord);
    }

    // A time-out replaces the pending step: the missed pair stays face up and the timed results
    // follow 1600 ms later.
    void timeOut() {
        Board board(Choice{.timed = true, .clock = QStringLiteral("0:15")});
        BoardWindow* form = board.start();
        board.timers.advance(14'500);
        QCOMPARE(form->clockDisplay->text(), QStringLiteral("0:01"));
        const auto [a, b] = board.miss();
        board.click(a);
        board.click(b);
        board.timers.advance(500);
        QCOMPARE(form->clockDisplay->text(), QStringLiteral("0:00"));
        QCOMPARE(board.sound.playedNames().last(), QStringLiteral("timeout1.wav"));
        QCOMPARE(board.sound.playedNames().count("warn1.wav"), 1);
        QCOMPARE(form->game().turnStep, TurnStep::TimeUp);
        board.timers.advance(1599);
        QCOMPARE(board.faceUpCount(), 2);
        for (int p = 1; p <= 20; ++p)
            QVERIFY(!form->cards[p]->isEnabled());
        QVERIFY(!board.windows.isOpen("TimedResultsWindow"));
        board.timers.advance(1);
        QVERIFY(board.windows.isOpen("TimedResultsWindow"));
        QVERIFY(!board.windows.isOpen("BoardWindow"));
    }

    // A pause in the middle of a miss's pending step holds the clock and the step; going on,
    // both run the rest they had, and meanwhile the cards are covered and take no clicks.
    void pauseHoldsClockAndPendingStep() {
        Board board(Choice{.timed = true});
        BoardWindow* form = board.start();
        board.timers.advance(2300);
        const auto [a, b] = board.miss();
        board.click(a);
        board.click(b);
        board.timers.advance(500);
        QCOMPARE(form->clockDisplay->text(), QStringLiteral("0:58"));
        form->pauseAction->trigger();
        QVERIFY(form->isPaused());
        QVERIFY(form->pausePanel->isVisible());
        QCOMPARE(form->pausePanel->text(), QStringLiteral("Paused - press P to go on"));
        // Over the cards only: the caption, the prompt and the counts stay in view.
        for (int p = 1; p <= 20; ++p)
            QVERIFY(form->pausePanel->geometry().contains(form->cards[p]->geometry()));
        for (QWidget* label :
             {static_cast<QWidget*>(form->categoryCaption), static_cast<QWidget*>(form->turnPrompt),
              static_cast<QWidget*>(form->clockDisplay)})
            QVERIFY(!form->pausePanel->geometry().intersects(label->geometry()));
        board.timers.advance(10'000);
        QCOMPARE(form->clockDisplay->text(), QStringLiteral("0:58"));
        QCOMPARE(board.faceUpCount(), 2);
        QCOMPARE(form->pauseAction->shortcut(), QKeySequence(Qt::Key_P));
        form->pauseAction->trigger();
        QVERIFY(!form->pausePanel->isVisible());
        // 300 ms of the 800 ms the miss stays face up were left, and 200 ms of the clock's second.
        board.timers.advance(199);
        QCOMPARE(form->clockDisplay->text(), QStringLiteral("0:58"));
        board.timers.advance(1);
        QCOMPARE(form->clockDisplay->text(), QStringLiteral("0:57"));
        board.timers.advance(99);
        QCOMPARE(board.faceUpCount(), 2);
        board.timers.advance(1);
        QCOMPARE(board.faceUpCount(), 0);
    }

    void pausedBoardTakesNoClicks() {
        Board board(Choice{});
        BoardWindow* form = board.start();
        form->pauseOrResume();
        const auto [a, b] = board.pair();
        form->turnCard(a);
        form->turnCard(b);
        board.timers.advance(2000);
        QCOMPARE(board.faceUpCount(), 0);
        QCOMPARE(board.visibleCards(), 20);
        form->pauseOrResume();
        board.findPair();
        QCOMPARE(board.visibleCards(), 18);
    }

    // The computer turns its cards at a person's pace: a pause of 0.6 to 1.2 s before each card,
    // with the same sounds and steps as a person's attempt, and the prompt naming it. The board
    // takes no clicks meanwhile.
    void computerPlaysAtAPersonsPace() {
        Board board(Choice{.players = 2, .computers = {int(ComputerStrength::Good)}});
        BoardWindow* form = board.start();
        QCOMPARE(form->turnPrompt->text(), QStringLiteral("Go, Player1"));
        QVERIFY(!form->isComputerTurn());
        board.missAndSettle();
        QCOMPARE(form->turnPrompt->text(), QStringLiteral("Go, Computer 2"));
        QVERIFY(form->isComputerTurn());
        QVERIFY(board.cardsEnabled());
        const qsizetype start = board.sound.calls.size();
        board.click(board.pair().first);
        QCOMPARE(board.sound.calls.size(), start);
        QCOMPARE(form->game().firstCard, 0);

        // Each card's pause counts from the moment the cards were free, or from its first card.
        QList<qint64> pauses;
        QStringList sounds;
        qint64 since = board.timers.nowMs();
        bool wasReady = true;
        for (int t = 0; t < 60'000; ++t) {
            board.timers.advance(1);
            for (const QString& name : board.soundsSince(start + sounds.size())) {
                sounds.append(name);
                if (name == u"card5.wav" || name == u"card6.wav") {
                    pauses.append(board.timers.nowMs() - since);
                    since = board.timers.nowMs();
                }
            }
            const bool ready = form->game().cardsEnabled &&
                               !(form->turnTimer.isEnabled() && form->turnTimer.interval() > 0);
            if (ready && !wasReady)
                since = board.timers.nowMs();
            wasReady = ready;
            if (ready && !form->isComputerTurn())
                break;
        }
        QCOMPARE(form->turnPrompt->text(), QStringLiteral("Go, Player1"));
        QVERIFY(pauses.size() >= 2);
        QCOMPARE(pauses.size() % 2, 0);
        for (qint64 waited : pauses)
            QVERIFY2(waited >= pause::ComputerCardMin && waited <= pause::ComputerCardMax,
                     qPrintable(QString::number(waited)));
        // Its attempts sound as a person's: the cards, then a match or the turn passing back.
        QCOMPARE(sounds.first(), QStringLiteral("card5.wav"));
        QCOMPARE(sounds.last(), QStringLiteral("chng1.wav"));
        QVERIFY(sounds.contains(QStringLiteral("card4.wav")));
    }

    // Pause (P), the Exit question and Help hold the computer's turn where it stands; it goes on
    // with the rest of its pause.
    void pauseInTheComputersTurn() {
        Board board(Choice{.players = 2, .computers = {int(ComputerStrength::Perfect)}});
        BoardWindow* form = board.start();
        board.missAndSettle();
        QVERIFY(form->isComputerTurn());
        QCOMPARE(board.untilFacesChange(), form->computerPause.interval());
        QCOMPARE(board.faceUpCount(), 1);
        board.timers.advance(300);
        const int left = form->computerPause.remainingMs();
        form->pauseAction->trigger();
        board.timers.advance(20'000);
        QCOMPARE(board.faceUpCount(), 1);
        board.messages.scriptAnswers({false});
        board.messages.whileOpen = [&] { board.timers.advance(5000); };
        form->quit();
        board.messages.whileOpen = nullptr;
        QCOMPARE(board.faceUpCount(), 1);
        form->pauseAction->trigger();
        QCOMPARE(board.untilFacesChange(), left);
        QCOMPARE(board.faceUpCount(), 2);
    }

    // After every attempt the saved game keeps what the computer remembers; a resumed game's
    // computer goes on with that memory, and plays on to the end.
    void resumedComputerRemembers() {
        Board board(Choice{.players = 2, .computers = {int(ComputerStrength::Perfect)}});
        BoardWindow* form = board.start();
        board.missAndSettle();
        // Saved as the computer's turn begins, with the person's two cards in its memory; the
        // board closes in the middle of its pause.
        QVERIFY(form->isComputerTurn());
        board.timers.advance(300);
        form->waitForFiles();
        QByteArray bytes;
        QVERIFY(readFileBytes(board.platform.path("pairlo.sav"), bytes));
        const SavedGameReading reading = readSavedGame(bytes, [](const QString&) { return true; });
        QVERIFY(reading.game);
        QCOMPARE(reading.game->currentPlayer, 2);
        QVERIFY(reading.game->players[1].computer == ComputerStrength::Perfect);
        const QStringList memory = reading.game->memories.value(1);
        QCOMPARE(memory, form->computerSeats()->memories().value(1));
        int seen = 0;
        for (int p = 1; p <= 20; ++p)
            seen += form->computerSeats()->seat(2)->remembered(p).isEmpty() ? 0 : 1;
        QCOMPARE(seen, 2);
        QCOMPARE(board.faceUpCount(), 0);
        board.windows.close("BoardWindow");

        board.state.resumedGame = reading.game;
        form = board.open();
        QCOMPARE(form->computerSeats()->memories().value(1), memory);
        // It goes on with its turn at its pace, remembering what it had seen.
        QVERIFY(form->isComputerTurn());
        const int waited = board.untilFacesChange();
        QVERIFY2(waited >= pause::ComputerCardMin && waited <= pause::ComputerCardMax,
                 qPrintable(QString::number(waited)));
        // The game plays out: the person finds a pair when it is their turn, and misses first.
        for (int guard = 0; guard < 400 && board.windows.isOpen("BoardWindow"); ++guard) {
            if (form->isComputerTurn() || !board.cardsEnabled()) {
                board.timers.advance(100);
                continue;
            }
            if (guard % 3 == 0 && board.miss().first != 0)
                board.missAndSettle();
            else
                board.findPair();
        }
        board.timers.advance(3000);
        QVERIFY(board.windows.isOpen("RankingWindow"));
        QCOMPARE(board.state.players[0].matches + board.state.players[1].matches, 10);
        QVERIFY(board.state.players[1].computer == ComputerStrength::Perfect);
    }

    // Every tenth attempt is followed by a reshuffle, a miss or a match, except the last pair.
    void reshuffle_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("tenthMatches");
        QTest::addColumn<int>("liftAt");
        QTest::addColumn<int>("layAt");
        QTest::addColumn<int>("freeAt");
        QTest::addColumn<bool>("turnPasses");
        QTest::newRow("miss, one player") << 1 << false << 850 << 1650 << 1651 << false;
        QTest::newRow("miss, two players: turn passes")
            << 2 << false << 1000 << 2300 << 2900 << true;
        QTest::newRow("match keeps the turn") << 2 << true << 1300 << 2100 << 2101 << false;
    }
    void reshuffle() {
        QFETCH(int, players);
        QFETCH(bool, tenthMatches);
        QFETCH(int, liftAt);
        QFETCH(int, layAt);
        QFETCH(int, freeAt);
        Board board(Choice{.players = players, .shuffle = true});
        BoardWindow* form = board.start();
        board.findPair();
        board.findPair();
        for (int i = 3; i <= 9; ++i)
            board.missPair();
        QVERIFY(form->reshuffleNotice->isHidden());
        const auto misses = board.state.cardMisses;
        QHash<QString, int> onBoard;
        for (int p = 1; p <= 20; ++p)
            if (!form->cards[p]->isHidden())
                ++onBoard[form->cardFace(p)];

        const auto [a, b] = tenthMatches ? board.pair() : board.miss();
        if (tenthMatches)
            onBoard.remove(form->cardFace(a));
        const int visible = board.visibleCards() - (tenthMatches ? 2 : 0);
        const int player = board.state.currentPlayer;
        const QString prompt = QStringLiteral("Go, Player%1")
                                   .arg(column<bool>("turnPasses") ? player % players + 1 : player);
        board.click(a);
        board.click(b);
        board.timers.advance(liftAt - 1);
        QVERIFY(form->reshuffleNotice->isHidden());
        board.timers.advance(1);
        QVERIFY(form->reshuffleNotice->isVisible());
        QCOMPARE(board.visibleCards(), 0);
        QCOMPARE(board.sound.playedNames().last(), QStringLiteral("reshuff1.wav"));
        board.timers.advance(layAt - liftAt - 1);
        QVERIFY(form->reshuffleNotice->isVisible());
        board.timers.advance(1);
        QVERIFY(form->reshuffleNotice->isHidden());
        QCOMPARE(form->turnPrompt->text(), prompt);
        board.timers.advance(freeAt - layAt - 1);
        QVERIFY(form->turnTimer.isEnabled());
        board.timers.advance(1);
        QVERIFY(!form->turnTimer.isEnabled());
        QVERIFY(board.cardsEnabled());

        QCOMPARE(board.visibleCards(), visible);
        QHash<QString, int> after;
        for (int p = 1; p <= 20; ++p) {
            QCOMPARE(form->cardFace(p).isEmpty(), form->cards[p]->isHidden());
            if (!form->cards[p]->isHidden()) {
                ++after[form->cardFace(p)];
                QCOMPARE(form->cards[p]->pictureName(), form->game().coverFileName);
            }
        }
        QCOMPARE(after, onBoard);
        QCOMPARE(form->game().attemptsSinceShuffle, 0);
        if (!tenthMatches)
            QCOMPARE(board.state.cardMisses[a - 1], misses[a - 1] + 1);
        for (int p = 1; p <= 20; ++p)
            if (p != a && p != b)
                QCOMPARE(board.state.cardMisses[p - 1], misses[p - 1]);
    }

    void exitAsks_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps playing") << false;
        QTest::newRow("Yes stops the sound and closes") << true;
    }
    void exitAsks() {
        QFETCH(bool, yes);
        Board board(Choice{});
        BoardWindow* form = board.start();
        board.messages.scriptAnswers({yes});
        form->exitAction->trigger();
        QCOMPARE(board.messages.entries.size(), 1);
        const auto& question = board.messages.entries.first();
        QCOMPARE(question.text, QStringLiteral("Are you sure you want to exit?"));
        QCOMPARE(question.title, QStringLiteral("Pairlo"));
        QVERIFY(question.question);
        QCOMPARE(question.icon, MessageIcon::None);
        QCOMPARE(board.windows.isOpen("BoardWindow"), !yes);
        QCOMPARE(!board.sound.calls.isEmpty() && board.sound.calls.last().path.isEmpty(), yes);
    }

    // A question over the board holds the deal, the turn steps and the clock where they stand;
    // after "No" they go on with the time they had left.
    void questionHoldsTheGame() {
        Board board(Choice{.timed = true, .clock = QStringLiteral("0:15")});
        BoardWindow* form = board.open();
        board.timers.advance(pause::DealStart + 5 * 60 + 30);
        const QPixmap dealt = form->surface->grab();
        const qsizetype dealSounds = board.sound.playedNames().size();
        board.messages.whileOpen = [&] { board.timers.advance(20'000); };
        form->exitAction->trigger();
        QCOMPARE(board.sound.playedNames().size(), dealSounds);
        QCOMPARE(form->surface->grab().toImage(), dealt.toImage());
        // The rest of the card's pause, then the deal goes on at its pace.
        board.timers.advance(29);
        QCOMPARE(board.sound.playedNames().size(), dealSounds);
        board.timers.advance(1);
        QCOMPARE(board.sound.playedNames().size(), dealSounds + 1);

        board.timers.advance(15 * 60 + pause::StartPlay + 9'000);
        QCOMPARE(form->clockDisplay->text(), QStringLiteral("0:06"));
        const auto [a, b] = board.miss();
        board.click(a);
        board.click(b);
        board.timers.advance(500);
        form->howToPlayAction->trigger(); // no box: the editor opens
        board.launcher.succeed = false;
        form->howToPlayAction->trigger(); // the error box holds the game as the question does
        QCOMPARE(board.messages.entries.last().title, QStringLiteral("Pairlo Error!"));
        QCOMPARE(form->clockDisplay->text(), QStringLiteral("0:06"));
        QCOMPARE(board.faceUpCount(), 2);
        board.timers.advance(299);
        QCOMPARE(board.faceUpCount(), 2);
        board.timers.advance(1);
        QCOMPARE(board.faceUpCount(), 0);
        board.timers.advance(200);
        QCOMPARE(form->clockDisplay->text(), QStringLiteral("0:05"));
        board.messages.whileOpen = nullptr;
        board.timers.advance(5'000 + pause::TimeUp);
        QVERIFY(board.windows.isOpen("TimedResultsWindow"));
    }

    // The question and the error with real message boxes and a real event loop: a game whose
    // time would run out while the question is open holds, and the board is never destroyed
    // under its box.
    void realBoxHoldsTheGame_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No: the game goes on and times out later") << false;
        QTest::newRow("Yes: the board closes as Exit does") << true;
    }
    void realBoxHoldsTheGame() {
        QFETCH(bool, yes);
        Board board(Choice{.timed = true, .clock = QStringLiteral("0:01"), .real = true});
        BoardWindow* form = board.open();
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->clockDisplay->isVisible(), 5000);
        QString shown;
        bool boardOpenUnderBox = false;
        QTimer::singleShot(0, form, [&] {
            // Well past the time-out and its 1600 ms pause, then answered.
            QTimer::singleShot(3500, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                shown = form->clockDisplay->text();
                boardOpenUnderBox = board.windows.isOpen("BoardWindow");
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            form->exitAction->trigger();
        });
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10'000);
        QCOMPARE(shown, QStringLiteral("0:01"));
        QVERIFY(boardOpenUnderBox);
        QVERIFY(!board.windows.isOpen("TimedResultsWindow"));
        if (yes) {
            QTRY_VERIFY(board.form.isNull());
            QTest::qWait(2'000);
            QVERIFY(!board.windows.isOpen("TimedResultsWindow"));
            return;
        }
        QCOMPARE(form->clockDisplay->text(), QStringLiteral("0:01"));
        QTRY_VERIFY_WITH_TIMEOUT(board.windows.isOpen("TimedResultsWindow"), 5'000);
        QTRY_VERIFY(board.form.isNull());
    }

    // A paused board (by P, or by itself when a timed game is minimised) stops as a running one
    // does: Exit asks and Yes closes it, No leaves it paused, and the window's close event
    // closes it at once. Real message boxes with their event loop, real timers.
    void pausedBoardCloses_data() {
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<QString>("how");
        for (bool minimise : {false, true})
            for (const char* how : {"Exit, Yes", "Exit, No", "close box"})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(minimise ? "minimised" : "P", how)))
                    << minimise << QString::fromLatin1(how);
    }
    void pausedBoardCloses() {
        QFETCH(bool, minimise);
        QFETCH(QString, how);
        Board board(Choice{.timed = true, .real = true});
        BoardWindow* form = board.open();
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->clockDisplay->isVisible(), 5000);
        if (minimise)
            form->showMinimized();
        else
            form->pauseAction->trigger();
        QTRY_VERIFY(form->isPaused());
        const qsizetype soundCalls = board.sound.calls.size();

        if (how == u"close box") {
            // What the window system sends when the player clicks the close box.
            QCloseEvent close;
            QCoreApplication::sendEvent(form->windowHandle(), &close);
        } else {
            const bool yes = how == u"Exit, Yes";
            QString question;
            QTimer answer;
            answer.setInterval(50);
            connect(&answer, &QTimer::timeout, this, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                answer.stop();
                question = box->text();
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            answer.start();
            form->exitAction->trigger();
            QCOMPARE(question, QStringLiteral("Are you sure you want to exit?"));
            if (!yes) {
                QVERIFY(board.windows.isOpen("BoardWindow"));
                QVERIFY(form->isPaused());
                QCOMPARE(board.sound.calls.size(), soundCalls);
                return;
            }
        }
        QVERIFY(!board.windows.isOpen("BoardWindow"));
        QVERIFY(board.sound.calls.size() > soundCalls);
        QCOMPARE(board.sound.calls.last().path, QString()); // the sound stopped
        QTRY_VERIFY(board.form.isNull());
    }

    // A window that must close while its box is open closes once the box is answered.
    void closeWaitsForTheBox() {
        Board board(Choice{});
        BoardWindow* form = board.start();
        bool closedUnderBox = true;
        board.messages.whileOpen = [&] {
            form->close();
            closedUnderBox = !board.windows.isOpen("BoardWindow");
        };
        form->exitAction->trigger();
        QVERIFY(!closedUnderBox);
        QVERIFY(!board.windows.isOpen("BoardWindow"));
    }

    void helpMenu() {
        Board board(Choice{});
        QFile instructions(board.platform.path("pairlo.txt"));
        QVERIFY(instructions.open(QIODevice::WriteOnly));
        instructions.close();
        BoardWindow* form = board.start();
        QCOMPARE(form->howToPlayAction->shortcut(), QKeySequence(Qt::Key_F1));
        form->howToPlayAction->trigger();
        QCOMPARE(board.launcher.opened, QStringList{board.platform.path("pairlo.txt")});
        form->aboutAction->trigger();
        QVERIFY(board.windows.isOpen("AboutWindow"));
        QVERIFY(board.windows.isOpen("BoardWindow"));
    }

    // Closing in the middle of the deal stops it: nothing more plays or changes.
    void closeDuringDeal() {
        Board board(Choice{.pairs = 21});
        BoardWindow* form = board.open();
        board.timers.advance(pause::DealStart + 10 * 30);
        form->close();
        QVERIFY(!board.windows.isOpen("BoardWindow"));
        const qsizetype played = board.sound.playedNames().size();
        QCOMPARE(board.sound.calls.last().path, QString()); // the close stopped the sound
        board.timers.advance(10'000);
        QCOMPARE(board.sound.playedNames().size(), played);
        QVERIFY(!board.timers.hasArmedTimers());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(board.form.isNull());
        board.timers.advance(10'000);
    }

    // A picture that cannot be decoded is drawn as a plain named card and play goes on.
    void undecodablePictureStillPlays() {
        Board board(Choice{.pairs = 10}, 10, true);
        BoardWindow* form = board.start();
        int broken = 1;
        while (form->cardFace(broken) != QStringLiteral("pic01.gif"))
            ++broken;
        int partner = broken + 1;
        while (form->cardFace(partner) != QStringLiteral("pic01.gif"))
            ++partner;
        board.click(broken);
        QCOMPARE(form->cards[broken]->pictureName(), QStringLiteral("pic01.gif"));
        QVERIFY(!form->cards[broken]->grab().isNull());
        board.click(partner);
        board.settle();
        QCOMPARE(board.state.players[0].matches, 1);
        for (int i = 2; i <= 10; ++i)
            board.findPair();
        QVERIFY(board.windows.isOpen("RatioWindow"));
    }

    // With fewer different pictures than pairs the board cannot deal: it says so and closes.
    void tooFewPicturesCloses() {
        Board board(Choice{.pairs = 15}, 12);
        QVERIFY(!board.open());
        QCOMPARE(board.messages.entries.size(), 1);
        QCOMPARE(board.messages.entries.first().title, QStringLiteral("Pairlo Error!"));
        QVERIFY(!board.windows.isOpen("BoardWindow"));
        board.timers.advance(10'000);
        QVERIFY(board.sound.playedNames().isEmpty());
    }
};

QTEST_MAIN(TestBoard)
#include "test_board.moc"
