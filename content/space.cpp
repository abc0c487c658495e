// Outer space: planets, craft and stars on a night-blue card.
#include "drawing.h"

#include <cmath>

namespace pairlo::content {
namespace {

using P = QPainter;
// The middle of the card: half of 113 by 81, the card size the instructions give. Most pictures
// centre on it or translate to it.
const QPointF C(56.5, 40.5);

// Draws a ball lit from the upper left. The gradient's focus sits 0.4 r up and left of c and
// spreads 1.6 r, so the lower-right edge is darkest. The pen and brush stay set after returning,
// so later strokes inherit them unless they are reset.
void planet(P& p, QPointF c, double r, unsigned light, unsigned dark) {
    QRadialGradient ball(c + QPointF(-r * 0.4, -r * 0.4), r * 1.6);
    ball.setColorAt(0, rgb(light));
    ball.setColorAt(1, rgb(dark));
    p.setPen(QPen(Ink, 2));
    p.setBrush(ball);
    p.drawEllipse(c, r, r);
}

// Six fixed dots. Callers draw them first, so the picture covers any dot it overlaps.
void twinkles(P& p) {
    for (QPointF s : {QPointF(12, 12), QPointF(100, 14), QPointF(14, 68), QPointF(98, 70),
                      QPointF(88, 40), QPointF(24, 40)})
        ellipse(p, s, 1.2, 1.2, QColor(255, 255, 255, 200), 0);
}

// The star path is drawn first and the disc over its middle.
void sun(P& p) {
    inked(p, rgb(0xffb300), 2);
    p.drawPath(starPath(C, 37, 26, 16));
    planet(p, C, 24, 0xfff59d, 0xff8f00);
}

// Subtracting a smaller disc shifted 14 right and 10 up leaves the crescent on the moon's lower
// left.
void crescent(P& p) {
    twinkles(p);
    QPainterPath moon;
    moon.addEllipse(C, 30, 30);
    QPainterPath bite;
    bite.addEllipse(C + QPointF(14, -10), 26, 26);
    inked(p, rgb(0xfff176), 2);
    p.drawPath(moon.subtracted(bite));
}

void fullMoon(P& p) {
    twinkles(p);
    planet(p, C, 30, 0xf5f5f5, 0x9e9e9e);
    for (auto [x, y, r] :
         {std::tuple{44.0, 30.0, 6.0}, {66.0, 46.0, 8.0}, {50.0, 54.0, 4.0}, {68.0, 26.0, 4.0}})
        ellipse(p, QPointF(x, y), r, r, rgb(0xbdbdbd), 1.2);
}

// The clip disc has radius 29, inside the planet's 30, so the continents stop just inside its
// outline. save and restore drop the clip again.
void earth(P& p) {
    twinkles(p);
    planet(p, C, 30, 0x64b5f6, 0x0d47a1);
    p.save();
    QPainterPath clip;
    clip.addEllipse(C, 29, 29);
    p.setClipPath(clip);
    inked(p, rgb(0x43a047), 1.5);
    QPainterPath land;
    land.moveTo(36, 20);
    land.cubicTo(52, 14, 60, 30, 50, 40);
    land.cubicTo(42, 48, 48, 62, 40, 66);
    land.cubicTo(26, 56, 26, 30, 36, 20);
    p.drawPath(land);
    QPainterPath land2;
    land2.moveTo(66, 30);
    land2.cubicTo(80, 26, 88, 44, 78, 54);
    land2.cubicTo(70, 60, 62, 46, 66, 30);
    p.drawPath(land2);
    p.restore();
}

void mars(P& p) {
    twinkles(p);
    planet(p, C, 28, 0xff8a65, 0xbf360c);
    ellipse(p, QPointF(48, 36), 6, 4, rgb(0xd84315), 0);
    ellipse(p, QPointF(66, 50), 8, 5, rgb(0xd84315), 0);
    ellipse(p, QPointF(56.5, 14), 9, 3, Qt::white, 0);
}

// The ring is split so that the planet sits inside it. The upper half is drawn first (Qt arc
// angles run anticlockwise from three o'clock, in sixteenths of a degree) and the planet covers
// it. The lower half is drawn afterwards, on top. The pen is set again because planet leaves its
// own pen and gradient brush in place.
void saturn(P& p) {
    twinkles(p);
    p.setPen(QPen(rgb(0xd7ccc8), 5));
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(C);
    p.rotate(-18);
    p.drawArc(QRectF(-50, -13, 100, 26), 0, 180 * 16);
    p.restore();
    planet(p, C, 22, 0xffe082, 0xf9a825);
    p.save();
    p.translate(C);
    p.rotate(-18);
    p.setPen(QPen(rgb(0xd7ccc8), 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-50, -13, 100, 26), 180 * 16, 180 * 16);
    p.restore();
}

// Five bands at y 18, 28 and so on up to 58, clipped to the disc as on earth. The spot is drawn
// inside the clip too.
void jupiter(P& p) {
    twinkles(p);
    planet(p, C, 30, 0xffe0b2, 0xa1887f);
    p.save();
    QPainterPath clip;
    clip.addEllipse(C, 29, 29);
    p.setClipPath(clip);
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRectF(20, 18 + i * 10, 80, 4), QColor(141, 85, 36, 150));
    ellipse(p, QPointF(66, 50), 8, 4.5, rgb(0xd84315), 1.2);
    p.restore();
}

void neptune(P& p) {
    twinkles(p);
    planet(p, C, 29, 0x80deea, 0x1a237e);
    ellipse(p, QPointF(48, 34), 7, 4, rgb(0x283593), 0);
    ellipse(p, QPointF(70, 52), 9, 2, QColor(255, 255, 255, 160), 0);
}

// The 9 by 36 ellipse outline is drawn after the planet, so it crosses the disc in front.
void uranus(P& p) {
    twinkles(p);
    planet(p, C, 24, 0xe0f7fa, 0x26c6da);
    p.setPen(QPen(rgb(0xb2ebf2), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(C, 9, 36);
}

// Drawn in a frame turned 35 degrees clockwise about C, with the nose at y -36 and the base at 22.
// Flame and fins come first so the body covers their roots.
void rocket(P& p) {
    p.save();
    p.translate(C);
    p.rotate(35);
    QPainterPath flame;
    flame.moveTo(-8, 22);
    flame.quadTo(0, 48, 8, 22);
    inked(p, rgb(0xff9800), 1.5);
    p.drawPath(flame);
    for (double side : {-1.0, 1.0}) {
        QPainterPath fin;
        fin.moveTo(side * 9, 6);
        fin.lineTo(side * 20, 24);
        fin.lineTo(side * 8, 20);
        fin.closeSubpath();
        inked(p, rgb(0xe53935));
        p.drawPath(fin);
    }
    QPainterPath body;
    body.moveTo(0, -36);
    body.cubicTo(14, -20, 12, 10, 9, 22);
    body.lineTo(-9, 22);
    body.cubicTo(-12, 10, -14, -20, 0, -36);
    inked(p, rgb(0xeceff1));
    p.drawPath(body);
    ellipse(p, QPointF(0, -8), 6, 6, rgb(0x4fc3f7));
    p.restore();
}

void ufo(P& p) {
    twinkles(p);
    QPainterPath beam;
    beam.moveTo(46, 50);
    beam.lineTo(67, 50);
    beam.lineTo(82, 80);
    beam.lineTo(31, 80);
    beam.closeSubpath();
    p.fillPath(beam, QColor(255, 241, 118, 110));
    ellipse(p, QPointF(56.5, 32), 16, 14, rgb(0x80deea));
    ellipse(p, QPointF(56.5, 44), 40, 11, rgb(0x9575cd));
    for (int i = -2; i <= 2; ++i)
        ellipse(p, QPointF(56.5 + i * 14, 45), 3, 3, rgb(0xffeb3b), 1);
}

// The tail's gradient runs from nearly opaque near the head to fully transparent at the far end.
// The head is drawn last, over the tail's tip.
void comet(P& p) {
    twinkles(p);
    QPainterPath tail;
    tail.moveTo(74, 28);
    tail.lineTo(8, 74);
    tail.lineTo(86, 44);
    tail.closeSubpath();
    QLinearGradient fade(80, 36, 10, 74);
    fade.setColorAt(0, QColor(129, 212, 250, 230));
    fade.setColorAt(1, QColor(129, 212, 250, 0));
    p.fillPath(tail, fade);
    planet(p, QPointF(82, 34), 12, 0xffffff, 0x4fc3f7);
}

// Three streaks, each stepped 8 px up at its start and 6 px at its end.
void shootingStar(P& p) {
    p.setPen(QPen(QColor(255, 213, 79, 200), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(14, 64 - i * 8), QPointF(56, 44 - i * 6));
    inked(p, rgb(0xffd54f), 2);
    p.drawPath(starPath(QPointF(72, 30), 24, 10, 5, -70));
}

// The six lines join consecutive stars, and the extra line from the seventh star back to the
// fourth closes a loop. The stars are drawn after the lines so they sit on top.
void constellation(P& p) {
    const QPointF stars[] = {{16, 20}, {36, 28}, {54, 24}, {70, 38}, {96, 30}, {88, 64}, {62, 62}};
    p.setPen(QPen(QColor(144, 202, 249, 200), 1.6));
    for (int i = 0; i + 1 < 7; ++i)
        p.drawLine(stars[i], stars[i + 1]);
    p.drawLine(stars[6], stars[3]);
    for (QPointF s : stars) {
        inked(p, Qt::white, 0);
        p.drawPath(starPath(s, 6, 2.2, 4));
    }
}

void galaxy(P& p) {
    for (int arm = 0; arm < 2; ++arm)
        for (int i = 0; i < 60; ++i) {
            const double a = i * 0.12 + arm * M_PI;
            const double r = 3 + i * 0.75;
            const QPointF at(56.5 + r * std::cos(a), 40.5 + r * std::sin(a) * 0.7);
            ellipse(p, at, 3.2 - i * 0.04, 3.2 - i * 0.04, QColor(206, 147, 216, 220 - i * 3), 0);
        }
    ellipse(p, C, 8, 6, rgb(0xfff9c4), 0);
}

// The two side pieces at x 26 and 87 lie 30.5 from the centre, just outside the helmet's radius of
// 30.
void astronaut(P& p) {
    twinkles(p);
    ellipse(p, C, 30, 30, rgb(0xf5f5f5));
    QPainterPath visor;
    visor.addRoundedRect(QRectF(34, 26, 45, 30), 14, 14);
    QLinearGradient glass(34, 26, 79, 56);
    glass.setColorAt(0, rgb(0x4fc3f7));
    glass.setColorAt(1, rgb(0x1a237e));
    p.setPen(QPen(Ink, 2));
    p.setBrush(glass);
    p.drawPath(visor);
    ellipse(p, QPointF(44, 34), 5, 3, QColor(255, 255, 255, 170), 0);
    ellipse(p, QPointF(26, 40.5), 5, 9, rgb(0xff7043));
    ellipse(p, QPointF(87, 40.5), 5, 9, rgb(0xff7043));
}

void satellite(P& p) {
    twinkles(p);
    p.save();
    p.translate(C);
    p.rotate(-20);
    for (double side : {-1.0, 1.0}) {
        inked(p, rgb(0x1e88e5), 1.5);
        p.drawRect(QRectF(side > 0 ? 14 : -44, -9, 30, 18));
        p.setPen(QPen(rgb(0x90caf9), 1));
        for (int k = 1; k < 3; ++k)
            p.drawLine(QPointF((side > 0 ? 14 : -44) + k * 10, -9),
                       QPointF((side > 0 ? 14 : -44) + k * 10, 9));
    }
    inked(p, rgb(0xffca28));
    p.drawRect(QRectF(-12, -12, 24, 24));
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(0, -12), QPointF(0, -24));
    ellipse(p, QPointF(0, -26), 4, 4, rgb(0xe53935), 1.5);
    p.restore();
}

// The legs are drawn first, then the tube turned 28 degrees anticlockwise about (56, 40), which
// raises its right end. The wider ring sits at x 28 to 38 in that frame.
void telescope(P& p) {
    twinkles(p);
    p.setPen(QPen(rgb(0xb0bec5), 2.5));
    p.drawLine(QPointF(50, 48), QPointF(36, 78));
    p.drawLine(QPointF(54, 48), QPointF(68, 78));
    p.save();
    p.translate(56, 40);
    p.rotate(-28);
    inked(p, rgb(0x8e24aa));
    p.drawRoundedRect(QRectF(-34, -8, 62, 16), 4, 4);
    inked(p, rgb(0xce93d8));
    p.drawRect(QRectF(28, -11, 10, 22));
    p.restore();
}

// Antennas come first so the head covers their bases. The head's control points mirror about x
// 56.5 (30 and 83, 22 and 91), and the eyes are turned 25 degrees in opposite directions.
void alien(P& p) {
    twinkles(p);
    for (double side : {-1.0, 1.0}) {
        p.setPen(QPen(Ink, 2));
        p.drawLine(QPointF(56.5 + side * 8, 18), QPointF(56.5 + side * 16, 4));
        ellipse(p, QPointF(56.5 + side * 16, 5), 4, 4, rgb(0xffeb3b), 1.5);
    }
    QPainterPath head;
    head.moveTo(56.5, 76);
    head.cubicTo(30, 70, 22, 16, 56.5, 16);
    head.cubicTo(91, 16, 83, 70, 56.5, 76);
    inked(p, rgb(0x76ff03));
    p.drawPath(head);
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(56.5 + side * 12, 42);
        p.rotate(side * 25);
        ellipse(p, QPointF(0, 0), 7, 11, Ink, 0);
        p.restore();
    }
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 62), QPointF(61, 62));
}

// Eight flattened rings, r 36 down to 15 in steps of 3. Smaller rings get less green and more
// opacity: r 36 gives green 220 and alpha 60, r 15 gives green 157 and alpha 186.
void blackHole(P& p) {
    for (int r = 36; r > 14; r -= 3)
        ellipse(p, C, r, r * 0.45, QColor(255, 112 + r * 3, 40, 60 + (36 - r) * 6), 0);
    ellipse(p, C, 15, 15, rgb(0x000000), 0);
    p.setPen(QPen(rgb(0xffcc80), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(C, 16, 16);
}

// Ten vertices every 36 degrees, with radii from the table and stretched 1.2 times horizontally;
// vertex 0 lands at (92.5, 40.5). closeSubpath joins the last vertex back to it.
void asteroid(P& p) {
    twinkles(p);
    QPainterPath rock;
    const double radii[] = {30, 26, 33, 27, 31, 24, 29, 32, 25, 30};
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * M_PI / 10;
        const QPointF at(56.5 + radii[i] * std::cos(a) * 1.2, 40.5 + radii[i] * std::sin(a));
        if (i == 0)
            rock.moveTo(at);
        else
            rock.lineTo(at);
    }
    rock.closeSubpath();
    inked(p, rgb(0x8d6e63));
    p.drawPath(rock);
    for (auto [x, y, r] : {std::tuple{44.0, 32.0, 6.0}, {70.0, 48.0, 7.0}, {60.0, 26.0, 3.0}})
        ellipse(p, QPointF(x, y), r, r, rgb(0x5d4037), 1.2);
}

// Seven faint discs, r 40 down to 28, stack so the glow thickens toward the centre. The dark disc,
// radius 25 against the bright 27 and shifted by (2, 1), leaves a rim 4 px wide on the left that
// thins to nothing on the right.
void eclipse(P& p) {
    for (int r = 40; r > 26; r -= 2)
        ellipse(p, C, r, r, QColor(255, 236, 179, 30), 0);
    ellipse(p, C, 27, 27, rgb(0xfff8e1), 0);
    ellipse(p, C + QPointF(2, 1), 25, 25, rgb(0x111111), 0);
}

// The ground strip fills y 64 to 81 across the card, and the wheels at y 60 with radius 7 overlap
// it.
void rover(P& p) {
    twinkles(p);
    p.fillRect(QRectF(0, 64, CardWidth, 17), rgb(0x9e9e9e));
    inked(p, rgb(0xffffff));
    p.drawRoundedRect(QRectF(24, 36, 64, 18), 4, 4);
    inked(p, rgb(0x42a5f5), 1.5);
    p.drawRect(QRectF(30, 26, 30, 8));
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(76, 36), QPointF(80, 20));
    ellipse(p, QPointF(80, 18), 6, 3, rgb(0xffca28), 1.5);
    for (double x : {32.0, 56.5, 81.0})
        ellipse(p, QPointF(x, 60), 7, 7, rgb(0x424242));
}

// The legs come first, then the bowl turned 35 degrees anticlockwise about (56, 42). The bowl is a
// quadratic curve closed by a straight rim.
void dish(P& p) {
    twinkles(p);
    p.setPen(QPen(rgb(0xb0bec5), 3));
    p.drawLine(QPointF(56, 50), QPointF(48, 78));
    p.drawLine(QPointF(56, 50), QPointF(66, 78));
    p.save();
    p.translate(56, 42);
    p.rotate(-35);
    QPainterPath bowl;
    bowl.moveTo(-30, -6);
    bowl.quadTo(0, 34, 30, -6);
    bowl.closeSubpath();
    inked(p, rgb(0xeceff1));
    p.drawPath(bowl);
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(0, 8), QPointF(0, -22));
    ellipse(p, QPointF(0, -24), 3.5, 3.5, rgb(0xff5252), 1.5);
    p.restore();
}

void moons(P& p) {
    twinkles(p);
    planet(p, C, 22, 0xf48fb1, 0xad1457);
    ellipse(p, QPointF(20, 24), 6, 6, rgb(0xb0bec5));
    ellipse(p, QPointF(94, 20), 5, 5, rgb(0xfff59d));
    ellipse(p, QPointF(90, 64), 7, 7, rgb(0x80cbc4));
}

} // namespace

// Pairs a name with each drawing function, 25 entries in all. Some names differ from their
// functions, such as "meteor" for shootingStar. The instructions ask for at least 21 pictures for
// a large game.
std::vector<Picture> spacePictures() {
    return {{"sun", sun},
            {"crescent", crescent},
            {"moon", fullMoon},
            {"earth", earth},
            {"mars", mars},
            {"saturn", saturn},
            {"jupiter", jupiter},
            {"neptune", neptune},
            {"uranus", uranus},
            {"rocket", rocket},
            {"ufo", ufo},
            {"comet", comet},
            {"meteor", shootingStar},
            {"stars", constellation},
            {"galaxy", galaxy},
            {"astronaut", astronaut},
            {"satellite", satellite},
            {"telescope", telescope},
            {"alien", alien},
            {"blackhole", blackHole},
            {"asteroid", asteroid},
            {"eclipse", eclipse},
            {"rover", rover},
            {"moons", moons},
            {"dish", dish}};
}

} // namespace pairlo::content
