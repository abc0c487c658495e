// Computer players: the exact figures of best play checked card by card, the strongest's choices,
// fair play through the game's public events, forgetting after a reshuffle, the mix-up of
// neighbours and the memory kept with a game.
#include "core/computer_seats.h"
#include "core/game.h"
#include "core/game_saving.h"
#include "random.h"
#include "timer.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

using namespace pairlo;

namespace {

// The game where both players remember every card, worked out card by card and independently of
// the player's tables. A board is how many pairs lie with no card seen, with one card seen and
// with both seen. Each card of an attempt may be any card on the board, the unseen ones drawn at
// random; only an attempt of two cards seen before that do not match is left out.
class CardByCard {
public:
    struct Board {
        int unseen = 0, half = 0, whole = 0;
        int pairs() const { return unseen + half + whole; }
        auto operator<=>(const Board&) const = default;
    };
    // The kind of card turned. Partner: the other card of the first card's pair, seen before.
    enum class Pick { Unseen, Half, Whole, Partner };
    static constexpr double Illegal = std::numeric_limits<double>::quiet_NaN();

    explicit CardByCard(bool duel) : duel(duel) {}

    // Alone the attempts still needed, against one opponent the lead of the player to move.
    double value(Board board) {
        if (board.pairs() == 0)
            return 0;
        if (const auto it = values.find(board); it != values.end())
            return it->second;
        double best = Illegal;
        for (Pick pick : {Pick::Unseen, Pick::Half, Pick::Whole})
            best = better(best, first(board, pick));
        values[board] = best;
        return best;
    }
    // Turning first a card of the kind, then playing on at best.
    double first(Board board, Pick pick) {
        Board rest = board;
        switch (pick) {
        case Pick::Unseen: {
            const int cards = 2 * board.unseen + board.half;
            if (cards == 0)
                return Illegal;
            double v = 0;
            if (board.unseen > 0)
                v += 2.0 * board.unseen / cards *
                     bestSecond({board.unseen - 1, board.half, board.whole}, 1, true);
            if (board.half > 0)
                v += double(board.half) / cards *
                     bestSecond({board.unseen, board.half - 1, board.whole}, 2, true);
            return v;
        }
        case Pick::Half:
            if (--rest.half < 0)
                return Illegal;
            return bestSecond(rest, 1, false);
        case Pick::Whole:
            if (--rest.whole < 0)
                return Illegal;
            return bestSecond(rest, 2, false);
        case Pick::Partner:
            break;
        }
        return Illegal;
    }
    // The second card, the first card's pair taken out of `rest` with `seen` of its cards now
    // seen; `wasNew` when the first card had not been seen before.
    double second(Board rest, int seen, bool wasNew, Pick pick) {
        const auto back = [seen](Board board) {
            ++(seen == 1 ? board.half : board.whole);
            return board;
        };
        switch (pick) {
        case Pick::Partner:
            return seen == 2 ? matched(rest) : Illegal;
        case Pick::Half:
            return wasNew && rest.half > 0 ? missed(back(rest)) : Illegal;
        case Pick::Whole:
            return wasNew && rest.whole > 0 ? missed(back(rest)) : Illegal;
        case Pick::Unseen: {
            const int partner = seen == 1 ? 1 : 0;
            const int cards = partner + 2 * rest.unseen + rest.half;
            if (cards == 0)
                return Illegal;
            double v = double(partner) / cards * matched(rest);
            if (rest.unseen > 0)
                v += 2.0 * rest.unseen / cards *
                     missed(back({rest.unseen - 1, rest.half + 1, rest.whole}));
            if (rest.half > 0)
                v += double(rest.half) / cards *
                     missed(back({rest.unseen, rest.half - 1, rest.whole + 1}));
            return v;
        }
        }
        return Illegal;
    }
    double bestSecond(Board rest, int seen, bool wasNew) {
        double best = Illegal;
        for (Pick pick : {Pick::Unseen, Pick::Half, Pick::Whole, Pick::Partner})
            best = better(best, second(rest, seen, wasNew, pick));
        return best;
    }
    // Every board met on the way, with its value.
    const std::map<Board, double>& boards() const { return values; }

private:
    double matched(Board board) { return 1 + value(board); }
    double missed(Board board) { return duel ? -value(board) : 1 + value(board); }
    double better(double a, double b) const {
        if (std::isnan(a))
            return b;
        if (std::isnan(b))
            return a;
        return duel ? std::max(a, b) : std::min(a, b);
    }
    bool duel;
    std::map<Board, double> values;
};

// A strongest player on a board of board.pairs() pairs that has seen both cards of `whole`
// pairs and one card of `half` pairs, the cards laid in an order drawn from `seed`.
struct SeenBoard {
    QStringList faces; // position - 1 -> picture
    QSet<int> half;    // the seen card of each pair seen once
    QSet<int> whole;   // both cards of each pair seen whole
    ComputerPlayer player;

    SeenBoard(ComputerPlayer::Strategy strategy, CardByCard::Board board, quint64 seed)
        : player(ComputerStrength::Perfect, strategy, 2 * board.pairs(), 6, seed) {
        QList<int> pairOf; // position - 1 -> pair, the first `whole` seen whole, then `half`
        for (int pair = 0; pair < board.pairs(); ++pair)
            pairOf << pair << pair;
        Random random(seed);
        for (qsizetype i = pairOf.size() - 1; i > 0; --i)
            std::swap(pairOf[i], pairOf[random.pick(int(i) + 1) - 1]);
        QSet<int> halfSeen;
        QList<int> shown;
        for (int p = 1; p <= pairOf.size(); ++p) {
            const int pair = pairOf[p - 1];
            faces.append(QStringLiteral("pic%1").arg(pair));
            player.cardPlaced(p);
            if (pair < board.whole) {
                whole.insert(p);
                shown.append(p);
            } else if (pair < board.whole + board.half && !halfSeen.contains(pair)) {
                halfSeen.insert(pair);
                half.insert(p);
                shown.append(p);
            }
        }
        for (int p : shown)
            player.cardShown(p, faces[p - 1]);
        // Cards are shown two by two, as attempts show them: an odd last one is shown again, so
        // that no card is left open.
        if (shown.size() % 2 != 0)
            player.cardShown(shown.last(), faces[shown.last() - 1]);
    }
    CardByCard::Pick kindOf(int position) const {
        if (whole.contains(position))
            return CardByCard::Pick::Whole;
        if (half.contains(position))
            return CardByCard::Pick::Half;
        return CardByCard::Pick::Unseen;
    }
    int partnerOf(int position) const {
        for (int p = 1; p <= faces.size(); ++p)
            if (p != position && faces[p - 1] == faces[position - 1])
                return p;
        return 0;
    }
};

QString describe(const CardByCard::Board& board) {
    return QStringLiteral("%1 pairs unseen, %2 seen once, %3 seen whole")
        .arg(board.unseen)
        .arg(board.half)
        .arg(board.whole);
}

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
            if (const auto* set = eventAs<event::SetTimer>(event)) {
                if (set->interval >= 0)
                    timers[int(set->timer)]->setInterval(set->interval);
                timers[int(set->timer)]->setEnabled(set->enabled);
            } else if (eventAs<event::GameOver>(event)) {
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

    // The player's tables against the game worked out card by card, on every board of up to 21
    // pairs the game can reach from a deal, known pairs included.
    void tablesMatchCardByCard_data() {
        QTest::addColumn<bool>("duel");
        QTest::newRow("alone") << false;
        QTest::newRow("two players") << true;
    }
    void tablesMatchCardByCard() {
        QFETCH(bool, duel);
        CardByCard exact(duel);
        for (int pairs = 1; pairs <= optimum::MaxPairs; ++pairs)
            exact.value({pairs, 0, 0});
        int checked = 0;
        for (const auto& [board, value] : exact.boards()) {
            const int pairs = board.pairs(), known = board.half, knownPairs = board.whole;
            const double table = duel ? optimum::duelLead(pairs, known, knownPairs)
                                      : optimum::soloAttempts(pairs, known, knownPairs);
            QVERIFY2(std::abs(table - value) <= 1e-9, qPrintable(QStringLiteral("%1: %2 against %3")
                                                                     .arg(describe(board))
                                                                     .arg(table, 0, 'g', 17)
                                                                     .arg(value, 0, 'g', 17)));
            ++checked;
        }
        // Every board with k + p <= n for n from 1 to 21 (2023), but for the two that no attempt
        // on 21 pairs makes: one card seen, or one pair seen whole and nothing else.
        QCOMPARE(checked, 2021);
    }

    // The lead of the player to move in positions worked out by hand, and at the start.
    void duelFigures_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("known");
        QTest::addColumn<int>("knownPairs");
        QTest::addColumn<double>("lead");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("every card seen") << 6 << 6 << 0 << 6.0 << 1e-12;
        QTest::newRow("every pair seen whole") << 6 << 0 << 6 << 6.0 << 1e-12;
        QTest::newRow("9 pairs, 8 singles") << 9 << 8 << 0 << -17.0 / 15 << 1e-12;
        QTest::newRow("8 pairs, 7 singles") << 8 << 7 << 0 << -4.0 / 3 << 1e-12;
        QTest::newRow("9 pairs, 7 singles, a known pair") << 9 << 7 << 1 << -1.0 / 3 << 1e-12;
        // As printed, to four places.
        QTest::newRow("10 pairs at the start") << 10 << 0 << 0 << -0.0414 << 5e-5;
        QTest::newRow("15 pairs at the start") << 15 << 0 << 0 << 0.0118 << 5e-5;
        QTest::newRow("21 pairs at the start") << 21 << 0 << 0 << 0.0109 << 5e-5;
    }
    void duelFigures() {
        QFETCH(int, pairs);
        QFETCH(int, known);
        QFETCH(int, knownPairs);
        QFETCH(double, lead);
        QFETCH(double, tolerance);
        const double value = optimum::duelLead(pairs, known, knownPairs);
        QVERIFY2(std::abs(value - lead) <= tolerance, qPrintable(QString::number(value, 'g', 17)));
    }

    // 9 pairs, 8 of them with one card seen, and a new card shows the partner of one of them.
    // Taking the pair leaves the taker to move on 8 pairs with 7 singles (-4/3): -1/3 in all.
    // Turning another card it knows leaves the opponent to move on 9 pairs with 7 singles and the
    // pair both have seen (-1/3 for it): +1/3. Against one opponent it leaves the pair; alone,
    // where every attempt counts, it takes it.
    void leavesAPairWhereMovingIsBad_data() {
        QTest::addColumn<bool>("duel");
        QTest::newRow("two players") << true;
        QTest::newRow("alone") << false;
    }
    void leavesAPairWhereMovingIsBad() {
        QFETCH(bool, duel);
        QVERIFY(std::abs(1 + optimum::duelLead(8, 7) - -1.0 / 3) < 1e-12);
        QVERIFY(std::abs(-optimum::duelLead(9, 7, 1) - 1.0 / 3) < 1e-12);
        const auto strategy =
            duel ? ComputerPlayer::Strategy::Duel : ComputerPlayer::Strategy::Solitaire;
        SeenBoard seen(strategy, {1, 8, 0}, 7);
        for (int single : seen.half) {
            const int card = seen.partnerOf(single); // unseen until now
            ComputerPlayer player = seen.player;
            player.cardShown(card, seen.faces[card - 1]);
            Random random(single);
            const int second = player.chooseCard(random);
            if (duel)
                QVERIFY2(second != single && seen.kindOf(second) == CardByCard::Pick::Half,
                         qPrintable(QString::number(second)));
            else
                QCOMPARE(second, single);
        }
    }

    // In every position of the tables above the player turns a first card of the best kind, and
    // after a first card of any kind, whatever it shows, a second card of the best kind, as the
    // game worked out card by card values them: never two cards it knew that do not match.
    void strongestChoosesTheBest_data() {
        QTest::addColumn<bool>("duel");
        QTest::newRow("alone") << false;
        QTest::newRow("two players") << true;
    }
    void strongestChoosesTheBest() {
        QFETCH(bool, duel);
        using Pick = CardByCard::Pick;
        const auto strategy =
            duel ? ComputerPlayer::Strategy::Duel : ComputerPlayer::Strategy::Solitaire;
        CardByCard exact(duel);
        for (int pairs = 1; pairs <= optimum::MaxPairs; ++pairs)
            exact.value({pairs, 0, 0});
        int pairsLeft = 0;
        for (const auto& [board, value] : exact.boards()) {
            const quint64 seed = quint64(board.unseen * 10000 + board.half * 100 + board.whole);
            const SeenBoard seen(strategy, board, seed);
            Random random(seed);
            ComputerPlayer player = seen.player;
            const int chosen = ComputerPlayer(player).chooseCard(random);
            QVERIFY2(
                std::abs(exact.first(board, seen.kindOf(chosen)) - value) <= 1e-9,
                qPrintable(QStringLiteral("%1: first card %2").arg(describe(board)).arg(chosen)));

            // A first card of each kind, and what it may show: the picture of a card seen before,
            // or a new one.
            struct Shown {
                int card;
                QString face;
                int partner; // the card seen before that matches it, 0 for none
                CardByCard::Board rest;
                int seenOfPair;
                bool wasNew;
            };
            QList<Shown> firsts;
            if (board.half > 0) {
                const int single = *seen.half.begin();
                firsts.append({single,
                               seen.faces[single - 1],
                               0,
                               {board.unseen, board.half - 1, board.whole},
                               1,
                               false});
            }
            if (board.whole > 0) {
                const int card = *seen.whole.begin();
                firsts.append({card,
                               seen.faces[card - 1],
                               seen.partnerOf(card),
                               {board.unseen, board.half, board.whole - 1},
                               2,
                               false});
            }
            int unseen = 1;
            while (unseen <= seen.faces.size() && seen.kindOf(unseen) != Pick::Unseen)
                ++unseen;
            if (board.half > 0) {
                const int single = *seen.half.begin();
                firsts.append({unseen,
                               seen.faces[single - 1],
                               single,
                               {board.unseen, board.half - 1, board.whole},
                               2,
                               true});
            }
            if (board.unseen > 0)
                firsts.append({unseen,
                               QStringLiteral("new"),
                               0,
                               {board.unseen - 1, board.half, board.whole},
                               1,
                               true});
            for (const Shown& first : firsts) {
                ComputerPlayer after = player;
                after.cardShown(first.card, first.face);
                const int second = after.chooseCard(random);
                QVERIFY(second != first.card && second >= 1 && second <= seen.faces.size());
                const Pick kind = second == first.partner ? Pick::Partner : seen.kindOf(second);
                const double best = exact.bestSecond(first.rest, first.seenOfPair, first.wasNew);
                QVERIFY2(std::abs(exact.second(first.rest, first.seenOfPair, first.wasNew, kind) -
                                  best) <= 1e-9,
                         qPrintable(QStringLiteral("%1: first card %2 shows %3, second card %4")
                                        .arg(describe(board))
                                        .arg(first.card)
                                        .arg(first.face)
                                        .arg(second)));
                if (first.wasNew && first.partner != 0 && kind != Pick::Partner)
                    ++pairsLeft;
            }
        }
        // Two players leave pairs now and then; alone, never.
        QCOMPARE(pairsLeft > 0, duel);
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
        // Saved between two attempts, as the board saves it.
        while (table.host.hasArmedTimers())
            table.host.advance(table.host.msUntilNextTick());
        const SavedGame saved = savedGameOf(table.game->data(), table.host.nowMs());
        const ComputerPlayer::SavedBoard board{saved.faces, saved.cardMisses, 6, 2};
        const ComputerPlayer& player = *table.seats->seat(1);
        const QStringList items = player.memoryItems();
        std::optional<ComputerPlayer> copy =
            ComputerPlayer::fromMemoryItems(items, strength, board);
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
            original.cardShown(x, table.game->cardFace(x));
            copy->cardShown(x, table.game->cardFace(x));
        }
        QCOMPARE(copy->memoryItems(), original.memoryItems());

        // Items that are no memory at this strength.
        QStringList badHead = items;
        badHead[0] = QStringLiteral("9 1 0 0 0 0");
        const auto other =
            strength == ComputerStrength::Good ? ComputerStrength::Perfect : ComputerStrength::Good;
        for (const QStringList& bad :
             {QStringList{}, badHead, QStringList{QStringLiteral("three words only")}})
            QVERIFY(!ComputerPlayer::fromMemoryItems(bad, strength, board));
        QVERIFY(!ComputerPlayer::fromMemoryItems(items, other, board));
    }

    // A picture's name with blanks comes back whole.
    void memoryKeepsNamesWithBlanks() {
        const QString name = QStringLiteral("a name with blanks.gif");
        ComputerPlayer player(ComputerStrength::Good, ComputerPlayer::Strategy::Duel, 20, 5, 3);
        for (int p = 1; p <= 20; ++p)
            player.cardPlaced(p);
        player.cardShown(4, name);
        player.cardShown(7, QStringLiteral("other.gif"));
        ComputerPlayer::SavedBoard board{QStringList(20, QStringLiteral("x.gif")),
                                         QList<int>(20, 1), 5, 2};
        board.faces[3] = name;
        board.faces[6] = QStringLiteral("other.gif");
        const auto copy =
            ComputerPlayer::fromMemoryItems(player.memoryItems(), ComputerStrength::Good, board);
        QVERIFY(copy);
        QCOMPARE(copy->remembered(4), name);
        QCOMPARE(copy->memoryItems(), player.memoryItems());
    }

    // A seat that goes on with a memory that does not fit the board it goes on with remembers
    // only what fits, or nothing; it never sees a card that was not shown.
    void resumedSeatRemembersOnlyWhatWasShown() {
        SavedGame saved;
        saved.category = QStringLiteral("Pictures");
        saved.pairCount = 10;
        saved.cover = QStringLiteral("blank1.gif");
        for (int i = 0; i < 10; ++i)
            saved.faces << pictures()[i] << pictures()[i];
        saved.cardMisses = QList<int>(20, 0);
        saved.cardMisses[0] = saved.cardMisses[2] = 1;
        saved.players = {{QStringLiteral("Ann"), 0, 1},
                         {QStringLiteral("Computer"), 0, 0, ComputerStrength::Forgetful}};
        const GameData data = resumedGameData(saved);
        Random random(3);
        // Card 3 as it was shown; card 2, never turned; the picture of card 3 at card 1.
        const QStringList claims{QStringLiteral("1 1 2 1 0 0"),
                                 QStringLiteral("3 2 inf 1 ") + pictures()[1],
                                 QStringLiteral("2 1 inf 1 ") + pictures()[0],
                                 QStringLiteral("1 1 inf 1 ") + pictures()[1]};
        ComputerSeats seats(data, {std::nullopt, ComputerStrength::Forgetful}, random);
        QVERIFY(seats.restore(2, claims));
        for (int p = 1; p <= 20; ++p)
            QCOMPARE(seats.seat(2)->remembered(p), p == 3 ? pictures()[1] : QString());
        // Its strategy is the one for two players, whatever the items said.
        QCOMPARE(seats.seat(2)->strategy(), ComputerPlayer::Strategy::Duel);
        // A memory of another strength is no memory at all.
        QVERIFY(!seats.restore(2, {QStringLiteral("3 2 2 1 0 0")}));
    }

private:
    template <typename T> static T column(const char* name) {
        return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
    }
};

QTEST_GUILESS_MAIN(TestComputerPlayer)
#include "test_computer_player.moc"
