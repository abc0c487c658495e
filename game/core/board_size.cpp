// The board's size in pixels, from its layout.
#include "board_size.h"

#include "screen.h"

namespace pairlo {

QSize classicBoardSize(const BoardLayout& layout, bool scores) {
    // The scores row is added in twips before the division by TwipsPerPixel, and toSize rounds the
    // result.
    const int height = layout.clientHeight + (scores ? ScoresRowTwips : 0);
    return (QSizeF(layout.clientWidth, height) / TwipsPerPixel).toSize();
}

QSize smallestBoardSize(const BoardLayout& layout, bool scores) {
    // The ratio of the smallest card's width in twips to the classic card's width; the classic
    // board is scaled by it as a whole.
    const double scale = double(SmallestCardWidth) * TwipsPerPixel / CardWidthTwips;
    return (QSizeF(classicBoardSize(layout, scores)) * scale).toSize();
}

QSize smallestBoardWindow(const BoardLayout& layout, int menuBarHeight) {
    return smallestBoardSize(layout) + WindowFrame + QSize(0, menuBarHeight);
}

bool screenHoldsBoard(const BoardLayout& layout, const QSize& freeArea, int menuBarHeight) {
    const QSize window = smallestBoardWindow(layout, menuBarHeight);
    // Both the width and the height must fit, and an equal size counts as fitting.
    return window.width() <= freeArea.width() && window.height() <= freeArea.height();
}

} // namespace pairlo
