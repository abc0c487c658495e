// Computer players: what they remember of the board and which card they turn.
#include "computer_player.h"

#include "random.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace pairlo {

QString strengthKey(ComputerStrength strength) {
    switch (strength) {
    case ComputerStrength::Forgetful:
        return QStringLiteral("forgetful");
    case ComputerStrength::Good:
        return QStringLiteral("good");
    case ComputerStrength::Perfect:
        break;
    }
    return QStringLiteral("perfect");
}

QString strengthTitle(ComputerStrength strength) {
    switch (strength) {
    case ComputerStrength::Forgetful:
        return QCoreApplication::translate("pairlo::ComputerPlayer", "Beginner");
    case ComputerStrength::Good:
        return QCoreApplication::translate("pairlo::ComputerPlayer", "Good");
    case ComputerStrength::Perfect:
        break;
    }
    return QCoreApplication::translate("pairlo::ComputerPlayer", "Perfect memory");
}

QString nameWithStrength(const QString& name, std::optional<ComputerStrength> computer) {
    if (!computer)
        return name;
    return QCoreApplication::translate("pairlo::ComputerPlayer", "%1 (%2)", "name (strength)")
        .arg(name, strengthTitle(*computer));
}

std::optional<ComputerStrength> strengthFromKey(const QString& key) {
    for (ComputerStrength strength :
         {ComputerStrength::Forgetful, ComputerStrength::Good, ComputerStrength::Perfect})
        if (key == strengthKey(strength))
            return strength;
    return std::nullopt;
}

MemoryModel memoryModelOf(ComputerStrength strength) {
    switch (strength) {
    case ComputerStrength::Forgetful:
        return {.halfLife = 3, .exponent = 1, .repeatGain = 0.3, .confusion = 0.2};
    case ComputerStrength::Good:
        return {.halfLife = 14, .exponent = 1, .repeatGain = 0.5, .confusion = 0.06};
    case ComputerStrength::Perfect:
        break;
    }
    return {};
}

// --- the exact figures ---

namespace {

using optimum::MaxPairs;

// The game where both players remember everything is a chain of states at the start of an
// attempt: n pairs on the board, k of them with one card seen (singles), p with both seen but not
// taken (known pairs). The other n - k - p pairs are unseen, so u = 2n - k - 2p cards have not
// been seen: the k partners of the singles and 2(n - k - p) fresh cards.
//
// An attempt turns a first card and then a second:
//   first   an unseen card, a single, or a card of a known pair;
//   second  the first card's partner where it is known (a match), an unseen card, or, after an
//           unseen first card only, any other card seen before, turned on purpose.
// Two cards seen before that do not match are no move here: such an attempt changes nothing, and
// where moving is bad for both, both would turn such cards for ever. Every other miss shows at
// least one new card, so the states can be worked out from the fewest unseen cards up.

// The first card of the best attempt.
enum class First : quint8 {
    PairCard, // a card of a known pair, the second as afterPairCard says
    Unseen,   // an unseen card, the second chosen by what it shows
    Single,   // a single, then an unseen card
};
// The second card.
enum class Second : quint8 {
    Take,   // the first card's partner, seen before: a match
    Known,  // another card seen before, on purpose: a miss that shows the opponent nothing new
    Unseen, // an unseen card
};

// The best attempt in a state, and the best second card after each kind of first card, whether
// or not it is the best first card.
struct Plan {
    double value = 0;
    First first = First::Unseen;
    Second afterPairCard = Second::Take; // Take or Unseen: a card of a known pair
    Second onPartner = Second::Take;     // an unseen card, the partner of a single
    Second onFresh = Second::Unseen;     // Unseen or Known: an unseen card, its partner unseen too
};

// The best of the choices offered, the first offered among equals.
template <typename Choice> struct Best {
    bool duel;
    double value = 0;
    Choice choice{};
    bool any = false;
    void offer(double v, Choice c) {
        if (!any || (duel ? v > value + 1e-12 : v < value - 1e-12)) {
            value = v;
            choice = c;
            any = true;
        }
    }
};

// Alone the value is the attempts still needed (lower is better); against one opponent it is the
// lead of the player to move (higher is better). After a match the same player moves again, after
// a miss the other.
class PlanTable {
public:
    explicit PlanTable(bool duel);
    const Plan* at(int pairs, int known, int knownPairs) const {
        if (pairs < 0 || pairs > MaxPairs || known < 0 || knownPairs < 0 ||
            known + knownPairs > pairs)
            return nullptr;
        return &plans[index(pairs, known, knownPairs)];
    }

private:
    static int index(int n, int k, int p) { return (n * (MaxPairs + 1) + k) * (MaxPairs + 1) + p; }
    std::vector<Plan> plans;
};

PlanTable::PlanTable(bool duel) : plans((MaxPairs + 1) * (MaxPairs + 1) * (MaxPairs + 1)) {
    const auto worth = [&](int n, int k, int p) { return plans[index(n, k, p)].value; };
    const auto match = [&](int n, int k, int p) { return 1 + worth(n, k, p); };
    const auto miss = [&](int n, int k, int p) {
        return duel ? -worth(n, k, p) : 1 + worth(n, k, p);
    };
    for (int n = 1; n <= MaxPairs; ++n) {
        for (int u = 0; u <= 2 * n; ++u) {
            for (int p = 0; p <= n; ++p) {
                const int k = 2 * n - 2 * p - u;
                if (k < 0 || k + p > n)
                    continue;
                const int fresh = u - k;
                Plan& plan = plans[index(n, k, p)];
                Best<First> first{duel};
                if (p > 0) {
                    // A card of a known pair, then its partner, or an unseen card to leave the
                    // pair (the unseen card is another single's partner or a fresh card).
                    Best<Second> second{duel};
                    second.offer(match(n - 1, k, p - 1), Second::Take);
                    if (u > 0) {
                        double v = 0;
                        if (k > 0)
                            v += double(k) / u * miss(n, k - 1, p + 1);
                        if (fresh > 0)
                            v += double(fresh) / u * miss(n, k + 1, p);
                        second.offer(v, Second::Unseen);
                    }
                    plan.afterPairCard = second.choice;
                    first.offer(second.value, First::PairCard);
                }
                if (u > 0) {
                    double unseenFirst = 0;
                    if (k > 0) {
                        // The partner of a single: take the pair, or leave both cards known.
                        Best<Second> second{duel};
                        second.offer(match(n - 1, k - 1, p), Second::Take);
                        if (k - 1 + 2 * p > 0)
                            second.offer(miss(n, k - 1, p + 1), Second::Known);
                        if (u > 1) {
                            double v = 0;
                            if (k > 1)
                                v += double(k - 1) / (u - 1) * miss(n, k - 2, p + 2);
                            if (fresh > 0)
                                v += double(fresh) / (u - 1) * miss(n, k, p + 1);
                            second.offer(v, Second::Unseen);
                        }
                        plan.onPartner = second.choice;
                        unseenFirst += double(k) / u * second.value;
                    }
                    if (fresh > 0) {
                        Best<Second> second{duel};
                        double v = 1.0 / (u - 1) * match(n - 1, k, p);
                        if (k > 0)
                            v += double(k) / (u - 1) * miss(n, k, p + 1);
                        if (fresh > 2)
                            v += double(fresh - 2) / (u - 1) * miss(n, k + 2, p);
                        second.offer(v, Second::Unseen);
                        if (k + 2 * p > 0)
                            second.offer(miss(n, k + 1, p), Second::Known);
                        plan.onFresh = second.choice;
                        unseenFirst += double(fresh) / u * second.value;
                    }
                    first.offer(unseenFirst, First::Unseen);
                }
                if (k > 0) {
                    // A single, then an unseen card: its partner, another single's or a fresh one.
                    double v = 1.0 / u * match(n - 1, k - 1, p);
                    if (k > 1)
                        v += double(k - 1) / u * miss(n, k - 1, p + 1);
                    if (fresh > 0)
                        v += double(fresh) / u * miss(n, k + 1, p);
                    first.offer(v, First::Single);
                }
                plan.value = first.value;
                plan.first = first.choice;
            }
        }
    }
}

const PlanTable& soloPlan() {
    static const PlanTable table(false);
    return table;
}

const PlanTable& duelPlan() {
    static const PlanTable table(true);
    return table;
}

const Plan* planFor(ComputerPlayer::Strategy strategy, int pairs, int known, int knownPairs) {
    return (strategy == ComputerPlayer::Strategy::Duel ? duelPlan() : soloPlan())
        .at(pairs, known, knownPairs);
}

// A uniform draw from (0, 1] for a key, the same on every machine.
double unitFor(quint64 key) {
    key += 0x9E3779B97F4A7C15ULL;
    key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ULL;
    key = (key ^ (key >> 27)) * 0x94D049BB133111EBULL;
    key ^= key >> 31;
    return double((key >> 11) + 1) * 0x1.0p-53;
}

} // namespace

namespace optimum {
double soloAttempts(int pairs, int known, int knownPairs) {
    const Plan* plan = planFor(ComputerPlayer::Strategy::Solitaire, pairs, known, knownPairs);
    return plan ? plan->value : std::numeric_limits<double>::quiet_NaN();
}
double duelLead(int pairs, int known, int knownPairs) {
    const Plan* plan = planFor(ComputerPlayer::Strategy::Duel, pairs, known, knownPairs);
    return plan ? plan->value : std::numeric_limits<double>::quiet_NaN();
}
double soloAttemptsAsymptotic(int pairs) {
    return (3 - 2 * std::log(2.0)) * pairs + 7.0 / 8 - 2 * std::log(2.0);
}
} // namespace optimum

// --- the player ---

ComputerPlayer::Strategy ComputerPlayer::strategyFor(int players) {
    return players == 2 ? Strategy::Duel : Strategy::Solitaire;
}

ComputerPlayer::ComputerPlayer(ComputerStrength strength, Strategy strategy, int cardCount,
                               int columns, quint64 memorySeed)
    : ComputerPlayer(memoryModelOf(strength), strategy, cardCount, columns, memorySeed) {
    strengthValue = strength;
}

ComputerPlayer::ComputerPlayer(MemoryModel model, Strategy strategy, int cardCount, int columns,
                               quint64 memorySeed)
    : model(model), strategyValue(strategy), cards(std::max(cardCount, 0)),
      columns(std::max(columns, 1)), lying(cards + 1, false), memory(cards + 1), seed(memorySeed) {}

bool ComputerPlayer::onBoard(int position) const {
    return position >= 1 && position <= cards && lying[position];
}

void ComputerPlayer::cardPlaced(int position) {
    if (position < 1 || position > cards)
        return;
    lying[position] = true;
    memory[position] = {};
}

void ComputerPlayer::cardFaceDown(int position) {
    if (position >= 1 && position <= cards && !lying[position])
        cardPlaced(position);
}

void ComputerPlayer::cardShown(int position, const QString& face) {
    if (!onBoard(position))
        return;
    const bool knewIt = recalls(position);
    ++cardsTurned;
    Sighting& sighting = memory[position];
    sighting.sightings = sighting.face == face ? sighting.sightings + 1 : 1;
    sighting.face = face;
    sighting.seenAt = cardsTurned;
    sighting.lifetime = lifetimeOf(position, sighting.sightings, cardsTurned);
    if (open == 0) {
        open = position;
        openWasKnown = knewIt;
    } else {
        open = 0;
    }
}

void ComputerPlayer::cardFound(int position) {
    if (position < 1 || position > cards)
        return;
    lying[position] = false;
    memory[position] = {};
    if (open == position)
        open = 0;
}

void ComputerPlayer::cardLifted(int position) {
    cardFound(position);
}

double ComputerPlayer::lifetimeOf(int position, int sightings, qint64 seenAt) const {
    if (model.perfect())
        return std::numeric_limits<double>::infinity();
    const double halfLife = model.halfLife * (1 + model.repeatGain * (sightings - 1));
    const double u = unitFor(seed ^ (quint64(seenAt) << 8) ^ quint64(position));
    // The age at which the chance of still remembering, (1 + age / halfLife)^-exponent, falls
    // to u: drawn once per sighting, so a card once forgotten stays forgotten until seen again.
    return halfLife * (std::pow(u, -1 / model.exponent) - 1);
}

bool ComputerPlayer::recalls(int position) const {
    if (!onBoard(position))
        return false;
    const Sighting& sighting = memory[position];
    return !sighting.face.isEmpty() && double(cardsTurned - sighting.seenAt) <= sighting.lifetime;
}

QString ComputerPlayer::remembered(int position) const {
    return recalls(position) ? memory[position].face : QString();
}

int ComputerPlayer::pairsOnBoard() const {
    int lyingCards = 0;
    for (int p = 1; p <= cards; ++p)
        lyingCards += lying[p] ? 1 : 0;
    return lyingCards / 2;
}

int ComputerPlayer::recalledPartner(int position, const QString& face) const {
    for (int p = 1; p <= cards; ++p)
        if (p != position && recalls(p) && memory[p].face == face)
            return p;
    return 0;
}

ComputerPlayer::Recall ComputerPlayer::recall() const {
    Recall seen;
    for (int p = 1; p <= cards; ++p) {
        if (!onBoard(p))
            continue;
        if (!recalls(p))
            seen.unseen.append(p);
        else if (recalledPartner(p, memory[p].face) != 0)
            seen.pairCards.append(p);
        else
            seen.singles.append(p);
    }
    return seen;
}

QList<int> ComputerPlayer::notRecalled(int except) const {
    QList<int> positions;
    for (int p = 1; p <= cards; ++p)
        if (p != except && onBoard(p) && !recalls(p))
            positions.append(p);
    return positions;
}

// The first card of each pair it remembers whole.
QList<int> ComputerPlayer::recalledPair() const {
    QList<int> firsts;
    for (int p = 1; p <= cards; ++p) {
        if (!recalls(p))
            continue;
        const int partner = recalledPartner(p, memory[p].face);
        if (partner > p)
            firsts.append(p);
    }
    return firsts;
}

int ComputerPlayer::anyOf(const QList<int>& positions, Random& random) {
    return positions.isEmpty() ? 0 : positions[random.pick(int(positions.size())) - 1];
}

// The card it means to turn, or now and then a neighbour of it.
int ComputerPlayer::byMemory(int position, int except, Random& random) const {
    if (model.confusion <= 0 || random.draw() >= model.confusion)
        return position;
    const int row = (position - 1) / columns;
    const int column = (position - 1) % columns;
    QList<int> neighbours;
    const auto consider = [&](int r, int c) {
        if (r < 0 || c < 0 || c >= columns)
            return;
        const int p = r * columns + c + 1;
        if (p != except && onBoard(p))
            neighbours.append(p);
    };
    consider(row - 1, column);
    consider(row + 1, column);
    consider(row, column - 1);
    consider(row, column + 1);
    return neighbours.isEmpty() ? position : anyOf(neighbours, random);
}

int ComputerPlayer::chooseCard(Random& random) {
    if (open != 0 && !onBoard(open))
        open = 0;
    const int choice = model.perfect() ? choosePerfect(random) : chooseByHabit(random);
    if (choice != 0)
        return choice;
    // Whatever happens, a card that lies there.
    for (int p = 1; p <= cards; ++p)
        if (p != open && onBoard(p))
            return p;
    return 0;
}

// The best play over the state (pairs on the board, singles, known pairs), as the tables choose
// it: the first card by the state before it, the second by the state and what the first showed.
int ComputerPlayer::choosePerfect(Random& random) const {
    const Recall seen = recall();
    const int pairs = pairsOnBoard();
    const int singles = int(seen.singles.size());
    const int knownPairs = int(seen.pairCards.size()) / 2;
    // The first of the lists that has a card, any one of its cards.
    const auto fromFirstOf = [&random](std::initializer_list<QList<int>> lists) {
        for (const QList<int>& list : lists)
            if (!list.isEmpty())
                return anyOf(list, random);
        return 0;
    };
    if (open == 0) {
        const Plan* plan = planFor(strategyValue, pairs, singles, knownPairs);
        switch (plan ? plan->first : First::PairCard) {
        case First::PairCard:
            if (seen.pairCards.isEmpty())
                break;
            if (plan && plan->afterPairCard == Second::Unseen)
                return anyOf(seen.pairCards, random);
            return seen.pairCards.first();
        case First::Single:
            return fromFirstOf({seen.singles, seen.unseen});
        case First::Unseen:
            break;
        }
        return fromFirstOf({seen.unseen, seen.singles});
    }
    const int partner = recalledPartner(open, memory[open].face);
    if (openWasKnown) {
        // A known card first: its partner or an unseen card, since a second known card that does
        // not match would show nothing.
        const Plan* plan = planFor(strategyValue, pairs, singles, knownPairs);
        if (partner != 0 &&
            !(plan && plan->afterPairCard == Second::Unseen && !seen.unseen.isEmpty()))
            return partner;
        return fromFirstOf({seen.unseen});
    }
    // A new card first. The cards seen before that it may turn on purpose instead of a new one.
    QList<int> known;
    for (int p : seen.singles + seen.pairCards)
        if (p != open && p != partner)
            known.append(p);
    if (partner != 0) {
        // Before it was turned, the open card was unseen and its partner a single.
        const Plan* plan = planFor(strategyValue, pairs, singles + 1, knownPairs - 1);
        switch (plan ? plan->onPartner : Second::Take) {
        case Second::Take:
            return partner;
        case Second::Known:
            return fromFirstOf({known, seen.unseen, {partner}});
        case Second::Unseen:
            return fromFirstOf({seen.unseen, known, {partner}});
        }
        return partner;
    }
    // Before it was turned, the open card was unseen; now it is one of the singles.
    const Plan* plan = planFor(strategyValue, pairs, singles - 1, knownPairs);
    if (plan && plan->onFresh == Second::Known)
        return fromFirstOf({known, seen.unseen});
    return fromFirstOf({seen.unseen, known});
}

// As people play: a pair it remembers whole, else a card it does not remember, and for the second
// card the partner it remembers, else another card it does not remember.
int ComputerPlayer::chooseByHabit(Random& random) const {
    if (open == 0) {
        const QList<int> pairsKnown = recalledPair();
        if (!pairsKnown.isEmpty())
            return byMemory(anyOf(pairsKnown, random), 0, random);
        return anyOf(notRecalled(0), random);
    }
    if (const int partner = recalledPartner(open, memory[open].face))
        return byMemory(partner, open, random);
    return anyOf(notRecalled(open), random);
}

// --- the memory kept with a saved game ---

QStringList ComputerPlayer::memoryItems() const {
    QStringList items;
    items.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(int(strengthValue))
                     .arg(strategyValue == Strategy::Duel ? 2 : 1)
                     .arg(cardsTurned)
                     .arg(seed)
                     .arg(open)
                     .arg(openWasKnown ? 1 : 0));
    for (int p = 1; p <= cards; ++p) {
        if (!lying[p])
            continue;
        const Sighting& s = memory[p];
        items.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(p)
                         .arg(s.seenAt)
                         .arg(std::isinf(s.lifetime) ? QStringLiteral("inf")
                                                     : QString::number(s.lifetime, 'g', 17))
                         .arg(s.sightings)
                         .arg(s.face));
    }
    return items;
}

std::optional<ComputerPlayer> ComputerPlayer::fromMemoryItems(const QStringList& items,
                                                              ComputerStrength strength,
                                                              const SavedBoard& board) {
    if (items.isEmpty())
        return std::nullopt;
    const QStringList head = items.first().split(u' ');
    if (head.size() != 6)
        return std::nullopt;
    bool ok[3];
    const int savedStrength = head[0].toInt(&ok[0]);
    const qint64 turned = head[2].toLongLong(&ok[1]);
    const quint64 seed = head[3].toULongLong(&ok[2]);
    if (std::find(std::begin(ok), std::end(ok), false) != std::end(ok) ||
        savedStrength != int(strength) || turned < 0)
        return std::nullopt;
    // The strategy is the one the players call for, and a game is saved between two attempts,
    // so the strategy and the card of an attempt that the items name are not taken from them.
    const int cardCount = int(board.faces.size());
    ComputerPlayer player(strength, strategyFor(board.players), cardCount, board.columns, seed);
    player.cardsTurned = turned;
    for (int p = 1; p <= cardCount; ++p)
        player.lying[p] = !board.faces[p - 1].isEmpty();
    for (qsizetype i = 1; i < items.size(); ++i) {
        const QString& item = items[i];
        const QStringList fields = item.split(u' ');
        if (fields.size() < 4)
            return std::nullopt;
        bool good[4];
        const int p = fields[0].toInt(&good[0]);
        const qint64 seenAt = fields[1].toLongLong(&good[1]);
        good[2] = fields[2] == QLatin1String("inf");
        if (!good[2])
            static_cast<void>(fields[2].toDouble(&good[2]));
        const int sightings = fields[3].toInt(&good[3]);
        if (std::find(std::begin(good), std::end(good), false) != std::end(good))
            return std::nullopt;
        // The picture's name is the rest of the item and may hold blanks of its own.
        qsizetype start = 0;
        for (int f = 0; f < 4; ++f)
            start = item.indexOf(u' ', start) + 1;
        const QString face = fields.size() > 4 ? item.mid(start) : QString();
        // Only a card the board showed at that place: its own picture, turned up no more often
        // than the place took part in failed attempts, at a moment the player lived through.
        if (face.isEmpty() || !player.onBoard(p) || face != board.faces[p - 1] || sightings < 1 ||
            sightings > board.cardMisses.value(p - 1) || seenAt < 1 || seenAt > turned)
            continue;
        Sighting& s = player.memory[p];
        s.face = face;
        s.seenAt = seenAt;
        s.sightings = sightings;
        // Drawn again from the seed as it was drawn when the card was seen: a lifetime written
        // into the file never makes a weaker player remember for longer.
        s.lifetime = player.lifetimeOf(p, sightings, seenAt);
    }
    return player;
}

} // namespace pairlo
