// The game's windows by name, so that each window can show the next without knowing its class.
#include "game_context.h"

#include "board/board_window.h"
#include "results/about_window.h"
#include "results/best_games_window.h"
#include "results/ranking_window.h"
#include "results/ratio_window.h"
#include "results/timed_results_window.h"
#include "setup/setup_window.h"

namespace pairlo {

// Each factory captures the context by reference, so the GameContext passed in must outlive the
// registry; main keeps it on its stack until the event loop returns. Each call builds a new window
// with new. For AboutWindow and BestGamesWindow, the key here is the same name their constructors
// give NamedWindow, and they later close themselves by that name.
void registerGameWindows(GameContext& context) {
    WindowRegistry& windows = context.windows;
    windows.registerFactory("SetupWindow", [&context] { return new SetupWindow(context); });
    windows.registerFactory("BoardWindow", [&context] { return new BoardWindow(context); });
    windows.registerFactory("RankingWindow", [&context] { return new RankingWindow(context); });
    windows.registerFactory("RatioWindow", [&context] { return new RatioWindow(context); });
    windows.registerFactory("TimedResultsWindow",
                            [&context] { return new TimedResultsWindow(context); });
    windows.registerFactory("AboutWindow", [&context] { return new AboutWindow(context); });
    windows.registerFactory("BestGamesWindow", [&context] { return new BestGamesWindow(context); });
}

} // namespace pairlo
