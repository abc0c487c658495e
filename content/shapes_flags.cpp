// Bold geometric shapes and flags of the world.
#include "drawing.h"

#include <cmath>

namespace pairlo::content {
namespace {

using P = QPainter;
// Centre point most shapes are placed around; the explicit coordinates below use the same 56.5,
// 40.5.
const QPointF C(56.5, 40.5);

// Draws the path with what inked sets up, adds a highlight clipped to the path, then draws the
// outline again in Ink with no brush so the highlight never covers the edge.
void fill(P& p, const QPainterPath& path, unsigned colour) {
    inked(p, rgb(colour), 2.5);
    p.drawPath(path);
    // A soft highlight on the upper left gives the shapes some depth.
    p.save();
    // Clipping to the path limits the highlight to the shape, and save with restore keeps the clip
    // from reaching later drawing.
    p.setClipPath(path);
    // White at alpha 110 at (20,5) fades to transparent halfway to (80,70), so only the upper-left
    // part of each shape brightens.
    QLinearGradient shine(QPointF(20, 5), QPointF(80, 70));
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, CardWidth, CardHeight), shine);
    p.restore();
    p.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The first point starts the path, every later point adds a straight edge, and closeSubpath joins
// the last point back to the first.
QPainterPath poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (QPointF point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath circle(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

std::vector<Picture> shapeList() {
    // Each shape builds its path only when drawn; the colour and the maker are captured by copy
    // into the Picture's drawing function.
    auto shape = [](const char* name, unsigned colour, std::function<QPainterPath()> make) {
        return Picture{name, [colour, make](P& p) { fill(p, make(), colour); }};
    };
    std::vector<Picture> list;
    list.push_back(shape("circle", 0xe53935, [] { return circle(C, 30); }));
    list.push_back(shape("square", 0x1e88e5, [] {
        QPainterPath path;
        path.addRect(QRectF(28, 12, 57, 57));
        return path;
    }));
    list.push_back(shape("triangle", 0x43a047, [] {
        return poly({QPointF(56.5, 8), QPointF(92, 72), QPointF(21, 72)});
    }));
    list.push_back(shape("star", 0xfdd835, [] { return starPath(C + QPointF(0, 3), 36, 15, 5); }));
    list.push_back(shape("heart", 0xec407a, [] { return heartPath(C, 30); }));
    list.push_back(shape("diamond", 0x00acc1, [] {
        return poly({{56.5, 5}, {84, 40.5}, {56.5, 76}, {29, 40.5}});
    }));
    list.push_back(shape("hexagon", 0x8e24aa, [] { return polygonPath(C, 34, 6, 0); }));
    list.push_back(
        shape("pentagon", 0xfb8c00, [] { return polygonPath(C + QPointF(0, 3), 35, 5); }));
    list.push_back(shape("octagon", 0xc62828, [] { return polygonPath(C, 34, 8, 22.5); }));
    list.push_back(shape("plus", 0x3949ab, [] {
        QPainterPath path;
        path.addRect(QRectF(46, 8, 21, 65));
        path.addRect(QRectF(24, 30, 65, 21));
        return united(path);
    }));
    list.push_back(shape("crescent", 0xffb300, [] {
        // Removing a smaller circle shifted 15 right and 8 up leaves the lower-left crescent of
        // the larger circle.
        QPainterPath moon = circle(C, 32);
        return moon.subtracted(circle(C + QPointF(15, -8), 27));
    }));
    // Radius 32 minus radius 17 leaves a band 15 wide.
    list.push_back(shape("ring", 0x00897b, [] { return circle(C, 32).subtracted(circle(C, 17)); }));
    list.push_back(shape("arrow", 0x7cb342, [] {
        return poly({{14, 30}, {60, 30}, {60, 12}, {100, 40.5}, {60, 69}, {60, 51}, {14, 51}});
    }));
    list.push_back(shape("bolt", 0xffee58, [] {
        return poly({{64, 4}, {30, 46}, {53, 46}, {44, 77}, {82, 32}, {59, 32}, {70, 4}});
    }));
    list.push_back(shape("spiral", 0xf4511e, [] {
        QPainterPath line;
        // 201 points take the angle from 0 to 20 radians, a little over three turns, while the
        // radius grows from 2 to 2 + 20 * 1.45 = 31.
        for (int i = 0; i <= 200; ++i) {
            const double angle = i * 0.1;
            const double radius = 2 + angle * 1.45;
            const QPointF point(56.5 + radius * std::cos(angle), 40.5 + radius * std::sin(angle));
            if (i == 0)
                line.moveTo(point);
            else
                line.lineTo(point);
        }
        QPainterPathStroker stroker;
        stroker.setWidth(7);
        stroker.setCapStyle(Qt::RoundCap);
        return united(stroker.createStroke(line));
    }));
    list.push_back(shape("spade", 0x37474f, [] {
        QPainterPath path = heartPath(QPointF(56.5, 44), 24);
        // Translate, scale by -1 in y, translate back mirrors the heart about y = 44, turning it
        // upside down; a triangular stem is added below.
        QTransform flip;
        flip.translate(56.5, 44);
        flip.scale(1, -1);
        flip.translate(-56.5, -44);
        path = flip.map(path);
        path.addPath(poly({{56.5, 50}, {68, 76}, {45, 76}}));
        return united(path);
    }));
    list.push_back(shape("club", 0x2e7d32, [] {
        // Three 15-radius leaves, a 10-radius disc at the middle where they meet, and a triangular
        // stem.
        QPainterPath path = circle(QPointF(56.5, 22), 15);
        path.addPath(circle(QPointF(40, 46), 15));
        path.addPath(circle(QPointF(73, 46), 15));
        path.addPath(circle(QPointF(56.5, 42), 10));
        path.addPath(poly({{56.5, 46}, {67, 76}, {46, 76}}));
        return united(path);
    }));
    list.push_back(shape("halfmoon", 0x5e35b1, [] {
        QPainterPath path;
        path.moveTo(18, 58);
        // Starting at 180 degrees and sweeping -180 runs over the upper half of the 77-wide circle
        // from its left end to its right end, and closing the subpath draws the flat bottom edge.
        path.arcTo(QRectF(18, 20, 77, 77), 180, -180);
        path.closeSubpath();
        return path;
    }));
    list.push_back(shape("drop", 0x039be5, [] {
        // Four cubic curves run from the tip at (56.5,4) down the right side, around the bottom at
        // y 77 and back up the left, mirrored about x 56.5.
        QPainterPath path;
        path.moveTo(56.5, 4);
        path.cubicTo(62, 20, 82, 36, 82, 52);
        path.cubicTo(82, 68, 70, 77, 56.5, 77);
        path.cubicTo(43, 77, 31, 68, 31, 52);
        path.cubicTo(31, 36, 51, 20, 56.5, 4);
        return path;
    }));
    list.push_back(shape("sunburst", 0xff7043, [] { return starPath(C, 37, 24, 12); }));
    list.push_back(shape("trapezoid", 0xd81b60, [] {
        return poly({{38, 16}, {75, 16}, {98, 66}, {15, 66}});
    }));
    list.push_back(shape("chevron", 0x26a69a, [] {
        return poly({{20, 14}, {44, 14}, {70, 40.5}, {44, 67}, {20, 67}, {46, 40.5}});
    }));
    // Three faces share the centre vertex, coloured lightest on top, darker on the left and
    // darkest on the right; this picture bypasses fill, so it gets no highlight.
    list.push_back(Picture{"cube", [](P& p) {
                               const QPointF top(56.5, 6), left(26, 22), right(87, 22),
                                   centre(56.5, 38), lowLeft(26, 60), lowRight(87, 60),
                                   bottom(56.5, 76);
                               inked(p, rgb(0xffca28), 2.5);
                               p.drawPolygon(QPolygonF({top, right, centre, left}));
                               inked(p, rgb(0xffa000), 2.5);
                               p.drawPolygon(QPolygonF({left, centre, bottom, lowLeft}));
                               inked(p, rgb(0xe65100), 2.5);
                               p.drawPolygon(QPolygonF({centre, right, lowRight, bottom}));
                           }});
    list.push_back(Picture{"cylinder", [](P& p) {
                               // The gradient spans the body's width from x 30 to 83, darkening
                               // towards the right.
                               QLinearGradient side(30, 0, 83, 0);
                               side.setColorAt(0, rgb(0x90caf9));
                               side.setColorAt(0.4, rgb(0x42a5f5));
                               side.setColorAt(1, rgb(0x1565c0));
                               p.setPen(QPen(Ink, 2.5));
                               p.setBrush(side);
                               QPainterPath body;
                               body.moveTo(30, 18);
                               body.lineTo(30, 64);
                               // The arc's rectangle is 53 wide and centred on y 64, so it starts
                               // exactly where the left side ends and sweeps through the bottom to
                               // (83,64).
                               body.arcTo(QRectF(30, 56, 53, 16), 180, 180);
                               body.lineTo(83, 18);
                               body.closeSubpath();
                               p.drawPath(body);
                               // The top ellipse is drawn last, over the body, with radius 26.5 so
                               // it spans x 30 to 83 like the sides.
                               ellipse(p, QPointF(56.5, 18), 26.5, 8, rgb(0xbbdefb), 2.5);
                           }});
    return list;
}

// Flags are drawn to fill the whole card: bands, crosses and discs.
void bands(P& p, std::initializer_list<unsigned> colours, bool vertical) {
    // Band i starts at i / count of the card, and each band is 0.5 longer than its share, so it
    // overlaps the next one, which paints over the overlap.
    const int count = int(colours.size());
    int i = 0;
    for (unsigned colour : colours) {
        const QRectF band = vertical ? QRectF(CardWidth * i / double(count), 0,
                                              CardWidth / double(count) + 0.5, CardHeight)
                                     : QRectF(0, CardHeight * i / double(count), CardWidth,
                                              CardHeight / double(count) + 0.5);
        p.fillRect(band, rgb(colour));
        ++i;
    }
}

void nordic(P& p, unsigned field, unsigned cross, unsigned inner = 0, bool hasInner = false) {
    p.fillRect(QRectF(0, 0, CardWidth, CardHeight), rgb(field));
    // Bars 16 wide at x 30 to 46 and y 32.5 to 48.5; the optional inner cross is 8 wide and
    // centred in them, at x 34 to 42 and y 36.5 to 44.5.
    p.fillRect(QRectF(30, 0, 16, CardHeight), rgb(cross));
    p.fillRect(QRectF(0, 32.5, CardWidth, 16), rgb(cross));
    if (hasInner) {
        p.fillRect(QRectF(34, 0, 8, CardHeight), rgb(inner));
        p.fillRect(QRectF(0, 36.5, CardWidth, 8), rgb(inner));
    }
}

void flagCloth(P& p) {
    // A gentle fold shading makes the flat colours look like cloth.
    QLinearGradient fold(0, 0, CardWidth, 0);
    // Seven stops alternate light at even positions and dark at odd ones, giving three dark folds
    // across the width.
    for (int i = 0; i <= 6; ++i)
        fold.setColorAt(i / 6.0, i % 2 ? QColor(0, 0, 0, 22) : QColor(255, 255, 255, 34));
    p.fillRect(QRectF(0, 0, CardWidth, CardHeight), fold);
}

std::vector<Picture> flagList() {
    // Each flag draws its own design first, then the fold shading on top.
    auto flag = [](const char* name, std::function<void(P&)> draw) {
        return Picture{name, [draw](P& p) {
                           draw(p);
                           flagCloth(p);
                       }};
    };
    std::vector<Picture> list;
    list.push_back(flag("france", [](P& p) { bands(p, {0x0055a4, 0xffffff, 0xef4135}, true); }));
    list.push_back(flag("italy", [](P& p) { bands(p, {0x009246, 0xffffff, 0xce2b37}, true); }));
    list.push_back(flag("germany", [](P& p) { bands(p, {0x000000, 0xdd0000, 0xffce00}, false); }));
    list.push_back(flag("japan", [](P& p) {
        p.fillRect(QRectF(0, 0, CardWidth, CardHeight), Qt::white);
        ellipse(p, C, 24, 24, rgb(0xbc002d), 0);
    }));
    list.push_back(flag("sweden", [](P& p) { nordic(p, 0x006aa7, 0xfecc00); }));
    list.push_back(flag("denmark", [](P& p) { nordic(p, 0xc8102e, 0xffffff); }));
    list.push_back(flag("finland", [](P& p) { nordic(p, 0xffffff, 0x002f6c); }));
    list.push_back(flag("norway", [](P& p) { nordic(p, 0xba0c2f, 0xffffff, 0x00205b, true); }));
    list.push_back(flag("iceland", [](P& p) { nordic(p, 0x02529c, 0xffffff, 0xdc1e35, true); }));
    list.push_back(flag("swiss", [](P& p) {
        p.fillRect(QRectF(0, 0, CardWidth, CardHeight), rgb(0xda291c));
        // Two 15-wide, 47-long bars centred on (56.5,40.5): 49 + 7.5 = 56.5 and 17 + 23.5 = 40.5.
        p.fillRect(QRectF(49, 17, 15, 47), Qt::white);
        p.fillRect(QRectF(33, 33, 47, 15), Qt::white);
    }));
    list.push_back(flag("austria", [](P& p) { bands(p, {0xed2939, 0xffffff, 0xed2939}, false); }));
    list.push_back(flag("poland", [](P& p) { bands(p, {0xffffff, 0xdc143c}, false); }));
    list.push_back(flag("ukraine", [](P& p) { bands(p, {0x0057b7, 0xffd700}, false); }));
    list.push_back(flag("dutch", [](P& p) { bands(p, {0xae1c28, 0xffffff, 0x21468b}, false); }));
    list.push_back(flag("ireland", [](P& p) { bands(p, {0x169b62, 0xffffff, 0xff883e}, true); }));
    list.push_back(flag("belgium", [](P& p) { bands(p, {0x000000, 0xfae042, 0xed2939}, true); }));
    list.push_back(flag("hungary", [](P& p) { bands(p, {0xce2939, 0xffffff, 0x477050}, false); }));
    list.push_back(flag("estonia", [](P& p) { bands(p, {0x0072ce, 0x000000, 0xffffff}, false); }));
    list.push_back(flag("bangla", [](P& p) {
        p.fillRect(QRectF(0, 0, CardWidth, CardHeight), rgb(0x006a4e));
        // The disc sits at x 50, left of the 56.5 used for the japan disc.
        ellipse(p, QPointF(50, 40.5), 22, 22, rgb(0xf42a41), 0);
    }));
    list.push_back(flag("greece", [](P& p) {
        // Nine stripes 9 tall, blue where i is even, then a 45-square blue canton with a 9-wide
        // white cross at 18 to 27.
        for (int i = 0; i < 9; ++i)
            p.fillRect(QRectF(0, i * 9, CardWidth, 9), i % 2 ? Qt::white : rgb(0x0d5eaf));
        p.fillRect(QRectF(0, 0, 45, 45), rgb(0x0d5eaf));
        p.fillRect(QRectF(18, 0, 9, 45), Qt::white);
        p.fillRect(QRectF(0, 18, 45, 9), Qt::white);
    }));
    list.push_back(flag("colombia", [](P& p) {
        // Yellow takes 41, then blue 20 and red 20, 81 in all, the same height the czech triangle
        // spans.
        p.fillRect(QRectF(0, 0, CardWidth, 41), rgb(0xfcd116));
        p.fillRect(QRectF(0, 41, CardWidth, 20), rgb(0x003893));
        p.fillRect(QRectF(0, 61, CardWidth, 20), rgb(0xce1126));
    }));
    list.push_back(flag("thailand", [](P& p) {
        // Repeating the middle colour turns six equal bands into stripes in the ratio 1:1:2:1:1.
        bands(p, {0xa51931, 0xf4f5f8, 0x2d2a4a, 0x2d2a4a, 0xf4f5f8, 0xa51931}, false);
    }));
    list.push_back(flag("czech", [](P& p) {
        bands(p, {0xffffff, 0xd7141a}, false);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x11457e));
        // The triangle runs along the whole left edge, with its point at (56,40.5).
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(56, 40.5), QPointF(0, 81)}));
    }));
    list.push_back(flag("nigeria", [](P& p) { bands(p, {0x008751, 0xffffff, 0x008751}, true); }));
    return list;
}

} // namespace

// Each call builds its list again, so callers get fresh Pictures every time.
std::vector<Picture> shapePictures() {
    return shapeList();
}
std::vector<Picture> flagPictures() {
    return flagList();
}

} // namespace pairlo::content
