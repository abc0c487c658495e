// The installer's one window.
#pragma once

#include "platform.h"
#include "windows.h"

namespace pairlo {

class frmCardInstall : public Form {
    Q_OBJECT
public:
    frmCardInstall(WindowRegistry& windows, Platform& platform);

private:
    Platform& platform;
};

} // namespace pairlo
