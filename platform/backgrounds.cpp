// The client area of a window with its built-in picture behind the controls.
#include "backgrounds.h"

#include "pictures.h"

#include <QPainter>

namespace pairlo {

PictureBackground::PictureBackground(QWidget* parent, const QString& picturePath,
                                     const QBrush& fill)
    : QWidget(parent), picturePath(picturePath), fill(fill) {}

void PictureBackground::paintEvent(QPaintEvent*) {
    if (!pictureRead) {
        pictureRead = true;
        picture = readBackground(picturePath, size());
    }
    QPainter painter(this);
    if (picture.isNull()) {
        painter.fillRect(rect(), fill);
    } else {
        // Smooth when a high-density screen scales the picture up.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0, picture);
    }
}

} // namespace pairlo
