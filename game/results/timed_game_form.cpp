// Results of a game against the clock: pairs found of the pairs on the board, and the ratio.
#include "timed_game_form.h"

#include "results_rules.h"

#include <QLabel>

namespace pairlo {

// A window 7350 by 3915 twips with the sound control at 0, 3000. The captions sit at left 480 and
// their values at 2280, on rows 600 twips apart.
TimedGameForm::TimedGameForm(GameContext& context)
    : ResultsForm(context, QStringLiteral("TimedGameForm"), 7350, 3915, 0, 3000) {
    Label1 = label(QStringLiteral("Label1"), tr("Timed Game Statistics:"), 120, 120, 7095,
                   Qt::AlignHCenter, true);
    Label3 = label(QStringLiteral("Label3"), tr("Player:"), 480, 840, 975, Qt::AlignLeft);
    // The player's name is left empty here; Form_Load sets it.
    labPlayerOne = label(QStringLiteral("labPlayerOne"), QString(), 2280, 840, 4575, Qt::AlignLeft);
    Label2 = label(QStringLiteral("Label2"), tr("Time Limit:"), 480, 1440, 1455, Qt::AlignLeft);
    labTimeLimit =
        label(QStringLiteral("labTimeLimit"), QStringLiteral("00"), 2280, 1440, 975, Qt::AlignLeft);
    Label4 = label(QStringLiteral("Label4"), tr("Matches:"), 480, 2040, 1215, Qt::AlignLeft);
    labScoreOne =
        label(QStringLiteral("labScoreOne"), QStringLiteral("00"), 2280, 2040, 375, Qt::AlignLeft);
    // The box reaches up to the total, so a longer word than "of" keeps its size.
    Label6 = label(QStringLiteral("Label6"), tr("of"), 2880, 2040, 600, Qt::AlignLeft);
    labTotal =
        label(QStringLiteral("labTotal"), QStringLiteral("00"), 3480, 2040, 375, Qt::AlignLeft);
    // The ratio row can be hidden as a whole by Form_Load, so its caption is kept in its own
    // member.
    Label5 = label(QStringLiteral("Label5"), tr("Ratio:"), 480, 2640, 1455, Qt::AlignLeft);
    labRatioOne =
        label(QStringLiteral("labRatioOne"), QStringLiteral("00"), 2280, 2640, 4695, Qt::AlignLeft);
    labCongrats = label(QStringLiteral("labCongrats"), tr("Congratulations!"), 480, 3240, 2295,
                        Qt::AlignLeft);
    // Congratulations stays hidden unless Form_Load finds the board cleared.
    labCongrats->hide();
    // The record line sits to the right of the time limit, whose box ends at 2280 + 975 = 3255,
    // before the line's left edge at 3480.
    placeRecordLine(3480, 1440, 3735, Qt::AlignLeft);
}

void TimedGameForm::Form_Load() {
    const GameState& state = context.state;
    // value(0) rather than [0]: with no recorded player it gives a default-made Player instead of
    // reading past the end.
    const Player player = state.Players.value(0);
    const int found = player.matches;
    // Whether every pair was found decides only the Congratulations line; the counts shown come
    // from the first player and PairCount.
    const bool boardCleared = allPairsFound(state.Players, state.PairCount);
    setCaption(labPlayerOne, player.name);
    setCaption(labScoreOne, QString::number(found));
    setCaption(labTotal, QString::number(state.PairCount));
    setCaption(labTimeLimit, state.TimeLimitText());
    labPlayerOne->setAccessibleName(tr("Player: %1").arg(player.name));
    labTimeLimit->setAccessibleName(tr("Time limit: %1").arg(state.TimeLimitText()));
    labScoreOne->setAccessibleName(tr("Matches: %1 of %2").arg(found).arg(state.PairCount));
    labTotal->setAccessibleName(tr("Pairs on the board: %1").arg(state.PairCount));
    // shownRatio decides whether a ratio is shown at all. With none, both caption and value are
    // hidden and their row stays blank.
    const std::optional<int> ratio = shownRatio(state);
    if (ratio) {
        setCaption(labRatioOne, ratioText(*ratio));
        // The accessible name reuses the text as shown, for example "Ratio: 66 %".
        labRatioOne->setAccessibleName(tr("Ratio: %1").arg(labRatioOne->text()));
    } else {
        Label5->hide();
        labRatioOne->hide();
    }
    if (boardCleared)
        labCongrats->show();
    // The card count goes into the record message as a plain number.
    if (state.NewRecord)
        showRecordLine(tr("New best for %1 cards!").arg(state.CardCount()));
    playWinSound();
}

} // namespace pairlo
