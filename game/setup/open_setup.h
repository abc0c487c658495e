// Start-up of the game program.
#pragma once

#include "game_context.h"

namespace pairlo {

// Opens the setup window. False when the program ended during the window's load.
bool openSetupWindow(GameContext& context);

} // namespace pairlo
