// The client area of a window with its built-in picture behind the controls.
#pragma once

#include <QBrush>
#include <QImage>
#include <QWidget>

namespace pairlo {

// Draws the picture unscaled from the top left corner; where the picture is missing, the fill.
// The picture is read when the widget is first drawn, once its window is on the screen, so
// start-up does not wait for it.
class PictureBackground : public QWidget {
public:
    PictureBackground(QWidget* parent, const QString& picturePath, const QBrush& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picturePath;
    QImage picture;
    bool pictureRead = false;
    QBrush fill;
};

} // namespace pairlo
