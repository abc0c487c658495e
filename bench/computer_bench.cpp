// Plays games between computer players headless through the game core, on virtual time, and
// prints what each strength achieves alone and head to head, beside the exact optimum.
//
// pairlo-bench-computer [--games N] [--seed N] [--pairs 10|15|21]
// pairlo-bench-computer --exact
//
//   optimum PAIRS EXACT_ATTEMPTS ASYMPTOTIC_ATTEMPTS DUEL_LEAD_OF_FIRST
//   alone STRENGTH PAIRS MEAN_ATTEMPTS
//   versus A B GAMES A_WINS B_WINS DRAWS MEAN_LEAD_OF_A
//   margin duel solitaire MEAN_LEAD STANDARD_ERROR
//   decision MEAN_MICROSECONDS P99.9_MICROSECONDS MAX_MICROSECONDS DECISIONS
//
// --exact prints only the figures of best play that the strongest plays by, for 1 to 21 pairs:
//
//   exact alone PAIRS ATTEMPTS
//   exact duel PAIRS LEAD_OF_THE_PLAYER_TO_MOVE
//
// `solitaire` is the strongest memory playing for the fewest attempts even against one opponent.
// A versus line plays its N games on the board sizes in turn, shared out as evenly as they go (the
// first sizes take one more), each side beginning every other game of the line, so N is at least
// two for each size; lines starting with # give the figures per size.
#include "core/computer_seats.h"
#include "core/game.h"
#include "random.h"
#include "timer.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace pairlo;

namespace {

struct Contestant {
    const char* name;
    ComputerStrength strength;
    bool forceSolitaire = false;
};

const Contestant Forgetful{"forgetful", ComputerStrength::Forgetful};
const Contestant Good{"good", ComputerStrength::Good};
const Contestant Perfect{"perfect", ComputerStrength::Perfect};
const Contestant Solitaire{"solitaire", ComputerStrength::Perfect, true};

struct Timing {
    double totalNs = 0;
    std::vector<float> ns; // every decision's time
};

struct Outcome {
    QList<int> matches;
    QList<int> attempts;
};

QStringList pictures() {
    QStringList names;
    for (int i = 1; i <= 24; ++i)
        names.append(QStringLiteral("pic%1.gif").arg(i, 2, 10, QChar(u'0')));
    return names;
}

// One game on virtual time: the board's four timers on a manual clock, every event told to the
// computer players, and a card turned by the player whose turn it is whenever the cards are free.
Outcome play(int pairs, const QList<Contestant>& seats, int firstSeat, Random& random,
             Timing& timing) {
    GameState shared;
    shared.categories = {{QStringLiteral("Pictures"), QStringLiteral("pic")}};
    shared.selectedCategory = 1;
    shared.pairCount = pairs;
    for (int i = 0; i < seats.size(); ++i)
        shared.players.append({QString::fromLatin1(seats[i].name), 0, 0});
    shared.currentPlayer = firstSeat - 1; // the first turn goes to the player after this one
    static const QStringList candidates = pictures();
    Game game(shared, candidates, {QStringLiteral("blank1.gif")}, random);

    QList<std::optional<ComputerStrength>> strengths;
    for (const Contestant& seat : seats)
        strengths.append(seat.strength);
    ComputerSeats computers(game.data(), strengths, random);
    for (int i = 0; i < seats.size(); ++i) {
        if (seats[i].forceSolitaire) {
            ComputerPlayer* player = computers.seat(i + 1);
            *player = ComputerPlayer(ComputerStrength::Perfect, ComputerPlayer::Strategy::Solitaire,
                                     game.data().cardCount(), boardLayoutFor(pairs)->columns,
                                     quint64(i + 1) * 7919);
        }
    }

    ManualTimerHost host;
    std::array<std::unique_ptr<Timer>, BoardTimerCount> timers;
    bool ended = false;
    std::function<void(const GameEvents&)> apply = [&](const GameEvents& events) {
        computers.observe(events);
        for (const GameEvent& event : events) {
            if (const auto* set = eventAs<event::SetTimer>(event)) {
                Timer& timer = *timers[int(set->timer)];
                if (set->interval >= 0)
                    timer.setInterval(set->interval);
                timer.setEnabled(set->enabled);
            } else if (eventAs<event::GameOver>(event)) {
                ended = true;
                for (auto& timer : timers)
                    timer->setEnabled(false);
            }
        }
    };
    for (int t = 0; t < BoardTimerCount; ++t) {
        timers[t] = std::make_unique<Timer>(host);
        timers[t]->setInterval(game.data().timers[t].interval);
        timers[t]->setEnabled(game.data().timers[t].enabled);
        timers[t]->setOnTick([&, t] { apply(game.tick(BoardTimer(t), host.nowMs(), random)); });
    }
    apply(game.start());
    for (int guard = 0; !ended && guard < 100000; ++guard) {
        if (host.hasArmedTimers()) {
            host.advance(host.msUntilNextTick());
            continue;
        }
        if (!game.data().cardsEnabled)
            break;
        ComputerPlayer* player = computers.seat(game.data().currentPlayer);
        const auto before = std::chrono::steady_clock::now();
        const int position = player->chooseCard(random);
        const double ns =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - before)
                .count();
        timing.totalNs += ns;
        timing.ns.push_back(float(ns));
        apply(game.click(position, host.nowMs()));
        host.advance(1);
    }
    Outcome outcome;
    for (const Player& player : game.data().players) {
        outcome.matches.append(player.matches);
        outcome.attempts.append(player.matches + player.misses);
    }
    if (!ended)
        std::fprintf(stderr, "a game did not end\n");
    return outcome;
}

struct Duel {
    int games = 0, aWins = 0, bWins = 0, draws = 0;
    double leadSum = 0, leadSquares = 0;
    void add(const Duel& other) {
        games += other.games;
        aWins += other.aWins;
        bWins += other.bWins;
        draws += other.draws;
        leadSum += other.leadSum;
        leadSquares += other.leadSquares;
    }
    double mean() const { return games ? leadSum / games : 0; }
    double standardError() const {
        if (games < 2)
            return 0;
        const double m = mean();
        return std::sqrt((leadSquares / games - m * m) / (games - 1));
    }
};

// `games` games of a line whose earlier sizes played `played`: each side begins every other
// game of the line.
Duel duel(int pairs, const Contestant& a, const Contestant& b, int games, int played,
          Random& random, Timing& timing) {
    Duel result;
    for (int g = played; g < played + games; ++g) {
        const Outcome outcome = play(pairs, {a, b}, g % 2 == 0 ? 1 : 2, random, timing);
        const int lead = outcome.matches[0] - outcome.matches[1];
        ++result.games;
        result.leadSum += lead;
        result.leadSquares += double(lead) * lead;
        if (lead > 0)
            ++result.aWins;
        else if (lead < 0)
            ++result.bWins;
        else
            ++result.draws;
    }
    return result;
}

const char* const Usage =
    "usage: pairlo-bench-computer [--games N] [--seed N] [--pairs 10|15|21]\n"
    "       pairlo-bench-computer --exact\n"
    "\n"
    "Plays games between computer players headless and prints what each strength achieves\n"
    "alone and head to head, beside the exact optimum.\n"
    "\n"
    "  --games N    games per line, at least 2 for each board size (2000)\n"
    "  --seed N     the seed of the games (20261214)\n"
    "  --pairs N    one board size instead of 10, 15 and 21 pairs\n"
    "  --exact      print only the figures of best play for 1 to 21 pairs:\n"
    "               exact alone PAIRS ATTEMPTS, exact duel PAIRS LEAD_OF_THE_PLAYER_TO_MOVE\n"
    "  --help       print this and stop\n";

// Refuses the command line: the message and a hint on stderr, status 2.
int refuse(const QString& message) {
    std::fprintf(stderr, "pairlo-bench-computer: %s\n%s", qPrintable(message),
                 "Try 'pairlo-bench-computer --help'.\n");
    return 2;
}

void printExact() {
    for (int pairs = 1; pairs <= optimum::MaxPairs; ++pairs)
        std::printf("exact alone %d %.6f\n", pairs, optimum::soloAttempts(pairs));
    for (int pairs = 1; pairs <= optimum::MaxPairs; ++pairs)
        std::printf("exact duel %d %.6f\n", pairs, optimum::duelLead(pairs));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int games = 2000;
    quint64 seed = 20261214;
    QList<int> sizes;
    for (const BoardSize& board : BoardSizes)
        sizes.append(board.pairs);
    bool exact = false;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (option == QLatin1String("--help")) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (option == QLatin1String("--exact")) {
            exact = true;
            continue;
        }
        if (option != QLatin1String("--games") && option != QLatin1String("--seed") &&
            option != QLatin1String("--pairs"))
            return refuse(QStringLiteral("unknown option '%1'").arg(option));
        if (i + 1 == arguments.size())
            return refuse(QStringLiteral("%1 needs a value").arg(option));
        const QString& value = arguments[++i];
        bool ok = false;
        if (option == QLatin1String("--seed"))
            seed = value.toULongLong(&ok);
        else if (option == QLatin1String("--pairs"))
            sizes = {value.toInt(&ok)};
        else if (games = value.toInt(&ok); games < 2)
            ok = false;
        if (!ok)
            return refuse(
                QStringLiteral("%1 takes a whole number%2, not '%3'")
                    .arg(option,
                         option == QLatin1String("--games") ? QStringLiteral(" from 2") : QString(),
                         value));
    }
    if (exact) {
        printExact();
        return 0;
    }
    // A versus line shares its games out over the sizes, each of which needs a game with each
    // side beginning.
    if (games < 2 * int(sizes.size()))
        return refuse(QStringLiteral("--games %1 is too few for %2 board sizes: at least %3")
                          .arg(games)
                          .arg(sizes.size())
                          .arg(2 * sizes.size()));
    for (int pairs : sizes) {
        if (!boardLayoutFor(pairs)) {
            std::fprintf(stderr, "pairlo-bench-computer: %d pairs is not a board size\n", pairs);
            return 2;
        }
    }
    Random random(seed);
    Timing timing;
    std::printf("# pairlo-bench-computer --games %d --seed %llu\n", games,
                static_cast<unsigned long long>(seed));
    for (int pairs : sizes)
        std::printf("optimum %d %.4f %.4f %.4f\n", pairs, optimum::soloAttempts(pairs),
                    optimum::soloAttemptsAsymptotic(pairs), optimum::duelLead(pairs));
    std::fflush(stdout);

    for (const Contestant& contestant : {Forgetful, Good, Perfect, Solitaire}) {
        for (int pairs : sizes) {
            double attempts = 0, squares = 0;
            for (int g = 0; g < games; ++g) {
                const double a = play(pairs, {contestant}, 1, random, timing).attempts[0];
                attempts += a;
                squares += a * a;
            }
            const double mean = attempts / games;
            const double error = std::sqrt((squares / games - mean * mean) / (games - 1));
            std::printf("alone %s %d %.4f\n", contestant.name, pairs, mean);
            std::printf("# alone %s %d: standard error %.4f, %+.2f %% against the optimum\n",
                        contestant.name, pairs, error,
                        100 * (mean / optimum::soloAttempts(pairs) - 1));
            std::fflush(stdout);
        }
    }

    const QList<QPair<Contestant, Contestant>> pairings{
        {Good, Forgetful}, {Perfect, Good}, {Perfect, Forgetful}, {Perfect, Solitaire}};
    for (const auto& [a, b] : pairings) {
        Duel total;
        QList<Duel> perSize;
        for (int s = 0; s < sizes.size(); ++s) {
            const int count = games / int(sizes.size()) + (s < games % int(sizes.size()) ? 1 : 0);
            perSize.append(duel(sizes[s], a, b, count, total.games, random, timing));
            total.add(perSize.last());
        }
        std::printf("versus %s %s %d %d %d %d %.4f\n", a.name, b.name, total.games, total.aWins,
                    total.bWins, total.draws, total.mean());
        for (int s = 0; s < sizes.size(); ++s) {
            const Duel& d = perSize[s];
            std::printf("# versus %s %s on %d pairs: %d %d %d %d %.4f (± %.4f), wins %.1f %%\n",
                        a.name, b.name, sizes[s], d.games, d.aWins, d.bWins, d.draws, d.mean(),
                        d.standardError(), 100.0 * d.aWins / d.games);
        }
        if (a.name == Perfect.name && b.name == Solitaire.name)
            std::printf("margin duel solitaire %.4f %.4f\n", total.mean(), total.standardError());
        std::fflush(stdout);
    }
    // The longest decisions are mostly the machine's doing (another process ran meanwhile): the
    // 99.9th percentile says what a decision takes, the maximum is shown beside it.
    std::vector<float>& ns = timing.ns;
    std::sort(ns.begin(), ns.end());
    const auto at = [&ns](double share) {
        return ns.empty() ? 0.0 : double(ns[std::size_t(share * double(ns.size() - 1))]) / 1000;
    };
    std::printf("decision %.2f %.2f %.2f %zu\n",
                timing.totalNs / 1000 / double(std::max<std::size_t>(ns.size(), 1)), at(0.999),
                at(1.0), ns.size());
    return 0;
}
