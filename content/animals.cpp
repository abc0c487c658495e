// Animal faces: one bold head per picture, each with its own colour and outline.
#include "drawing.h"

#include <cmath>

namespace pairlo::content {
namespace {

using P = QPainter;
const QPointF Head(56.5, 44);

void eyes(P& p, double y, double spacing, double size = 4.2, double x = 56.5) {
    for (double side : {-1.0, 1.0}) {
        ellipse(p, QPointF(x + side * spacing, y), size, size * 1.1, Ink, 0);
        ellipse(p, QPointF(x + side * spacing + size * 0.35, y - size * 0.4), size * 0.38,
                size * 0.38, Qt::white, 0);
    }
}

// Draws the lower part of an ellipse 2 * width wide and 1.2 * width tall, centred on centre;
// width2 is the pen width. Qt counts arc angles in sixteenths of a degree, counter-clockwise from
// three o'clock, so 200° to 340° is the bottom of the ellipse. For width 6 the box is 12 by 7.2.
void smile(P& p, QPointF centre, double width, double width2 = 1.8) {
    p.setPen(QPen(Ink, width2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - width, centre.y() - width * 0.6, width * 2, width * 1.2),
              200 * 16, 140 * 16);
}

// Draws three lines on each side, starting 7 from the centre and reaching length further out. The
// outer end moves by tilt and the inner end only by 0.3 tilt, so the lines fan out. For length 18
// at (56.5, 52), the right whiskers run from x 63.5 to 81.5, and the top one rises from y 50.8 to
// 48.
void whiskers(P& p, QPointF centre, double length) {
    p.setPen(QPen(Ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (double side : {-1.0, 1.0})
        for (double tilt : {-4.0, 0.0, 4.0})
            p.drawLine(QPointF(centre.x() + side * 7, centre.y() + tilt * 0.3),
                       QPointF(centre.x() + side * (7 + length), centre.y() + tilt));
}

// Cheeks are always centred about x 56.5, whatever the face. The pink is half transparent (alpha
// 150), so the face colour shows through.
void cheeks(P& p, double y, double spacing) {
    for (double side : {-1.0, 1.0})
        ellipse(p, QPointF(56.5 + side * spacing, y), 4, 2.6, QColor(255, 110, 140, 150), 0);
}

// Draws triangular ears mirrored about x 56.5, each with a smaller inner triangle whose tip sits 6
// below the outer tip. For the cat (spread 17, top 8), the right outer ear runs from (61.5, 30) up
// to (75.5, 8) and down to (81.5, 36). Callers draw these before the head, so the head covers the
// ear bases.
void pointedEars(P& p, const QColor& outer, const QColor& inner, double spread, double top) {
    for (double side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.moveTo(56.5 + side * (spread - 12), 30);
        ear.lineTo(56.5 + side * (spread + 2), top);
        ear.lineTo(56.5 + side * (spread + 8), 36);
        ear.closeSubpath();
        inked(p, outer);
        p.drawPath(ear);
        QPainterPath in;
        in.moveTo(56.5 + side * (spread - 6), 30);
        in.lineTo(56.5 + side * (spread + 2), top + 6);
        in.lineTo(56.5 + side * (spread + 4), 32);
        in.closeSubpath();
        inked(p, inner, 0);
        p.drawPath(in);
    }
}

// Draws an outer disc of radius r and an inner disc of 0.55 r on the same centre, spread either
// side of x 56.5. For the bear, r 10 gives an inner radius of 5.5.
void roundEars(P& p, const QColor& outer, const QColor& inner, double spread, double y, double r) {
    for (double side : {-1.0, 1.0}) {
        ellipse(p, QPointF(56.5 + side * spread, y), r, r, outer);
        ellipse(p, QPointF(56.5 + side * spread, y), r * 0.55, r * 0.55, inner, 0);
    }
}

// Later shapes paint over earlier ones, so the ears come first and the head ellipse hides their
// lower edges.
void cat(P& p) {
    pointedEars(p, rgb(0xf39c33), rgb(0xffb3c1), 17, 8);
    ellipse(p, Head, 30, 26, rgb(0xf39c33));
    // Each forehead stripe runs from y 20 to 27, and its lower end is pulled toward the middle by
    // 0.6. For x 6 the stripe goes from 62.5 to 60.1, so the three stripes converge downward.
    p.setPen(QPen(rgb(0xc86b12), 3, Qt::SolidLine, Qt::RoundCap));
    for (double x : {-6.0, 0.0, 6.0})
        p.drawLine(QPointF(56.5 + x, 20), QPointF(56.5 + x * 0.6, 27));
    eyes(p, 40, 11, 4.2);
    QPainterPath nose;
    // The nose is a point-down triangle from 52.5 to 60.5 at y 48 with its tip at y 53, so the
    // smile centred at y 54 starts just under it.
    nose.moveTo(52.5, 48);
    nose.lineTo(60.5, 48);
    nose.lineTo(56.5, 53);
    nose.closeSubpath();
    inked(p, rgb(0xff7fa0), 1.2);
    p.drawPath(nose);
    smile(p, QPointF(56.5, 54), 6);
    // Whiskers come last so they lie over the nose and the face edge.
    whiskers(p, QPointF(56.5, 52), 18);
}

void dog(P& p) {
    ellipse(p, Head, 27, 26, rgb(0xc98b4f));
    // The ears are drawn after the head, so they hang in front of its sides. Each ear is an
    // ellipse at the origin of a frame moved to (56.5 ± 27, 40) and turned by side * -18°, which
    // gives a mirror-image tilt.
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(56.5 + side * 27, 40);
        p.rotate(side * -18);
        ellipse(p, QPointF(0, 0), 9, 20, rgb(0x6b3f1d));
        // This restore undoes the frame before the next side and before the rest of the face;
        // without it the rotations would pile up.
        p.restore();
    }
    // This patch sits off-centre over the right eye, and the eyes are drawn on top of it.
    ellipse(p, QPointF(64, 34), 8, 7, rgb(0xf3dcc0), 0);
    ellipse(p, QPointF(56.5, 56), 14, 11, rgb(0xf3dcc0));
    eyes(p, 36, 10);
    ellipse(p, QPointF(56.5, 50), 6, 4.2, Ink, 0);
    inked(p, rgb(0xff6f7f), 1.5);
    // The tongue is an 8 by 10 box centred on x 56.5, hanging from y 58. The smile is drawn after
    // it, so the mouth line crosses the tongue's top.
    p.drawRoundedRect(QRectF(52.5, 58, 8, 10), 4, 4);
    smile(p, QPointF(56.5, 56), 5);
}

void bear(P& p) {
    // The ears come before the head, which covers their inner halves.
    roundEars(p, rgb(0x8a5a32), rgb(0xd9a877), 22, 22, 10);
    ellipse(p, Head, 29, 27, rgb(0x8a5a32));
    // The muzzle is drawn under the nose and mouth, which are painted on it.
    ellipse(p, QPointF(56.5, 54), 13, 10, rgb(0xd9a877));
    eyes(p, 38, 11);
    ellipse(p, QPointF(56.5, 49.5), 5.5, 4, Ink, 0);
    smile(p, QPointF(56.5, 55), 5);
}

void pig(P& p) {
    // The ear triangles point outward, to a tip 30 either side of the middle at y 10.
    for (double side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.moveTo(56.5 + side * 10, 22);
        ear.lineTo(56.5 + side * 30, 10);
        ear.lineTo(56.5 + side * 26, 32);
        ear.closeSubpath();
        inked(p, rgb(0xf59bb4));
        p.drawPath(ear);
    }
    ellipse(p, Head, 31, 26, rgb(0xffb7c9));
    eyes(p, 36, 12, 3.6);
    // The snout is drawn with two nostrils 4 either side of the middle.
    ellipse(p, QPointF(56.5, 52), 12, 8.5, rgb(0xf27c9c));
    ellipse(p, QPointF(52.5, 52), 2.4, 3.4, rgb(0x9c3050), 0);
    ellipse(p, QPointF(60.5, 52), 2.4, 3.4, rgb(0x9c3050), 0);
    cheeks(p, 48, 21);
}

void frog(P& p) {
    // The eye bumps come first, so the wide body covers their lower halves.
    for (double side : {-1.0, 1.0})
        ellipse(p, QPointF(56.5 + side * 15, 24), 11, 11, rgb(0x5cc93b));
    ellipse(p, QPointF(56.5, 48), 38, 22, rgb(0x5cc93b));
    for (double side : {-1.0, 1.0}) {
        // The eyes are drawn again in white on the same centres after the body, so they sit on
        // top. The pupils sit 1 lower than the eye centres.
        ellipse(p, QPointF(56.5 + side * 15, 24), 7, 7, Qt::white, 1.2);
        ellipse(p, QPointF(56.5 + side * 15, 25), 3.5, 4, Ink, 0);
    }
    p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The mouth box is 49 by 28 from (32, 32), centred on x 56.5. It uses the same 200°–340° arc
    // as smile, only wider, with a thicker 2.2 pen.
    p.drawArc(QRectF(32, 32, 49, 28), 200 * 16, 140 * 16);
    cheeks(p, 50, 25);
    // The nostrils sit at 52 and 61, 4.5 either side of the middle.
    ellipse(p, QPointF(52, 42), 1.2, 1.2, Ink, 0);
    ellipse(p, QPointF(61, 42), 1.2, 1.2, Ink, 0);
}

void owl(P& p) {
    // The tufts come before the head, so only their outer points show.
    for (double side : {-1.0, 1.0}) {
        QPainterPath tuft;
        tuft.moveTo(56.5 + side * 10, 20);
        tuft.lineTo(56.5 + side * 26, 6);
        tuft.lineTo(56.5 + side * 24, 26);
        tuft.closeSubpath();
        inked(p, rgb(0x7a4d8c));
        p.drawPath(tuft);
    }
    ellipse(p, Head, 28, 30, rgb(0x7a4d8c));
    ellipse(p, QPointF(56.5, 60), 16, 12, rgb(0xc9a6d8), 0);
    // White, yellow and black discs share one centre, each smaller than the last and drawn on top.
    for (double side : {-1.0, 1.0}) {
        ellipse(p, QPointF(56.5 + side * 12, 38), 11, 11, Qt::white);
        ellipse(p, QPointF(56.5 + side * 12, 38), 6.5, 6.5, rgb(0xffc629), 0);
        ellipse(p, QPointF(56.5 + side * 12, 38), 3.5, 3.5, Ink, 0);
    }
    QPainterPath beak;
    beak.moveTo(52.5, 46);
    beak.lineTo(60.5, 46);
    beak.lineTo(56.5, 55);
    beak.closeSubpath();
    inked(p, rgb(0xff8c1a), 1.2);
    p.drawPath(beak);
}

void mouse(P& p) {
    roundEars(p, rgb(0x9ea7b3), rgb(0xffb3c6), 24, 20, 15);
    // The head uses its own centre, lower and smaller than Head, so the radius-15 ears at y 20
    // rise above it.
    ellipse(p, QPointF(56.5, 48), 24, 22, rgb(0x9ea7b3));
    eyes(p, 43, 9, 3.6);
    ellipse(p, QPointF(56.5, 55), 4, 3.2, rgb(0xff6f9a), 1.2);
    whiskers(p, QPointF(56.5, 56), 16);
}

void rabbit(P& p) {
    // Each ear is turned by side * 12° about (56.5 ± 10, 20). Its pink inside is moved 1 down in
    // the same turned frame.
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(56.5 + side * 10, 20);
        p.rotate(side * 12);
        ellipse(p, QPointF(0, 0), 7, 18, Qt::white);
        ellipse(p, QPointF(0, 1), 3.5, 13, rgb(0xffa6c0), 0);
        p.restore();
    }
    // The head sits low at y 52, so the ears stand above it.
    ellipse(p, QPointF(56.5, 52), 25, 22, Qt::white);
    eyes(p, 48, 9, 3.6);
    ellipse(p, QPointF(56.5, 57), 3.5, 2.6, rgb(0xff6f9a), 1.0);
    // The teeth are a 6 by 5 box from (53.5, 63). The vertical line at x 56.5 splits it in two,
    // drawn with the pen this call leaves.
    inked(p, Qt::white, 1.2);
    p.drawRect(QRectF(53.5, 63, 6, 5));
    p.drawLine(QPointF(56.5, 63), QPointF(56.5, 68));
    cheeks(p, 56, 15);
}

void panda(P& p) {
    // Outer and inner ear colours are both Ink, so each ear reads as one black disc.
    roundEars(p, Ink, Ink, 22, 21, 10);
    ellipse(p, Head, 30, 27, Qt::white);
    // The eye patches are turned by side * -30° in mirror image. The white highlight comes after
    // restore, in plain coordinates, 1 above the patch centre.
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(56.5 + side * 11, 41);
        p.rotate(side * -30);
        ellipse(p, QPointF(0, 0), 6.5, 9, Ink, 0);
        p.restore();
        ellipse(p, QPointF(56.5 + side * 11, 40), 2.6, 2.6, Qt::white, 0);
    }
    ellipse(p, QPointF(56.5, 52), 5, 3.5, Ink, 0);
    smile(p, QPointF(56.5, 57), 5);
}

void lion(P& p) {
    inked(p, rgb(0xc8581b));
    // The mane is drawn first so everything else lies over it.
    p.drawPath(starPath(QPointF(56.5, 43), 37, 29, 14));
    ellipse(p, Head, 24, 23, rgb(0xf7c34a));
    // These ears cover the first head's outline. The head is then drawn again, so only the tops of
    // the ears show above it.
    roundEars(p, rgb(0xf7c34a), rgb(0xe89a2c), 17, 25, 6);
    ellipse(p, Head, 24, 23, rgb(0xf7c34a));
    eyes(p, 40, 9);
    ellipse(p, QPointF(56.5, 53), 10, 7, rgb(0xfce3a1), 0);
    QPainterPath nose;
    nose.moveTo(51.5, 48);
    nose.lineTo(61.5, 48);
    nose.lineTo(56.5, 53);
    nose.closeSubpath();
    inked(p, rgb(0x7a3b12), 1.2);
    p.drawPath(nose);
    smile(p, QPointF(56.5, 56), 5);
}

void fox(P& p) {
    pointedEars(p, rgb(0xf06a1d), Ink, 18, 6);
    // The top edge curves from (24, 28) through the control point (56.5, 14) to (89, 28). The
    // sides then curve down to the chin at (56.5, 72).
    QPainterPath face;
    face.moveTo(24, 28);
    face.quadTo(56.5, 14, 89, 28);
    face.quadTo(86, 50, 56.5, 72);
    face.quadTo(27, 50, 24, 28);
    inked(p, rgb(0xf06a1d));
    p.drawPath(face);
    // The white muzzle runs from each cheek down to a point at the chin, inside the face outline.
    QPainterPath white;
    white.moveTo(27, 36);
    white.quadTo(46, 44, 56.5, 71);
    white.quadTo(67, 44, 86, 36);
    white.quadTo(80, 55, 56.5, 72);
    white.quadTo(33, 55, 27, 36);
    inked(p, rgb(0xfff4e6), 0);
    p.drawPath(white);
    eyes(p, 37, 11, 3.6);
    // The nose sits near the chin, at the lower tip of the muzzle.
    ellipse(p, QPointF(56.5, 66), 4.5, 3.5, Ink, 0);
}

void chick(P& p) {
    ellipse(p, QPointF(56.5, 46), 30, 28, rgb(0xffdf3d));
    // The wings are turned by side * 30° at 28 either side of the middle. They are drawn after the
    // body, so they overlay its edges.
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(56.5 + side * 28, 54);
        p.rotate(side * 30);
        ellipse(p, QPointF(0, 0), 6, 11, rgb(0xf5c518));
        p.restore();
    }
    inked(p, rgb(0xffdf3d), 1.8);
    p.setBrush(Qt::NoBrush);
    // The two head feathers are the upper halves (0° to 180°) of small boxes above the body, drawn
    // in the body colour.
    p.drawArc(QRectF(53, 10, 10, 12), 0, 180 * 16);
    p.drawArc(QRectF(49, 12, 8, 10), 0, 180 * 16);
    eyes(p, 40, 10);
    QPainterPath beak;
    beak.moveTo(50, 48);
    beak.lineTo(63, 48);
    beak.lineTo(56.5, 57);
    beak.closeSubpath();
    inked(p, rgb(0xff7b1c), 1.4);
    p.drawPath(beak);
    cheeks(p, 50, 18);
}

void penguin(P& p) {
    ellipse(p, Head, 30, 28, rgb(0x26304a));
    inked(p, Qt::white, 0);
    // A white heart on the dark head forms the face.
    p.drawPath(heartPath(QPointF(56.5, 47), 18));
    eyes(p, 40, 9, 3.6);
    QPainterPath beak;
    beak.moveTo(50.5, 49);
    beak.lineTo(62.5, 49);
    beak.lineTo(56.5, 56);
    beak.closeSubpath();
    inked(p, rgb(0xffa51a), 1.4);
    p.drawPath(beak);
    cheeks(p, 52, 15);
}

void koala(P& p) {
    for (double side : {-1.0, 1.0}) {
        // The large ears sit 30 either side of the middle. Their pale insides are 1 lower, and the
        // head drawn after covers their inner edges.
        ellipse(p, QPointF(56.5 + side * 30, 28), 15, 14, rgb(0x8f9aa6));
        ellipse(p, QPointF(56.5 + side * 30, 29), 9, 8, rgb(0xeef0f3), 0);
    }
    ellipse(p, Head, 27, 26, rgb(0x8f9aa6));
    eyes(p, 38, 12, 3.4);
    ellipse(p, QPointF(56.5, 50), 7.5, 10, rgb(0x34303b), 0);
    // A translucent white highlight (alpha 120) sits up and to the left on the tall dark nose.
    ellipse(p, QPointF(55, 46), 2, 3, QColor(255, 255, 255, 120), 0);
}

void monkey(P& p) {
    // The ears sit low beside the head, at y 42 and 29 out.
    roundEars(p, rgb(0x8b5230), rgb(0xf1c79a), 29, 42, 10);
    ellipse(p, Head, 27, 27, rgb(0x8b5230));
    QPainterPath face;
    // The face patch is two eye circles at x 48 and 65 and a muzzle ellipse, held in one path and
    // passed to united before it is filled.
    face.addEllipse(QPointF(48, 39), 10, 10);
    face.addEllipse(QPointF(65, 39), 10, 10);
    face.addEllipse(QPointF(56.5, 55), 18, 12);
    inked(p, rgb(0xf1c79a), 0);
    p.drawPath(united(face));
    eyes(p, 40, 8.5, 3.4);
    // These are nostrils, 2.5 either side of the middle above the smile.
    ellipse(p, QPointF(54, 51), 1.4, 1.4, Ink, 0);
    ellipse(p, QPointF(59, 51), 1.4, 1.4, Ink, 0);
    smile(p, QPointF(56.5, 57), 7);
}

void cow(P& p) {
    for (double side : {-1.0, 1.0}) {
        QPainterPath horn;
        // Each horn is a curved closed path from the top of the head up to a point at (56.5 ± 24,
        // 4). The ear that follows is turned by side * 20° at 33 out.
        horn.moveTo(56.5 + side * 14, 22);
        horn.quadTo(56.5 + side * 26, 18, 56.5 + side * 24, 4);
        horn.quadTo(56.5 + side * 32, 18, 56.5 + side * 20, 28);
        horn.closeSubpath();
        inked(p, rgb(0xf4e3b5), 1.5);
        p.drawPath(horn);
        p.save();
        p.translate(56.5 + side * 33, 32);
        p.rotate(side * 20);
        ellipse(p, QPointF(0, 0), 12, 6, Qt::white);
        p.restore();
    }
    // The head is a circle of radius 24 at y 40 rather than Head.
    ellipse(p, QPointF(56.5, 40), 24, 24, Qt::white);
    // The two black spots are placed unevenly, so the pattern is not mirrored.
    ellipse(p, QPointF(45, 30), 8, 7, Ink, 0);
    ellipse(p, QPointF(70, 40), 6, 8, Ink, 0);
    eyes(p, 40, 10, 3.4);
    // The wide pink muzzle is drawn over the lower head, with nostrils 6.5 either side.
    ellipse(p, QPointF(56.5, 58), 20, 13, rgb(0xffaac0));
    ellipse(p, QPointF(50, 58), 2.6, 3.4, rgb(0x9c3050), 0);
    ellipse(p, QPointF(63, 58), 2.6, 3.4, rgb(0x9c3050), 0);
}

void tiger(P& p) {
    roundEars(p, rgb(0xff8a1c), rgb(0xfff1dd), 21, 20, 8);
    ellipse(p, Head, 31, 27, rgb(0xff8a1c));
    // This one pen serves every stripe in the loop and on the forehead.
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    for (double side : {-1.0, 1.0}) {
        // Three stripes per side run from the outer edge (30, 29 and 26 out) inward.
        p.drawLine(QPointF(56.5 + side * 30, 38), QPointF(56.5 + side * 20, 40));
        p.drawLine(QPointF(56.5 + side * 29, 48), QPointF(56.5 + side * 19, 48));
        p.drawLine(QPointF(56.5 + side * 26, 57), QPointF(56.5 + side * 18, 55));
    }
    p.drawLine(QPointF(56.5, 18), QPointF(56.5, 26));
    p.drawLine(QPointF(50.5, 19), QPointF(52, 25));
    p.drawLine(QPointF(62.5, 19), QPointF(61, 25));
    ellipse(p, QPointF(56.5, 56), 14, 10, rgb(0xfff1dd), 0);
    eyes(p, 39, 11, 3.8);
    ellipse(p, QPointF(56.5, 50), 5, 3.5, rgb(0xff6f9a), 1.2);
    smile(p, QPointF(56.5, 56), 5);
}

void sheep(P& p) {
    QPainterPath wool;
    for (int i = 0; i < 12; ++i) {
        // Each angle is i * 30° in radians, so the twelve circles go once round an ellipse of 28
        // by 24 about (56.5, 42). For example, i = 3 gives 90° and a circle at (56.5, 66).
        const double angle = i * 30 * M_PI / 180.0;
        wool.addEllipse(QPointF(56.5 + 28 * std::cos(angle), 42 + 24 * std::sin(angle)), 10, 10);
    }
    // The central ellipse fills the middle, so only the scalloped rim of the circles stands out.
    wool.addEllipse(QPointF(56.5, 42), 28, 24);
    inked(p, rgb(0xfbf7ee));
    p.drawPath(united(wool));
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(56.5 + side * 19, 38);
        p.rotate(side * -25);
        ellipse(p, QPointF(0, 0), 9, 4.5, rgb(0x4a4350));
        p.restore();
    }
    ellipse(p, QPointF(56.5, 46), 13, 17, rgb(0x4a4350));
    eyes(p, 42, 6, 2.4);
    // The eye whites, of radius 3, sit on the same centres that spacing 6 gives (50.5 and 62.5).
    // The smaller eyes at 379 go on top of them.
    ellipse(p, QPointF(50.5, 42), 3, 3, Qt::white, 0);
    ellipse(p, QPointF(62.5, 42), 3, 3, Qt::white, 0);
    eyes(p, 42, 6, 1.8);
    ellipse(p, QPointF(56.5, 55), 3, 2, rgb(0xff9ab5), 0);
}

void elephant(P& p) {
    for (double side : {-1.0, 1.0})
        ellipse(p, QPointF(56.5 + side * 30, 38), 20, 24, rgb(0x7fa7d6));
    for (double side : {-1.0, 1.0})
        ellipse(p, QPointF(56.5 + side * 31, 38), 13, 17, rgb(0xf3a6c2), 0);
    ellipse(p, QPointF(56.5, 38), 21, 22, rgb(0x7fa7d6));
    // The trunk starts inside the lower head at y 50 and curls down and right to (68, 70), then
    // comes back up to (63, 50).
    QPainterPath trunk;
    trunk.moveTo(50, 50);
    trunk.quadTo(48, 70, 60, 76);
    trunk.quadTo(68, 76, 68, 70);
    trunk.quadTo(60, 70, 63, 50);
    inked(p, rgb(0x7fa7d6));
    p.drawPath(trunk);
    eyes(p, 36, 9, 3.2);
    cheeks(p, 44, 14);
}

void raccoon(P& p) {
    pointedEars(p, rgb(0x8d8a93), rgb(0x3a3640), 18, 10);
    ellipse(p, Head, 30, 26, rgb(0x8d8a93));
    QPainterPath mask;
    // The mask is a band from x 28 to 85 across the eye line, curved on top and bottom.
    mask.moveTo(28, 40);
    mask.quadTo(56.5, 30, 85, 40);
    mask.quadTo(80, 50, 56.5, 46);
    mask.quadTo(33, 50, 28, 40);
    inked(p, rgb(0x2d2a33), 0);
    p.drawPath(mask);
    ellipse(p, QPointF(56.5, 58), 13, 9, rgb(0xeeeaf0));
    for (double side : {-1.0, 1.0}) {
        // The eyes are white rings with black centres, so they show against the dark mask.
        ellipse(p, QPointF(56.5 + side * 11, 40), 4.2, 4.2, Qt::white, 0);
        ellipse(p, QPointF(56.5 + side * 11, 40), 2.4, 2.4, Ink, 0);
    }
    ellipse(p, QPointF(56.5, 53), 4, 3, Ink, 0);
    // The white forehead stripe from y 22 to 34 uses a plain 2 pen.
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(56.5, 22), QPointF(56.5, 34));
}

void ladybug(P& p) {
    // The head is drawn before the body, which covers its lower part and leaves the top showing.
    ellipse(p, QPointF(56.5, 18), 13, 10, Ink);
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(38, 4, 14, 14), 20 * 16, 120 * 16);
    p.drawArc(QRectF(61, 4, 14, 14), 40 * 16, 120 * 16);
    ellipse(p, QPointF(56.5, 47), 30, 27, rgb(0xe8232f));
    p.setPen(QPen(Ink, 2.5));
    // This line from y 21 to 74 splits the wing cases.
    p.drawLine(QPointF(56.5, 21), QPointF(56.5, 74));
    // The six spots are mirrored about x 56.5 in pairs: 44 and 69, 40 and 73, 48 and 65.
    for (QPointF spot : {QPointF(44, 36), QPointF(69, 36), QPointF(40, 54), QPointF(73, 54),
                         QPointF(48, 66), QPointF(65, 66)})
        ellipse(p, spot, 5, 5, Ink, 0);
    ellipse(p, QPointF(52, 16), 2.5, 2.5, Qt::white, 0);
    ellipse(p, QPointF(61, 16), 2.5, 2.5, Qt::white, 0);
}

void bee(P& p) {
    // The bee is seen from the side, so it is not laid out about x 56.5: the body is centred at x
    // 52 and the head at x 86. The translucent wings (alpha 220) are drawn first, so the body
    // hides their roots.
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(52 + side * 10, 22);
        p.rotate(side * 25);
        ellipse(p, QPointF(0, 0), 9, 14, QColor(200, 235, 255, 220), 1.5);
        p.restore();
    }
    QPainterPath body;
    body.addEllipse(QPointF(52, 46), 30, 20);
    inked(p, rgb(0xffcc1f));
    p.drawPath(body);
    p.save();
    // The stripes are 60-tall rectangles clipped to the body, so only the part inside it shows.
    // The restore drops the clip along with the pen and brush.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (double x : {38.0, 54.0})
        p.drawRect(QRectF(x, 20, 8, 60));
    p.restore();
    // The outline is drawn again, because the stripe fills cover it where they cross the body
    // edge.
    p.setPen(QPen(Ink, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    QPainterPath sting;
    // The sting is an open path out to a point at (12, 46) and back.
    sting.moveTo(22, 42);
    sting.lineTo(12, 46);
    sting.lineTo(22, 50);
    inked(p, Ink, 1);
    p.drawPath(sting);
    ellipse(p, QPointF(86, 44), 13, 13, rgb(0xffcc1f));
    p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(88, 32), QPointF(92, 20));
    p.drawLine(QPointF(94, 34), QPointF(103, 25));
    ellipse(p, QPointF(92, 20), 2.5, 2.5, Ink, 0);
    ellipse(p, QPointF(103, 25), 2.5, 2.5, Ink, 0);
    ellipse(p, QPointF(91, 42), 2.6, 3, Ink, 0);
    // A thinner 1.4 pen suits the small head.
    smile(p, QPointF(89, 48), 4, 1.4);
}

void octopus(P& p) {
    // This one call sets up the painter for all six arms.
    inked(p, rgb(0xb04fd1), 2);
    for (int i = 0; i < 6; ++i) {
        // The arms start at x = 31, 41, … 81. The tip goes to x - 8 for even i and x + 4 for odd
        // i, so the arms alternate. For i = 0, the arm runs from (27, 44) down to (23, 76) and
        // back to (37, 44).
        const double x = 31 + i * 10;
        QPainterPath arm;
        arm.moveTo(x - 4, 44);
        arm.cubicTo(x - 8, 60, x + 6, 64, x - 2 + (i % 2 ? 6 : -6), 76);
        arm.cubicTo(x + 8, 66, x + 4, 58, x + 6, 44);
        p.drawPath(arm);
    }
    // The head is drawn after the arms and reaches y 57, so it covers their roots at y 44.
    ellipse(p, QPointF(56.5, 32), 28, 25, rgb(0xb04fd1));
    eyes(p, 34, 10, 4.5);
    smile(p, QPointF(56.5, 43), 5);
    cheeks(p, 42, 18);
}

void whale(P& p) {
    p.setPen(QPen(rgb(0x4fc3f7), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 24), QPointF(50, 12));
    p.drawLine(QPointF(50, 14), QPointF(42, 6));
    p.drawLine(QPointF(50, 14), QPointF(58, 6));
    QPainterPath body;
    // The back runs from (14, 48) to (84, 46). The tail flukes reach out to (104, 28) and (106,
    // 58), and the belly curve returns to the start.
    body.moveTo(14, 48);
    body.cubicTo(14, 20, 78, 18, 84, 46);
    body.quadTo(92, 40, 104, 28);
    body.quadTo(100, 44, 106, 58);
    body.quadTo(94, 52, 84, 54);
    body.cubicTo(74, 70, 18, 72, 14, 48);
    inked(p, rgb(0x2b6fd6));
    p.drawPath(body);
    QPainterPath belly;
    belly.moveTo(16, 52);
    belly.cubicTo(28, 66, 66, 68, 80, 56);
    belly.cubicTo(60, 62, 30, 60, 16, 52);
    inked(p, rgb(0xb9dcff), 0);
    p.drawPath(belly);
    // The eye and mouth sit near the left end, the front of the whale.
    ellipse(p, QPointF(32, 42), 3.2, 3.6, Ink, 0);
    ellipse(p, QPointF(33, 41), 1, 1, Qt::white, 0);
    smile(p, QPointF(30, 49), 6);
}

} // namespace

// Returns 24 entries, each pairing a face's name with the function that draws it.
std::vector<Picture> animalPictures() {
    return {{"cat", cat},         {"dog", dog},     {"bear", bear},         {"pig", pig},
            {"frog", frog},       {"owl", owl},     {"mouse", mouse},       {"rabbit", rabbit},
            {"panda", panda},     {"lion", lion},   {"fox", fox},           {"chick", chick},
            {"penguin", penguin}, {"koala", koala}, {"monkey", monkey},     {"cow", cow},
            {"tiger", tiger},     {"sheep", sheep}, {"elephant", elephant}, {"raccoon", raccoon},
            {"ladybug", ladybug}, {"bee", bee},     {"octopus", octopus},   {"whale", whale}};
}

} // namespace pairlo::content
