// The menu commands several game windows share: How to Play, Edit INI and About.
#pragma once

#include "game_context.h"

namespace pairlo {

// Opens the instructions of the player's language (pairlo-xx.txt, else pairlo.txt) of the game
// folder in the desktop's text editor, or shows them in a text window of the game's own where no
// program can open them.
void openInstructions(GameContext& context);
// Shows the note that changes apply at the next setup, then opens pairlo.ini in the editor.
void editCategoryFile(GameContext& context);
// Shows the about window, or brings the open one to the front.
void showAboutWindow(GameContext& context);

} // namespace pairlo
