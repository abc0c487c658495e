// The three board sizes: the one table of their cards, grids and the pictures each needs, which
// the game and the installer both read.
#pragma once

#include <array>

namespace pairlo {

struct BoardSize {
    int pairs;   // also the different pictures the board needs
    int rows;    // the classic grid, wider than tall; a tall window turns it
    int columns; //
    constexpr int cards() const { return 2 * pairs; }
};

// Small, medium and large: the order in which the setup window offers them.
inline constexpr std::array<BoardSize, 3> BoardSizes{{{10, 4, 5}, {15, 5, 6}, {21, 6, 7}}};
inline constexpr BoardSize SmallestBoard = BoardSizes.front();
inline constexpr BoardSize LargestBoard = BoardSizes.back();

// The place in BoardSizes of the board of that many pairs, or -1 for no board.
constexpr int boardSizeIndex(int pairs) {
    for (int i = 0; i < int(BoardSizes.size()); ++i)
        if (BoardSizes[i].pairs == pairs)
            return i;
    return -1;
}

// True when a board holds that many cards.
constexpr bool isBoardCardCount(int cards) {
    return cards % 2 == 0 && boardSizeIndex(cards / 2) >= 0;
}

} // namespace pairlo
