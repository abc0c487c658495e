// Fuzzes the reading of the history of finished games: every game it accepts is written back on
// one line that reads to the same game.
#include "items.h"
#include "core/game_history.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<pairlo::FinishedGame> games = pairlo::readHistory(bytes);
    for (const pairlo::FinishedGame& game : games) {
        const QByteArray line = pairlo::historyLine(game);
        if (line.count('\n') != 1)
            __builtin_trap();
        const auto again = pairlo::parseHistoryLine(pairlo::decodeText(line.chopped(2)));
        if (!again || !(*again == game))
            __builtin_trap();
        for (auto kind : {pairlo::RecordKind::OnePlayer, pairlo::RecordKind::Timed,
                          pairlo::RecordKind::SeveralPlayers})
            pairlo::bestGame(games, kind, game.cardCount);
    }
    return 0;
}
