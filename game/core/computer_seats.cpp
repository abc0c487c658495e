// The computer players of one game and what they are told.
#include "computer_seats.h"

#include "random.h"

namespace pairlo {

// Builds the saved-board picture first, because restore() later checks a kept memory against it;
// the players themselves are only given strengths, the card count and the columns.
ComputerSeats::ComputerSeats(const GameData& game,
                             const QList<std::optional<ComputerStrength>>& strengths,
                             Random& random) {
    // A pair count with no layout gives a null layout, and the players then see the board as a
    // single column.
    const BoardLayout* layout = boardLayoutFor(game.pairCount);
    board.columns = layout ? layout->columns : 1;
    board.players = game.playerCount();
    board.cardMisses = game.cardMisses;
    // Positions run from 1, so faces[0] holds position 1; a position without a card gets an empty
    // picture.
    for (int p = 1; p <= game.cardCount(); ++p)
        board.faces.append(game.cardOnBoard[p] ? game.cardFaces[p] : QString());
    const auto strategy = ComputerPlayer::strategyFor(game.playerCount());
    for (int i = 0; i < game.playerCount(); ++i) {
        // QList::value gives an empty optional past the end of `strengths`, so a missing entry
        // seats a person.
        const std::optional<ComputerStrength> strength = strengths.value(i);
        if (!strength) {
            players.emplace_back();
            continue;
        }
        // The seed is drawn only for computer seats, after the person check, so the generator
        // advances once per computer and not per seat.
        const quint64 seed = quint64(random.draw() * 0x1.0p53);
        players.emplace_back(
            ComputerPlayer(*strength, strategy, game.cardCount(), board.columns, seed));
    }
}

// The events form the outer loop, so every computer sees the same events in the same order; events
// of any other kind are passed over.
void ComputerSeats::observe(const GameEvents& events) {
    for (const GameEvent& event : events) {
        for (std::optional<ComputerPlayer>& player : players) {
            if (!player)
                continue;
            if (const auto* back = eventAs<event::CardBack>(event))
                player->cardFaceDown(back->position);
            else if (const auto* face = eventAs<event::CardFace>(event))
                player->cardShown(face->position, face->face);
            else if (const auto* found = eventAs<event::CardFound>(event))
                player->cardFound(found->position);
            else if (const auto* lifted = eventAs<event::CardLifted>(event))
                player->cardLifted(lifted->position);
            else if (const auto* placed = eventAs<event::CardPlaced>(event))
                player->cardPlaced(placed->position);
        }
    }
}

// Fails for a person's seat or for items that cannot be read, and leaves the seated player
// untouched in both cases.
bool ComputerSeats::restore(int player, const QStringList& memoryItems) {
    ComputerPlayer* seated = seat(player);
    if (!seated)
        return false;
    std::optional<ComputerPlayer> restored =
        ComputerPlayer::fromMemoryItems(memoryItems, seated->strength(), board);
    if (!restored)
        return false;
    *seated = *restored;
    return true;
}

QList<QStringList> ComputerSeats::memories() const {
    QList<QStringList> items;
    // One entry per seat in seat order, so an index here matches seat index + 1.
    for (const auto& player : players)
        items.append(player ? player->memoryItems() : QStringList());
    return items;
}

ComputerPlayer* ComputerSeats::seat(int player) {
    // Seats are 1-based: player 0, a number past the last seat or a person's seat all give null.
    if (player < 1 || player > int(players.size()) || !players[player - 1])
        return nullptr;
    return &*players[player - 1];
}

const ComputerPlayer* ComputerSeats::seat(int player) const {
    // Shares the bounds check of the non-const overload, which changes nothing.
    return const_cast<ComputerSeats*>(this)->seat(player);
}

bool ComputerSeats::any() const {
    for (const auto& player : players)
        if (player)
            return true;
    return false;
}

} // namespace pairlo
