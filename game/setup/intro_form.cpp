// The setup window: choices for the next game.
#include "intro_form.h"

namespace pairlo {

IntroForm::IntroForm(GameContext& context) : Form(context.windows, QStringLiteral("IntroForm")), context(context) {
    setWindowTitle(QStringLiteral("Pairlo"));
    resize(495, 415);
}

} // namespace pairlo
