// The rules behind the results windows: the ranking of the players and the ratio as shown.
#include "results_rules.h"

#include <algorithm>

namespace pairlo {

void rankPlayers(GameState& state) {
    QList<Player>& players = state.players;
    for (qsizetype i = 0; i + 1 < players.size(); ++i)
        for (qsizetype j = i + 1; j < players.size(); ++j)
            if (players[i].matches < players[j].matches)
                std::swap(players[i], players[j]);
}

QString ratioText(int percent) {
    return QStringLiteral("%1 %").arg(percent);
}

} // namespace pairlo
