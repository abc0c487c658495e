// Results of a game for one player.
#pragma once

#include "game_context.h"

namespace pairlo {

class OneStatForm : public Form {
    Q_OBJECT
public:
    explicit OneStatForm(GameContext& context);

private:
    GameContext& context;
};

} // namespace pairlo
