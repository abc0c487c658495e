// The board's own controls: the card image box, the caption label and the background surface.
#pragma once

#include "backgrounds.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QTransform>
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

// Paints the picture over `box`. A card keeps the picture scaled to its own size (`keepScaled`);
// a card in motion, whose size changes at every frame, is scaled from it as it is drawn.
void paintCardPicture(QPainter& painter, const QRect& box, const CardPicture& picture,
                      qreal deviceRatio, bool keepScaledToBox = false);
// Makes the picture's shared scaled copy the size of `box` in device pixels, once.
void keepScaled(const CardPicture& picture, const QSize& box, qreal deviceRatio);

class BoardMotion;

// A span of game time a motion takes.
struct MotionSpan {
    qint64 startMs = 0;
    int durationMs = 0;
    // How far the motion has come at `nowMs`, from 0 to 1.
    double progress(qint64 nowMs) const;
    bool isOver(qint64 nowMs) const { return nowMs >= startMs + durationMs; }
};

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
    const CardPicture& shownPicture() const { return picture; }

    // Motion, painted only: the card turns over from the picture it showed before to the one it
    // shows now; appears where it was dealt; or stays unseen while its picture slides to it.
    // Each runs for the span, measured on the motion's clock; `motion` outlives the card's use.
    enum class Motion { None, Turn, Appear, Arrive };
    void setMotion(Motion kind, const BoardMotion* motion, const MotionSpan& span,
                   const CardPicture& before = {});
    Motion motionShown() const;
    // The width the card is drawn at now: its own, but less while it turns on its edge.
    int drawnWidth() const;
    // Repaints what the motion changed since the last frame.
    void updateMotion();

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
    void changeEvent(QEvent* event) override;

private:
    // How far the motion has come, from 0 to 1; 1 without a motion.
    double motionProgress() const;
    // Where the turn draws the card at `t`: the picture before up to the edge, the one after from
    // there.
    QRect turnedBox(double t) const;
    QRect lastDrawn;

    CardPicture picture;
    CardPicture before;
    Motion motionKind = Motion::None;
    const BoardMotion* motion = nullptr;
    MotionSpan span;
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

// The panel that covers the cards while the game is paused: felt with a stitched edge, drawn as
// part of the board, and its message in the middle.
class PausePanel : public QLabel {
    Q_OBJECT
public:
    PausePanel(const QString& text, QWidget* parent);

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
