// The client area of a window with its built-in picture behind the controls.
#pragma once

#include <QBrush>
#include <QByteArray>
#include <QImage>
#include <QWidget>

class QPainter;
class QRegion;

namespace pairlo {

// A window's background picture, drawn unscaled from the top left corner.
//
// A JPEG is never kept decoded: each repaint decodes only the rows it covers, a band at a time,
// straight from the compressed picture (a board's 900 x 640 would hold 2.3 MB for the whole game,
// while a repaint of a card or a caption costs a fraction of a millisecond). Other pictures are
// read once and kept until release().
class BackgroundPicture {
public:
    explicit BackgroundPicture(const QString& path = {});
    void setPath(const QString& path);
    const QString& path() const { return picturePath; }

    // Draws the picture where it lies inside `region` and inside `shown` (the widget's size);
    // false when there is no picture to draw.
    bool paint(QPainter& painter, const QRegion& region, const QSize& shown);
    // The picture's top left `part`, decoded whole (less where the picture is smaller), for a
    // window that draws it scaled at every repaint; null when there is no picture.
    QImage topLeft(const QSize& part);
    // Lets go of whatever is kept; the next paint reads the picture again.
    void release();

private:
    void readOnce(const QSize& shown);
    // `covered`, when given, is set to the size of the picture's rows decoded.
    bool paintJpeg(QPainter& painter, const QRect& area, QSize* covered = nullptr);

    QString picturePath;
    bool read = false;
    QByteArray jpeg; // the compressed picture, when it is a JPEG
    QImage kept;     // any other picture
};

// Draws the picture; where the picture is missing, the fill. The picture is read when the widget
// is first drawn, once its window is on the screen, so start-up does not wait for it, and let go
// of while the window is hidden.
class PictureBackground : public QWidget {
public:
    PictureBackground(QWidget* parent, const QString& picturePath, const QBrush& fill);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    BackgroundPicture picture;
    QBrush fill;
};

} // namespace pairlo
