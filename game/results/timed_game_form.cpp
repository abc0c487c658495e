// Results of a timed game.
#include "timed_game_form.h"

namespace pairlo {

TimedGameForm::TimedGameForm(GameContext& context) : Form(context.windows, QStringLiteral("TimedGameForm")), context(context) {
    setWindowTitle(QStringLiteral("Pairlo"));
    resize(495, 415);
}

} // namespace pairlo
