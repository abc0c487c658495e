// Where everything on the board lies at its classic size, and how it is scaled to a window.
#pragma once

#include "core/board_size.h"
#include "core/deck.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace pairlo {

// The board's places in twips for one orientation. Landscape is the classic board; portrait
// turns the grid (as many columns as the classic board has rows) and puts the counts in two rows
// below the cards. A card keeps its position number in both: positions run row by row. A game of
// several players has a row of its own for every player's score, below everything else: the
// board grows by that row and every other place stays.
struct BoardPlaces {
    bool portrait = false;
    int columns = 0;
    int rows = 0;
    QSize client; // the whole board
    QRect caption;
    QRect reshuffle;
    QRect prompt;
    QRect matchesCaption;
    QRect matchCount;
    QRect clock;
    QRect scores; // empty without a row of scores
    QRect card(int position) const;
    // The place of each player's score in the row, 1 to `playerCount`, side by side.
    QRect score(int player, int playerCount) const;
    // Everything the cards cover.
    QRect cards(int cardCount) const;
};

BoardPlaces boardPlaces(const BoardLayout& layout, bool portrait, bool scores = false);

// A board scaled to a window: the places of one orientation, the scale from logical pixels of the
// classic board to the window's, and the board's top left corner in the window.
struct BoardFit {
    BoardPlaces places;
    double scale = 1;
    QPoint origin;
    // A place in twips as a rectangle of the window; neighbouring places share their edges.
    QRect map(const QRect& twips) const;
    // The whole board in the window.
    QRect board() const { return map(QRect(QPoint(), places.client)); }
};

// The orientation that shows the largest cards in `area` (pixels), centred with even margins.
// Landscape wins a tie, so a window of about the board's shape keeps the classic grid.
BoardFit fitBoard(const BoardLayout& layout, const QSize& area, bool scores = false);

// The size a board first opens at: the classic size, or scaled down to fit within `room` (the
// free area of the screen less the window's frame and menu bar), never below the smallest.
QSize openingBoardSize(const BoardLayout& layout, const QSize& room, bool scores = false);

} // namespace pairlo
