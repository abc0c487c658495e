// The computer players of one game, one for each seat the computer takes, each told what the
// board shows as the game's events come.
#pragma once

#include "computer_player.h"
#include "game.h"

#include <optional>
#include <vector>

namespace pairlo {

class Random;

class ComputerSeats {
public:
    // `strengths` holds one entry per player of the game: the computer's strength, or nothing
    // for a person. Each computer draws the seed of its memory from `random`.
    ComputerSeats(const GameData& game, const QList<std::optional<ComputerStrength>>& strengths,
                  Random& random);

    // Tells every computer player what these events show: the board's public events and nothing
    // else, so a face is known only once a card shows it.
    void observe(const GameEvents& events);

    // Seat `player` goes on with the memory it had when the game was saved, as far as the board
    // the game goes on with can have shown it (ComputerPlayer::fromMemoryItems); false, and the
    // seat remembers nothing, when the items are no memory at its strength.
    bool restore(int player, const QStringList& memoryItems);
    // Each seat's memory as items, empty for a person.
    QList<QStringList> memories() const;

    // The computer player in seat `player` (1-based), null for a person.
    ComputerPlayer* seat(int player);
    const ComputerPlayer* seat(int player) const;
    bool any() const;

private:
    std::vector<std::optional<ComputerPlayer>> players;
    // The board the game starts or goes on with, against which a kept memory is checked; the
    // players themselves are never told its faces.
    ComputerPlayer::SavedBoard board;
};

} // namespace pairlo
