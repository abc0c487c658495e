// Results of a game for one player without a time limit: cards on the board and the ratio.
#pragma once

#include "results_window.h"

namespace pairlo {

class RatioWindow : public ResultsWindow {
    Q_OBJECT
public:
    explicit RatioWindow(GameContext& context);

    void load() override;

    QLabel* title;
    QLabel* playerCaption;
    QLabel* playerValue;
    QLabel* cardsCaption;
    QLabel* scoreValue;
    QLabel* ratioCaption;
    QLabel* ratioValue;
};

} // namespace pairlo
