// Pictures of the distribution card sets: flowers, weather and dominoes.
#include "drawing.h"

#include <cmath>

namespace pairlo::content {
namespace {

using P = QPainter;

// One row per flower picture: the name, a petal count, the petal and centre colours as 0xRRGGBB
// values for rgb(), and a style code. Rows with style 4 or 5 carry 0 petals because drawFlower
// never reads the count for those styles.
struct Flower {
    const char* name;
    int petals;
    unsigned petal;
    unsigned centre;
    // drawFlower tests 4 and 5 first and returns early for them. For the other styles, 1 makes
    // petals pointed, 2 lengthens and thins them and enlarges the centre, and 3 adds a darker ring
    // behind. Any other value draws like 0.
    int style; // 0 round, 1 pointed, 2 long thin, 3 double ring, 4 tulip, 5 bell
};

// Builds each petal pointing up (negative y) from the origin, in a frame translated to c and
// rotated by turn plus i steps of 360/count. For example, count 5 gives rotations 0, 72, 144, 216
// and 288 degrees. A count of 0 draws nothing.
void petalRing(P& p, QPointF c, int count, double length, double width, unsigned colour,
               bool pointed, double turn) {
    for (int i = 0; i < count; ++i) {
        // The save and restore around each petal stop the translate and rotate from compounding
        // over the loop.
        p.save();
        p.translate(c);
        p.rotate(turn + i * 360.0 / count);
        QPainterPath petal;
        petal.moveTo(0, 0);
        // Pointed petals are two quadratic curves that bulge to plus or minus width halfway up and
        // meet at the tip. Round petals use cubics that swell to 1.3 times width near the base and
        // flatten at the top.
        if (pointed) {
            petal.quadTo(width, -length * 0.5, 0, -length);
            petal.quadTo(-width, -length * 0.5, 0, 0);
        } else {
            petal.cubicTo(width * 1.3, -length * 0.3, width, -length, 0, -length);
            petal.cubicTo(-width, -length, -width * 1.3, -length * 0.3, 0, 0);
        }
        inked(p, rgb(colour), 1.5);
        p.drawPath(petal);
        p.restore();
    }
}

// The stem is drawn first so the flower head covers its top end. Styles 4 and 5 return before the
// shared petal and centre code, so their centre disc is never drawn.
void drawFlower(P& p, const Flower& f) {
    const QPointF c(56.5, 38);
    p.setPen(QPen(rgb(0x2e7d32), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(56.5, 50), QPointF(56.5, 80));
    // Tulip cup: the top edge zigzags through three points between x 38 and 75, and two cubics
    // close it into a rounded base at y 56. The centre colour is unused.
    if (f.style == 4) {
        QPainterPath cup;
        cup.moveTo(38, 22);
        cup.lineTo(47, 32);
        cup.lineTo(56.5, 16);
        cup.lineTo(66, 32);
        cup.lineTo(75, 22);
        cup.cubicTo(78, 46, 70, 56, 56.5, 56);
        cup.cubicTo(43, 56, 35, 46, 38, 22);
        inked(p, rgb(f.petal));
        p.drawPath(cup);
        return;
    }
    if (f.style == 5) {
        // Three bells at x offsets of -22, 0 and +22. The outer bells sit 10 lower because of
        // abs(i) times 10: i = -1 gives (34.5, 40) and i = 0 gives (56.5, 30). Each gets a clapper
        // dot 12 below its centre.
        for (int i = -1; i <= 1; ++i) {
            const QPointF bell(56.5 + i * 22, 30 + std::abs(i) * 10);
            QPainterPath shape;
            shape.moveTo(bell + QPointF(-8, -10));
            shape.quadTo(bell + QPointF(0, -16), bell + QPointF(8, -10));
            shape.lineTo(bell + QPointF(12, 10));
            shape.lineTo(bell + QPointF(-12, 10));
            shape.closeSubpath();
            inked(p, rgb(f.petal));
            p.drawPath(shape);
            ellipse(p, bell + QPointF(0, 12), 2.5, 2.5, rgb(f.centre), 1);
        }
        p.setPen(QPen(rgb(0x2e7d32), 2.5));
        p.setBrush(Qt::NoBrush);
        // drawArc angles are in sixteenths of a degree, so this arc starts at 30 degrees and
        // sweeps 120 degrees over the top of the bells.
        p.drawArc(QRectF(34, 16, 45, 40), 30 * 16, 120 * 16);
        return;
    }
    // Petal size by style: style 2 is 34 long and 5 wide, style 1 is 30 long and 11 wide, and the
    // others are 30 long and 12 wide. For example, the daisy gets 12 long thin petals and the lily
    // 6 pointed ones.
    const double length = f.style == 2 ? 34 : 30;
    const double width = f.style == 2 ? 5 : f.style == 1 ? 11 : 12;
    // Style 3 first draws a back ring with the same count, darkened by darker(125), turned by half
    // a step so its petals show between the front ones. Rose: 8 petals, turned 22.5 degrees.
    // Masking with 0xffffff drops the alpha byte so rgb() reads the value as 0xRRGGBB.
    if (f.style == 3)
        petalRing(p, c, f.petals, 34, 12, QColor(rgb(f.petal)).darker(125).rgb() & 0xffffff, false,
                  180.0 / f.petals);
    // With style 3 the front ring shrinks to length 26 so the longer back ring (34) stays visible
    // around it.
    petalRing(p, c, f.petals, f.style == 3 ? 26 : length, width, f.petal, f.style == 1, 0);
    // The centre disc is drawn last, over every petal base. It has radius 11 for style 2 and 9
    // otherwise.
    ellipse(p, c, f.style == 2 ? 11 : 9, f.style == 2 ? 11 : 9, rgb(f.centre), 1.8);
}

// The order of this table is the order of flowerPictures, and each name becomes the picture's
// name. There are 22 rows.
const Flower Flowers[] = {
    {"daisy", 12, 0xffffff, 0xffc107, 2},      {"sunflower", 16, 0xffc400, 0x6d4c41, 2},
    {"poppy", 5, 0xe53935, 0x212121, 0},       {"violet", 5, 0x7e57c2, 0xffeb3b, 0},
    {"rose", 8, 0xd81b60, 0xad1457, 3},        {"tulip", 0, 0xff5722, 0, 4},
    {"bluebell", 0, 0x3f51b5, 0xffffff, 5},    {"lily", 6, 0xff8a65, 0xff5722, 1},
    {"cosmos", 8, 0xf06292, 0xffeb3b, 0},      {"star", 5, 0x29b6f6, 0xffffff, 1},
    {"aster", 24, 0xab47bc, 0xfdd835, 2},      {"peony", 10, 0xf8bbd0, 0xf48fb1, 3},
    {"buttercup", 5, 0xffeb3b, 0xff9800, 0},   {"lotus", 8, 0xffcdd2, 0xffeb3b, 1},
    {"clover", 4, 0x66bb6a, 0x2e7d32, 0},      {"marigold", 12, 0xff9800, 0xe65100, 3},
    {"cornflower", 10, 0x1e88e5, 0x0d47a1, 1}, {"iris", 3, 0x5e35b1, 0xffca28, 1},
    {"orchid", 6, 0xe040fb, 0xffffff, 0},      {"fuchsia", 0, 0xd500f9, 0x7c4dff, 5},
    {"snowdrop", 0, 0xffffff, 0x4caf50, 4},    {"zinnia", 14, 0xff1744, 0xffd600, 1},
};

// Weather symbols share a sun, a cloud and drops.
void sunDisc(P& p, QPointF c, double r) {
    // Rays are a 12-point star whose inner radius is 1.05r. The disc of radius r drawn on top
    // therefore leaves only the points showing. With r = 22 the tips reach 31.9 and the valleys
    // 23.1.
    inked(p, rgb(0xffb300), 2);
    p.drawPath(starPath(c, r * 1.45, r * 1.05, 12));
    ellipse(p, c, r, r, rgb(0xffeb3b));
}

void cloud(P& p, QPointF c, double size, unsigned colour = 0xffffff) {
    // Fills the united cloud outline, so overlapping lobes get one outer stroke.
    inked(p, rgb(colour), 2);
    p.drawPath(cloudPath(c, size));
}

void drops(P& p, double top, unsigned colour, int count = 4) {
    // Drops start at x 34 with a step of 15, and odd ones sit 8 lower to stagger them. Count 4
    // gives x 34, 49, 64 and 79, and count 5 adds 94. Each drop has its point at `at` and its
    // round end 12 below.
    for (int i = 0; i < count; ++i) {
        const QPointF at(34 + i * 15, top + (i % 2) * 8);
        QPainterPath drop;
        drop.moveTo(at);
        drop.quadTo(at + QPointF(6, 10), at + QPointF(0, 12));
        drop.quadTo(at + QPointF(-6, 10), at);
        inked(p, rgb(colour), 1.4);
        p.drawPath(drop);
    }
}

void flake(P& p, QPointF c, double r, const QColor& colour = Qt::white) {
    // Three lines through c at 0, 60 and 120 degrees make six arms. Each line is drawn twice, a
    // wider dark stroke (r*0.32 + 1.5) under the coloured one, leaving a 0.75 outline on each
    // side. With r = 30 the strokes are 11.1 and 9.6 wide.
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(c);
        p.rotate(k * 60);
        p.setPen(QPen(rgb(0x1565c0), r * 0.32 + 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -r), QPointF(0, r));
        p.setPen(QPen(colour, r * 0.32, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -r), QPointF(0, r));
        p.restore();
    }
}

void bolt(P& p, QPointF at, double scale) {
    QPainterPath path;
    // Fixed zigzag outline in local units, spanning x -6 to 10 and y 0 to 28, scaled and shifted
    // to `at`. At scale 2.6 from y 4 it reaches y 76.8, inside the 81-unit card.
    const QPointF points[] = {{4, 0}, {-6, 14}, {1, 14}, {-4, 28}, {10, 10}, {3, 10}, {8, 0}};
    for (int i = 0; i < 7; ++i) {
        const QPointF point = at + points[i] * scale;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    inked(p, rgb(0xffd600), 1.6);
    p.drawPath(path);
}

// The tube spans x 50 to 63 and y 6 to 62, with the bulb centred at y 66. Level is the mercury
// height above y 62, and the fill runs 2 further down into the bulb. Level 44 tops out at y 18 and
// level 10 at y 52. Five tick marks sit to the right.
void thermometer(P& p, unsigned colour, double level) {
    inked(p, Qt::white);
    p.drawRoundedRect(QRectF(50, 6, 13, 56), 6.5, 6.5);
    ellipse(p, QPointF(56.5, 66), 11, 11, rgb(colour));
    p.fillRect(QRectF(53.5, 62 - level, 6, level + 2), rgb(colour));
    p.setPen(QPen(Ink, 1.4));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(66, 14 + i * 10), QPointF(72, 14 + i * 10));
}

// Each entry pairs a name with a drawing lambda, and list order is picture order. Inside each
// lambda, later shapes cover earlier ones. That is why drops, hail, flakes and bolts come before
// their cloud, which then overlaps their tops.
std::vector<Picture> weatherList() {
    std::vector<Picture> list;
    list.push_back({"sunny", [](P& p) { sunDisc(p, QPointF(56.5, 40.5), 22); }});
    list.push_back({"cloudy", [](P& p) {
                        // The smaller back cloud is drawn first so the larger front one overlaps
                        // it.
                        cloud(p, QPointF(42, 30), 26, 0xcfd8dc);
                        cloud(p, QPointF(64, 44), 34);
                    }});
    list.push_back({"rain", [](P& p) {
                        drops(p, 52, 0x1e88e5);
                        cloud(p, QPointF(56.5, 30), 36, 0x90a4ae);
                    }});
    list.push_back({"snow", [](P& p) {
                        for (int i = 0; i < 4; ++i)
                            flake(p, QPointF(30 + i * 17, 60 + (i % 2) * 8), 6);
                        cloud(p, QPointF(56.5, 28), 36, 0xeceff1);
                    }});
    list.push_back({"storm", [](P& p) {
                        bolt(p, QPointF(50, 38), 1.4);
                        cloud(p, QPointF(56.5, 28), 36, 0x546e7a);
                    }});
    list.push_back({"rainbow", [](P& p) {
                        // Six arcs with radii from 44 down to 14 in steps of 6, drawn with a
                        // 6-wide pen so the bands touch. Angles 0 to 180 (in sixteenths of a
                        // degree) give the upper half around (56.5, 72). FlatCap cuts the band
                        // ends square, and the two clouds hide the feet.
                        const unsigned colours[] = {0xe53935, 0xfb8c00, 0xfdd835,
                                                    0x43a047, 0x1e88e5, 0x8e24aa};
                        for (int i = 0; i < 6; ++i) {
                            p.setPen(QPen(rgb(colours[i]), 6, Qt::SolidLine, Qt::FlatCap));
                            p.setBrush(Qt::NoBrush);
                            const double r = 44 - i * 6;
                            p.drawArc(QRectF(56.5 - r, 72 - r, 2 * r, 2 * r), 0, 180 * 16);
                        }
                        cloud(p, QPointF(20, 66), 14);
                        cloud(p, QPointF(94, 66), 14);
                    }});
    list.push_back({"suncloud", [](P& p) {
                        sunDisc(p, QPointF(42, 30), 17);
                        cloud(p, QPointF(64, 48), 32);
                    }});
    list.push_back({"night", [](P& p) {
                        // Fills the whole card, covering the set's gradient background that
                        // renderFace drew. The crescent is a circle minus an offset circle.
                        p.fillRect(QRectF(0, 0, CardWidth, CardHeight), rgb(0x1a237e));
                        QPainterPath moon;
                        moon.addEllipse(QPointF(50, 40.5), 26, 26);
                        QPainterPath bite;
                        bite.addEllipse(QPointF(64, 32), 22, 22);
                        inked(p, rgb(0xfff59d));
                        p.drawPath(moon.subtracted(bite));
                        for (QPointF s : {QPointF(84, 20), QPointF(96, 50), QPointF(76, 64)}) {
                            inked(p, rgb(0xfff59d), 1);
                            p.drawPath(starPath(s, 7, 3, 5));
                        }
                    }});
    list.push_back({"wind", [](P& p) {
                        p.setPen(QPen(rgb(0x0277bd), 5, Qt::SolidLine, Qt::RoundCap));
                        p.setBrush(Qt::NoBrush);
                        QPainterPath gust;
                        // Each moveTo starts a separate subpath, so the three gusts are not
                        // joined. NoBrush keeps the curls from being filled.
                        gust.moveTo(12, 30);
                        gust.lineTo(70, 30);
                        gust.cubicTo(90, 30, 90, 8, 74, 10);
                        gust.moveTo(12, 44);
                        gust.lineTo(86, 44);
                        gust.cubicTo(104, 44, 104, 22, 90, 24);
                        gust.moveTo(20, 58);
                        gust.lineTo(62, 58);
                        gust.cubicTo(80, 58, 80, 76, 66, 74);
                        p.drawPath(gust);
                    }});
    list.push_back({"fog", [](P& p) {
                        cloud(p, QPointF(56.5, 26), 28, 0xb0bec5);
                        p.setPen(QPen(rgb(0x78909c), 5, Qt::SolidLine, Qt::RoundCap));
                        // Each line is shortened at both ends: i = 0 runs from x 18 to 95 at y 50,
                        // and i = 2 from x 30 to 87 at y 70.
                        for (int i = 0; i < 3; ++i)
                            p.drawLine(QPointF(18 + i * 6, 50 + i * 10),
                                       QPointF(95 - i * 4, 50 + i * 10));
                    }});
    list.push_back({"snowflake", [](P& p) { flake(p, QPointF(56.5, 40.5), 30); }});
    list.push_back({"umbrella", [](P& p) {
                        drops(p, 4, 0x42a5f5, 5);
                        QPainterPath canopy;
                        canopy.moveTo(18, 44);
                        // arcTo starts at 180 degrees with a sweep of -180, tracing the top half
                        // of the rectangle from (18, 44) over to (95, 44).
                        canopy.arcTo(QRectF(18, 14, 77, 60), 180, -180);
                        // Four scallops, each 19.25 wide (77 / 4), run back from right to left.
                        // Their control points at y 38 lift the hem between the ribs, and the last
                        // one ends at the starting point x 18.
                        for (int i = 3; i >= 0; --i)
                            canopy.quadTo(18 + i * 19.25 + 9.6, 38, 18 + i * 19.25, 44);
                        inked(p, rgb(0xe91e63));
                        p.drawPath(canopy);
                        p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
                        p.setBrush(Qt::NoBrush);
                        p.drawLine(QPointF(56.5, 44), QPointF(56.5, 70));
                        // Start 180 and span 180 trace the lower half of a small ellipse, hooking
                        // the handle end from x 56.5 back to 46.5.
                        p.drawArc(QRectF(46.5, 64, 10, 12), 180 * 16, 180 * 16);
                    }});
    list.push_back({"hot", [](P& p) {
                        sunDisc(p, QPointF(24, 20), 10);
                        thermometer(p, 0xe53935, 44);
                    }});
    list.push_back({"cold", [](P& p) {
                        flake(p, QPointF(24, 22), 10);
                        thermometer(p, 0x1e88e5, 10);
                    }});
    list.push_back({"tornado", [](P& p) {
                        // Six rings 11 apart, with half-widths from 44 down to 9 in steps of 7,
                        // shifted alternately 4 left and 4 right so the funnel wobbles as it
                        // narrows.
                        for (int i = 0; i < 6; ++i) {
                            const double w = 44 - i * 7;
                            ellipse(p, QPointF(56.5 + (i % 2 ? 4 : -4), 12 + i * 11), w, 5,
                                    rgb(0x90a4ae), 2);
                        }
                    }});
    list.push_back({"hail", [](P& p) {
                        for (int i = 0; i < 5; ++i)
                            ellipse(p, QPointF(30 + i * 13, 58 + (i % 2) * 10), 4.5, 4.5,
                                    rgb(0xe1f5fe), 1.4);
                        cloud(p, QPointF(56.5, 28), 36, 0x78909c);
                    }});
    list.push_back({"sunset", [](P& p) {
                        // The sun is centred on the horizon at y 60. The sea strip from y 58 to
                        // the bottom edge covers its lower half, and translucent streaks stand for
                        // the reflection.
                        QLinearGradient sky(0, 0, 0, 60);
                        sky.setColorAt(0, rgb(0xff7043));
                        sky.setColorAt(1, rgb(0xffcc80));
                        p.fillRect(QRectF(0, 0, CardWidth, 60), sky);
                        ellipse(p, QPointF(56.5, 60), 24, 24, rgb(0xffeb3b), 0);
                        p.fillRect(QRectF(0, 58, CardWidth, 23), rgb(0x1565c0));
                        p.setPen(QPen(QColor(255, 235, 59, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
                        for (int i = 0; i < 3; ++i)
                            p.drawLine(QPointF(40 + i * 4, 64 + i * 5),
                                       QPointF(73 - i * 4, 64 + i * 5));
                    }});
    list.push_back({"icicles", [](P& p) {
                        // Seven triangles, each 12 wide and hanging from the line at y 14, with
                        // centres every 15.5 from x 10 to 103. Their lengths come from the array
                        // in order.
                        p.fillRect(QRectF(0, 0, CardWidth, 14), Qt::white);
                        p.setPen(QPen(Ink, 2));
                        p.drawLine(QPointF(0, 14), QPointF(CardWidth, 14));
                        const double lengths[] = {40, 24, 56, 30, 48, 20, 36};
                        for (int i = 0; i < 7; ++i) {
                            QPainterPath ice;
                            const double x = 10 + i * 15.5;
                            ice.moveTo(x - 6, 14);
                            ice.lineTo(x + 6, 14);
                            ice.lineTo(x, 14 + lengths[i]);
                            ice.closeSubpath();
                            inked(p, rgb(0xb3e5fc), 1.5);
                            p.drawPath(ice);
                        }
                    }});
    list.push_back({"lightning", [](P& p) { bolt(p, QPointF(44, 4), 2.6); }});
    list.push_back(
        {"kite", [](P& p) {
             // The string is drawn first so the kite covers its upper end at (56, 50). The two
             // bows lie on the straight line from there toward (12, 77), at t = 0.3 and 0.6:
             // (42.8, 58.1) and (29.6, 66.2).
             p.setPen(QPen(Ink, 1.5));
             p.setBrush(Qt::NoBrush);
             QPainterPath string;
             string.moveTo(56, 50);
             string.cubicTo(40, 60, 30, 66, 12, 78);
             p.drawPath(string);
             for (double t : {0.3, 0.6})
                 ellipse(p, QPointF(56 - t * 44, 50 + t * 27), 3, 3, rgb(0xffeb3b), 1);
             QPolygonF kite({QPointF(72, 4), QPointF(92, 24), QPointF(56, 50), QPointF(52, 20)});
             inked(p, rgb(0xff1744));
             p.drawPolygon(kite);
             p.setPen(QPen(Ink, 1.5));
             p.drawLine(QPointF(72, 4), QPointF(56, 50));
             p.drawLine(QPointF(52, 20), QPointF(92, 24));
         }});
    list.push_back({"drop", [](P& p) {
                        // A symmetric teardrop, pointed at (56.5, 6) and round at y 77, with a
                        // translucent highlight drawn without an outline.
                        QPainterPath drop;
                        drop.moveTo(56.5, 6);
                        drop.cubicTo(66, 26, 82, 40, 82, 54);
                        drop.cubicTo(82, 70, 70, 77, 56.5, 77);
                        drop.cubicTo(43, 77, 31, 70, 31, 54);
                        drop.cubicTo(31, 40, 47, 26, 56.5, 6);
                        inked(p, rgb(0x29b6f6));
                        p.drawPath(drop);
                        ellipse(p, QPointF(46, 56), 4, 7, QColor(255, 255, 255, 170), 0);
                    }});
    return list;
}

// The 21 dominoes from 0|0 to 5|5; the pips of every number have their own colour.
void dominoHalf(P& p, QRectF box, int count) {
    // Index 0 is never read, because count 0 adds no pips. The pips are placed by rule: an odd
    // count adds the centre, 2 or more adds one diagonal, and 4 or more adds the other. So 3 is a
    // diagonal plus the centre, and 5 is four corners plus the centre. The offset d is 0.3 of the
    // box width, so 12 for a 40-wide half.
    const unsigned colours[] = {0, 0xe53935, 0x1e88e5, 0x43a047, 0x8e24aa, 0xfb8c00};
    const QPointF c = box.center();
    const double d = box.width() * 0.3;
    std::vector<QPointF> pips;
    if (count % 2)
        pips.push_back(c);
    if (count >= 2) {
        pips.push_back(c + QPointF(-d, -d));
        pips.push_back(c + QPointF(d, d));
    }
    if (count >= 4) {
        pips.push_back(c + QPointF(d, -d));
        pips.push_back(c + QPointF(-d, d));
    }
    for (QPointF pip : pips)
        ellipse(p, pip, 6, 6, rgb(colours[count]), 1.2);
}

std::vector<Picture> dominoList() {
    std::vector<Picture> list;
    // With b starting at a, each unordered pair appears once: 6 + 5 + 4 + 3 + 2 + 1 = 21 tiles.
    // Names join the digits, e.g. "03".
    for (int a = 0; a <= 5; ++a)
        for (int b = a; b <= 5; ++b)
            list.push_back({QStringLiteral("%1%2").arg(a).arg(b), [a, b](P& p) {
                                // The tile is centred on the card: 12 + 44.5 = 56.5 and 6 + 34.5 =
                                // 40.5. The halves sit left and right of the divider at x 56.5.
                                const QRectF tile(12, 6, 89, 69);
                                p.setPen(Qt::NoPen);
                                p.setBrush(QColor(0, 0, 0, 70));
                                // A translucent copy offset by (2, 3) is drawn first as the
                                // shadow.
                                p.drawRoundedRect(tile.translated(2, 3), 9, 9);
                                inked(p, rgb(0xfffdf5), 2.5);
                                p.drawRoundedRect(tile, 9, 9);
                                p.setPen(QPen(Ink, 2));
                                p.drawLine(QPointF(56.5, 12), QPointF(56.5, 69));
                                ellipse(p, QPointF(56.5, 40.5), 2.5, 2.5, rgb(0xc9a227), 1);
                                dominoHalf(p, QRectF(16, 10, 40, 61), a);
                                dominoHalf(p, QRectF(57, 10, 40, 61), b);
                            }});
    return list;
}

} // namespace

std::vector<Picture> flowerPictures() {
    std::vector<Picture> list;
    for (const Flower& flower : Flowers)
        list.push_back({flower.name, [flower](P& p) { drawFlower(p, flower); }});
    return list;
}

std::vector<Picture> weatherPictures() {
    return weatherList();
}
std::vector<Picture> dominoPictures() {
    return dominoList();
}

} // namespace pairlo::content
