// The board's own controls: the card image box, the caption label and the background surface.
#include "board_widgets.h"

#include "board_motion.h"
#include "board_scale.h"
#include "folder_search.h"
#include "pictures.h"
#include "screen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace pairlo {

CardPicture loadCardPicture(const QString& folder, const QString& name) {
    CardPicture picture{name, QPixmap()};
    // A pipe named like a picture would hold the reader for ever.
    if (name.isEmpty() || !isPictureFile(gamePath(folder, name)))
        return picture;
    // Read as its name says, and from its content when the name misleads.
    QImage image = readImage(gamePath(folder, name));
    if (!image.isNull())
        picture.pixmap = QPixmap::fromImage(std::move(image));
    return picture;
}

double MotionSpan::progress(qint64 nowMs) const {
    if (durationMs <= 0)
        return nowMs >= startMs ? 1.0 : 0.0;
    return std::clamp(double(nowMs - startMs) / durationMs, 0.0, 1.0);
}

namespace {

// At the classic card's width; the frame scales with the card.
constexpr double FocusFrameWidth = 4;
constexpr int ClassicCardWidth = CardWidthTwips / TwipsPerPixel;
const QColor FocusFrameColour(255, 176, 0);

// A card as assistive technology sees it: a button that can be pressed. Its name, which the
// board keeps up to date, tells the card's number and what it shows.
class CardAccessible : public QAccessibleWidget {
public:
    explicit CardAccessible(QWidget* card) : QAccessibleWidget(card, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<CardImage*>(widget())->activate();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* cardAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CardImage::staticMetaObject.className()) &&
        object->isWidgetType())
        return new CardAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

CardImage::CardImage(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(cardAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::TabFocus);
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

void CardImage::activate() {
    if (isEnabled() && isVisible())
        emit clicked();
}

void CardImage::setFocusMarked(bool marked) {
    if (focusMarked == marked)
        return;
    focusMarked = marked;
    update();
}

void CardImage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding the key down turns the card once, as holding the mouse button does.
        if (!event->isAutoRepeat())
            activate();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CardImage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void CardImage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void CardImage::setMotion(Motion kind, const BoardMotion* clock, const MotionSpan& motionSpan,
                          const CardPicture& pictureBefore) {
    motionKind = kind;
    motion = clock;
    span = motionSpan;
    before = pictureBefore;
    lastDrawn = rect();
    update();
}

double CardImage::motionProgress() const {
    if (motionKind == Motion::None || !motion)
        return 1;
    return span.progress(motion->nowMs());
}

CardImage::Motion CardImage::motionShown() const {
    return motionProgress() < 1 ? motionKind : Motion::None;
}

QRect CardImage::turnedBox(double t) const {
    // Seen from the front, a card turning about its upright axis is as wide as the cosine of its
    // angle; past the edge it shows its other side.
    const int drawn = int(std::lround(width() * std::abs(std::cos(M_PI * t))));
    QRect box(0, 0, drawn, height());
    box.moveLeft((width() - drawn) / 2);
    return box;
}

int CardImage::drawnWidth() const {
    if (motionShown() != Motion::Turn)
        return width();
    return turnedBox(motionProgress()).width();
}

void CardImage::updateMotion() {
    // A turning card repaints only what it covered and covers now: its felt is the costly part.
    const QRect now = motionShown() == Motion::Turn ? turnedBox(motionProgress()) : rect();
    update(lastDrawn.united(now));
    lastDrawn = now;
}

void CardImage::changeEvent(QEvent* event) {
    if (event->type() != QEvent::EnabledChange) {
        QWidget::changeEvent(event);
        return;
    }
    // A card looks the same enabled or not: every card of a full-screen board would repaint at
    // each click for nothing. Assistive technology still hears of the change.
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent notice(this, changed);
    QAccessible::updateAccessibility(&notice);
}

void CardImage::paintEvent(QPaintEvent*) {
    const Motion moving = motionShown();
    if (moving == Motion::None && motionKind != Motion::None) {
        // The motion is over: the picture before it is no longer needed.
        before = CardPicture{};
        motionKind = Motion::None;
    }
    if (!shown || moving == Motion::Arrive)
        return;
    QPainter painter(this);
    const double t = motionProgress();
    const qreal ratio = devicePixelRatioF();
    if (moving == Motion::Turn) {
        const QRect box = turnedBox(t);
        if (box.width() == 0)
            return;
        const CardPicture& side = t < 0.5 ? before : picture;
        // Scaled once to the card's size, then only narrowed at each frame.
        keepScaled(side, size(), ratio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintCardPicture(painter, box, side, ratio, false);
    } else if (moving == Motion::Appear) {
        // Dealt: it grows in from the middle of its place as it becomes opaque.
        const double scale = 0.6 + 0.4 * t;
        const QSize size = (QSizeF(this->size()) * scale).toSize();
        QRect box(QPoint(), size);
        box.moveCenter(rect().center());
        painter.setOpacity(t);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintCardPicture(painter, box, picture, ratio, false);
        return;
    } else {
        paintCardPicture(painter, rect(), picture, ratio, true);
    }
    if (showsFocusFrame()) {
        // A bright frame with a dark edge inside, plain to see on light and dark cards alike, with
        // the card's own square corners.
        painter.setBrush(Qt::NoBrush);
        const qreal scale = std::max(0.5, double(width()) / ClassicCardWidth);
        const qreal frameWidth = std::round(FocusFrameWidth * scale);
        const qreal inset = frameWidth / 2.0;
        const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        QPen bright(FocusFrameColour, frameWidth);
        bright.setJoinStyle(Qt::MiterJoin);
        painter.setPen(bright);
        painter.drawRect(frame);
        const qreal edgeWidth = std::max(1.0, std::round(scale));
        QPen edge(QColor(60, 30, 0, 200), edgeWidth);
        edge.setJoinStyle(Qt::MiterJoin);
        painter.setPen(edge);
        const qreal step = inset + edgeWidth / 2.0;
        painter.drawRect(frame.adjusted(step, step, -step, -step));
    }
}

void keepScaled(const CardPicture& picture, const QSize& box, qreal ratio) {
    if (picture.pixmap.isNull())
        return;
    // Scaled once to the device pixels the card covers, so a high-density screen shows a smooth
    // picture rather than a blocky one.
    const QSize target = (QSizeF(box) * ratio).toSize();
    QPixmap& scaled = *picture.scaled;
    if (!scaled.isNull() && scaled.size() == target)
        return;
    scaled = picture.pixmap.size() == target
                 ? picture.pixmap
                 : picture.pixmap.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
}

void paintCardPicture(QPainter& painter, const QRect& box, const CardPicture& picture, qreal ratio,
                      bool keepScaledToBox) {
    if (!picture.pixmap.isNull()) {
        if (keepScaledToBox)
            keepScaled(picture, box.size(), ratio);
        const QPixmap& scaled = *picture.scaled;
        const QPixmap& source = scaled.isNull() ? picture.pixmap : scaled;
        if (source.size() == (QSizeF(box.size()) * ratio).toSize())
            painter.drawPixmap(box.topLeft(), source);
        else
            painter.drawPixmap(box, source);
        return;
    }
    painter.save();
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
    } else {
        // A file that could not be decoded: a white card that names it.
        painter.setPen(QPen(QColor(60, 60, 60), 2));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(card, 6, 6);
        QFont font = painter.font();
        font.setPixelSize(std::max(6, qRound(11.0 * box.width() / ClassicCardWidth)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(card.adjusted(5, 5, -5, -5), Qt::AlignCenter | Qt::TextWrapAnywhere,
                         picture.name);
    }
    painter.restore();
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
        emit clicked();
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

PausePanel::PausePanel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

void PausePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = std::max(1.0, font().pointSizeF() / 24.0);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The board's own felt colour, a shade deeper, so the panel reads as a cloth laid over the
    // cards.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(14, 70, 43));
    painter.drawRoundedRect(box, 10 * unit, 10 * unit);
    QPen seam(QColor(236, 222, 170, 190), 1.5 * unit, Qt::DashLine);
    painter.setPen(seam);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = 7 * unit;
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), 6 * unit, 6 * unit);
    painter.setFont(font());
    const QRect textBox =
        rect().adjusted(int(3 * inset), int(3 * inset), int(-3 * inset), int(-3 * inset));
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    painter.setPen(QColor(0, 0, 0, 120));
    painter.drawText(textBox.translated(qRound(unit), qRound(unit)), flags, text());
    painter.setPen(QColor(250, 246, 228));
    painter.drawText(textBox, flags, text());
}

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardSurface::setBackground(const QString& picturePath) {
    background.setPath(picturePath);
    scaledSource = QImage();
    update();
}

void BoardSurface::setBoardShape(const QSize& classic, bool upright) {
    if (classicSize == classic && portrait == upright)
        return;
    classicSize = classic;
    portrait = upright;
    update();
}

void BoardSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(18, 84, 52));
    if (classicSize.isEmpty()) {
        background.paint(painter, event->region(), size());
        return;
    }
    // The classic board shows the top left of the picture, the part of its own size, with the seam
    // round its edge. At any other size that part is stretched over the whole surface, margins and
    // all, so the board sits on its own felt with the seam along the window's edges; an upright
    // board turns it a quarter first.
    if (!portrait && size() == classicSize) {
        // Decoded a band at a time, only where it is exposed.
        background.paint(painter, event->region(), size());
        return;
    }
    // A scaled board repaints all of itself at every step of a resize: its part of the picture is
    // decoded once and kept (2.3 MB for the largest board, far less than a window's worth of
    // scaled pixels), turned once for an upright board, and only scaled at each repaint.
    if (scaledSource.isNull()) {
        scaledSource = background.topLeft(classicSize);
        sourceTurned = false;
    }
    if (scaledSource.isNull())
        return;
    if (sourceTurned != portrait) {
        scaledSource = scaledSource.transformed(QTransform().rotate(portrait ? 90 : -90));
        sourceTurned = portrait;
    }
    // The picture's part covers the classic board; a smaller picture covers its share.
    const QSize across = portrait ? classicSize.transposed() : classicSize;
    const QSizeF scale(double(width()) / across.width(), double(height()) / across.height());
    const QSizeF drawn(scaledSource.width() * scale.width(),
                       scaledSource.height() * scale.height());
    const QPointF corner(portrait ? width() - drawn.width() : 0, 0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(corner, drawn), scaledSource);
}

} // namespace pairlo
