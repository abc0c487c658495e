// Results of a game against the clock: pairs found of the pairs on the board, and the ratio.
#include "timed_results_window.h"

#include "results_rules.h"

#include <QLabel>

namespace pairlo {

// The same 7350 by 3915 twip layout as the other timed results window: captions at left 480,
// values at 2280, and rows 600 twips apart from 840 down to 2640.
TimedResultsWindow::TimedResultsWindow(GameContext& context)
    : ResultsWindow(context, QStringLiteral("TimedResultsWindow"), 7350, 3915, 0, 3000) {
    title = label(QStringLiteral("title"), tr("Timed Game Statistics:"), 120, 120, 7095,
                  Qt::AlignHCenter, true);
    playerCaption =
        label(QStringLiteral("playerCaption"), tr("Player:"), 480, 840, 975, Qt::AlignLeft);
    // The name value starts empty; load fills it from the first player.
    playerValue = label(QStringLiteral("playerValue"), QString(), 2280, 840, 4575, Qt::AlignLeft);
    timeLimitCaption = label(QStringLiteral("timeLimitCaption"), tr("Time Limit:"), 480, 1440, 1455,
                             Qt::AlignLeft);
    timeLimitValue = label(QStringLiteral("timeLimitValue"), QStringLiteral("00"), 2280, 1440, 975,
                           Qt::AlignLeft);
    matchesCaption =
        label(QStringLiteral("matchesCaption"), tr("Matches:"), 480, 2040, 1215, Qt::AlignLeft);
    scoreValue =
        label(QStringLiteral("scoreValue"), QStringLiteral("00"), 2280, 2040, 375, Qt::AlignLeft);
    // The box reaches up to the total, so a longer word than "of" keeps its size.
    ofCaption = label(QStringLiteral("ofCaption"), tr("of"), 2880, 2040, 600, Qt::AlignLeft);
    // The total starts at 3480, where the "of" box ends (2880 + 600), so the two never overlap.
    totalValue =
        label(QStringLiteral("totalValue"), QStringLiteral("00"), 3480, 2040, 375, Qt::AlignLeft);
    ratioCaption =
        label(QStringLiteral("ratioCaption"), tr("Ratio:"), 480, 2640, 1455, Qt::AlignLeft);
    ratioValue =
        label(QStringLiteral("ratioValue"), QStringLiteral("00"), 2280, 2640, 4695, Qt::AlignLeft);
    congratulations = label(QStringLiteral("congratulations"), tr("Congratulations!"), 480, 3240,
                            2295, Qt::AlignLeft);
    // Hidden until load finds that every pair on the board was found.
    congratulations->hide();
    // The record line goes beside the time limit, clear of its box, which ends at 3255.
    placeRecordLine(3480, 1440, 3735, Qt::AlignLeft);
}

void TimedResultsWindow::load() {
    const GameState& state = context.state;
    // value(0) yields a default-made Player when the list is empty, rather than indexing past its
    // end.
    const Player player = state.players.value(0);
    const int found = player.matches;
    const bool boardCleared = allPairsFound(state.players, state.pairCount);
    setCaption(playerValue, player.name);
    setCaption(scoreValue, QString::number(found));
    setCaption(totalValue, QString::number(state.pairCount));
    // The time limit is shown as the state formats it, and the same text goes into the accessible
    // name below.
    setCaption(timeLimitValue, state.timeLimitText());
    playerValue->setAccessibleName(tr("Player: %1").arg(player.name));
    timeLimitValue->setAccessibleName(tr("Time limit: %1").arg(state.timeLimitText()));
    scoreValue->setAccessibleName(tr("Matches: %1 of %2").arg(found).arg(state.pairCount));
    totalValue->setAccessibleName(tr("Pairs on the board: %1").arg(state.pairCount));
    // With no ratio to show, caption and value are both hidden, and nothing else moves up.
    const std::optional<int> ratio = shownRatio(state);
    if (ratio) {
        setCaption(ratioValue, ratioText(*ratio));
        // The accessible name is built from the fitted label text, so it reads exactly what is on
        // screen.
        ratioValue->setAccessibleName(tr("Ratio: %1").arg(ratioValue->text()));
    } else {
        ratioCaption->hide();
        ratioValue->hide();
    }
    if (boardCleared)
        congratulations->show();
    if (state.newRecord)
        showRecordLine(tr("New best for %Ln cards!", nullptr, state.cardCount()));
    // The win sound plays on every load, cleared board or not.
    playWinSound();
}

} // namespace pairlo
