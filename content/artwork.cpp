// Calm backgrounds, icons and small pictures drawn for the windows of both programs.
#include "artwork.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>

namespace pairlo::content {
namespace {

// The sample size is shared by defaultSample and cardSetSample.
constexpr int SampleWidth = 242;
constexpr int SampleHeight = 178;

QImage canvas(int width, int height) {
    // RGB32 has no alpha, so the white fill is what any unpainted pixel keeps.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Fine grain of a cloth, from a fixed seed so every build gives the same picture.
void grain(QImage& image, int strength, uint32_t seed) {
    // The state takes one linear congruential step per pixel, row by row, and unsigned arithmetic
    // wraps modulo 2^32. The same seed and image size therefore always give the same noise.
    uint32_t state = seed;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // The top 8 bits modulo (2 * strength + 1), minus strength, give a delta from
            // -strength to strength. For strength 3 this is 0..6 shifted to -3..3, and strength 0
            // always gives 0.
            const int delta = int((state >> 24) % unsigned(2 * strength + 1)) - strength;
            const QRgb c = line[x];
            // The same delta goes on all three channels, which shifts brightness without changing
            // hue. The clamp keeps each channel in 0..255.
            line[x] =
                qRgb(std::clamp(qRed(c) + delta, 0, 255), std::clamp(qGreen(c) + delta, 0, 255),
                     std::clamp(qBlue(c) + delta, 0, 255));
        }
    }
}

// The outline of a card lying at an angle, for faint decorations.
void ghostCard(QPainter& painter, QPointF centre, double width, double angle, const QColor& line,
               const QColor& fill) {
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    painter.setPen(QPen(line, 2));
    painter.setBrush(fill);
    // The rectangle is centred on the moved origin, with a height of 0.72 times the width. A width
    // of 120 gives 120 by 86.4.
    painter.drawRoundedRect(QRectF(-width / 2, -width * 0.36, width, width * 0.72), 8, 8);
    // This restore keeps one card's translation and rotation from reaching the next.
    painter.restore();
}

QImage setupBackground() {
    QImage image = canvas(496, 417);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 417);
    sky.setColorAt(0, rgb(0xf4f8fc));
    sky.setColorAt(1, rgb(0xcfe0ee));
    painter.fillRect(image.rect(), sky);
    const QColor line(70, 110, 150, 40);
    const QColor fill(255, 255, 255, 60);
    // Two cards overlap near the bottom right, running off the canvas, and one lies at the top
    // left.
    ghostCard(painter, QPointF(420, 350), 120, -14, line, fill);
    ghostCard(painter, QPointF(452, 372), 120, 8, line, fill);
    ghostCard(painter, QPointF(60, 24), 110, 12, line, fill);
    // Painting is ended before grain writes pixels directly through scanLine.
    painter.end();
    grain(image, 3, 101);
    return image;
}

// A board's felt, the size of the screen the board was made for; the board's window shows its
// top left `board` pixels, so the seam runs round that part and the light falls on its middle.
QImage feltBoard(int width, int height, QSize board, uint32_t seed) {
    QImage image = canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // For the 635 by 448 board, the light centres at (317.5, 201.6) with a radius of 476.25.
    QRadialGradient felt(QPointF(board.width() / 2.0, board.height() * 0.45), board.width() * 0.75);
    felt.setColorAt(0, rgb(0xd8ecd9));
    felt.setColorAt(1, rgb(0xa8cdb1));
    painter.fillRect(image.rect(), felt);
    // A stitched seam a little inside the edge, as on a card table.
    painter.setPen(QPen(QColor(60, 110, 75, 70), 1.5, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // The seam rectangle is 6 in from the board edges; for 635 by 448 it runs from (6, 6) at 623
    // by 436.
    painter.drawRoundedRect(QRectF(6, 6, board.width() - 12, board.height() - 12), 10, 10);
    painter.end();
    grain(image, 4, seed);
    return image;
}

QImage lightPanel(int width, int height, uint32_t seed) {
    QImage image = canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient warm(0, 0, width, height);
    warm.setColorAt(0, rgb(0xfffaf0));
    warm.setColorAt(1, rgb(0xf7e3c4));
    painter.fillRect(image.rect(), warm);
    // A few soft confetti dots along the edges leave the middle free for text.
    const QColor colours[] = {rgb(0xf28b82), rgb(0xfbbc04), rgb(0x81c995), rgb(0x8ab4f8),
                              rgb(0xd7aefb)};
    uint32_t state = seed;
    // Forty-six dots are placed, with i % 4 choosing the top, bottom, left or right edge in turn.
    // That puts 12 on the top and bottom and 11 on each side.
    for (int i = 0; i < 46; ++i) {
        state = state * 1664525u + 1013904223u;
        // Shifting out 8 bits leaves 24, so dividing by 2^24 gives along in [0, 1).
        const double along = double(state >> 8) / double(1u << 24);
        state = state * 1664525u + 1013904223u;
        // The depth lies from 6 up to 28 in from the chosen edge.
        const double depth = double(state >> 8) / double(1u << 24) * 22 + 6;
        QPointF point;
        switch (i % 4) {
        case 0:
            point = QPointF(along * width, depth);
            break;
        case 1:
            point = QPointF(along * width, height - depth);
            break;
        case 2:
            point = QPointF(depth, along * height);
            break;
        default:
            point = QPointF(width - depth, along * height);
            break;
        }
        // Colours cycle through five, and i % 3 sets the radius to 2.5, 3.5 or 4.5.
        QColor colour = colours[i % 5];
        colour.setAlpha(110);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(point, 2.5 + (i % 3), 2.5 + (i % 3));
    }
    painter.setPen(QPen(QColor(190, 140, 80, 90), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The border sits 4 in from each edge.
    painter.drawRoundedRect(QRectF(4, 4, width - 8, height - 8), 8, 8);
    return image;
}

QImage installerBackground() {
    QImage image = canvas(640, 480);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, rgb(0xeef4fb));
    sky.setColorAt(1, rgb(0xd3e2f1));
    painter.fillRect(image.rect(), sky);
    const QColor line(60, 100, 150, 38);
    const QColor fill(255, 255, 255, 55);
    // Two cards go at the top right and one at the bottom left, with their own grain seed.
    ghostCard(painter, QPointF(560, 70), 130, 16, line, fill);
    ghostCard(painter, QPointF(590, 110), 130, -6, line, fill);
    ghostCard(painter, QPointF(40, 450), 120, -12, line, fill);
    painter.end();
    grain(image, 3, 303);
    return image;
}

// The face-down card shown whenever a face-down card stands for a whole card set.
void drawCover(QPainter& painter, const QRectF& box) {
    // covers() must not be empty, since its front() is drawn. The cover is painted at full card
    // size and then scaled into box by drawImage.
    QImage cover(CardWidth, CardHeight, QImage::Format_RGB32);
    QPainter coverPainter(&cover);
    coverPainter.setRenderHint(QPainter::Antialiasing);
    covers().front().draw(coverPainter);
    coverPainter.end();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    // The shadow is offset 2.5 right and 3 down at alpha 45, drawn before the cover so only its
    // edge shows.
    painter.drawRoundedRect(box.translated(2.5, 3), 5, 5);
    painter.drawImage(box, cover);
    painter.setPen(QPen(rgb(0x0d2356), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

QImage defaultSample() {
    QImage image = canvas(SampleWidth, SampleHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Smooth transforms matter here because drawCover scales each cover image down.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(image.rect(), rgb(0xcfe6d4));
    const double width = 100;
    const double height = 72;
    // The gaps are (242 - 200) / 3 = 14 and (178 - 144) / 3 ≈ 11.33, so the outer margins match
    // the space between the cards.
    const double gapX = (SampleWidth - 2 * width) / 3;
    const double gapY = (SampleHeight - 2 * height) / 3;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            drawCover(painter, QRectF(gapX + column * (width + gapX), gapY + row * (height + gapY),
                                      width, height));
    return image;
}

void iconCards(QPainter& painter, bool installer) {
    // Designed on a 256 grid; the caller scales the painter for the smaller sizes.
    painter.save();
    // The back card is centred at (104, 136) and tilted -14°. The front card at (160, 124) and 12°
    // is drawn second, so it overlaps it.
    painter.translate(104, 136);
    painter.rotate(-14);
    QRectF back(-62, -86, 124, 172);
    painter.setPen(QPen(rgb(0x0d2356), 6));
    QLinearGradient blue(back.topLeft(), back.bottomRight());
    blue.setColorAt(0, rgb(0x3d74d9));
    blue.setColorAt(1, rgb(0x17388f));
    painter.setBrush(blue);
    painter.drawRoundedRect(back, 16, 16);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 5));
    painter.setBrush(Qt::NoBrush);
    // The white inner frame is inset 14 from the card edge.
    painter.drawRoundedRect(back.adjusted(14, 14, -14, -14), 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgb(0xf5c542));
    painter.drawPath(polygonPath(QPointF(0, 0), 30, 4));
    painter.restore();

    painter.save();
    painter.translate(160, 124);
    painter.rotate(12);
    QRectF front(-62, -86, 124, 172);
    painter.setPen(QPen(rgb(0x3a2e2a), 6));
    painter.setBrush(rgb(0xfffdf7));
    painter.drawRoundedRect(front, 16, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgb(0xe53945));
    painter.drawPath(heartPath(QPointF(0, -4), 42));
    painter.restore();

    if (installer) {
        // A green arrow pointing down into the cards: pictures going in.
        QPainterPath arrow;
        arrow.moveTo(188, 128);
        arrow.lineTo(252, 128);
        arrow.lineTo(220, 176);
        arrow.closeSubpath();
        // The shaft runs from y 60 to 132 and overlaps the triangle's top edge at 128 by 4, so the
        // two meet.
        arrow.addRect(QRectF(204, 60, 32, 72));
        painter.setPen(QPen(rgb(0x14532d), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(rgb(0x34c759));
        painter.drawPath(united(arrow));
        painter.setPen(QPen(rgb(0x14532d), 8));
        painter.setBrush(rgb(0xf0c04a));
        // The box is 100 by 56 under the arrow tip, with a lid line at y 206.
        painter.drawRoundedRect(QRectF(150, 186, 100, 56), 10, 10);
        painter.setPen(QPen(rgb(0x14532d), 6));
        painter.drawLine(QPointF(150, 206), QPointF(250, 206));
    }
}

QImage icon(int size, bool installer) {
    // The image is painted on a transparent premultiplied buffer and converted to straight ARGB32
    // on return. The scale maps the 256 grid onto size; for 16 it is 0.0625.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    iconCards(painter, installer);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage soundFace() {
    QImage image = canvas(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient glow(0, 0, 32, 0);
    glow.setColorAt(0, rgb(0x1f4fd8));
    glow.setColorAt(1, rgb(0xd8261f));
    painter.fillRect(image.rect(), glow);
    const QColor green = rgb(0x3dff5a);
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawEllipse(QPointF(16, 16), 3.5, 3.5);
    painter.setBrush(Qt::NoBrush);
    // There are two rings, of radius 7.5 and 12.5. Each is drawn as two 80° arcs, one centred on
    // the right (0°) and one on the left (180°).
    for (int ring = 0; ring < 2; ++ring) {
        const double radius = 7.5 + ring * 5;
        painter.setPen(QPen(green, 2, Qt::SolidLine, Qt::RoundCap));
        const QRectF box(16 - radius, 16 - radius, 2 * radius, 2 * radius);
        painter.drawArc(box, -40 * 16, 80 * 16);
        painter.drawArc(box, 140 * 16, 80 * 16);
    }
    return image;
}

} // namespace

QImage cardSetSample(const CardSet& set) {
    QImage image = canvas(SampleWidth, SampleHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The background is the set's dark colour passed through darker(115).
    painter.fillRect(image.rect(), set.dark.darker(115));
    const double width = 106;
    const double height = 76;
    // The gaps are (242 - 212) / 3 = 10 and (178 - 152) / 3 ≈ 8.67.
    const double gapX = (SampleWidth - 2 * width) / 3;
    const double gapY = (SampleHeight - 2 * height) / 3;
    // The step spreads the four picks across the pictures, which must not be empty because of the
    // modulo. Ten pictures give step 2 and indices 0, 2, 4, 6; three give step 1 and indices 0, 1,
    // 2, 0.
    const size_t step = std::max<size_t>(1, set.pictures.size() / 4);
    for (int k = 0; k < 4; ++k) {
        // Each face is drawn at the size it is shown, on whole pixels, rather than shrunk from
        // the large picture, so its outlines stay crisp.
        const QPoint corner(qRound(gapX + (k % 2) * (width + gapX)),
                            qRound(gapY + (k / 2) * (height + gapY)));
        // The corners round to whole pixels; for k = 2 this gives (10, 93).
        painter.drawImage(corner,
                          renderFace(set, set.pictures[(size_t(k) * step) % set.pictures.size()],
                                     QSize(int(width), int(height))));
    }
    painter.end();
    // Painting is ended before the conversion to RGB888, which has no alpha.
    return image.convertToFormat(QImage::Format_RGB888);
}

std::vector<Artwork> artworks() {
    std::vector<Artwork> list = {
        {"setup_background.jpg", setupBackground()},
        // The boards of 20, 30 and 42 cards, whose windows are 635 x 448, 770 x 548 and
        // 900 x 640 pixels.
        {"board_640.jpg", feltBoard(640, 480, QSize(635, 448), 201)},
        {"board_800.jpg", feltBoard(800, 600, QSize(770, 548), 202)},
        {"board_1024.jpg", feltBoard(1024, 768, QSize(900, 640), 203)},
        {"results_background.png", lightPanel(494, 264, 401)},
        {"installer_background.jpg", installerBackground()},
        {"default_sample.png", defaultSample()},
        {"sound_player_face.png", soundFace()},
        {"game_icon.png", icon(256, false)},
        {"installer_icon.png", icon(256, true)},
    };
    // This adds both icons at six smaller sizes, each named with its size, such as
    // game_icon_16.png, for 22 entries in all.
    for (int size : {16, 24, 32, 48, 64, 128}) {
        list.push_back({QStringLiteral("game_icon_%1.png").arg(size), icon(size, false)});
        list.push_back({QStringLiteral("installer_icon_%1.png").arg(size), icon(size, true)});
    }
    return list;
}

} // namespace pairlo::content
