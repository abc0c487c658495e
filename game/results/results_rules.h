// The rules behind the results windows: the ranking of the players and the success ratio.
#pragma once

#include "core/game_state.h"

#include <QString>

#include <optional>

namespace pairlo {

// Ranks the players best first, in place, by the classic exchange sort. Equal counts are never
// exchanged, so ties keep the order that the exchanges leave them in (not always the order of
// play).
void rankPlayers(GameState& state);

// The sum of CardMisses over the positions of the board. Held wide, so that no count of misses
// can overflow it.
qint64 missTotal(const GameState& state);

// (cards / misses) * 100 truncated to whole percent, the quotient taken first, in double
// precision. Nothing when there are no misses to divide by; never more than 100, which a cleared
// board cannot exceed.
std::optional<int> successRatio(qint64 cards, qint64 misses);

// A ratio as the windows show it: "66 %".
QString ratioText(int percent);

} // namespace pairlo
