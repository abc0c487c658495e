// Start-up of the game program.
#include "open_setup.h"

namespace pairlo {

bool openSetupWindow(GameContext& context) {
    // The generator was seeded once when the platform was made; nothing re-seeds it later.
    context.windows.show(QStringLiteral("SetupWindow"));
    return !context.windows.programEnded();
}

} // namespace pairlo
