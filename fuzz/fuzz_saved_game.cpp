// Fuzzes the reading of a saved game: whatever the file holds, a game it accepts adds up, and
// writing that game again gives a file that reads back to the same game.
#include "core/saved_game.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto anyPicture = [](const QString&) { return true; };
    const pairlo::SavedGameReading reading = pairlo::readSavedGame(bytes, anyPicture);
    if (!reading.game)
        return 0;
    const pairlo::SavedGame& game = *reading.game;
    if (game.faces.size() != game.cardCount() || game.cardMisses.size() != game.cardCount() ||
        game.currentPlayer < 1 || game.currentPlayer > game.players.size())
        __builtin_trap();
    const pairlo::SavedGameReading again =
        pairlo::readSavedGame(pairlo::formatSavedGame(game), anyPicture);
    if (!again.game || !(*again.game == game))
        __builtin_trap();
    return 0;
}
