// Card faces and the board's background on screens of any density: pixel for pixel at scale 1,
// smooth rather than blocky when the screen scales them up.
#include "board/board_widgets.h"

#include <QtTest>

using namespace pairlo;

namespace {

// One-pixel black and white stripes: scaling up by repeating pixels keeps only the two colours,
// smooth scaling blends them.
QPixmap stripes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return QPixmap::fromImage(image);
}

// Share of the pixels that are neither black nor white.
double blendedShare(const QImage& image) {
    qint64 blended = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            blended += grey > 20 && grey < 235 ? 1 : 0;
        }
    return double(blended) / (qint64(image.width()) * image.height());
}

// The widget drawn on its own, in device pixels.
QImage drawn(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestHighDensity : public QObject {
    Q_OBJECT
private slots:
    void picturesFollowTheScreenDensity_data() {
        QTest::addColumn<QString>("widget");
        QTest::newRow("a card face scaled to the card") << "card";
        QTest::newRow("the board background") << "board";
    }
    void picturesFollowTheScreenDensity() {
        QFETCH(QString, widget);
        const QSize size(113, 81);
        const QPixmap picture = stripes(size);
        QImage image;
        if (widget == u"card") {
            CardImage card;
            card.resize(size);
            card.setPicture(CardPicture{QStringLiteral("stripes.gif"), picture});
            image = drawn(card);
        } else {
            BoardSurface surface;
            surface.resize(size);
            surface.setBackground(picture);
            image = drawn(surface);
        }
        const qreal ratio = qApp->devicePixelRatio();
        QCOMPARE(image.size(), (QSizeF(size) * ratio).toSize());
        if (ratio == 1.0)
            QCOMPARE(image, picture.toImage().convertToFormat(QImage::Format_RGB32));
        else
            QVERIFY2(blendedShare(image) > 0.3, "the picture was scaled up blockily");
    }
};

QTEST_MAIN(TestHighDensity)
#include "test_high_density.moc"
