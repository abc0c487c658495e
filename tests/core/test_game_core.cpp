// The rules of one game without a window: clicks and timer ticks on virtual time.
#include "core/game.h"
#include "core/game_saving.h"
#include "random.h"
#include "timer.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using namespace pairlo;

namespace {

template <typename T> T column(const char* name) {
    return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
}

struct Choice {
    int pairs = 10;
    int players = 1;
    bool timed = false;
    bool shuffle = false;
    int limit = 60;
    int currentPlayer = 0;
};

GameState sharedState(const Choice& choice) {
    GameState state;
    state.categories = {{QStringLiteral("Pictures"), QStringLiteral("pic")}};
    state.selectedCategory = 1;
    state.pairCount = choice.pairs;
    for (int i = 1; i <= choice.players; ++i)
        state.players.append({QStringLiteral("Player%1").arg(i), 0});
    state.currentPlayer = choice.currentPlayer;
    state.timedGame = choice.timed;
    state.timeLimitSeconds = choice.limit;
    state.intermittentShuffle = choice.shuffle;
    return state;
}

QString resultsName(Results results) {
    switch (results) {
    case Results::OnePlayer:
        return QStringLiteral("RatioWindow");
    case Results::Timed:
        return QStringLiteral("TimedResultsWindow");
    case Results::SeveralPlayers:
        return QStringLiteral("RankingWindow");
    }
    return {};
}

// What an event says, in a line of the tests' own words; empty for the events that say nothing
// in words.
QString describe(const GameEvent& e) {
    const auto timed = [](bool flag) { return flag ? QStringLiteral("timed ") : QString(); };
    if (const auto* sound = eventAs<event::PlaySound>(e))
        return soundFile(sound->sound);
    if (const auto* table = eventAs<event::Table>(e))
        return timed(table->timedGame) + QStringLiteral("table ") +
               (table->allCategories ? QStringLiteral("(all)") : table->category);
    if (const auto* turn = eventAs<event::Turn>(e))
        return timed(turn->timedGame) +
               QStringLiteral("turn %1, matches %2").arg(turn->player).arg(turn->matches);
    if (const auto* matches = eventAs<event::Matches>(e))
        return QStringLiteral("matches %1").arg(matches->matches);
    if (const auto* clock = eventAs<event::Clock>(e))
        return QStringLiteral("clock ") + clockText(clock->secondsLeft);
    if (const auto* over = eventAs<event::GameOver>(e))
        return QStringLiteral("results ") + resultsName(over->results);
    return {};
}

QStringList pictures(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("pic%1.gif").arg(i, 2, 10, QChar(u'0')));
    return names;
}

// Plays a game on virtual time as the board does: timer events set four timers, every tick goes
// back to the game, and each event is logged with the time it happened at.
struct Table {
    ManualTimerHost host;
    Random random{1234};
    Game game;
    std::array<std::unique_ptr<Timer>, BoardTimerCount> timers;
    QList<QPair<qint64, GameEvent>> log;
    bool ended = false;

    explicit Table(const Choice& choice)
        : game(sharedState(choice), pictures(24), {QStringLiteral("blank1.gif")}, random) {
        wire();
        apply(game.start());
    }
    // A game that goes on from its data, laid out as it was.
    explicit Table(GameData data) : game(std::move(data)) {
        wire();
        apply(game.resume());
    }
    void wire() {
        for (int t = 0; t < BoardTimerCount; ++t) {
            timers[t] = std::make_unique<Timer>(host);
            timers[t]->setInterval(game.data().timers[t].interval);
            timers[t]->setEnabled(game.data().timers[t].enabled);
            timers[t]->setOnTick(
                [this, t] { apply(game.tick(BoardTimer(t), host.nowMs(), random)); });
        }
    }

    void apply(const GameEvents& events) {
        for (const GameEvent& event : events) {
            log.append({host.nowMs(), event});
            if (const auto* set = eventAs<event::SetTimer>(event)) {
                Timer& timer = *timers[int(set->timer)];
                if (set->interval >= 0)
                    timer.setInterval(set->interval);
                timer.setEnabled(set->enabled);
            } else if (eventAs<event::GameOver>(event)) {
                // The board closes with the results: nothing of it runs again.
                ended = true;
                for (auto& timer : timers)
                    timer->setEnabled(false);
            }
        }
    }

    void click(int position) { apply(game.click(position, host.nowMs())); }
    void advance(qint64 ms) { host.advance(ms); }

    int dealMs() const {
        return pause::DealStart +
               game.data().cardCount() * boardLayoutFor(game.data().pairCount)->dealStepDelay +
               pause::StartPlay;
    }
    Table& dealt() {
        advance(dealMs());
        return *this;
    }

    QPair<int, int> pair() const {
        for (int a = 1; a <= game.data().cardCount(); ++a)
            for (int b = a + 1; b <= game.data().cardCount(); ++b)
                if (game.isOnBoard(a) && game.cardFace(a) == game.cardFace(b))
                    return {a, b};
        return {0, 0};
    }
    QPair<int, int> miss() const {
        for (int a = 1; a <= game.data().cardCount(); ++a)
            for (int b = a + 1; b <= game.data().cardCount(); ++b)
                if (game.isOnBoard(a) && game.isOnBoard(b) && game.cardFace(a) != game.cardFace(b))
                    return {a, b};
        return {0, 0};
    }
    // Clicks a pair or a miss and lets the steps after it run until the cards are free again.
    void attempt(bool match) {
        const auto [a, b] = match ? pair() : miss();
        click(a);
        click(b);
        for (int t = 0; t < 5000 && !ended && timers[int(BoardTimer::Turn)]->isEnabled(); ++t)
            advance(1);
    }
    void play(const QString& moves) {
        for (QChar move : moves)
            attempt(move == u'p');
    }

    QStringList sounds() const {
        QStringList names;
        for (const auto& [at, event] : log)
            if (const auto* sound = eventAs<event::PlaySound>(event))
                names.append(soundFile(sound->sound));
        return names;
    }
    // What the last event of the kind said; empty when there was none.
    template <typename Kind> QString last() const {
        for (qsizetype i = log.size() - 1; i >= 0; --i)
            if (eventAs<Kind>(log[i].second))
                return describe(log[i].second);
        return {};
    }

    // The log from `from` on as "ms kind detail", times counted from `origin`. The clicked cards
    // are named a and b; the cards a reshuffle lifts or places make one line each.
    QStringList timeline(qsizetype from, qint64 origin, int a, int b) const {
        QStringList lines;
        const auto card = [&](int p) {
            return p == a ? QStringLiteral("a") : p == b ? QStringLiteral("b") : QString::number(p);
        };
        for (qsizetype i = from; i < log.size(); ++i) {
            const auto& [at, e] = log[i];
            const QString t = QString::number(at - origin) + u' ';
            QString line;
            if (const auto* back = eventAs<event::CardBack>(e))
                line = "back " + card(back->position);
            else if (const auto* face = eventAs<event::CardFace>(e))
                line = "face " + card(face->position);
            else if (const auto* found = eventAs<event::CardFound>(e))
                line = "found " + card(found->position);
            else if (eventAs<event::CardLifted>(e))
                line = "lift";
            else if (eventAs<event::CardPlaced>(e))
                line = "place";
            else if (const auto* cards = eventAs<event::CardsEnabled>(e))
                line = cards->enabled ? "cards on" : "cards off";
            else if (const auto* reshuffling = eventAs<event::Reshuffling>(e))
                line = reshuffling->underWay ? "reshuffling" : "reshuffled";
            else if (eventAs<event::Table>(e))
                continue;
            else
                line = describe(e);
            if (line.isEmpty())
                continue;
            if (!lines.isEmpty() && lines.last() == t + line)
                continue;
            lines.append(t + line);
        }
        return lines;
    }
};

} // namespace

class TestGameCore : public QObject {
    Q_OBJECT
private slots:
    // Every step of an attempt from its clicks on, in milliseconds after the second click.
    void turnTable_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("before"); // attempts first: p a pair found, m a miss
        QTest::addColumn<bool>("match");
        QTest::addColumn<QStringList>("steps");
        const QStringList clicks{"0 face a", "0 card5.wav", "0 face b", "0 card6.wav"};
        const QStringList miss =
            clicks + QStringList{"0 cards off", "800 back b", "800 back a", "800 card4.wav"};
        const QStringList match =
            clicks + QStringList{"0 match2.wav", "0 cards off",   "400 found b",
                                 "400 found a",  "400 matches 1", "400 snd1.wav"};
        QStringList lastMatch = match;
        lastMatch.replace(lastMatch.indexOf("400 matches 1"), "400 matches 10");
        QTest::newRow("miss, one player")
            << 1 << false << false << "" << false << miss + QStringList{"851 cards on"};
        QTest::newRow("miss, two players: the turn passes at 1000 ms")
            << 2 << false << false << "" << false
            << miss + QStringList{"1000 turn 2, matches 0", "1000 chng1.wav", "1600 cards on"};
        QTest::newRow("match: the same player goes on")
            << 2 << false << false << "" << true << match + QStringList{"701 cards on"};
        QTest::newRow("tenth attempt a miss, one player: reshuffle")
            << 1 << true << false << "ppmmmmmmm" << false
            << miss + QStringList{"850 lift",        "850 reshuffling", "850 reshuff1.wav",
                                  "1650 reshuffled", "1650 place",      "1651 cards on"};
        QTest::newRow("tenth attempt a miss, two players: reshuffle, then the turn passes")
            << 2 << true << false << "ppmmmmmmm" << false
            << miss + QStringList{"1000 lift",       "1000 reshuffling", "1000 reshuff1.wav",
                                  "2300 reshuffled", "2300 place",       "2300 turn 1, matches 2",
                                  "2300 chng1.wav",  "2900 cards on"};
        QTest::newRow("tenth attempt a match: reshuffle, the same player goes on")
            << 2 << true << false << "mmmmmmmmm" << true
            << match + QStringList{"1300 lift",       "1300 reshuffling", "1300 reshuff1.wav",
                                   "2100 reshuffled", "2100 place",       "2101 cards on"};
        QTest::newRow("last pair, one player")
            << 1 << false << false << "ppppppppp" << true
            << lastMatch + QStringList{"1000 results RatioWindow"};
        QTest::newRow("last pair on the tenth attempt: no reshuffle")
            << 1 << true << false << "ppppppppp" << true
            << lastMatch + QStringList{"1000 results RatioWindow"};
        QTest::newRow("last pair, two players")
            << 2 << false << false << "ppppppppp" << true
            << lastMatch + QStringList{"1000 results RankingWindow"};
        QTest::newRow("last pair of a timed game: the clock stops on the click")
            << 1 << false << true << "ppppppppp" << true
            << lastMatch + QStringList{"1000 results TimedResultsWindow"};
    }
    void turnTable() {
        QFETCH(bool, match);
        Table table(Choice{.players = column<int>("players"),
                           .timed = column<bool>("timed"),
                           .shuffle = column<bool>("shuffle"),
                           .limit = 300});
        table.dealt().play(column<QString>("before"));
        QVERIFY(!table.ended);
        const auto [a, b] = match ? table.pair() : table.miss();
        const qsizetype from = table.log.size();
        const qint64 origin = table.host.nowMs();
        table.click(a);
        table.click(b);
        table.advance(4000);
        QStringList steps = table.timeline(from, origin, a, b);
        // A running clock ticks on through the steps; its ticks are the clock's own table.
        steps.removeIf([](const QString& line) { return line.contains(u"clock"); });
        QCOMPARE(steps, column<QStringList>("steps"));
    }

    // The deal lays every card in one of the size's orders at its pace, with nothing open to
    // clicks until play starts 100 ms after the last card's pause.
    void deal_data() {
        QTest::addColumn<int>("pairs");
        QTest::newRow("20 cards") << 10;
        QTest::newRow("30 cards") << 15;
        QTest::newRow("42 cards") << 21;
    }
    void deal() {
        QFETCH(int, pairs);
        Table table(Choice{.pairs = pairs});
        const int cards = 2 * pairs;
        const int delay = boardLayoutFor(pairs)->dealStepDelay;
        table.advance(pause::DealStart);
        for (int step = 1; step < cards; ++step)
            table.advance(delay);
        QList<int> order;
        for (const auto& [at, event] : table.log) {
            const auto* back = eventAs<event::CardBack>(event);
            if (!back)
                continue;
            QCOMPARE(at, pause::DealStart + order.size() * delay);
            QCOMPARE(back->cause, event::BackCause::Dealt);
            order.append(back->position);
        }
        bool known = false;
        for (int k = 1; k <= DealOrderCount; ++k)
            known = known || order == dealOrder(cards, k);
        QVERIFY(known);
        QCOMPARE(table.sounds(), QStringList(cards, "card4.wav"));
        table.click(order.first());
        QCOMPARE(table.game.data().firstCard, 0);
        table.advance(delay + pause::StartPlay - 1);
        QVERIFY(!table.game.data().cardsEnabled);
        table.advance(1);
        QVERIFY(table.game.data().cardsEnabled);
        QCOMPARE(table.last<event::Table>(), QStringLiteral("table Pictures"));
        QCOMPARE(table.sounds().last(), QStringLiteral("chng1.wav"));
        QVERIFY(table.last<event::Clock>().isEmpty());
    }

    void firstTurn_data() {
        QTest::addColumn<int>("lastPlayer");
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("first game after start") << 0 << 3 << false << "turn 1, matches 0";
        QTest::newRow("after player 2, two players") << 2 << 2 << false << "turn 1, matches 0";
        QTest::newRow("after player 2, three players") << 2 << 3 << false << "turn 3, matches 0";
        QTest::newRow("after one-player game") << 1 << 4 << false << "turn 2, matches 0";
        QTest::newRow("after player 4") << 4 << 4 << false << "turn 1, matches 0";
        QTest::newRow("beyond fewer players") << 4 << 2 << false << "turn 1, matches 0";
        QTest::newRow("timed game") << 1 << 1 << true << "timed turn 1, matches 0";
    }
    void firstTurn() {
        QFETCH(bool, timed);
        Table table(Choice{.players = column<int>("players"),
                           .timed = timed,
                           .currentPlayer = column<int>("lastPlayer")});
        table.dealt();
        QCOMPARE(table.last<event::Turn>(), column<QString>("prompt"));
        QCOMPARE(table.last<event::Table>(),
                 timed ? QStringLiteral("timed table Pictures") : QStringLiteral("table Pictures"));
    }

    // Turns wrap round, every change shows the new player's own count, and the shared state
    // learns whose turn it is.
    void turnsWrap() {
        Table table(Choice{.players = 3});
        table.dealt().play("p");
        for (const char* turn :
             {"turn 2, matches 0", "turn 3, matches 0", "turn 1, matches 1", "turn 2, matches 0"}) {
            table.play("m");
            QCOMPARE(table.last<event::Turn>(), QString::fromLatin1(turn));
            QCOMPARE(table.game.data().players[table.game.data().currentPlayer - 1].matches,
                     QByteArray(turn).endsWith('1') ? 1 : 0);
        }
        GameState shared = sharedState(Choice{.players = 3});
        table.game.writeBack(shared);
        QCOMPARE(shared.currentPlayer, 2);
        QCOMPARE(shared.players[0].matches, 1);
    }

    // Clicks that are no attempt: the first card again, a card during a pause, a found card.
    void clicksThatDoNothing() {
        Table table(Choice{});
        table.dealt();
        const auto [a, b] = table.pair();
        table.click(a);
        const qsizetype before = table.log.size();
        table.click(a);
        QCOMPARE(table.log.size(), before);
        table.click(b);
        const auto [c, d] = table.miss();
        table.click(c == a || c == b ? d : c);
        QCOMPARE(table.game.data().attemptsSinceShuffle, 1);
        table.advance(2000);
        table.click(a);
        QCOMPARE(table.game.data().firstCard, 0);
    }

    // Misses belong to positions: a card missed twice and then matched keeps 2, its partner
    // found at once 1, and a perfect game leaves 1 everywhere.
    void cardMisses() {
        Table table(Choice{});
        table.dealt();
        const auto [a, partner] = table.pair();
        QList<int> others;
        for (int p = 1; p <= 20 && others.size() < 2; ++p)
            if (table.game.cardFace(p) != table.game.cardFace(a) &&
                (others.isEmpty() || table.game.cardFace(p) != table.game.cardFace(others[0])))
                others.append(p);
        for (int other : others) {
            table.click(a);
            table.click(other);
            table.advance(2000);
        }
        table.click(a);
        table.click(partner);
        table.advance(2000);
        const QList<int>& misses = table.game.data().cardMisses;
        QCOMPARE(misses[a - 1], 2);
        QCOMPARE(misses[partner - 1], 1);
        QCOMPARE(misses[others[0] - 1] + misses[others[1] - 1], 2);

        Table perfect(Choice{});
        perfect.dealt().play("pppppppppp");
        QCOMPARE(perfect.game.data().cardMisses, QList<int>(20, 1));
        QCOMPARE(perfect.game.data().players[0].matches, 10);
    }

    // A reshuffle keeps every picture still on the board exactly twice, each on one free
    // position, and the misses with the positions they were counted at.
    void reshuffleKeepsPairs() {
        Table table(Choice{.shuffle = true});
        table.dealt().play("ppmmmmmmm");
        const QList<int> misses = table.game.data().cardMisses;
        QHash<QString, int> before;
        for (int p = 1; p <= 20; ++p)
            if (table.game.isOnBoard(p))
                ++before[table.game.cardFace(p)];
        const auto [a, b] = table.miss();
        table.click(a);
        table.click(b);
        table.advance(3000);
        QVERIFY(table.sounds().contains("reshuff1.wav"));
        QHash<QString, int> after;
        for (int p = 1; p <= 20; ++p) {
            QCOMPARE(table.game.cardFace(p).isEmpty(), !table.game.isOnBoard(p));
            if (table.game.isOnBoard(p))
                ++after[table.game.cardFace(p)];
            QCOMPARE(table.game.data().cardMisses[p - 1],
                     misses[p - 1] + (p == a || p == b ? 1 : 0));
        }
        QCOMPARE(after, before);
        QCOMPARE(table.game.data().attemptsSinceShuffle, 0);
    }

    void noReshuffleWhenOff() {
        Table table(Choice{});
        table.dealt().play(QString(25, u'm'));
        QCOMPARE(table.game.data().attemptsSinceShuffle, 25);
        QVERIFY(!table.sounds().contains("reshuff1.wav"));
    }

    // The clock counts down second by second and warns once at 0:10.
    void clock_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("warnings");
        QTest::newRow("first tick") << 60 << 1 << "0:59" << 0;
        QTest::newRow("leading zero") << 60 << 51 << "0:09" << 1;
        QTest::newRow("warning at 0:10") << 60 << 50 << "0:10" << 1;
        QTest::newRow("no warning at 1:10") << 75 << 5 << "1:10" << 0;
        QTest::newRow("minute boundary") << 120 << 1 << "1:59" << 0;
        QTest::newRow("seconds below ten") << 70 << 5 << "1:05" << 0;
        QTest::newRow("before its first tick") << 60 << 0 << "1:00" << 0;
    }
    void clock() {
        Table table(Choice{.timed = true, .limit = column<int>("start")});
        table.dealt().advance(qint64(column<int>("ticks")) * 1000);
        QCOMPARE(table.last<event::Clock>(), "clock " + column<QString>("shown"));
        QCOMPARE(table.sounds().count("warn1.wav"), column<int>("warnings"));
        QVERIFY(table.game.data().cardsEnabled);
    }

    // A time-out replaces the pending step: the missed pair stays face up, every card is shut and
    // the timed results follow 1600 ms later.
    void timeOut() {
        Table table(Choice{.timed = true, .limit = 15});
        table.dealt().advance(14'500);
        const auto [a, b] = table.miss();
        table.click(a);
        table.click(b);
        const qsizetype from = table.log.size();
        const qint64 origin = table.host.nowMs();
        table.advance(3000);
        QCOMPARE(table.timeline(from, origin, a, b),
                 (QStringList{"500 timeout1.wav", "500 cards off", "500 clock 0:00",
                              "2100 results TimedResultsWindow"}));
        QCOMPARE(table.sounds().count("warn1.wav"), 1);
    }

    // A tick that comes late shows the seconds really gone; the next falls on the next second.
    void lateTicksDoNotDrift() {
        Table table(Choice{.timed = true});
        table.dealt();
        table.timers[int(BoardTimer::Clock)]->setInterval(3500);
        table.advance(3500);
        QCOMPARE(table.last<event::Clock>(), QStringLiteral("clock 0:57"));
        table.advance(499);
        QCOMPARE(table.last<event::Clock>(), QStringLiteral("clock 0:57"));
        table.advance(1);
        QCOMPARE(table.last<event::Clock>(), QStringLiteral("clock 0:56"));
    }

    // A game is a value: one built again from its data in the middle of a step goes on exactly
    // as the original does.
    void restoredGameGoesOn() {
        Table table(Choice{.players = 2, .shuffle = true});
        table.dealt().play("ppmmmmmm");
        const auto [a, b] = table.miss();
        table.click(a);
        table.click(b);
        table.advance(900);
        Game copy(table.game.data());
        Random twin = table.random;
        for (BoardTimer timer : {BoardTimer::Turn, BoardTimer::Turn, BoardTimer::Turn}) {
            const GameEvents expected = table.game.tick(timer, 5000, table.random);
            QCOMPARE(copy.tick(timer, 5000, twin), expected);
        }
        QCOMPARE(copy.data().currentPlayer, table.game.data().currentPlayer);
        QCOMPARE(copy.data().cardFaces, table.game.data().cardFaces);
    }

    // A game saved after some attempts goes through the file and back to an equal game: the
    // same faces where the cards were, scores, turn and time; its clock waits for the first
    // click, and it plays to the same end as the original.
    void savedGameResumes_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<QString>("moves");
        QTest::newRow("one player") << 1 << false << false << "mpmmp";
        QTest::newRow("two players, reshuffle") << 2 << false << true << "pmmpmmmmmmmpm";
        QTest::newRow("timed") << 1 << true << false << "pmm";
    }
    void savedGameResumes() {
        const bool timed = column<bool>("timed");
        const QString moves = column<QString>("moves");
        Table table(Choice{
            .players = column<int>("players"), .timed = timed, .shuffle = column<bool>("shuffle")});
        table.dealt().play(moves);
        table.advance(2500);
        const GameData& before = table.game.data();
        const SavedGame saved = savedGameOf(before, table.host.nowMs());
        const SavedGameReading reading =
            readSavedGame(formatSavedGame(saved), [](const QString&) { return true; });
        QVERIFY(reading.game);
        QCOMPARE(*reading.game, saved);
        QCOMPARE(saved.attempts(), moves.size());
        QCOMPARE(saved.players.value(0).misses + saved.players.value(1).misses,
                 int(moves.count(u'm')));

        Table resumed(resumedGameData(*reading.game));
        const GameData& after = resumed.game.data();
        for (int p = 1; p <= 20; ++p) {
            QCOMPARE(resumed.game.isOnBoard(p), table.game.isOnBoard(p));
            if (table.game.isOnBoard(p))
                QCOMPARE(resumed.game.cardFace(p), table.game.cardFace(p));
        }
        QCOMPARE(after.currentPlayer, before.currentPlayer);
        QCOMPARE(after.cardMisses, before.cardMisses);
        // The resumed board is told whose turn it is and what that player has found.
        QCOMPARE(resumed.last<event::Turn>(),
                 QStringLiteral("%1turn %2, matches %3")
                     .arg(timed ? "timed " : "")
                     .arg(before.currentPlayer)
                     .arg(before.players[before.currentPlayer - 1].matches));
        QCOMPARE(resumed.last<event::Table>(), table.last<event::Table>());
        QVERIFY(after.cardsEnabled);
        QVERIFY(resumed.sounds().isEmpty()); // no deal
        for (const auto& [at, event] : resumed.log)
            if (const auto* back = eventAs<event::CardBack>(event))
                QCOMPARE(back->cause, event::BackCause::Resumed);
        // Saved again at once, it is the same game.
        QCOMPARE(savedGameOf(after, 0), saved);

        // The clock stands until the first click, then counts on from where it was.
        resumed.advance(5000);
        QCOMPARE(savedGameOf(after, resumed.host.nowMs()), saved);
        const auto [a, b] = resumed.pair();
        resumed.click(a);
        resumed.advance(1000);
        if (timed)
            QCOMPARE(resumed.last<event::Clock>(), "clock " + clockText(saved.secondsLeft - 1));
        QCOMPARE(savedGameOf(after, resumed.host.nowMs()).secondsUsed, saved.secondsUsed + 1);
        resumed.click(b);

        table.play("pppppppppp");
        resumed.play("pppppppppp");
        QVERIFY(table.ended && resumed.ended);
        for (int i = 0; i < before.playerCount(); ++i) {
            QCOMPARE(after.players[i].matches, before.players[i].matches);
            QCOMPARE(after.players[i].misses, before.players[i].misses);
        }
        QCOMPARE(resumed.last<event::GameOver>(), table.last<event::GameOver>());
    }

    // The events tell only what the board shows: a picture is named when its card turns face
    // up and never otherwise, so that a player who follows the events knows no more than one
    // who watches the board. They say whose turn it is by number, never in words.
    void eventsTellOnlyWhatTheBoardShows() {
        Table table(Choice{.players = 2, .shuffle = true});
        table.dealt().play("mpmmmmmmmmpmm");
        QVERIFY(table.sounds().contains("reshuff1.wav"));
        // Each event says why a card shows its back, and who found a pair.
        int faces = 0;
        int dealt = 0;
        int player = 0;
        for (const auto& [at, event] : table.log) {
            if (eventAs<event::CardFace>(event)) {
                ++faces;
            } else if (const auto* back = eventAs<event::CardBack>(event)) {
                QCOMPARE(back->cause,
                         dealt < 20 ? event::BackCause::Dealt : event::BackCause::TurnedBack);
                ++dealt;
            } else if (const auto* found = eventAs<event::CardFound>(event)) {
                QCOMPARE(found->finder, player);
            } else if (const auto* turn = eventAs<event::Turn>(event)) {
                player = turn->player;
                QVERIFY(player >= 1 && player <= 2);
            } else if (const auto* matches = eventAs<event::Matches>(event)) {
                QCOMPARE(matches->player, player);
            }
        }
        QCOMPARE(faces, 2 * 13);
        // The face named is the one the card holds while it is up.
        const auto [a, b] = table.pair();
        table.click(a);
        QVERIFY(eventAs<event::PlaySound>(table.log.last().second));
        const auto* up = eventAs<event::CardFace>(table.log[table.log.size() - 2].second);
        QVERIFY(up);
        QCOMPARE(up->position, a);
        QCOMPARE(up->face, table.game.cardFace(a));
    }

    // With fewer different pictures than pairs, or a size the board has no layout for, the
    // game cannot be dealt.
    void cannotDeal() {
        Random random(1);
        GameState state = sharedState(Choice{.pairs = 15});
        QVERIFY(!Game(state, pictures(12) + pictures(12), {"blank1.gif"}, random).canDeal());
        QVERIFY(Game(state, pictures(15), {"blank1.gif"}, random).canDeal());
        state.pairCount = 12;
        QVERIFY(!Game(state, pictures(24), {"blank1.gif"}, random).canDeal());
    }
};

QTEST_GUILESS_MAIN(TestGameCore)
#include "test_game_core.moc"
