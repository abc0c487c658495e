// Results of a game for several players.
#include "stats_form.h"

namespace pairlo {

StatsForm::StatsForm(GameContext& context) : Form(context.windows, QStringLiteral("StatsForm")), context(context) {
    setWindowTitle(QStringLiteral("Pairlo"));
    resize(495, 415);
}

} // namespace pairlo
