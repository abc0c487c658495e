// Computer players: the exact figures of best play, fair play through the game's public events,
// forgetting after a reshuffle, the mix-up of neighbours and the memory kept with a game.
#include "core/computer_seats.h"
#include "core/game.h"
#include "random.h"
#include "timer.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace pairlo;

namespace {

// Every way to lay n pairs on 2n places, each once, up to the names of the pictures: all are
// equally likely in a deal.
void eachLayout(int pairs, const std::function<void(const QStringList&)>& visit) {
    QStringList faces(2 * pairs);
    std::function<void(int)> place = [&](int next) {
        const qsizetype first = faces.indexOf(QString());
        if (first < 0) {
            visit(faces);
            return;
        }
        faces[first] = QStringLiteral("pic%1").arg(next);
        for (qsizetype other = first + 1; other < faces.size(); ++other) {
            if (!faces[other].isEmpty())
                continue;
            faces[other] = faces[first];
            place(next + 1);
            faces[other].clear();
        }
        faces[first].clear();
    };
    place(1);
}

// A board without a window for any number of pairs: every computer sees every card shown; after a
// miss the turn passes to the other. Returns each player's pairs and the attempts made.
struct Outcome {
    int pairs[2] = {0, 0};
    int attempts = 0;
};
Outcome playOut(const QStringList& faces, std::vector<ComputerPlayer>& players, Random& random) {
    for (ComputerPlayer& player : players)
        for (int p = 1; p <= faces.size(); ++p)
            player.cardPlaced(p);
    Outcome outcome;
    int mover = 0;
    int left = int(faces.size()) / 2;
    while (left > 0 && outcome.attempts < 1000) {
        int turned[2];
        for (int& card : turned) {
            card = players[mover].chooseCard(random);
            for (ComputerPlayer& player : players)
                player.cardShown(card, faces[card - 1]);
        }
        ++outcome.attempts;
        if (faces[turned[0] - 1] == faces[turned[1] - 1] && turned[0] != turned[1]) {
            ++outcome.pairs[mover];
            --left;
            for (ComputerPlayer& player : players)
                for (int card : turned)
                    player.cardFound(card);
        } else {
            mover = (mover + 1) % int(players.size());
        }
    }
    return outcome;
}

QStringList pictures() {
    QStringList names;
    for (int i = 1; i <= 24; ++i)
        names.append(QStringLiteral("pic%1.gif").arg(i, 2, 10, QChar(u'0')));
    return names;
}

// A game through the game core on virtual time, its computer seats told every event and asked for
// a card whenever the cards are free; each choice is logged with the face it turned up.
struct Table {
    ManualTimerHost host;
    Random random{99};
    Random choices{5};
    std::unique_ptr<Game> game;
    std::unique_ptr<ComputerSeats> seats;
    std::array<std::unique_ptr<Timer>, BoardTimerCount> timers;
    bool ended = false;
    QList<QPair<int, QString>> turned;

    static GameState shared(int pairs, int players, bool shuffle) {
        GameState state;
        state.categories = {{QStringLiteral("Pictures"), QStringLiteral("pic")}};
        state.selectedCategory = 1;
        state.pairCount = pairs;
        for (int i = 1; i <= players; ++i)
            state.players.append({QStringLiteral("Player%1").arg(i), 0, 0});
        state.intermittentShuffle = shuffle;
        return state;
    }
    Table(int pairs, QList<std::optional<ComputerStrength>> strengths, bool shuffle = false)
        : game(std::make_unique<Game>(shared(pairs, int(strengths.size()), shuffle), pictures(),
                                      QStringList{QStringLiteral("blank1.gif")}, random)) {
        Random seeds(17);
        seats = std::make_unique<ComputerSeats>(game->data(), strengths, seeds);
        wire();
        apply(game->start());
    }
    void wire() {
        for (int t = 0; t < BoardTimerCount; ++t) {
            timers[t] = std::make_unique<Timer>(host);
            timers[t]->setInterval(game->data().timers[t].interval);
            timers[t]->setEnabled(game->data().timers[t].enabled);
            timers[t]->setOnTick(
                [this, t] { apply(game->tick(BoardTimer(t), host.nowMs(), random)); });
        }
    }
    void apply(const GameEvents& events) {
        seats->observe(events);
        for (const GameEvent& event : events) {
            if (event.kind == GameEvent::Kind::Timer) {
                if (event.number >= 0)
                    timers[int(event.timer)]->setInterval(event.number);
                timers[int(event.timer)]->setEnabled(event.flag);
            } else if (event.kind == GameEvent::Kind::Results) {
                ended = true;
                for (auto& timer : timers)
                    timer->setEnabled(false);
            }
        }
    }
    // Runs the steps in progress, then lets the player whose turn it is turn one card.
    bool step() {
        while (host.hasArmedTimers() && !ended)
            host.advance(host.msUntilNextTick());
        if (ended || !game->data().cardsEnabled)
            return false;
        const int position = seats->seat(game->data().currentPlayer)->chooseCard(choices);
        apply(game->click(position, host.nowMs()));
        turned.append({position, game->cardFace(position)});
        return true;
    }
    void dealt() {
        while (!game->data().cardsEnabled)
            host.advance(host.msUntilNextTick());
    }
};

} // namespace

class TestComputerPlayer : public QObject {
    Q_OBJECT
private slots:
    // The recurrence against figures worked out by hand and against the asymptotic formula.
    void optimumFigures_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<double>("attempts");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("one pair") << 1 << 1.0 << 1e-12;
        // A first miss (2 in 3) needs two more attempts, a first match one.
        QTest::newRow("two pairs") << 2 << 8.0 / 3 << 1e-12;
        QTest::newRow("10 pairs, asymptotic") << 10 << optimum::soloAttemptsAsymptotic(10) << 0.01;
        QTest::newRow("15 pairs, asymptotic") << 15 << optimum::soloAttemptsAsymptotic(15) << 0.01;
        QTest::newRow("21 pairs, asymptotic") << 21 << optimum::soloAttemptsAsymptotic(21) << 0.01;
    }
    void optimumFigures() {
        QFETCH(int, pairs);
        QFETCH(double, attempts);
        QFETCH(double, tolerance);
        QVERIFY2(std::abs(optimum::soloAttempts(pairs) - attempts) <= tolerance,
                 qPrintable(QString::number(optimum::soloAttempts(pairs), 'f', 6)));
        // Every pair takes an attempt; no player alone can do better than half the cards.
        QVERIFY(optimum::soloAttempts(pairs) >= pairs);
        QCOMPARE(optimum::duelLead(pairs, pairs), double(pairs));
    }

    // The strongest player, over every layout of a small board, makes on average exactly the
    // figure of the recurrence: alone the attempts, against itself the first mover's lead. Its
    // choices depend only on what it has seen, so the average over all layouts is exact.
    void strongestPlaysTheOptimum_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<bool>("duel");
        for (int pairs : {3, 4, 5, 6}) {
            QTest::addRow("%d pairs alone", pairs) << pairs << false;
            QTest::addRow("%d pairs, two players", pairs) << pairs << true;
        }
    }
    void strongestPlaysTheOptimum() {
        QFETCH(int, pairs);
        QFETCH(bool, duel);
        const auto strategy =
            duel ? ComputerPlayer::Strategy::Duel : ComputerPlayer::Strategy::Solitaire;
        double total = 0;
        int layouts = 0;
        eachLayout(pairs, [&](const QStringList& faces) {
            // The same generator for every layout: one strategy, played on every board.
            Random random(3);
            std::vector<ComputerPlayer> players;
            for (int i = 0; i < (duel ? 2 : 1); ++i)
                players.push_back(
                    ComputerPlayer(ComputerStrength::Perfect, strategy, 2 * pairs, 4, 11 + i));
            const Outcome outcome = playOut(faces, players, random);
            total += duel ? outcome.pairs[0] - outcome.pairs[1] : outcome.attempts;
            ++layouts;
        });
        const double expected = duel ? optimum::duelLead(pairs) : optimum::soloAttempts(pairs);
        QVERIFY2(std::abs(total / layouts - expected) < 1e-9,
                 qPrintable(QStringLiteral("%1 against %2").arg(total / layouts).arg(expected)));
    }

    // Fair play: after some attempts the faces of the cards no one has turned yet are swapped
    // about. Every computer makes the same choices in both games until a swapped card shows.
    void choicesDependOnlyOnWhatWasShown_data() {
        QTest::addColumn<int>("strength");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("attempts"); // before the swap
        QTest::newRow("forgetful, alone") << int(ComputerStrength::Forgetful) << 1 << 4;
        QTest::newRow("good, two computers") << int(ComputerStrength::Good) << 2 << 6;
        QTest::newRow("perfect, alone, at the start") << int(ComputerStrength::Perfect) << 1 << 0;
        QTest::newRow("perfect, two computers") << int(ComputerStrength::Perfect) << 2 << 5;
        QTest::newRow("perfect, three computers") << int(ComputerStrength::Perfect) << 3 << 3;
    }
    void choicesDependOnlyOnWhatWasShown() {
        const auto strength = ComputerStrength(column<int>("strength"));
        const QList<std::optional<ComputerStrength>> seats(column<int>("players"), strength);
        const int attempts = column<int>("attempts");
        // Two tables with the same generators play the same attempts.
        Table original(21, seats), permuted(21, seats);
        for (Table* table : {&original, &permuted}) {
            table->dealt();
            for (int i = 0; i < 2 * attempts; ++i)
                QVERIFY(table->step());
            while (table->host.hasArmedTimers())
                table->host.advance(table->host.msUntilNextTick());
        }
        QCOMPARE(permuted.turned, original.turned);

        // Swap the faces of cards never turned, two of different faces at a time.
        GameData data = original.game->data();
        QList<int> unseen;
        for (int p = 1; p <= data.cardCount(); ++p) {
            const bool seen = std::any_of(original.turned.begin(), original.turned.end(),
                                          [p](const auto& turn) { return turn.first == p; });
            if (!seen && original.game->isOnBoard(p))
                unseen.append(p);
        }
        QSet<int> moved;
        for (qsizetype i = 0; i + 1 < unseen.size(); i += 2) {
            const int a = unseen[i], b = unseen[i + 1];
            if (data.cardFaces[a] == data.cardFaces[b])
                continue;
            std::swap(data.cardFaces[a], data.cardFaces[b]);
            moved << a << b;
        }
        QVERIFY(moved.size() >= 10);
        permuted.game = std::make_unique<Game>(data);
        permuted.wire();

        while (original.step() && permuted.step()) {
            QCOMPARE(permuted.turned.last().first, original.turned.last().first);
            if (moved.contains(original.turned.last().first))
                break;
            QCOMPARE(permuted.turned.last().second, original.turned.last().second);
        }
        QVERIFY(moved.contains(original.turned.last().first));
        QVERIFY(permuted.turned.last().second != original.turned.last().second);
    }

    // A reshuffle lifts every card: the strongest forgets all it knew, then learns again.
    void reshuffleForgetsThePlaces() {
        Table table(10, {ComputerStrength::Perfect}, true);
        table.dealt();
        // Nine attempts turn cards; the tenth brings the reshuffle.
        int rememberedBefore = 0;
        while (table.game->data().attemptsSinceShuffle < AttemptsPerShuffle - 1)
            QVERIFY(table.step());
        while (table.host.hasArmedTimers())
            table.host.advance(table.host.msUntilNextTick());
        const ComputerPlayer& player = *table.seats->seat(1);
        for (int p = 1; p <= 20; ++p)
            rememberedBefore += player.remembered(p).isEmpty() ? 0 : 1;
        QVERIFY(rememberedBefore > 0);
        QVERIFY(table.step());
        QVERIFY(table.step());
        while (table.host.hasArmedTimers())
            table.host.advance(table.host.msUntilNextTick());
        QCOMPARE(table.game->data().attemptsSinceShuffle, 0);
        for (int p = 1; p <= 20; ++p)
            QVERIFY2(player.remembered(p).isEmpty(), qPrintable(QString::number(p)));
        // The next card shown is remembered again, at its new place.
        QVERIFY(table.step());
        const auto& [position, face] = table.turned.last();
        QCOMPARE(player.remembered(position), face);
    }

    // A mix-up turns a card beside the remembered one: above, below, left or right, never across
    // the edge of a row, never the card already face up.
    void mixUpsTurnANeighbour_data() {
        QTest::addColumn<int>("partner");
        QTest::addColumn<QList<int>>("neighbours"); // on a board of 4 rows of 5
        QTest::newRow("corner") << 1 << QList<int>{2, 6};
        QTest::newRow("end of a row") << 10 << QList<int>{5, 9, 15};
        QTest::newRow("start of a row") << 11 << QList<int>{6, 16, 12};
        QTest::newRow("middle, the open card beside it") << 13 << QList<int>{8, 18, 12};
    }
    void mixUpsTurnANeighbour() {
        QFETCH(int, partner);
        QFETCH(QList<int>, neighbours);
        const int open = 14; // shown now, and already beside 13
        MemoryModel confused = memoryModelOf(ComputerStrength::Good);
        confused.confusion = 1;
        confused.halfLife = 1e9;
        ComputerPlayer player(confused, ComputerPlayer::Strategy::Solitaire, 20, 5, 1);
        for (int p = 1; p <= 20; ++p)
            player.cardPlaced(p);
        player.cardShown(partner, QStringLiteral("cat"));
        player.cardShown(19, QStringLiteral("dog"));
        player.cardShown(open, QStringLiteral("cat"));
        Random random(8);
        QSet<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(player.chooseCard(random));
        QCOMPARE(seen, QSet<int>(neighbours.begin(), neighbours.end()));
    }

    // The memory kept with a saved game plays on exactly as the player it came from.
    void memoryItemsPlayOnTheSame_data() {
        QTest::addColumn<int>("strength");
        QTest::newRow("forgetful") << int(ComputerStrength::Forgetful);
        QTest::newRow("good") << int(ComputerStrength::Good);
        QTest::newRow("perfect") << int(ComputerStrength::Perfect);
    }
    void memoryItemsPlayOnTheSame() {
        const auto strength = ComputerStrength(column<int>("strength"));
        Table table(15, {strength, ComputerStrength::Good});
        table.dealt();
        for (int i = 0; i < 12; ++i)
            QVERIFY(table.step());
        const ComputerPlayer& player = *table.seats->seat(1);
        QStringList items = player.memoryItems();
        // A picture name with blanks comes back whole.
        std::optional<ComputerPlayer> copy = ComputerPlayer::fromMemoryItems(items, 30, 6);
        QVERIFY(copy);
        QCOMPARE(copy->memoryItems(), items);
        QCOMPARE(copy->strength(), strength);
        for (int p = 1; p <= 30; ++p)
            QCOMPARE(copy->remembered(p), player.remembered(p));
        ComputerPlayer original = player;
        Random a(4), b(4);
        for (int i = 0; i < 6; ++i) {
            const int x = original.chooseCard(a);
            QCOMPARE(copy->chooseCard(b), x);
            original.cardShown(x, QStringLiteral("a name with blanks %1.gif").arg(i));
            copy->cardShown(x, QStringLiteral("a name with blanks %1.gif").arg(i));
        }
        QCOMPARE(copy->memoryItems(), original.memoryItems());
        const auto again = ComputerPlayer::fromMemoryItems(copy->memoryItems(), 30, 6);
        QVERIFY(again);
        QCOMPARE(again->memoryItems(), original.memoryItems());

        // Items that are not a memory of this board.
        QStringList wrongPlace = items;
        wrongPlace.append(QStringLiteral("31 0 inf 1 pic.gif"));
        QStringList badHead = items;
        badHead[0] = QStringLiteral("9 1 0 0 0 0");
        for (const QStringList& bad :
             {QStringList{}, wrongPlace, badHead, QStringList{QStringLiteral("three words only")}})
            QVERIFY(!ComputerPlayer::fromMemoryItems(bad, 30, 6));
    }

private:
    template <typename T> static T column(const char* name) {
        return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
    }
};

QTEST_GUILESS_MAIN(TestComputerPlayer)
#include "test_computer_player.moc"
