// The board's own controls: the card image box, the caption label and the background surface.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace pairlo {

// A picture file as a card shows it. A file that cannot be decoded keeps its name and an empty
// pixmap; it is drawn as a plain card labelled with that name.
struct CardPicture {
    QString name;
    QPixmap pixmap;
};

// Loads the named file from the folder; an empty name gives an empty picture.
CardPicture loadCardPicture(const QString& folder, const QString& name);

// An image box that scales its picture to its own size and raises Click only while enabled and
// visible. Without a picture it shows nothing.
class CardImage : public QWidget {
    Q_OBJECT
public:
    explicit CardImage(QWidget* parent = nullptr);

    void setPicture(const CardPicture& picture);
    void clearPicture();
    bool hasPicture() const { return shown; }
    // The file name of the picture shown, empty when none.
    QString pictureName() const { return picture.name; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CardPicture picture;
    bool shown = false;
    bool pressed = false;
};

// A label drawn straight onto the board's light background: dark text with a soft light halo.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The client area of the board: its background picture drawn unscaled from the top left corner.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget* parent = nullptr);
    void setBackground(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background;
};

} // namespace pairlo
