// Results of a timed game.
#pragma once

#include "game_context.h"

namespace pairlo {

class TimedGameForm : public Form {
    Q_OBJECT
public:
    explicit TimedGameForm(GameContext& context);

private:
    GameContext& context;
};

} // namespace pairlo
