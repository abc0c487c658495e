// What a game's end is made of, each worked out in one place: whether every pair is found, which
// results the game ends with, and the success ratio they show.
#pragma once

#include "game_state.h"

#include <QList>

#include <optional>

namespace pairlo {

// The results a game ends with.
enum class Results {
    OnePlayer,      // one player without a time limit
    Timed,          // one player against the clock
    SeveralPlayers, // two to four players
};

Results resultsOf(int playerCount, bool timed);

// Pairs found by all the players together.
int pairsFound(const QList<Player>& players);
// True once the players between them have found every pair of the board.
bool allPairsFound(const QList<Player>& players, int pairCount);

// The sum of the failed attempts counted per position. Held wide, so that no count of misses
// can overflow it.
qint64 missTotal(const QList<int>& cardMisses);

// (cards / misses) * 100 truncated to whole percent, the quotient taken first, in double
// precision. Nothing when there are no misses to divide by; never more than 100, which a cleared
// board cannot exceed.
std::optional<int> successRatio(qint64 cards, qint64 misses);

// The success ratio a game's results show, and the history keeps: only a board cleared by one
// player without a reshuffle (a reshuffle moves cards away from the positions their misses were
// counted at) has misses that tell how well it was played.
std::optional<int> shownRatio(const QList<Player>& players, int pairCount, bool shuffle,
                              const QList<int>& cardMisses);
inline std::optional<int> shownRatio(const GameState& state) {
    return shownRatio(state.players, state.pairCount, state.intermittentShuffle, state.cardMisses);
}

} // namespace pairlo
