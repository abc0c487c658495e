// Moving the keyboard focus from card to card on the board's grid.
#pragma once

#include <functional>

namespace pairlo {

enum class CardStep { Left, Right, Up, Down };

// Tells whether a board position still holds a card a player can turn.
using CardInPlay = std::function<bool(int position)>;

// The position the focus moves to from `from` on a board of `cardCount` positions laid out row by
// row in `columns` columns. Left and Right walk the positions in reading order and wrap from the
// last card to the first; Up and Down go to the nearest card of the next row in that direction
// that holds any, wrapping from the bottom row to the top. Positions out of play are skipped.
// Returns `from` when no other card lies that way.
int nextCardInPlay(int from, CardStep step, int cardCount, int columns, const CardInPlay& inPlay);

// The first card in play at or after `from` in reading order, wrapping round; 0 when none is.
int cardInPlayFrom(int from, int cardCount, const CardInPlay& inPlay);

} // namespace pairlo
