// Results of a game for one player without a time limit: cards on the board and the ratio.
#pragma once

#include "results_form.h"

namespace pairlo {

class OneStatForm : public ResultsForm {
    Q_OBJECT
public:
    explicit OneStatForm(GameContext& context);

    void Form_Load() override;

    QLabel* Label1;
    QLabel* Label3;
    QLabel* labPlayerOne;
    QLabel* Label4;
    QLabel* labScoreOne;
    QLabel* Label5;
    QLabel* labRatioOne;
};

} // namespace pairlo
