// The rules behind the results windows: the ranking of the players and the success ratio.
#include "results_rules.h"

#include <algorithm>
#include <cmath>

namespace pairlo {

void rankPlayers(GameState& state) {
    QList<Player>& players = state.Players;
    for (qsizetype i = 0; i + 1 < players.size(); ++i)
        for (qsizetype j = i + 1; j < players.size(); ++j)
            if (players[i].matches < players[j].matches)
                std::swap(players[i], players[j]);
}

qint64 missTotal(const GameState& state) {
    qint64 total = 0;
    for (int misses : state.CardMisses)
        total += misses;
    return total;
}

std::optional<int> successRatio(qint64 cards, qint64 misses) {
    if (misses <= 0 || cards < 0)
        return std::nullopt;
    const double quotient = static_cast<double>(cards) / static_cast<double>(misses);
    const double percent = std::trunc(quotient * 100.0);
    return static_cast<int>(std::min(percent, 100.0));
}

QString ratioText(int percent) {
    return QStringLiteral("%1 %").arg(percent);
}

} // namespace pairlo
