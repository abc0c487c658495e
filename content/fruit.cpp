// Fruit and vegetables: bright, round and easy to tell apart.
#include "drawing.h"

#include <cmath>

namespace pairlo::content {
namespace {

using P = QPainter;

// A translucent white ellipse with no outline.
void shine(P& p, QPointF at, double rx, double ry) {
    ellipse(p, at, rx, ry, QColor(255, 255, 255, 140), 0);
}

// Builds a lens from the base along the x axis, with its width set by control points at 0.35 of
// the length, then rotates it by angle in degrees. Because y points down, -90 points up. The save
// and restore keep the rotation local.
void leaf(P& p, QPointF base, double length, double angle, unsigned colour = 0x4caf50) {
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(0, 0);
    path.quadTo(length * 0.5, -length * 0.35, length, 0);
    path.quadTo(length * 0.5, length * 0.35, 0, 0);
    inked(p, rgb(colour), 1.6);
    p.drawPath(path);
    p.restore();
}

// Sets only the pen. drawLine does not use the brush, which stays as it was.
void stem(P& p, QPointF from, QPointF to) {
    p.setPen(QPen(rgb(0x6d4c41), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

void apple(P& p) {
    // The stem and leaf come first so the body covers the stem's foot at the top dip (56.5, 22).
    stem(p, QPointF(56.5, 22), QPointF(59, 8));
    leaf(p, QPointF(60, 13), 18, -30);
    QPainterPath body;
    body.moveTo(56.5, 22);
    body.cubicTo(70, 10, 92, 18, 88, 44);
    body.cubicTo(85, 66, 68, 78, 56.5, 70);
    body.cubicTo(45, 78, 28, 66, 25, 44);
    body.cubicTo(21, 18, 43, 10, 56.5, 22);
    inked(p, rgb(0xe53935));
    p.drawPath(body);
    shine(p, QPointF(40, 34), 5, 8);
}

void pear(P& p) {
    stem(p, QPointF(56.5, 16), QPointF(54, 4));
    leaf(p, QPointF(55, 9), 16, 200);
    QPainterPath body;
    body.moveTo(56.5, 12);
    body.cubicTo(68, 12, 66, 30, 76, 44);
    body.cubicTo(88, 60, 76, 78, 56.5, 78);
    body.cubicTo(37, 78, 25, 60, 37, 44);
    body.cubicTo(47, 30, 45, 12, 56.5, 12);
    inked(p, rgb(0xc0ca33));
    p.drawPath(body);
    shine(p, QPointF(45, 52), 4, 8);
}

void cherries(P& p) {
    p.setPen(QPen(rgb(0x558b2f), 3, Qt::SolidLine, Qt::RoundCap));
    // NoBrush stops the open stem path from being filled. Both stems meet at (64, 8) under the
    // leaf.
    p.setBrush(Qt::NoBrush);
    QPainterPath stems;
    stems.moveTo(40, 54);
    stems.quadTo(46, 26, 64, 8);
    stems.moveTo(76, 56);
    stems.quadTo(70, 26, 64, 8);
    p.drawPath(stems);
    leaf(p, QPointF(64, 9), 20, 10);
    for (QPointF c : {QPointF(38, 60), QPointF(76, 62)}) {
        ellipse(p, c, 15, 14, rgb(0xc2185b));
        shine(p, c + QPointF(-5, -5), 3.5, 4);
    }
}

void banana(P& p) {
    QPainterPath body;
    // The outer curve, the short tip and the inner curve close into a crescent.
    body.moveTo(16, 26);
    body.cubicTo(22, 66, 78, 76, 100, 34);
    body.cubicTo(96, 30, 94, 30, 92, 32);
    body.cubicTo(74, 58, 36, 56, 24, 22);
    body.closeSubpath();
    inked(p, rgb(0xffe135));
    p.drawPath(body);
    ellipse(p, QPointF(19, 23), 4, 4, rgb(0x5d4037), 1.5);
    p.setPen(QPen(rgb(0xc9a800), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(22, 0, 72, 58), 200 * 16, 140 * 16);
}

void grapes(P& p) {
    stem(p, QPointF(56.5, 14), QPointF(60, 4));
    leaf(p, QPointF(60, 8), 20, -15);
    // Rows are centred with an offset of (k - (n - 1) / 2) * 13. A row of 4 gets -19.5, -6.5, 6.5
    // and 19.5, and a row of 3 gets -13, 0 and 13. Rows step 12 down from y 20.
    const int rows[] = {4, 3, 3, 2, 1};
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < rows[r]; ++k) {
            const QPointF c(56.5 + (k - (rows[r] - 1) / 2.0) * 13, 20 + r * 12);
            ellipse(p, c, 7.5, 7.5, rgb(0x7b1fa2), 1.6);
            shine(p, c + QPointF(-2.5, -2.5), 1.8, 2);
        }
}

void orange(P& p) {
    const QPointF c(56.5, 40.5);
    ellipse(p, c, 34, 34, rgb(0xfb8c00));
    ellipse(p, c, 29, 29, rgb(0xfff3e0), 0);
    // Ten wedges, each 28 of every 36 degrees, starting at 4, leave 8-degree gaps of pith. arcTo
    // from the centre draws a line out to the arc start, so closing the path gives a pie slice.
    for (int i = 0; i < 10; ++i) {
        const double a0 = i * 36.0 + 4;
        QPainterPath segment;
        segment.moveTo(c);
        segment.arcTo(QRectF(c.x() - 26, c.y() - 26, 52, 52), a0, 28);
        segment.closeSubpath();
        inked(p, rgb(0xffa726), 0);
        p.drawPath(segment);
    }
    ellipse(p, c, 3, 3, rgb(0xfff3e0), 0);
}

void lemon(P& p) {
    QPainterPath body;
    body.moveTo(16, 40.5);
    body.cubicTo(26, 10, 86, 10, 97, 40.5);
    body.cubicTo(86, 71, 26, 71, 16, 40.5);
    inked(p, rgb(0xfff176));
    p.drawPath(body);
    ellipse(p, QPointF(14, 40.5), 4, 3, rgb(0xfff176), 1.5);
    ellipse(p, QPointF(99, 40.5), 4, 3, rgb(0xfff176), 1.5);
    shine(p, QPointF(44, 30), 12, 4);
}

void strawberry(P& p) {
    QPainterPath body;
    body.moveTo(56.5, 76);
    body.cubicTo(30, 60, 24, 24, 40, 20);
    body.cubicTo(48, 18, 52, 22, 56.5, 22);
    body.cubicTo(61, 22, 65, 18, 73, 20);
    body.cubicTo(89, 24, 83, 60, 56.5, 76);
    inked(p, rgb(0xe53935));
    p.drawPath(body);
    // Seeds are spread by modular steps, x = 42 + i*37 % 30 and y = 30 + i*17 % 36. They are kept
    // only inside a wedge that narrows downward. For example, i = 1 gives (49, 47), and |49 -
    // 56.5| = 7.5 < 15.5, so it is drawn.
    for (int i = 0; i < 14; ++i) {
        const double x = 42 + (i * 37 % 30);
        const double y = 30 + (i * 17 % 36);
        if (std::abs(x - 56.5) < 24 - (y - 30) * 0.5)
            ellipse(p, QPointF(x, y), 1.3, 2, rgb(0xffee58), 0);
    }
    inked(p, rgb(0x43a047), 1.6);
    // The six-point calyx is drawn last so it covers the top of the body.
    p.drawPath(starPath(QPointF(56.5, 20), 15, 5, 6, -90));
}

void watermelon(P& p) {
    QPainterPath rind;
    rind.moveTo(10, 20);
    // Start 180 and span 180 trace the lower half of an ellipse centred at y 21, down to y 76. The
    // flesh below uses a smaller ellipse ending at y 68, which leaves a rind band of about 8.
    rind.arcTo(QRectF(10, -34, 93, 110), 180, 180);
    rind.closeSubpath();
    inked(p, rgb(0x2e7d32));
    p.drawPath(rind);
    QPainterPath flesh;
    flesh.moveTo(16, 20);
    flesh.arcTo(QRectF(16, -28, 81, 96), 180, 180);
    flesh.closeSubpath();
    inked(p, rgb(0xff5252), 0);
    p.drawPath(flesh);
    for (QPointF seed : {QPointF(40, 34), QPointF(56.5, 44), QPointF(73, 34), QPointF(48, 52),
                         QPointF(65, 52), QPointF(56.5, 30)})
        ellipse(p, seed, 1.8, 3, Ink, 0);
}

void pineapple(P& p) {
    // Five leaves fan between -134 and -46 degrees. They are drawn first so the body covers their
    // bases.
    for (int i = -2; i <= 2; ++i)
        leaf(p, QPointF(56.5, 28), 24, -90 + i * 22, 0x2e7d32);
    ellipse(p, QPointF(56.5, 52), 20, 25, rgb(0xffb300));
    p.save();
    QPainterPath clip;
    // The clip is 1 unit smaller than the body in each radius, so the cross-hatch stays inside the
    // outline. restore() then removes the clip.
    clip.addEllipse(QPointF(56.5, 52), 19, 24);
    p.setClipPath(clip);
    p.setPen(QPen(rgb(0xb26a00), 1.6));
    for (int k = -40; k < 60; k += 9) {
        p.drawLine(QPointF(30 + k, 20), QPointF(80 + k, 80));
        p.drawLine(QPointF(80 - k, 20), QPointF(30 - k, 80));
    }
    p.restore();
}

void peach(P& p) {
    leaf(p, QPointF(58, 16), 20, -20);
    ellipse(p, QPointF(56.5, 46), 31, 29, rgb(0xffab91));
    ellipse(p, QPointF(66, 52), 18, 18, QColor(255, 112, 67, 140), 0);
    p.setPen(QPen(rgb(0xe64a19), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(40, 18, 30, 56), 90 * 16, 100 * 16);
    shine(p, QPointF(42, 34), 4, 6);
}

void kiwi(P& p) {
    ellipse(p, QPointF(56.5, 40.5), 40, 33, rgb(0x8d6e63));
    ellipse(p, QPointF(56.5, 40.5), 35, 28, rgb(0x8bc34a), 0);
    ellipse(p, QPointF(56.5, 40.5), 13, 9, rgb(0xf1f8e9), 0);
    for (int i = 0; i < 14; ++i) {
        // Fourteen seeds at equal angles on an ellipse of 19 by 14 around the white core.
        const double a = i * 2 * M_PI / 14;
        ellipse(p, QPointF(56.5 + 19 * std::cos(a), 40.5 + 14 * std::sin(a)), 1.4, 2.2, Ink, 0);
    }
}

void coconut(P& p) {
    ellipse(p, QPointF(56.5, 44), 34, 30, rgb(0x6d4c41));
    ellipse(p, QPointF(56.5, 44), 28, 24, Qt::white, 0);
    ellipse(p, QPointF(56.5, 44), 18, 14, rgb(0xe3f2fd), 0);
    p.setPen(QPen(rgb(0x4e342e), 1.5));
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(24 + i * 9, 20 + (i % 2) * 4), QPointF(26 + i * 9, 24 + (i % 2) * 4));
}

void avocado(P& p) {
    QPainterPath body;
    body.moveTo(56.5, 6);
    body.cubicTo(72, 6, 70, 30, 82, 46);
    body.cubicTo(92, 64, 76, 78, 56.5, 78);
    body.cubicTo(37, 78, 21, 64, 31, 46);
    body.cubicTo(43, 30, 41, 6, 56.5, 6);
    inked(p, rgb(0x33691e));
    p.drawPath(body);
    // Translating, scaling and translating back scales the body about (56.5, 44) rather than the
    // origin. The result is drawn without an outline as the flesh.
    QTransform shrink;
    shrink.translate(56.5, 44);
    shrink.scale(0.82, 0.86);
    shrink.translate(-56.5, -44);
    inked(p, rgb(0xdce775), 0);
    p.drawPath(shrink.map(body));
    ellipse(p, QPointF(56.5, 54), 13, 13, rgb(0x8d5524), 1.6);
    shine(p, QPointF(52, 50), 3, 3);
}

void carrot(P& p) {
    // Three leaves at -90, -60 and -30 degrees from the wide end are drawn before the body so it
    // covers their bases.
    for (int i = -1; i <= 1; ++i)
        leaf(p, QPointF(86, 20), 22, -60 + i * 30, 0x43a047);
    QPainterPath body;
    body.moveTo(14, 68);
    body.lineTo(80, 14);
    body.quadTo(96, 18, 92, 32);
    body.closeSubpath();
    inked(p, rgb(0xff7f00));
    p.drawPath(body);
    p.setPen(QPen(rgb(0xc55a00), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 42), QPointF(58, 46));
    p.drawLine(QPointF(66, 30), QPointF(74, 34));
    p.drawLine(QPointF(36, 55), QPointF(42, 58));
}

void corn(P& p) {
    // The outer husk leaves go behind the cob and the inner two are drawn after it. The kernels
    // are 9 rows by 3 columns, from y 12 to 64.
    leaf(p, QPointF(30, 76), 60, -62, 0x7cb342);
    leaf(p, QPointF(84, 76), 60, -118, 0x7cb342);
    ellipse(p, QPointF(56.5, 38), 15, 34, rgb(0xffd54f));
    for (int r = 0; r < 9; ++r)
        for (int k = -1; k <= 1; ++k)
            ellipse(p, QPointF(56.5 + k * 8, 12 + r * 6.5), 3.2, 2.6, rgb(0xffb300), 0.8);
    leaf(p, QPointF(42, 76), 50, -78, 0x9ccc65);
    leaf(p, QPointF(72, 76), 50, -102, 0x9ccc65);
}

void mushroom(P& p) {
    // The stalk is drawn before the cap so the cap covers its top.
    inked(p, rgb(0xfff3e0));
    p.drawRoundedRect(QRectF(44, 38, 25, 38), 9, 9);
    QPainterPath cap;
    cap.moveTo(16, 44);
    cap.cubicTo(16, 4, 97, 4, 97, 44);
    cap.closeSubpath();
    inked(p, rgb(0xd32f2f));
    p.drawPath(cap);
    for (QPointF spot : {QPointF(38, 28), QPointF(58, 18), QPointF(76, 30), QPointF(56.5, 36)})
        ellipse(p, spot, 5, 4.5, Qt::white, 0);
}

void eggplant(P& p) {
    QPainterPath body;
    body.moveTo(80, 16);
    body.cubicTo(98, 30, 92, 76, 54, 74);
    body.cubicTo(20, 72, 16, 48, 38, 40);
    body.cubicTo(54, 34, 60, 16, 80, 16);
    inked(p, rgb(0x5e35b1));
    p.drawPath(body);
    inked(p, rgb(0x66bb6a), 1.6);
    p.drawPath(starPath(QPointF(82, 18), 13, 5, 5, -60));
    stem(p, QPointF(84, 14), QPointF(92, 4));
    shine(p, QPointF(48, 56), 8, 3);
}

void pumpkin(P& p) {
    stem(p, QPointF(56.5, 22), QPointF(60, 8));
    // Outer lobes come first and the centre lobe last, each overlapping the ones before.
    // Half-widths are 18 - 0.2|x|: 13.6 at ±22, 16 at ±10 and 18 at the centre.
    for (double x : {-22.0, 22.0, -10.0, 10.0, 0.0})
        ellipse(p, QPointF(56.5 + x, 46), 18 - std::abs(x) * 0.2, 28, rgb(0xf57c00));
    leaf(p, QPointF(60, 14), 18, -10, 0x558b2f);
}

void broccoli(P& p) {
    inked(p, rgb(0x9ccc65));
    p.drawRoundedRect(QRectF(48, 42, 17, 34), 6, 6);
    // Eight overlapping florets drawn after the stalk cover its top.
    for (QPointF c : {QPointF(36, 38), QPointF(56.5, 26), QPointF(77, 38), QPointF(46, 44),
                      QPointF(67, 44), QPointF(56.5, 40), QPointF(42, 24), QPointF(71, 24)})
        ellipse(p, c, 13, 12, rgb(0x2e7d32));
}

void chili(P& p) {
    QPainterPath body;
    body.moveTo(24, 22);
    body.cubicTo(50, 14, 76, 34, 98, 72);
    body.cubicTo(70, 54, 44, 42, 26, 38);
    body.cubicTo(18, 34, 18, 24, 24, 22);
    inked(p, rgb(0xd50000));
    p.drawPath(body);
    inked(p, rgb(0x43a047), 1.6);
    // The cap is drawn over the body's left end before the stem.
    p.drawEllipse(QPointF(22, 30), 6, 9);
    stem(p, QPointF(18, 28), QPointF(8, 18));
    shine(p, QPointF(50, 26), 10, 2.5);
}

void peapod(P& p) {
    QPainterPath pod;
    pod.moveTo(10, 48);
    pod.cubicTo(30, 18, 84, 18, 104, 34);
    pod.cubicTo(84, 62, 30, 70, 10, 48);
    inked(p, rgb(0x7cb342));
    p.drawPath(pod);
    for (int i = 0; i < 5; ++i)
        ellipse(p, QPointF(28 + i * 15, 41 - i * 1.5), 7, 7, rgb(0xaed581), 1.5);
    leaf(p, QPointF(12, 48), 14, 150, 0x558b2f);
}

void radish(P& p) {
    for (int i = -1; i <= 1; ++i)
        leaf(p, QPointF(56.5, 30), 26, -90 + i * 28, 0x43a047);
    QPainterPath body;
    body.moveTo(56.5, 78);
    body.cubicTo(50, 70, 32, 66, 34, 48);
    body.cubicTo(36, 30, 77, 30, 79, 48);
    body.cubicTo(81, 66, 63, 70, 56.5, 78);
    inked(p, rgb(0xec407a));
    p.drawPath(body);
    shine(p, QPointF(46, 46), 4, 6);
}

void potato(P& p) {
    QPainterPath body;
    body.moveTo(18, 44);
    body.cubicTo(16, 18, 60, 14, 86, 22);
    body.cubicTo(104, 28, 100, 58, 80, 64);
    body.cubicTo(56, 72, 20, 68, 18, 44);
    inked(p, rgb(0xc8a165));
    p.drawPath(body);
    for (QPointF eye : {QPointF(36, 36), QPointF(60, 30), QPointF(80, 44), QPointF(50, 54)})
        ellipse(p, eye, 2.6, 1.8, rgb(0x7b5a2a), 0);
}

} // namespace

std::vector<Picture> fruitPictures() {
    // The picture name is the first field and can differ from the function, e.g. "berry" draws
    // strawberry. There are 24 entries in picture order.
    return {{"apple", apple},         {"pear", pear},         {"cherry", cherries},
            {"banana", banana},       {"grapes", grapes},     {"orange", orange},
            {"lemon", lemon},         {"berry", strawberry},  {"melon", watermelon},
            {"pineapple", pineapple}, {"peach", peach},       {"kiwi", kiwi},
            {"coconut", coconut},     {"avocado", avocado},   {"carrot", carrot},
            {"corn", corn},           {"mushroom", mushroom}, {"eggplant", eggplant},
            {"pumpkin", pumpkin},     {"broccoli", broccoli}, {"chili", chili},
            {"peapod", peapod},       {"radish", radish},     {"potato", potato}};
}

} // namespace pairlo::content
