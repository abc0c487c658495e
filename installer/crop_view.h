// The photo with the card's crop on it: the crop moves with the mouse and the arrow keys and
// zooms with the wheel and the + and - keys.
#pragma once

#include "photo_reader.h"

#include <QImage>
#include <QWidget>

namespace pairlo {

class CropView : public QWidget {
    Q_OBJECT
public:
    explicit CropView(QWidget* parent = nullptr);
    // The photo (upright, any size) and its crop; a null photo shows an empty view.
    void setPhoto(const QImage& photo, const CardCrop& crop);
    CardCrop crop() const { return current; }
    // Moves the crop by fractions of the photo's size, zooms by a factor; both kept inside.
    void moveCrop(double dx, double dy);
    void zoomCrop(double factor);
    // Where the photo is drawn in the widget.
    QRectF photoRect() const;

signals:
    void cropChanged(const CardCrop& crop);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setCrop(const CardCrop& crop);

    QImage photo;
    CardCrop current;
    bool dragging = false;
    QPointF lastPoint;
};

// The card as it will look: the crop of the photo at the card's size.
QImage cardFace(const QImage& photo, const CardCrop& crop, QSize size = CardSize);

} // namespace pairlo
