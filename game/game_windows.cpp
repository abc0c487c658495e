// The game's windows by name, so that each window can show the next without knowing its class.
#include "game_context.h"

#include "board/game_form_large.h"
#include "results/best_games.h"
#include "results/help_about.h"
#include "results/one_stat_form.h"
#include "results/stats_form.h"
#include "results/timed_game_form.h"
#include "setup/intro_form.h"

namespace pairlo {

void registerGameWindows(GameContext& context) {
    WindowRegistry& windows = context.windows;
    windows.registerFactory("IntroForm", [&context] { return new IntroForm(context); });
    windows.registerFactory("GameFormLarge", [&context] { return new GameFormLarge(context); });
    windows.registerFactory("StatsForm", [&context] { return new StatsForm(context); });
    windows.registerFactory("OneStatForm", [&context] { return new OneStatForm(context); });
    windows.registerFactory("TimedGameForm", [&context] { return new TimedGameForm(context); });
    windows.registerFactory("HelpAbout", [&context] { return new HelpAbout(context); });
    windows.registerFactory("BestGames", [&context] { return new BestGames(context); });
}

} // namespace pairlo
