// Start-up of the game program.
#include "sub_main.h"

namespace pairlo {

bool Main(GameContext& context) {
    // The generator was seeded once when the platform was made; nothing re-seeds it later.
    context.windows.show(QStringLiteral("IntroForm"));
    return !context.windows.programEnded();
}

} // namespace pairlo
