// Computer players: what they remember of the board and which card they turn.
#include "computer_player.h"

#include "random.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <limits>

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

constexpr int MaxPairs = 21;

// For each state (pairs, known singles) of the game where both players remember everything: the
// value of best play and the two choices that make it.
struct Plan {
    double value = 0;
    bool knownFirst = false;  // turn a card already seen before a new one
    bool knownSecond = false; // after a new first card that matches nothing seen, turn a seen card
};
using PlanTable = std::array<std::array<Plan, MaxPairs + 2>, MaxPairs + 1>;

// Alone the value is the attempts still needed (lower is better); against one opponent it is the
// lead of the player to move (higher is better). After a miss the opponent moves, and takes at
// once any pair the miss has shown.
PlanTable makePlan(bool duel) {
    PlanTable plan{};
    const auto better = [duel](double a, double b) { return duel ? a > b + 1e-12 : a < b - 1e-12; };
    // What the attempt is worth when it ends in a match, in a miss, or in a miss that shows a
    // card whose partner was seen before.
    const auto match = [&](int n, int k) { return 1 + plan[n][k].value; };
    const auto miss = [&](int n, int k) { return duel ? -plan[n][k].value : 1 + plan[n][k].value; };
    const auto missGivingPair = [&](int n, int k) {
        return duel ? -(1 + plan[n][k].value) : 2 + plan[n][k].value;
    };
    for (int n = 1; n <= MaxPairs; ++n) {
        for (int k = n; k >= 0; --k) {
            const double unseen = 2 * n - k;
            const int fresh = 2 * (n - k); // unseen cards whose partner is unseen too
            Plan& state = plan[n][k];
            double unknownFirst = k > 0 ? k / unseen * match(n - 1, k - 1) : 0;
            if (fresh > 0) {
                const double rest = unseen - 1;
                double newUnseen = 1 / rest * match(n - 1, k);
                if (k > 0)
                    newUnseen += k / rest * missGivingPair(n - 1, k);
                if (fresh > 2)
                    newUnseen += (fresh - 2) / rest * miss(n, k + 2);
                double second = newUnseen;
                if (k > 0 && better(miss(n, k + 1), newUnseen)) {
                    second = miss(n, k + 1);
                    state.knownSecond = true;
                }
                unknownFirst += fresh / unseen * second;
            }
            state.value = unknownFirst;
            if (k > 0 && fresh > 0) {
                double knownFirst = 1 / unseen * match(n - 1, k - 1);
                if (k > 1)
                    knownFirst += (k - 1) / unseen * missGivingPair(n - 1, k - 1);
                knownFirst += fresh / unseen * miss(n, k + 1);
                if (better(knownFirst, unknownFirst)) {
                    state.value = knownFirst;
                    state.knownFirst = true;
                }
            }
        }
    }
    return plan;
}

const PlanTable& soloPlan() {
    static const PlanTable plan = makePlan(false);
    return plan;
}

const PlanTable& duelPlan() {
    static const PlanTable plan = makePlan(true);
    return plan;
}

const Plan* planFor(ComputerPlayer::Strategy strategy, int pairs, int known) {
    if (pairs < 0 || pairs > MaxPairs || known < 0 || known > pairs)
        return nullptr;
    return &(strategy == ComputerPlayer::Strategy::Duel ? duelPlan() : soloPlan())[pairs][known];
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
double soloAttempts(int pairs, int known) {
    const Plan* plan = planFor(ComputerPlayer::Strategy::Solitaire, pairs, known);
    return plan ? plan->value : std::numeric_limits<double>::quiet_NaN();
}
double duelLead(int pairs, int known) {
    const Plan* plan = planFor(ComputerPlayer::Strategy::Duel, pairs, known);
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
    sighting.lifetime = lifetimeOf(position, sighting.sightings);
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

double ComputerPlayer::lifetimeOf(int position, int sightings) const {
    if (model.perfect())
        return std::numeric_limits<double>::infinity();
    const double halfLife = model.halfLife * (1 + model.repeatGain * (sightings - 1));
    const double u = unitFor(seed ^ (quint64(cardsTurned) << 8) ^ quint64(position));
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

QList<int> ComputerPlayer::recalledSingles(int except) const {
    QList<int> singles;
    for (int p = 1; p <= cards; ++p)
        if (p != except && recalls(p) && recalledPartner(p, memory[p].face) == 0)
            singles.append(p);
    return singles;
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

// The best play over the state (pairs on the board, cards seen whose partner is not).
int ComputerPlayer::choosePerfect(Random& random) const {
    const int pairs = pairsOnBoard();
    if (open == 0) {
        const QList<int> pairsKnown = recalledPair();
        if (!pairsKnown.isEmpty())
            return pairsKnown.first();
        const QList<int> singles = recalledSingles(0);
        const QList<int> unseen = notRecalled(0);
        const Plan* plan = planFor(strategyValue, pairs, int(singles.size()));
        if (unseen.isEmpty() || (plan && plan->knownFirst && !singles.isEmpty()))
            return anyOf(singles, random);
        return anyOf(unseen, random);
    }
    const QString face = memory[open].face;
    if (const int partner = recalledPartner(open, face))
        return partner;
    const QList<int> unseen = notRecalled(open);
    if (!openWasKnown) {
        const QList<int> singles = recalledSingles(open);
        const Plan* plan = planFor(strategyValue, pairs, int(singles.size()));
        if (unseen.isEmpty() || (plan && plan->knownSecond && !singles.isEmpty()))
            return anyOf(singles, random);
    }
    return anyOf(unseen, random);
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
                                                              int cardCount, int columns) {
    if (items.isEmpty())
        return std::nullopt;
    const QStringList head = items.first().split(u' ');
    if (head.size() != 6)
        return std::nullopt;
    bool ok[6];
    const int strength = head[0].toInt(&ok[0]);
    const int strategy = head[1].toInt(&ok[1]);
    const qint64 turned = head[2].toLongLong(&ok[2]);
    const quint64 seed = head[3].toULongLong(&ok[3]);
    const int open = head[4].toInt(&ok[4]);
    const int openWasKnown = head[5].toInt(&ok[5]);
    for (bool b : ok)
        if (!b)
            return std::nullopt;
    if (strength < 1 || strength > 3 || (strategy != 1 && strategy != 2) || turned < 0 ||
        open < 0 || open > cardCount)
        return std::nullopt;
    ComputerPlayer player(ComputerStrength(strength),
                          strategy == 2 ? Strategy::Duel : Strategy::Solitaire, cardCount, columns,
                          seed);
    player.cardsTurned = turned;
    player.open = open;
    player.openWasKnown = openWasKnown != 0;
    for (qsizetype i = 1; i < items.size(); ++i) {
        const QString& item = items[i];
        const QStringList fields = item.split(u' ');
        if (fields.size() < 4)
            return std::nullopt;
        bool good[4];
        const int p = fields[0].toInt(&good[0]);
        const qint64 seenAt = fields[1].toLongLong(&good[1]);
        const double lifetime = fields[2] == QLatin1String("inf")
                                    ? std::numeric_limits<double>::infinity()
                                    : fields[2].toDouble(&good[2]);
        if (fields[2] == QLatin1String("inf"))
            good[2] = true;
        const int sightings = fields[3].toInt(&good[3]);
        for (bool b : good)
            if (!b)
                return std::nullopt;
        if (p < 1 || p > cardCount || seenAt < 0 || seenAt > turned || sightings < 0)
            return std::nullopt;
        // The picture's name is the rest of the item and may hold blanks of its own.
        qsizetype start = 0;
        for (int f = 0; f < 4; ++f)
            start = item.indexOf(u' ', start) + 1;
        player.lying[p] = true;
        Sighting& s = player.memory[p];
        s.face = fields.size() > 4 ? item.mid(start) : QString();
        s.seenAt = seenAt;
        s.lifetime = lifetime;
        s.sightings = sightings;
    }
    return player;
}

} // namespace pairlo
