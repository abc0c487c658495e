// Results of a game for several players: the ranking, best first.
#include "stats_form.h"

#include "results_rules.h"

#include <QLabel>

#include <algorithm>

namespace pairlo {

namespace {
// Row 1 sits at 1320 twips and each next row 480 lower. Row 4 is at 1320 + 3 × 480 = 2760, and its
// 375-high label ends at 3135, above the record line at 3300.
constexpr int FirstRowTop = 1320;
constexpr int RowStep = 480;
} // namespace

// Labels for every place up to MaxPlayers are made and hidden here. Form_Load shows only as many
// rows as there are players.
StatsForm::StatsForm(GameContext& context)
    : ResultsForm(context, QStringLiteral("StatsForm"), 7350, 3900, 120, 3360) {
    Label1 = label(QStringLiteral("Label1"), tr("Game Statistics:"), 120, 120, 7095,
                   Qt::AlignHCenter, true);
    Label3 = label(QStringLiteral("Label3"), tr("Player:"), 1800, 720, 975, Qt::AlignHCenter);
    Label4 = label(QStringLiteral("Label4"), tr("Matches:"), 4920, 720, 1215, Qt::AlignHCenter);
    for (int row = 1; row <= MaxPlayers; ++row) {
        const int top = FirstRowTop + (row - 1) * RowStep;
        labPlayer[row] = label(QStringLiteral("labPlayer%1").arg(row), tr("Player 1"), 1080, top,
                               4095, Qt::AlignLeft);
        labScore[row] = label(QStringLiteral("labScore%1").arg(row), QStringLiteral("00"), 5640,
                              top, 495, Qt::AlignHCenter);
        labPlayer[row]->hide();
        labScore[row]->hide();
    }
    placeRecordLine(120, 3300, 3135, Qt::AlignLeft);
}

void StatsForm::Form_Load() {
    GameState& state = context.state;
    // rankPlayers reorders the shared players in place, so place N on screen reads Players[N - 1].
    // The state keeps the ranked order afterwards.
    rankPlayers(state);
    for (int place = 1; place <= state.PlayerCount(); ++place) {
        const Player& player = state.Players[place - 1];
        setCaption(labPlayer[place], nameWithStrength(player.name, player.computer));
        setCaption(labScore[place], QString::number(player.matches));
        // The accessible name spells out what the bare number means.
        labScore[place]->setAccessibleName(tr("Matches: %1").arg(player.matches));
        labPlayer[place]->show();
        labScore[place]->show();
    }
    // The record line, placed at 120, 3300, appears only after a new best.
    if (state.NewRecord)
        showRecordLine(tr("New best for %1 cards!").arg(state.CardCount()));
    // The win sound plays every time the window loads, whether or not there was a record.
    playWinSound();
}

} // namespace pairlo
