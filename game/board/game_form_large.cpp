// The board window.
#include "game_form_large.h"

namespace pairlo {

GameFormLarge::GameFormLarge(GameContext& context) : Form(context.windows, QStringLiteral("GameFormLarge")), context(context) {
    setWindowTitle(QStringLiteral("Pairlo"));
    resize(495, 415);
}

} // namespace pairlo
