// The shared game state through which the game's windows hand a game on.
#pragma once

#include "saved_game.h"

#include <QString>

#include <array>
#include <optional>

namespace pairlo {

inline constexpr int MaxCategories = 50;
inline constexpr int MaxPlayers = 4;
inline constexpr int MaxCards = 42;

// One object per program run, owned by main and passed by reference. Zeroed at start: numbers 0,
// flags false, strings empty. Counts are held in int, wide enough that no game can overflow them.
struct GameState {
    std::array<QString, MaxCategories + 1> CategoryNames;    // 0: the "all categories" entry
    std::array<QString, MaxCategories + 1> CategoryPrefixes; // 0: always empty
    int CategoryCount = 0;
    int SelectedCategory = 0;
    std::array<QString, MaxPlayers + 1> PlayerNames; // 0: spare slot for exchanges
    std::array<int, MaxPlayers + 1> PlayerMatches{}; // 0: spare slot for exchanges
    int PlayerCount = 0;
    int CurrentPlayer = 0;
    int PairCount = 0;
    int CardCount = 0;
    bool TimedGame = false;
    QString TimeLimitText;
    QString StartClockText;
    bool IntermittentShuffle = false;
    std::array<int, MaxCards + 1> CardMisses{}; // used 1 to CardCount; 0 unused
    // The game that just ended beat the best earlier game of its kind and size.
    bool NewRecord = false;
    // An interrupted game for the board to go on with instead of dealing; the board takes it.
    std::optional<SavedGame> ResumedGame;
};

} // namespace pairlo
