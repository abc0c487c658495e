// Drawing helpers, face rendering and the card covers.
#include "drawing.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace pairlo::content {

// Splits 0xRRGGBB into its channels, ignores bits above 24 and leaves alpha opaque. For example,
// 0x102030 gives (16, 32, 48).
QColor rgb(unsigned hex) {
    return QColor((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff);
}

const QColor Ink = rgb(0x2a2633);

void inked(QPainter& painter, const QColor& fill, double width) {
    // A width of zero or below turns the outline off, which is how callers draw flat, unoutlined
    // shapes. The brush is always set either way.
    if (width > 0)
        painter.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
}

// rx and ry are radii around the centre, not the size of a bounding box.
void ellipse(QPainter& painter, QPointF centre, double rx, double ry, const QColor& fill,
             double outline) {
    inked(painter, fill, outline);
    painter.drawEllipse(centre, rx, ry);
}

// Places 2*points vertices every 180/points degrees, with even ones at the outer radius and odd
// ones at the inner radius. With y pointing down, a turn of -90 puts the first point straight up.
// Five points gives a step of 36 degrees.
QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turn) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = (turn + i * 180.0 / points) * M_PI / 180.0;
        const double radius = i % 2 ? inner : outer;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// With 4 sides and a turn of -90, the corners fall up, right, down and left, making the diamond
// used on latticeCover.
QPainterPath polygonPath(QPointF centre, double radius, int sides, double turn) {
    QPainterPath path;
    for (int i = 0; i < sides; ++i) {
        const double angle = (turn + i * 360.0 / sides) * M_PI / 180.0;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// The tip sits 0.95*size below the centre and the dip 0.45*size above it, with two mirrored cubics
// forming the lobes. A size of 8 puts the tip 7.6 below the centre and the dip 3.6 above it.
QPainterPath heartPath(QPointF centre, double size) {
    const double x = centre.x();
    const double y = centre.y();
    QPainterPath path;
    path.moveTo(x, y + size * 0.95);
    path.cubicTo(x - size * 1.5, y + size * 0.1, x - size * 1.1, y - size * 1.05, x,
                 y - size * 0.45);
    path.cubicTo(x + size * 1.1, y - size * 1.05, x + size * 1.5, y + size * 0.1, x,
                 y + size * 0.95);
    path.closeSubpath();
    return path;
}

// Three lobes and a flat rounded base overlap. Uniting them makes the pen trace only the outer
// outline.
QPainterPath cloudPath(QPointF centre, double size) {
    QPainterPath path;
    const double x = centre.x();
    const double y = centre.y();
    path.addEllipse(QPointF(x - size * 0.55, y + size * 0.1), size * 0.42, size * 0.36);
    path.addEllipse(QPointF(x - size * 0.1, y - size * 0.22), size * 0.5, size * 0.48);
    path.addEllipse(QPointF(x + size * 0.45, y - size * 0.02), size * 0.42, size * 0.4);
    path.addRoundedRect(QRectF(x - size * 0.95, y, size * 1.85, size * 0.45), size * 0.22,
                        size * 0.22);
    return united(path);
}

QPainterPath united(QPainterPath path) {
    // Under the winding rule every overlap counts as inside, and simplified() then merges the
    // subpaths into one outline.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

namespace {

// A white image of the given size to draw a card on.
QImage cardCanvas(QSize size) {
    // The format has no alpha, and the white fill is what any translucent drawing blends onto.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Sets the painter's units to those of the classic card on an image of the given size.
void toCardUnits(QPainter& painter, QSize size) {
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps card units to pixels: the default 452 x 324 gives 4 pixels per unit. A size of another
    // shape stretches the picture unevenly.
    painter.scale(size.width() / double(CardWidth), size.height() / double(CardHeight));
}

} // namespace

QImage renderFace(const CardSet& set, const Picture& picture, QSize size) {
    QImage image = cardCanvas(size);
    QPainter painter(&image);
    toCardUnits(painter, size);
    // The glow is centred at 42% of the height (y 34.02) with a radius of 0.7 of the width (79.1).
    QRadialGradient glow(QPointF(CardWidth / 2.0, CardHeight * 0.42), CardWidth * 0.7);
    glow.setColorAt(0, set.light);
    glow.setColorAt(1, set.dark);
    painter.fillRect(QRectF(0, 0, CardWidth, CardHeight), glow);
    // The save and restore undo any pen, brush, transform or clip the picture leaves behind, so
    // the frame below is drawn in plain card units.
    painter.save();
    picture.draw(painter);
    painter.restore();
    // A thin frame gives every face the edge of a printed card.
    painter.setPen(QPen(set.dark.darker(140), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by 1 and stroked 2 wide, so the frame covers the outer 2 units on
    // every side, over the picture's edge.
    painter.drawRect(QRectF(1, 1, CardWidth - 2, CardHeight - 2));
    return image;
}

// Draws no background or frame of its own. The cover picture paints the whole card.
QImage renderCover(const Picture& cover, QSize size) {
    QImage image = cardCanvas(size);
    QPainter painter(&image);
    toCardUnits(painter, size);
    cover.draw(painter);
    return image;
}

namespace {

// The 6-wide rim is inset by 3, so its outer edge meets the card edge. A thin rounded line sits
// inside it at 8.5.
void coverFrame(QPainter& painter, const QColor& rim, const QColor& line) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rim, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(3, 3, CardWidth - 6, CardHeight - 6));
    painter.setPen(QPen(line, 1.5));
    painter.drawRoundedRect(QRectF(8.5, 8.5, CardWidth - 17, CardHeight - 17), 4, 4);
}

void latticeCover(QPainter& painter) {
    QLinearGradient shade(0, 0, CardWidth, CardHeight);
    shade.setColorAt(0, rgb(0x1f4fa8));
    shade.setColorAt(1, rgb(0x12307a));
    painter.fillRect(QRectF(0, 0, CardWidth, CardHeight), shade);
    painter.setPen(QPen(rgb(0x6f9be8), 1.2));
    // The slope-1 lines run from k to k + CardHeight. Starting k at -CardHeight lets lines that
    // begin left of the card still cross it, and the second set mirrors the first into a lattice.
    for (int k = -CardHeight; k < CardWidth + CardHeight; k += 10) {
        painter.drawLine(QPointF(k, 0), QPointF(k + CardHeight, CardHeight));
        painter.drawLine(QPointF(k, CardHeight), QPointF(k + CardHeight, 0));
    }
    inked(painter, rgb(0xf5c542), 1.5);
    painter.drawPath(polygonPath(QPointF(56.5, 40.5), 17, 4));
    inked(painter, rgb(0x1f4fa8), 1.5);
    painter.drawPath(starPath(QPointF(56.5, 40.5), 10, 4, 4));
    coverFrame(painter, rgb(0xf5f1e6), rgb(0xf5c542));
}

void tartanCover(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, CardWidth, CardHeight), rgb(0xb3202a));
    painter.setPen(Qt::NoPen);
    // The translucent stripes repeat every 18 units in both directions. Where they cross, they
    // darken twice.
    for (int k = 0; k < CardWidth; k += 18) {
        painter.fillRect(QRectF(k + 4, 0, 7, CardHeight), QColor(20, 40, 30, 110));
        painter.fillRect(QRectF(k + 14, 0, 1.5, CardHeight), QColor(255, 220, 120, 150));
    }
    for (int k = 0; k < CardHeight; k += 18) {
        painter.fillRect(QRectF(0, k + 4, CardWidth, 7), QColor(20, 40, 30, 110));
        painter.fillRect(QRectF(0, k + 14, CardWidth, 1.5), QColor(255, 220, 120, 150));
    }
    inked(painter, rgb(0xf5f1e6), 1.5);
    painter.drawEllipse(QPointF(56.5, 40.5), 15, 15);
    inked(painter, rgb(0xb3202a), 0);
    painter.drawPath(heartPath(QPointF(56.5, 39.5), 8));
    coverFrame(painter, rgb(0xf5f1e6), rgb(0xffdc78));
}

void medallionCover(QPainter& painter) {
    QRadialGradient glow(QPointF(56.5, 40.5), 70);
    glow.setColorAt(0, rgb(0x2e9d6a));
    glow.setColorAt(1, rgb(0x0f4d35));
    painter.fillRect(QRectF(0, 0, CardWidth, CardHeight), glow);
    painter.setBrush(Qt::NoBrush);
    // Rings have radii 6, 13, 20 and so on up to 69, every 7 units around the card centre.
    for (int r = 6; r < 70; r += 7) {
        painter.setPen(QPen(QColor(190, 240, 200, r % 14 ? 70 : 130), 1.2));
        painter.drawEllipse(QPointF(56.5, 40.5), r, r);
    }
    inked(painter, rgb(0xf0d060), 1.5);
    painter.drawPath(starPath(QPointF(56.5, 40.5), 20, 9, 8, -90));
    ellipse(painter, QPointF(56.5, 40.5), 6, 6, rgb(0x0f4d35), 1.5);
    coverFrame(painter, rgb(0xf5f1e6), rgb(0xf0d060));
}

} // namespace

std::vector<Picture> covers() {
    // Cover names all begin with "blank", which the category prefixes never begin with.
    return {{"blank1", latticeCover}, {"blank2", tartanCover}, {"blank3", medallionCover}};
}

} // namespace pairlo::content
