// The board's motion on virtual time: cards turning over, pairs leaving, the reshuffle and the
// deal, held by the pause, and the game's own timing untouched by any of it.
#include "board/board_settings.h"
#include "board_fixture.h"

namespace {

// What the game and the board hold at one moment, in a line: what the player can do and what
// each card is, leaving out how far any motion has come.
QString standing(const Board& board) {
    const BoardWindow& form = *board.form;
    QString line = QStringLiteral("player %1 first %2 second %3 enabled %4 |")
                       .arg(form.game().currentPlayer)
                       .arg(form.game().firstCard)
                       .arg(form.game().secondCard)
                       .arg(form.game().cardsEnabled);
    for (int p = 1; p <= board.state.cardCount(); ++p)
        line += QStringLiteral(" %1%2").arg(form.cards[p]->isHidden() ? "-" : "+",
                                            form.cards[p]->pictureName());
    return line + u' ' + form.turnPrompt->text() + u' ' + form.matchCount->text();
}

// Plays the same moves on a board of a fixed seed, a millisecond at a time, and notes the time of
// every change of what the game and the board hold, and of every sound.
QStringList timeline(bool animations) {
    Board board(Choice{.players = 2, .shuffle = true});
    BoardWindow* form = board.open();
    form->animationsAction->setChecked(animations);
    QStringList lines;
    QString last;
    qsizetype sounds = 0;
    const auto watch = [&](int ms) {
        for (int t = 0; t < ms && board.windows.isOpen("BoardWindow"); ++t) {
            board.timers.advance(1);
            const QString now = standing(board);
            if (now != last)
                lines.append(QString::number(board.timers.nowMs()) + u' ' + now);
            last = now;
            for (; sounds < board.sound.calls.size(); ++sounds)
                lines.append(QString::number(board.timers.nowMs()) + u' ' +
                             board.sound.playedNames()[sounds]);
        }
    };
    watch(board.dealMs());
    // Ten attempts, so that a reshuffle follows; clicks fall during the cards' turns.
    for (int attempt = 0; attempt < 11; ++attempt) {
        const auto [a, b] = attempt % 3 == 1 ? board.pair() : board.miss();
        board.click(a);
        watch(40);
        board.click(b);
        watch(3000);
    }
    return lines;
}

} // namespace

class TestBoardMotion : public QObject {
    Q_OBJECT
private slots:
    // A card turns over in 192 ms: it narrows to its edge and widens showing its other side. The
    // face counts as shown at the click; the turn only paints.
    void cardTurnsOver() {
        Board board(Choice{});
        BoardWindow* form = board.start();
        QVERIFY(form->animates());
        const auto [a, b] = board.miss();
        CardImage* card = form->cards[a];
        const int width = card->width();
        board.click(a);
        QCOMPARE(card->pictureName(), form->cardFace(a));
        QVERIFY(card->accessibleName().contains(QFileInfo(form->cardFace(a)).completeBaseName()));
        QCOMPARE(form->game().firstCard, a);
        QCOMPARE(card->drawnWidth(), width);
        QVERIFY(form->motion.isMoving());
        // A quarter turn narrows it to cos 45 degrees of its width, give or take a pixel;
        // half way it stands on its edge.
        const QList<int> expected = {width, int(width * 0.707), 0, int(width * 0.707), width};
        for (int quarter = 1; quarter <= 4; ++quarter) {
            board.timers.advance(motion::Turn / 4);
            QVERIFY2(
                std::abs(card->drawnWidth() - expected[quarter]) <= width / 20 + 1,
                qPrintable(QStringLiteral("quarter %1: %2").arg(quarter).arg(card->drawnWidth())));
        }
        QCOMPARE(card->motionShown(), CardImage::Motion::None);
        board.timers.advance(motion::Frame);
        // A board where nothing moves runs no frames.
        QVERIFY(!form->motion.isMoving());

        // Turned back after a miss, the same way.
        board.click(b);
        board.timers.advance(pause::FlipBack);
        QCOMPARE(card->pictureName(), form->game().coverFileName);
        QCOMPARE(card->motionShown(), CardImage::Motion::Turn);
        board.timers.advance(motion::Turn / 2);
        QCOMPARE(card->drawnWidth(), 0);
        board.timers.advance(motion::Turn / 2);
        QCOMPARE(card->drawnWidth(), width);
    }

    // Pause holds a turn where it stands; it goes on from there.
    void pauseHoldsATurn() {
        Board board(Choice{});
        BoardWindow* form = board.start();
        const int a = board.miss().first;
        board.click(a);
        board.timers.advance(motion::Turn / 4);
        const int quarter = form->cards[a]->drawnWidth();
        form->pauseOrResume();
        board.timers.advance(5000);
        QCOMPARE(form->cards[a]->drawnWidth(), quarter);
        QCOMPARE(form->cards[a]->motionShown(), CardImage::Motion::Turn);
        form->pauseOrResume();
        board.timers.advance(motion::Turn / 4);
        QCOMPARE(form->cards[a]->drawnWidth(), 0);
    }

    // With "Animations" off every change is drawn in one frame, no frame runs, and the choice is
    // kept for the next board.
    void animationsOff() {
        {
            Board board(Choice{});
            BoardWindow* form = board.start();
            QVERIFY(form->animationsAction->isChecked());
            QCOMPARE(form->fileMenu->actions().indexOf(form->animationsAction), 2);
            form->animationsAction->trigger();
            QVERIFY(!form->animates());
            const auto [a, b] = board.pair();
            board.click(a);
            QCOMPARE(form->cards[a]->drawnWidth(), form->cards[a]->width());
            QCOMPARE(form->cards[a]->motionShown(), CardImage::Motion::None);
            QVERIFY(!form->motion.isMoving());
            board.click(b);
            board.timers.advance(pause::RemovePair);
            QVERIFY(form->cards[a]->isHidden());
            QVERIFY(!form->motion.isMoving());

            // Read back by the next board of any size.
            Board next(Choice{.pairs = 15});
            QFile::copy(board.dir.filePath(BoardSettingsFile),
                        next.dir.filePath(BoardSettingsFile));
            QVERIFY(!next.open()->animationsAction->isChecked());
            next.form->animationsAction->trigger();
            Board third(Choice{});
            QFile::remove(third.dir.filePath(BoardSettingsFile));
            QFile::copy(next.dir.filePath(BoardSettingsFile),
                        third.dir.filePath(BoardSettingsFile));
            QVERIFY(third.open()->animationsAction->isChecked());
        }
    }

    // A click during a turn is taken at once, neither lost nor doubled.
    void clickDuringATurn() {
        Board board(Choice{});
        BoardWindow* form = board.start();
        const auto [a, b] = board.pair();
        board.click(a);
        board.timers.advance(motion::Frame);
        board.click(a); // the first card again: nothing
        QCOMPARE(form->game().secondCard, 0);
        board.click(b);
        QCOMPARE(form->game().secondCard, b);
        QCOMPARE(board.state.players[0].matches, 1);
        QCOMPARE(board.faceUpCount(), 2);
        board.settle();
        QCOMPARE(board.visibleCards(), 18);
        QCOMPARE(board.state.players[0].matches, 1);
    }

    // The game's steps, sounds and texts fall at the same times with animations on and off.
    void gameTimesDoNotMove() {
        const QStringList on = timeline(true);
        const QStringList off = timeline(false);
        QVERIFY(on.size() > 50);
        QVERIFY(std::any_of(on.begin(), on.end(),
                            [](const QString& line) { return line.endsWith("reshuff1.wav"); }));
        QCOMPARE(on, off);
    }

    // A found pair leaves towards its finder's score; the felt it leaves is bare at once.
    void foundPairLeaves() {
        Board board(Choice{});
        BoardWindow* form = board.start();
        const auto [a, b] = board.pair();
        const QRect from = form->cards[a]->geometry();
        board.click(a);
        board.click(b);
        board.timers.advance(pause::RemovePair);
        QVERIFY(form->cards[a]->isHidden() && form->cards[b]->isHidden());
        QCOMPARE(form->motionLayer->all().size(), 2);
        board.timers.advance(motion::Leave / 2);
        const QRect halfWay =
            MotionLayer::placeOf(form->motionLayer->all().first(), form->motion.nowMs());
        QVERIFY(halfWay.width() < from.width());
        QVERIFY(halfWay.center() != from.center());
        board.timers.advance(motion::Leave);
        QVERIFY(form->motionLayer->all().isEmpty());
        QVERIFY(!form->motion.isMoving());
        board.settle();

        // A game resumed with that pair found shows its places bare at once: nothing leaves.
        form->waitForFiles();
        QByteArray bytes;
        QVERIFY(readFileBytes(board.platform.path("pairlo.sav"), bytes));
        board.windows.close("BoardWindow");
        board.state.resumedGame = readSavedGame(bytes, [](const QString&) { return true; }).game;
        QVERIFY(board.state.resumedGame);
        BoardWindow* again = board.open();
        QVERIFY(again);
        QVERIFY(again->cards[a]->isHidden());
        QVERIFY(again->motionLayer->all().isEmpty());
        QVERIFY(!again->motion.isMoving());
    }

    // The reshuffle's cards rest where they were lifted and slide to their new places; the cards
    // take clicks at the game's own time.
    void reshuffleSlides() {
        Board board(Choice{.shuffle = true});
        BoardWindow* form = board.start();
        for (int i = 0; i < 9; ++i)
            board.missAndSettle();
        const auto [a, b] = board.miss();
        board.click(a);
        board.click(b);
        board.timers.advance(pause::FlipBack + pause::AfterMissOnePlayer + motion::Turn);
        QVERIFY(form->reshuffleNotice->isVisible());
        QCOMPARE(board.visibleCards(), 0);
        QCOMPARE(form->motionLayer->all().size(), 20);
        board.timers.advance(pause::Reshuffle - motion::Turn);
        QCOMPARE(board.visibleCards(), 20);
        int arriving = 0;
        for (int p = 1; p <= 20; ++p)
            arriving += form->cards[p]->motionShown() == CardImage::Motion::Arrive ? 1 : 0;
        QCOMPARE(arriving, 20);
        board.timers.advance(pause::Release);
        QVERIFY(board.cardsEnabled());
        board.timers.advance(motion::Reshuffle);
        QVERIFY(form->motionLayer->all().isEmpty());
        for (int p = 1; p <= 20; ++p)
            QCOMPARE(form->cards[p]->motionShown(), CardImage::Motion::None);
    }

    // With two or more players every player's name and pairs stay on the board, the player to
    // move marked, and a screen reader reads them. A pair counts once it has left the board.
    void everyPlayersScore() {
        Board board(Choice{.players = 3, .shuffle = true});
        BoardWindow* form = board.start();
        const auto texts = [form] {
            QStringList shown;
            for (int player = 1; player <= 3; ++player)
                shown.append(form->scoreLabels[player]->text());
            return shown;
        };
        QCOMPARE(texts(), (QStringList{"\u25CF Player1: 0", "Player2: 0", "Player3: 0"}));
        QVERIFY(form->scoreLabels[1]->font().bold() && !form->scoreLabels[2]->font().bold());
        QVERIFY(form->scoreLabels[4]->isHidden());
        QCOMPARE(form->scoreLabels[1]->accessibleName(),
                 QStringLiteral("Player1: 0 pairs, playing now"));
        QCOMPARE(form->scoreLabels[2]->accessibleName(), QStringLiteral("Player2: 0 pairs"));

        const auto [a, b] = board.pair();
        board.click(a);
        board.click(b);
        QCOMPARE(texts().first(), QStringLiteral("\u25CF Player1: 0"));
        board.settle();
        QCOMPARE(texts(), (QStringList{"\u25CF Player1: 1", "Player2: 0", "Player3: 0"}));
        board.missAndSettle();
        QCOMPARE(texts(), (QStringList{"Player1: 1", "\u25CF Player2: 0", "Player3: 0"}));
        // The tenth attempt brings a reshuffle, and the turn passes after it: eight more misses
        // bring it round to the first player.
        for (int i = 0; i < 8; ++i)
            board.missAndSettle();
        QVERIFY(board.sound.playedNames().contains("reshuff1.wav"));
        QCOMPARE(texts(), (QStringList{"\u25CF Player1: 1", "Player2: 0", "Player3: 0"}));

        // Below everything else, clear of the cards and the counts, at every size.
        for (const QSize& size : {QSize(), QSize(1600, 1000), QSize(500, 1100)}) {
            if (size.isValid())
                form->surface->resize(size);
            for (int player = 1; player <= 3; ++player) {
                const QRect score = form->scoreLabels[player]->geometry();
                QVERIFY(form->surface->rect().contains(score));
                QVERIFY(!score.intersects(form->turnPrompt->geometry()));
                QVERIFY(!score.intersects(form->matchCount->geometry()));
                QVERIFY(!score.intersects(form->pausePanel->geometry()));
                QVERIFY(score.top() > form->cards[20]->geometry().bottom());
            }
        }
    }

    // The scores' row makes the first size of a game of several players taller by the row and
    // moves nothing else; a one-player game keeps the classic board.
    void scoresRowOnlyGrowsTheBoard() {
        for (int pairs : {10, 15, 21}) {
            const BoardLayout& layout = *boardLayoutFor(pairs);
            for (bool portrait : {false, true}) {
                const BoardPlaces alone = boardPlaces(layout, portrait, false);
                const BoardPlaces several = boardPlaces(layout, portrait, true);
                QCOMPARE(several.client.width(), alone.client.width());
                QCOMPARE(several.client.height(), alone.client.height() + several.scores.height());
                QVERIFY(alone.scores.isEmpty());
                for (const auto place :
                     {&BoardPlaces::caption, &BoardPlaces::prompt, &BoardPlaces::matchCount,
                      &BoardPlaces::clock, &BoardPlaces::reshuffle})
                    QCOMPARE(several.*place, alone.*place);
                QCOMPARE(several.card(2 * pairs), alone.card(2 * pairs));
            }
        }
        Board one(Choice{});
        QCOMPARE(one.start()->surface->size(), classicBoardSize(*boardLayoutFor(10)));
        Board two(Choice{.players = 2});
        QCOMPARE(two.start()->surface->size(), classicBoardSize(*boardLayoutFor(10), true));
        QVERIFY(two.form->scoreLabels[1]->isVisible() && two.form->scoreLabels[2]->isVisible());
    }
};

QTEST_MAIN(TestBoardMotion)
#include "test_board_motion.moc"
