// The setup window: choices for the next game.
#pragma once

#include "game_context.h"

namespace pairlo {

class IntroForm : public Form {
    Q_OBJECT
public:
    explicit IntroForm(GameContext& context);

private:
    GameContext& context;
};

} // namespace pairlo
