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
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("stripes.png"));
            QVERIFY(picture.save(path));
            BoardSurface surface;
            surface.resize(size);
            surface.setBackground(path);
            image = drawn(surface);
        }
        const qreal ratio = qApp->devicePixelRatio();
        QCOMPARE(image.size(), (QSizeF(size) * ratio).toSize());
        if (ratio == 1.0)
            QCOMPARE(image, picture.toImage().convertToFormat(QImage::Format_RGB32));
        else
            QVERIFY2(blendedShare(image) > 0.3, "the picture was scaled up blockily");
    }

    // A background is read only as far as its window shows it, and a JPEG is decoded a band of
    // rows at a time for each repaint; what the screen shows must not change, at the edges and
    // where the bands meet neither.
    void backgroundsLookAsTheWholePicture_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("shown");
        const QSize small(31, 23);
        QTest::newRow("a JPEG larger than the window") << "window"
                                                       << "back.jpg" << QSize(57, 41) << small;
        QTest::newRow("a PNG larger than the window") << "window"
                                                      << "back.png" << QSize(57, 41) << small;
        QTest::newRow("a PNG with transparency") << "window"
                                                 << "alpha.png" << QSize(57, 41) << small;
        QTest::newRow("a picture smaller than the window") << "window"
                                                           << "small.png" << QSize(20, 15) << small;
        QTest::newRow("a JPEG smaller than the window") << "window"
                                                        << "small.jpg" << QSize(20, 15) << small;
        QTest::newRow("the board's JPEG") << "board"
                                          << "board.jpg" << QSize(57, 41) << small;
        // Many bands of rows, and a picture that ends inside the window.
        QTest::newRow("a tall JPEG, many bands") << "board"
                                                 << "tall.jpg" << QSize(97, 301) << QSize(83, 250);
        QTest::newRow("a JPEG ending inside the window") << "board"
                                                         << "short.jpg" << QSize(97, 101)
                                                         << QSize(83, 150);
    }
    void backgroundsLookAsTheWholePicture() {
        QFETCH(QString, widget);
        QFETCH(QString, file);
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, shown);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        QVERIFY(noise(pictureSize, file.startsWith(u"alpha")).save(path));

        WholePicture whole(path);
        whole.resize(shown);
        std::unique_ptr<QWidget> background;
        if (widget == u"board") {
            auto* surface = new BoardSurface;
            surface->setBackground(path);
            background.reset(surface);
            // Where the picture ends the board is filled with its colour.
            whole.setAutoFillBackground(true);
            whole.setPalette(QPalette(QColor(18, 84, 52)));
        } else {
            background = std::make_unique<PictureBackground>(nullptr, path, Qt::black);
        }
        background->resize(shown);
        const QImage expected = drawn(whole);
        QCOMPARE(drawn(*background), expected);

        // Repaints of a part (a card turned or found, a caption changed) match the whole too.
        const qreal ratio = qApp->devicePixelRatio();
        const QList<QRect> parts{QRect(3, 5, 11, 7), QRect(0, 0, shown.width(), 2),
                                 QRect(10, shown.height() - 3, 9, 3),
                                 QRect(1, shown.height() / 2 - 1, shown.width() - 2, 2)};
        for (const QRect& part : parts) {
            QImage image(expected.size(), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::magenta);
            background->render(&image, part.topLeft(), QRegion(part), QWidget::DrawWindowBackground);
            image.setDevicePixelRatio(1.0);
            const QRect device((QPointF(part.topLeft()) * ratio).toPoint(),
                               (QSizeF(part.size()) * ratio).toSize());
            QVERIFY2(image.copy(device) == expected.copy(device),
                     qPrintable(QStringLiteral("part %1,%2 %3x%4")
                                    .arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height())));
        }
    }
};

QTEST_MAIN(TestHighDensity)
#include "test_high_density.moc"
