// Results of a game for several players.
#pragma once

#include "game_context.h"

namespace pairlo {

class StatsForm : public Form {
    Q_OBJECT
public:
    explicit StatsForm(GameContext& context);

private:
    GameContext& context;
};

} // namespace pairlo
