// The keyboard player's place on the board: the card with the focus, kept while cards wait.
#pragma once

#include "board_sizes.h"
#include "board_widgets.h"
#include "card_focus.h"

#include <array>

namespace pairlo {

inline constexpr int BoardPositions = LargestBoard.cards();

class CardKeyboard {
public:
    using Cards = std::array<CardImage*, BoardPositions + 1>;
    // Both are the board's own members, read when needed: the widgets are made after this.
    CardKeyboard(const Cards& cards, BoardSurface* const& surface)
        : cards(cards), surface(surface) {}

    void setBoard(int cardCount, int columns);
    // The card the keyboard player is on: the focused card, or while every card waits out a
    // pause, the card whose place the board keeps for them. 0 when the keyboard is not in use.
    int keyboardCard() const;
    // Before the cards are disabled: a disabled card cannot hold the focus, so the board holds
    // it meanwhile and keeps the player's place marked.
    void holdPlace();
    // After the cards are enabled again: the player carries on from the kept place.
    void returnPlace();
    // Moves the place with an arrow key; false for any other key.
    bool arrowKey(int key);

private:
    bool isCardInPlay(int position) const;
    QWidget* focused() const { return surface->window()->focusWidget(); }

    const Cards& cards;
    BoardSurface* const& surface;
    int cardCount = 0;
    int columns = 7;
    int heldCard = 0;
};

} // namespace pairlo
