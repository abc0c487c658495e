// The about window.
#include "help_about.h"

namespace pairlo {

HelpAbout::HelpAbout(GameContext& context) : Form(context.windows, QStringLiteral("HelpAbout")), context(context) {
    setWindowTitle(QStringLiteral("Pairlo - Version 2.0"));
    resize(495, 415);
}

} // namespace pairlo
