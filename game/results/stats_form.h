// Results of a game for several players: the ranking, best first.
#pragma once

#include "results_form.h"

#include <array>

namespace pairlo {

class StatsForm : public ResultsForm {
    Q_OBJECT
public:
    explicit StatsForm(GameContext& context);

    void Form_Load() override;

    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
    // Row i shows place i of the ranking; entry 0 is never made.
    std::array<QLabel*, MaxPlayers + 1> labPlayer{};
    std::array<QLabel*, MaxPlayers + 1> labScore{};
};

} // namespace pairlo
