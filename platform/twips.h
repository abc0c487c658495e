// Window geometry in twips, controls placed for the layout direction, and the windows' fonts.
#pragma once

#include "screen.h"

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

namespace pairlo {

constexpr int pixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

inline QSize twipsSize(int width, int height) {
    return QSize(pixels(width), pixels(height));
}

// The one way a control is placed. `place` is given as a left-to-right window lays it out, in
// pixels of the parent; in a right-to-left window the control is mirrored across its parent's
// width. The place is kept, so the control follows when the parent is resized or its direction
// changes (a language chosen while the window is open).
void placeControl(QWidget* widget, const QRect& place);

// placeControl with the place given in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// Where a control placed by placeControl would lie in a left-to-right window.
QRect logicalPlace(const QWidget* widget);

// The desktop's sans-serif UI font at the given point size (the stand-in for MS Sans Serif).
QFont uiFont(double pointSize, bool bold = false);

// The smallest text the windows show: about 8 points at 96 dots per inch.
inline constexpr int ReadablePixelSize = 11;

// Shrinks the widget's font, from its current size down, until `text` fits the widget's box, but
// never below ReadablePixelSize.
void fitFont(QWidget* widget, const QString& text);

} // namespace pairlo
