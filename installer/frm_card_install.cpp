// The installer's one window.
#include "frm_card_install.h"

namespace pairlo {

frmCardInstall::frmCardInstall(WindowRegistry& windows, Platform& platform)
    : Form(windows, QStringLiteral("frmCardInstall")), platform(platform) {
    setWindowTitle(QStringLiteral("Pairlo Card Install - Version 1.00"));
    resize(640, 480);
}

} // namespace pairlo
