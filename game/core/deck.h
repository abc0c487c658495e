// The deck of the board: its layouts by size, the deal orders, the candidate pictures, the deal of
// the pairs, the cover choice and the reshuffle, all free of widgets.
#pragma once

#include "category_names.h"
#include "game_state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace pairlo {

class Random;

inline constexpr int MaxCandidatePictures = MaxListedPictures;
inline constexpr int MaxCoverPictures = 255;
inline constexpr int DealOrderCount = 7;

// The picture name at each board position 1 to 42; empty where no card lies. Entry 0 is unused.
using CardFaceTable = std::array<QString, MaxCards + 1>;

// Everything that differs between the three board sizes. Places are in twips.
struct BoardLayout {
    int pairCount;
    int rows;
    int columns;
    int clientWidth;   // the board's client area
    int clientHeight;  //
    int captionWidth;  // the category caption along the top
    int reshuffleLeft; // the reshuffle notice over the cards
    int reshuffleTop;  //
    int promptLeft;    // the turn prompt, first of the row of counts below the cards
    int countsTop;     // top of that row: prompt, "Matches:", the match count and the clock
    int matchesCaptionLeft;
    int matchCountLeft;
    int clockLeft;
    const char* background; // the picture behind the cards
    int dealStepDelay;      // ms after each card of the deal
    int cardCount() const { return 2 * pairCount; }
};

// The layout for 10, 15 or 21 pairs; null for any other count.
const BoardLayout* boardLayoutFor(int pairCount);

// Place of board position n (1-based, row by row) in a grid with `columns` columns, in twips.
int cardLeft(int position, int columns);
int cardTop(int position, int columns);

// Order `order` (1 to 7) in which the cards of a board of `cardCount` cards are laid out: the
// positions, first card first. Empty for an unknown size or order.
QList<int> dealOrder(int cardCount, int order);

// Picture names the deal may draw from, in search order, at most 1000: the chosen category's
// pictures, or those of every category not marked with "0" when the combined entry is chosen.
// A name listed under two overlapping prefixes appears twice.
QStringList buildCandidatePictures(const QString& gameFolder, const GameState& state);

// Number of different names in the list.
int distinctNameCount(const QStringList& names);

// Puts `name` on a position from 1 to cardCount drawn uniformly among the empty ones (drawing
// again while the drawn one is taken). Returns the position, or 0 when every position is taken.
int placeOnFreePosition(CardFaceTable& faces, int cardCount, const QString& name, Random& random);

// Clears positions 1 to 42, then deals `pairCount` distinct names drawn uniformly from the
// candidates, each on two free positions. False, with nothing dealt, when the candidates hold
// fewer distinct names than pairs or the pairs do not fit the board.
bool dealDeck(const QStringList& candidates, int pairCount, int cardCount, Random& random,
              CardFaceTable& faces);

// The cover names a game may choose from: the first 255 "blank*.gif" names of the folder.
QStringList coverCandidates(const QString& gameFolder);

// One cover drawn uniformly from the candidates; empty when there is none.
QString chooseCover(const QStringList& covers, Random& random);

// Clears positions 1 to cardCount and lays the pool's names out again, each on a uniformly drawn
// free position, in pool order. Returns the positions used, in pool order.
QList<int> layOutAgain(CardFaceTable& faces, int cardCount, const QStringList& pool,
                       Random& random);

} // namespace pairlo
