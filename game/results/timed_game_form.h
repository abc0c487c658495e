// Results of a game against the clock: pairs found of the pairs on the board, and the ratio.
#pragma once

#include "results_form.h"

namespace pairlo {

class TimedGameForm : public ResultsForm {
    Q_OBJECT
public:
    explicit TimedGameForm(GameContext& context);

    void Form_Load() override;

    QLabel* Label1;
    QLabel* Label3;
    QLabel* labPlayerOne;
    QLabel* Label2;
    QLabel* labTimeLimit;
    QLabel* Label4;
    QLabel* labScoreOne;
    QLabel* Label6;
    QLabel* labTotal;
    QLabel* Label5;
    QLabel* labRatioOne;
    QLabel* labCongrats;
};

} // namespace pairlo
