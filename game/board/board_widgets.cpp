// The board's own controls: the card image box, the caption label and the background surface.
#include "board_widgets.h"

#include "folder_search.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace pairlo {

CardPicture loadCardPicture(const QString& folder, const QString& name) {
    CardPicture picture{name, QPixmap()};
    if (name.isEmpty())
        return picture;
    QImageReader reader(gamePath(folder, name));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (!image.isNull())
        picture.pixmap = QPixmap::fromImage(image);
    return picture;
}

CardImage::CardImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CardImage::setPicture(const CardPicture& value) {
    picture = value;
    shown = true;
    update();
}

void CardImage::clearPicture() {
    picture = CardPicture{};
    shown = false;
    update();
}

void CardImage::paintEvent(QPaintEvent*) {
    if (!shown)
        return;
    QPainter painter(this);
    const QRect box = rect();
    if (!picture.pixmap.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(box, picture.pixmap);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5);
    if (picture.name.isEmpty()) {
        // No cover file at all: a plain patterned back.
        painter.setPen(QPen(QColor(20, 40, 110), 2));
        painter.setBrush(QColor(45, 80, 170));
        painter.drawRoundedRect(card, 6, 6);
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(card.adjusted(6, 6, -6, -6), 4, 4);
        return;
    }
    // A file that could not be decoded: a white card that names it.
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 6, 6);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(card.adjusted(5, 5, -5, -5), Qt::AlignCenter | Qt::TextWrapAnywhere,
                     picture.name);
}

void CardImage::mousePressEvent(QMouseEvent* event) {
    pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CardImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed;
    pressed = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()) && isEnabled() && isVisible())
        emit Click();
}

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const QRect box = contentsRect();
    const int flags = int(alignment());
    painter.setPen(QColor(255, 255, 255, 170));
    painter.drawText(box.translated(1, 1), flags, text());
    painter.setPen(QColor(14, 48, 30));
    painter.drawText(box, flags, text());
}

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardSurface::setBackground(const QPixmap& picture) {
    background = picture;
    update();
}

void BoardSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(18, 84, 52));
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
}

} // namespace pairlo
