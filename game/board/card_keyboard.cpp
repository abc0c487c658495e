// The keyboard player's place on the board: the card with the focus, kept while cards wait.
#include "card_keyboard.h"

#include <utility>

namespace pairlo {

void CardKeyboard::setBoard(int count, int columnCount) {
    cardCount = count;
    columns = columnCount;
}

bool CardKeyboard::isCardInPlay(int position) const {
    return position >= 1 && position <= cardCount && !cards[position]->isHidden() &&
           cards[position]->hasPicture();
}

int CardKeyboard::keyboardCard() const {
    if (heldCard > 0)
        return heldCard;
    for (int p = 1; p <= cardCount; ++p)
        if (focused() == cards[p])
            return p;
    return 0;
}

void CardKeyboard::holdPlace() {
    for (int p = 1; p <= cardCount; ++p) {
        if (cards[p]->hasFocus() || focused() == cards[p]) {
            heldCard = p;
            surface->setFocus(Qt::OtherFocusReason);
            cards[p]->setFocusMarked(true);
            return;
        }
    }
}

void CardKeyboard::returnPlace() {
    if (heldCard == 0)
        return;
    const int from = std::exchange(heldCard, 0);
    cards[from]->setFocusMarked(false);
    // A card that has left the board hands the place on to the next one still on it.
    const int target = cardInPlayFrom(from, cardCount, [this](int p) { return isCardInPlay(p); });
    if (target > 0 && focused() == surface)
        cards[target]->setFocus(Qt::OtherFocusReason);
}

bool CardKeyboard::arrowKey(int key) {
    // Left and right move as the screen shows the cards: a right-to-left board puts card 1 at
    // the top right.
    if (surface->layoutDirection() == Qt::RightToLeft &&
        (key == Qt::Key_Left || key == Qt::Key_Right))
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    CardStep step;
    switch (key) {
    case Qt::Key_Left:
        step = CardStep::Left;
        break;
    case Qt::Key_Right:
        step = CardStep::Right;
        break;
    case Qt::Key_Up:
        step = CardStep::Up;
        break;
    case Qt::Key_Down:
        step = CardStep::Down;
        break;
    default:
        return false;
    }
    const CardInPlay inPlay = [this](int p) { return isCardInPlay(p); };
    const int from = keyboardCard();
    if (from == 0) {
        // The first arrow key brings the keyboard player onto the board.
        const int first = cardInPlayFrom(1, cardCount, inPlay);
        if (first > 0 && cards[first]->isEnabled())
            cards[first]->setFocus(Qt::TabFocusReason);
        return true;
    }
    const int to = nextCardInPlay(from, step, cardCount, columns, inPlay);
    if (to == from)
        return true;
    if (heldCard > 0) {
        // The cards wait out a pause: only the marked place moves.
        cards[from]->setFocusMarked(false);
        cards[to]->setFocusMarked(true);
        heldCard = to;
        return true;
    }
    cards[to]->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace pairlo
