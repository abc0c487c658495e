// Results of a game for several players: the ranking, best first.
#include "ranking_window.h"

#include "results_rules.h"

#include <QLabel>

#include <algorithm>

namespace pairlo {

namespace {
// This is the top of the first ranking row in twips; each later row is RowStep lower, so row 3
// sits at 1320 + 2 × 480 = 2280.
constexpr int FirstRowTop = 1320;
constexpr int RowStep = 480;
} // namespace

RankingWindow::RankingWindow(GameContext& context)
    : ResultsWindow(context, QStringLiteral("RankingWindow"), 7350, 3900, 120, 3360) {
    title = label(QStringLiteral("title"), tr("Game Statistics:"), 120, 120, 7095, Qt::AlignHCenter,
                  true);
    playerHeading =
        label(QStringLiteral("playerHeading"), tr("Player:"), 1800, 720, 975, Qt::AlignHCenter);
    matchesHeading =
        label(QStringLiteral("matchesHeading"), tr("Matches:"), 4920, 720, 1215, Qt::AlignHCenter);
    // Rows run from 1 to match the places; all of them are made here and hidden, and load shows
    // only as many as there are players.
    for (int row = 1; row <= MaxPlayers; ++row) {
        const int top = FirstRowTop + (row - 1) * RowStep;
        placeNames[row] = label(QStringLiteral("placeNames[%1]").arg(row), tr("Player 1"), 1080,
                                top, 4095, Qt::AlignLeft);
        placeScores[row] = label(QStringLiteral("placeScores[%1]").arg(row), QStringLiteral("00"),
                                 5640, top, 495, Qt::AlignHCenter);
        placeNames[row]->hide();
        placeScores[row]->hide();
    }
    placeRecordLine(120, 3300, 3135, Qt::AlignLeft);
}

void RankingWindow::load() {
    GameState& state = context.state;
    // rankPlayers reorders state.players in place with the most matches first, so index place - 1
    // holds the player at that place; for matches 3, 7 and 5 the rows read 7, 5 and 3.
    rankPlayers(state);
    for (int place = 1; place <= state.playerCount(); ++place) {
        const Player& player = state.players[place - 1];
        setCaption(placeNames[place], nameWithStrength(player.name, player.computer));
        // A row's accessible name is set only on the score, so a screen reader hears "Matches: 7"
        // beside the name label.
        setCaption(placeScores[place], QString::number(player.matches));
        placeScores[place]->setAccessibleName(tr("Matches: %1").arg(player.matches));
        placeNames[place]->show();
        placeScores[place]->show();
    }
    // With %Ln, the translation picks its plural form from the card count.
    if (state.newRecord)
        showRecordLine(tr("New best for %Ln cards!", nullptr, state.cardCount()));
    playWinSound();
}

} // namespace pairlo
