// The about window.
#pragma once

#include "game_context.h"

namespace pairlo {

class HelpAbout : public Form {
    Q_OBJECT
public:
    explicit HelpAbout(GameContext& context);

private:
    GameContext& context;
};

} // namespace pairlo
