// The board window.
#pragma once

#include "game_context.h"

namespace pairlo {

class GameFormLarge : public Form {
    Q_OBJECT
public:
    explicit GameFormLarge(GameContext& context);

private:
    GameContext& context;
};

} // namespace pairlo
