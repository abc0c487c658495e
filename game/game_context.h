// What every window of the game is given: the shared state, the platform and the window registry.
#pragma once

#include "platform.h"
#include "core/game_state.h"
#include "windows.h"

namespace pairlo {

struct GameContext {
    GameState& state;
    Platform& platform;
    WindowRegistry& windows;
};

// Registers the game's seven windows by name with the context's registry.
void registerGameWindows(GameContext& context);

} // namespace pairlo
