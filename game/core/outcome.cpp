// What a game's end is made of: pairs found, the results it ends with, and its success ratio.
#include "outcome.h"

#include <algorithm>
#include <cmath>

namespace pairlo {

Results resultsOf(int playerCount, bool timed) {
    // Two or more players end with the several-player results whether or not the game was timed.
    if (playerCount >= 2)
        return Results::SeveralPlayers;
    return timed ? Results::Timed : Results::OnePlayer;
}

int pairsFound(const QList<Player>& players) {
    int found = 0;
    for (const Player& player : players)
        found += player.matches;
    return found;
}

bool allPairsFound(const QList<Player>& players, int pairCount) {
    // True only on an exact count; `pairsFound` adds up the matches of every player.
    return pairsFound(players) == pairCount;
}

qint64 missTotal(const QList<int>& cardMisses) {
    qint64 total = 0;
    for (int misses : cardMisses)
        total += misses;
    return total;
}

std::optional<int> successRatio(qint64 cards, qint64 misses) {
    // With no misses the quotient is undefined, so no ratio is shown.
    if (misses <= 0 || cards < 0)
        return std::nullopt;
    const double quotient = static_cast<double>(cards) / static_cast<double>(misses);
    const double percent = std::trunc(quotient * 100.0);
    // Example: 16 cards and 20 misses give 0.8, which becomes 80. 16 cards and 10 misses give 160,
    // which is capped at 100.
    return static_cast<int>(std::min(percent, 100.0));
}

std::optional<int> shownRatio(const QList<Player>& players, int pairCount, bool shuffle,
                              const QList<int>& cardMisses) {
    // Several players, a reshuffling game, or a board left uncleared show no ratio.
    if (players.size() != 1 || shuffle || !allPairsFound(players, pairCount))
        return std::nullopt;
    // Example: 8 pairs count as 16 cards, taken wide before doubling.
    return successRatio(2 * qint64(pairCount), missTotal(cardMisses));
}

} // namespace pairlo
