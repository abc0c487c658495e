// Results of a game for one player.
#include "one_stat_form.h"

namespace pairlo {

OneStatForm::OneStatForm(GameContext& context) : Form(context.windows, QStringLiteral("OneStatForm")), context(context) {
    setWindowTitle(QStringLiteral("Pairlo"));
    resize(495, 415);
}

} // namespace pairlo
