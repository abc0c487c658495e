// The rules behind the results windows: the ranking of the players and the success ratio.
#include "results_rules.h"

#include <algorithm>
#include <cmath>

namespace pairlo {

void rankPlayers(GameState& state) {
    const int count = std::clamp(state.PlayerCount, 0, MaxPlayers);
    auto& names = state.PlayerNames;
    auto& matches = state.PlayerMatches;
    for (int i = 1; i < count; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            if (matches[i] < matches[j]) {
                names[0] = names[i];
                names[i] = names[j];
                names[j] = names[0];
                matches[0] = matches[i];
                matches[i] = matches[j];
                matches[j] = matches[0];
            }
        }
    }
}

qint64 missTotal(const GameState& state) {
    const int cards = std::clamp(state.CardCount, 0, MaxCards);
    qint64 total = 0;
    for (int position = 1; position <= cards; ++position)
        total += state.CardMisses[position];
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
