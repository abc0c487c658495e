// A game between its attempts as the saved-game file keeps it, and a finished game as the
// history keeps it.
#pragma once

#include "game.h"
#include "game_history.h"
#include "saved_game.h"

#include <QDateTime>

#include <optional>

namespace pairlo {

// The game at `nowMs` of game time, taken while nothing is face up and no step is pending.
SavedGame savedGameOf(const GameData& data, qint64 nowMs);

// The data of a game that goes on from a saved one: the board as it was, the cards taking
// clicks, and the clocks waiting for the first click.
GameData resumedGameData(const SavedGame& game);

// The game that ended at `nowMs`, with the success ratio its results window shows.
FinishedGame finishedGameOf(const GameData& data, qint64 nowMs, const QDateTime& finished);

} // namespace pairlo
