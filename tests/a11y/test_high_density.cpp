// Card faces and the board's background on screens of any density: pixel for pixel at scale 1,
// smooth rather than blocky when the screen scales them up.
#include "backgrounds.h"
#include "board/board_widgets.h"
#include "pictures.h"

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

// A busy picture: every pixel differs from its neighbours, so any blending shows.
QImage noise(QSize size, bool transparent) {
    QImage image(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgba((x * 37 + y * 91) % 256, (x * 11 + y * 53) % 256,
                                 (x * 71 + y * 29) % 256, transparent ? (x * 19 + y) % 256 : 255));
    return image;
}

// A window background as it was drawn before backgrounds were read in part: the whole picture
// from the top left corner.
class WholePicture : public QWidget {
public:
    explicit WholePicture(const QString& path) : picture(readPixmap(path)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, picture);
    }

private:
    QPixmap picture;
};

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
            surface.setBackground(picture.toImage());
            image = drawn(surface);
        }
        const qreal ratio = qApp->devicePixelRatio();
        QCOMPARE(image.size(), (QSizeF(size) * ratio).toSize());
        if (ratio == 1.0)
            QCOMPARE(image, picture.toImage().convertToFormat(QImage::Format_RGB32));
        else
            QVERIFY2(blendedShare(image) > 0.3, "the picture was scaled up blockily");
    }

    // A background is read only as far as its window shows it, and kept in fewer bytes where it
    // has no transparency; what the screen shows must not change, at the edges neither.
    void backgroundsLookAsTheWholePicture_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("a JPEG larger than the window") << "window"
                                                       << "back.jpg" << QSize(57, 41);
        QTest::newRow("a PNG larger than the window") << "window"
                                                      << "back.png" << QSize(57, 41);
        QTest::newRow("a PNG with transparency") << "window"
                                                 << "alpha.png" << QSize(57, 41);
        QTest::newRow("a picture smaller than the window") << "window"
                                                           << "small.png" << QSize(20, 15);
        QTest::newRow("the board's JPEG") << "board"
                                          << "board.jpg" << QSize(57, 41);
    }
    void backgroundsLookAsTheWholePicture() {
        QFETCH(QString, widget);
        QFETCH(QString, file);
        QFETCH(QSize, pictureSize);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        QVERIFY(noise(pictureSize, file.startsWith(u"alpha")).save(path));
        const QSize shown(31, 23);

        WholePicture whole(path);
        whole.resize(shown);
        QImage image;
        if (widget == u"board") {
            BoardSurface surface;
            surface.resize(shown);
            surface.setBackground(readBackground(path, shown));
            image = drawn(surface);
        } else {
            PictureBackground background(nullptr, path, Qt::black);
            background.resize(shown);
            image = drawn(background);
        }
        QCOMPARE(image, drawn(whole));
    }
};

QTEST_MAIN(TestHighDensity)
#include "test_high_density.moc"
