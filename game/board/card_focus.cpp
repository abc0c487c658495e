// Moving the keyboard focus from card to card on the board's grid.
#include "card_focus.h"

#include <cstdlib>

namespace pairlo {

int cardInPlayFrom(int from, int cardCount, const CardInPlay& inPlay) {
    if (cardCount < 1)
        return 0;
    // A `from` of 0 or past the board starts at card 1, so a keyboard not yet on the board begins
    // at the first card.
    const int start = from >= 1 && from <= cardCount ? from : 1;
    for (int k = 0; k < cardCount; ++k) {
        // Each of the cardCount positions is tried once, wrapping past the end: from 5 on a
        // six-card board checks 5, 6, 1, 2, 3, 4.
        const int position = (start - 1 + k) % cardCount + 1;
        if (inPlay(position))
            return position;
    }
    return 0;
}

int nextCardInPlay(int from, CardStep step, int cardCount, int columns, const CardInPlay& inPlay) {
    if (cardCount < 1 || columns < 1 || from < 1 || from > cardCount)
        return from;
    if (step == CardStep::Left || step == CardStep::Right) {
        const int direction = step == CardStep::Right ? 1 : -1;
        for (int k = 1; k < cardCount; ++k) {
            const int position =
                ((from - 1 + direction * k) % cardCount + cardCount) % cardCount + 1;
            if (inPlay(position))
                return position;
        }
        return from;
    }
    // Rounded up: 10 cards in 7 columns make 2 rows, the last one partly filled.
    const int rows = (cardCount + columns - 1) / columns;
    const int row = (from - 1) / columns;
    const int column = (from - 1) % columns;
    const int direction = step == CardStep::Down ? 1 : -1;
    // k stays below rows, so the own row is never searched; on a one-row board Up and Down return
    // `from`.
    for (int k = 1; k < rows; ++k) {
        const int nextRow = ((row + direction * k) % rows + rows) % rows;
        int best = 0;
        // Starts above any real distance, which is at most columns - 1, so the first card in play
        // always wins.
        int bestDistance = columns;
        // The nearest card of the row; of two equally near, the left one.
        for (int c = 0; c < columns; ++c) {
            const int position = nextRow * columns + c + 1;
            if (position > cardCount || !inPlay(position))
                continue;
            const int distance = std::abs(c - column);
            if (distance < bestDistance) {
                best = position;
                bestDistance = distance;
            }
        }
        if (best)
            return best;
    }
    return from;
}

} // namespace pairlo
