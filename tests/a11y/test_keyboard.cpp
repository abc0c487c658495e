// Playing from the keyboard: moving over the cards, turning them, and the keys of every window.
#include "desk.h"

#include "board/card_focus.h"
#include "results/about_window.h"
#include "results/results_window.h"
#include "setup/setup_window.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

using Positions = QList<int>;

// The card that shows the focus frame; 0 when none does, -1 when more than one does.
int framedCard(const BoardWindow* board) {
    // Starts at 0 and takes the first framed position; a second framed card turns it to -1, which
    // stays -1 for any later one. With cards 4 and 9 framed it goes 0, 4, then -1.
    int framed = 0;
    // Positions count from 1, and every slot up to MaxCards is checked, so a framed card beyond
    // the board's own count would still be caught.
    for (int p = 1; p <= MaxCards; ++p)
        if (board->cards[p]->showsFocusFrame())
            framed = framed ? -1 : p;
    return framed;
}

// Presses an arrow key until the focus lies on the target card; false if it never gets there.
bool walkTo(BoardWindow* board, int target) {
    // At most MaxCards + 1 presses, so a target that Right never lands on ends the loop instead of
    // spinning forever, and the final check reports it.
    for (int step = 0; step <= MaxCards && board->keyboardCard() != target; ++step)
        press(board, Qt::Key_Right);
    return board->keyboardCard() == target;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function; arrowsFollowARightToLeftBoard switches the application to
    // right-to-left, and without this reset every later test would lay its boards out mirrored.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    // Each row gives a start position, an arrow step as an int, the positions already found and
    // the position the step must reach.
    void cardSteps_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<Positions>("found");
        QTest::addColumn<int>("to");
        // A board of 20 cards in 4 rows of 5.
        const auto right = int(CardStep::Right), left = int(CardStep::Left);
        const auto up = int(CardStep::Up), down = int(CardStep::Down);
        QTest::newRow("right moves along the row") << 1 << right << Positions{} << 2;
        QTest::newRow("right wraps from a row's end to the next row")
            << 5 << right << Positions{} << 6;
        QTest::newRow("right wraps from the last card to the first")
            << 20 << right << Positions{} << 1;
        QTest::newRow("left wraps from the first card to the last")
            << 1 << left << Positions{} << 20;
        QTest::newRow("right skips found pairs") << 1 << right << Positions{2, 3} << 4;
        // Left from 2 reaches 1, which is found, wraps to 20, also found, and stops at 19.
        QTest::newRow("left skips found pairs across the wrap")
            << 2 << left << Positions{1, 20} << 19;
        QTest::newRow("down keeps the column") << 2 << down << Positions{} << 7;
        QTest::newRow("down wraps from the bottom row to the top")
            << 17 << down << Positions{} << 2;
        QTest::newRow("up wraps from the top row to the bottom") << 3 << up << Positions{} << 18;
        // Down from 2 keeps column 2 and lands on 7, which is found; 6 and 8 are both one away,
        // and the left one wins.
        QTest::newRow("down to a found card takes the nearest of that row, left first")
            << 2 << down << Positions{7} << 6;
        // The whole second row, 6 to 10, is found, so down from 2 goes on to the third row and
        // keeps the column: 12.
        QTest::newRow("down skips a cleared row") << 2 << down << Positions{6, 7, 8, 9, 10} << 12;
        // Only the top row still holds cards, so no vertical step has a target and the card stays
        // put.
        QTest::newRow("up and down stay when no other row holds a card")
            << 1 << down << Positions{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20} << 1;
        QTest::newRow("the last card on the board stays")
            << 9 << right
            << Positions{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20} << 9;
    }
    void cardSteps() {
        QFETCH(int, from);
        QFETCH(int, step);
        QFETCH(Positions, found);
        QFETCH(int, to);
        // A card counts as in play unless its position is in this row's found list.
        const CardInPlay inPlay = [&](int p) { return !found.contains(p); };
        // 20 cards with 5 in a row, matching the board the data rows describe.
        QCOMPARE(nextCardInPlay(from, CardStep(step), 20, 5, inPlay), to);
    }

    // Tab reaches the cards, arrows move the frame, Space turns the focused card as a click does,
    // keys do nothing while the cards wait, and the frame comes back to the next card in play.
    void turnCardsByKeyboard() {
        Desk desk;
        // Ten pairs for one player; the later calls with 20 positions rely on this size.
        desk.setGame(10, 1);
        BoardWindow* board = desk.startBoard();
        QVERIFY(board && activate(board));
        // No frame before the keyboard is used, so the frame comes only from keyboard focus.
        QCOMPARE(framedCard(board), 0);

        press(board, Qt::Key_Tab);
        QCOMPARE(board->keyboardCard(), 1);
        QCOMPARE(framedCard(board), 1);
        press(board, Qt::Key_Right);
        // Right goes from 1 to 2, and Down goes five cards on to 7.
        press(board, Qt::Key_Down);
        QCOMPARE(board->keyboardCard(), 7);
        QCOMPARE(framedCard(board), 7);

        // Sounds are counted first so only the ones played by the keys below are compared.
        const qsizetype soundsBefore = desk.sound.playedNames().size();
        press(board, Qt::Key_Space);
        QCOMPARE(board->game().firstCard, 7);
        QCOMPARE(desk.sound.playedNames().mid(soundsBefore), QStringList{"card5.wav"});
        // Return on the card that is already turned adds no sound, which shows the second turn was
        // refused.
        press(board, Qt::Key_Return); // the same card again: nothing
        QCOMPARE(desk.sound.playedNames().size(), soundsBefore + 1);

        // Walking right over the cards in play reaches the partner, since Right wraps through them
        // all.
        const int partner = desk.partnerOf(7);
        QVERIFY(walkTo(board, partner));
        press(board, Qt::Key_Enter);
        QCOMPARE(board->game().secondCard, partner);
        // After the second card every card is disabled while the pair is shown, card 1 included.
        QVERIFY(!board->cards[1]->isEnabled());
        // The cards wait: the frame stays where the player is, and Space turns nothing.
        QCOMPARE(framedCard(board), partner);
        const qsizetype soundsDuringPause = desk.sound.playedNames().size();
        press(board, Qt::Key_Space);
        QCOMPARE(desk.sound.playedNames().size(), soundsDuringPause);

        // Runs the pause until the cards are free; a matched pair is hidden by then.
        desk.settle();
        QVERIFY(board->cards[partner]->isHidden());
        // The expected next card is computed with the same helper over what is still visible, so
        // the test does not hard-code where the focus goes.
        const CardInPlay inPlay = [&](int p) { return !board->cards[p]->isHidden(); };
        const int next = cardInPlayFrom(partner, 20, inPlay);
        QCOMPARE(board->keyboardCard(), next);
        QVERIFY(board->cards[next]->hasFocus());
        QCOMPARE(framedCard(board), next);

        // After a miss the focus is back on the second card once both are face down again.
        press(board, Qt::Key_Space);
        // Each press moves off the current card; the loop stops on the first card that is not the
        // partner of next, so the second turn is certain to miss.
        int other = next;
        do
            press(board, Qt::Key_Right);
        while ((other = board->keyboardCard()) == desk.partnerOf(next));
        press(board, Qt::Key_Space);
        QCOMPARE(board->game().secondCard, other);
        desk.settle();
        // Once the miss settles no first card remains, and the focus is back on the second card
        // turned.
        QCOMPARE(board->game().firstCard, 0);
        QVERIFY(board->cards[other]->hasFocus());
        QCOMPARE(framedCard(board), other);
    }

    // On a right-to-left board card 1 lies at the top right, and the arrows move as the screen
    // shows the cards: left goes on to card 2, right comes back.
    void arrowsFollowARightToLeftBoard() {
        // Set before the desk is built so the board is created right-to-left; cleanup restores
        // left-to-right.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        Desk desk;
        desk.setGame(10, 1);
        BoardWindow* board = desk.startBoard();
        QVERIFY(board && activate(board));
        press(board, Qt::Key_Tab);
        QCOMPARE(board->keyboardCard(), 1);
        press(board, Qt::Key_Left);
        QCOMPARE(board->keyboardCard(), 2);
        // On screen card 2 lies to the left of card 1, so Left moved with the picture.
        QVERIFY(board->cards[2]->x() < board->cards[1]->x());
        press(board, Qt::Key_Right);
        // Right from 2 returns to 1, and Right again wraps back to 20.
        press(board, Qt::Key_Right);
        QCOMPARE(board->keyboardCard(), 20);
    }

    // Clicks with the mouse give no card the focus, so no frame appears for mouse players.
    void mouseLeavesNoFrame() {
        Desk desk;
        desk.setGame(10, 1);
        BoardWindow* board = desk.startBoard();
        QVERIFY(board && activate(board));
        // The click turns the card, as the next check shows, yet no card is framed.
        QTest::mouseClick(board->cards[3], Qt::LeftButton);
        QCOMPARE(board->game().firstCard, 3);
        QCOMPARE(framedCard(board), 0);
    }

    // A whole two-player game from the keyboard alone ends in the results window.
    void wholeGameByKeyboard() {
        Desk desk;
        desk.setGame(10, 2);
        BoardWindow* board = desk.startBoard();
        QVERIFY(board && activate(board));
        press(board, Qt::Key_Tab);
        // One miss first, so the turn passes, then every pair.
        int a = board->keyboardCard();
        QCOMPARE(a, 1);
        // The second card is 2, or 3 when 2 is card 1's partner, so the first attempt always
        // misses and the turn passes.
        int b = desk.partnerOf(1) == 2 ? 3 : 2;
        for (int card : {a, b}) {
            QVERIFY(walkTo(board, card));
            press(board, Qt::Key_Space);
        }
        desk.settle();
        QCOMPARE(desk.state.currentPlayer, 2);
        // Each round turns the focused card, walks to its partner and turns it; the loop ends when
        // the board closes after the last pair.
        while (desk.board()) {
            a = board->keyboardCard();
            // A focused card must exist, otherwise partnerOf and walkTo would get no valid target.
            QVERIFY(a > 0);
            b = desk.partnerOf(a);
            press(board, Qt::Key_Space);
            QVERIFY(walkTo(board, b));
            press(board, Qt::Key_Space);
            desk.settle();
        }
        // Both players' matches add up to all 10 pairs, so the keyboard game found every pair.
        QCOMPARE(desk.state.players[0].matches + desk.state.players[1].matches, 10);
        QVERIFY(desk.windows.isOpen("RankingWindow"));
    }

    void setupTabOrder_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("order");
        // Every expected order starts and ends with beginGameButton, so the walk covers one full
        // round.
        const QStringList head{"beginGameButton", "categoryList", "sizeList", "timedGameButton"};
        QTest::newRow("one player")
            << QString()
            << head + QStringList{"playerMinusButton", "playerPlusButton", "nameBoxes[1]",
                                  "shuffleButton", "beginGameButton"};
        QTest::newRow("three players: the name boxes in order")
            << "players"
            << head + QStringList{"playerMinusButton", "playerPlusButton", "nameBoxes[1]",
                                  "nameBoxes[2]",      "nameBoxes[3]",     "shuffleButton",
                                  "beginGameButton"};
        QTest::newRow("timed: the time buttons instead of the player buttons")
            << "timed"
            << head + QStringList{"timeMinusButton", "timePlusButton", "nameBoxes[1]",
                                  "shuffleButton", "beginGameButton"};
    }
    // Tab walks the setup window in its order, from "Begin Game" round to it again.
    void setupTabOrder() {
        QFETCH(QString, setting);
        QFETCH(QStringList, order);
        Desk desk;
        auto* intro = qobject_cast<SetupWindow*>(desk.windows.show(QStringLiteral("SetupWindow")));
        QVERIFY(intro && activate(intro));
        if (setting == u"players") {
            intro->addPlayer();
            intro->addPlayer();
        } else if (setting == u"timed") {
            intro->toggleTimedGame();
        }
        // The first name comes from setFocus and each later one from a Tab press: order.size()
        // entries in all.
        intro->beginGameButton->setFocus();
        QStringList walked{intro->focusWidget()->objectName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            press(intro, Qt::Key_Tab);
            walked.append(intro->focusWidget()->objectName());
        }
        QCOMPARE(walked, order);
    }

    void setupAccessKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Alt+F, X asks before leaving") << "Alt+F X"
                                                      << "asked to exit";
        QTest::newRow("Alt+E, R starts the installer") << "Alt+E R"
                                                       << "installer started";
        QTest::newRow("Alt+E, I opens the category file") << "Alt+E I"
                                                          << "opened pairlo.ini";
        QTest::newRow("Alt+H, H opens the instructions") << "Alt+H H"
                                                         << "opened pairlo.txt";
        QTest::newRow("F1 opens the instructions") << "F1"
                                                   << "opened pairlo.txt";
        QTest::newRow("Alt+H, A shows the about window") << "Alt+H A"
                                                         << "about open";
    }
    // The menus open by their access keys and their items run by theirs.
    void setupAccessKeys() {
        QFETCH(QString, keys);
        QFETCH(QString, effect);
        Desk desk;
        auto* intro = qobject_cast<SetupWindow*>(desk.windows.show(QStringLiteral("SetupWindow")));
        QVERIFY(intro && activate(intro));
        // Keys are separated by spaces, and only the first combination of each sequence is
        // pressed.
        for (const QString& key : keys.split(u' ')) {
            const QKeySequence sequence(key);
            const QKeyCombination combination = sequence[0];
            // While a menu is open its popup takes the key; before that the window gets it, so Alt
            // opens the menu.
            QWidget* target = QApplication::activePopupWidget();
            if (target)
                QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
            else
                press(intro, combination.key(), combination.keyboardModifiers());
            // Lets the menu open or the item run before the next key is sent.
            QCoreApplication::processEvents();
        }
        // A popup left open would keep grabbing keys, so it is closed before the checks.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (effect == u"asked to exit") {
            QCOMPARE(desk.messages.texts(), QStringList{"Are you sure you want to exit?"});
        } else if (effect == u"installer started") {
            QCOMPARE(desk.launcher.starts.size(), 1);
            QVERIFY(desk.launcher.starts[0].program.endsWith(u"pairlo-card-install"));
        } else if (effect.startsWith(u"opened ")) {
            QCOMPARE(desk.launcher.opened.size(), 1);
            // mid(7) drops "opened " from the effect, leaving the file name: "opened pairlo.ini"
            // gives "pairlo.ini".
            QVERIFY(desk.launcher.opened[0].endsWith(effect.mid(7)));
        } else {
            QVERIFY(desk.windows.isOpen("AboutWindow"));
        }
    }

    void resultsKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("playsAgain");
        QTest::newRow("Enter presses Exit, which has the focus") << "Return" << false;
        QTest::newRow("Escape leaves as Exit does") << "Esc" << false;
        QTest::newRow("Tab to Play Again, then Enter") << "Tab Return" << true;
        QTest::newRow("Alt+P plays again") << "Alt+P" << true;
        QTest::newRow("Alt+X exits") << "Alt+X" << false;
    }
    // A results window ends from the keyboard as its buttons end it.
    void resultsKeys() {
        QFETCH(QString, keys);
        QFETCH(bool, playsAgain);
        Desk desk;
        desk.setGame(10, 1);
        // Gives the results window 20 cards, each with one miss.
        desk.state.cardMisses = QList<int>(20, 1);
        NamedWindow* results = desk.windows.show(QStringLiteral("RatioWindow"));
        QVERIFY(results && activate(results));
        // Exit has the focus when the window opens, which is why Return presses Exit in the first
        // row.
        QCOMPARE(results->focusWidget()->objectName(), QStringLiteral("exitButton"));
        for (const QString& key : keys.split(u' ')) {
            const QKeyCombination combination = QKeySequence(key)[0];
            press(results, combination.key(), combination.keyboardModifiers());
        }
        // An access key clicks its button a moment later, as a pressed button shows.
        QTRY_VERIFY(!desk.windows.isOpen("RatioWindow"));
        QCOMPARE(desk.windows.isOpen("SetupWindow"), playsAgain);
    }

    void aboutKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("Enter presses Back") << "Return";
        QTest::newRow("Escape goes back") << "Esc";
        QTest::newRow("Alt+B goes back") << "Alt+B";
    }
    void aboutKeys() {
        QFETCH(QString, key);
        Desk desk;
        NamedWindow* about = desk.windows.show(QStringLiteral("AboutWindow"));
        QVERIFY(about && activate(about));
        const QKeyCombination combination = QKeySequence(key)[0];
        press(about, combination.key(), combination.keyboardModifiers());
        // Polled for the same reason as in resultsKeys: the window may close a moment after the
        // key.
        QTRY_VERIFY(!desk.windows.isOpen("AboutWindow"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
