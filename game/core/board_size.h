// The board's size in pixels, from its layout: at its classic scale and at the smallest it is
// shown, and whether a screen has room for it.
#pragma once

#include "deck.h"

#include <QSize>

namespace pairlo {

// The classic card, in twips.
inline constexpr int CardWidthTwips = 1695;
inline constexpr int CardHeightTwips = 1215;
// The board never gets smaller than a card about this wide, in pixels.
inline constexpr int SmallestCardWidth = 60;
// A window's title bar and frame, which the window does not know of before it is shown.
inline constexpr QSize WindowFrame(16, 40);

// The row of every player's score below the board of a game of several players, in twips.
inline constexpr int ScoresRowTwips = 420;

// The board's classic size in pixels, with the row of scores where the game has one.
QSize classicBoardSize(const BoardLayout& layout, bool scores = false);
// The smallest board: cards about SmallestCardWidth wide.
QSize smallestBoardSize(const BoardLayout& layout, bool scores = false);
// The smallest window of the board, frame and a menu bar `menuBarHeight` high included.
QSize smallestBoardWindow(const BoardLayout& layout, int menuBarHeight);
// True when the screen's free area (pixels) holds that window.
bool screenHoldsBoard(const BoardLayout& layout, const QSize& freeArea, int menuBarHeight);

} // namespace pairlo
