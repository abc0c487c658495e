// Window geometry in twips and the windows' fonts.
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

// Places a control at a position given in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// The desktop's sans-serif UI font at the given point size (the stand-in for MS Sans Serif).
QFont uiFont(double pointSize, bool bold = false);

// Shrinks the widget's font, from its current size down, until `text` fits the widget's box.
void fitFont(QWidget* widget, const QString& text);

} // namespace pairlo
