// What assistive technology reads from the windows: names of every control and the cards' states.
#include "desk.h"

#include "frm_card_install.h"
#include "results/help_about.h"
#include "results/one_stat_form.h"
#include "results/stats_form.h"
#include "results/timed_game_form.h"
#include "setup/intro_form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

QString nameOf(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The names of the labels that say what the object is.
QString labelOf(QObject* object) {
    QStringList labels;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    for (const auto& [other, relation] : face->relations(QAccessible::Label))
        labels.append(other->text(QAccessible::Name));
    return labels.join(u' ');
}

// Controls a player works or reads that have no text of their own to be named by.
QStringList namelessControls(QWidget* window) {
    QStringList nameless;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool operable = widget->focusPolicy() != Qt::NoFocus ||
                              qobject_cast<QAbstractButton*>(widget) ||
                              qobject_cast<OWave*>(widget) || qobject_cast<CardImage*>(widget);
        if (!operable || widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"))
            continue;
        if (widget->objectName() == u"card[0]")
            continue; // the spare that is never shown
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
        for (const char* name : {"IntroForm", "GameFormLarge", "StatsForm", "OneStatForm",
                                 "TimedGameForm", "HelpAbout", "frmCardInstall"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyControlHasAName() {
        QFETCH(QString, window);
        Desk desk;
        desk.setGame(10, 2);
        std::unique_ptr<Form> installer;
        QWidget* shown = nullptr;
        if (window == u"frmCardInstall") {
            installer = std::make_unique<frmCardInstall>(desk.windows, desk.platform);
            installer->Form_Load();
            shown = installer.get();
        } else if (window == u"GameFormLarge") {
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
        QTest::newRow("a name box says whose name it holds") << ""
                                                             << "Player[2]"
                                                             << "Player 2 name";
        // A list is named by its label, which points to it.
        QTest::newRow("the category list") << ""
                                           << "Choose_Category"
                                           << "Picture Category:";
        QTest::newRow("the size list") << ""
                                       << "Choose_Game_Type"
                                       << "Game Size:";
        QTest::newRow("a plus button says what it adds") << ""
                                                         << "cmdPlus"
                                                         << "More players";
        QTest::newRow("the player count follows +") << "plus"
                                                    << "labCounter"
                                                    << "Players: 2";
        QTest::newRow("the time limit follows its +") << "time plus"
                                                      << "labTimeGame"
                                                      << "Time limit: 1:15";
        QTest::newRow("the shuffle setting follows its toggle") << "shuffle"
                                                                << "labAutoShuffle"
                                                                << "Intermittent shuffle: on";
        QTest::newRow("the shuffle setting comes from the preferences")
            << ""
            << "labAutoShuffle"
            << "Intermittent shuffle: off";
    }
    void setupNames() {
        QFETCH(QString, action);
        QFETCH(QString, control);
        QFETCH(QString, name);
        Desk desk;
        auto* intro = qobject_cast<IntroForm*>(desk.windows.show(QStringLiteral("IntroForm")));
        QVERIFY(intro);
        if (action == u"plus") {
            intro->cmdPlus_Click();
        } else if (action == u"time plus") {
            intro->cmdTimedGame_Click();
            intro->cmdTimePlus_Click();
        } else if (action == u"shuffle") {
            intro->cmdAutoShuffle_Click();
        }
        QWidget* widget = intro->findChild<QWidget*>(control);
        QVERIFY(widget);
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
        desk.windows.show(QStringLiteral("GameFormLarge"));
        GameFormLarge* board = desk.board();
        QVERIFY(board);
        QCOMPARE(nameOf(board->card[7]), QStringLiteral("Card 7"));
        desk.timers.advance(3000); // the deal
        QCOMPARE(nameOf(board->card[7]), QStringLiteral("Card 7, face down"));

        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(board->card[7]);
        QCOMPARE(card->role(), QAccessible::Button);
        // The board's surface leads to the card by child navigation.
        QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(board->surface);
        QCOMPARE(surface->indexOfChild(card) >= 0, true);
        QCOMPARE(surface->child(surface->indexOfChild(card))->object(), board->card[7]);

        card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(board->game().FirstCard, 7);
        const QString face = board->cardFace(7).chopped(4); // the name without ".gif"
        QCOMPARE(nameOf(board->card[7]), QStringLiteral("Card 7, ") + face);

        const int partner = desk.partnerOf(7);
        QTest::mouseClick(board->card[partner], Qt::LeftButton);
        desk.settle();
        QCOMPARE(nameOf(board->card[7]), QStringLiteral("Card 7, found"));
        QCOMPARE(nameOf(board->card[partner]), QStringLiteral("Card %1, found").arg(partner));
        QCOMPARE(nameOf(board->Label4), QStringLiteral("Matches: 1"));

        // A miss turns both cards face down again.
        int a = 1;
        while (board->card[a]->isHidden())
            ++a;
        int b = a + 1;
        while (board->card[b]->isHidden() || board->cardFace(b) == board->cardFace(a))
            ++b;
        QTest::mouseClick(board->card[a], Qt::LeftButton);
        QTest::mouseClick(board->card[b], Qt::LeftButton);
        QCOMPARE(nameOf(board->card[b]),
                 QStringLiteral("Card %1, ").arg(b) + board->cardFace(b).chopped(4));
        desk.settle();
        QCOMPARE(nameOf(board->card[a]), QStringLiteral("Card %1, face down").arg(a));
        QCOMPARE(nameOf(board->card[b]), QStringLiteral("Card %1, face down").arg(b));
    }

    // The turn prompt, the count of pairs and the clock read as they show. (Their names change
    // through QLabel::setText and QWidget::setAccessibleName, which announce the change.)
    void promptAndClock() {
        Desk desk;
        desk.setGame(10, 1, true);
        GameFormLarge* board = desk.startBoard();
        QVERIFY(board);
        QCOMPARE(nameOf(board->Label2), QStringLiteral("HURRY, Player1"));
        QCOMPARE(nameOf(board->Label4), QStringLiteral("Matches: 0"));
        QCOMPARE(nameOf(board->labTimeDisplay), QStringLiteral("Time left: 1:00"));
        desk.timers.advance(1000);
        QCOMPARE(nameOf(board->labTimeDisplay), QStringLiteral("Time left: 0:59"));
        desk.timers.advance(58000);
        QCOMPARE(nameOf(board->labTimeDisplay), QStringLiteral("Time left: 0:01"));
        desk.timers.advance(1000);
        QCOMPARE(nameOf(board->labTimeDisplay), QStringLiteral("Time left: 0:00"));
    }

    void resultsNames_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("found");
        QTest::addColumn<QStringList>("names"); // "control=name"
        QTest::newRow("several players: scores in ranking order")
            << "StatsForm" << 2 << 4
            << QStringList{"labPlayer1=Player2", "labScore1=Matches: 6", "labPlayer2=Player1",
                           "labScore2=Matches: 4"};
        QTest::newRow("one player: cards and ratio")
            << "OneStatForm" << 1 << 10
            << QStringList{"labPlayerOne=Player: Player1", "labScoreOne=Number of cards: 20",
                           "labRatioOne=Ratio: 100 %"};
        QTest::newRow("timed, out of time: matches of pairs")
            << "TimedGameForm" << 1 << 7
            << QStringList{"labPlayerOne=Player: Player1", "labTimeLimit=Time limit: 1:00",
                           "labScoreOne=Matches: 7 of 10", "labTotal=Pairs on the board: 10"};
    }
    void resultsNames() {
        QFETCH(QString, window);
        QFETCH(int, players);
        QFETCH(int, found);
        QFETCH(QStringList, names);
        Desk desk;
        desk.setGame(10, players, window == u"TimedGameForm");
        desk.state.Players[0].matches = found;
        if (players > 1)
            desk.state.Players[1].matches = 10 - found;
        desk.state.CardMisses = QList<int>(20, 1);
        Form* form = desk.windows.show(window);
        QVERIFY(form);
        for (const QString& entry : names) {
            const QString control = entry.section(u'=', 0, 0);
            QWidget* widget = form->findChild<QWidget*>(control);
            QVERIFY2(widget, qPrintable(control));
            QCOMPARE(nameOf(widget), entry.section(u'=', 1));
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
