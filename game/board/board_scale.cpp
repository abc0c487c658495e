// Where everything on the board lies at its classic size, and how it is scaled to a window.
#include "board_scale.h"

#include "screen.h"

#include <QtMath>

#include <algorithm>

namespace pairlo {

namespace {

// Shared by both orientations: the margins around the grid, in twips. The grid itself is the
// deck's (cardLeft, cardTop).
constexpr int RightMargin = 165;
constexpr int CountsGap = 105; // between the last row of cards and the counts, and below them
constexpr int CountsHeight = 495;
constexpr int CaptionHeight = 375;
constexpr int PromptWidth = 5415;
constexpr int MatchesCaptionWidth = 1575;
constexpr int MatchCountWidth = 615;
constexpr int ClockWidth = 735;
constexpr int ReshuffleWidth = 3015;
constexpr int ReshuffleHeight = 735;

// Adds the row of scores below everything on the board.
void addScores(BoardPlaces& places, int left, int right) {
    places.scores = QRect(left, places.client.height(), right - left, ScoresRowTwips);
    places.client.rheight() += ScoresRowTwips;
}

QSizeF inPixels(const QSize& twips) {
    return QSizeF(twips) / TwipsPerPixel;
}

} // namespace

QRect BoardPlaces::score(int player, int playerCount) const {
    if (scores.isEmpty() || playerCount < 1)
        return {};
    const auto edge = [&](int n) { return scores.left() + scores.width() * n / playerCount; };
    return QRect(edge(player - 1), scores.top(), edge(player) - edge(player - 1), scores.height());
}

QRect BoardPlaces::cards(int cardCount) const {
    return card(1).united(card(cardCount));
}

QRect BoardPlaces::card(int position) const {
    return QRect(cardLeft(position, columns), cardTop(position, columns), CardWidthTwips,
                 CardHeightTwips);
}

BoardPlaces boardPlaces(const BoardLayout& layout, bool portrait, bool scores) {
    BoardPlaces places;
    places.portrait = portrait;
    if (!portrait) {
        // The classic board, place for place.
        places.columns = layout.columns;
        places.rows = layout.rows;
        places.client = QSize(layout.clientWidth, layout.clientHeight);
        places.caption = QRect(cardLeft(1, places.columns), 0, layout.captionWidth, CaptionHeight);
        places.reshuffle =
            QRect(layout.reshuffleLeft, layout.reshuffleTop, ReshuffleWidth, ReshuffleHeight);
        places.prompt = QRect(layout.promptLeft, layout.countsTop, PromptWidth, CountsHeight);
        places.matchesCaption =
            QRect(layout.matchesCaptionLeft, layout.countsTop, MatchesCaptionWidth, CountsHeight);
        places.matchCount =
            QRect(layout.matchCountLeft, layout.countsTop, MatchCountWidth, CountsHeight);
        places.clock = QRect(layout.clockLeft, layout.countsTop, ClockWidth, CountsHeight);
        if (scores) {
            // Right under the counts: the classic board's margin below them stays below the row.
            const int below = places.client.height() - (layout.countsTop + CountsHeight);
            places.client.rheight() -= below;
            addScores(places, places.caption.left(), places.caption.right() + 1);
            places.client.rheight() += below;
        }
        return places;
    }
    places.columns = layout.rows;
    places.rows = layout.columns;
    const int firstLeft = cardLeft(1, places.columns);
    const int firstTop = cardTop(1, places.columns);
    const int cardsRight = cardLeft(places.columns, places.columns) + CardWidthTwips;
    const int cardsBottom = cardTop(places.columns * places.rows, places.columns) + CardHeightTwips;
    const int width = cardsRight + RightMargin;
    const int countsTop = cardsBottom + CountsGap;
    const int secondRow = countsTop + CountsHeight;
    places.client = QSize(width, secondRow + CountsHeight + CountsGap);
    places.caption = QRect(firstLeft, 0, width - firstLeft - RightMargin, CaptionHeight);
    places.reshuffle =
        QRect((firstLeft + cardsRight - ReshuffleWidth) / 2,
              (firstTop + cardsBottom - ReshuffleHeight) / 2, ReshuffleWidth, ReshuffleHeight);
    // The prompt and the clock in the first row, the matches in the second: the narrow board has
    // no room for all four side by side.
    places.prompt = QRect(firstLeft, countsTop, PromptWidth, CountsHeight);
    places.clock = QRect(cardsRight - ClockWidth, countsTop, ClockWidth, CountsHeight);
    places.matchesCaption = QRect(firstLeft, secondRow, MatchesCaptionWidth, CountsHeight);
    places.matchCount =
        QRect(firstLeft + MatchesCaptionWidth + 345, secondRow, MatchCountWidth, CountsHeight);
    if (scores) {
        places.client.rheight() -= CountsGap;
        addScores(places, firstLeft, cardsRight);
        places.client.rheight() += CountsGap;
    }
    return places;
}

QRect BoardFit::map(const QRect& twips) const {
    auto x = [this](int t) { return origin.x() + qRound(scale * t / TwipsPerPixel); };
    auto y = [this](int t) { return origin.y() + qRound(scale * t / TwipsPerPixel); };
    const int left = x(twips.x());
    const int top = y(twips.y());
    return QRect(left, top, x(twips.x() + twips.width()) - left,
                 y(twips.y() + twips.height()) - top);
}

BoardFit fitBoard(const BoardLayout& layout, const QSize& area, bool scores) {
    BoardFit best;
    for (bool portrait : {false, true}) {
        const BoardPlaces places = boardPlaces(layout, portrait, scores);
        const QSizeF size = inPixels(places.client);
        const double scale = std::min(area.width() / size.width(), area.height() / size.height());
        // A portrait grid must beat the classic one clearly, or a nearly square window would
        // turn the board back and forth as it is resized.
        if (portrait && scale <= best.scale * 1.02)
            continue;
        best.places = places;
        best.scale = scale;
    }
    best.scale = std::max(best.scale, 0.01);
    const QSizeF shown = inPixels(best.places.client) * best.scale;
    best.origin = QPoint(qRound((area.width() - shown.width()) / 2),
                         qRound((area.height() - shown.height()) / 2));
    return best;
}

QSize openingBoardSize(const BoardLayout& layout, const QSize& room, bool scores) {
    const QSize classic = classicBoardSize(layout, scores);
    if (room.isEmpty() || (classic.width() <= room.width() && classic.height() <= room.height()))
        return classic;
    const double scale =
        std::min(double(room.width()) / classic.width(), double(room.height()) / classic.height());
    return (QSizeF(classic) * scale).toSize().expandedTo(smallestBoardSize(layout, scores));
}

} // namespace pairlo
