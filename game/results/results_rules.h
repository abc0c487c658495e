// The rules behind the results windows: the ranking of the players and the ratio as shown.
#pragma once

#include "core/game_state.h"
#include "core/outcome.h"

#include <QString>

#include <optional>

namespace pairlo {

// Ranks the players best first, in place, by the classic exchange sort. Equal counts are never
// exchanged, so ties keep the order that the exchanges leave them in (not always the order of
// play).
void rankPlayers(GameState& state);

// A ratio as the windows show it: "66 %".
QString ratioText(int percent);

} // namespace pairlo
