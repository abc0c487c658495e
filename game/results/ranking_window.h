// Results of a game for several players: the ranking, best first.
#pragma once

#include "results_window.h"

#include <array>

namespace pairlo {

class RankingWindow : public ResultsWindow {
    Q_OBJECT
public:
    explicit RankingWindow(GameContext& context);

    void load() override;

    QLabel* title;
    QLabel* playerHeading;
    QLabel* matchesHeading;
    // Row i shows place i of the ranking; entry 0 is never made.
    std::array<QLabel*, MaxPlayers + 1> placeNames{};
    std::array<QLabel*, MaxPlayers + 1> placeScores{};
};

} // namespace pairlo
