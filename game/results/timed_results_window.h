// Results of a game against the clock: pairs found of the pairs on the board, and the ratio.
#pragma once

#include "results_window.h"

namespace pairlo {

class TimedResultsWindow : public ResultsWindow {
    Q_OBJECT
public:
    explicit TimedResultsWindow(GameContext& context);

    void load() override;

    QLabel* title;
    QLabel* playerCaption;
    QLabel* playerValue;
    QLabel* timeLimitCaption;
    QLabel* timeLimitValue;
    QLabel* matchesCaption;
    QLabel* scoreValue;
    QLabel* ofCaption;
    QLabel* totalValue;
    QLabel* ratioCaption;
    QLabel* ratioValue;
    QLabel* congratulations;
};

} // namespace pairlo
