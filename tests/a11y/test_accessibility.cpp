// What assistive technology reads from the windows: names of every control and the cards' states.
#include "desk.h"

#include "installer_window.h"
#include "results/about_window.h"
#include "results/ranking_window.h"
#include "results/ratio_window.h"
#include "results/timed_results_window.h"
#include "setup/setup_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// Reads the Name text from the object's accessibility interface; when Qt gives no interface, the
// marker text comes back instead, so the test's comparison fails and shows the marker.
QString nameOf(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The names of the labels that say what the object is.
QString labelOf(QObject* object) {
    // Collects the Name of each object the interface reports in a Label relation, joined by single
    // spaces; with no label the result is an empty string.
    QStringList labels;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    for (const auto& [other, relation] : face->relations(QAccessible::Label))
        labels.append(other->text(QAccessible::Name));
    return labels.join(u' ');
}

// Controls a player works or reads that have no text of their own to be named by.
QStringList namelessControls(QWidget* window) {
    // Checks every descendant widget, since findChildren searches the whole tree. Each one counted
    // as operable but with a blank accessible name is reported by its object name.
    QStringList nameless;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A SoundPlayer or CardImage counts as operable even when it takes no focus.
        const bool operable =
            widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<SoundPlayer*>(widget) || qobject_cast<CardImage*>(widget);
        // Only widgets with an object name are checked, because the report lists them by that
        // name; names starting with qt_ are skipped.
        if (!operable || widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"))
            continue;
        if (widget->objectName() == u"card[0]")
            continue; // the spare that is never shown
        // Trimmed, so a name made only of spaces still counts as nameless.
        if (nameOf(widget).trimmed().isEmpty())
            nameless.append(widget->objectName());
    }
    return nameless;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName_data() {
        QTest::addColumn<QString>("window");
        for (const char* name : {"SetupWindow", "BoardWindow", "RankingWindow", "RatioWindow",
                                 "TimedResultsWindow", "AboutWindow", "InstallerWindow"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Each window is reached the way the game reaches it. The board goes through startBoard so the
    // deal has finished and the cards are in play; the others are opened through the registry.
    void everyControlHasAName() {
        QFETCH(QString, window);
        Desk desk;
        desk.setGame(10, 2);
        std::unique_ptr<NamedWindow> installer;
        QWidget* shown = nullptr;
        if (window == u"InstallerWindow") {
            // Made here rather than by the registry, so load is called by hand as show would call
            // it; the unique_ptr deletes the window at the end of the test.
            installer = std::make_unique<InstallerWindow>(desk.windows, desk.platform);
            installer->load();
            shown = installer.get();
        } else if (window == u"BoardWindow") {
            shown = desk.startBoard();
        } else {
            shown = desk.windows.show(window);
        }
        QVERIFY(shown);
        QCOMPARE(namelessControls(shown), QStringList());
    }

    void setupNames_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // An empty action reads the control as the window opens. The Desk preferences give one
        // player, an untimed game of 1:00 and shuffle off, so each later row's expected name
        // follows from its action.
        QTest::newRow("a name box says whose name it holds") << ""
                                                             << "nameBoxes[2]"
                                                             << "Player 2 name";
        // A list is named by its label, which points to it.
        QTest::newRow("the category list") << ""
                                           << "categoryList"
                                           << "Picture Category:";
        QTest::newRow("the size list") << ""
                                       << "sizeList"
                                       << "Game Size:";
        QTest::newRow("a plus button says what it adds") << ""
                                                         << "playerPlusButton"
                                                         << "More players";
        // Desk sets PLYRS=1, so one addPlayer gives a count of 2.
        QTest::newRow("the player count follows +") << "plus"
                                                    << "playerCountDisplay"
                                                    << "Players: 2";
        // TIMED=off in the preferences, so the game is made timed first; one lengthening then
        // takes GTIME=1:00 to 1:15.
        QTest::newRow("the time limit follows its +") << "time plus"
                                                      << "timeLimitDisplay"
                                                      << "Time limit: 1:15";
        // INTER=off, so one toggle reads "on", and the last row, with no action, reads "off".
        QTest::newRow("the shuffle setting follows its toggle") << "shuffle"
                                                                << "shuffleDisplay"
                                                                << "Intermittent shuffle: on";
        QTest::newRow("the shuffle setting comes from the preferences")
            << ""
            << "shuffleDisplay"
            << "Intermittent shuffle: off";
    }
    void setupNames() {
        QFETCH(QString, action);
        QFETCH(QString, control);
        QFETCH(QString, name);
        Desk desk;
        auto* intro = qobject_cast<SetupWindow*>(desk.windows.show(QStringLiteral("SetupWindow")));
        QVERIFY(intro);
        if (action == u"plus") {
            intro->addPlayer();
        } else if (action == u"time plus") {
            intro->toggleTimedGame();
            intro->lengthenTimeLimit();
        } else if (action == u"shuffle") {
            intro->toggleShuffle();
        }
        QWidget* widget = intro->findChild<QWidget*>(control);
        QVERIFY(widget);
        // A combo box is named through the label that points to it, so its name is read from the
        // Label relation instead of its own Name.
        if (qobject_cast<QComboBox*>(widget))
            QCOMPARE(labelOf(widget), name);
        else
            QCOMPARE(nameOf(widget), name);
    }

    // A card tells its number and state: face down, the picture it shows, found; it is a button
    // whose press action turns it as a click does.
    void cardStates() {
        Desk desk;
        desk.setGame(10, 1);
        // Shown without startBoard, so before the deal the card's name carries no state yet.
        desk.windows.show(QStringLiteral("BoardWindow"));
        BoardWindow* board = desk.board();
        QVERIFY(board);
        QCOMPARE(nameOf(board->cards[7]), QStringLiteral("Card 7"));
        desk.timers.advance(3000); // the deal
        QCOMPARE(nameOf(board->cards[7]), QStringLiteral("Card 7, face down"));

        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(board->cards[7]);
        QCOMPARE(card->role(), QAccessible::Button);
        // The board's surface leads to the card by child navigation.
        QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(board->surface);
        QCOMPARE(surface->indexOfChild(card) >= 0, true);
        QCOMPARE(surface->child(surface->indexOfChild(card))->object(), board->cards[7]);

        // The accessible press turns card 7 the same way a click does, so it becomes the first
        // card of the attempt.
        card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(board->game().firstCard, 7);
        const QString face = board->cardFace(7).chopped(4); // the name without ".gif"
        QCOMPARE(nameOf(board->cards[7]), QStringLiteral("Card 7, ") + face);

        // Clicking card 7's partner makes a match; settle runs the virtual clock until the turn
        // timer stops, and then both cards read found.
        const int partner = desk.partnerOf(7);
        QTest::mouseClick(board->cards[partner], Qt::LeftButton);
        desk.settle();
        QCOMPARE(nameOf(board->cards[7]), QStringLiteral("Card 7, found"));
        QCOMPARE(nameOf(board->cards[partner]), QStringLiteral("Card %1, found").arg(partner));
        QCOMPARE(nameOf(board->matchCount), QStringLiteral("Matches: 1"));

        // A miss turns both cards face down again.
        int a = 1;
        // Found cards are hidden, so a is the first card still on the board.
        while (board->cards[a]->isHidden())
            ++a;
        int b = a + 1;
        // b starts after a and skips hidden cards and any card with a's picture, so the two make a
        // miss.
        while (board->cards[b]->isHidden() || board->cardFace(b) == board->cardFace(a))
            ++b;
        QTest::mouseClick(board->cards[a], Qt::LeftButton);
        QTest::mouseClick(board->cards[b], Qt::LeftButton);
        // Right after the second click, b shows its picture; only the steps run by settle turn
        // both cards face down again.
        QCOMPARE(nameOf(board->cards[b]),
                 QStringLiteral("Card %1, ").arg(b) + board->cardFace(b).chopped(4));
        desk.settle();
        QCOMPARE(nameOf(board->cards[a]), QStringLiteral("Card %1, face down").arg(a));
        QCOMPARE(nameOf(board->cards[b]), QStringLiteral("Card %1, face down").arg(b));
    }

    // The turn prompt, the count of pairs and the clock read as they show. (Their names change
    // through QLabel::setText and QWidget::setAccessibleName, which announce the change.)
    void promptAndClock() {
        // A timed game with one player and a limit of 60 seconds; startBoard leaves play started,
        // with the full minute on the clock.
        Desk desk;
        desk.setGame(10, 1, true);
        BoardWindow* board = desk.startBoard();
        QVERIFY(board);
        QCOMPARE(nameOf(board->turnPrompt), QStringLiteral("HURRY, Player1"));
        QCOMPARE(nameOf(board->matchCount), QStringLiteral("Matches: 0"));
        QCOMPARE(nameOf(board->clockDisplay), QStringLiteral("Time left: 1:00"));
        // Each 1000 ms of virtual time takes one second off: 1:00 goes to 0:59, then 58000 ms more
        // leaves 0:01, and the last 1000 ms reaches 0:00, a total of 60 seconds.
        desk.timers.advance(1000);
        QCOMPARE(nameOf(board->clockDisplay), QStringLiteral("Time left: 0:59"));
        desk.timers.advance(58000);
        QCOMPARE(nameOf(board->clockDisplay), QStringLiteral("Time left: 0:01"));
        desk.timers.advance(1000);
        QCOMPARE(nameOf(board->clockDisplay), QStringLiteral("Time left: 0:00"));
    }

    void resultsNames_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("found");
        QTest::addColumn<QStringList>("names"); // "control=name"
        // With 4 found by the first player, the second gets 10 - 4 = 6, so Player2 takes the first
        // place.
        QTest::newRow("several players: scores in ranking order")
            << "RankingWindow" << 2 << 4
            << QStringList{"placeNames[1]=Player2", "placeScores[1]=Matches: 6",
                           "placeNames[2]=Player1", "placeScores[2]=Matches: 4"};
        // One player who found all 10 pairs turned 20 cards.
        QTest::newRow("one player: cards and ratio")
            << "RatioWindow" << 1 << 10
            << QStringList{"playerValue=Player: Player1", "scoreValue=Number of cards: 20",
                           "ratioValue=Ratio: 100 %"};
        QTest::newRow("timed, out of time: matches of pairs")
            << "TimedResultsWindow" << 1 << 7
            << QStringList{"playerValue=Player: Player1", "timeLimitValue=Time limit: 1:00",
                           "scoreValue=Matches: 7 of 10", "totalValue=Pairs on the board: 10"};
    }
    void resultsNames() {
        QFETCH(QString, window);
        QFETCH(int, players);
        QFETCH(int, found);
        QFETCH(QStringList, names);
        Desk desk;
        // Only the timed results window gets a timed game.
        desk.setGame(10, players, window == u"TimedResultsWindow");
        desk.state.players[0].matches = found;
        if (players > 1)
            desk.state.players[1].matches = 10 - found;
        // Every one of the 20 cards of the ten-pair game gets a miss count of 1.
        desk.state.cardMisses = QList<int>(20, 1);
        NamedWindow* form = desk.windows.show(window);
        QVERIFY(form);
        for (const QString& entry : names) {
            // Splits each entry at its first '='; the second section call takes everything after
            // it as the expected name.
            const QString control = entry.section(u'=', 0, 0);
            QWidget* widget = form->findChild<QWidget*>(control);
            QVERIFY2(widget, qPrintable(control));
            QCOMPARE(nameOf(widget), entry.section(u'=', 1));
        }
    }
};

// Generates the main function that creates the application object and runs each private slot of
// the test class, with the data rows for those that have them.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
