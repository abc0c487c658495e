// The board's own controls: the card image box, the caption label and the background surface.
#pragma once

#include "backgrounds.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

namespace pairlo {

// A picture file as a card shows it. A file that cannot be decoded keeps its name and an empty
// pixmap; it is drawn as a plain card labelled with that name.
struct CardPicture {
    QString name;
    QPixmap pixmap;
    // The picture scaled to a card's size in device pixels, made by the first card that draws it
    // and shared by every copy: all the cards of a board show the same cover.
    std::shared_ptr<QPixmap> scaled = std::make_shared<QPixmap>();
};

// Loads the named file from the folder; an empty name gives an empty picture.
CardPicture loadCardPicture(const QString& folder, const QString& name);

// An image box that scales its picture to its own size and raises clicked only while enabled and
// visible. Without a picture it shows nothing. Tab gives it the keyboard focus (a click does not);
// Space or Enter then raises clicked as a mouse click would. Arrow keys are left to the board.
class CardImage : public QWidget {
    Q_OBJECT
public:
    explicit CardImage(QWidget* parent = nullptr);

    void setPicture(const CardPicture& picture);
    void clearPicture();
    bool hasPicture() const { return shown; }
    // The file name of the picture shown, empty when none.
    QString pictureName() const { return picture.name; }

    // Raises clicked when the card can take one: enabled and visible.
    void activate();
    // Draws the focus frame although the card does not hold the focus: the board keeps the
    // player's place on it while every card waits out a pause.
    void setFocusMarked(bool marked);
    bool isFocusMarked() const { return focusMarked; }
    bool showsFocusFrame() const { return hasFocus() || focusMarked; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintPicture(QPainter& painter);

    CardPicture picture;
    bool shown = false;
    bool pressed = false;
    bool focusMarked = false;
};

// A label drawn straight onto the board's light background: dark text with a soft light halo.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The client area of the board: its background picture scaled with the board and covering the
// margins around it too (turned with a portrait grid), on the board's colour.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget* parent = nullptr);
    void setBackground(const QString& picturePath);
    // The classic landscape board's size (the part of the picture it shows) and whether the board
    // stands upright. Until this is called the picture is drawn unscaled from the top left corner.
    void setBoardShape(const QSize& classic, bool portrait);

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    BackgroundPicture background;
    // The board's part of the picture decoded, once the board is drawn at another scale than the
    // classic one; turned a quarter while the board stands upright.
    QImage scaledSource;
    bool sourceTurned = false;
    QSize classicSize;
    bool portrait = false;
};

} // namespace pairlo
